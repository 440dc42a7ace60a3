/*
 * Runs the dialog in which the user customises the command bar's toolbars. The Bars page lists the
 * menu bar and the toolbars, with check boxes that show or hide them and buttons that create,
 * rename, delete or reset a toolbar through CommandBar. That page refills itself whenever the
 * command bar reports barsChanged. The Commands page lists the design tools of one category at a
 * time and lets the user drag one out; the drag carries only the tool's name, in the tool MIME
 * format. Prompts and warnings run through ModalSeam::exec, and every visible text comes from one
 * indexed table.
 */
#include "gui/commandbar/CustomizeBarsDialog.h"

#include "gui/commandbar/CommandBar.h"
#include "gui/commandbar/CommandBarDesign.h"
#include "gui/common/DialogWindow.h"
#include "gui/common/ModalSeam.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Lumis {

namespace {

// clang-format off
constexpr QStringView dialogTexts[] = {
    u"Personalizando as Barras de Ferramentas", u"&Barras", u"&Comandos", u"",
    u"&Nova...", u"&Renomear...", u"&Excluir", u"Re&definir",
    u"Categorias", u"Comandos", u"Descrição", u"Fechar",
    u"Nova Barra de Ferramentas", u"Informe o nome para a Barra", u"OK", u"Cancelar",
    u"Renomear Barra de Ferramentas", u"Tem certeza de que deseja excluir?", u"Excluir Barra de Ferramentas",
    u"Este nome já está sendo usado por outra barra de ferramentas",
    u"Ctrl", u"Shift", u"Ins", u"Del", u"BackSpace", u"Alt",
};

// Tools listed under another caption than their own.
constexpr std::pair<QStringView, QStringView> listCaptions[] = {
    {u"TabModelos", u"&Modelos DF"},
};
// clang-format on
static_assert(std::size(dialogTexts) == CustomizeBarsDialog::TextCount);

// Both lists keep a name in the same user role: a band's name on the Bars list and a tool's name
// on the Commands list.
constexpr int BandNameRole = Qt::UserRole;
constexpr int ToolNameRole = Qt::UserRole;

// The commands list hands the dragged tool's name to the bar it is dropped on.
class CommandList : public QListWidget
{
public:
    using QListWidget::QListWidget;

protected:
    QStringList mimeTypes() const override { return {toolMimeType()}; }
    // Only the first selected item is dragged, with its tool name stored as UTF-8 under the tool
    // MIME type; an empty selection starts no drag.
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override
    {
        if (items.isEmpty())
            return nullptr;
        auto *dragged = new QMimeData;
        dragged->setData(toolMimeType(), items.first()->data(ToolNameRole).toString().toUtf8());
        return dragged;
    }
};

// Strips access-key marks but keeps escaped ampersands: "&&" is first parked as \x01, every other
// "&" is removed, and \x01 then becomes "&" again. So "C&opiar" gives "Copiar" and "A&&B" gives
// "A&B".
QString withoutAccessKey(QString caption)
{
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(u'&');
    caption.replace(u'\x01', u'&');
    return caption;
}

// Builds a dialog button from the text table. With autoDefault off, giving the button focus does
// not make it the button that Enter presses.
QPushButton *createButton(CustomizeBarsDialog::Text text, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(CustomizeBarsDialog::text(text), parent);
    button->setObjectName(QLatin1StringView(name));
    button->setAutoDefault(false);
    return button;
}

// Shows a prompt's message box through the seam; answers whether OK was chosen.
bool askOrTell(QMessageBox::Icon icon, const QString &title, const QString &message,
               QMessageBox::StandardButtons buttons, QWidget *parent)
{
    QMessageBox box(icon, title, message, buttons, parent);
    box.setObjectName(QStringLiteral("msgBarras"));
    // Both callers include Ok in buttons. box.button returns null for a button the box lacks,
    // which is why Cancel is renamed only when it was asked for.
    box.button(QMessageBox::Ok)->setText(CustomizeBarsDialog::text(CustomizeBarsDialog::Ok));
    if (buttons.testFlag(QMessageBox::Cancel))
        box.button(QMessageBox::Cancel)
                ->setText(CustomizeBarsDialog::text(CustomizeBarsDialog::Cancel));
    return ModalSeam::exec(box) == QMessageBox::Ok;
}

} // namespace

// Indexes the text table by the enum value; the static_assert above keeps the table's length equal
// to TextCount.
QString CustomizeBarsDialog::text(Text which)
{
    return dialogTexts[which].toString();
}

