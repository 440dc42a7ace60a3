#include "gui/app/frmMDI.h"

#include "accessibility/ClientAreaAccessible.h"
#include "accessibility/ComboBoxAccessible.h"
#include "accessibility/LineEditAccessible.h"
#include "accessibility/MdiFrameAccessible.h"
#include "accessibility/MenuItemAccessible.h"
#include "accessibility/PlainTextEditAccessible.h"
#include "accessibility/SpokenNotice.h"
#include "accessibility/ToolBarButtonAccessible.h"
#include "accessibility/ViewportAccessible.h"
#include "core/common/Twips.h"
#include "gui/app/DesktopCalculator.h"
#include "gui/app/FocusScroller.h"
#include "gui/app/frmSobre.h"
#include "gui/auxiliary/AuxProgram.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/commandbar/CommandBarLayout.h"
#include "gui/commandbar/CustomizeBarsDialog.h"
#include "gui/common/ApplicationTitle.h"
#include "gui/common/CloseRequestHold.h"
#include "gui/common/EnterKey.h"
#include "gui/common/FormLookup.h"
#include "gui/common/MenuFirstItem.h"
#include "gui/common/ModalSeam.h"
#include "gui/common/RecordPanel.h"
#include "gui/common/RunState.h"
#include "gui/common/ScreenPointer.h"
#include "gui/common/WarningBox.h"
#include "gui/document/DocumentCommands.h"
#include "gui/document/DocumentTextView.h"
#include "gui/document/frmDocument.h"
#include "gui/search/FindTool.h"
#include "gui/tables/TableCommands.h"
#include "gui/tables/TableTools.h"
#include "gui/tables/frmLocalizar.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDBusConnection>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>

namespace Lumis {

namespace {

// The tools that need an open document, in the order they are switched; every tool of band
// "mnuEditar" follows them.
constexpr QStringView documentTools[]
        = {u"Fechar", u"Salvar", u"SalvarComo", u"Propriedades", u"Localizar", u"Copiar"};

// The tool that closes the window.
const QString CloseTool = QStringLiteral("Sair");

QPointer<frmMDI> &theInstance()
{
    static QPointer<frmMDI> window;
    return window;
}

// The frame of a record dialog or panel under the document. A QMdiSubWindow activates itself
// as it or its widget is shown, passing the focus to the panel's remembered box and taking it
// from the document; the caret shows a panel for each record it reaches, so a panel shown
// leaves the focus where it is, and is activated only as the focus enters it.
class PanelFrame : public QMdiSubWindow
{
public:
    using QMdiSubWindow::QMdiSubWindow;

protected:
    void showEvent(QShowEvent *event) override { QWidget::showEvent(event); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget() && event->type() == QEvent::Show)
            return false;
        return QMdiSubWindow::eventFilter(watched, event);
    }
};

// A document window or record dialog may sit in an MDI frame of its own; that frame is what moves.
QWidget *movableFrame(QWidget *window)
{
    auto *subWindow = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    return subWindow ? static_cast<QWidget *>(subWindow) : window;
}

// Qt's menu bar takes the keys, its first title current, as Alt is pressed and released alone in
// its window, and gives them back at the next; it has no call that does so.
void enterAsAltDoes(QMenuBar &bar)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(bar.window(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(bar.window(), &release);
}

// Where Qt sends the keys of the window system: to the pop-up open, else to the focus.
QWidget *widgetTakingKeys()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

bool isAltPress(const QEvent &event)
{
    return (event.type() == QEvent::ShortcutOverride || event.type() == QEvent::KeyPress)
           && static_cast<const QKeyEvent &>(event).key() == Qt::Key_Alt;
}

// A screen reader that listens to the keyboard has Qt's bridge hold each key the window system
// brings and hand it over again, not marked as the window system's, once the reader lets it
// through. By then Qt has answered the window system's press in part: the menu bar has armed
// itself for Alt, and Qt's shortcuts have taken the keys that followed. So when the window
// system's release comes before the press handed over again, the bar, which takes the keys at the
// release after each press, toggles twice, into itself and straight back out; and when the
// chord's letter has opened one of the bar's menus (Alt+A sent at once, as voice-control tools and
// macros send a chord), the press handed over reaches that menu, which closes at Alt. The press
// handed over again is dropped, whole, once the bar has answered that Alt.
class MenuBarTakesAltOnce : public QObject
{
public:
    explicit MenuBarTakesAltOnce(QMenuBar &bar)
        : QObject(&bar)
        , m_bar(bar)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Where the keys go, before the press goes up to the window, where the bar arms.
        if (!isAltPress(*event) || watched != widgetTakingKeys())
            return false;
        if (event->spontaneous()) {
            // The window system's press comes as a shortcut override first, and as a press only
            // where no reader holds it.
            m_pressHeld = event->type() == QEvent::ShortcutOverride;
            m_barHadKeysAtPress = m_bar.hasFocus();
            return false;
        }
        const bool barAnsweredIt = m_pressHeld && m_bar.hasFocus() != m_barHadKeysAtPress;
        if (event->type() == QEvent::KeyPress)
            m_pressHeld = false;
        if (barAnsweredIt)
            event->accept(); // goes no further up
        return barAnsweredIt;
    }

private:
    QMenuBar &m_bar;
    bool m_barHadKeysAtPress = false;
    bool m_pressHeld = false;
};

} // namespace

