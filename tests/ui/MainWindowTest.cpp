#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <atomic>
#include <thread>
#include <vector>

#include "BoxWatcher.h"
#include "platform/TrayIcon.h"
#include "protocol/Datagram.h"
#include "protocol/Receiver.h"
#include "state/Clock.h"
#include "state/LinkState.h"
#include "supervision/Supervision.h"
#include "ui/CLinkPanelDlg.h"
#include "ui/CSettingsDlg.h"
#include "ui/QtDesktop.h"

using namespace linkpanel;

namespace {

// The main window without its start-up sequence, its commands recorded instead of sent, a
// tray host showing its icon unless a test says otherwise.
struct Window {
    CLinkPanelDlg dlg{false};
    std::vector<int> sent;
    bool hosted = true;
    Window() {
        dlg.sendCommand = [this](int selector) { sent.push_back(selector); };
        dlg.trayHosted = [this] { return hosted; };
    }
    QString Text(int id) { return qobject_cast<QLabel*>(dlg.GetDlgItem(id))->text(); }
};

// Runs `during` once the modal loop is up; returns the end code.
int RunModal(CLinkPanelDlg& dlg, std::function<void()> during) {
    QTimer::singleShot(0, during);
    QTimer::singleShot(3000, &dlg, [&dlg] { dlg.EndDialog(-99); });  // a hang would end here
    return dlg.DoModal();
}

// Whatever a test changed of the process-wide record, clock and supervision seams goes back
// here, also when an assertion ended the test early.
class MainWindow : public ::testing::Test {
protected:
    void TearDown() override {
        SetSupervisionPlatform(nullptr);
        SetClock(nullptr);
        Link().Update([](LinkState& s) { s.mainWindow = nullptr; });
        Link().Reset();
    }
};

}  // namespace

TEST_F(MainWindow, InitialPushBlanksEveryBoundLabel) {
    Window w;
    RunModal(w.dlg, [&] {
        for (int id : {IDC_ROUTER_NAME, IDC_NETWORK_NAME, IDC_CHANNEL, IDC_WEP_STATE,
                       IDC_ROUTER_ADDRESS, IDC_LOCAL_ADDRESS, IDC_CONNECTION_TYPE}) {
            EXPECT_EQ(w.Text(id), "") << id;
        }
        w.dlg.EndDialog(IDOK);
    });
}

TEST_F(MainWindow, CloseHidesUntilTheCloseChannelSpoke) {
    Window w;
    bool hiddenByClose = false;
    SeenBox hi;
    const int code = RunModal(w.dlg, [&] {
        w.dlg.close();
        hiddenByClose = !w.dlg.isVisible();
        w.dlg.show();
        AnswerNextBox(hi);
        w.dlg.OnCopyData();
        w.dlg.close();  // now for real
    });
    EXPECT_TRUE(hiddenByClose);
    EXPECT_EQ(code, IDCANCEL);
    EXPECT_TRUE(hi.seen);
    EXPECT_EQ(hi.text, "hi");
    EXPECT_EQ(hi.icon, QMessageBox::Warning);
    EXPECT_EQ(hi.caption, QCoreApplication::applicationName());
    EXPECT_TRUE(Link().Snapshot().exitAllowed);
}

TEST_F(MainWindow, EscapeEndsTheRun) {
    Window w;
    const int code = RunModal(w.dlg, [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&w.dlg, &press);
    });
    EXPECT_EQ(code, IDCANCEL);
}

// A tray double-click and the menu's "Open" ask the router again and show the window.
TEST_F(MainWindow, OpenAsksForRouterInformationAndShows) {
    const std::function<void(CLinkPanelDlg&)> opens[] = {
        [](CLinkPanelDlg& d) { d.OnTrayNotify(MOUSE_LEFT_DOUBLE_CLICK); },
        [](CLinkPanelDlg& d) { d.OnTrayCommand(ID_TRAY_OPEN); }};
    for (const auto& open : opens) {
        Window w;
        Link().Update([](LinkState& s) { s.infoReceived = true; });
        bool shown = false;
        RunModal(w.dlg, [&] {
            w.dlg.hide();
            open(w.dlg);
            shown = w.dlg.isVisible();
            w.dlg.EndDialog(IDOK);
        });
        EXPECT_EQ(w.sent, std::vector<int>{2});
        EXPECT_FALSE(Link().Snapshot().infoReceived);
        EXPECT_TRUE(shown);
        w.sent.clear();
        w.dlg.OnTrayNotify(MOUSE_RIGHT_DOWN);  // the menu is the tray's; nothing is sent
        w.dlg.OnTrayNotify(MOUSE_LEFT_DOWN);
        EXPECT_TRUE(w.sent.empty());
    }
}

