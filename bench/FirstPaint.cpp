// first-paint: starts a program and reports, in milliseconds from just before its exec, when
// its main window was first drawn and when its tray icon first appeared.
//   first-paint [--window x11|sway|none] [--icon xembed|sni] [--follow] TITLE CLASS PROGRAM
//               [ARGS...]
// prints "WINDOW_MS ICON_MS" ("-" if not seen within 10 s), then ends the program (TERM, KILL
// after 2 s). Everything it listens to is in place before the fork, so nothing is missed.
//   --window x11   the first DAMAGE on the program's top-level window named TITLE (default)
//   --window sway  sway's "new" window event for a window of the program's (see SwayWindow)
//   --window none  no window is waited for ("-")
//   --icon xembed  the first DAMAGE on a window of class CLASS ("-": any) once a tray host has
//                  taken it in (default)
//   --icon sni     the tray host's StatusNotifierItemRegistered for an item of the program's
//   --follow       (xembed) after the first line, "<monotonic s> icon" for every later drawing
//                  on the docked icon, until the program ends or first-paint is told to stop
// "The program's" means the child's pid or one of its descendants', so a wrapper that execs
// or forks the real program is measured as that program.
#include <dbus/dbus.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kWaitMs = 10000;

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

volatile sig_atomic_t stopAsked = 0;
void AskStop(int) {
    stopAsked = 1;
}

// True when PID is ROOT or one of its descendants (walked up through /proc).
bool DescendsFrom(long pid, pid_t root) {
    for (int depth = 0; pid > 1 && depth < 32; ++depth) {
        if (pid == root) {
            return true;
        }
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        const std::size_t close = line.rfind(')');  // the command may hold spaces and ')'
        if (close == std::string::npos) {
            return false;
        }
        char state = 0;
        long parent = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %ld", &state, &parent) != 2) {
            return false;
        }
        pid = parent;
    }
    return false;
}

// --- X: drawing seen through DAMAGE ------------------------------------------------------

std::string Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
    if (!reply) {
        return {};
    }
    std::string value(static_cast<const char*>(xcb_get_property_value(reply)),
                      static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    return value;
}

bool HasProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr);
    const bool has = reply && reply->type != XCB_ATOM_NONE;
    std::free(reply);
    return has;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

xcb_window_t Parent(xcb_connection_t* c, xcb_window_t w) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    const xcb_window_t parent = tree ? tree->parent : xcb_window_t{XCB_WINDOW_NONE};
    std::free(tree);
    return parent;
}

class XWatch {
public:
    // Selects window creation on the root, to look for the main window (WINDOW) and the docked
    // icon (ICON); false (with a message) when that is not possible.
    bool Open(bool window, bool icon) {
        watchWindow_ = window;
        watchIcon_ = icon;
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_)) {
            std::fprintf(stderr, "first-paint: no X display\n");
            return false;
        }
        damage_ = xcb_get_extension_data(c_, &xcb_damage_id);
        if (!damage_ || !damage_->present) {
            std::fprintf(stderr, "first-paint: the X server has no DAMAGE extension\n");
            return false;
        }
        std::free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        wmName_ = Atom(c_, "_NET_WM_NAME");
        wmState_ = Atom(c_, "WM_STATE");
        const std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &rootEvents);
        // The selection is in place before the program can make its first window.
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        return true;
    }
    ~XWatch() {
        if (c_) {
            xcb_disconnect(c_);
        }
    }
    int Fd() const { return xcb_get_file_descriptor(c_); }
    // The followed icon's drawings stamped so far, as lines; they go out after the first line.
    std::string TakeFollowed() { return std::exchange(followed_, {}); }

    // Handles every queued event; sets windowMs / iconMs (from START) when first seen, and
    // with FOLLOW stamps each later drawing on the icon (see TakeFollowed).
    void Drain(const std::string& title, const std::string& cls, double start, double& windowMs,
               double& iconMs, bool follow) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
            const double now = NowMs();
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Every window the program makes is watched from its creation on.
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                xcb_damage_create(c_, xcb_generate_id(c_), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(c_);
            } else if (type == damage_->first_event + XCB_DAMAGE_NOTIFY) {
                Drawn(reinterpret_cast<xcb_damage_notify_event_t*>(event), now, title, cls, start,
                      windowMs, iconMs, follow);
            }
            std::free(event);
        }
    }

