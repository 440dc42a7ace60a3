#pragma once

#include <QObject>
#include <QString>

class QProcess;

namespace Lumis {

/// The desktop's calculator, started as a program of its own for the calculator command.
///
/// The program comes from the setting "Calculadora/Programa"; without it, the first of a short
/// list of desktop calculators found on PATH. It is started directly, without a shell, with the
/// caller's environment (startedProgramEnvironment). Only the process started here is ever closed.
class DesktopCalculator : public QObject
{
    Q_OBJECT

public:
    explicit DesktopCalculator(QObject *parent = nullptr);
    ~DesktopCalculator() override;

    /// The settings key that names the calculator program.
    static QString programSetting();

    /// The first calculator of the default list found on PATH, or an empty string.
    static QString defaultProgram();

    /// Starts the calculator unless the one started here still runs. When no calculator is
    /// found or it cannot be started, the user is told so and nothing else happens.
    void show();

    /// Ends the calculator started here, if it still runs.
    void closeOwn();

    bool isRunning() const;
    /// The process id of the calculator started here, or 0.
    qint64 processId() const;

private:
    QProcess *m_process = nullptr;
};

} // namespace Lumis
