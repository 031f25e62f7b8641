/*
 * Implements TrayHostWatch and its StatusNotifier variant. Changed funnels into AskNow, which
 * keeps at most one question out and marks a change that arrives meanwhile so the stale answer is
 * dropped and the question asked again. Answered turns answers into signals: "present" cancels the
 * grace timer and emits back after a loss, while "none" starts the timer and only a "none" after
 * it expires emits lost. WatchStatusNotifierHost supplies a D-Bus Ask and calls Changed on the
 * watcher's owner changes and its host signals.
 */
#include "platform/TrayHostWatch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

#include <utility>

namespace linkpanel {
namespace {

const QString WATCHER_SERVICE = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WATCHER_PATH = QStringLiteral("/StatusNotifierWatcher");
// A watcher that has not answered by then counts as none.
constexpr int ASK_TIMEOUT = 1000;

// Relays the watcher's signals, which QDBusConnection::connect delivers to a slot by name.
class HostSignals : public QObject {
    Q_OBJECT
public:
    // The relay is a child of the watch, so watch_ outlives every call to OnHostSignal.
    explicit HostSignals(TrayHostWatch* watch) : QObject(watch), watch_(watch) {}
public slots:
    void OnHostSignal() { watch_->Changed(); }

private:
    TrayHostWatch* watch_;
};

}  // namespace

TrayHostWatch::TrayHostWatch(Ask ask, std::chrono::milliseconds grace, QObject* parent)
    : QObject(parent), ask_(std::move(ask)) {
    grace_.setSingleShot(true);
    grace_.setInterval(grace);
    connect(&grace_, &QTimer::timeout, this, [this] {
        // Re-asks at expiry: only a "none" heard after the full grace period confirms the loss.
        expired_ = true;
        AskNow();
    });
}

void TrayHostWatch::Changed() {
    AskNow();
}

void TrayHostWatch::AskNow() {
    if (asking_) {
        askAgain_ = true;
        return;
    }
    asking_ = true;
    askAgain_ = false;
    // The callback may answer synchronously, as the XEmbed ask does, so asking_ must be set before
    // the call.
    ask_(this, [this](bool present) {
        asking_ = false;
        if (askAgain_) {
            AskNow();
            return;
        }
        Answered(present);
    });
}

void TrayHostWatch::Answered(bool present) {
    if (present) {
        grace_.stop();
        expired_ = false;
        if (!present_) {
            present_ = true;
            emit back();
        }
        return;
    }
    // A loss is reported once; further "none" answers while lost change nothing.
    if (!present_) {
        return;
    }
    if (expired_) {
        expired_ = false;
        present_ = false;
        emit lost();
    } else if (!grace_.isActive()) {
        grace_.start();
    }
}

TrayHostWatch* WatchStatusNotifierHost(QObject* parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    auto ask = [](QObject* context, std::function<void(bool)> answer) {
        QDBusMessage question = QDBusMessage::createMethodCall(
            WATCHER_SERVICE, WATCHER_PATH, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        question << WATCHER_SERVICE << QStringLiteral("IsStatusNotifierHostRegistered");
        question.setAutoStartService(false);
        // Parented to context, so an answer still in flight dies with the watch.
        auto* pending = new QDBusPendingCallWatcher(
            QDBusConnection::sessionBus().asyncCall(question, ASK_TIMEOUT), context);
        QObject::connect(pending, &QDBusPendingCallWatcher::finished,
                         [answer = std::move(answer)](QDBusPendingCallWatcher* call) {
                             call->deleteLater();
                             const QDBusPendingReply<QDBusVariant> reply = *call;
                             // No watcher, or none that answers: no host.
                             answer(!reply.isError() && reply.value().variant().toBool());
                         });
    };
    auto* watch = new TrayHostWatch(ask, TRAY_HOST_GRACE, parent);
    // Without a bus nothing calls Changed, so Present stays true.
    if (!bus.isConnected()) {
        return watch;
    }
    auto* owner = new QDBusServiceWatcher(WATCHER_SERVICE, bus,
                                          QDBusServiceWatcher::WatchForOwnerChange, watch);
    QObject::connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, watch,
                     &TrayHostWatch::Changed);
    // A watcher that stays while its host goes (the host a process of its own) says so.
    auto* relay = new HostSignals(watch);
    for (const char* name : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"}) {
        // An empty sender accepts the signal from any sender.
        bus.connect(QString(), WATCHER_PATH, WATCHER_SERVICE, QString::fromLatin1(name), relay,
                    SLOT(OnHostSignal()));
    }
    return watch;
}

}  // namespace linkpanel

#include "TrayHostWatch.moc"
