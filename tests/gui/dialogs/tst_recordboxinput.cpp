#include "gui/document/DocumentTestSupport.h"

#include "core/dictionary/CurrentRecord.h"
#include "core/document/TextDocument.h"
#include "core/document/Windows1252.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/dialogs/RecordEditing.h"
#include "gui/versions/VersionRegistrations.h"

#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>

using namespace Lumis;
using namespace Lumis::DocumentTestSupport;

namespace {

/// How the user's text reaches a box.
enum class Entry { Type, Paste, Drop, Compose, Insert };

void enter(RecordBox &box, Entry entry, const QString &text)
{
    switch (entry) {
    case Entry::Type:
        QTest::keyClicks(&box, text);
        return;
    case Entry::Paste:
        QApplication::clipboard()->setText(text);
        QTest::keySequence(&box, QKeySequence::Paste);
        return;
    case Entry::Drop: {
        QMimeData data;
        data.setText(text);
        const QPoint at(2, box.height() / 2);
        // The drop goes to the widget that accepted the drag's entry.
        QDragEnterEvent dragEnter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &dragEnter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &drop);
        return;
    }
    case Entry::Compose: {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QApplication::sendEvent(&box, &composed);
        return;
    }
    case Entry::Insert:
        box.insert(text);
        return;
    }
}

/// A record dialog in edit mode and the box the test types into.
struct EditedRecord
{
    frmDocument *window = nullptr;
    RecordDialog *dialog = nullptr;
    RecordBox *box = nullptr;
};

/// Shows the record dialog of the 1-based line \a line of the open \a window, enters edit mode
/// and focuses the box named \a box; a null box when any step fails.
EditedRecord editLine(frmDocument *window, qint32 line, const QString &box)
{
    EditedRecord edited{window};
    TextDocument &document = window->documento();
    document.setSelection(document.lineStart(line - 1), 0);
    window->rtfText_Click();
    edited.dialog = qobject_cast<RecordDialog *>(modGeneral::gfrmTRAtual.data());
    if (!edited.dialog)
        return edited;
    edited.dialog->cmdCancelar()->click(); // "Editar"
    edited.box = edited.dialog->boxNamed(box);
    if (edited.box)
        edited.box->setFocus();
    return edited;
}

/// Opens \a file and edits the box named \a box of its line 2 (a record 11 in every example).
EditedRecord editRecord11(const QString &file, const QString &box)
{
    frmDocument *window = open(file);
    return window ? editLine(window, 2, box) : EditedRecord{};
}

/// Clicks "Atualizar" and answers the text of the warning it showed, if any.
QString atualizar(RecordDialog &dialog)
{
    QString shown;
    answerBox(QMessageBox::Ok, &shown);
    dialog.cmdAtualizar()->click();
    ModalSeam::clearAnswers();
    return shown;
}

QString testData(const QString &file)
{
    return qEnvironmentVariable("LUMIS_TEST_DATA") + u'/' + file;
}

/// A box of the record dialog of a 1-based line and the text typed into it.
struct BoxEdit
{
    qint32 line;
    QString box;
    QString text;
};

} // namespace

Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(QList<BoxEdit>)

/// Whatever the user puts into a record dialog's box, "Atualizar" writes one whole record, over
/// the first 126 characters of its line.
class TestRecordBoxInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void boxesTakeOnlyWhatARecordHolds_data();
    void boxesTakeOnlyWhatARecordHolds();
    void refusedEntryKeepsTheSelectedText_data();
    void refusedEntryKeepsTheSelectedText();
    void atualizarKeepsWhatFollowsTheRecord_data();
    void atualizarKeepsWhatFollowsTheRecord();

private:
    QTemporaryDir m_folder;
};

void TestRecordBoxInput::initTestCase()
{
    // The main window holds the document and the record dialogs.
    QVERIFY(showMainWindow(1000, 700));
    registerLayoutVersions();
}

void TestRecordBoxInput::cleanup()
{
    if (QWidget *editing = modGeneral::recordInEdit())
        editing->findChild<QPushButton *>(u"cmdCancelar"_s)->click();
    modDocument::gbAlterado = false;
    closeDocument();
    ModalSeam::clearAnswers();
}

void TestRecordBoxInput::boxesTakeOnlyWhatARecordHolds_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("box");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fieldStart");
    QTest::addColumn<QString>("written");

    // Line 2 of every example is a record 11: the street at characters 3-36, the postcode at
    // 79-86.
    QTest::newRow("31/99, pasted CR LF") << u"exemplo-31-99.txt"_s << u"txtLogradouro"_s
                                         << Entry::Paste << u"AB\r\nCD"_s << 2 << u"ABCD "_s;
    QTest::newRow("66/98, dropped CR LF") << u"exemplo-66-98.txt"_s << u"txtLogradouro"_s
                                          << Entry::Drop << u"AB\r\nCD"_s << 2 << u"ABCD "_s;
    QTest::newRow("142/02, composed CR LF") << u"exemplo-142-02.txt"_s << u"txtLogradouro"_s
                                            << Entry::Compose << u"AB\r\nCD"_s << 2 << u"ABCD "_s;
    QTest::newRow("76/03, tab and LF") << u"exemplo-76-03.txt"_s << u"txtLogradouro"_s
                                       << Entry::Insert << u"A\tB\nC"_s << 2 << u"ABC "_s;
    QTest::newRow("31/99 digits, Backspace and Ctrl+V as characters")
            << u"exemplo-31-99.txt"_s << u"txtCEP"_s << Entry::Insert << u"12\b\u001634"_s << 78
            << u"00001234"_s;
    QTest::newRow("66/98, characters Windows-1252 cannot write")
            << u"exemplo-66-98.txt"_s << u"txtLogradouro"_s << Entry::Paste
            << u"ŁÓDŹ中€\U0001F600"_s << 2 << u"ÓD€ "_s;
    QTest::newRow("142/02, a capital Windows-1252 cannot write")
            << u"exemplo-142-02.txt"_s << u"txtLogradouro"_s << Entry::Paste << u"aµb"_s << 2
            << u"AB "_s;
}

