// Unix stream sockets in the per-user runtime directory, reachable by this user only.
#pragma once

#include <string>

namespace linkpanel {

// "<runtime directory>/<name><suffix>", or empty when there is no runtime directory.
std::string RuntimeSocketPath(const std::string& name, const std::string& suffix);

// Listens at `path` (non-blocking, close-on-exec) with mode 0600, replacing a file left
// there by a copy that crashed. Call it only after the single-instance guard is won. The
// descriptor, or -1.
int ListenPrivate(const std::string& path);

// Whether the peer of a connected socket runs as this user.
bool PeerIsThisUser(int fd);

}  // namespace linkpanel