// The core's pushes come from worker threads and land on the window thread, 8-bit text
// shown as Latin-1.
TEST_F(MainWindow, DesktopPushesFromAWorkerReachTheControls) {
    Window w;
    w.dlg.show();
    QtDesktop desktop(&w.dlg);
    LinkState s;
    s.routerName = "R\xe9seau";
    s.networkName = "wireless";
    s.channel = "6";
    s.wepState = "Disabled";
    s.routerAddress = "192.168.1.1";
    s.localAddress = "192.168.1.7";
    s.connectionType = "PPPoE";
    s.autoRun = true;
    w.dlg.UpdateData(false);  // as the window's own initialisation leaves it
    w.dlg.SetLinkPicture(LinkPicture::RouterIsp, false);
    std::thread worker([&] {
        desktop.PushMainWindow(s);
        desktop.SetLinkPicture(LinkPicture::PcRouter, true);
    });
    worker.join();
    EXPECT_EQ(w.Text(IDC_ROUTER_NAME), "");  // queued, not yet run
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Text(IDC_ROUTER_NAME), QString::fromUtf8("R\u00e9seau"));
    EXPECT_EQ(w.Text(IDC_NETWORK_NAME), "wireless");
    EXPECT_EQ(w.Text(IDC_CHANNEL), "6");
    EXPECT_EQ(w.Text(IDC_WEP_STATE), "Disabled");
    EXPECT_EQ(w.Text(IDC_ROUTER_ADDRESS), "192.168.1.1");
    EXPECT_EQ(w.Text(IDC_LOCAL_ADDRESS), "192.168.1.7");
    EXPECT_EQ(w.Text(IDC_CONNECTION_TYPE), "PPPoE");
    EXPECT_TRUE(qobject_cast<QCheckBox*>(w.dlg.GetDlgItem(IDC_AUTORUN))->isChecked());
    EXPECT_TRUE(w.dlg.LinkPictureShown(LinkPicture::PcRouter));
    EXPECT_FALSE(w.dlg.LinkPictureShown(LinkPicture::RouterIsp));
    desktop.SetLinkPicture(LinkPicture::PcRouter, false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.dlg.LinkPictureShown(LinkPicture::PcRouter));
    w.dlg.hide();
}

// While the window is hidden, pushes wake nothing; its showing brings the latest fields, and
// a push queued before it hid cannot undo them.
TEST_F(MainWindow, PushesWhileHiddenWaitForTheShowing) {
    Window w;
    QtDesktop desktop(&w.dlg);
    auto push = [&desktop](const char* local) {
        LinkState s;
        s.localAddress = local;
        std::thread([&desktop, s] { desktop.PushMainWindow(s); }).join();
    };
    const QString before = w.Text(IDC_LOCAL_ADDRESS);
    push("10.0.0.5");
    push("192.168.2.10");
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Text(IDC_LOCAL_ADDRESS), before);
    w.dlg.show();
    EXPECT_EQ(w.Text(IDC_LOCAL_ADDRESS), "192.168.2.10");

    push("10.0.0.5");  // queued while shown, not yet run
    w.dlg.hide();
    push("192.168.2.10");
    w.dlg.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Text(IDC_LOCAL_ADDRESS), "192.168.2.10");
    w.dlg.hide();
}

