#include "../ScreenReader.h"
#include "gui/document/DocumentTestSupport.h"
#include "testing/WindowManagedX.h"

#include "core/document/TextDocument.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/commandbar/CustomizeBarsDialog.h"
#include "gui/common/EnterKey.h"
#include "gui/common/FormLookup.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/dialogs/RecordEditing.h"
#include "gui/dialogs/v142_02/RecordDialogs142_02.h"
#include "gui/dialogs/v31_99/RecordDialogs3199.h"
#include "gui/document/frmGoTo.h"
#include "gui/search/frmFind.h"
#include "gui/tables/frmLocalizar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <qpa/qplatformtheme.h>
#include <private/qguiapplication_p.h>

using namespace Lumis;
using namespace Lumis::DocumentTestSupport;

namespace {
// A wait that a busy machine does not outlast: a window shown and active.
constexpr int SlowMs = 60'000;

bool pressesButtons(Qt::Key key)
{
    return QGuiApplicationPrivate::platformTheme()
            ->themeHint(QPlatformTheme::ButtonPressKeys)
            .value<QList<Qt::Key>>()
            .contains(key);
}

bool returnPressesButtons()
{
    return pressesButtons(Qt::Key_Return);
}

void addEnterColumns()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
}

// A row for each key a user types as Enter, Return and the keypad's, in the window \a row names.
void addEnterRows(const QString &row)
{
    QTest::newRow(qPrintable(row + u", Return"_s))
            << row << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow(qPrintable(row + u", keypad Enter"_s))
            << row << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

// Edits a table cell with a list box of "Sim" and "Não", as a form's grid might.
class ListBoxCells : public QStyledItemDelegate
{
public:
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &) const override
    {
        auto *list = new QComboBox(parent);
        list->addItems({u"Sim"_s, u"Não"_s});
        return list;
    }
};

// Counts the key presses that reach the object it watches, past the application's event filters.
class KeyPressesReaching : public QObject
{
public:
    explicit KeyPressesReaching(QObject &watched) { watched.installEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++count;
        return false;
    }
};

// Counts the keys, shows and focus changes that reach the application's event filters.
class NoticedEvents : public QObject
{
public:
    NoticedEvents() { QCoreApplication::instance()->installEventFilter(this); }

    QStringList noticed;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::Show
            || event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            noticed << u"%1 of %2"_s.arg(
                    QString::fromLatin1(
                            QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type())),
                    QString::fromLatin1(watched->metaObject()->className()));
        return false;
    }
};
} // namespace

// Enter (Return or the keypad's) typed in a box of a window presses the window's default button,
// on a plain desktop and where Qt loads its GTK theme (the test runs twice, the second time with
// QT_QPA_PLATFORMTHEME naming it), which makes Enter a key that presses buttons, group boxes and
// check boxes; on a plain desktop a control that wants Enter takes it first.
class TestEnterKey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void enterKeysAreLearnedFromTheTheme_data();
    void enterKeysAreLearnedFromTheTheme();
    void buttonKeysAreLearnedUnseen();
    void enterPressesTheDefaultButton_data();
    void enterPressesTheDefaultButton();
    void enterInTheBarNamePromptAccepts();
    void enterInATableCellListBoxCommits_data();
    void enterInATableCellListBoxCommits();

private:
    /// Shows the window of \a row active, with the focus in the box Enter is typed in; the
    /// default button that Enter must press, or null when the window did not come up.
    QPushButton *showWindowOf(const QString &row, QWidget *&box);

    QTemporaryDir m_folder;
};

void TestEnterKey::initTestCase()
{
    if (!WindowManagedX::unavailable().isEmpty())
        QSKIP(qPrintable(WindowManagedX::unavailable()));
    // Each run is worth its name only if Return is a button key where the GTK theme is named,
    // and only there.
    const bool gtkTheme = qgetenv("QT_QPA_PLATFORMTHEME") == "gtk3";
    QVERIFY2(returnPressesButtons() == gtkTheme,
             gtkTheme ? "Qt's GTK theme was named but did not load: Return presses no button"
                      : "Return presses buttons where no GTK theme is named");
    frmMDI::instance();
    Dialogs142_02::registerVersion();
    Dialogs3199::registerVersion();
    QVERIFY(showMainWindow(1100, 800));
}

void TestEnterKey::cleanup()
{
    if (RecordDialog *editing = modGeneral::recordInEdit())
        editing->cmdCancelar_Click();
    closeDocument();
    ModalSeam::clearAnswers();
}

void TestEnterKey::enterKeysAreLearnedFromTheTheme_data()
{
    addEnterColumns();
    addEnterRows(u"check box"_s);
}

