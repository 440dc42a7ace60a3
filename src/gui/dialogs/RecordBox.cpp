#include "gui/dialogs/RecordBox.h"

#include "core/document/RecordCharacters.h"
#include "core/validators/FieldValidators.h"

#include <QKeyEvent>
#include <QValidator>

namespace Lumis {

namespace {

/// The key code of an editing key, or 0 for any other key.
int editingKeyCode(const QKeyEvent &event)
{
    if (event.matches(QKeySequence::Copy))
        return 3;
    if (event.key() == Qt::Key_Backspace)
        return 8;
    if (event.matches(QKeySequence::Paste))
        return 22;
    if (event.matches(QKeySequence::Cut))
        return 24;
    if (event.matches(QKeySequence::Undo))
        return 26;
    return 0;
}

} // namespace

/// Filters what an edit inserts: the box validates every user edit (never a text set by the
/// program), handing over the whole new text, which is compared with the text before the edit.
class RecordBox::InsertionFilter : public QValidator
{
public:
    explicit InsertionFilter(RecordBox *box)
        : QValidator(box)
        , m_box(box)
        , m_before(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, [this] { m_before = m_box->text(); });
    }

    State validate(QString &input, int &position) const override
    {
        // QLineEdit validates a text set by the program too; only a user's edit marks the box
        // modified.
        if (!m_box->isModified())
            return Acceptable;
        qsizetype prefix = 0;
        const qsizetype shorter = qMin(input.size(), m_before.size());
        while (prefix < shorter && input.at(prefix) == m_before.at(prefix))
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix
               && input.at(input.size() - 1 - suffix) == m_before.at(m_before.size() - 1 - suffix))
            ++suffix;

        const qsizetype insertedLength = input.size() - prefix - suffix;
        const QStringView inserted = QStringView(input).sliced(prefix, insertedLength);
        QString kept;
        for (const QChar c : inserted) {
            // Whatever a key filter answers, a box never takes what a record cannot hold.
            const int code = m_box->filterKey(c.unicode());
            if (code != modGeneral::DroppedKey && isRecordCharacter(QChar(code)))
                kept += QChar(code);
        }
        // An entry refused whole changes nothing: the edit is undone, the text it would have
        // replaced and its selection included.
        if (!inserted.isEmpty() && kept.isEmpty())
            return Invalid;
        if (kept != inserted) {
            input.replace(prefix, insertedLength, kept);
            position = int(prefix + kept.size());
        }
        return Acceptable;
    }

private:
    RecordBox *m_box;
    QString m_before;
};

RecordBox::RecordBox(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new InsertionFilter(this));
}

int RecordBox::filterKey(int key) const
{
    return m_keyFilter ? m_keyFilter(key) : key;
}

void RecordBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    Q_EMIT focusReceived();
}

void RecordBox::keyPressEvent(QKeyEvent *event)
{
    const int code = editingKeyCode(*event);
    if (code != 0 && filterKey(code) == modGeneral::DroppedKey) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace Lumis
