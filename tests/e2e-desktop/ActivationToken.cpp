// Asks the Wayland compositor (WAYLAND_DISPLAY) for an xdg-activation token, as a launcher
// does before it starts a program, and prints it. Exit code 1 when there is none.
#include <wayland-client.h>

#include <cstdio>
#include <cstring>
#include <string>

// The interface tables wayland-scanner writes as C, built as C++ (see
// platform/WaylandProtocols.cpp).
extern "C" {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wattributes"
#include "xdg-activation-v1-client-protocol.h"

#include "xdg-activation-v1-protocol.c"
#pragma GCC diagnostic pop
}

namespace {

// Set by OnGlobal during the roundtrip in main; it stays null when the compositor offers no
// xdg_activation_v1, which main turns into exit code 1.
xdg_activation_v1* activation = nullptr;
// Filled by the token listener's done event; main dispatches until it is no longer empty.
std::string token;

void OnGlobal(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
        // Binds version 1 of the interface.
        activation = static_cast<xdg_activation_v1*>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
    }
}

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no compositor\n");
        return 1;
    }
    // The second member handles the removal of a global, which is ignored here.
    const wl_registry_listener registryListener{OnGlobal, [](void*, wl_registry*, uint32_t) {}};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, nullptr);
    // One roundtrip makes the compositor send its globals, so afterwards activation is either
    // bound or known to be absent.
    wl_display_roundtrip(display);
    if (activation == nullptr) {
        std::fprintf(stderr, "no xdg_activation_v1\n");
        wl_registry_destroy(registry);
        wl_display_disconnect(display);
        return 1;
    }
    xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation);
    const xdg_activation_token_v1_listener tokenListener{
        [](void*, xdg_activation_token_v1*, const char* given) { token = given; }};
    xdg_activation_token_v1_add_listener(request, &tokenListener, nullptr);
    // The token is only issued after commit; no surface or serial is set on the request.
    xdg_activation_token_v1_commit(request);
    // A negative return from dispatch, a connection error, ends the loop with the token still
    // empty, so main returns 1.
    while (token.empty() && wl_display_dispatch(display) >= 0) {
    }
    // The protocol objects are destroyed before the registry and the display they came from.
    xdg_activation_token_v1_destroy(request);
    xdg_activation_v1_destroy(activation);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (token.empty()) {
        return 1;
    }
    std::printf("%s\n", token.c_str());
    return 0;
}
