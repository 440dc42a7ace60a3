#pragma once

#include <QString>

/// Texts the file properties show.
namespace Lumis::modApi {

/// The file's title: its name without the folder.
QString GetFTitle(const QString &path);
/// The short size text: "532 bytes", "1,21 KB", "12,3 MB" (three significant digits in the
/// current locale; files of 4 GiB and more included).
QString FormataTamanho(qint64 bytes);

} // namespace Lumis::modApi
