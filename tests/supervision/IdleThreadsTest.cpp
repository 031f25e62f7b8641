// The threads the real platform runs the polls and the discovery worker on.
#include "supervision/IdleThreads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace linkpanel {
namespace {

using namespace std::chrono_literals;

// Kept for the life of the test process, as the program keeps its own.
IdleThreads& Threads() {
    static IdleThreads* const threads = new IdleThreads;
    return *threads;
}

std::thread::id RunAndWait(IdleThreads& threads) {
    std::promise<std::thread::id> ran;
    auto id = ran.get_future();
    threads.Run([&ran] { ran.set_value(std::this_thread::get_id()); });
    EXPECT_EQ(id.wait_for(2s), std::future_status::ready);
    return id.get();
}

TEST(IdleThreads, AThreadWhoseWorkHasEndedRunsTheNext) {
    const std::thread::id first = RunAndWait(Threads());
    std::this_thread::sleep_for(50ms);  // back in its wait
    EXPECT_EQ(RunAndWait(Threads()), first);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(RunAndWait(Threads()), first);
}

// Hands over n pieces of work that each wait until all of them have started; true when they
// all did, so none waited behind another.
bool AllRunAtOnce(IdleThreads& threads, int n) {
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    bool released = false;
    for (int i = 0; i < n; ++i) {
        threads.Run([&] {
            std::unique_lock lock(mutex);
            ++started;
            changed.notify_all();
            changed.wait(lock, [&] { return released; });
            --started;
            changed.notify_all();
        });
    }
    std::unique_lock lock(mutex);
    const bool all = changed.wait_for(lock, 2s, [&] { return started == n; });
    released = true;
    changed.notify_all();
    changed.wait(lock, [&] { return started == 0; });  // none still uses this frame
    return all;
}

// A discovery worker runs for as long as the router is missing: a poll handed over while it
// runs, even before a waiting thread has woken for earlier work, must not wait for it.
TEST(IdleThreads, WorkNeverWaitsBehindRunningWork) {
    ASSERT_TRUE(AllRunAtOnce(Threads(), 3));
    std::this_thread::sleep_for(50ms);  // three threads waiting
    EXPECT_TRUE(AllRunAtOnce(Threads(), 6));
}

}  // namespace
}  // namespace linkpanel
