#include "gui/dialogs/RecordBox.h"

#include "accessibility/QuietPanelChange.h"
#include "core/document/RecordCharacters.h"
#include "core/document/Windows1252.h"
#include "core/validators/FieldValidators.h"
#include "gui/dialogs/RecordBoxAccessible.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>
#include <numeric>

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

// QLineEdit keeps this many pixels clear between its text and its frame, on either side.
constexpr int TextSideMargin = 2;

// The advance of the widest character a record can hold, in \a font. Every box of every dialog
// asks, so each font is measured once; boxes are made on the GUI thread only.
qreal widestRecordCharacter(const QFont &font)
{
    static QHash<QString, qreal> widestByFont;
    const auto known = widestByFont.constFind(font.key());
    if (known != widestByFont.cend())
        return *known;
    QByteArray everyByte(256, '\0');
    std::iota(everyByte.begin(), everyByte.end(), char(0));
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QChar character : Windows1252::decode(everyByte)) {
        if (isRecordCharacter(character))
            widest = std::max(widest, metrics.horizontalAdvance(character));
    }
    widestByFont.insert(font.key(), widest);
    return widest;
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
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setValidator(new InsertionFilter(this));
    RecordBoxAccessible::install();
}

void RecordBox::showText(const QString &text)
{
    if (text != this->text() || isModified())
        setText(text);
}

int RecordBox::filterKey(int key) const
{
    return m_keyFilter ? m_keyFilter(key) : key;
}

int RecordBox::widthToShow(int characters) const
{
    // QLineEdit scrolls a text unless its rounded width and one pixel for the cursor fit inside
    // its margins and frame.
    const int text = qCeil(widestRecordCharacter(font()) * characters) + 1;
    const QMargins margins = textMargins() + contentsMargins();
    const QSize contents(text + 2 * TextSideMargin + margins.left() + margins.right(), height());
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &panel, contents, this).width();
}

// A reader reads the box entered, its value and whether it is selected, as the focus comes, after
// this handler: the selection Qt makes as Tab enters an editable box, and the one its help panel
// makes, would be heard before, as a selection of the box it has not yet heard named.
void RecordBox::focusInEvent(QFocusEvent *event)
{
    const QuietPanelChange entered({this});
    QLineEdit::focusInEvent(event);
    Q_EMIT focusReceived();
}

// The value Qt unselects as the focus leaves is no news either: the reader turns to where the focus
// goes.
void RecordBox::focusOutEvent(QFocusEvent *event)
{
    const QuietPanelChange left({this});
    QLineEdit::focusOutEvent(event);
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
