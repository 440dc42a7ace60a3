#pragma once

#include "gui/app/MainWindowLayout.h"
#include "gui/common/NamedWindow.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;

namespace Lumis {

class AuxProgram;
class CommandBar;
class CustomizeBarsDialog;
class DesktopCalculator;
class SpokenNotice;

/// The program's main window: the MDI area that holds the document and its record dialog, the
/// command bar whose tool clicks dispatch every command, and the five-panel status bar.
///
/// The status panels stand side by side in one strip cut off at the bar's right edge, never
/// drawn over each other; panel 1 widens when its font needs it for a seven-digit line number.
/// The MDI area shows scroll bars as needed, so a record dialog stays reachable in a small
/// window, and scrolls to the widget inside it that takes the keyboard focus. The window wires its
/// own tools: Sobre, Sair and the table tools CopiarTab, LocalizarTab, SortAscTab and SortDescTab,
/// which act on the lookup-table window named by modGeneral::gsTabelaAtiva through its
/// TableCommands. Closing the window asks the document first whether to save its changes; a
/// close that the document refuses (a save that failed) leaves every window as it was.
class frmMDI
    : public QMainWindow
    , public NamedWindow
{
    Q_OBJECT

public:
    /// The one main window, created (loaded) on first use.
    static frmMDI *instance();
    ~frmMDI() override;

    CommandBar *ActiveBar() const { return m_activeBar; }
    QStatusBar *StatusBar1() const { return statusBar(); }
    QMdiArea *mdiArea() const { return m_mdiArea; }

    /// Writes \a text into status panel \a panel (1 to 5).
    void setPanelText(int panel, const QString &text);
    QString panelText(int panel) const;
    /// Width in twips of status panel \a panel (1 to 5).
    double panelWidth(int panel) const;
    /// Has a screen reader speak \a message as the status bar's news, the focus left where it is.
    void announce(const QString &message);
    /// What announce() speaks through.
    SpokenNotice &notice() const { return *m_notice; }

    /// Enables or disables the tools that need an open document.
    void AcertaMenuArquivo(bool pValue);
    /// With no document open, gives the focus to the empty document area, named for what it
    /// shows: a keyboard user acts from the main window (its menus, Ctrl+O) and a reader hears
    /// where they are. Without it nothing would hold the focus once a file closed.
    void focusWithoutDocument();

    /// Shows band "mnuPopUp" as a pop-up menu at \a globalPlace, a point of the screen.
    void ExibePopUp(const QPoint &globalPlace);

    /// Remembers \a pNomeForm as the active lookup table and shows band "mnuPopupTab" at
    /// \a globalPlace.
    void ExibePopupTab(const QString &pNomeForm, const QPoint &globalPlace);

    /// Opens the grid search dialog "frmLocalizar" on the window named \a pNomeForm: the one
    /// frmLocalizar, created on first use, is bound to that window and shown.
    void ExibeLocalizar(const QString &pNomeForm, bool pUsaIndex);

    QString Nome() const override;

    /// Makes a click on tool \a toolName (any copy) run \a action, under the hourglass. A tool
    /// without an action does nothing, and so does any tool, and the window's close, while
    /// another tool's action runs (the window's close counts as tool "Sair"'s).
    void setToolAction(const QString &toolName, std::function<void()> action);

    /// Lays out the document window and the record dialog \a dialog in the MDI area; without a
    /// dialog, the document window alone. A widget inside a QMdiSubWindow moves with its frame.
    /// A dialog that is a RecordPanel has its help frame stretched to its right edge.
    void layOutDocumentAndDialog(QWidget *dialog);
    /// Adds the record dialog or panel \a dialog, hidden, to the MDI area in a frameless
    /// subwindow of the dialog's own size, the width that layOutDocumentAndDialog() keeps in a
    /// window too narrow to widen it.
    void addHiddenDialog(QWidget *dialog);

    /// Shows the command bar's customization dialog (one at a time) and returns it.
    CustomizeBarsDialog *showCustomizeBars();

    /// The calculator that tool "Calculadora" starts.
    DesktopCalculator *calculator() const { return m_calculator; }

    /// The bars' context menu: show or hide each bar, and customise them.
    QMenu *createPopupMenu() override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    frmMDI();
    void createStatusPanels();
    void applyStatusPanelWidths();
    /// The width in pixels that panel 1 needs for a line number of seven digits.
    int widestLinePanelWidth() const;
    void registerOwnTools();
    void runTool(const QString &toolName);
    /// Whether a tool's command is refused now: another tool's runs, waiting perhaps.
    bool refusesTools() const;
    /// Whether the command of \a tool, a copy on a menu or a toolbar, is refused now.
    bool refusesCommandOf(const QAction &tool) const;
    bool ExecutaComandoTabela(const QString &nomeForm, const QString &comando);
    bool unloadOtherWindows();
    void layOutDocumentWindow(const QRectF &geometry);
    /// \a twips as pixels of the MDI area's viewport, as it is scrolled now.
    QRect inScrolledArea(const QRectF &twips) const;
    void ExibeCalculadora();

    CommandBar *m_activeBar;
    QMdiArea *m_mdiArea;
    QList<QLabel *> m_panels;
    SpokenNotice *m_notice;
    StatusPanelWidths m_panelWidths = DesignStatusPanelWidths;
    QHash<QString, std::function<void()>> m_toolActions;
    /// The tool whose command runs, waiting perhaps (a question, a file dialog, a read); empty
    /// when none does.
    QString m_commandUnderWay;
    DesktopCalculator *m_calculator;
    QPointer<CustomizeBarsDialog> m_customizeBars;
    /// The auxiliary program's object while the window lives; none when the program cannot be
    /// reached.
    std::unique_ptr<AuxProgram> gcAux;
};

} // namespace Lumis
