#include "platform/TrayIcon.h"

#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QMenu>
#include <QTextDocument>

#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "platform/TrayHostWatch.h"
#include "res/Pictures.h"
#include "res/Templates.h"

namespace linkpanel {
namespace {

// How long a question to the bus may take; a watcher that has not answered by then counts
// as none for now, and is asked again.
constexpr int ASK_TIMEOUT = 1000;

const QString WATCHER_SERVICE = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WATCHER_PATH = QStringLiteral("/StatusNotifierWatcher");

xcb_connection_t* XConnection() {
    if (!qGuiApp) {
        return nullptr;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The screen of the display we were started on.
int DefaultScreen() {
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &screen)) {
        screen = 0;
    }
    std::free(host);
    return screen;
}

xcb_atom_t AtomReply(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t value = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(atom);
    return value;
}

xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* c, const std::string& name) {
    return xcb_intern_atom(c, 0, name.size(), name.c_str());
}

std::string TraySelectionName() {
    return "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen());
}

// The selection an XEmbed tray manager owns, _NET_SYSTEM_TRAY_S<screen>; found once.
xcb_atom_t traySelection = XCB_ATOM_NONE;

// Whether an XEmbed tray manager owns the selection. One round trip to the X server (two
// the first time).
bool XEmbedHostPresent() {
    xcb_connection_t* c = XConnection();
    if (!c || xcb_connection_has_error(c)) {
        return false;
    }
    if (traySelection == XCB_ATOM_NONE) {
        traySelection = AtomReply(c, AskAtom(c, TraySelectionName()));
        if (traySelection == XCB_ATOM_NONE) {
            return false;
        }
    }
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, traySelection), nullptr);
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

// A watcher that is there but did not answer in time: its answer is still to be had.
bool TimedOut(const QDBusPendingCall& call) {
    const QDBusError::ErrorType type = call.error().type();
    return type == QDBusError::NoReply || type == QDBusError::Timeout;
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

// Adds StructureNotify to what Qt's connection selects on `window`, taking nothing of it
// away: the mask is per client, and Qt's own is in it.
void SelectStructureNotify(xcb_connection_t* c, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    if (reply && !(reply->your_event_mask & XCB_EVENT_MASK_STRUCTURE_NOTIFY)) {
        const uint32_t mask = reply->your_event_mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }
    std::free(reply);
}

// Hears an XEmbed tray manager that starts: it takes the selection and announces that with a
// MANAGER client message to the root window, which reaches every client that selected
// StructureNotify there; and, once one shows the icon, the end of that manager's window.
// Lives on Qt's own X connection, so it costs no thread and no poll.
class TrayIcon::ManagerListener : public QAbstractNativeEventFilter {
public:
    ManagerListener(xcb_connection_t* c, TrayIcon* tray) : c_(c), tray_(tray) {
        const std::string selectionName = TraySelectionName();
        const int screenNumber = DefaultScreen();
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
            xcb_screen_next(&screens);
        }
        if (screens.rem == 0) {
            return;
        }
        const xcb_window_t root = screens.data->root;
        // All three questions go out before the first answer is read: one round trip.
        const xcb_intern_atom_cookie_t manager = AskAtom(c, "MANAGER");
        const xcb_intern_atom_cookie_t selection = traySelection == XCB_ATOM_NONE
                                                       ? AskAtom(c, selectionName)
                                                       : xcb_intern_atom_cookie_t{0};
        const xcb_get_window_attributes_cookie_t attributes = xcb_get_window_attributes(c, root);
        manager_ = AtomReply(c, manager);
        if (traySelection == XCB_ATOM_NONE) {
            traySelection = AtomReply(c, selection);
        }
        xcb_get_window_attributes_reply_t* reply =
            xcb_get_window_attributes_reply(c, attributes, nullptr);
        // The mask is per client: add to what Qt's connection selects on the root, never
        // take anything of it away.
        if (reply && !(reply->your_event_mask & XCB_EVENT_MASK_STRUCTURE_NOTIFY)) {
            const uint32_t mask = reply->your_event_mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(c);
        }
        std::free(reply);
        if (manager_ != XCB_ATOM_NONE && traySelection != XCB_ATOM_NONE) {
            qGuiApp->installNativeEventFilter(this);
            installed_ = true;
        }
    }
    ~ManagerListener() override {
        if (installed_ && qGuiApp) {
            qGuiApp->removeNativeEventFilter(this);
        }
    }
    ManagerListener(const ManagerListener&) = delete;
    ManagerListener& operator=(const ManagerListener&) = delete;

    // The manager that owns the selection now: its window's end is heard from now on.
    void WatchOwner() {
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, traySelection), nullptr);
        owner_ = owner != nullptr ? owner->owner : xcb_window_t{XCB_WINDOW_NONE};
        std::free(owner);
        if (owner_ != XCB_WINDOW_NONE) {
            SelectStructureNotify(c_, owner_);
        }
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & 0x7f;
        bool news = false;
        if (kind == XCB_CLIENT_MESSAGE) {
            const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
            news = client->format == 32 && client->type == manager_ &&
                   client->data.data32[1] == traySelection;
        } else if (kind == XCB_DESTROY_NOTIFY) {
            news = owner_ != XCB_WINDOW_NONE &&
                   reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == owner_;
        }
        if (news) {
            // Not from inside Qt's event dispatch: the icon made on the answer talks to the
            // X server itself, and Qt's tray code must first see the same message.
            QMetaObject::invokeMethod(
                tray_, [tray = tray_] { tray->OnTrayManagerEvent(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    xcb_connection_t* c_;
    TrayIcon* tray_;
    xcb_window_t owner_ = XCB_WINDOW_NONE;
    xcb_atom_t manager_ = XCB_ATOM_NONE;
    bool installed_ = false;
};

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
        QAction* action = menu_->addAction(QCoreApplication::translate(MENU_CONTEXT, item.text));
        connect(action, &QAction::triggered, this, [this, id] { emit command(id); });
    }
}

// The icon goes before the menu it shows.
TrayIcon::~TrayIcon() {
    StopListening();
    delete icon_;
}

bool TrayIcon::IsShown() const {
    if (!icon_ || !icon_->isVisible() || (hostWatch_ && !hostWatch_->Present())) {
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
    // The first answer is waited for: Add comes before the window is first shown, and an
    // answer taken from the event loop would come only after the window's first paint, the
    // icon with it.
    LookForHost(true);
    if (!icon_) {
        // No host yet: from now on the program is told when one comes, and asks once more,
        // for one that came after that answer. Nothing of this delays an icon whose host
        // is already there.
        Listen();
        LookForHost(false);
    }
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
    StopListening();
    delete hostWatch_;
    hostWatch_ = nullptr;
    if (!icon_) {
        return;
    }
    // Hiding tears the icon down at once: the XEmbed window is destroyed (then flushed
    // here), the D-Bus item's name is released with a blocking call.
    icon_->hide();
    SyncWithXServer();
}

void TrayIcon::Listen() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        // A watcher that comes (or changes hands) may bring its host along; one that is
        // there without a host says when its host registers.
        busWatch_ = new QDBusServiceWatcher(WATCHER_SERVICE, bus,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(busWatch_, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString&, const QString&, const QString& newOwner) {
                    if (!newOwner.isEmpty()) {
                        LookForHost(false);
                    }
                });
        // From any sender: naming the watcher would cost a blocking look-up of its owner,
        // and a stray signal costs one question.
        bus.connect(QString(), WATCHER_PATH, WATCHER_SERVICE,
                    QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(OnHostRegistered()));
    }
    if (xcb_connection_t* c = XConnection(); c && !xcb_connection_has_error(c)) {
        managers_ = std::make_unique<ManagerListener>(c, this);
    }
}

