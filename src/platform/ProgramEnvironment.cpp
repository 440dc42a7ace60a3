/*
 * Sets NO_AT_BRIDGE for this process while remembering the caller's value, ignores SIGPIPE, and
 * builds child environments with the caller's NO_AT_BRIDGE put back. The remembered value lives in
 * one function-local static that stays empty until keepGtkAccessibilityBridgeOut runs.
 */
#include "platform/ProgramEnvironment.h"

#include <csignal>
#include <optional>

namespace Lumis {

namespace {

constexpr char BridgeSetting[] = "NO_AT_BRIDGE";

/// The caller's NO_AT_BRIDGE (null when it set none), once this process has set its own.
std::optional<QByteArray> &callersBridgeSetting()
{
    static std::optional<QByteArray> setting;
    return setting;
}

} // namespace

void keepGtkAccessibilityBridgeOut()
{
    std::optional<QByteArray> &callers = callersBridgeSetting();
    // A second call keeps the first capture; otherwise it would record this process's own "1" as
    // the caller's.
    if (callers)
        return;
    callers = qEnvironmentVariableIsSet(BridgeSetting) ? qgetenv(BridgeSetting) : QByteArray();
    qputenv(BridgeSetting, "1");
}

void letWritesToAGoneDisplayFail()
{
    std::signal(SIGPIPE, SIG_IGN);
}

QProcessEnvironment startedProgramEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const std::optional<QByteArray> &callers = callersBridgeSetting();
    if (!callers)
        return environment;
    const QString name = QString::fromLatin1(BridgeSetting);
    // A null array marks a caller without the variable, so it is removed rather than set empty.
    if (callers->isNull())
        environment.remove(name);
    else
        environment.insert(name, QString::fromLocal8Bit(*callers));
    return environment;
}

} // namespace Lumis
