#pragma once

#include <QString>

class QMainWindow;

namespace Lumis {

class CommandBar;

/// The name of the command-bar layout file of \a layoutVersion: "LumisABv3.INI" for 3.
QString layoutFileName(int layoutVersion);

/// The per-user folder that holds the command-bar layout files.
QString layoutFolder();

/// Clears stale layout files out of \a folder and names the file to apply. The folder is listed
/// for "LumisABv*.INI" (the pattern ignores case) in name order, by code point; while the first
/// name listed does not begin, case-sensitively, with the current file's name, that file is
/// deleted and the listing starts again. Returns the path of the current file once a name that
/// begins with it comes first, or an empty string when the listing runs out (or a stale file
/// cannot be deleted): the design layout then stays.
QString findCurrentLayoutFile(const QString &folder, int layoutVersion);

/// Writes the layout of \a window's bars (positions, shown or hidden, the user's own bars, the
/// tools and captions of every toolbar) to \a path. Returns false when the file is not written.
bool saveCommandBarLayout(const QMainWindow &window, const CommandBar &commandBar,
                          const QString &path);

/// Applies the layout file \a path written by saveCommandBarLayout. A missing, unreadable or
/// foreign file changes nothing and returns false.
bool loadCommandBarLayout(QMainWindow &window, CommandBar &commandBar, const QString &path);

/// The main window's load step: stale files deleted, then the current version's file applied
/// when it is met first. Returns whether a layout was applied.
bool restoreCommandBarLayout(QMainWindow &window, CommandBar &commandBar, const QString &folder,
                             int layoutVersion);

} // namespace Lumis
