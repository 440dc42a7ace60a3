#include "gui/dialogs/RecordDialog.h"

#include "accessibility/QuietPanelChange.h"
#include "core/common/Twips.h"
#include "core/dictionary/CurrentRecord.h"
#include "core/dictionary/modConvenios.h"
#include "core/versions/DictionaryVersion.h"
#include "core/document/RecordCharacters.h"
#include "core/document/DocumentState.h"
#include "core/document/DocumentView.h"
#include "gui/app/frmMDI.h"
#include "gui/common/DesignColours.h"
#include "gui/common/RunState.h"
#include "gui/common/FocusFramedTextEdit.h"
#include "gui/common/WarningBox.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordButtonAccessible.h"
#include "gui/dialogs/RecordEditing.h"
#include "gui/document/DocumentTextView.h"

#include <QApplication>
#include <QGridLayout>
#include <QHash>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <map>

using namespace Qt::StringLiterals;

namespace Lumis {

namespace {

// Design geometry of every record dialog, in twips.
constexpr int DialogWidth = 11820;
constexpr int DialogHeight = 3825;
constexpr int BoxHeight = 285;

const QString EditsKeptMessage = u"As alterações continuam no registro."_s;
const QString HelpTextName = u"Ajuda do campo"_s;
const QString EditableNotice = u", editável"_s;

QRect twips(int left, int top, int width, int height)
{
    return twipsToPixels(QRectF(left, top, width, height));
}

template<typename Widget>
Widget *placed(Widget *widget, const QString &name, const QRect &geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

// The help texts join their lines with CR LF; the help box shows one line per line.
QString helpLines(const QString &text)
{
    return QString(text).replace(u"\r\n"_s, u"\n"_s);
}

void focusDocument()
{
    if (QWidget *box = modGeneral::documentBox())
        box->setFocus();
}

// Runs \a change, which moves the document's selection, and leaves the document box scrolled
// where it stood: the box follows the caret, which a write-back takes to the end of the line
// before it gives the user's selection back, and the user would no longer see where they were.
// A reader is told where the selection ends, as one landing of the caret: told on the way, it
// heard the line selected whole and the selection given back against it.
void keepingDocumentInPlace(const std::function<void()> &change)
{
    auto *box = qobject_cast<DocumentTextView *>(modGeneral::documentBox());
    if (!box) {
        change();
        return;
    }
    const int across = box->horizontalScrollBar()->value();
    const int down = box->verticalScrollBar()->value();
    {
        const DocumentTextView::Landing landing(*box);
        change();
    }
    box->horizontalScrollBar()->setValue(across);
    box->verticalScrollBar()->setValue(down);
}

/// The first box holding a character that no record holds, or nullptr.
RecordBox *boxWithNonRecordCharacter(const QList<RecordBox *> &boxes)
{
    const auto found = std::find_if(boxes.cbegin(), boxes.cend(), [](const RecordBox *box) {
        return firstNonRecordCharacter(box->text()) >= 0;
    });
    return found == boxes.cend() ? nullptr : *found;
}

// The record frame's area for the boxes: the design's, but starting below the frame's title and
// border, which a style may draw lower than the design's frame did.
QRect boxArea(const QGroupBox &frame)
{
    const QRect design = twips(90, 240, 8235, 2880);
    const int top = std::max(design.top(), frame.contentsRect().top());
    return QRect(QPoint(design.left(), top), design.bottomRight());
}

// Lines that need more height than the boxes' area has (a style may give a sub-frame's title more
// than the design did) close up: the space between them gives way before anything is squeezed.
void closeUpToFit(QWidget &area)
{
    auto &lines = *static_cast<QBoxLayout *>(area.layout());
    const int gaps = lines.count() - 2; // between the lines, none before the closing stretch
    const int excess = lines.minimumSize().height() - area.height();
    if (excess > 0 && gaps > 0)
        lines.setSpacing(std::max(lines.spacing() - (excess + gaps - 1) / gaps, 0));
}

// The dialogs were designed in an 8-point font: their frames hold no more at a larger one. The
// captions are in the design's navy, as readable on the desktop's window colour.
QString designStyleSheet()
{
    return u"* { font-size: 8pt; } "
           u"QGroupBox#Frame1::title, QGroupBox#Frame2::title, QLabel#Label3, QLabel#lblCampo, "
           u"QLabel#lblTipo, QLabel#lblTamanho { color: "_s
           + readableOnWindow(CaptionColor).name() + u"; }"_s;
}

// The line stands above the first row of boxes in the boxes' area.
void addSecondTitleLine(QWidget *area, QStringView text)
{
    auto *label = new QLabel(text.toString(), area);
    label->setObjectName(u"Label3"_s);
    static_cast<QVBoxLayout *>(area->layout())->insertWidget(0, label);
}

using BoxWidths = QHash<QString, qint16>;

// Every dialog of a dictionary version asks for its boxes' widths, and an open builds all of
// them: the version's record types are built once, not once per dialog. Dialogs are made on the
// GUI thread only.
const QHash<QString, BoxWidths> &boxWidthsByForm(const DictionaryVersion &version)
{
    static std::map<const DictionaryVersion *, QHash<QString, BoxWidths>> byVersion;
    const auto [found, added] = byVersion.try_emplace(&version);
    if (added) {
        for (const RecordTypeBuilder build : version.recordTypes) {
            const clsTR tr = build();
            BoxWidths &widths = found->second[tr.Formulario];
            for (const clsCampo &field : tr.Retorna_Campos())
                widths.insert(field.CaixaTexto, field.Tamanho);
        }
    }
    return found->second;
}

} // namespace

RecordDialog::RecordDialog(const RecordDialogDesign &design, RecordRules rules, QWidget *parent)
    : QWidget(parent)
    , NamedWindow(this)
    , m_rules(std::move(rules))
    , m_firstBox(design.firstBox.toString())
{
    RecordButtonAccessible::install();
    setObjectName(design.formName.toString());
    resize(twipsToPixels(DialogWidth), twipsToPixels(DialogHeight));
    followDesktopPalette(this, [this] { applyDesktopColours(); });
    QGroupBox *recordFrame = buildRecordFrame(design);
    buildHelpFrame(recordFrame->geometry());
    // The help follows the record's controls in the Tab order.
    setTabOrder(m_cmdCancelar, m_txtMsg);
    // A record frame designed wider than the common one leaves the help frame at its common
    // place; a frame its title has widened keeps that width.
    if (design.frame1Width)
        recordFrame->resize(std::max(twipsToPixels(*design.frame1Width), recordFrame->width()),
                            recordFrame->height());
    if (!parent) {
        // Loaded hidden, frame and all, once built at its full size; showing the dialog shows
        // its frame. Moved before the view mode colours its boxes: the move styles them anew.
        frmMDI::instance()->addHiddenDialog(this);
        parentWidget()->installEventFilter(this);
        hide();
    }
    // Dialogs also load in the background after an open: loading changes nothing outside.
    modGeneral::setDialogViewMode(this);
}

RecordDialog::~RecordDialog() = default;

QString RecordDialog::Nome() const
{
    return objectName();
}

QGroupBox *RecordDialog::buildRecordFrame(const RecordDialogDesign &design)
{
    auto *frame1 = placed(new QGroupBox(design.title.toString(), this), u"Frame1"_s,
                          twips(0, 30, 8415, 3585));
    // A title longer than the frame widens it, and the dialog with it.
    frame1->ensurePolished();
    const int titleOverflow = std::max(frame1->minimumSizeHint().width() - frame1->width(), 0);
    frame1->resize(frame1->width() + titleOverflow, frame1->height());
    resize(width() + titleOverflow, height());
    auto *area = new QWidget(frame1);
    area->setGeometry(boxArea(*frame1));
    arrangeBlocks(area, buildBoxRows(area, design.boxes));
    if (!design.secondTitleLine.isEmpty())
        addSecondTitleLine(area, design.secondTitleLine);
    closeUpToFit(*area);

    m_cmdAtualizar = placed(new QPushButton(u"Atualizar"_s, frame1), u"cmdAtualizar"_s,
                            twips(design.atualizarLeft.value_or(5340), 3150, 1485, 345));
    m_cmdCancelar = placed(new QPushButton(u"Cancelar"_s, frame1), u"cmdCancelar"_s,
                           twips(6870, 3150, 1485, 345));
    connect(m_cmdAtualizar, &QPushButton::clicked, this, &RecordDialog::cmdAtualizar_Click);
    connect(m_cmdCancelar, &QPushButton::clicked, this, &RecordDialog::cmdCancelar_Click);

    QWidget *previous = nullptr;
    for (QWidget *next : QList<QWidget *>(m_boxes.cbegin(), m_boxes.cend())
                                 + QList<QWidget *>{m_cmdAtualizar, m_cmdCancelar}) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
    return frame1;
}

QList<RecordDialog::Block> RecordDialog::buildBoxRows(QWidget *area,
                                                      std::span<const BoxDesign> boxes)
{
    QList<Block> blocks;
    std::map<QStringView, QGroupBox *> groups;
    std::map<std::pair<QStringView, int>, QHBoxLayout *> rows;
    for (const BoxDesign &place : boxes) {
        QHBoxLayout *&row = rows[{place.group, place.row}];
        if (!row) {
            row = new QHBoxLayout;
            row->setSpacing(twipsToPixels(75));
            if (place.group.isEmpty()) {
                blocks.append({row, nullptr});
            } else {
                QGroupBox *&group = groups[place.group];
                if (!group) {
                    group = new QGroupBox(place.group.toString(), area);
                    auto *groupRows = new QVBoxLayout(group);
                    groupRows->setContentsMargins(6, 0, 6, 2);
                    groupRows->setSpacing(twipsToPixels(30));
                    blocks.append({nullptr, group});
                }
                static_cast<QVBoxLayout *>(group->layout())->addLayout(row);
            }
        }
        auto *box = new RecordBox(area);
        box->setObjectName(place.box.toString());
        if (const std::optional<qint16> length = maxLengthOf(place))
            box->setMaxLength(*length);
        box->ensurePolished(); // measured in the dialog's own font
        // Room for any value of the field, but never wider than the record frame's field area.
        box->setFixedSize(std::min(box->widthToShow(box->maxLength()), area->width()),
                          twipsToPixels(BoxHeight));
        auto *label = new QLabel(place.label.toString(), area);
        label->setBuddy(box);
        auto *cell = new QVBoxLayout;
        cell->setSpacing(0);
        cell->addWidget(label);
        cell->addWidget(box);
        row->addLayout(cell);
        bindBox(box);
    }
    for (const auto &[key, row] : rows)
        row->addStretch();
    return blocks;
}

// The design's length for a box bound to no field, else the width of the field it is bound to.
std::optional<qint16> RecordDialog::maxLengthOf(const BoxDesign &place) const
{
    if (place.maxLength)
        return place.maxLength;
    const std::optional<qint16> width
            = m_rules.fieldWidth ? m_rules.fieldWidth(place.box) : std::nullopt;
    Q_ASSERT(width);
    return width;
}

// Rows of boxes placed directly in the record frame take a line each; captioned sub-frames
// stand side by side while they fit in the frame's width.
void RecordDialog::arrangeBlocks(QWidget *area, const QList<Block> &blocks)
{
    auto *lines = new QVBoxLayout(area);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(twipsToPixels(45));
    QHBoxLayout *groupLine = nullptr;
    int usedWidth = 0;
    for (const Block &block : blocks) {
        if (block.row) {
            lines->addLayout(block.row);
            groupLine = nullptr;
            continue;
        }
        block.group->ensurePolished();
        const int width = block.group->sizeHint().width();
        if (!groupLine || usedWidth + lines->spacing() + width > area->width()) {
            groupLine = new QHBoxLayout;
            groupLine->addStretch();
            lines->addLayout(groupLine);
            usedWidth = -lines->spacing();
        }
        groupLine->insertWidget(groupLine->count() - 1, block.group);
        usedWidth += lines->spacing() + width;
    }
    lines->addStretch();
}

void RecordDialog::buildHelpFrame(const QRect &recordFrame)
{
    // The help frame stands right of the record frame, however wide its title made it.
    auto *frame2 = placed(new QGroupBox(u" Descrição de Campo "_s, this), u"Frame2"_s,
                          QRect(recordFrame.right() + 1 + twipsToPixels(45), recordFrame.top(),
                                twipsToPixels(3345), recordFrame.height()));
    // Laid out rather than placed: a long field name wraps and pushes the help text down, and
    // the help text follows the frame's width.
    // Margins measured from the frame's edges, as the design places the first row and the help
    // text: the frame's own border and title already take part of them.
    m_helpFrame = frame2;
    frame2->ensurePolished();
    const QMargins border = frame2->contentsMargins();
    auto *rows = new QGridLayout(frame2);
    rows->setContentsMargins(std::max(twipsToPixels(60) - border.left(), 0),
                             std::max(twipsToPixels(330) - border.top(), 0),
                             std::max(twipsToPixels(90) - border.right(), 0),
                             std::max(twipsToPixels(60) - border.bottom(), 0));
    rows->setHorizontalSpacing(4);
    rows->setVerticalSpacing(0);
    rows->setColumnMinimumWidth(0, twipsToPixels(840 - 60) - rows->horizontalSpacing());
    rows->setColumnStretch(1, 1);
    const auto addRow = [&](const QString &caption, const QString &name) {
        const int row = rows->rowCount();
        rows->addWidget(new QLabel(caption, frame2), row, 0, Qt::AlignTop);
        auto *value = new QLabel(frame2);
        value->setObjectName(name);
        value->setWordWrap(true);
        rows->addWidget(value, row, 1);
        return value;
    };
    m_lblCampo = addRow(u"Campo:"_s, u"lblCampo"_s);
    m_lblTipo = addRow(u"Tipo:"_s, u"lblTipo"_s);
    m_lblTamanho = addRow(u"Tamanho:"_s, u"lblTamanho"_s);
    rows->addWidget(new QLabel(u"Conteúdo:"_s, frame2), rows->rowCount(), 0, 1, 2);
    m_txtMsg = new FocusFramedTextEdit(frame2);
    m_txtMsg->setObjectName(u"txtMsg"_s);
    rows->addWidget(m_txtMsg, rows->rowCount(), 0, 1, 2);
    rows->setRowStretch(rows->rowCount() - 1, 1);
    m_txtMsg->setReadOnly(true);
    // A help longer than the panel is read from the keyboard too: Shift+F1 leads to it from
    // the text or a box, as Tab does after the record's controls, and its caret moves line by
    // line, scrolling the text and telling a screen reader each line it reaches.
    m_txtMsg->setFocusPolicy(Qt::StrongFocus);
    m_txtMsg->setTabChangesFocus(true);
    m_txtMsg->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_txtMsg->setAccessibleName(HelpTextName);
    m_txtMsg->installEventFilter(this);
    m_txtMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    makeGreyBox(m_txtMsg);
}

// Named as it takes the focus, before a reader hears it: the panel may show the help of another
// field than the one the reader last heard named (the box the keyboard enters the dialog at,
// shown for a record key that has no box of its own).
void RecordDialog::nameHelpTextAfterItsField()
{
    const QString field = m_lblCampo->text();
    m_txtMsg->setAccessibleName(field.isEmpty() ? HelpTextName : HelpTextName + u' ' + field);
}

// The style sheet fixes the palette of every widget it styles as it polishes it: set again, it
// polishes them anew in the desktop's colours.
void RecordDialog::applyDesktopColours()
{
    setStyleSheet(designStyleSheet());
    colourBoxes();
}

void RecordDialog::setBoxesLocked(bool locked)
{
    for (RecordBox *box : std::as_const(m_boxes))
        box->setReadOnly(locked);
    colourBoxes();
}

void RecordDialog::colourBoxes()
{
    const QPalette desktop = QApplication::palette();
    for (RecordBox *box : std::as_const(m_boxes)) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base,
                         desktop.color(box->isReadOnly() ? QPalette::Button : QPalette::Base));
        box->setPalette(palette);
    }
}

