// Window frames on Wayland: drawn by the compositor where it offers to, so that Qt does not
// start an OpenGL stack only to learn whether it could draw them itself.
#pragma once

#include <string>
#include <vector>

namespace linkpanel {

// Whether to turn Qt's own frames off, given the interfaces of the compositor's globals and
// whether the user set QT_WAYLAND_DISABLE_WINDOWDECORATION: only when the compositor offers
// xdg-decoration, through which Qt then asks it for server-side frames, and the user has not
// chosen. Without it (GNOME, Weston) a window would be left with no title bar or close box.
bool LeaveFramesToCompositor(const std::vector<std::string>& globals, bool userChose);

// On Qt's wayland platform, asks the compositor for its globals on a short connection of
// its own and sets QT_WAYLAND_DISABLE_WINDOWDECORATION where LeaveFramesToCompositor says
// so. Called after the application object is made and before the first window shows: Qt
// reads the variable once, at the first window.
void PreferCompositorFrames();

}  // namespace linkpanel