// The alert stays above the windows without taking their input: with it up the tray's
// "Open" shows the main window, the receiver waits, and only the dismissal sends the
// reboot text, six copies.
TEST_F(MainWindow, PppoeAlertLeavesTheWindowsUsable) {
    struct CountingClock : Clock {
        std::chrono::steady_clock::time_point Now() override { return {}; }
        void SleepFor(std::chrono::milliseconds) override { ++sleeps; }
        std::atomic<int> sleeps{0};
    } clock;
    Window w;
    QtDesktop desktop(&w.dlg);
    SetClock(&clock);
    Link().Update([&](LinkState& s) { s.mainWindow = &desktop; });
    ReplyDispatcher dispatcher;
    dispatcher.Handle(Reply{OP_ROUTER_INFO_REPLY, RouterInfoReply{"net", 6, 0, "rt", "ppp"}}, 0);
    std::atomic<bool> returned{false};
    std::thread receiver([&] {
        for (int loss = 1; loss <= 6; ++loss) {  // from the start every FAIL is a loss
            Link().Update([](LinkState& s) {
                s.routerFound = true;
                s.statusReceived = false;
            });
            dispatcher.Handle(Reply{OP_INTERNET_STATUS_REPLY, StatusReply{"FAIL"}}, 0);
        }
        returned = true;
    });
    QMessageBox* alert = nullptr;
    QElapsedTimer waited;
    waited.start();
    while (alert == nullptr && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(t); box != nullptr && box->isVisible()) {
                alert = box;
            }
        }
    }
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(),
              "PPPoE server has no response.\n\nPlease check your DSL connection or reset the DSL "
              "modem.");
    EXPECT_EQ(alert->windowTitle(), "Wavecastor 6851 Control Utility");
    EXPECT_EQ(alert->icon(), QMessageBox::Information);
    EXPECT_EQ(alert->parentWidget(), nullptr);
    EXPECT_TRUE(alert->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the alert blocks the windows";

    w.dlg.hide();
    w.dlg.OnTrayCommand(ID_TRAY_OPEN);
    EXPECT_TRUE(w.dlg.isVisible());
    EXPECT_EQ(w.sent, std::vector<int>{2});
    EXPECT_FALSE(returned);
    EXPECT_EQ(clock.sleeps, 0);

    alert->accept();
    while (!returned && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    receiver.join();
    EXPECT_EQ(clock.sleeps, 6);  // one pause after each reboot copy
    EXPECT_FALSE(Link().Snapshot().alertArmed);
    w.dlg.hide();
}

// Every timer event runs the poll while the router is found, the hide timer's included; the
// hide timer also hides the window, the poll timer does not.
TEST_F(MainWindow, TimerEventsRunThePollWhileTheRouterIsFound) {
    struct Recording : SupervisionPlatform {
        void SendCommandThenSleep(int selector, std::chrono::milliseconds) override {
            sent.push_back(selector);
        }
        void StartThread(std::function<void()> work) override { work(); }
        std::vector<int> sent;
    };
    struct Case {
        int timer;
        bool found;
        bool polls, hides;
    };
    for (const Case c :
         {Case{TIMER_HIDE, true, true, true}, Case{TIMER_HIDE, false, false, true},
          Case{TIMER_POLL, true, true, false}, Case{TIMER_POLL, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "timer " << c.timer << " found " << c.found);
        Recording platform;
        SetSupervisionPlatform(&platform);
        Link().Update([&](LinkState& s) {
            s.routerFound = c.found;
            s.statusReceived = true;
        });
        Window w;
        w.dlg.show();
        w.dlg.OnTimer(c.timer);
        EXPECT_EQ(platform.sent,
                  c.polls ? std::vector<int>{CMD_GET_INTERNET_STATUS} : std::vector<int>{});
        EXPECT_EQ(Link().Snapshot().statusReceived, !c.polls);
        EXPECT_EQ(w.dlg.isVisible(), !c.hides);
        w.dlg.hide();
        SetSupervisionPlatform(nullptr);  // the next row installs its own
        Link().Reset();
    }
}

// While no router is found the poll ticks do nothing, so the first such tick stops the poll
// timer; the find resumes it on its phase (the next tick the timer would have given, at once
// on a tick's very moment), and the first tick after that goes back to the period. A resume
// while it runs changes nothing. Time is the test's own clock.
TEST_F(MainWindow, PollTimerSleepsWhileSearchingAndResumesOnItsPhase) {
    struct Quiet : SupervisionPlatform {
        void SendCommandThenSleep(int, std::chrono::milliseconds) override {}
        void StartThread(std::function<void()>) override {}
    } platform;
    struct ManualClock : Clock {
        std::chrono::steady_clock::time_point Now() override { return now; }
        void SleepFor(std::chrono::milliseconds) override {}
        std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
    } clock;
    SetSupervisionPlatform(&platform);
    SetClock(&clock);
    const struct {
        int foundAfter;  // ms since the timer started
        int interval;    // to the tick the phase gives
    } rows[] = {{50, 5950}, {13234, 4766}, {5999, 1}, {12000, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.foundAfter);
        Link().Reset();
        Window w;
        const auto started = clock.now;
        w.dlg.StartPolls();
        const QTimer& timer = w.dlg.pollTimer();
        ASSERT_TRUE(timer.isActive());
        w.dlg.ResumePolls();
        EXPECT_EQ(timer.interval(), 6000);

        w.dlg.OnTimer(TIMER_HIDE);  // the hide timer's tick leaves the poll timer alone
        EXPECT_TRUE(timer.isActive());
        w.dlg.OnTimer(TIMER_POLL);
        EXPECT_FALSE(timer.isActive());

        clock.now = started + std::chrono::milliseconds(row.foundAfter);
        Link().Update([](LinkState& s) { s.routerFound = true; });
        w.dlg.ResumePolls();
        ASSERT_TRUE(timer.isActive());
        EXPECT_EQ(timer.interval(), row.interval);

        w.dlg.OnTimer(TIMER_POLL);
        EXPECT_TRUE(timer.isActive());
        EXPECT_EQ(timer.interval(), 6000);
    }
}

// The window manager owns the title-bar menu, so the About item is on the window's own
// context menu, after a separator, and opens the About box: reached with the right button,
// the Menu key (which the X platform delivers as a keyboard menu request, then as the key)
// and Shift+F10 (a plain key, sent where a key goes: the focused control, then up). Each
// way opens one menu, from the keyboard with the item selected for Enter; F10 opens none.
TEST_F(MainWindow, ContextMenuOpensTheAboutBox) {
    auto key = [](CLinkPanelDlg& d, Qt::Key k, Qt::KeyboardModifiers m) {
        QKeyEvent press(QEvent::KeyPress, k, m);
        QApplication::sendEvent(d.focusWidget() != nullptr ? d.focusWidget() : &d, &press);
    };
    auto request = [](CLinkPanelDlg& d, QContextMenuEvent::Reason reason) {
        QContextMenuEvent event(reason, QPoint(5, 5), d.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&d, &event);
    };
    struct Way {
        const char* name;
        std::function<void(CLinkPanelDlg&)> press;
        int menus;
        bool selected;  // the item starts selected
    };
    const Way ways[] = {
        {"right button", [&](CLinkPanelDlg& d) { request(d, QContextMenuEvent::Mouse); }, 1, false},
        {"Menu key",
         [&](CLinkPanelDlg& d) {
             request(d, QContextMenuEvent::Keyboard);
             key(d, Qt::Key_Menu, Qt::NoModifier);
         },
         1, true},
        {"Shift+F10", [&](CLinkPanelDlg& d) { key(d, Qt::Key_F10, Qt::ShiftModifier); }, 1, true},
        {"F10", [&](CLinkPanelDlg& d) { key(d, Qt::Key_F10, Qt::NoModifier); }, 0, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Window w;
        QStringList items;
        QString aboutTitle;
        int menus = 0;
        bool inMenu = false, selected = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr || inMenu) {
                return;
            }
            inMenu = true;
            ++menus;
            items.clear();
            for (QAction* a : menu->actions()) {
                items << (a->isSeparator() ? QStringLiteral("-") : a->text());
            }
            QTimer::singleShot(0, [&] {
                for (QWidget* t : QApplication::topLevelWidgets()) {
                    if (t->isVisible() && t->windowTitle() == "About LinkPanel") {
                        aboutTitle = t->windowTitle();
                        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                        QApplication::sendEvent(t, &press);
                    }
                }
            });
            selected = menu->activeAction() != nullptr;
            if (selected) {
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(menu, &enter);
            } else {
                menu->actions().last()->trigger();
                menu->close();
            }
            inMenu = false;
        });
        watch.start(5);
        w.dlg.show();
        w.dlg.activateWindow();
        way.press(w.dlg);
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 50) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        EXPECT_EQ(menus, way.menus);
        if (way.menus > 0) {
            EXPECT_EQ(items, QStringList({"&Notify of Link Changes", "-", "&About LinkPanel..."}));
            EXPECT_EQ(aboutTitle, "About LinkPanel");
            EXPECT_EQ(selected, way.selected);
        }
        w.dlg.hide();
    }
}

