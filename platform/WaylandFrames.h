// Window frames on Wayland: drawn by the compositor where it draws them anyway, so that Qt
// does not start an OpenGL stack only to learn whether it could draw them itself.
#pragma once

#include <cstdint>
#include <optional>

namespace linkpanel {

// Whether to turn Qt's own frames off, given the xdg-decoration mode the compositor gave a
// window that asked for none in particular, as Qt's windows do (nothing when it does not
// offer xdg-decoration or gave no answer), and whether the user set
// QT_WAYLAND_DISABLE_WINDOWDECORATION. Only server-side frames will do: where the compositor
// leaves the frame to the client (GNOME has no xdg-decoration; wayfire offers it but draws
// none by default) a window without Qt's frame would have no title bar or close box.
bool LeaveFramesToCompositor(std::optional<uint32_t> decorationMode, bool userChose);

// On Qt's wayland platform, asks the compositor on a short connection of its own, with a
// window that is never shown, which decoration mode it picks, and sets
// QT_WAYLAND_DISABLE_WINDOWDECORATION where LeaveFramesToCompositor says so. Called after the
// application object is made and before the first window shows: Qt reads the variable once,
// at the first window.
void PreferCompositorFrames();

}  // namespace linkpanel
