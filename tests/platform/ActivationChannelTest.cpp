// The show request of a second copy: only a well-formed line from this user is heard and
// answered; anything else gets no answer and shows nothing. And the second copy's side gets
// the answer, or gives up in time.
#include "platform/ActivationChannel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PrivateSocket.h"
#include "tests/platform/TempDir.h"

namespace linkpanel {
namespace {

using namespace std::chrono_literals;
using test::RuntimeDirOverride;
using test::TempDir;

const QString NAME = QStringLiteral("TAVO_CONTROL_UTILITY");

// Runs `work` on a thread of its own while this one serves the channel's events.
template <typename Work>
auto WhileServing(Work work) {
    auto result = std::async(std::launch::async, work);
    while (result.wait_for(0s) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return result.get();
}

// Connects to `path`, sends `request`, says it is done, and reads the answer until the
// channel hangs up (or 3 s pass).
std::string Exchange(const std::string& path, const std::string& request) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    std::string reply;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        shutdown(fd, SHUT_WR);
        timeval limit{3, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        char buffer[64];
        for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) {
            reply.append(buffer, static_cast<size_t>(n));
        }
    }
    close(fd);
    return reply;
}

class ActivationChannelTest : public testing::Test {
protected:
    void SetUp() override {
        channel.onShow = [this](const QString& token) {
            tokens.push_back(token.toStdString());
            return !trayShown;
        };
        ASSERT_TRUE(channel.Listen(NAME));
    }
    TempDir dir;
    RuntimeDirOverride runtime{dir.path()};
    std::string path = ActivationChannelPath(NAME).toStdString();
    ActivationChannel channel;
    bool trayShown = false;
    std::vector<std::string> tokens;  // of the requests heard
};

TEST_F(ActivationChannelTest, AnswersWellFormedRequestsOnly) {
    const std::string tooLong = "show " + std::string(MAX_ACTIVATION_TOKEN + 1, 'a') + "\n";
    const struct {
        const char* what;
        std::string request;
        bool trayShown;
        std::string reply;
        std::optional<std::string> token;  // heard with this token, or not heard
    } cases[] = {
        {"no token", "show\n", false, "shown\n", ""},
        {"a startup id", "show host-42-launch_TIME1234\n", false, "shown\n",
         "host-42-launch_TIME1234"},
        {"the longest token", "show " + std::string(MAX_ACTIVATION_TOKEN, 'a') + "\n", false,
         "shown\n", std::string(MAX_ACTIVATION_TOKEN, 'a')},
        {"a tray shows the icon", "show t\n", true, "tray\n", "t"},
        {"nothing, then hang up", "", false, "", std::nullopt},
        {"no end of line", "show", false, "", std::nullopt},
        {"another verb", "shows\n", false, "", std::nullopt},
        {"upper case", "SHOW\n", false, "", std::nullopt},
        {"an empty token", "show \n", false, "", std::nullopt},
        {"a space in the token", "show a b\n", false, "", std::nullopt},
        {"a token outside ASCII", "show \xc3\xa9\n", false, "", std::nullopt},
        {"a control character", "show a\tb\n", false, "", std::nullopt},
        {"a token too long", tooLong, false, "", std::nullopt},
        {"no line at all", std::string(4096, 'x'), false, "", std::nullopt},
        {"the close channel's message", "x", false, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        trayShown = c.trayShown;
        tokens.clear();
        EXPECT_EQ(WhileServing([&] { return Exchange(path, c.request); }), c.reply);
        if (c.token) {
            EXPECT_EQ(tokens, std::vector<std::string>{*c.token});
        } else {
            EXPECT_TRUE(tokens.empty());
        }
    }
}

TEST_F(ActivationChannelTest, AnotherUserIsNotHeard) {
    struct stat st {};
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << std::oct << (st.st_mode & 0777);
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to try as another user";
    }
    // Even with the directory and the socket opened up, nobody is not heard.
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    const std::string reply = WhileServing([&] {
        int ends[2];
        if (pipe(ends) != 0) {
            return std::string("no pipe");
        }
        const pid_t child = fork();
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) {
                _exit(2);
            }
            const std::string answer = Exchange(path, "show\n");
            (void)!write(ends[1], answer.data(), answer.size());
            _exit(0);
        }
        close(ends[1]);
        char buffer[64];
        const ssize_t n = read(ends[0], buffer, sizeof buffer);
        close(ends[0]);
        int status = 0;
        waitpid(child, &status, 0);
        return std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0);
    });
    EXPECT_EQ(reply, "");
    EXPECT_TRUE(tokens.empty());
}

TEST_F(ActivationChannelTest, TheSecondCopyGetsTheAnswer) {
    EXPECT_EQ(WhileServing([] { return RequestShow(NAME, QStringLiteral("id_TIME7"), 3s); }),
              ShowAnswer::Shown);
    trayShown = true;
    EXPECT_EQ(WhileServing([] { return RequestShow(NAME, QString(), 3s); }), ShowAnswer::TrayShown);
    trayShown = false;
    // A token not fit to send is left out; the window is still asked for.
    EXPECT_EQ(WhileServing([] { return RequestShow(NAME, QStringLiteral("a b"), 3s); }),
              ShowAnswer::Shown);
    EXPECT_EQ(tokens, (std::vector<std::string>{"id_TIME7", "", ""}));
}

TEST(ActivationRequest, GivesUpWithoutAnAnswer) {
    TempDir dir;
    RuntimeDirOverride runtime{dir.path()};
    // No channel at all: an older copy.
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RequestShow(NAME, QString(), 3s), ShowAnswer::NoAnswer);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // A channel that takes the request and never answers: a hung copy.
    const int fd = ListenPrivate(ActivationChannelPath(NAME).toStdString());
    ASSERT_GE(fd, 0);
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(RequestShow(NAME, QString(), 300ms), ShowAnswer::NoAnswer);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, 250ms);
    EXPECT_LT(took, 2s);
    close(fd);
}

}  // namespace
}  // namespace linkpanel
