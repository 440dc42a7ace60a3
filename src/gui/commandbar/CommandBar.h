#pragma once

#include "gui/commandbar/CommandBarDesign.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class QAction;
class QMainWindow;
class QWidget;

namespace Lumis {

/// The drag-and-drop format that carries a tool's name from the customization dialog to a bar.
inline QString toolMimeType()
{
    return QStringLiteral("application/x-lumis-tool");
}

/// One band of a command bar: a menu bar, a drop-down or pop-up menu, or a toolbar, and its own
/// copies of its tools.
struct CommandBand
{
    QString name;
    QString caption;
    BandKind kind = BandKind::PopUp;
    bool isUserBand = false;   ///< created by the user in the customization dialog
    QWidget *widget = nullptr; ///< the QMenuBar, QMenu or QToolBar that shows the band
    QList<QAction *> tools;

    /// The band's copy of tool \a toolName (its objectName), or nullptr.
    QAction *tool(QStringView toolName) const;
};

/// The main window's command bar: its bands and tools built from the design tables over Qt's
/// menu bar, menus and toolbar. Every tool copy is a QAction of its own (objectName = tool
/// name); a click on any copy is reported by name. The copies on the bars (the menus and the
/// toolbars, the user's included) share one enabled state, set with setToolEnabled; a pop-up
/// band's copies keep their own.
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

    /// Enables or disables tool \a toolName: every copy on the menus and toolbars, so a copy
    /// the user put on a bar cannot run a command the program holds back. Copies added later
    /// start in the same state.
    void setToolEnabled(QStringView toolName, bool enabled);

    /// Shows band \a bandName as a pop-up menu at \a globalPlace, a point of the screen.
    void popUp(QStringView bandName, const QPoint &globalPlace) const;

    /// The layout version carried by tool "VersaoAtual" of band "mnuControleVersaoActiveBar".
    int VersaoAtual() const;

    /// The bands a user sees and customises as bars: the menu bar and the toolbars.
    std::vector<const CommandBand *> bars() const;

    /// Creates a new, empty toolbar captioned \a caption and returns its name.
    QString addUserBand(const QString &caption, const QString &bandName = QString());
    /// Gives toolbar \a bandName the caption \a caption.
    void renameBand(QStringView bandName, const QString &caption);
    /// Removes toolbar \a bandName, which the user created.
    void deleteUserBand(QStringView bandName);
    /// Gives toolbar \a bandName its design caption and tools again.
    void resetBand(QStringView bandName);

    /// Appends a copy of tool \a toolName to toolbar \a bandName; returns it.
    QAction *addToolToBand(QStringView bandName, QStringView toolName);
    /// The tools of \a band in order, "|" standing for a separator.
    static QStringList toolList(const CommandBand &band);
    /// Replaces the tools of toolbar \a bandName with \a tools (names and "|"); names that the
    /// band may not hold are skipped.
    void setToolList(QStringView bandName, const QStringList &tools);
    /// Whether tool \a toolName may stand in toolbar \a bandName: a tool with a category, or one
    /// of the band's design tools.
    bool acceptsTool(QStringView bandName, QStringView toolName) const;

    /// Whether \a action is a copy of one of the bar's tools whose click reports a command
    /// (toolClicked), not one that only opens a band.
    bool runsCommand(const QAction &action) const;

    /// The copies whose shortcut answers while the main window is active.
    QList<QAction *> keyboardTools() const;

Q_SIGNALS:
    /// A copy of tool \a toolName was clicked (or its shortcut pressed).
    void toolClicked(const QString &toolName);
    /// A bar was created, renamed, deleted, reset, shown or hidden.
    void barsChanged();

private:
    void createBandWidget(CommandBand &band);
    void fillBand(CommandBand &band, QStringView toolList);
    void rebuildBand(CommandBand &band, const QStringList &tools);
    QAction *createTool(const CommandBand &band, QStringView toolName);
    QAction *appendToolCopy(CommandBand &band, QStringView toolName);
    QList<QAction *> barCopies(QStringView toolName) const;
    CommandBand *toolBarBand(QStringView bandName);
    bool eventFilter(QObject *watched, QEvent *event) override;

    QMainWindow *m_window;
    std::vector<CommandBand> m_bands;
};

} // namespace Lumis