void RecordDialog::bindBox(RecordBox *box)
{
    m_boxes.append(box);
    box->setKeyFilter([this, box](int key) { return FiltraTecla(*box, key); });
    connect(box, &RecordBox::focusReceived, this, [this, box] { showCurrentBox(*box); });
}

int RecordDialog::FiltraTecla(const RecordBox &box, int key) const
{
    const std::shared_ptr<const clsTR> tr = recordType();
    return tr && m_rules.filterKey ? m_rules.filterKey(box.objectName(), *tr, key) : key;
}

RecordBox *RecordDialog::boxNamed(const QString &nome) const
{
    const auto found = std::find_if(m_boxes.cbegin(), m_boxes.cend(), [&](const RecordBox *box) {
        return box->objectName() == nome;
    });
    return found == m_boxes.cend() ? nullptr : *found;
}

RecordBox *RecordDialog::firstBox() const
{
    return boxNamed(m_firstBox);
}

void RecordDialog::showCurrentBox(RecordBox &box)
{
    m_currentBox = &box;
    PreencheNomes(&box);
}

void RecordDialog::showCaretBox(RecordBox *box)
{
    m_caretBox = box;
    if (box)
        showCurrentBox(*box);
}

// A box focused since, then left with Esc, is not where the caret stands.
void RecordDialog::focusCurrentBox(Qt::FocusReason reason)
{
    if (RecordBox *box = m_caretBox     ? m_caretBox.data()
                         : m_currentBox ? m_currentBox.data()
                                        : firstBox())
        box->setFocus(reason);
}

