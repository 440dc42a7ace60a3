/*
 * Tests the lookup table windows end to end: each window is opened through the main window's
 * command bar, filled from a lookup database, and driven as a user would, through header clicks,
 * pop-up menus, keys, the find dialog and a screen reader. initTestCase builds two database
 * instances in a temporary folder: a small fixture whose texts carry quotes and percent signs, and
 * a shipped data set. init connects to the fixture before each test, so a test that needs the
 * shipped rows reconnects first. cleanup deletes the main window, runs deferred deletions, drops
 * the connection and the active table name, and removes the stored Layout group, so no window,
 * table or column layout outlives its test. Helpers find windows by name, read a grid column or
 * the row-count label, and send activation and context-menu events directly.
 */
#include "../../core/database/LookupInstanceFixture.h"
#include "../ScreenLayouts.h"
#include "../ScreenReader.h"
#include "../TextContrast.h"

#include "core/database/LookupInstanceSetup.h"
#include "core/database/LookupQueries.h"
#include "gui/app/frmMDI.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/FormLookup.h"
#include "gui/common/ModalSeam.h"
#include "gui/common/RunState.h"
#include "gui/tables/FlexGrid.h"
#include "gui/tables/GridPresentation.h"
#include "gui/tables/LookupTableWindow.h"
#include "gui/tables/clsGridInfo.h"
#include "gui/tables/frmLocalizar.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

using namespace Lumis;
using namespace Lumis::Testing;
using namespace Qt::StringLiterals;

namespace {

// Instance names under the temporary folder: init connects to FixtureServer, and tests that check
// real row counts or widths connect to ShippedServer.
const QString FixtureServer = u"FIXTURE\\SQLNORVIK"_s;
const QString ShippedServer = u"SHIPPED\\SQLNORVIK"_s;

// A small lookup database whose texts hold the characters SQL treats specially.
const QStringList FixtureTables{
        u"CREATE TABLE TabModelosDF (Codigo INTEGER PRIMARY KEY, Modelo TEXT)"_s,
        u"INSERT INTO TabModelosDF VALUES (1, 'Nota Fiscal'), (2, 'D''Água 10%'), "
        "(55, 'nota fiscal eletrônica'), (4, 'Cupom 100%')"_s,
        u"CREATE TABLE CFOP (Cfop_Codigo INTEGER PRIMARY KEY, Cfop_Descricao TEXT)"_s,
        u"INSERT INTO CFOP VALUES (100, 'Entrada antiga'), (550, 'Saída antiga'), "
        "(999, 'Outra saída antiga'), (1101, 'Compra'), (5102, 'Venda')"_s,
        u"CREATE TABLE ProdutosNBM_NCM (PNN_Codigo TEXT, PNN_Descricao TEXT, PNN_TIPO INTEGER)"_s,
        u"INSERT INTO ProdutosNBM_NCM VALUES ('0101', 'Cavalos', 0), ('0102', 'Bovinos', 0), "
        "('01012100', 'Cavalos reprodutores', 1)"_s,
        u"CREATE TABLE UFs (UFs_Sigla TEXT PRIMARY KEY, UFs_Nome TEXT, UFs_Aliquota REAL)"_s,
        u"INSERT INTO UFs VALUES ('SP', 'São Paulo', 18), ('AC', 'Acre', NULL), "
        "('XX', 'Teste', 1234.5)"_s,
};

void click(const QString &tool)
{
    frmMDI::instance()->setFocus();
    // Table-opening tools start with Tab and live in the mnuAAbrirTabelas band; the pop-up's
    // commands, such as CopiarTab and SortDescTab, live in mnuPopupTab.
    const QStringView band = tool.startsWith(u"Tab") ? u"mnuAAbrirTabelas" : u"mnuPopupTab";
    frmMDI::instance()->ActiveBar()->tool(band, tool)->trigger();
}

LookupTableWindow *table(const QString &nome)
{
    // Null when no loaded window has that name or it is not a table window, since qobject_cast
    // returns null on a mismatch.
    return qobject_cast<LookupTableWindow *>(modGeneral::RetornaForm(nome));
}

LookupTableWindow *open(const QString &tool, const QString &nome)
{
    click(tool);
    // Looking the window up by name after the click lets a test see whether the same instance was
    // reused.
    return table(nome);
}

QStringList column(const FlexGrid *grid, int column)
{
    QStringList texts;
    // Starts below the fixed header row, so the list holds data only.
    for (int row = grid->fixedRows(); row < grid->rows(); ++row)
        texts << grid->textMatrix(row, column);
    return texts;
}

QStringList visibleCaptions(const FlexGrid *grid)
{
    QStringList captions;
    for (int index = 0; index < grid->cols(); ++index) {
        // A hidden column has width 0, so only the shown captions are kept.
        if (grid->colWidth(index) > 0)
            captions << grid->textMatrix(0, index);
    }
    return captions;
}

QString rowCount(const LookupTableWindow *window)
{
    // The row count sits in the status bar's label named Panel2.
    return window->StatusBar1()->findChild<QLabel *>(u"Panel2"_s)->text();
}

void closeAndDelete(QWidget *window)
{
    window->close();
    // Flushing deferred deletes right after close lets a window that is deleted on close be gone
    // before the next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void activate(QWidget *window)
{
    // Delivers the activation event straight to the window, without making it active in the window
    // system.
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activation);
}

// Shown and made the active window, as a window manager makes a window the user turns to.
bool activated(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    // Unlike activate, this waits for the window system to report the window active, which the
    // focus and reader tests need.
    return QTest::qWaitForWindowActive(window);
}

QPoint cellCentre(const FlexGrid *grid, int row, int column)
{
    // Grid rows count the fixed header row and model rows don't, so grid row 3 is model row 2.
    return grid->visualRect(grid->model()->index(row - 1, column)).center();
}

// The UF table's grid with its second row's second cell current and the focus, and the pointer
// on another cell: a menu the keyboard opens stands where the keys are, not at the pointer.
FlexGrid *focusedGridPointedElsewhere()
{
    FlexGrid *grid = open(u"TabUFs"_s, u"frmTabUFs"_s)->VSFlexGrid1();
    // The current cell is row 2, column 1; the pointer goes to row 3, column 2, so a menu opened
    // at the pointer would show somewhere else.
    grid->setRow(2);
    grid->setCol(1);
    grid->setFocus();
    QCursor::setPos(grid->viewport()->mapToGlobal(cellCentre(grid, 3, 2)));
    return grid;
}

// The Menu key as the platform and Qt deliver it: a context menu event for the focus widget.
void pressMenuKey(FlexGrid *grid, Qt::KeyboardModifiers modifiers)
{
    // The event sits at the centre of the grid's input cursor rectangle, and the Keyboard reason
    // tells the grid the pointer played no part.
    const QPoint at = grid->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent key(QContextMenuEvent::Keyboard, at, grid->mapToGlobal(at), modifiers);
    QApplication::sendEvent(grid, &key);
}

/// Answers the next warning box and records its text.
void answerWarning(QString &text)
{
    // Must be called before the action that opens the box, since the modal box takes the queued
    // answer as it opens.
    ModalSeam::answerNext([&text](QDialog &box) {
        text = static_cast<QMessageBox &>(box).text();
        return int(QMessageBox::Ok);
    });
}

} // namespace

class TestTableWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void windowsFillFromTheirTables_data();
    void windowsFillFromTheirTables();
    void shippedTablesFill_data();
    void shippedTablesFill();
    void withoutDatabaseTheGridIsEmpty();
    void productTablesOncePerOption();
    void shortcutsReachTheCommandBar_data();
    void shortcutsReachTheCommandBar();
    void headerDoubleClickSorts();
    void popupCommandsActOnTheRightClickedCell();
    void popupOpensAtTheCurrentCellFromTheKeyboard_data();
    void popupOpensAtTheCurrentCellFromTheKeyboard();
    void columnMenuOpensUnderTheCurrentColumnFromTheKeyboard_data();
    void columnMenuOpensUnderTheCurrentColumnFromTheKeyboard();
    void cfopFilterRefills();
    void everyRefillShowsTheFirstRow();
    void shownColumnsFitTheirWidestValue_data();
    void shownColumnsFitTheirWidestValue();
    void aSavedWidthWinsOverTheFit();
    void escClosesAndHidesTheFindDialog();
    void activationHidesTheFindDialogOfAnotherTable();
    void columnLayoutPersistsPerWindow();
    void rowCountUsesTheThousandsSeparator();
    void findsByColumn();
    void searchListBoxesSayTheirValue_data();
    void searchListBoxesSayTheirValue();
    void closingTheSearchTellsTheFoundRow_data();
    void closingTheSearchTellsTheFoundRow();
    void findListsOnlyVisibleColumns();
    void findWithoutItsTableHides();
    void findDialogGoesToItsPlaceOnTheMainWindowsScreen_data();
    void findDialogGoesToItsPlaceOnTheMainWindowsScreen();
    void rowsStandOutOnEveryDesktop_data();
    void rowsStandOutOnEveryDesktop();

private:
    QTemporaryDir m_servers;
};

void TestTableWindows::initTestCase()
{
    QCoreApplication::setOrganizationName(u"Lumis"_s);
    QCoreApplication::setApplicationName(u"Lumis"_s);
    // Organisation and application names are set before any settings are touched, so the settings
    // the windows write and the ones the tests read and remove share one store.
    QVERIFY(createInstance(m_servers.path(), FixtureServer, FixtureTables));
    QVERIFY(setUpLookupInstance(m_servers.path(), ShippedServer, QStringLiteral(LUMIS_LOOKUP_DATA),
                                ProgramLogin));
}

void TestTableWindows::init()
{
    // Reconnects to the fixture for every test, because cleanup drops the connection.
    QVERIFY(connectLookup(m_servers.path(), FixtureServer));
    // Start-up enables the table tools when the database is usable.
    for (QAction *tool : frmMDI::instance()->ActiveBar()->band(u"mnuAAbrirTabelas")->tools)
        tool->setEnabled(true);
}

void TestTableWindows::cleanup()
{
    ModalSeam::clearAnswers();
    // Deleting the main window also deletes its child table windows, so each test starts with none
    // loaded.
    delete frmMDI::instance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Dropping the connection and the active table name keeps the next test from inheriting them.
    modGeneral::gcnBanco.reset();
    modGeneral::gsTabelaAtiva.clear();
    QSettings(u"Lumis"_s, u"Lumis"_s).remove(u"Layout"_s);
}