void TestRecordBoxInput::boxesTakeOnlyWhatARecordHolds()
{
    QFETCH(QString, example);
    QFETCH(QString, box);
    QFETCH(Entry, entry);
    QFETCH(QString, text);
    QFETCH(int, fieldStart);
    QFETCH(QString, written);
    const QByteArray original = readFile(QStringLiteral(LUMIS_EXAMPLES_FOLDER "/") + example);
    const EditedRecord edited = editRecord11(writeFile(m_folder, example, original), box);
    QVERIFY(edited.box);
    RecordBox *target = edited.box;
    RecordDialog *dialog = edited.dialog;
    const TextDocument &document = edited.window->documento();
    target->selectAll();
    QTest::keyClick(target, Qt::Key_Backspace);

    enter(*target, entry, text);

    QCOMPARE(atualizar(*dialog), QString());
    const QList<QByteArray> before = original.split('\n');
    const QList<QByteArray> after = document.buffer().toBytes().split('\n');
    QCOMPARE(after.size(), before.size());
    for (qsizetype line = 0; line < after.size(); ++line) {
        if (line != 1)
            QCOMPARE(after.at(line), before.at(line));
    }
    QCOMPARE(after.at(1).size(), before.at(1).size()); // 126 characters and the CR
    QCOMPARE(Windows1252::decode(after.at(1).mid(fieldStart, written.size())), written);
}

void TestRecordBoxInput::refusedEntryKeepsTheSelectedText_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("box");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("text");

    QTest::newRow("31/99 postcode, a typed letter")
            << u"exemplo-31-99.txt"_s << u"txtCEP"_s << Entry::Type << u"A"_s;
    QTest::newRow("142/02 street, a pasted line break")
            << u"exemplo-142-02.txt"_s << u"txtLogradouro"_s << Entry::Paste << u"\r\n"_s;
    QTest::newRow("66/98 street, a composed tab")
            << u"exemplo-66-98.txt"_s << u"txtLogradouro"_s << Entry::Compose << u"\t"_s;
}

/// A key or text that the box refuses whole leaves the selected text where it was.
void TestRecordBoxInput::refusedEntryKeepsTheSelectedText()
{
    QFETCH(QString, example);
    QFETCH(QString, box);
    QFETCH(Entry, entry);
    QFETCH(QString, text);
    const QByteArray original = readFile(QStringLiteral(LUMIS_EXAMPLES_FOLDER "/") + example);
    RecordBox *target = editRecord11(writeFile(m_folder, example, original), box).box;
    QVERIFY(target);
    const QString before = target->text();
    QVERIFY(!before.isEmpty());
    target->selectAll();

    enter(*target, entry, text);

    QCOMPARE(target->text(), before);
    QCOMPARE(target->selectedText(), before);
}

void TestRecordBoxInput::atualizarKeepsWhatFollowsTheRecord_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QList<BoxEdit>>("edits");
    // Line 1 is the header, a lone CR and the record 11; line 2 a record 50 of 137 characters;
    // line 4 a record 90 cut short before its count, which the update writes whole.
    const QList<BoxEdit> edits{{1, u"txtNome"_s, u"FERRAGENS NOVA ERA LTDA"_s},
                               {2, u"txtNro"_s, u"777"_s},
                               {4, u"txtNumRegT90"_s, u"2"_s}};
    QTest::newRow("142/02 (dictionary)") << u"v142_02"_s << edits;
    QTest::newRow("66/98 (legacy)") << u"v66_98"_s << edits;
}

void TestRecordBoxInput::atualizarKeepsWhatFollowsTheRecord()
{
    QFETCH(QString, folder);
    QFETCH(QList<BoxEdit>, edits);
    const QByteArray original = readFile(testData(folder + u"/over_long_lines.txt"_s));
    QVERIFY(!original.isEmpty());
    const QString path = writeFile(m_folder, folder + u".txt"_s, original);
    frmDocument *window = open(path);
    QVERIFY(window);
    TextDocument &document = window->documento();

    QList<QByteArray> oldLines;
    for (const BoxEdit &edit : edits) {
        oldLines.append(document.lineBytes(edit.line - 1).toByteArray());
        const EditedRecord edited = editLine(window, edit.line, edit.box);
        QVERIFY(edited.box);
        edited.box->clear();
        QTest::keyClicks(edited.box, edit.text);
        QCOMPARE(atualizar(*edited.dialog), QString());
        QCOMPARE(edited.dialog->cmdCancelar()->text(), u"Editar");
        QCOMPARE(modTRs::gsLinha, document.lineText(edit.line - 1));
    }
    QVERIFY(modDocument::SalvaArquivo());
    QCOMPARE(readFile(path), readFile(testData(folder + u"/over_long_lines_edited.txt"_s)));

    // Each undo gives its line back byte for byte.
    for (qsizetype step = edits.size() - 1; step >= 0; --step) {
        document.undo();
        QCOMPARE(document.lineBytes(edits.at(step).line - 1).toByteArray(), oldLines.at(step));
    }
    QVERIFY(!document.canUndo());
    QCOMPARE(document.buffer().toBytes(), original);
}

QTEST_MAIN(TestRecordBoxInput)
#include "tst_recordboxinput.moc"
