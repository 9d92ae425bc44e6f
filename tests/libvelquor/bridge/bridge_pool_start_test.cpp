// Start of a bridge pool and its bridge connections, against testbed bridge peers on loopback.
#include <gtest/gtest.h>

#include <sys/epoll.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <boost/asio/ip/tcp.hpp>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/wire/packet_buffer.h"
#include "libvelquor/wire/proxy_protocol.h"
#include "pool_fixture.h"
#include "tools/testbed/bridge/setup_request.h"

namespace libvelquor::pool_testing {
namespace {

namespace pp = proxy_protocol;
namespace codec = velquor_testbed::bridge_codec;

// A TCP "bridge" that only records what the library sends on the first connection.
class RawTcpBridge {
 public:
  explicit RawTcpBridge(asio::io_context& io)
      : acceptor_(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)),
        socket_(io) {
    acceptor_.async_accept(socket_, [this](boost::system::error_code error) {
      if (!error) read();
    });
  }
  uint16_t port() const { return acceptor_.local_endpoint().port(); }
  // The first complete packet received, if any.
  std::optional<std::vector<uint8_t>> first_packet() const {
    const auto extracted =
        pp::PacketBuffer::extract_packet(BufferView(bytes_.data(), bytes_.size()));
    if (const auto* packet = std::get_if<pp::PacketBuffer::CompletePacket>(&extracted)) {
      return std::vector<uint8_t>(bytes_.begin(),
                                  bytes_.begin() + static_cast<std::ptrdiff_t>(packet->size));
    }
    return std::nullopt;
  }

 private:
  void read() {
    socket_.async_read_some(asio::buffer(buffer_),
                            [this](boost::system::error_code error, std::size_t n) {
                              if (error) return;
                              bytes_.insert(bytes_.end(), buffer_.begin(),
                                            buffer_.begin() + static_cast<std::ptrdiff_t>(n));
                              read();
                            });
  }

  asio::ip::tcp::acceptor acceptor_;
  asio::ip::tcp::socket socket_;
  std::array<uint8_t, 4096> buffer_{};
  std::vector<uint8_t> bytes_;
};

class PoolStartTest : public ::testing::Test {
 protected:
  explicit PoolStartTest(HarnessOptions options = {}) : harness(std::move(options)) {}