void TestTableWindows::windowsFillFromTheirTables_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("lastColumn");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("lists");

    // clang-format off
    QTest::newRow("models") << u"TabModelos"_s << u"frmTabModelos"_s << u"Tabela de Modelos de Documentos Fiscais"_s
                            << QStringList{u"Código"_s, u"Modelo"_s}
                            << QStringList{u"Nota Fiscal"_s, u"D'Água 10%"_s, u"Cupom 100%"_s, u"nota fiscal eletrônica"_s} << u"4 linhas"_s << u"Modelos de Documentos Fiscais"_s;
    // Rows come back in code order: 100, 550, 999, 1101, 5102 for CFOP, and 1, 2, 4, 55 for the
    // models, which puts the lower-case row last.
    QTest::newRow("CFOP")   << u"TabCFOP"_s << u"frmTabCFOP"_s << u"Tabela de CFOP"_s
                            << QStringList{u"Código"_s, u"Descrição"_s}
                            << QStringList{u"Entrada antiga"_s, u"Saída antiga"_s, u"Outra saída antiga"_s, u"Compra"_s, u"Venda"_s} << u"5 linhas"_s << u"CFOP"_s;
    // NBM lists the rows with PNN_TIPO 0 and NCM those with 1; each window name ends in that
    // option.
    QTest::newRow("NBM")    << u"TabNBM"_s << u"frmTabNbmNcm0"_s << u"Tabela de Produtos NBM"_s
                            << QStringList{u"Código"_s, u"Descrição"_s}
                            << QStringList{u"Cavalos"_s, u"Bovinos"_s} << u"2 linhas"_s << u"Produtos NBM"_s;
    QTest::newRow("NCM")    << u"TabNCM"_s << u"frmTabNbmNcm1"_s << u"Tabela de Produtos NCM"_s
                            << QStringList{u"Código"_s, u"Descrição"_s}
                            << QStringList{u"Cavalos reprodutores"_s} << u"1 linhas"_s << u"Produtos NCM"_s;
    // Alíquota shows two decimals with grouped thousands, and the NULL rate shows empty.
    QTest::newRow("UFs")    << u"TabUFs"_s << u"frmTabUFs"_s << u"Tabela de UFs"_s
                            << QStringList{u"Sigla"_s, u"Nome"_s, u"Alíquota"_s}
                            << QStringList{u"18.00"_s, QString(), u"1,234.50"_s} << u"3 linhas"_s << u"Unidades da Federação"_s;
    // clang-format on
}

void TestTableWindows::windowsFillFromTheirTables()
{
    QFETCH(QString, tool);
    QFETCH(QString, nome);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, lastColumn);
    QFETCH(QString, rows);
    QFETCH(QString, lists);
    LookupTableWindow *window = open(tool, nome);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // Each table window is a child of the main window.
    QCOMPARE(window->parentWidget(), frmMDI::instance());
    QCOMPARE(window->windowTitle(), title);
    const FlexGrid *grid = window->VSFlexGrid1();
    // A reader hears the title as the window's name, and the table by what it lists.
    QCOMPARE(QAccessible::queryAccessibleInterface(window->VSFlexGrid1())->text(QAccessible::Name),
             lists);
    QCOMPARE(visibleCaptions(grid), captions);
    QCOMPARE(grid->cols(), captions.size());
    // The last column's texts in fill order check both the query and the formatting.
    QCOMPARE(column(grid, grid->cols() - 1), lastColumn);
    QCOMPARE(rowCount(window), rows);
    // The first row is current and highlighted; bands of three start at row 4.
    QCOMPARE(grid->row(), 1);
    QCOMPARE(grid->rowForeColor(1), GridHighlightColor);
    // The column manager takes the window name as its form name, keeping stored layouts apart per
    // window.
    QCOMPARE(window->gridInfo()->FormName(), nome);
    // Every column is readable: the grid's columns fit in the window.
    int width = 0;
    for (int index = 0; index < grid->cols(); ++index)
        width += grid->columnWidth(index);
    // Sums the pixel widths, where hidden columns count 0, and compares the total with the
    // viewport.
    QVERIFY2(width <= grid->viewport()->width(), qPrintable(QString::number(width)));
}

void TestTableWindows::shippedTablesFill_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("rows");

    QTest::newRow("models") << u"TabModelos"_s << u"frmTabModelos"_s << 25;
    QTest::newRow("CFOP") << u"TabCFOP"_s << u"frmTabCFOP"_s << 619;
    QTest::newRow("NBM") << u"TabNBM"_s << u"frmTabNbmNcm0"_s << 13179;
    QTest::newRow("NCM") << u"TabNCM"_s << u"frmTabNbmNcm1"_s << 10976; // repeated rows dropped
    QTest::newRow("UFs") << u"TabUFs"_s << u"frmTabUFs"_s << 27;
}

void TestTableWindows::shippedTablesFill()
{
    QFETCH(QString, tool);
    QFETCH(QString, nome);
    QFETCH(int, rows);
    QVERIFY(connectLookup(m_servers.path(), ShippedServer));
    LookupTableWindow *window = open(tool, nome);
    QVERIFY(window);
    // rows() counts the header row, hence the minus 1; a non-empty cell at row 1, column 1 shows
    // the text column was filled.
    QCOMPARE(window->VSFlexGrid1()->rows() - 1, rows);
    QVERIFY(!window->VSFlexGrid1()->textMatrix(1, 1).isEmpty());
}

void TestTableWindows::withoutDatabaseTheGridIsEmpty()
{
    // With no connection the window still opens, with its captions and a zero count.
    modGeneral::gcnBanco.reset();
    LookupTableWindow *window = open(u"TabUFs"_s, u"frmTabUFs"_s);
    QCOMPARE(window->VSFlexGrid1()->rows(), 1);
    QCOMPARE(visibleCaptions(window->VSFlexGrid1()),
             (QStringList{u"Sigla"_s, u"Nome"_s, u"Alíquota"_s}));
    QCOMPARE(rowCount(window), u"0 linhas"_s);
    window->Copia(); // nothing current: the header's caption, no failure
    // Sorting an empty grid must not fail either.
    window->Classifica(true);
}

void TestTableWindows::productTablesOncePerOption()
{
    LookupTableWindow *nbm = open(u"TabNBM"_s, u"frmTabNbmNcm0"_s);
    // A hidden window is found and shown again instead of being loaded twice.
    nbm->hide();
    QCOMPARE(open(u"TabNBM"_s, u"frmTabNbmNcm0"_s), nbm);
    QVERIFY(nbm->isVisible());
    LookupTableWindow *ncm = open(u"TabNCM"_s, u"frmTabNbmNcm1"_s);
    QVERIFY(ncm && ncm != nbm);
    QCOMPARE(open(u"TabNCM"_s, u"frmTabNbmNcm1"_s), ncm);
    int products = 0;
    for (NamedWindow *window : NamedWindow::loadedWindows())
        products += window->Nome().startsWith(u"frmTabNbmNcm") ? 1 : 0;
    QCOMPARE(products, 2);
}

