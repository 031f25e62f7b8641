#include "supervision/IdleThreads.h"

#include <thread>

namespace linkpanel {

void IdleThreads::Run(std::function<void()> work) {
    {
        std::unique_lock lock(mutex_);
        if (idle_ > 0) {
            --idle_;  // promised to this work, so the next one finds no thread and makes one
            queued_.push_back(std::move(work));
            lock.unlock();
            // Told after the lock is let go: woken under it, the thread would block on the
            // lock at once, and wake a second time to take it.
            wake_.notify_one();
            return;
        }
    }
    std::thread([this, first = std::move(work)]() mutable { Serve(std::move(first)); }).detach();
}

void IdleThreads::Serve(std::function<void()> first) {
    first();
    first = nullptr;  // what the work held is let go before the wait
    for (;;) {
        std::function<void()> next;
        {
            std::unique_lock lock(mutex_);
            ++idle_;
            wake_.wait(lock, [this] { return !queued_.empty(); });
            next = std::move(queued_.front());
            queued_.pop_front();
        }
        next();
    }
}

}  // namespace linkpanel