private:
    void Drawn(const xcb_damage_notify_event_t* drawn, double now, const std::string& title,
               const std::string& cls, double start, double& windowMs, double& iconMs,
               bool follow) {
        const xcb_window_t w = drawn->drawable;
        bool keep = false;  // leave the damage in place: no more reports wanted from it
        if (w == followedIcon_) {
            const long us = static_cast<long>(now * 1e3);
            char line[64];
            std::snprintf(line, sizeof(line), "%ld.%06ld icon\n", us / 1000000, us % 1000000);
            followed_ += line;
        } else {
            const std::string wmClass = Property(c_, w, XCB_ATOM_WM_CLASS);
            const bool ours = cls == "-" || wmClass.compare(0, cls.size() + 1, cls + '\0') == 0;
            // A tray host has taken the window in: it is no longer the root's child, and no
            // window manager manages it (one that reparents a top-level into its frame gives
            // it WM_STATE). The icon may carry the program's title too.
            const bool docked = Parent(c_, w) != root_ && !HasProperty(c_, w, wmState_);
            const bool named =
                Property(c_, w, wmName_) == title || Property(c_, w, XCB_ATOM_WM_NAME) == title;
            if (watchWindow_ && windowMs < 0 && named && !docked) {
                windowMs = now - start;
                keep = true;
            } else if (watchIcon_ && iconMs < 0 && ours && docked) {
                iconMs = now - start;
                keep = !follow;
                followedIcon_ = follow ? w : xcb_window_t{XCB_WINDOW_NONE};
            }
        }
        if (!keep) {
            // Not the drawing looked for yet (a tray icon may paint before it is docked), or
            // a followed icon: clear the damage so that the next drawing is reported too.
            xcb_damage_subtract(c_, drawn->damage, XCB_NONE, XCB_NONE);
            xcb_flush(c_);
        }
    }

    xcb_connection_t* c_ = nullptr;
    const xcb_query_extension_reply_t* damage_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_window_t followedIcon_ = XCB_WINDOW_NONE;
    bool watchWindow_ = false;
    bool watchIcon_ = false;
    xcb_atom_t wmName_ = XCB_ATOM_NONE;
    xcb_atom_t wmState_ = XCB_ATOM_NONE;
    std::string followed_;
};

// --- sway: the window's mapping, from its IPC -------------------------------------------
// sway announces a window ("change": "new") from its map handler, and wlroots maps an xdg
// toplevel (and an Xwayland surface) on the first commit that carries a buffer: the client
// has drawn its first frame and handed it over, and sway shows it from its next output frame
// on. Earlier stages (the toplevel's creation, its first configure) send no window event.
// Checked against the client's own protocol log: the event follows its first commit with an
// attached buffer, not the bare commit that asks for the first configure.

class SwayWindow {
public:
    bool Open() {
        const char* path = std::getenv("SWAYSOCK");
        if (!path || !*path) {
            std::fprintf(stderr, "first-paint: SWAYSOCK is not set\n");
            return false;
        }
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path, sizeof(address.sun_path) - 1);
        if (fd_ < 0 || connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            std::fprintf(stderr, "first-paint: cannot reach sway at %s\n", path);
            return false;
        }
        const std::string subscribe = "[\"window\"]";
        std::string message = "i3-ipc";
        const std::uint32_t header[2] = {static_cast<std::uint32_t>(subscribe.size()), 2};
        message.append(reinterpret_cast<const char*>(header), sizeof(header));
        message += subscribe;
        if (write(fd_, message.data(), message.size()) != static_cast<ssize_t>(message.size())) {
            return false;
        }
        // The reply to SUBSCRIBE: the subscription holds from here on.
        std::string payload;
        std::uint32_t type = 0;
        while (!Next(type, payload)) {
            if (!Fill()) {
                std::fprintf(stderr, "first-paint: sway closed the connection\n");
                return false;
            }
        }
        if (type != 2 || payload.find("true") == std::string::npos) {
            std::fprintf(stderr, "first-paint: sway refused the subscription: %s\n",
                         payload.c_str());
            return false;
        }
        // From here on reads take only what is there: the caller polls several sources.
        return fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK) == 0;
    }
    ~SwayWindow() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    int Fd() const { return fd_; }

    // Reads what is there; true once a new window of CHILD's has been announced.
    bool NewWindowOf(pid_t child) {
        while (Fill()) {
        }
        std::string payload;
        std::uint32_t type = 0;
        while (Next(type, payload)) {
            constexpr std::uint32_t kWindowEvent = 0x80000003;
            if (type == kWindowEvent && Value(payload, "change") == "\"new\"" &&
                DescendsFrom(std::atol(Value(payload, "pid").c_str()), child)) {
                return true;
            }
        }
        return false;
    }

