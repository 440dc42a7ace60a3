#pragma once

#include <QStringView>

#include <span>

namespace Lumis {

enum class BandKind { MenuBar, DropDown, ToolBar, PopUp };

/// One band of the main window's command bar. \a tools lists the band's tools in order,
/// separated by blanks; "|" draws a group separator before the next tool and a trailing ":off"
/// marks a tool that starts disabled.
struct BandDesign
{
    QStringView name;
    QStringView caption;
    BandKind kind;
    QStringView tools;
};

/// The texts of one tool, shared by every copy of it. \a shortcutBand limits the shortcut to
/// the copy in that band; empty gives it to every copy. \a opensBand names the band a menu-bar
/// tool opens.
struct ToolDesign
{
    QStringView name;
    QStringView caption;
    QStringView toolTip;
    QStringView description;
    QStringView category;
    QStringView shortcut;
    QStringView shortcutBand;
    QStringView opensBand;
};

/// The ten bands of the main window's command bar, in order.
std::span<const BandDesign> mainBandDesigns();

/// Every tool of the main window's command bar.
std::span<const ToolDesign> mainToolDesigns();

/// The design of tool \a name, or nullptr.
const ToolDesign *findToolDesign(QStringView name);

/// The command-bar layout version that tool "VersaoAtual" carries.
inline constexpr int DesignLayoutVersion = 1;

} // namespace Lumis