bool RecordDialog::leadsToFieldHelp(const QKeyEvent &event)
{
    return event.key() == Qt::Key_F1 && event.modifiers() == Qt::ShiftModifier;
}

void RecordDialog::focusHelpText(QWidget *returnTo)
{
    m_helpReturn = returnTo;
    m_txtMsg->setFocus(Qt::ShortcutFocusReason);
}

void RecordDialog::toggleHelpText()
{
    if (!m_txtMsg->hasFocus())
        focusHelpText(focusWidget());
    else if (m_helpReturn)
        m_helpReturn->setFocus(Qt::ShortcutFocusReason);
    else
        focusCurrentBox(Qt::ShortcutFocusReason);
}

QWidget *RecordDialog::control(QStringView name) const
{
    for (QPushButton *button : {m_cmdAtualizar, m_cmdCancelar}) {
        if (button->objectName() == name)
            return button;
    }
    return boxNamed(name.toString());
}

QWidget *RecordDialog::helpFrame() const
{
    return m_helpFrame;
}

QWidget *RecordDialog::helpText() const
{
    return m_txtMsg;
}

std::shared_ptr<const clsTR> RecordDialog::recordType() const
{
    const std::shared_ptr<const clsConvenio> convenio = modConvenios::gConvenio();
    return convenio ? convenio->Retorna_TR_Form(Nome()) : nullptr;
}

