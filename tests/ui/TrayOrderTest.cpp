// The receiver and a status check worker change the record and hand the tray and the link
// pictures to the desktop at the same time; the window thread applies them later, in
// whatever order its wake-ups come. Round after round, the pictures must end as the record
// ends: the state of the last status result or loss. Also run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <thread>

#include "platform/TrayIcon.h"
#include "protocol/Datagram.h"
#include "protocol/Receiver.h"
#include "state/LinkState.h"
#include "state/Tooltip.h"
#include "supervision/Supervision.h"
#include "ui/CLinkPanelDlg.h"
#include "ui/QtDesktop.h"

using namespace linkpanel;

namespace {

// The check worker's network and threads: nothing sent, nothing started, no pause.
struct Quiet : SupervisionPlatform {
    void SendCommandThenSleep(int, std::chrono::milliseconds) override {}
    void StartThread(std::function<void()>) override {}
};

class TrayOrder : public ::testing::Test {
protected:
    void SetUp() override { SetSupervisionPlatform(&quiet); }
    void TearDown() override {
        SetSupervisionPlatform(nullptr);
        Link().Update([](LinkState& s) { s.mainWindow = nullptr; });
        Link().Reset();
    }
    Quiet quiet;
};

}  // namespace

TEST_F(TrayOrder, PicturesEndOnTheLastStatusResultOrLoss) {
    CLinkPanelDlg window{false};
    QtDesktop desktop(&window);
    Link().Update([&](LinkState& s) { s.mainWindow = &desktop; });
    constexpr int ROUNDS = 1500;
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
        QCoreApplication::sendPostedEvents();
        const LinkState s = Link().Snapshot();
        const bool trayRight = window.tray()->Picture() == TrayPictureFor(s.ispStatus);
        const bool linksRight =
            window.LinkPictureShown(LinkPicture::RouterIsp) == s.linkRouterIsp &&
            window.LinkPictureShown(LinkPicture::PcRouter) == s.linkPcRouter;
        if (!trayRight || !linksRight) {
            ++wrong;
            ADD_FAILURE() << "round " << round << " (" << word << "): the record ends with ISP "
                          << s.ispStatus << ", links " << s.linkPcRouter << s.linkRouterIsp
                          << "; the tray shows " << static_cast<int>(window.tray()->Picture())
                          << ", the links " << window.LinkPictureShown(LinkPicture::PcRouter)
                          << window.LinkPictureShown(LinkPicture::RouterIsp);
        }
    }
}
