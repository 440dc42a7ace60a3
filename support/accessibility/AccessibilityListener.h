#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

class QDBusMessage;

/// Listens on an accessibility bus as a screen reader does: it asks the registry for every
/// object, focus and window event, so that programs send them, and keeps each event with what its
/// object says of itself as the event arrives (read back over the bus, as a reader reads it then).
class AccessibilityListener : public QObject
{
    Q_OBJECT

public:
    struct Event
    {
        QString kind;   ///< the signal: "StateChanged", "PropertyChange", "Focus", "Activate" …
        QString detail; ///< its first argument: the state for StateChanged ("showing", "focused"),
                        ///< the property for PropertyChange ("accessible-name")
        int detail1 = 0;
        QString role; ///< the object's role name ("notification", "table cell")
        QString name;
        QString parentRole;
        bool focused = false;
        bool selected = false;
        /// For an object found by everyNamed(): whether it holds the showing state.
        bool showing = false;
        /// For a focus gain or a caret move, the line of the object's text at its caret, which a
        /// reader reads then; empty for an object without text.
        QString line;
        /// Where the object answers: its program's name on the bus and its path.
        QString service;
        QString path;
    };

    /// A piece of an object's text as it answers for it: the text from start up to end; both
    /// -1 where it answers that there is none.
    struct TextPiece
    {
        QString text;
        int start = -1;
        int end = -1;

        bool operator==(const TextPiece &) const = default;
    };

    ~AccessibilityListener() override;

    /// Connects to the bus at \a address and asks its registry for the events. False when either
    /// failed.
    bool listen(const QString &address);

    /// Waits until every event that the programs heard so far sent before this call has been
    /// kept: a program's messages reach the listener in the order it sent them, so its answer to
    /// a question comes after them.
    void catchUp();

    const QList<Event> &events() const { return m_events; }
    void clear() { m_events.clear(); }
    /// The events of \a kind with \a detail and \a detail1, in the order they came.
    QList<Event> events(const QString &kind, const QString &detail, int detail1) const;
    /// The notifications shown, which a reader speaks as they show.
    QList<Event> shownNotifications() const;
    /// Their names, as a reader speaks them.
    QStringList notifications() const;
    /// The events that gave an object the focus.
    QList<Event> focusGains() const;
    /// The names of the windows told activated, by either event a reader follows: a reader
    /// turns to the program of the window it last heard activated.
    QStringList windowsActivated() const;

    /// What the object of \a event answers to the text method \a method (GetTextAtOffset,
    /// GetTextBeforeOffset, GetTextAfterOffset) for \a offset and AT-SPI's \a boundary; nothing
    /// when it gave no answer within \a timeoutMs.
    std::optional<TextPiece> textPiece(const Event &event, const QString &method, int offset,
                                       uint boundary, int timeoutMs) const;
    /// The run of text attributes that holds \a offset, as the object of \a event answers
    /// GetAttributeRun (its text left empty); nothing when it gave no answer within
    /// \a timeoutMs.
    std::optional<TextPiece> attributeRun(const Event &event, int offset, int timeoutMs) const;
    /// What a common reader says of the line at the caret of \a event's object: it reads the
    /// line in the runs of its attributes, from the first run's start to the last run's end, so
    /// runs that leave characters out cut them from what it says. Empty when the object gave no
    /// answer within \a timeoutMs.
    QString lineReadInRuns(const Event &event, int timeoutMs) const;

    /// The text of \a event's object, whole; nothing when it gave no answer within
    /// \a timeoutMs.
    std::optional<QString> text(const Event &event, int timeoutMs) const;
    /// The caret's offset in the text of \a event's object, as a reader reads it.
    std::optional<int> caret(const Event &event, int timeoutMs) const;
    /// The first selection of the text of \a event's object (its text left empty).
    std::optional<TextPiece> selection(const Event &event, int timeoutMs) const;
    /// Writes into the text of \a event's object as a voice-control or dictation tool does,
    /// through the EditableText method \a method (SetTextContents, InsertText, DeleteText,
    /// CutText, PasteText) with \a arguments; its answer, or nothing without one.
    std::optional<bool> write(const Event &event, const QString &method,
                              const QVariantList &arguments, int timeoutMs) const;
    /// The object of role \a role named \a name nearest to \a event's object: looked for among
    /// the descendants of its parent, then of its parent's parent, up to \a levels up; an event
    /// of no kind that names it, or nothing.
    std::optional<Event> nearby(const Event &event, const QString &role, const QString &name,
                                int levels, int timeoutMs) const;
    /// The ancestors of \a event's object, its parent first, up to its program's root, each read
    /// as a reader reads the way into the object (its role and name), as events of no kind.
    QList<Event> ancestors(const Event &event, int timeoutMs) const;
    /// Has the listener keep, from now on, the way up from each object an event names to its
    /// program's root as it first reads it, as a screen reader does: it reads an object's parent
    /// once and keeps it, and reads it again only when told it changed.
    void learnAncestries() { m_learnsAncestries = true; }
    /// The ancestors of \a event's object as the listener learned them (learnAncestries()), its
    /// parent first, each read now as ancestors() reads it: the way a reader takes into the
    /// object. An object whose parent was never learned has its parent read now.
    QList<Event> ancestorsAsLearned(const Event &event, int timeoutMs) const;
    /// Every object of role \a role named \a name in the program of \a event's object, in its
    /// tree's order, shown or not, as a voice-control tool finds a button by its name.
    QList<Event> everyNamed(const Event &event, const QString &role, const QString &name,
                            int timeoutMs) const;
    /// Does the action named \a action of \a event's object, as a voice-control tool presses a
    /// button; its answer, or nothing when the object has no such action or gave no answer.
    std::optional<bool> doAction(const Event &event, const QString &action, int timeoutMs) const;
    /// Asks \a event's object to take the focus, as a voice-control tool does (Component's
    /// GrabFocus); its answer, or nothing without one.
    std::optional<bool> grabFocus(const Event &event, int timeoutMs) const;

private Q_SLOTS:
    void receive(const QDBusMessage &message);

private:
    QDBusMessage ask(const QString &service, const QString &path, const QString &interface,
                     const QString &method, const QVariantList &arguments = {},
                     int timeoutMs = -1) const;
    std::optional<int> caretOffset(const QString &service, const QString &path,
                                   int timeoutMs = -1) const;
    QString property(const QString &service, const QString &path, const QString &name) const;
    /// The object's parent, as an event of no kind that names it; nothing at the root.
    std::optional<Event> parentOf(const QString &service, const QString &path,
                                  int timeoutMs = -1) const;
    /// The object's children, as events of no kind that name them.
    QList<Event> childrenOf(const Event &object, int timeoutMs) const;
    QString roleName(const QString &service, const QString &path) const;
    QString lineAtCaret(const QString &service, const QString &path) const;
    /// Keeps the parents of the object at \a path of \a service, up to the first already kept.
    void learnAncestry(const QString &service, const QString &path);
    /// Reads the role and name of \a object, as a reader reads the way into an object.
    void readRoleAndName(Event &object) const;

    QString m_connectionName;
    QList<Event> m_events;
    QSet<QString> m_senders;
    bool m_learnsAncestries = false;
    /// By service and path (objectKey()): the parent first read, nothing for a root.
    QHash<QString, std::optional<Event>> m_parentsLearned;
};
