#include "platform/WaylandFrames.h"

#include <wayland-client.h>

#include <QGuiApplication>
#include <string_view>

#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace linkpanel {
namespace {

constexpr char DISABLE_DECORATION[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";
// The compositor sends the first configure after the surface's first commit, when its event
// loop next goes idle: one round trip may come back before it.
constexpr int CONFIGURE_ROUND_TRIPS = 4;

struct Probe {
    wl_compositor* compositor = nullptr;
    xdg_wm_base* shell = nullptr;
    zxdg_decoration_manager_v1* decorations = nullptr;
    std::optional<uint32_t> mode;  // of the decoration, as the compositor configured it
    bool configured = false;       // the surface's first configure, which ends the sequence
};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto& probe = *static_cast<Probe*>(data);
    const std::string_view offered(interface);
    // Version 1 of each: the requests and events used here are all there.
    if (offered == wl_compositor_interface.name) {
        probe.compositor = static_cast<wl_compositor*>(
            wl_registry_bind(registry, name, &wl_compositor_interface, 1));
    } else if (offered == xdg_wm_base_interface.name) {
        probe.shell =
            static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
    } else if (offered == zxdg_decoration_manager_v1_interface.name) {
        probe.decorations = static_cast<zxdg_decoration_manager_v1*>(
            wl_registry_bind(registry, name, &zxdg_decoration_manager_v1_interface, 1));
    }
}

// The decoration mode the compositor gives a toplevel that leaves the choice to it, as Qt
// does with unset_mode for a window with a frame. The toplevel is committed without a
// buffer, so it is never mapped, and is gone before the compositor's configure is answered.
std::optional<uint32_t> AskDecorationMode(wl_display* display, Probe& probe) {
    // Static: the shell's listener outlives this call, until the caller lets the shell go.
    static const xdg_wm_base_listener shellListener = [] {
        xdg_wm_base_listener listener{};
        listener.ping = [](void*, xdg_wm_base* shell, uint32_t serial) {
            xdg_wm_base_pong(shell, serial);
        };
        return listener;
    }();
    static const xdg_surface_listener surfaceListener = [] {
        xdg_surface_listener listener{};
        listener.configure = [](void* data, xdg_surface*, uint32_t) {
            static_cast<Probe*>(data)->configured = true;
        };
        return listener;
    }();
    static const xdg_toplevel_listener toplevelListener = [] {
        xdg_toplevel_listener listener{};
        listener.configure = [](void*, xdg_toplevel*, int32_t, int32_t, wl_array*) {};
        listener.close = [](void*, xdg_toplevel*) {};
        return listener;
    }();
    static const zxdg_toplevel_decoration_v1_listener decorationListener = [] {
        zxdg_toplevel_decoration_v1_listener listener{};
        listener.configure = [](void* data, zxdg_toplevel_decoration_v1*, uint32_t mode) {
            static_cast<Probe*>(data)->mode = mode;
        };
        return listener;
    }();

    xdg_wm_base_add_listener(probe.shell, &shellListener, &probe);
    wl_surface* surface = wl_compositor_create_surface(probe.compositor);
    xdg_surface* shellSurface = xdg_wm_base_get_xdg_surface(probe.shell, surface);
    xdg_surface_add_listener(shellSurface, &surfaceListener, &probe);
    xdg_toplevel* toplevel = xdg_surface_get_toplevel(shellSurface);
    xdg_toplevel_add_listener(toplevel, &toplevelListener, &probe);
    zxdg_toplevel_decoration_v1* decoration =
        zxdg_decoration_manager_v1_get_toplevel_decoration(probe.decorations, toplevel);
    zxdg_toplevel_decoration_v1_add_listener(decoration, &decorationListener, &probe);
    zxdg_toplevel_decoration_v1_unset_mode(decoration);
    wl_surface_commit(surface);
    bool failed = false;
    for (int i = 0; i < CONFIGURE_ROUND_TRIPS && !probe.configured && !failed; ++i) {
        failed = wl_display_roundtrip(display) < 0;
    }
    zxdg_toplevel_decoration_v1_destroy(decoration);
    xdg_toplevel_destroy(toplevel);
    xdg_surface_destroy(shellSurface);
    wl_surface_destroy(surface);
    // A mode without the configure that completes it is not the compositor's last word.
    return probe.configured && !failed ? probe.mode : std::nullopt;
}

// The compositor is the one Qt has just connected to (WAYLAND_DISPLAY). Nothing when it
// cannot be reached or does not offer xdg-decoration.
std::optional<uint32_t> CompositorDecorationMode() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return std::nullopt;
    }
    Probe probe;
    wl_registry* registry = wl_display_get_registry(display);
    const wl_registry_listener registryListener{OnGlobal, [](void*, wl_registry*, uint32_t) {}};
    wl_registry_add_listener(registry, &registryListener, &probe);
    std::optional<uint32_t> mode;
    if (wl_display_roundtrip(display) >= 0 && probe.compositor && probe.shell &&
        probe.decorations) {
        mode = AskDecorationMode(display, probe);
    }
    if (probe.decorations != nullptr) {
        zxdg_decoration_manager_v1_destroy(probe.decorations);
    }
    if (probe.shell != nullptr) {
        xdg_wm_base_destroy(probe.shell);
    }
    if (probe.compositor != nullptr) {
        wl_compositor_destroy(probe.compositor);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return mode;
}

}  // namespace

bool LeaveFramesToCompositor(std::optional<uint32_t> decorationMode, bool userChose) {
    return !userChose && decorationMode == ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE;
}

void PreferCompositorFrames() {
    // "wayland", or a variant such as "wayland-egl".
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    const bool userChose = qEnvironmentVariableIsSet(DISABLE_DECORATION);
    // The user's own setting needs no round trip.
    if (LeaveFramesToCompositor(userChose ? std::nullopt : CompositorDecorationMode(), userChose)) {
        qputenv(DISABLE_DECORATION, "1");
    }
}

}  // namespace linkpanel
