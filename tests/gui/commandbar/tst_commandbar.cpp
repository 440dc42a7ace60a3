/*
 * Builds a CommandBar on a fresh QMainWindow for every test function and checks it against the
 * design tables written out here. The bands must come in a fixed order. Each band must have its
 * caption, a widget named after it, and its tools in order with separators and disabled marks.
 * Tools are looked up by band and object name to compare their texts, tooltips, status tips and
 * category property. Tools sharing a name across bands are separate actions, each with its own
 * shortcut and enabled state, and all report the bare tool name through toolClicked.
 */
#include "gui/commandbar/CommandBar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

using namespace Lumis;
using namespace Qt::StringLiterals;

// init and cleanup run around each slot, so a tool enabled or triggered in one slot is on a new
// bar in the next.
class TestCommandBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void bandsAreInDesignOrder();
    void bandsHoldTheirToolsInOrder_data();
    void bandsHoldTheirToolsInOrder();
    void toolTexts_data();
    void toolTexts();
    void shortcutsBelongToTheirCopies();
    void copiesAreEnabledIndependently();
    void clickOnAnyCopyReportsTheToolName();
    void layoutVersionIsANumber();

private:
    // m_bar is constructed on this window and never deleted on its own; cleanup deletes only the
    // window.
    QMainWindow *m_window = nullptr;
    CommandBar *m_bar = nullptr;
};

// QTest calls this before each test function, and every slot reads m_bar without checking it for
// null.
void TestCommandBar::init()
{
    m_window = new QMainWindow;
    m_bar = new CommandBar(m_window);
}

void TestCommandBar::cleanup()
{
    delete m_window;
}

void TestCommandBar::bandsAreInDesignOrder()
{
    QStringList names;
    for (const CommandBand &band : m_bar->bands())
        names << band.name;
    // Compared as a whole list, so a band added, dropped or moved fails as surely as a renamed
    // one.
    QCOMPARE(names,
             (QStringList{u"mnuBarra"_s, u"mnuArquivo"_s, u"mnuEditar"_s, u"mnuFerramentas"_s,
                          u"mnuAjuda"_s, u"BarraFerramentas"_s, u"mnuAAbrirTabelas"_s,
                          u"mnuPopUp"_s, u"mnuPopupTab"_s, u"mnuControleVersaoActiveBar"_s}));
}

// Each row's tag is the band's name and is read back in the test function, so it must match the
// band exactly.
void TestCommandBar::bandsHoldTheirToolsInOrder_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tools");

    // "|" is a separator before the next tool, "!" marks a tool disabled in the design.
    // clang-format off
    QTest::newRow("mnuBarra")                   << u"Barra de Menus"_s       << u"Arquivo Editar mnuAAbrirTabelas Ferramentas Ajuda"_s;
    // Read as: Abrir, Fechar, separator, Salvar, SalvarComo, separator, Propriedades, separator,
    // Sair.
    QTest::newRow("mnuArquivo")                 << u"mnuArquivo"_s           << u"Abrir Fechar | Salvar SalvarComo | Propriedades | Sair"_s;
    QTest::newRow("mnuEditar")                  << u"Editar"_s               << u"Copiar | PrimeiroRegistro UltimoRegistro IrParaLinha | TrAnterior ProximoTr | Localizar"_s;
    // A band whose only tool is disabled in the design gives just "!Verificar".
    QTest::newRow("mnuFerramentas")             << u"Ferramentas"_s          << u"!Verificar"_s;
    QTest::newRow("mnuAjuda")                   << u"Ajuda"_s                << u"TopicosAjuda | Sobre"_s;
    QTest::newRow("BarraFerramentas")           << u"Barra de ferramentas"_s << u"Calculadora Calendario !Localizar | !Copiar"_s;
    QTest::newRow("mnuAAbrirTabelas")           << u"Abrir Tabelas"_s        << u"TabCFOP TabModelos | TabNBM TabNCM | !TabUFs"_s;
    // An empty caption is compared as it stands, so this band must have none; the same holds for
    // mnuPopupTab.
    QTest::newRow("mnuPopUp")                   << u""_s                     << u"Copiar | PrimeiroRegistro UltimoRegistro IrParaLinha | TrAnterior ProximoTr | Localizar | Calculadora Calendario"_s;
    QTest::newRow("mnuPopupTab")                << u""_s                     << u"CopiarTab LocalizarTab | SortAscTab SortDescTab"_s;
    QTest::newRow("mnuControleVersaoActiveBar") << u"PopupBand1"_s           << u"VersaoAtual"_s;
    // clang-format on
}

