#pragma once

#include <QString>

namespace Lumis::modConvenios {

/// The record key of a line: characters 1-2 as they stand, followed by character 3 in
/// capitals for "60" with D, A, I, M or R and for "61" with R. Cannot fail.
QString RetornaTipoTR(const QString &linha);

} // namespace Lumis::modConvenios
