// Loads a document from the input's bytes as opening a file does, reads it through the line
// procedures, recognises its version and locates its record types, then edits it and undoes
// every edit: the bytes must come back exactly.

#include "FuzzInput.h"

#include "core/document/DocumentBuffer.h"
#include "core/document/DocumentView.h"
#include "core/document/RecordKey.h"
#include "core/document/RecordTypeMoves.h"
#include "core/document/TextDocument.h"
#include "core/document/Windows1252.h"
#include "core/document/modTRs.h"

#include <QBuffer>

#include <vector>

using namespace Lumis;
using namespace Lumis::Fuzz;

namespace {

constexpr int MaximumEdits = 6;
constexpr int MaximumTextLength = 8;

struct Edit
{
    enum Kind : quint8 {
        Selection,        ///< the selection replaced
        WithinLine,       ///< a run of replacements inside one line (replace all)
        SelectionThenSpan ///< the selection replaced, then a span selected (a record update)
    };
    quint32 start;
    quint32 length;
    QString text;
    Kind kind;
};

std::vector<Edit> readEdits(FuzzInput &input)
{
    std::vector<Edit> edits(input.number(MaximumEdits));
    for (Edit &edit : edits) {
        edit.start = input.number(UINT32_MAX);
        edit.length = input.number(255);
        edit.text = input.text(MaximumTextLength);
        edit.kind = static_cast<Edit::Kind>(input.number(Edit::SelectionThenSpan));
    }
    return edits;
}

/// The line index agrees with itself: lines tile the text, positions map back to their line.
/// Answers the length of the longest line.
qint32 checkLineIndex(const DocumentBuffer &buffer)
{
    qint64 position = 0;
    qint32 longest = 0;
    for (qint32 line = 0; line < buffer.lineCount(); ++line) {
        expect(buffer.lineStart(line) == position, "line starts tile the text");
        expect(buffer.lineFromPosition(position) == line, "a line's start maps to that line");
        expect(buffer.lineText(line) == Windows1252::decode(buffer.lineBytes(line)),
               "a line's text is its decoded bytes");
        expect(buffer.lineBytes(line).size() == buffer.lineLength(line),
               "a line's length counts its bytes");
        longest = std::max(longest, buffer.lineLength(line));
        position += buffer.lineLength(line) + (line + 1 < buffer.lineCount() ? 1 : 0);
    }
    expect(position == buffer.characterCount(), "lines and breaks make up the text");
    // After edits it may still count a line that has since become shorter.
    expect(longest <= buffer.longestLineLength(), "no line is longer than the longest");
    expect(buffer.lineStart(buffer.lineCount()) == -1, "no line past the last");
    return longest;
}

/// The first and last 0-based lines of \a tipo as a plain line-by-line read of the file finds
/// them: a line's key is made of its first three characters, its line break included on a
/// short line.
std::pair<qint32, qint32> linesOfTypeReadOneByOne(QByteArray bytes, const QString &tipo)
{
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    std::pair<qint32, qint32> found{-1, -2};
    for (qint32 index = 0; !file.atEnd(); ++index) {
        const QString key = modConvenios::RetornaTipoTR(
                Windows1252::decode(file.readLine().left(RecordKeyWithSubtypeLength)));
        if (key == tipo) {
            if (found.first < 0)
                found.first = index;
            found.second = index;
        }
        if (key == u"00")
            break;
    }
    return found;
}

/// What opening the file reads: its version, its record types' lines, the line procedures.
void readAsOpeningDoes(const QByteArray &bytes, TextDocument &document, FuzzInput &input)
{
    modTRs::IdentificaConvenio(modTRs::versionCode(modGeneral::RetornaLinha(document, 1)));

    const qint32 lines = modGeneral::RetornaTotalLinhas(document);
    const qint32 line = qint32(input.number(quint32(lines))) + 1;
    const QString tipo = modConvenios::RetornaTipoTR(modGeneral::RetornaLinha(document, line));
    qint32 primeira = 0;
    qint32 ultima = 0;
    modTRs::LocalizaLinhasTipo(document, tipo, primeira, ultima);
    expect(std::pair(primeira, ultima) == linesOfTypeReadOneByOne(bytes, tipo),
           "the record-type scan finds the lines a line-by-line read of the file finds");

    const qint32 previous = RecordTypeMoves::previousTypeLine(document, tipo);
    const qint32 next = RecordTypeMoves::nextTypeLine(document, tipo);
    expect(previous >= 0 && previous <= lines && next >= 0 && next <= lines,
           "record-type moves land on a line");

    document.setSelection(input.number(UINT32_MAX), input.number(255));
    modGeneral::RetornaLinhaAtual(document);
    modGeneral::RetornaColunaAtual(document);
    modGeneral::RetornaInicioLinha(document);
    modGeneral::RetornaTRLinhaAtual(document);
    modGeneral::RetornaTexto(document, line);
    modGeneral::SelecionaLinhaAtual(document);
    document.selectedText();
}

QString wholeText(const TextDocument &document)
{
    return document.textRange(0, document.buffer().characterCount());
}

/// \a edit as a run of replacements inside the line it starts in, the last one at its end.
std::vector<TextReplacement> replacementsInLine(const TextDocument &document, const Edit &edit)
{
    const qint32 line = document.lineFromPosition(edit.start);
    const qint64 lineStart = document.lineStart(line);
    const qint64 lineLength = document.lineLength(line);
    QString text = edit.text;
    text.remove(u'\n');
    const qint64 offset = edit.start % (lineLength + 1);
    const qint64 length = std::min<qint64>(edit.length, lineLength - offset);
    return {{lineStart, std::min<qint64>(offset, 1), QString()},
            {lineStart + offset - std::min<qint64>(offset, 1), length, text}};
}

/// Makes \a edit and checks the text is what it should be: the old text with the edit made,
/// each character written as its Windows-1252 byte reads back.
void makeEdit(TextDocument &document, const Edit &edit)
{
    QString expected = wholeText(document);
    if (edit.kind == Edit::WithinLine) {
        const std::vector<TextReplacement> replacements = replacementsInLine(document, edit);
        for (const TextReplacement &replacement : replacements)
            expected.replace(replacement.start, replacement.length,
                             Windows1252::decode(Windows1252::encode(replacement.text)));
        document.replaceEach(replacements);
    } else {
        document.setSelection(edit.start, edit.length);
        expected.replace(document.selectionStart(), document.selectionLength(),
                         Windows1252::decode(Windows1252::encode(edit.text)));
        if (edit.kind == Edit::SelectionThenSpan)
            document.replaceSelectionThenSelect(edit.text, edit.start / 2, edit.length);
        else
            document.replaceSelection(edit.text);
    }
    expect(wholeText(document) == expected, "an edit changes exactly the text it replaces");
    checkLineIndex(document.buffer());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::vector<Edit> edits = readEdits(input);
    const QByteArray bytes = input.rest();

    expect(Windows1252::encode(Windows1252::decode(bytes)) == bytes,
           "every byte decodes to a character that encodes back to it");
    TextDocument document;
    document.setBuffer(DocumentBuffer(bytes));
    expect(document.buffer().toBytes() == bytes, "a document opened unchanged keeps its bytes");
    expect(checkLineIndex(document.buffer()) == document.buffer().longestLineLength(),
           "an opened document knows its longest line");
    readAsOpeningDoes(bytes, document, input);

    for (const Edit &edit : edits)
        makeEdit(document, edit);
    while (document.canUndo()) {
        document.undo();
        expect(document.selectionStart() + document.selectionLength()
                       <= document.buffer().characterCount(),
               "undo selects within the text");
    }
    expect(document.buffer().toBytes() == bytes, "undoing every edit brings the bytes back");
    return 0;
}