void TestTableWindows::shortcutsReachTheCommandBar_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("forwards");

    QTest::newRow("models") << u"TabModelos"_s << u"frmTabModelos"_s << true;
    QTest::newRow("NBM") << u"TabNBM"_s << u"frmTabNbmNcm0"_s << true;
    QTest::newRow("UFs") << u"TabUFs"_s << u"frmTabUFs"_s << true;
    QTest::newRow("CFOP keeps its keys") << u"TabCFOP"_s << u"frmTabCFOP"_s << false;
}

void TestTableWindows::shortcutsReachTheCommandBar()
{
    QFETCH(QString, tool);
    QFETCH(QString, nome);
    QFETCH(bool, forwards);
    LookupTableWindow *window = open(tool, nome);
    // A window that forwards shortcuts holds the command bar's Abrir tool among its own actions;
    // the CFOP window does not.
    QCOMPARE(window->actions().contains(
                     frmMDI::instance()->ActiveBar()->tool(u"mnuArquivo", u"Abrir")),
             forwards);
}

void TestTableWindows::headerDoubleClickSorts()
{
    LookupTableWindow *window = open(u"TabModelos"_s, u"frmTabModelos"_s);
    FlexGrid *grid = window->VSFlexGrid1();
    // The tester checks that the sort emits consistent model signals.
    QAbstractItemModelTester tester(grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QHeaderView *header = grid->horizontalHeader();
    const auto doubleClickHeader = [&](int index) {
        // Centre of the header section, in the header viewport's coordinates.
        const QPoint at(header->sectionViewportPosition(index) + header->sectionSize(index) / 2,
                        header->height() / 2);
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, at);
    };
    const QStringList ascending{u"1"_s, u"2"_s, u"4"_s, u"55"_s};
    const QStringList descending{u"55"_s, u"4"_s, u"2"_s, u"1"_s};
    // The first double click on a column sorts ascending, each repeat flips the order, and a new
    // column starts ascending again.
    doubleClickHeader(0);
    QCOMPARE(column(grid, 0), ascending);
    doubleClickHeader(0);
    QCOMPARE(column(grid, 0), descending);
    doubleClickHeader(0);
    QCOMPARE(column(grid, 0), ascending);
    doubleClickHeader(1);
    // Text sorts ignoring case, so Nota Fiscal, the shorter text with the same start, comes before
    // nota fiscal eletrônica.
    QCOMPARE(column(grid, 1), (QStringList{u"Cupom 100%"_s, u"D'Água 10%"_s, u"Nota Fiscal"_s,
                                           u"nota fiscal eletrônica"_s}));
    // After each sort the first row is current and is the only one highlighted.
    QCOMPARE(grid->row(), 1);
    QCOMPARE(grid->rowForeColor(1), GridHighlightColor);
    for (int row = 2; row < grid->rows(); ++row)
        QCOMPARE(grid->rowForeColor(row), QRgb(0));
}

void TestTableWindows::popupCommandsActOnTheRightClickedCell()
{
    LookupTableWindow *window = open(u"TabUFs"_s, u"frmTabUFs"_s);
    FlexGrid *grid = window->VSFlexGrid1();
    const QPoint at = cellCentre(grid, 3, 1); // "Teste"
    // A mouse context-menu event on the viewport at Teste's cell, as a right click delivers it.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &rightClick);
    // The right click makes this window the active table and moves the current row to the clicked
    // one before the pop-up shows.
    QCOMPARE(modGeneral::gsTabelaAtiva, u"frmTabUFs"_s);
    QCOMPARE(grid->row(), 3);
    QCOMPARE(grid->rowForeColor(3), GridHighlightColor);
    // The pop-up is closed, and its commands are then triggered through click as its entries would
    // be.
    frmMDI::instance()->ActiveBar()->band(u"mnuPopupTab")->widget->close();

    // Copy takes the current cell, row 3, column 1.
    click(u"CopiarTab"_s);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"Teste"_s);
    // SortDescTab sorts by the current column, 1, and puts the current row and its highlight on
    // row 1.
    click(u"SortDescTab"_s);
    QCOMPARE(column(grid, 1), (QStringList{u"Teste"_s, u"São Paulo"_s, u"Acre"_s}));
    QCOMPARE(grid->row(), 1);
    QCOMPARE(grid->rowForeColor(1), GridHighlightColor);
    QCOMPARE(grid->rowForeColor(3), QRgb(0));
    grid->setCol(2);
    click(u"SortAscTab"_s); // numbers by value, the empty rate first
    QCOMPARE(column(grid, 2), (QStringList{QString(), u"18.00"_s, u"1,234.50"_s}));
    click(u"CopiarTab"_s);
    // After that sort the current cell is row 1's empty rate, so the copy puts empty text on the
    // clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    click(u"LocalizarTab"_s);
    QVERIFY(modGeneral::FormVisivel(u"frmLocalizar"_s));
}

void TestTableWindows::popupOpensAtTheCurrentCellFromTheKeyboard_data()
{
    QTest::addColumn<QString>("opened");
    QTest::newRow("Menu key") << u"Menu key"_s;
    QTest::newRow("Shift+F10") << u"Shift+F10"_s;
    QTest::newRow("right click") << u"right click"_s;
}

