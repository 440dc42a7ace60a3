/*
 * Shows the CFOP codes and descriptions in two columns and refills the grid from the database
 * whenever a filter tool is clicked. The tools form two groups on one menu, age and direction,
 * each with exactly one tool marked; the position of the marked tool in its group is passed as the
 * matching filter value to build the WHERE condition. All tools start on their group's first
 * entry.
 */
#include "gui/tables/frmTabCFOP.h"

#include "core/tables/CfopFilter.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace Lumis {

namespace {

// clang-format off
constexpr GridColumnDesign columns[] = {
    {u"Código",    u"D", 700,  100, u""},
    {u"Descrição", u"E", 7980, 0,   u""},
};

// One filter tool's object name and menu caption.
struct FilterTool
{
    const char16_t *name;
    const char16_t *caption;
};

// Each group in the order its marked tool is looked for, and in the order of the enums.
constexpr FilterTool ageTools[] = {
    {u"mnuTodos",    u"Todos CFOPs"},
    {u"mnuAntigos",  u"Somente CFOPs Antigos"},
    {u"mnuNovos",    u"Somente CFOPs Novos"},
};
constexpr FilterTool directionTools[] = {
    {u"mnuESTodos",  u"Todos"},
    {u"mnuEntradas", u"Somente Entradas"},
    {u"mnuSaidas",   u"Somente Saídas"},
};
// clang-format on

// The position of the first marked tool of a group, when one is marked.
template<typename Choice>
std::optional<Choice> markedTool(const QList<QAction *> &group)
{
    // The position is cast straight to the enum, so each group's order must match its enum's
    // values.
    for (qsizetype position = 0; position < group.size(); ++position) {
        if (group[position]->isChecked())
            return Choice(position);
    }
    return std::nullopt;
}

} // namespace

frmTabCFOP::frmTabCFOP(QWidget *owner)
    : LookupTableWindow(owner, QStringLiteral("frmTabCFOP"), 9015, 4680)
    , m_acbSelecao(new QMenuBar(this))
{
    setCaption(QStringLiteral("Tabela de CFOP"), QStringLiteral("CFOP"));
    createFilterBar();
    centreOnOwner();
    // The grid is filled only after the filter bar exists, because the query reads its marked
    // tools.
    MontaDados();
}

QString frmTabCFOP::Nome() const
{
    return QStringLiteral("frmTabCFOP");
}

void frmTabCFOP::createFilterBar()
{
    m_acbSelecao->setObjectName(QStringLiteral("acbSelecao"));
    // As the layout's menu bar, the filter menu sits above the grid.
    windowLayout()->setMenuBar(m_acbSelecao);
    QMenu *band = m_acbSelecao->addMenu(QStringLiteral("Visualização"));
    band->setObjectName(QStringLiteral("mnuTiposVisualizar"));
    band->menuAction()->setObjectName(QStringLiteral("mnuVisualizar"));
    const auto addGroup = [band](std::span<const FilterTool> tools, QList<QAction *> &group) {
        for (const FilterTool &entry : tools) {
            QAction *tool = band->addAction(QString::fromUtf16(entry.caption));
            tool->setObjectName(QString::fromUtf16(entry.name));
            tool->setCheckable(true);
            group.append(tool);
        }
    };
    addGroup(ageTools, m_ageTools);
    band->addSeparator();
    addGroup(directionTools, m_directionTools);
    // Each group starts on its "all" tool, so the first fill has no condition from either group.
    m_ageTools.first()->setChecked(true);
    m_directionTools.first()->setChecked(true);
    connect(band, &QMenu::triggered, this, &frmTabCFOP::onFilterToolClicked);
}

void frmTabCFOP::onFilterToolClicked(QAction *tool)
{
    // Qt has already toggled the clicked tool; clearing its group and checking it again keeps
    // exactly one tool marked, even when the user clicks the marked one. The other group is left
    // unchanged.
    for (const QList<QAction *> *group : {&m_ageTools, &m_directionTools}) {
        if (group->contains(tool)) {
            for (QAction *member : *group)
                member->setChecked(false);
        }
    }
    tool->setChecked(true);
    MontaDados();
}

QString frmTabCFOP::filterCondition() const
{
    return cfopFilterCondition(markedTool<CfopAge>(m_ageTools),
                               markedTool<CfopDirection>(m_directionTools));
}

void frmTabCFOP::MontaDados()
{
    QString sql = QStringLiteral("SELECT Cfop_Codigo, Cfop_Descricao FROM CFOP");
    // The condition is one of a fixed set of texts; nothing typed by the user reaches it.
    if (const QString condition = filterCondition(); !condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    fill(sql, {}, columns);
}

} // namespace Lumis
