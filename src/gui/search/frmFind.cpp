#include "gui/search/frmFind.h"

#include "accessibility/QuietPanelChange.h"
#include "core/common/Blanks.h"
#include "core/common/Twips.h"
#include "core/document/DocumentState.h"
#include "core/document/DocumentView.h"
#include "core/document/RecordKey.h"
#include "core/search/SearchTextCheck.h"
#include "gui/app/frmMDI.h"
#include "gui/commandbar/KeyForwarding.h"
#include "gui/common/DialogWindow.h"
#include "gui/common/ScreenPointer.h"
#include "gui/common/WarningBox.h"
#include "gui/common/WindowScreens.h"
#include "gui/common/frmMsgBox.h"
#include "gui/dialogs/RecordEditing.h"
#include "gui/document/frmDocument.h"
#include "gui/navigation/Navigators.h"
#include "gui/search/FindCombos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace Lumis {

using namespace Qt::StringLiterals;

namespace {

constexpr double ClientWidth = 7110; // twips
constexpr double ClientHeight = 3300;
constexpr int FindTab = 0;

const QString RecordInEditMessage
        = u"Há um registro em edição. Conclua a edição com \"Atualizar\" ou \"Cancelar\" "_s
          + u"antes de localizar ou substituir."_s;

const QString NoOtherHitMessage = u"Não foi encontrada mais nenhuma ocorrência"_s;
/// What a reader hears as "Substituir" replaces the hit selected.
const QString ReplacedMessage = u"Substituído"_s;

std::pair<qint64, qint64> selectionOf(const DocumentView &document)
{
    return {document.selectionStart(), document.selectionLength()};
}

// Qt's editable box selects its text as the focus enters it, before the focus is told: a reader
// heard the text selected before the window, then the box with it. It hears it selected with the
// focus, as a record box's.
class TextBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        const QuietPanelChange entered({this});
        QComboBox::focusInEvent(event);
    }
};

QComboBox *newCombo(QWidget *parent, const QString &name, bool editable)
{
    QComboBox *combo = editable ? new TextBox(parent) : new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(editable);
    if (editable) {
        // The history grows by its own rule, and typing never completes from it.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
    }
    return combo;
}

QPushButton *newButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QCheckBox *newCheckBox(QWidget *parent, const QString &name, const QString &caption)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

void addLabelled(QGridLayout *grid, const QString &caption, QWidget *field)
{
    auto *label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
}

/// The first entry of \a combo equal to \a text, both trimmed, in any case; -1 for none.
int entryEqualTo(const QComboBox *combo, const QString &text)
{
    const QString wanted = trimBlanks(text).toUpper();
    for (int index = 0; index < combo->count(); ++index)
        if (trimBlanks(combo->itemText(index)).toUpper() == wanted)
            return index;
    return -1;
}

} // namespace

frmFind::frmFind(QWidget *owner)
    : QDialog(owner, FixedDialogFlags)
    , NamedWindow(this)
    , m_layout(searchLayoutFor(modDocument::gsConvenio))
    , m_search(*m_layout, *this)
    , SSTab1(new QTabWidget(this))
{
    setObjectName(u"frmFind"_s);
    setWindowTitle(u"Localizar e Substituir"_s);
    setModal(false);
    createControls();
    setFixedSize(twipsToPixels(ClientWidth), twipsToPixels(ClientHeight));
    forwardCommandBarKeys(this, *frmMDI::instance()->ActiveBar());
    Form_Load();
}

frmFind::~frmFind() = default;

QString frmFind::Nome() const
{
    return u"frmFind"_s;
}