  // The setup requests peer `bridge` has seen.
  std::vector<velquor_testbed::SetupRecord> setups(int32_t bridge) {
    return harness.peer(bridge).setup_requests();
  }
  bool wait_setups(int32_t bridge, std::size_t count) {
    return harness.run_until([&] { return setups(bridge).size() >= count; });
  }
  // A pool of an original TCP connection over one TCP socket to bridge 1, started with `first`,
  // once the bridge has accepted it (a failure is the test's).
  std::shared_ptr<BridgePool> accepted_tcp_pool(const std::string& first) {
    harness.add_bridge(1);
    int code = -1;
    auto pool = harness.start_pool(PoolArgs{.protocol = 2, .tcp = 1}, first, &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(harness.wait_accepted(pool, 1));
    return pool;
  }

  PoolHarness harness;
};

// ---- the setup request as the bridge reads it ----

TEST_F(PoolStartTest, SetupRequestCarriesDestinationFlagsAndDecryptableCredentials) {
  auto pool = accepted_tcp_pool("hello");
  ASSERT_FALSE(HasFailure());
  const auto records = setups(1);
  ASSERT_EQ(records.size(), 1u);
  const codec::SetupRequest& request = records[0].request;
  EXPECT_TRUE(records[0].error.empty()) << records[0].error;
  EXPECT_EQ(request.session_gid, pool->get_session_gid());
  EXPECT_EQ(request.connection_flags, 0x04);
  EXPECT_EQ(request.fs_alias, "fs-test-alias");
  EXPECT_EQ(request.ip_version, 4);
  EXPECT_EQ(request.address_text(), "127.0.0.1");
  EXPECT_EQ(request.destination_port, harness.tcp_echo->port());
  EXPECT_FALSE(request.relay_path.has_value());
  ASSERT_TRUE(request.credentials_ok()) << request.credentials_error;
  EXPECT_EQ(request.email, "player@example.com");
  EXPECT_EQ(request.hardware_id, "HWID-0123456789");
  EXPECT_EQ(request.asn, "AS64500");
  EXPECT_EQ(records[0].transport, velquor_testbed::PeerTransport::tcp);

  // The first payload and the process information follow the request.
  ASSERT_TRUE(harness.run_until([&] { return harness.tcp_echo->received_size() == 5; }));
  ASSERT_TRUE(harness.run_until([&] {
    auto session = harness.session(1, pool);
    return session && session->process.has_value();
  }));
  const auto process = harness.session(1, pool)->process;
  EXPECT_EQ(process->app_id, 7u);
  EXPECT_FALSE(process->community_server_id.has_value());
  EXPECT_EQ(process->process_name, "game.exe");
  EXPECT_EQ(process->process_id, 4242u);
}

// What this process's epoll descriptors watch `fd` for, as the kernel lists them (the "tfd" lines
// of their fdinfo), or nothing when none watches it.
std::optional<std::uint32_t> watched_events(int fd) {
  namespace fs = std::filesystem;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd", error)) {
    std::error_code link_error;
    if (fs::read_symlink(entry.path(), link_error).string() != "anon_inode:[eventpoll]") continue;
    std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
    for (std::string line; std::getline(info, line);) {
      std::istringstream fields(line);
      std::string tag;
      int target = -1;
      std::string events_tag;
      std::uint32_t events = 0;
      if (fields >> tag >> target >> events_tag >> std::hex >> events && tag == "tfd:" &&
          target == fd && events_tag == "events:")
        return events;
    }
  }
  return std::nullopt;
}

// A connected TCP bridge socket is watched for reads only: the watch for room to write that the
// connect's wait leaves behind would wake the I/O thread for every acknowledgement of the bridge.
// The connection still carries data both ways.
TEST_F(PoolStartTest, AConnectedTcpSocketIsWatchedForReadsOnly) {
  auto pool = accepted_tcp_pool("hello");
  ASSERT_FALSE(HasFailure());
  ASSERT_EQ(pool->get_sockets().size(), 1u);
  const int fd = pool->get_sockets()[0]->as_tcp().native_handle();
  const std::optional<std::uint32_t> events = watched_events(fd);
  ASSERT_TRUE(events.has_value()) << "no epoll descriptor watches the socket";
  EXPECT_NE(*events & EPOLLIN, 0u);
  EXPECT_EQ(*events & EPOLLOUT, 0u) << std::hex << *events;
  ASSERT_TRUE(harness.run_until([&] { return harness.tcp_echo->received_size() == 5; }));
  ASSERT_TRUE(harness.run_until([&] { return harness.events_of(pool).payload == "hello"; }))
      << "the echo came back";
}

TEST_F(PoolStartTest, ConnectionFlagsFollowRoutesAndOriginalProtocol) {
  harness.add_bridge(1);
  struct Case {
    int32_t protocol;
    uint8_t tcp;
    uint8_t udp;
    uint8_t expected_flags;
    bool uses_tcp_bridges;
  };
  const Case cases[] = {
      {2, 0, 2, 0x08, false},
      {4, 0, 2, 0x09, false},
      {2, 2, 0, 0x04, true},
      {4, 1, 1, 0x0D, true},
  };
  std::size_t expected_records = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "protocol " << c.protocol << " tcp " << int(c.tcp) << " udp " << int(c.udp));
    int code = -1;
    auto pool =
        harness.start_pool(PoolArgs{.protocol = c.protocol, .tcp = c.tcp, .udp = c.udp}, "", &code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ((pool->get_flags() & BridgePool::kUsesTcpBridges) != 0, c.uses_tcp_bridges);
    // One bridge, so one route: its socket is TCP when any TCP route is wanted.
    ASSERT_EQ(pool->get_sockets().size(), 1u);
    EXPECT_EQ(pool->get_sockets()[0]->get_protocol(),
              c.tcp > 0 ? BridgeProtocol::TCP : BridgeProtocol::UDP);
    ASSERT_TRUE(wait_setups(1, ++expected_records));
    EXPECT_EQ(setups(1).back().request.connection_flags, c.expected_flags);
  }
}

class CredentialsTest : public ::testing::TestWithParam<HarnessOptions> {};

