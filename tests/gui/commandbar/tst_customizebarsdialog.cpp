/*
 * Drives the bar customization dialog against a real CommandBar in a main window that init
 * rebuilds for every test. Widgets are found by object name and clicked or edited directly. The
 * modal prompts they open are answered by callbacks queued with ModalSeam::answerNext before the
 * click; these record what the prompt showed and return its result. cleanup requires every queued
 * answer to have been used, then clears the queue and destroys the window. Effects are checked
 * both in the dialog's bar list and on the CommandBar's bands.
 */
#include "gui/commandbar/CustomizeBarsDialog.h"

#include "gui/commandbar/CommandBar.h"
#include "gui/commandbar/CommandBarDesign.h"
#include "gui/commandbar/KeyForwarding.h"
#include "gui/common/ModalSeam.h"

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QWindow>

#include <memory>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

const QString DesignToolBar = u"BarraFerramentas"_s;

// Holds a name prompt's title, label, button texts and the value it showed before being answered.
struct Prompt
{
    QString title;
    QString label;
    QString okText;
    QString cancelText;
    QString shownValue;
};

// Answers the next bar-name prompt with \a name, recording what it showed.
void answerNameWith(const QString &name, Prompt *seen = nullptr)
{
    // The dynamic_cast on a reference throws std::bad_cast if the next modal is not a
    // QInputDialog. The name is set as the text value before Accepted is returned, so the caller
    // reads it as if typed.
    ModalSeam::answerNext([name, seen](QDialog &dialog) {
        auto &prompt = dynamic_cast<QInputDialog &>(dialog);
        if (seen)
            *seen = {prompt.windowTitle(), prompt.labelText(), prompt.okButtonText(),
                     prompt.cancelButtonText(), prompt.textValue()};
        prompt.setTextValue(name);
        return int(QDialog::Accepted);
    });
}

// Answers the next message box with \a button, recording its title and text.
void answerMessageWith(QMessageBox::StandardButton button, QStringList *seen)
{
    // Records the title, the text and each button's text in buttons() order, then returns the
    // button as the dialog's result code.
    ModalSeam::answerNext([button, seen](QDialog &dialog) {
        auto &box = dynamic_cast<QMessageBox &>(dialog);
        *seen << box.windowTitle() << box.text();
        for (QAbstractButton *shown : box.buttons())
            *seen << shown->text();
        return int(button);
    });
}

} // namespace

class TestCustomizeBarsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void showsItsTexts();
    void listsTheCategorizedCommands();
    void createsRenamesAndDeletesBars();
    void refusesATakenName_data();
    void refusesATakenName();
    void showsHidesAndResetsBars();
    void aDroppedCommandJoinsTheBar();
    void shortcutsTextUsesTheKeyNames();
    void forwardedWindowsReachTheShortcuts();

private:
    QListWidget *bars() const { return m_dialog->findChild<QListWidget *>(u"lstBarras"_s); }
    QPushButton *button(const QString &name) const
    {
        return m_dialog->findChild<QPushButton *>(name);
    }
    // Expects exactly one row with exactly this caption; a QCOMPARE failure here returns only from
    // this helper.
    void selectBar(const QString &caption) const
    {
        const auto found = bars()->findItems(caption, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        bars()->setCurrentItem(found.first());
    }
    QStringList barCaptions() const
    {
        QStringList captions;
        for (int row = 0; row < bars()->count(); ++row)
            captions << bars()->item(row)->text();
        return captions;
    }

    std::unique_ptr<QMainWindow> m_window;
    CommandBar *m_commandBar = nullptr;
    CustomizeBarsDialog *m_dialog = nullptr;
};

// A new window, command bar and dialog for each test keep bands and captions from one test out of
// the next.
void TestCustomizeBarsDialog::init()
{
    m_window = std::make_unique<QMainWindow>();
    m_commandBar = new CommandBar(m_window.get());
    m_dialog = new CustomizeBarsDialog(m_commandBar, m_window.get());
}

void TestCustomizeBarsDialog::cleanup()
{
    // Zero pending answers means every prompt a test expected was actually opened; clearAnswers
    // then drops any leftovers so they cannot answer the next test's dialogs.
    QCOMPARE(ModalSeam::pendingAnswers(), 0);
    ModalSeam::clearAnswers();
    m_window.reset();
}

