/*
 * A Qt Test suite for the record dialog. `init` installs a test dictionary, loads a three-line
 * document whose middle line is a record 11, and shows the document window as an MDI child. `open`
 * then fills a dialog from one document line, shows it under the document and activates the main
 * window. The tests drive buttons, keys, paste, input methods and the accessibility interface, and
 * check boxes, help panel, colours and geometry. State shared between the code under test and the
 * checks includes the global dictionary, the active document, `modDocument::gbAlterado`,
 * `modTRs::gsLinha` and the list of warning texts that queued `ModalSeam` answers collect.
 * `cleanup` fails a test that leaves any queued answer unused.
 */
#include "../TextContrast.h"

#include "core/common/Twips.h"
#include "core/dictionary/CurrentRecord.h"
#include "core/dictionary/TestRecordTypes.h"
#include "core/dictionary/modConvenios.h"
#include "core/document/DocumentState.h"
#include "core/document/TextDocument.h"
#include "core/validators/FieldValidators.h"
#include "gui/app/frmMDI.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/DesignColours.h"
#include "gui/common/ModalSeam.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/dialogs/RecordDialogSet.h"
#include "gui/dialogs/legacy/LegacyDialogSet.h"
#include "gui/dialogs/legacy/LegacyRecordDialog.h"
#include "gui/dialogs/v142_02/RecordDialogs142_02.h"
#include "gui/dialogs/v31_99/RecordDialogs3199.h"
#include "gui/dialogs/v66_98/RecordDialogs6698.h"
#include "gui/dialogs/v76_03/RecordDialogs7603.h"
#include "gui/document/DocumentTextView.h"
#include "gui/document/frmDocument.h"
#include "gui/navigation/DictionaryNavigation.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

// The design of the record 11 dialog, and a small dialog of a record with a subtype letter.
// clang-format off
constexpr BoxDesign Tr11Boxes[] = {
    {u"txtLogradouro",  u"Logradouro:",  1, u"",          34},
    {u"txtNumero",      u"Número:",      1, u"",          5},
    {u"txtComplemento", u"Complemento:", 2, u"",          22},
    {u"txtBairro",      u"Bairro:",      2, u"",          15},
    {u"txtCEP",         u"CEP:",         2, u"",          8},
    {u"txtNome",        u"Nome:",        1, u" Contato ", 28},
    {u"txtTelefone",    u"Telefone:",    1, u" Contato ", 12},
};
// Seven boxes on the record frame; the last two share the " Contato " caption, so
// `loadsInViewMode` counts one sub-frame besides Frame1 and Frame2.
constexpr RecordDialogDesign Tr11{u"frm14202_Tr11",
                                  u" TR 11  -  Dados Complementares do Informante ",
                                  u"txtLogradouro", Tr11Boxes};
// The same boxes with the title split; the trailing argument becomes a second title line, which
// the contrast tests reach as the widget named Label3.
constexpr RecordDialogDesign Tr11TwoTitleLines{u"frm14202_Tr11",
                                               u" TR 11  -  Dados Complementares ",
                                               u"txtLogradouro",
                                               Tr11Boxes,
                                               {},
                                               {},
                                               u"do Informante"};

// The design gives txtSit a width of 3, but `helpPanelFollowsFocus` checks a maxLength of 1, so
// the box takes the dictionary's width and not the design's.
constexpr BoxDesign Tr60MBoxes[] = {
    {u"txtData",    u"Data:",     1, u"", 8},
    {u"txtSit",     u"Situação:", 1, u"", 3}, // the dictionary's width 1 holds
    {u"txtBrancos", u"Brancos:",  2, u"", 114},
};
constexpr RecordDialogDesign Tr60M{u"frm14202_Tr60M", u" TR 60 ", u"txtData", Tr60MBoxes};

// Captioned sub-frames: two narrow ones side by side, a wide one on a line of its own.
constexpr BoxDesign GruposBoxes[] = {
    {u"txtA", u"A:", 1, u"Primeiro ", 8},
    {u"txtB", u"B:", 1, u"Segundo ",  8},
    {u"txtC", u"C:", 1, u"Terceiro ", 60},
    {u"txtD", u"D:", 1, u"",          5},
};
// txtA and txtB, 8 wide each, fit on one line; txtC, 60 wide, goes below them; txtD has an empty
// caption and so sits directly in the record frame.
constexpr RecordDialogDesign GruposDesign{u"frmGrupos", u" Grupos ", u"txtA", GruposBoxes};

// A layout whose widths do not make a whole record.
constexpr FieldRow Curto[] = {
    {u"Tipo", 2, u"N", u"",       false, CheckCode::NoCheck, u""},
    {u"Data", 8, u"N", u"txtData", true,  CheckCode::NoCheck, u"Data"},
};
// The widths of Curto add up to only 2 + 8 = 10 characters, so `atualizarRefusesIncompleteRecord`
// expects Atualizar to warn and write nothing.
constexpr BoxDesign CurtoBoxes[] = {{u"txtData", u"Data:", 1, u"", 8}};
constexpr RecordDialogDesign CurtoDesign{u"frmCurto", u" Curto ", u"txtData", CurtoBoxes};
// clang-format on

// Rules of a test version: mandatory fields must be filled; numeric boxes take digits and
// Backspace only (no paste), the others take any key, small letters as capitals.
const clsCampo *campoDaCaixa(const clsTR &tr, const QString &box)
{
    // Linear search returning the first field whose box name matches; a name no field uses gives
    // nullptr, which `filterKey` treats as a non-numeric box.
    for (const clsCampo &field : tr.Retorna_Campos()) {
        if (field.CaixaTexto == box)
            return &field;
    }
    return nullptr;
}

// Rules handed to every dialog these tests build; the dialog calls `checkFields` on Atualizar and
// `filterKey` on each typed key.
RecordRules testRules()
{
    RecordRules rules;
    // Returns the first mandatory field whose box is blank after trimming, so a box of three
    // spaces counts as empty; the refusal names the box, which the dialog then focuses and
    // selects, and carries the dictionary's message for the warning.
    rules.checkFields = [](const clsTR &tr, const BoxTexts &boxes) -> std::optional<FieldRefusal> {
        for (const clsCampo &field : tr.Retorna_Campos()) {
            if (field.CampoObrigatorio && boxes.value(field.CaixaTexto).trimmed().isEmpty())
                return FieldRefusal{field.CaixaTexto, field.MensagemObrigatorio};
        }
        return std::nullopt;
    };
    // Key code 8 is Backspace. In a numeric box only Backspace and digits survive and anything
    // else becomes `DroppedKey`: "1a2" shows "12". Elsewhere small letters go through
    // `FiltraMaiusculas` and other keys pass unchanged, so "a-1 ?" shows "A-1 ?".
    rules.filterKey = [](const QString &box, const clsTR &tr, int key) {
        const clsCampo *field = campoDaCaixa(tr, box);
        if (field && field->Formato == u"N")
            return key == 8 || (key >= '0' && key <= '9') ? key : modGeneral::DroppedKey;
        if (key >= 'a' && key <= 'z')
            return modGeneral::FiltraMaiusculas(key);
        return key;
    };
    return rules;
}

QString linha11()
{
    // Builds record 11 field by field: 2 + 34 + 5 + 22 + 15 + 8 + 28 + 12 = 126 characters. Número
    // starts at offset 36 and Bairro at offset 63, the numbers the Atualizar tests use.
    return u"11"_s + u"RUA DAS FLORES"_s.leftJustified(34) + u"00150"_s
           + u"SALA 2"_s.leftJustified(22) + u"CENTRO"_s.leftJustified(15) + u"01310100"_s
           + u"MARIA"_s.leftJustified(28) + u"001133334444"_s;
}

