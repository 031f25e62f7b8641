// ReceiverWorker: takes every datagram on the current endpoint, keeps the replies meant
// for this computer and turns them into changes of the link state, tray and windows.
#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string_view>

#include "protocol/Datagram.h"

namespace linkpanel {

// What the Internet status judgement keeps between results: the receiver's own failure
// count and the record's alert count, armed flag and whether PPPoE was seen.
struct StatusCounters {
    int failCount = 2;  // a FAIL before any PASS counts as a loss at once
    unsigned alertCount = 0;
    bool alertArmed = true;
    bool pppoeSeen = false;
};

struct StatusOutcome {
    StatusCounters counters;  // after this result
    // The router-ISP link as this result shows it (picture and ispStatus "Connected" or
    // "Not connected"); empty for a word that is neither "PASS" nor "FAIL".
    std::optional<bool> ispShown;
    bool alert = false;  // the PPPoE alert fires
};

// One "PASS"/"FAIL" result: a PASS shows the link and re-arms the alert; a FAIL after a
// PASS is tolerated once; the second in a row is a loss, and the sixth loss in a row with
// PPPoE seen and the alert armed fires it. Any other word changes nothing.
StatusOutcome JudgeStatus(std::string_view word, StatusCounters counters);

// The dispatcher, with the receiver's own failed-status counter.
class ReplyDispatcher {
public:
    // One accepted reply; sourceAddress is the sender's IPv4 address in network order.
    void Handle(const Reply& reply, std::uint32_t sourceAddress);
    int failCount() const { return failCount_; }

private:
    int failCount_ = StatusCounters{}.failCount;
};

// Receives until stop is requested. While no endpoint is open it waits for one.
void RunReceiver(std::stop_token stop);

// The thread body started once at start-up; never returns.
[[noreturn]] void ReceiverWorker();

}  // namespace linkpanel
