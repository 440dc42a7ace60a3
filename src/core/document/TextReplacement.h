#pragma once

#include <QString>
#include <QtGlobal>

namespace Lumis {

/// One replacement of a run of replacements inside lines: \a length characters at \a start, a
/// position of the text as the replacements before it left it, become \a text. Neither the
/// characters replaced nor \a text hold a line break.
struct TextReplacement
{
    qint64 start = 0;
    qint64 length = 0;
    QString text;
};

} // namespace Lumis
