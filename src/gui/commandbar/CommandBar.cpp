/*
 * Builds the program's command bands from mainBandDesigns: the window's menu bar, toolbars,
 * drop-down menus and pop-up menus, each a CommandBand holding the QActions made for it. A tool
 * that opens a band becomes that band's menu action on the menu bar, while any other emits
 * toolClicked with its name when triggered. One tool may have copies on several bands, which
 * barCopies and setToolEnabled treat together outside pop-ups. Customization touches only toolbar
 * bands: adding user toolbars, renaming, resetting, refilling from a tool list and taking dropped
 * tools, with barsChanged after each change.
 */
#include "gui/commandbar/CommandBar.h"

#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>

namespace Lumis {

namespace {

// Design lists are split on spaces. A lone "|" marks a separator, a ":off" suffix makes a tool
// start disabled, and new user toolbars are named from the prefix plus a number.
constexpr QStringView SeparatorMark = u"|";
constexpr QStringView DisabledSuffix = u":off";
constexpr QStringView UserBandPrefix = u"UserBand";

QString toString(QStringView text)
{
    return text.toString();
}

void addSeparator(const CommandBand &band)
{
    if (auto *menu = qobject_cast<QMenu *>(band.widget))
        menu->addSeparator();
    else if (auto *toolBar = qobject_cast<QToolBar *>(band.widget))
        toolBar->addSeparator();
}

// The design with that name, or nullptr when none has it.
const BandDesign *findBandDesign(QStringView bandName)
{
    const auto designs = mainBandDesigns();
    const auto found = std::ranges::find(designs, bandName, &BandDesign::name);
    return found == designs.end() ? nullptr : &*found;
}

// The tool names and separators of a band's design, without their start states.
QStringList designToolList(const BandDesign &design)
{
    QStringList tools;
    for (QStringView entry : design.tools.split(u' ', Qt::SkipEmptyParts)) {
        // The suffix is cut off, so an entry "Tool:off" becomes "Tool".
        if (entry.endsWith(DisabledSuffix))
            entry.chop(DisabledSuffix.size());
        tools << entry.toString();
    }
    return tools;
}

} // namespace

// Returns the first action with that object name, or nullptr.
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
    , m_window(window)
{
    const auto designs = mainBandDesigns();
    m_bands.reserve(designs.size());
    for (const BandDesign &design : designs) {
        CommandBand &band = m_bands.emplace_back();
        band.name = toString(design.name);
        band.caption = toString(design.caption);
        band.kind = design.kind;
        createBandWidget(band);
    }
    // The menu bar's tools open the other bands, so every band exists before any is filled.
    for (std::size_t i = 0; i < designs.size(); ++i)
        fillBand(m_bands[i], designs[i].tools);
}

// Gives the band its widget by kind: the window's own menu bar, a new toolbar that eventFilter
// watches for drops, or a new window-owned menu. The widget takes the band's name as its object
// name, and eventFilter reads that name back to learn which band a drop lands on.
void CommandBar::createBandWidget(CommandBand &band)
{
    switch (band.kind) {
    case BandKind::MenuBar:
        band.widget = m_window->menuBar();
        break;
    case BandKind::ToolBar: {
        QToolBar *toolBar = m_window->addToolBar(band.caption);
        // Tools are dropped on toolbars from the customization dialog.
        toolBar->setAcceptDrops(true);
        toolBar->installEventFilter(this);
        connect(toolBar, &QToolBar::visibilityChanged, this, &CommandBar::barsChanged);
        band.widget = toolBar;
        break;
    }
    case BandKind::DropDown:
    case BandKind::PopUp:
        band.widget = new QMenu(band.caption, m_window);
        break;
    }
    band.widget->setObjectName(band.name);
}

// For example, the list "A B:off | C" gives A enabled, B disabled, a separator, then C.
void CommandBar::fillBand(CommandBand &band, QStringView toolList)
{
    for (QStringView entry : toolList.split(u' ', Qt::SkipEmptyParts)) {
        if (entry == SeparatorMark) {
            addSeparator(band);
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

// The tool's design must exist. A tool that opens a band reuses that band's menu, retitled, as its
// action and adds it to this band, which must then be the menu bar. That action gets no triggered
// connection.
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
    // The shortcut goes on every copy when the design names no shortcut band, and otherwise only
    // on the copy in that band.
    if (design->shortcutBand.isEmpty() || design->shortcutBand == band.name)
        action->setShortcut(QKeySequence(toString(design->shortcut)));
    // A toolbar copy shares its shortcut with the menu copy; only the menu copy may answer the
    // key, or Qt would find the shortcut ambiguous and answer neither.
    if (band.kind == BandKind::ToolBar)
        action->setShortcutContext(Qt::WidgetShortcut);
    // Only this tool carries the layout version, which VersaoAtual() reads back.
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

// Copies on pop-up bands are left out, so setToolEnabled never changes them and appendToolCopy
// never copies their state.
QList<QAction *> CommandBar::barCopies(QStringView toolName) const
{
    QList<QAction *> copies;
    for (const CommandBand &band : m_bands) {
        if (band.kind == BandKind::PopUp)
            continue;
        // A toolbar may hold a tool twice.
        for (QAction *copy : band.tools) {
            if (copy->objectName() == toolName)
                copies.append(copy);
        }
    }
    return copies;
}

void CommandBar::setToolEnabled(QStringView toolName, bool enabled)
{
    for (QAction *copy : barCopies(toolName))
        copy->setEnabled(enabled);
}

void CommandBar::popUp(QStringView bandName, const QPoint &globalPlace) const
{
    if (const CommandBand *found = band(bandName)) {
        if (auto *menu = qobject_cast<QMenu *>(found->widget))
            menu->popup(globalPlace);
    }
}

std::vector<const CommandBand *> CommandBar::bars() const
{
    std::vector<const CommandBand *> found;
    for (const CommandBand &band : m_bands) {
        if (band.kind == BandKind::MenuBar || band.kind == BandKind::ToolBar)
            found.push_back(&band);
    }
    return found;
}

// Keeps bandName when it is given and free, and otherwise takes the first free UserBand<n>. With
// UserBand1 taken and an empty name, the loop passes UserBand1 and settles on UserBand2. Marking
// the band as a user band is what lets deleteUserBand remove it.
QString CommandBar::addUserBand(const QString &caption, const QString &bandName)
{
    QString name = bandName;
    for (int number = 1; name.isEmpty() || band(name); ++number)
        name = UserBandPrefix + QString::number(number);
    CommandBand &band = m_bands.emplace_back();
    band.name = name;
    band.caption = caption;
    band.kind = BandKind::ToolBar;
    band.isUserBand = true;
    createBandWidget(band);
    Q_EMIT barsChanged();
    return name;
}

// The first band with that name decides. Menu bar and menu bands give nullptr, so the
// customization methods leave them alone.
CommandBand *CommandBar::toolBarBand(QStringView bandName)
{
    for (CommandBand &band : m_bands) {
        if (band.name == bandName)
            return band.kind == BandKind::ToolBar ? &band : nullptr;
    }
    return nullptr;
}

void CommandBar::renameBand(QStringView bandName, const QString &caption)
{
    if (CommandBand *band = toolBarBand(bandName)) {
        band->caption = caption;
        band->widget->setWindowTitle(caption);
        Q_EMIT barsChanged();
    }
}

// Only user bands are removed: the toolbar leaves the window, its widget is deleted, and then the
// band is erased.
void CommandBar::deleteUserBand(QStringView bandName)
{
    const auto found = std::ranges::find_if(m_bands, [bandName](const CommandBand &band) {
        return band.isUserBand && band.name == bandName;
    });
    if (found == m_bands.end())
        return;
    m_window->removeToolBar(qobject_cast<QToolBar *>(found->widget));
    delete found->widget;
    m_bands.erase(found);
    Q_EMIT barsChanged();
}

// A band is reset only when it is a toolbar with a design. Start states are dropped, so each tool
// takes its enabled state from its other copies.
void CommandBar::resetBand(QStringView bandName)
{
    CommandBand *band = toolBarBand(bandName);
    const BandDesign *design = findBandDesign(bandName);
    if (!band || !design)
        return;
    renameBand(bandName, toString(design->caption));
    rebuildBand(*band, designToolList(*design));
}

QAction *CommandBar::addToolToBand(QStringView bandName, QStringView toolName)
{
    CommandBand *band = toolBarBand(bandName);
    if (!band || !acceptsTool(bandName, toolName))
        return nullptr;
    return appendToolCopy(*band, toolName);
}

// Reads the widget's actions rather than band.tools, so separators appear as "|".
QStringList CommandBar::toolList(const CommandBand &band)
{
    QStringList tools;
    for (const QAction *action : band.widget->actions())
        tools << (action->isSeparator() ? SeparatorMark.toString() : action->objectName());
    return tools;
}

void CommandBar::setToolList(QStringView bandName, const QStringList &tools)
{
    if (CommandBand *band = toolBarBand(bandName))
        rebuildBand(*band, tools);
}

// A tool that opens a band is never accepted. A tool with a category fits any toolbar, and one
// without a category fits only a band whose design lists it.
bool CommandBar::acceptsTool(QStringView bandName, QStringView toolName) const
{
    const ToolDesign *tool = findToolDesign(toolName);
    if (!tool || !tool->opensBand.isEmpty())
        return false;
    if (!tool->category.isEmpty())
        return true;
    const BandDesign *design = findBandDesign(bandName);
    return design && designToolList(*design).contains(toolName);
}

// Deletes only the actions the widget owns, then adds the entries in order, silently dropping any
// tool the band does not accept.
void CommandBar::rebuildBand(CommandBand &band, const QStringList &tools)
{
    const QList<QAction *> old = band.widget->actions();
    for (QAction *action : old) {
        if (action->parent() == band.widget)
            delete action;
    }
    band.tools.clear();
    for (const QString &entry : tools) {
        if (entry == SeparatorMark)
            addSeparator(band);
        else if (acceptsTool(band.name, entry))
            appendToolCopy(band, entry);
    }
}

QAction *CommandBar::appendToolCopy(CommandBand &band, QStringView toolName)
{
    // A new copy starts as the tool stands on the bars, so a tool the program keeps disabled
    // is not enabled by copying it to a bar.
    const QList<QAction *> copies = barCopies(toolName);
    const bool enabled = copies.isEmpty() || copies.first()->isEnabled();
    QAction *action = createTool(band, toolName);
    action->setEnabled(enabled);
    band.tools.append(action);
    return action;
}

// True only for one of the bands' tools that has no menu, so actions that open bands and actions
// from elsewhere run no command.
bool CommandBar::runsCommand(const QAction &action) const
{
    if (action.menu())
        return false;
    return std::ranges::any_of(
            m_bands, [&action](const CommandBand &band) { return band.tools.contains(&action); });
}

// Drop-down tools that have a shortcut.
QList<QAction *> CommandBar::keyboardTools() const
{
    QList<QAction *> found;
    for (const CommandBand &band : m_bands) {
        if (band.kind != BandKind::DropDown)
            continue;
        for (QAction *action : band.tools) {
            if (!action->shortcut().isEmpty())
                found.append(action);
        }
    }
    return found;
}

// The band is the watched toolbar's object name and the tool is the drag's toolMimeType payload. A
// drag the band cannot take returns false, leaving the toolbar to handle it. Enter and move only
// accept with a copy action; only the drop adds a copy.
bool CommandBar::eventFilter(QObject *watched, QEvent *event)
{
    const bool isDrag = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove;
    if (!isDrag && event->type() != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto *drop = static_cast<QDropEvent *>(event);
    const QString bandName = watched->objectName();
    const QString toolName = QString::fromUtf8(drop->mimeData()->data(toolMimeType()));
    if (!drop->mimeData()->hasFormat(toolMimeType()) || !acceptsTool(bandName, toolName))
        return false;
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (!isDrag)
        addToolToBand(bandName, toolName);
    return true;
}

int CommandBar::VersaoAtual() const
{
    // Read as text and back to a whole number, as the layout file's name uses it.
    return tool(u"mnuControleVersaoActiveBar", u"VersaoAtual")->data().toString().toInt();
}

} // namespace Lumis
