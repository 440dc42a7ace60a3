// How long a lookup-table window keeps the GUI busy with a million rows: the fill from the
// database, a sort in each direction and a find that examines every row.
//
// Run: QT_QPA_PLATFORM=offscreen build/bench/tables/bench_lookuptable [rows]

#include "core/database/LookupQueries.h"
#include "core/database/LookupInstanceFixture.h"
#include "gui/app/frmMDI.h"
#include "gui/tables/FlexGrid.h"
#include "gui/tables/frmTabNbmNcm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

using namespace Lumis;

namespace {

// The same name creates the instance in createProducts and opens the connection in main, so the
// two must agree.
const QString ServerName = QStringLiteral("BENCH\\SQLNORVIK");

bool createProducts(const QString &serversFolder, int rows)
{
    // The statements go to Testing::createInstance as one list: the table, BEGIN, one INSERT per
    // batch of 500 rows and COMMIT, so the whole fill is one transaction.
    QStringList statements{QStringLiteral("CREATE TABLE ProdutosNBM_NCM (PNN_Codigo TEXT, "
                                          "PNN_Descricao TEXT, PNN_TIPO INTEGER)"),
                           QStringLiteral("BEGIN")};
    // Codes out of order and descriptions in mixed case, so the sorts have work to do.
    for (int first = 0; first < rows; first += 500) {
        QStringList values;
        for (int row = first; row < std::min(first + 500, rows); ++row) {
            // qint64 keeps the product from overflowing: with 1,000,000 rows, row 999,999 times
            // 7919 is about 7.9 billion. Row 1 gets code 7919 and row 2 gets 15838. Since 7919 is
            // prime, the codes are 0 to rows-1 in a scrambled order unless rows is a multiple of
            // 7919.
            const int scrambled = int((qint64(row) * 7919) % rows);
            // Codes are zero-padded to 8 digits (7919 becomes 00007919), so their text order
            // matches their number order. Odd rows start with Outro and even ones with outro.
            values << QStringLiteral("('%1', '%2 produto %3', 1)")
                              .arg(scrambled, 8, 10, QLatin1Char('0'))
                              .arg(row % 2 ? QStringLiteral("Outro") : QStringLiteral("outro"))
                              .arg(scrambled);
        }
        // The last batch holds what is left: 1,200 rows make batches of 500, 500 and 200.
        statements << QStringLiteral("INSERT INTO ProdutosNBM_NCM VALUES ") + values.join(u',');
    }
    statements << QStringLiteral("COMMIT");
    return Testing::createInstance(serversFolder, ServerName, statements);
}

void measure(QTextStream &out, const QString &what, const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    out << what << ": " << timer.elapsed() << " ms\n";
    out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // A first argument that is not a number gives 0 rows.
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000000;
    QTextStream out(stdout);
    QTemporaryDir servers;
    measure(out, QStringLiteral("create %1 rows").arg(rows),
            [&] { createProducts(servers.path(), rows); });
    modGeneral::gcnBanco = std::make_unique<DatabaseConnection>(ConnectionSettings{
            ServerName, QStringLiteral("Sys"), Testing::ProgramLogin, 7, servers.path()});
    if (!modGeneral::gcnBanco->open())
        return 1;

    auto *window = new frmTabNbmNcm(frmMDI::instance());
    measure(out, QStringLiteral("fill"), [&] { window->MontaDados(QStringLiteral("1")); });
    window->show();
    FlexGrid *grid = window->VSFlexGrid1();
    // Counts data rows only, because the fixed header rows are subtracted.
    out << "rows in the grid: " << grid->rows() - grid->fixedRows() << "\n";
    grid->setCol(1);
    measure(out, QStringLiteral("sort text ascending"), [&] { window->Classifica(true); });
    measure(out, QStringLiteral("sort text descending"), [&] { window->Classifica(false); });
    grid->setCol(0);
    measure(out, QStringLiteral("sort code ascending"), [&] { window->Classifica(true); });
    measure(out, QStringLiteral("scroll to the end and back"), [&] {
        grid->setTopRow(grid->rows() - 1);
        grid->setTopRow(grid->fixedRows());
    });
    measure(out, QStringLiteral("find text in no row (every row examined)"), [&] {
        int examined = 0;
        // No generated description contains NADA, so the test fails on every row and each one is
        // uppercased and counted.
        for (int row = grid->fixedRows(); row < grid->rows(); ++row)
            examined += grid->textMatrix(row, 1).toUpper().contains(u"NADA") ? 0 : 1;
        Q_UNUSED(examined);
    });
    // The window was created with this instance as its parent, so it is deleted with it. The
    // connection is released after that.
    delete frmMDI::instance();
    modGeneral::gcnBanco.reset();
    return 0;
}
