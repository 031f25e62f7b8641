// The local IPv4 addresses and the one multicast endpoint, bound to one of them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

namespace linkpanel {

inline constexpr std::size_t MAX_LOCAL_ADDRESSES = 20;

struct LocalAddressList {
    std::array<std::string, MAX_LOCAL_ADDRESSES> addresses;
    std::size_t count = 0;
};

// The process-wide list. Only the discovery worker writes it.
LocalAddressList& LocalAddresses();

// Fills LocalAddresses(): the IPv4 addresses of interfaces that are up and not loopback,
// in the order the system lists them, duplicates dropped, at most 20; 127.0.0.1 alone
// when there is none. When the system cannot be asked, the list stays as it was.
void EnumerateLocalAddresses();

// A socket file descriptor with a single owner: closed when the last user lets go, so a
// thread still holding it never reads or sends on a reused descriptor number.
class UdpSocket {
public:
    explicit UdpSocket(int fd) : fd_(fd) {}
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// What a user of the endpoint copies for the duration of one call.
struct EndpointRef {
    std::shared_ptr<UdpSocket> socket;    // null while no socket is open
    std::uint64_t generation = 0;         // changes on every close and open
    std::uint32_t localAddressValue = 0;  // network order, as from InetAddr
};

// socketHandle and localAddressValue, replaced by the discovery worker while the sender
// and the receiver use them.
EndpointRef CurrentEndpoint();

// Closes the current socket: the descriptor closes when its last user lets go. Closing when
// none is open does nothing.
void CloseEndpoint();

// Stores the address, pushes the main window, then creates a UDP socket bound to
// addressText port 0, with SO_BROADCAST, joined to the router group on that interface and
// with it as the outgoing multicast interface; the first failing step ends it silently.
void OpenEndpoint(const std::string& addressText);

// Waits without spinning, up to timeoutMs (-1: no limit), until the current socket has a
// datagram to read, and returns it; replacing the socket does not end the wait. The result
// holds no socket on a timeout, a stop request, or when the socket that became readable
// has been replaced since.
EndpointRef WaitForReadable(std::stop_token stop, int timeoutMs);

}  // namespace linkpanel
