#include <arpa/inet.h>
#include <errno.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <optional>

#include <gtest/gtest.h>

#include "client/platform/linux/linux_socket_tables.h"
#include "client/platform/linux/sock_diag_replies.h"
#include "client/platform/sim/sim_socket_tables.h"
#include "tests/support/netlink_messages.h"
#include "tests/support/netns_gtest.h"
#include "tests/support/test_netns.h"

namespace {

using boost::asio::ip::make_address;

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes the descriptor held and holds `fd`.
  void reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

std::uint16_t local_port(int fd) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  return address.ss_family == AF_INET ? ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port)
                                      : ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
}

int listen_on(int family, const char* address) {
  const int fd = ::socket(family, SOCK_STREAM, 0);
  sockaddr_storage storage{};
  socklen_t length = 0;
  if (family == AF_INET) {
    auto* a = reinterpret_cast<sockaddr_in*>(&storage);
    a->sin_family = AF_INET;
    ::inet_pton(AF_INET, address, &a->sin_addr);
    length = sizeof *a;
  } else {
    auto* a = reinterpret_cast<sockaddr_in6*>(&storage);
    a->sin6_family = AF_INET6;
    ::inet_pton(AF_INET6, address, &a->sin6_addr);
    length = sizeof *a;
  }
  ::bind(fd, reinterpret_cast<sockaddr*>(&storage), length);
  ::listen(fd, 4);
  return fd;
}

int connect_to(int family, const char* address, std::uint16_t port) {
  const int fd = ::socket(family, SOCK_STREAM, 0);
  sockaddr_storage storage{};
  socklen_t length = 0;
  if (family == AF_INET) {
    auto* a = reinterpret_cast<sockaddr_in*>(&storage);
    a->sin_family = AF_INET;
    a->sin_port = htons(port);
    ::inet_pton(AF_INET, address, &a->sin_addr);
    length = sizeof *a;
  } else {
    auto* a = reinterpret_cast<sockaddr_in6*>(&storage);
    a->sin6_family = AF_INET6;
    a->sin6_port = htons(port);
    ::inet_pton(AF_INET6, address, &a->sin6_addr);
    length = sizeof *a;
  }
  EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&storage), length), 0);
  return fd;
}

const SocketRow* find_row(const std::vector<SocketRow>& rows, std::uint16_t local,
                          std::uint16_t remote) {
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const SocketRow& r) {
    return r.local_port == local && r.remote_port == remote;
  });
  return found == rows.end() ? nullptr : &*found;
}

// The same among this process's rows: the tables list every process's sockets, and another one
// may hold the same port numbers in the other family (ports are per family), which tells nothing
// about where this process's socket is listed.
const SocketRow* find_own_row(const std::vector<SocketRow>& rows, std::uint16_t local,
                              std::uint16_t remote) {
  const auto self = static_cast<std::uint32_t>(::getpid());
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const SocketRow& r) {
    return r.local_port == local && r.remote_port == remote && r.pid == self;
  });
  return found == rows.end() ? nullptr : &*found;
}

std::string own_executable_name() {
  return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
}

TEST(LinuxSocketTables, TcpRowsCarryEndpointsStatesAndOwners) {
  LinuxSocketTables tables;
  const Descriptor listener(listen_on(AF_INET, "127.0.0.1"));
  const std::uint16_t port = local_port(listener.get());
  const Descriptor client(connect_to(AF_INET, "127.0.0.1", port));
  const Descriptor accepted(::accept(listener.get(), nullptr, nullptr));
  const std::uint16_t client_port = local_port(client.get());

  std::vector<SocketRow> rows;
  ASSERT_TRUE(tables.tcp_table(SocketIpVersion::v4, rows));
  const SocketRow* listening = find_row(rows, port, 0);
  const SocketRow* outgoing = find_row(rows, client_port, port);
  const SocketRow* incoming = find_row(rows, port, client_port);
  ASSERT_TRUE(listening && outgoing && incoming);
  EXPECT_EQ(listening->state, TcpRowState::listen);
  EXPECT_EQ(outgoing->state, TcpRowState::established);
  EXPECT_EQ(outgoing->local_address, make_address("127.0.0.1"));
  EXPECT_EQ(outgoing->remote_address, make_address("127.0.0.1"));
  for (const SocketRow* row : {listening, outgoing, incoming}) {
    EXPECT_EQ(row->pid, static_cast<std::uint32_t>(::getpid()));
  }
  // The IPv4 connection is not in the IPv6 table.
  ASSERT_TRUE(tables.tcp_table(SocketIpVersion::v6, rows));
  EXPECT_EQ(find_own_row(rows, client_port, port), nullptr);
}

