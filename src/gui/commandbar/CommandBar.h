#pragma once

#include "gui/commandbar/CommandBarDesign.h"

#include <QList>
#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QMainWindow;
class QWidget;

namespace Lumis {

/// One band of a command bar: a menu bar, a drop-down or pop-up menu, or a toolbar, and its own
/// copies of its tools.
struct CommandBand
{
    QString name;
    QString caption;
    BandKind kind = BandKind::PopUp;
    QWidget *widget = nullptr; ///< the QMenuBar, QMenu or QToolBar that shows the band
    QList<QAction *> tools;

    /// The band's copy of tool \a toolName (its objectName), or nullptr.
    QAction *tool(QStringView toolName) const;
};

/// The main window's command bar: its bands and tools built from the design tables over Qt's
/// menu bar, menus and toolbar. Every tool copy is a QAction of its own (objectName = tool
/// name), so each copy has its own enabled state; a click on any copy is reported by name.
class CommandBar : public QObject
{
    Q_OBJECT

public:
    explicit CommandBar(QMainWindow *window);

    /// The bands in design order.
    const std::vector<CommandBand> &bands() const { return m_bands; }

    /// The band named \a bandName, or nullptr.
    const CommandBand *band(QStringView bandName) const;

    /// The copy of tool \a toolName in band \a bandName, or nullptr.
    QAction *tool(QStringView bandName, QStringView toolName) const;

    /// Shows band \a bandName as a pop-up menu at the mouse pointer.
    void popUp(QStringView bandName) const;

    /// The layout version carried by tool "VersaoAtual" of band "mnuControleVersaoActiveBar".
    int VersaoAtual() const;

Q_SIGNALS:
    /// A copy of tool \a toolName was clicked (or its shortcut pressed).
    void toolClicked(const QString &toolName);

private:
    void createBandWidget(QMainWindow *window, CommandBand &band);
    void fillBand(CommandBand &band, QStringView toolList);
    QAction *createTool(const CommandBand &band, QStringView toolName);

    std::vector<CommandBand> m_bands;
};

} // namespace Lumis
