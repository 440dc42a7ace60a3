/*
 * Tests the legacy record dialogs' CFOP check and header date warning against two lookup
 * databases. initTestCase builds one database from the shipped data and one that holds three-digit
 * codes. Each test connects to one of them and opens a fixture through an answered file dialog. It
 * then shows a line's dialog as a click does, and edits it through "Editar" and "Atualizar", with
 * every message box answered through ModalSeam. cleanup closes the document, drops the connection
 * and checks that every queued answer was taken.
 */
#include "core/database/LookupInstanceFixture.h"
#include "gui/document/DocumentTestSupport.h"

#include "core/database/DatabaseConnection.h"
#include "core/database/LookupInstanceSetup.h"
#include "core/database/LookupQueries.h"
#include "core/document/DocumentView.h"
#include "core/document/TextDocument.h"
#include "core/layouts/CodeChecks.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/legacy/LegacyRecordDialog.h"
#include "gui/dialogs/v31_99/RecordDialogs3199.h"
#include "gui/dialogs/v66_98/RecordDialogs6698.h"
#include "gui/document/DocumentTextView.h"

#include <QMdiSubWindow>

using namespace Lumis;
using namespace Lumis::DocumentTestSupport;
using namespace Lumis::Testing;

namespace {

// The lookup database that the set-up tool builds from the shipped data: CFOP codes of four
// digits only.
const QString ShippedServer = u"SHIPPED\\SQLNORVIK"_s;
// A lookup database that also holds CFOP codes of three digits.
const QString OldCodesServer = u"OLDCODES\\SQLNORVIK"_s;

// This is the refusal text for a CFOP the lookup table does not hold. saveCfop's captured text is
// compared with it whole.
const QString CfopRefused
        = u"Informe um código de CFOP válido.\nCódigos disponíveis para consulta no menu Tabelas."_s;

// Any version other than "3199" gets the 66/98 fixture. The folder comes from LUMIS_TEST_DATA, so
// the tests need that variable set.
QByteArray fixture(const QString &version)
{
    const QString file = version == u"3199" ? u"/v31_99/all_record_types.txt"_s
                                            : u"/v66_98/all_record_types.txt"_s;
    return readFile(qEnvironmentVariable("LUMIS_TEST_DATA") + file);
}

QPushButton *button(QWidget *dialog, const QString &name)
{
    return dialog->findChild<QPushButton *>(name);
}

// The dialog's txtCfop field is dereferenced unchecked, so the dialog must have that box.
const LegacyBoxField &cfopField(const LegacyRecordDialog &dialog)
{
    return *legacyBoxField(dialog.fields(), u"txtCfop");
}

// Geometry of the window that holds the loaded document, so a test can see that a warning shown on
// opening leaves it in place.
QRect documentFrame()
{
    return frmDocument::loaded()->parentWidget()->geometry();
}

} // namespace

class TestLegacyDefaultSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void cfopLookup_data();
    void cfopLookup();
    void threeDigitCfopsSaveWithTheShippedTables_data();
    void threeDigitCfopsSaveWithTheShippedTables();
    void threeDigitCfopsAreCheckedWhenTheTableHasThem_data();
    void threeDigitCfopsAreCheckedWhenTheTableHasThem();
    void badHeaderDateWarnsOncePerVisitToTheHeader_data();
    void badHeaderDateWarnsOncePerVisitToTheHeader();

private:
    void openFile(const QByteArray &bytes, QString *warning = nullptr);
    qint32 lineOf(const QString &key);
    // Edits the first line of record \a key with \a cfop; answers the warning shown, if any.
    QString saveCfop(const QString &key, const QString &cfop);
    // frmDocument::loaded() is not checked here, so call this only while a document is open.
    TextDocument &document() { return frmDocument::loaded()->documento(); }

    // m_servers holds both lookup databases for the whole run. m_folder holds the file that each
    // open writes afresh as file.txt.
    QTemporaryDir m_servers;
    QTemporaryDir m_folder;
};

void TestLegacyDefaultSetup::initTestCase()
{
    QVERIFY(setUpLookupInstance(m_servers.path(), ShippedServer, QStringLiteral(LUMIS_LOOKUP_DATA),
                                ProgramLogin));
    // Its CFOP table holds only 512 and 5102, so both a listed three-digit code and unlisted ones
    // like 599 and 612 can be tried.
    QVERIFY(createInstance(
            m_servers.path(), OldCodesServer,
            programTables({u"CREATE TABLE CFOP (Cfop_Codigo INTEGER PRIMARY KEY, "
                           "Cfop_Descricao TEXT)"_s,
                           u"INSERT INTO CFOP VALUES (512, 'Venda'), (5102, 'Venda')"_s})));
    frmMDI::instance(); // the main window that holds the document and the record dialogs
    // Both layout versions are registered, so the fixtures of either version open.
    Dialogs3199::registerVersion();
    Dialogs6698::registerVersion();
}

