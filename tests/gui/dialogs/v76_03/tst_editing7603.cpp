#include "gui/document/DocumentTestSupport.h"

#include "core/dictionary/CurrentRecord.h"
#include "core/dictionary/modConvenios.h"
#include "core/document/TextDocument.h"
#include "core/validators/FieldValidators.h"
#include "gui/app/frmMDI.h"
#include "gui/common/RunState.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/dialogs/v142_02/RecordDialogs142_02.h"
#include "gui/dialogs/v76_03/RecordDialogs7603.h"
#include "gui/document/DocumentTextView.h"
#include "gui/document/frmTrInvalido.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Lumis;
using namespace Lumis::DocumentTestSupport;

namespace {

// Reads the fixture again on every call from the folder named by LUMIS_TEST_DATA, so a test that
// changes its own copy of the bytes leaves the other tests untouched.
QByteArray fixture()
{
    return readFile(qEnvironmentVariable("LUMIS_TEST_DATA") + u"/v76_03/all_record_types.txt"_s);
}

QByteArray fixture142_02()
{
    return readFile(qEnvironmentVariable("LUMIS_TEST_DATA") + u"/v142_02/all_record_types.txt"_s);
}

// The 1-based line of each record type in the 76/03 fixture.
constexpr qint32 line53 = 5;
constexpr qint32 line61R = 15;
constexpr qint32 line70 = 16;
constexpr qint32 line85 = 22;
// The fixture's last line, record 90, serves as the loop bound in editingEveryLineKeepsTheFile.
constexpr qint32 recordTypes = 24;

QPushButton *button(RecordDialog *dialog, const QString &name)
{
    return dialog->findChild<QPushButton *>(name);
}

QString label(RecordDialog *dialog, const QString &name)
{
    // Dereferences the findChild result, so the label must exist under this name.
    return dialog->findChild<QLabel *>(name)->text();
}

} // namespace

class TestEditing7603 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void linesOpenTheirDialogs_data();
    void linesOpenTheirDialogs();
    void caretOnTheSubtypeOf61RShowsItsHelp();
    void lowerCaseSubtypeIsWrittenAsCapital();
    void validationFollowsTheLineOrder();
    void antecipationCodeIsWrittenAtColumn97();
    void editingEveryLineKeepsTheFile();
    void switchingVersionsRebuildsTheDictionary();

private:
    void openFile(const QString &name, const QByteArray &bytes);
    RecordDialog *showLine(qint32 line, qint32 column = 1);
    RecordDialog *edit(qint32 line);
    QString atualizar(RecordDialog *dialog);
    TextDocument &document() { return frmDocument::loaded()->documento(); }

    QTemporaryDir m_folder;
};

void TestEditing7603::initTestCase()
{
    frmMDI::instance(); // the main window that holds the document and the record dialogs
    // Both versions are registered, so files of the 142/02 layout open as well as 76/03 ones, and
    // shared 142/02 dialogs can serve 76/03 lines.
    Dialogs142_02::registerVersion();
    Dialogs7603::registerVersion();
}

void TestEditing7603::init()
{
    // Clearing the flag here and again in cleanup keeps a change made by one test from carrying
    // over into the next.
    modDocument::gbAlterado = false;
    ModalSeam::clearAnswers();
    openFile(u"all.txt"_s, fixture());
    QVERIFY(showMainWindow(1000, 700));
    showLine(1); // declares the period
}

void TestEditing7603::cleanup()
{
    modDocument::gbAlterado = false;
    closeDocument();
    // Every answer queued through answerBox must have been taken by a message box that was shown;
    // atualizar clears its own leftover answer so that this count stays at zero.
    QCOMPARE(ModalSeam::pendingAnswers(), 0);
}

void TestEditing7603::openFile(const QString &name, const QByteArray &bytes)
{
    QVERIFY(open(writeFile(m_folder, name, bytes)));
}

RecordDialog *TestEditing7603::showLine(qint32 line, qint32 column)
{
    // lineStart takes a 0-based line and the column is 1-based, so showLine(15, 3) puts a
    // zero-length caret on the third character of the 61R line. The dialog that the click selects
    // is read back from gfrmTRAtual and comes out null when that form is not a RecordDialog.
    document().setSelection(document().lineStart(line - 1) + column - 1, 0);
    frmDocument::loaded()->rtfText_Click();
    return qobject_cast<RecordDialog *>(modGeneral::gfrmTRAtual.data());
}

