#include "gui/app/Startup.h"

#include "gui/app/frmMDI.h"
#include "gui/app/frmSplash.h"
#include "gui/commandbar/CommandBar.h"
#include "gui/common/RunState.h"
#include "gui/common/WarningBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <exception>
#include <memory>

namespace Lumis::modGeneral {

namespace {

constexpr int MinimumSplashSeconds = 3;
// How long the splash may wait for the window system to map it.
constexpr int SplashExposeMilliseconds = 400;

// clang-format off
constexpr QStringView tableTools[] = {u"TabCFOP", u"TabModelos", u"TabNBM", u"TabNCM", u"TabUFs"};
// clang-format on

struct VersionNumbers
{
    int program = 0;
    int minimum = 0;
};

// Loads the main window and reaches the database. A failure here must not stop the program:
// it goes on without the database, with whatever was learnt before the failure.
VersionNumbers loadAndReachDatabase(const StartupEnvironment &environment, DatabaseGate &gate)
{
    VersionNumbers numbers;
    try {
        glVersaoLayout = frmMDI::instance()->ActiveBar()->VersaoAtual();
        gate = environment.openDatabase();
        if (gate.connectionOpen && gate.minimumVersionRead) {
            numbers.minimum = gate.minimumVersion;
            numbers.program = ProgramVersion::current().number();
        }
    } catch (const std::exception &) { }
    return numbers;
}

bool isDatabaseUsable(const DatabaseGate &gate, const VersionNumbers &numbers)
{
    if (!gate.connectionOpen)
        return false;
    if (numbers.program < numbers.minimum)
        return false;
    return !(numbers.program == 0 && numbers.minimum == 0);
}

void enableTableTools(frmMDI *mainWindow, bool enabled)
{
    for (QStringView tool : tableTools)
        mainWindow->ActiveBar()->setToolEnabled(tool, enabled);
}

// The steps after the splash block the event loop, so the splash must be on screen and painted
// before them: a window manager maps it only some time after show(), and the expose that lets
// it paint arrives later still.
void showPainted(QWidget &window)
{
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())
           && waited.elapsed() < SplashExposeMilliseconds)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    window.repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void Main(const StartupEnvironment &environment)
{
    const QDateTime start = environment.now();
    auto splash = std::make_unique<frmSplash>();
    showPainted(*splash);

    DatabaseGate gate;
    const VersionNumbers numbers = loadAndReachDatabase(environment, gate);
    const bool usable = isDatabaseUsable(gate, numbers);

    frmMDI *mainWindow = frmMDI::instance();
    enableTableTools(mainWindow, usable);

    const QDateTime splashLimit = start.addSecs(MinimumSplashSeconds);
    while (environment.now() < splashLimit) { }
    splash.reset();
    mainWindow->AcertaMenuArquivo(false);
    mainWindow->focusWithoutDocument();
    mainWindow->show();
    if (numbers.program < numbers.minimum)
        Mensagem(outdatedVersionMessage(ProgramVersion::current(), numbers.minimum));
    if (!gate.unavailableNotice.isEmpty())
        Mensagem(gate.unavailableNotice);
}

QString outdatedVersionMessage(const ProgramVersion &programVersion, int minimumVersion)
{
    return u"O banco de dados contido neste servidor não é mais compatível com "
           u"esta versão do sistema ( "
           + programVersion.text() + u" ). Para ter acesso, instale " + u"a versão "
           + formatVersionNumber(minimumVersion) + u" ou maior do programa Lumis.";
}

} // namespace Lumis::modGeneral