// The bridge decrypts with the key it derives from the alias and the shared IV: any mismatch in
// key cut, zero fill, padding or length shows as a credentials error there.
TEST_P(CredentialsTest, BridgeDecryptsTheCredentials) {
  const HarnessOptions options = GetParam();
  PoolHarness harness(options);
  harness.add_bridge(1);
  int code = -1;
  auto pool = harness.start_pool(PoolArgs{}, "", &code);
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(harness.wait_accepted(pool, 1));
  const auto records = harness.peer(1).setup_requests();
  ASSERT_EQ(records.size(), 1u);
  const codec::SetupRequest& request = records[0].request;
  ASSERT_TRUE(request.credentials_ok()) << request.credentials_error;
  EXPECT_EQ(request.fs_alias, options.fs_alias);
  EXPECT_EQ(request.email, options.email);
  EXPECT_EQ(request.hardware_id, options.hwid);
  EXPECT_EQ(request.asn, options.asn);
}

HarnessOptions credentials(std::string email, std::string hwid, std::string asn,
                           std::string alias) {
  HarnessOptions options;
  options.email = std::move(email);
  options.hwid = std::move(hwid);
  options.asn = std::move(asn);
  options.fs_alias = std::move(alias);
  return options;
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, CredentialsTest,
    ::testing::Values(
        // Without ASN: field 23 is left out.
        credentials("player@example.com", "HW", "", "fs-test-alias"),
        // A 5-byte alias: the key is zero-filled.
        credentials("player@example.com", "HWID", "AS1", "short"),
        // Exactly 32 bytes of alias, and a longer one cut to its first 32 bytes.
        credentials("a@b.c", "HWID", "AS1", std::string(32, 'k')),
        credentials("a@b.c", "HWID", "AS1", "an-alias-that-is-longer-than-thirty-two-bytes"),
        // A block of exactly 32 bytes (no padding), and a long one over several blocks.
        credentials("a@b.cd", "HWID-1234567", "", "fs-test-alias"),
        credentials(std::string(150, 'e') + "@example.com", std::string(64, 'h'), "AS4200000000",
                    "fs-test-alias")));

TEST(PoolStartCredentials, BlockOf32BytesIsSentUnpaddedWithItsLength) {
  PoolHarness harness(credentials("a@b.cd", "HWID-1234567", "", "fs-test-alias"));
  harness.add_bridge(1);
  // Point the bridge's TCP port at a recorder instead of the peer.
  RawTcpBridge raw(*harness.io);
  harness.bridge(1).tcp_port = Port(raw.port());
  int code = -1;
  auto pool = harness.start_pool(PoolArgs{}, "", &code);
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(harness.run_until([&] { return raw.first_packet().has_value(); }));
  const std::vector<uint8_t> packet = *raw.first_packet();
  const BufferView view(packet.data(), packet.size());
  EXPECT_EQ(pp::read_u32(pp::PacketBuffer::find_field(view, pp::field_id::message_id)), 3u);
  EXPECT_FALSE(is_present(pp::PacketBuffer::find_field(view, pp::field_id::fs_marker)));
  EXPECT_EQ(pp::read_u64(pp::PacketBuffer::find_field(view, pp::field_id::credentials_length)),
            32u);
  const BufferView cipher = pp::PacketBuffer::find_field(view, pp::field_id::credentials);
  ASSERT_EQ(cipher.size(), 32u);
  const auto plain = codec::decrypt_credentials(codec::ByteSpan(cipher.data(), cipher.size()),
                                                "fs-test-alias", kTestIv);
  ASSERT_TRUE(plain.has_value());
  // The plaintext is itself a field packet: email, separator, hardware ID, and no ASN.
  const BufferView inner(plain->data(), plain->size());
  EXPECT_EQ(as_string(pp::PacketBuffer::find_field(inner, pp::field_id::email)), "a@b.cd");
  EXPECT_EQ(pp::PacketBuffer::find_field(inner, pp::field_id::credentials_separator).size(), 1u);
  EXPECT_EQ(as_string(pp::PacketBuffer::find_field(inner, pp::field_id::hardware_id)),
            "HWID-1234567");
  EXPECT_FALSE(is_present(pp::PacketBuffer::find_field(inner, pp::field_id::asn)));
  // Wrong IV: the same bytes do not read back.
  CredentialsIv other = kTestIv;
  other[0] ^= 1;
  const auto garbled = codec::decrypt_credentials(codec::ByteSpan(cipher.data(), cipher.size()),
                                                  "fs-test-alias", other);
  ASSERT_TRUE(garbled.has_value());
  EXPECT_NE(*garbled, *plain);
}