void TestCustomizeBarsDialog::showsItsTexts()
{
    QCOMPARE(m_dialog->windowTitle(), u"Personalizando as Barras de Ferramentas"_s);
    auto *pages = m_dialog->findChild<QTabWidget *>();
    QCOMPARE(pages->tabText(0), u"&Barras"_s);
    QCOMPARE(pages->tabText(1), u"&Comandos"_s);
    QStringList buttons;
    for (const char *name : {"cmdNova", "cmdRenomear", "cmdExcluir", "cmdRedefinir", "cmdFechar"})
        buttons << button(QLatin1StringView(name))->text();
    QCOMPARE(buttons, (QStringList{u"&Nova..."_s, u"&Renomear..."_s, u"&Excluir"_s, u"Re&definir"_s,
                                   u"Fechar"_s}));
    QStringList labels;
    for (const QLabel *label : m_dialog->findChildren<QLabel *>())
        labels << label->text();
    QVERIFY(labels.contains(u"Categorias"_s));
    QVERIFY(labels.contains(u"Comandos"_s));
    QCOMPARE(m_dialog->findChild<QGroupBox *>(u"fraDescricao"_s)->title(), u"Descrição"_s);
    QCOMPARE(barCaptions(), (QStringList{u"Barra de Menus"_s, u"Barra de ferramentas"_s}));
}

void TestCustomizeBarsDialog::listsTheCategorizedCommands()
{
    auto *categories = m_dialog->findChild<QListWidget *>(u"lstCategorias"_s);
    auto *commands = m_dialog->findChild<QListWidget *>(u"lstComandos"_s);
    auto *description = m_dialog->findChild<QLabel *>(u"lblDescricao"_s);
    QStringList categoryNames;
    QStringList listed;
    // Selecting a category row refills the commands list, so each pass collects that category's
    // tool names from Qt::UserRole.
    for (int row = 0; row < categories->count(); ++row) {
        categories->setCurrentRow(row);
        categoryNames << categories->item(row)->text();
        for (int command = 0; command < commands->count(); ++command)
            listed << commands->item(command)->data(Qt::UserRole).toString();
    }
    QCOMPARE(categoryNames, (QStringList{u"Arquivo"_s, u"Editar"_s, u"Ferramentas"_s,
                                         u"Acessórios"_s, u"Tabelas"_s}));
    // There are 21 tools across all categories, and a design tool appears exactly when its
    // category is non-empty.
    QCOMPARE(listed.size(), 21);
    for (const ToolDesign &tool : mainToolDesigns())
        QCOMPARE(listed.contains(tool.name.toString()), !tool.category.isEmpty());

    categories->setCurrentItem(categories->findItems(u"Tabelas"_s, Qt::MatchExactly).first());
    commands->setCurrentRow(1);
    // The list shows the caption without the ampersand that listCaption returns, and the
    // description label follows the current command.
    QCOMPARE(commands->currentItem()->text(), u"Modelos DF"_s);
    QCOMPARE(CustomizeBarsDialog::listCaption(*findToolDesign(u"TabModelos")), u"&Modelos DF"_s);
    QCOMPARE(description->text(), u"Exibe a tabela de Modelos de Documentos Fiscais"_s);

    // Switching categories moves the description to the first command, whose row text adds its
    // shortcut in parentheses after two spaces.
    categories->setCurrentRow(0);
    QCOMPARE(commands->item(0)->text(), u"Abrir  (Ctrl+O)"_s);
    QCOMPARE(description->text(), u"Abrir arquivo"_s);
}

