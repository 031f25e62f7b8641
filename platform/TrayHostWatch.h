// Whether the tray host that shows the icon is still there. A host can go away without the
// program being told (a panel that crashed, was killed, or a tray extension switched off);
// the icon then shows nowhere, and a window hidden into it could not be reached again.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace linkpanel {

// A host that goes away and is back, or replaced, within this is no loss: a panel that
// restarts takes about a second.
inline constexpr std::chrono::milliseconds TRAY_HOST_GRACE{3000};

// Told that something about the host may have changed, asks whether a host is there, and
// says when it has been gone for the whole grace period (lost) and when one is there again
// (back). Window thread only.
class TrayHostWatch : public QObject {
    Q_OBJECT
public:
    // Asks whether a host is there and hands the answer to the callback, at once or later
    // from the event loop; an answer still on its way dies with `context`.
    using Ask = std::function<void(QObject* context, std::function<void(bool present)>)>;

    TrayHostWatch(Ask ask, std::chrono::milliseconds grace, QObject* parent = nullptr);

    // Something changed (a name on the bus, a window on the X server): ask again.
    void Changed();
    // False from the moment a loss is confirmed until a host is back.
    bool Present() const { return present_; }

signals:
    void lost();
    void back();

private:
    void AskNow();
    void Answered(bool present);

    Ask ask_;
    QTimer grace_;
    bool present_ = true;
    bool expired_ = false;   // the grace period is over: the next "none" is the loss
    bool asking_ = false;    // an answer is on its way
    bool askAgain_ = false;  // something changed while it was: it may be stale
};

// The watch of a StatusNotifier host on the session bus: the watcher's name changing hands
// or going, and its signals that a host registered or unregistered.
TrayHostWatch* WatchStatusNotifierHost(QObject* parent);

}  // namespace linkpanel
