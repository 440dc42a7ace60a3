#pragma once

#include <QString>

#include <functional>

namespace Lumis {
class DocumentView;
}

/// Recognition of a file's layout version and scans of the open text for a record type's lines.
namespace Lumis::modTRs {

/// The layout version code of a header line: its character 124, empty for a shorter line.
QString versionCode(const QString &header);

/// The version name (e.g. "3199") that the version table gives the code at character 124 of
/// line 1, blanks around it ignored; the empty text for a code the table does not hold.
QString IdentificaConvenio(const QString &codigo);

/// The 0-based indexes of the first and the last line of record key \a tipo in the open text
/// \a document; -1 and -2 when no line has the key. The scan stops at a line whose key is "00"
/// (as the end of the text reads). \a continuar, when given, is asked every few thousand lines
/// whether to go on; its No stops the scan with the lines found so far.
void LocalizaLinhasTipo(const DocumentView &document, const QString &tipo, qint32 &primeira,
                        qint32 &ultima, const std::function<bool()> &continuar = {});

} // namespace Lumis::modTRs
