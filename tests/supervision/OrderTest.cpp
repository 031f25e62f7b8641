// The receiver and a status check worker change the record and hand the tray and the link
// pictures to the desktop at the same time. Round after round, the desktop's last request of
// each must be the record's last state. Without Qt, so ThreadSanitizer runs it with the
// core (tests/ui/TrayOrderTest.cpp holds the window thread's side to the same).
#include <gtest/gtest.h>

#include <mutex>
#include <optional>

#include "state/Desktop.h"
#include "state/LinkState.h"
#include "state/Tooltip.h"
#include "tests/supervision/StatusRace.h"

namespace linkpanel {
namespace {

// Keeps the last request of each, as a desktop that applies them at once would show them.
class LastRequests : public Desktop {
public:
    void SetLinkPicture(LinkPicture which, bool shown) override {
        std::lock_guard lock(mutex);
        (which == LinkPicture::PcRouter ? pcRouter : routerIsp) = shown;
    }
    void UpdateTrayIcon(const std::string&, TrayPicture picture) override {
        std::lock_guard lock(mutex);
        tray = picture;
    }
    std::mutex mutex;
    std::optional<bool> pcRouter, routerIsp;
    std::optional<TrayPicture> tray;
};

class RequestOrder : public ::testing::Test {
protected:
    void SetUp() override {
        SetSupervisionPlatform(&quiet);
        Link().Reset();
        Link().Update([this](LinkState& s) { s.mainWindow = &desktop; });
    }
    void TearDown() override {
        SetSupervisionPlatform(nullptr);
        Link().Update([](LinkState& s) { s.mainWindow = nullptr; });
        Link().Reset();
    }
    QuietSupervision quiet;
    LastRequests desktop;
};

TEST_F(RequestOrder, LastRequestsAreTheRecordsLastState) {
    constexpr int ROUNDS = 3000;
    int wrong = 0;
    for (int round = 0; round < ROUNDS && wrong == 0; ++round) {
        const char* word = round % 2 == 0 ? "PASS" : "FAIL";
        RaceStatusAgainstCheck(word);
        const LinkState s = Link().Snapshot();
        std::lock_guard lock(desktop.mutex);
        if (desktop.tray != TrayPictureFor(s.ispStatus) || desktop.routerIsp != s.linkRouterIsp ||
            desktop.pcRouter != s.linkPcRouter) {
            ++wrong;
            ADD_FAILURE() << "round " << round << " (" << word << "): the record ends with ISP "
                          << s.ispStatus << ", links " << s.linkPcRouter << s.linkRouterIsp
                          << "; the last requests were tray "
                          << static_cast<int>(desktop.tray.value_or(TrayPicture{})) << ", links "
                          << desktop.pcRouter.value_or(false) << desktop.routerIsp.value_or(false);
        }
    }
}

}  // namespace
}  // namespace linkpanel
