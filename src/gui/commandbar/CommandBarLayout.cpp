/*
 * Saves and restores the main window's bar layout in a per-user INI file whose name carries the
 * layout version. Saving writes a format tag, the window's saved state and one array entry per
 * toolbar, with its name, caption, user flag and tool list. Restoring first deletes the files of
 * other versions that sort ahead of the current one. Then, if the current file comes first and
 * carries the tag, it re-creates the user's toolbars, applies their captions and tools, and only
 * after that restores the window state over them.
 */
#include "gui/commandbar/CommandBarLayout.h"

#include "gui/commandbar/CommandBar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

namespace Lumis {

namespace {

const QString FileNamePrefix = QStringLiteral("LumisABv");
const QString FileNameSuffix = QStringLiteral(".INI");
// Marks a file as ours, so that anything else under the name is left unapplied.
const QString FormatTag = QStringLiteral("Lumis command bar 1");

namespace Key {
const QString Format = QStringLiteral("format");
const QString WindowState = QStringLiteral("windowState");
const QString Bars = QStringLiteral("bars");
const QString Name = QStringLiteral("name");
const QString Caption = QStringLiteral("caption");
const QString UserBar = QStringLiteral("userBar");
const QString Tools = QStringLiteral("tools");
} // namespace Key

// One toolbar as read back from the file, before any of it is checked against the command bar.
struct SavedBar
{
    QString name;
    QString caption;
    bool isUserBand = false;
    QStringList tools;
};

QList<SavedBar> readBars(QSettings &file)
{
    QList<SavedBar> bars;
    const int count = file.beginReadArray(Key::Bars);
    for (int index = 0; index < count; ++index) {
        file.setArrayIndex(index);
        bars.append({file.value(Key::Name).toString(), file.value(Key::Caption).toString(),
                     file.value(Key::UserBar).toBool(), file.value(Key::Tools).toStringList()});
    }
    file.endArray();
    return bars;
}

// Skips an entry whose name or caption is empty. A user bar is created first, asking for its saved
// name, and from then on the code uses the name that addUserBand returns. An entry that then names
// no band, or names one that is not a toolbar (the menu bar or a drop-down), is dropped.
void applyBar(CommandBar &commandBar, const SavedBar &bar)
{
    if (bar.name.isEmpty() || bar.caption.isEmpty())
        return;
    QString name = bar.name;
    if (bar.isUserBand)
        name = commandBar.addUserBand(bar.caption, bar.name);
    const CommandBand *band = commandBar.band(name);
    if (!band || band->kind != BandKind::ToolBar)
        return;
    commandBar.renameBand(name, bar.caption);
    commandBar.setToolList(name, bar.tools);
}

} // namespace

QString layoutFileName(int layoutVersion)
{
    return FileNamePrefix + QString::number(layoutVersion) + FileNameSuffix;
}

QString layoutFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString findCurrentLayoutFile(const QString &folder, int layoutVersion)
{
    const QString currentName = layoutFileName(layoutVersion);
    const QStringList pattern{FileNamePrefix + u'*' + FileNameSuffix};
    QDir directory(folder);
    // Example for version 3 with LumisABv10.INI, LumisABv2.INI and LumisABv3.INI in the folder: by
    // code point v10 sorts first and is deleted, and then v2 is deleted too. The third pass
    // returns the path of LumisABv3.INI. A lone LumisABv4.INI is deleted, and the result is empty.
    for (;;) {
        directory.refresh();
        const QStringList names = directory.entryList(pattern, QDir::Files, QDir::Name);
        if (names.isEmpty())
            return {};
        const QString &first = names.first();
        if (first.startsWith(currentName, Qt::CaseSensitive))
            return directory.filePath(currentName);
        // A file that cannot be deleted would come first for ever.
        if (!QFile::remove(directory.filePath(first)))
            return {};
    }
}

bool saveCommandBarLayout(const QMainWindow &window, const CommandBar &commandBar,
                          const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSettings file(path, QSettings::IniFormat);
    // Removes the keys of an earlier save, so a bar that no longer exists is not read back.
    file.clear();
    file.setValue(Key::Format, FormatTag);
    file.setValue(Key::WindowState, window.saveState());
    file.beginWriteArray(Key::Bars);
    int index = 0;
    for (const CommandBand *band : commandBar.bars()) {
        if (band->kind != BandKind::ToolBar)
            continue;
        file.setArrayIndex(index++);
        file.setValue(Key::Name, band->name);
        file.setValue(Key::Caption, band->caption);
        file.setValue(Key::UserBar, band->isUserBand);
        file.setValue(Key::Tools, CommandBar::toolList(*band));
    }
    file.endArray();
    file.sync();
    return file.status() == QSettings::NoError;
}

bool loadCommandBarLayout(QMainWindow &window, CommandBar &commandBar, const QString &path)
{
    if (!QFileInfo(path).isReadable())
        return false;
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError || file.value(Key::Format).toString() != FormatTag)
        return false;
    // Bars are applied before restoreState, so the user's toolbars already exist when the saved
    // state places them.
    for (const SavedBar &bar : readBars(file))
        applyBar(commandBar, bar);
    window.restoreState(file.value(Key::WindowState).toByteArray());
    return true;
}

bool restoreCommandBarLayout(QMainWindow &window, CommandBar &commandBar, const QString &folder,
                             int layoutVersion)
{
    const QString path = findCurrentLayoutFile(folder, layoutVersion);
    return !path.isEmpty() && loadCommandBarLayout(window, commandBar, path);
}

} // namespace Lumis