frmMDI *frmMDI::instance()
{
    if (!theInstance())
        theInstance() = new frmMDI;
    return theInstance();
}

frmMDI::frmMDI()
    : NamedWindow(this)
    , m_activeBar(new CommandBar(this))
    , m_mdiArea(new QMdiArea(this))
    , m_calculator(new DesktopCalculator(this))
{
    setObjectName(QStringLiteral("frmMDI"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(applicationTitle());
    // Enter in a box of any of the program's windows presses that window's default button.
    EnterReachesWindow::install(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    // Its frames are told focused only as they hold the focus, not for a control inside.
    MdiFrameAccessible::install();
    // The area, unnamed while a file is open, and a page stack, as the find window's, are passed
    // in silence on the way into a control inside.
    ClientAreaAccessible::install();
    // Every box of the program and of the Qt dialogs it opens is read whole, once as Tab enters
    // it; a read-only box or text panel refuses what a reader writes.
    LineEditAccessible::install();
    PlainTextEditAccessible::install();
    // A click on a text reaches a reader as the text, not as the viewport it is drawn in.
    ViewportAccessible::install();
    // Every box that chooses from a list is read with its value, and says the value the keys
    // give it.
    ComboBoxAccessible::install([](const QString &value) { instance()->announce(value); });
    // A menu item or toolbar button whose command is refused offers a reader no press, so a
    // voice tool's press of it is answered a failure rather than done.
    setCommandRefusal([window = QPointer(this)](const QAction &tool) {
        return window && window->refusesCommandOf(tool);
    });
    MenuItemAccessible::install();
    ToolBarButtonAccessible::install();
    // Every menu, Qt's of a box too, opens at an item a reader is told.
    openEveryMenuAtItsFirstItem(this);
    // F10, which desktops give the menu bar, leads to it as Alt does: from this window, not from
    // a tool window over it, where the main window's shortcuts answer too but Alt does not.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, [this] {
        if (isActiveWindow())
            enterAsAltDoes(*menuBar());
    });
    new MenuBarTakesAltOnce(*menuBar());
    // A record dialog below the document stays within reach in a small window.
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A box or button that Tab or the program focuses there is scrolled into view.
    new FocusScroller(m_mdiArea);
    // The area's name tells what it shows only while no document is open (focusWithoutDocument);
    // a lookup-table window shown over it leaves it.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](const QMdiSubWindow *shown) {
        if (shown && frmDocument::loaded())
            m_mdiArea->setAccessibleName(QString());
    });
    setCentralWidget(m_mdiArea);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    createStatusPanels();
    m_notice = new SpokenNotice(statusBar());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        resize(available.size() * 3 / 4);
        move(available.center() - rect().center());
    }
    connect(m_activeBar, &CommandBar::toolClicked, this, &frmMDI::runTool);
    registerOwnTools();
    // Without a session bus or the auxiliary program the window loads all the same.
    gcAux = AuxProgram::create(QDBusConnection::sessionBus());
    // The layout version is known before any layout file is named.
    modGeneral::glVersaoLayout = m_activeBar->VersaoAtual();
    // A missing or unreadable layout leaves the design layout in force.
    restoreCommandBarLayout(*this, *m_activeBar, layoutFolder(), modGeneral::glVersaoLayout);
}

frmMDI::~frmMDI() = default;

