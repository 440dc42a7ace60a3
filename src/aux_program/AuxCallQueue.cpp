/*
 * Holds delayed bus calls per client and answers them one per event-loop pass, clients taking
 * turns in round-robin order. take marks the reply delayed, checks the client's limits and appends
 * the call. scheduleNext posts at most one queued answerNext, which sends the answer for the
 * oldest call of the client at the front and schedules again. m_waiting and m_turns always hold
 * the same clients: a client joins on its first waiting call and leaves when its last is taken,
 * dropped or refused.
 */
#include "aux_program/AuxCallQueue.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace NorvikAux {

AuxCallQueue::AuxCallQueue(Send send)
    : m_send(std::move(send))
{ }

void AuxCallQueue::take(const QDBusMessage &request, qsizetype textSize, Answer answer)
{
    // This is set before any reply goes out, so even the slot that delivered a refused call sends
    // nothing of its own.
    request.setDelayedReply(true);
    const QString client = request.service();
    // A client with 16 calls waiting is refused. So is one whose 2,000,000 waiting characters plus
    // 200,000 new ones exceed 2,097,152.
    if (!mayWait(client, textSize)) {
        m_send(request.createErrorReply(QDBusError::LimitsExceeded,
                                        u"Too many calls of this client are waiting."_s));
        return;
    }
    ClientCalls &waiting = m_waiting[client];
    // The client enters the turns only with its first waiting call, so it appears there once.
    if (waiting.calls.empty())
        m_turns.push_back(client);
    waiting.calls.push_back({request, textSize, std::move(answer)});
    waiting.text += textSize;
    scheduleNext();
}

void AuxCallQueue::dropCallsOf(const QString &client)
{
    m_waiting.remove(client);
    std::erase(m_turns, client);
}

void AuxCallQueue::refuseCallsOn(const QString &client, const QString &path, const Answer &refusal)
{
    const auto waiting = m_waiting.find(client);
    if (waiting == m_waiting.end())
        return;
    std::deque<Call> &calls = waiting->calls;
    // stable_partition keeps the calls on other paths at the front in their order, and moves the
    // refused ones behind them.
    const auto refused
            = std::stable_partition(calls.begin(), calls.end(), [&path](const Call &call) {
                  return call.request.path() != path;
              });
    for (auto call = refused; call != calls.end(); ++call) {
        waiting->text -= call->textSize;
        m_send(refusal(call->request));
    }
    calls.erase(refused, calls.end());
    if (calls.empty())
        dropCallsOf(client);
}

bool AuxCallQueue::mayWait(const QString &client, qsizetype textSize) const
{
    const auto waiting = m_waiting.constFind(client);
    // A client with nothing waiting may always queue a call, even one carrying more text than the
    // limit.
    return waiting == m_waiting.cend()
           || (qsizetype(waiting->calls.size()) < MaxWaitingCalls
               && waiting->text + textSize <= MaxWaitingText);
}

// The client whose turn it is goes to the back of the turns while it has calls left.
AuxCallQueue::Call AuxCallQueue::takeNextInTurn()
{
    // The caller must ensure m_turns is not empty.
    const QString client = m_turns.front();
    m_turns.pop_front();
    const auto waiting = m_waiting.find(client);
    Call call = std::move(waiting->calls.front());
    waiting->calls.pop_front();
    waiting->text -= call.textSize;
    // With turns A, B and two calls from A, A's oldest call is taken and the turns become B, A.
    if (waiting->calls.empty())
        m_waiting.erase(waiting);
    else
        m_turns.push_back(client);
    return call;
}

void AuxCallQueue::scheduleNext()
{
    // The flag keeps only one answerNext pending at a time.
    if (m_scheduled || m_turns.empty())
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &AuxCallQueue::answerNext, Qt::QueuedConnection);
}

// The call leaves the queue before it runs: running it may handle further calls, and the
// departure of its client.
void AuxCallQueue::answerNext()
{
    // The flag is cleared first so the answer's own work can schedule the next pass.
    m_scheduled = false;
    // The queue may have emptied between scheduling and this pass, through dropCallsOf or
    // refuseCallsOn.
    if (m_turns.empty())
        return;
    const Call call = takeNextInTurn();
    m_send(call.answer(call.request));
    scheduleNext();
}

} // namespace NorvikAux