// What would withdraw the window into the tray (the hide timer, the close box) minimises it
// while no host shows the icon, so the task list still offers it; opening brings it back
// whole either way.
TEST_F(MainWindow, WithoutATrayHostTheWindowMinimisesInsteadOfHiding) {
    struct Case {
        bool hosted;
        bool byClose;
        bool visible, minimised;
    };
    for (const Case c : {Case{true, false, false, false}, Case{false, false, true, true},
                         Case{true, true, false, false}, Case{false, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "hosted " << c.hosted << " close " << c.byClose);
        Window w;
        w.hosted = c.hosted;
        w.dlg.show();
        if (c.byClose) {
            w.dlg.close();
        } else {
            w.dlg.OnTimer(TIMER_HIDE);
        }
        EXPECT_EQ(w.dlg.isVisible(), c.visible);
        EXPECT_EQ(w.dlg.isMinimized(), c.minimised);
        w.dlg.OnTrayCommand(ID_TRAY_OPEN);
        EXPECT_TRUE(w.dlg.isVisible());
        EXPECT_FALSE(w.dlg.isMinimized());
        w.dlg.hide();
    }
}

// Opening asks for the router's information, five copies 100 ms apart: the window is on
// screen without waiting for them.
TEST_F(MainWindow, OpenDoesNotWaitForTheRequestsCopies) {
    CLinkPanelDlg dlg{false};  // the real sender; with no endpoint open it only paces
    QElapsedTimer opening;
    opening.start();
    dlg.OnTrayNotify(MOUSE_LEFT_DOUBLE_CLICK);
    const qint64 took = opening.elapsed();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_LT(took, 250) << "Open held the window's thread for " << took << " ms";
    dlg.hide();
}

// Every answered poll repeats the same link pictures and tray text; only a change reaches
// the window thread.
TEST_F(MainWindow, RepeatedPictureAndTrayRequestsWakeNothing) {
    Window w;
    QtDesktop desktop(&w.dlg);
    struct MetaCalls : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            count += e->type() == QEvent::MetaCall;
            return false;
        }
    } calls;
    desktop.installEventFilter(&calls);
    auto poll = [&desktop](TrayPicture picture) {
        std::thread([&desktop, picture] {
            desktop.SetLinkPicture(LinkPicture::RouterIsp, true);
            desktop.SetLinkPicture(LinkPicture::PcRouter, true);
            desktop.UpdateTrayIcon(" Router : Connected ", picture);
        }).join();
        QCoreApplication::processEvents();
    };
    poll(TrayPicture::Connected);
    EXPECT_EQ(calls.count, 3);
    poll(TrayPicture::Connected);
    EXPECT_EQ(calls.count, 3);
    poll(TrayPicture::NotConnected);
    EXPECT_EQ(calls.count, 4);
    EXPECT_EQ(w.dlg.tray()->Picture(), TrayPicture::NotConnected);
    EXPECT_TRUE(w.dlg.LinkPictureShown(LinkPicture::RouterIsp));
    EXPECT_TRUE(w.dlg.LinkPictureShown(LinkPicture::PcRouter));
}