QWidget *frmFind::createTab(TabControls &tab, const QString &suffix, const QString &textCaption)
{
    const bool replace = !suffix.isEmpty();
    auto *page = new QWidget(SSTab1);
    tab.tipo = newCombo(page, u"cboTr"_s + suffix, false);
    tab.colunas = newCombo(page, u"cboColunas"_s + suffix, false);
    tab.texto = newCombo(page, u"cboFind"_s + suffix, true);
    const QString checkSuffix = replace ? u"R"_s : QString();
    tab.maiusculas = newCheckBox(page, u"chkMatchCase"_s + checkSuffix,
                                 u"Diferenciar &maiúsculas de minúsculas"_s);
    tab.wholeWords = newCheckBox(page, u"chkWholeWord"_s + checkSuffix, u"Pala&vras inteiras"_s);
    tab.localizar = newButton(page, u"cmdFind"_s + suffix, u"Localizar"_s);
    tab.fechar = newButton(page, u"cmdCancel"_s + suffix, u"Fechar"_s);

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    addLabelled(grid, u"Tipo &Registro:"_s, tab.tipo);
    addLabelled(grid, u"&Campo:"_s, tab.colunas);
    addLabelled(grid, textCaption, tab.texto);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(tab.localizar);
    if (replace) {
        cboReplace = newCombo(page, u"cboReplace"_s, true);
        addLabelled(grid, u"&Substituir por:"_s, cboReplace);
        cmdReplace = newButton(page, u"cmdReplace"_s, u"Substituir"_s);
        cmdReplaceAll = newButton(page, u"cmdReplaceAll"_s, u"Substituir tudo"_s);
        buttons->addWidget(cmdReplace);
        buttons->addWidget(cmdReplaceAll);
    }
    for (QCheckBox *box : {tab.maiusculas, tab.wholeWords})
        grid->addWidget(box, grid->rowCount(), 0, 1, 2);
    grid->setColumnStretch(1, 1);
    buttons->addWidget(tab.fechar);
    buttons->addStretch();
    auto *row = new QHBoxLayout(page);
    row->addLayout(grid, 1);
    row->addLayout(buttons);
    return page;
}

void frmFind::createControls()
{
    SSTab1->setObjectName(u"SSTab1"_s);
    SSTab1->addTab(createTab(m_find, QString(), u"&Texto a ser Localizado:"_s), u"&Localizar"_s);
    SSTab1->addTab(createTab(m_replace, u"S"_s, u"&Texto a ser localizado:"_s), u"S&ubstituir"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);

    const QList<QWidget *> findOrder{m_find.tipo,       m_find.colunas,   m_find.texto,
                                     m_find.maiusculas, m_find.localizar, m_find.fechar,
                                     m_find.wholeWords};
    const QList<QWidget *> replaceOrder{
            m_replace.tipo,       m_replace.colunas,    m_replace.texto,     cboReplace,
            m_replace.maiusculas, m_replace.wholeWords, m_replace.localizar, cmdReplace,
            cmdReplaceAll,        m_replace.fechar};
    for (const QList<QWidget *> &order : {findOrder, replaceOrder})
        for (qsizetype index = 1; index < order.size(); ++index)
            setTabOrder(order.at(index - 1), order.at(index));
    m_find.localizar->setDefault(true);

    for (TabControls *tab : {&m_find, &m_replace})
        connectCriteria(*tab);
    connect(cboReplace, &QComboBox::editTextChanged, this, [this] {
        if (mbHistoricoSubstituir)
            rememberText(cboReplace);
        m_search.criteriaChanged();
    });
    connect(m_find.localizar, &QPushButton::clicked, this, [this] { cmdFind_Click(m_find); });
    connect(m_replace.localizar, &QPushButton::clicked, this, [this] { cmdFind_Click(m_replace); });
    connect(cmdReplace, &QPushButton::clicked, this, &frmFind::cmdReplace_Click);
    connect(cmdReplaceAll, &QPushButton::clicked, this, &frmFind::cmdReplaceAll_Click);
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmFind::SSTab1_Click);
}

void frmFind::connectCriteria(TabControls &tab)
{
    connect(tab.tipo, &QComboBox::currentIndexChanged, this, [this, &tab] { cboTr_Click(tab); });
    connect(tab.colunas, &QComboBox::currentIndexChanged, this,
            [this] { m_search.criteriaChanged(); });
    connect(tab.texto, &QComboBox::editTextChanged, this, [this, &tab] {
        rememberText(tab.texto);
        m_search.criteriaChanged();
    });
    for (QCheckBox *box : {tab.maiusculas, tab.wholeWords})
        connect(box, &QCheckBox::clicked, this, [this] { m_search.criteriaChanged(); });
    connect(tab.fechar, &QPushButton::clicked, this, &frmFind::hideWindow);
}

void frmFind::Form_Load()
{
    const QStringList tipos = m_layout->recordTypes();
    for (QComboBox *combo : {m_find.tipo, m_replace.tipo}) {
        // The column lists stay empty until a record type is chosen.
        const QSignalBlocker quiet(combo);
        combo->addItems(tipos);
        combo->setCurrentIndex(-1);
    }
    m_search.criteriaChanged();
}

bool frmFind::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !mbPreSelecionado)
        PreSeleciona();
    return QDialog::event(event);
}

