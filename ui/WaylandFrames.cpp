#include "ui/WaylandFrames.h"

#include <wayland-client.h>

#include <QGuiApplication>
#include <algorithm>

namespace linkpanel {
namespace {

constexpr char DECORATION_MANAGER[] = "zxdg_decoration_manager_v1";
constexpr char DISABLE_DECORATION[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

void OnGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    static_cast<std::vector<std::string>*>(data)->emplace_back(interface);
}
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
constexpr wl_registry_listener REGISTRY_LISTENER{OnGlobal, OnGlobalRemove};

// The interfaces the compositor offers, after one round trip; none when it cannot be
// reached. The compositor is the one Qt has just connected to (WAYLAND_DISPLAY).
std::vector<std::string> CompositorGlobals() {
    std::vector<std::string> globals;
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return globals;
    }
    if (wl_registry* registry = wl_display_get_registry(display)) {
        wl_registry_add_listener(registry, &REGISTRY_LISTENER, &globals);
        if (wl_display_roundtrip(display) < 0) {
            globals.clear();
        }
        wl_registry_destroy(registry);
    }
    wl_display_disconnect(display);
    return globals;
}

}  // namespace

bool LeaveFramesToCompositor(const std::vector<std::string>& globals, bool userChose) {
    return !userChose &&
           std::find(globals.begin(), globals.end(), DECORATION_MANAGER) != globals.end();
}

void PreferCompositorFrames() {
    // "wayland", or a variant such as "wayland-egl".
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    const bool userChose = qEnvironmentVariableIsSet(DISABLE_DECORATION);
    if (LeaveFramesToCompositor(userChose ? std::vector<std::string>{} : CompositorGlobals(),
                                userChose)) {
        qputenv(DISABLE_DECORATION, "1");
    }
}

}  // namespace linkpanel
