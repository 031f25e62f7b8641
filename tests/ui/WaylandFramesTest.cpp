// Whether Qt's own window frames are turned off on Wayland: only where the compositor can
// draw them instead, and never against the user's own setting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/WaylandFrames.h"

using namespace linkpanel;

TEST(WaylandFramesTest, FramesLeftToCompositorOnlyWhereItOffersThem) {
    // Globals as compositors list them, cut to what tells them apart.
    const std::vector<std::string> wlroots = {"wl_compositor", "wl_shm", "xdg_wm_base",
                                              "zxdg_decoration_manager_v1", "wl_seat"};
    const std::vector<std::string> gnome = {"wl_compositor", "wl_shm", "xdg_wm_base", "gtk_shell1",
                                            "wl_seat"};
    // KDE's older protocol, which Qt's xdg-shell does not ask for frames through.
    const std::vector<std::string> kdeOldOnly = {"wl_compositor", "xdg_wm_base",
                                                 "org_kde_kwin_server_decoration_manager"};
    const std::vector<std::string> none;
    const std::vector<std::string> prefixOnly = {"xdg_wm_base", "zxdg_decoration_manager"};
    const struct {
        const char* host;
        const std::vector<std::string>& globals;
        bool userChose;
        bool leave;
    } rows[] = {
        {"offers xdg-decoration", wlroots, false, true},
        {"offers it, but the user has set the variable", wlroots, true, false},
        {"no server-side frames", gnome, false, false},
        {"the user's setting where none are offered", gnome, true, false},
        {"KDE's older protocol alone", kdeOldOnly, false, false},
        {"a name that only begins alike", prefixOnly, false, false},
        {"compositor not reached", none, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.host);
        EXPECT_EQ(LeaveFramesToCompositor(row.globals, row.userChose), row.leave);
    }
}
