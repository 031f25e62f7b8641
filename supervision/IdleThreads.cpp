#include "supervision/IdleThreads.h"

#include <thread>

namespace linkpanel {

void IdleThreads::Run(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        if (idle_ > 0) {
            --idle_;  // promised to this work, so the next one finds no thread and makes one
            queued_.push_back(std::move(work));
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
