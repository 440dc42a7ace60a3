#include "DocumentTestSupport.h"

#include <QDir>
#include <QFileDialog>

using namespace Lumis;
using namespace Lumis::DocumentTestSupport;

// The folder each file dialog starts in. The first open of the run starts in the home folder,
// so this test runs in a program of its own.
class TestFileDialogFolders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void openStartsInTheHomeFolderThenWhereTheLastFileWas();
    void saveAsStartsInTheOpenFilesFolder();
    void openStartsWhereTheFileWasSavedAs();

private:
    /// A file of the 142/02 layout named \a name in the folder \a folder, made as needed.
    QString fileIn(const QString &folder, const QString &name);

    QTemporaryDir m_folder;
};

namespace {

/// What the next file dialog showed as it came up.
struct ShownDialog
{
    QString folder;
    QString title;
    QStringList filters;
};

/// Cancels the next file dialog, noting what it showed.
void cancelFileDialog(ShownDialog &shown)
{
    ModalSeam::answerNext([&shown](QDialog &dialog) {
        auto &fileDialog = static_cast<QFileDialog &>(dialog);
        shown = {fileDialog.directory().absolutePath(), fileDialog.windowTitle(),
                 fileDialog.nameFilters()};
        return int(QDialog::Rejected);
    });
}

} // namespace

void TestFileDialogFolders::init()
{
    modDocument::gbAlterado = false;
    ModalSeam::clearAnswers();
}

void TestFileDialogFolders::cleanup()
{
    closeDocument();
    QCOMPARE(ModalSeam::pendingAnswers(), 0);
}

QString TestFileDialogFolders::fileIn(const QString &folder, const QString &name)
{
    QDir(m_folder.path()).mkpath(folder);
    return writeFile(m_folder, folder + u'/' + name, fiscalFile('2', {"50"}));
}

void TestFileDialogFolders::openStartsInTheHomeFolderThenWhereTheLastFileWas()
{
    ShownDialog shown;
    cancelFileDialog(shown);
    modDocument::AbreArquivo();
    QCOMPARE(shown.folder, QDir::homePath());
    QCOMPARE(shown.title, u"Selecione o Arquivo"_s);
    QCOMPARE(shown.filters, QStringList{u"Text Files (*.txt)"_s});

    for (const QString &folder : {u"first"_s, u"second/inner"_s}) {
        QVERIFY(open(fileIn(folder, u"opened.txt"_s)));
        closeDocument();
        cancelFileDialog(shown);
        modDocument::AbreArquivo();
        QCOMPARE(shown.folder, m_folder.filePath(folder));
    }
}

void TestFileDialogFolders::saveAsStartsInTheOpenFilesFolder()
{
    QVERIFY(open(fileIn(u"opened"_s, u"file.txt"_s)));
    // The user looks for a file to open in another folder and gives up.
    QDir(m_folder.path()).mkpath(u"other"_s);
    ModalSeam::answerNext([this](QDialog &dialog) {
        static_cast<QFileDialog &>(dialog).setDirectory(m_folder.filePath(u"other"_s));
        return int(QDialog::Rejected);
    });
    modDocument::AbreArquivo();
    ShownDialog shown;
    cancelFileDialog(shown);
    QVERIFY(!modDocument::SalvaArquivoComo());
    QCOMPARE(shown.folder, m_folder.filePath(u"opened"_s));
    QCOMPARE(shown.title, u"Salvar como ..."_s);
    QCOMPARE(shown.filters, QStringList{u"Text Files (*.txt)"_s});

    // Saved elsewhere, the file is the one there from then on.
    QDir(m_folder.path()).mkpath(u"elsewhere"_s);
    answerFileDialog(m_folder.filePath(u"elsewhere/copy.txt"_s));
    QVERIFY(modDocument::SalvaArquivoComo());
    cancelFileDialog(shown);
    QVERIFY(!modDocument::SalvaArquivoComo());
    QCOMPARE(shown.folder, m_folder.filePath(u"elsewhere"_s));
}

// The file saved under a new name is the last file of the run: the next open starts by it.
void TestFileDialogFolders::openStartsWhereTheFileWasSavedAs()
{
    QVERIFY(open(fileIn(u"opened"_s, u"file.txt"_s)));
    QDir(m_folder.path()).mkpath(u"saved"_s);
    answerFileDialog(m_folder.filePath(u"saved/copy.txt"_s));
    QVERIFY(modDocument::SalvaArquivoComo());
    closeDocument();
    ShownDialog shown;
    cancelFileDialog(shown);
    modDocument::AbreArquivo();
    QCOMPARE(shown.folder, m_folder.filePath(u"saved"_s));
    QCOMPARE(shown.title, u"Selecione o Arquivo"_s);
}

QTEST_MAIN(TestFileDialogFolders)
#include "tst_filedialogfolders.moc"