TEST(PoolStartCredentials, BridgeWithAnotherIvRefusesTheToken) {
  HarnessOptions options;
  PoolHarness harness(options);
  // The bridge of another deployment. (A wrong IV garbles only the first plaintext block: here
  // its packet header.)
  CredentialsIv other = kTestIv;
  other[0] ^= 0x80;
  velquor_testbed::BridgePeerConfig config;
  config.credentials_iv = other;
  asio::io_context peer_io;
  velquor_testbed::BridgePeer peer(peer_io, config);
  peer.start();
  std::thread thread([&] { peer_io.run_for(30s); });
  harness.add_bridge(1, BridgeOptions{.start = false});
  harness.bridge(1).tcp_port = Port(peer.tcp_port());
  int code = -1;
  auto pool = harness.start_pool(PoolArgs{}, "", &code);
  ASSERT_EQ(code, 0);
  const bool rejected =
      harness.run_until([&] { return !harness.events_of(pool).rejections.empty(); });
  peer.stop();
  peer_io.stop();
  thread.join();
  ASSERT_TRUE(rejected);
  EXPECT_EQ(harness.events_of(pool).rejections[0], "Invalid authentication token");
  EXPECT_TRUE(pool->get_sockets()[0]->has_flag(BridgePoolSocket::kFailed));
  EXPECT_FALSE(pool->is_closed());
}

// A program that names no IV, as one started from the desktop menu: the library's and the
// bridge's own are the protocol's, and the bridge takes the setup.
TEST(PoolStartCredentials, WithoutAnIvTheSetupSpeaksTheProtocolsOwn) {
  HarnessOptions options;
  options.iv.reset();
  PoolHarness harness(options);
  harness.add_bridge(1);
  int code = -1;
  auto pool = harness.start_pool(PoolArgs{}, "first", &code);
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(harness.wait_accepted(pool, 1));
  ASSERT_TRUE(harness.run_until([&] { return harness.events_of(pool).payload == "first"; }));
  EXPECT_TRUE(harness.events_of(pool).rejections.empty());
}

// ---- failures of the start ----

