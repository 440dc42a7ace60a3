#include "gui/document/frmDocument.h"

#include "accessibility/QuietPanelChange.h"
#include "accessibility/SpokenNotice.h"
#include "core/common/Blanks.h"
#include "core/dictionary/modConvenios.h"
#include "core/document/BackgroundLoad.h"
#include "core/document/DocumentState.h"
#include "core/document/TextDocument.h"
#include "core/document/modTRs.h"
#include "core/layouts/Navigation.h"
#include "core/layouts/legacy/LegacyDialogFields.h"
#include "core/versions/LayoutVersions.h"
#include "gui/app/frmMDI.h"
#include "gui/common/FormLookup.h"
#include "gui/common/RunState.h"
#include "gui/common/ScreenPointer.h"
#include "gui/common/WarningBox.h"
#include "gui/common/frmMsgBox.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/dialogs/RecordEditing.h"
#include "gui/document/DocumentTextView.h"
#include "gui/navigation/Navigators.h"
#include "gui/document/modDocument.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace Lumis {

using namespace Qt::StringLiterals;

namespace {

QPointer<frmDocument> &theInstance()
{
    static QPointer<frmDocument> window;
    return window;
}

/// The version as the user reads it: "14202" reads 142/02, "6698" reads 66/98.
QString versionLabel(const QString &versionName)
{
    const LayoutVersion *version = layoutVersionNamed(versionName);
    return version ? version->label.toString() : QString();
}

// Ctrl+Tab and Ctrl+Shift+Tab leave a text that keeps Tab for itself, and F6 (Shift+F6 back)
// moves between a window's panes: with two panes, the text and its record dialog, each leads to
// the other.
bool movesToTheOtherPane(const QKeyEvent &event)
{
    const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    return (tab && event.modifiers() & Qt::ControlModifier) || event.key() == Qt::Key_F6;
}

// The arrows, Page Up/Down, Home and End without Shift, and the keys the text turns into Right
// and Left whatever the Shift (Tab, Shift+Tab, Backspace, Delete).
bool movesCaretWithoutSelecting(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        return DocumentTextView::movesCaret(event.key())
               && !(event.modifiers() & Qt::ShiftModifier);
    }
}

bool opensThePopUp(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Menu
           || (event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier);
}

// The name of the field at the 1-based \a column of a record \a recordKey of the open file's
// version, as its layout names it.
QString fieldNameAt(const QString &recordKey, int column)
{
    const LayoutVersion *version = layoutVersionNamed(modDocument::gsConvenio);
    if (version && version->legacy)
        return legacyFieldName(*version->legacy, recordKey, column);
    const std::shared_ptr<const clsConvenio> dictionary = modConvenios::gConvenio();
    const std::shared_ptr<const clsTR> tr
            = dictionary ? dictionary->Retorna_TR_Tipo(recordKey) : nullptr;
    const clsCampo *field = tr ? modConvenios::fieldUnderColumn(*tr, column, false) : nullptr;
    return field ? field->DenominacaoCampo : QString();
}

RecordDialog *shownRecordDialog()
{
    auto *dialog = qobject_cast<RecordDialog *>(modGeneral::gfrmTRAtual.data());
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// Qt hands the focus of a widget it hides on to the next widget that takes it, and the document's
// MDI frame takes it for the hidden window: a reader would be told the focus on that frame, which
// has no name and goes with the window, before the next window's text. Dropped before the panels
// that hold it are hidden, the focus goes nowhere until the next window takes it.
void dropFocusFrom(const QList<QWidget *> &panels)
{
    QWidget *focused = QApplication::focusWidget();
    const bool inside = focused && std::any_of(panels.cbegin(), panels.cend(), [&](QWidget *panel) {
                            return panel && (panel == focused || panel->isAncestorOf(focused));
                        });
    if (inside)
        focused->clearFocus();
}

} // namespace

// Built where it will be shown, before anything of it is told: a reader keeps the way to an
// object it first learns, and a window told as a top level of its own during a long read would
// leave the text outside the main window for it, its focus never heard. The frame is hidden until
// the file is read, and stays so as the main window shows.
frmDocument *frmDocument::instance()
{
    if (!theInstance()) {
        QMdiArea *area = frmMDI::instance()->mdiArea();
        auto *frame = new QMdiSubWindow(area->viewport(), Qt::FramelessWindowHint);
        frame->hide();
        area->addSubWindow(frame);
        theInstance() = new frmDocument(frame);
        frame->setWidget(theInstance());
    }
    return theInstance();
}

