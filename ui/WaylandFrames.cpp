#include "ui/WaylandFrames.h"

#include <dlfcn.h>
#include <wayland-client.h>

#include <QGuiApplication>
#include <algorithm>

namespace linkpanel {
namespace {

constexpr char DECORATION_MANAGER[] = "zxdg_decoration_manager_v1";
constexpr char DISABLE_DECORATION[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

// The calls of libwayland-client made here, found in the copy that Qt's wayland platform has
// loaded already: linking the library would load it, and libffi with it, on X11 as well.
struct WaylandClient {
    decltype(&wl_display_connect) connect = nullptr;
    decltype(&wl_display_roundtrip) roundtrip = nullptr;
    decltype(&wl_display_disconnect) disconnect = nullptr;
    decltype(&wl_proxy_marshal_constructor) marshalConstructor = nullptr;
    decltype(&wl_proxy_add_listener) addListener = nullptr;
    decltype(&wl_proxy_destroy) destroy = nullptr;
    const wl_interface* registryInterface = nullptr;

    explicit WaylandClient(void* library) {
        Find(library, "wl_display_connect", connect);
        Find(library, "wl_display_roundtrip", roundtrip);
        Find(library, "wl_display_disconnect", disconnect);
        Find(library, "wl_proxy_marshal_constructor", marshalConstructor);
        Find(library, "wl_proxy_add_listener", addListener);
        Find(library, "wl_proxy_destroy", destroy);
        Find(library, "wl_registry_interface", registryInterface);
    }
    bool Complete() const {
        return connect && roundtrip && disconnect && marshalConstructor && addListener && destroy &&
               registryInterface;
    }

private:
    template <typename T>
    static void Find(void* library, const char* name, T& symbol) {
        symbol = reinterpret_cast<T>(dlsym(library, name));
    }
};

void OnGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    static_cast<std::vector<std::string>*>(data)->emplace_back(interface);
}
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
// Not const: the library takes it as a mutable table, though it never writes to it.
wl_registry_listener registryListener{OnGlobal, OnGlobalRemove};

// The interfaces the compositor offers, after one round trip; none when it cannot be
// reached. The compositor is the one Qt has just connected to (WAYLAND_DISPLAY).
std::vector<std::string> CompositorGlobals() {
    std::vector<std::string> globals;
    void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) {
        return globals;
    }
    const WaylandClient wl(library);
    wl_display* display = wl.Complete() ? wl.connect(nullptr) : nullptr;
    if (display != nullptr) {
        // What wl_display_get_registry and wl_registry_add_listener do inline.
        wl_proxy* registry =
            wl.marshalConstructor(reinterpret_cast<wl_proxy*>(display), WL_DISPLAY_GET_REGISTRY,
                                  wl.registryInterface, nullptr);
        if (registry != nullptr) {
            wl.addListener(registry, reinterpret_cast<void (**)(void)>(&registryListener),
                           &globals);
            if (wl.roundtrip(display) < 0) {
                globals.clear();
            }
            wl.destroy(registry);
        }
        wl.disconnect(display);
    }
    dlclose(library);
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
    // The user's own setting needs no round trip.
    if (LeaveFramesToCompositor(userChose ? std::vector<std::string>{} : CompositorGlobals(),
                                userChose)) {
        qputenv(DISABLE_DECORATION, "1");
    }
}

}  // namespace linkpanel
