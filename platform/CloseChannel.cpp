#include "platform/CloseChannel.h"

#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/PrivateSocket.h"

namespace linkpanel {

QString CloseChannelPath(const QString& name) {
    return QString::fromStdString(RuntimeSocketPath(name.toStdString(), ".sock"));
}

CloseChannel::CloseChannel(QObject* parent) : QObject(parent) {}

CloseChannel::~CloseChannel() {
    for (auto& [fd, notifier] : connections_) {
        delete notifier;
        ::close(fd);
    }
    delete listener_;
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool CloseChannel::Listen(const QString& name) {
    const int fd = ListenPrivate(CloseChannelPath(name).toStdString());
    if (fd < 0) {
        return false;
    }
    fd_ = fd;
    listener_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(listener_, &QSocketNotifier::activated, this, &CloseChannel::Accept);
    return true;
}

void CloseChannel::Accept() {
    for (;;) {
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            return;  // nothing more waiting (or a connection that failed on its way)
        }
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connections_[fd] = notifier;
        connect(notifier, &QSocketNotifier::activated, this, [this, fd] { Take(fd); });
        Take(fd);
    }
}

void CloseChannel::Take(int fd) {
    char byte = 0;
    const ssize_t n = ::recv(fd, &byte, 1, MSG_PEEK);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        return;  // connected, nothing sent yet
    }
    // Done with the connection before telling anyone: the receiver may open a modal box
    // and, inside it, be told again.
    const auto found = connections_.find(fd);
    if (found != connections_.end()) {
        found->second->setEnabled(false);
        found->second->deleteLater();
        connections_.erase(found);
    }
    ::close(fd);
    if (n > 0) {
        emit received();
    }
}

}  // namespace linkpanel
