// The entry point of the Wayland frame probe module, which is loaded only on Qt's wayland
// platform (see WaylandFrames.cpp). Neither side of it names a Wayland type: the loader
// must not need the Wayland headers or library.
#pragma once

// The file name of the module, and where it lies relative to the program's own file.
inline constexpr char WAYLAND_PROBE_FILE[] = "linkpanel-wayland-probe.so";
inline constexpr char WAYLAND_PROBE_SYMBOL[] = "linkpanel_decoration_mode";

extern "C" {
// Asks the compositor behind `display` (a wl_display, the application's own connection),
// with a toplevel that is never mapped, which xdg-decoration mode it gives a window that
// leaves the choice to it. Its requests and events go through a queue of their own, so the
// connection's other users are not disturbed; it returns after at most `timeoutMs`. The
// mode, or -1 when the compositor does not offer xdg-decoration, did not answer in time, or
// the connection failed.
using WaylandDecorationModeFunction = int(void* display, int timeoutMs);
}
