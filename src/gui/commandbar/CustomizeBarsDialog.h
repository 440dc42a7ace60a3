#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace Lumis {

class CommandBar;
struct CommandBand;
struct ToolDesign;

/// The user's customization of the command bar: the bars (shown or hidden, new, renamed,
/// deleted, reset to their design) and the commands by category, dragged from the list onto a
/// toolbar. Modeless, so that the bars stay reachable for the drop; its prompts are modal.
class CustomizeBarsDialog : public QDialog
{
    Q_OBJECT

public:
    /// The dialog's texts in their design order: captions, button texts and prompts.
    // clang-format off
    enum Text {
        Title, BarsPage, CommandsPage, UnusedText, NewBar, RenameBar, DeleteBar, ResetBar,
        Categories, Commands, Description, Close, NewBarTitle, NamePrompt, Ok, Cancel,
        RenameBarTitle, DeleteQuestion, DeleteBarTitle, NameTaken, KeyCtrl, KeyShift, KeyIns,
        KeyDel, KeyBackSpace, KeyAlt, TextCount
    };
    // clang-format on
    static QString text(Text which);

    /// The caption under which \a tool is listed among the commands.
    static QString listCaption(const ToolDesign &tool);

    /// \a keys written with the dialog's key names ("Ctrl+O").
    static QString shortcutText(const QKeySequence &keys);

    CustomizeBarsDialog(CommandBar *commandBar, QWidget *parent);

private:
    QWidget *createBarsPage();
    QWidget *createCommandsPage();
    void fillBars();
    void selectBar(const QString &bandName);
    void fillCategories();
    void showCategory();
    void showDescription();
    void updateBarButtons();
    const CommandBand *selectedBand() const;
    void barChecked(QListWidgetItem *item);

    void createBar();
    void renameBar();
    void deleteBar();
    void resetBar();
    std::optional<QString> askBarName(Text title, const QString &current, const QString &ownBand);
    bool isNameTaken(const QString &name, const QString &ownBand) const;

    CommandBar *m_commandBar;
    QListWidget *m_bars;
    QListWidget *m_categories;
    QListWidget *m_commands;
    QLabel *m_description;
    QPushButton *m_new;
    QPushButton *m_rename;
    QPushButton *m_delete;
    QPushButton *m_reset;
};

} // namespace Lumis
