/*
 * Wires each table tool of the main window to a handler that finds the loaded lookup-table window
 * by name and brings it forward. When no window of that name is loaded, the handler creates one
 * with the main window as owner. The NBM and NCM tools share one window class, told apart by the
 * option added to its name.
 */
#include "gui/tables/TableTools.h"

#include "gui/app/frmMDI.h"
#include "gui/common/FormLookup.h"
#include "gui/tables/frmTabCFOP.h"
#include "gui/tables/frmTabModelos.h"
#include "gui/tables/frmTabNbmNcm.h"
#include "gui/tables/frmTabUFs.h"

namespace Lumis {

namespace {

void bringForward(QWidget *window)
{
    // Showing, then raising, then activating brings a hidden or covered window to the front with
    // the focus.
    window->show();
    window->raise();
    window->activateWindow();
}

// The loaded window named \a nome, or a new one from \a create.
template<typename Create>
void showTable(const QString &nome, Create create)
{
    QWidget *window = modGeneral::RetornaForm(nome);
    bringForward(window ? window : create());
}

template<typename Window>
void registerSingleTable(frmMDI &mainWindow, const QString &toolName, const QString &nome)
{
    // The action keeps a reference to the main window, so the main window must outlive its tools;
    // the name is copied in.
    mainWindow.setToolAction(toolName, [&mainWindow, nome] {
        showTable(nome, [&mainWindow] { return new Window(&mainWindow); });
    });
}

void registerProductTable(frmMDI &mainWindow, const QString &toolName, const QString &option)
{
    mainWindow.setToolAction(toolName, [&mainWindow, option] {
        // With the option in the name ("frmTabNbmNcm0" for TabNBM, "frmTabNbmNcm1" for TabNCM),
        // each tool keeps its own window and both can be open at once.
        showTable(QStringLiteral("frmTabNbmNcm") + option, [&mainWindow, option] {
            auto *window = new frmTabNbmNcm(&mainWindow);
            window->MontaDados(option);
            return window;
        });
    });
}

} // namespace

void registerTableTools(frmMDI &mainWindow)
{
    registerSingleTable<frmTabCFOP>(mainWindow, QStringLiteral("TabCFOP"),
                                    QStringLiteral("frmTabCFOP"));
    registerSingleTable<frmTabModelos>(mainWindow, QStringLiteral("TabModelos"),
                                       QStringLiteral("frmTabModelos"));
    registerSingleTable<frmTabUFs>(mainWindow, QStringLiteral("TabUFs"),
                                   QStringLiteral("frmTabUFs"));
    registerProductTable(mainWindow, QStringLiteral("TabNBM"), QStringLiteral("0"));
    registerProductTable(mainWindow, QStringLiteral("TabNCM"), QStringLiteral("1"));
}

} // namespace Lumis
