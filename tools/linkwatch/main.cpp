// linkwatch: the monitor's whole cycle in a terminal. Receiver, discovery and a 6000 ms
// poll timer run as in the monitor (or all periods N times shorter, for tests, with
// --periods-divided-by N); every desktop operation is printed as one line:
//   <monotonic seconds> <operation> <details>
// Texts are quoted with C escapes, so a tooltip's line breaks stay on one line. It uses
// this machine's own addresses: run it only inside a private network namespace.
#include <time.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "protocol/Receiver.h"
#include "state/Clock.h"
#include "state/Constants.h"
#include "state/Desktop.h"
#include "state/LinkState.h"
#include "state/Tooltip.h"
#include "supervision/Supervision.h"

namespace linkpanel {
namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

class PrintingDesktop final : public Desktop {
public:
    void PushMainWindow(const LinkState& s) override {
        Print("push-main-window",
              "name=" + Quoted(s.routerName) + " network=" + Quoted(s.networkName) +
                  " channel=" + Quoted(s.channel) + " wep=" + Quoted(s.wepState) +
                  " address=" + Quoted(s.routerAddress) + " local=" + Quoted(s.localAddress) +
                  " type=" + Quoted(s.connectionType) + " autorun=" + (s.autoRun ? "1" : "0"));
    }
    void SetLinkPicture(LinkPicture which, bool shown) override {
        Print("link-picture",
              std::to_string(static_cast<int>(which)) + (shown ? " shown" : " cleared"));
    }
    void UpdateTrayIcon(const std::string& tip, TrayPicture picture) override {
        Print("tray", std::to_string(static_cast<int>(picture)) + " " + Quoted(tip));
    }
    void PushSettingsDialog(const SettingsFields& f) override {
        Print("push-settings", "ssid=" + Quoted(f.ssid) + " channel=" + Quoted(f.channelText));
    }
    void ShowPppoeAlert(AlertDismissal dismissed) override {
        Print("pppoe-alert", "dismissed");
        dismissed();
    }
    void ResumePolls() override {
        std::lock_guard lock(resumeMutex_);
        resumed_ = true;
        resume_.notify_one();
    }

    // Forgets earlier finds; call before the tick that may find the router not found.
    void ArmResume() {
        std::lock_guard lock(resumeMutex_);
        resumed_ = false;
    }
    // Until ResumePolls since the last ArmResume.
    void WaitForResume() {
        std::unique_lock lock(resumeMutex_);
        resume_.wait(lock, [this] { return resumed_; });
    }

    void Print(const char* operation, const std::string& details) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::lock_guard lock(mutex_);
        std::printf("%ld.%06ld %s %s\n", static_cast<long>(now.tv_sec), now.tv_nsec / 1000,
                    operation, details.c_str());
        std::fflush(stdout);
    }

private:
    std::mutex mutex_;
    std::mutex resumeMutex_;
    std::condition_variable resume_;
    bool resumed_ = false;
};

// Every pause of the core shortened by a whole factor, for tests of the cycle's rules that
// would otherwise sit through the real periods; the monitor itself has no such clock.
class FasterClock final : public Clock {
public:
    explicit FasterClock(int factor) : factor_(factor) {}
    std::chrono::steady_clock::time_point Now() override {
        return std::chrono::steady_clock::now();
    }
    void SleepFor(std::chrono::milliseconds period) override {
        std::this_thread::sleep_for(std::chrono::microseconds(period) / factor_);
    }

private:
    int factor_;
};

}  // namespace
}  // namespace linkpanel

int main(int argc, char** argv) {
    using namespace linkpanel;
    int factor = 1;
    if (argc == 3 && std::string(argv[1]) == "--periods-divided-by") {
        factor = std::atoi(argv[2]);
    }
    if ((argc != 1 && argc != 3) || factor < 1 || factor > 10) {
        std::fprintf(stderr,
                     "usage: %s [--periods-divided-by N]\n"
                     "Runs the monitor's discovery, receiver and 6000 ms polls on this machine's\n"
                     "own addresses and prints every desktop operation on stdout. Run it only\n"
                     "inside a private network namespace. For tests, --periods-divided-by N (1 to\n"
                     "10) makes every period and pause N times shorter.\n",
                     argv[0]);
        return 2;
    }
    static FasterClock faster(factor);
    if (factor > 1) {
        SetClock(&faster);
    }
    const auto pollPeriod = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::microseconds(POLL_PERIOD) / factor);
    static PrintingDesktop desktop;
    Link().Update([](LinkState& s) {
        s.mainWindow = &desktop;
        s.autoRun = true;
    });
    desktop.Print("tray-add",
                  "175 " + Quoted(CutTooltip(ComposeInitialTooltip(Link().Snapshot()))));
    StartDiscovery();
    std::thread(ReceiverWorker).detach();
    auto next = std::chrono::steady_clock::now();
    for (;;) {
        next += pollPeriod;
        std::this_thread::sleep_until(next);
        desktop.ArmResume();
        if (!OnTimerEvent()) {
            // The ticks while searching do nothing: sleep through them until the router is
            // found, then go on from the last tick that would have come, on the same phase.
            desktop.WaitForResume();
            next += (std::chrono::steady_clock::now() - next) / pollPeriod * pollPeriod;
        }
    }
}