const QString Linha10 = u"10"_s + QString(124, u'1');
const QString Linha90 = u"90"_s + QString(124, u'9');

/// What the warning box showed, answered with OK.
QStringList &warnings()
{
    // A function-local static, so it lives across tests; `init` clears it.
    static QStringList shown;
    return shown;
}

void answerWarning()
{
    // Queues one answer for the next modal dialog: it records the message box text and closes it
    // with OK. `cleanup` requires zero pending answers, so every `answerWarning` must be met by
    // exactly one warning.
    ModalSeam::answerNext([](QDialog &dialog) {
        warnings().append(static_cast<QMessageBox &>(dialog).text());
        return int(QMessageBox::Ok);
    });
}

} // namespace

// Qt Test runs each private slot as a test, with `init` before and `cleanup` after it; a slot
// ending in `_data` supplies the rows of the slot of the same name.
class TestRecordDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void loadsInViewMode();
    void boxesReadToAReaderAsLineEdits();
    void longTitlesAndFieldNamesShowWhole_data();
    void longTitlesAndFieldNamesShowWhole();
    void rowsStandBetweenTheFramesBorderAndItsButtons_data();
    void rowsStandBetweenTheFramesBorderAndItsButtons();
    void showingLaysOutUnderDocument();
    void editarEntersEditModeOnFirstBox();
    void dialogOutOfSightRefusesEditMode_data();
    void dialogOutOfSightRefusesEditMode();
    void helpPanelFollowsFocus_data();
    void helpPanelFollowsFocus();
    void tabOrderFollowsDesign();
    void subFramesStandSideBySideWhileTheyFit();
    void keysAreFiltered_data();
    void keysAreFiltered();
    void pastedAndComposedTextIsFiltered();
    void modesSwitchDocumentAndFileTools();
    void dialogLoadedDuringAnEditLeavesTheEditAlone();
    void dialogsLoadInTurnsOfTheEventLoop();
    void sameHelpAgainStartsAtTheTop();
    void escapeInViewModeGoesToDocument();
    void escapeInEditModeCancels();
    void cancelarRestoresBoxesFromLine();
    void atualizarWritesLineAsOneUndoStep();
    void atualizarReplacesLineFilledFrom();
    void atualizarRefusesInvalidField();
    void atualizarRefusesIncompleteRecord();
    void atualizarWithoutItsLineKeepsTheEdits_data();
    void atualizarWithoutItsLineKeepsTheEdits();
    void atualizarRefusesCharactersNoRecordHolds_data();
    void atualizarRefusesCharactersNoRecordHolds();
    void textStandsOutOnEveryDesktop_data();
    void textStandsOutOnEveryDesktop();
    void lightDesktopLooksTheSameAfterDark_data();
    void lightDesktopLooksTheSameAfterDark();
    void focusedHelpStandsOutOnEveryDesktop_data();
    void focusedHelpStandsOutOnEveryDesktop();

private:
    // Creates a dialog for \a design, fills it from the 1-based document \a line and shows it
    // under the document; the returned reference is also kept in `m_dialog` for `type`.
    RecordDialog &open(const RecordDialogDesign &design, qint32 line);
    /// The dialog of record 11 with two title lines, in edit mode if \a editing.
    RecordDialog &openInMode(bool editing);
    // Replaces the whole text of \a box with \a text typed as real key clicks, so the rules' key
    // filter sees every character.
    void type(const QString &box, const QString &text);

    // Frame1 of the document window; its enabled state is how the tests tell that the dialog's
    // edit mode has locked the document.
    QWidget *m_documentFrame = nullptr;
    // The document's text view, which the dialog hands the focus to when it leaves edit mode or
    // sees Esc in view mode.
    QWidget *m_rtfText = nullptr;
    // Owned by the test and made active in `init`; `cleanup` clears the active document before
    // destroying it.
    std::unique_ptr<TextDocument> m_document;
    // Not owning; set by `open` and cleared in `cleanup`.
    RecordDialog *m_dialog = nullptr;
};

void TestRecordDialog::init()
{
    // Adds a record type "CC" built from the short Curto layout under form frmCurto, so
    // `CurtoDesign` finds a record type in the dictionary.
    clsConvenio convenio = TestRecordTypes::dicionario();
    convenio.Adiciona_TR(recordTypeFromTable(u"CC", u"frmCurto", Curto));
    modConvenios::setGConvenio(std::make_shared<const clsConvenio>(std::move(convenio)));

    m_document = std::make_unique<TextDocument>();
    m_document->setBuffer(DocumentBuffer(
            (Linha10 + u"\r\n"_s + linha11() + u"\r\n"_s + Linha90 + u"\r\n"_s).toLatin1()));
    setActiveDocument(m_document.get());
    // Each test starts with the document marked unchanged, so the later `gbAlterado` checks
    // reflect only what the dialog did.
    modDocument::gbAlterado = false;
    warnings().clear();

    // The document window, as the main window's MDI child above the record dialog.
    frmDocument *documentWindow = frmDocument::instance();
    m_documentFrame = documentWindow->Frame1();
    m_rtfText = documentWindow->rtfText();
    frmMDI *main = frmMDI::instance();
    // The document window goes into the MDI area without a frame; the dialog that `showDialog`
    // shows later is laid out beneath it.
    main->mdiArea()->addSubWindow(documentWindow, Qt::FramelessWindowHint)->show();
    main->resize(900, 700);
}

void TestRecordDialog::cleanup()
{
    // A queued modal answer that no dialog consumed means an expected warning never appeared; this
    // fails the test before the queue is cleared.
    QCOMPARE(ModalSeam::pendingAnswers(), 0);
    ModalSeam::clearAnswers();
    m_dialog = nullptr;
    // The main window goes before the document, and the active document is cleared before
    // `m_document` is destroyed, so it never points at a destroyed object.
    delete frmMDI::instance();
    setActiveDocument(nullptr);
    m_document.reset();
    modConvenios::setGConvenio(nullptr);
}

RecordDialog &TestRecordDialog::open(const RecordDialogDesign &design, qint32 line)
{
    // Built without a parent; the checks below show that it already has a hidden parent frame
    // before `showDialog`.
    m_dialog = new RecordDialog(design, testRules());
    // QVERIFY returns from the function it sits in, so it is wrapped in a void lambda inside this
    // reference-returning helper; a failure is recorded but `open` still goes on.
    [&] {
        QVERIFY(m_dialog->isHidden());
        QVERIFY(m_dialog->parentWidget()->isHidden());
    }();
    // Document lines are 0-based for `lineText`, while the dialog keeps the 1-based number:
    // `open(Tr11, 2)` reads index 1, the record 11 line.
    m_dialog->fillFromLine(line, m_document->lineText(line - 1));
    modConvenios::showDialog(*m_dialog);
    frmMDI *main = frmMDI::instance();
    main->show();
    // Activating the main window and waiting for it lets focus changes and synthesized key events
    // reach the dialog's widgets.
    QApplication::setActiveWindow(main);
    [&] { QVERIFY(QTest::qWaitForWindowActive(main)); }();
    return *m_dialog;
}