TEST_F(PoolStartTest, StartFailuresReturnTheirCodesWithoutSockets) {
  harness.add_bridge(1);
  struct Case {
    const char* name;
    std::function<void(PoolArgs&)> prepare;
    int expected;
    const char* line;
  };
  const Case cases[] = {
      {"destination version 0", [](PoolArgs& args) { args.destination = VELQUOR_HOST_ADDRESS{}; },
       VELQUOR_E_BAD_IP_VERSION, "] Bad destination IP version"},
      {"no e-mail", [&](PoolArgs&) { harness.api->user_email.clear(); }, VELQUOR_E_NOT_ENOUGH_DATA,
       "] Email or/and HardwareID is not specified"},
      {"no hardware ID",
       [&](PoolArgs&) {
         harness.api->user_email = "player@example.com";
         harness.api->user_hwid.clear();
       },
       VELQUOR_E_NOT_ENOUGH_DATA, "] Email or/and HardwareID is not specified"},
      {"no network map",
       [&](PoolArgs&) {
         harness.api->user_hwid = "HWID";
         harness.api->network_map.reset();
       },
       VELQUOR_E_NULL_POINTER, "] Reference to the network map is undefined or expired."},
      {"no pings from the final server",
       [&](PoolArgs&) {
         harness.api->network_map = harness.map;
         harness.map->remote_pings->m_final_to_bridge.map.clear();
       },
       VELQUOR_E_INITIAL_ROUTES_NOT_FOUND, "] Cannot get initial routes: There are no pings"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PoolArgs args;
    c.prepare(args);
    int code = -1;
    auto pool = harness.start_pool(args, "payload", &code);
    EXPECT_EQ(code, c.expected);
    EXPECT_TRUE(pool->get_sockets().empty());
    EXPECT_EQ(pool->get_outbound_packet_count(), 0u);
    EXPECT_TRUE(
        harness.events.logged(fmt::format("[BridgePool #{}{}", pool->get_id().value(), c.line)))
        << c.line;
  }
}

TEST_F(PoolStartTest, ApiGoneReturns79) {
  auto api = std::make_shared<TestApi>(harness.io);
  auto pool = std::make_shared<BridgePool>(
      api, BridgePoolID(77), harness.app, nullptr, 2, DesiredRoutes{1, 0, 0, 0}, harness.fs,
      ipv4_address(kLoopbackV4), 80, std::make_shared<ProcessInformation>("game.exe", 1));
  api.reset();
  EXPECT_EQ(pool->start(nullptr, 0), VELQUOR_E_NULL_POINTER);
  EXPECT_TRUE(
      harness.events.logged("[BridgePool #77] Reference to the API is undefined or expired"));
}

TEST_F(PoolStartTest, RouteSearchWithoutRoutesQueuesPayloadAndReturns90) {
  harness.add_bridge(1);
  // No interface at all: the search succeeds with nothing.
  harness.map->interfaces.clear();
  int code = -1;
  auto pool = harness.start_pool(PoolArgs{}, "first", &code);
  EXPECT_EQ(code, 90);
  EXPECT_TRUE(pool->get_sockets().empty());
  EXPECT_EQ(pool->get_outbound_packet_count(), 1u);
  EXPECT_EQ(pool->get_last_upstream_number(), 1u);
}

TEST_F(PoolStartTest, SecondStartReturns83AndKeepsTheSockets) {
  harness.add_bridge(1);
  harness.add_bridge(2);
  int code = -1;
  auto pool = harness.start_pool(PoolArgs{.tcp = 1, .udp = 1}, "", &code);
  ASSERT_EQ(code, 0);
  const auto sockets = pool->get_sockets();
  ASSERT_EQ(sockets.size(), 2u);
  EXPECT_EQ(pool->start(nullptr, 0), VELQUOR_E_ASSERTION_FAILED);
  EXPECT_EQ(pool->get_sockets(), sockets);
  ASSERT_TRUE(harness.wait_accepted(pool, 2));
  EXPECT_EQ(setups(1).size() + setups(2).size(), 2u);
}

// ---- sockets of the routes ----

TEST_F(PoolStartTest, SocketsPerRouteFirstTcpThenUdpEachAnnouncedBeforeBind) {
  for (int32_t id = 1; id <= 4; ++id) harness.add_bridge(id, BridgeOptions{.ipv4_ping = 10 * id});
  int code = -1;
  auto pool = harness.start_pool(PoolArgs{.tcp = 1, .udp = 2}, "", &code);
  ASSERT_EQ(code, 0);
  const auto sockets = pool->get_sockets();
  ASSERT_EQ(sockets.size(), 3u);
  EXPECT_EQ(sockets[0]->get_protocol(), BridgeProtocol::TCP);
  EXPECT_EQ(sockets[1]->get_protocol(), BridgeProtocol::UDP);
  EXPECT_EQ(sockets[2]->get_protocol(), BridgeProtocol::UDP);
  const auto created = harness.events.created_for(pool.get());
  ASSERT_EQ(created.size(), 3u);
  for (std::size_t i = 0; i < created.size(); ++i) {
    EXPECT_EQ(created[i].address, sockets[i].get());
    EXPECT_FALSE(created[i].transport_open) << "socket " << i;
    EXPECT_EQ(created[i].protocol, i == 0 ? 2 : 4);
    EXPECT_EQ(created[i].ip_version, 4);
    EXPECT_EQ(created[i].route.first_bridge, sockets[i]->get_route().first_bridge);
    EXPECT_TRUE(sockets[i]->has_flag(BridgePoolSocket::kIpv4));
  }
  ASSERT_TRUE(harness.wait_accepted(pool, 3));
}

TEST_F(PoolStartTest, TwoBridgeRouteSendsRelayPath) {
  harness.api->set_multibridge_routes(true);
  // Bridge 2 is reached best through bridge 1.
  harness.add_bridge(1, BridgeOptions{.ipv4_ping = 10, .fs_ping = 200});
  harness.add_bridge(2, BridgeOptions{.ipv4_ping = -1, .fs_ping = 5});
  harness.bridge_to_bridge(1, 2, 5);
  int code = -1;
  auto pool = harness.start_pool(PoolArgs{.tcp = 1}, "", &code);
  ASSERT_EQ(code, 0);
  ASSERT_EQ(pool->get_sockets().size(), 1u);
  EXPECT_EQ(pool->get_sockets()[0]->get_route().second_bridge, BridgeServerID(2));
  ASSERT_TRUE(wait_setups(1, 1));
  const auto request = setups(1)[0].request;
  ASSERT_TRUE(request.relay_path.has_value());
  EXPECT_EQ(request.relay_path->first, 1u);
  EXPECT_EQ(request.relay_path->second, 2u);
  // The rest of the request is the pool's own.
  EXPECT_TRUE(request.credentials_ok()) << request.credentials_error;
  EXPECT_EQ(request.session_gid, pool->get_session_gid());
}

TEST_F(PoolStartTest, IpVersionByRouteAndPings) {
  struct Case {
    const char* name;
    BridgeOptions bridge;
    uint8_t expected_version;
    bool initiated;
  };
  const Case cases[] = {
      // Equal pings make the route an IPv6 route; the bridge has an IPv6 address.
      {"ipv6 route", BridgeOptions{.ipv4_ping = 10, .ipv6_ping = 10, .ipv6_address = true}, 6,
       true},
      // IPv4 strictly better: not an IPv6 route, and the pings choose IPv4.
      {"ipv4 faster", BridgeOptions{.ipv4_ping = 10, .ipv6_ping = 20, .ipv6_address = true}, 4,
       true},
      // Only an IPv4 ping.
      {"ipv4 only", BridgeOptions{.ipv4_ping = 10, .ipv6_address = true}, 4, true},
      // The IPv6 ping is better but the bridge has no IPv6 address: the route is not an IPv6
      // route, the pings still choose IPv6, and the socket cannot be opened.
      {"ipv6 faster without address", BridgeOptions{.ipv4_ping = 10, .ipv6_ping = 5}, 6, false},
  };
  int32_t id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    harness.map->bridges.clear();
    harness.map->remote_pings->m_final_to_bridge.map.clear();
    harness.add_bridge(++id, c.bridge);
    int code = -1;
    auto pool = harness.start_pool(PoolArgs{.tcp = 1}, "", &code);
    const auto created = harness.events.created_for(pool.get());
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].ip_version, c.expected_version);
    if (c.initiated) {
      EXPECT_EQ(code, 0);
      ASSERT_EQ(pool->get_sockets().size(), 1u);
      EXPECT_TRUE(pool->get_sockets()[0]->has_flag(
          c.expected_version == 6 ? BridgePoolSocket::kIpv6 : BridgePoolSocket::kIpv4));
    } else {
      EXPECT_EQ(code, 90);
      EXPECT_TRUE(pool->get_sockets().empty());
      EXPECT_TRUE(harness.events.logged(
          fmt::format("[BridgePool #{}] Cannot initiate new bridge connection: IP-address of "
                      "requested protocol of socket",
                      pool->get_id().value())));
      // Announced to the program, not stored: it is released with the call.
      EXPECT_TRUE(created[0].socket.expired());
    }
  }
}

