#include "platform/PrivateSocket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "platform/InstanceGuard.h"

namespace linkpanel {
namespace {

bool Address(const std::string& path, sockaddr_un& address) {
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

}  // namespace

std::string RuntimeSocketPath(const std::string& name, const std::string& suffix) {
    const std::string dir = RuntimeDirectory();
    return dir.empty() ? std::string() : dir + '/' + name + suffix;
}

int ListenPrivate(const std::string& path) {
    // Made under a name of its own, closed to others, then moved into place: no one else can
    // connect in between, and a file left by a crashed copy is replaced.
    const std::string building = path + ".new";
    sockaddr_un address{};
    sockaddr_un target{};
    if (path.empty() || !Address(building, address) || !Address(path, target)) {
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    ::unlink(building.c_str());
    const bool ok = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                    ::chmod(building.c_str(), 0600) == 0 &&
                    ::rename(building.c_str(), path.c_str()) == 0 && ::listen(fd, 16) == 0;
    if (!ok) {
        ::unlink(building.c_str());
        ::close(fd);
        return -1;
    }
    return fd;
}

bool PeerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

}  // namespace linkpanel