void TestRecordDialog::type(const QString &box, const QString &text)
{
    // Selecting all first makes the typed keys replace the box's text; with no text a single
    // Backspace deletes the selection and leaves the box empty.
    RecordBox *target = m_dialog->boxNamed(box);
    target->setFocus();
    target->selectAll();
    if (text.isEmpty())
        QTest::keyClick(target, Qt::Key_Backspace);
    else
        QTest::keyClicks(target, text);
}

void TestRecordDialog::loadsInViewMode()
{
    RecordDialog &dialog = open(Tr11, 2);

    QCOMPARE(dialog.Nome(), u"frm14202_Tr11"_s);
    QCOMPARE(dialog.findChild<QGroupBox *>(u"Frame1"_s)->title(),
             u" TR 11  -  Dados Complementares do Informante "_s);
    QCOMPARE(dialog.findChild<QGroupBox *>(u"Frame2"_s)->title(), u" Descrição de Campo "_s);
    for (const char *name : {"txtMsg", "lblCampo", "lblTipo", "lblTamanho"})
        QVERIFY2(dialog.findChild<QWidget *>(QLatin1StringView(name)), name);
    // Frame1 holds the record and Frame2 the help; the third group box is the " Contato "
    // sub-frame shared by txtNome and txtTelefone.
    QCOMPARE(dialog.findChildren<QGroupBox *>().size(), 3); // Frame1, Frame2, " Contato "

    // In view mode every box is read-only and painted on the palette's button colour instead of
    // its base colour.
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    QCOMPARE(dialog.boxes().size(), 7);
    for (RecordBox *box : dialog.boxes()) {
        QVERIFY2(box->isReadOnly(), qPrintable(box->objectName()));
        QCOMPARE(box->palette().color(QPalette::Base), buttonFace);
    }
    // The maximum length comes from the field width: 34 for Logradouro.
    QCOMPARE(dialog.boxNamed(u"txtLogradouro"_s)->maxLength(), 34);
    QCOMPARE(dialog.boxNamed(u"txtLogradouro"_s)->text(), u"RUA DAS FLORES"_s);
    QCOMPARE(dialog.boxNamed(u"txtNumero"_s)->text(), u"00150"_s);
    QVERIFY(dialog.findChild<QPushButton *>(u"cmdAtualizar"_s)->isHidden());
    auto *cmdCancelar = dialog.findChild<QPushButton *>(u"cmdCancelar"_s);
    // In view mode the one visible button reads Editar and is the default, so Enter enters edit
    // mode.
    QCOMPARE(cmdCancelar->text(), u"Editar"_s);
    QVERIFY(cmdCancelar->isDefault());
    // Filling the dialog also leaves the line it was filled from in `modTRs::gsLinha`.
    QCOMPARE(modTRs::gsLinha, linha11());
}

// A reader gets of a box what Qt gives it of a line edit: its role, the name its label gives it,
// editable text, read-only in view mode, its value, set whole through its validator, and each
// character where the box shows it.
void TestRecordDialog::boxesReadToAReaderAsLineEdits()
{
    RecordDialog &dialog = open(Tr11, 2);
    RecordBox *box = dialog.boxNamed(u"txtLogradouro"_s);
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(box);
    QVERIFY(reader && reader->textInterface() && reader->editableTextInterface());
    QCOMPARE(reader->role(), QAccessible::EditableText);
    QCOMPARE(reader->text(QAccessible::Name), u"Logradouro:"_s);
    QCOMPARE(reader->text(QAccessible::Value), u"RUA DAS FLORES"_s);
    QVERIFY(reader->state().readOnly && reader->state().editable);

    QAccessibleTextInterface &text = *reader->textInterface();
    // For each character, its rectangle must lie inside the box, and a point one pixel in from its
    // left edge at half its height must map back to the same offset.
    for (int offset = 0; offset < text.characterCount(); ++offset) {
        const QRect character = text.characterRect(offset);
        QVERIFY2(box->rect().contains(box->mapFromGlobal(character.topLeft())),
                 qPrintable(u"character %1 stands outside the box"_s.arg(offset)));
        // Qt's own placing of the caret in the box finds the character there.
        QCOMPARE(text.offsetAtPoint(character.topLeft() + QPoint(1, character.height() / 2)),
                 offset);
    }
    // One past the last character has no rectangle.
    QVERIFY(text.characterRect(text.characterCount()).isEmpty());

    // In view mode this button is Editar, so the click enters edit mode and the box becomes
    // writable for the reader.
    dialog.cmdCancelar()->click();
    QVERIFY(reader->state().editable && !reader->state().readOnly);
    reader->setText(QAccessible::Value, u"RUA NOVA"_s);
    QCOMPARE(box->text(), u"RUA NOVA"_s);
    // Replaces offsets 4 to 8 of "RUA NOVA", which is the word "NOVA", giving "RUA VELHA".
    reader->editableTextInterface()->replaceText(4, 8, u"VELHA"_s);
    QCOMPARE(box->text(), u"RUA VELHA"_s);
}

namespace {

// Every record dialog of every version, by form name.
RecordDialog *recordDialog(const QString &formName)
{
    // Tries the 142_02 and 76_03 sets by form name first, then looks through the designs of the
    // two legacy sets and fetches the dialog by the design's key; nullptr if no set knows the
    // name, which the callers catch with QVERIFY.
    if (RecordDialog *found = Dialogs142_02::dialog(formName))
        return found;
    if (RecordDialog *found = Dialogs7603::dialog(formName))
        return found;
    for (LegacyDialogSet *set : {&Dialogs3199::dialogs(), &Dialogs6698::dialogs()}) {
        for (const RecordDialogDesign &design : set->designs()) {
            if (design.formName == formName)
                return set->dialog(legacyDialogKey(design));
        }
    }
    return nullptr;
}

} // namespace

void TestRecordDialog::longTitlesAndFieldNamesShowWhole_data()
{
    QTest::addColumn<QString>("formName");
    QTest::newRow("60D") << u"frm14202_Tr60D"_s;
    QTest::newRow("60R") << u"frm14202_Tr60R"_s;
    QTest::newRow("61R") << u"frm7603_Tr61R"_s;
}

void TestRecordDialog::longTitlesAndFieldNamesShowWhole()
{
    QFETCH(QString, formName);
    RecordDialog *dialog = recordDialog(formName);
    QVERIFY(dialog);
    const auto *recordFrame = dialog->findChild<QGroupBox *>(u"Frame1"_s);
    const auto *helpFrame = dialog->findChild<QGroupBox *>(u"Frame2"_s);
    // A frame narrower than its size hint would clip its title; the record frame must also end
    // left of the help frame, and the help frame must lie wholly inside the dialog.
    QVERIFY(recordFrame->width() >= recordFrame->minimumSizeHint().width());
    QVERIFY(recordFrame->geometry().right() < helpFrame->x());
    QVERIFY(dialog->rect().contains(helpFrame->geometry()));

    // The longest field names wrap inside the help panel at its design width.
    auto *lblCampo = dialog->findChild<QLabel *>(u"lblCampo"_s);
    // A long field name forces `lblCampo` to wrap at its design width.
    lblCampo->setText(u"Valor Unitário Mercadoria/Produto ou Serviço Tributado"_s);
    // Activating the layout now applies the new label height before any geometry is read.
    helpFrame->layout()->activate();
    // The label must be tall enough for its wrapped text at its current width, and the help text
    // must start below it, with both still inside the help frame.
    QVERIFY(lblCampo->height() >= lblCampo->heightForWidth(lblCampo->width()));
    QVERIFY(helpFrame->rect().contains(lblCampo->geometry()));
    const auto *helpText = dialog->findChild<QWidget *>(u"txtMsg"_s);
    QVERIFY(helpText->y() >= lblCampo->geometry().bottom());
    QVERIFY(helpFrame->rect().contains(helpText->geometry()));
}

