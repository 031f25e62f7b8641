// The discovery and polling state machines, driven on a virtual clock with a platform
// that records what the workers ask of the network. Threads are run inline, in order.
#include "supervision/Supervision.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "protocol/Datagram.h"
#include "protocol/Endpoint.h"
#include "state/Clock.h"
#include "state/Desktop.h"
#include "state/LinkState.h"

namespace linkpanel {
namespace {

using std::chrono::milliseconds;

// Simulated time for the workers: Now() is a fixed origin plus `now`, and sleeping only moves
// `now` forward, so a test's cycles finish at once and the clock can be checked to the
// millisecond.
class VirtualClock : public Clock {
public:
    std::chrono::steady_clock::time_point Now() override { return start_ + now; }
    // Callbacks are run in time order when they fall due before or exactly at the end of the
    // sleep. `now` is set to each callback's moment first, so the callback sees the clock where it
    // belongs. Callbacks that fall due later stay queued for a later sleep.
    void SleepFor(milliseconds period) override {
        const milliseconds until = now + period;
        // Whatever is due during the sleep happens during it, in time order.
        while (!due.empty() && due.begin()->first <= until) {
            auto [at, what] = *due.begin();
            due.erase(due.begin());
            now = at;
            what();
        }
        now = until;
    }
    // The multimap keeps callbacks that share a moment in the order they were added.
    void At(milliseconds at, std::function<void()> what) { due.emplace(at, std::move(what)); }

    milliseconds now{0};
    std::multimap<milliseconds, std::function<void()>> due;

private:
    std::chrono::steady_clock::time_point start_{};
};

// Each request a worker makes of the network is logged to the shared event list. The tests'
// addresses and router are set through `addresses` and `routerAt`, and started threads are queued
// rather than run.
class RecordingPlatform : public SupervisionPlatform {
public:
    RecordingPlatform(VirtualClock& clock, std::vector<std::string>& events)
        : clock_(clock), events_(events) {}

    // The shared address list is refilled from `addresses` each time, so a test can change the
    // addresses between two enumerations.
    void EnumerateLocalAddresses() override {
        events_.push_back("enumerate");
        LocalAddressList& list = LocalAddresses();
        list.count = 0;
        for (const std::string& a : addresses) {
            list.addresses[list.count++] = a;
        }
    }
    void CloseEndpoint() override { events_.push_back("close"); }
    void OpenEndpoint(const std::string& address) override {
        events_.push_back("open " + address);
        open_ = address;
    }
    // The sleep after each send lasts 100 ms for each copy the encoder makes of the request. The
    // expected clock values in the tests follow from this.
    void SendCommand(int selector) override {
        events_.push_back("send " + std::to_string(selector));
        // The router behind routerAt answers discovery at once.
        if (selector == CMD_DISCOVER && !routerAt.empty() && open_ == routerAt) {
            Link().Update([](LinkState& s) { s.routerFound = true; });
            events_.push_back("found");
        }
        clock_.SleepFor(milliseconds(100) * EncodeRequest(selector, "").copies);
    }
    void StartThread(std::function<void()> work) override {
        events_.push_back("thread");
        threads.push_back(std::move(work));
    }
    // The queue is checked again after each piece of work, so work queued while running, such as a
    // discovery started by a loss, is run in the same call.
    void RunThreads() {
        while (!threads.empty()) {
            auto work = std::move(threads.front());
            threads.pop_front();
            work();
        }
    }