// From the keyboard the pop-up opens under the current cell, wherever the pointer is; a right
// click opens it at the pointer, on the cell clicked.
void TestTableWindows::popupOpensAtTheCurrentCellFromTheKeyboard()
{
    QFETCH(QString, opened);
    FlexGrid *grid = focusedGridPointedElsewhere();
    const QRect current = grid->visualRect(grid->currentIndex());
    // From the keyboard the menu's top left is one pixel below the current cell's bottom-left
    // corner, mapped to the screen.
    QPoint wanted = grid->viewport()->mapToGlobal(current.bottomLeft() + QPoint(0, 1));
    if (opened == u"Menu key") {
        pressMenuKey(grid, Qt::NoModifier);
    } else if (opened == u"Shift+F10") {
        QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        const QPoint at = cellCentre(grid, 3, 2);
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at,
                                     grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &rightClick);
        // For a right click the menu stands at the pointer, which was placed on row 3, column 2.
        wanted = QCursor::pos();
    }
    QWidget *menu = frmMDI::instance()->ActiveBar()->band(u"mnuPopupTab")->widget;
    // The guard closes the menu even when a check below fails and returns early.
    const auto close = qScopeGuard([menu] { menu->close(); });
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), wanted);
    QCOMPARE(modGeneral::gsTabelaAtiva, u"frmTabUFs"_s);
    // Only the right click moves the current row, to the clicked row 3.
    QCOMPARE(grid->row(), opened == u"right click" ? 3 : 2);
}

void TestTableWindows::columnMenuOpensUnderTheCurrentColumnFromTheKeyboard_data()
{
    QTest::addColumn<QString>("opened");
    QTest::newRow("Ctrl+Menu") << u"Ctrl+Menu"_s;
    QTest::newRow("Ctrl+Shift+F10") << u"Ctrl+Shift+F10"_s;
}

// The column menu the right click on a header opens ("Exbir Todas Colunas", "Ajustar Largura
// Padrão", the columns) opens from the keyboard too, under the current column's header, wherever
// the pointer is.
void TestTableWindows::columnMenuOpensUnderTheCurrentColumnFromTheKeyboard()
{
    QFETCH(QString, opened);
    FlexGrid *grid = focusedGridPointedElsewhere();
    const QHeaderView *header = grid->horizontalHeader();
    // Under the current column's header: the left edge of section 1 at the header's bottom.
    const QPoint wanted = header->viewport()->mapToGlobal(
            QPoint(header->sectionViewportPosition(1), header->height()));
    if (opened == u"Ctrl+Menu")
        pressMenuKey(grid, Qt::ControlModifier);
    else
        QTest::keyClick(grid, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
    QMenu *menu = nullptr;
    // The column menu is a top-level widget, so it is found by object name among the visible ones.
    for (QWidget *shown : QApplication::topLevelWidgets()) {
        if (shown->isVisible() && shown->objectName() == u"mnuPopupColunas")
            menu = qobject_cast<QMenu *>(shown);
    }
    QVERIFY2(menu, "no column menu");
    const auto close = qScopeGuard([menu] { menu->close(); });
    QCOMPARE(menu->actions().first()->text(), u"Exbir Todas Colunas"_s);
    QCOMPARE(menu->pos(), wanted);
    // The cell pop-up must not open with it, and the current row stays 2.
    QVERIFY(!frmMDI::instance()->ActiveBar()->band(u"mnuPopupTab")->widget->isVisible());
    QCOMPARE(grid->row(), 2);
}

void TestTableWindows::cfopFilterRefills()
{
    LookupTableWindow *window = open(u"TabCFOP"_s, u"frmTabCFOP"_s);
    FlexGrid *grid = window->VSFlexGrid1();
    QAbstractItemModelTester tester(grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Each filter is a checkable action in the window's mnuTiposVisualizar menu, triggered as a
    // user's choice would be.
    const auto choose = [window](const QString &toolName) {
        window->findChild<QAction *>(toolName)->trigger();
    };
    const auto marked = [window] {
        QStringList names;
        for (const QAction *tool : window->findChild<QMenu *>(u"mnuTiposVisualizar"_s)->actions()) {
            if (tool->isChecked())
                names << tool->objectName();
        }
        return names;
    };
    // Two groups of choices, each with one checked entry; the grid shows the rows that pass both.
    QCOMPARE(marked(), (QStringList{u"mnuTodos"_s, u"mnuESTodos"_s}));
    choose(u"mnuAntigos"_s);
    choose(u"mnuSaidas"_s);
    QCOMPARE(marked(), (QStringList{u"mnuAntigos"_s, u"mnuSaidas"_s}));
    QCOMPARE(column(grid, 0), (QStringList{u"550"_s, u"999"_s}));
    QCOMPARE(rowCount(window), u"2 linhas"_s);
    // Row 2 is made current before the refill, to see the refill move it back to row 1.
    grid->setRow(2);
    choose(u"mnuTodos"_s);
    QCOMPARE(column(grid, 0), (QStringList{u"550"_s, u"999"_s, u"5102"_s}));
    QCOMPARE(grid->row(), 1);
    QCOMPARE(grid->rowForeColor(1), GridHighlightColor);
    QCOMPARE(grid->rowForeColor(2), QRgb(0));
    choose(u"mnuEntradas"_s);
    QCOMPARE(column(grid, 0), (QStringList{u"100"_s, u"1101"_s}));
    choose(u"mnuESTodos"_s);
    QCOMPARE(rowCount(window), u"5 linhas"_s);
}

void TestTableWindows::everyRefillShowsTheFirstRow()
{
    QVERIFY(connectLookup(m_servers.path(), ShippedServer));
    LookupTableWindow *window = open(u"TabCFOP"_s, u"frmTabCFOP"_s);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    FlexGrid *grid = window->VSFlexGrid1();
    // Moves to row 400, so the view is scrolled well down before the refills.
    window->Localizar(400);
    for (const QString &filter : {u"mnuNovos"_s, u"mnuSaidas"_s}) {
        window->findChild<QAction *>(filter)->trigger();

        QCOMPARE(grid->row(), 1);
        QCOMPARE(grid->topRow(), 1);
        // rowAt(0) is the model row at the viewport's top pixel; 0 means the view is scrolled
        // fully up.
        QCOMPARE(grid->rowAt(0), 0);
    }
}

void TestTableWindows::shownColumnsFitTheirWidestValue_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("nome");
    QTest::newRow("NBM") << u"TabNBM"_s << u"frmTabNbmNcm0"_s;
    QTest::newRow("NCM") << u"TabNCM"_s << u"frmTabNbmNcm1"_s;
    QTest::newRow("CFOP") << u"TabCFOP"_s << u"frmTabCFOP"_s;
    QTest::newRow("models") << u"TabModelos"_s << u"frmTabModelos"_s;
}

void TestTableWindows::shownColumnsFitTheirWidestValue()
{
    QFETCH(QString, tool);
    QFETCH(QString, nome);
    QVERIFY(connectLookup(m_servers.path(), ShippedServer));
    const FlexGrid *grid = open(tool, nome)->VSFlexGrid1();
    // A cell shows its text between the margins of the focus frame.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (int index = 0; index < grid->cols(); ++index) {
        // Hidden columns are skipped.
        if (grid->colWidth(index) == 0)
            continue;
        for (int row = grid->fixedRows(); row < grid->rows(); ++row) {
            const QString text = grid->textMatrix(row, index);
            // Each cell's text width plus the margins must fit within the column's pixel width.
            QVERIFY2(grid->fontMetrics().horizontalAdvance(text) + margins
                             <= grid->columnWidth(index),
                     qPrintable(text));
        }
    }
}

