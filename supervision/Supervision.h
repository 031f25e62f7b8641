// Finding the router and watching that it stays there.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace linkpanel {

// The thread body: one local address per cycle until the receiver has accepted a
// discovery reply. Returns 0 when routerFound is true.
int DiscoveryWorker();

// Starts a discovery worker on a thread of its own, or, when one is still running,
// has it start over from a fresh enumeration; never two cycling side by side.
void StartDiscovery();

// The poll, called on every timer event of the main window, whichever timer fired:
// when routerFound is true it clears statusReceived and starts the status check worker on a
// thread of its own. It never blocks its caller. Returns routerFound: false means the tick
// did nothing, and the ticks to come will do nothing until the desktop's ResumePolls.
bool OnTimerEvent();

struct CheckOutcome {
    int missCount;  // after this check
    bool lost;      // the router is lost: reset the tray and search again
};

// One status check: a reply since the poll clears the count of silent polls; without one it
// counts up to 2, and at 2 (reached now or standing since an earlier loss) the router is
// lost.
CheckOutcome JudgeCheck(bool statusReceived, int missCount);

// One per poll: sends the status request, then 3000 ms after its last copy's pause judges
// whether any status reply came; two checks in a row without one declare the router lost.
int StatusCheckWorker();

// What supervision needs of the protocol and of threads, replaceable so that tests drive
// the state machines without a network. The default calls the real endpoint and sender.
class SupervisionPlatform {
public:
    virtual ~SupervisionPlatform() = default;
    virtual void EnumerateLocalAddresses();
    virtual void CloseEndpoint();
    virtual void OpenEndpoint(const std::string& addressText);
    virtual void SendCommand(int selector);
    // SendCommand, then a sleep of `then` on the core's clock. The real one sleeps the last
    // copy's pause and `then` as one.
    virtual void SendCommandThenSleep(int selector, std::chrono::milliseconds then);
    // Runs work on a thread of normal priority that nobody joins. The real one reuses a
    // thread whose earlier work has ended, so a poll does not create one every time.
    virtual void StartThread(std::function<void()> work);
};

// Installs a platform (nullptr restores the real one). Call while no worker runs.
void SetSupervisionPlatform(SupervisionPlatform* platform);

}  // namespace linkpanel