RecordDialog *TestEditing7603::edit(qint32 line)
{
    RecordDialog *dialog = showLine(line);
    button(dialog, u"cmdCancelar"_s)->click();
    return dialog;
}

// Clicks "Atualizar" and answers the text of the warning it showed, if any.
QString TestEditing7603::atualizar(RecordDialog *dialog)
{
    QString shown;
    // The answer is queued before the click because the warning box is modal. shown receives its
    // text and stays empty when no box appears, and the unused answer is then dropped.
    answerBox(QMessageBox::Ok, &shown);
    button(dialog, u"cmdAtualizar"_s)->click();
    ModalSeam::clearAnswers();
    return shown;
}

void TestEditing7603::linesOpenTheirDialogs_data()
{
    QTest::addColumn<qint32>("line");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("10") << 1 << u"frm14202_Tr10"_s;
    QTest::newRow("53") << line53 << u"frm7603_Tr53"_s;
    QTest::newRow("61") << 14 << u"frm14202_Tr61"_s;
    QTest::newRow("61R") << line61R << u"frm7603_Tr61R"_s;
    QTest::newRow("70") << line70 << u"frm7603_Tr70"_s;
    QTest::newRow("75") << 19 << u"frm7603_Tr75"_s;
    QTest::newRow("85") << line85 << u"frm7603_Tr85"_s;
    QTest::newRow("86") << 23 << u"frm7603_Tr86"_s;
    QTest::newRow("90") << 24 << u"frm14202_Tr90"_s;
}

void TestEditing7603::linesOpenTheirDialogs()
{
    QFETCH(qint32, line);
    QFETCH(QString, dialog);
    RecordDialog *shown = showLine(line);
    QVERIFY(shown);
    QCOMPARE(shown->Nome(), dialog);
    QVERIFY(shown->isVisible());
    // gsLinha must hold the full text of the line that was clicked.
    QCOMPARE(modTRs::gsLinha, document().lineText(line - 1));
}

void TestEditing7603::caretOnTheSubtypeOf61RShowsItsHelp()
{
    RecordDialog *dialog = showLine(line61R, 3);
    // A caret on column 3 of the 61R line selects the one-character subtype, and the help labels
    // and message describe that field. txtMesAno still shows the month and year taken from the
    // same line.
    QCOMPARE(document().selectionLength(), 1);
    QCOMPARE(label(dialog, u"lblCampo"_s), u"SubTipo");
    QCOMPARE(label(dialog, u"lblTamanho"_s), u"1 posição");
    QCOMPARE(dialog->findChild<QPlainTextEdit *>(u"txtMsg"_s)->toPlainText(),
             u"\"R\", indica que este registro é tipo 61 - Resumo Mensal por Item");
    QCOMPARE(dialog->boxNamed(u"txtMesAno"_s)->text(), u"012024");
}

void TestEditing7603::lowerCaseSubtypeIsWrittenAsCapital()
{
    closeDocument();
    QByteArray bytes = fixture();
    // The match starts at the CR that ends the previous line, so adding 4 skips CR, LF, 6 and 1
    // and lands on the R, which is turned into a lowercase r.
    const qsizetype at = bytes.indexOf("\r\n61R") + 4;
    bytes[at] = 'r';
    openFile(u"61r.txt"_s, bytes);
    showLine(1);
    RecordDialog *dialog = edit(line61R);
    QCOMPARE(dialog->Nome(), u"frm7603_Tr61R");
    QCOMPARE(atualizar(dialog), QString());
    QCOMPARE(document().lineText(line61R - 1).left(3), u"61R");
    QCOMPARE(document().buffer().toBytes(), fixture());
}

