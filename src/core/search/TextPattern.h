#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringView>

namespace Lumis {

class DocumentView;

/// A text to find, prepared once for looking through the document's own bytes: encoded to
/// Windows-1252 and, when case does not matter, folded as Qt folds the characters the bytes
/// stand for (accented capitals included). It finds what a search of the document's text for
/// the same text finds, without decoding the document.
///
/// A line break in the text matches a line break of the document, so an occurrence of such a
/// text ends on a later line than it starts.
class TextPattern
{
public:
    TextPattern(QStringView texto, bool caseSensitive);

    /// Its number of characters, each line break counting one.
    qsizetype length() const { return m_length; }
    /// Whether it holds a line break.
    bool spansLines() const { return m_pieces.size() > 1; }

    /// The offset of the first occurrence that starts in line \a line at an offset from
    /// \a from up to \a lastStart; -1 for none.
    qsizetype nextInLine(const DocumentView &document, qint32 line, qsizetype from,
                         qsizetype lastStart) const;
    /// The line where an occurrence that starts in line \a line ends.
    qint32 lastLine(qint32 line) const { return line + qint32(m_pieces.size()) - 1; }
    /// The offset right after an occurrence in its last line, the occurrence starting at
    /// offset \a offset of its first line.
    qsizetype endOffset(qsizetype offset) const;

private:
    /// The first occurrence in one line's bytes \a content from offset \a from, for a text
    /// without line breaks; -1 for none.
    qsizetype indexIn(QByteArrayView content, qsizetype from) const;
    bool matchesAt(QByteArrayView content, qsizetype offset, QByteArrayView piece) const;

    /// Each byte's class: the byte itself, or the first byte that folds to the same character.
    const unsigned char *m_classes;
    /// The text's lines, as byte classes.
    QList<QByteArray> m_pieces;
    qsizetype m_length;
    /// Whether a document can hold the text at all: it is not empty and every character of it
    /// matches some byte.
    bool m_canOccur = true;
};

} // namespace Lumis
