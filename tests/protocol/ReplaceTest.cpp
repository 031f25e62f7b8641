// The receiver waiting on one endpoint while the discovery worker replaces it: it takes the
// new socket and hears replies sent to it, without being woken by the replacement, and the
// replaced socket closes at once. Built a second time with TSan.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "protocol/Datagram.h"
#include "protocol/Endpoint.h"
#include "protocol/Receiver.h"
#include "state/LinkState.h"
#include "tests/bed/InNamespace.h"

namespace linkpanel {
namespace {

using namespace std::chrono_literals;

// A discovery reply from 10.0.0.1 to the current endpoint's port.
void AnswerDiscovery(std::uint32_t to) {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    const EndpointRef now = CurrentEndpoint();
    ASSERT_TRUE(now.socket);
    ASSERT_EQ(::getsockname(now.socket->fd(), reinterpret_cast<sockaddr*>(&local), &length), 0);
    local.sin_addr.s_addr = to;

    std::uint8_t reply[16] = {};
    const auto addressee = Addressee(to);
    std::memcpy(reply, addressee.data(), 4);
    reply[4] = 2;
    reply[5] = OP_DISCOVER;
    std::memcpy(reply + 8, "TAVOTAVO", 8);
    const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    from.sin_addr.s_addr = InetAddr("10.0.0.1");
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&from), sizeof from), 0);
    ::sendto(s, reply, sizeof reply, 0, reinterpret_cast<sockaddr*>(&local), sizeof local);
    ::close(s);
}

bool Found() {
    for (int i = 0; i < 100; ++i) {
        if (Link().Snapshot().routerFound) {
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

// 10.0.0.5 and 10.0.0.6 on one side of a veth pair, 10.0.0.1 on the other; made once.
void TwoAddresses() {
    static bool made = false;
    if (made) {
        return;
    }
    for (const char* line : {"link add v0 type veth peer name v1", "link set v0 up",
                             "link set v1 up", "addr add 10.0.0.5/24 dev v0",
                             "addr add 10.0.0.6/24 dev v0", "addr add 10.0.0.1/24 dev v1"}) {
        ASSERT_TRUE(bed::Ip(line)) << line;
    }
    made = true;
}

// How many times the thread has given up the processor waiting: its wake-ups.
long WakeUps(pid_t thread) {
    std::ifstream status("/proc/self/task/" + std::to_string(thread) + "/status");
    std::string key;
    long value = -1;
    while (status >> key) {
        if (key == "voluntary_ctxt_switches:") {
            status >> value;
        }
    }
    return value;
}

// The addresses made, the record fresh; the endpoint closed afterwards, also when an
// assertion ended the test early.
class EndpointReplacement : public ::testing::Test {
protected:
    void SetUp() override {
        TwoAddresses();
        Link().Reset();
    }
    void TearDown() override {
        CloseEndpoint();
        Link().Reset();
    }
};

TEST_F(EndpointReplacement, WaitingReceiverTakesTheNewSocket) {
    OpenEndpoint("10.0.0.5");
    std::jthread receiver([](std::stop_token stop) { RunReceiver(stop); });
    std::this_thread::sleep_for(100ms);  // blocked in its receive

    for (const char* address : {"10.0.0.6", "10.0.0.5"}) {
        SCOPED_TRACE(address);
        const std::uint64_t before = CurrentEndpoint().generation;
        CloseEndpoint();
        OpenEndpoint(address);
        EXPECT_NE(CurrentEndpoint().generation, before);
        std::this_thread::sleep_for(50ms);
        Link().Update([](LinkState& s) { s.routerFound = false; });
        AnswerDiscovery(InetAddr(address));
        EXPECT_TRUE(Found());
    }
    receiver.request_stop();
}

// The discovery worker replaces the endpoint every cycle: that must cost the program's idle
// receiver no wake-up, nor must anything else while no datagram comes, and the replaced
// descriptor must not stay open behind it.
TEST_F(EndpointReplacement, TheIdleReceiverSleepsThroughReplacementsAndLetsTheOldSocketGo) {
    OpenEndpoint("10.0.0.5");
    static std::atomic<pid_t> thread{0};
    // The program's own receiver, left running as in the program.
    std::thread([] {
        thread = ::gettid();
        ReceiverWorker();
    }).detach();
    std::this_thread::sleep_for(100ms);  // waiting
    ASSERT_NE(thread.load(), 0);
    const long before = WakeUps(thread);
    for (int i = 0; i < 20; ++i) {
        const std::weak_ptr<UdpSocket> old = CurrentEndpoint().socket;
        CloseEndpoint();
        EXPECT_TRUE(old.expired()) << "replacement " << i << ": the closed socket is still held";
        OpenEndpoint(i % 2 ? "10.0.0.5" : "10.0.0.6");
        std::this_thread::sleep_for(5ms);  // apart, as the worker's cycles are
    }
    std::this_thread::sleep_for(1100ms);  // no timeout of its own either
    EXPECT_EQ(WakeUps(thread) - before, 0) << "woken with no datagram";
}

}  // namespace
}  // namespace linkpanel

int main(int argc, char** argv) {
    return LINKPANEL_BED_MAIN(argc, argv);
}