    std::vector<std::string> addresses;
    std::string routerAt;
    std::deque<std::function<void()>> threads;

private:
    VirtualClock& clock_;
    std::vector<std::string>& events_;
    std::string open_;
};

// Each picture and tray request is logged as text. The tray entry holds the picture's number and
// the full tooltip.
class RecordingDesktop : public Desktop {
public:
    explicit RecordingDesktop(std::vector<std::string>& events) : events_(events) {}
    void SetLinkPicture(LinkPicture which, bool shown) override {
        events_.push_back(std::string("picture ") +
                          (which == LinkPicture::PcRouter ? "pc-router" : "router-isp") +
                          (shown ? " shown" : " cleared"));
    }
    void UpdateTrayIcon(const std::string& tip, TrayPicture picture) override {
        events_.push_back("tray " + std::to_string(static_cast<int>(picture)) + " " + tip);
    }

private:
    std::vector<std::string>& events_;
};

// Clock, platform and desktop hooks are installed before each test and removed after it. The
// record is reset on both sides, so no test inherits routerFound or missCount from another.
class Supervision : public ::testing::Test {
protected:
    void SetUp() override {
        Link().Reset();
        Link().Update([&](LinkState& s) { s.mainWindow = &desktop; });
        SetClock(&clock);
        SetSupervisionPlatform(&platform);
    }
    void TearDown() override {
        // Queued workers are run while the hooks are still installed. Tests that leave a discovery
        // worker queued set routerFound first, so the worker ends.
        platform.RunThreads();
        SetSupervisionPlatform(nullptr);
        SetClock(nullptr);
        Link().Update([](LinkState& s) { s.mainWindow = nullptr; });
        Link().Reset();
    }
    // `events` is declared before the platform and the desktop because both keep a reference to
    // it, and members are built in declaration order.
    std::vector<std::string> events;
    VirtualClock clock;
    RecordingPlatform platform{clock, events};
    RecordingDesktop desktop{events};
};

// The first address gets no discovery reply. The second one does, and the worker returns 0 after
// the check that follows it.
TEST_F(Supervision, OnlyTheSecondAddressLeadsToTheRouter) {
    platform.addresses = {"10.0.0.5", "192.168.2.10"};
    platform.routerAt = "192.168.2.10";
    EXPECT_EQ(DiscoveryWorker(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"enumerate", "close", "open 10.0.0.5", "send 1",
                                                "send 2", "close", "open 192.168.2.10", "send 1",
                                                "found", "send 2"}));
    // Two full cycles of 100 + 500 + 3000 ms: the worker ends at the third check.
    EXPECT_EQ(clock.now, milliseconds(7200));
    EXPECT_FALSE(Link().Snapshot().infoReceived);
}

// The router is marked found at 2 × (3600 + 3500) − 1 = 14199 ms. This is one millisecond before
// the fourth cycle ends, so the events show exactly two opening cycles and two re-enumerating
// cycles, one after the other.
TEST_F(Supervision, WithNoRouterCyclesAlternateBetweenOpeningAndReenumerating) {
    platform.addresses = {"10.0.0.5"};
    clock.At(milliseconds(2 * (3600 + 3500) - 1),
             [] { Link().Update([](LinkState& s) { s.routerFound = true; }); });
    DiscoveryWorker();
    EXPECT_EQ(events, (std::vector<std::string>{"enumerate",                                   //
                                                "close", "open 10.0.0.5", "send 1", "send 2",  //
                                                "enumerate", "send 2",                         //
                                                "close", "open 10.0.0.5", "send 1", "send 2",  //
                                                "enumerate", "send 2"}));
}

// The address list is empty, so each cycle only enumerates again and sends. At 3 × 3500 − 1 =
// 10499 ms, the found flag stops the worker after three such cycles.
TEST_F(Supervision, AnEmptyListReenumeratesEveryCycle) {
    clock.At(milliseconds(3 * 3500 - 1),
             [] { Link().Update([](LinkState& s) { s.routerFound = true; }); });
    DiscoveryWorker();
    EXPECT_EQ(events, (std::vector<std::string>{"enumerate", "enumerate", "send 2", "enumerate",
                                                "send 2", "enumerate", "send 2"}));
}

TEST_F(Supervision, AReplyDuringThePauseEndsTheWorkerAtTheEndOfThePause) {
    platform.addresses = {"192.168.2.10", "10.0.0.5"};
    // 1600 ms falls in the pause after the first address's sends. The worker still finishes that
    // cycle and ends at 3600 ms, without opening the second address.
    clock.At(milliseconds(1600), [] { Link().Update([](LinkState& s) { s.routerFound = true; }); });
    DiscoveryWorker();
    EXPECT_EQ(clock.now, milliseconds(3600));
    EXPECT_EQ(events, (std::vector<std::string>{"enumerate", "close", "open 192.168.2.10", "send 1",
                                                "send 2"}));
}

// The worker is taken out of the queue and run by hand. Any thread queued by StartDiscovery during
// the run then shows up as a second worker.
TEST_F(Supervision, ALossWhileAWorkerRunsMakesItStartOverInsteadOfStartingASecond) {
    platform.addresses = {"10.0.0.5", "10.0.1.5", "192.168.2.10"};
    StartDiscovery();
    ASSERT_EQ(platform.threads.size(), 1u);
    auto worker = std::move(platform.threads.front());
    platform.threads.clear();
    // In the middle of the second cycle, a new discovery is asked for.
    clock.At(milliseconds(5000), [&] { StartDiscovery(); });
    clock.At(milliseconds(9000), [] { Link().Update([](LinkState& s) { s.routerFound = true; }); });
    worker();
    EXPECT_TRUE(platform.threads.empty()) << "a second worker was started";
    EXPECT_EQ(events, (std::vector<std::string>{"thread", "enumerate",                         //
                                                "close", "open 10.0.0.5", "send 1", "send 2",  //
                                                "close", "open 10.0.1.5", "send 1", "send 2",  //
                                                "enumerate",  // starts over: the first address
                                                "close", "open 10.0.0.5", "send 1", "send 2"}));
    // Once it has returned, the next request starts a new worker.
    StartDiscovery();
    EXPECT_EQ(platform.threads.size(), 1u);
    Link().Update([](LinkState& s) { s.routerFound = true; });
}

// Poll outcomes, one letter a poll: 'a' answered, 's' silent, 'f' the router is found again
// (a discovery reply, without a poll). The expectation is missCount after each poll's check
// and whether that check declared the loss.
struct PollCase {
    const char* name;
    const char* outcomes;
    std::vector<int> missCounts;
    std::vector<bool> losses;
};

TEST_F(Supervision, PollsDeclareALossAfterTwoSilentChecksAndOneAfterAnEarlierLoss) {
    const std::vector<PollCase> cases = {
        {"silent router", "ass", {0, 1, 2}, {false, false, true}},
        {"answers every other poll",
         "asasasas",
         {0, 1, 0, 1, 0, 1, 0, 1},
         {false, false, false, false, false, false, false, false}},
        {"after a rediscovery one silent poll suffices",
         "assfs",
         {0, 1, 2, 2, 2},
         {false, false, true, false, true}},
        {"one answer after the rediscovery resets the count",
         "assfas",
         {0, 1, 2, 2, 0, 1},
         {false, false, true, false, false, false}},
    };
    for (const PollCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a found router with no misses, because the cases share one record.
        Link().Update([](LinkState& s) {
            s.routerFound = true;
            s.missCount = 0;
        });
        std::size_t check = 0;
        for (const char* o = c.outcomes; *o; ++o, ++check) {
            events.clear();
            if (*o == 'f') {
                Link().Update([](LinkState& s) { s.routerFound = true; });
                EXPECT_EQ(Link().Snapshot().missCount, c.missCounts[check]);
                continue;
            }
            ASSERT_TRUE(Link().Snapshot().routerFound);
            // The timer clears statusReceived and only queues the check worker. Nothing is sent
            // before the worker runs.
            EXPECT_TRUE(OnTimerEvent());
            // The timer's thread only starts the worker; the worker sends, then checks.
            ASSERT_EQ(events, (std::vector<std::string>{"thread"}));
            EXPECT_FALSE(Link().Snapshot().statusReceived);
            if (*o == 'a') {
                // The answer arrives 50 ms into the worker's send sleep, so the check that follows
                // the sleep sees it.
                clock.At(clock.now + milliseconds(50),
                         [] { Link().Update([](LinkState& s) { s.statusReceived = true; }); });
            }
            auto checkWorker = std::move(platform.threads.front());
            platform.threads.clear();
            events.clear();
            checkWorker();
            EXPECT_EQ(Link().Snapshot().missCount, c.missCounts[check]);
            if (c.losses[check]) {
                // On a loss, both link pictures are cleared and the tray is reset, and a discovery
                // worker is queued ("thread").
                EXPECT_EQ(events,
                          (std::vector<std::string>{
                              "send 4", "picture router-isp cleared", "picture pc-router cleared",
                              "tray 175  Router : Not connected \n ISP : Not connected \n "
                              "Network name : ",
                              "thread"}));
                EXPECT_FALSE(Link().Snapshot().routerFound);
                // The new discovery worker: let it find the router at once.
                platform.addresses = {"192.168.2.10"};
                platform.routerAt = "192.168.2.10";
                platform.RunThreads();
            } else {
                EXPECT_EQ(events, std::vector<std::string>{"send 4"})
                    << "a check without a loss shows nothing";
                EXPECT_TRUE(Link().Snapshot().routerFound);
            }
        }
    }
}

TEST_F(Supervision, ALossResetsTheTrayTextsAndKeepsTheRouterInformation) {
    Link().Update([](LinkState& s) {
        s.routerFound = true;
        // A missCount of 2 means an earlier loss. One silent check is enough, so the check below
        // declares a loss again.
        s.missCount = 2;
        s.routerStatus = s.ispStatus = TEXT_CONNECTED;
        s.tooltipNetworkName = s.networkName = "wireless";
        s.routerName = "Home";
        s.routerAddress = "192.168.2.1";
        s.linkPcRouter = s.linkRouterIsp = true;
    });
    OnTimerEvent();
    // The check worker queues a discovery behind itself while it runs. Popping the front
    // afterwards removes only the check worker, and the discovery stays queued.
    platform.threads.front()();
    platform.threads.pop_front();
    const LinkState s = Link().Snapshot();
    EXPECT_EQ(s.routerStatus, "Not connected");
    EXPECT_EQ(s.ispStatus, "Not connected");
    EXPECT_EQ(s.tooltipNetworkName, "NULL");
    EXPECT_FALSE(s.linkPcRouter);
    EXPECT_FALSE(s.linkRouterIsp);
    EXPECT_EQ(s.networkName, "wireless");
    EXPECT_EQ(s.routerName, "Home");
    EXPECT_EQ(s.routerAddress, "192.168.2.1");
    // The discovery worker queued by the loss never runs here, so the clock shows only the check
    // worker's time.
    EXPECT_EQ(clock.now, milliseconds(300 + 3000));
    Link().Update([](LinkState& st) { st.routerFound = true; });  // let the new worker end
}

TEST_F(Supervision, TimerEventsDoNothingWhileSearching) {
    // routerFound is false after Reset, so this timer tick finds discovery still under way and
    // leaves statusReceived as it was.
    Link().Update([](LinkState& s) { s.statusReceived = true; });
    EXPECT_FALSE(OnTimerEvent());  // the desktop may let its ticks stop until polls resume
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Link().Snapshot().statusReceived);
}

