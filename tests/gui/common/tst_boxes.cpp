/*
 * Tests the question box from frmMsgBox::SimNao, its line breaking in QuebraLinhas, and the
 * warning box from modGeneral::Mensagem. Each box is answered by a callback queued with
 * ModalSeam::answerNext. The callback may show the dialog, press keys or buttons, or read its
 * size, focus, texts and accessibility, and it returns the result that the box call hands back.
 * ScreenPointer tracks the pointer shape around the boxes, ScreenReader records accessibility
 * events, and ScreenLayout sets up multi-screen desktops to check placement. cleanup drops unused
 * answers and resets the pointer so one test cannot affect the next.
 */
#include "../ScreenLayouts.h"
#include "../ScreenReader.h"

#include "core/common/Twips.h"
#include "gui/common/DialogWindow.h"
#include "gui/common/ModalSeam.h"
#include "gui/common/ScreenPointer.h"
#include "gui/common/WarningBox.h"
#include "gui/common/frmMsgBox.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

class TestBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void simNaoAnswers_data();
    void simNaoAnswers();
    void simNaoFocusesTheChosenButton_data();
    void simNaoFocusesTheChosenButton();
    void shortQuestionGetsTheMinimumWidth();
    void longQuestionSetsTheWidth();
    void simNaoShowsTheArrowAndGivesThePointerBack();
    void simNaoReadsAsAnAlertWithItsQuestion();
    void quebraLinhas_data();
    void quebraLinhas();
    void mensagemShowsAWarning();
    void mensagemLeavesRoomForItsTitle();
    void mensagemSelectsAnEnabledBox();
    void mensagemLeavesADisabledBox();
    void mensagemEndsTheHourglassOnly();
    void boxesComeUpWhereQtCentresADialogOnTheActiveWindowsScreen_data();
    void boxesComeUpWhereQtCentresADialogOnTheActiveWindowsScreen();
};

namespace {

QPushButton *button(QDialog &dialog, const QString &name)
{
    return dialog.findChild<QPushButton *>(name);
}

// Ten twips a character: the line limit of 7280 twips holds 728 characters.
double tenTwipsPerCharacter(const QString &text)
{
    // The widest CRLF-separated line sets the width, so text that is already broken is measured
    // line by line; for example, 700 characters measure 7000 twips and fit.
    qsizetype widest = 0;
    for (const QString &line : text.split(u"\r\n"_s))
        widest = std::max(widest, line.size());
    return double(widest) * 10;
}

} // namespace

void TestBoxes::cleanup()
{
    // An unused answer would otherwise reply to the next test's box, and a changed pointer shape
    // would carry over.
    ModalSeam::clearAnswers();
    ScreenPointer::setDefault();
}

void TestBoxes::simNaoAnswers_data()
{
    QTest::addColumn<bool>("focusOnYes");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("answer");

    // Sim gives 6, Não and closing the box give 7, Enter follows whichever button has focus, and
    // Esc leaves the box up with result 0.
    QTest::newRow("Sim") << false << u"cmdSim"_s << 6;
    QTest::newRow("Não") << true << u"CmdNao"_s << 7;
    QTest::newRow("close box") << true << u"close"_s << 7;
    QTest::newRow("Enter, focus on Não") << false << u"enter"_s << 7;
    QTest::newRow("Enter, focus on Sim") << true << u"enter"_s << 6;
    QTest::newRow("Esc does not close") << true << u"escape"_s << 0;
}

