// Threads kept for reuse: a poll every 6000 ms hands its work to a thread whose earlier work
// has ended, instead of creating and ending a thread each time.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace linkpanel {

class IdleThreads {
public:
    // Runs work on a thread that nobody joins: one waiting for work if there is one, else a
    // new one. Work never waits behind other work. Threads that have run their work wait,
    // without waking, for the next; they are never ended, so an object of this class must
    // outlive every one of them: keep it for the life of the process.
    void Run(std::function<void()> work);

private:
    void Serve(std::function<void()> first);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queued_;
    int idle_ = 0;  // waiting threads with no queued work promised to them
};

}  // namespace linkpanel