// The filter the main window installed hands Enter past a check box to the window exactly where
// the theme makes it a key that presses buttons, and leaves it to the check box elsewhere: the
// Enter keys it learned are the theme's, in either run.
void TestEnterKey::enterKeysAreLearnedFromTheTheme()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QWidget window;
    QCheckBox box(&window);
    const KeyPressesReaching reaching(box);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&box, &press);
    const bool themePresses = pressesButtons(key);
    QVERIFY2((reaching.count == 0) == themePresses,
             themePresses ? "Enter reached a check box where the theme makes it press buttons: "
                            "the filter did not learn it as a button key"
                          : "Enter was kept from a check box where the theme leaves it to the "
                            "controls: the filter learned it as a button key");
}

// The filter learns the theme's button keys from a button as it is installed, unseen: no window
// shows, the focus stays where it is, a screen reader hears nothing and no key reaches the
// application's other filters.
void TestEnterKey::buttonKeysAreLearnedUnseen()
{
    QWidget *focused = QApplication::focusWidget();
    QVERIFY2(focused, "nothing holds the focus before the filter is installed");
    const QWidgetList windows = QApplication::topLevelWidgets();
    NoticedEvents events;
    ScreenReader reader;
    QObject owner;
    EnterReachesWindow::install(&owner);
    QVERIFY2(events.noticed.isEmpty(), qPrintable(events.noticed.join(u", ")));
    QVERIFY2(QTestAccessibility::events().isEmpty(), "a screen reader heard of the button");
    QCOMPARE(QApplication::focusWidget(), focused);
    const QWidgetList windowsAfter = QApplication::topLevelWidgets();
    QCOMPARE(QSet<QWidget *>(windowsAfter.cbegin(), windowsAfter.cend()),
             QSet<QWidget *>(windows.cbegin(), windows.cend()));
}

void TestEnterKey::enterPressesTheDefaultButton_data()
{
    addEnterColumns();
    for (const char *row :
         {"Ir para a linha", "Localizar: text", "Localizar: check box", "Substituir: replacement",
          "record 142/02 in edit mode", "record 31/99 in edit mode", "table search: text",
          "table search: Coincidir"})
        addEnterRows(QString::fromLatin1(row));
}

QPushButton *TestEnterKey::showWindowOf(const QString &row, QWidget *&box)
{
    const bool legacy = row.contains(u"31/99");
    const char *example = legacy ? "exemplo-31-99.txt" : "exemplo-142-02.txt";
    const QString path = m_folder.filePath(QString::fromLatin1(example));
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral(LUMIS_EXAMPLES_FOLDER "/") + QString::fromLatin1(example), path)
        || !open(path))
        return nullptr;
    TextDocument &text = frmDocument::loaded()->documento();
    text.setSelection(text.lineStart(2), 0);
    frmDocument::loaded()->rtfText_Click();
    QWidget *window = nullptr;
    QPushButton *pressed = nullptr;
    if (row == u"Ir para a linha") {
        frmGoTo *goTo = frmGoTo::instance();
        window = goTo;
        box = goTo->findChild<QLineEdit *>(u"txtGo"_s);
        static_cast<QLineEdit *>(box)->setText(u"3"_s);
        pressed = goTo->findChild<QPushButton *>(u"cmdGo"_s);
    } else if (row.startsWith(u"table search")) {
        // Shown for a table that is not open: the search has no grid and only hides the dialog.
        frmMDI::instance()->ExibeLocalizar(u"frmTabUFs"_s, false);
        auto *search = qobject_cast<frmLocalizar *>(modGeneral::RetornaForm(u"frmLocalizar"_s));
        if (!search)
            return nullptr;
        window = search;
        if (row.endsWith(u"text"))
            box = search->findChild<QComboBox *>(u"cboLocalizar"_s)->lineEdit();
        else
            box = search->findChild<QComboBox *>(u"cboCoincidir"_s);
        pressed = search->findChild<QPushButton *>(u"cmdLocalizar"_s);
    } else if (row.startsWith(u"record")) {
        auto *dialog = qobject_cast<RecordDialog *>(modGeneral::gfrmTRAtual.data());
        if (!dialog)
            return nullptr;
        dialog->cmdCancelar()->click();
        window = frmMDI::instance();
        for (QLineEdit *each : dialog->findChildren<QLineEdit *>()) {
            if (!box && each->isVisible() && !each->isReadOnly())
                box = each;
        }
        pressed = dialog->cmdAtualizar();
    } else {
        frmMDI::instance()->ActiveBar()->tool(u"BarraFerramentas", u"Localizar")->trigger();
        auto *find = qobject_cast<frmFind *>(modGeneral::RetornaForm(u"frmFind"_s));
        if (!find)
            return nullptr;
        window = find;
        const bool replacing = row.startsWith(u"Substituir");
        find->findChild<QTabWidget *>(u"SSTab1"_s)->setCurrentIndex(replacing ? 1 : 0);
        const QString suffix = replacing ? u"S"_s : QString();
        if (row.endsWith(u"check box"))
            box = find->findChild<QCheckBox *>(u"chkMatchCase"_s);
        else if (replacing)
            box = find->findChild<QComboBox *>(u"cboReplace"_s)->lineEdit();
        else
            box = find->findChild<QComboBox *>(u"cboFind"_s)->lineEdit();
        pressed = find->findChild<QPushButton *>(u"cmdFind"_s + suffix);
    }
    window->show();
    window->activateWindow();
    if (!box || !QTest::qWaitForWindowActive(window, SlowMs))
        return nullptr;
    box->setFocus(Qt::TabFocusReason);
    return pressed;
}