void TestBoxes::simNaoAnswers()
{
    QFETCH(bool, focusOnYes);
    QFETCH(QString, action);
    QFETCH(int, answer);

    bool stillShown = false;
    // Returning dialog.result() hands SimNao whatever the box set, and stillShown records whether
    // the action closed it.
    ModalSeam::answerNext([&](QDialog &dialog) {
        dialog.show();
        if (action == u"close")
            dialog.close();
        else if (action == u"enter")
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        else if (action == u"escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            button(dialog, action)->click();
        stillShown = dialog.isVisible();
        dialog.hide();
        return dialog.result();
    });
    QCOMPARE(frmMsgBox::SimNao(u"Deseja salvar as alterações?"_s, focusOnYes), answer);
    // Only the Escape row leaves the box visible, since it is the only row whose answer is 0.
    QCOMPARE(stillShown, answer == 0);
}

void TestBoxes::simNaoFocusesTheChosenButton_data()
{
    QTest::addColumn<bool>("focusOnYes");
    QTest::addColumn<QString>("focused");
    QTest::newRow("Sim") << true << u"cmdSim"_s;
    QTest::newRow("Não") << false << u"CmdNao"_s;
}

void TestBoxes::simNaoFocusesTheChosenButton()
{
    QFETCH(bool, focusOnYes);
    QFETCH(QString, focused);

    QString focusedName;
    bool isDefault = false;
    ModalSeam::answerNext([&](QDialog &dialog) {
        dialog.show();
        focusedName = dialog.focusWidget()->objectName();
        // The focused button must also be the default button, so that Enter picks it.
        isDefault = button(dialog, focused)->isDefault();
        return 0;
    });
    frmMsgBox::SimNao(u"Pergunta?"_s, focusOnYes);
    QCOMPARE(focusedName, focused);
    QVERIFY(isDefault);
}

void TestBoxes::shortQuestionGetsTheMinimumWidth()
{
    ModalSeam::answerNext([](QDialog &dialog) {
        // QCOMPARE returns from the enclosing function on failure, which must be void, so the
        // checks run in a lambda called at once while the callback still returns an int.
        [&] {
            // A short question keeps the minimum width of 3100 twips, with the two buttons at
            // fixed positions of 270 and 1630 twips.
            QCOMPARE(dialog.width(), twipsToPixels(3100));
            QCOMPARE(dialog.windowTitle(), u"Lumis"_s);
            QCOMPARE(button(dialog, u"cmdSim"_s)->x(), twipsToPixels(270));
            QCOMPARE(button(dialog, u"CmdNao"_s)->x(), twipsToPixels(1630));
            QCOMPARE(button(dialog, u"cmdSim"_s)->text(), u"Sim"_s);
            QCOMPARE(button(dialog, u"CmdNao"_s)->text(), u"Não"_s);
        }();
        return 0;
    });
    frmMsgBox::SimNao(u"Sim?"_s, true);
    // Zero pending answers proves the callback ran, since SimNao's return value is not checked
    // here.
    QCOMPARE(ModalSeam::pendingAnswers(), 0);
}

void TestBoxes::longQuestionSetsTheWidth()
{
    // Sixty copies of the word, with the final blank trimmed, give a 479-character question.
    const QString question = QString(u"palavra "_s).repeated(60).trimmed();
    int width = 0;
    int textWidth = 0;
    ModalSeam::answerNext([&](QDialog &dialog) {
        width = dialog.width();
        const QFontMetrics metrics(dialog.font());
        for (const QString &line :
             dialog.findChild<QPlainTextEdit *>(u"Text1"_s)->toPlainText().split(u'\n'))
            textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
        return 0;
    });
    frmMsgBox::SimNao(question, false);
    // The widest wrapped line stays within the 7280-twip limit, and the box is that line plus 500
    // twips, with one pixel allowed for rounding.
    QVERIFY(textWidth * TwipsPerPixel <= 7280);
    QVERIFY(width > twipsToPixels(3100));
    QVERIFY(qAbs(width - twipsToPixels(textWidth * TwipsPerPixel + 500)) <= 1);
}

void TestBoxes::simNaoShowsTheArrowAndGivesThePointerBack()
{
    // The hourglass set before the box must give way to the arrow while the box asks, and come
    // back once it is answered.
    ScreenPointer::setHourglass();
    Qt::CursorShape whileAsking = Qt::WaitCursor;
    ModalSeam::answerNext([&](QDialog &) {
        whileAsking = ScreenPointer::shape();
        return 0;
    });
    frmMsgBox::SimNao(u"Pergunta?"_s, true);
    QCOMPARE(whileAsking, Qt::ArrowCursor);
    QCOMPARE(ScreenPointer::shape(), Qt::WaitCursor);
}

// A screen reader reads the box as a message box: an alert whose text is the question, announced
// as it comes up.
void TestBoxes::simNaoReadsAsAnAlertWithItsQuestion()
{
    const ScreenReader reader;
    // The question holds a CRLF break, and both Value and Description must carry it unchanged.
    const QString question = u"O arquivo a.txt foi alterado.\r\nDeseja salvar estas alterações?"_s;
    QAccessible::Role role = QAccessible::NoRole;
    QString value;
    QString description;
    bool announced = false;
    ModalSeam::answerNext([&](QDialog &box) {
        box.show();
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&box);
        role = read->role();
        value = read->text(QAccessible::Value);
        description = read->text(QAccessible::Description);
        announced = ScreenReader::heard(QAccessibleEvent(&box, QAccessible::Alert));
        box.hide();
        return frmMsgBox::AnswerNo;
    });
    frmMsgBox::SimNao(question, false);
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(value, question);
    QCOMPARE(description, question);
    QVERIFY(announced);
}

