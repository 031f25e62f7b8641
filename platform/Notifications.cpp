/*
 * Keeps the notifications preference in the user's settings and sends desktop bubbles over the
 * session bus without ever blocking. Post retires the bubbles still standing for its subjects,
 * numbers the new one from a local post counter and sends Notify asynchronously. The daemon's id
 * arrives later through Answered. standing_ maps subjects to posts and ids_ maps posts to daemon
 * ids, and Retire, Answered and Closed keep the two in step as replies and NotificationClosed
 * signals come in.
 */
#include "platform/Notifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QSettings>
#include <QVariantMap>

namespace linkpanel {

namespace {

const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");
const QString PATH = QStringLiteral("/org/freedesktop/Notifications");
const QString INTERFACE = QStringLiteral("org.freedesktop.Notifications");
const QString WANTED_KEY = QStringLiteral("notifications/enabled");
constexpr int CALL_TIMEOUT = 5000;  // ms; nothing waits for it

QSettings UserSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("linkpanel"),
                     QStringLiteral("linkpanel"));
}

QDBusMessage Call(const QString& method) {
    return QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, method);
}

}  // namespace

bool NotificationsWanted() {
    // An unset key reads as true, so notifications stay on until turned off.
    return UserSettings().value(WANTED_KEY, true).toBool();
}

void SetNotificationsWanted(bool wanted) {
    QSettings settings = UserSettings();
    settings.setValue(WANTED_KEY, wanted);
    // Synced at once, so the choice is written before the program goes on.
    settings.sync();
}

void ApplyNotificationOptions(const QStringList& arguments) {
    // Each option is applied as it is met, so the last one wins: "--no-notifications
    // --notifications" leaves them on.
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--no-notifications")) {
            SetNotificationsWanted(false);
        } else if (argument == QLatin1String("--notifications")) {
            SetNotificationsWanted(true);
        }
    }
}

DesktopNotifications::DesktopNotifications(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    // Without a bus connection nothing is subscribed, and Post returns early, so no bubble is ever
    // sent.
    if (bus_.isConnected()) {
        bus_.connect(SERVICE, PATH, INTERFACE, QStringLiteral("NotificationClosed"), this,
                     SLOT(Closed(quint32)));
    }
}

// A linear scan; a post stands while any subject still maps to it.
bool DesktopNotifications::Standing(quint64 post) const {
    for (const auto& [subject, standing] : standing_) {
        if (standing == post) {
            return true;
        }
    }
    return false;
}

void DesktopNotifications::Post(const QList<int>& subjects, const QString& summary,
                                const QString& body, Category category) {
    if (!bus_.isConnected()) {
        return;
    }
    // E.g. a bubble posted for subjects 1 and 2, then a new post for 1: retiring the old post
    // drops subject 2's entry too and closes that bubble for both.
    for (int subject : subjects) {
        const auto previous = standing_.find(subject);
        if (previous != standing_.end()) {
            Retire(previous->second);
        }
    }
    // Post numbers start at 1 and only grow, so a late answer for an old post never matches a
    // newer one.
    const quint64 post = ++posts_;
    for (int subject : subjects) {
        standing_[subject] = post;
    }
    QDBusMessage notify = Call(QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), QStringLiteral("linkpanel")},
        {QStringLiteral("category"), category == Category::Connected
                                         ? QStringLiteral("network.connected")
                                         : QStringLiteral("network.disconnected")},
        {QStringLiteral("urgency"), QVariant::fromValue<uchar>(1)},  // normal
    };
    // A replaces_id of 0 asks for a new bubble every time; the empty list means no actions.
    notify << QStringLiteral("LinkPanel") << quint32{0} << QStringLiteral("linkpanel") << summary
           << body << QStringList{} << hints << qint32{EXPIRY};
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(notify, CALL_TIMEOUT), this);
    // An error or a timeout leaves the post without an id, so it is never closed by id.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, post](auto* call) {
        const QDBusPendingReply<quint32> reply = *call;
        call->deleteLater();
        if (!reply.isError()) {
            Answered(post, reply.value());
        }
    });
}

void DesktopNotifications::Retire(quint64 post) {
    // Every subject that points at the post is dropped, not only the one being replaced.
    std::erase_if(standing_, [post](const auto& entry) { return entry.second == post; });
    // One the daemon has not numbered yet is closed once it has (see Answered).
    const auto id = ids_.find(post);
    if (id != ids_.end()) {
        Close(id->second);
        ids_.erase(id);
    }
}

void DesktopNotifications::Answered(quint64 post, quint32 id) {
    // Still standing: the id is kept for a later Retire.
    if (Standing(post)) {
        ids_[post] = id;
    } else {
        Close(id);  // a newer one took its place while it was on its way
    }
}

void DesktopNotifications::Close(quint32 id) {
    QDBusMessage close = Call(QStringLiteral("CloseNotification"));
    close << id;
    // The reply is neither watched nor awaited.
    bus_.asyncCall(close, CALL_TIMEOUT);
}

void DesktopNotifications::Closed(quint32 id) {
    // Ids that match nothing are ignored. A match removes its post from both maps, so a later post
    // for those subjects sends no CloseNotification for a bubble that is already gone.
    for (auto it = ids_.begin(); it != ids_.end(); ++it) {
        if (it->second != id) {
            continue;
        }
        const quint64 post = it->first;
        ids_.erase(it);
        std::erase_if(standing_, [post](const auto& entry) { return entry.second == post; });
        return;
    }
}

}  // namespace linkpanel
