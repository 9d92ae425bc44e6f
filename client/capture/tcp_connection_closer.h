#pragma once

#include <cstdint>
#include <functional>

#include "client/netbase/connection_info.h"

class SocketTables;

// What a filter answers for one system TCP connection: a set of these flags, 0 to keep it.
enum ConnectionFilterFlags : std::uint8_t {
  ConnectionFilterStop = 1,   // end the scan of the current table after this row
  ConnectionFilterClose = 2,  // delete this connection
};

// Sees one system TCP connection (local end as source, ports in host order) and the process
// that owns it (0 when the system knows none).
using ConnectionFilter = std::function<std::uint8_t(const ConnectionInfo& info, std::uint32_t pid)>;

// Shows every row of the system's IPv4 and then IPv6 TCP tables (listeners too) to a copy of
// `filter` each and deletes the connections it selects, so that their programs make them again
// through the proxy. True when both tables could be read; failed deletions are logged and skipped.
// Runs on the caller's thread, filter included.
bool close_tcp_connections_matching(SocketTables& tables, ConnectionFilter filter);
bool close_tcpv4_connections_matching(SocketTables& tables, ConnectionFilter filter);
bool close_tcpv6_connections_matching(SocketTables& tables, ConnectionFilter filter);
