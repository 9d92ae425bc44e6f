// Deleting system TCP connections that a filter selects, over the simulated socket tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/capture/tcp_connection_closer.h"
#include "client/platform/sim/sim_socket_tables.h"
#include "tests/client/support/log_capture.h"

namespace {

SocketRow row(const char* local, std::uint16_t local_port, const char* remote,
              std::uint16_t remote_port, TcpRowState state = TcpRowState::established) {
  return {boost::asio::ip::make_address(local),
          local_port,
          boost::asio::ip::make_address(remote),
          remote_port,
          state,
          4242};
}

struct Tables {
  Tables() {
    tables.add_tcp(row("10.0.0.2", 50000, "192.0.2.1", 443));
    tables.add_tcp(row("10.0.0.2", 50001, "192.0.2.1", 443));
    tables.add_tcp(row("0.0.0.0", 8080, "0.0.0.0", 0, TcpRowState::listen));
    tables.add_tcp(row("2001:db8::2", 50002, "2001:db8::1", 443));
  }
  std::vector<std::uint16_t> closed_ports() const {
    std::vector<std::uint16_t> ports;
    for (const auto& r : tables.closed_tcp_connections()) ports.push_back(r.local_port);
    return ports;
  }
  SimSocketTables tables;
};

TEST(TcpConnectionCloser, DeletesWhatTheFilterSelects) {
  struct Case {
    const char* name;
    ConnectionFilter filter;
    std::vector<std::uint16_t> closed;
  };
  const Case cases[] = {
      {"keep all", [](const ConnectionInfo&, std::uint32_t) -> std::uint8_t { return 0; }, {}},
      {"close and stop at the first row of each table",
       [](const ConnectionInfo&, std::uint32_t) -> std::uint8_t {
         return ConnectionFilterClose | ConnectionFilterStop;
       },
       {50000, 50002}},
      {"by local port, listeners shown too",
       [](const ConnectionInfo& info, std::uint32_t pid) -> std::uint8_t {
         return pid == 4242 && (info.src_port == 50001 || info.src_port == 8080)
                    ? ConnectionFilterClose
                    : 0;
       },
       {50001, 8080}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tables t;
    EXPECT_TRUE(close_tcp_connections_matching(t.tables, c.filter));
    EXPECT_EQ(t.closed_ports(), c.closed);
  }
}

TEST(TcpConnectionCloser, AFlowIsShownFromItsLocalEnd) {
  Tables t;
  std::vector<std::string> seen;
  close_tcpv4_connections_matching(t.tables, [&](const ConnectionInfo& info, std::uint32_t) {
    seen.push_back(info.to_string());
    return std::uint8_t{0};
  });
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), "[TCP] 10.0.0.2:50000 -> 192.0.2.1:443");
}

TEST(TcpConnectionCloser, OnlyARealFailureIsWarnedOf) {
  struct Case {
    const char* name;
    bool denied;
    bool gone;
    bool closed;
    bool warned;
  };
  const Case cases[] = {
      {"closed", false, false, true, false},
      // A user's program may not end another program's connection, and no helper closes it.
      {"not the user's to close", true, false, false, false},
      {"gone before the close", false, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedCapturedLog log;
    Tables t;
    t.tables.deny_close(4242, c.denied);
    const SocketRow target = row("10.0.0.2", 50001, "192.0.2.1", 443);
    close_tcpv4_connections_matching(t.tables, [&](const ConnectionInfo& info, std::uint32_t) {
      if (info.src_port != 50001) return std::uint8_t{0};
      if (c.gone) t.tables.remove_tcp(target);
      return std::uint8_t{ConnectionFilterClose};
    });
    EXPECT_EQ(t.closed_ports(),
              c.closed ? std::vector<std::uint16_t>{50001} : std::vector<std::uint16_t>{});
    EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "Close TCP connection"),
              c.warned ? 1u : 0u);
  }
}

TEST(TcpConnectionCloser, AnUnreadableTableFailsAndTheOtherPassStillRuns) {
  ScopedCapturedLog log;
  Tables t;
  t.tables.fail_table_reads(true);
  int shown = 0;
  EXPECT_FALSE(close_tcp_connections_matching(t.tables, [&](const ConnectionInfo&, std::uint32_t) {
    ++shown;
    return std::uint8_t{ConnectionFilterClose};
  }));
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Could not get active TCPv4 connections"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Could not get active TCPv6 connections"));
}

}  // namespace