private:
    bool Fill() {
        char chunk[8192];
        const ssize_t n = read(fd_, chunk, sizeof(chunk));
        if (n <= 0) {
            return false;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
        return true;
    }
    // Takes one whole message off the buffer: "i3-ipc", u32 length, u32 type, payload.
    bool Next(std::uint32_t& type, std::string& payload) {
        constexpr std::size_t kHeader = 6 + 8;
        if (buffer_.size() < kHeader) {
            return false;
        }
        std::uint32_t length = 0;
        std::memcpy(&length, buffer_.data() + 6, sizeof(length));
        std::memcpy(&type, buffer_.data() + 10, sizeof(type));
        if (buffer_.size() < kHeader + length) {
            return false;
        }
        payload = buffer_.substr(kHeader, length);
        buffer_.erase(0, kHeader + length);
        return true;
    }
    // The raw value after the first "KEY": in JSON, up to the next ',' or '}'. The window
    // event of a new window has one container without children, so the first is its own.
    static std::string Value(const std::string& json, const std::string& key) {
        std::size_t at = json.find('"' + key + '"');
        if (at == std::string::npos) {
            return {};
        }
        at = json.find(':', at);
        if (at == std::string::npos) {
            return {};
        }
        at = json.find_first_not_of(" \t\n", at + 1);
        const std::size_t end = json.find_first_of(",}", at);
        if (at == std::string::npos || end == std::string::npos) {
            return {};
        }
        return json.substr(at, json.find_last_not_of(" \t\n", end - 1) + 1 - at);
    }

    int fd_ = -1;
    std::string buffer_;
};

// --- the session bus: the tray host's registration of the item ---------------------------

class ItemRegistration {
public:
    bool Open() {
        DBusError error;
        dbus_error_init(&error);
        bus_ = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
        if (bus_) {
            dbus_connection_set_exit_on_disconnect(bus_, FALSE);
            // With an error to fill this waits for the bus's answer: the match holds from here.
            dbus_bus_add_match(bus_,
                               "type='signal',interface='org.kde.StatusNotifierWatcher',"
                               "member='StatusNotifierItemRegistered'",
                               &error);
        }
        if (dbus_error_is_set(&error)) {
            std::fprintf(stderr, "first-paint: session bus: %s\n", error.message);
            dbus_error_free(&error);
            return false;
        }
        return dbus_connection_get_unix_fd(bus_, &fd_) != 0;
    }
    ~ItemRegistration() {
        if (bus_) {
            dbus_connection_close(bus_);
            dbus_connection_unref(bus_);
        }
    }
    int Fd() const { return fd_; }

    // Reads what is there; true once the host has announced an item of CHILD's, with the
    // moment the announcement was read in AT.
    bool RegisteredBy(pid_t child, double& at) {
        dbus_connection_read_write(bus_, 0);
        while (DBusMessage* message = dbus_connection_pop_message(bus_)) {
            const double now = NowMs();
            const char* service = nullptr;
            const bool registered = dbus_message_is_signal(message, "org.kde.StatusNotifierWatcher",
                                                           "StatusNotifierItemRegistered") &&
                                    dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING,
                                                          &service, DBUS_TYPE_INVALID);
            // The argument is "NAME" or "NAME/PATH"; the name may be unique or well-known.
            const std::string name =
                registered ? std::string(service).substr(0, std::string(service).find('/'))
                           : std::string();
            dbus_message_unref(message);
            if (!name.empty() && DescendsFrom(ProcessOf(name), child)) {
                at = now;
                return true;
            }
        }
        return false;
    }

