// One round of the race between the receiver and a status check worker, shared by the order
// tests of the core (tests/supervision) and of the window thread (tests/ui).
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "protocol/Datagram.h"
#include "protocol/Receiver.h"
#include "state/LinkState.h"
#include "supervision/Supervision.h"

namespace linkpanel {

// The check worker's network and threads: nothing sent, nothing started, no pause.
struct QuietSupervision : SupervisionPlatform {
    void SendCommandThenSleep(int, std::chrono::milliseconds) override {}
    void StartThread(std::function<void()>) override {}
};

// A found router polled once without an answer: the check that comes now declares it lost,
// while the receiver takes the answer `word` (a FAIL before any PASS is a loss at once). Both
// start together and have ended on return.
inline void RaceStatusAgainstCheck(const char* word) {
    Link().Update([](LinkState& s) {
        s.routerFound = true;
        s.statusReceived = false;
        s.missCount = 1;
    });
    std::atomic<int> ready{0};
    auto together = [&ready] {
        ++ready;
        while (ready < 2) {
            std::this_thread::yield();
        }
    };
    std::thread receiver([&] {
        ReplyDispatcher dispatcher;
        together();
        dispatcher.Handle(Reply{OP_INTERNET_STATUS_REPLY, StatusReply{word}}, 0);
    });
    std::thread check([&] {
        together();
        StatusCheckWorker();
    });
    receiver.join();
    check.join();
}

}  // namespace linkpanel
