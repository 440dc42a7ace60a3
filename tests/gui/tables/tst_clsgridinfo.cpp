/*
 * Tests the column manager that hides and shows a grid's columns from a pop-up menu and keeps
 * their visibility and widths in the settings store under Layout/<form>/Visible and
 * Layout/<form>/Width. Each test builds an Owner, whose constructor sets up four columns and hands
 * the grid to the manager. The test then acts through the pop-up's entries as a click would, and
 * reads back both the grid widths and the stored values. Building a second Owner after the first
 * is gone plays a reopened window, which reads what the first one stored. cleanup clears queued
 * dialog answers and the whole Layout group, so every test starts as a first run.
 */
#include "gui/tables/clsGridInfo.h"

#include "gui/common/ModalSeam.h"
#include "gui/tables/FlexGrid.h"
#include "gui/tables/GridPresentation.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

// Form name given to the manager; it is the second level of every settings key the tests read, as
// in Layout/frmTeste/Width/Código0.
const QString FormName = u"frmTeste"_s;

/// An owner window's grid as the table windows set it up: three columns with widths and a
/// fourth of width 0 that the manager must never touch.
struct Owner
{
    Owner()
    {
        // Four columns and one data row: the first argument is the column count, matching the four
        // values in the row.
        grid.fill(4, {{1, u"um"_s, 1.5, 1}});
        // Arguments are column, caption, alignment code, width, column data and number format.
        modGeneral::AlinhaColunasGrid(&grid, 0, u"Código"_s, u"D"_s, 630, 100, QString());
        modGeneral::AlinhaColunasGrid(&grid, 1, u"Modelo"_s, u"E"_s, 3000, 0, QString());
        modGeneral::AlinhaColunasGrid(&grid, 2, u"Alíquota"_s, u"D"_s, 900, 112, QString());
        // Column 3 has no caption and width 0, so the manager leaves it out of its list and its
        // menu.
        modGeneral::AlinhaColunasGrid(&grid, 3, QString(), u"E"_s, 0, 0, QString());
        // The form name and grid are set before InitCols, which reads the stored layout under that
        // name: with nothing stored, the widths 630, 3000 and 900 stand, and after a save the
        // stored values win.
        manager.setFormName(FormName);
        manager.setHFlexGrid(&grid);
        manager.InitCols(&grid, grid.fixedRows());
    }

    QList<double> widths() const
    {
        return {grid.colWidth(0), grid.colWidth(1), grid.colWidth(2), grid.colWidth(3)};
    }

    /// Clicks the pop-up entry with code \a code as the user would.
    void click(int code)
    {
        // The menu is built fresh for each click and deleted on return; each entry carries its
        // command code as its data text, 1 to 3 for the column positions and 100 and 200 for the
        // two commands.
        std::unique_ptr<QMenu> menu(manager.createPopupMenu(nullptr));
        for (QAction *entry : menu->actions()) {
            if (entry->data().toString() == QString::number(code)) {
                entry->trigger();
                return;
            }
        }
        // QFAIL returns from this function, so a missing code fails the calling test at once.
        QFAIL("no such entry");
    }

    FlexGrid grid;
    clsGridInfo manager;
};

QVariant stored(const QString &kind, const QString &key)
{
    // Keys end in the column caption followed by its grid column index, as Modelo1 for the caption
    // Modelo at column 1.
    return QSettings(u"Lumis"_s, u"Lumis"_s).value(u"Layout/%1/%2/%3"_s.arg(FormName, kind, key));
}

} // namespace

class TestClsGridInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void firstRunShowsEveryColumn();
    void hiddenColumnStaysHiddenAndComesBackAtItsWidth();
    void lastVisibleColumnStays();
    void showAllUsesStoredOrDefaultWidths();
    void defaultWidthsResetOnlyVisibleColumns();
    void savesTheWidthsOfVisibleColumns();
};

void TestClsGridInfo::cleanup()
{
    ModalSeam::clearAnswers();
    // Removing the Layout group makes the next Owner start with no stored widths or visibility.
    QSettings(u"Lumis"_s, u"Lumis"_s).remove(u"Layout"_s);
}

void TestClsGridInfo::firstRunShowsEveryColumn()
{
    Owner owner;
    // Only the three captioned columns count; Item is 1-based, so Item(3) is grid column 2.
    QCOMPARE(owner.manager.Count(), 3);
    QCOMPARE(owner.manager.Item(3).Caption(), u"Alíquota"_s);
    QCOMPARE(owner.manager.Item(3).IndexCol(), 2);
    QCOMPARE(owner.manager.Item(3).ColWidth(), 900);
    QCOMPARE(owner.widths(), (QList<double>{630, 3000, 900, 0}));

    std::unique_ptr<QMenu> menu(owner.manager.createPopupMenu(nullptr));
    QStringList entries;
    for (const QAction *entry : menu->actions()) {
        // Separators are skipped and a checked entry is marked v, so the comparison covers name,
        // text, code and check state of every entry.
        if (!entry->isSeparator())
            entries << u"%1|%2|%3|%4"_s.arg(entry->objectName(), entry->text(),
                                            entry->data().toString(),
                                            entry->isChecked() ? u"v"_s : u""_s);
    }
    // Both commands come first, then one checked entry per visible column in grid order.
    QCOMPARE(entries,
             (QStringList{u"mnuColuna0|Exbir Todas Colunas|100|"_s,
                          u"mnuColuna1|Ajustar Largura Padrão|200|"_s, u"mnuColuna1|Código|1|v"_s,
                          u"mnuColuna2|Modelo|2|v"_s, u"mnuColuna3|Alíquota|3|v"_s}));
}

