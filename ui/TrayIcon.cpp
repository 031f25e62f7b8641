#include "ui/TrayIcon.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QMenu>
#include <QTextDocument>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "res/Pictures.h"
#include "res/Templates.h"

namespace linkpanel {
namespace {

// How long a question to the bus may take; a watcher that has not answered by then counts
// as none, and the next poll asks again.
constexpr int ASK_TIMEOUT = 1000;

xcb_connection_t* XConnection() {
    if (!qGuiApp) {
        return nullptr;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Whether an XEmbed tray manager owns the selection _NET_SYSTEM_TRAY_S<screen>. One round
// trip to the X server (two the first time), cheap enough to ask once a second.
bool XEmbedHostPresent() {
    xcb_connection_t* c = XConnection();
    if (!c || xcb_connection_has_error(c)) {
        return false;
    }
    static xcb_atom_t selection = XCB_ATOM_NONE;
    if (selection == XCB_ATOM_NONE) {
        int screen = 0;
        char* host = nullptr;
        int display = 0;
        if (!xcb_parse_display(nullptr, &host, &display, &screen)) {
            screen = 0;
        }
        std::free(host);
        const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(screen);
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, name.size(), name.c_str()), nullptr);
        if (!atom) {
            return false;
        }
        selection = atom->atom;
        std::free(atom);
    }
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    if (!owner) {
        return false;
    }
    const bool owned = owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return owned;
}

// Whether the StatusNotifier watcher has a host, asked without waiting.
QDBusPendingCall Ask(QDBusConnection& bus) {
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << QStringLiteral("org.kde.StatusNotifierWatcher")
        << QStringLiteral("IsStatusNotifierHostRegistered");
    ask.setAutoStartService(false);
    return bus.asyncCall(ask, ASK_TIMEOUT);
}

// Set by AskTrayHostAhead, taken by the first Add; window thread only.
std::optional<QDBusPendingCall> askedAhead;

// The watcher's answer: true only when it says a host is registered; an error (no watcher,
// or none within the time allowed) counts as no host.
bool HostRegistered(const QDBusPendingReply<QDBusVariant>& reply) {
    return !reply.isError() && reply.value().variant().toBool();
}

// Makes sure every request queued on Qt's X connection (the icon window's destruction) has
// been carried out by the server before the process may end.
void SyncWithXServer() {
    xcb_connection_t* c = XConnection();
    if (!c || xcb_connection_has_error(c)) {
        return;
    }
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

}  // namespace

void AskTrayHostAhead() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && !askedAhead) {
        askedAhead = Ask(bus);
    }
}

int MouseMessageFor(QSystemTrayIcon::ActivationReason reason, TrayBackend backend) {
    switch (reason) {
        case QSystemTrayIcon::DoubleClick:
            return MOUSE_LEFT_DOUBLE_CLICK;
        case QSystemTrayIcon::Trigger:
            return backend == TrayBackend::StatusNotifier ? MOUSE_LEFT_DOUBLE_CLICK : 0;
        case QSystemTrayIcon::Context:
            return MOUSE_RIGHT_DOWN;
        case QSystemTrayIcon::MiddleClick:
        case QSystemTrayIcon::Unknown:
            break;
    }
    return 0;
}

TrayIcon::TrayIcon(QObject* parent) : QObject(parent), menu_(std::make_unique<QMenu>()) {
    // The menu is built once; the tray shows it on a context request.
    for (const MenuItemTemplate& item : TrayMenuTemplate().items) {
        if (item.id == 0) {
            menu_->addSeparator();
            continue;
        }
        const int id = item.id;
        QAction* action = menu_->addAction(QString::fromLatin1(item.text));
        connect(action, &QAction::triggered, this, [this, id] { emit command(id); });
    }
    watch_ = new QTimer(this);
    watch_->setInterval(1000);
    connect(watch_, &QTimer::timeout, this, [this] { Poll(false); });
}

// The icon goes before the menu it shows.
TrayIcon::~TrayIcon() {
    delete icon_;
}

