#pragma once

#include "core/common/Digits.h"

#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace Lumis {

/// The value of the number at the start of \a text, blanks ignored: "12AB" gives 12, "  7" gives
/// 7, and a text that does not start with a number gives 0.
double leadingNumber(QStringView text);

/// Whether the whole of \a text, blanks around it ignored, reads as a number (digits with an
/// optional sign and one decimal separator, "." or ","). An empty text is not a number.
bool isNumber(QStringView text);

/// \a text read as a number and rounded to a 16-bit integer; nothing when it is not a number or
/// lies outside the 16-bit range.
std::optional<qint16> toInt16(QStringView text);

} // namespace Lumis