void frmFind::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Placed as it first shows, not as it loads: on X a window placed before it exists comes up
    // lower by its title bar. A later show finds it where it was left on the main window's screen.
    if (std::exchange(m_placed, true))
        keepOnMainWindowsScreen(*this);
    else
        centreOnMainWindowsScreen(*this);
    // It starts where a user types, as desktop find windows do: the find box of the page shown
    // (a disabled box, on a blank caret line, takes no focus).
    (m_shownTab == FindTab ? m_find : m_replace).texto->setFocus(Qt::OtherFocusReason);
}

void frmFind::PreSeleciona()
{
    DocumentView *document = activeDocument();
    const qint32 line = document ? modGeneral::RetornaLinhaAtual(*document) : 0;
    const QString texto = document ? modGeneral::RetornaLinha(*document, line) : QString();
    // A blank caret line gives nothing to start from; the next activation tries again.
    if (trimBlanks(texto).isEmpty()) {
        setSearchControlsEnabled(false);
        return;
    }
    setSearchControlsEnabled(true);
    const qint32 inicioLinha = modGeneral::RetornaInicioLinha(*document);
    const QString tipo = modConvenios::RetornaTipoTR(texto);
    const QString selecionado = document->selectedText();
    // The window comes up with the focus on its find box, which a reader reads with the text
    // brought here as it turns to it; told as it changes too, the text would be heard three times.
    const QuietPanelChange quiet;
    for (TabControls *tab : {&m_find, &m_replace}) {
        selectRecordType(*tab, entryEqualTo(tab->tipo, tipo));
        if (tab->tipo->currentIndex() >= 0)
            tab->colunas->setCurrentIndex(m_layout->columnIndex(tab->tipo->currentText(),
                                                                qint32(document->selectionStart()),
                                                                inicioLinha)
                                          + 1);
        else
            tab->colunas->setCurrentIndex(-1);
        tab->texto->addItem(selecionado);
        tab->texto->setEditText(selecionado);
        // What the user types first takes the place of the text brought from the document.
        tab->texto->lineEdit()->selectAll();
    }
    mbPreSelecionado = true;
    mbHistoricoSubstituir = true;
}

void frmFind::setSearchControlsEnabled(bool enabled)
{
    // The replacement text, the check boxes and "Fechar" stay as they are.
    const QList<QWidget *> controls{m_find.tipo,      m_find.colunas,      m_find.texto,
                                    m_find.localizar, m_replace.tipo,      m_replace.colunas,
                                    m_replace.texto,  m_replace.localizar, cmdReplace,
                                    cmdReplaceAll};
    for (QWidget *control : controls)
        control->setEnabled(enabled);
}

void frmFind::selectRecordType(TabControls &tab, int index)
{
    // Choosing the record type shown already still rebuilds its columns and starts anew.
    if (tab.tipo->currentIndex() == index)
        cboTr_Click(tab);
    else
        tab.tipo->setCurrentIndex(index);
}

void frmFind::cboTr_Click(TabControls &tab)
{
    m_search.criteriaChanged();
    const QString coluna = tab.colunas->currentText();
    const QSignalBlocker quiet(tab.colunas);
    modConvenios::MontaCboColunas(m_layout->columnEntries(tab.tipo->currentText()), *tab.colunas);
    tab.colunas->setCurrentIndex(entryEqualTo(tab.colunas, coluna));
}

void frmFind::rememberText(QComboBox *box)
{
    const QString text = box->currentText();
    if (m_fillingHistory || (box->count() > 0 && box->itemText(box->count() - 1) == text))
        return;
    m_fillingHistory = true;
    box->addItem(text);
    box->setEditText(text);
    m_fillingHistory = false;
}

void frmFind::SSTab1_Click(int shownTab)
{
    if (shownTab == m_shownTab)
        return;
    m_shownTab = shownTab;
    const bool toReplace = shownTab != FindTab;
    const TabControls &from = toReplace ? m_find : m_replace;
    TabControls &to = toReplace ? m_replace : m_find;
    selectRecordType(to, from.tipo->currentIndex());
    to.colunas->setCurrentIndex(from.colunas->currentIndex());
    to.texto->setEditText(from.texto->currentText());
    from.localizar->setDefault(false);
    to.localizar->setDefault(true);
    if (toReplace)
        cboReplace->setFocus();
    else if (m_find.localizar->isEnabled())
        m_find.localizar->setFocus();
}

SearchCriteria frmFind::criteriaOf(const TabControls &tab) const
{
    return SearchCriteria{tab.tipo->currentText(), std::max(tab.colunas->currentIndex(), 0) - 1,
                          tab.texto->currentText(), tab.maiusculas->isChecked()};
}