TEST_F(PoolStartTest, UdpSocketUsesHighPortOnlyWhenSetAndKnown) {
  struct Case {
    bool setting;
    bool bridge_has_high_port;
    bool expect_high;
  };
  const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  int32_t id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "setting " << c.setting << " high " << c.bridge_has_high_port);
    harness.map->bridges.clear();
    harness.map->remote_pings->m_final_to_bridge.map.clear();
    auto& peer = harness.add_bridge(++id, BridgeOptions{.high_udp_port = c.bridge_has_high_port});
    harness.api->set_high_udp_ports(c.setting);
    int code = -1;
    auto pool = harness.start_pool(PoolArgs{.tcp = 0, .udp = 1}, "", &code);
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(harness.wait_accepted(pool, 1));
    const auto connections = peer.connections();
    ASSERT_EQ(connections.size(), 1u);
    const uint16_t expected = c.expect_high ? peer.extra_udp_ports().at(0) : peer.udp_port();
    EXPECT_EQ(connections[0].local_port, expected);
    EXPECT_EQ(connections[0].transport, velquor_testbed::PeerTransport::udp);
  }
}

TEST_F(PoolStartTest, RejectedSetupKeepsPoolOpen) {
  harness.add_bridge(1).refuse_setups(7, 1);
  int code = -1;
  auto pool = harness.start_pool(PoolArgs{}, "", &code);
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(harness.run_until([&] { return !harness.events_of(pool).rejections.empty(); }));
  EXPECT_EQ(harness.events_of(pool).rejections[0], "Too many connections on FS for this user");
  EXPECT_TRUE(pool->get_sockets()[0]->has_flag(BridgePoolSocket::kFailed));
  EXPECT_FALSE(pool->is_closed());
}

