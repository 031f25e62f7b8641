// The desktop's bubbles against a notification service of the test's own, on a bus of the
// test's own: what Notify carries, one bubble standing per link (the stale one closed, never
// replaced in place), and nothing that waits when there is no service or it answers an error.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariantMap>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/Notifications.h"

using namespace linkpanel;

namespace {

// A notification daemon that records what it is asked; it numbers bubbles from 1.
class FakeDaemon : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Bubble {
        QString app, icon, summary, body;
        quint32 replaces;
        QVariantMap hints;
        qint32 expiry;
    };
    std::vector<Bubble> bubbles;
    std::vector<quint32> closed;
    bool fail = false;  // answer every Notify with an error
    bool hold = false;  // keep Notify's answers until Answer()
    std::vector<QDBusMessage> held;
    quint32 next = 1;

    void Answer(QDBusConnection& bus) {
        for (const QDBusMessage& call : held) {
            bus.send(call.createReply(QVariantList{QVariant::fromValue(next++)}));
        }
        held.clear();
    }

public Q_SLOTS:
    quint32 Notify(const QString& app, quint32 replaces, const QString& icon,
                   const QString& summary, const QString& body, const QStringList& /*actions*/,
                   const QVariantMap& hints, qint32 expiry) {
        if (fail) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("refused"));
            return 0;
        }
        bubbles.push_back({app, icon, summary, body, replaces, hints, expiry});
        if (hold) {
            setDelayedReply(true);
            held.push_back(message());
            return 0;
        }
        return next++;
    }
    void CloseNotification(quint32 id) { closed.push_back(id); }
};

// A session bus of the test's own, a connection for the program's side and one for the daemon.
class Notifications : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        bus_.setProgram(QStringLiteral("dbus-daemon"));
        bus_.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"),
                           QStringLiteral("--print-address"),
                           QStringLiteral("--address=unix:path=") + dir_.filePath("bus")});
        bus_.start();
        ASSERT_TRUE(bus_.waitForReadyRead(5000)) << "no dbus-daemon";
        const QString address = QString::fromUtf8(bus_.readLine()).trimmed();
        program_ = QDBusConnection::connectToBus(address, QStringLiteral("program"));
        daemon_ = QDBusConnection::connectToBus(address, QStringLiteral("daemon"));
        ASSERT_TRUE(program_.isConnected() && daemon_.isConnected());
    }
    void TearDown() override {
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        QDBusConnection::disconnectFromBus(QStringLiteral("daemon"));
        bus_.kill();
        bus_.waitForFinished();
    }
    void StartDaemon() {
        ASSERT_TRUE(daemon_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &fake_,
                                           QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(daemon_.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }
    // Lets both sides work until `done` holds, for at most two seconds.
    bool Until(const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 2000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return done();
    }
    void Settle() {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 200) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }

    QTemporaryDir dir_;
    QProcess bus_;
    QDBusConnection program_{QString()};
    QDBusConnection daemon_{QString()};
    FakeDaemon fake_;
};

constexpr int PC = 1031, ISP = 1030;
using Category = DesktopNotifications::Category;

}  // namespace