void TestClsGridInfo::hiddenColumnStaysHiddenAndComesBackAtItsWidth()
{
    {
        Owner owner;
        // This user-set width of 4500 is what hiding must remember.
        owner.grid.setColWidth(1, 4500);
        owner.click(2); // checked: hide
        QCOMPARE(owner.widths(), (QList<double>{630, 0, 900, 0}));
        // Hiding writes both keys at once: Visible 0, and the width the column had when it was
        // hidden.
        QCOMPARE(stored(u"Visible"_s, u"Modelo1"_s).toString(), u"0"_s);
        QCOMPARE(stored(u"Width"_s, u"Modelo1"_s).toString(), u"4500"_s);
        // Saved while the column is hidden; the reopened window below must still find it hidden,
        // with 4500 kept.
        owner.manager.SaveSettinsCols(&owner.grid);
    }
    Owner reopened;
    QCOMPARE(reopened.widths(), (QList<double>{630, 0, 900, 0}));
    QVERIFY(!reopened.manager.Item(2).Visible());
    std::unique_ptr<QMenu> menu(reopened.manager.createPopupMenu(nullptr));
    QVERIFY(!menu->findChild<QAction *>(u"mnuColuna2"_s)->isChecked());
    reopened.click(2); // unchecked: show
    // Showing brings back the stored 4500, not the default 3000.
    QCOMPARE(reopened.widths(), (QList<double>{630, 4500, 900, 0}));
    QCOMPARE(stored(u"Visible"_s, u"Modelo1"_s).toString(), u"1"_s);
}

void TestClsGridInfo::lastVisibleColumnStays()
{
    Owner owner;
    owner.click(1);
    owner.click(3);
    QString message;
    // The answer is queued before the click, because the box is modal and opens during the
    // trigger.
    ModalSeam::answerNext([&message](QDialog &box) {
        message = static_cast<QMessageBox &>(box).text();
        return int(QMessageBox::Ok);
    });
    owner.click(2);
    QCOMPARE(message, u"Você deve manter pelo menos uma coluna visível!"_s);
    // After positions 1 and 3 are hidden only Modelo is shown; the refusal leaves its width and
    // its stored visibility as they were.
    QCOMPARE(owner.widths(), (QList<double>{0, 3000, 0, 0}));
    QVERIFY(stored(u"Visible"_s, u"Modelo1"_s).toString() != u"0"_s);
    QVERIFY(owner.manager.Item(2).Visible());
}

void TestClsGridInfo::showAllUsesStoredOrDefaultWidths()
{
    Owner owner;
    owner.click(1);
    owner.click(3);
    // A stored width of 0 for Código must not be used when showing it; the default 630 is used
    // instead.
    QSettings(u"Lumis"_s, u"Lumis"_s).setValue(u"Layout/frmTeste/Width/Código0"_s, u"0"_s);
    owner.click(clsGridInfo::ShowAllColumns);
    QCOMPARE(owner.widths(), (QList<double>{630, 3000, 900, 0}));
    for (int position = 1; position <= 3; ++position)
        QVERIFY(owner.manager.Item(position).Visible());
    QCOMPARE(stored(u"Visible"_s, u"Alíquota2"_s).toString(), u"1"_s);
    QCOMPARE(stored(u"Width"_s, u"Código0"_s).toString(), u"0"_s); // not written
}

void TestClsGridInfo::defaultWidthsResetOnlyVisibleColumns()
{
    Owner owner;
    owner.grid.setColWidth(0, 1500);
    owner.grid.setColWidth(2, 2000);
    // Alíquota is hidden while 2000 wide, which stores 2000.
    owner.click(3); // hidden at 2000
    owner.click(clsGridInfo::DefaultWidths);
    // Visible columns return to 630 and 3000, and 630 is stored for Código; the hidden Alíquota
    // stays at 0 and keeps its stored 2000.
    QCOMPARE(owner.widths(), (QList<double>{630, 3000, 0, 0}));
    QCOMPARE(stored(u"Width"_s, u"Código0"_s).toString(), u"630"_s);
    QCOMPARE(stored(u"Width"_s, u"Alíquota2"_s).toString(), u"2000"_s);
}

void TestClsGridInfo::savesTheWidthsOfVisibleColumns()
{
    {
        Owner owner;
        owner.grid.setColumnWidth(0, 100); // dragged by the user, in pixels
        owner.manager.SaveSettinsCols(&owner.grid);
        // The stored width is on the grid's colWidth scale, not in pixels: the 100 pixels set
        // above are stored as 1500.
        QCOMPARE(stored(u"Width"_s, u"Código0"_s).toString(), u"1500"_s);
        // The uncaptioned column 3 gets no Width key at all.
        QVERIFY(!stored(u"Width"_s, u"3"_s).isValid());
    }
    // A fresh Owner reads the saved 1500 for column 0 and the defaults for the rest.
    QCOMPARE(Owner().widths(), (QList<double>{1500, 3000, 900, 0}));
}

QTEST_MAIN(TestClsGridInfo)
#include "tst_clsgridinfo.moc"
