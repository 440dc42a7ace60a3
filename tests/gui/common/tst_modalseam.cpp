/*
 * Checks that answers queued for modal dialogs are used in the order they were queued. Two answers
 * are queued, two message boxes are run through the seam, and each box gets its own answer, with
 * none left pending.
 */
#include "gui/common/ModalSeam.h"

#include <QMessageBox>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

class TestModalSeam : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersQueuedDialogsInOrder();
};

void TestModalSeam::answersQueuedDialogsInOrder()
{
    QStringList seenTexts;
    ModalSeam::answerNext([&](QDialog &dialog) {
        seenTexts << static_cast<QMessageBox &>(dialog).text();
        return int(QMessageBox::Yes);
    });
    ModalSeam::answerNext([&](QDialog &dialog) {
        seenTexts << static_cast<QMessageBox &>(dialog).text();
        return int(QMessageBox::No);
    });

    QMessageBox first(QMessageBox::Question, QString(), u"first"_s);
    QMessageBox second(QMessageBox::Question, QString(), u"second"_s);
    // The first exec takes the first answer queued. Swapping these two calls would give each box
    // the other's answer.
    QCOMPARE(ModalSeam::exec(first), int(QMessageBox::Yes));
    QCOMPARE(ModalSeam::exec(second), int(QMessageBox::No));
    QCOMPARE(seenTexts, QStringList({u"first"_s, u"second"_s}));
    QCOMPARE(ModalSeam::pendingAnswers(), 0);
}

QTEST_MAIN(TestModalSeam)
#include "tst_modalseam.moc"
