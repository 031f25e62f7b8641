// The receiver and a status check worker change the record and hand the tray and the link
// pictures to the desktop at the same time. Round after round, the desktop's last request of
// each must be the record's last state. Without Qt, so ThreadSanitizer runs it with the
// core (tests/ui/TrayOrderTest.cpp holds the window thread's side to the same).
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "protocol/Datagram.h"
#include "protocol/Receiver.h"
#include "state/Desktop.h"
#include "state/LinkState.h"
#include "state/Tooltip.h"
#include "supervision/Supervision.h"

namespace linkpanel {
namespace {

// The check worker's network and threads: nothing sent, nothing started, no pause.
struct Quiet : SupervisionPlatform {
    void SendCommandThenSleep(int, std::chrono::milliseconds) override {}
    void StartThread(std::function<void()>) override {}
};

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
    Quiet quiet;
    LastRequests desktop;
};

TEST_F(RequestOrder, LastRequestsAreTheRecordsLastState) {
    constexpr int ROUNDS = 3000;
    int wrong = 0;
    for (int round = 0; round < ROUNDS && wrong == 0; ++round) {
        // A found router polled once without an answer: the check that comes now declares it
        // lost, while the receiver takes the answer, PASS and FAIL by turns.
        Link().Update([](LinkState& s) {
            s.routerFound = true;
            s.statusReceived = false;
            s.missCount = 1;
        });
        const char* word = round % 2 == 0 ? "PASS" : "FAIL";
        std::atomic<int> ready{0};
        auto together = [&ready] {
            ++ready;
            while (ready < 2) {
                std::this_thread::yield();
            }
        };
        std::thread receiver([&] {
            ReplyDispatcher dispatcher;  // FAIL before any PASS: a loss at once
            together();
            dispatcher.Handle(Reply{OP_INTERNET_STATUS_REPLY, StatusReply{word}}, 0);
        });
        std::thread check([&] {
            together();
            StatusCheckWorker();
        });
        receiver.join();
        check.join();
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