void TestTableWindows::aSavedWidthWinsOverTheFit()
{
    QVERIFY(connectLookup(m_servers.path(), ShippedServer));
    // Stored before the window opens, so its fill uses 600 for Código instead of fitting the
    // column.
    QSettings(u"Lumis"_s, u"Lumis"_s).setValue(u"Layout/frmTabNbmNcm0/Width/Código0"_s, 600);
    QCOMPARE(open(u"TabNBM"_s, u"frmTabNbmNcm0"_s)->VSFlexGrid1()->colWidth(0), 600.0);
}

void TestTableWindows::escClosesAndHidesTheFindDialog()
{
    LookupTableWindow *window = open(u"TabModelos"_s, u"frmTabModelos"_s);
    window->ExibirLocalizar();
    QVERIFY(modGeneral::FormVisivel(u"frmLocalizar"_s));
    // F1 does not close the window.
    QTest::keyClick(window->VSFlexGrid1(), Qt::Key_F1);
    QVERIFY(window->isVisible());
    QTest::keyClick(window->VSFlexGrid1(), Qt::Key_Escape);
    // Esc closes the window, which is gone once deferred deletes run; the find dialog stays loaded
    // but hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!table(u"frmTabModelos"_s));
    QVERIFY(modGeneral::RetornaForm(u"frmLocalizar"_s));
    QVERIFY(!modGeneral::FormVisivel(u"frmLocalizar"_s));
}

void TestTableWindows::activationHidesTheFindDialogOfAnotherTable()
{
    LookupTableWindow *models = open(u"TabModelos"_s, u"frmTabModelos"_s);
    LookupTableWindow *states = open(u"TabUFs"_s, u"frmTabUFs"_s);
    models->ExibirLocalizar();
    // Activating the window the dialog searches keeps the dialog shown and makes that window the
    // active table.
    activate(models);
    QVERIFY(modGeneral::FormVisivel(u"frmLocalizar"_s));
    QCOMPARE(modGeneral::gsTabelaAtiva, u"frmTabModelos"_s);
    // Activating the other table hides the dialog, which searches the models window.
    activate(states);
    QVERIFY(!modGeneral::FormVisivel(u"frmLocalizar"_s));
    QCOMPARE(modGeneral::gsTabelaAtiva, u"frmTabUFs"_s);
}

void TestTableWindows::columnLayoutPersistsPerWindow()
{
    LookupTableWindow *nbm = open(u"TabNBM"_s, u"frmTabNbmNcm0"_s);
    // Position 1 is grid column 0, Código, and true hides it.
    nbm->gridInfo()->ExibirOcultarColuna(1, true);
    nbm->VSFlexGrid1()->setColWidth(1, 6000);
    // The reopened window below finds both the hidden column and the 6000 width under
    // frmTabNbmNcm0.
    closeAndDelete(nbm);
    LookupTableWindow *ncm = open(u"TabNCM"_s, u"frmTabNbmNcm1"_s);
    // The NCM window has keys of its own and still shows both columns.
    QCOMPARE(visibleCaptions(ncm->VSFlexGrid1()), (QStringList{u"Código"_s, u"Descrição"_s}));
    nbm = open(u"TabNBM"_s, u"frmTabNbmNcm0"_s);
    QCOMPARE(nbm->VSFlexGrid1()->colWidth(0), 0.0);
    QCOMPARE(nbm->VSFlexGrid1()->colWidth(1), 6000.0);
    nbm->gridInfo()->ExibirOcultarColuna(1, false);
    QCOMPARE(nbm->VSFlexGrid1()->colWidth(0), 1170.0);
}

void TestTableWindows::rowCountUsesTheThousandsSeparator()
{
    const QLocale original;
    // In Brazilian Portuguese the group separator is a dot.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QCOMPARE(rowCountText(1234), u"1.234 linhas"_s);
    QCOMPARE(rowCountText(999), u"999 linhas"_s);
    // Restores the default locale for the tests that follow.
    QLocale::setDefault(original);
}

