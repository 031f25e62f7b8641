#include "platform/FontConfiguration.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace linkpanel {
namespace {

// Set once, by the first LoadFontConfigurationAhead, before the loader starts.
std::shared_future<void> aheadLoaded;

// Longer than a whole load takes here (about 5 ms) on a core of its own.
constexpr auto AHEAD_WAIT = std::chrono::milliseconds(20);

}  // namespace

void LoadFontConfigurationAhead() {
    static std::once_flag started;
    std::call_once(started, [] {
        auto done = std::make_shared<std::promise<void>>();
        aheadLoaded = done->get_future().share();
        std::thread([done] {
            // Beside the toolkit's start and the tray's first round trips it took the core
            // that the X server needed: only idle time is used.
            const sched_param none{};
            pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
            FcInit();
            done->set_value();
        }).detach();
    });
}

void EnsureFontConfiguration() {
    if (aheadLoaded.valid() && aheadLoaded.wait_for(AHEAD_WAIT) == std::future_status::ready) {
        return;
    }
    // Loading on two threads at once is safe: the first configuration made is kept, the
    // other dropped.
    FcInit();
}

}  // namespace linkpanel
