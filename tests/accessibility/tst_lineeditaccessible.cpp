#include "accessibility/LineEditAccessible.h"

#include <QAccessible>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <memory>

using namespace Lumis;
using namespace Qt::StringLiterals;

using SpinBoxMaker = std::function<QAbstractSpinBox *(QWidget *parent)>;
Q_DECLARE_METATYPE(SpinBoxMaker)

/// What LineEditAccessible::install() makes of the line edits of a running application: which
/// get the interface, and how the keyboard enters them.
class TestLineEditAccessible : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keyboardEntersOnlyAnEditableBoxSelected_data();
    void keyboardEntersOnlyAnEditableBoxSelected();
    void spinBoxAnswersForItsText_data();
    void spinBoxAnswersForItsText();
};

void TestLineEditAccessible::initTestCase()
{
    LineEditAccessible::install();
}

void TestLineEditAccessible::keyboardEntersOnlyAnEditableBoxSelected_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("key"); // that gives the box the focus
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("afterTyping3");
    // "Ir para a linha": the number typed over the one the box held.
    QTest::newRow("editable, Tab") << false << int(Qt::Key_Tab) << u"5"_s << u"3"_s;
    QTest::newRow("editable, Backtab") << false << int(Qt::Key_Backtab) << u"5"_s << u"3"_s;
    // A reader hears the value once, not a second time as a selection.
    QTest::newRow("read-only, Tab") << true << int(Qt::Key_Tab) << QString() << u"5"_s;
    QTest::newRow("read-only, Backtab") << true << int(Qt::Key_Backtab) << QString() << u"5"_s;
}

// Qt's line edit selects its text as the keyboard enters it, so that what the user types
// replaces it; only a read-only box, which takes no typing, is entered unselected.
void TestLineEditAccessible::keyboardEntersOnlyAnEditableBoxSelected()
{
    QFETCH(bool, readOnly);
    QFETCH(int, key);
    QFETCH(QString, selected);
    QFETCH(QString, afterTyping3);
    QWidget window;
    auto *before = new QPushButton(u"Antes"_s, &window);
    auto *box = new QLineEdit(u"5"_s, &window);
    auto *after = new QPushButton(u"Depois"_s, &window);
    auto *layout = new QVBoxLayout(&window);
    for (QWidget *widget : {static_cast<QWidget *>(before), static_cast<QWidget *>(box),
                            static_cast<QWidget *>(after)}) {
        widget->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(widget);
    }
    box->setReadOnly(readOnly);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget *start = key == Qt::Key_Tab ? before : after;
    start->setFocus();
    QTRY_VERIFY(start->hasFocus());
    QTest::keyClick(start, Qt::Key(key),
                    key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QTRY_VERIFY2(box->hasFocus(), "the key gave the box no focus");
    QVERIFY2(box->selectedText() == selected,
             qPrintable(u"the box was entered with \"%1\" selected"_s.arg(box->selectedText())));
    QTest::keyClick(box, Qt::Key_3);
    QCOMPARE(box->text(), afterTyping3);
}

void TestLineEditAccessible::spinBoxAnswersForItsText_data()
{
    QTest::addColumn<SpinBoxMaker>("make");
    // As Qt's own dialogs hold them (a print dialog's copies, a date).
    QTest::newRow("QSpinBox") << SpinBoxMaker([](QWidget *parent) { return new QSpinBox(parent); });
    QTest::newRow("QDoubleSpinBox")
            << SpinBoxMaker([](QWidget *parent) { return new QDoubleSpinBox(parent); });
    QTest::newRow("QDateEdit") << SpinBoxMaker(
            [](QWidget *parent) { return new QDateEdit(parent); });
}

// A spin box's line edit is no box of its own, as Qt leaves it: the spin box answers for its
// text, and a reader finds the value once in the tree.
void TestLineEditAccessible::spinBoxAnswersForItsText()
{
    QFETCH(SpinBoxMaker, make);
    QWidget window;
    auto *plain = new QLineEdit(&window);
    QAbstractSpinBox *spinBox = make(&window);
    auto *inner = spinBox->findChild<QLineEdit *>();
    QVERIFY(inner);
    QVERIFY2(dynamic_cast<LineEditAccessible *>(QAccessible::queryAccessibleInterface(plain)),
             "a line edit of its own has no LineEditAccessible");
    // Qt answers for it, asked, as for any widget, never as for a line edit.
    QVERIFY2(!dynamic_cast<LineEditAccessible *>(QAccessible::queryAccessibleInterface(inner)),
             "the spin box's line edit answers as a line edit of its own");
    QAccessibleInterface *spin = QAccessible::queryAccessibleInterface(spinBox);
    QVERIFY(spin);
    QCOMPARE(spin->role(), QAccessible::SpinBox);
    QVERIFY(spin->textInterface());
    for (int index = 0; index < spin->childCount(); ++index) {
        const QAccessibleInterface *child = spin->child(index);
        QVERIFY2(!child || child->object() != inner, "the spin box's line edit is its child");
    }
}

QTEST_MAIN(TestLineEditAccessible)
#include "tst_lineeditaccessible.moc"
