// The sender's pauses, on a clock that records them: merging the last copy's pause with the
// caller's own pause must leave the schedule as it was, one wake-up fewer. No endpoint is
// open, so nothing is sent.
#include <gtest/gtest.h>

#include <vector>

#include "protocol/CommandSender.h"
#include "protocol/Datagram.h"
#include "state/Clock.h"

namespace linkpanel {
namespace {

using std::chrono::milliseconds;

class RecordingClock : public Clock {
public:
    std::chrono::steady_clock::time_point Now() override { return {}; }
    void SleepFor(milliseconds period) override { sleeps.push_back(period.count()); }
    std::vector<long> sleeps;
};

struct ScheduleCase {
    const char* name;
    int selector;
    long then;
    std::vector<long> sleeps;
};

class Sender : public ::testing::Test {
protected:
    void SetUp() override { SetClock(&clock); }
    void TearDown() override { SetClock(nullptr); }
    RecordingClock clock;
};

TEST_F(Sender, TheCallersPauseJoinsTheLastCopysPause) {
    const std::vector<ScheduleCase> cases = {
        {"router information, then the discovery pause",
         CMD_GET_ROUTER_INFO,
         3000,
         {100, 100, 100, 100, 3100}},
        {"status, then the check's delay", CMD_GET_INTERNET_STATUS, 3000, {100, 100, 3100}},
        {"discovery, no pause after", CMD_DISCOVER, 0, {100}},
        {"no copies: the pause alone", 0, 3000, {3000}},
    };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.name);
        clock.sleeps.clear();
        SendCommandThenSleep(c.selector, milliseconds(c.then));
        EXPECT_EQ(clock.sleeps, c.sleeps);
    }
    // SendCommand itself still sleeps after every copy: callers rely on it blocking that long.
    clock.sleeps.clear();
    SendCommand(CMD_GET_ROUTER_INFO);
    EXPECT_EQ(clock.sleeps, (std::vector<long>{100, 100, 100, 100, 100}));
}

}  // namespace
}  // namespace linkpanel