void TestCommandBar::bandsHoldTheirToolsInOrder()
{
    QFETCH(QString, caption);
    QFETCH(QString, tools);
    // The band is named by the row's tag, not by a column.
    const QString bandName = QString::fromLatin1(QTest::currentDataTag());

    const CommandBand *band = m_bar->band(bandName);
    QVERIFY(band);
    QCOMPARE(band->caption, caption);
    // Band name, row tag and widget object name must all agree.
    QCOMPARE(band->widget->objectName(), bandName);

    QStringList shown;
    // Reads the widget's own actions, so separators and enabled states are taken as shown, not
    // from band.tools.
    for (QAction *action : band->widget->actions()) {
        // Each separator becomes "|" and each disabled tool "!" plus its name; for
        // BarraFerramentas this yields "Calculadora Calendario !Localizar | !Copiar".
        if (action->isSeparator())
            shown << u"|"_s;
        else
            shown << (action->isEnabled() ? QString() : u"!"_s) + action->objectName();
    }
    // Joined with single spaces, so the expected string must have exactly one space between
    // entries.
    QCOMPARE(shown.join(u' '), tools);
}

// Each row's tag is a tool's object name and the band column picks which copy is checked, since
// some names appear in several bands.
void TestCommandBar::toolTexts_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("category");

    // clang-format off
    QTest::newRow("Abrir")            << u"mnuArquivo"_s << u"&Abrir"_s                         << u"Abrir arquivo"_s             << u"Abrir arquivo"_s                                            << u"Arquivo"_s;
    QTest::newRow("Fechar")           << u"mnuArquivo"_s << u"&Fechar"_s                        << u"Fechar"_s                    << u"Fecha o arquivo corrente sem salvar possíveis alterações"_s << u"Arquivo"_s;
    QTest::newRow("Salvar")           << u"mnuArquivo"_s << u"&Salvar"_s                        << u"Salvar"_s                    << u"Salva o arquivo atualmente aberto"_s                        << u"Arquivo"_s;
    QTest::newRow("SalvarComo")       << u"mnuArquivo"_s << u"Salvar como ..."_s                << u"Salvar como ..."_s           << u"Salva o arquivo atualmente aberto com outro nome"_s         << u"Arquivo"_s;
    QTest::newRow("Propriedades")     << u"mnuArquivo"_s << u"&Propriedades do arquivo"_s       << u""_s                          << u"Exibe as propriedades do arquivo "_s                        << u"Arquivo"_s;
    QTest::newRow("Sair")             << u"mnuArquivo"_s << u"Sai&r"_s                          << u""_s                          << u"Finaliza sua sessão e sai do aplicativo"_s                  << u"Arquivo"_s;
    // Copiar is checked in mnuPopUp here; its mnuEditar and BarraFerramentas copies are not
    // compared in this table.
    QTest::newRow("Copiar")           << u"mnuPopUp"_s   << u"C&opiar"_s                        << u"Copiar"_s                    << u"Copia o texto selecionado"_s                                << u"Editar"_s;
    QTest::newRow("PrimeiroRegistro") << u"mnuEditar"_s  << u"&Ir para o Início"_s              << u""_s                          << u"Exibe o primeiro registro do arquivo"_s                     << u"Editar"_s;
    QTest::newRow("UltimoRegistro")   << u"mnuPopUp"_s   << u"&Ir para o Final"_s               << u""_s                          << u"Exibe o último registro do arquivo"_s                       << u"Editar"_s;
    // A tool with no status tip expects an empty description, which is compared exactly.
    QTest::newRow("IrParaLinha")      << u"mnuEditar"_s  << u"&Ir para a linha ..."_s           << u""_s                          << u""_s                                                         << u"Editar"_s;
    QTest::newRow("TrAnterior")       << u"mnuEditar"_s  << u"Tipo de Registro &Anterior"_s     << u""_s                          << u"Exibe o TR anterior"_s                                      << u"Editar"_s;
    QTest::newRow("ProximoTr")        << u"mnuPopUp"_s   << u"Próxi&mo Tipo de Registro"_s      << u""_s                          << u"Exibe o próximo TR"_s                                       << u"Editar"_s;
    QTest::newRow("Localizar")        << u"BarraFerramentas"_s << u"Localizar"_s                << u"Localizar"_s                 << u""_s                                                         << u"Editar"_s;
    QTest::newRow("Verificar")        << u"mnuFerramentas"_s << u"&Verificar(suspenso)"_s       << u""_s                          << u""_s                                                         << u"Ferramentas"_s;
    // An empty category means the tool has no category property or an empty one; both read back as
    // an empty string.
    QTest::newRow("TopicosAjuda")     << u"mnuAjuda"_s   << u"&Tópicos da ajuda "_s             << u"Tópicos da ajuda"_s          << u"Abre a ajuda on-line"_s                                     << u""_s;
    QTest::newRow("Sobre")            << u"mnuAjuda"_s   << u"&Sobre o Lumis"_s                 << u""_s                          << u"Exibe informações sobre este programa"_s                    << u""_s;
    QTest::newRow("Calculadora")      << u"BarraFerramentas"_s << u"Calculadora"_s              << u"Calculadora"_s               << u"Exibe uma calculadora"_s                                    << u"Acessórios"_s;
    QTest::newRow("Calendario")       << u"mnuPopUp"_s   << u"Calendário"_s                     << u"Calendário"_s                << u"Exibe um Calendário"_s                                      << u"Acessórios"_s;
    QTest::newRow("TabCFOP")          << u"mnuAAbrirTabelas"_s << u"C&FOP"_s                    << u"tabela de CFOP"_s            << u"Exibe a tabela de CFOP"_s                                   << u"Tabelas"_s;
    QTest::newRow("TabModelos")       << u"mnuAAbrirTabelas"_s << u"&Modelos de Documentos Fiscais"_s << u"tabela de Modelos "_s  << u"Exibe a tabela de Modelos de Documentos Fiscais"_s          << u"Tabelas"_s;
    QTest::newRow("TabNBM")           << u"mnuAAbrirTabelas"_s << u"Produtos N&BM"_s            << u"tabela de produtos NBM"_s    << u"Exibe a tabela de produtos NBM"_s                           << u"Tabelas"_s;
    QTest::newRow("TabNCM")           << u"mnuAAbrirTabelas"_s << u"Produtos &NCM"_s            << u"Tabela de produtos NCM"_s    << u"Exibe a tabela de produtos NCM"_s                           << u"Tabelas"_s;
    QTest::newRow("TabUFs")           << u"mnuAAbrirTabelas"_s << u"&Unidades da Federação"_s   << u"Unidades da Federação"_s     << u"Exibe a tabela de Unidades da Federação"_s                  << u"Tabelas"_s;
    QTest::newRow("CopiarTab")        << u"mnuPopupTab"_s << u"C&opiar"_s                       << u"Copiar"_s                    << u"Copia o texto selecionado"_s                                << u""_s;
    QTest::newRow("LocalizarTab")     << u"mnuPopupTab"_s << u"&Localizar"_s                    << u"Localizar"_s                 << u""_s                                                         << u""_s;
    QTest::newRow("SortAscTab")       << u"mnuPopupTab"_s << u"Classificar Ascendente"_s        << u"Classificação Ascendente"_s  << u""_s                                                         << u""_s;
    QTest::newRow("SortDescTab")      << u"mnuPopupTab"_s << u"Classificar Descendente"_s       << u"Classificação Descendente"_s << u""_s                                                         << u""_s;
    QTest::newRow("VersaoAtual")      << u"mnuControleVersaoActiveBar"_s << u"Versão atual"_s   << u""_s                          << u""_s                                                         << u""_s;
    // mnuBarra holds an entry named mnuAAbrirTabelas, the same name as a band, looked up here
    // within mnuBarra.
    QTest::newRow("Arquivo")          << u"mnuBarra"_s   << u"&Arquivo"_s                       << u""_s                          << u""_s                                                         << u""_s;
    QTest::newRow("Editar")           << u"mnuBarra"_s   << u"&Editar"_s                        << u""_s                          << u""_s                                                         << u""_s;
    QTest::newRow("mnuAAbrirTabelas") << u"mnuBarra"_s   << u"&Tabelas"_s                       << u""_s                          << u""_s                                                         << u""_s;
    QTest::newRow("Ferramentas")      << u"mnuBarra"_s   << u"&Ferramentas"_s                   << u""_s                          << u""_s                                                         << u""_s;
    QTest::newRow("Ajuda")            << u"mnuBarra"_s   << u"Aj&uda"_s                         << u""_s                          << u""_s                                                         << u""_s;
    // clang-format on
}

