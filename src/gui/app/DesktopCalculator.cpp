#include "gui/app/DesktopCalculator.h"

#include "gui/common/WarningBox.h"
#include "platform/ProgramEnvironment.h"

#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

namespace Lumis {

namespace {

// clang-format off
constexpr QStringView defaultPrograms[] = {
    u"gnome-calculator", u"kcalc", u"galculator", u"mate-calc", u"xcalc",
};
// clang-format on

// Short bounded waits: starting and ending a program take milliseconds.
constexpr int StartTimeoutMs = 3000;
constexpr int EndTimeoutMs = 2000;

} // namespace

DesktopCalculator::DesktopCalculator(QObject *parent)
    : QObject(parent)
{ }

DesktopCalculator::~DesktopCalculator()
{
    closeOwn();
}

QString DesktopCalculator::programSetting()
{
    return QStringLiteral("Calculadora/Programa");
}

QString DesktopCalculator::defaultProgram()
{
    for (QStringView program : defaultPrograms) {
        const QString found = QStandardPaths::findExecutable(program.toString());
        if (!found.isEmpty())
            return found;
    }
    return {};
}

bool DesktopCalculator::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

qint64 DesktopCalculator::processId() const
{
    return isRunning() ? m_process->processId() : 0;
}

void DesktopCalculator::show()
{
    // Raising another program's window is up to the window manager; the running calculator is
    // left as it is rather than started a second time.
    if (isRunning())
        return;
    QString program = QSettings().value(programSetting()).toString();
    if (program.isEmpty())
        program = defaultProgram();
    delete m_process;
    m_process = nullptr;
    if (program.isEmpty()) {
        modGeneral::Mensagem(QStringLiteral("Nenhuma calculadora foi encontrada."));
        return;
    }
    m_process = new QProcess(this);
    // Whatever the calculator prints goes where the program's own output goes, not into memory.
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    m_process->setProcessEnvironment(startedProgramEnvironment());
    m_process->start(program, {});
    if (!m_process->waitForStarted(StartTimeoutMs))
        modGeneral::Mensagem(u"Não foi possível iniciar a calculadora " + program + u'.');
}

void DesktopCalculator::closeOwn()
{
    if (!isRunning())
        return;
    m_process->terminate();
    if (!m_process->waitForFinished(EndTimeoutMs)) {
        m_process->kill();
        m_process->waitForFinished(EndTimeoutMs);
    }
}

} // namespace Lumis
