#include "gui/commandbar/CommandBar.h"

#include <QAction>
#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace Lumis {

namespace {

constexpr QStringView SeparatorMark = u"|";
constexpr QStringView DisabledSuffix = u":off";

QString toString(QStringView text)
{
    return text.toString();
}

} // namespace

QAction *CommandBand::tool(QStringView toolName) const
{
    for (QAction *action : tools) {
        if (action->objectName() == toolName)
            return action;
    }
    return nullptr;
}

CommandBar::CommandBar(QMainWindow *window)
    : QObject(window)
{
    const auto designs = mainBandDesigns();
    m_bands.reserve(designs.size());
    for (const BandDesign &design : designs) {
        CommandBand &band = m_bands.emplace_back();
        band.name = toString(design.name);
        band.caption = toString(design.caption);
        band.kind = design.kind;
        createBandWidget(window, band);
    }
    // The menu bar's tools open the other bands, so every band exists before any is filled.
    for (std::size_t i = 0; i < designs.size(); ++i)
        fillBand(m_bands[i], designs[i].tools);
}

void CommandBar::createBandWidget(QMainWindow *window, CommandBand &band)
{
    switch (band.kind) {
    case BandKind::MenuBar:
        band.widget = window->menuBar();
        break;
    case BandKind::ToolBar:
        band.widget = window->addToolBar(band.caption);
        break;
    case BandKind::DropDown:
    case BandKind::PopUp:
        band.widget = new QMenu(band.caption, window);
        break;
    }
    band.widget->setObjectName(band.name);
}

void CommandBar::fillBand(CommandBand &band, QStringView toolList)
{
    for (QStringView entry : toolList.split(u' ', Qt::SkipEmptyParts)) {
        if (entry == SeparatorMark) {
            if (auto *menu = qobject_cast<QMenu *>(band.widget))
                menu->addSeparator();
            else if (auto *toolBar = qobject_cast<QToolBar *>(band.widget))
                toolBar->addSeparator();
            continue;
        }
        const bool startsDisabled = entry.endsWith(DisabledSuffix);
        if (startsDisabled)
            entry.chop(DisabledSuffix.size());
        QAction *action = createTool(band, entry);
        action->setEnabled(!startsDisabled);
        band.tools.append(action);
    }
}

QAction *CommandBar::createTool(const CommandBand &band, QStringView toolName)
{
    const ToolDesign *design = findToolDesign(toolName);
    Q_ASSERT(design);
    QAction *action = nullptr;
    if (!design->opensBand.isEmpty()) {
        auto *menu = qobject_cast<QMenu *>(this->band(design->opensBand)->widget);
        menu->setTitle(toString(design->caption));
        action = menu->menuAction();
        qobject_cast<QMenuBar *>(band.widget)->addMenu(menu);
    } else {
        action = new QAction(toString(design->caption), band.widget);
        band.widget->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, name = toString(toolName)] { Q_EMIT toolClicked(name); });
    }
    action->setObjectName(toString(toolName));
    action->setToolTip(toString(design->toolTip));
    action->setStatusTip(toString(design->description));
    action->setProperty("category", toString(design->category));
    if (design->shortcutBand.isEmpty() || design->shortcutBand == band.name)
        action->setShortcut(QKeySequence(toString(design->shortcut)));
    // A toolbar copy shares its shortcut with the menu copy; only the menu copy may answer the
    // key, or Qt would find the shortcut ambiguous and answer neither.
    if (band.kind == BandKind::ToolBar)
        action->setShortcutContext(Qt::WidgetShortcut);
    if (toolName == u"VersaoAtual")
        action->setData(DesignLayoutVersion);
    return action;
}

const CommandBand *CommandBar::band(QStringView bandName) const
{
    for (const CommandBand &band : m_bands) {
        if (band.name == bandName)
            return &band;
    }
    return nullptr;
}

QAction *CommandBar::tool(QStringView bandName, QStringView toolName) const
{
    const CommandBand *found = band(bandName);
    return found ? found->tool(toolName) : nullptr;
}

void CommandBar::popUp(QStringView bandName) const
{
    if (const CommandBand *found = band(bandName)) {
        if (auto *menu = qobject_cast<QMenu *>(found->widget))
            menu->popup(QCursor::pos());
    }
}

int CommandBar::VersaoAtual() const
{
    // Read as text and back to a whole number, as the layout file's name uses it.
    return tool(u"mnuControleVersaoActiveBar", u"VersaoAtual")->data().toString().toInt();
}

} // namespace Lumis
