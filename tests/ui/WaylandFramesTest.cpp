// Whether Qt's own window frames are turned off on Wayland: only where the compositor draws
// them instead, and never against the user's own setting.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "platform/WaylandFrames.h"

using namespace linkpanel;

TEST(WaylandFramesTest, FramesLeftToCompositorOnlyWhereItDrawsThem) {
    // zxdg_toplevel_decoration_v1.mode, as the compositor configures a window that leaves the
    // choice to it.
    constexpr uint32_t CLIENT_SIDE = 1;
    constexpr uint32_t SERVER_SIDE = 2;
    constexpr uint32_t LATER_MODE = 3;  // one this program does not know
    const struct {
        const char* compositor;
        std::optional<uint32_t> mode;
        bool userChose;
        bool leave;
    } rows[] = {
        {"server-side frames (sway, KDE)", SERVER_SIDE, false, true},
        {"server-side, but the user has set the variable", SERVER_SIDE, true, false},
        {"client-side frames (wayfire's default)", CLIENT_SIDE, false, false},
        {"no xdg-decoration or no answer (GNOME, weston)", std::nullopt, false, false},
        {"a mode of a later protocol version", LATER_MODE, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.compositor);
        EXPECT_EQ(LeaveFramesToCompositor(row.mode, row.userChose), row.leave);
    }
}
