/*
 * Tests the go-to-line dialog, the file-size text and the file-properties dialog against one
 * document that stays open for the whole run. initTestCase writes a small fiscal file into a
 * temporary folder and opens it through the open command. Every test then works on that same
 * document and its path, and cleanupTestCase closes it. Tests that change the default locale set
 * it back to C before any comparison, so a failing row leaves no locale behind for the next.
 */
#include "../TextContrast.h"
#include "DocumentTestSupport.h"

#include "core/document/TextDocument.h"
#include "core/document/modApi.h"
#include "gui/document/frmDocInfo.h"
#include "gui/document/frmGoTo.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace Lumis;
using namespace Lumis::DocumentTestSupport;

class TestDocumentDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void goesToLine_data();
    void goesToLine();
    void goToTextsFitAndBoxesHaveNoExtraButtons();
    void goToBoxIsNamedByItsLabel();
    void sizeTexts_data();
    void sizeTexts();
    void showsFileProperties();
    void propertyBoxesStandOutOnEveryDesktop_data();
    void propertyBoxesStandOutOnEveryDesktop();

private:
    QTemporaryDir m_folder;
    frmDocument *m_document = nullptr;
    QString m_path;
};

void TestDocumentDialogs::initTestCase()
{
    QList<QByteArray> keys;
    for (int line = 2; line <= 20; ++line)
        keys << "50";
    m_path = writeFile(m_folder, u"twenty.txt"_s, fiscalFile('2', keys));
    m_document = open(m_path);
    QVERIFY(m_document);
}

void TestDocumentDialogs::cleanupTestCase()
{
    closeDocument();
}

void TestDocumentDialogs::goesToLine_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("boxAfter");
    const QString notANumber = u"Informe um valor numérico"_s;
    const QString notALine = u"Informe um número de linha válido!"_s;
    QTest::newRow("blanks around") << u"C"_s << u" 12 "_s << QString() << 12 << QString();
    QTest::newRow("last line") << u"C"_s << u"21"_s << QString() << 21 << QString();
    // 0 and 22 fall outside 1..21, so they count as invalid lines rather than as non-numbers.
    QTest::newRow("0") << u"C"_s << u"0"_s << notALine << 1 << u"0"_s;
    QTest::newRow("past the end") << u"C"_s << u"22"_s << notALine << 1 << u"22"_s;
    QTest::newRow("abc") << u"C"_s << u"abc"_s << notANumber << 1 << u"abc"_s;
    QTest::newRow("empty") << u"C"_s << QString() << notANumber << 1 << QString();
    QTest::newRow("2,5 to the even neighbour")
            << u"pt_BR"_s << u"2,5"_s << QString() << 3 << QString();
    QTest::newRow("3,5 to the even neighbour")
            << u"pt_BR"_s << u"3,5"_s << QString() << 3 << QString();
}

void TestDocumentDialogs::goesToLine()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, line);
    QFETCH(QString, boxAfter);
    // The default locale is in force for the whole click, so the dialog parses the typed text with
    // it; it is set back to C before the first QCOMPARE, which can return early.
    QLocale::setDefault(QLocale(locale));
    m_document->documento().setSelection(0, 0);
    QPointer<frmGoTo> dialog = frmGoTo::instance();
    dialog->show();
    auto *box = dialog->findChild<QLineEdit *>(u"txtGo"_s);
    box->setText(typed);
    QString shown;
    // The box is answered only for rows that expect one, so "shown" stays empty for the others.
    if (!message.isEmpty())
        answerBox(QMessageBox::Ok, &shown);
    dialog->findChild<QPushButton *>(u"cmdGo"_s)->click();
    // Runs the pending deleteLater calls, so a closed dialog is really gone before the pointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QLocale::setDefault(QLocale::c());

    QCOMPARE(shown, message);
    QCOMPARE(modGeneral::RetornaLinhaAtual(m_document->documento()), line);
    QCOMPARE(modGeneral::RetornaColunaAtual(m_document->documento()), qint16(1));
    if (message.isEmpty()) {
        QVERIFY(!dialog);
        return;
    }
    QCOMPARE(box->text(), boxAfter);
    dialog->close();
}

