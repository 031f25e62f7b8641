// The receiver's reply handling driven directly, with a desktop that records what the
// core asks of it and a clock that does not sleep.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "protocol/Datagram.h"
#include "protocol/Receiver.h"
#include "state/Clock.h"
#include "state/Desktop.h"
#include "state/LinkState.h"

namespace linkpanel {
namespace {

class CountingClock : public Clock {
public:
    std::chrono::steady_clock::time_point Now() override { return {}; }
    void SleepFor(std::chrono::milliseconds period) override {
        ++sleeps;
        slept += period;
    }
    int sleeps = 0;
    std::chrono::milliseconds slept{0};
};

class RecordingDesktop : public Desktop {
public:
    void PushMainWindow(const LinkState&) override { events.push_back("main"); }
    void SetLinkPicture(LinkPicture which, bool shown) override {
        events.push_back(std::string(which == LinkPicture::PcRouter ? "pc" : "isp") +
                         (shown ? "+" : "-"));
    }
    void UpdateTrayIcon(const std::string&, TrayPicture) override { events.push_back("tray"); }
    void PushSettingsDialog(const SettingsFields&) override { events.push_back("settings"); }
    // Polls resumed must find the router already found, or the next tick would do nothing.
    void ResumePolls() override {
        events.push_back(Link().Snapshot().routerFound ? "resume" : "resume-not-found");
    }
    void ShowPppoeAlert(AlertDismissal dismissed) override {
        events.push_back("alert");
        ++alerts;
        if (answerAlerts) {
            dismissed();
        }
    }
    std::vector<std::string> events;
    int alerts = 0;
    bool answerAlerts = true;  // false: as a desktop taken down with the alert up
};

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetClock(&clock);
        Link().Reset();
        Link().Update([&](LinkState& s) { s.mainWindow = &desktop; });
    }
    void TearDown() override {
        Link().Update([](LinkState& s) { s.mainWindow = nullptr; });
        Link().Reset();
        SetClock(nullptr);
    }
    // One status reply as the poll would ask for it: the router found, the flag cleared.
    void Status(std::string_view word) {
        Link().Update([](LinkState& s) {
            s.routerFound = true;
            s.statusReceived = false;
        });
        dispatcher.Handle(Reply{OP_INTERNET_STATUS_REPLY, StatusReply{std::string(word)}}, 0);
    }
    CountingClock clock;
    RecordingDesktop desktop;
    ReplyDispatcher dispatcher;
};

// Status results as the dispatcher takes them from the record and hands them to the desktop:
// the Internet side after each, and the alerts shown. The judgement's own rules are the
// table below; here the PPPoE flag, the counters and the alert go through the record.
TEST_F(DispatcherTest, StatusSequences) {
    struct Case {
        const char* words;
        bool pppoe;  // a router information reply has said "ppp" first
        std::vector<std::string> ispAfterEach;
        int alerts;
    };
    const std::string N = TEXT_NOT_CONNECTED, C = TEXT_CONNECTED;
    const Case cases[] = {
        {"PASS FAIL PASS", false, {C, C, C}, 0},
        {"PASS FAIL FAIL", false, {C, C, N}, 0},
        {"FAIL", false, {N}, 0},
        {"FAIL PASS FAIL FAIL", false, {N, C, C, N}, 0},
        // A word that is neither leaves the Internet side as it was.
        {"PASS WAIT FAIL", false, {C, C, C}, 0},
        // Seven lost results in a row: past the alert's count, but only PPPoE alerts.
        {"FAIL FAIL FAIL FAIL FAIL FAIL FAIL", false, {N, N, N, N, N, N, N}, 0},
        {"FAIL FAIL FAIL FAIL FAIL FAIL FAIL", true, {N, N, N, N, N, N, N}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.words << (c.pppoe ? " on PPPoE" : ""));
        Link().Reset();
        dispatcher = ReplyDispatcher{};
        desktop.alerts = 0;
        if (c.pppoe) {
            dispatcher.Handle(Reply{OP_ROUTER_INFO_REPLY,
                                    RouterInfoReply{"net", 6, 0, "rt", std::string(WAN_PPPOE)}},
                              0);
        }
        std::istringstream words(c.words);
        std::string word;
        for (const std::string& expected : c.ispAfterEach) {
            ASSERT_TRUE(words >> word);
            Status(word);
            const LinkState s = Link().Snapshot();
            EXPECT_EQ(s.ispStatus, expected) << "after " << word;
            EXPECT_EQ(s.routerStatus, TEXT_CONNECTED);
        }
        EXPECT_EQ(desktop.alerts, c.alerts);
    }
}

