/*
 * Blocks until a socket is writable or a time-out passes, and registers a TCP socket with its
 * reactor afresh.
 */
#include "libvelquor/platform/socket_wait.h"

#include <poll.h>
#include <unistd.h>

namespace libvelquor {

void wait_socket_writable(int native_socket, int timeout_ms) {
  pollfd descriptor{native_socket, POLLOUT, 0};
  ::poll(&descriptor, 1, timeout_ms);
}

boost::system::error_code watch_for_reads_only(boost::asio::ip::tcp::socket& socket) {
  boost::system::error_code error;
  // Read before the release, since assign() needs the protocol.
  const boost::asio::ip::tcp::endpoint local = socket.local_endpoint(error);
  if (error) return error;
  // Pending operations end with operation_aborted.
  const boost::asio::ip::tcp::socket::native_handle_type handle = socket.release(error);
  if (error) return error;
  socket.assign(local.protocol(), handle, error);
  // Nothing owns the descriptor at this point.
  if (error) ::close(handle);
  return error;
}

}  // namespace libvelquor