TEST_F(Notifications, OneStandingPerLinkClosedBeforeTheNextNeverReplacedInPlace) {
    StartDaemon();
    DesktopNotifications notifications(program_);
    notifications.Post({ISP}, QStringLiteral("ISP down"), QString(), Category::Disconnected);
    ASSERT_TRUE(Until([&] { return fake_.bubbles.size() == 1; }));
    const FakeDaemon::Bubble& first = fake_.bubbles[0];
    EXPECT_EQ(first.app, "LinkPanel");
    EXPECT_EQ(first.icon, "linkpanel");
    EXPECT_EQ(first.summary, "ISP down");
    EXPECT_EQ(first.replaces, 0u);
    EXPECT_EQ(first.hints.value("desktop-entry").toString(), "linkpanel");
    EXPECT_EQ(first.hints.value("category").toString(), "network.disconnected");
    EXPECT_EQ(first.hints.value("urgency").toInt(), 1);
    EXPECT_EQ(first.expiry, DesktopNotifications::EXPIRY);

    struct Step {
        QList<int> links;
        Category category;
        std::vector<quint32> closedAfter;  // every CloseNotification so far
    };
    // Bubbles 2, 3, 4: the same link again closes 1; the other link closes nothing; both
    // links close what stands for each (2 and 3).
    const Step steps[] = {{{ISP}, Category::Connected, {1}},
                          {{PC}, Category::Disconnected, {1}},
                          {{PC, ISP}, Category::Connected, {1, 3, 2}}};
    for (const Step& step : steps) {
        notifications.Post(step.links, QStringLiteral("next"), QString(), step.category);
        const std::size_t posted = fake_.bubbles.size() + 1;
        ASSERT_TRUE(Until([&] { return fake_.bubbles.size() == posted; }));
        Settle();
        EXPECT_EQ(fake_.bubbles.back().replaces, 0u);
        EXPECT_EQ(
            fake_.bubbles.back().hints.value("category").toString(),
            step.category == Category::Connected ? "network.connected" : "network.disconnected");
        std::vector<quint32> closed = fake_.closed;
        std::vector<quint32> want = step.closedAfter;
        std::sort(closed.begin(), closed.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(closed, want);
    }

    // The daemon takes bubble 4 down itself: nothing is left to close for either link.
    QDBusMessage gone = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                   QStringLiteral("org.freedesktop.Notifications"),
                                                   QStringLiteral("NotificationClosed"));
    gone << quint32{4} << quint32{1};
    daemon_.send(gone);
    Settle();
    notifications.Post({PC}, QStringLiteral("after"), QString(), Category::Connected);
    ASSERT_TRUE(Until([&] { return fake_.bubbles.size() == 5; }));
    Settle();
    EXPECT_EQ(fake_.closed.size(), 3u) << "a bubble the daemon had closed was closed again";
}

// A bubble whose number has not come back when a newer one takes its place is closed as
// soon as its number comes.
TEST_F(Notifications, ABubbleOvertakenOnItsWayIsClosedWhenNumbered) {
    StartDaemon();
    fake_.hold = true;
    DesktopNotifications notifications(program_);
    notifications.Post({ISP}, QStringLiteral("down"), QString(), Category::Disconnected);
    notifications.Post({ISP}, QStringLiteral("up"), QString(), Category::Connected);
    ASSERT_TRUE(Until([&] { return fake_.bubbles.size() == 2; }));
    EXPECT_TRUE(fake_.closed.empty());
    fake_.Answer(daemon_);  // "down" gets 1, "up" gets 2
    ASSERT_TRUE(Until([&] { return !fake_.closed.empty(); }));
    Settle();
    EXPECT_EQ(fake_.closed, (std::vector<quint32>{1}));
}

// Without a daemon, and with one that refuses, posting returns at once and nothing follows.
TEST_F(Notifications, NothingWaitsWithoutADaemonOrWithARefusal) {
    for (const bool refusing : {false, true}) {
        SCOPED_TRACE(refusing ? "refusing daemon" : "no daemon");
        if (refusing) {
            StartDaemon();
            fake_.fail = true;
        }
        DesktopNotifications notifications(program_);
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 5; ++i) {
            notifications.Post({PC, ISP}, QStringLiteral("x"), QString(), Category::Connected);
        }
        EXPECT_LT(clock.elapsed(), 100) << "posting waited";
        Settle();
        EXPECT_TRUE(fake_.bubbles.empty());
        EXPECT_TRUE(fake_.closed.empty());
    }
}

// On unless turned off; the flags turn them off and on, remembered in the user's file, and
// leave other arguments alone.
TEST(NotificationsWanted, FlagsRememberedInTheUsersFile) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // The user's folder for the length of the test, then the usual one again.
    struct UserFolder {
        explicit UserFolder(const QString& path) {
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
        }
        ~UserFolder() {
            QSettings::setPath(
                QSettings::NativeFormat, QSettings::UserScope,
                QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        }
    } folder(config.path());
    EXPECT_TRUE(NotificationsWanted()) << "off before anything was chosen";
    struct Row {
        QStringList arguments;
        bool wanted;
    };
    for (const Row& r : {Row{{"linkpanel", "--no-notifications"}, false},
                         Row{{"linkpanel", "-platform", "offscreen"}, false},
                         Row{{"linkpanel", "--notifications"}, true},
                         Row{{"linkpanel", "--notifications", "--no-notifications"}, false}}) {
        SCOPED_TRACE(r.arguments.join(u' ').toStdString());
        ApplyNotificationOptions(r.arguments);
        EXPECT_EQ(NotificationsWanted(), r.wanted);
    }
    EXPECT_TRUE(QFile::exists(config.filePath("linkpanel/linkpanel.conf")));
}

#include "NotificationsTest.moc"