QString frmMDI::Nome() const
{
    return QStringLiteral("frmMDI");
}

void frmMDI::createStatusPanels()
{
    // The panels stand side by side at their own widths in a strip as wide as the bar, which
    // cuts off whatever passes its right edge: a narrow window shows fewer panels, never
    // panels drawn over each other.
    auto *strip = new QWidget(statusBar());
    strip->setObjectName(QStringLiteral("StatusPanels"));
    strip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    for (int panel = 1; panel <= int(m_panelWidths.size()); ++panel) {
        auto *label = new QLabel(strip);
        label->setObjectName(QStringLiteral("Panel%1").arg(panel));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        m_panels.append(label);
    }
    strip->setFixedHeight(m_panels.first()->sizeHint().height());
    statusBar()->addPermanentWidget(strip, 1);
    m_panelWidths[0] = std::max(m_panelWidths[0], double(pixelsToTwips(widestLinePanelWidth())));
    applyStatusPanelWidths();
}

int frmMDI::widestLinePanelWidth() const
{
    QLabel *linePanel = m_panels.first();
    const QString designText = linePanel->text();
    linePanel->setText(QStringLiteral("Linha: ") + QLocale().toString(9999999));
    const int width = linePanel->sizeHint().width();
    linePanel->setText(designText);
    return width;
}

void frmMDI::applyStatusPanelWidths()
{
    int left = 0;
    for (int index = 0; index < m_panels.size(); ++index) {
        const int width = twipsToPixels(m_panelWidths[std::size_t(index)]);
        m_panels[index]->setGeometry(left, 0, width, m_panels[index]->parentWidget()->height());
        left += width;
    }
}

void frmMDI::setPanelText(int panel, const QString &text)
{
    Q_ASSERT(panel >= 1 && panel <= m_panels.size());
    m_panels[panel - 1]->setText(text);
}

void frmMDI::announce(const QString &message)
{
    m_notice->say(message);
}

QString frmMDI::panelText(int panel) const
{
    Q_ASSERT(panel >= 1 && panel <= m_panels.size());
    return m_panels[panel - 1]->text();
}

double frmMDI::panelWidth(int panel) const
{
    Q_ASSERT(panel >= 1 && panel <= m_panels.size());
    return m_panelWidths[std::size_t(panel - 1)];
}

void frmMDI::AcertaMenuArquivo(bool pValue)
{
    for (QStringView tool : documentTools)
        m_activeBar->setToolEnabled(tool, pValue);
    for (const QAction *tool : m_activeBar->band(u"mnuEditar")->tools)
        m_activeBar->setToolEnabled(tool->objectName(), pValue);
}

void frmMDI::focusWithoutDocument()
{
    m_mdiArea->setAccessibleName(QStringLiteral("Nenhum arquivo aberto"));
    m_mdiArea->setFocus(Qt::OtherFocusReason);
}

void frmMDI::ExibePopUp(const QPoint &globalPlace)
{
    m_activeBar->popUp(u"mnuPopUp", globalPlace);
}

void frmMDI::ExibePopupTab(const QString &pNomeForm, const QPoint &globalPlace)
{
    modGeneral::gsTabelaAtiva = pNomeForm;
    m_activeBar->popUp(u"mnuPopupTab", globalPlace);
}

void frmMDI::ExibeLocalizar(const QString &pNomeForm, bool pUsaIndex)
{
    // The grid search dialog is loaded on first use and kept loaded (hidden) afterwards.
    auto *dialog
            = qobject_cast<frmLocalizar *>(modGeneral::RetornaForm(QStringLiteral("frmLocalizar")));
    if (!dialog)
        dialog = new frmLocalizar(this);
    dialog->setSNomeFormPai(pNomeForm);
    dialog->Exibir(pUsaIndex);
    dialog->show();
}

void frmMDI::setToolAction(const QString &toolName, std::function<void()> action)
{
    m_toolActions.insert(toolName, std::move(action));
}

void frmMDI::runTool(const QString &toolName)
{
    // A reader's or voice tool's press reaches the tools while a command waits for a question, a
    // file dialog or a read, as the keys and the mouse, held back meanwhile, do not. Run there,
    // it would unload or replace the document, or close the window, under the command that holds
    // them: it is refused, as Qt refuses the window system's close while a box waits.
    if (refusesTools())
        return;
    const QScopedValueRollback underWay(m_commandUnderWay, toolName);
    ScreenPointer::setHourglass();
    // A copy of the action: it may replace its own registration or unload this window.
    if (const auto action = m_toolActions.value(toolName))
        action();
    ScreenPointer::setDefault();
}