void RecordDialog::fillFromLine(qint32 line, const QString &texto)
{
    // Refilled hidden, before it shows in place of another, it tells a screen reader nothing:
    // the reader reads the boxes as it turns to them.
    const QuietPanelChange unseen;
    m_line = line;
    modTRs::gsLinha = texto;
    if (const std::shared_ptr<const clsTR> tr = recordType()) {
        for (const clsCampo &field : tr->Retorna_Campos()) {
            // Setting a box's length sets its text again, which a screen reader hears.
            RecordBox *box = boxNamed(field.CaixaTexto);
            if (box && box->maxLength() != field.Tamanho)
                box->setMaxLength(field.Tamanho);
        }
    }
    PreencheCampos();
}

void RecordDialog::refreshFromDocument()
{
    const DocumentView *document = activeDocument();
    if (!document || modGeneral::recordInEdit() == this || m_line < 1
        || m_line > document->lineCount())
        return;
    const QString texto = modGeneral::RetornaLinha(*document, m_line);
    if (texto != modTRs::gsLinha)
        fillFromLine(m_line, texto);
}

BoxTexts RecordDialog::boxTexts() const
{
    BoxTexts texts;
    for (const RecordBox *box : m_boxes)
        texts.insert(box->objectName(), box->text());
    return texts;
}

