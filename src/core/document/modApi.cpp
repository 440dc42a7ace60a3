/*
 * Formats file details for display: the file name without its folder, and a short size text in the
 * current locale.
 */
#include "core/document/modApi.h"

#include <QFileInfo>
#include <QLocale>

#include <array>
#include <cmath>

namespace Lumis::modApi {

using namespace Qt::StringLiterals;

QString GetFTitle(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString FormataTamanho(qint64 bytes)
{
    static const std::array<QString, 5> units = {u"KB"_s, u"MB"_s, u"GB"_s, u"TB"_s, u"PB"_s};
    constexpr double Step = 1024.0;
    // Below 1024 the exact byte count is shown, with locale grouping.
    if (bytes < Step)
        return QLocale().toString(bytes) + u" bytes"_s;
    double value = double(bytes) / Step;
    std::size_t unit = 0;
    // The unit changes at 1000, not 1024, to keep three digits: 1,048,000 bytes is 1023.4 KB, so
    // it goes on to 0.9995 MB and shows as 0,99 MB.
    while (value >= 1000.0 && unit + 1 < units.size()) {
        value /= Step;
        ++unit;
    }
    // Three significant digits, cut rather than rounded, as the shell's size text does.
    const int decimals = value < 10.0 ? 2 : (value < 100.0 ? 1 : 0);
    const double scale = decimals == 2 ? 100.0 : (decimals == 1 ? 10.0 : 1.0);
    // floor truncates, so 1.239 shows as 1.23.
    const double cut = std::floor(value * scale) / scale;
    return QLocale().toString(cut, 'f', decimals) + u' ' + units[unit];
}

} // namespace Lumis::modApi