void TestLegacyDefaultSetup::cleanup()
{
    modDocument::gbAlterado = false;
    closeDocument();
    // Dropping the connection makes each test connect afresh to the server its row names.
    modGeneral::gcnBanco.reset();
    // A leftover answer means an expected box never showed. The queue is then emptied so that a
    // failing test leaks no answers into the next.
    QCOMPARE(ModalSeam::pendingAnswers(), 0);
    ModalSeam::clearAnswers();
}

void TestLegacyDefaultSetup::openFile(const QByteArray &bytes, QString *warning)
{
    modDocument::gbAlterado = false;
    closeDocument();
    // The open's file dialog is answered with the fixture written into the temporary folder.
    answerFileDialog(writeFile(m_folder, u"file.txt"_s, bytes));
    if (warning)
        answerBox(QMessageBox::Ok, warning); // opening puts the caret on the header
    modDocument::AbreArquivo();
    QVERIFY(frmDocument::loaded());
    QVERIFY(showMainWindow(1000, 700));
}

qint32 TestLegacyDefaultSetup::lineOf(const QString &key)
{
    // Gives the 1-based number of the first line starting with key. For example, the first "50"
    // record on the fifth line gives 5. With no such line it gives 0.
    for (qint32 line = 0; line < document().lineCount(); ++line)
        if (document().lineText(line).startsWith(key))
            return line + 1;
    return 0;
}

QString TestLegacyDefaultSetup::saveCfop(const QString &key, const QString &cfop)
{
    const qint32 line = lineOf(key);
    // The caret goes to the start of the line and the click handler runs, as a click on the line
    // does, which makes that record's dialog current.
    document().setSelection(document().lineStart(line - 1), 0);
    frmDocument::loaded()->rtfText_Click();
    auto *dialog = qobject_cast<LegacyRecordDialog *>(modGeneral::gfrmTRAtual.data());
    if (!dialog)
        return u"no dialog"_s;
    button(dialog, u"cmdCancelar"_s)->click(); // "Editar"
    dialog->boxNamed(u"txtCfop"_s)->setText(cfop);
    QString shown;
    // The answer must be queued before the click, since the box shows modally inside it. If no box
    // shows, shown stays empty.
    answerBox(QMessageBox::Ok, &shown);
    button(dialog, u"cmdAtualizar"_s)->click();
    // This drops the answer left unused when the update was accepted, so cleanup's pending check
    // sees only unexpected leftovers.
    ModalSeam::clearAnswers();
    return shown;
}

void TestLegacyDefaultSetup::cfopLookup_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("cfop");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("exists");

    // clang-format off
    QTest::newRow("shipped: current code")      << ShippedServer  << u"5102"_s << 4 << true;
    QTest::newRow("shipped: unknown code")      << ShippedServer  << u"9999"_s << 4 << false;
    // The shipped table holds four-digit codes only, yet these rows expect every three-digit code,
    // 999 included, to count as existing.
    QTest::newRow("shipped: old code")          << ShippedServer  << u"512"_s  << 3 << true;
    QTest::newRow("shipped: any old code")      << ShippedServer  << u"999"_s  << 3 << true;
    // Where the table does hold three-digit codes, only a listed one such as 512 counts.
    QTest::newRow("old codes: listed")          << OldCodesServer << u"512"_s  << 3 << true;
    QTest::newRow("old codes: not listed")      << OldCodesServer << u"599"_s  << 3 << false;
    QTest::newRow("old codes: unknown current") << OldCodesServer << u"9999"_s << 4 << false;
    // clang-format on
}

void TestLegacyDefaultSetup::cfopLookup()
{
    QFETCH(QString, server);
    QFETCH(QString, cfop);
    QFETCH(int, digits);
    QFETCH(bool, exists);
    QVERIFY(connectLookup(m_servers.path(), server));
    // ExisteCFOP answers an optional. Every row expects a value, so an empty result fails the
    // compare as well.
    QCOMPARE(modConvenios::ExisteCFOP(cfop, digits), std::optional<bool>(exists));
}

