/*
 * Records AT-SPI events from an accessibility bus, as a screen reader receives them. listen()
 * opens a uniquely named connection, routes every signal of the three event interfaces to
 * receive(), and registers the event families with the registry so that programs start emitting
 * them. receive() enriches each signal right away by calling back to its sender for role, name,
 * parent role, states and caret line, then appends it to m_events, which the filtering queries
 * read. The remaining methods walk a program's object tree or call its Text, EditableText, Action
 * and Component interfaces. Every call goes through ask() on the connection named
 * m_connectionName, so they all need a successful listen() first.
 */
#include "accessibility/AccessibilityListener.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Registry serves as both the registry's bus name and its interface name; the other two are
// interfaces asked of program objects.
const QString Registry = u"org.a11y.atspi.Registry"_s;
const QString Accessible = u"org.a11y.atspi.Accessible"_s;
const QString Text = u"org.a11y.atspi.Text"_s;
// The event families a reader asks for: "object:" holds every object event.
const QStringList EventFamilies{u"object:"_s, u"focus:"_s, u"window:"_s};
// Every signal of the interfaces the families' events come on.
const QStringList EventInterfaces{u"org.a11y.atspi.Event.Object"_s, u"org.a11y.atspi.Event.Focus"_s,
                                  u"org.a11y.atspi.Event.Window"_s};
// The states' bits, as at-spi2-core numbers them.
constexpr int FocusedState = 12;
// Bit numbers within the array of 32-bit words that GetState returns; holdsState() picks word
// state / 32 and bit state % 32.
constexpr int SelectedState = 23;
constexpr int ShowingState = 25;
// The path AT-SPI names no object by: the parent of a program's root.
const QString NullPath = u"/org/a11y/atspi/null"_s;
// The text boundary that runs from a line's start to the next's.
constexpr uint LineStartBoundary = 5;

/// The object an AT-SPI reference (its program's name and its path) names, as an event of no
/// kind.
AccessibilityListener::Event objectNamedBy(const QDBusArgument &reference)
{
    // Reads one (bus name, object path) structure and advances the argument past it, which lets
    // childrenOf() call this in a loop over an array. The event's other fields stay empty.
    AccessibilityListener::Event object;
    QDBusObjectPath path;
    reference.beginStructure();
    reference >> object.service >> path;
    reference.endStructure();
    object.path = path.path();
    return object;
}

// An object as its program's service and path name it.
QString objectKey(const AccessibilityListener::Event &object)
{
    // A D-Bus bus name and an object path can't contain a space, so the joined key can't match two
    // different objects.
    return object.service + u' ' + object.path;
}

bool holdsState(const QDBusMessage &states, int state)
{
    // A failed or empty GetState reply counts as lacking every state.
    if (states.type() != QDBusMessage::ReplyMessage || states.arguments().isEmpty())
        return false;
    QList<uint> words;
    states.arguments().constFirst().value<QDBusArgument>() >> words;
    // For example, state 25 tests bit 25 of word 0, and a state of 33 would test bit 1 of word 1.
    // A reply with too few words reads as false instead of indexing past the end.
    return words.size() > state / 32 && (words.at(state / 32) >> (state % 32)) & 1;
}
} // namespace

AccessibilityListener::~AccessibilityListener()
{
    // The connection exists only once listen() has run; it is closed by name because several
    // listeners may live in one process.
    if (!m_connectionName.isEmpty())
        QDBusConnection::disconnectFromBus(m_connectionName);
}

bool AccessibilityListener::listen(const QString &address)
{
    // A fresh UUID keeps each listener's connection distinct; connectToBus with a name already in
    // use would hand back the existing connection.
    m_connectionName = u"accessibility-listener-"_s + QUuid::createUuid().toString();
    const QDBusConnection bus = QDBusConnection::connectToBus(address, m_connectionName);
    if (!bus.isConnected())
        return false;
    for (const QString &interface : EventInterfaces) {
        // Empty service, path and member match every signal of the interface from any sender. The
        // connection is copied because connect() is not const. Returning false leaves the
        // connection open until the destructor.
        if (!QDBusConnection(bus).connect(QString(), QString(), interface, QString(), this,
                                          SLOT(receive(QDBusMessage))))
            return false;
    }
    for (const QString &family : EventFamilies) {
        // RegisterEvent takes the event family, an empty list of properties to cache and an empty
        // application name. Events come only after the registry has told the programs, so a failed
        // registration fails the whole listen().
        const QDBusMessage reply = ask(Registry, u"/org/a11y/atspi/registry"_s, Registry,
                                       u"RegisterEvent"_s, {family, QStringList(), QString()});
        if (reply.type() != QDBusMessage::ReplyMessage)
            return false;
    }
    return true;
}