bool frmMDI::refusesTools() const
{
    return !m_commandUnderWay.isEmpty();
}

bool frmMDI::refusesCommandOf(const QAction &tool) const
{
    return refusesTools() && m_activeBar->runsCommand(tool);
}

void frmMDI::registerOwnTools()
{
    setToolAction(QStringLiteral("Sobre"), [this] {
        frmSobre about(this);
        ModalSeam::exec(about);
    });
    setToolAction(CloseTool, [this] { close(); });
    setToolAction(QStringLiteral("Calculadora"), [this] { ExibeCalculadora(); });
    setToolAction(QStringLiteral("Calendario"), [this] {
        // The wait for the program lets events through: a close asked during the wait acts once
        // the calendar is shown, or once the message that it is not available has been
        // answered. A close asked while that message shows is ignored, as a close of any window
        // that a box blocks is.
        CloseRequestHold().holdDuring([this] {
            if (!gcAux || !gcAux->ExibeCalendario(QStringLiteral("LUMIS")).isValid())
                modGeneral::Mensagem(QStringLiteral("O calendário não está disponível."));
        });
    });
    registerDocumentTools(*this);
    registerTableTools(*this);
    registerFindTool(*this);
    // clang-format off
    const std::pair<QString, QString> tableCommands[] = {
        {QStringLiteral("CopiarTab"),    QStringLiteral("Copiar")},
        {QStringLiteral("LocalizarTab"), QStringLiteral("Localizar")},
        {QStringLiteral("SortAscTab"),   QStringLiteral("SortAsc")},
        {QStringLiteral("SortDescTab"),  QStringLiteral("SortDesc")},
    };
    // clang-format on
    for (const auto &[tool, command] : tableCommands) {
        setToolAction(tool, [this, command = command] {
            ExecutaComandoTabela(modGeneral::gsTabelaAtiva, command);
        });
    }
}

void frmMDI::ExibeCalculadora()
{
    m_calculator->show();
}

CustomizeBarsDialog *frmMDI::showCustomizeBars()
{
    if (!m_customizeBars) {
        m_customizeBars = new CustomizeBarsDialog(m_activeBar, this);
        m_customizeBars->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_customizeBars->show();
    m_customizeBars->raise();
    m_customizeBars->activateWindow();
    return m_customizeBars;
}

QMenu *frmMDI::createPopupMenu()
{
    QMenu *menu = QMainWindow::createPopupMenu();
    if (!menu)
        menu = new QMenu(this);
    menu->addSeparator();
    QAction *customize = menu->addAction(QStringLiteral("Personalizar..."));
    customize->setObjectName(QStringLiteral("Personalizar"));
    connect(customize, &QAction::triggered, this, &frmMDI::showCustomizeBars);
    return menu;
}

bool frmMDI::ExecutaComandoTabela(const QString &nomeForm, const QString &comando)
{
    auto *target = dynamic_cast<TableCommands *>(modGeneral::RetornaForm(nomeForm));
    if (!target)
        return false;
    if (comando == u"Copiar")
        target->Copia();
    else if (comando == u"SortAsc")
        target->Classifica(true);
    else if (comando == u"SortDesc")
        target->Classifica(false);
    else if (comando == u"Localizar")
        target->ExibirLocalizar();
    else
        return false;
    return true;
}

bool frmMDI::event(QEvent *event)
{
    // Taking the focus back (a file dialog cancelled), the window would hand it to the first
    // control that takes it, in a panel the closed file left.
    if (event->type() == QEvent::WindowActivate && !frmDocument::loaded())
        focusWithoutDocument();
    return QMainWindow::event(event);
}

void frmMDI::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (isMinimized())
        return;
    if (const auto widths
        = resizedStatusPanels(pixelsToTwips(frameGeometry().width()), m_panelWidths)) {
        m_panelWidths = *widths;
        applyStatusPanelWidths();
    }
    layOutDocumentAndDialog(modGeneral::gfrmTRAtual);
}

