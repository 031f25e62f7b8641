// The receiver and a status check worker change the record and hand the tray and the link
// pictures to the desktop at the same time; the window thread applies them later, in
// whatever order its wake-ups come. Round after round, the pictures must end as the record
// ends: the state of the last status result or loss. Also run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/TrayIcon.h"
#include "state/LinkState.h"
#include "state/Tooltip.h"
#include "tests/supervision/StatusRace.h"
#include "ui/CLinkPanelDlg.h"
#include "ui/QtDesktop.h"

using namespace linkpanel;

namespace {

class TrayOrder : public ::testing::Test {
protected:
    void SetUp() override { SetSupervisionPlatform(&quiet); }
    void TearDown() override {
        SetSupervisionPlatform(nullptr);
        Link().Update([](LinkState& s) { s.mainWindow = nullptr; });
        Link().Reset();
    }
    QuietSupervision quiet;
};

}  // namespace

TEST_F(TrayOrder, PicturesEndOnTheLastStatusResultOrLoss) {
    CLinkPanelDlg window{false};
    QtDesktop desktop(&window);
    Link().Update([&](LinkState& s) { s.mainWindow = &desktop; });
    constexpr int ROUNDS = 1500;
    int wrong = 0;
    for (int round = 0; round < ROUNDS && wrong == 0; ++round) {
        const char* word = round % 2 == 0 ? "PASS" : "FAIL";
        RaceStatusAgainstCheck(word);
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
