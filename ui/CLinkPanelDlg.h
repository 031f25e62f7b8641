// The main window, dialog 102: the link pictures, the router's information, the tray's
// events, the two timers, and the start-up sequence in its initialisation.
#pragma once

#include <QTimer>
#include <chrono>
#include <functional>
#include <string>

#include "state/Constants.h"
#include "state/Desktop.h"
#include "state/LinkAnnouncer.h"
#include "state/LinkState.h"
#include "ui/CDialog.h"

namespace linkpanel {

class TrayIcon;
class CloseChannel;
class ActivationChannel;
class Announcement;
class DesktopNotifications;

class CLinkPanelDlg : public CDialog {
    Q_OBJECT
public:
    // With runStartup false the start-up sequence is left out (no guard, no tray host,
    // no workers), so the window's own behaviour can be driven alone.
    explicit CLinkPanelDlg(bool runStartup = true);
    ~CLinkPanelDlg() override;

    // The bound fields, exchanged in this order by DoDataExchange.
    struct Fields {
        std::string networkName, routerName, channel, wepState, routerAddress, localAddress;
        bool autoRun = false;
        std::string connectionType;
    };
    Fields& fields() { return fields_; }
    // Copies the bound fields out of the record and pushes them into the controls.
    void PushFrom(const LinkState& s);
    void SetLinkPicture(LinkPicture which, bool shown);
    bool LinkPictureShown(LinkPicture which) const;

    TrayIcon* tray() const { return tray_; }
    bool exitAllowed() const { return exitAllowed_; }

    // How commands reach the router; tests replace it to see the calls.
    std::function<void(int)> sendCommand;
    // Runs the settings dialog; empty until it exists.
    std::function<void()> SettingsDialog;
    // Shows the troubleshooting tips; unset, a dialog of its own is made for each showing.
    std::function<void()> TipsDialog;
    // Whether a tray host shows the icon, so that hiding the window leaves a way back;
    // tests replace it.
    std::function<bool()> trayHosted;
    // Shows a desktop bubble for the links (LinkPicture numbers) with these texts; tests
    // replace it. Unset, the desktop's notifications are asked.
    std::function<void(const QList<int>& links, const QString& summary, const QString& body,
                       bool connected)>
        postNotification;
    // Whether link changes are told unprompted (the user's remembered choice).
    bool notificationsWanted = true;
    // The state of a link as it is told: "PC to router link: connected" and the like.
    QString LinkText(LinkPicture which) const;
    // The time changes of both links in a row are gathered in, to be told together.
    static constexpr int ANNOUNCE_GATHER_MS = 150;

    // The handlers, public so the tray and tests can reach them.
    void OnTrayNotify(int mouseMessage);
    void OnTrayCommand(int id);
    void OnCopyData();  // the close channel's message
    void OnTrayHostLost();
    // A second copy asks for the window (its launcher's token given): shown unless a tray
    // shows the icon, which the answer says.
    bool OnShowRequest(const QString& token);
    void OnOptions();
    void OnTips();
    void OnAbout();
    void OnTimer(int id);
    // The poll timer's start, in the start-up sequence. A tick that finds no router stops it
    // (the ticks to come would do nothing); ResumePolls, once the router is found, starts it
    // again on the phase it had, so that the polls come when they would have.
    void StartPolls();
    void ResumePolls();
    const QTimer& pollTimer() const { return pollTimer_; }

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnClose() override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Open();
    void Withdraw();
    void NameForReaders();
    void DescribeLink(LinkPicture which);
    void Summarise();
    void Announce();
    void SetNotificationsWanted(bool wanted);
    void RunStartup();

    Fields fields_;
    bool runStartup_;
    bool exitAllowed_ = false;
    bool hideOnShow_ = false;
    TrayIcon* tray_ = nullptr;
    CloseChannel* channel_ = nullptr;
    ActivationChannel* activation_ = nullptr;
    QIcon linkIcon_;  // icon 145, made when a link is first shown
    LinkAnnouncer announcer_;
    QList<LinkPicture> toAnnounce_;
    QTimer announceTimer_;
    Announcement* announcement_ = nullptr;
    DesktopNotifications* notifications_ = nullptr;  // made at the first bubble
    QTimer hideTimer_;
    QTimer pollTimer_;
    std::chrono::steady_clock::time_point pollStart_;  // the poll timer's first start
    bool polling_ = false;                             // StartPolls has run
};

}  // namespace linkpanel