namespace {

// A box or sub-frame by its name, a label by its text.
QString nameOf(const QWidget *row)
{
    // Gives a readable name for failure messages: a label's text, else the widget's object name.
    const auto *label = qobject_cast<const QLabel *>(row);
    return label ? label->text() : row->objectName();
}

} // namespace

void TestRecordDialog::rowsStandBetweenTheFramesBorderAndItsButtons_data()
{
    QTest::addColumn<QString>("formName");
    // One row per design, named by its form name, across the four dialog sets, so every record
    // dialog is checked.
    const auto addDesigns = [](std::span<const RecordDialogDesign> designs) {
        for (const RecordDialogDesign &design : designs)
            QTest::newRow(design.formName.toUtf8().constData()) << design.formName.toString();
    };
    addDesigns(Dialogs142_02::designs());
    addDesigns(Dialogs7603::designs());
    addDesigns(Dialogs3199::dialogs().designs());
    addDesigns(Dialogs6698::dialogs().designs());
}

// The record frame's border runs under its title: no label, box or sub-frame crosses it (the
// second title line of 61R included), and none reaches down to the buttons.
void TestRecordDialog::rowsStandBetweenTheFramesBorderAndItsButtons()
{
    QFETCH(QString, formName);
    RecordDialog *dialog = recordDialog(formName);
    QVERIFY(dialog);
    // The main window, the dialog and its frame are shown and events processed, so the layouts
    // have placed every widget before geometry is read.
    frmMDI::instance()->show();
    dialog->show();
    dialog->parentWidget()->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmMDI::instance()));
    QApplication::processEvents();

    const auto *recordFrame = dialog->findChild<QGroupBox *>(u"Frame1"_s);
    const int buttonsTop = dialog->findChild<QPushButton *>(u"cmdCancelar"_s)->y();
    QList<QWidget *> rows;
    // `findChildren` searches recursively, so boxes and labels inside captioned sub-frames are
    // included with the sub-frames themselves.
    for (QWidget *row : recordFrame->findChildren<QWidget *>()) {
        if (qobject_cast<QLabel *>(row) || qobject_cast<RecordBox *>(row)
            || qobject_cast<QGroupBox *>(row))
            rows.append(row);
    }
    QVERIFY(!rows.isEmpty());
    for (const QWidget *row : std::as_const(rows)) {
        // Maps each row into record-frame coordinates, because a row inside a sub-frame has a
        // position relative to that sub-frame.
        const QRect inFrame(row->mapTo(recordFrame, QPoint()), row->size());
        // A top above the contents rectangle means the row crosses the title border; a bottom at
        // or below `buttonsTop` means it reaches the buttons.
        QVERIFY2(inFrame.top() >= recordFrame->contentsRect().top(), qPrintable(nameOf(row)));
        QVERIFY2(inFrame.bottom() < buttonsTop, qPrintable(nameOf(row)));
    }
}

void TestRecordDialog::showingLaysOutUnderDocument()
{
    RecordDialog &dialog = open(Tr11, 2);
    QWidget *dialogFrame = dialog.parentWidget();
    QVERIFY(qobject_cast<QMdiSubWindow *>(dialogFrame));
    QVERIFY(dialogFrame->isVisible());

    const QSize client = frmMDI::instance()->mdiArea()->maximumViewportSize();
    // The dialog frame takes 3825 twips at the bottom of the MDI viewport and the document keeps
    // the rest, never less than 850 twips: if 3825 twips came to 255 pixels, a 600-pixel viewport
    // would leave 345 pixels for the document.
    const int documentHeight = std::max(client.height() - twipsToPixels(3825), twipsToPixels(850));
    QCOMPARE(dialogFrame->geometry(),
             QRect(0, documentHeight, client.width(), twipsToPixels(3825)));
    QCOMPARE(m_rtfText->parentWidget()->height(), documentHeight);
    const QWidget *frame2 = dialog.findChild<QWidget *>(u"Frame2"_s);
    // Frame2 reaches from its own left edge to 50 twips short of the dialog's right edge, and
    // `txtMsg` is 150 twips narrower than Frame2; both are computed in twips, then converted.
    const int frame2Width = pixelsToTwips(dialog.width()) - (pixelsToTwips(frame2->x()) + 50);
    QCOMPARE(frame2->width(), twipsToPixels(frame2Width));
    QCOMPARE(dialog.findChild<QWidget *>(u"txtMsg"_s)->width(), twipsToPixels(frame2Width - 150));
}

void TestRecordDialog::editarEntersEditModeOnFirstBox()
{
    RecordDialog &dialog = open(Tr11, 2);
    auto *cmdAtualizar = dialog.findChild<QPushButton *>(u"cmdAtualizar"_s);
    auto *cmdCancelar = dialog.findChild<QPushButton *>(u"cmdCancelar"_s);
    QVERIFY(m_documentFrame->isEnabled());

    QTest::mouseClick(cmdCancelar, Qt::LeftButton);

    // Entering edit mode focuses the design's first box, and the help panel shows its field name
    // and width.
    QCOMPARE(QApplication::focusWidget(), dialog.boxNamed(u"txtLogradouro"_s));
    QCOMPARE(dialog.findChild<QLabel *>(u"lblCampo"_s)->text(), u"Logradouro"_s);
    QCOMPARE(dialog.findChild<QLabel *>(u"lblTamanho"_s)->text(), u"34 posições"_s);
    const QColor window = QApplication::palette().color(QPalette::Base);
    for (RecordBox *box : dialog.boxes()) {
        QVERIFY(!box->isReadOnly());
        QCOMPARE(box->palette().color(QPalette::Base), window);
    }
    QVERIFY(cmdAtualizar->isVisible());
    QVERIFY(cmdAtualizar->isDefault());
    QCOMPARE(cmdCancelar->text(), u"Cancelar"_s);
    // Edit mode disables the document frame, so the document can't change under an open edit.
    QVERIFY(!m_documentFrame->isEnabled());
    QCOMPARE(dialog.boxNamed(u"txtLogradouro"_s)->text(), u"RUA DAS FLORES"_s);

    // Enter presses the button that has the focus, elsewhere the default button: "Atualizar".
    cmdCancelar->setFocus();
    QTest::keyClick(cmdCancelar, Qt::Key_Return);
    QCOMPARE(cmdCancelar->text(), u"Editar"_s);
    QVERIFY(!modDocument::gbAlterado);
    cmdCancelar->click();
    // Return in a box presses the default Atualizar, which writes the line, marks the document
    // changed, leaves edit mode and gives the focus to the text view.
    QTest::keyClick(dialog.boxNamed(u"txtNumero"_s), Qt::Key_Return);
    QVERIFY(modDocument::gbAlterado);
    QCOMPARE(cmdCancelar->text(), u"Editar"_s);
    QVERIFY(m_documentFrame->isEnabled());
    QCOMPARE(QApplication::focusWidget(), m_rtfText);
}

void TestRecordDialog::dialogOutOfSightRefusesEditMode_data()
{
    QTest::addColumn<bool>("frameHidden"); // else another dialog is the current one
    QTest::addColumn<bool>("leftEditing"); // put out of sight in edit mode
    QTest::newRow("its frame hidden") << true << false;
    QTest::newRow("another dialog current") << false << false;
    QTest::newRow("left in edit mode, its frame hidden") << true << true;
    QTest::newRow("left in edit mode, another dialog current") << false << true;
}