void RecordDialog::applyBoxTexts(const BoxTexts &texts)
{
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        if (RecordBox *box = boxNamed(it.key()))
            box->showText(it.value());
    }
}

void RecordDialog::PreencheCampos()
{
    if (const std::shared_ptr<const clsTR> tr = recordType())
        applyBoxTexts(modConvenios::RetornaValoresSemEspacos(*tr, modTRs::gsLinha));
}

void RecordDialog::PreencheNomes(RecordBox *box)
{
    const std::shared_ptr<const clsTR> tr = recordType();
    const std::optional<HelpPanel> panel
            = tr ? modConvenios::PreencheNomes(box->objectName(), *tr) : std::nullopt;
    if (!panel)
        return;
    showHelpPanel(*panel);
    if (!box->isReadOnly())
        box->selectAll();
}

void RecordDialog::showHelpPanel(const HelpPanel &panel)
{
    m_lblCampo->setText(panel.lblCampo);
    if (panel.lblTipo)
        m_lblTipo->setText(*panel.lblTipo);
    m_lblTamanho->setText(panel.lblTamanho);
    showHelpText(helpLines(panel.txtMsg));
}

// Laying a help text out costs more than the rest of showing a record, and a click shows the
// same field's help twice (for the caret's field, then for its box taking the focus): a text
// already shown only goes back to its top, as a new one starts.
void RecordDialog::showHelpText(const QString &text)
{
    if (m_txtMsg->toPlainText() == text)
        m_txtMsg->moveCursor(QTextCursor::Start);
    else
        m_txtMsg->setPlainText(text);
}

