// Window frames on Wayland: drawn by the compositor where it draws them anyway, so that Qt
// does not start an OpenGL stack only to learn whether it could draw them itself.
#pragma once

namespace linkpanel {

// On Qt's wayland platform, asks the compositor through Qt's own connection, with a window
// that is never shown and a bounded wait, which decoration mode it picks, and sets
// QT_WAYLAND_DISABLE_WINDOWDECORATION where only its own frames will do. Called after the
// application object is made and before the first window shows: Qt reads the variable once,
// at the first window. Elsewhere it does nothing and loads nothing.
void PreferCompositorFrames();

}  // namespace linkpanel
