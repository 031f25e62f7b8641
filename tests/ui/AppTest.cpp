// The way out: once the main window's modal run ends, the windows and the desktop go while
// the workers still run; none of the workers' calls may reach them after that.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "BoxWatcher.h"
#include "app/CLinkPanelApp.h"
#include "state/DesktopOps.h"
#include "state/LinkState.h"
#include "ui/CLinkPanelDlg.h"

using namespace linkpanel;

namespace {

class AppTest : public ::testing::Test {
protected:
    void TearDown() override {
        stop = true;
        for (std::thread& t : workers) {
            t.join();
        }
        Link().Update([](LinkState& s) { s.mainWindow = nullptr; });
        Link().Reset();
    }
    // Every operation a worker makes, alternating, so no request is dropped as a repeat.
    void StartWorkers(int count) {
        for (int i = 0; i < count; ++i) {
            workers.emplace_back([this, i] {
                bool shown = i % 2 == 0;
                while (!stop) {
                    shown = !shown;
                    PushMainWindow();
                    SetLinkPicture(shown ? LinkPicture::PcRouter : LinkPicture::RouterIsp, shown);
                    Link().Update([shown](LinkState& s) {
                        s.ispStatus = shown ? TEXT_CONNECTED : TEXT_NOT_CONNECTED;
                    });
                    ComposeAndUpdateTray();
                    PushSettingsDialog();
                    ++calls;
                }
            });
        }
    }
    std::atomic<bool> stop{false};
    std::atomic<long> calls{0};
    std::vector<std::thread> workers;
};

// Ends the main window's modal run by Escape, or by a close once the close channel has
// spoken (its "hi" box answered).
void EndTheRun(CLinkPanelDlg& window, bool escape) {
    if (escape) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&window, &press);
    } else {
        static SeenBox hi;
        AnswerNextBox(hi);
        window.OnCopyData();
        window.close();
    }
}

}  // namespace

// Under AddressSanitizer a call that reached the freed desktop or window is reported and
// ends the test; with the calls counted, the workers are known to have run on past the end.
TEST_F(AppTest, WorkersReachNothingOnceTheModalRunEnds) {
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "closed for real");
        stop = false;
        CLinkPanelApp app;
        app.runStartup = false;
        app.windowMade = [&](CLinkPanelDlg& window) {
            StartWorkers(3);
            QTimer::singleShot(150, &window, [&window, escape] { EndTheRun(window, escape); });
        };
        EXPECT_FALSE(app.InitInstance());
        EXPECT_EQ(Link().Snapshot().mainWindow, nullptr);
        const long atEnd = calls;
        while (calls < atEnd + 300) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        stop = true;
        for (std::thread& t : workers) {
            t.join();
        }
        workers.clear();
    }
}

// The program ends with the PPPoE alert still up: the receiver waiting on it gets no answer
// (so no reboot goes out), it is not left waiting, and no alert stays behind the program's end.
TEST_F(AppTest, EndingWithTheAlertUpLeavesItUnansweredAndGone) {
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "closed for real");
        std::atomic<bool> returned{false}, answered{true};
        std::thread receiver;
        bool alertSeen = false;
        CLinkPanelApp app;
        app.runStartup = false;
        app.windowMade = [&](CLinkPanelDlg& window) {
            receiver = std::thread([&] {
                answered = ShowPppoeAlert();
                returned = true;
            });
            auto* watch = new QTimer(&window);
            QObject::connect(watch, &QTimer::timeout, &window, [&, watch] {
                if (VisibleAlert() == nullptr) {
                    return;
                }
                watch->stop();
                alertSeen = true;
                EndTheRun(window, escape);
            });
            watch->start(10);
        };
        EXPECT_FALSE(app.InitInstance());
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!returned && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(alertSeen);
        EXPECT_TRUE(returned) << "the receiver still waits on an alert that is gone";
        EXPECT_FALSE(answered);
        EXPECT_EQ(VisibleAlert(), nullptr) << "the alert outlived the program's window";
        if (returned) {
            receiver.join();
        } else {
            receiver.detach();  // it would block the test's end; the failure is reported
        }
    }
}