bool TrayIcon::IsShown() const {
    if (!icon_ || !icon_->isVisible()) {
        return false;
    }
    // An XEmbed tray that went away took the icon with it until another one comes.
    return backend_ != TrayBackend::XEmbed || XEmbedHostPresent();
}

void TrayIcon::Add(const QString& initialTip) {
    if (added_ || removed_) {
        return;
    }
    added_ = true;
    picture_ = TrayPicture::NotConnected;
    tip_ = initialTip;
    watch_->start();
    // The first answer is waited for: Add comes before the window is first shown, and an
    // answer taken from the event loop would come only after the window's first paint, the
    // icon with it.
    Poll(true);
}

void TrayIcon::Modify(TrayPicture picture, const QString& tip) {
    if (removed_) {
        return;
    }
    picture_ = picture;
    tip_ = tip;
    if (icon_) {
        Apply();
    }
}

void TrayIcon::Remove() {
    if (removed_) {
        return;
    }
    removed_ = true;
    watch_->stop();
    if (!icon_) {
        return;
    }
    // Hiding tears the icon down at once: the XEmbed window is destroyed (then flushed
    // here), the D-Bus item's name is released with a blocking call.
    icon_->hide();
    SyncWithXServer();
}

// Qt chooses its tray backend once per process, at the first tray call, so that call waits
// until a host is there. A StatusNotifier host is preferred, as Qt itself does.
void TrayIcon::Poll(bool wait) {
    if (icon_ || removed_ || !added_ || asking_) {
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Without a session bus only an XEmbed tray can serve, so Qt's own check locks
        // nothing out; it keeps the tray it found for the icon's showing, which then asks the
        // X server nothing more.
        if (QSystemTrayIcon::isSystemTrayAvailable()) {
            HostFound(TrayBackend::XEmbed);
        }
        return;
    }
    if (wait) {
        // The question asked ahead, if any, has had the window's making to be answered.
        QDBusPendingCall call = askedAhead ? *std::exchange(askedAhead, std::nullopt) : Ask(bus);
        call.waitForFinished();
        Answered(HostRegistered(call));
        return;
    }
    // Later questions, once a second while no host is there, leave the window's thread free.
    asking_ = true;
    auto* pending = new QDBusPendingCallWatcher(Ask(bus), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                asking_ = false;
                Answered(HostRegistered(*call));
            });
}

void TrayIcon::Answered(bool statusNotifierHost) {
    if (icon_ || removed_) {
        return;
    }
    if (statusNotifierHost) {
        HostFound(TrayBackend::StatusNotifier);
    } else if (XEmbedHostPresent()) {
        HostFound(TrayBackend::XEmbed);
    }
}

void TrayIcon::HostFound(TrayBackend backend) {
    watch_->stop();
    backend_ = backend;
    icon_ = new QSystemTrayIcon(this);
    icon_->setContextMenu(menu_.get());
    connect(icon_, &QSystemTrayIcon::activated, this, &TrayIcon::OnActivated);
    Apply();
    icon_->show();
}

void TrayIcon::Apply() {
    if (shownPicture_ != picture_) {
        QIcon& icon = icons_[picture_];
        if (icon.isNull()) {
            icon = IconResource(static_cast<int>(picture_));
        }
        icon_->setIcon(icon);
        shownPicture_ = picture_;
    }
    if (shownTip_ == tip_) {
        return;
    }
    shownTip_ = tip_;
    QString tip = tip_;
    // The XEmbed tooltip is a Qt tooltip, which takes a text that looks like markup as
    // markup; a network name such as "<b>" must still show as it is.
    if (backend_ == TrayBackend::XEmbed && Qt::mightBeRichText(tip)) {
        tip = QStringLiteral("<p style='white-space:pre'>") +
              tip.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) + QStringLiteral("</p>");
    }
    icon_->setToolTip(tip);
}

// Re-entrant: a StatusNotifier host delivers activations even while a modal box is open, so
// this only forwards; it keeps no state across the emit.
void TrayIcon::OnActivated(QSystemTrayIcon::ActivationReason reason) {
    const int message = MouseMessageFor(reason, backend_);
    if (message != 0) {
        emit notify(message);
    }
}

}  // namespace linkpanel