void TestEnterKey::enterPressesTheDefaultButton()
{
    QFETCH(QString, window);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QWidget *box = nullptr;
    QPointer<QPushButton> pressed = showWindowOf(window, box);
    QVERIFY2(pressed, "the window did not come up active with its box");
    QVERIFY2(pressed->isDefault(), "the button Enter should press is not the default one");
    QSignalSpy clicks(pressed.data(), &QPushButton::clicked);
    const auto *checkBox = qobject_cast<QCheckBox *>(box);
    const bool checkedBefore = checkBox && checkBox->isChecked();
    // Whatever the press shows (a warning, the find's answer) is answered.
    for (int answer = 0; answer < 3; ++answer)
        ModalSeam::answerNext([](QDialog &) { return int(QDialog::Accepted); });
    QTest::keyClick(box, key, modifiers);
    QVERIFY2(clicks.size() == 1,
             qPrintable(u"Enter in %1 (%2) did not press \"%3\""_s.arg(
                     box->objectName(), QString::fromLatin1(box->metaObject()->className()),
                     pressed ? pressed->text() : u"?"_s)));
    if (checkBox)
        QVERIFY2(checkBox->isChecked() == checkedBefore, "Enter toggled the check box");
}

// "Personalizar..." asks a new bar's name in a prompt of its own: Enter there is its OK.
void TestEnterKey::enterInTheBarNamePromptAccepts()
{
    CustomizeBarsDialog *customize = frmMDI::instance()->showCustomizeBars();
    QVERIFY(QTest::qWaitForWindowActive(customize, SlowMs));
    int result = -1;
    ModalSeam::answerNext([&result](QDialog &prompt) {
        auto *name = prompt.findChild<QLineEdit *>();
        if (!name)
            return int(QDialog::Rejected);
        prompt.show();
        name->setText(u"Minha barra"_s);
        name->setFocus(Qt::TabFocusReason);
        QTest::keyClick(name, Qt::Key_Return);
        result = prompt.result();
        prompt.hide();
        return result;
    });
    customize->findChild<QPushButton *>(u"cmdNova"_s)->click();
    customize->close();
    QCOMPARE(result, int(QDialog::Accepted));
}

void TestEnterKey::enterInATableCellListBoxCommits_data()
{
    addEnterColumns();
    addEnterRows(u"table cell"_s);
}

// Where Return presses no button, a control that wants Enter gets it before the window: a list box
// editing a table cell commits its choice.
void TestEnterKey::enterInATableCellListBoxCommits()
{
    if (returnPressesButtons())
        QSKIP("Return presses buttons under this theme: Enter passes list boxes to the window");
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QTableWidget table(1, 1);
    ListBoxCells cells;
    table.setItemDelegate(&cells);
    table.setItem(0, 0, new QTableWidgetItem(u"Sim"_s));
    table.show();
    table.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table, SlowMs));
    table.editItem(table.item(0, 0));
    auto *list = table.findChild<QComboBox *>();
    QVERIFY2(list, "the cell opened no list box");
    list->setCurrentIndex(list->findText(u"Não"_s));
    QTest::keyClick(list, key, modifiers);
    // The view commits the choice after the key, as the list box closes.
    QTRY_COMPARE_WITH_TIMEOUT(table.item(0, 0)->text(), u"Não"_s, SlowMs);
}

LUMIS_QTEST_MAIN_ON_WINDOW_MANAGED_X(TestEnterKey)
#include "tst_enterkey.moc"
