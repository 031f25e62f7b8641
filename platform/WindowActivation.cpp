#include "platform/WindowActivation.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace linkpanel {
namespace {

constexpr char WAYLAND_TOKEN[] = "XDG_ACTIVATION_TOKEN";
constexpr char X_STARTUP_ID[] = "DESKTOP_STARTUP_ID";
// A window that is not on screen by then will not be: the request is dropped.
constexpr int SHOW_TIMEOUT_MS = 5000;

QByteArray keptWaylandToken;
QByteArray keptStartupId;

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

xcb_connection_t* XConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    return c != nullptr && !xcb_connection_has_error(c) ? c : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// The launch's time, which a startup id ends with as "_TIME<n>": the user's click, which the
// window manager weighs against the focus it would take away.
xcb_timestamp_t LaunchTime(const std::string& id) {
    const size_t at = id.rfind("_TIME");
    if (at == std::string::npos) {
        return XCB_CURRENT_TIME;
    }
    char* end = nullptr;
    const unsigned long time = std::strtoul(id.c_str() + at + 5, &end, 10);
    return end != nullptr && *end == '\0' ? static_cast<xcb_timestamp_t>(time) : XCB_CURRENT_TIME;
}

// Startup notification's "remove" message for the launch `id`: a text sent to the root
// window 20 bytes at a time, the first with _NET_STARTUP_INFO_BEGIN.
void EndStartupNotification(xcb_connection_t* c, xcb_window_t root, xcb_window_t window,
                            const std::string& id) {
    std::string message = "remove: ID=\"";
    for (char ch : id) {
        if (ch == '"' || ch == '\\') {
            message += '\\';
        }
        message += ch;
    }
    message += '"';
    message += '\0';
    const xcb_atom_t begin = Atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(c, "_NET_STARTUP_INFO");
    for (size_t at = 0; at < message.size(); at += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = window;
        event.type = at == 0 ? begin : more;
        std::memcpy(event.data.data8, message.data() + at,
                    std::min<size_t>(20, message.size() - at));
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
}

// On X: the window carries the launch's id, the window manager is asked to activate it with
// the launch's time, and the launch's feedback ends.
void ActivateOnX(QWindow* window, const std::string& id) {
    xcb_connection_t* c = XConnection();
    if (c == nullptr) {
        return;
    }
    const auto target = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, target, Atom(c, "_NET_STARTUP_ID"), utf8, 8,
                        id.size(), id.data());
    xcb_client_message_event_t activate{};
    activate.response_type = XCB_CLIENT_MESSAGE;
    activate.format = 32;
    activate.window = target;
    activate.type = Atom(c, "_NET_ACTIVE_WINDOW");
    activate.data.data32[0] = 1;  // from an application
    activate.data.data32[1] = LaunchTime(id);
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&activate));
    EndStartupNotification(c, root, target, id);
    xcb_flush(c);
}

void Activate(QWindow* window, const QString& token) {
    if (token.isEmpty()) {
        window->requestActivate();
    } else if (OnWayland()) {
        // Qt's xdg-shell takes the token from here for the next activation, and removes it.
        qputenv(WAYLAND_TOKEN, token.toUtf8());
        window->requestActivate();
    } else {
        window->requestActivate();
        ActivateOnX(window, token.toStdString());
    }
}

// Activates once the window is exposed, after Qt has drawn it.
class WhenExposed : public QObject {
public:
    WhenExposed(QWindow* window, const QString& token) : QObject(window), token_(token) {
        window->installEventFilter(this);
        QTimer::singleShot(SHOW_TIMEOUT_MS, this, [this] { deleteLater(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window != nullptr && window->isExposed() && !done_) {
            done_ = true;
            QTimer::singleShot(0, window, [window, token = token_] { Activate(window, token); });
            deleteLater();
        }
        return false;
    }

private:
    QString token_;
    bool done_ = false;
};

}  // namespace

void KeepLaunchTokens() {
    keptWaylandToken = qgetenv(WAYLAND_TOKEN);
    keptStartupId = qgetenv(X_STARTUP_ID);
}

QString LaunchToken() {
    return QString::fromUtf8(OnWayland() ? keptWaylandToken : keptStartupId);
}

void ActivateWindow(QWindow* window, const QString& token, bool justShown) {
    if (window == nullptr) {
        return;
    }
    if (justShown && !window->isExposed()) {
        new WhenExposed(window, token);
    } else {
        Activate(window, token);
    }
}

}  // namespace linkpanel