// The settings reply can come while the settings dialog is still opening, before it has
// taken the window's network name and channel: what reaches the dialog through the desktop
// must not put back the fields as they were before the opening (an empty SSID, which "Save
// / Restart" would then send).
TEST_F(MainWindow, SettingsReplyDuringTheOpeningKeepsTheNetworkName) {
    Window w;
    QtDesktop desktop(&w.dlg);
    CSettingsDlg settings;
    desktop.SetSettingsDialog(&settings);
    Link().Update([&](LinkState& s) {
        s.mainWindow = &desktop;
        s.networkName = "wireless";
        s.channel = "6";
    });
    ReplyDispatcher dispatcher;
    // The router answers at once, on the receiver's thread, while the opening goes on.
    settings.sendCommand = [&dispatcher](int) {
        std::thread([&dispatcher] {
            dispatcher.Handle(Reply{OP_SETTINGS_REPLY, SettingsReply{"admin"}}, 0);
        }).join();
    };
    QString ssid, channel;
    // Once the dialog's loop has run what the opening queued.
    QTimer::singleShot(50, [&] {
        ssid = qobject_cast<QLineEdit*>(settings.GetDlgItem(IDC_SSID))->text();
        channel = qobject_cast<QComboBox*>(settings.GetDlgItem(IDC_CHANNEL_LIST))->currentText();
        settings.EndDialog(IDCANCEL);
    });
    settings.DoModal();
    EXPECT_EQ(ssid, "wireless");
    EXPECT_EQ(channel, "6");
    EXPECT_EQ(Link().Snapshot().settings.currentPassword, "admin");
}
