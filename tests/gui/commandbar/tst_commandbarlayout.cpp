/*
 * Checks saving, loading and restoring of the command bar layout through INI files. Each test
 * builds BarWindow instances and writes layout files into a temporary folder, either with
 * saveCommandBarLayout or as raw bytes. It then loads one file with loadCommandBarLayout or scans
 * the folder for a given version with restoreCommandBarLayout. Results are judged by bar captions,
 * tool lists, visibility, toolbar area and the files that remain on disk.
 */
#include "gui/commandbar/CommandBarLayout.h"

#include "gui/commandbar/CommandBar.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

const QString DesignToolBar = u"BarraFerramentas"_s;

// A main window with the program's command bar, as the main window builds it.
struct BarWindow
{
    // window is declared before commandBar, so it is built first and window.get() is valid when
    // the command bar is created with it as parent.
    BarWindow()
        : window(std::make_unique<QMainWindow>())
        , commandBar(new CommandBar(window.get()))
    { }

    // Only bands flagged isUserBand count, taken in bars() order, so an empty list means no user
    // bar exists.
    QStringList userBarCaptions() const
    {
        QStringList captions;
        for (const CommandBand *band : commandBar->bars()) {
            if (band->isUserBand)
                captions << band->caption;
        }
        return captions;
    }

    QStringList designToolBarTools() const
    {
        return CommandBar::toolList(*commandBar->band(DesignToolBar));
    }

    std::unique_ptr<QMainWindow> window;
    CommandBar *commandBar;
};

// Writes a layout whose one user bar is captioned with the file's own name, so a test can tell
// which file was applied.
void writeLayoutNamedAfterItself(const QString &folder, const QString &fileName)
{
    // The one user bar is captioned with fileName, so after a restore the user bar captions name
    // the file that was applied.
    BarWindow source;
    source.commandBar->addUserBand(fileName);
    QVERIFY(saveCommandBarLayout(*source.window, *source.commandBar,
                                 QDir(folder).filePath(fileName)));
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class TestCommandBarLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileNameCarriesTheVersion();
    void staleFilesAreDeletedUntilTheCurrentOneComesFirst_data();
    void staleFilesAreDeletedUntilTheCurrentOneComesFirst();
    void customizedBarsSurviveASaveAndLoad();
    void anUnusableFileLeavesTheDesignLayout_data();
    void anUnusableFileLeavesTheDesignLayout();
    void onlyToolsABarMayHoldAreRestored();
};

void TestCommandBarLayout::fileNameCarriesTheVersion()
{
    QCOMPARE(layoutFileName(3), u"LumisABv3.INI"_s);
    QCOMPARE(layoutFileName(12), u"LumisABv12.INI"_s);
}

void TestCommandBarLayout::staleFilesAreDeletedUntilTheCurrentOneComesFirst_data()
{
    // remaining is the layout files expected afterwards, in name order; applied is the user bar
    // captions expected on the target, that is, the applied file's name or nothing.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QStringList>("applied");

    // clang-format off
    QTest::newRow("older version listed first")
        << QStringList{u"LumisABv2.INI"_s, u"LumisABv3.INI"_s}
        << QStringList{u"LumisABv3.INI"_s}                      << QStringList{u"LumisABv3.INI"_s};
    // The scan stops at the current file, so the v4 file after it is neither read nor removed.
    QTest::newRow("current first, later stale file stays")
        << QStringList{u"LumisABv3.INI"_s, u"LumisABv4.INI"_s}
        << QStringList{u"LumisABv3.INI"_s, u"LumisABv4.INI"_s}  << QStringList{u"LumisABv3.INI"_s};
    // Name order puts '1' before '3', so v10 is visited first and removed as stale, and then v3 is
    // applied.
    QTest::newRow("names sort by code point: v10 before v3")
        << QStringList{u"LumisABv10.INI"_s, u"LumisABv3.INI"_s}
        << QStringList{u"LumisABv3.INI"_s}                      << QStringList{u"LumisABv3.INI"_s};
    // This file differs from the version-3 name only by case and is still removed; with no current
    // file left, nothing is applied.
    QTest::newRow("lower-case current name is deleted")
        << QStringList{u"lumisabv3.ini"_s}
        << QStringList{}                                        << QStringList{};
    QTest::newRow("only stale files")
        << QStringList{u"LumisABv1.INI"_s, u"LumisABv2.INI"_s}
        << QStringList{}                                        << QStringList{};
    QTest::newRow("no layout file")
        << QStringList{}
        << QStringList{}                                        << QStringList{};
    // clang-format on
}

void TestCommandBarLayout::staleFilesAreDeletedUntilTheCurrentOneComesFirst()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, remaining);
    QFETCH(QStringList, applied);
    QTemporaryDir folder;
    for (const QString &file : files)
        writeLayoutNamedAfterItself(folder.path(), file);
    writeFile(folder.filePath(u"outro.txt"_s), "not a layout");

    BarWindow target;
    // The restore reports true exactly when a layout was applied.
    QCOMPARE(restoreCommandBarLayout(*target.window, *target.commandBar, folder.path(), 3),
             !applied.isEmpty());

    QCOMPARE(target.userBarCaptions(), applied);
    // Both name cases are matched so that a leftover lower-case file would show; QDir::Name gives
    // the order that remaining is written in.
    QCOMPARE(QDir(folder.path()).entryList({u"*.INI"_s, u"*.ini"_s}, QDir::Files, QDir::Name),
             remaining);
    QVERIFY(QFile::exists(folder.filePath(u"outro.txt"_s)));
}