void frmMDI::layOutDocumentAndDialog(QWidget *dialog)
{
    // Measured without scroll bars, so that windows laid out to fit show none.
    const QSizeF client = pixelsToTwips(QRect(QPoint(), m_mdiArea->maximumViewportSize())).size();
    if (!dialog) {
        layOutDocumentWindow(layOutDocumentAlone(client));
        return;
    }
    QWidget *dialogFrame = movableFrame(dialog);
    const DocumentLayout layout = layOutDocument(client, pixelsToTwips(dialogFrame->geometry()));
    layOutDocumentWindow(layout.document);
    dialogFrame->setGeometry(inScrolledArea(layout.dialog));
    const auto *panel = dynamic_cast<const RecordPanel *>(dialog);
    if (!panel)
        return;
    QWidget *helpFrame = panel->helpFrame();
    QWidget *helpText = panel->helpText();
    const double frameWidth = helpFrameWidth(layout.dialog.width(), pixelsToTwips(helpFrame->x()));
    helpFrame->resize(twipsToPixels(frameWidth), helpFrame->height());
    helpText->resize(twipsToPixels(helpTextWidth(frameWidth, pixelsToTwips(helpText->x()))),
                     helpText->height());
}

void frmMDI::addHiddenDialog(QWidget *dialog)
{
    // A hidden subwindow would otherwise stay without a size, and its layout shrink the dialog
    // to it when shown.
    const QSize designed = dialog->size();
    auto *frame = new PanelFrame(m_mdiArea->viewport(), Qt::FramelessWindowHint);
    // Tab wrapping round the dialog would otherwise stop on the frame on the way, and a screen
    // reader would name an empty frame for the first box; a click on a blank spot still enters
    // the dialog through it.
    frame->setFocusPolicy(Qt::ClickFocus);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWidget(dialog);
    m_mdiArea->addSubWindow(frame);
    frame->hide();
    frame->resize(designed);
}

void frmMDI::layOutDocumentWindow(const QRectF &geometry)
{
    auto *document
            = qobject_cast<frmDocument *>(modGeneral::RetornaForm(QStringLiteral("frmDocument")));
    if (!document)
        return;
    const QRect documentGeometry = inScrolledArea(geometry);
    movableFrame(document)->setGeometry(documentGeometry);
    // The document's own size follows its frame only later, so take the size given here.
    const QRect inside(QPoint(0, 0), documentGeometry.size());
    document->Frame1()->setGeometry(inside);
    document->rtfText()->setGeometry(inside);
}

QRect frmMDI::inScrolledArea(const QRectF &twips) const
{
    // The MDI area scrolls by moving its windows: a layout made while it is scrolled starts
    // where the scroll bars have moved the area's origin, so the view stays where it was.
    const QPoint origin(-m_mdiArea->horizontalScrollBar()->value(),
                        -m_mdiArea->verticalScrollBar()->value());
    return twipsToPixels(twips).translated(origin);
}

bool frmMDI::unloadOtherWindows()
{
    // The document asks first whether to save its changes: a close it refuses (a failed save)
    // finds every other window as the user left it, a record dialog in edit mode included, so
    // the edit can be cancelled and the document saved elsewhere.
    if (frmDocument *document = frmDocument::loaded(); document && !document->unload())
        return false;
    for (NamedWindow *window : NamedWindow::loadedWindows()) {
        // An earlier window's unload may already have unloaded this one.
        if (window == this || !NamedWindow::loadedWindows().contains(window))
            continue;
        if (!window->unload())
            return false;
    }
    return true;
}

void frmMDI::closeEvent(QCloseEvent *event)
{
    // The window's close, whoever asks for it (Sair, the window manager, a reader), is the close
    // tool's command, refused while another waits (see runTool()).
    if (refusesTools() && m_commandUnderWay != CloseTool) {
        event->ignore();
        return;
    }
    const QScopedValueRollback closing(m_commandUnderWay, CloseTool);
    // A window that refuses to close (a save the user cancelled) keeps the program running.
    if (!unloadOtherWindows()) {
        event->ignore();
        return;
    }
    m_calculator->closeOwn();
    const QString layoutPath
            = QDir(layoutFolder()).filePath(layoutFileName(modGeneral::glVersaoLayout));
    if (!saveCommandBarLayout(*this, *m_activeBar, layoutPath))
        qWarning("The command bar's layout could not be saved to %s", qPrintable(layoutPath));
    QMainWindow::closeEvent(event);
}

} // namespace Lumis