// Returns the caption the Commands list shows for a tool. A tool with an entry in listCaptions
// shows that text, so TabModelos shows "&Modelos DF"; any other tool shows its design caption.
QString CustomizeBarsDialog::listCaption(const ToolDesign &tool)
{
    for (const auto &[name, caption] : listCaptions) {
        if (name == tool.name)
            return caption.toString();
    }
    return tool.caption.toString();
}

// Spells out only the first combination of the sequence. The modifiers come first, in the fixed
// order Ctrl, Shift, Alt, with names taken from the text table, and then the key. Insert, Delete
// and Backspace also take names from the table, while every other key uses Qt's own text.
// Ctrl+Shift+Delete gives "Ctrl+Shift+Del", and an empty sequence gives an empty string. Modifiers
// other than these three are left out.
QString CustomizeBarsDialog::shortcutText(const QKeySequence &keys)
{
    if (keys.isEmpty())
        return {};
    const QKeyCombination combination = keys[0];
    // clang-format off
    const std::pair<Qt::KeyboardModifier, Text> modifierNames[] = {
        {Qt::ControlModifier, KeyCtrl}, {Qt::ShiftModifier, KeyShift}, {Qt::AltModifier, KeyAlt},
    };
    const std::pair<Qt::Key, Text> keyNames[] = {
        {Qt::Key_Insert, KeyIns}, {Qt::Key_Delete, KeyDel}, {Qt::Key_Backspace, KeyBackSpace},
    };
    // clang-format on
    QStringList parts;
    for (const auto &[modifier, name] : modifierNames) {
        if (combination.keyboardModifiers().testFlag(modifier))
            parts << text(name);
    }
    QString keyName = QKeySequence(combination.key()).toString();
    for (const auto &[key, name] : keyNames) {
        if (combination.key() == key)
            keyName = text(name);
    }
    parts << keyName;
    return parts.join(u'+');
}

// Both pages are built before fillBars and fillCategories, so the list signals are already
// connected when the first rows go in. The setCurrentRow(0) call in fillCategories then fills the
// Commands list through showCategory.
CustomizeBarsDialog::CustomizeBarsDialog(CommandBar *commandBar, QWidget *parent)
    : QDialog(parent)
    , m_commandBar(commandBar)
    , m_bars(new QListWidget(this))
    , m_categories(new QListWidget(this))
    , m_commands(new CommandList(this))
    , m_description(new QLabel(this))
    , m_new(createButton(NewBar, "cmdNova", this))
    , m_rename(createButton(RenameBar, "cmdRenomear", this))
    , m_delete(createButton(DeleteBar, "cmdExcluir", this))
    , m_reset(createButton(ResetBar, "cmdRedefinir", this))
{
    setObjectName(QStringLiteral("CustomizeBarsDialog"));
    setWindowTitle(text(Title));
    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("tabPersonalizar"));
    pages->addTab(createBarsPage(), text(BarsPage));
    pages->addTab(createCommandsPage(), text(CommandsPage));
    auto *close = createButton(Close, "cmdFechar", this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(close, QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(buttons);
    fillBars();
    fillCategories();
    connect(m_commandBar, &CommandBar::barsChanged, this, &CustomizeBarsDialog::fillBars);
}

QWidget *CustomizeBarsDialog::createBarsPage()
{
    auto *page = new QWidget(this);
    m_bars->setObjectName(QStringLiteral("lstBarras"));
    connect(m_bars, &QListWidget::currentRowChanged, this, &CustomizeBarsDialog::updateBarButtons);
    connect(m_bars, &QListWidget::itemChanged, this, &CustomizeBarsDialog::barChecked);
    connect(m_new, &QPushButton::clicked, this, &CustomizeBarsDialog::createBar);
    connect(m_rename, &QPushButton::clicked, this, &CustomizeBarsDialog::renameBar);
    connect(m_delete, &QPushButton::clicked, this, &CustomizeBarsDialog::deleteBar);
    connect(m_reset, &QPushButton::clicked, this, &CustomizeBarsDialog::resetBar);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {m_new, m_rename, m_delete, m_reset})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(m_bars, 1);
    layout->addLayout(buttons);
    return page;
}

