#include "gui/document/DocumentTextView.h"

#include "core/document/TextDocument.h"
#include "gui/document/DocumentTextAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace Lumis {

namespace {

constexpr int TextMargin = 2;
constexpr double FontPointSize = 9.75;
/// The most characters a change is told to a screen reader with: more than a screenful.
constexpr qint64 MaxToldCharacters = 16 * 1024;

QFont documentFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(FontPointSize);
    return font;
}

/// Control characters have no glyph of the monospace font's width; a middle dot keeps the
/// columns in line.
QString displayText(QString text)
{
    for (QChar &character : text) {
        const char16_t value = character.unicode();
        if (value < 0x20 || value == 0x7F || (value >= 0x80 && value < 0xA0))
            character = QChar(0x00B7);
    }
    return text;
}

} // namespace

DocumentTextView::DocumentTextView(TextDocument &document, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_document(document)
{
    setFont(documentFont());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    DocumentTextAccessible::install();
    setAccessibleName(QStringLiteral("Documento"));
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    connect(&m_document, &TextDocument::textChanged, this, [this] {
        updateScrollBars();
        m_marks = currentMarks();
        viewport()->update();
    });
    connect(&m_document, &TextDocument::selectionChanged, this, [this] {
        // A scroll repaints the whole viewport by itself.
        ensureVisible(m_document.caretPosition());
        updateChangedMarks();
        announceChangeInSight();
        announceMarks();
    });
    connect(&m_document, &TextDocument::textReplaced, this, &DocumentTextView::announceReplacement);
    updateScrollBars();
}

int DocumentTextView::lineHeight() const
{
    return std::max(fontMetrics().height(), 1);
}

qreal DocumentTextView::characterWidth() const
{
    // The font's own advance, fractions included: rounded, the columns would drift from the
    // glyphs the painter lays out along a line.
    return std::max(QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0')), qreal(1));
}

int DocumentTextView::visibleLineCount() const
{
    return std::max(viewport()->height() / lineHeight(), 1);
}

void DocumentTextView::updateScrollBars()
{
    const int rows = visibleLineCount();
    verticalScrollBar()->setRange(0, std::max(m_document.lineCount() - rows, 0));
    verticalScrollBar()->setPageStep(rows);
    verticalScrollBar()->setSingleStep(1);
    const int textWidth
            = qCeil(m_document.buffer().longestLineLength() * characterWidth()) + 2 * TextMargin;
    horizontalScrollBar()->setRange(0, std::max(textWidth - viewport()->width(), 0));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(qCeil(characterWidth()));
}

qint32 DocumentTextView::topLineShowing(qint32 line) const
{
    const qint32 top = verticalScrollBar()->value();
    if (line < top)
        return line;
    if (line >= top + visibleLineCount())
        return line - visibleLineCount() + 1;
    return top;
}

void DocumentTextView::ensureVisible(qint64 position)
{
    const qint32 line = m_document.lineFromPosition(position);
    verticalScrollBar()->setValue(topLineShowing(line));

    const int x = columnX(position - m_document.lineStart(line)) + TextMargin;
    const int nextX = columnX(position - m_document.lineStart(line) + 1) + TextMargin;
    QScrollBar *horizontal = horizontalScrollBar();
    if (x < horizontal->value())
        horizontal->setValue(x - TextMargin);
    else if (nextX > horizontal->value() + viewport()->width())
        horizontal->setValue(nextX - viewport()->width());
}

void DocumentTextView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const qint32 top = verticalScrollBar()->value();
    const QRect area = event->rect();
    const qint32 first = top + std::max(area.top(), 0) / lineHeight();
    const qint32 last = std::min({top + area.bottom() / lineHeight() + 1,
                                  top + visibleLineCount() + 1, m_document.lineCount()});
    for (qint32 line = first; line < last; ++line)
        paintLine(painter, line, (line - top) * lineHeight());
}

DocumentTextView::Marks DocumentTextView::currentMarks() const
{
    const qint64 start = m_document.selectionStart();
    return {start, start + m_document.selectionLength(), m_document.caretPosition()};
}

void DocumentTextView::updateChangedMarks()
{
    const Marks before = std::exchange(m_marks, currentMarks());
    const Marks &now = m_marks;
    const bool overlap
            = before.selectionStart < now.selectionEnd && now.selectionStart < before.selectionEnd;
    if (overlap) {
        // Only the stretches between the two starts and between the two ends change colour.
        updatePositions(std::min(before.selectionStart, now.selectionStart),
                        std::max(before.selectionStart, now.selectionStart));
        updatePositions(std::min(before.selectionEnd, now.selectionEnd),
                        std::max(before.selectionEnd, now.selectionEnd));
    } else if (before.selectionStart != now.selectionStart
               || before.selectionEnd != now.selectionEnd) {
        updatePositions(before.selectionStart, before.selectionEnd);
        updatePositions(now.selectionStart, now.selectionEnd);
    }
    if (before.caret != now.caret) {
        const qint32 beforeLine = m_document.lineFromPosition(before.caret);
        const qint32 nowLine = m_document.lineFromPosition(now.caret);
        updateLines(beforeLine, beforeLine);
        updateLines(nowLine, nowLine);
    }
}

void DocumentTextView::announceMarks()
{
    if (m_landings > 0 || !QAccessible::isActive())
        return;
    // A reader follows no text out of sight; it reads the caret and the selection of one that
    // shows as it turns to it (an opened file's text, its first field selected).
    if (!isVisible()) {
        m_announcedMarks = currentMarks();
        return;
    }
    const Marks before = std::exchange(m_announcedMarks, currentMarks());
    const Marks &now = m_announcedMarks;
    // A caret that moves with nothing selected before or after changes no selection.
    const bool selected
            = before.selectionEnd > before.selectionStart || now.selectionEnd > now.selectionStart;
    if (selected
        && (before.selectionStart != now.selectionStart
            || before.selectionEnd != now.selectionEnd)) {
        QAccessibleTextSelectionEvent event(this, int(now.selectionStart), int(now.selectionEnd));
        QAccessible::updateAccessibility(&event);
    }
    if (before.caret != now.caret) {
        QAccessibleTextCursorEvent event(this, int(now.caret));
        QAccessible::updateAccessibility(&event);
    }
}

DocumentTextView::Landing::Landing(DocumentTextView &view)
    : m_view(view)
{
    ++m_view.m_landings;
}

DocumentTextView::Landing::~Landing()
{
    if (--m_view.m_landings == 0)
        m_view.announceMarks();
}

void DocumentTextView::announceReplacement(qint64 position, qint64 removedLength,
                                           qint64 insertedLength)
{
    if (!QAccessible::isActive())
        return;
    if (std::max(removedLength, insertedLength) <= MaxToldCharacters) {
        announceTextChange(position, removedLength, insertedLength);
        return;
    }
    // Told whole, a replace-all pass over a large file would send each reader megabytes of
    // text and as many blanks, which it reads for a minute while it answers no key. A reader
    // reads the text it needs when it needs it, so the change is told as its change of length,
    // at its end, then as the lines in sight once the caret is shown: a reader that keeps what
    // it was told still holds the text's length, the offsets after the change and what the
    // screen shows.
    const qint64 end = position + std::min(removedLength, insertedLength);
    announceTextChange(end, std::max<qint64>(removedLength - insertedLength, 0),
                       std::max<qint64>(insertedLength - removedLength, 0));
    // The lines in sight are told once the caret is shown: a change made in passes moves it
    // only at its end, and the lines it passed on the way are never shown.
    if (m_changeNotInSight.start < 0)
        m_changeNotInSight = {position, insertedLength};
    const qint64 shownEnd = m_changeNotInSight.start + m_changeNotInSight.length;
    const qint64 movedEnd
            = shownEnd > position ? shownEnd + insertedLength - removedLength : shownEnd;
    const qint64 start = std::min(m_changeNotInSight.start, position);
    m_changeNotInSight = {start, std::max(movedEnd, position + insertedLength) - start};
}

void DocumentTextView::announceChangeInSight()
{
    if (m_changeNotInSight.start < 0)
        return;
    const DocumentBuffer::Span changed = std::exchange(m_changeNotInSight, {-1, 0});
    const DocumentBuffer::Span sight = textInSight(changed.start, changed.start + changed.length);
    announceTextChange(sight.start, sight.length, sight.length);
}

// As QPlainTextEdit tells it: the text inserted, and as many blanks as characters removed.
void DocumentTextView::announceTextChange(qint64 position, qint64 removedLength,
                                          qint64 insertedLength)
{
    if (removedLength == 0 && insertedLength == 0)
        return;
    const QString inserted = m_document.textRange(position, position + insertedLength);
    const QString removed(removedLength, QLatin1Char(' '));
    if (removedLength == 0) {
        QAccessibleTextInsertEvent event(this, int(position), inserted);
        QAccessible::updateAccessibility(&event);
    } else if (insertedLength == 0) {
        QAccessibleTextRemoveEvent event(this, int(position), removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, int(position), removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

DocumentBuffer::Span DocumentTextView::textInSight(qint64 from, qint64 to) const
{
    const qint64 caret = m_document.caretPosition();
    const qint32 top = topLineShowing(m_document.lineFromPosition(caret));
    const qint32 afterLast = top + visibleLineCount();
    const qint64 sightEnd = afterLast < m_document.lineCount()
                                    ? m_document.lineStart(afterLast)
                                    : m_document.buffer().characterCount();
    // A line may hold the whole file: the caret's surroundings then stand for the screen.
    const qint64 start = std::max({from, m_document.lineStart(top), caret - MaxToldCharacters / 2});
    const qint64 end = std::min({to, sightEnd, start + MaxToldCharacters});
    return {start, std::max<qint64>(end - start, 0)};
}

void DocumentTextView::updatePositions(qint64 from, qint64 to)
{
    // A line break belongs to the line it ends, so the line of the last position closes the run.
    if (from < to)
        updateLines(m_document.lineFromPosition(from), m_document.lineFromPosition(to - 1));
}

void DocumentTextView::updateLines(qint32 first, qint32 last)
{
    const qint32 top = verticalScrollBar()->value();
    first = std::max(first, top);
    last = std::min(last, top + visibleLineCount());
    if (first <= last)
        viewport()->update(0, (first - top) * lineHeight(), viewport()->width(),
                           (last - first + 1) * lineHeight());
}

int DocumentTextView::columnX(qint64 column) const
{
    return qRound(column * characterWidth());
}

QRect DocumentTextView::characterRect(qint64 position) const
{
    const qint32 line = m_document.lineFromPosition(position);
    const qint64 column = position - m_document.lineStart(line);
    const int left = TextMargin - horizontalScrollBar()->value() + columnX(column);
    return QRect(left, (line - verticalScrollBar()->value()) * lineHeight(),
                 columnX(column + 1) - columnX(column), lineHeight());
}

QPoint DocumentTextView::caretPlace() const
{
    return viewport()->mapToGlobal(characterRect(m_document.caretPosition()).bottomLeft());
}

void DocumentTextView::paintLine(QPainter &painter, qint32 lineIndex, int top) const
{
    const QString text = displayText(m_document.lineText(lineIndex));
    const qint64 lineStart = m_document.lineStart(lineIndex);
    const int left = TextMargin - horizontalScrollBar()->value();
    const int baseline = top + fontMetrics().ascent();
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(left, baseline, text);

    // The selection, line break included: the same line drawn again in the selection's
    // colours and clipped to it, so its glyphs stand exactly where the plain ones do.
    const qint64 selectionStart = m_document.selectionStart() - lineStart;
    const qint64 selectionEnd = selectionStart + m_document.selectionLength();
    const qint64 from = std::max<qint64>(selectionStart, 0);
    const qint64 to = std::min<qint64>(selectionEnd, text.size() + 1);
    if (to > from) {
        const QRect area(QPoint(left + columnX(from), top),
                         QPoint(left + columnX(to) - 1, top + lineHeight() - 1));
        painter.fillRect(area, palette().color(QPalette::Highlight));
        painter.save();
        painter.setClipRect(area);
        painter.setPen(palette().color(QPalette::HighlightedText));
        painter.drawText(left, baseline, text);
        painter.restore();
    }

    const qint64 caret = m_document.caretPosition() - lineStart;
    if (hasFocus() && caret >= 0 && caret <= text.size()
        && m_document.lineFromPosition(m_document.caretPosition()) == lineIndex) {
        painter.fillRect(left + columnX(caret), top, 1, lineHeight(),
                         palette().color(QPalette::Text));
    }
}

qint64 DocumentTextView::positionOnLine(qint32 lineIndex, qint64 column) const
{
    lineIndex = std::clamp(lineIndex, 0, m_document.lineCount() - 1);
    return m_document.lineStart(lineIndex)
           + std::clamp<qint64>(column, 0, m_document.lineLength(lineIndex));
}

qint64 DocumentTextView::positionAt(const QPoint &point) const
{
    const qint32 line = verticalScrollBar()->value() + point.y() / lineHeight();
    const int x = point.x() + horizontalScrollBar()->value() - TextMargin;
    return positionOnLine(line, qFloor(x / characterWidth() + 0.5));
}

bool DocumentTextView::movesCaret(int key)
{
    return movesVertically(key) || key == Qt::Key_Left || key == Qt::Key_Right
           || key == Qt::Key_Home || key == Qt::Key_End;
}

bool DocumentTextView::movesVertically(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp
           || key == Qt::Key_PageDown;
}

bool DocumentTextView::moveCaretByKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool extend = modifiers & Qt::ShiftModifier;
    const bool toTextEnds = modifiers & Qt::ControlModifier;
    const qint64 caret = m_document.caretPosition();
    const bool hasSelection = m_document.selectionLength() > 0;
    const qint32 line = m_document.lineFromPosition(caret);
    const bool vertical = movesVertically(key);
    // A run of vertical moves keeps the column it started at across shorter and empty lines.
    const qint64 column = vertical && caret == m_verticalMove.caret
                                  ? m_verticalMove.column
                                  : caret - m_document.lineStart(line);
    qint64 target = caret;
    switch (key) {
    case Qt::Key_Left:
        // A selection collapses to its start, as Right's to its end: the record display, told
        // that the caret moved left, then selects the field before it, a one-character one too.
        target = hasSelection && !extend ? m_document.selectionStart() : caret - 1;
        break;
    case Qt::Key_Right:
        target = hasSelection && !extend
                         ? m_document.selectionStart() + m_document.selectionLength()
                         : caret + 1;
        break;
    case Qt::Key_Up:
        target = positionOnLine(line - 1, line > 0 ? column : 0);
        break;
    case Qt::Key_Down:
        target = line + 1 < m_document.lineCount()
                         ? positionOnLine(line + 1, column)
                         : m_document.lineStart(line) + m_document.lineLength(line);
        break;
    case Qt::Key_PageUp:
        target = positionOnLine(line - visibleLineCount(), column);
        break;
    case Qt::Key_PageDown:
        target = positionOnLine(line + visibleLineCount(), column);
        break;
    case Qt::Key_Home:
        target = toTextEnds ? 0 : m_document.lineStart(line);
        break;
    case Qt::Key_End:
        target = toTextEnds ? m_document.buffer().characterCount()
                            : m_document.lineStart(line) + m_document.lineLength(line);
        break;
    default:
        return false;
    }
    m_document.moveCaret(target, extend);
    if (vertical)
        m_verticalMove = {m_document.caretPosition(), column};
    return true;
}

void DocumentTextView::copy() const
{
    QApplication::clipboard()->setText(m_document.selectedText());
}

void DocumentTextView::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Copy) {
        copy();
    } else if (event == QKeySequence::Undo) {
        m_document.undo();
    } else if (!moveCaretByKey(event->key(), event->modifiers())) {
        event->ignore();
    }
}

void DocumentTextView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        Q_EMIT rightButtonPressed();
        return;
    }
    if (event->button() == Qt::LeftButton)
        m_document.moveCaret(positionAt(event->position().toPoint()),
                             event->modifiers() & Qt::ShiftModifier);
}

void DocumentTextView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        m_document.moveCaret(positionAt(event->position().toPoint()), true);
}

void DocumentTextView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
}

void DocumentTextView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void DocumentTextView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void DocumentTextView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

} // namespace Lumis