// Only the dialog the user sees under the document edits its line: one out of sight, whose
// buttons a reader still presses, neither enters edit mode nor writes its record over the line,
// not even when it was put out of sight in edit mode.
void TestRecordDialog::dialogOutOfSightRefusesEditMode()
{
    QFETCH(bool, frameHidden);
    QFETCH(bool, leftEditing);
    RecordDialog &dialog = open(Tr11, 2);
    const QString line = m_document->lineText(1);
    if (leftEditing)
        dialog.cmdCancelar()->click();
    // The dialog leaves sight either by hiding its frame or by another dialog becoming the current
    // one; the new Tr60M dialog is never deleted here.
    if (frameHidden)
        modConvenios::hideCurrentDialog();
    else
        modConvenios::showDialog(*new RecordDialog(Tr60M, testRules()));

    // A dialog already out of sight must ignore Editar and stay read-only, with the document still
    // enabled.
    if (!leftEditing) {
        dialog.cmdCancelar()->click();
        QCOMPARE(dialog.cmdCancelar()->text(), u"Editar"_s);
        QVERIFY(dialog.boxNamed(u"txtNumero"_s)->isReadOnly());
        QVERIFY(m_documentFrame->isEnabled());
    }
    // `setText` bypasses the key filter and read-only state, so the refusal below rests on
    // Atualizar itself.
    dialog.boxNamed(u"txtNumero"_s)->setText(u"00999"_s);
    dialog.cmdAtualizar()->click();
    QVERIFY2(m_document->lineText(1) == line,
             "\"Atualizar\" of a dialog out of sight wrote its record over the line");
    QVERIFY(!modDocument::gbAlterado);
}

void TestRecordDialog::helpPanelFollowsFocus_data()
{
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("tamanho");
    QTest::addColumn<QString>("msg");

    // Numeric fields show as "Numérico" and a width of 1 uses the singular "posição".
    QTest::newRow("view mode, numeric")
            << false << u"txtData"_s << u"Data"_s << u"Numérico"_s << u"8 posições"_s << u"Data"_s;
    // A format other than N and X leaves the format of the first box, focused on "Editar".
    QTest::newRow("edit mode, width 1 of another format")
            << true << u"txtSit"_s << u"Situação"_s << u"Numérico"_s << u"1 posição"_s
            << u"Formato fora do comum"_s;
    QTest::newRow("edit mode, alphanumeric")
            << true << u"txtBrancos"_s << u"Brancos"_s << u"Alfanumérico"_s << u"114 posições"_s
            << u"Brancos"_s;
}

void TestRecordDialog::helpPanelFollowsFocus()
{
    QFETCH(bool, editMode);
    QFETCH(QString, box);
    m_document->setBuffer(
            DocumentBuffer((u"60M20240131X"_s + u"TEXTO"_s.leftJustified(114)).toLatin1()));
    RecordDialog &dialog = open(Tr60M, 1);
    if (editMode)
        dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->click();

    RecordBox *target = dialog.boxNamed(box);
    QCOMPARE(dialog.boxNamed(u"txtSit"_s)->maxLength(), 1);
    // Tab focus selects the whole text only in edit mode; in view mode nothing is selected.
    target->setFocus(Qt::TabFocusReason);

    QTEST(dialog.findChild<QLabel *>(u"lblCampo"_s)->text(), "field");
    QTEST(dialog.findChild<QLabel *>(u"lblTipo"_s)->text(), "tipo");
    QTEST(dialog.findChild<QLabel *>(u"lblTamanho"_s)->text(), "tamanho");
    QTEST(dialog.findChild<QPlainTextEdit *>(u"txtMsg"_s)->toPlainText(), "msg");
    QCOMPARE(target->hasSelectedText(), editMode && !target->text().isEmpty());
    if (editMode)
        QCOMPARE(target->selectedText(), target->text());
}

// Editar puts the focus on txtLogradouro; eight Tab presses then visit the six other boxes,
// Atualizar and Cancelar, nine names in all.
void TestRecordDialog::tabOrderFollowsDesign()
{
    RecordDialog &dialog = open(Tr11, 2);
    dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->click();

    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, QStringList({u"txtLogradouro"_s, u"txtNumero"_s, u"txtComplemento"_s,
                                   u"txtBairro"_s, u"txtCEP"_s, u"txtNome"_s, u"txtTelefone"_s,
                                   u"cmdAtualizar"_s, u"cmdCancelar"_s}));
}

void TestRecordDialog::subFramesStandSideBySideWhileTheyFit()
{
    // Built with its own host widget instead of `open`, so the layout is checked without the MDI
    // window or a document line.
    QWidget host;
    RecordDialog dialog(GruposDesign, testRules(), &host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const auto frameOf = [&](const QString &box) {
        return qobject_cast<QGroupBox *>(dialog.boxNamed(box)->parentWidget());
    };
    QVERIFY(frameOf(u"txtA"_s));
    QVERIFY(!frameOf(u"txtD"_s)); // directly in the record frame
    QCOMPARE(frameOf(u"txtA"_s)->title(), u"Primeiro "_s);
    QCOMPARE(frameOf(u"txtB"_s)->y(), frameOf(u"txtA"_s)->y());
    QVERIFY(frameOf(u"txtB"_s)->x() > frameOf(u"txtA"_s)->geometry().right());
    QVERIFY(frameOf(u"txtC"_s)->y() > frameOf(u"txtA"_s)->geometry().bottom());
    // txtD's top, in dialog coordinates, must lie below the bottom of txtC's sub-frame.
    QVERIFY(dialog.boxNamed(u"txtD"_s)->mapTo(&dialog, QPoint()).y()
            > frameOf(u"txtC"_s)->mapTo(&dialog, QPoint(0, frameOf(u"txtC"_s)->height())).y());
}

void TestRecordDialog::keysAreFiltered_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("backspace");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a dropped from a numeric field")
            << u"txtNumero"_s << u"1a2"_s << false << u"12"_s;
    QTest::newRow("s becomes S") << u"txtBairro"_s << u"sp"_s << false << u"SP"_s;
    QTest::newRow("other keys pass") << u"txtBairro"_s << u"a-1 ?"_s << false << u"A-1 ?"_s;
    // "12" typed, then Backspace removes the last digit, leaving "1".
    QTest::newRow("Backspace passes") << u"txtNumero"_s << u"12"_s << true << u"1"_s;
    // Número is 5 wide, so of seven digits only "12345" fit.
    QTest::newRow("no more than the width")
            << u"txtNumero"_s << u"1234567"_s << false << u"12345"_s;
}

void TestRecordDialog::keysAreFiltered()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, backspace);
    RecordDialog &dialog = open(Tr11, 2);
    dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->click();

    type(box, typed);
    if (backspace)
        QTest::keyClick(dialog.boxNamed(box), Qt::Key_Backspace);
    QTEST(dialog.boxNamed(box)->text(), "shown");
}

