#include "../ScreenReader.h"

#include "core/document/DocumentBuffer.h"
#include "core/document/DocumentState.h"
#include "core/document/TextDocument.h"
#include "core/document/TextReplacement.h"
#include "core/search/DocumentSearch.h"
#include "core/search/SearchLayout.h"
#include "gui/document/DocumentTextView.h"

#include <QScrollBar>
#include <QtTest>

#include <memory>
#include <vector>

using namespace Lumis;
using namespace Qt::StringLiterals;

// What a screen reader hears of a replace-all, and what it reads afterwards.
class TestDocumentReaderChanges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readerFollowsAReplaceAll_data();
    void readerFollowsAReplaceAll();
    void replaceAllInPassesTellsWhereItEnds();
};

namespace {

/// Characters around the caret that a reader following the events must hold as they are: more
/// than a line of the widest screen.
constexpr qsizetype CaretSurroundings = 4000;
/// The most characters a replace-all may tell a reader, beyond its change of length: a few
/// screenfuls, where the text told whole is hundreds of thousands.
constexpr qsizetype MostTold = 40'000;
/// The most characters the lines in sight are told with, removed and inserted once each.
constexpr qsizetype MostToldOnce = 16 * 1024;

/// \a count records of 126 characters, each with its UF "SP" at column 39, split into lines of
/// \a recordsPerLine records.
QByteArray records(int count, int recordsPerLine)
{
    QByteArray text;
    for (int number = 1; number <= count; ++number) {
        const QByteArray start = "50" + QByteArray::number(number).rightJustified(14, '0');
        text += QByteArray(start + "ISENTO        20020101SP").leftJustified(126, ' ');
        if (number % recordsPerLine == 0 && number < count)
            text += "\r\n";
    }
    return text;
}

/// The replacements of every "SP" of \a text by \a to, each at its start in the text the ones
/// before it left; \a text becomes the text after them.
std::vector<TextReplacement> replaceAll(QString &text, const QString &to)
{
    std::vector<TextReplacement> replacements;
    for (qsizetype at = text.indexOf(u"SP"); at >= 0; at = text.indexOf(u"SP", at + to.size())) {
        replacements.push_back({at, 2, to});
        text.replace(at, 2, to);
    }
    return replacements;
}

/// The text a reader holds that kept \a before and applied each text event of \a view since;
/// \a told counts the characters the events carried.
QString followed(QString before, const QObject &view, qsizetype &told)
{
    told = 0;
    for (const QAccessibleEvent *event : QTestAccessibility::events()) {
        if (event->object() != &view)
            continue;
        if (event->type() == QAccessible::TextInserted) {
            const auto &inserted = static_cast<const QAccessibleTextInsertEvent &>(*event);
            before.insert(inserted.changePosition(), inserted.textInserted());
            told += inserted.textInserted().size();
        } else if (event->type() == QAccessible::TextRemoved) {
            const auto &removed = static_cast<const QAccessibleTextRemoveEvent &>(*event);
            before.remove(removed.changePosition(), removed.textRemoved().size());
            told += removed.textRemoved().size();
        } else if (event->type() == QAccessible::TextUpdated) {
            const auto &updated = static_cast<const QAccessibleTextUpdateEvent &>(*event);
            before.replace(updated.changePosition(), updated.textRemoved().size(),
                           updated.textInserted());
            told += updated.textRemoved().size() + updated.textInserted().size();
        }
    }
    return before;
}

/// The line of \a text that holds \a offset, its break included.
QString lineAt(const QString &text, qsizetype offset)
{
    const qsizetype start = offset == 0 ? 0 : text.lastIndexOf(u'\n', offset - 1) + 1;
    const qsizetype lineFeed = text.indexOf(u'\n', offset);
    return text.sliced(start, (lineFeed < 0 ? text.size() : lineFeed + 1) - start);
}

/// The positions of the caret moves told of \a view, in order.
QList<qsizetype> caretsTold(const QObject &view)
{
    QList<qsizetype> carets;
    for (const QAccessibleEvent *event : QTestAccessibility::events())
        if (event->object() == &view && event->type() == QAccessible::TextCaretMoved)
            carets << static_cast<const QAccessibleTextCursorEvent *>(event)->cursorPosition();
    return carets;
}

qsizetype valuesTold(const QObject &scrollBar)
{
    const EventList events = QTestAccessibility::events();
    return std::count_if(events.cbegin(), events.cend(), [&](const QAccessibleEvent *event) {
        return event->object() == &scrollBar && event->type() == QAccessible::ValueChanged;
    });
}

/// The search window's side, answering No to going on from the start.
struct SilentSearchWindow : SearchInteraction
{
    void warn(const QString &, Focus) override { }
    int ask(const QString &) override { return 7; }
    void showHit(qint32, qint16, const QString &) override { }
    void cycleChanged(bool) override { }
    void setBusy(bool) override { }
    void replacementTextChanged(const QString &) override { }
};

} // namespace