void TestDocumentDialogs::goToTextsFitAndBoxesHaveNoExtraButtons()
{
    QPointer<frmGoTo> dialog = frmGoTo::instance();
    const auto *label = dialog->findChild<QLabel *>(u"Label1"_s);
    const auto *box = dialog->findChild<QLineEdit *>(u"txtGo"_s);
    // The label must be wide enough for its text and end left of the box; each box must lie inside
    // its parent.
    QVERIFY(label->width() >= label->sizeHint().width());
    QVERIFY(label->geometry().right() < box->x());
    QVERIFY(box->parentWidget()->rect().contains(box->geometry()));
    QVERIFY(dialog->rect().contains(dialog->findChild<QPushButton *>(u"cmdGo"_s)->geometry()));
    for (const Qt::WindowType button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        QVERIFY(!dialog->windowFlags().testFlag(button));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A screen reader names the box by the label before it, as it names a box that is a label's buddy.
void TestDocumentDialogs::goToBoxIsNamedByItsLabel()
{
    QPointer<frmGoTo> dialog = frmGoTo::instance();
    auto *box = dialog->findChild<QLineEdit *>(u"txtGo"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
             u"Linha Número:"_s);
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestDocumentDialogs::sizeTexts_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    // The rows divide by 1024 per unit and keep three significant digits: 1240 / 1024 ≈ 1.211
    // gives "1,21 KB", 128000000 / 1048576 ≈ 122.07 gives "122 MB", and 5 GiB gives "5,00 GB".
    QTest::newRow("0") << qint64(0) << u"0 bytes"_s;
    QTest::newRow("532") << qint64(532) << u"532 bytes"_s;
    QTest::newRow("1,21 KB") << qint64(1240) << u"1,21 KB"_s;
    QTest::newRow("12,3 KB") << qint64(12600) << u"12,3 KB"_s;
    QTest::newRow("122 MB") << qint64(128000000) << u"122 MB"_s;
    QTest::newRow("5 GB") << qint64(5) * 1024 * 1024 * 1024 << u"5,00 GB"_s;
}

void TestDocumentDialogs::sizeTexts()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(u"pt_BR"_s));
    const QString formatted = modApi::FormataTamanho(bytes);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(formatted, text);
}

void TestDocumentDialogs::showsFileProperties()
{
    // The owner's write permission is removed only while frmDocInfo is constructed, so the ticks
    // checked below come from that state. It is given back at once so that later tests and the
    // folder cleanup can still write the file.
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    frmDocInfo dialog;
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const auto field = [&dialog](const QString &name) {
        return dialog.findChild<QLineEdit *>(name)->text();
    };
    QCOMPARE(dialog.windowTitle(), u"Propriedades do Arquivo"_s);
    QCOMPARE(field(u"txtName"_s), u"twenty.txt"_s);
    QCOMPARE(field(u"txtLocation"_s), m_path);
    QCOMPARE(field(u"txtSize"_s), modApi::FormataTamanho(QFileInfo(m_path).size()));
    QCOMPARE(field(u"txtNLines"_s), u"21"_s);
    // The modification date must match this pattern and equal the file's last-modified time in
    // UTC.
    const QRegularExpression dateFormat(u"^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$"_s);
    const QString modified = field(u"txtDate(1)"_s);
    QVERIFY2(dateFormat.match(modified).hasMatch(), qPrintable(modified));
    QCOMPARE(modified, QFileInfo(m_path).lastModified().toUTC().toString(u"dd/MM/yyyy HH:mm:ss"_s));
    const auto ticked = [&dialog](int index) {
        return dialog.findChild<QCheckBox *>(u"chkAttrib(%1)"_s.arg(index))->isChecked();
    };
    QVERIFY(!ticked(1));
    QVERIFY(!ticked(2));
    QVERIFY(ticked(3));
    QVERIFY(!ticked(4));
}

void TestDocumentDialogs::propertyBoxesStandOutOnEveryDesktop_data()
{
    TextContrast::addSessionColumns();
    // Adds one row for each session that TextContrast::Sessions lists.
    for (const TextContrast::Session &session : TextContrast::Sessions)
        TextContrast::newRow("file name", session, Qt::black);
}

// The boxes take the window's button face, also once the desktop has switched between light and
// dark while the box is open.
void TestDocumentDialogs::propertyBoxesStandOutOnEveryDesktop()
{
    TextContrast::DesktopSession desktop;
    frmDocInfo dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    desktop.switchToRowDesktop();
    auto *box = dialog.findChild<QLineEdit *>(u"txtName"_s);
    TextContrast::verifyTextOf(box);
    // The box's background equals the application's button colour, not the usual base colour.
    QCOMPARE(box->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
}

QTEST_MAIN(TestDocumentDialogs)
#include "tst_documentdialogs.moc"