void TestRecordDialog::pastedAndComposedTextIsFiltered()
{
    RecordDialog &dialog = open(Tr11, 2);
    dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->click();

    // Pasted text is filtered like typed text: "ab-1" arrives as "AB-1".
    QApplication::clipboard()->setText(u"ab-1"_s);
    type(u"txtBairro"_s, QString());
    QTest::keySequence(dialog.boxNamed(u"txtBairro"_s), QKeySequence::Paste);
    QCOMPARE(dialog.boxNamed(u"txtBairro"_s)->text(), u"AB-1"_s);

    // The numeric boxes of these rules refuse Ctrl+V itself.
    QApplication::clipboard()->setText(u"42"_s);
    type(u"txtNumero"_s, u"7"_s);
    QTest::keySequence(dialog.boxNamed(u"txtNumero"_s), QKeySequence::Paste);
    QCOMPARE(dialog.boxNamed(u"txtNumero"_s)->text(), u"7"_s);

    // A committed input-method string goes through the filter too: of "x9y" only the digit 9
    // reaches the numeric box, after the 7.
    QInputMethodEvent composed;
    composed.setCommitString(u"x9y"_s);
    QApplication::sendEvent(dialog.boxNamed(u"txtNumero"_s), &composed);
    QCOMPARE(dialog.boxNamed(u"txtNumero"_s)->text(), u"79"_s);

    // A text the program sets, such as a field's padded value, is shown as it is.
    dialog.boxNamed(u"txtNumero"_s)->setText(u"  a"_s);
    QCOMPARE(dialog.boxNamed(u"txtNumero"_s)->text(), u"  a"_s);
    QTest::keyClicks(dialog.boxNamed(u"txtNumero"_s), u"b1"_s);
    QCOMPARE(dialog.boxNamed(u"txtNumero"_s)->text(), u"  a1"_s);
}

void TestRecordDialog::modesSwitchDocumentAndFileTools()
{
    RecordDialog &dialog = open(Tr11, 2);
    const CommandBar *bar = frmMDI::instance()->ActiveBar();
    const QList<QAction *> tools{bar->tool(u"mnuArquivo", u"Abrir"),
                                 bar->tool(u"mnuArquivo", u"Salvar"),
                                 bar->tool(u"mnuArquivo", u"Fechar")};
    auto *cmdCancelar = dialog.findChild<QPushButton *>(u"cmdCancelar"_s);

    // The first click enters edit mode and the second, now Cancelar, leaves it; in edit mode the
    // document frame and the Abrir, Salvar and Fechar tools are all disabled.
    for (const bool editing : {true, false}) {
        cmdCancelar->click();
        QCOMPARE(m_documentFrame->isEnabled(), !editing);
        for (const QAction *tool : tools)
            QVERIFY2(tool->isEnabled() == !editing, qPrintable(tool->objectName()));
    }
}

// Dialogs also load in the background after an open, while the user may be editing a record.
void TestRecordDialog::dialogLoadedDuringAnEditLeavesTheEditAlone()
{
    RecordDialog &editing = open(Tr11, 2);
    editing.findChild<QPushButton *>(u"cmdCancelar"_s)->click();
    QAction *abrir = frmMDI::instance()->ActiveBar()->tool(u"mnuArquivo", u"Abrir");

    // Constructing a dialog while another is in edit mode must leave it hidden in view mode, keep
    // the document and the file tools locked, and not take the focus.
    auto *loaded = new RecordDialog(Tr60M, testRules());

    QVERIFY(loaded->isHidden());
    QCOMPARE(loaded->findChild<QPushButton *>(u"cmdCancelar"_s)->text(), u"Editar"_s);
    QVERIFY(loaded->boxNamed(u"txtData"_s)->isReadOnly());
    QVERIFY(!m_documentFrame->isEnabled());
    QVERIFY(!abrir->isEnabled());
    QCOMPARE(QApplication::focusWidget(), editing.boxNamed(u"txtLogradouro"_s));
}

void TestRecordDialog::dialogsLoadInTurnsOfTheEventLoop()
{
    QStringList loaded;
    const auto load = [&loaded](const QString &name) { loaded.append(name); };
    // Nothing loads during the call; the names are loaded in later turns of the event loop.
    loadDialogsInTurns({u"frmA"_s, u"frmB"_s}, load);
    QVERIFY(loaded.isEmpty());
    // A later list replaces the names still waiting.
    loadDialogsInTurns({u"frmC"_s, u"frmD"_s}, load);
    // Only the second list loads, in order; the extra wait shows the replaced names never arrive
    // later.
    QTRY_COMPARE(loaded, QStringList({u"frmC"_s, u"frmD"_s}));
    QTest::qWait(20);
    QCOMPARE(loaded.size(), 2);
}

void TestRecordDialog::sameHelpAgainStartsAtTheTop()
{
    RecordDialog &dialog = open(Tr11, 2);
    QStringList lines;
    for (int line = 1; line <= 60; ++line)
        lines.append(u"Código %1"_s.arg(line));
    // Sixty CRLF-separated lines, enough for the help text to need a vertical scroll bar.
    const HelpPanel panel{u"Logradouro"_s, u"Alfanumérico"_s, u"34 posições"_s,
                          lines.join(u"\r\n"_s)};
    auto *txtMsg = dialog.findChild<QPlainTextEdit *>(u"txtMsg"_s);
    dialog.showHelpPanel(panel);
    QScrollBar *scroll = txtMsg->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    // Scrolled to the bottom, showing the very same panel again must bring the text back to the
    // top.
    scroll->setValue(scroll->maximum());

    dialog.showHelpPanel(panel);

    QCOMPARE(scroll->value(), 0);
    // The CRLF separators show as plain line breaks.
    QCOMPARE(txtMsg->toPlainText(), lines.join(u'\n'));
}

void TestRecordDialog::escapeInViewModeGoesToDocument()
{
    RecordDialog &dialog = open(Tr11, 2);
    dialog.boxNamed(u"txtBairro"_s)->setFocus();

    QTest::keyClick(dialog.boxNamed(u"txtBairro"_s), Qt::Key_Escape);

    // In view mode Esc only moves the focus to the document text and leaves the mode as it is.
    QCOMPARE(QApplication::focusWidget(), m_rtfText);
    QCOMPARE(dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->text(), u"Editar"_s);
}

void TestRecordDialog::escapeInEditModeCancels()
{
    RecordDialog &dialog = open(Tr11, 2);
    dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->click();
    type(u"txtBairro"_s, u"outro"_s);

    // In edit mode Esc acts as Cancelar: the box goes back to its value from the line, and the
    // focus goes to the document.
    QTest::keyClick(dialog.boxNamed(u"txtBairro"_s), Qt::Key_Escape);

    QCOMPARE(dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->text(), u"Editar"_s);
    QCOMPARE(dialog.boxNamed(u"txtBairro"_s)->text(), u"CENTRO"_s);
    QCOMPARE(QApplication::focusWidget(), m_rtfText);
    // Back in view mode Esc only gives the focus to the document.
    dialog.boxNamed(u"txtBairro"_s)->setFocus();
    QTest::keyClick(dialog.boxNamed(u"txtBairro"_s), Qt::Key_Escape);
    QCOMPARE(dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->text(), u"Editar"_s);
}

void TestRecordDialog::cancelarRestoresBoxesFromLine()
{
    RecordDialog &dialog = open(Tr11, 2);
    const QByteArray before = m_document->buffer().toBytes();
    auto *cmdCancelar = dialog.findChild<QPushButton *>(u"cmdCancelar"_s);
    cmdCancelar->click();
    type(u"txtLogradouro"_s, u"avenida"_s);
    type(u"txtNumero"_s, u"9"_s);
    // An empty text clears txtNome with Backspace.
    type(u"txtNome"_s, QString());

    cmdCancelar->click();

    // After Cancelar every box must hold the text the dictionary derives from the record 11 line,
    // the same text it showed before editing.
    const BoxTexts expected = modConvenios::RetornaValoresSemEspacos(
            *modConvenios::gConvenio()->Retorna_TR_Form(u"frm14202_Tr11"_s), linha11());
    for (RecordBox *box : dialog.boxes())
        QCOMPARE(box->text(), expected.value(box->objectName()));
    QVERIFY(dialog.boxNamed(u"txtNome"_s)->isReadOnly());
    // Cancelar writes nothing: the buffer bytes are unchanged and the document stays unmarked.
    QCOMPARE(m_document->buffer().toBytes(), before);
    QVERIFY(!modDocument::gbAlterado);
}

