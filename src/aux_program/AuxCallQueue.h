#pragma once

#include <QDBusMessage>
#include <QHash>
#include <QObject>

#include <deque>
#include <functional>

namespace NorvikAux {

/// The calls that use the program's windows, answered one at a time, each on a pass of the
/// event loop of its own, so calls keep coming in and the windows paint meanwhile. The clients
/// take turns: each pass answers the oldest call of the next client that has calls waiting, so
/// a client's call waits behind at most one call of every other client, however many they
/// sent. What a client may have waiting is limited, so a burst of calls cannot take the
/// program's memory; a further call is refused at once. The calls of a client that leaves the
/// bus are dropped unanswered.
class AuxCallQueue : public QObject
{
public:
    /// Makes the answer to a call when its turn comes.
    using Answer = std::function<QDBusMessage(const QDBusMessage &request)>;
    /// Sends an answer, or a refusal, to its caller.
    using Send = std::function<void(const QDBusMessage &answer)>;

    /// What one client may have waiting: a further call is refused unless nothing of the client
    /// waits.
    static constexpr qsizetype MaxWaitingCalls = 16;
    static constexpr qsizetype MaxWaitingText = 2 * 1024 * 1024; // characters

    explicit AuxCallQueue(Send send);

    /// Takes \a request, the call being delivered, which carries \a textSize characters of
    /// text: in its turn the message \a answer makes is sent as the call's answer. Answers it at
    /// once with an error when its sender has too much waiting already.
    void take(const QDBusMessage &request, qsizetype textSize, Answer answer);
    /// Drops the waiting calls of \a client.
    void dropCallsOf(const QString &client);
    /// Answers the waiting calls of \a client on the object at \a path at once with what
    /// \a refusal makes of each, without running them.
    void refuseCallsOn(const QString &client, const QString &path, const Answer &refusal);

private:
    struct Call
    {
        QDBusMessage request;
        qsizetype textSize;
        Answer answer;
    };
    /// One client's waiting calls, oldest first, and the text they carry.
    struct ClientCalls
    {
        std::deque<Call> calls;
        qsizetype text = 0;
    };

    bool mayWait(const QString &client, qsizetype textSize) const;
    Call takeNextInTurn();
    void scheduleNext();
    void answerNext();

    Send m_send;
    QHash<QString, ClientCalls> m_waiting; // only clients with calls waiting
    std::deque<QString> m_turns;           // the same clients, in the order they are served
    bool m_scheduled = false;
};

} // namespace NorvikAux