// Each blocking GetRoleName call comes back only after the signals that sender emitted before it.
// Those signals meanwhile sit queued, because ask() blocks without running the event loop.
void AccessibilityListener::catchUp()
{
    // Asked of its root object, which the program's GUI thread answers, as it sent the events
    // (a ping its bus connection answers by itself may overtake them).
    for (const QString &sender : std::as_const(m_senders))
        roleName(sender, u"/org/a11y/atspi/accessible/root"_s);
    // The signals that came before the answers wait in the event queue.
    QCoreApplication::sendPostedEvents();
    // Delivers the queued signals to receive(), which makes blocking calls of its own while it
    // handles them.
    QCoreApplication::processEvents();
}

QList<AccessibilityListener::Event>
AccessibilityListener::events(const QString &kind, const QString &detail, int detail1) const
{
    // All three of kind, detail and detail1 must match exactly; detail1 of 1 means the state was
    // set, and 0 means it was cleared.
    QList<Event> found;
    for (const Event &event : m_events) {
        if (event.kind == kind && event.detail == detail && event.detail1 == detail1)
            found.append(event);
    }
    return found;
}

QList<AccessibilityListener::Event> AccessibilityListener::shownNotifications() const
{
    // The role tested is the one read when the event arrived, not the object's current role.
    QList<Event> shown = events(u"StateChanged"_s, u"showing"_s, 1);
    shown.removeIf([](const Event &event) { return event.role != u"notification"; });
    return shown;
}

QStringList AccessibilityListener::notifications() const
{
    QStringList names;
    for (const Event &event : shownNotifications())
        names.append(event.name);
    return names;
}

QList<AccessibilityListener::Event> AccessibilityListener::focusGains() const
{
    return events(u"StateChanged"_s, u"focused"_s, 1);
}

QStringList AccessibilityListener::windowsActivated() const
{
    QStringList names;
    for (const Event &event : m_events) {
        // The "active" test does not check the kind, so any event whose detail is "active" with
        // detail1 1 counts alongside Activate signals.
        if (event.kind == u"Activate" || (event.detail == u"active" && event.detail1 == 1))
            names.append(event.name);
    }
    return names;
}

void AccessibilityListener::receive(const QDBusMessage &message)
{
    // QVariantList::value() gives an empty QVariant for a missing argument, so a signal without
    // arguments gets an empty detail and a detail1 of 0.
    const QVariantList arguments = message.arguments();
    Event event;
    event.kind = message.member();
    event.detail = arguments.value(0).toString();
    event.detail1 = arguments.value(1).toInt();
    const QString service = message.service();
    const QString path = message.path();
    // Remembered so that catchUp() knows which programs to ping; the set keeps each bus name once.
    m_senders.insert(service);
    // Each arrival makes several blocking round trips to the sender, so these values are as the
    // object answers now, which may be later than the change the signal reports.
    event.role = roleName(service, path);
    event.name = property(service, path, u"Name"_s);
    if (const std::optional<Event> parent = parentOf(service, path))
        event.parentRole = roleName(parent->service, parent->path);
    const QDBusMessage states = ask(service, path, Accessible, u"GetState"_s);
    event.focused = holdsState(states, FocusedState);
    event.selected = holdsState(states, SelectedState);
    // The caret line is read only for caret moves and focus gains; every other event keeps an
    // empty line.
    if (event.kind == u"TextCaretMoved" || (event.detail == u"focused" && event.detail1 == 1))
        event.line = lineAtCaret(service, path);
    event.service = service;
    event.path = path;
    // Done after the event is filled in, so the learned parents start from the object the event
    // names.
    if (m_learnsAncestries)
        learnAncestry(service, path);
    m_events.append(event);
}

void AccessibilityListener::learnAncestry(const QString &service, const QString &path)
{
    // Each object's key is stored before moving up, and the root stores nothing as its parent. A
    // later walk from any known object therefore stops at once. For example, a walk over A, B and
    // root stores A→B, B→root and root→nothing; a later event on C, a child of B, stores only C→B.
    Event object;
    object.service = service;
    object.path = path;
    while (!m_parentsLearned.contains(objectKey(object))) {
        const std::optional<Event> parent = parentOf(object.service, object.path);
        m_parentsLearned.insert(objectKey(object), parent);
        if (!parent)
            return;
        object = *parent;
    }
}