TEST(LinuxSocketTables, DualStackSocketsCarryingIpv4AreInTheIpv4Table) {
  LinuxSocketTables tables;
  const Descriptor listener(listen_on(AF_INET6, "::"));
  const std::uint16_t port = local_port(listener.get());
  const Descriptor client(connect_to(AF_INET, "127.0.0.1", port));
  const Descriptor six(connect_to(AF_INET6, "::1", port));
  std::vector<SocketRow> rows;
  ASSERT_TRUE(tables.tcp_table(SocketIpVersion::v4, rows));
  const SocketRow* listening = find_row(rows, port, 0);
  ASSERT_NE(listening, nullptr);
  EXPECT_EQ(listening->local_address, make_address("0.0.0.0"));
  const SocketRow* accepted = find_row(rows, port, local_port(client.get()));
  ASSERT_NE(accepted, nullptr);
  EXPECT_EQ(accepted->local_address, make_address("127.0.0.1"));
  EXPECT_EQ(find_own_row(rows, local_port(six.get()), port), nullptr);
  ASSERT_TRUE(tables.tcp_table(SocketIpVersion::v6, rows));
  const SocketRow* v6 = find_row(rows, local_port(six.get()), port);
  ASSERT_NE(v6, nullptr);
  EXPECT_EQ(v6->local_address, make_address("::1"));
  // The mapped accepted connection stays out of the IPv6 table.
  EXPECT_EQ(find_own_row(rows, port, local_port(client.get())), nullptr);
}

TEST(LinuxSocketTables, UdpSocketsByVersion) {
  LinuxSocketTables tables;
  const Descriptor six(::socket(AF_INET6, SOCK_DGRAM, 0));
  const int only = 1;
  ::setsockopt(six.get(), IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only);
  sockaddr_in6 loopback{};
  loopback.sin6_family = AF_INET6;
  loopback.sin6_addr = in6addr_loopback;
  ASSERT_EQ(::bind(six.get(), reinterpret_cast<sockaddr*>(&loopback), sizeof loopback), 0);
  // The IPv4 socket on another port number than the IPv6 one, so that the two rows differ.
  Descriptor four(::socket(AF_INET, SOCK_DGRAM, 0));
  sockaddr_in any{};
  any.sin_family = AF_INET;
  ASSERT_EQ(::bind(four.get(), reinterpret_cast<sockaddr*>(&any), sizeof any), 0);
  while (local_port(four.get()) == local_port(six.get())) {
    four.reset(::socket(AF_INET, SOCK_DGRAM, 0));
    ASSERT_EQ(::bind(four.get(), reinterpret_cast<sockaddr*>(&any), sizeof any), 0);
  }
  std::vector<SocketRow> rows;
  ASSERT_TRUE(tables.udp_table(SocketIpVersion::v4, rows));
  const SocketRow* row = find_row(rows, local_port(four.get()), 0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->local_address, make_address("0.0.0.0"));
  EXPECT_EQ(row->state, TcpRowState::none);
  EXPECT_EQ(row->pid, static_cast<std::uint32_t>(::getpid()));
  EXPECT_EQ(find_own_row(rows, local_port(six.get()), 0), nullptr);
  ASSERT_TRUE(tables.udp_table(SocketIpVersion::v6, rows));
  EXPECT_NE(find_own_row(rows, local_port(six.get()), 0), nullptr);
}

