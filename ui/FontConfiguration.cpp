#include "ui/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace linkpanel {
namespace {
// Only the window thread starts and joins it.
std::thread loading;
}  // namespace

void LoadFontConfigurationAhead() {
    if (!loading.joinable()) {
        loading = std::thread([] { FcInit(); });
    }
}

void WaitForFontConfiguration() {
    if (loading.joinable()) {
        loading.join();
    }
}

}  // namespace linkpanel