void TestTableWindows::findsByColumn()
{
    LookupTableWindow *window = open(u"TabModelos"_s, u"frmTabModelos"_s);
    FlexGrid *grid = window->VSFlexGrid1();
    grid->setCol(1);
    window->ExibirLocalizar();
    auto *dialog = qobject_cast<frmLocalizar *>(modGeneral::RetornaForm(u"frmLocalizar"_s));
    QVERIFY(dialog);
    // The dialog knows the table it searches by that window's name.
    QCOMPARE(dialog->sNomeFormPai(), u"frmTabModelos"_s);
    auto *text = dialog->findChild<QComboBox *>(u"cboLocalizar"_s);
    auto *columns = dialog->findChild<QComboBox *>(u"cboExaminar"_s);
    auto *match = dialog->findChild<QComboBox *>(u"cboCoincidir"_s);
    auto *direction = dialog->findChild<QComboBox *>(u"cboDirecao"_s);
    auto *next = dialog->findChild<QPushButton *>(u"cmdLocalizar"_s);
    // The column list starts on the current column, Modelo, set by setCol(1) above.
    QCOMPARE(columns->currentText(), u"Modelo"_s);
    QCOMPARE(direction->currentText(), u"Tudo"_s);
    QCOMPARE(match->currentText(), u"Qualquer parte do Campo"_s);

    // A percent sign and a quote are plain text: "%" finds only the rows that hold one.
    text->setEditText(u" % "_s);
    // Surrounding spaces are dropped: the search runs on %, and % is what the history keeps.
    next->click();
    QCOMPARE(grid->row(), 2);
    QCOMPARE(grid->rowForeColor(2), GridHighlightColor);
    next->click();
    // The second match is row 3, Cupom 100%; a third search finds nothing, warns, and leaves row 3
    // current.
    QCOMPARE(grid->row(), 3);
    QString message;
    answerWarning(message);
    next->click();
    QCOMPARE(message, u"Não foi encontrada nenhuma ocorrência."_s);
    QCOMPARE(grid->row(), 3);
    // Each search adds its text to the history once.
    QCOMPARE(text->count(), 1);
    QCOMPARE(text->itemText(0), u"%"_s);

    match->setCurrentIndex(1); // "Campo Inteiro"
    text->setEditText(u"d'água 10%"_s);
    next->click();
    // Whole-field matching ignores case, so d'água 10% finds row 2.
    QCOMPARE(grid->row(), 2);
    QCOMPARE(text->count(), 2);
    text->setEditText(u"NOTA"_s);
    answerWarning(message);
    next->click();
    QCOMPARE(message, u"Não foi encontrada nenhuma ocorrência."_s);
    // NOTA alone is not a whole field, so nothing is found and row 2 stays current.
    QCOMPARE(grid->row(), 2);

    // The history keeps one entry per text, whatever its case.
    QCOMPARE(text->count(), 3);
    text->setEditText(u"D'ÁGUA 10%"_s);
    next->click();
    QCOMPARE(text->count(), 3);
    // A text already in the history in another case is not added again, and the box shows the
    // stored spelling.
    QCOMPARE(text->currentText(), u"d'água 10%"_s);

    // The code column: "Início do Campo" on "5" finds 55 only.
    columns->setCurrentIndex(0);
    // Index 2 matches from the start of the field, here in the code column.
    match->setCurrentIndex(2);
    direction->setCurrentIndex(0); // "Abaixo"
    grid->setRow(1);
    text->setEditText(u"5"_s);
    next->click();
    // Searching down from row 1, 5 matches only 55, since 1, 2 and 4 don't start with it.
    QCOMPARE(grid->textMatrix(grid->row(), 0), u"55"_s);
}

void TestTableWindows::searchListBoxesSayTheirValue_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("Examinar em") << u"cboExaminar"_s;
    QTest::newRow("Direção") << u"cboDirecao"_s;
    QTest::newRow("Coincidir") << u"cboCoincidir"_s;
}

// The search's list boxes are read with their value, and a key that changes it, the box holding
// the focus, has the new value said once: the user hears which column is searched.
void TestTableWindows::searchListBoxesSayTheirValue()
{
    QFETCH(QString, box);
    // The notices and the last focused item this reader records are checked below while it lives.
    const ScreenReader reader;
    // Its notice, which says the value, shows with it.
    frmMDI::instance()->show();
    LookupTableWindow *window = open(u"TabModelos"_s, u"frmTabModelos"_s);
    window->ExibirLocalizar();
    QWidget *dialog = modGeneral::RetornaForm(u"frmLocalizar"_s);
    // Really activated, so focus changes reach the reader.
    QVERIFY(dialog && activated(dialog));
    auto *list = dialog->findChild<QComboBox *>(box);
    QVERIFY(list);
    // Starts from the first entry, so the Down key moves to index 1.
    list->setCurrentIndex(0);
    list->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(list->hasFocus());
    const QAccessibleTextInterface *value
            = QAccessible::queryAccessibleInterface(list)->textInterface();
    QVERIFY2(value, "the box answers no text for its value");
    // The box's text interface gives its current value, which is what the reader reads.
    QCOMPARE(value->text(0, value->characterCount()), list->currentText());
    // Notices are cleared, so only the key's notice remains.
    ScreenReader::clear();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), 1);
    QCOMPARE(value->text(0, value->characterCount()), list->currentText());
    // The Down key produced exactly one notice, holding the new value.
    QCOMPARE(ScreenReader::notices(), QStringList{list->currentText()});
}

void TestTableWindows::closingTheSearchTellsTheFoundRow_data()
{
    QTest::addColumn<int>("searched");
    QTest::addColumn<QString>("text");
    // The code of the second row stands where the second column of the first would, row and
    // column swapped.
    QTest::newRow("a code") << 0 << u"2"_s;
    QTest::newRow("a description") << 1 << u"nota fiscal eletrônica"_s;
}