TEST_F(PoolStartTest, ConnectFailureMarksSocketFailed) {
  // Nobody listens at the bridge's TCP port.
  harness.add_bridge(1, BridgeOptions{.start = false});
  {
    asio::ip::tcp::acceptor closed(*harness.io,
                                   asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    harness.bridge(1).tcp_port = Port(closed.local_endpoint().port());
  }
  int code = -1;
  auto pool = harness.start_pool(PoolArgs{}, "", &code);
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(harness.run_until(
      [&] { return pool->get_sockets()[0]->has_flag(BridgePoolSocket::kFailed); }));
  EXPECT_TRUE(harness.events.logged("] Cannot connect: "));
  EXPECT_FALSE(pool->get_sockets()[0]->has_flag(BridgePoolSocket::kReady));
}

// ---- the first payload ----

std::string sdr_ping(std::size_t signature_at, bool zero_tail, std::size_t size = 1300) {
  std::string data(size, '\0');
  for (std::size_t i = 0; i < 500 && i < size; ++i) data[i] = static_cast<char>('a' + i % 26);
  data.replace(signature_at, 6, "sdping");
  if (!zero_tail) data[size - 1] = 1;
  return data;
}

TEST_F(PoolStartTest, RelayPingOfUdpGameIsCutTo500Bytes) {
  harness.add_bridge(1);
  struct Case {
    const char* name;
    int32_t protocol;
    std::string payload;
    std::size_t expected_size;
    const char* line;  // nullptr: no line about relay pings
  };
  const Case cases[] = {
      {"relay ping", 4, sdr_ping(10, true), 500,
       "Initial data looks like SDR ping, truncate to 500"},
      {"non-zero tail", 4, sdr_ping(10, false), 1300,
       "Initial data is not a SDR ping because of tail"},
      {"signature ends after byte 30", 4, sdr_ping(25, true), 1300,
       "Initial data is not a SDR ping because of signature"},
      {"signature at the window's end", 4, sdr_ping(24, true), 500, "looks like SDR ping"},
      {"TCP game", 2, sdr_ping(10, true), 1300, nullptr},
      {"1299 bytes", 4, sdr_ping(10, true, 1299), 1299, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    harness.events.lines.clear();
    const std::size_t tcp_before = harness.tcp_echo->connection_count();
    const std::size_t udp_before = harness.udp_echo->received_count();
    int code = -1;
    auto pool = harness.start_pool(PoolArgs{.protocol = c.protocol, .tcp = 1}, c.payload, &code);
    ASSERT_EQ(code, 0);
    if (c.protocol == 4) {
      ASSERT_TRUE(
          harness.run_until([&] { return harness.udp_echo->received_count() > udp_before; }));
      const auto received = harness.udp_echo->received().back();
      EXPECT_EQ(received.size(), c.expected_size);
      EXPECT_EQ(received, c.payload.substr(0, c.expected_size));
    } else {
      ASSERT_TRUE(harness.run_until([&] {
        return harness.tcp_echo->connection_count() > tcp_before &&
               harness.tcp_echo->received_size(tcp_before) >= c.expected_size;
      }));
      EXPECT_EQ(harness.tcp_echo->received_size(tcp_before), c.expected_size);
    }
    if (c.line != nullptr) {
      EXPECT_TRUE(harness.events.logged(c.line));
    } else {
      EXPECT_FALSE(harness.events.logged("SDR ping"));
    }
  }
}

TEST_F(PoolStartTest, EmptyFirstPayloadQueuesNothing) {
  harness.add_bridge(1);
  int code = -1;
  auto pool = harness.start_pool(PoolArgs{}, "", &code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(pool->get_outbound_packet_count(), 0u);
  EXPECT_FALSE(harness.events.logged("Initial upstream payload"));
  ASSERT_TRUE(harness.wait_accepted(pool, 1));
}

TEST_F(PoolStartTest, StartOfPoolNotOwnedBySharedPointerThrows) {
  harness.add_bridge(1);
  BridgePool pool(harness.api, BridgePoolID(99), harness.app, nullptr, 2, DesiredRoutes{1, 0, 0, 0},
                  harness.fs, ipv4_address(kLoopbackV4), harness.tcp_echo->port(),
                  std::make_shared<ProcessInformation>("game.exe", 1));
  EXPECT_THROW(pool.start(nullptr, 0), std::bad_weak_ptr);
}

}  // namespace
}  // namespace libvelquor::pool_testing
