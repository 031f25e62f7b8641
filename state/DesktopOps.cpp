#include "state/DesktopOps.h"

#include <condition_variable>
#include <mutex>
#include <optional>

#include "state/Tooltip.h"

namespace linkpanel {

namespace {

// Counts the calls under way into the record's desktop. Its mutex is taken before the
// record's, never after, so reading the pointer and counting the caller are one step.
struct LeaseGate {
    std::mutex mutex;
    std::condition_variable released;
    int leases = 0;
};

LeaseGate& Gate() {
    static LeaseGate gate;
    return gate;
}

// Threads read a picture or the tray from the record and hand it to the desktop as one
// step under this lock, so the desktop's last request of each is the record's last state:
// a thread that read the record earlier cannot hand over its older picture after a later
// one. Taken before the lease gate's mutex and the record's, never after.
std::mutex& PictureOrder() {
    static std::mutex order;
    return order;
}

}  // namespace

Desktop& NullDesktop() {
    static Desktop nothing;
    return nothing;
}

DesktopLease CurrentDesktop() {
    LeaseGate& gate = Gate();
    std::lock_guard lock(gate.mutex);
    Desktop* desktop = Link().Update([](LinkState& s) { return s.mainWindow; });
    if (desktop != nullptr) {
        ++gate.leases;
    }
    return DesktopLease(desktop);
}

DesktopLease::~DesktopLease() {
    if (desktop_ == nullptr) {
        return;
    }
    LeaseGate& gate = Gate();
    std::lock_guard lock(gate.mutex);
    if (--gate.leases == 0) {
        gate.released.notify_all();
    }
}

Desktop* DesktopLease::operator->() const {
    return desktop_ != nullptr ? desktop_ : &NullDesktop();
}

void DetachMainWindow() {
    LeaseGate& gate = Gate();
    std::unique_lock lock(gate.mutex);
    Link().Update([](LinkState& s) { s.mainWindow = nullptr; });
    gate.released.wait(lock, [&gate] { return gate.leases == 0; });
}

struct AlertDismissal::Answer {
    std::mutex mutex;
    std::condition_variable settled;
    std::optional<bool> dismissed;

    void Settle(bool value) {
        std::lock_guard lock(mutex);
        if (!dismissed) {
            dismissed = value;
            settled.notify_all();
        }
    }
    bool Wait() {
        std::unique_lock lock(mutex);
        settled.wait(lock, [this] { return dismissed.has_value(); });
        return *dismissed;
    }
};

// Shared by every copy of one dismissal: the last copy to go settles an unanswered alert.
struct AlertDismissal::Settler {
    explicit Settler(std::shared_ptr<Answer> a) : answer(std::move(a)) {}
    Settler(const Settler&) = delete;
    Settler& operator=(const Settler&) = delete;
    ~Settler() { answer->Settle(false); }
    std::shared_ptr<Answer> answer;
};

AlertDismissal::AlertDismissal(std::shared_ptr<Answer> answer)
    : settler_(std::make_shared<Settler>(std::move(answer))) {}

void AlertDismissal::operator()() const {
    settler_->answer->Settle(true);
}

void PushMainWindow() {
    CurrentDesktop()->PushMainWindow(Link().Snapshot());
}

void SetLinkPicture(LinkPicture which, bool shown) {
    std::lock_guard order(PictureOrder());
    Link().Update([&](LinkState& s) {
        (which == LinkPicture::PcRouter ? s.linkPcRouter : s.linkRouterIsp) = shown;
    });
    CurrentDesktop()->SetLinkPicture(which, shown);
}

void ComposeAndUpdateTray() {
    std::lock_guard order(PictureOrder());
    const LinkState s = Link().Snapshot();
    CurrentDesktop()->UpdateTrayIcon(CutTooltip(ComposeTooltip(s)), TrayPictureFor(s.ispStatus));
}

void PushSettingsDialog() {
    CurrentDesktop()->PushSettingsDialog(Link().Update([](LinkState& s) { return s.settings; }));
}

bool ShowPppoeAlert() {
    auto answer = std::make_shared<AlertDismissal::Answer>();
    // The lease ends before the wait: an alert left up must not hold the window's end.
    CurrentDesktop()->ShowPppoeAlert(AlertDismissal(answer));
    return answer->Wait();
}

}  // namespace linkpanel
