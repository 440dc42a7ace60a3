#pragma once

#include <QStringView>

namespace Lumis {

/// The number written at the start of \a text, read up to the first character that does not
/// belong to it: blanks, tabs and line feeds anywhere are skipped, then an optional sign, digits
/// and "." as the decimal point. 0 when the text does not start with a number ("12,5" is 12,
/// "AB" is 0).
double leadingNumber(QStringView text);

} // namespace Lumis