frmDocument *frmDocument::loaded()
{
    return theInstance();
}

frmDocument::frmDocument(QWidget *frame)
    : QWidget(frame)
    , NamedWindow(this)
    , m_document(new TextDocument(this))
    , m_frame(new QFrame(this))
    , m_rtfText(new DocumentTextView(*m_document, m_frame))
    , m_recordRefresh(new QTimer(this))
{
    setObjectName(u"frmDocument"_s);
    m_frame->setObjectName(u"Frame1"_s);
    m_rtfText->setObjectName(u"rtfText"_s);
    auto *frameLayout = new QVBoxLayout(m_frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(m_rtfText);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);

    // The keys between the text and the record dialog reach this filter before the MDI area's.
    qApp->installEventFilter(this);
    connect(m_rtfText, &DocumentTextView::clicked, this, &frmDocument::rtfText_Click);
    connect(m_rtfText, &DocumentTextView::rightButtonPressed, this,
            [this] { showPopUp(QCursor::pos()); });
    // The record dialog follows the text once the change is complete: a replace-all refills it
    // once, not at every replacement.
    m_recordRefresh->setSingleShot(true);
    m_recordRefresh->setInterval(0);
    connect(m_recordRefresh, &QTimer::timeout, this, &frmDocument::refreshRecordDialog);
    connect(m_document, &TextDocument::textChanged, this, &frmDocument::textChanged);
    connect(m_document, &TextDocument::selectionChanged, this,
            &frmDocument::forgetToldFieldOnOtherSelection);
    // Any other setting of the selection ends a run of vertical keys (a click, a horizontal key,
    // a search, a command), even one that selects the field the run reached again. A vertical key
    // notes where it left the caret once its own changes of the selection are made.
    connect(m_document, &TextDocument::selectionChanged, this,
            [this] { m_verticalRunLanding = -1; });
}

frmDocument::~frmDocument()
{
    if (activeDocument() == m_document)
        setActiveDocument(nullptr);
}

TextDocument &frmDocument::documento() const
{
    return *m_document;
}

QString frmDocument::Nome() const
{
    return objectName();
}

bool frmDocument::CarregaArquivo(const QString &pFileName)
{
    ScreenPointer::setHourglass();
    Result<DocumentBuffer> loaded = loadKeepingEventsRunning(pFileName);
    if (!loaded) {
        ScreenPointer::setDefault();
        modGeneral::Mensagem(modDocument::OpenFailureMessage + loaded.message());
        unloadDocument();
        return false;
    }
    m_document->setBuffer(std::move(loaded).value());
    setActiveDocument(m_document);
    m_document->setSelection(0, 2);

    const QString header = modGeneral::RetornaLinha(*m_document, 1);
    modDocument::gsConvenio = modTRs::IdentificaConvenio(modTRs::versionCode(header));
    if (modDocument::gsConvenio.isEmpty()) {
        modGeneral::Mensagem(u"Arquivo incorreto. Impossível identificar o Convênio."_s);
        unload();
        return false;
    }
    DocumentNavigators::buildDictionary(modDocument::gsConvenio);
    frmMDI::instance()->setWindowTitle(frmMDI::instance()->windowTitle() + u"  -  Arquivo: "_s
                                       + pFileName);
    frmMDI::instance()->setPanelText(4, u"Arquivo do convênio "_s
                                                + versionLabel(modDocument::gsConvenio));
    ScreenPointer::setDefault();
    return true;
}

void frmDocument::AtualizaPosicaoCursor()
{
    m_caretLine = modGeneral::RetornaLinhaAtual(*m_document);
    mCurrentColumn = modGeneral::RetornaColunaAtual(*m_document);
    m_caretRecordKey = modGeneral::RetornaTRLinhaAtual(*m_document);
    frmMDI::instance()->setPanelText(1, u"Linha: "_s + QLocale().toString(m_caretLine));
}

void frmDocument::showRecord(bool movedLeft)
{
    land([this, movedLeft] { selectCaretField(movedLeft); }, Landing::Move);
}

void frmDocument::jumpTo(qint64 start, qint64 length)
{
    land(
            [this, start, length] {
                m_document->setSelection(start, length);
                selectCaretField(false);
            },
            Landing::Jump);
}

void frmDocument::announceJump()
{
    announceFieldReached(Landing::Jump);
}