void TestCustomizeBarsDialog::createsRenamesAndDeletesBars()
{
    Prompt newPrompt;
    // The padded name comes back trimmed, and the new bar is selected and shown.
    answerNameWith(u"  Minha barra "_s, &newPrompt);
    button(u"cmdNova"_s)->click();
    QCOMPARE(newPrompt.title, u"Nova Barra de Ferramentas"_s);
    QCOMPARE(newPrompt.label, u"Informe o nome para a Barra"_s);
    QCOMPARE(newPrompt.okText, u"OK"_s);
    QCOMPARE(newPrompt.cancelText, u"Cancelar"_s);
    QCOMPARE(barCaptions().last(), u"Minha barra"_s);
    QCOMPARE(bars()->currentItem()->text(), u"Minha barra"_s);
    const CommandBand *created = m_commandBar->band(u"UserBand1");
    QVERIFY(created && created->isUserBand);
    QVERIFY(!created->widget->isHidden());
    // A user bar can be deleted but not reset, the reverse of the design bar in
    // showsHidesAndResetsBars.
    QVERIFY(button(u"cmdExcluir"_s)->isEnabled());
    QVERIFY(!button(u"cmdRedefinir"_s)->isEnabled());

    Prompt renamePrompt;
    answerNameWith(u"Outra barra"_s, &renamePrompt);
    button(u"cmdRenomear"_s)->click();
    QCOMPARE(renamePrompt.title, u"Renomear Barra de Ferramentas"_s);
    // The rename prompt opens with the current caption filled in, and the new caption reaches the
    // band's widget title.
    QCOMPARE(renamePrompt.shownValue, u"Minha barra"_s);
    QCOMPARE(m_commandBar->band(u"UserBand1")->widget->windowTitle(), u"Outra barra"_s);

    QStringList question;
    // Cancelling the confirmation keeps the bar; the recorded texts show a box with OK and Cancel.
    answerMessageWith(QMessageBox::Cancel, &question);
    button(u"cmdExcluir"_s)->click();
    QCOMPARE(question,
             (QStringList{u"Excluir Barra de Ferramentas"_s,
                          u"Tem certeza de que deseja excluir?"_s, u"OK"_s, u"Cancelar"_s}));
    QVERIFY(m_commandBar->band(u"UserBand1"));

    QStringList ignored;
    // Confirming with Ok removes the band and its row, leaving only the two built-in bars.
    answerMessageWith(QMessageBox::Ok, &ignored);
    selectBar(u"Outra barra"_s);
    button(u"cmdExcluir"_s)->click();
    QVERIFY(!m_commandBar->band(u"UserBand1"));
    QCOMPARE(barCaptions(), (QStringList{u"Barra de Menus"_s, u"Barra de ferramentas"_s}));
}

void TestCustomizeBarsDialog::refusesATakenName_data()
{
    // buttonName is clicked with the design bar selected, name is typed into the prompt, and title
    // is the prompt's title, which the refusal box repeats.
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");

    // clang-format off
    QTest::newRow("new bar, same caption")        << u"cmdNova"_s     << u"Barra de ferramentas"_s << u"Nova Barra de Ferramentas"_s;
    // The comparison ignores case, so an upper-case copy of an existing caption counts as taken.
    QTest::newRow("new bar, other case")          << u"cmdNova"_s     << u"BARRA DE MENUS"_s       << u"Nova Barra de Ferramentas"_s;
    QTest::newRow("rename to another bar's name") << u"cmdRenomear"_s << u"Barra de Menus"_s       << u"Renomear Barra de Ferramentas"_s;
    // clang-format on
}

void TestCustomizeBarsDialog::refusesATakenName()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, name);
    QFETCH(QString, title);
    selectBar(u"Barra de ferramentas"_s);
    const QStringList before = barCaptions();
    QStringList refusal;
    answerNameWith(name);
    // Answers are queued in the order the prompts open: first the name prompt, then the refusal.
    answerMessageWith(QMessageBox::Ok, &refusal);
    button(buttonName)->click();
    // The refusal box offers only OK, and the bar list is unchanged afterwards.
    QCOMPARE(refusal,
             (QStringList{title, u"Este nome já está sendo usado por outra barra de ferramentas"_s,
                          u"OK"_s}));
    QCOMPARE(barCaptions(), before);
}

void TestCustomizeBarsDialog::showsHidesAndResetsBars()
{
    QWidget *toolBar = m_commandBar->band(DesignToolBar)->widget;
    selectBar(u"Barra de ferramentas"_s);
    // The design bar cannot be deleted; its check box hides and shows its widget.
    QVERIFY(!button(u"cmdExcluir"_s)->isEnabled());
    bars()->currentItem()->setCheckState(Qt::Unchecked);
    QVERIFY(toolBar->isHidden());
    bars()->currentItem()->setCheckState(Qt::Checked);
    QVERIFY(!toolBar->isHidden());

    const QStringList design = CommandBar::toolList(*m_commandBar->band(DesignToolBar));
    // The tools and caption are changed on the CommandBar directly, and the list row follows the
    // new caption.
    m_commandBar->addToolToBand(DesignToolBar, u"TabUFs");
    m_commandBar->renameBand(DesignToolBar, u"Minhas ferramentas"_s);
    selectBar(u"Minhas ferramentas"_s);
    // Reset brings back the design tool list captured before the change, along with the original
    // caption.
    button(u"cmdRedefinir"_s)->click();
    QCOMPARE(CommandBar::toolList(*m_commandBar->band(DesignToolBar)), design);
    QCOMPARE(barCaptions(), (QStringList{u"Barra de Menus"_s, u"Barra de ferramentas"_s}));

    // The menu bar stays: it can be neither hidden, renamed, deleted nor reset.
    selectBar(u"Barra de Menus"_s);
    QVERIFY(!(bars()->currentItem()->flags() & Qt::ItemIsUserCheckable));
    for (const char *name : {"cmdRenomear", "cmdExcluir", "cmdRedefinir"})
        QVERIFY(!button(QLatin1StringView(name))->isEnabled());
}