// As the table's window takes the focus back, from the search dialog that Esc closed, a reader
// hears the cell of the row found after the table, not the table alone.
void TestTableWindows::closingTheSearchTellsTheFoundRow()
{
    QFETCH(int, searched);
    QFETCH(QString, text);
    const ScreenReader reader;
    LookupTableWindow *window = open(u"TabModelos"_s, u"frmTabModelos"_s);
    FlexGrid *grid = window->VSFlexGrid1();
    grid->setCol(searched);
    QVERIFY(activated(grid->window()));
    // The grid row of the searched text is its index in the data plus the fixed row: 2 in column 0
    // is index 1, grid row 2, and nota fiscal eletrônica in column 1 is index 3, grid row 4.
    const int found = int(column(grid, searched).indexOf(text)) + grid->fixedRows();
    // Rules out a missing text, whose -1 gives row 1, and the first row, which is already current.
    QVERIFY(found > grid->fixedRows());
    // Moves to the found row as the dialog's search would.
    window->Localizar(found);
    // Where the search dialog held it.
    grid->clearFocus();
    ScreenReader::clear();
    // Focus comes back with the reason a reactivated window gives.
    grid->setFocus(Qt::ActiveWindowFocusReason);
    // QTRY waits, because the focus notice may arrive after setFocus returns.
    QTRY_VERIFY2(ScreenReader::lastFocused()
                         && ScreenReader::lastFocused()->role() == QAccessible::Cell,
                 "the table, not its current cell, was told focused last");
    // The last focus notice names the found cell's text.
    QCOMPARE(ScreenReader::lastFocused()->text(QAccessible::Name), text);
}

void TestTableWindows::findListsOnlyVisibleColumns()
{
    LookupTableWindow *window = open(u"TabUFs"_s, u"frmTabUFs"_s);
    window->VSFlexGrid1()->setCol(1);
    // Position 2, Nome, is hidden while it is the current column.
    window->gridInfo()->ExibirOcultarColuna(2, true);
    window->ExibirLocalizar();
    auto *columns
            = modGeneral::RetornaForm(u"frmLocalizar"_s)->findChild<QComboBox *>(u"cboExaminar"_s);
    QCOMPARE(columns->count(), 2);
    QCOMPARE(columns->itemText(1), u"Alíquota"_s);
    // Each entry carries its grid column, so Alíquota keeps grid column 2.
    QCOMPARE(columns->itemData(1).toInt(), 2);
    QCOMPARE(columns->currentIndex(), 0); // the current column is hidden: the first one
}

void TestTableWindows::findWithoutItsTableHides()
{
    LookupTableWindow *window = open(u"TabModelos"_s, u"frmTabModelos"_s);
    window->ExibirLocalizar();
    QWidget *dialog = modGeneral::RetornaForm(u"frmLocalizar"_s);
    dialog->findChild<QComboBox *>(u"cboLocalizar"_s)->setEditText(u"Nota"_s);
    // The table is deleted while the dialog still names it as the form it searches.
    closeAndDelete(window);
    dialog->show();
    // With no table to search, the search hides the dialog.
    dialog->findChild<QPushButton *>(u"cmdLocalizar"_s)->click();
    QVERIFY(!dialog->isVisible());
    // Unloading by the program goes through.
    QVERIFY(static_cast<frmLocalizar *>(dialog)->unload());
}

void TestTableWindows::findDialogGoesToItsPlaceOnTheMainWindowsScreen_data()
{
    // Supplies the layout and screen columns fetched below.
    ScreenLayout::addRowsPerScreen("one screen");
}

// Its design place, 4600 by 255 twips from the corner of the screen that holds the main window,
// wherever the desktop puts that screen.
void TestTableWindows::findDialogGoesToItsPlaceOnTheMainWindowsScreen()
{
    QFETCH(QString, layout);
    QFETCH(QString, screen);
    const ScreenLayout desktop(layout);
    // The dialog must go to whichever screen holds the main window.
    const QScreen *wanted = ScreenLayout::putOnScreen(*frmMDI::instance(), screen);
    QVERIFY(wanted);
    open(u"TabModelos"_s, u"frmTabModelos"_s)->ExibirLocalizar();
    const QWidget *dialog = modGeneral::RetornaForm(u"frmLocalizar"_s);
    // 4600 and 255 twips at 15 twips per pixel, 1440 per inch at 96 dots per inch, give 306.67,
    // rounded to 307, and 17 pixels.
    QCOMPARE(dialog->pos(), wanted->geometry().topLeft() + QPoint(307, 17));
}

void TestTableWindows::rowsStandOutOnEveryDesktop_data()
{
    // Each desktop session gets two rows: the highlight colour on white for row 1, and black on
    // the band colour for row 4.
    TextContrast::addSessionColumns();
    QTest::addColumn<int>("row");
    for (const TextContrast::Session &session : TextContrast::Sessions) {
        TextContrast::newRow("highlighted row", session, QColor(GridHighlightColor), Qt::white)
                << 1;
        TextContrast::newRow("banded row", session, Qt::black, QColor(GridBandColor)) << 4;
    }
}

void TestTableWindows::rowsStandOutOnEveryDesktop()
{
    QFETCH(int, row);
    TextContrast::DesktopSession desktop;
    FlexGrid *grid = open(u"TabCFOP"_s, u"frmTabCFOP"_s)->VSFlexGrid1();
    desktop.switchToRowDesktop();
    // A cell of the row that is not the current one, inside the grid's lines.
    const int column = grid->col() == 0 ? 1 : 0;
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, column));
    // Inset by 2 pixels to keep the grid lines out of the checked area.
    TextContrast::verifyText(grid->viewport(), cell.adjusted(2, 2, -2, -2));
}

QTEST_MAIN(TestTableWindows)
#include "tst_tablewindows.moc"