void TestBoxes::quebraLinhas_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("broken");

    // Every expected output ends each line with CRLF, and a break leaves the trailing blank on the
    // line it ends.
    const QString a700 = QString(700, u'a');
    const QString b100 = QString(100, u'b');
    const QString long800 = QString(800, u'x');
    QTest::newRow("fits") << u"curta pergunta"_s << u"curta pergunta\r\n"_s;
    // 700 'a's, a blank and 100 'b's make 801 characters, past 728, so the break falls before the
    // 'b' word.
    QTest::newRow("broken before the word that does not fit")
            << a700 + u' ' + b100 + u' ' + u"fim"_s << a700 + u" \r\n"_s + b100 + u" fim\r\n"_s;
    // A first word over the limit is preceded by an empty line and gets a line to itself.
    QTest::newRow("first word wider than the limit")
            << long800 + u" fim"_s << u"\r\n"_s + long800 + u" \r\nfim\r\n"_s;
    // Text with no blank is not split; it is still framed by CRLFs.
    QTest::newRow("no blank at all") << long800 << u"\r\n"_s + long800 + u"\r\n"_s;
    // Existing CRLFs count as line ends, so only the second, 801-character line is broken.
    QTest::newRow("breaks already there stay")
            << u"linha um\r\n"_s + a700 + u" "_s + b100
            << u"linha um\r\n"_s + a700 + u" \r\n"_s + b100 + u"\r\n"_s;
}

void TestBoxes::quebraLinhas()
{
    QFETCH(QString, text);
    QFETCH(QString, broken);
    QCOMPARE(frmMsgBox::QuebraLinhas(text, tenTwipsPerCharacter), broken);
}

void TestBoxes::mensagemShowsAWarning()
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalSeam::answerNext([&](QDialog &dialog) {
        auto &box = static_cast<QMessageBox &>(dialog);
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        return int(QMessageBox::Ok);
    });
    modGeneral::Mensagem(u"Informe o CNPJ."_s);
    QCOMPARE(title, u"Lumis  -  Atenção"_s);
    QCOMPARE(text, u"Informe o CNPJ."_s);
    QCOMPARE(icon, QMessageBox::Warning);
}

// A short text makes a narrow box; the window manager still shows the whole title.
void TestBoxes::mensagemLeavesRoomForItsTitle()
{
    int width = 0;
    int titleWidth = 0;
    ModalSeam::answerNext([&](QDialog &dialog) {
        dialog.show(); // the box takes its size when shown
        width = dialog.width();
        titleWidth = titleBarWidth(dialog, dialog.windowTitle());
        dialog.hide();
        return int(QMessageBox::Ok);
    });
    modGeneral::Mensagem(u"Texto não encontrado."_s);
    QVERIFY2(width >= titleWidth, qPrintable(u"%1 < %2"_s.arg(width).arg(titleWidth)));
}

void TestBoxes::mensagemSelectsAnEnabledBox()
{
    QWidget window;
    auto *other = new QLineEdit(&window);
    auto *field = new QLineEdit(u"12345"_s, &window);
    window.show();
    // Focus starts on another field, so that focus moving to field after the box is the effect
    // under test.
    other->setFocus();
    ModalSeam::answerNext([](QDialog &) { return int(QMessageBox::Ok); });
    modGeneral::Mensagem(u"Conteúdo inválido"_s, field);
    QCOMPARE(window.focusWidget(), field);
    // An enabled field gets focus back, with all its text selected, after the box closes.
    QCOMPARE(field->selectedText(), u"12345"_s);
}

