// The monitor stays resident for the whole session, so what it needs only while it starts
// should not stay resident with it. Linked into the program alone: the tests that run the
// application object keep the allocator's defaults.
#include <malloc.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

// Before main, so before any thread exists: one heap for every thread. The workers
// allocate little and seldom, but each thread that allocates would otherwise get an arena
// of its own whose pages, once touched, stay resident; the font loader's parse alone left
// about 150 KiB free in one.
const bool oneHeap = mallopt(M_ARENA_MAX, 1) == 1;

// The start's window, tray and font set-up are over by then.
constexpr qint64 START_MS = 1000;

// Memory freed by the start (parsed configuration, first drawings) stays resident in the
// middle of the heap until it is handed back. Done once, when the main thread next goes to
// sleep after the start, inside a wake-up it has anyway.
void ReturnStartMemory() {
    auto* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr) {
        return;
    }
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                                   [clock, connection] {
                                       if (clock->elapsed() < START_MS) {
                                           return;
                                       }
                                       QObject::disconnect(*connection);
                                       malloc_trim(0);
                                   });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ReturnStartMemory)
