#pragma once

namespace libvelquor {

// Blocks until the socket (a native descriptor) has room for a write, reports an error, or
// `timeout_ms` passes. The caller's next write tells which.
void wait_socket_writable(int native_socket, int timeout_ms);

}  // namespace libvelquor