// The caret's and selection's moves of one landing are told to a reader once, where they end,
// and the notice naming the field after them: a reader speaks a selection change as the text
// left "desmarcado" and the text reached "selecionado", and the notice, spoken last, is what it
// ends on. The status bar and the record dialog follow the caret within the landing.
void frmDocument::land(const std::function<void()> &move, Landing landing)
{
    {
        // The focus that comes back to the text on the way hears where the caret lands.
        const QScopedValueRollback landingUnderWay(m_landing, true);
        {
            // The invalid-record panel says its message as it comes up, after the landing too.
            const SpokenNotice::Deferral notices(frmMDI::instance()->notice());
            const DocumentTextView::Landing marks(*m_rtfText);
            move();
        }
        announceFieldReached(landing);
    }
    DevolveFoco();
}

void frmDocument::selectCaretField(bool movedLeft)
{
    AtualizaPosicaoCursor();
    // A line of no known type, an empty one or a column outside every field selects nothing,
    // and then the caret is not inside a selected field that a vertical key would drop.
    m_fieldSelected = false;
    const QMetaObject::Connection fieldWatch
            = connect(m_document, &TextDocument::selectionChanged, this,
                      [this] { m_fieldSelected = m_document->selectionLength() > 0; });
    DocumentNavigators::navigator(modDocument::gsConvenio)(*m_document, m_caretLine, mCurrentColumn,
                                                           m_caretRecordKey, movedLeft);
    disconnect(fieldWatch);
}

// A reader hears the selected value alone; the help panel beside it names the field, which a
// sighted user reads at a glance, so a reader hears the name with the value. The name is that of
// the field selected, not read back from the panel: on the record key of a legacy version the
// panel shows the box the keyboard enters the dialog at. A jump is said even onto the field
// last named: the user asked to be taken somewhere, and hears where.
void frmDocument::announceFieldReached(Landing landing)
{
    const auto *dialog = qobject_cast<const RecordDialog *>(modGeneral::gfrmTRAtual.data());
    const std::pair<qint64, qint64> field = selectedSpan();
    const bool inField = dialog && field.second > 0;
    if (!inField)
        m_announcedField = {};
    if (landing != Landing::Jump && !inField)
        return;
    if (landing == Landing::Move && field == m_announcedField)
        return;
    m_leftUntold = false;
    QStringList said;
    if (landing == Landing::Jump)
        said << u"Linha "_s + QLocale().toString(modGeneral::RetornaLinhaAtual(*m_document));
    if (inField) {
        m_announcedField = field;
        const qint32 lineStart = modGeneral::RetornaInicioLinha(*m_document);
        said << fieldNameAt(modGeneral::RetornaTRLinhaAtual(*m_document),
                            int(field.first - lineStart) + 1)
             << trimBlanks(m_document->selectedText());
    }
    said.removeAll(QString());
    frmMDI::instance()->announce(said.join(u", "_s));
}

// A reader hears a selection the user makes (Shift+End) in place of the field it heard last, so
// the field selected again as the key goes up is told anew.
void frmDocument::forgetToldFieldOnOtherSelection()
{
    if (m_document->selectionLength() > 0 && selectedSpan() != m_announcedField)
        m_announcedField = {};
}

// A reader reads the text it returns to as its whole line at the caret, and the record line is
// long: the field is said first, so the user hears where the caret stands at once. Said before
// the text is told focused, as it is told after the focus event's handlers have run. A focus
// that comes back within a landing hears the landing's own words. Qt gives the focus back from a
// menu untold: one closed by Esc tells a reader the focus back after (MenuFirstItem), one closed
// by a chosen item hands it to the item's command, which may take it elsewhere.
void frmDocument::followTextFocus(const QEvent &event)
{
    if (event.type() == QEvent::FocusOut) {
        m_leftUntold = true;
        return;
    }
    if (event.type() != QEvent::FocusIn || !m_leftUntold || m_landing)
        return;
    const Qt::FocusReason reason = static_cast<const QFocusEvent &>(event).reason();
    if (reason == Qt::PopupFocusReason && !std::exchange(m_menuDismissed, false))
        return;
    // The click that gives the focus lands the caret where it is pressed, and says that field.
    if (reason == Qt::MouseFocusReason)
        return;
    m_leftUntold = false;
    announceFieldReached(Landing::Return);
}

void frmDocument::noteMenuDismissal(const QObject *watched, const QEvent &event)
{
    if (!qobject_cast<const QMenu *>(watched))
        return;
    if (event.type() == QEvent::KeyPress)
        m_menuDismissed = static_cast<const QKeyEvent &>(event).key() == Qt::Key_Escape;
    else if (event.type() == QEvent::MouseButtonPress)
        m_menuDismissed = false;
}

std::pair<qint64, qint64> frmDocument::selectedSpan() const
{
    return {m_document->selectionStart(), m_document->selectionLength()};
}

