/*
 * Serves and sends the one-line show request over a Unix stream socket. On the running copy,
 * Listen opens a private socket whose notifier drives Accept. Each accepted connection from this
 * user gets a read notifier and a single-shot timer, kept in connections_ by descriptor. Read
 * gathers bytes until a newline, then Answer replies and closes, or Drop closes without a word.
 * Both remove the map entry first, so a later Read or Drop for that descriptor finds nothing and
 * returns. RequestShow is the other end: it connects, writes the request and waits for one short
 * reply line, all under a single deadline.
 */
#include "platform/ActivationChannel.h"

#include <QSocketNotifier>
#include <QTimer>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/PrivateSocket.h"

namespace linkpanel {
namespace {

// With the 255-character token limit, MAX_LINE below comes to 4 + 1 + 255 + 1 = 261 bytes.
constexpr std::string_view VERB = "show";
// "show " + the longest token + "\n".
constexpr size_t MAX_LINE = VERB.size() + 1 + MAX_ACTIVATION_TOKEN + 1;
// A peer has this long to say what it wants; connections at once beyond MAX_CONNECTIONS are
// refused. Only this user can connect, but a stuck program of theirs must not pile them up.
constexpr int REQUEST_TIMEOUT_MS = 2000;
// Counted against connections_, which holds only connections still waiting for their line.
constexpr size_t MAX_CONNECTIONS = 8;

// Accepts 0x21 through 0x7E only, so space and control characters fail, and so does any byte above
// 0x7F where char is signed; a token can never split the line.
bool TokenCharacter(char c) {
    return c > ' ' && c <= '~';
}

// Sends all of `data`, or fails; the peer is a program of this user's that asked for it.
bool SendAll(int fd, std::string_view data) {
    // A short send drops only what went out and loops; EINTR retries; a zero return or any other
    // error gives false, EAGAIN on these non-blocking sockets included. MSG_NOSIGNAL keeps a peer
    // that hung up from raising SIGPIPE.
    while (!data.empty()) {
        const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Waits until `fd` is ready for `events` or the deadline passes.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        // Rounded up, so 0.4 ms left still polls for 1 ms instead of giving up at 0; it is
        // recomputed after each EINTR, so interruptions never stretch the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            return false;
        }
        pollfd p{fd, events, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready > 0) {
            return true;
        }
        // A timeout, or any poll error other than an interrupt, ends the wait as not ready.
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

}  // namespace

std::optional<std::string> ParseShowRequest(std::string_view line) {
    if (line == VERB) {
        return std::string();
    }
    // Anything but "show" alone needs "show", a space and at least one character, 6 bytes, so
    // "show " with an empty token is refused, as is "showx".
    if (line.size() < VERB.size() + 2 || line.substr(0, VERB.size()) != VERB ||
        line[VERB.size()] != ' ') {
        return std::nullopt;
    }
    const std::string_view token = line.substr(VERB.size() + 1);
    // E.g. "show ab" gives "ab", while "show a b" fails, since space is not a token character.
    if (token.size() > MAX_ACTIVATION_TOKEN ||
        !std::all_of(token.begin(), token.end(), TokenCharacter)) {
        return std::nullopt;
    }
    return std::string(token);
}

QString ActivationChannelPath(const QString& name) {
    return QString::fromStdString(RuntimeSocketPath(name.toStdString(), ".show.sock"));
}

ActivationChannel::ActivationChannel(QObject* parent) : QObject(parent) {}

ActivationChannel::~ActivationChannel() {
    for (auto& [fd, connection] : connections_) {
        delete connection.notifier;
        delete connection.timer;
        ::close(fd);
    }
    delete listener_;
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool ActivationChannel::Listen(const QString& name) {
    const int fd = ListenPrivate(ActivationChannelPath(name).toStdString());
    if (fd < 0) {
        return false;
    }
    fd_ = fd;
    listener_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(listener_, &QSocketNotifier::activated, this, &ActivationChannel::Accept);
    return true;
}

void ActivationChannel::Accept() {
    // Drains every waiting connection in one activation; the listening socket is non-blocking, so
    // accept4 fails once the queue is empty.
    for (;;) {
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            return;  // nothing more waiting (or a connection that failed on its way)
        }
        // A connection from another user, or one beyond MAX_CONNECTIONS, is closed unheard, and
        // its peer gets no answer.
        if (!PeerIsThisUser(fd) || connections_.size() >= MAX_CONNECTIONS) {
            ::close(fd);
            continue;
        }
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        connections_[fd] = Connection{notifier, timer, {}};
        connect(notifier, &QSocketNotifier::activated, this, [this, fd] { Read(fd); });
        connect(timer, &QTimer::timeout, this, [this, fd] { Drop(fd); });
        timer->start(REQUEST_TIMEOUT_MS);
        // Tries at once in case the request has already arrived; a connection with nothing yet
        // waits for its notifier.
        Read(fd);
    }
}

void ActivationChannel::Read(int fd) {
    const auto found = connections_.find(fd);
    if (found == connections_.end()) {
        return;
    }
    std::string& line = found->second.line;
    // A line split across several packets builds up in the connection's line over several
    // activations.
    char buffer[MAX_LINE];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        return;
    }
    if (n <= 0) {
        Drop(fd);  // hung up, or failed, before a whole line
        return;
    }
    line.append(buffer, static_cast<size_t>(n));
    const size_t end = line.find('\n');
    // Without a newline the line may still grow, but at 261 bytes it can no longer be valid: the
    // longest valid line, newline included, is exactly that long.
    if (end == std::string::npos) {
        if (line.size() >= MAX_LINE) {
            Drop(fd);
        }
        return;
    }
    // Bytes after the first newline are ignored.
    const std::optional<std::string> token =
        ParseShowRequest(std::string_view(line).substr(0, end));
    // A malformed line is closed without a reply, so the requester gets NoAnswer.
    if (!token) {
        Drop(fd);
        return;
    }
    Answer(fd, *token);
}

// Called only from Read with a descriptor it has just found, so the lookup is not checked here.
void ActivationChannel::Answer(int fd, const std::string& token) {
    // Done with the connection's watchers before the window is shown: that may run events.
    const auto found = connections_.find(fd);
    found->second.notifier->setEnabled(false);
    found->second.notifier->deleteLater();
    found->second.timer->deleteLater();
    connections_.erase(found);
    // With no onShow set, or one that returns false, the answer is "tray".
    const bool shown = onShow && onShow(QString::fromStdString(token));
    // A failed send is ignored, and the descriptor is closed either way.
    SendAll(fd, shown ? "shown\n" : "tray\n");
    ::close(fd);
}

void ActivationChannel::Drop(int fd) {
    const auto found = connections_.find(fd);
    if (found == connections_.end()) {
        return;
    }
    found->second.notifier->setEnabled(false);
    found->second.notifier->deleteLater();
    // Stopped as well as deleted later, so it cannot fire before its deletion.
    found->second.timer->stop();
    found->second.timer->deleteLater();
    connections_.erase(found);
    ::close(fd);
}

// The connect and every wait for the reply share this one deadline, so the whole exchange is
// bounded by `timeout`.
ShowAnswer RequestShow(const QString& name, const QString& token,
                       std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const std::string path = ActivationChannelPath(name).toStdString();
    sockaddr_un address{};
    // An empty path (no runtime directory), or one too long for sun_path with its terminating
    // zero, means there is no channel.
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return ShowAnswer::NoAnswer;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return ShowAnswer::NoAnswer;
    }
    std::string request(VERB);
    const std::string given = token.toStdString();
    // The token goes out only if the whole line would parse. An empty token, or one with a space
    // or over 255 characters, leaves a bare "show", which still asks for the window.
    if (ParseShowRequest(request + ' ' + given)) {
        request += ' ' + given;
    }
    request += '\n';
    std::string reply;
    // A connect that fails at once with EAGAIN then waits for writability until the deadline; any
    // other error leaves it unconnected.
    const bool connected =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
        (errno == EAGAIN && WaitFor(fd, POLLOUT, deadline));
    if (connected && SendAll(fd, request)) {
        char buffer[16];
        // Reads until a newline, 16 bytes, a hang-up or the deadline; both valid replies fit well
        // within 16 bytes.
        while (reply.find('\n') == std::string::npos && reply.size() < sizeof buffer &&
               WaitFor(fd, POLLIN, deadline)) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) {
                break;
            }
            reply.append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    // Only an exact reply counts; a hang-up without one, as after a refused or malformed request,
    // gives NoAnswer.
    if (reply == "shown\n") {
        return ShowAnswer::Shown;
    }
    return reply == "tray\n" ? ShowAnswer::TrayShown : ShowAnswer::NoAnswer;
}

}  // namespace linkpanel
