#include "gui/document/DocumentTestSupport.h"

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

/// Opens \a file, shows the record dialog of its line 2 (a record 11 in every example), enters
/// edit mode and focuses the box named \a box; a null box when any step fails.
EditedRecord editRecord11(const QString &file, const QString &box)
{
    EditedRecord edited;
    edited.window = open(file);
    if (!edited.window)
        return edited;
    TextDocument &document = edited.window->documento();
    document.setSelection(document.lineStart(1), 0);
    edited.window->rtfText_Click();
    edited.dialog = qobject_cast<RecordDialog *>(modGeneral::gfrmTRAtual.data());
    if (!edited.dialog)
        return edited;
    edited.dialog->cmdCancelar()->click(); // "Editar"
    edited.box = edited.dialog->boxNamed(box);
    if (edited.box)
        edited.box->setFocus();
    return edited;
}

} // namespace

Q_DECLARE_METATYPE(Entry)

/// Whatever the user puts into a record dialog's box, "Atualizar" writes one whole record.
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

private:
    QTemporaryDir m_folder;
};

void TestRecordBoxInput::initTestCase()
{
    // The main window holds the document and the record dialogs.
    QWidget *window = frmMDI::instance();
    window->resize(1000, 700);
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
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
    QString shown;
    answerBox(QMessageBox::Ok, &shown);
    dialog->findChild<QPushButton *>(u"cmdAtualizar"_s)->click();
    ModalSeam::clearAnswers();

    QCOMPARE(shown, QString());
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

QTEST_MAIN(TestRecordBoxInput)
#include "tst_recordboxinput.moc"