void frmDocument::rtfText_Click()
{
    showRecord(false);
}

void frmDocument::Posiciona()
{
    rtfText_Click();
}

void frmDocument::showLineCount()
{
    m_shownLineCount = modGeneral::RetornaTotalLinhas(*m_document);
    frmMDI::instance()->setPanelText(5,
                                     u"Total de Linhas: "_s + QLocale().toString(m_shownLineCount));
}

void frmDocument::textChanged()
{
    if (m_shownLineCount >= 0 && m_document->lineCount() != m_shownLineCount)
        showLineCount();
    m_recordRefresh->start();
}

void frmDocument::refreshRecordDialog()
{
    if (auto *dialog = qobject_cast<RecordDialog *>(modGeneral::gfrmTRAtual.data()))
        dialog->refreshFromDocument();
}

void frmDocument::DevolveFoco()
{
    if (m_caretLine == m_lastHandledLine)
        return;
    m_lastHandledLine = m_caretLine;
    m_rtfText->setFocus();
}

bool frmDocument::eventFilter(QObject *watched, QEvent *event)
{
    // Seen before the MDI area, whose own Ctrl+Tab would cycle through the hidden dialogs.
    if (event->type() == QEvent::KeyPress && watched != m_rtfText
        && movesToTheOtherPane(*static_cast<QKeyEvent *>(event))) {
        RecordDialog *dialog = shownRecordDialog();
        auto *widget = qobject_cast<QWidget *>(watched);
        if (dialog && widget && dialog->isAncestorOf(widget)) {
            m_rtfText->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    if (watched == m_rtfText->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *mouseEvent = static_cast<QMouseEvent *>(event);
        if (mouseEvent->button() == Qt::LeftButton) {
            landClick(*mouseEvent);
            return true;
        }
    }
    noteMenuDismissal(watched, *event);
    if (watched == m_rtfText) {
        followTextFocus(*event);
        if (event->type() == QEvent::KeyPress) {
            const auto *keyEvent = static_cast<QKeyEvent *>(event);
            // Their release lands elsewhere or means nothing here.
            if (leaveTheText(*keyEvent))
                return true;
            // Its move ends at its press, whatever becomes of its release: the focus may have
            // left the text (Ctrl+Tab while Down is still down, another window) or the release
            // may name another key (Shift let go first turns Shift+Tab's release into Tab's).
            if (movesCaretWithoutSelecting(*keyEvent)) {
                moveByKey(*keyEvent);
                return true;
            }
            m_keysPressedHere.insert(keyEvent->key());
            return false;
        }
        // A key pressed elsewhere (the Enter that closed a message box) moves nothing here.
        if (event->type() == QEvent::KeyRelease) {
            const auto *keyEvent = static_cast<QKeyEvent *>(event);
            if (!keyEvent->isAutoRepeat() && m_keysPressedHere.remove(keyEvent->key()))
                handleKeyRelease(keyEvent->key());
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool frmDocument::leaveTheText(const QKeyEvent &event)
{
    if (movesToTheOtherPane(event)) {
        if (RecordDialog *dialog = shownRecordDialog())
            dialog->focusCurrentBox(Qt::ShortcutFocusReason);
        return true;
    }
    if (RecordDialog::leadsToFieldHelp(event)) {
        if (RecordDialog *dialog = shownRecordDialog())
            dialog->focusHelpText(m_rtfText);
        return true;
    }
    if (opensThePopUp(event)) {
        // The wheel scrolls without moving the caret: the menu opens where the user sees it.
        m_rtfText->ensureVisible(m_document->caretPosition());
        showPopUp(m_rtfText->caretPlace());
        return true;
    }
    return false;
}

// The press does what the key's press and release did one after the other: the caret moves,
// and the field under the caret's column where it lands is selected and its record shown.
void frmDocument::moveByKey(const QKeyEvent &event)
{
    land(
            [this, &event] {
                moveCaretForKey(event);
                selectFieldReachedByKey(event.key());
            },
            Landing::Move);
}

// Tab and Backspace first select the field under the caret's column again, so that the caret
// leaves it from its end (Tab) or start (Backspace) and reaches the field after or before it.
void frmDocument::moveCaretForKey(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        selectCaretField(true);
        m_rtfText->moveCaretByKey(Qt::Key_Left, Qt::NoModifier);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        selectCaretField(false);
        m_rtfText->moveCaretByKey(Qt::Key_Right, Qt::NoModifier);
        return;
    case Qt::Key_Delete:
        m_rtfText->moveCaretByKey(Qt::Key_Left, Qt::NoModifier);
        return;
    default:
        if (DocumentTextView::movesVertically(event.key()) && m_fieldSelected) {
            m_document->setSelection(verticalKeyStart(), 0);
            m_fieldSelected = false;
        }
        m_rtfText->moveCaretByKey(event.key(), event.modifiers());
    }
}

void frmDocument::landClick(const QMouseEvent &event)
{
    land(
            [this, &event] {
                m_document->moveCaret(m_rtfText->positionAt(event.position().toPoint()),
                                      event.modifiers() & Qt::ShiftModifier);
                selectCaretField(false);
            },
            Landing::Move);
}

// The first vertical key drops the field selection so that the caret keeps its column inside
// the field (the only column of a one-character field, whose next column belongs to the next
// field). The keys after it go on from where the last one left the caret, not from the field
// selected there: a record of another type has other fields under that column.
qint64 frmDocument::verticalKeyStart() const
{
    if (m_verticalRunLanding >= 0)
        return m_verticalRunLanding;
    const qint64 inside = std::min<qint64>(m_document->selectionLength() - 1, 1);
    return m_document->selectionStart() + inside;
}

// A key that selects (Shift and an arrow) shows the record as it is let go.
void frmDocument::handleKeyRelease(int key)
{
    land([this, key] { selectFieldReachedByKey(key); }, Landing::Move);
}

void frmDocument::selectFieldReachedByKey(int key)
{
    const qint64 landing = m_document->caretPosition();
    selectCaretField(key == Qt::Key_Left);
    m_verticalRunLanding = DocumentTextView::movesVertically(key) ? landing : -1;
}

void frmDocument::showPopUp(const QPoint &globalPlace)
{
    m_rtfText->viewport()->setCursor(Qt::ArrowCursor);
    frmMDI::instance()->ExibePopUp(globalPlace);
    m_rtfText->viewport()->setCursor(Qt::IBeamCursor);
}

bool frmDocument::confirmClose()
{
    if (!modDocument::gbAlterado)
        return true;
    const QString question = u"O arquivo "_s + modGeneral::gsArquivo + u" foi alterado."_s
                             + u"\r\n"_s + u"Deseja salvar estas alterações?"_s;
    if (frmMsgBox::SimNao(question, false) == 6)
        return modDocument::SalvaArquivo();
    modDocument::gbAlterado = false;
    return true;
}

void frmDocument::closeEvent(QCloseEvent *event)
{
    // A save that failed keeps the document open and modified: closing would lose the changes.
    if (!confirmClose()) {
        event->ignore();
        return;
    }
    unloadDocument();
    event->accept();
}

// A reader is told the window and its record dialog hidden, once each, not each box the dialog
// holds: with those, and the file dialog an open shows next, it would get more than it takes.
// Record dialogs live for the whole run: the current one is hidden, not destroyed.
void frmDocument::hideWithRecordDialog()
{
    QWidget *recordDialog = modGeneral::gfrmTRAtual.data();
    QWidget *recordFrame = recordDialog ? DocumentNavigators::frameOf(recordDialog) : nullptr;
    const QuietPanelChange hiding({this, recordFrame});
    dropFocusFrom({this, recordFrame});
    hide();
    if (recordFrame)
        recordFrame->hide();
}

void frmDocument::unloadDocument()
{
    if (!modDocument::gsConvenio.isEmpty()) {
        // A record being changed goes with its file, as "Cancelar" drops it: the next file
        // finds its dialog in view mode, as a dialog loaded anew starts.
        if (RecordDialog *editing = modGeneral::recordInEdit())
            editing->cmdCancelar_Click();
        hideWithRecordDialog();
        modGeneral::DescarregaForm(u"frmFind"_s);
        modGeneral::DescarregaForm(u"frmVerificacoes"_s);
        QApplication::processEvents();
    }
    theInstance() = nullptr;
    setActiveDocument(nullptr);
    // The text goes now, not with the window: the next open reads its file in a nested event
    // loop, where the deferred deletion cannot run, and both texts would be held at once.
    releaseInBackground(m_document->takeBuffer());
    modGeneral::gfrmTRAtual = nullptr;
    for (const int panel : {1, 4, 5})
        frmMDI::instance()->setPanelText(panel, QString());
    frmMDI::instance()->setWindowTitle(u"Lumis"_s);
    if (auto *subWindow = qobject_cast<QMdiSubWindow *>(parentWidget()))
        subWindow->deleteLater();
    deleteLater();
}

} // namespace Lumis
