#pragma once

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusPendingReply>
#include <QString>

#include <functional>
#include <memory>

class BrLumisNorvikAuxFactoryInterface;
class BrLumisNorvikAuxAuxInterface;

namespace Lumis {

/// The main window's object of the auxiliary program NorvikAux, reached over the session bus.
/// The bus starts the program on the first request; the object is released when this goes.
/// When there is no object (the program could not be started) or the program has ended since
/// (it crashed, or was ended), a call creates the object anew in the program the bus starts.
/// While a call waits for its answer the windows go on painting and the user's input waits, as
/// during any long work; a call left unanswered for a few seconds has failed: its answer is a
/// Timeout error, finished, so nothing read of it waits for the program. It leaves nothing
/// behind when the program serves it later: a late object is released, and a late call finds
/// its object released (one the program ran before the release reached it has what it opened
/// closed by the release).
class AuxProgram
{
public:
    /// The client of the auxiliary program on \a bus, which asks the program for its object at
    /// once; nullptr when there is no bus. A program that cannot be started now is asked again
    /// by the next call.
    static std::unique_ptr<AuxProgram> create(const QDBusConnection &bus);
    ~AuxProgram();

    /// Shows the auxiliary program's calendar window titled \a pAppName. The answer, finished:
    /// valid once the window is shown, an error when the program could not be reached.
    QDBusPendingReply<> ExibeCalendario(const QString &pAppName);

private:
    explicit AuxProgram(const QDBusConnection &bus);

    /// Asks the program for a new object. Holding none, the error when it cannot be reached or
    /// the request was given up on (Timeout); no error once it holds one.
    QDBusError createObject();
    /// Releases the object and holds none.
    void releaseObject();
    /// Asks the program for an object and waits for the answer; a Timeout error when it does not
    /// come in time, and the object it brings later is released.
    QDBusPendingReply<QDBusObjectPath> callCreate();
    /// Sends one call on the object it is given, as `object.ExibeCalendario(name)`.
    using ObjectCall = std::function<QDBusPendingCall(BrLumisNorvikAuxAuxInterface &)>;
    /// Sends a call on the object with \a send, as every call on it is sent: creates the object
    /// first when there is none, waits for the answer a few seconds, releases the object when it
    /// gives up, and sends the call once more to a new object when the program has ended
    /// (hasEnded). The answer, always finished: an error when the program could not be reached
    /// (ServiceUnknown), or when the call was given up on (Timeout).
    QDBusPendingCall callObject(const ObjectCall &send);
    /// Creates the object, then sends the call on it with \a send as sendToObject does; without
    /// an object, the answer says why: its Create was given up on (Timeout), or the program
    /// could not be reached (ServiceUnknown).
    QDBusPendingCall sendToNewObject(const ObjectCall &send);
    /// Sends a call on the object with \a send once and waits for its answer; gives it up, and
    /// releases the object, when it does not come in time (a Timeout error).
    QDBusPendingCall sendToObject(const ObjectCall &send);
    /// The bus name of the program that holds \a name now; empty when none does.
    QString holderOf(const QString &name) const;
    /// Whether a call failed with \a error because the program it was sent to has ended:
    /// \a holder, the program that held the called name as the call was sent, has left the bus.
    bool hasEnded(const QDBusError &error, const QString &holder) const;

    std::unique_ptr<BrLumisNorvikAuxFactoryInterface> m_factory;
    std::unique_ptr<BrLumisNorvikAuxAuxInterface> m_object;
};

} // namespace Lumis
