/*
 * Reads a header line's layout version and finds where the lines of a record type stand in the
 * open text. The scan compares raw key bytes from RecordKeyReader, so no line is decoded.
 */
#include "core/document/modTRs.h"

#include "core/document/RecordKey.h"
#include "core/document/RecordKeyReader.h"
#include "core/versions/LayoutVersions.h"

namespace Lumis::modTRs {

QString versionCode(const QString &header)
{
    constexpr qsizetype VersionCodeIndex = 123;
    // Position 123 is character 124; mid gives an empty text past the end.
    return header.mid(VersionCodeIndex, 1);
}

QString IdentificaConvenio(const QString &codigo)
{
    const QString trimmed = codigo.trimmed();
    // Only a single character left after trimming is looked up, so "" or "AB" give the empty text.
    const LayoutVersion *version
            = trimmed.size() == 1 ? layoutVersionOfCode(trimmed.at(0)) : nullptr;
    return version ? version->name.toString() : QString();
}

void LocalizaLinhasTipo(const DocumentView &document, const QString &tipo, qint32 &primeira,
                        qint32 &ultima, const std::function<bool()> &continuar)
{
    // With these starting values, ultima − primeira + 1 comes to 0 when nothing is found.
    primeira = -1;
    ultima = -2;
    const std::optional<RecordKeyBytes> wanted = RecordKeyBytes::fromText(tipo);
    RecordKeyReader keys(document);
    for (qint32 index = 0; const std::optional<RecordKeyBytes> key = keys.next(); ++index) {
        // A tipo that fromText rejects matches nothing, but the scan still runs.
        if (wanted && *key == *wanted) {
            if (primeira < 0)
                primeira = index;
            ultima = index;
        }
        // The "00" check comes after the match, so searching for "00" finds that line.
        if (*key == RecordKeyReader::EndOfTextKey)
            break;
        // index + 1 lines have been read at this point, so continuar is asked after every 16384th
        // line, once its match has been recorded.
        if (continuar && (index + 1) % RecordKeyReader::LinesBetweenQuestions == 0 && !continuar())
            break;
    }
}

} // namespace Lumis::modTRs