void TestCommandBarLayout::customizedBarsSurviveASaveAndLoad()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(layoutFileName(3));
    {
        BarWindow source;
        CommandBar &bar = *source.commandBar;
        const QString userBar = bar.addUserBand(u"Minha barra"_s);
        QVERIFY(bar.addToolToBand(userBar, u"TabCFOP"));
        QVERIFY(bar.addToolToBand(userBar, u"Calculadora"));
        QVERIFY(bar.addToolToBand(DesignToolBar, u"Abrir"));
        bar.renameBand(DesignToolBar, u"Ferramentas do Lumis"_s);
        bar.band(DesignToolBar)->widget->hide();
        QVERIFY(saveCommandBarLayout(*source.window, bar, path));
    }

    BarWindow target;
    QVERIFY(loadCommandBarLayout(*target.window, *target.commandBar, path));
    const CommandBand *designBar = target.commandBar->band(DesignToolBar);
    QCOMPARE(designBar->caption, u"Ferramentas do Lumis"_s);
    QCOMPARE(designBar->widget->windowTitle(), u"Ferramentas do Lumis"_s);
    QVERIFY(designBar->widget->isHidden());
    // The design bar keeps its listed order, with Abrir last where addToolToBand placed it.
    QCOMPARE(target.designToolBarTools(),
             (QStringList{u"Calculadora"_s, u"Calendario"_s, u"Localizar"_s, u"|"_s, u"Copiar"_s,
                          u"Abrir"_s}));
    QCOMPARE(target.userBarCaptions(), QStringList{u"Minha barra"_s});
    const CommandBand *userBand = target.commandBar->band(u"UserBand1");
    QVERIFY(!userBand->widget->isHidden());
    QCOMPARE(CommandBar::toolList(*userBand), (QStringList{u"TabCFOP"_s, u"Calculadora"_s}));
    QCOMPARE(target.window->toolBarArea(qobject_cast<QToolBar *>(userBand->widget)),
             Qt::TopToolBarArea);
}

void TestCommandBarLayout::anUnusableFileLeavesTheDesignLayout_data()
{
    QTest::addColumn<QByteArray>("content");

    // The length is given because the literal starts with a NUL byte; 10 counts the nine written
    // bytes plus the literal's terminating NUL.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\x13[[[=\x01\x02", 10);
    // This file has bar entries but no format line like the file in
    // onlyToolsABarMayHoldAreRestored, and it must be refused.
    QTest::newRow("someone else's ini")
            << QByteArray("[General]\nbars\\size=1\n"
                          "bars\\1\\name=UserBand1\n"
                          "bars\\1\\caption=X\nbars\\1\\userBar=true\n");
    QTest::newRow("empty") << QByteArray();
}

void TestCommandBarLayout::anUnusableFileLeavesTheDesignLayout()
{
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    writeFile(folder.filePath(layoutFileName(3)), content);

    BarWindow target;
    const QStringList designTools = target.designToolBarTools();
    QVERIFY(!restoreCommandBarLayout(*target.window, *target.commandBar, folder.path(), 3));
    QCOMPARE(target.designToolBarTools(), designTools);
    QVERIFY(target.userBarCaptions().isEmpty());
    QVERIFY(!target.commandBar->band(DesignToolBar)->widget->isHidden());
}

void TestCommandBarLayout::onlyToolsABarMayHoldAreRestored()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(layoutFileName(3));
    // Besides a garbled windowState, bar 1 mixes entries that get dropped with usable ones, and
    // bar 2 tries to recaption mnuArquivo and give it a single tool.
    writeFile(path, "[General]\nformat=Lumis command bar 1\nwindowState=@ByteArray(garbage)\n"
                    "[bars]\nsize=2\n"
                    "1\\name=BarraFerramentas\n1\\caption=Barra de ferramentas\n"
                    "1\\tools=Nada, Sobre, Calculadora, |, Arquivo, Verificar\n"
                    "2\\name=mnuArquivo\n2\\caption=Roubada\n2\\tools=Calculadora\n");

    BarWindow target;
    QVERIFY(loadCommandBarLayout(*target.window, *target.commandBar, path));
    // Loading succeeds anyway; of the six listed entries only Calculadora, the separator and
    // Verificar are kept, in listed order.
    QCOMPARE(target.designToolBarTools(), (QStringList{u"Calculadora"_s, u"|"_s, u"Verificar"_s}));
    // A copy of a tool the program keeps disabled starts disabled.
    QVERIFY(!target.commandBar->tool(DesignToolBar, u"Verificar")->isEnabled());
    // mnuArquivo takes neither caption nor tools from the file: its caption stays its band name
    // and it keeps its nine tools.
    QCOMPARE(target.commandBar->band(u"mnuArquivo")->caption, u"mnuArquivo"_s);
    QCOMPARE(CommandBar::toolList(*target.commandBar->band(u"mnuArquivo")).size(), 9);
}

QTEST_MAIN(TestCommandBarLayout)
#include "tst_commandbarlayout.moc"
