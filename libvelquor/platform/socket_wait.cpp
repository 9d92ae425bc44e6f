#include "libvelquor/platform/socket_wait.h"

#include <poll.h>

namespace libvelquor {

void wait_socket_writable(int native_socket, int timeout_ms) {
  pollfd descriptor{native_socket, POLLOUT, 0};
  ::poll(&descriptor, 1, timeout_ms);
}

}  // namespace libvelquor
