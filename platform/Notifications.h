// The desktop's notifications (the freedesktop Notifications interface on the session bus):
// bubbles that a notification daemon shows and a screen reader may speak, and whether the
// user wants them.
#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <map>

namespace linkpanel {

// Whether the user wants link changes told unprompted; remembered in the user's
// configuration (linkpanel/linkpanel.conf under $XDG_CONFIG_HOME), on unless turned off.
bool NotificationsWanted();
void SetNotificationsWanted(bool wanted);
// "--no-notifications" turns them off, "--notifications" on again, either remembered; other
// arguments are left to others.
void ApplyNotificationOptions(const QStringList& arguments);

// The bubbles of one program. Each stands for one or more subjects (the caller's numbers): a
// new bubble for a subject first closes the one still standing for it, so that at most one
// stands per subject, the newest. A daemon speaks a bubble when it is new, not when a Notify
// only relabels one still up, so none is ever replaced in place. Nothing waits for the bus:
// without a daemon, or with one that answers with an error, a bubble is simply not shown.
// Window thread only.
class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    enum class Category { Connected, Disconnected };

    explicit DesktopNotifications(QDBusConnection bus = QDBusConnection::sessionBus(),
                                  QObject* parent = nullptr);

    void Post(const QList<int>& subjects, const QString& summary, const QString& body,
              Category category);

    // How long a bubble stays up, in ms. GNOME's notification-daemon shows one bubble at a
    // time and keeps a closed one up until this runs out, so the next waits up to this long.
    static constexpr int EXPIRY = 4000;

private Q_SLOTS:
    void Closed(quint32 id);

private:
    // The bubble of `post` stands for nothing any more: it is closed.
    void Retire(quint64 post);
    void Close(quint32 id);
    void Answered(quint64 post, quint32 id);
    bool Standing(quint64 post) const;

    QDBusConnection bus_;
    quint64 posts_ = 0;
    std::map<int, quint64> standing_;  // subject -> its bubble's post
    std::map<quint64, quint32> ids_;   // post -> the daemon's id, once it answered
};

}  // namespace linkpanel