void RecordDialog::setEscapeCancels(bool cancels)
{
    m_escapeCancels = cancels;
}

// Edit mode acts on the caret's line of the file open: only the dialog the user sees under the
// document stands for it. A dialog left hidden from another line or another file (its frame
// hidden, not the dialog) still answers a reader's press, and would write its record over that
// line.
bool RecordDialog::isOnScreen() const
{
    return modGeneral::gfrmTRAtual == this && isVisibleTo(QWidget::window());
}

void RecordDialog::cmdCancelar_Click()
{
    if (m_cmdCancelar->text() == u"Editar") {
        if (!isOnScreen())
            return;
        modGeneral::HabilitaEdicao(this);
        m_cmdCancelar->setDefault(false);
        m_cmdAtualizar->setDefault(true);
        setEscapeCancels(true);
        PreencheCampos();
        enterFirstBox();
    } else {
        modGeneral::BloqueiaEdicao(this);
        focusDocument();
        setEscapeCancels(false);
        PreencheCampos();
    }
}

// What the user types first replaces the value, whichever box "Editar" was pressed from. A reader
// hears the box entered, its value selected, as the focus comes; it speaks no focus given to the
// object it is on, so the box that had the focus already is told in a notice, named as its help
// names it, now editable.
void RecordDialog::enterFirstBox()
{
    RecordBox *first = firstBox();
    if (!first)
        return;
    {
        // Shown with its help, which selects an editable box's value too, before the reader hears
        // it.
        const QuietPanelChange selecting({first});
        showCurrentBox(*first);
        first->selectAll();
    }
    if (!first->hasFocus()) {
        first->setFocus();
        return;
    }
    const QString value = first->text();
    frmMDI::instance()->announce(m_lblCampo->text() + EditableNotice
                                 + (value.isEmpty() ? QString() : u", "_s + value));
}

bool RecordDialog::ValidaCampos()
{
    const std::shared_ptr<const clsTR> tr = recordType();
    return tr && validateRecord(*tr);
}

std::optional<BuiltLine> RecordDialog::MontaLinha()
{
    const std::shared_ptr<const clsTR> tr = recordType();
    if (!tr)
        return std::nullopt;
    BuiltLine built = buildRecordLine(*tr, boxTexts());
    if (built.line.size() != RecordLineWidth) {
        modGeneral::Mensagem(u"Erro: modConvenios\\MontaLinha\r\nO registro montado tem "_s
                                     + QString::number(built.line.size())
                                     + u" posições em vez de "_s + QString::number(RecordLineWidth)
                                     + u"."_s,
                             nullptr);
        return std::nullopt;
    }
    return built;
}