QWidget *CustomizeBarsDialog::createCommandsPage()
{
    auto *page = new QWidget(this);
    m_categories->setObjectName(QStringLiteral("lstCategorias"));
    m_commands->setObjectName(QStringLiteral("lstComandos"));
    // Drag only: the list never accepts a drop.
    m_commands->setDragEnabled(true);
    m_commands->setDragDropMode(QAbstractItemView::DragOnly);
    m_description->setObjectName(QStringLiteral("lblDescricao"));
    m_description->setWordWrap(true);
    connect(m_categories, &QListWidget::currentRowChanged, this,
            &CustomizeBarsDialog::showCategory);
    connect(m_commands, &QListWidget::currentRowChanged, this,
            &CustomizeBarsDialog::showDescription);
    auto *descriptionBox = new QGroupBox(text(Description), page);
    descriptionBox->setObjectName(QStringLiteral("fraDescricao"));
    (new QVBoxLayout(descriptionBox))->addWidget(m_description);
    auto *layout = new QGridLayout(page);
    layout->addWidget(new QLabel(text(Categories), page), 0, 0);
    layout->addWidget(new QLabel(text(Commands), page), 0, 1);
    layout->addWidget(m_categories, 1, 0);
    layout->addWidget(m_commands, 1, 1);
    layout->addWidget(descriptionBox, 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    return page;
}

void CustomizeBarsDialog::fillBars()
{
    const std::vector<const CommandBand *> bands = m_commandBar->bars();
    // The signals are blocked so that setting check states does not come back through itemChanged
    // into barChecked and show or hide a bar again. For the same reason, selectBar calls
    // updateBarButtons itself instead of relying on currentRowChanged.
    const QSignalBlocker blocker(m_bars);
    // Only a bar added, removed or renamed rebuilds the list; a bar shown or hidden (maybe by
    // this very list's check box) only updates its item.
    bool sameBars = m_bars->count() == int(bands.size());
    // The bars count as the same when, row by row in order, each item's stored band name and text
    // match the bar at that row; a changed caption counts as a change.
    for (int row = 0; sameBars && row < m_bars->count(); ++row) {
        sameBars = m_bars->item(row)->data(BandNameRole) == bands[std::size_t(row)]->name
                   && m_bars->item(row)->text() == bands[std::size_t(row)]->caption;
    }
    const QListWidgetItem *current = m_bars->currentItem();
    const QString selected = current ? current->data(BandNameRole).toString() : QString();
    if (!sameBars)
        m_bars->clear();
    for (std::size_t row = 0; row < bands.size(); ++row) {
        const CommandBand *band = bands[row];
        QListWidgetItem *item
                = sameBars ? m_bars->item(int(row)) : new QListWidgetItem(band->caption, m_bars);
        item->setData(BandNameRole, band->name);
        // The check mirrors the band widget's own hidden flag, so a bar hidden from outside the
        // dialog shows up unchecked here.
        item->setCheckState(band->widget->isHidden() ? Qt::Unchecked : Qt::Checked);
        // The menu bar stays, so the bars' context menu and this dialog stay within reach.
        if (band->kind == BandKind::MenuBar)
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    }
    selectBar(selected);
}

// Makes the row of bandName current. When no row holds that name (an empty name or a deleted bar),
// the first row is taken instead, so some bar stays selected while the list has rows. The buttons
// are then updated for that bar.
void CustomizeBarsDialog::selectBar(const QString &bandName)
{
    for (int row = 0; row < m_bars->count(); ++row) {
        if (m_bars->item(row)->data(BandNameRole) == bandName)
            m_bars->setCurrentRow(row);
    }
    if (!m_bars->currentItem())
        m_bars->setCurrentRow(0);
    updateBarButtons();
}

// Adds each non-empty design category once, in the order tools first use it, so the list reads
// Arquivo, Editar, Ferramentas, Acessórios, Tabelas.
void CustomizeBarsDialog::fillCategories()
{
    for (const ToolDesign &tool : mainToolDesigns()) {
        const QString category = tool.category.toString();
        if (!category.isEmpty() && m_categories->findItems(category, Qt::MatchExactly).isEmpty())
            m_categories->addItem(category);
    }
    m_categories->setCurrentRow(0);
}

// Lists the tools of the current category in design order. Each is captioned without access keys
// and followed by its shortcut, so Copiar appears as "Copiar  (Ctrl+C)". Each item keeps its tool
// name, which the drag and the description both use.
void CustomizeBarsDialog::showCategory()
{
    m_commands->clear();
    const QListWidgetItem *category = m_categories->currentItem();
    if (!category)
        return;
    for (const ToolDesign &tool : mainToolDesigns()) {
        if (tool.category != category->text())
            continue;
        QString caption = withoutAccessKey(listCaption(tool));
        const QString keys = shortcutText(QKeySequence(tool.shortcut.toString()));
        if (!keys.isEmpty())
            caption += u"  (" + keys + u')';
        auto *item = new QListWidgetItem(caption, m_commands);
        item->setData(ToolNameRole, tool.name.toString());
    }
    m_commands->setCurrentRow(0);
}

// Shows the current command's design description; when there is no current item, or its name has
// no design row, the text is cleared.
void CustomizeBarsDialog::showDescription()
{
    const QListWidgetItem *command = m_commands->currentItem();
    const ToolDesign *tool
            = command ? findToolDesign(command->data(ToolNameRole).toString()) : nullptr;
    m_description->setText(tool ? tool->description.toString() : QString());
}

const CommandBand *CustomizeBarsDialog::selectedBand() const
{
    const QListWidgetItem *item = m_bars->currentItem();
    return item ? m_commandBar->band(item->data(BandNameRole).toString()) : nullptr;
}

// Rename is open to any toolbar, Delete only to a toolbar the user created, and Reset only to a
// design toolbar. With the menu bar selected, or nothing selected, all three are disabled.
void CustomizeBarsDialog::updateBarButtons()
{
    const CommandBand *band = selectedBand();
    const bool isToolBar = band && band->kind == BandKind::ToolBar;
    m_rename->setEnabled(isToolBar);
    m_delete->setEnabled(isToolBar && band->isUserBand);
    m_reset->setEnabled(isToolBar && !band->isUserBand);
}

// Shows or hides the bar behind an item that was checked or unchecked; an item whose band is gone
// does nothing.
void CustomizeBarsDialog::barChecked(QListWidgetItem *item)
{
    if (const CommandBand *band = m_commandBar->band(item->data(BandNameRole).toString()))
        band->widget->setVisible(item->checkState() == Qt::Checked);
}

// ownBand is empty here, so a clash with any bar's caption refuses the name. The new bar is shown
// straight away and selected by the name that addUserBand returned.
void CustomizeBarsDialog::createBar()
{
    if (const auto name = askBarName(NewBarTitle, QString(), QString())) {
        const QString band = m_commandBar->addUserBand(*name);
        m_commandBar->band(band)->widget->show();
        selectBar(band);
    }
}

void CustomizeBarsDialog::renameBar()
{
    const CommandBand *band = selectedBand();
    if (!band)
        return;
    // The band's name is copied before the prompt, so the rename call afterwards does not read
    // through the band pointer once the modal loop has run.
    const QString bandName = band->name;
    if (const auto name = askBarName(RenameBarTitle, band->caption, bandName)) {
        m_commandBar->renameBand(bandName, *name);
    }
}

void CustomizeBarsDialog::deleteBar()
{
    const CommandBand *band = selectedBand();
    if (!band || !band->isUserBand)
        return;
    const QString bandName = band->name;
    if (askOrTell(QMessageBox::Question, text(DeleteBarTitle), text(DeleteQuestion),
                  QMessageBox::Ok | QMessageBox::Cancel, this)) {
        m_commandBar->deleteUserBand(bandName);
    }
}

void CustomizeBarsDialog::resetBar()
{
    if (const CommandBand *band = selectedBand())
        m_commandBar->resetBand(QString(band->name));
}

std::optional<QString> CustomizeBarsDialog::askBarName(Text title, const QString &current,
                                                       const QString &ownBand)
{
    QInputDialog prompt(this);
    prompt.setObjectName(QStringLiteral("dlgNomeBarra"));
    prompt.setWindowTitle(text(title));
    prompt.setLabelText(text(NamePrompt));
    prompt.setOkButtonText(text(Ok));
    prompt.setCancelButtonText(text(Cancel));
    prompt.setTextValue(current);
    // The title ("Nova Barra de Ferramentas") is longer than the box would be for its text.
    prompt.resize(std::max(prompt.sizeHint().width(), titleBarWidth(prompt, prompt.windowTitle())),
                  prompt.sizeHint().height());
    if (ModalSeam::exec(prompt) != QDialog::Accepted)
        return std::nullopt;
    // Surrounding blanks are dropped; a cancelled prompt or a blank entry returns nullopt with no
    // message.
    const QString name = prompt.textValue().trimmed();
    if (name.isEmpty())
        return std::nullopt;
    // A name that is already taken shows a warning under the prompt's own title and also returns
    // nullopt, so the caller changes nothing.
    if (isNameTaken(name, ownBand)) {
        askOrTell(QMessageBox::Warning, text(title), text(NameTaken), QMessageBox::Ok, this);
        return std::nullopt;
    }
    return name;
}

// Compares captions, ignoring case, against every bar except ownBand, and the menu bar is
// included. Renaming "Barra de ferramentas" to "BARRA DE FERRAMENTAS" is allowed, while a new bar
// with that name is refused.
bool CustomizeBarsDialog::isNameTaken(const QString &name, const QString &ownBand) const
{
    for (const CommandBand *band : m_commandBar->bars()) {
        if (band->name != ownBand && band->caption.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace Lumis