// The status judgement alone, a row per sequence of words from given counters: the link
// shown after each ('+' shown, '-' cleared, '.' unchanged), the alert firing ('!'), and
// the counters at the end.
TEST(StatusJudgement, Sequences) {
    struct Row {
        const char* name;
        StatusCounters start;
        const char* words;
        const char* shown;  // one mark per word
        StatusCounters end;
    };
    const StatusCounters fresh{};
    const StatusCounters pppoe{2, 0, true, true};
    const Row rows[] = {
        {"PASS FAIL PASS", fresh, "PASS FAIL PASS", "+++", {0, 0, true, false}},
        {"second FAIL is a loss", fresh, "PASS FAIL FAIL", "++-", {2, 0, true, false}},
        {"FAIL at start is a loss", fresh, "FAIL", "-", {2, 0, true, false}},
        {"other words change nothing", {1, 3, true, true}, "WAIT pass", "..", {1, 3, true, true}},
        {"no PPPoE: losses never count",
         fresh,
         "FAIL FAIL FAIL FAIL FAIL FAIL FAIL",
         "-------",
         {2, 0, true, false}},
        {"PPPoE: the sixth loss alerts",
         pppoe,
         "FAIL FAIL FAIL FAIL FAIL FAIL",
         "-----!",
         {2, 6, true, true}},
        {"tolerated FAIL does not count", pppoe, "PASS FAIL PASS FAIL", "++++", {1, 0, true, true}},
        {"disarmed: no count, no alert",
         {2, 9, false, true},
         "FAIL FAIL",
         "--",
         {2, 9, false, true}},
        {"PASS re-arms and clears the count", {2, 9, false, true}, "PASS", "+", {0, 0, true, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StatusCounters c = row.start;
        std::istringstream words(row.words);
        std::string word;
        std::string shown;
        while (words >> word) {
            const StatusOutcome o = JudgeStatus(word, c);
            shown += o.alert ? '!' : !o.ispShown ? '.' : *o.ispShown ? '+' : '-';
            if (o.alert) {
                EXPECT_EQ(o.ispShown, std::optional<bool>(false));
            }
            c = o.counters;
        }
        EXPECT_EQ(shown, row.shown);
        EXPECT_EQ(c.failCount, row.end.failCount);
        EXPECT_EQ(c.alertCount, row.end.alertCount);
        EXPECT_EQ(c.alertArmed, row.end.alertArmed);
        EXPECT_EQ(c.pppoeSeen, row.end.pppoeSeen);
    }
}

TEST_F(DispatcherTest, StatusReplyWhileFlagSetChangesNothing) {
    Status("PASS");
    desktop.events.clear();
    const int failCount = dispatcher.failCount();
    dispatcher.Handle(Reply{OP_INTERNET_STATUS_REPLY, StatusReply{std::string(STATUS_FAIL)}}, 0);
    EXPECT_TRUE(desktop.events.empty());
    EXPECT_EQ(dispatcher.failCount(), failCount);
    EXPECT_EQ(Link().Snapshot().ispStatus, TEXT_CONNECTED);
}

// Only a poll asks for the status, and only a found router is polled: a status reply while
// none is found (at start, or searching after a loss) would show a router that is not there.
TEST_F(DispatcherTest, StatusReplyWithNoRouterFoundChangesNothing) {
    const int failCount = dispatcher.failCount();
    for (const std::string_view word : {STATUS_PASS, STATUS_FAIL, std::string_view("WAIT")}) {
        SCOPED_TRACE(word);
        Link().Reset();
        Link().Update([&](LinkState& s) { s.mainWindow = &desktop; });
        desktop.events.clear();
        dispatcher.Handle(Reply{OP_INTERNET_STATUS_REPLY, StatusReply{std::string(word)}}, 0);
        EXPECT_TRUE(desktop.events.empty());
        const LinkState s = Link().Snapshot();
        EXPECT_FALSE(s.statusReceived);
        EXPECT_EQ(s.routerStatus, TEXT_NOT_CONNECTED);
        EXPECT_EQ(s.ispStatus, TEXT_NOT_CONNECTED);
    }
    EXPECT_EQ(dispatcher.failCount(), failCount);
}

TEST_F(DispatcherTest, PppoeAlertOnSixthLossThenRebootAndNoSecondAlertBeforePass) {
    dispatcher.Handle(
        Reply{OP_ROUTER_INFO_REPLY, RouterInfoReply{"net", 6, 0, "rt", std::string(WAN_PPPOE)}}, 0);
    ASSERT_TRUE(Link().Snapshot().pppoeSeen);
    Status(STATUS_PASS);
    for (int i = 1; i <= 6; ++i) {
        Status(STATUS_FAIL);  // the first FAIL after a PASS is tolerated
    }
    // FAIL 2..6 are lost results 1..5; the next FAIL is the sixth loss.
    EXPECT_EQ(desktop.alerts, 0);
    clock.sleeps = 0;
    Status(STATUS_FAIL);
    EXPECT_EQ(desktop.alerts, 1);
    // Dismissal sends the reboot text six times, pausing after every copy.
    EXPECT_EQ(clock.sleeps, EncodeRequest(CMD_REBOOT, "").copies);
    EXPECT_EQ(clock.sleeps, 6);
    EXPECT_FALSE(Link().Snapshot().alertArmed);

    for (int i = 0; i < 10; ++i) {
        Status(STATUS_FAIL);
    }
    EXPECT_EQ(desktop.alerts, 1);  // disarmed until a PASS

    Status(STATUS_PASS);
    Status(STATUS_FAIL);
    for (int i = 0; i < 5; ++i) {
        Status(STATUS_FAIL);
    }
    EXPECT_EQ(desktop.alerts, 1);
    Status(STATUS_FAIL);
    EXPECT_EQ(desktop.alerts, 2);
}

// The program ending with the alert up never answers it: no reboot goes out, and the
// alert stays armed.
TEST_F(DispatcherTest, UnansweredPppoeAlertRestartsNoRouter) {
    desktop.answerAlerts = false;
    dispatcher.Handle(
        Reply{OP_ROUTER_INFO_REPLY, RouterInfoReply{"net", 6, 0, "rt", std::string(WAN_PPPOE)}}, 0);
    for (int i = 0; i < 5; ++i) {
        Status(STATUS_FAIL);  // from the start, every FAIL is a lost result
    }
    clock.sleeps = 0;
    Status(STATUS_FAIL);
    EXPECT_EQ(desktop.alerts, 1);
    EXPECT_EQ(clock.sleeps, 0);
    EXPECT_TRUE(Link().Snapshot().alertArmed);
}

TEST_F(DispatcherTest, DiscoveryStepsInOrderAndOnlyOnce) {
    dispatcher.Handle(Reply{OP_DISCOVER, DiscoveryReply{}}, InetAddr("192.168.2.1"));
    EXPECT_EQ(desktop.events, (std::vector<std::string>{"pc+", "tray", "main", "resume"}));
    LinkState s = Link().Snapshot();
    EXPECT_TRUE(s.routerFound);
    EXPECT_EQ(s.routerAddress, "192.168.2.1");
    EXPECT_EQ(s.routerStatus, TEXT_CONNECTED);

    desktop.events.clear();
    dispatcher.Handle(Reply{OP_DISCOVER, DiscoveryReply{}}, InetAddr("192.168.2.99"));
    EXPECT_TRUE(desktop.events.empty());
    EXPECT_EQ(Link().Snapshot().routerAddress, "192.168.2.1");
}

TEST_F(DispatcherTest, RouterInfoOnlyOnceAndFieldsMapped) {
    dispatcher.Handle(Reply{OP_ROUTER_INFO_REPLY, RouterInfoReply{"home", 11, 1, "rt", "ip"}}, 0);
    dispatcher.Handle(Reply{OP_ROUTER_INFO_REPLY, RouterInfoReply{"other", 3, 0, "x", "dhcp"}}, 0);
    const LinkState s = Link().Snapshot();
    EXPECT_EQ(s.networkName, "home");
    EXPECT_EQ(s.tooltipNetworkName, "home");
    EXPECT_EQ(s.channel, "11");
    EXPECT_EQ(s.wepState, TEXT_WEP_ENABLED);
    EXPECT_EQ(s.routerName, "rt");
    EXPECT_EQ(s.connectionType, TEXT_TYPE_IP);
    EXPECT_TRUE(s.infoReceived);
}

// Information replies one after another, each asked for anew: what each leaves shown.
TEST_F(DispatcherTest, RouterInfoSequences) {
    struct Step {
        std::uint8_t wep;
        const char* type;
        const char* wepShown;
        const char* typeShown;
        bool pppoeSeen;
    };
    const Step steps[] = {
        {1, "ppp", TEXT_WEP_ENABLED, TEXT_TYPE_PPPOE, true},
        // A WEP byte other than 0 or 1 leaves the text as it was.
        {2, "ppp", TEXT_WEP_ENABLED, TEXT_TYPE_PPPOE, true},
        {0, "dhcp", TEXT_WEP_DISABLED, TEXT_TYPE_DYNAMIC, true},
        {2, "", TEXT_WEP_DISABLED, TEXT_TYPE_DYNAMIC, true},
        // Once PPPoE was seen it stays seen.
        {0, "ip", TEXT_WEP_DISABLED, TEXT_TYPE_IP, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << int(step.wep) << " " << step.type);
        Link().Update([](LinkState& s) { s.infoReceived = false; });
        dispatcher.Handle(
            Reply{OP_ROUTER_INFO_REPLY, RouterInfoReply{"home", 6, step.wep, "rt", step.type}}, 0);
        const LinkState s = Link().Snapshot();
        EXPECT_EQ(s.wepState, step.wepShown);
        EXPECT_EQ(s.connectionType, step.typeShown);
        EXPECT_EQ(s.pppoeSeen, step.pppoeSeen);
    }
}

TEST_F(DispatcherTest, SettingsReplyFillsPasswordsUnlessApplyInProgress) {
    for (const bool applying : {false, true}) {
        SCOPED_TRACE(applying ? "apply in progress" : "idle");
        Link().Reset();
        desktop.events.clear();
        Link().Update([&](LinkState& s) {
            s.settings.newPassword = "typed";
            s.settings.retypePassword = "typed";
            s.settings.currentPassword = "old";
            s.settings.currentPassword2 = "old";
            s.settings.applyInProgress = applying;
        });
        dispatcher.Handle(Reply{OP_SETTINGS_REPLY, SettingsReply{"secret"}}, 0);
        const LinkState s = Link().Snapshot();
        EXPECT_EQ(s.routerPassword, "secret");
        EXPECT_TRUE(s.settingsReceived);
        if (applying) {
            EXPECT_EQ(s.settings.newPassword, "typed");
            EXPECT_EQ(s.settings.retypePassword, "typed");
            EXPECT_EQ(s.settings.currentPassword, "old");
            EXPECT_EQ(s.settings.currentPassword2, "old");
        } else {
            EXPECT_EQ(s.settings.newPassword, PASSWORD_PLACEHOLDER);
            EXPECT_EQ(s.settings.retypePassword, PASSWORD_PLACEHOLDER);
            EXPECT_EQ(s.settings.currentPassword, "secret");
            EXPECT_EQ(s.settings.currentPassword2, "secret");
            EXPECT_EQ(desktop.events, (std::vector<std::string>{"settings"}));
        }
        // Taken once: a second reply changes nothing.
        dispatcher.Handle(Reply{OP_SETTINGS_REPLY, SettingsReply{"again"}}, 0);
        EXPECT_EQ(Link().Snapshot().routerPassword, "secret");
    }
}

}  // namespace
}  // namespace linkpanel