TEST(LinuxSocketTables, ProcessesAreNamedByTheirExecutable) {
  LinuxSocketTables tables;
  const auto self = static_cast<std::uint32_t>(::getpid());
  SocketRow row;
  row.pid = self;
  std::string name;
  EXPECT_EQ(tables.owner_module(row, name), OwnerModuleStatus::found);
  EXPECT_EQ(name, own_executable_name());
  EXPECT_EQ(tables.process_name(self), own_executable_name());
  EXPECT_EQ(tables.current_process_id(), self);
  EXPECT_TRUE(tables.process_start_time(self));
  // A process that is gone has no name and no start.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  const auto gone = static_cast<std::uint32_t>(child);
  EXPECT_EQ(tables.process_name(gone), "");
  EXPECT_FALSE(tables.process_start_time(gone));
  row.pid = gone;
  EXPECT_EQ(tables.owner_module(row, name), OwnerModuleStatus::failed);
  row.pid = 0;
  EXPECT_EQ(tables.owner_module(row, name), OwnerModuleStatus::failed);
}

TEST(LinuxSocketTables, ClosingAConnectionResetsIt) {
  VQ_NEED_NETWORK_NAMESPACES();
  std::string error;
  const auto space = testns::Namespace::create(error);
  ASSERT_TRUE(space) << error;
  space->run([&] {
    LinuxSocketTables tables;
    const Descriptor listener(listen_on(AF_INET, "127.0.0.1"));
    const std::uint16_t port = local_port(listener.get());
    const Descriptor client(connect_to(AF_INET, "127.0.0.1", port));
    const Descriptor accepted(::accept(listener.get(), nullptr, nullptr));
    std::vector<SocketRow> rows;
    ASSERT_TRUE(tables.tcp_table(SocketIpVersion::v4, rows));
    const SocketRow* row = find_row(rows, local_port(client.get()), port);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(tables.close_tcp_connection(*row, error)) << error;
    char byte = 0;
    EXPECT_EQ(::recv(client.get(), &byte, 1, MSG_DONTWAIT), -1);
    EXPECT_EQ(errno, ECONNABORTED);
    ASSERT_TRUE(tables.tcp_table(SocketIpVersion::v4, rows));
    const SocketRow* again = find_row(rows, local_port(client.get()), port);
    EXPECT_TRUE(!again || again->state != TcpRowState::established);
    // A connection that does not exist cannot be closed.
    EXPECT_FALSE(tables.close_tcp_connection(*row, error));
    EXPECT_FALSE(error.empty());
  });
}

