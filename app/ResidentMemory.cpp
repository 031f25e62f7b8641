// The monitor stays resident for the whole session, so what it needs only while it starts
// should not stay resident with it. Linked into the program alone: the tests that run the
// application object keep the allocator's defaults.
#include <malloc.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

// Before main, so before any thread exists: one heap for every thread. The workers
// allocate little and seldom, but each thread that allocates would otherwise get an arena
// of its own whose pages, once touched, stay resident; the font loader's parse alone left
// about 150 KiB free in one.
const bool oneHeap = mallopt(M_ARENA_MAX, 1) == 1;

// The start's window, tray and font set-up are over by then.
constexpr qint64 START_MS = 1000;
// Later hand-backs, for what larger passing work freed since (the first replies' change of
// tray picture, a dialog closed): each costs some tens of microseconds.
constexpr qint64 AGAIN_MS = 30000;

// Memory freed by the start (parsed configuration, first drawings) stays resident in the
// middle of the heap until it is handed back. Done when the main thread is about to sleep,
// inside a wake-up it has anyway, never in one of its own.
void ReturnFreedMemory() {
    auto* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr) {
        return;
    }
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto next = std::make_shared<qint64>(START_MS);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                     [clock, next] {
                         const qint64 now = clock->elapsed();
                         if (now < *next) {
                             return;
                         }
                         *next = now + AGAIN_MS;
                         malloc_trim(0);
                     });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ReturnFreedMemory)
