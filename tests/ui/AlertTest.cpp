// The PPPoE alert comes from the receiver whatever the user is doing: with any dialog of the
// program open, the alert must take the user's answer. Driven through the window system's
// input path, where a window that a modal dialog blocks loses its clicks.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <functional>
#include <thread>

#include "BoxWatcher.h"
#include "app/CLinkPanelApp.h"
#include "state/DesktopOps.h"
#include "state/LinkState.h"
#include "ui/CLinkPanelDlg.h"
#include "ui/CSettingsDlg.h"

using namespace linkpanel;

namespace {

template <class F>
bool Within(int ms, F condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return condition();
}

// Ends whatever modal window is up, the newest first, as its own Cancel or OK would.
void CloseModals() {
    while (QWidget* top = QApplication::activeModalWidget()) {
        if (auto* box = qobject_cast<QMessageBox*>(top)) {
            box->accept();
        } else if (auto* dialog = qobject_cast<CDialog*>(top)) {
            dialog->EndDialog(IDCANCEL);
        } else {
            top->close();
        }
        QCoreApplication::processEvents();
    }
}

class AlertTest : public ::testing::Test {
protected:
    void TearDown() override {
        Link().Update([](LinkState& s) { s.mainWindow = nullptr; });
        Link().Reset();
    }
};

}  // namespace

TEST_F(AlertTest, PppoeAlertIsAnsweredWhateverDialogIsOpen) {
    struct Case {
        const char* name;
        std::function<void(CLinkPanelDlg&)> open;
        const char* top;  // the caption of the window on top once open
        // A step in the settings dialog that leads on to the window on top.
        std::function<void(CSettingsDlg&)> inSettings;
    };
    const Case cases[] = {
        {"settings", [](CLinkPanelDlg& w) { w.OnOptions(); }, "Settings", nullptr},
        {"password confirmation", [](CLinkPanelDlg& w) { w.OnOptions(); }, "Input Password",
         [](CSettingsDlg& s) { s.OnSaveRestart(); }},
        {"a message box of the settings", [](CLinkPanelDlg& w) { w.OnOptions(); }, "Error",
         [](CSettingsDlg& s) {
             qobject_cast<QLineEdit*>(s.GetDlgItem(IDC_NEW_PASSWORD))->setText("a");
             qobject_cast<QLineEdit*>(s.GetDlgItem(IDC_RETYPE_PASSWORD))->setText("b");
             s.OnSaveRestart();
         }},
        {"About", [](CLinkPanelDlg& w) { w.OnAbout(); }, "About LinkPanel", nullptr},
        {"tips", [](CLinkPanelDlg& w) { w.OnTips(); }, "TroubleShooting Tips", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool reachedTop = false, alertShown = false, answered = false;
        bool stepped = false, busy = false;
        std::atomic<bool> workerDone{false};
        std::atomic<bool> dismissed{false};
        std::thread worker;
        CLinkPanelApp app;
        app.runStartup = false;
        app.windowMade = [&](CLinkPanelDlg& window) {
            // Watches the window on top: leads on to the one wanted, then raises the alert
            // from a worker, as the receiver does, and clicks its OK.
            auto* driver = new QTimer(&window);
            QObject::connect(driver, &QTimer::timeout, [&, driver] {
                QWidget* top = QApplication::activeModalWidget();
                if (busy || top == nullptr) {
                    return;
                }
                if (top->windowTitle() != c.top) {
                    auto* settings = qobject_cast<CSettingsDlg*>(top);
                    if (settings != nullptr && c.inSettings && !stepped) {
                        stepped = true;
                        QTimer::singleShot(0, settings,
                                           [&c, settings] { c.inSettings(*settings); });
                    }
                    return;
                }
                busy = true;
                driver->stop();
                reachedTop = true;
                worker = std::thread([&] {
                    dismissed = ShowPppoeAlert();
                    workerDone = true;
                });
                alertShown = Within(3000, [] { return VisibleAlert() != nullptr; });
                if (QMessageBox* alert = VisibleAlert()) {
                    QAbstractButton* ok = alert->button(QMessageBox::Ok);
                    QTest::mouseClick(alert->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                      ok->mapTo(alert, ok->rect().center()));
                    answered = Within(2000, [&] { return workerDone.load(); });
                    if (!answered) {
                        alert->accept();  // the click never reached it; let the worker go
                    }
                }
                Within(2000, [&] { return workerDone.load(); });
                CloseModals();
                window.EndDialog(IDOK);
            });
            QTimer::singleShot(0, &window, [&window, &c, driver] {
                driver->start(10);
                c.open(window);
            });
        };
        app.InitInstance();
        if (worker.joinable()) {
            worker.join();
        }
        EXPECT_TRUE(reachedTop);
        EXPECT_TRUE(alertShown);
        EXPECT_TRUE(answered) << "the alert took no click with this dialog open";
        EXPECT_TRUE(dismissed);
    }
}