void TestRecordDialog::atualizarWritesLineAsOneUndoStep()
{
    RecordDialog &dialog = open(Tr11, 2);
    // The navigator left the field Número (characters 37-41 of line 2) selected.
    const qint64 fieldStart = m_document->lineStart(1) + 36;
    m_document->setSelection(fieldStart, 5);
    dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->click();
    type(u"txtNumero"_s, u"12"_s);
    type(u"txtBairro"_s, u"jardins"_s);

    QTest::mouseClick(dialog.findChild<QPushButton *>(u"cmdAtualizar"_s), Qt::LeftButton);

    QString expected = linha11();
    // Número "12" is written right-aligned with zeros as "00012" at offset 36, and Bairro
    // "JARDINS" (capitalised by the filter) is space-padded to 15 at offset 63.
    expected.replace(36, 5, u"00012"_s).replace(63, 15, u"JARDINS"_s.leftJustified(15));
    QCOMPARE(m_document->buffer().toBytes(),
             (Linha10 + u"\r\n"_s + expected + u"\r\n"_s + Linha90 + u"\r\n"_s).toLatin1());
    // Writing the line keeps the selection the navigator left, at the same start and length.
    QCOMPARE(m_document->selectionStart(), fieldStart);
    QCOMPARE(m_document->selectionLength(), 5);
    QCOMPARE(modTRs::gsLinha, expected);
    QVERIFY(modDocument::gbAlterado);
    QCOMPARE(dialog.boxNamed(u"txtNumero"_s)->text(), u"00012"_s);
    QCOMPARE(dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->text(), u"Editar"_s);
    QVERIFY(dialog.boxNamed(u"txtNumero"_s)->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), m_rtfText);

    // Exactly one undo step brings back the original line, so the rewrite is a single edit.
    QVERIFY(m_document->canUndo());
    m_document->undo();
    QVERIFY(!m_document->canUndo());
    QCOMPARE(m_document->lineText(1), linha11());
}

void TestRecordDialog::atualizarReplacesLineFilledFrom()
{
    RecordDialog &dialog = open(Tr11, 2);
    dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->click();
    m_document->setSelection(m_document->lineStart(2) + 3, 0); // the caret moved to line 3

    dialog.findChild<QPushButton *>(u"cmdAtualizar"_s)->click();

    QCOMPARE(m_document->lineText(0), Linha10);
    QCOMPARE(m_document->lineText(1), linha11());
    QCOMPARE(m_document->lineText(2), Linha90);
    QCOMPARE(m_document->selectionStart(), m_document->lineStart(2) + 3);
    // Even with no box changed the line is rewritten, leaving an undo step and marking the
    // document changed.
    QVERIFY(m_document->canUndo()); // rewritten even unchanged
    QVERIFY(modDocument::gbAlterado);
}

void TestRecordDialog::atualizarRefusesInvalidField()
{
    RecordDialog &dialog = open(Tr11, 2);
    const QByteArray before = m_document->buffer().toBytes();
    dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->click();
    // Número "3" passes; Nome of three spaces is blank for `checkFields`, so Nome's message is the
    // one refusal.
    type(u"txtNumero"_s, u"3"_s);
    type(u"txtNome"_s, u"   "_s);
    answerWarning();

    dialog.findChild<QPushButton *>(u"cmdAtualizar"_s)->click();

    QCOMPARE(warnings(), QStringList{u"O Campo \"Nome do Contato\" deve ser informado."_s});
    QCOMPARE(QApplication::focusWidget(), dialog.boxNamed(u"txtNome"_s));
    // The refused box gets the focus with its whole text selected, so typing replaces it.
    QCOMPARE(dialog.boxNamed(u"txtNome"_s)->selectedText(), u"   "_s);
    QCOMPARE(m_document->buffer().toBytes(), before);
    QVERIFY(!m_document->canUndo());
    QVERIFY(!modDocument::gbAlterado);
    QCOMPARE(modTRs::gsLinha, linha11());
    // A refusal keeps the edits and edit mode: nothing written, `gsLinha` unchanged and the
    // document still locked.
    QCOMPARE(dialog.boxNamed(u"txtNumero"_s)->text(), u"3"_s);
    QCOMPARE(dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->text(), u"Cancelar"_s);
    QVERIFY(!m_documentFrame->isEnabled());
}

void TestRecordDialog::atualizarRefusesIncompleteRecord()
{
    RecordDialog &dialog = open(CurtoDesign, 2);
    const QByteArray before = m_document->buffer().toBytes();
    dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->click();
    answerWarning();

    dialog.findChild<QPushButton *>(u"cmdAtualizar"_s)->click();

    // One warning for the 10-character layout; the test doesn't check its text.
    QCOMPARE(warnings().size(), 1);
    QCOMPARE(m_document->buffer().toBytes(), before);
    QVERIFY(!modDocument::gbAlterado);
    QCOMPARE(dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->text(), u"Cancelar"_s);
}

void TestRecordDialog::atualizarWithoutItsLineKeepsTheEdits_data()
{
    QTest::addColumn<bool>("documentOpen");
    QTest::addColumn<QString>("message");
    QTest::newRow("no document") << false
                                 << u"O registro não pode ser gravado porque não há arquivo "
                                    u"aberto. As alterações continuam no registro."_s;
    QTest::newRow("line gone") << true
                               << u"O registro não pode ser gravado porque a linha 2 não existe "
                                  u"no arquivo. As alterações continuam no registro."_s;
}

void TestRecordDialog::atualizarWithoutItsLineKeepsTheEdits()
{
    QFETCH(bool, documentOpen);
    QFETCH(QString, message);
    RecordDialog &dialog = open(Tr11, 2);
    dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->click();
    type(u"txtBairro"_s, u"jardins"_s);
    if (documentOpen)
        m_document->setBuffer(DocumentBuffer(Linha10.toLatin1()));
    else
        setActiveDocument(nullptr);
    answerWarning();

    dialog.findChild<QPushButton *>(u"cmdAtualizar"_s)->click();

    QCOMPARE(warnings(), QStringList{message});
    // The typed edit survives the refusal, still capitalised, and the dialog stays in edit mode.
    QCOMPARE(dialog.boxNamed(u"txtBairro"_s)->text(), u"JARDINS"_s);
    QCOMPARE(dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->text(), u"Cancelar"_s);
    QVERIFY(!dialog.boxNamed(u"txtBairro"_s)->isReadOnly());
    QCOMPARE(modTRs::gsLinha, linha11());
    QVERIFY(!m_document->canUndo());
    QVERIFY(!modDocument::gbAlterado);
}

void TestRecordDialog::atualizarRefusesCharactersNoRecordHolds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Bairro holds characters 64-78 of the line.
    QTest::newRow("line break") << u"AB\r\nCD"_s
                                << u"O registro não pode ser gravado porque contém uma quebra de "
                                   u"linha, tabulação ou outro caractere de controle na posição "
                                   u"66, que dividiria ou danificaria o registro. As alterações "
                                   u"continuam no registro."_s;
    // The refused character is the first of Bairro, so the message names position 64, its first
    // position.
    QTest::newRow("no Windows-1252 byte")
            << u"ŁÓDŹ"_s
            << u"O registro não pode ser gravado porque o caractere \"Ł\" da posição 64 não "
               u"existe no padrão de caracteres dos arquivos (Windows-1252). As alterações "
               u"continuam no registro."_s;
}

