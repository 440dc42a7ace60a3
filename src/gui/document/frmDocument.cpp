#include "gui/document/frmDocument.h"

#include "accessibility/QuietPanelChange.h"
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
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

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
    // The text is read with its first field selected as it is told focused. Told now, before it
    // shows, it would be heard first: a reader speaks the selection of a text holding the focus.
    m_rtfText->holdMarks();
    m_document->setSelection(0, 2);
    m_rtfText->passHeldMarks();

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
    announceFieldReached();
    DevolveFoco();
}

// A reader hears the selected value alone; the help panel beside it names the field, which a
// sighted user reads at a glance, so a reader hears the name with the value. The name is that of
// the field selected, not read back from the panel: on the record key of a legacy version the
// panel shows the box the keyboard enters the dialog at.
void frmDocument::announceFieldReached()
{
    const auto *dialog = qobject_cast<const RecordDialog *>(modGeneral::gfrmTRAtual.data());
    const std::pair<qint64, qint64> field = selectedSpan();
    if (!dialog || field.second == 0) {
        m_announcedField = {};
        return;
    }
    if (field == m_announcedField)
        return;
    m_announcedField = field;
    const QString value = trimBlanks(m_document->selectedText());
    const int column = int(field.first - modGeneral::RetornaInicioLinha(*m_document)) + 1;
    const QString name = fieldNameAt(m_caretRecordKey, column);
    frmMDI::instance()->announce(value.isEmpty() ? name : name + u", "_s + value);
}

// A reader hears a selection the user makes (Shift+End) in place of the field it heard last, so
// the field selected again as the key goes up is told anew.
void frmDocument::forgetToldFieldOnOtherSelection()
{
    if (m_document->selectionLength() > 0 && selectedSpan() != m_announcedField)
        m_announcedField = {};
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
    if (watched == m_rtfText) {
        if (event->type() == QEvent::KeyPress) {
            auto *keyEvent = static_cast<QKeyEvent *>(event);
            // Their release lands elsewhere or means nothing here.
            if (leaveTheText(*keyEvent))
                return true;
            m_keysPressedHere.insert(keyEvent->key());
            return handleKeyPress(keyEvent);
        }
        // A key pressed elsewhere (the Enter that closed a message box) moves nothing here.
        if (event->type() == QEvent::KeyRelease) {
            const auto *keyEvent = static_cast<QKeyEvent *>(event);
            if (!keyEvent->isAutoRepeat() && m_keysPressedHere.remove(keyEvent->key())) {
                handleKeyRelease(keyEvent->key());
                endHeldMove();
            }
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

bool frmDocument::handleKeyPress(QKeyEvent *event)
{
    // The key's release shows the record of the field the caret reaches, which a notice names;
    // the caret's and selection's moves on the way wait until then (endHeldMove).
    if (movesCaretWithoutSelecting(*event)) {
        m_rtfText->holdMarks();
        m_lineBeforeHeldMove = m_caretLine;
    }
    int key = event->key();
    if (key == Qt::Key_Backspace) {
        key = Qt::Key_Left;
        handleKeyRelease(key);
    } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        key = Qt::Key_Right;
        handleKeyRelease(key);
    } else if (DocumentTextView::movesVertically(key) && m_fieldSelected) {
        m_document->setSelection(verticalKeyStart(), 0);
        m_fieldSelected = false;
    } else if (key == Qt::Key_Delete) {
        key = Qt::Key_Left;
    }
    if (key == event->key())
        return false;
    m_rtfText->moveCaretByKey(key, Qt::NoModifier);
    return true;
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

void frmDocument::handleKeyRelease(int key)
{
    const qint64 landing = m_document->caretPosition();
    showRecord(key == Qt::Key_Left);
    m_verticalRunLanding = DocumentTextView::movesVertically(key) ? landing : -1;
}

// A move onto another line or field is heard by the notice that names where it lands: the field
// with its value, or a line that is no record. Told as well, it was heard twice more: a reader
// says the field left "desmarcado" and the one reached "selecionado", and, when it looks before
// the release selects the field, "Texto não selecionado" and the whole line reached. A move along
// a line that names nothing new is told as it is.
void frmDocument::endHeldMove()
{
    const bool fieldNamed = m_document->selectionLength() > 0 && selectedSpan() == m_announcedField;
    if (fieldNamed || m_caretLine != m_lineBeforeHeldMove)
        m_rtfText->passHeldMarks();
    else
        m_rtfText->tellHeldMarks();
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
    // loop, where the deferred deletion cannot run, and both texts would be held at once. The
    // view, hidden, tells no reader its caret and selection going with it.
    {
        const QuietPanelChange releasing;
        releaseInBackground(m_document->takeBuffer());
    }
    modGeneral::gfrmTRAtual = nullptr;
    for (const int panel : {1, 4, 5})
        frmMDI::instance()->setPanelText(panel, QString());
    frmMDI::instance()->setWindowTitle(u"Lumis"_s);
    if (auto *subWindow = qobject_cast<QMdiSubWindow *>(parentWidget()))
        subWindow->deleteLater();
    deleteLater();
}

} // namespace Lumis