void TestCommandBar::toolTexts()
{
    QFETCH(QString, band);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    QFETCH(QString, description);
    QFETCH(QString, category);

    // A null result fails here rather than crashing on the calls below.
    QAction *tool = m_bar->tool(band, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(tool);
    QCOMPARE(tool->text(), caption);
    // QAction::toolTip falls back to the text, with ampersands removed, when no tooltip is set, so
    // an empty column skips the check instead of expecting an empty tooltip.
    if (!toolTip.isEmpty())
        QCOMPARE(tool->toolTip(), toolTip);
    // The status tip is compared even when empty, so a stray description fails.
    QCOMPARE(tool->statusTip(), description);
    // A property never set reads as an invalid QVariant, whose string is empty, matching an empty
    // category column.
    QCOMPARE(tool->property("category").toString(), category);
}

// Walks band.tools rather than the widgets, band by band in bands() order and then tool by tool,
// so the expected list follows that order.
void TestCommandBar::shortcutsBelongToTheirCopies()
{
    QStringList withShortcut;
    for (const CommandBand &band : m_bar->bands()) {
        for (QAction *tool : band.tools) {
            // shortcut() is only the primary one; any further shortcuts of a tool are not checked.
            if (!tool->shortcut().isEmpty())
                withShortcut << band.name + u'.' + tool->objectName() + u'='
                                        + tool->shortcut().toString();
        }
    }
    // Every Copiar copy and CopiarTab carry Ctrl+C, but Ctrl+F belongs only to mnuEditar's
    // Localizar, not to its copies in BarraFerramentas or mnuPopUp.
    QCOMPARE(withShortcut,
             (QStringList{u"mnuArquivo.Abrir=Ctrl+O"_s, u"mnuEditar.Copiar=Ctrl+C"_s,
                          u"mnuEditar.Localizar=Ctrl+F"_s, u"mnuAjuda.TopicosAjuda=F1"_s,
                          u"BarraFerramentas.Copiar=Ctrl+C"_s, u"mnuPopUp.Copiar=Ctrl+C"_s,
                          u"mnuPopupTab.CopiarTab=Ctrl+C"_s}));
}

// Disabling one copy of Copiar must leave the others as they are, which needs each band to hold
// its own QAction.
void TestCommandBar::copiesAreEnabledIndependently()
{
    QAction *menuCopy = m_bar->tool(u"mnuEditar", u"Copiar");
    QAction *toolBarCopy = m_bar->tool(u"BarraFerramentas", u"Copiar");
    QAction *popUpCopy = m_bar->tool(u"mnuPopUp", u"Copiar");
    // Pointer inequality proves the three lookups are distinct actions, not one shared action.
    QVERIFY(menuCopy != toolBarCopy && menuCopy != popUpCopy);

    // The toolbar copy starts disabled by design ("!Copiar"), so enabling it and disabling the
    // menu copy shows the change going both ways.
    toolBarCopy->setEnabled(true);
    menuCopy->setEnabled(false);
    QVERIFY(toolBarCopy->isEnabled());
    // The pop-up copy was not touched and keeps its designed enabled state.
    QVERIFY(popUpCopy->isEnabled());
    QVERIFY(!menuCopy->isEnabled());
}

// toolClicked carries only the tool's object name, so copies in different bands report the same
// string.
void TestCommandBar::clickOnAnyCopyReportsTheToolName()
{
    QSignalSpy clicks(m_bar, &CommandBar::toolClicked);
    // The spy is read right after, with no wait, so toolClicked must be emitted during trigger().
    m_bar->tool(u"mnuPopUp", u"Localizar")->trigger();
    m_bar->tool(u"mnuEditar", u"Localizar")->trigger();
    m_bar->tool(u"mnuPopupTab", u"SortAscTab")->trigger();
    QCOMPARE(clicks.size(), 3);
    QCOMPARE(clicks.at(0).at(0).toString(), u"Localizar"_s);
    QCOMPARE(clicks.at(1).at(0).toString(), u"Localizar"_s);
    QCOMPARE(clicks.at(2).at(0).toString(), u"SortAscTab"_s);
}

// VersaoAtual must equal the DesignLayoutVersion constant, and that constant must be positive.
void TestCommandBar::layoutVersionIsANumber()
{
    QCOMPARE(m_bar->VersaoAtual(), DesignLayoutVersion);
    QVERIFY(m_bar->VersaoAtual() > 0);
}

// QTEST_MAIN builds the application object before the tests run; the moc include is needed because
// TestCommandBar declares Q_OBJECT in this source file.
QTEST_MAIN(TestCommandBar)
#include "tst_commandbar.moc"
