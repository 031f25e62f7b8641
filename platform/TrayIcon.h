// The notification-area icon: one icon, two pictures, a tooltip, mouse events and menu 165.
#pragma once

#include <QObject>
#include <QString>
#include <QSystemTrayIcon>

#include <map>
#include <memory>
#include <optional>

#include "res/Ids.h"
#include "state/Desktop.h"
#include "state/Tooltip.h"

class QDBusServiceWatcher;
class QMenu;

namespace linkpanel {

class TrayHostWatch;

inline constexpr int TRAY_ICON_ID = 128;
inline constexpr int TRAY_MENU_ID = 165;

// The two ways a Linux tray host shows our icon; they deliver mouse events differently.
enum class TrayBackend {
    XEmbed,          // an X11 window embedded in the host
    StatusNotifier,  // the D-Bus StatusNotifierItem protocol
};

// The mouse message a Qt activation stands for, or 0 when it stands for none. An XEmbed tray
// gives Trigger on every press and DoubleClick after a second one: only the double-click
// opens. A StatusNotifier host never delivers DoubleClick: its activation (Trigger) opens.
int MouseMessageFor(QSystemTrayIcon::ActivationReason reason, TrayBackend backend);

// Asks the session bus, without waiting, whether a StatusNotifier host is there; the first
// TrayIcon::Add takes the answer. Asked at start, before the windows are made, the round trip
// runs while they are. Window thread only.
void AskTrayHostAhead();

// Every member is called on the window thread.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(QObject* parent = nullptr);
    ~TrayIcon() override;

    // Shows picture 175 with this tip (already cut to its limit), as soon as a tray host exists.
    void Add(const QString& initialTip);
    // Picture and tip (already cut). Before a host exists the last values are kept
    // and shown when the icon appears; after Remove() nothing happens.
    void Modify(linkpanel::TrayPicture picture, const QString& tip);
    // The icon is gone from the host when this returns; later Add/Modify calls do nothing.
    void Remove();

    // Whether the icon has been handed to a tray host that is still there (for XEmbed, one
    // round trip to the X server), and which kind of host that is. A host gone for less
    // than TRAY_HOST_GRACE still counts: it may be restarting.
    bool IsShown() const;
    TrayBackend Backend() const { return backend_; }
    // The picture last asked for, shown or still waiting for a host.
    TrayPicture Picture() const { return picture_; }

signals:
    void notify(int mouseMessage);  // MOUSE_LEFT_DOUBLE_CLICK opens, MOUSE_RIGHT_DOWN: menu
    void command(int id);           // ID_TRAY_OPEN, ID_TRAY_EXIT
    // The host that showed the icon has been gone for TRAY_HOST_GRACE, and none took its
    // place: the icon shows nowhere. Then a host is there again and shows it.
    void hostLost();
    void hostBack();

private slots:
    // The StatusNotifier watcher's signal that a host has registered with it.
    void OnHostRegistered();

private:
    class ManagerListener;

    void Listen();
    void StopListening();
    void OnTrayManagerEvent();
    void LookForHost(bool wait);
    void Answered(bool statusNotifierHost);
    void HostFound(TrayBackend backend);
    void WatchHost();
    void Apply();
    void OnActivated(QSystemTrayIcon::ActivationReason reason);

    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon* icon_ = nullptr;  // created only once a host exists
    // While no host is there: told when a StatusNotifier watcher or its host comes, and when
    // an XEmbed tray manager announces itself; nothing is asked in between.
    QDBusServiceWatcher* busWatch_ = nullptr;
    std::unique_ptr<ManagerListener> managers_;
    // Once the icon is shown: whether its host is still there.
    TrayHostWatch* hostWatch_ = nullptr;
    TrayBackend backend_ = TrayBackend::XEmbed;
    TrayPicture picture_ = TrayPicture::NotConnected;
    QString tip_;
    // What the icon shows now: a poll that changes nothing leaves the icon alone, since
    // setting a picture repaints it and setting a text signals the host.
    std::optional<TrayPicture> shownPicture_;
    std::optional<QString> shownTip_;
    std::map<TrayPicture, QIcon> icons_;  // each picture made once, with its renderings
    bool added_ = false;
    bool removed_ = false;
    bool asking_ = false;    // a D-Bus question about the watcher is on its way
    bool askAgain_ = false;  // something changed while it was: its answer may be stale
};

}  // namespace linkpanel
