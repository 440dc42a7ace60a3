#pragma once

#include "core/layouts/legacy/LegacyLayout.h"

#include <QString>
#include <QStringView>

#include <functional>

namespace Lumis {

/// Shows one refusal message to the user; the find window shows it in the warning box and puts
/// the focus on its replacement box.
using MessageSink = std::function<void(const QString &message)>;

/// Whether the find window may write \a valor into column \a coluna of the lines of record type
/// \a tipo of \a version. First the column's kind: a column that cannot be replaced (the record
/// key, a subtype, most pairs of the totals record, an index outside the record type) and a key
/// of another version are refused silently; a digits-only or letters-only column refuses other
/// characters with a message. Then the column's own rule, whose first failing test refuses with
/// its message. Each refusal sends exactly one message to \a showMessage. Once the kind is
/// accepted, \a valor is replaced by itself without leading and trailing blanks.
bool legacyReplacementAllowed(LegacyVersion version, QStringView tipo, int coluna, QString &valor,
                              const MessageSink &showMessage);

} // namespace Lumis
