#include "state/DesktopOps.h"
#include "state/LinkState.h"
#include "state/Tooltip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace linkpanel {
namespace {

TEST(LinkState, StartsWithItsInitialValues) {
    const LinkState s;
    EXPECT_EQ(s.routerStatus, "Not connected");
    EXPECT_EQ(s.ispStatus, "Not connected");
    EXPECT_EQ(s.tooltipNetworkName, "NULL");
    for (const std::string* text :
         {&s.routerName, &s.networkName, &s.channel, &s.wepState, &s.routerAddress, &s.localAddress,
          &s.connectionType, &s.routerPassword}) {
        EXPECT_TRUE(text->empty());
    }
    EXPECT_FALSE(s.autoRun);
    EXPECT_FALSE(s.linkPcRouter);
    EXPECT_FALSE(s.linkRouterIsp);
    EXPECT_FALSE(s.infoReceived);
    EXPECT_FALSE(s.settingsReceived);
    EXPECT_FALSE(s.statusReceived);
    EXPECT_FALSE(s.routerFound);
    EXPECT_EQ(s.missCount, 0);
    EXPECT_FALSE(s.pppoeSeen);
    EXPECT_TRUE(s.alertArmed);
    EXPECT_EQ(s.alertCount, 0u);
    EXPECT_EQ(s.mainWindow, nullptr);
    EXPECT_FALSE(s.exitAllowed);
    EXPECT_TRUE(s.settings.ssid.empty());
    EXPECT_TRUE(s.settings.newPassword.empty());
    EXPECT_EQ(ComposeInitialTooltip(s),
              "Router : Not connected\nISP : Not connected\nNetwork name : NULL");
}

TEST(Tooltip, FormsAndTheirCut) {
    struct Case {
        const char* router;
        const char* isp;
        std::string name;
        std::string shown;
        TrayPicture picture;
    };
    const std::vector<Case> cases = {
        {"Connected", "Connected", "wireless",
         " Router : Connected \n ISP : Connected \n Network name : wireless",
         TrayPicture::Connected},
        {"Not connected", "Not connected", "NULL",
         " Router : Not connected \n ISP : Not connected \n Network name : ",
         TrayPicture::NotConnected},
        {"Connected", "Not connected", "NULL",
         " Router : Connected \n ISP : Not connected \n Network name : NULL",
         TrayPicture::NotConnected},
        {"Connected", "Not connected", "wireless",
         " Router : Connected \n ISP : Not connected \n Network name : wire",
         TrayPicture::NotConnected},
        {"Connected", "Connected", std::string(40, 'x'),
         " Router : Connected \n ISP : Connected \n Network name : xxxxxxxx",
         TrayPicture::Connected},
        {"Connected", "connected", "a",
         " Router : Connected \n ISP : connected \n Network name : a", TrayPicture::NotConnected},
        // The limit counts bytes: eight bytes of name fit beside "Connected" twice. A UTF-8
        // character that would straddle byte 63 is left out whole; bytes that are not UTF-8
        // are single characters and are cut at the limit.
        {"Connected", "Connected", "abcdef\xC3\xA9",  // "abcdefé", 8 bytes: whole
         " Router : Connected \n ISP : Connected \n Network name : abcdef\xC3\xA9",
         TrayPicture::Connected},
        {"Connected", "Connected", "abcdefg\xC3\xA9",  // "é" at bytes 63 and 64 of the tip
         " Router : Connected \n ISP : Connected \n Network name : abcdefg",
         TrayPicture::Connected},
        {"Connected", "Connected",
         "Caf\xC3\xA9 \xC5\x81\xC3\xB3"
         "d\xC5\xBA",  // "Café Łódź"
         " Router : Connected \n ISP : Connected \n Network name : Caf\xC3\xA9 \xC5\x81",
         TrayPicture::Connected},
        {"Connected", "Connected", "abcde\xF0\x9F\x93\xB6",  // a 4-byte character at bytes 61..64
         " Router : Connected \n ISP : Connected \n Network name : abcde", TrayPicture::Connected},
        {"Connected", "Connected", "abcdefg\xE9\xE9",  // Latin-1, not UTF-8
         " Router : Connected \n ISP : Connected \n Network name : abcdefg\xE9",
         TrayPicture::Connected},
    };
    for (const Case& c : cases) {
        LinkState s;
        s.routerStatus = c.router;
        s.ispStatus = c.isp;
        s.tooltipNetworkName = c.name;
        const std::string shown = CutTooltip(ComposeTooltip(s));
        EXPECT_EQ(shown, c.shown);
        EXPECT_LE(shown.size(), TOOLTIP_LIMIT);
        EXPECT_EQ(TrayPictureFor(s.ispStatus), c.picture);
    }
}

class RecordingDesktop : public Desktop {
public:
    void SetLinkPicture(LinkPicture which, bool shown) override {
        calls.push_back(std::string(which == LinkPicture::PcRouter ? "pc-router " : "router-isp ") +
                        (shown ? "shown" : "cleared"));
    }
    void UpdateTrayIcon(const std::string& tip, TrayPicture picture) override {
        calls.push_back(std::to_string(static_cast<int>(picture)) + " " + tip);
    }
    std::vector<std::string> calls;
};

// The record and its desktop back to where a test found them, whatever the test did.
class RecordTest : public ::testing::Test {
protected:
    void SetUp() override { Link().Reset(); }
    void TearDown() override {
        Link().Update([](LinkState& s) { s.mainWindow = nullptr; });
        Link().Reset();
    }
};
using DesktopOpsTest = RecordTest;
using LinkStateTest = RecordTest;

TEST_F(DesktopOpsTest, GoToTheMainWindowOrNowhere) {
    SetLinkPicture(LinkPicture::PcRouter, true);  // no window yet: only the record changes
    EXPECT_TRUE(Link().Snapshot().linkPcRouter);

    RecordingDesktop desktop;
    Link().Update([&](LinkState& s) { s.mainWindow = &desktop; });
    SetLinkPicture(LinkPicture::RouterIsp, true);
    SetLinkPicture(LinkPicture::PcRouter, false);
    Link().Update([](LinkState& s) { s.ispStatus = "Connected"; });
    ComposeAndUpdateTray();
    EXPECT_EQ(desktop.calls,
              (std::vector<std::string>{
                  "router-isp shown", "pc-router cleared",
                  "128  Router : Not connected \n ISP : Connected \n Network name : NULL"}));
    EXPECT_FALSE(Link().Snapshot().linkPcRouter);

    DetachMainWindow();
    SetLinkPicture(LinkPicture::RouterIsp, false);
    EXPECT_EQ(desktop.calls.size(), 3u);
    EXPECT_EQ(Link().Snapshot().mainWindow, nullptr);
}

// Detaching waits for a call already under way in the desktop, so the desktop can be
// taken down the moment it returns.
TEST_F(DesktopOpsTest, DetachWaitsForTheCallUnderWay) {
    struct SlowDesktop : Desktop {
        void SetLinkPicture(LinkPicture, bool) override {
            entered = true;
            while (!release) {
                std::this_thread::yield();
            }
            left = true;
        }
        std::atomic<bool> entered{false}, release{false}, left{false};
    } desktop;
    Link().Update([&](LinkState& s) { s.mainWindow = &desktop; });
    std::thread worker([] { SetLinkPicture(LinkPicture::PcRouter, true); });
    while (!desktop.entered) {
        std::this_thread::yield();
    }
    std::atomic<bool> detached{false};
    std::thread closer([&] {
        DetachMainWindow();
        detached = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(detached) << "detached while a call was under way";
    desktop.release = true;
    closer.join();
    EXPECT_TRUE(desktop.left);
    worker.join();
}

// A PPPoE alert is answered when the desktop calls the dismissal, and counts as never
// answered when the desktop drops it (or shows nothing, like the do-nothing desktop).
TEST_F(DesktopOpsTest, PppoeAlertAnsweredOnlyByItsDismissal) {
    EXPECT_FALSE(ShowPppoeAlert());  // no window
    struct AlertDesktop : Desktop {
        void ShowPppoeAlert(AlertDismissal dismissed) override {
            if (answer) {
                std::thread([dismissed] { dismissed(); }).detach();
            }
        }
        bool answer = true;
    } desktop;
    Link().Update([&](LinkState& s) { s.mainWindow = &desktop; });
    EXPECT_TRUE(ShowPppoeAlert());
    desktop.answer = false;
    EXPECT_FALSE(ShowPppoeAlert());
}

// Writers replace texts whole under the lock; a reader's copy is never torn.
TEST_F(LinkStateTest, SnapshotsAreNeverTorn) {
    std::thread writer([] {
        for (int i = 0; i < 20000; ++i) {
            Link().Update([i](LinkState& s) {
                s.routerStatus = i % 2 ? TEXT_CONNECTED : TEXT_NOT_CONNECTED;
                s.missCount = i % 2 ? 2 : 0;
            });
        }
    });
    for (int i = 0; i < 20000; ++i) {
        const LinkState s = Link().Snapshot();
        ASSERT_EQ(s.routerStatus == TEXT_CONNECTED, s.missCount == 2);
    }
    writer.join();
}

}  // namespace
}  // namespace linkpanel
