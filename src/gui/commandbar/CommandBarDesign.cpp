/*
 * Holds the command bar's design as two constant tables, one row per band and one per tool, and
 * hands them out as read-only spans or, for a single tool, through a lookup by name. A band row
 * lists tool names in order, and each of those names has its own row in the tool table; that row
 * carries the texts that every copy of the tool shares. A menu-bar tool names, in its last column,
 * the drop-down band it opens, and every band named there is a DropDown band. The ":off" mark
 * belongs to a band's list, not to the tool, so Localizar starts disabled on BarraFerramentas but
 * enabled in mnuEditar. Both tables are constexpr arrays of string views over literals, so the
 * spans and pointers handed out stay valid for the whole run.
 */
#include "gui/commandbar/CommandBarDesign.h"

#include <algorithm>

namespace Lumis {

namespace {

using enum BandKind;

// clang-format off
constexpr BandDesign bandDesigns[] = {
    // name                          caption                  kind      tools in order
    {u"mnuBarra",                   u"Barra de Menus",       MenuBar,  u"Arquivo Editar mnuAAbrirTabelas Ferramentas Ajuda"},
    {u"mnuArquivo",                 u"mnuArquivo",           DropDown, u"Abrir Fechar | Salvar SalvarComo | Propriedades | Sair"},
    {u"mnuEditar",                  u"Editar",               DropDown, u"Copiar | PrimeiroRegistro UltimoRegistro IrParaLinha | TrAnterior ProximoTr | Localizar"},
    {u"mnuFerramentas",             u"Ferramentas",          DropDown, u"Verificar:off"},
    {u"mnuAjuda",                   u"Ajuda",                DropDown, u"TopicosAjuda | Sobre"},
    {u"BarraFerramentas",           u"Barra de ferramentas", ToolBar,  u"Calculadora Calendario Localizar:off | Copiar:off"},
    {u"mnuAAbrirTabelas",           u"Abrir Tabelas",        DropDown, u"TabCFOP TabModelos | TabNBM TabNCM | TabUFs:off"},
    {u"mnuPopUp",                   u"",                     PopUp,    u"Copiar | PrimeiroRegistro UltimoRegistro IrParaLinha | TrAnterior ProximoTr | Localizar | Calculadora Calendario"},
    {u"mnuPopupTab",                u"",                     PopUp,    u"CopiarTab LocalizarTab | SortAscTab SortDescTab"},
    {u"mnuControleVersaoActiveBar", u"PopupBand1",           PopUp,    u"VersaoAtual"},
};

// Twelve tools have an empty category: the five menu-bar openers, TopicosAjuda, Sobre, the four
// ...Tab tools and VersaoAtual. The customization dialog never lists these tools, because it
// builds its categories from this column in first-seen order: Arquivo, Editar, Ferramentas,
// Acessórios, Tabelas. Only Localizar has a shortcut band, so Ctrl+F goes to its copy in mnuEditar
// alone. The shortcuts of Abrir, Copiar, TopicosAjuda and CopiarTab go to every copy of those
// tools.
constexpr ToolDesign toolDesigns[] = {
    // name                 caption                            tooltip                       description                                                  category       shortcut   shortcut band  opens band
    {u"Arquivo",            u"&Arquivo",                       u"",                          u"",                                                         u"",           u"",       u"",           u"mnuArquivo"},
    {u"Editar",             u"&Editar",                        u"",                          u"",                                                         u"",           u"",       u"",           u"mnuEditar"},
    {u"mnuAAbrirTabelas",   u"&Tabelas",                       u"",                          u"",                                                         u"",           u"",       u"",           u"mnuAAbrirTabelas"},
    {u"Ferramentas",        u"&Ferramentas",                   u"",                          u"",                                                         u"",           u"",       u"",           u"mnuFerramentas"},
    {u"Ajuda",              u"Aj&uda",                         u"",                          u"",                                                         u"",           u"",       u"",           u"mnuAjuda"},
    {u"Abrir",              u"&Abrir",                         u"Abrir arquivo",             u"Abrir arquivo",                                            u"Arquivo",    u"Ctrl+O", u"",           u""},
    {u"Fechar",             u"&Fechar",                        u"Fechar",                    u"Fecha o arquivo corrente sem salvar possíveis alterações", u"Arquivo",    u"",       u"",           u""},
    {u"Salvar",             u"&Salvar",                        u"Salvar",                    u"Salva o arquivo atualmente aberto",                        u"Arquivo",    u"",       u"",           u""},
    {u"SalvarComo",         u"Salvar como ...",                u"Salvar como ...",           u"Salva o arquivo atualmente aberto com outro nome",         u"Arquivo",    u"",       u"",           u""},
    {u"Propriedades",       u"&Propriedades do arquivo",       u"",                          u"Exibe as propriedades do arquivo ",                        u"Arquivo",    u"",       u"",           u""},
    {u"Sair",               u"Sai&r",                          u"",                          u"Finaliza sua sessão e sai do aplicativo",                  u"Arquivo",    u"",       u"",           u""},
    {u"Copiar",             u"C&opiar",                        u"Copiar",                    u"Copia o texto selecionado",                                u"Editar",     u"Ctrl+C", u"",           u""},
    {u"PrimeiroRegistro",   u"&Ir para o Início",              u"",                          u"Exibe o primeiro registro do arquivo",                     u"Editar",     u"",       u"",           u""},
    {u"UltimoRegistro",     u"&Ir para o Final",               u"",                          u"Exibe o último registro do arquivo",                       u"Editar",     u"",       u"",           u""},
    {u"IrParaLinha",        u"&Ir para a linha ...",           u"",                          u"",                                                         u"Editar",     u"",       u"",           u""},
    {u"TrAnterior",         u"Tipo de Registro &Anterior",     u"",                          u"Exibe o TR anterior",                                      u"Editar",     u"",       u"",           u""},
    {u"ProximoTr",          u"Próxi&mo Tipo de Registro",      u"",                          u"Exibe o próximo TR",                                       u"Editar",     u"",       u"",           u""},
    {u"Localizar",          u"Localizar",                      u"Localizar",                 u"",                                                         u"Editar",     u"Ctrl+F", u"mnuEditar",  u""},
    {u"Verificar",          u"&Verificar(suspenso)",           u"",                          u"",                                                         u"Ferramentas",u"",       u"",           u""},
    {u"TopicosAjuda",       u"&Tópicos da ajuda ",             u"Tópicos da ajuda",          u"Abre a ajuda on-line",                                     u"",           u"F1",     u"",           u""},
    {u"Sobre",              u"&Sobre o Lumis",                 u"",                          u"Exibe informações sobre este programa",                    u"",           u"",       u"",           u""},
    {u"Calculadora",        u"Calculadora",                    u"Calculadora",               u"Exibe uma calculadora",                                    u"Acessórios", u"",       u"",           u""},
    {u"Calendario",         u"Calendário",                     u"Calendário",                u"Exibe um Calendário",                                      u"Acessórios", u"",       u"",           u""},
    {u"TabCFOP",            u"C&FOP",                          u"tabela de CFOP",            u"Exibe a tabela de CFOP",                                   u"Tabelas",    u"",       u"",           u""},
    {u"TabModelos",         u"&Modelos de Documentos Fiscais", u"tabela de Modelos ",        u"Exibe a tabela de Modelos de Documentos Fiscais",          u"Tabelas",    u"",       u"",           u""},
    {u"TabNBM",             u"Produtos N&BM",                  u"tabela de produtos NBM",    u"Exibe a tabela de produtos NBM",                           u"Tabelas",    u"",       u"",           u""},
    {u"TabNCM",             u"Produtos &NCM",                  u"Tabela de produtos NCM",    u"Exibe a tabela de produtos NCM",                           u"Tabelas",    u"",       u"",           u""},
    {u"TabUFs",             u"&Unidades da Federação",         u"Unidades da Federação",     u"Exibe a tabela de Unidades da Federação",                  u"Tabelas",    u"",       u"",           u""},
    {u"CopiarTab",          u"C&opiar",                        u"Copiar",                    u"Copia o texto selecionado",                                u"",           u"Ctrl+C", u"",           u""},
    {u"LocalizarTab",       u"&Localizar",                     u"Localizar",                 u"",                                                         u"",           u"",       u"",           u""},
    {u"SortAscTab",         u"Classificar Ascendente",         u"Classificação Ascendente",  u"",                                                         u"",           u"",       u"",           u""},
    {u"SortDescTab",        u"Classificar Descendente",        u"Classificação Descendente", u"",                                                         u"",           u"",       u"",           u""},
    {u"VersaoAtual",        u"Versão atual",                   u"",                          u"",                                                         u"",           u"",       u"",           u""},
};
// clang-format on

} // namespace

// Returns the ten band rows in table order; the array converts to a span of its full length, and
// that order is the design order the command bar keeps.
std::span<const BandDesign> mainBandDesigns()
{
    return bandDesigns;
}

// Returns all thirty-three tool rows in table order, which is the order the dialog's category and
// command lists follow.
std::span<const ToolDesign> mainToolDesigns()
{
    return toolDesigns;
}

// Searches the tool table one row at a time for an exact, case-sensitive match on the name. Every
// name in the table is distinct, so at most one row can match. A name that still carries ":off",
// or a band name such as mnuEditar, finds nothing. mnuAAbrirTabelas finds the menu-bar tool that
// shares its band's name.
const ToolDesign *findToolDesign(QStringView name)
{
    // The projection compares each row's name view with the argument; the iterator of a plain
    // array is a pointer into it.
    const auto found = std::ranges::find(toolDesigns, name, &ToolDesign::name);
    // Yields a pointer to the row inside the static array, or nullptr when the search reached the
    // end.
    return found == std::end(toolDesigns) ? nullptr : found;
}

} // namespace Lumis
