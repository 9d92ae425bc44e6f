#include "client/capture/tcp_connection_closer.h"

#include <string>
#include <vector>

#include "client/log/log.h"
#include "client/platform/socket_tables.h"

namespace {

bool close_matching(SocketTables& tables, SocketIpVersion version, ConnectionFilter filter) {
  std::vector<SocketRow> rows;
  if (!tables.tcp_table(version, rows)) {
    log_error(version == SocketIpVersion::v4 ? "Could not get active TCPv4 connections"
                                             : "Could not get active TCPv6 connections");
    return false;
  }
  for (const auto& row : rows) {
    const ConnectionInfo info(6, row.local_port, row.remote_port, row.local_address,
                              row.remote_address);
    const std::uint8_t answer = filter(info, row.pid);
    if (answer & ConnectionFilterClose) {
      std::string error;
      switch (tables.close_tcp_connection_checked(row, error)) {
        case TcpCloseResult::closed:
          break;
        case TcpCloseResult::access_denied:
          // Not this user's to end, and no one at hand who may: it ends with its own program,
          // or with the routing it went through. Nothing failed.
          log_debug_format(make_log_format("TCP connection %1% left to end by itself: %2%") %
                           info.to_string() % error);
          break;
        case TcpCloseResult::failed:
          log_warning_format(make_log_format("Close TCP connection %1% failed: %2%") %
                             info.to_string() % error);
          break;
        case TcpCloseResult::handed_over:
          // The privileged helper closes it in its own time, and logs what became of it.
          break;
      }
    }
    if (answer & ConnectionFilterStop) break;
  }
  return true;
}

}  // namespace

bool close_tcpv4_connections_matching(SocketTables& tables, ConnectionFilter filter) {
  return close_matching(tables, SocketIpVersion::v4, std::move(filter));
}

bool close_tcpv6_connections_matching(SocketTables& tables, ConnectionFilter filter) {
  return close_matching(tables, SocketIpVersion::v6, std::move(filter));
}

bool close_tcp_connections_matching(SocketTables& tables, ConnectionFilter filter) {
  const bool v4 = close_tcpv4_connections_matching(tables, filter);
  const bool v6 = close_tcpv6_connections_matching(tables, filter);
  return v4 && v6;
}