bool RecordDialog::validateRecord(const clsTR &tr)
{
    if (!m_rules.checkFields)
        return true;
    const std::optional<FieldRefusal> refused = m_rules.checkFields(tr, boxTexts());
    if (!refused)
        return true;
    if (!refused->message.isEmpty())
        modGeneral::Mensagem(refused->message, boxNamed(refused->box));
    return false;
}

BuiltLine RecordDialog::buildRecordLine(const clsTR &tr, const BoxTexts &boxes)
{
    return modConvenios::MontaLinha(tr, boxes);
}

void RecordDialog::cmdAtualizar_Click()
{
    // Only an edit writes its record back: a press that reaches the button hidden in view mode
    // (a reader's action, a click queued as the mode changed) leaves the record alone.
    if (modGeneral::recordInEdit() != this || !isOnScreen())
        return;
    if (!ValidaCampos())
        return;
    const std::optional<BuiltLine> built = MontaLinha();
    const std::optional<QString> written = built ? writeBack(built->line) : std::nullopt;
    if (!written)
        return;
    applyBoxTexts(built->boxes);
    modTRs::gsLinha = *written;
    modDocument::gbAlterado = true;
    modGeneral::BloqueiaEdicao(this);
    setEscapeCancels(false);
    focusDocument();
    lineWritten();
}

std::optional<QString> RecordDialog::writeBack(const QString &record)
{
    // Refused, the dialog stays in edit mode with the user's edits in its boxes.
    if (const std::optional<QString> refusal = recordLineRefusal(record)) {
        modGeneral::Mensagem(*refusal + u" "_s + EditsKeptMessage,
                             boxWithNonRecordCharacter(m_boxes));
        return std::nullopt;
    }
    DocumentView *document = activeDocument();
    if (!document) {
        modGeneral::Mensagem(u"O registro não pode ser gravado porque não há arquivo aberto. "_s
                             + EditsKeptMessage);
        return std::nullopt;
    }
    if (m_line < 1 || m_line > document->lineCount()) {
        modGeneral::Mensagem(u"O registro não pode ser gravado porque a linha "_s
                             + QLocale().toString(m_line) + u" não existe no arquivo. "_s
                             + EditsKeptMessage);
        return std::nullopt;
    }
    const qint64 start = document->selectionStart();
    const qint64 length = document->selectionLength();
    // Only LF ends a line: what stands past the record (a lone CR and the record after it, or
    // an over-long line's rest) is kept.
    const qint32 lineIndex = m_line - 1;
    keepingDocumentInPlace([&] {
        document->setSelection(document->lineStart(lineIndex),
                               std::min<qint32>(document->lineLength(lineIndex), RecordLineWidth));
        document->replaceSelectionThenSelect(record, start, length);
    });
    return document->lineText(lineIndex);
}

void RecordDialog::keyPressEvent(QKeyEvent *event)
{
    if (leadsToFieldHelp(*event)) {
        toggleHelpText();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        if (m_escapeCancels)
            m_cmdCancelar->click();
        else
            focusDocument();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A button with the focus takes Enter itself; elsewhere the default button does.
        if (auto *focused = qobject_cast<QPushButton *>(focusWidget()))
            focused->click();
        else
            (m_cmdAtualizar->isDefault() ? m_cmdAtualizar : m_cmdCancelar)->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void RecordDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    modGeneral::PosicionaFormTR(this);
}

// A click on no box gives the focus to the dialog's frame, which would pass it on to the box
// that last held it; the dialog is entered at its current box instead, as from the keyboard.
// The help is named as it takes the focus.
bool RecordDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_txtMsg && event->type() == QEvent::FocusIn)
        nameHelpTextAfterItsField();
    if (watched == parentWidget() && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
        focusCurrentBox(Qt::MouseFocusReason);
    return QWidget::eventFilter(watched, event);
}

std::function<std::optional<qint16>(QStringView box)>
dictionaryFieldWidths(const DictionaryVersion &version, QStringView formName)
{
    const BoxWidths widths = boxWidthsByForm(version).value(formName.toString());
    return [widths](QStringView box) -> std::optional<qint16> {
        const auto found = widths.constFind(box.toString());
        return found == widths.cend() ? std::nullopt : std::optional<qint16>(*found);
    };
}

} // namespace Lumis