private:
    long ProcessOf(const std::string& name) {
        DBusMessage* call =
            dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                         "org.freedesktop.DBus", "GetConnectionUnixProcessID");
        const char* arg = name.c_str();
        dbus_message_append_args(call, DBUS_TYPE_STRING, &arg, DBUS_TYPE_INVALID);
        DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus_, call, 2000, nullptr);
        dbus_message_unref(call);
        dbus_uint32_t pid = 0;
        if (reply) {
            dbus_message_get_args(reply, nullptr, DBUS_TYPE_UINT32, &pid, DBUS_TYPE_INVALID);
            dbus_message_unref(reply);
        }
        return static_cast<long>(pid);
    }

    DBusConnection* bus_ = nullptr;
    int fd_ = -1;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: first-paint [--window x11|sway|none] [--icon xembed|sni] [--follow] "
                 "TITLE CLASS PROGRAM [ARGS...]\n");
    return 2;
}

bool Alive(pid_t child) {
    return waitpid(child, nullptr, WNOHANG) == 0;
}

void EndProgram(pid_t child) {
    kill(child, SIGTERM);
    for (int i = 0; i < 200 && Alive(child); ++i) {
        usleep(10000);
    }
    if (Alive(child)) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

std::string Shown(double ms) {
    return ms < 0 ? std::string("-") : std::to_string(static_cast<long>(ms + 0.5));
}

}  // namespace

int main(int argc, char** argv) {
    std::string window = "x11";
    std::string icon = "xembed";
    bool follow = false;
    int arg = 1;
    for (; arg < argc && std::strncmp(argv[arg], "--", 2) == 0; ++arg) {
        const std::string option = argv[arg];
        if (option == "--follow") {
            follow = true;
        } else if ((option == "--window" || option == "--icon") && arg + 1 < argc) {
            (option == "--window" ? window : icon) = argv[++arg];
        } else {
            return Usage();
        }
    }
    const bool knownWindow = window == "x11" || window == "sway" || window == "none";
    const bool knownIcon = icon == "xembed" || icon == "sni";
    if (argc - arg < 3 || !knownWindow || !knownIcon || (follow && icon != "xembed")) {
        return Usage();
    }
    const std::string title = argv[arg];
    const std::string cls = argv[arg + 1];
    char** program = argv + arg + 2;

    XWatch x;
    SwayWindow sway;
    ItemRegistration sni;
    const bool useX = window == "x11" || icon == "xembed";
    if ((useX && !x.Open(window == "x11", icon == "xembed")) ||
        (window == "sway" && !sway.Open()) || (icon == "sni" && !sni.Open())) {
        return 1;
    }
    struct sigaction stop {};
    stop.sa_handler = AskStop;
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGINT, &stop, nullptr);

    const double start = NowMs();
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGTERM, SIG_DFL);
        signal(SIGINT, SIG_DFL);
        execvp(program[0], program);
        _exit(127);
    }
    double windowMs = -1;
    double iconMs = -1;
    bool windowDone = window == "none";
    std::vector<pollfd> fds;
    if (useX) {
        fds.push_back({x.Fd(), POLLIN, 0});
    }
    if (window == "sway") {
        fds.push_back({sway.Fd(), POLLIN, 0});
    }
    if (icon == "sni") {
        fds.push_back({sni.Fd(), POLLIN, 0});
    }
    auto wait = [&] {
        poll(fds.data(), fds.size(), 100);
        if (useX) {
            x.Drain(title, cls, start, windowMs, iconMs, follow);
        }
        double at = 0;
        if (window == "sway" && windowMs < 0 && sway.NewWindowOf(child)) {
            windowMs = NowMs() - start;
        }
        if (icon == "sni" && iconMs < 0 && sni.RegisteredBy(child, at)) {
            iconMs = at - start;
        }
    };
    while (!stopAsked && Alive(child) && NowMs() - start < kWaitMs) {
        windowDone = windowDone || windowMs >= 0;
        if (windowDone && iconMs >= 0) {
            break;
        }
        wait();
    }
    std::printf("%s %s\n", Shown(windowMs).c_str(), Shown(iconMs).c_str());
    std::fflush(stdout);
    if (follow && iconMs >= 0) {
        for (;;) {
            std::fputs(x.TakeFollowed().c_str(), stdout);
            std::fflush(stdout);
            if (stopAsked || !Alive(child)) {
                break;
            }
            wait();
        }
    }
    if (Alive(child)) {
        EndProgram(child);
    }
    return 0;
}
