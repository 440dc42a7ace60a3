#pragma once

#include <QProcessEnvironment>

/// What Lumis and NorvikAux set in their own environment as they start, for themselves alone, and
/// the environment of the programs they start, which stays the caller's.
namespace Lumis {

/// Keeps GTK's own accessibility bridge out of this process. Qt's GTK theme, which Qt loads on
/// GNOME, XFCE, Cinnamon or MATE and with QT_QPA_PLATFORMTHEME=gtk3, starts GTK, whose bridge
/// would join the accessibility bus by itself: the program would show there twice, once as an
/// empty application beside Qt's own, and, where no accessibility bus answers, the bridge would
/// have the session bus start one and warn on the standard error. The bridge reads NO_AT_BRIDGE as
/// GTK starts, so this runs before the QApplication exists, in one thread.
void keepGtkAccessibilityBridgeOut();

/// Has a write to a connection whose other end has gone fail rather than end the program
/// (SIGPIPE ignored). When the X server goes, the program may write to it before it reads of its
/// end; Qt then tells of the lost display and ends the program with status 1, where SIGPIPE would
/// have ended it at once, without a word. Qt's QProcess ignores SIGPIPE too, and gives the
/// programs it starts the default back.
void letWritesToAGoneDisplayFail();

/// The environment of a program this one starts (the desktop's calculator): the caller's, without
/// what keepGtkAccessibilityBridgeOut set for this process alone, so that a screen reader reads a
/// GTK program started from here.
QProcessEnvironment startedProgramEnvironment();

} // namespace Lumis
