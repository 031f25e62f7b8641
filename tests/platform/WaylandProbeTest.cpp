// The Wayland frame probe on the application's own connection: its wait is bounded whatever
// the compositor does, and it leaves the application's events to the application. What the
// real compositors answer is checked end to end (sway draws frames, weston does not).
#include <dlfcn.h>
#include <sys/socket.h>
#include <unistd.h>
#include <wayland-client.h>
#include <wayland-server.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/WaylandProbe.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

WaylandDecorationModeFunction* Probe() {
    void* module = dlopen(WAYLAND_PROBE_PATH, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<WaylandDecorationModeFunction*>(dlsym(module, WAYLAND_PROBE_SYMBOL));
}

// A client connection whose other end the test holds: a compositor that never answers, or
// hangs up.
struct SilentCompositor : testing::Test {
    void SetUp() override {
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        client = wl_display_connect_to_fd(ends[0]);  // takes ends[0]
        ASSERT_NE(client, nullptr);
        probe = Probe();
        ASSERT_NE(probe, nullptr) << dlerror();
    }
    void TearDown() override {
        if (client != nullptr) {
            wl_display_disconnect(client);
        }
        if (ends[1] >= 0) {
            close(ends[1]);
        }
    }
    int ends[2] = {-1, -1};
    wl_display* client = nullptr;
    WaylandDecorationModeFunction* probe = nullptr;
};

TEST_F(SilentCompositor, GivesUpAtTheTimeLimit) {
    const auto start = Clock::now();
    EXPECT_EQ(probe(client, 300), -1);
    const auto took = Clock::now() - start;
    EXPECT_GE(took, milliseconds(250));
    EXPECT_LT(took, milliseconds(2000));
}

TEST_F(SilentCompositor, GivesUpAtOnceWhenTheCompositorHangsUp) {
    close(ends[1]);
    ends[1] = -1;
    const auto start = Clock::now();
    EXPECT_EQ(probe(client, 10000), -1);
    EXPECT_LT(Clock::now() - start, milliseconds(2000));
}

// A real (if empty) compositor: libwayland's own server answers wl_display's requests and
// offers no globals, so no xdg-decoration.
TEST(WaylandProbeTest, AnswersWithoutTouchingTheApplicationsOwnEvents) {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    wl_display* server = wl_display_create();
    ASSERT_NE(server, nullptr);
    ASSERT_NE(wl_client_create(server, ends[1]), nullptr);
    std::thread compositor([server] { wl_display_run(server); });
    wl_display* client = wl_display_connect_to_fd(ends[0]);
    ASSERT_NE(client, nullptr);

    // The application's own question, on its default queue, answered while the probe waits.
    static const wl_callback_listener listener{
        [](void* data, wl_callback*, uint32_t) { *static_cast<bool*>(data) = true; }};
    bool answered = false;
    wl_callback* own = wl_display_sync(client);
    wl_callback_add_listener(own, &listener, &answered);
    wl_display_flush(client);

    WaylandDecorationModeFunction* probe = Probe();
    ASSERT_NE(probe, nullptr) << dlerror();
    const auto start = Clock::now();
    EXPECT_EQ(probe(client, 10000), -1);  // no xdg-decoration: known after one round trip
    EXPECT_LT(Clock::now() - start, milliseconds(2000));
    // Read, perhaps, but left for the application to dispatch.
    EXPECT_FALSE(answered) << "the probe ran the application's own event handlers";
    EXPECT_EQ(wl_display_get_error(client), 0);
    wl_display_roundtrip(client);
    EXPECT_TRUE(answered);

    wl_callback_destroy(own);
    wl_display_disconnect(client);
    wl_display_terminate(server);
    compositor.join();
    wl_display_destroy(server);
}

}  // namespace