void AccessibilityListener::readRoleAndName(Event &object) const
{
    object.role = roleName(object.service, object.path);
    object.name = property(object.service, object.path, u"Name"_s);
}

QList<AccessibilityListener::Event> AccessibilityListener::ancestorsAsLearned(const Event &event,
                                                                              int timeoutMs) const
{
    // A way that loops (a parent kept long ago) ends somewhere.
    constexpr int MostLevels = 64;
    // Parents recorded by learnAncestry() are used as stored; any object without a record has its
    // parent asked live, with timeoutMs.
    QList<Event> found;
    Event object = event;
    while (found.size() < MostLevels) {
        const auto learned = m_parentsLearned.constFind(objectKey(object));
        // A stored nothing means the object was learned as a root and ends the walk without asking
        // the bus.
        std::optional<Event> parent = learned != m_parentsLearned.cend()
                                              ? *learned
                                              : parentOf(object.service, object.path, timeoutMs);
        if (!parent)
            break;
        // Role and name are read now even for stored parents, so an object that has since changed
        // answers with its current values.
        readRoleAndName(*parent);
        found.append(*parent);
        object = *parent;
    }
    return found;
}

QDBusMessage AccessibilityListener::ask(const QString &service, const QString &path,
                                        const QString &interface, const QString &method,
                                        const QVariantList &arguments, int timeoutMs) const
{
    // QDBus::Block waits without running the event loop. A timeout of -1 leaves the connection's
    // default timeout in force.
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    return QDBusConnection(m_connectionName).call(call, QDBus::Block, timeoutMs);
}

QString AccessibilityListener::property(const QString &service, const QString &path,
                                        const QString &name) const
{
    // Properties.Get returns the value wrapped in a QDBusVariant. A failed reply gives an empty
    // string, which looks the same as an empty name.
    const QDBusMessage reply = ask(service, path, u"org.freedesktop.DBus.Properties"_s, u"Get"_s,
                                   {Accessible, name});
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                   ? reply.arguments().constFirst().value<QDBusVariant>().variant().toString()
                   : QString();
}

std::optional<AccessibilityListener::Event>
AccessibilityListener::parentOf(const QString &service, const QString &path, int timeoutMs) const
{
    // The Parent property is a wrapped (bus name, path) reference, read by objectNamedBy().
    const QDBusMessage parent = ask(service, path, u"org.freedesktop.DBus.Properties"_s, u"Get"_s,
                                    {Accessible, u"Parent"_s}, timeoutMs);
    // A failed call also gives nothing, so callers see it as having reached the root.
    if (parent.type() != QDBusMessage::ReplyMessage || parent.arguments().isEmpty())
        return std::nullopt;
    const QDBusArgument reference = parent.arguments()
                                            .constFirst()
                                            .value<QDBusVariant>()
                                            .variant()
                                            .value<QDBusArgument>();
    const Event found = objectNamedBy(reference);
    // AT-SPI names the root's parent by the null path, so the walks up stop here.
    if (found.path == NullPath)
        return std::nullopt;
    return found;
}

QList<AccessibilityListener::Event> AccessibilityListener::childrenOf(const Event &object,
                                                                      int timeoutMs) const
{
    // GetChildren replies with an array of references; a failed call gives no children.
    const QDBusMessage reply
            = ask(object.service, object.path, Accessible, u"GetChildren"_s, {}, timeoutMs);
    QList<Event> children;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return children;
    const QDBusArgument references = reply.arguments().constFirst().value<QDBusArgument>();
    references.beginArray();
    while (!references.atEnd())
        children.append(objectNamedBy(references));
    references.endArray();
    return children;
}

std::optional<QString> AccessibilityListener::text(const Event &event, int timeoutMs) const
{
    // The range 0 to -1 asks for the text from its start to its end.
    const QDBusMessage read
            = ask(event.service, event.path, Text, u"GetText"_s, {0, -1}, timeoutMs);
    if (read.type() != QDBusMessage::ReplyMessage || read.arguments().isEmpty())
        return std::nullopt;
    return read.arguments().constFirst().toString();
}

std::optional<int> AccessibilityListener::caret(const Event &event, int timeoutMs) const
{
    return caretOffset(event.service, event.path, timeoutMs);
}

