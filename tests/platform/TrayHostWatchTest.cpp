// The tray host watch's judgement: a host away for less than the grace period is no loss, one
// away for all of it is lost once, and one that is there again is back. The real hosts going
// (xfce4-panel, trayer) are end-to-end tests; here the answers are the test's.
#include "platform/TrayHostWatch.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

constexpr std::chrono::milliseconds GRACE{100};

struct Watch {
    bool present = true;  // what the host question answers, at the moment it is asked
    TrayHostWatch watch{
        [this](QObject*, const std::function<void(bool)>& answer) { answer(present); }, GRACE};
    QSignalSpy lost{&watch, &TrayHostWatch::lost};
    QSignalSpy back{&watch, &TrayHostWatch::back};

    // The host goes or comes, and the watch is told.
    void Host(bool there) {
        present = there;
        watch.Changed();
    }
};

TEST(TrayHostWatch, AHostBackWithinTheGraceIsNoLoss) {
    Watch w;
    w.Host(false);
    w.Host(true);  // a panel that restarted
    QTest::qWait(GRACE.count() * 2);
    EXPECT_EQ(w.lost.count(), 0);
    EXPECT_TRUE(w.watch.Present());
}

TEST(TrayHostWatch, AHostThatCameUnannouncedIsFoundAtTheEndOfTheGrace) {
    Watch w;
    w.Host(false);
    w.present = true;  // a new host came, and nothing told the watch
    QTest::qWait(GRACE.count() * 2);
    EXPECT_EQ(w.lost.count(), 0);
    EXPECT_TRUE(w.watch.Present());
}

TEST(TrayHostWatch, AHostGoneForTheWholeGraceIsLostOnceThenBack) {
    Watch w;
    w.Host(false);
    EXPECT_TRUE(w.watch.Present()) << "lost before the grace period was over";
    EXPECT_EQ(w.lost.count(), 0);
    ASSERT_TRUE(w.lost.wait(GRACE.count() * 20));
    EXPECT_FALSE(w.watch.Present());
    w.Host(false);
    QTest::qWait(GRACE.count() * 2);
    EXPECT_EQ(w.lost.count(), 1);
    EXPECT_EQ(w.back.count(), 0);

    w.Host(true);
    EXPECT_EQ(w.back.count(), 1);
    EXPECT_TRUE(w.watch.Present());
}

}  // namespace
}  // namespace linkpanel