void TestDocumentReaderChanges::readerFollowsAReplaceAll_data()
{
    QTest::addColumn<int>("recordCount");
    QTest::addColumn<int>("recordsPerLine");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("toldWhole");
    QTest::newRow("a few records, told whole") << 12 << 1 << u"RJ"_s << true;
    QTest::newRow("every record, same length") << 2000 << 1 << u"RJ"_s << false;
    QTest::newRow("every record, longer") << 2000 << 1 << u"RJX"_s << false;
    QTest::newRow("every record, shorter") << 2000 << 1 << u"R"_s << false;
    QTest::newRow("one line of many records") << 500 << 500 << u"RJ"_s << false;
}

// A reader that keeps what it is told holds the text's length and, around the caret and on the
// lines in sight, the text itself, and is told no more than a few screenfuls; what it reads
// afterwards (the caret, its line, a selection, the whole text) is the text after the change.
void TestDocumentReaderChanges::readerFollowsAReplaceAll()
{
    QFETCH(int, recordCount);
    QFETCH(int, recordsPerLine);
    QFETCH(QString, to);
    QFETCH(bool, toldWhole);
    TextDocument document;
    document.setBuffer(DocumentBuffer(records(recordCount, recordsPerLine)));
    DocumentTextView view(document);
    view.resize(800, 300);
    view.show();
    view.grab();
    document.moveCaret(130, false);
    const QString before = document.textRange(0, document.buffer().characterCount());
    QString after = before;
    const std::vector<TextReplacement> replacements = replaceAll(after, to);

    const ScreenReader reader;
    document.replaceEach(replacements);
    qsizetype told = 0;
    const QString held = followed(before, view, told);
    const qsizetype caret = document.caretPosition();
    QCOMPARE(caret, replacements.back().start + to.size());
    QCOMPARE(held.size(), after.size());
    if (toldWhole) {
        QCOMPARE(held, after);
    } else {
        const int lineHeight = view.fontMetrics().height();
        const qint32 top = view.verticalScrollBar()->value();
        const qint32 afterSight = top + view.viewport()->height() / lineHeight;
        const qsizetype start = std::max(document.lineStart(top), caret - CaretSurroundings);
        const qsizetype end = std::min(
                afterSight < document.lineCount() ? document.lineStart(afterSight) : after.size(),
                caret + CaretSurroundings);
        QCOMPARE(held.sliced(start, end - start), after.sliced(start, end - start));
        QVERIFY2(told <= MostTold + std::abs(after.size() - before.size()),
                 qPrintable(u"told %1 characters"_s.arg(told)));
    }

    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(&view)->textInterface();
    QCOMPARE(text->cursorPosition(), caret);
    int start = 0;
    int end = 0;
    QCOMPARE(text->textAtOffset(int(caret), QAccessible::LineBoundary, &start, &end),
             lineAt(after, caret));
    document.setSelection(replacements.front().start, to.size());
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), to);
    QCOMPARE(text->text(0, text->characterCount()), after);
}

// A replace-all makes its replacements in runs, the window painting between them: the caret and
// the scroll a reader hears of are the ones that stand at its end, told once, not at each run.
void TestDocumentReaderChanges::replaceAllInPassesTellsWhereItEnds()
{
    // Ten runs of replacements and more.
    constexpr int RecordCount = 40'000;
    TextDocument document;
    document.setBuffer(DocumentBuffer(records(RecordCount, 1)));
    DocumentTextView view(document);
    view.resize(800, 300);
    view.show();
    view.grab();
    modDocument::gsConvenio = u"3199"_s;
    const std::unique_ptr<SearchLayout> layout = searchLayoutFor(modDocument::gsConvenio);
    SilentSearchWindow window;
    DocumentSearch search(*layout, window);

    const QString before = document.textRange(0, document.buffer().characterCount());

    const ScreenReader reader;
    search.SubstituirTudo(document, SearchCriteria{u"50"_s, -1, u"SP"_s}, u"RJ"_s);
    QCOMPARE(document.lineText(RecordCount - 1).sliced(38, 2), u"RJ"_s);
    // The lines in sight are told once, at the end, not those in sight at each run's end.
    qsizetype told = 0;
    const QString held = followed(before, view, told);
    QVERIFY2(told <= 2 * MostToldOnce, qPrintable(u"told %1 characters"_s.arg(told)));
    const qint64 caretLineStart
            = document.lineStart(document.lineFromPosition(document.caretPosition()));
    QCOMPARE(held.sliced(caretLineStart, 126),
             document.lineText(document.lineFromPosition(document.caretPosition())));
    const QList<qsizetype> carets = caretsTold(view);
    // Where the runs end, on the last hit, after its replacement.
    QVERIFY2(carets.size() <= 3, qPrintable(u"%1 caret moves told"_s.arg(carets.size())));
    QCOMPARE(carets.last(), document.caretPosition());
    const qsizetype scrolls = valuesTold(*view.verticalScrollBar());
    QVERIFY2(scrolls <= 2, qPrintable(u"%1 scroll moves told"_s.arg(scrolls)));
    const qint32 caretLine = document.lineFromPosition(document.caretPosition());
    QCOMPARE(view.verticalScrollBar()->value(),
             caretLine - view.viewport()->height() / view.fontMetrics().height() + 1);
}

QTEST_MAIN(TestDocumentReaderChanges)
#include "tst_documentreaderchanges.moc"
