#include "protocol/Endpoint.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "protocol/Datagram.h"
#include "state/DesktopOps.h"
#include "state/LinkState.h"

namespace linkpanel {

LocalAddressList& LocalAddresses() {
    static LocalAddressList list;
    return list;
}

void EnumerateLocalAddresses() {
    LocalAddressList& list = LocalAddresses();
    ifaddrs* all = nullptr;
    // A failed lookup (no descriptor to spare for it, while the endpoint and the receiver's
    // wait hold theirs) is not a computer without a network: it keeps the addresses known.
    if (::getifaddrs(&all) == 0) {
        list.count = 0;
        for (ifaddrs* i = all; i && list.count < MAX_LOCAL_ADDRESSES; i = i->ifa_next) {
            if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP) ||
                (i->ifa_flags & IFF_LOOPBACK)) {
                continue;
            }
            char text[INET_ADDRSTRLEN] = {};
            const auto* in = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
            if (!::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) {
                continue;
            }
            const auto end = list.addresses.begin() + list.count;
            if (std::find(list.addresses.begin(), end, text) == end) {
                list.addresses[list.count++] = text;
            }
        }
        ::freeifaddrs(all);
    }
    // What the host-name lookup gives on a computer without a network.
    if (list.count == 0) {
        list.addresses[list.count++] = "127.0.0.1";
    }
}

UdpSocket::~UdpSocket() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

namespace {

// The endpoint: the socket is swapped under this lock, every user copies the pointer for
// the length of its call, and the generation tells a receiver that its socket was replaced.
// The receiver waits on `readiness`, an epoll set holding the current socket alone, so a
// replacement (every discovery cycle) costs it no wake-up: the old socket leaves the set
// and the new one joins it without disturbing the wait.
std::mutex endpointMutex;
std::condition_variable endpointChanged;
EndpointRef current;
int readiness = -1;

// Made before the first socket, so no socket is ever open that the receiver cannot wait on;
// kept for the life of the process.
bool EnsureReadiness() {
    std::lock_guard lock(endpointMutex);
    if (readiness < 0) {
        readiness = ::epoll_create1(EPOLL_CLOEXEC);
        if (readiness >= 0) {
            endpointChanged.notify_all();
        }
    }
    return readiness >= 0;
}

void Replace(std::shared_ptr<UdpSocket> socket, std::uint32_t localAddressValue) {
    std::shared_ptr<UdpSocket> old;
    {
        std::lock_guard lock(endpointMutex);
        old = std::move(current.socket);
        ++current.generation;
        current.localAddressValue = localAddressValue;
        if (old) {
            // Removed while still open: a user still holding it (a sender mid-copy) keeps it
            // alive past this point, and its datagrams must not wake the receiver.
            ::epoll_ctl(readiness, EPOLL_CTL_DEL, old->fd(), nullptr);
        }
        if (socket) {
            epoll_event event{};
            event.events = EPOLLIN;
            event.data.u64 = current.generation;
            if (::epoll_ctl(readiness, EPOLL_CTL_ADD, socket->fd(), &event) == 0) {
                current.socket = std::move(socket);
            }
        }
    }
    // `old` closes here unless a user still holds it; then when that user lets go.
}

}  // namespace

EndpointRef CurrentEndpoint() {
    std::lock_guard lock(endpointMutex);
    return current;
}

void CloseEndpoint() {
    std::uint32_t local = 0;
    {
        std::lock_guard lock(endpointMutex);
        if (!current.socket) {
            return;
        }
        local = current.localAddressValue;
    }
    Replace(nullptr, local);
}

void OpenEndpoint(const std::string& addressText) {
    const std::uint32_t local = InetAddr(addressText);
    Link().Update([&](LinkState& s) { s.localAddress = addressText; });
    PushMainWindow();

    const int fd = EnsureReadiness() ? ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0) : -1;
    // Held while it is set up: should the receiver be unable to wait on it, Replace leaves it
    // out, and its descriptor number must not be closed and reused under the steps below.
    const std::shared_ptr<UdpSocket> socket = fd >= 0 ? std::make_shared<UdpSocket>(fd) : nullptr;
    Replace(socket, local);
    if (!socket) {
        return;
    }
    in_addr interfaceAddress{};
    interfaceAddress.s_addr = local;
    sockaddr_in bound{};
    bound.sin_family = AF_INET;
    bound.sin_port = 0;
    bound.sin_addr = interfaceAddress;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&bound), sizeof bound) != 0) {
        return;
    }
    const int on = 1;
    if (::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
        return;
    }
    ip_mreq membership{};
    membership.imr_multiaddr.s_addr = InetAddr(ROUTER_GROUP);
    membership.imr_interface = interfaceAddress;
    if (::setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) != 0) {
        return;
    }
    ::setsockopt(fd, IPPROTO_IP, IP_MULTICAST_IF, &interfaceAddress, sizeof interfaceAddress);
}

EndpointRef WaitForReadable(std::stop_token stop, int timeoutMs) {
    int set = -1;
    {
        // Registered before the lock is taken: it runs at once when stop was already asked for.
        std::stop_callback wake(stop, [] {
            std::lock_guard inner(endpointMutex);
            endpointChanged.notify_all();
        });
        std::unique_lock lock(endpointMutex);
        // Until the first socket is opened there is nothing to wait on.
        endpointChanged.wait(lock, [&] { return stop.stop_requested() || readiness >= 0; });
        set = readiness;
    }
    epoll_event event{};
    if (stop.stop_requested() || ::epoll_wait(set, &event, 1, timeoutMs) != 1) {
        return {};
    }
    std::lock_guard lock(endpointMutex);
    // Readiness of a socket replaced since epoll_wait returned: that socket is let go.
    if (!current.socket || current.generation != event.data.u64) {
        return {};
    }
    return current;
}

}  // namespace linkpanel
