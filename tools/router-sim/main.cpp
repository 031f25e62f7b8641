// router-sim: plays the router on one address, for tests and the demo. Run it only inside
// a private network namespace. One log line per datagram on stdout:
//   <monotonic seconds> rx|tx <ip>:<port> <length> <hex>
// and every other line starts with "# ".
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "protocol/Datagram.h"
#include "tools/router-sim/Router.h"

using namespace linkpanel;
using namespace linkpanel::sim;

namespace {

// Printed whole on --help, and appended after the one-line error for every argument mistake, so
// the message always ends with the full option list.
const char* USAGE = R"(usage: router-sim --address A [options]
Plays the router on address A: binds 0.0.0.0:7000, joins 234.2.3.4 on A, and answers from
A:7000 to the sender. Run it only inside a private network namespace.
  --address A          the router's own address (required)
  --ssid S             wireless network name (wireless)
  --channel N          channel (6)
  --wep on|off         WEP state (on)
  --name NAME          router name (Wavecastor)
  --wan ip|ppp|dhcp    connection type, any text (ip)
  --password P         administrator password (admin)
  --status WORD        Internet status word, PASS or FAIL or any other (PASS)
  --restart-ms N       silent period after a set command (5000)
  --reboot-ms N        silent period after the reboot text (5000)
Commands on stdin, one a line, each acknowledged with a "# ok" line:
  status WORD | ssid S | wan W | password P | channel N
  silent discover|info|settings|status|all   stop answering that request (adds up)
  answer discover|info|settings|status       answer it again;  silent none: answer all
  misbehave wrong-magic|wrong-addressee|wrong-kind|unterminated|twice|none
  quit
Log: "<monotonic s> rx|tx <ip>:<port> <length> <hex>" per datagram, "# ..." otherwise.
)";

// Monotonic seconds with nanosecond fraction; the starting point is arbitrary, so only differences
// between log lines mean anything.
double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Bytes go out as two lowercase hex digits each with no separators, e.g. 01 a0 ff gives "01a0ff".
// The default stamp is taken at call time, and the flush lets a reader on a pipe see each line at
// once.
void Log(const char* direction, const sockaddr_in& peer, const std::uint8_t* data, std::size_t n,
         double at = Now()) {
    char ip[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &peer.sin_addr, ip, sizeof ip);
    std::printf("%.6f %s %s:%u %zu ", at, direction, ip, ntohs(peer.sin_port), n);
    for (std::size_t i = 0; i < n; ++i) {
        std::printf("%02x", data[i]);
    }
    std::printf("\n");
    std::fflush(stdout);
}

// When a datagram reached the socket, on the log's clock: the kernel's stamp, so that a
// simulator that was slow to be scheduled still logs the moment it arrived. The stamp is
// on the wall clock; its age, taken from the wall clock now, is set back from Now().
double ArrivedAt(const msghdr& message) {
    // Taken before the scan so that both the corrected time and the fallback refer to the same
    // moment.
    const double now = Now();
    for (const cmsghdr* c = CMSG_FIRSTHDR(&message); c;
         c = CMSG_NXTHDR(const_cast<msghdr*>(&message), const_cast<cmsghdr*>(c))) {
        // This message only comes because SO_TIMESTAMPNS is switched on for rx in main.
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS) {
            timespec stamp{};
            std::memcpy(&stamp, CMSG_DATA(c), sizeof stamp);
            timespec wall{};
            clock_gettime(CLOCK_REALTIME, &wall);
            // Age in seconds, e.g. wall 100.20 s and stamp 100.05 s give 0.15, so the result is
            // now minus 0.15.
            const double age = static_cast<double>(wall.tv_sec - stamp.tv_sec) +
                               static_cast<double>(wall.tv_nsec - stamp.tv_nsec) / 1e9;
            // A negative age, or one of 10 s or more (the wall clock was stepped), is not trusted;
            // the read time stands instead.
            return age >= 0 && age < 10 ? now - age : now;
        }
    }
    return now;
}