void TrayIcon::StopListening() {
    managers_.reset();
    if (!busWatch_) {
        return;
    }
    delete busWatch_;
    busWatch_ = nullptr;
    QDBusConnection::sessionBus().disconnect(QString(), WATCHER_PATH, WATCHER_SERVICE,
                                             QStringLiteral("StatusNotifierHostRegistered"), this,
                                             SLOT(OnHostRegistered()));
}

void TrayIcon::OnHostRegistered() {
    LookForHost(false);
}

// An XEmbed tray manager came, or the one showing the icon went.
void TrayIcon::OnTrayManagerEvent() {
    if (!icon_) {
        LookForHost(false);
        return;
    }
    if (hostWatch_ && managers_) {
        managers_->WatchOwner();  // the new manager's, if one came
        hostWatch_->Changed();
    }
}

// Qt chooses its tray backend once per process, at the first tray call, so that call waits
// until a host is there. A StatusNotifier host is preferred, as Qt itself does.
void TrayIcon::LookForHost(bool wait) {
    if (icon_ || removed_ || !added_) {
        return;
    }
    if (asking_) {
        askAgain_ = true;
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
    // Later questions, each on news of a host, leave the window's thread free.
    asking_ = true;
    askAgain_ = false;
    auto* pending = new QDBusPendingCallWatcher(Ask(bus), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                asking_ = false;
                Answered(HostRegistered(*call));
                // A watcher too slow to answer is still there to be asked.
                if (askAgain_ || TimedOut(*call)) {
                    LookForHost(false);
                }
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
    StopListening();
    backend_ = backend;
    icon_ = new QSystemTrayIcon(this);
    icon_->setContextMenu(menu_.get());
    connect(icon_, &QSystemTrayIcon::activated, this, &TrayIcon::OnActivated);
    Apply();
    icon_->show();
    WatchHost();
}

// Qt keeps its backend for the process's life and gives the icon to the next host of that
// kind by itself; what it does not say is that there is none.
void TrayIcon::WatchHost() {
    if (backend_ == TrayBackend::StatusNotifier) {
        hostWatch_ = WatchStatusNotifierHost(this);
    } else {
        xcb_connection_t* c = XConnection();
        if (!c || xcb_connection_has_error(c)) {
            return;
        }
        hostWatch_ = new TrayHostWatch(
            [](QObject*, const std::function<void(bool)>& answer) { answer(XEmbedHostPresent()); },
            TRAY_HOST_GRACE, this);
        managers_ = std::make_unique<ManagerListener>(c, this);
        managers_->WatchOwner();
    }
    connect(hostWatch_, &TrayHostWatch::lost, this, &TrayIcon::hostLost);
    connect(hostWatch_, &TrayHostWatch::back, this, &TrayIcon::hostBack);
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
