// The xdg-shell and xdg-decoration interface tables that wayland-scanner writes as C, built
// as C++. Declared first by the headers, the tables keep the external C linkage the C code
// gives them; their hidden visibility, which C++ will not add to a name already declared, is
// moot in an executable, which exports nothing.
extern "C" {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wattributes"
#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include "xdg-decoration-unstable-v1-protocol.c"
#include "xdg-shell-protocol.c"
#pragma GCC diagnostic pop
}