// The loss rule alone: each row is the checks of successive polls, a reply or none, and
// the count and verdict after each.
TEST(LossRule, SilentPollsInARow) {
    struct Row {
        const char* name;
        int startCount;
        std::vector<bool> replies;
        std::vector<int> counts;
        std::vector<bool> lost;
    };
    // In these rows the count stops at 2. From there, one silent check declares a loss, and a
    // reply brings the count back to 0.
    const Row rows[] = {
        {"two silent polls", 0, {false, false}, {1, 2}, {false, true}},
        {"every other poll answered",
         0,
         {false, true, false, true},
         {1, 0, 1, 0},
         {false, false, false, false}},
        {"after a loss one silent poll is enough", 2, {false}, {2}, {true}},
        {"after a loss a reply resets", 2, {true, false}, {0, 1}, {false, false}},
        {"a lost router stays lost while silent",
         0,
         {false, false, false},
         {1, 2, 2},
         {false, true, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int count = row.startCount;
        for (std::size_t i = 0; i < row.replies.size(); ++i) {
            const CheckOutcome outcome = JudgeCheck(row.replies[i], count);
            EXPECT_EQ(outcome.missCount, row.counts[i]) << "check " << i + 1;
            EXPECT_EQ(outcome.lost, row.lost[i]) << "check " << i + 1;
            count = outcome.missCount;
        }
    }
}

}  // namespace
}  // namespace linkpanel
