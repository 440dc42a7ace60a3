/*
 * Keeps the document window's document in one global pointer and builds modGeneral's 1-based line
 * procedures on the 0-based DocumentView calls. Each procedure turns the caret's position or a
 * 1-based line number into a 0-based line index, then asks the view for text, a position or a
 * selection. Nothing is cached, so each answer follows the document as it stands.
 */
#include "core/document/DocumentView.h"

#include "core/document/RecordKey.h"

namespace Lumis {

namespace {
DocumentView *g_activeDocument = nullptr;

constexpr qint32 RecordLength = 126;
} // namespace

DocumentView *activeDocument()
{
    return g_activeDocument;
}

void setActiveDocument(DocumentView *document)
{
    g_activeDocument = document;
}

namespace modGeneral {

qint32 RetornaTotalLinhas(const DocumentView &box)
{
    return box.lineCount();
}

qint32 RetornaLinhaAtual(const DocumentView &box)
{
    return box.lineFromPosition(box.selectionStart()) + 1;
}

qint16 RetornaColunaAtual(const DocumentView &box)
{
    const qint64 caret = box.selectionStart();
    // A caret at position 10 in a line that starts at 7 gives column 4.
    return qint16(caret + 1 - box.lineStart(box.lineFromPosition(caret)));
}

qint32 RetornaInicioLinha(const DocumentView &box)
{
    return qint32(box.lineStart(box.lineFromPosition(box.selectionStart())));
}

QString RetornaTRLinhaAtual(const DocumentView &box)
{
    return modConvenios::RetornaTipoTR(RetornaLinha(box, RetornaLinhaAtual(box)));
}

QString RetornaLinha(const DocumentView &box, qint32 line)
{
    // Line 0 is not the caret line here: only lines 1 to the line count exist.
    if (line < 1 || box.lineStart(line - 1) < 0)
        return QString();
    if (box.lineLength(line - 1) == 0)
        return QString(RecordLength, u' ');
    return box.lineText(line - 1);
}

QString RetornaTexto(const DocumentView &box, qint32 line)
{
    const qint64 start = line < 1 ? -1 : box.lineStart(line - 1);
    if (start < 0)
        return QString();
    return box.textRange(start, start + RecordKeyWithSubtypeLength);
}

void SelecionaLinhaAtual(DocumentView &box)
{
    const qint32 lineIndex = RetornaLinhaAtual(box) - 1;
    // Only the line's characters are selected; its break stays outside the selection.
    box.setSelection(box.lineStart(lineIndex), box.lineLength(lineIndex));
}

void SelecionaLinhaAtual()
{
    if (DocumentView *document = activeDocument())
        SelecionaLinhaAtual(*document);
}

} // namespace modGeneral

} // namespace Lumis