bool frmFind::mayRun(const TabControls &tab, bool replacing)
{
    m_running = &tab;
    // A hit refills the record dialog, which would drop the edits of a record being changed.
    if (modGeneral::recordInEdit()) {
        modGeneral::Mensagem(RecordInEditMessage);
        return false;
    }
    if (const auto refusal = searchTextRefusal(tab.texto->currentText(), SearchText::ToFind)) {
        warn(*refusal, Focus::TextToFind);
        return false;
    }
    if (!replacing)
        return true;
    const auto refusal = searchTextRefusal(cboReplace->currentText(), SearchText::Replacement);
    if (refusal)
        warn(*refusal, Focus::ReplacementText);
    return !refusal;
}

void frmFind::cmdFind_Click(TabControls &tab)
{
    DocumentView *document = activeDocument();
    if (!document || !mayRun(tab, false))
        return;
    const std::pair<qint64, qint64> before = selectionOf(*document);
    bool found = false;
    runSearch([&] { found = m_search.LocalizarNoDocumento(*document, criteriaOf(tab), false); });
    announceHit(before, found);
}

// A hit on the selection the search started from changes nothing on screen, and a reader hears
// nothing of it, as of a search that did nothing; another is said as a jump there is.
void frmFind::announceHit(const std::pair<qint64, qint64> &before, bool found) const
{
    DocumentView *document = activeDocument();
    if (!found || !document)
        return;
    if (selectionOf(*document) == before)
        frmMDI::instance()->announce(NoOtherHitMessage);
    else if (frmDocument *window = frmDocument::loaded())
        window->announceJump();
}

void frmFind::cmdReplace_Click()
{
    DocumentView *document = activeDocument();
    if (!document || !mayRun(m_replace, true))
        return;
    const std::pair<qint64, qint64> before = selectionOf(*document);
    runSearch([&] {
        m_search.Substituir(*document, criteriaOf(m_replace), cboReplace->currentText());
    });
    // The hit replaced is said, then the next one the replacement goes on to.
    announceHit(before, m_search.continuing());
}

void frmFind::hitReplaced()
{
    frmMDI::instance()->announce(ReplacedMessage);
}

void frmFind::cmdReplaceAll_Click()
{
    DocumentView *document = activeDocument();
    if (!document || !mayRun(m_replace, true))
        return;
    runSearch([&] {
        m_search.SubstituirTudo(*document, criteriaOf(m_replace), cboReplace->currentText());
    });
}

void frmFind::runSearch(const std::function<void()> &search)
{
    m_events.start();
    search();
    m_events.finish();
}

void frmFind::hideWindow()
{
    mbPreSelecionado = false;
    hide();
}

void frmFind::reject()
{
    hideWindow();
}

void frmFind::closeEvent(QCloseEvent *event)
{
    hideWindow();
    // The close box only hides the window; the document's or the program's unload goes through.
    if (event->spontaneous())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void frmFind::NavegarRegistro(qint32 line, qint16 coluna, const QString &tipo)
{
    bool movedLeft = false;
    if (DocumentView *document = activeDocument())
        DocumentNavigators::navigator(modDocument::gsConvenio)(*document, line, coluna, tipo,
                                                               movedLeft);
}

void frmFind::warn(const QString &text, Focus focus)
{
    QWidget *control = nullptr;
    if (focus == Focus::TextToFind)
        control = m_running->texto->lineEdit();
    else if (focus == Focus::ColumnList)
        control = m_running->colunas;
    else if (focus == Focus::ReplacementText)
        control = cboReplace->lineEdit();
    modGeneral::Mensagem(text, control);
}

int frmFind::ask(const QString &question)
{
    return frmMsgBox::SimNao(question, false);
}

void frmFind::showHit(qint32 line, qint16 coluna, const QString &tipo)
{
    frmMDI::instance()->setPanelText(1, u"Linha: "_s + QLocale().toString(line));
    NavegarRegistro(line, coluna, tipo);
}

void frmFind::cycleChanged(bool continuing)
{
    const QString caption = continuing ? u"Localizar Próximo"_s : u"Localizar"_s;
    m_find.localizar->setText(caption);
    m_replace.localizar->setText(caption);
}

void frmFind::setBusy(bool busy)
{
    if (busy)
        ScreenPointer::setHourglass();
    else
        ScreenPointer::setDefault();
}

void frmFind::replacementTextChanged(const QString &text)
{
    cboReplace->setEditText(text);
}

bool frmFind::keepGoing()
{
    return m_events.keepGoing();
}

} // namespace Lumis