void TestRecordDialog::atualizarRefusesCharactersNoRecordHolds()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    RecordDialog &dialog = open(Tr11, 2);
    const QByteArray before = m_document->buffer().toBytes();
    dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->click();
    dialog.boxNamed(u"txtBairro"_s)->setText(text); // set by the program: no filter sees it
    answerWarning();

    dialog.findChild<QPushButton *>(u"cmdAtualizar"_s)->click();

    QCOMPARE(warnings(), QStringList{message});
    // As with a field refusal, the box holding the bad character gets the focus and keeps its
    // text.
    QCOMPARE(QApplication::focusWidget(), dialog.boxNamed(u"txtBairro"_s));
    QCOMPARE(dialog.boxNamed(u"txtBairro"_s)->text(), text);
    QCOMPARE(dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->text(), u"Cancelar"_s);
    QCOMPARE(m_document->buffer().toBytes(), before);
    QVERIFY(!m_document->canUndo());
    QVERIFY(!modDocument::gbAlterado);
    QCOMPARE(modTRs::gsLinha, linha11());
}

namespace {

// The widget of \a dialog named \a name, else its label showing \a name.
QWidget *shownElement(const RecordDialog &dialog, const QString &name)
{
    // First a widget with that object name, else a label whose text is exactly \a name (such as
    // "Bairro:"), else nullptr.
    if (auto *named = dialog.findChild<QWidget *>(name))
        return named;
    const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    const auto found = std::find_if(labels.cbegin(), labels.cend(),
                                    [&](const QLabel *label) { return label->text() == name; });
    return found == labels.cend() ? nullptr : *found;
}

} // namespace

RecordDialog &TestRecordDialog::openInMode(bool editing)
{
    RecordDialog &dialog = open(Tr11TwoTitleLines, 2);
    if (editing)
        dialog.findChild<QPushButton *>(u"cmdCancelar"_s)->click();
    return dialog;
}

void TestRecordDialog::textStandsOutOnEveryDesktop_data()
{
    TextContrast::addSessionColumns();
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("editing");
    const QColor navy(0x000080);
    using TextContrast::newRow;
    // Ten rows for each desktop session, each naming the element and whether to open in edit mode,
    // with the colours handed to `TextContrast::newRow`.
    for (const TextContrast::Session &session : TextContrast::Sessions) {
        newRow("record frame's title", session, navy) << u"Frame1"_s << false;
        newRow("its second line", session, navy) << u"Label3"_s << false;
        newRow("help frame's title", session, navy) << u"Frame2"_s << false;
        newRow("field name", session, navy) << u"lblCampo"_s << false;
        newRow("format", session, navy) << u"lblTipo"_s << false;
        newRow("width", session, navy) << u"lblTamanho"_s << false;
        newRow("help text", session, Qt::black, QColor(0xE0E0E0)) << u"txtMsg"_s << false;
        newRow("box's label", session, Qt::black) << u"Bairro:"_s << false;
        newRow("box, view mode", session, Qt::black, QColor(0xEFEFEF)) << u"txtBairro"_s << false;
        newRow("box, edit mode", session, Qt::black, Qt::white) << u"txtBairro"_s << true;
    }
}

// The help panel shows the first box's field. A box stands on the desktop's colour for its mode,
// whatever the desktop was when the dialog was made.
void TestRecordDialog::textStandsOutOnEveryDesktop()
{
    QFETCH(QString, element);
    QFETCH(bool, editing);
    TextContrast::DesktopSession desktop;
    RecordDialog &dialog = openInMode(editing);
    // Focusing the first box fills the help panel before the desktop switches.
    dialog.boxNamed(u"txtLogradouro"_s)->setFocus(Qt::TabFocusReason);
    desktop.switchToRowDesktop();
    QWidget *shown = shownElement(dialog, element);
    TextContrast::verifyTextOf(shown);
    if (qobject_cast<RecordBox *>(shown)) {
        // A box must paint on the current palette's base colour in edit mode and its button colour
        // in view mode, read from the switched desktop.
        const QColor background
                = QApplication::palette().color(editing ? QPalette::Base : QPalette::Button);
        QCOMPARE(TextContrast::readText(TextContrast::painted(shown, shown->rect()))
                         .background.name(),
                 background.name());
    }
}

void TestRecordDialog::lightDesktopLooksTheSameAfterDark_data()
{
    QTest::addColumn<bool>("editing");
    QTest::newRow("view mode") << false;
    QTest::newRow("edit mode") << true;
}

void TestRecordDialog::lightDesktopLooksTheSameAfterDark()
{
    QFETCH(bool, editing);
    // Keeps the light palette in force for the whole test, while the dialog is opened and checked.
    const TextContrast::DesktopPalette light(TextContrast::Light);
    TextContrast::verifyLightLooksTheSameAfterDark(&openInMode(editing));
}

void TestRecordDialog::focusedHelpStandsOutOnEveryDesktop_data()
{
    QTest::addColumn<QString>("desktop");
    for (const QString &desktop : TextContrast::Desktops)
        QTest::newRow(qPrintable(desktop)) << desktop;
}

// The help panel shows its focus as a box does, by its edge: a mark two pixels wide along the
// left, top and bottom of the focused panel stands out on the panel's grey for the eye to find.
// Without the focus, the text's grey reaches the style's frame, as it always did.
void TestRecordDialog::focusedHelpStandsOutOnEveryDesktop()
{
    QFETCH(QString, desktop);
    const TextContrast::DesktopPalette palette(desktop);
    RecordDialog &dialog = openInMode(false);
    QWidget *help = dialog.helpText();
    dialog.boxNamed(u"txtLogradouro"_s)->setFocus(Qt::TabFocusReason);
    // Painted before and after the help text takes the focus, so the edges can be compared.
    const QImage unfocused = TextContrast::painted(help, help->rect());
    help->setFocus(Qt::TabFocusReason);
    QVERIFY(help->hasFocus());
    const QImage focused = TextContrast::painted(help, help->rect());

    const QColor grey(GreyBoxColor);
    // A third of the width stays left of the vertical scroll bar; half the height serves for the
    // left edge.
    const int x = help->width() / 3; // left of the scroll bar
    const int y = help->height() / 2;
    const int bottom = help->height() - 1;
    // Each edge's outer and inner line.
    const QList<std::pair<QPoint, QPoint>> edges{
            {{0, y}, {1, y}}, {{x, 0}, {x, 1}}, {{x, bottom}, {x, bottom - 1}}};
    for (const auto &[outer, inner] : edges) {
        for (const QPoint &line : {outer, inner}) {
            const QColor mark = focused.pixelColor(line);
            // Both lines of each edge must reach `MinimumGraphicContrast` against the grey when
            // the panel is focused.
            QVERIFY2(contrastRatio(mark, grey) >= MinimumGraphicContrast,
                     qPrintable(u"%1 at (%2, %3)"_s.arg(mark.name()).arg(line.x()).arg(line.y())));
        }
        // Unfocused, the inner line of each edge shows the plain grey.
        QCOMPARE(unfocused.pixelColor(inner).name(), grey.name());
    }
}

// Creates the application object and runs the test slots; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestRecordDialog)
#include "tst_recorddialog.moc"
