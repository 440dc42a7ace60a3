#include "aux_program/AuxCallQueue.h"

using namespace Qt::StringLiterals;

namespace NorvikAux {

AuxCallQueue::AuxCallQueue(const QDBusConnection &connection)
    : m_connection(connection)
{ }

void AuxCallQueue::take(const QDBusMessage &request, qsizetype textSize, Answer answer)
{
    request.setDelayedReply(true);
    if (!mayWait(request.service(), textSize)) {
        m_connection.send(request.createErrorReply(
                QDBusError::LimitsExceeded, u"Too many calls of this client are waiting."_s));
        return;
    }
    Waiting &waiting = m_waiting[request.service()];
    ++waiting.calls;
    waiting.text += textSize;
    m_calls.push_back({request, textSize, std::move(answer)});
    scheduleNext();
}

void AuxCallQueue::dropCallsOf(const QString &client)
{
    std::erase_if(m_calls,
                  [&client](const Call &call) { return call.request.service() == client; });
    m_waiting.remove(client);
}

bool AuxCallQueue::mayWait(const QString &client, qsizetype textSize) const
{
    const Waiting waiting = m_waiting.value(client);
    return waiting.calls == 0
           || (waiting.calls < MaxWaitingCalls && waiting.text + textSize <= MaxWaitingText);
}

void AuxCallQueue::forget(const Call &call)
{
    const auto waiting = m_waiting.find(call.request.service());
    if (--waiting->calls == 0)
        m_waiting.erase(waiting);
    else
        waiting->text -= call.textSize;
}

void AuxCallQueue::scheduleNext()
{
    if (m_scheduled || m_calls.empty())
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &AuxCallQueue::answerNext, Qt::QueuedConnection);
}

void AuxCallQueue::answerNext()
{
    m_scheduled = false;
    if (m_calls.empty())
        return;
    Call call = std::move(m_calls.front());
    m_calls.pop_front();
    forget(call);
    m_connection.send(call.answer(call.request));
    scheduleNext();
}

} // namespace NorvikAux
