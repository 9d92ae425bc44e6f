#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/system/error_code.hpp>

namespace libvelquor {

// Blocks until the socket (a native descriptor) has room for a write, reports an error, or
// `timeout_ms` passes. The caller's next write tells which.
void wait_socket_writable(int native_socket, int timeout_ms);

// Hands a connected socket to its reactor again, to be watched for reads only. A connect that had
// to wait left the reactor watching the socket for room to write, and the reactor never drops a
// watch: every acknowledgement of the peer would then wake the I/O thread for nothing. Watched
// anew, the socket is watched for room to write again only once a write has to wait for it. The
// socket keeps its descriptor, and is closed when it cannot be watched again.
boost::system::error_code watch_for_reads_only(boost::asio::ip::tcp::socket& socket);

}  // namespace libvelquor
