// What the core asks of the windows and the tray. The core never touches a widget: it
// calls these operations, and the desktop (or a test, or linkwatch) decides what they do.
#pragma once

#include <memory>
#include <string>

#include "state/LinkState.h"

namespace linkpanel {

enum class LinkPicture {
    PcRouter = 1031,   // linkPcRouter
    RouterIsp = 1030,  // linkRouterIsp
};

enum class TrayPicture {
    Connected = 128,
    NotConnected = 175,
};

// Handed to the desktop with the PPPoE alert. Calling it says the user dismissed the alert;
// when the last copy goes without a call (the desktop was taken down with the alert still
// up), the alert counts as never answered. Copies share one answer; any thread may call.
class AlertDismissal {
public:
    struct Answer;
    explicit AlertDismissal(std::shared_ptr<Answer> answer);
    void operator()() const;

private:
    struct Settler;
    std::shared_ptr<Settler> settler_;
};

// Every operation may be called from any thread; an implementation that owns widgets
// marshals to its window thread. The default does nothing, so the core runs headless.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Copy the router-information fields, autoRun and localAddress into the main window.
    virtual void PushMainWindow(const LinkState& /*fields*/) {}
    // Put icon 145 into control 1031 or 1030, or remove it.
    virtual void SetLinkPicture(LinkPicture /*which*/, bool /*shown*/) {}
    // Show the tooltip (already cut to its limit) and the picture on the tray icon.
    virtual void UpdateTrayIcon(const std::string& /*tip*/, TrayPicture /*picture*/) {}
    // Copy the settings dialog's fields into its controls, when it is open.
    virtual void PushSettingsDialog(const SettingsFields& /*fields*/) {}
    // Show the PPPoE no-response alert and return at once; call `dismissed` once the user
    // has dismissed it. The default shows nothing, so the alert is never answered.
    virtual void ShowPppoeAlert(AlertDismissal /*dismissed*/) {}
    // The router has just been found (routerFound is already true): polls have work again.
    // A desktop that stopped its poll timer while none was found, when its ticks did
    // nothing, starts it again on the phase it had, so the polls come when they would have.
    virtual void ResumePolls() {}
};

// The desktop that does nothing, used while no main window is set.
Desktop& NullDesktop();

}  // namespace linkpanel
