#pragma once

#include "core/document/TextReplacement.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <span>

namespace Lumis {

/// The open document as every procedure that reads or changes it sees it.
///
/// Lines are numbered from 0 here (the line procedures of modGeneral number them from 1).
/// Character positions are 0-based offsets from the start of the text, a line break counting
/// as one character. Text handed out or taken in writes a line break as "\n".
/// An empty document has one empty line; a text that ends in a line break has one more,
/// empty, line after it.
class DocumentView
{
public:
    virtual ~DocumentView() = default;

    /// Number of lines, at least 1.
    virtual qint32 lineCount() const = 0;
    /// Position of the first character of a line; -1 when the line does not exist.
    virtual qint64 lineStart(qint32 lineIndex) const = 0;
    /// Length of a line without its line break; 0 when the line does not exist.
    virtual qint32 lineLength(qint32 lineIndex) const = 0;
    /// The line that holds a position (a position past the end gives the last line).
    virtual qint32 lineFromPosition(qint64 position) const = 0;
    /// Text of a line without its line break; empty when the line does not exist.
    virtual QString lineText(qint32 lineIndex) const = 0;
    /// The same line as the file's own Windows-1252 bytes, one per character, read in place:
    /// valid until the document changes.
    virtual QByteArrayView lineBytes(qint32 lineIndex) const = 0;
    /// The break that ends a line as the file has it: CR LF, LF, or nothing for the last line.
    virtual QByteArrayView lineBreakBytes(qint32 lineIndex) const = 0;
    /// Text from position \a from up to \a to (exclusive), clipped to the document.
    virtual QString textRange(qint64 from, qint64 to) const = 0;

    /// Start of the selection, which is the caret when nothing is selected.
    virtual qint64 selectionStart() const = 0;
    virtual qint64 selectionLength() const = 0;
    virtual QString selectedText() const = 0;
    /// Places the caret at \a start and selects \a length characters from it (clipped).
    virtual void setSelection(qint64 start, qint64 length) = 0;
    /// Replaces the selection by \a text as one step that undo takes back; the caret ends
    /// after the inserted text with nothing selected.
    virtual void replaceSelection(const QString &text) = 0;
    /// Replaces the selection by \a text as replaceSelection() does, then selects \a length
    /// characters from \a start (clipped). Undoing the step selects them again, where undo
    /// otherwise selects the text it brings back: a record write-back gives the user's
    /// selection back through both.
    virtual void replaceSelectionThenSelect(const QString &text, qint64 start, qint64 length) = 0;
    /// Makes each of \a replacements in turn, as many replaceSelection() calls would: each is
    /// one step that undo takes back, and the caret ends after the last inserted text.
    virtual void replaceEach(std::span<const TextReplacement> replacements) = 0;
    /// Until releaseSelectionChanges(), moves of the caret and the selection are kept from the
    /// window and a screen reader, which then learn of them once, where they stand: a change
    /// made in passes moves the caret at each, and each move would scroll and be spoken.
    virtual void holdSelectionChanges() = 0;
    virtual void releaseSelectionChanges() = 0;
};

/// The document shown in the document window, or nullptr while no document is open.
DocumentView *activeDocument();
/// Called by the document window when it opens or closes its document.
void setActiveDocument(DocumentView *document);

/// The line procedures through which the program reads the document. Line numbers are
/// 1-based, positions 0-based, columns 1-based. None of them fails: a line that does not
/// exist reads as an empty text and an empty line as 126 blanks.
namespace modGeneral {

qint32 RetornaTotalLinhas(const DocumentView &box);
/// 1-based line of the caret (of the selection's start).
qint32 RetornaLinhaAtual(const DocumentView &box);
/// 1-based column of the character right after the caret (or the first one selected).
qint16 RetornaColunaAtual(const DocumentView &box);
/// Position of the first character of the caret's line.
qint32 RetornaInicioLinha(const DocumentView &box);
/// Record key of the caret's line.
QString RetornaTRLinhaAtual(const DocumentView &box);
/// Text of the 1-based line \a line; 126 blanks for an empty line, empty when none.
QString RetornaLinha(const DocumentView &box, qint32 line);
/// First three characters of the 1-based line \a line (running on into the next line when
/// the line is shorter); empty when there is no such line.
QString RetornaTexto(const DocumentView &box, qint32 line);
/// Selects the whole caret line, without its line break, in \a box.
void SelecionaLinhaAtual(DocumentView &box);
/// Selects the whole caret line of the document window's document (does nothing when no
/// document is open). A record write-back then calls replaceSelectionThenSelect().
void SelecionaLinhaAtual();

} // namespace modGeneral

} // namespace Lumis