void TestBoxes::mensagemLeavesADisabledBox()
{
    QWidget window;
    auto *other = new QLineEdit(&window);
    auto *field = new QLineEdit(u"12345"_s, &window);
    field->setEnabled(false);
    window.show();
    other->setFocus();
    ModalSeam::answerNext([](QDialog &) { return int(QMessageBox::Ok); });
    modGeneral::Mensagem(u"Conteúdo inválido"_s, field);
    // A disabled field is left alone: focus stays where it was and nothing is selected.
    QCOMPARE(window.focusWidget(), other);
    QVERIFY(!field->hasSelectedText());
}

void TestBoxes::mensagemEndsTheHourglassOnly()
{
    ModalSeam::answerNext([](QDialog &) { return int(QMessageBox::Ok); });
    // Only the hourglass is turned into the arrow; another shape, such as the I-beam, stays as
    // set.
    ScreenPointer::setHourglass();
    modGeneral::Mensagem(u"a"_s);
    QCOMPARE(ScreenPointer::shape(), Qt::ArrowCursor);

    ModalSeam::answerNext([](QDialog &) { return int(QMessageBox::Ok); });
    ScreenPointer::set(Qt::IBeamCursor);
    modGeneral::Mensagem(u"b"_s);
    QCOMPARE(ScreenPointer::shape(), Qt::IBeamCursor);
}

void TestBoxes::boxesComeUpWhereQtCentresADialogOnTheActiveWindowsScreen_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<ScreenLayout::Frames>("frames");
    QTest::addColumn<bool>("question");
    // Every screen layout is tried with both boxes, once with window frames kept and once with
    // none.
    for (const QString &layout : ScreenLayout::names()) {
        for (const bool question : {true, false}) {
            const char *box = question ? "question" : "warning";
            QTest::addRow("%s, %s, frames", qPrintable(layout), box)
                    << layout << ScreenLayout::Frames::Kept << question;
            QTest::addRow("%s, %s, no frames", qPrintable(layout), box)
                    << layout << ScreenLayout::Frames::None << question;
        }
    }
}

// With the pointer on another screen, a box comes up on the active window's screen exactly where
// Qt centres a dialog of its size there: its frame allowed for as Qt allows for it, also where
// windows have no frame (no window manager).
void TestBoxes::boxesComeUpWhereQtCentresADialogOnTheActiveWindowsScreen()
{
    QFETCH(QString, layout);
    QFETCH(ScreenLayout::Frames, frames);
    QFETCH(bool, question);
    const ScreenLayout desktop(layout, frames);
    QScreen *panel = ScreenLayout::screenNamed(u"panel"_s);
    QWidget active;
    ScreenLayout::putOnScreen(active, u"panel"_s);
    active.show();
    QApplication::setActiveWindow(&active);
    QVERIFY(QTest::qWaitForWindowActive(&active));
    QCursor::setPos(QGuiApplication::primaryScreen()->availableGeometry().center());

    QRect shown;
    ModalSeam::answerNext([&shown](QDialog &box) {
        box.show();
        shown = box.geometry();
        box.hide();
        return int(QMessageBox::Ok);
    });
    if (question)
        frmMsgBox::SimNao(u"Deseja salvar as alterações?"_s, true);
    else
        modGeneral::Mensagem(u"Texto não encontrado."_s);

    // A plain dialog of the box's size, put on the panel, shows where Qt itself centres it; the
    // pointer moves to the panel too, so both screens agree.
    QDialog centredByQt;
    centredByQt.setFixedSize(shown.size());
    centredByQt.setScreen(panel);
    QCursor::setPos(panel->availableGeometry().center());
    centredByQt.show();
    // Only the top-left corner is compared, since the reference dialog already has the box's size.
    QCOMPARE(shown.topLeft(), centredByQt.geometry().topLeft());
}

QTEST_MAIN(TestBoxes)
#include "tst_boxes.moc"