void TestLegacyDefaultSetup::threeDigitCfopsSaveWithTheShippedTables_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("key");
    // Keys 50, 51, 53, 54 and 70 are used for both versions, except 54, which is kept for 31/99
    // only: nine rows in all.
    for (const char *version : {"3199", "6698"})
        for (const char *key : {"50", "51", "53", "54", "70"})
            if (QByteArrayView(key) != "54" || QByteArrayView(version) == "3199")
                QTest::addRow("%s %s", version, key)
                        << QString::fromLatin1(version) << QString::fromLatin1(key);
}

void TestLegacyDefaultSetup::threeDigitCfopsSaveWithTheShippedTables()
{
    QFETCH(QString, version);
    QFETCH(QString, key);
    QVERIFY(connectLookup(m_servers.path(), ShippedServer));
    openFile(fixture(version));
    // Each three-digit code must save with no box shown. The dialog must be back in view mode,
    // with the code written at its field's place in the line.
    for (const QString &cfop : {u"512"_s, u"612"_s, u"199"_s, u"599"_s}) {
        QCOMPARE(saveCfop(key, cfop), QString());
        auto *dialog = qobject_cast<LegacyRecordDialog *>(modGeneral::gfrmTRAtual.data());
        QCOMPARE(button(dialog, u"cmdCancelar"_s)->text(), u"Editar");
        const LegacyBoxField &field = cfopField(*dialog);
        // field.start is 1-based, hence the start - 1 into the 0-based line text.
        QCOMPARE(document().lineText(lineOf(key) - 1).mid(field.start - 1, field.width), cfop);
    }
    QVERIFY(modDocument::gbAlterado);
}

void TestLegacyDefaultSetup::threeDigitCfopsAreCheckedWhenTheTableHasThem_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("31/99") << u"3199"_s;
    QTest::newRow("66/98") << u"6698"_s;
}

void TestLegacyDefaultSetup::threeDigitCfopsAreCheckedWhenTheTableHasThem()
{
    QFETCH(QString, version);
    QVERIFY(connectLookup(m_servers.path(), OldCodesServer));
    openFile(fixture(version));
    // The bytes are taken before the refused save to show that a refusal writes nothing to the
    // buffer.
    const QByteArray before = document().buffer().toBytes();
    // 612 is missing from the old-codes table, so it is refused. 512 is listed, so it saves.
    QCOMPARE(saveCfop(u"50"_s, u"612"_s), CfopRefused);
    QCOMPARE(document().buffer().toBytes(), before);
    QCOMPARE(saveCfop(u"50"_s, u"512"_s), QString());
}

void TestLegacyDefaultSetup::badHeaderDateWarnsOncePerVisitToTheHeader_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("warning");
    QTest::newRow("31/99") << u"3199"_s << u"Erro:  modConv31_99\\TR10 - data inicial inválida"_s;
    QTest::newRow("66/98") << u"6698"_s << u"Erro:  modConv66_98\\TR10 - data inicial inválida"_s;
}

void TestLegacyDefaultSetup::badHeaderDateWarnsOncePerVisitToTheHeader()
{
    QFETCH(QString, version);
    QFETCH(QString, warning);
    openFile(fixture(version));
    // This is where the document window stands after an open with no warning, kept to compare with
    // the open that warns.
    const QRect usualPlace = documentFrame();

    QByteArray bytes = fixture(version);
    // replace counts from 0, so offset 107 and length 8 put "20021301" over characters 108 to 115
    // of the file.
    bytes.replace(107, 8, "20021301"); // Data Inicial, month 13
    QString shown;
    openFile(bytes, &shown);
    QCOMPARE(shown, warning);
    QCOMPARE(documentFrame(), usualPlace);

    // The Enter that closed the box is released over the document.
    QWidget *text = frmDocument::loaded()->rtfText();
    // This answer is for a box that must not show. The key release alone must not warn again, so
    // the answer stays pending and is counted below.
    answerBox(QMessageBox::Ok);
    QTest::keyRelease(text, Qt::Key_Return);
    QCOMPARE(ModalSeam::pendingAnswers(), 1);
    ModalSeam::clearAnswers();

    QTest::keyClick(text, Qt::Key_Down);
    QCOMPARE(modGeneral::RetornaLinhaAtual(document()), 2);
    shown.clear();
    answerBox(QMessageBox::Ok, &shown);
    QTest::keyClick(text, Qt::Key_Up);
    QCOMPARE(shown, warning);
}

QTEST_MAIN(TestLegacyDefaultSetup)
#include "tst_legacydefaultsetup.moc"