std::optional<AccessibilityListener::TextPiece>
AccessibilityListener::selection(const Event &event, int timeoutMs) const
{
    // Index 0 asks for the first selection; the reply's two arguments are its start and end
    // offsets.
    const QDBusMessage reply
            = ask(event.service, event.path, Text, u"GetSelection"_s, {0}, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
        return std::nullopt;
    return TextPiece{QString(), reply.arguments().at(0).toInt(), reply.arguments().at(1).toInt()};
}

std::optional<bool> AccessibilityListener::write(const Event &event, const QString &method,
                                                 const QVariantList &arguments, int timeoutMs) const
{
    // The method and its arguments are passed through unchanged; the reply's first argument is the
    // object's success flag.
    const QDBusMessage reply = ask(event.service, event.path, u"org.a11y.atspi.EditableText"_s,
                                   method, arguments, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().constFirst().toBool();
}

std::optional<AccessibilityListener::Event>
AccessibilityListener::nearby(const Event &event, const QString &role, const QString &name,
                              int levels, int timeoutMs) const
{
    // Searches breadth first from each ancestor in turn, nearest first. Each level searches the
    // whole subtree of the next ancestor up, which holds the levels already searched. A levels of
    // 0 searches nothing.
    std::optional<Event> ancestor = parentOf(event.service, event.path, timeoutMs);
    for (int level = 0; ancestor && level < levels; ++level) {
        QList<Event> waiting{*ancestor};
        while (!waiting.isEmpty()) {
            Event object = waiting.takeFirst();
            object.role = roleName(object.service, object.path);
            object.name = property(object.service, object.path, u"Name"_s);
            if (object.role == role && object.name == name)
                return object;
            waiting.append(childrenOf(object, timeoutMs));
        }
        ancestor = parentOf(ancestor->service, ancestor->path, timeoutMs);
    }
    return std::nullopt;
}

QList<AccessibilityListener::Event> AccessibilityListener::ancestors(const Event &event,
                                                                     int timeoutMs) const
{
    // Climbs until parentOf() gives nothing: at the root, or when a call fails or times out.
    QList<Event> found;
    for (std::optional<Event> parent = parentOf(event.service, event.path, timeoutMs); parent;
         parent = parentOf(parent->service, parent->path, timeoutMs)) {
        readRoleAndName(*parent);
        found.append(*parent);
    }
    return found;
}

QList<AccessibilityListener::Event> AccessibilityListener::everyNamed(const Event &event,
                                                                      const QString &role,
                                                                      const QString &name,
                                                                      int timeoutMs) const
{
    // Climbs to the program's root first so that the whole tree is searched, not only the subtree
    // under the event's object.
    Event root = event;
    while (const std::optional<Event> parent = parentOf(root.service, root.path, timeoutMs))
        root = *parent;
    QList<Event> found;
    QList<Event> waiting{root};
    while (!waiting.isEmpty()) {
        Event object = waiting.takeFirst();
        object.role = roleName(object.service, object.path);
        object.name = property(object.service, object.path, u"Name"_s);
        if (object.role == role && object.name == name) {
            // The showing state is read only for matches, which saves a GetState call per object
            // visited.
            object.showing = holdsState(
                    ask(object.service, object.path, Accessible, u"GetState"_s, {}, timeoutMs),
                    ShowingState);
            found.append(object);
        }
        // Putting the children in front of the queue makes this a depth-first walk in tree order.
        // For example, a root with children X and Y, where X has a child Z, is visited as root, X,
        // Z, Y.
        waiting = childrenOf(object, timeoutMs) + waiting;
    }
    return found;
}

std::optional<bool> AccessibilityListener::doAction(const Event &event, const QString &action,
                                                    int timeoutMs) const
{
    const QString Action = u"org.a11y.atspi.Action"_s;
    const QDBusMessage actions
            = ask(event.service, event.path, Action, u"GetActions"_s, {}, timeoutMs);
    if (actions.type() != QDBusMessage::ReplyMessage || actions.arguments().isEmpty())
        return std::nullopt;
    // Each action is a (name, description, key binding) structure; all three must be read to
    // advance through the array.
    const QDBusArgument list = actions.arguments().constFirst().value<QDBusArgument>();
    int index = -1;
    list.beginArray();
    for (int at = 0; !list.atEnd(); ++at) {
        QString actionName;
        QString description;
        QString keyBinding;
        list.beginStructure();
        list >> actionName >> description >> keyBinding;
        list.endStructure();
        // The first name that matches without regard to case wins; the loop still reads the rest
        // so that endArray() finds the array's end.
        if (index < 0 && actionName.compare(action, Qt::CaseInsensitive) == 0)
            index = at;
    }
    list.endArray();
    if (index < 0)
        return std::nullopt;
    // DoAction takes the action's index in the GetActions list, not its name.
    const QDBusMessage done
            = ask(event.service, event.path, Action, u"DoAction"_s, {index}, timeoutMs);
    if (done.type() != QDBusMessage::ReplyMessage || done.arguments().isEmpty())
        return std::nullopt;
    return done.arguments().constFirst().toBool();
}

std::optional<bool> AccessibilityListener::grabFocus(const Event &event, int timeoutMs) const
{
    const QDBusMessage reply = ask(event.service, event.path, u"org.a11y.atspi.Component"_s,
                                   u"GrabFocus"_s, {}, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().constFirst().toBool();
}

QString AccessibilityListener::roleName(const QString &service, const QString &path) const
{
    const QDBusMessage reply = ask(service, path, Accessible, u"GetRoleName"_s);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                   ? reply.arguments().constFirst().toString()
                   : QString();
}

std::optional<int> AccessibilityListener::caretOffset(const QString &service, const QString &path,
                                                      int timeoutMs) const
{
    // CaretOffset is a property of the Text interface, so it is read through Properties.Get.
    const QDBusMessage caret = ask(service, path, u"org.freedesktop.DBus.Properties"_s, u"Get"_s,
                                   {Text, u"CaretOffset"_s}, timeoutMs);
    if (caret.type() != QDBusMessage::ReplyMessage || caret.arguments().isEmpty())
        return std::nullopt;
    return caret.arguments().constFirst().value<QDBusVariant>().variant().toInt();
}

QString AccessibilityListener::lineAtCaret(const QString &service, const QString &path) const
{
    // Uses the default timeout because receive() calls this while each event arrives.
    const std::optional<int> offset = caretOffset(service, path);
    if (!offset)
        return {};
    const QDBusMessage line
            = ask(service, path, Text, u"GetTextAtOffset"_s, {*offset, LineStartBoundary});
    return line.type() == QDBusMessage::ReplyMessage && !line.arguments().isEmpty()
                   ? line.arguments().constFirst().toString()
                   : QString();
}

std::optional<AccessibilityListener::TextPiece>
AccessibilityListener::textPiece(const Event &event, const QString &method, int offset,
                                 uint boundary, int timeoutMs) const
{
    const QDBusMessage reply
            = ask(event.service, event.path, Text, method, {offset, boundary}, timeoutMs);
    // Accepted only as exactly three arguments: the text, its start and its end.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 3)
        return std::nullopt;
    const QVariantList answer = reply.arguments();
    return TextPiece{answer.at(0).toString(), answer.at(1).toInt(), answer.at(2).toInt()};
}

std::optional<AccessibilityListener::TextPiece>
AccessibilityListener::attributeRun(const Event &event, int offset, int timeoutMs) const
{
    // False leaves out the default attributes. The reply's first argument, the attribute
    // dictionary, is ignored; only the run's start and end are kept.
    const QDBusMessage reply = ask(event.service, event.path, Text, u"GetAttributeRun"_s,
                                   {offset, false}, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 3)
        return std::nullopt;
    return TextPiece{QString(), reply.arguments().at(1).toInt(), reply.arguments().at(2).toInt()};
}

QString AccessibilityListener::lineReadInRuns(const Event &event, int timeoutMs) const
{
    const std::optional<int> caret = caretOffset(event.service, event.path, timeoutMs);
    const std::optional<TextPiece> line
            = caret ? textPiece(event, u"GetTextAtOffset"_s, *caret, LineStartBoundary, timeoutMs)
                    : std::nullopt;
    if (!line)
        return {};
    // first is the start of the first run, clamped to the line start; last is the end of the last
    // run. For example, for a line spanning 5 to 12, a run answered as 3 to 8 sets first to 5, the
    // next offset is 8, a run from 8 to 15 sets last to 15, and the text read is 5 to min(15, 12),
    // which is 12.
    int first = -1;
    int last = line->start;
    for (int offset = line->start; offset < line->end;) {
        const std::optional<TextPiece> run = attributeRun(event, offset, timeoutMs);
        if (!run)
            return {};
        // A first run that starts after the line start moves first forward, which cuts those
        // characters from what is read.
        if (first < 0)
            first = std::max(run->start, offset);
        last = run->end;
        // Advancing at least one character keeps a run that ends at or before the offset from
        // stalling the loop.
        offset = std::max(run->end, offset + 1);
    }
    // first stays below 0 only when the line is empty, because its start is not before its end.
    if (first < 0)
        return {};
    const QDBusMessage read = ask(event.service, event.path, Text, u"GetText"_s,
                                  {first, std::min(last, line->end)}, timeoutMs);
    return read.type() == QDBusMessage::ReplyMessage && !read.arguments().isEmpty()
                   ? read.arguments().constFirst().toString()
                   : QString();
}
