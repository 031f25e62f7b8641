// The show request: a second copy of the program, started while this one runs with no tray
// showing its icon (no tray host, or its host gone), asks this one to show its window, and
// hands over the launcher's activation token. A channel of its own beside the close channel,
// whose every message means "close for real": nothing said here is ever taken for that.
//
// Request: one line, "show" or "show TOKEN" (TOKEN 1 to 255 printable ASCII characters, no
// space). Answer: "shown" (the window is shown) or "tray" (a tray shows the icon: the second
// copy says so, as before). Anything else gets no answer and changes nothing.
#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class QSocketNotifier;
class QTimer;

namespace linkpanel {

inline constexpr size_t MAX_ACTIVATION_TOKEN = 255;

// The token of a well-formed request line (without its newline), empty for "show" alone;
// nothing for any other line.
std::optional<std::string> ParseShowRequest(std::string_view line);

// "<runtime directory>/<name>.show.sock", or empty when there is no runtime directory.
QString ActivationChannelPath(const QString& name);

class ActivationChannel : public QObject {
    Q_OBJECT
public:
    explicit ActivationChannel(QObject* parent = nullptr);
    ~ActivationChannel() override;

    // Listens at ActivationChannelPath(name), reachable by this user only; connections from
    // another user are closed unheard. Call it only after the single-instance guard is won.
    bool Listen(const QString& name);

    // Called on a well-formed request with its token (perhaps empty): shows the window and
    // returns true, or returns false when a tray shows the icon.
    std::function<bool(const QString& token)> onShow;

private:
    struct Connection {
        QSocketNotifier* notifier;
        QTimer* timer;  // a peer that says nothing in time is dropped
        std::string line;
    };
    void Accept();
    void Read(int fd);
    void Answer(int fd, const std::string& token);
    void Drop(int fd);

    int fd_ = -1;
    QSocketNotifier* listener_ = nullptr;
    std::map<int, Connection> connections_;
};

enum class ShowAnswer {
    Shown,      // the running copy showed its window
    TrayShown,  // a tray shows the running copy's icon
    NoAnswer,   // no channel, or no answer in time (an older or a hung copy)
};

// The second copy's side: asks the copy that runs under `name` to show its window, handing
// over `token` (dropped when it is not fit to send), and waits at most `timeout`.
ShowAnswer RequestShow(const QString& name, const QString& token,
                       std::chrono::milliseconds timeout);

}  // namespace linkpanel
