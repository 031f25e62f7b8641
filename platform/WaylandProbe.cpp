// The Wayland frame probe: a module of its own, linked to libwayland-client, so that the
// program maps nothing of Wayland unless Qt itself runs on it.
#include "platform/WaylandProbe.h"

#include <poll.h>
#include <wayland-client.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace {

using Clock = std::chrono::steady_clock;

// The probe's view of one connection: Qt's display, a queue of our own, and a proxy of the
// display that puts everything made from it on that queue.
struct Connection {
    wl_display* display;
    wl_event_queue* queue;
    wl_display* onQueue;  // the wrapper
    Clock::time_point deadline;
};

struct Probe {
    wl_compositor* compositor = nullptr;
    xdg_wm_base* shell = nullptr;
    zxdg_decoration_manager_v1* decorations = nullptr;
    std::optional<uint32_t> mode;  // of the decoration, as the compositor configured it
    bool configured = false;       // the surface's first configure, which ends the sequence
};

// Dispatches the queue until `done` or the deadline. Another thread of the application (Qt's
// event reader) may read the same socket: the prepare/read protocol lets either read for
// both, and events for this queue wait in it until dispatched here.
bool DispatchUntil(const Connection& c, const bool& done) {
    while (!done) {
        if (wl_display_prepare_read_queue(c.display, c.queue) != 0) {
            if (wl_display_dispatch_queue_pending(c.display, c.queue) < 0) {
                return false;
            }
            continue;
        }
        const bool unsent = wl_display_flush(c.display) < 0 && errno == EAGAIN;
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(c.deadline - Clock::now()).count();
        pollfd socket{wl_display_get_fd(c.display),
                      static_cast<short>(POLLIN | (unsent ? POLLOUT : 0)), 0};
        const int ready = left > 0 ? ::poll(&socket, 1, static_cast<int>(left)) : 0;
        if (ready <= 0 || (socket.revents & POLLIN) == 0) {
            wl_display_cancel_read(c.display);
            if (ready > 0 || (ready < 0 && errno == EINTR)) {
                continue;  // room to send, or a signal: the deadline still holds
            }
            return false;  // time is up, or the poll failed
        }
        if (wl_display_read_events(c.display) < 0 ||
            wl_display_dispatch_queue_pending(c.display, c.queue) < 0) {
            return false;
        }
    }
    return true;
}

// Everything asked so far on the queue has been answered.
bool RoundTrip(const Connection& c) {
    static const wl_callback_listener listener{
        [](void* data, wl_callback*, uint32_t) { *static_cast<bool*>(data) = true; }};
    bool done = false;
    wl_callback* callback = wl_display_sync(c.onQueue);
    wl_callback_add_listener(callback, &listener, &done);
    const bool answered = DispatchUntil(c, done);
    wl_callback_destroy(callback);
    return answered;
}

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto& probe = *static_cast<Probe*>(data);
    const std::string_view offered(interface);
    // Version 1 of each: the requests and events used here are all there.
    if (offered == wl_compositor_interface.name && !probe.compositor) {
        probe.compositor = static_cast<wl_compositor*>(
            wl_registry_bind(registry, name, &wl_compositor_interface, 1));
    } else if (offered == xdg_wm_base_interface.name && !probe.shell) {
        probe.shell =
            static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
    } else if (offered == zxdg_decoration_manager_v1_interface.name && !probe.decorations) {
        probe.decorations = static_cast<zxdg_decoration_manager_v1*>(
            wl_registry_bind(registry, name, &zxdg_decoration_manager_v1_interface, 1));
    }
}

// The decoration mode the compositor gives a toplevel that leaves the choice to it, as Qt
// does with unset_mode for a window with a frame. The toplevel is committed without a
// buffer, so it is never mapped, and is gone before the compositor's configure is answered.
std::optional<uint32_t> AskDecorationMode(const Connection& c, Probe& probe) {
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
    const bool answered = DispatchUntil(c, probe.configured);
    // In the order the protocols demand: a role object before its surface, the decoration
    // before its toplevel. On the application's own connection an error would end it.
    zxdg_toplevel_decoration_v1_destroy(decoration);
    xdg_toplevel_destroy(toplevel);
    xdg_surface_destroy(shellSurface);
    wl_surface_destroy(surface);
    // A mode without the configure that completes it is not the compositor's last word.
    return answered ? probe.mode : std::nullopt;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int linkpanel_decoration_mode(void* qtDisplay,
                                                                                int timeoutMs) {
    auto* display = static_cast<wl_display*>(qtDisplay);
    if (display == nullptr || wl_display_get_error(display) != 0) {
        return -1;
    }
    Connection c{display, wl_display_create_queue(display), nullptr,
                 Clock::now() + std::chrono::milliseconds(timeoutMs)};
    c.onQueue = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(c.onQueue), c.queue);
    wl_registry* registry = wl_display_get_registry(c.onQueue);
    Probe probe;
    static const wl_registry_listener registryListener{OnGlobal,
                                                       [](void*, wl_registry*, uint32_t) {}};
    wl_registry_add_listener(registry, &registryListener, &probe);
    std::optional<uint32_t> mode;
    if (RoundTrip(c) && probe.compositor && probe.shell && probe.decorations) {
        mode = AskDecorationMode(c, probe);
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
    wl_proxy_wrapper_destroy(c.onQueue);
    // The destructions go out now; answers still on their way find no proxy and are dropped.
    wl_display_flush(display);
    wl_event_queue_destroy(c.queue);
    return mode ? static_cast<int>(*mode) : -1;
}
