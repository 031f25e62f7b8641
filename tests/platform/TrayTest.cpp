/*
 * Checks MouseMessageFor, which maps a Qt activation reason and a tray backend to the mouse
 * message the program acts on, with 0 meaning none. Each row of the table is checked on its own.
 */
#include "platform/TrayIcon.h"

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

struct MappingCase {
    QSystemTrayIcon::ActivationReason reason;
    TrayBackend backend;
    int message;
};

TEST(TrayIcon, ActivationsMapToMouseMessages) {
    const MappingCase cases[] = {
        // XEmbed: every press is a Trigger; only the double-click opens.
        {QSystemTrayIcon::Trigger, TrayBackend::XEmbed, 0},
        {QSystemTrayIcon::DoubleClick, TrayBackend::XEmbed, MOUSE_LEFT_DOUBLE_CLICK},
        {QSystemTrayIcon::Context, TrayBackend::XEmbed, MOUSE_RIGHT_DOWN},
        {QSystemTrayIcon::MiddleClick, TrayBackend::XEmbed, 0},
        {QSystemTrayIcon::Unknown, TrayBackend::XEmbed, 0},
        // StatusNotifier: no double-click is ever delivered; the activation opens.
        {QSystemTrayIcon::Trigger, TrayBackend::StatusNotifier, MOUSE_LEFT_DOUBLE_CLICK},
        {QSystemTrayIcon::DoubleClick, TrayBackend::StatusNotifier, MOUSE_LEFT_DOUBLE_CLICK},
        {QSystemTrayIcon::Context, TrayBackend::StatusNotifier, MOUSE_RIGHT_DOWN},
        {QSystemTrayIcon::MiddleClick, TrayBackend::StatusNotifier, 0},
    };
    for (const MappingCase& c : cases) {
        // The reason and backend print as numbers, so a failing row can be identified.
        SCOPED_TRACE(testing::Message() << "reason " << c.reason << " backend " << int(c.backend));
        EXPECT_EQ(MouseMessageFor(c.reason, c.backend), c.message);
    }
}

}  // namespace
}  // namespace linkpanel
