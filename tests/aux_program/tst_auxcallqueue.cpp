/*
 * Exercises AuxCallQueue with no bus: RecordingQueue hands it method calls built by hand, whose
 * service stands for the sending client. The send callback records every reply and refusal the
 * queue sends, and each call's handler records "client:number" when it runs. take() does not run a
 * handler at once; handlers run only once the event loop turns, which is why the tests use QTRY.
 * The tests check the per-client limits on waiting calls and waiting text, round-robin service
 * among clients, and dropCallsOf().
 */
#include "aux_program/AuxCallQueue.h"
#include "aux_program/AuxNames.h"

#include <QTest>

using namespace NorvikAux;
using namespace Qt::StringLiterals;

namespace {
// What a client may have waiting.
constexpr int AllowedCalls = 16;
// 2 * 1024 * 1024 = 2,097,152 characters across a client's waiting calls.
constexpr qsizetype AllowedText = 2 * 1024 * 1024; // characters

// A queue with what it sends and the calls it answered, in order, each as "client:number".
struct RecordingQueue
{
    QList<QDBusMessage> sent;
    QStringList answered;
    // Everything the queue sends, handlers' replies and refusals alike, lands here in order.
    AuxCallQueue queue{[this](const QDBusMessage &answer) { sent << answer; }};

    // A delivered call's service is its sender's name on the bus.
    void call(const QString &client, int number, qsizetype textSize = 0)
    {
        const QDBusMessage request
                = QDBusMessage::createMethodCall(client, AuxNames::factoryPath() + u"/Aux/1"_s,
                                                 AuxNames::auxInterface(), u"ShowAguarde"_s);
        // The text size is passed apart from the message; the handler's returned reply is what the
        // queue then sends.
        queue.take(request, textSize, [this, client, number](const QDBusMessage &delivered) {
            answered << client + u':' + QString::number(number);
            return delivered.createReply();
        });
    }

    bool lastSentIsRefusal() const
    {
        // A refusal is a LimitsExceeded error, sent as the newest message.
        return !sent.isEmpty() && sent.last().type() == QDBusMessage::ErrorMessage
               && sent.last().errorName() == u"org.freedesktop.DBus.Error.LimitsExceeded"_s;
    }
};

QStringList callsOf(const QString &client, int first, int count)
{
    QStringList calls;
    // Yields "client:first" through "client:first+count-1".
    for (int number = first; number < first + count; ++number)
        calls << client + u':' + QString::number(number);
    return calls;
}
} // namespace

class TestAuxCallQueue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void limitsWhatAClientHasWaiting_data();
    void limitsWhatAClientHasWaiting();
    void servesTheClientsInTurn();
    void dropsTheCallsOfAClientThatLeft();
};

void TestAuxCallQueue::limitsWhatAClientHasWaiting_data()
{
    QTest::addColumn<QList<qsizetype>>("waiting"); // the text of a's waiting calls
    QTest::addColumn<QString>("caller");
    QTest::addColumn<qsizetype>("textSize");
    QTest::addColumn<bool>("accepted");

    const QList<qsizetype> fifteen(AllowedCalls - 1, 0);
    const QList<qsizetype> sixteen(AllowedCalls, 0);
    // One waiting call of AllowedText - 10 characters, so 10 more reach the bound exactly and 11
    // exceed it.
    const QList<qsizetype> nearlyFull{AllowedText - 10};
    // clang-format off
    QTest::newRow("16th call")              << fifteen            << u"a"_s << qsizetype(0)     << true;
    // 16 calls already waiting plus this one makes 17, one over AllowedCalls, so it is refused.
    QTest::newRow("17th call")              << sixteen            << u"a"_s << qsizetype(0)     << false;
    QTest::newRow("text up to the bound")   << nearlyFull         << u"a"_s << qsizetype(10)    << true;
    QTest::newRow("text over the bound")    << nearlyFull         << u"a"_s << qsizetype(11)    << false;
    // A single call three times the bound is accepted when the client has nothing waiting.
    QTest::newRow("large when none waits")  << QList<qsizetype>{} << u"a"_s << 3 * AllowedText << true;
    // The limits are per client: a's 16 waiting calls do not refuse b.
    QTest::newRow("another client's calls") << sixteen            << u"b"_s << qsizetype(0)     << true;
    // clang-format on
}

void TestAuxCallQueue::limitsWhatAClientHasWaiting()
{
    QFETCH(QList<qsizetype>, waiting);
    QFETCH(QString, caller);
    QFETCH(qsizetype, textSize);
    QFETCH(bool, accepted);
    RecordingQueue calls;
    for (int number = 0; number < waiting.size(); ++number)
        calls.call(u"a"_s, number, waiting.at(number));
    // Nothing is answered or refused while the calls only wait.
    QVERIFY(calls.sent.isEmpty());

    calls.call(caller, 99, textSize);
    QCOMPARE(calls.lastSentIsRefusal(), !accepted);
    // Handlers run from the event loop, so the count is awaited.
    QTRY_COMPARE(calls.answered.size(), waiting.size() + (accepted ? 1 : 0));
    QCOMPARE(calls.answered.contains(caller + u":99"_s), accepted);
}

// However many calls one client has waiting, another's waits behind one of them.
void TestAuxCallQueue::servesTheClientsInTurn()
{
    RecordingQueue calls;
    for (int number = 0; number < AllowedCalls; ++number)
        calls.call(u"a"_s, number);
    calls.call(u"b"_s, 0);
    calls.call(u"c"_s, 0);
    calls.call(u"b"_s, 1);

    // a:0 goes first, then b:0 and c:0 each before a's second call, then a:1 and b:1, then a:2
    // through a:15, fourteen calls.
    const QStringList inTurn = QStringList{u"a:0"_s, u"b:0"_s, u"c:0"_s, u"a:1"_s, u"b:1"_s}
                               + callsOf(u"a"_s, 2, AllowedCalls - 2);
    QTRY_COMPARE(calls.answered.size(), inTurn.size());
    QCOMPARE(calls.answered, inTurn);
}

void TestAuxCallQueue::dropsTheCallsOfAClientThatLeft()
{
    RecordingQueue calls;
    for (int number = 0; number < AllowedCalls; ++number)
        calls.call(u"a"_s, number);
    calls.call(u"b"_s, 0);
    // None of a's sixteen calls has run yet, so none is answered, and no reply is sent for them.
    calls.queue.dropCallsOf(u"a"_s);
    calls.call(u"c"_s, 0);

    QTRY_VERIFY(calls.answered.contains(u"c:0"_s));
    QCOMPARE(calls.answered, (QStringList{u"b:0"_s, u"c:0"_s}));
    // Only the replies to b:0 and c:0 are sent.
    QCOMPARE(calls.sent.size(), 2);
}

QTEST_GUILESS_MAIN(TestAuxCallQueue)
#include "tst_auxcallqueue.moc"
