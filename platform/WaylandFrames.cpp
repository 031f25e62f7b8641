#include "platform/WaylandFrames.h"

#include <dlfcn.h>
#include <unistd.h>

#include <QGuiApplication>
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#include <QtGui/qguiapplication_platform.h>
#else
#include <qpa/qplatformnativeinterface.h>
#endif

#include <climits>
#include <string>

#include "platform/WaylandProbe.h"

namespace linkpanel {
namespace {

constexpr char DISABLE_DECORATION[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";
// zxdg_toplevel_decoration_v1.mode: the compositor draws the frame.
constexpr int SERVER_SIDE = 2;
// A compositor answers in milliseconds; one that has not within this keeps Qt's frame, and
// the window is not held back for long.
constexpr int PROBE_TIMEOUT_MS = 1000;

// The wl_display Qt's wayland platform is connected through, however it got there
// (WAYLAND_DISPLAY, or a socket handed over in WAYLAND_SOCKET).
void* QtWaylandDisplay() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    return wayland != nullptr ? wayland->display() : nullptr;
#else
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native != nullptr ? native->nativeResourceForIntegration("wl_display") : nullptr;
#endif
}

// The probe module beside the program: WAYLAND_PROBE_DIR is where it lies relative to the
// program's folder, in the build tree as where it is installed.
WaylandDecorationModeFunction* LoadProbe() {
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        return nullptr;
    }
    std::string path(self, static_cast<size_t>(n));
    path.erase(path.rfind('/') + 1);
    path += WAYLAND_PROBE_DIR;
    path += '/';
    path += WAYLAND_PROBE_FILE;
    // Kept loaded: it is small, and nothing of it may be called once it is gone.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<WaylandDecorationModeFunction*>(::dlsym(module, WAYLAND_PROBE_SYMBOL));
}

}  // namespace

void PreferCompositorFrames() {
    // "wayland", or a variant such as "wayland-egl".
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    // The user's own setting wins and needs no question.
    if (qEnvironmentVariableIsSet(DISABLE_DECORATION)) {
        return;
    }
    void* display = QtWaylandDisplay();
    WaylandDecorationModeFunction* probe = display != nullptr ? LoadProbe() : nullptr;
    // Only server-side frames will do: where the compositor leaves the frame to the client
    // (GNOME and weston have no xdg-decoration; wayfire offers it but draws none by default)
    // a window without Qt's frame would have no title bar or close box.
    if (probe != nullptr && probe(display, PROBE_TIMEOUT_MS) == SERVER_SIDE) {
        qputenv(DISABLE_DECORATION, "1");
    }
}

}  // namespace linkpanel