// The kernel's answers read without the kernel: the dump's messages up to its end, each table
// with its own family's sockets only (a socket of another family, as no kernel answers a dump,
// is no row rather than an address of the wrong kind), and the answer to a destruction.
TEST(SockDiagReplies, DumpsTablesAndAcknowledgements) {
  namespace nl = velquor_test::netlink;
  const std::array<std::uint8_t, 16> v4 = {192, 0, 2, 10};
  const std::array<std::uint8_t, 16> v6 = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0,
                                           0,    0,    0,    0,    0, 0, 0, 9};
  const std::array<std::uint8_t, 16> other = {};
  const nl::Bytes only = nl::value_attribute(INET_DIAG_SKV6ONLY, std::uint8_t(1));
  const nl::Bytes dump = nl::join({
      nl::message(SOCK_DIAG_BY_FAMILY, 1, nl::diag_socket(AF_INET, 1, 1000, 80, v4, v4, 11)),
      nl::message(SOCK_DIAG_BY_FAMILY, 1, nl::diag_socket(AF_INET6, 10, 1001, 0, v6, v6, 12),
                  {only}),
      nl::message(SOCK_DIAG_BY_FAMILY, 1, nl::diag_socket(AF_UNIX, 1, 1002, 0, other, other, 13)),
      nl::done(1),
      nl::message(SOCK_DIAG_BY_FAMILY, 1, nl::diag_socket(AF_INET, 1, 1003, 80, v4, v4, 14)),
  });
  std::vector<std::uint32_t> aligned((dump.size() + 3) / 4);
  std::memcpy(aligned.data(), dump.data(), dump.size());
  std::vector<sock_diag::DumpedSocket> sockets;
  EXPECT_EQ(sock_diag::read_dump(aligned.data(), dump.size(), sockets), sock_diag::DumpStep::done);
  ASSERT_EQ(sockets.size(), 3u) << "nothing after the end";
  EXPECT_TRUE(sockets[1].v6only);

  std::vector<SocketRow> rows;
  std::vector<std::uint64_t> inodes;
  sock_diag::table_rows(IPPROTO_TCP, SocketIpVersion::v4, sockets, rows, inodes);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].local_address, make_address("192.0.2.10"));
  EXPECT_EQ(rows[0].local_port, 1000);
  EXPECT_EQ(rows[0].state, TcpRowState::established);
  EXPECT_EQ(inodes, std::vector<std::uint64_t>{11});
  // An IPv4 socket in the IPv6 table's dump is none of its rows.
  sock_diag::table_rows(IPPROTO_UDP, SocketIpVersion::v6, sockets, rows, inodes);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].local_address, make_address("2001:db8::9"));
  EXPECT_EQ(rows[0].state, TcpRowState::none);
  EXPECT_EQ(inodes, std::vector<std::uint64_t>{12});

  struct Answer {
    nl::Bytes bytes;
    std::optional<int> error;
  };
  const Answer answers[] = {
      {nl::refusal(1, 0), 0},
      {nl::refusal(1, EPERM), EPERM},
      {nl::error_message(1, INT_MIN), EPROTO},
      {nl::done(1), std::nullopt},
      {nl::Bytes(8, 0), std::nullopt},
  };
  for (const Answer& answer : answers) {
    std::vector<std::uint32_t> copy((answer.bytes.size() + 3) / 4);
    std::memcpy(copy.data(), answer.bytes.data(), answer.bytes.size());
    EXPECT_EQ(sock_diag::read_acknowledgement(copy.data(), answer.bytes.size()), answer.error);
  }
}

TEST(SimSocketTables, RowsByVersionProcessesAndFaults) {
  SimSocketTables tables;
  SocketRow four{make_address("192.0.2.1"), 5000, make_address("198.51.100.1"), 80,
                 TcpRowState::established,  42};
  SocketRow six{make_address("2001:db8::1"), 5001, make_address("2001:db8::2"), 80,
                TcpRowState::established,    43};
  tables.add_tcp(four);
  tables.add_tcp(six);
  tables.set_process(42, {"Game.exe", 7});
  std::vector<SocketRow> rows;
  ASSERT_TRUE(tables.tcp_table(SocketIpVersion::v4, rows));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].pid, 42u);
  std::string name;
  EXPECT_EQ(tables.owner_module(rows[0], name), OwnerModuleStatus::found);
  EXPECT_EQ(name, "Game.exe");
  tables.deny_owner_module(42, true);
  EXPECT_EQ(tables.owner_module(rows[0], name), OwnerModuleStatus::access_denied);
  EXPECT_EQ(tables.process_name(42), "Game.exe");
  EXPECT_EQ(tables.process_start_time(42), 7u);
  EXPECT_EQ(tables.owner_module(six, name), OwnerModuleStatus::failed);
  std::string error;
  EXPECT_TRUE(tables.close_tcp_connection(four, error));
  EXPECT_FALSE(tables.close_tcp_connection(four, error));
  EXPECT_EQ(tables.closed_tcp_connections().size(), 1u);
  tables.fail_table_reads(true);
  EXPECT_FALSE(tables.udp_table(SocketIpVersion::v6, rows));
}

}  // namespace