// The "# " prefix keeps these lines apart from datagram lines, which start with a number.
void Note(const std::string& text) {
    std::printf("# %s\n", text.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    RouterConfig c;
    std::string address;
    // Every flag but --help takes the next argument as its value, and i skips past it.
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        // A trailing flag without a value fails here, before it is checked for being known.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "router-sim: %s needs a value\n%s", flag.c_str(), USAGE);
            return 2;
        }
        const std::string v = argv[++i];
        if (flag == "--address") {
            address = v;
        } else if (flag == "--ssid") {
            c.ssid = v;
        } else if (flag == "--channel") {
            // atoi gives 0 for text that is not a number; no range is checked here.
            c.channel = std::atoi(v.c_str());
        } else if (flag == "--wep") {
            // Any value other than exactly "on", including "ON", turns WEP off.
            c.wep = v == "on";
        } else if (flag == "--name") {
            c.name = v;
        } else if (flag == "--wan") {
            c.wan = v;
        } else if (flag == "--password") {
            c.password = v;
        } else if (flag == "--status") {
            c.status = v;
        } else if (flag == "--restart-ms") {
            c.restartPeriod = std::chrono::milliseconds(std::atoi(v.c_str()));
        } else if (flag == "--reboot-ms") {
            c.rebootPeriod = std::chrono::milliseconds(std::atoi(v.c_str()));
        } else {
            std::fprintf(stderr, "router-sim: unknown flag %s\n%s", flag.c_str(), USAGE);
            return 2;
        }
    }
    c.address = InetAddr(address);
    // An empty address, or one InetAddr gives as all ones, is refused before any socket is opened.
    if (address.empty() || c.address == 0xFFFFFFFFu) {
        std::fprintf(stderr, "router-sim: --address A is required\n%s", USAGE);
        return 2;
    }
    // rx takes both group and direct requests on the wildcard address; tx is bound to A itself, so
    // replies carry A:7000 as their source.
    const int rx = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int tx = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(rx, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Replies leave from the service port, as a capture filtered on port 7000 expects.
    setsockopt(tx, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_port = htons(ROUTER_PORT);
    sockaddr_in own{};
    own.sin_family = AF_INET;
    own.sin_addr.s_addr = c.address;
    own.sin_port = htons(ROUTER_PORT);
    ip_mreq group{};
    group.imr_multiaddr.s_addr = InetAddr(ROUTER_GROUP);
    group.imr_interface.s_addr = c.address;
    // If this fails, no stamps arrive and ArrivedAt falls back to the time of reading.
    setsockopt(rx, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
    // The short-circuit stops at the first failing call, so errno below is that call's.
    if (rx < 0 || tx < 0 || bind(rx, reinterpret_cast<sockaddr*>(&any), sizeof any) != 0 ||
        setsockopt(rx, IPPROTO_IP, IP_ADD_MEMBERSHIP, &group, sizeof group) != 0 ||
        bind(tx, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0) {
        std::fprintf(stderr, "router-sim: cannot listen on %s: %s\n", address.c_str(),
                     std::strerror(errno));
        return 1;
    }
    Note("router " + address + " listening on 0.0.0.0:7000, group 234.2.3.4");
    // Zero means requests are answered from the start.
    double silentUntil = 0;
    bool stdinOpen = true;
    for (bool quit = false; !quit;) {
        // An fd of -1 makes poll skip stdin after end of file, so a closed stdin neither spins the
        // loop nor stops datagram service.
        pollfd fds[2] = {{rx, POLLIN, 0}, {stdinOpen ? 0 : -1, POLLIN, 0}};
        // An interrupted or failed poll is simply tried again.
        if (poll(fds, 2, -1) < 0) {
            continue;
        }
        // POLLHUP is included so end of file is read by getline and turns stdin watching off.
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            std::string line;
            if (std::getline(std::cin, line)) {
                // Blank lines are ignored and get no "# ok".
                if (!line.empty()) {
                    Note(ApplyCommand(c, line, quit));
                }
            } else {
                stdinOpen = false;
            }
        }
        if (!(fds[0].revents & POLLIN)) {
            continue;
        }
        // A datagram longer than PACKET_SIZE is cut to this size by recvmsg.
        std::uint8_t buffer[PACKET_SIZE];
        sockaddr_in peer{};
        iovec data{buffer, sizeof buffer};
        // Room for exactly one timestamp message, aligned as cmsghdr needs.
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
        msghdr message{};
        message.msg_name = &peer;
        message.msg_namelen = sizeof peer;
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t n = recvmsg(rx, &message, 0);
        if (n < 0) {
            continue;
        }
        // Logged before the silence check, so the log also shows requests the router ignored.
        Log("rx", peer, buffer, static_cast<std::size_t>(n), ArrivedAt(message));
        // While silent after a set command or the reboot text, every request is dropped, as from a
        // router that is restarting.
        if (Now() < silentUntil) {
            continue;
        }
        // The config is passed by reference, so commands inside a request can change what later
        // requests get.
        const Handled h =
            HandleRequest(c, std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(n)),
                          peer.sin_addr.s_addr);
        if (!h.note.empty()) {
            Note(h.note);
        }
        // Counted from when the request was handled, e.g. 5000 ms at Now 12.0 gives silence until
        // 17.0; replies in this same result are still sent below.
        if (h.silentFor.count() > 0) {
            silentUntil = Now() + static_cast<double>(h.silentFor.count()) / 1000.0;
        }
        // Each reply goes to the request's sender address and port, through tx.
        for (const Outgoing& out : h.replies) {
            // Stamped as it leaves: the time a reply takes to reach the tray is counted from here.
            const double sent = Now();
            // A failed send is not logged, so tx lines show only datagrams that left.
            if (sendto(tx, out.bytes.data(), out.bytes.size(), MSG_NOSIGNAL,
                       reinterpret_cast<const sockaddr*>(&peer), sizeof peer) >= 0) {
                Log("tx", peer, out.bytes.data(), out.bytes.size(), sent);
            }
        }
    }
    // Reached only after the quit command sets quit.
    return 0;
}
