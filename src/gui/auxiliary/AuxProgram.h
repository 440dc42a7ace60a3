#pragma once

#include <QDBusConnection>
#include <QDBusPendingReply>
#include <QString>

#include <memory>

class BrLumisNorvikAuxFactoryInterface;
class BrLumisNorvikAuxAuxInterface;

namespace Lumis {

/// The main window's object of the auxiliary program NorvikAux, reached over the session bus.
/// The bus starts the program on the first request; the object is released when this goes.
/// When the program has ended since (it crashed, or was ended), a call creates the object anew
/// in the program the bus starts in its place. While a call waits for its answer the windows go
/// on painting and the user's input waits, as during any long work; a call left unanswered for a
/// few seconds has failed.
class AuxProgram
{
public:
    /// Creates an object of the auxiliary program on \a bus; nullptr, without a word, when there
    /// is no bus or the program cannot be started.
    static std::unique_ptr<AuxProgram> create(const QDBusConnection &bus);
    ~AuxProgram();

    /// Shows the auxiliary program's calendar window titled \a pAppName; false when the program
    /// could not be reached.
    bool ExibeCalendario(const QString &pAppName);

private:
    explicit AuxProgram(const QDBusConnection &bus);

    /// Asks the program for a new object; false when it cannot be reached.
    bool createObject();
    QDBusPendingReply<> callExibeCalendario(const QString &pAppName);

    std::unique_ptr<BrLumisNorvikAuxFactoryInterface> m_factory;
    std::unique_ptr<BrLumisNorvikAuxAuxInterface> m_object;
};

} // namespace Lumis
