// The desktop the core talks to: every operation is carried to the window thread.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "state/Desktop.h"

namespace linkpanel {

class CLinkPanelDlg;

// What the settings dialog offers the core, once it exists.
class SettingsDialogInterface {
public:
    virtual ~SettingsDialogInterface() = default;
    virtual void Push(const SettingsFields& fields) = 0;
};

// Construct on the window thread. Each operation copies its data and queues the work on
// that thread, so none waits for it. The PPPoE alert stays up beside the windows, which
// keep taking input; taking the desktop down closes it unanswered. A push of the main
// window's fields while it is hidden waits, the latest one only, for its showing. The link
// pictures and the tray show the latest request made, whatever order the window thread
// runs the wake-ups in; a request equal to the last one made is dropped: every answered
// poll repeats them, and each would wake the window thread to change nothing. A push of the
// settings dialog pushes the record's fields as they are when the window thread runs it.
class QtDesktop : public QObject, public Desktop {
    Q_OBJECT
public:
    explicit QtDesktop(CLinkPanelDlg* window, QObject* parent = nullptr);
    ~QtDesktop() override;

    void SetSettingsDialog(SettingsDialogInterface* dialog) { settings_ = dialog; }

    void PushMainWindow(const LinkState& fields) override;
    void SetLinkPicture(LinkPicture which, bool shown) override;
    void UpdateTrayIcon(const std::string& tip, TrayPicture picture) override;
    void PushSettingsDialog(const SettingsFields& fields) override;
    void ShowPppoeAlert(AlertDismissal dismissed) override;
    void ResumePolls() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply(const LinkState& fields, std::uint64_t number);  // window thread
    // Window thread: show the latest requests. Invoked by name, so that a request crosses
    // threads only through requestMutex_, a handoff a race detector sees.
    Q_INVOKABLE void ApplyLinkPictures();
    Q_INVOKABLE void ApplyTray();

    CLinkPanelDlg* window_;
    std::mutex pushMutex_;  // guards the four below
    bool windowShown_ = false;
    std::uint64_t pushes_ = 0;
    std::optional<LinkState> waiting_;
    std::uint64_t waitingNumber_ = 0;
    std::uint64_t applied_ = 0;         // window thread only
    std::mutex requestMutex_;           // guards the two below
    std::optional<bool> linkShown_[2];  // PcRouter, RouterIsp: the latest requests
    std::optional<std::pair<std::string, TrayPicture>> trayRequested_;
    std::optional<std::pair<std::string, TrayPicture>> trayShown_;  // window thread only
    SettingsDialogInterface* settings_ = nullptr;  // touched on the window thread only
    QList<QPointer<QMessageBox>> alerts_;          // window thread only
};

}  // namespace linkpanel