void TestCustomizeBarsDialog::aDroppedCommandJoinsTheBar()
{
    auto *categories = m_dialog->findChild<QListWidget *>(u"lstCategorias"_s);
    auto *commands = m_dialog->findChild<QListWidget *>(u"lstComandos"_s);
    categories->setCurrentItem(categories->findItems(u"Tabelas"_s, Qt::MatchExactly).first());
    // The model's mimeData result is owned by the caller, hence the unique_ptr; it carries the
    // tool name under toolMimeType.
    const std::unique_ptr<QMimeData> dragged(
            commands->model()->mimeData({commands->model()->index(0, 0)}));
    QCOMPARE(dragged->data(toolMimeType()), QByteArray("TabCFOP"));

    QWidget *toolBar = m_commandBar->band(DesignToolBar)->widget;
    const QPointF inside(5, 5);
    // The toolbar accepts the drag entering it and, on the drop, appends the tool at the end of
    // the design bar.
    QDragEnterEvent enter(inside.toPoint(), Qt::CopyAction, dragged.get(), Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(toolBar, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(inside, Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(toolBar, &drop);
    QCOMPARE(CommandBar::toolList(*m_commandBar->band(DesignToolBar)).last(), u"TabCFOP"_s);

    // A tool without a category is not offered and not taken.
    QMimeData about;
    about.setData(toolMimeType(), "Sobre");
    QDragEnterEvent refused(inside.toPoint(), Qt::CopyAction, &about, Qt::LeftButton,
                            Qt::NoModifier);
    // A new event starts out accepted, so ignore() is needed for isAccepted to show whether the
    // toolbar took it.
    refused.ignore();
    QApplication::sendEvent(toolBar, &refused);
    QVERIFY(!refused.isAccepted());
}

void TestCustomizeBarsDialog::shortcutsTextUsesTheKeyNames()
{
    // Key names follow the key sequence's text, except Backspace, which is spelled BackSpace.
    QCOMPARE(CustomizeBarsDialog::shortcutText(QKeySequence(u"Ctrl+Shift+Ins"_s)),
             u"Ctrl+Shift+Ins"_s);
    QCOMPARE(CustomizeBarsDialog::shortcutText(QKeySequence(u"Alt+Backspace"_s)),
             u"Alt+BackSpace"_s);
    QCOMPARE(CustomizeBarsDialog::shortcutText(QKeySequence(u"Del"_s)), u"Del"_s);
    QCOMPARE(CustomizeBarsDialog::shortcutText(QKeySequence(u"F1"_s)), u"F1"_s);
}

void TestCustomizeBarsDialog::forwardedWindowsReachTheShortcuts()
{
    // The focused widget sits in an MDI subwindow inside the main window.
    auto *mdiArea = new QMdiArea(m_window.get());
    m_window->setCentralWidget(mdiArea);
    auto *document = new QLineEdit;
    mdiArea->addSubWindow(document)->show();
    QSignalSpy clicked(m_commandBar, &CommandBar::toolClicked);
    m_window->show();
    m_window->activateWindow();
    // Keys are pressed only after the window is active, so that they are delivered to it.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Inside the main window, MDI subwindows included, the shortcuts answer as they are.
    document->setFocus();
    QTest::keyClick(document, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(clicked.count(), 1);

    // A separate top-level dialog parented to the main window does not get the shortcuts by
    // itself, so Ctrl+O there leaves the count at one.
    QDialog goTo(m_window.get());
    auto *lineNumber = new QLineEdit(&goTo);
    goTo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&goTo));
    goTo.windowHandle()->requestActivate();
    // Activation is asynchronous, so QTRY_COMPARE polls until the dialog is the active window.
    QTRY_COMPARE(QApplication::activeWindow(), &goTo);
    QTest::keyClick(lineNumber, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(clicked.count(), 1);

    // Once forwarding is installed on the dialog, Ctrl+O and Ctrl+F there reach the command bar,
    // and toolClicked carries the tool name as its first argument.
    forwardCommandBarKeys(&goTo, *m_commandBar);
    QTest::keyClick(lineNumber, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(lineNumber, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(clicked.count(), 3);
    QCOMPARE(clicked.at(1).first().toString(), u"Abrir"_s);
    QCOMPARE(clicked.at(2).first().toString(), u"Localizar"_s);
}

QTEST_MAIN(TestCustomizeBarsDialog)
#include "tst_customizebarsdialog.moc"