void TestEditing7603::validationFollowsTheLineOrder()
{
    const QByteArray before = document().buffer().toBytes();
    RecordDialog *dialog = edit(line70);
    // The state stands second on screen but is field 5; the date stands eighth and is field 4.
    dialog->boxNamed(u"txtUF"_s)->clear();
    dialog->boxNamed(u"txtData"_s)->clear();
    // Validation follows the field order of the line, not the screen order: the empty date (field
    // 4) is reported before the empty UF (field 5), and focus moves to the box that failed.
    QCOMPARE(atualizar(dialog), u"O Campo \"Data Emissão/Utilização\" deve ser informado.");
    QCOMPARE(QApplication::focusWidget(), dialog->boxNamed(u"txtData"_s));
    // Inscrição Estadual comes earlier in the line than the date, so once it holds "A B" it is the
    // first field reported, while "ISENTO" later passes.
    dialog->boxNamed(u"txtIE"_s)->setText(u"A B"_s);
    QCOMPARE(atualizar(dialog), u"Conteúdo do campo \"Inscrição Estadual\" inválido.");
    QCOMPARE(QApplication::focusWidget(), dialog->boxNamed(u"txtIE"_s));
    dialog->boxNamed(u"txtIE"_s)->setText(u"ISENTO"_s);
    dialog->boxNamed(u"txtData"_s)->setText(u"20240110"_s);
    dialog->boxNamed(u"txtUF"_s)->setText(u"SP"_s);
    dialog->boxNamed(u"txtCifFob"_s)->clear();
    QCOMPARE(atualizar(dialog), u"Conteúdo do campo \"CIF/FOB/Outros\" inválido.");
    // The failed updates leave the buffer and the changed flag untouched, and the dialog stays in
    // editing with its button still reading Cancelar.
    QCOMPARE(document().buffer().toBytes(), before);
    QVERIFY(!modDocument::gbAlterado);
    QCOMPARE(button(dialog, u"cmdCancelar"_s)->text(), u"Cancelar");
    button(dialog, u"cmdCancelar"_s)->click();
}

void TestEditing7603::antecipationCodeIsWrittenAtColumn97()
{
    RecordDialog *dialog = edit(line53);
    RecordBox *code = dialog->boxNamed(u"txtCodAntecipacao"_s);
    code->clear();
    // Of the typed keys, the box rejects 7 and x and keeps only 5.
    QTest::keyClicks(code, u"7x5"_s);
    QCOMPARE(code->text(), u"5");
    QCOMPARE(dialog->boxNamed(u"txtBrancos"_s)->maxLength(), 29);
    QCOMPARE(atualizar(dialog), QString());
    const QString line = document().lineText(line53 - 1);
    // Columns 97 to 126 hold the code followed by the 29 blanks: 96 + 1 + 29 = 126.
    QCOMPARE(line.size(), 126);
    QCOMPARE(line.mid(96), u"5" + QString(29, u' '));
}

void TestEditing7603::editingEveryLineKeepsTheFile()
{
    // Writes each of the 24 lines back without changes. The changed flag turns true, yet the bytes
    // must equal the fixture, and after each update the button reads Editar.
    for (qint32 line = 1; line <= recordTypes; ++line) {
        RecordDialog *dialog = edit(line);
        QVERIFY2(dialog, qPrintable(QString::number(line)));
        QCOMPARE(atualizar(dialog), QString());
        QCOMPARE(button(dialog, u"cmdCancelar"_s)->text(), u"Editar");
    }
    QVERIFY(modDocument::gbAlterado);
    QCOMPARE(document().buffer().toBytes(), fixture());
}

void TestEditing7603::switchingVersionsRebuildsTheDictionary()
{
    const auto v7603 = modConvenios::gConvenio();
    QCOMPARE(v7603->sNome, u"7603");

    closeDocument();
    openFile(u"142.txt"_s, fixture142_02());
    const auto v142 = modConvenios::gConvenio();
    QVERIFY(v142 != v7603);
    QCOMPARE(v142->sNome, u"14202");
    QCOMPARE(showLine(15)->Nome(), u"frm14202_Tr70");

    // A record 85 line has no record type in a 142/02 file.
    closeDocument();
    QByteArray with85 = fixture142_02();
    with85.append(fixture().mid(fixture().indexOf("\r\n85") + 2, 128));
    openFile(u"142with85.txt"_s, with85);
    QCOMPARE(modConvenios::gConvenio(), v142);
    showLine(22);
    QCOMPARE(modGeneral::gfrmTRAtual.data(), frmTrInvalido::instance());

    closeDocument();
    openFile(u"again.txt"_s, fixture());
    // Reopening a 76/03 file builds the 76/03 convention again instead of keeping the 142/02 one,
    // and its dialogs bind to the new dictionary's record types.
    QVERIFY(modConvenios::gConvenio() != v142);
    QCOMPARE(modConvenios::gConvenio()->sNome, u"7603");
    showLine(1);
    QCOMPARE(showLine(line70)->Nome(), u"frm7603_Tr70");
    QCOMPARE(showLine(line85)->recordType(), modConvenios::gConvenio()->Retorna_TR_Tipo(u"85"_s));
}

QTEST_MAIN(TestEditing7603)
#include "tst_editing7603.moc"
