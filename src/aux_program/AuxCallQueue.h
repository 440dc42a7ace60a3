#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QObject>

#include <deque>
#include <functional>

namespace NorvikAux {

/// The calls that use the program's windows, answered one at a time in the order they came, each
/// on a pass of the event loop of its own: calls of other clients keep coming in meanwhile, and
/// none waits behind more than a few calls of any one client. What a client may have waiting is
/// limited, so a burst of calls cannot take the program's memory; a further call is refused at
/// once. The calls of a client that leaves the bus are dropped unanswered.
class AuxCallQueue : public QObject
{
public:
    /// Makes the answer to a call when its turn comes.
    using Answer = std::function<QDBusMessage(const QDBusMessage &request)>;

    /// What one client may have waiting: a further call is refused unless nothing of the client
    /// waits.
    static constexpr qsizetype MaxWaitingCalls = 16;
    static constexpr qsizetype MaxWaitingText = 2 * 1024 * 1024; // characters

    explicit AuxCallQueue(const QDBusConnection &connection);

    /// Takes \a request, the call being delivered, which carries \a textSize characters of
    /// text: in its turn the message \a answer makes is sent as the call's answer. Answers it at
    /// once with an error when its sender has too much waiting already.
    void take(const QDBusMessage &request, qsizetype textSize, Answer answer);
    /// Drops the waiting calls of \a client.
    void dropCallsOf(const QString &client);

private:
    struct Call
    {
        QDBusMessage request;
        qsizetype textSize;
        Answer answer;
    };
    struct Waiting
    {
        qsizetype calls = 0;
        qsizetype text = 0;
    };

    bool mayWait(const QString &client, qsizetype textSize) const;
    void forget(const Call &call);
    void scheduleNext();
    void answerNext();

    QDBusConnection m_connection;
    std::deque<Call> m_calls;
    QHash<QString, Waiting> m_waiting;
    bool m_scheduled = false;
};

} // namespace NorvikAux
