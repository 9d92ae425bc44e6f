// The testbed's bridge peer driven by a small client built on the testbed's own codec.
#include "tools/testbed/bridge/bridge_peer.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include "tests/tools/testbed/bridge_test_socket.h"
#include "tools/testbed/bridge/bridge_codec.h"
#include "tools/testbed/bridge/setup_request.h"

namespace {

namespace asio = boost::asio;
namespace codec = velquor_testbed::bridge_codec;
using asio::ip::tcp;
using asio::ip::udp;
using codec::Bytes;
using codec::DecodedFieldPacket;
using velquor_testbed::BridgeFaults;
using velquor_testbed::BridgePeer;
using velquor_testbed::BridgePeerConfig;
using velquor_testbed::BridgePorts;
using velquor_testbed::PeerTransport;
using velquor_testbed::SessionGid;
using namespace std::chrono_literals;

// Test data, not the service's value.
constexpr codec::CredentialsIv kIv = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE,
                                      0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};

// Message codes as they stand in field 1 of a field packet. The enum is unscoped, so a code
// compares directly with the result of number_of() and indexes the peer's received and sent
// counters, as in received[kData]. Codes 1 and 3, the ping and the setup request, have no name
// here and appear as plain numbers in the tests.
enum Message : uint32_t {
  kPong = 2,
  kSetupResponse = 4,
  kRouting = 5,
  kPortChanged = 6,
  kKeepAliveRequest = 7,
  kKeepAliveResponse = 8,
  kData = 9,
  kConfirmation = 10,
  kFin = 11,
  kRst = 12,
  kRetransmission = 13,
  kProcessInformation = 14,
};

// Derives a GID from a small seed, so that a test can name its sessions by number. Byte i is seed
// * 17 + i modulo 256: seed 1 gives 0x11, 0x12, 0x13 and so on. Two different seeds differ in byte
// 0 already, because 17 is odd, and the same seed names the same session again.
SessionGid make_gid(uint8_t seed) {
  SessionGid gid{};
  for (std::size_t i = 0; i < gid.size(); ++i) gid[i] = static_cast<uint8_t>(seed * 17 + i);
  // Sets the version and variant bits of a random (version 4) UUID. With seed 1, byte 6 turns from
  // 0x17 into 0x47 and byte 8 from 0x19 into 0x99.
  gid[6] = 0x40 | (gid[6] & 0x0F);
  gid[8] = 0x80 | (gid[8] & 0x3F);
  return gid;
}

// Builds a packet that belongs to a session: fields 1, 2 and 3 come first and in this order, then
// the extra ones as given. The keep-alive and bulk tests compare whole packets from the peer with
// this output byte for byte, so the order and the constant 2 in field 2 are part of what they
// check.
Bytes message(uint32_t code, const SessionGid& gid, std::vector<codec::Field> extra = {}) {
  std::vector<codec::Field> fields = {codec::uint_field(1, code), codec::uint_field(2, 2),
                                      codec::bytes_field(3, gid)};
  // The vector was taken by value, so moving out of it leaves the caller's fields alone.
  for (auto& field : extra) fields.push_back(std::move(field));
  return codec::encode_field_packet(fields);
}

// An upstream data packet: the number in field 34, the payload in field 35. Tests that pass
// confirm = false keep confirmations out of what the client has to read. With the default, the
// result also equals the peer's own downstream packet of that number and payload, which
// StreamCutAnywhereAndLargePacketsPassIntact relies on.
Bytes data(const SessionGid& gid, uint64_t number, std::string_view payload, bool confirm = true) {
  std::vector<codec::Field> extra = {codec::uint_field(34, number),
                                     codec::string_field(35, payload)};
  // Without a wish for confirmation the field is left out, not sent as zero.
  if (confirm) extra.push_back(codec::uint_field(37, 1));
  return message(kData, gid, extra);
}

// A complete, acceptable request for a loopback destination. Tests that need a bad or unusual one
// change single members of the result before encoding it.
codec::SetupRequest setup_for(const SessionGid& gid, uint16_t port, bool original_udp) {
  codec::SetupRequest request;
  request.session_gid = gid;
  // The flags come to 0x0C for a TCP connection and 0x0D for a UDP one. The first value is checked
  // literally in SetupIsDecryptedRecordedAndAccepted.
  request.connection_flags = static_cast<uint8_t>((original_udp ? 0x01 : 0) | 0x04 | 0x08);
  request.fs_alias = "fs-loopback-1";
  request.ip_version = 4;
  // The address has room for 16 bytes. An IPv4 address takes the first four and the rest become
  // zero.
  request.address = {127, 0, 0, 1};
  request.destination_port = port;
  request.email = "player@example.test";
  request.hardware_id = "HW-0123456789";
  request.asn = "AS64500";
  return request;
}

// A missing field reads as 0, the same as a field that holds 0. Where the difference matters, a
// test has to call find() itself, as SetupRefusedWithEachStatus does for status 0.
uint64_t number_of(const DecodedFieldPacket& packet, uint32_t id) {
  const codec::Field* field = packet.find(id);
  return field ? codec::uint_from(field->value, 8) : 0;
}

// A missing payload and an empty one both come back as an empty string.
std::string payload_of(const DecodedFieldPacket& packet) {
  const codec::Field* field = packet.find(35);
  return field ? std::string(field->value.begin(), field->value.end()) : std::string();
}

using Client = velquor_test::BridgeTestSocket;

// Destinations: a TCP echo (half-closes after the client's FIN), a TCP server that resets each
// connection after its first bytes, and a UDP echo.
struct Destinations {
  // Port 0 lets the system choose free ports, which the tests read back from the sockets' local
  // endpoints.
  explicit Destinations(asio::io_context& io)
      : echo(io, tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0)),
        resetter(io, tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0)),
        udp_echo(io, udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0)) {
    // These calls only queue the first operations. Their handlers run once the harness has started
    // a thread in io.run().
    accept_echo();
    accept_resetter();
    receive_udp();
  }

  // One accepted connection of the TCP echo. Each pending operation holds a shared pointer to it,
  // so the socket and the buffer outlive the handler. The owner is held by plain reference and has
  // to outlive the connection.
  struct EchoConnection : std::enable_shared_from_this<EchoConnection> {
    EchoConnection(Destinations& owner, tcp::socket socket)
        : owner(owner), socket(std::move(socket)) {}
    // Read, record, write back, read again: the next read starts only when the write has finished,
    // so the buffer is not overwritten while it is still being sent.
    void read() {
      socket.async_read_some(
          asio::buffer(chunk),
          [self = shared_from_this()](boost::system::error_code error, std::size_t n) {
            // End of file is the FIN that the peer relayed. What was read before it has been
            // written back by now, since no read is pending during a write, so shutting down the
            // sending side places the echo's own FIN behind all of its payload.
            if (error == asio::error::eof) {
              ++self->owner.echo_eofs;
              boost::system::error_code ignored;
              self->socket.shutdown(tcp::socket::shutdown_send, ignored);
              return;
            }
            // Any other end counts as an error. RstRelayedBothWays recognises a relayed reset by
            // this counter, as opposed to echo_eofs for an orderly end.
            if (error) {
              ++self->owner.echo_errors;
              return;
            }
            {
              // The I/O thread appends while the test thread reads through echoed_text(). The text
              // is recorded before the echo is sent, so once a client has an echo in hand, the
              // recorded text contains it.
              std::lock_guard lock(self->owner.mutex);
              self->owner.echoed.append(reinterpret_cast<const char*>(self->chunk.data()), n);
            }
            asio::async_write(self->socket, asio::buffer(self->chunk.data(), n),
                              [self](boost::system::error_code error, std::size_t) {
                                if (!error) self->read();
                              });
          });
    }
    Destinations& owner;
    tcp::socket socket;
    std::array<uint8_t, 4096> chunk{};
  };

  // Takes one connection and then queues itself again. An error, such as the one that stop()
  // causes by closing the acceptor, ends the chain.
  void accept_echo() {
    echo.async_accept([this](boost::system::error_code error, tcp::socket socket) {
      if (error) return;
      // Lets a test prove that several bridge sockets of one session share a single connection to
      // the destination.
      ++echo_accepts;
      auto connection = std::make_shared<EchoConnection>(*this, std::move(socket));
      // Kept so that stop() can reach the sockets. The vector has no lock: it is touched only by
      // handlers on the I/O thread.
      connections.push_back(connection);
      connection->read();
      accept_echo();
    });
  }

  void accept_resetter() {
    resetter.async_accept([this](boost::system::error_code error, tcp::socket socket) {
      if (error) return;
      auto held = std::make_shared<tcp::socket>(std::move(socket));
      auto chunk = std::make_shared<std::array<uint8_t, 256>>();
      // Waiting for the first bytes places the reset in the middle of an established session and
      // not within its setup. The handler holds the socket and the buffer, which nothing else
      // keeps alive.
      held->async_read_some(asio::buffer(*chunk),
                            [held, chunk](boost::system::error_code, std::size_t) {
                              boost::system::error_code ignored;
                              // With a linger time of zero, close() sends a reset instead of an
                              // orderly FIN. The option has to be set before the close, or the
                              // peer would see a normal end of stream.
                              held->set_option(asio::socket_base::linger(true, 0), ignored);
                              held->close(ignored);
                            });
      accept_resetter();
    });
  }

  // Echoes one datagram at a time. The buffer and the sender's endpoint are shared members, so the
  // next receive is queued only after the reply has been sent from them.
  void receive_udp() {
    udp_echo.async_receive_from(
        asio::buffer(datagram), from, [this](boost::system::error_code error, std::size_t n) {
          if (error) return;
          {
            // Recorded before the reply goes out, under the lock that udp_texts() takes on the
            // test thread.
            std::lock_guard lock(mutex);
            udp_received.emplace_back(reinterpret_cast<const char*>(datagram.data()), n);
          }
          boost::system::error_code ignored;
          udp_echo.send_to(asio::buffer(datagram.data(), n), from, 0, ignored);
          receive_udp();
        });
  }

  // Closing the sockets completes their pending operations with an error, which ends the accept,
  // read and receive chains. TearDown posts this to the I/O thread, because the sockets and the
  // list of connections are not covered by the mutex.
  void stop() {
    boost::system::error_code ignored;
    echo.close(ignored);
    resetter.close(ignored);
    udp_echo.close(ignored);
    for (const auto& connection : connections) connection->socket.close(ignored);
  }

  // Returns a copy made under the lock, so the caller can compare it while the echo goes on
  // appending.
  std::string echoed_text() {
    std::lock_guard lock(mutex);
    return echoed;
  }
  std::vector<std::string> udp_texts() {
    std::lock_guard lock(mutex);
    return udp_received;
  }

  tcp::acceptor echo;
  tcp::acceptor resetter;
  udp::socket udp_echo;
  std::array<uint8_t, 4096> datagram{};
  udp::endpoint from;
  std::vector<std::shared_ptr<EchoConnection>> connections;
  // Guards echoed and udp_received, which both threads use. The counters below are atomic and need
  // no lock.
  std::mutex mutex;
  std::string echoed;
  std::vector<std::string> udp_received;
  std::atomic<int> echo_accepts{0};
  std::atomic<int> echo_eofs{0};
  std::atomic<int> echo_errors{0};
};

// A started peer on its own I/O thread, with loopback destinations.
class PeerHarness : public ::testing::Test {
 protected:
  explicit PeerHarness(BridgePeerConfig config) : peer{io, std::move(config)} {}

  // Settings that the fixtures share and then adjust. Several waits in the tests are chosen
  // against resend_after: a test that shows something is not sent waits longer than these 300 ms,
  // so that a resend would have shown up.
  static BridgePeerConfig base_config() {
    BridgePeerConfig config;
    config.credentials_iv = kIv;
    config.tick = 20ms;
    config.resend_after = 300ms;
    // The tests for numbers far beyond the window, 5000 and 1000000, depend on this being small.
    // The burst of 40 datagrams fits into it.
    config.receive_window = 64;
    config.seed = 7;
    return config;
  }

  // The peer is started before the I/O thread exists, so start() runs without any handler running
  // beside it.
  void SetUp() override {
    peer.start();
    thread = std::thread([this] { io.run(); });
  }

  // The destinations are closed on the I/O thread and the peer is stopped while that thread still
  // runs. Only then are the work guard and the context given up. The join comes last and cannot be
  // left out: destroying a joinable std::thread ends the program.
  void TearDown() override {
    asio::post(io, [this] { destinations.stop(); });
    peer.stop();
    work.reset();
    io.stop();
    thread.join();
  }

  uint16_t echo_port() { return destinations.echo.local_endpoint().port(); }
  uint16_t udp_echo_port() { return destinations.udp_echo.local_endpoint().port(); }

  // A client of `bridge` whose setup towards destination `port` was accepted.
  std::unique_ptr<Client> open(PeerTransport transport, const SessionGid& gid, uint16_t port,
                               bool original_udp = false, std::size_t bridge = 0) {
    // Opens the client's socket towards the chosen bridge, sends the setup and reads the answer to
    // it, so the caller's next read starts behind the setup. A session gets a second socket by
    // calling this again with the same GID.
    auto client = std::make_unique<Client>(
        transport, transport == PeerTransport::tcp ? peer.tcp_port(bridge) : peer.udp_port(bridge));
    client->send(codec::encode_setup_request(setup_for(gid, port, original_udp), kIv));
    const auto answer = client->next(kSetupResponse);
    // A function that returns a value cannot use the ASSERT macros. A missing answer is therefore
    // reported here while the client is still returned and the test goes on.
    EXPECT_TRUE(answer.has_value());
    if (answer) {
      // Status 2 is the accepting one. The tests of refusals go through the other values from 0 to
      // 13.
      EXPECT_EQ(number_of(*answer, 26), 2u);
    }
    return client;
  }

  // Polls a condition on the test thread every 5 ms. The condition is tested before the clock, so
  // one that already holds succeeds at once whatever the wait. The result is false on timeout,
  // which the callers turn into a failed assertion.
  template <typename Done>
  static bool wait_for(Done done, std::chrono::milliseconds wait = 5s) {
    const auto limit = std::chrono::steady_clock::now() + wait;
    while (!done()) {
      if (std::chrono::steady_clock::now() >= limit) return false;
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }

  // The order of these members matters. The context comes first and is destroyed last, because the
  // destinations and the peer hold sockets on it. The peer goes before the destinations do.
  asio::io_context io;
  // Keeps io.run() from returning at a moment when nothing is pending. It is optional so that
  // TearDown can drop it before the harness is destroyed.
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work{
      asio::make_work_guard(io)};
  Destinations destinations{io};
  BridgePeer peer;
  std::thread thread;
};

// The fixture for a single bridge with one additional UDP port.
class BridgePeerTest : public PeerHarness {
 protected:
  // The configuration is needed to construct the base class, before this class's own part exists.
  // That is why config() is static here and in the other fixtures.
  BridgePeerTest() : PeerHarness(config()) {}

  static BridgePeerConfig config() {
    BridgePeerConfig config = base_config();
    // Asked for as port 0. The test of the extra port reads the real number back through
    // extra_udp_ports().
    config.extra_udp_ports = {0};
    return config;
  }
};

// Sends a request with every part filled in, over a client built by hand because open() cannot add
// a relay path, and compares the peer's record with it part by part.
TEST_F(BridgePeerTest, SetupIsDecryptedRecordedAndAccepted) {
  const SessionGid gid = make_gid(1);
  auto request = setup_for(gid, echo_port(), false);
  request.relay_path = std::make_pair(11u, 0x01020304u);
  Client client(PeerTransport::tcp, peer.tcp_port());
  client.send(codec::encode_setup_request(request, kIv));
  const auto answer = client.next(kSetupResponse);
  ASSERT_TRUE(answer);
  EXPECT_EQ(number_of(*answer, 26), 2u);
  // Fields 60, 62 and 63 have to come back below as the application ID, the process name and the
  // process ID of the session.
  client.send(message(kProcessInformation, gid,
                      {codec::uint_field(60, 730), codec::string_field(62, "game.exe"),
                       codec::uint_field(63, 4321)}));

  // The process information has no answer to wait for, so the test polls until the session shows
  // it. The session is tested first, since the peer may not have one to return.
  ASSERT_TRUE(wait_for([&] { return peer.session(gid) && peer.session(gid)->process; }));
  const auto records = peer.setup_requests();
  ASSERT_EQ(records.size(), 1u);
  const auto& seen = records[0].request;
  EXPECT_TRUE(records[0].error.empty());
  EXPECT_EQ(records[0].status, 2u);
  EXPECT_EQ(seen.session_gid, gid);
  // 0x04 and 0x08 from setup_for(), without the 0x01 that marks an original UDP connection.
  EXPECT_EQ(seen.connection_flags, 0x0C);
  EXPECT_EQ(seen.fs_alias, "fs-loopback-1");
  EXPECT_EQ(seen.address_text(), "127.0.0.1");
  EXPECT_EQ(seen.destination_port, echo_port());
  EXPECT_TRUE(seen.credentials_ok()) << seen.credentials_error;
  EXPECT_EQ(seen.email, "player@example.test");
  EXPECT_EQ(seen.hardware_id, "HW-0123456789");
  EXPECT_EQ(seen.asn, "AS64500");
  ASSERT_TRUE(seen.relay_path);
  EXPECT_EQ(seen.relay_path->first, 11u);
  EXPECT_EQ(seen.relay_path->second, 0x01020304u);

  const auto session = peer.session(gid);
  EXPECT_EQ(session->process->app_id, 730u);
  EXPECT_EQ(session->process->process_name, "game.exe");
  EXPECT_EQ(session->process->process_id, 4321u);
  EXPECT_EQ(session->destination, "127.0.0.1:" + std::to_string(echo_port()));
  // Index 3 is the code of the setup request: exactly one was received.
  EXPECT_EQ(peer.counters().received[3], 1u);
}

// The boundary case of the credentials: a plaintext that ends exactly at the end of a 16-byte
// block, with one of its texts empty.
TEST_F(BridgePeerTest, CredentialsBlockOfExactlyTwoBlocksAndEmptyAsn) {
  const SessionGid gid = make_gid(2);
  auto request = setup_for(gid, echo_port(), false);
  // An empty ASN still takes its 3 bytes in the sum below.
  request.asn.clear();
  // 4 header + (3 + e-mail) + 3 + (3 + hardware ID) = 32.
  request.email = "a@b.c";
  // With five characters of e-mail and fourteen here the sum is 4 + 8 + 3 + 17 = 32, which is two
  // whole blocks.
  request.hardware_id = "0123456789abcd";
  request.fs_alias = "a-final-server-alias-longer-than-32-bytes";
  Client client(PeerTransport::udp, peer.udp_port());
  client.send(codec::encode_setup_request(request, kIv));
  ASSERT_TRUE(client.next(kSetupResponse));
  const auto record = peer.setup_requests().at(0).request;
  EXPECT_TRUE(record.credentials_ok()) << record.credentials_error;
  EXPECT_EQ(record.hardware_id, "0123456789abcd");
  EXPECT_TRUE(record.asn.empty());
}

// Goes through the statuses from 0 to 13 except 2, which would accept.
TEST_F(BridgePeerTest, SetupRefusedWithEachStatus) {
  for (uint32_t status : {0u, 1u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u}) {
    SCOPED_TRACE(status);
    // The second argument limits the refusal to one setup, so each round arms it again and none is
    // left over after the loop.
    peer.refuse_setups(status, 1);
    Client client(PeerTransport::tcp, peer.tcp_port());
    client.send(codec::encode_setup_request(setup_for(make_gid(3), echo_port(), false), kIv));
    const auto answer = client.next(kSetupResponse);
    ASSERT_TRUE(answer);
    // Status 0 is expected as an absent field. number_of() alone could not tell that from a field
    // that holds 0, hence the separate check with find().
    EXPECT_EQ(answer->find(26) != nullptr, status != 0);
    EXPECT_EQ(number_of(*answer, 26), status);
    // A refusal ends the TCP socket too, not only the setup.
    EXPECT_TRUE(client.closed_by_peer());
  }
  // The count ran out: the next request is judged again.
  open(PeerTransport::tcp, make_gid(4), echo_port());
}

// Two kinds of refusal that the peer finds by itself: status 10 for credentials it cannot read,
// status 9 for a destination that is not loopback or does not take the connection.
TEST_F(BridgePeerTest, SetupRefusedForBadCredentialsOrUnreachableDestination) {
  struct Case {
    const char* name;
    codec::CredentialsIv iv;
    std::array<uint8_t, 16> address;
    bool closed_port;
    uint32_t status;
  };
  codec::CredentialsIv wrong_iv = kIv;
  // One changed byte of the IV is enough for the credentials to fail. The rest of the request is
  // still parsed and recorded.
  wrong_iv[0] ^= 0xFF;
  const std::vector<Case> cases = {
      {"wrong IV", wrong_iv, {127, 0, 0, 1}, false, 10},
      {"not loopback", kIv, {192, 0, 2, 1}, false, 9},
      {"nobody listens", kIv, {127, 0, 0, 1}, true, 9},
  };
  uint8_t seed = 10;
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    auto request = setup_for(make_gid(seed++), echo_port(), false);
    request.address = item.address;
    if (item.closed_port) {
      // Binding the probe finds a free port number. The probe closes at the end of this block,
      // before the request is sent, so nobody listens there when the peer connects.
      tcp::acceptor probe(io, tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));
      request.destination_port = probe.local_endpoint().port();
    }
    Client client(PeerTransport::tcp, peer.tcp_port());
    client.send(codec::encode_setup_request(request, item.iv));
    const auto answer = client.next(kSetupResponse);
    ASSERT_TRUE(answer);
    EXPECT_EQ(number_of(*answer, 26), item.status);
  }
  // Record 0 belongs to the first case, the one with the wrong IV. A refused request is recorded
  // like an accepted one.
  EXPECT_FALSE(peer.setup_requests().at(0).request.credentials_ok());
}

// Covers the four combinations of the bridge socket's transport and the original connection's
// protocol, which are independent of each other.
TEST_F(BridgePeerTest, EchoThroughOneSocket) {
  struct Case {
    PeerTransport bridge;
    bool original_udp;
  };
  uint8_t seed = 20;
  for (const Case& item : {Case{PeerTransport::tcp, false}, Case{PeerTransport::udp, false},
                           Case{PeerTransport::tcp, true}, Case{PeerTransport::udp, true}}) {
    SCOPED_TRACE(std::to_string(seed));
    const SessionGid gid = make_gid(seed++);
    auto client = open(item.bridge, gid, item.original_udp ? udp_echo_port() : echo_port(),
                       item.original_udp);
    client->send(data(gid, 1, "ping-1"));
    // The confirmation and the echo's reply, in either order: a UDP session's confirmation may
    // wait for the reply to go first.
    std::optional<DecodedFieldPacket> confirmation;
    std::optional<DecodedFieldPacket> down;
    // Reads exactly two packets and sorts them by code. If both were of the same kind, one of the
    // two optionals would stay empty and fail its assertion below.
    for (int packet = 0; packet < 2; ++packet) {
      const auto bytes = client->next_packet();
      ASSERT_TRUE(bytes);
      DecodedFieldPacket decoded = velquor_testbed::bridge_codec::decode_field_packet(*bytes);
      ASSERT_TRUE(decoded.ok());
      const auto code = static_cast<uint32_t>(number_of(decoded, 1));
      ASSERT_TRUE(code == kConfirmation || code == kData) << code;
      (code == kConfirmation ? confirmation : down) = std::move(decoded);
    }
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(number_of(*confirmation, 43), 1u);
    ASSERT_TRUE(down);
    EXPECT_EQ(payload_of(*down), "ping-1");
    // Downstream has its own numbering and starts at 1, whatever numbers upstream uses.
    EXPECT_EQ(number_of(*down, 34), 1u);
    EXPECT_EQ(number_of(*down, 37), 1u);
    EXPECT_EQ(down->find(3)->value, Bytes(gid.begin(), gid.end()));
    // Field 37 of the downstream packet asked for this. Once the confirmation is in, the peer has
    // nothing left to resend and its unconfirmed count returns to 0.
    client->send(message(kConfirmation, gid, {codec::uint_field(43, 1)}));
    ASSERT_TRUE(wait_for([&] { return peer.session(gid)->downstream_unconfirmed == 0; }));
    EXPECT_EQ(peer.session(gid)->confirmations_received, 1u);
  }
}

// Sends two packets as two copies each. Of the four copies, two are delivered and two are counted
// as duplicates, while each socket receives the complete downstream.
TEST_F(BridgePeerTest, TwoSocketsOfOneSessionDeliverOnceAndBothGetDownstream) {
  const SessionGid gid = make_gid(30);
  auto first = open(PeerTransport::tcp, gid, echo_port());
  auto second = open(PeerTransport::udp, gid, echo_port());
  first->send(data(gid, 1, "one"));
  second->send(data(gid, 1, "one"));
  // The second socket carries number 2 before the first one does, so the copy that arrives first
  // need not come from the same socket for both numbers.
  second->send(data(gid, 2, "two"));
  first->send(data(gid, 2, "two"));
  ASSERT_TRUE(wait_for([&] { return destinations.echoed_text() == "onetwo"; }));
  std::string down_first;
  std::string down_second;
  // Counted in bytes and not in packets: the echo is a TCP stream, so the six bytes may come back
  // in one packet or in two.
  while (down_first.size() < 6) {
    const auto packet = first->next(kData);
    ASSERT_TRUE(packet);
    down_first += payload_of(*packet);
  }
  while (down_second.size() < 6) {
    const auto packet = second->next(kData);
    ASSERT_TRUE(packet);
    down_second += payload_of(*packet);
  }
  EXPECT_EQ(down_first, "onetwo");
  EXPECT_EQ(down_second, "onetwo");
  // The copy that came second over the other socket may still be on its way when both
  // downstreams are complete.
  ASSERT_TRUE(wait_for([&] { return peer.session(gid)->upstream_duplicates >= 2; }));
  // A fresh look at the session after the wait, so that the numbers checked below include the last
  // duplicate.
  const auto session = peer.session(gid);
  EXPECT_EQ(session->connection_ids.size(), 2u);
  EXPECT_EQ(session->upstream_packets, 2u);
  EXPECT_EQ(session->upstream_duplicates, 2u);
}

// For a UDP destination a duplicate would reach the game server as a second datagram, so the
// copies have to be reduced to one before they are sent on. The echo still goes to both sockets.
TEST_F(BridgePeerTest, UdpDestinationThroughTwoSockets) {
  const SessionGid gid = make_gid(31);
  auto first = open(PeerTransport::udp, gid, udp_echo_port(), true);
  auto second = open(PeerTransport::tcp, gid, udp_echo_port(), true);
  first->send(data(gid, 1, "dgram"));
  second->send(data(gid, 1, "dgram"));
  ASSERT_TRUE(first->next(kData));
  ASSERT_TRUE(second->next(kData));
  EXPECT_EQ(destinations.udp_texts(), std::vector<std::string>{"dgram"});
}

// Sends the numbers 1, 3, 4, 3, 2, 2. The destination gets abcd, the second 3 and the second 2 are
// duplicates, and the one gap is asked for once although 4 arrives while it is still open.
TEST_F(BridgePeerTest, UpstreamOfTcpConnectionIsReorderedAndDeduplicated) {
  const SessionGid gid = make_gid(40);
  auto client = open(PeerTransport::udp, gid, echo_port());
  client->send(data(gid, 1, "a"));
  client->send(data(gid, 3, "c"));
  const auto request = client->next(kRetransmission);
  ASSERT_TRUE(request);
  // Fields 50 and 51 are the first and the last missing number. With 1 and 3 received, both are 2.
  EXPECT_EQ(number_of(*request, 50), 2u);
  EXPECT_EQ(number_of(*request, 51), 2u);
  client->send(data(gid, 4, "d"));  // the gap 2..2 was asked for already
  client->send(data(gid, 3, "c"));
  client->send(data(gid, 2, "b"));
  client->send(data(gid, 2, "b"));
  ASSERT_TRUE(wait_for([&] { return destinations.echoed_text() == "abcd"; }));
  // Every copy is confirmed, duplicates too (the confirmation of 1 came before the request).
  EXPECT_EQ(client->all(kConfirmation, 5s, 5).size(), 5u);
  // No confirmation beyond those of the six copies sent: one was passed over while waiting for the
  // request, five were read just now.
  EXPECT_TRUE(client->all(kConfirmation, 100ms).empty());
  const auto session = peer.session(gid);
  EXPECT_EQ(session->upstream_packets, 4u);
  EXPECT_EQ(session->upstream_duplicates, 2u);
  EXPECT_EQ(peer.counters().retransmission_requests_sent, 1u);
}

// For a UDP connection nothing is held back to restore the order. Of 1, 4, 2, 3, 2 the first four
// are passed on as they come and the last is dropped as a duplicate.
TEST_F(BridgePeerTest, UpstreamOfUdpConnectionIsDeliveredOnceInArrivalOrder) {
  const SessionGid gid = make_gid(41);
  auto client = open(PeerTransport::udp, gid, udp_echo_port(), true);
  for (uint64_t number : {1, 4, 2, 3, 2}) {
    client->send(data(gid, number, "p" + std::to_string(number)));
  }
  ASSERT_TRUE(wait_for([&] { return destinations.udp_texts().size() == 4; }));
  EXPECT_EQ(destinations.udp_texts(), (std::vector<std::string>{"p1", "p4", "p2", "p3"}));
  // The duplicate was sent last, so it may still be on its way when the four texts are complete.
  ASSERT_TRUE(wait_for([&] { return peer.session(gid)->upstream_duplicates == 1; }));
}

// A burst's confirmations of a UDP session wait for the game server's replies to go first; a
// game server that never answers holds them back only briefly.
TEST_F(BridgePeerTest, ConfirmationsOfAUdpSessionWhoseGameServerIsSilentStillArrive) {
  // Bound but never read: the system accepts the datagrams, so the peer gets neither a reply nor
  // an error for an unreachable port.
  udp::socket silent(io, udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));
  const SessionGid gid = make_gid(42);
  auto client = open(PeerTransport::udp, gid, silent.local_endpoint().port(), true);
  std::vector<uint64_t> sent;
  for (uint64_t number = 1; number <= 8; ++number) {
    client->send(data(gid, number, "quiet"));
    sent.push_back(number);
  }
  const auto confirmations = client->all(kConfirmation, std::chrono::seconds(5), sent.size());
  std::vector<uint64_t> confirmed;
  for (const auto& confirmation : confirmations) confirmed.push_back(number_of(confirmation, 43));
  // Comparing the whole list also checks the order of the confirmations, not just their number.
  EXPECT_EQ(confirmed, sent);
}

// A burst reaches the peer's UDP socket faster than it is read: one read takes many datagrams
// (more than one read holds, too), and what the peer sends for them leaves together.
TEST_F(BridgePeerTest, UdpBurstsArriveWholeAndInOrder) {
  for (const std::size_t burst : {std::size_t{1}, std::size_t{16}, std::size_t{40}}) {
    SCOPED_TRACE(burst);
    // The seeds come to 91, 106 and 130, a new session for each burst, so the numbers can start at
    // 1 again.
    const SessionGid gid = make_gid(static_cast<uint8_t>(90 + burst % 100));
    auto client = open(PeerTransport::udp, gid, udp_echo_port(), true);
    // The list of received datagrams grows over all rounds. Each round looks only at what was
    // added behind this point: 0, 1 and 17 entries are already there.
    const std::size_t before = destinations.udp_texts().size();
    std::vector<std::string> sent;
    for (std::size_t number = 1; number <= burst; ++number) {
      sent.push_back("b" + std::to_string(number));
      client->send(data(gid, number, sent.back()));
    }
    ASSERT_TRUE(wait_for([&] { return destinations.udp_texts().size() == before + burst; }));
    const auto texts = destinations.udp_texts();
    EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(before),
                                       texts.end()),
              sent);
    // Each datagram is confirmed, and each echo comes back as its own data packet, in order.
    std::vector<std::string> echoed;
    std::size_t confirmations = 0;
    // Echoes and confirmations are mixed in an order that is not fixed, so the loop goes on until
    // it has the full number of both.
    while (echoed.size() < burst || confirmations < burst) {
      const auto packet = client->next_packet();
      ASSERT_TRUE(packet) << echoed.size() << " echoes, " << confirmations << " confirmations";
      const DecodedFieldPacket decoded = codec::decode_field_packet(*packet);
      ASSERT_TRUE(decoded.ok());
      const uint64_t kind = number_of(decoded, 1);
      if (kind == kConfirmation) ++confirmations;
      if (kind == kData) echoed.push_back(payload_of(decoded));
    }
    EXPECT_EQ(echoed, sent);
  }
}

// Datagrams from two library addresses read in one go are answered each to its own sender.
TEST_F(BridgePeerTest, UdpAnswersOfOneReadGoToEachSender) {
  Client first(PeerTransport::udp, peer.udp_port());
  Client second(PeerTransport::udp, peer.udp_port());
  // Odd tokens go out through the first socket and even ones through the second, so the peer finds
  // the two senders alternating.
  for (uint64_t token = 1; token <= 12; ++token) {
    Client& client = token % 2 == 0 ? second : first;
    // Code 1 is a ping and field 30 its token, which the pong has to carry back.
    client.send(codec::encode_field_packet({codec::uint_field(1, 1), codec::uint_field(30, token)}));
  }
  for (Client* client : {&first, &second}) {
    const auto pongs = client->all(kPong, 5s, 6);
    ASSERT_EQ(pongs.size(), 6u);
    for (std::size_t i = 0; i < pongs.size(); ++i) {
      // The first client sent 1, 3, 5 and so on up to 11, the second 2, 4, 6 up to 12. Pong i must
      // hold 2i + 1 or 2i + 2, which shows both the right receiver and the right order.
      EXPECT_EQ(number_of(pongs[i], 30), 2 * i + (client == &first ? 1 : 2));
    }
  }
  EXPECT_TRUE(first.all(kPong, 100ms).empty());
}

// A packet that carries nothing to deliver is still answered, so a sender that waits for
// confirmation does not send it again. It does not count as an upstream packet.
TEST_F(BridgePeerTest, NumberZeroOrEmptyPayloadIsConfirmedButNotDelivered) {
  const SessionGid gid = make_gid(42);
  auto client = open(PeerTransport::tcp, gid, echo_port());
  client->send(data(gid, 0, "x"));
  client->send(data(gid, 1, ""));
  EXPECT_EQ(client->all(kConfirmation, 5s, 2).size(), 2u);
  EXPECT_TRUE(client->all(kConfirmation, 100ms).empty());
  EXPECT_EQ(peer.session(gid)->upstream_packets, 0u);
}

// Checks both directions: the peer answers a request with the marker and the session's GID, and
// takes an answer from the client without treating it as an error.
TEST_F(BridgePeerTest, KeepAliveIsAnswered) {
  const SessionGid gid = make_gid(50);
  auto client = open(PeerTransport::udp, gid, echo_port());
  client->send(message(kKeepAliveRequest, gid));
  const auto answer = client->next(kKeepAliveResponse);
  ASSERT_TRUE(answer);
  EXPECT_EQ(number_of(*answer, 2), 2u);
  EXPECT_EQ(answer->find(3)->value, Bytes(gid.begin(), gid.end()));
  client->send(message(kKeepAliveResponse, gid));
  ASSERT_TRUE(wait_for([&] { return peer.counters().received[kKeepAliveResponse] == 1; }));
}

// A FIN must not overtake payload in either direction. Upstream, the destination sees the end only
// after the text. Downstream, the FIN is held until the client has confirmed the data before it.
TEST_F(BridgePeerTest, FinRelayedBothWaysAfterThePayload) {
  const SessionGid gid = make_gid(60);
  auto client = open(PeerTransport::tcp, gid, echo_port());
  client->send(data(gid, 1, "last words"));
  client->send(message(kFin, gid));
  ASSERT_TRUE(wait_for([&] { return destinations.echo_eofs == 1; }));
  EXPECT_EQ(destinations.echoed_text(), "last words");
  // The echo half-closes in turn; its FIN waits for the confirmation of its payload.
  const auto down = client->next(kData);
  ASSERT_TRUE(down);
  // 400 ms is longer than the resend time, so the FIN stays back even while the peer sends the
  // unconfirmed data again.
  EXPECT_FALSE(client->next(kFin, 400ms));
  // Takes the number from the received packet, so the confirmation fits exactly the data that
  // holds the FIN back.
  client->send(message(kConfirmation, gid, {codec::uint_field(43, number_of(*down, 34))}));
  ASSERT_TRUE(client->next(kFin));
  const auto session = peer.session(gid);
  EXPECT_TRUE(session->fin_from_library);
  EXPECT_TRUE(session->fin_to_library);
}

// The first half sends a reset from the client to the destination, the second provokes one at the
// destination and expects it at the client.
TEST_F(BridgePeerTest, RstRelayedBothWays) {
  const SessionGid gid = make_gid(61);
  auto client = open(PeerTransport::tcp, gid, echo_port());
  client->send(data(gid, 1, "x"));
  // Waits until the payload has arrived, so that the reset meets an established connection whose
  // text is already recorded.
  ASSERT_TRUE(wait_for([&] { return destinations.echoed_text() == "x"; }));
  client->send(message(kRst, gid));
  ASSERT_TRUE(wait_for([&] { return destinations.echo_errors == 1; }));
  EXPECT_TRUE(peer.session(gid)->rst_from_library);

  const SessionGid other = make_gid(62);
  auto reset = open(PeerTransport::udp, other, destinations.resetter.local_endpoint().port());
  reset->send(data(other, 1, "provoke"));
  ASSERT_TRUE(reset->next(kRst));
  EXPECT_TRUE(peer.session(other)->rst_to_library);
}

TEST_F(BridgePeerTest, UnconfirmedDownstreamIsResentByTimerAndOnRequest) {
  const SessionGid gid = make_gid(70);
  auto client = open(PeerTransport::udp, gid, echo_port());
  client->send(data(gid, 1, "again"));
  const auto first = client->next(kData);
  ASSERT_TRUE(first);
  // The client confirmed nothing and asked for nothing, so this second copy can only come from the
  // timer.
  const auto resent = client->next(kData, 2s);
  ASSERT_TRUE(resent);
  EXPECT_EQ(number_of(*resent, 34), 1u);
  const uint64_t before = peer.counters().downstream_resent;
  // The range runs up to 2 to the power of 30, far beyond what was ever sent. The peer has to
  // answer with the packets it still holds and not walk through the range.
  client->send(
      message(kRetransmission, gid, {codec::uint_field(50, 1), codec::uint_field(51, 1u << 30)}));
  ASSERT_TRUE(client->next(kData));
  EXPECT_GT(peer.counters().downstream_resent, before);
  client->send(message(kConfirmation, gid, {codec::uint_field(43, 1)}));
  ASSERT_TRUE(wait_for([&] { return peer.session(gid)->downstream_unconfirmed == 0; }));
  // Drains copies that were already on their way when the confirmation arrived. The silence that
  // follows lasts 700 ms, more than two resend times.
  client->all(kData, 100ms);
  EXPECT_TRUE(client->all(kData, 700ms).empty());
}

// Each block uses a session of its own, because the faults are set by GID and would otherwise
// carry over into the next block.
TEST_F(BridgePeerTest, InjectedFaultsAreVisible) {
  // Downstream drop: nothing arrives and the drops are counted.
  {
    const SessionGid gid = make_gid(80);
    auto client = open(PeerTransport::tcp, gid, echo_port());
    BridgeFaults faults;
    // With 100 percent the outcome does not depend on chance, here and in the blocks below.
    faults.drop_percent = 100;
    // Limits the fault to downstream, so the payload still reaches the destination and only the
    // echo is lost.
    faults.upstream = false;
    peer.set_session_faults(gid, faults);
    client->send(data(gid, 1, "lost"));
    ASSERT_TRUE(wait_for([&] { return peer.counters().dropped > 0; }));
    // 400 ms include a resend by the timer, which has to be dropped as well.
    EXPECT_TRUE(client->all(kData, 400ms).empty());
    EXPECT_EQ(destinations.echoed_text(), "lost");
  }
  // Downstream duplicate: each packet twice.
  {
    const SessionGid gid = make_gid(81);
    BridgeFaults faults;
    faults.duplicate_percent = 100;
    faults.upstream = false;
    // Set before the session exists: the faults are kept under the GID and apply once the session
    // is opened.
    peer.set_session_faults(gid, faults);
    auto client = open(PeerTransport::udp, gid, udp_echo_port(), true);
    client->send(data(gid, 1, "twice"));
    const auto copies = client->all(kData, 5s, 2);
    ASSERT_EQ(copies.size(), 2u);
    // Both copies carry the same number, so a client can recognise the second as a duplicate.
    EXPECT_EQ(number_of(copies[0], 34), number_of(copies[1], 34));
  }
  // Upstream reorder: 1 is held back behind 2, and the peer sees 2 out of order.
  {
    const SessionGid gid = make_gid(82);
    BridgeFaults faults;
    faults.reorder_percent = 100;
    faults.downstream = false;
    faults.delay = 5000ms;
    peer.set_session_faults(gid, faults);
    // A UDP destination makes the exchange visible, since it gets the payload in order of arrival.
    // For a TCP destination the peer would restore the order and hide the fault.
    auto client = open(PeerTransport::tcp, gid, udp_echo_port(), true);
    const std::size_t before = destinations.udp_texts().size();
    client->send(data(gid, 1, "first", false));
    client->send(data(gid, 2, "second", false));
    ASSERT_TRUE(wait_for([&] { return destinations.udp_texts().size() == before + 2; }));
    const auto texts = destinations.udp_texts();
    EXPECT_EQ(
        std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(before), texts.end()),
        (std::vector<std::string>{"second", "first"}));
    // Only number 2 came ahead of a missing one. Number 1 then closes the gap and is not counted.
    EXPECT_EQ(peer.session(gid)->upstream_out_of_order, 1u);
    EXPECT_GT(peer.counters().reordered, 0u);
  }
  // Delay: the answer comes, later, and is counted.
  {
    const SessionGid gid = make_gid(83);
    BridgeFaults faults;
    // No direction is switched off, so the request and its answer are both held for 150 ms. That
    // accounts for the two delays counted at the end and for the silence in the first 50 ms.
    faults.delay_percent = 100;
    faults.delay = 150ms;
    peer.set_session_faults(gid, faults);
    auto client = open(PeerTransport::udp, gid, echo_port());
    client->send(message(kKeepAliveRequest, gid));
    EXPECT_FALSE(client->next(kKeepAliveResponse, 50ms));
    EXPECT_TRUE(client->next(kKeepAliveResponse));
    EXPECT_GE(peer.counters().delayed, 2u);
  }
}

// A silent peer goes on reading and recording but sends nothing, and counts what it would have
// sent.
TEST_F(BridgePeerTest, SilentPeerAnswersNothing) {
  peer.set_silent(true);
  Client client(PeerTransport::udp, peer.udp_port());
  client.send(codec::encode_setup_request(setup_for(make_gid(90), echo_port(), false), kIv));
  EXPECT_FALSE(client.next_packet(300ms));
  EXPECT_EQ(peer.setup_requests().size(), 1u);
  EXPECT_GT(peer.counters().suppressed, 0u);
  peer.set_silent(false);
  // No second setup is sent. The session was set up during the silence and only its answer was
  // held back, so the keep-alive is answered now.
  client.send(message(kKeepAliveRequest, make_gid(90)));
  EXPECT_TRUE(client.next(kKeepAliveResponse));
}

// The peer moves one UDP connection to another local port and tells the client about it. The
// connection keeps its ID and the session goes on without a new setup.
TEST_F(BridgePeerTest, ServerPortChangeMovesTheUdpSocket) {
  const SessionGid gid = make_gid(100);
  auto client = open(PeerTransport::udp, gid, echo_port());
  const uint64_t id = peer.session(gid)->connection_ids.at(0);
  const auto port = peer.change_server_port(id);
  ASSERT_TRUE(port);
  const auto change = client->next(kPortChanged);
  ASSERT_TRUE(change);
  // Field 57 carries the new port, the same number that the call returned.
  EXPECT_EQ(number_of(*change, 57), *port);

  client->reconnect_udp(*port);
  // The first packet to the new port is a bare routing message without a GID. The data packet
  // follows it on the same socket.
  client->send(codec::encode_field_packet({codec::uint_field(1, kRouting)}));
  client->send(data(gid, 1, "moved"));
  const auto down = client->next(kData);
  ASSERT_TRUE(down);
  EXPECT_EQ(payload_of(*down), "moved");
  EXPECT_EQ(peer.counters().received[kRouting], 1u);
  for (const auto& connection : peer.connections()) {
    if (connection.id == id) {
      EXPECT_EQ(connection.local_port, *port);
    }
  }
  // A TCP socket has no port to change.
  auto stream = open(PeerTransport::tcp, make_gid(101), echo_port());
  EXPECT_FALSE(peer.change_server_port(peer.session(make_gid(101))->connection_ids.at(0)));
}

TEST_F(BridgePeerTest, ExtraUdpPortAndBridgeKeepAlive) {
  const SessionGid gid = make_gid(102);
  ASSERT_EQ(peer.extra_udp_ports().size(), 1u);
  // open() can only reach a bridge's main ports, so the setup is done by hand here.
  Client client(PeerTransport::udp, peer.extra_udp_ports()[0]);
  client.send(codec::encode_setup_request(setup_for(gid, echo_port(), false), kIv));
  const auto answer = client.next(kSetupResponse);
  ASSERT_TRUE(answer);
  EXPECT_EQ(number_of(*answer, 26), 2u);
  ASSERT_TRUE(peer.send_keep_alive_request(peer.session(gid)->connection_ids.at(0)));
  const auto request = client.next(kKeepAliveRequest);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->find(3)->value, Bytes(gid.begin(), gid.end()));
}

// A ping needs no setup and no GID. The one over TCP has no token, the one over UDP has one that
// must come back, and the peer counts the two transports separately.
TEST_F(BridgePeerTest, PingsAreAnsweredOnBothTransports) {
  Client stream(PeerTransport::tcp, peer.tcp_port());
  stream.send(codec::encode_field_packet({codec::uint_field(1, 1)}));
  EXPECT_TRUE(stream.next(kPong));
  Client datagram(PeerTransport::udp, peer.udp_port());
  datagram.send(codec::encode_field_packet({codec::uint_field(1, 1), codec::uint_field(30, 9)}));
  const auto pong = datagram.next(kPong);
  ASSERT_TRUE(pong);
  EXPECT_EQ(number_of(*pong, 30), 9u);
  const auto counters = peer.counters();
  EXPECT_EQ(counters.tcp_pings, 1u);
  EXPECT_EQ(counters.udp_pings, 1u);
}

// Each case sends one piece of bad input over a new TCP socket and expects the socket to be closed
// and exactly one protocol error to be counted.
TEST_F(BridgePeerTest, MalformedInputClosesTheSocket) {
  const SessionGid gid = make_gid(110);
  // The case of the second setup uses the same seed as the setup before it, so it repeats an
  // identical request on a socket that has one already.
  const auto prepared = [&](uint8_t seed) {
    return codec::encode_setup_request(setup_for(make_gid(seed), echo_port(), false), kIv);
  };
  struct Case {
    const char* name;
    bool with_setup;
    Bytes bytes;
  };
  // The flag tells whether a setup goes first. Most message errors need an accepted socket, or the
  // missing setup would be the error that is found. The huge number is the largest 64-bit value,
  // where adding anything to it would wrap round to a small number.
  const std::vector<Case> cases = {
      {"unknown format byte", false, {0x07, 0, 0, 0}},
      {"field packet above 1 MiB", false, {0x01, 0xFF, 0xFF, 0xFF, 0x00}},
      {"typed packet", true, codec::encode_typed_packet(15, Bytes{})},
      {"no message id", true, codec::encode_field_packet({codec::uint_field(34, 1)})},
      {"field runs past the packet", true, {0x01, 0x03, 0x00, 0x00, 0x05, 0x01, 0x09}},
      {"data before setup", false, data(gid, 1, "x")},
      {"number far beyond the window", true, data(gid, 1000000, "x")},
      {"huge number", true, data(gid, ~uint64_t{0}, "x")},
      {"confirmation without number", true, message(kConfirmation, gid)},
      {"retransmission request without range", true, message(kRetransmission, gid)},
      {"second setup", true, prepared(110)},
      {"bridge-only message", true, codec::encode_field_packet({codec::uint_field(1, 4)})},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    Client client(PeerTransport::tcp, peer.tcp_port());
    if (item.with_setup) {
      client.send(prepared(110));
      ASSERT_TRUE(client.next(kSetupResponse));
    }
    // Read after the setup and just before the bad input, so the difference belongs to this case
    // alone.
    const uint64_t errors = peer.counters().protocol_errors;
    client.send(item.bytes);
    EXPECT_TRUE(client.closed_by_peer());
    EXPECT_EQ(peer.counters().protocol_errors, errors + 1);
  }
  // Over UDP the peer ignores the socket from then on.
  auto client = open(PeerTransport::udp, make_gid(111), echo_port());
  // Number 5000 is far outside the window of 64. A UDP client cannot see a socket being closed, so
  // the missing answer to the keep-alive is the sign.
  client->send(data(make_gid(111), 5000, "x"));
  client->send(message(kKeepAliveRequest, make_gid(111)));
  EXPECT_FALSE(client->next(kKeepAliveResponse, 300ms));
}

TEST_F(BridgePeerTest, SocketClosedMidFlow) {
  const SessionGid gid = make_gid(120);
  auto first = open(PeerTransport::tcp, gid, echo_port());
  auto second = open(PeerTransport::tcp, gid, echo_port());
  // The IDs stand in the order in which the sockets were opened, so index 0 is the first client's.
  ASSERT_TRUE(peer.close_connection(peer.session(gid)->connection_ids.at(0)));
  EXPECT_TRUE(first->closed_by_peer());
  // The session goes on over the other socket.
  second->send(data(gid, 1, "still here"));
  ASSERT_TRUE(second->next(kData));

  const SessionGid other = make_gid(121);
  BridgeFaults faults;
  // The peer closes the socket once two data packets have come in. Both payloads still have to
  // reach the destination, as the wait at the end checks.
  faults.close_after_upstream_data = 2;
  peer.set_session_faults(other, faults);
  auto client = open(PeerTransport::tcp, other, echo_port());
  client->send(data(other, 1, "a"));
  client->send(data(other, 2, "b"));
  EXPECT_TRUE(client->closed_by_peer());
  // Looks for the text anywhere in the record, which also holds what the first session sent.
  ASSERT_TRUE(wait_for([&] { return destinations.echoed_text().find("ab") != std::string::npos; }));
}

// Every number goes out over both sockets while the peer duplicates and reorders what it receives.
// The destination must still see one clean sequence.
TEST_F(BridgePeerTest, DuplicatedAndReorderedUpstreamReachesTheDestinationIntact) {
  const SessionGid gid = make_gid(130);
  BridgeFaults faults;
  faults.duplicate_percent = 30;
  faults.reorder_percent = 30;
  faults.downstream = false;
  peer.set_session_faults(gid, faults);
  auto first = open(PeerTransport::tcp, gid, echo_port());
  auto second = open(PeerTransport::udp, gid, echo_port());
  std::string expected;
  for (uint64_t number = 1; number <= 200; ++number) {
    const std::string chunk = "<" + std::to_string(number) + ">";
    // The brackets keep the numbers apart, so a lost, repeated or swapped chunk changes the text
    // and shows up in the comparison.
    expected += chunk;
    first->send(data(gid, number, chunk, false));
    second->send(data(gid, number, chunk, false));
  }
  ASSERT_TRUE(wait_for([&] { return destinations.echoed_text().size() >= expected.size(); }));
  EXPECT_EQ(destinations.echoed_text(), expected);
  const auto counters = peer.counters();
  EXPECT_GT(counters.duplicated, 0u);
  EXPECT_GT(counters.reordered, 0u);
  // 400 copies of 200 numbers are sent, so at least 200 are duplicates. The injected ones come on
  // top, which is why this is a lower limit.
  EXPECT_GE(peer.session(gid)->upstream_duplicates, 200u);
}

TEST_F(BridgePeerTest, ErrorMessageAndRawBytesReachTheSocket) {
  const SessionGid gid = make_gid(131);
  auto client = open(PeerTransport::tcp, gid, echo_port());
  const uint64_t id = peer.session(gid)->connection_ids.at(0);
  ASSERT_TRUE(peer.send_error_message(id, {"first", "second"}));
  // An error message is a typed packet and has no message code, so it is read raw and decoded with
  // the other decoder.
  const auto packet = client->next_packet();
  ASSERT_TRUE(packet);
  const auto typed = codec::decode_typed_packet(*packet);
  ASSERT_TRUE(typed.ok());
  EXPECT_EQ(typed.type, 15);
  EXPECT_EQ(codec::decode_error_texts(typed.payload),
            (std::vector<std::string>{"first", "second"}));
  ASSERT_TRUE(peer.send_server_port_changed(id, 0));
  const auto change = client->next(kPortChanged);
  ASSERT_TRUE(change);
  EXPECT_EQ(number_of(*change, 57), 0u);
  // No connection has this ID, and the call reports that by its result.
  EXPECT_FALSE(peer.send_raw(9999, {1, 0, 0, 0}));
  ASSERT_TRUE(peer.close_session(gid));
  EXPECT_TRUE(client->closed_by_peer());
  // The session can still be looked up after it was closed. It is marked, not removed.
  EXPECT_TRUE(peer.session(gid)->closed);
}

// Runs without the fixture because it needs its own limit, and so repeats the start and the
// shutdown of the harness.
TEST(BridgePeerLimits, HeldUpstreamPayloadIsBounded) {
  asio::io_context io;
  auto work = asio::make_work_guard(io);
  // Nobody calls accept() here. The system completes the connection from the listen queue, which
  // is enough for the setup to succeed.
  tcp::acceptor sink(io, tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));
  BridgePeerConfig config;
  config.credentials_iv = kIv;
  config.max_pending_bytes = 4096;
  BridgePeer peer(io, config);
  peer.start();
  std::thread thread([&] { io.run(); });

  const SessionGid gid = make_gid(140);
  Client client(PeerTransport::tcp, peer.tcp_port());
  client.send(
      codec::encode_setup_request(setup_for(gid, sink.local_endpoint().port(), false), kIv));
  const auto answer = client.next(kSetupResponse);
  ASSERT_TRUE(answer);
  EXPECT_EQ(number_of(*answer, 26), 2u);
  // Packet 1 never comes: 2, 3, 4 and 5 of 1 KiB each are held; 6 is one too many.
  const std::string kilobyte(1024, 'k');
  // Four payloads of 1,024 bytes make exactly 4,096, which is still allowed. The fifth would make
  // 5,120.
  for (uint64_t number = 2; number <= 6; ++number) client.send(data(gid, number, kilobyte, false));
  EXPECT_TRUE(client.closed_by_peer());
  EXPECT_EQ(peer.counters().protocol_errors, 1u);
  // Counts the four packets that were held. The one that broke the limit is not among them.
  EXPECT_EQ(peer.session(gid)->upstream_out_of_order, 4u);

  // The same order as in the harness: the thread has to be joined before the peer and the context
  // that it uses are destroyed.
  peer.stop();
  work.reset();
  io.stop();
  thread.join();
}

// Tests the codec alone, without a peer. The first request is complete and must parse, so a
// failure below is due to what the case changes.
TEST(SetupRequestCodec, MalformedRequestsAreErrors) {
  const SessionGid gid = make_gid(1);
  const Bytes good = codec::encode_setup_request(setup_for(gid, 7, true), kIv);
  EXPECT_TRUE(codec::parse_setup_request(good, kIv).ok());
  EXPECT_TRUE(codec::parse_setup_request(good, kIv).request.original_udp());
  struct Case {
    const char* name;
    std::vector<codec::Field> fields;
  };
  // Each case leaves out or spoils one thing a request needs. Code 3 in field 1 is the setup
  // request, and the last case differs from a good one by its code.
  const std::vector<Case> cases = {
      {"no session",
       {codec::uint_field(1, 3), codec::uint_field(12, 0x7F000001), codec::uint_field(14, 7)}},
      {"short session",
       {codec::uint_field(1, 3), codec::string_field(3, "short"), codec::uint_field(12, 1),
        codec::uint_field(14, 7)}},
      {"no destination",
       {codec::uint_field(1, 3), codec::bytes_field(3, gid), codec::uint_field(14, 7)}},
      {"short IPv6",
       {codec::uint_field(1, 3), codec::bytes_field(3, gid), codec::string_field(13, "abc"),
        codec::uint_field(14, 7)}},
      {"no port", {codec::uint_field(1, 3), codec::bytes_field(3, gid), codec::uint_field(12, 1)}},
      {"wrong message",
       {codec::uint_field(1, 9), codec::bytes_field(3, gid), codec::uint_field(12, 1),
        codec::uint_field(14, 7)}},
  };
  for (const Case& item : cases) {
    EXPECT_FALSE(codec::parse_setup_request(codec::encode_field_packet(item.fields), kIv).ok())
        << item.name;
  }
  auto v6 = setup_for(gid, 7, false);
  v6.ip_version = 6;
  // Clears the IPv4 bytes that setup_for() put in. With only the last byte set, the address is
  // ::1.
  v6.address = {};
  v6.address[15] = 1;
  const auto parsed_v6 = codec::parse_setup_request(codec::encode_setup_request(v6, kIv), kIv);
  ASSERT_TRUE(parsed_v6.ok());
  EXPECT_EQ(parsed_v6.request.address_text(), "::1");
  // Credentials that are not whole blocks or lie about their length only fail the credentials.
  auto fields = codec::decode_field_packet(good).fields;
  for (auto& field : fields) {
    // Replaces the value of one field in an otherwise good request and encodes it again. The
    // request must still parse, with the fault reported in the credentials alone, so that a peer
    // can record and refuse it.
    if (field.id == 17) field = codec::uint_field(17, 200);
  }
  const auto parsed = codec::parse_setup_request(codec::encode_field_packet(fields), kIv);
  ASSERT_TRUE(parsed.ok());
  EXPECT_FALSE(parsed.request.credentials_ok());
}

// ---- several bridges in front of one final server ----

class TwoBridgesTest : public PeerHarness {
 protected:
  TwoBridgesTest() : PeerHarness(config()) {}

  // Two bridges of one peer share its sessions. They differ in their ports: bridge 0 has the two
  // main ones, bridge 1 an additional UDP port.
  static BridgePeerConfig config() {
    BridgePeerConfig config = base_config();
    config.bridges = 2;
    config.bridge_ports = {BridgePorts{}, BridgePorts{0, 0, {0}}};  // bridge 1: a high UDP port
    return config;
  }
};

TEST_F(TwoBridgesTest, EachBridgeListensAndCountsOnItsOwn) {
  ASSERT_EQ(peer.bridge_count(), 2u);
  EXPECT_NE(peer.tcp_port(0), peer.tcp_port(1));
  // A set drops equal values, so a size of 3 proves that the three UDP ports differ.
  EXPECT_EQ(std::set<uint16_t>({peer.udp_port(0), peer.udp_port(1), peer.high_udp_port(1)}).size(),
            3u);
  // 0 stands for a bridge without a high port.
  EXPECT_EQ(peer.high_udp_port(0), 0);
  EXPECT_TRUE(peer.extra_udp_ports(0).empty());
  EXPECT_EQ(peer.extra_udp_ports(1), std::vector<uint16_t>{peer.high_udp_port(1)});
  // Asking for the port of a bridge that does not exist throws, while its counters, read at the
  // end, are simply zero.
  EXPECT_THROW(peer.tcp_port(2), std::out_of_range);

  Client stream(PeerTransport::tcp, peer.tcp_port(1));
  stream.send(codec::encode_field_packet({codec::uint_field(1, 1)}));
  EXPECT_TRUE(stream.next(kPong));
  Client datagram(PeerTransport::udp, peer.high_udp_port(1));
  datagram.send(codec::encode_field_packet({codec::uint_field(1, 1), codec::uint_field(30, 3)}));
  EXPECT_TRUE(datagram.next(kPong));
  EXPECT_EQ(peer.counters(1).tcp_pings, 1u);
  EXPECT_EQ(peer.counters(1).udp_pings, 1u);
  EXPECT_EQ(peer.counters(0).tcp_pings + peer.counters(0).udp_pings, 0u);
  // Without an index the counters are the sum over the bridges: the pong over TCP and the one over
  // UDP make two.
  EXPECT_EQ(peer.counters().tcp_pings, 1u);
  EXPECT_EQ(peer.counters().sent[kPong], 2u);
  EXPECT_EQ(peer.counters(5).tcp_pings, 0u);
}

// One session with a TCP socket on bridge 0 and a UDP socket on bridge 1. The numbering, the
// removal of duplicates and the connection to the destination belong to the session, not to a
// bridge.
TEST_F(TwoBridgesTest, OneSessionOverSocketsOnTwoBridges) {
  const SessionGid gid = make_gid(150);
  auto first = open(PeerTransport::tcp, gid, echo_port(), false, 0);
  auto second = open(PeerTransport::udp, gid, echo_port(), false, 1);

  // Upstream numbered by the pool, split across the bridges, later numbers first and every
  // fifth packet on both.
  std::string expected;
  // Counts the packets that are sent twice. Of the odd numbers up to 39, the multiples of five are
  // 5, 15, 25 and 35, so it ends at 4.
  uint64_t copies = 0;
  for (uint64_t number = 1; number <= 40; number += 2) {
    const std::string odd = "<" + std::to_string(number) + ">";
    const std::string even = "<" + std::to_string(number + 1) + ">";
    expected += odd + even;
    // The even number leaves first and by the other bridge, so the session often meets a packet
    // before its predecessor.
    second->send(data(gid, number + 1, even, false));
    first->send(data(gid, number, odd, false));
    if (number % 5 == 0) {
      first->send(data(gid, number + 1, even, false));
      ++copies;
    }
  }
  ASSERT_TRUE(wait_for([&] { return destinations.echoed_text().size() >= expected.size(); }));
  EXPECT_EQ(destinations.echoed_text(), expected);
  EXPECT_EQ(destinations.echo_accepts, 1);  // the destination is opened once

  // Downstream is numbered once for the session: both sockets carry the same numbers.
  const auto collect = [&](Client& client) {
    std::map<uint64_t, std::string> by_number;
    // Only numbers seen for the first time add to the size. A resend therefore cannot end the loop
    // early, and a missing packet ends it after the client's wait, for the comparisons below to
    // report.
    std::size_t size = 0;
    while (size < expected.size()) {
      const auto packet = client.next(kData);
      if (!packet) break;
      const auto [at, added] = by_number.emplace(number_of(*packet, 34), payload_of(*packet));
      if (added) {
        size += at->second.size();
      } else {
        EXPECT_EQ(at->second, payload_of(*packet));  // a resend is the same packet
      }
    }
    return by_number;
  };
  const auto down_first = collect(*first);
  const auto down_second = collect(*second);
  EXPECT_EQ(down_first, down_second);
  std::string joined;
  // The map is sorted by number, so counting along proves that the numbers start at 1 and have no
  // gaps.
  uint64_t next = 1;
  for (const auto& [number, payload] : down_first) {
    EXPECT_EQ(number, next++);
    joined += payload;
  }
  EXPECT_EQ(joined, expected);

  // The last copies may still be on their way.
  ASSERT_TRUE(wait_for([&] {
    // 40 numbers and 4 extra copies, so 44 packets over both bridges.
    return peer.counters(0).received[kData] + peer.counters(1).received[kData] == 40u + copies;
  }));
  auto session = peer.session(gid);
  ASSERT_TRUE(session);
  EXPECT_EQ(session->downstream_packets, down_first.size());
  EXPECT_EQ(session->upstream_packets, 40u);
  EXPECT_EQ(session->upstream_duplicates, copies);
  EXPECT_EQ(session->bridges, (std::vector<std::size_t>{0, 1}));
  ASSERT_EQ(session->connection_ids.size(), 2u);
  EXPECT_EQ(peer.connection_bridge(session->connection_ids[0]), 0u);
  EXPECT_EQ(peer.connection_bridge(session->connection_ids[1]), 1u);
  EXPECT_EQ(peer.sessions().size(), 1u);
  const auto setups = peer.setup_requests();
  ASSERT_EQ(setups.size(), 2u);
  EXPECT_EQ(setups[0].bridge, 0u);
  EXPECT_EQ(setups[1].bridge, 1u);

  // A confirmation through either bridge settles the session's packet.
  for (const auto& [number, payload] : down_first) {
    // Everything is confirmed through bridge 1, although bridge 0 carried the same packets.
    second->send(message(kConfirmation, gid, {codec::uint_field(43, number)}));
  }
  ASSERT_TRUE(wait_for([&] { return peer.session(gid)->downstream_unconfirmed == 0; }));
}

// The first socket is lost while downstream is unconfirmed. A new socket on the other bridge,
// opened with the same GID, has to receive that data and continue the upstream numbers.
TEST_F(TwoBridgesTest, SpareRouteOnAnotherBridgeContinuesTheStream) {
  const SessionGid gid = make_gid(151);
  auto first = open(PeerTransport::tcp, gid, echo_port(), false, 0);
  first->send(data(gid, 1, "one,", false));
  first->send(data(gid, 2, "two,", false));
  ASSERT_TRUE(wait_for([&] { return destinations.echoed_text() == "one,two,"; }));
  ASSERT_TRUE(first->next(kData));  // never confirmed

  // Bridge 0 fails; the pool goes on through bridge 1 with the same session.
  ASSERT_TRUE(peer.close_connection(peer.session(gid)->connection_ids.at(0)));
  EXPECT_TRUE(first->closed_by_peer());
  auto spare = open(PeerTransport::udp, gid, echo_port(), false, 1);
  std::map<uint64_t, std::string> down;
  std::size_t size = 0;
  // Eight bytes are the length of both texts. Nothing new is sent before this loop, so what
  // arrives is what the peer had kept for the session.
  while (size < 8) {
    const auto packet = spare->next(kData);
    ASSERT_TRUE(packet);
    const auto [at, added] = down.emplace(number_of(*packet, 34), payload_of(*packet));
    if (added) size += at->second.size();
  }
  std::string joined;
  for (const auto& [number, payload] : down) joined += payload;
  // The spare socket starts again at number 1, including what the first client had received but
  // not confirmed.
  EXPECT_EQ(down.begin()->first, 1u);
  EXPECT_EQ(joined, "one,two,");

  // The upstream number goes on with 3. Starting at 1 again would make the packet a duplicate.
  spare->send(data(gid, 3, "three", false));
  ASSERT_TRUE(wait_for([&] { return destinations.echoed_text() == "one,two,three"; }));
  EXPECT_EQ(destinations.echo_accepts, 1);
  const auto session = peer.session(gid);
  EXPECT_FALSE(session->closed);
  // The list of bridges keeps bridge 0 although its socket is gone. The connection IDs hold just
  // the one that is left.
  EXPECT_EQ(session->bridges, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(session->connection_ids.size(), 1u);
}

TEST_F(TwoBridgesTest, OneLibraryUdpSocketTalksToBothBridges) {
  const SessionGid gid = make_gid(152);
  const auto loopback = asio::ip::make_address_v4("127.0.0.1");
  asio::io_context local;
  // One unconnected socket with a context of its own, so both bridges see the same sender address.
  // The peer has to tell the two connections apart by the port on which the packets arrive.
  udp::socket socket(local, udp::endpoint(loopback, 0));
  const Bytes setup = codec::encode_setup_request(setup_for(gid, echo_port(), false), kIv);
  for (std::size_t bridge : {0u, 1u}) {
    socket.send_to(asio::buffer(setup), udp::endpoint(loopback, peer.udp_port(bridge)));
  }
  std::set<uint16_t> answered_by;
  while (answered_by.size() < 2) {
    pollfd descriptor{socket.native_handle(), POLLIN, 0};
    // The receive below blocks, so the test waits for data with a limit of 20 seconds and fails
    // instead of hanging.
    ASSERT_GT(::poll(&descriptor, 1, 20000), 0);
    std::array<uint8_t, 65536> chunk{};
    udp::endpoint from;
    const std::size_t count = socket.receive_from(asio::buffer(chunk), from);
    const auto decoded = codec::decode_field_packet(
        Bytes(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(count)));
    // Passes over packets that are not setup answers, and the loop goes on until both ports have
    // answered.
    if (!decoded.ok() || number_of(decoded, 1) != kSetupResponse) continue;
    EXPECT_EQ(number_of(decoded, 26), 2u);
    answered_by.insert(from.port());
  }
  EXPECT_EQ(answered_by, std::set<uint16_t>({peer.udp_port(0), peer.udp_port(1)}));
  // Number 2 goes to bridge 1 before number 1 goes to bridge 0. The text ab shows that both
  // connections feed one ordered session.
  socket.send_to(asio::buffer(data(gid, 2, "b", false)), udp::endpoint(loopback, peer.udp_port(1)));
  socket.send_to(asio::buffer(data(gid, 1, "a", false)), udp::endpoint(loopback, peer.udp_port(0)));
  ASSERT_TRUE(wait_for([&] { return destinations.echoed_text() == "ab"; }));
  EXPECT_EQ(peer.session(gid)->connection_ids.size(), 2u);
  EXPECT_EQ(peer.counters().protocol_errors, 0u);
}

// Faults can be set for the whole peer, for a bridge and for a session. The most specific setting
// replaces the others entirely and is not combined with them.
TEST_F(TwoBridgesTest, FaultsOfABridgeOnlyTouchItsSockets) {
  BridgeFaults drop;
  drop.drop_percent = 100;
  const BridgeFaults clean;
  struct Case {
    const char* name;
    BridgeFaults global;
    std::optional<BridgeFaults> bridge1;
    std::optional<BridgeFaults> session;
    bool answered[2];  // keep-alive answered through bridge 0, bridge 1
  };
  const Case cases[] = {
      {"bridge 1 drops", clean, drop, std::nullopt, {true, false}},
      {"the bridge's faults replace the global ones", drop, clean, std::nullopt, {false, true}},
      {"the session's faults replace the bridge's", clean, drop, clean, {true, true}},
      {"the session's faults hold on every bridge", clean, std::nullopt, drop, {false, false}},
  };
  uint8_t seed = 160;
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    const SessionGid gid = make_gid(seed++);
    // Sets the counters back, so the drops checked below belong to this case.
    peer.clear_records();
    peer.set_faults(item.global);
    if (item.bridge1) {
      EXPECT_TRUE(peer.set_bridge_faults(1, *item.bridge1));
    } else {
      // A case without faults for the bridge has to remove those of the case before. Session
      // faults need no such step, as each case has a new GID.
      EXPECT_TRUE(peer.clear_bridge_faults(1));
    }
    if (item.session) peer.set_session_faults(gid, *item.session);
    // Both setups are expected to succeed in every case, also where the faults drop everything:
    // the drops concern what follows the setup.
    std::unique_ptr<Client> clients[2] = {open(PeerTransport::udp, gid, echo_port(), false, 0),
                                          open(PeerTransport::tcp, gid, echo_port(), false, 1)};
    for (std::size_t bridge = 0; bridge < 2; ++bridge) {
      SCOPED_TRACE(bridge);
      clients[bridge]->send(message(kKeepAliveRequest, gid));
      if (item.answered[bridge]) {
        EXPECT_TRUE(clients[bridge]->next(kKeepAliveResponse));
      } else {
        // A counted drop proves that the peer has dealt with the keep-alive, so the silence
        // checked next is not just a slow answer.
        EXPECT_TRUE(wait_for([&] { return peer.counters(bridge).dropped > 0; }));
        EXPECT_FALSE(clients[bridge]->next(kKeepAliveResponse, 300ms));
      }
    }
    // Checked after both keep-alives are through, so a drop that the neighbouring bridge caused
    // would be seen.
    for (std::size_t bridge = 0; bridge < 2; ++bridge) {
      if (item.answered[bridge]) {
        EXPECT_EQ(peer.counters(bridge).dropped, 0u) << bridge;
      }
    }
  }
  EXPECT_FALSE(peer.set_bridge_faults(2, drop));
  EXPECT_FALSE(peer.clear_bridge_faults(2));
}

TEST_F(TwoBridgesTest, SilentOrRefusingBridge) {
  ASSERT_TRUE(peer.set_bridge_silent(1, true));
  EXPECT_FALSE(peer.set_bridge_silent(2, true));
  const Bytes ping = codec::encode_field_packet({codec::uint_field(1, 1)});
  Client quiet_stream(PeerTransport::tcp, peer.tcp_port(1));
  Client quiet_datagram(PeerTransport::udp, peer.udp_port(1));
  Client talking(PeerTransport::udp, peer.udp_port(0));
  quiet_stream.send(ping);
  quiet_datagram.send(ping);
  talking.send(ping);
  EXPECT_TRUE(talking.next(kPong));
  // Two answers are held back on this bridge, one for each transport.
  ASSERT_TRUE(wait_for([&] { return peer.counters(1).suppressed >= 2; }));
  EXPECT_FALSE(quiet_stream.next(kPong, 300ms));
  // The 300 ms wait on the other client has already given this answer its time, so a short look is
  // enough.
  EXPECT_FALSE(quiet_datagram.next(kPong, 10ms));
  EXPECT_EQ(peer.counters(0).suppressed, 0u);
  peer.set_bridge_silent(1, false);
  quiet_stream.send(ping);
  EXPECT_TRUE(quiet_stream.next(kPong));

  // Refusals of one bridge come before the global ones, and only for setups through it.
  ASSERT_TRUE(peer.refuse_bridge_setups(1, 6, 1));
  EXPECT_FALSE(peer.refuse_bridge_setups(2, 6, 1));
  Client refused(PeerTransport::tcp, peer.tcp_port(1));
  refused.send(codec::encode_setup_request(setup_for(make_gid(170), echo_port(), false), kIv));
  const auto answer = refused.next(kSetupResponse);
  ASSERT_TRUE(answer);
  EXPECT_EQ(number_of(*answer, 26), 6u);
  open(PeerTransport::tcp, make_gid(171), echo_port(), false, 0);
  open(PeerTransport::tcp, make_gid(172), echo_port(), false, 1);  // the count ran out

  // Forgetting one bridge's records keeps the other's.
  peer.clear_records(1);
  // Setups went through both bridges, but only the record of bridge 0 is left: the session opened
  // there in between.
  const auto setups = peer.setup_requests();
  ASSERT_EQ(setups.size(), 1u);
  EXPECT_EQ(setups[0].bridge, 0u);
  EXPECT_EQ(setups[0].request.session_gid, make_gid(171));
  EXPECT_EQ(peer.counters(1).received[3], 0u);
  EXPECT_EQ(peer.counters(0).received[3], 1u);
}

// ---- keep-alive requests of the peer ----

// The next raw packet of the message code; others are skipped.
std::optional<Bytes> next_raw(Client& client, uint32_t code, std::chrono::milliseconds wait = 5s) {
  const auto limit = std::chrono::steady_clock::now() + wait;
  for (;;) {
    // The wait covers the whole call. Each packet that is skipped uses up part of it, so a steady
    // flow of other packets cannot keep the loop going for ever.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        limit - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    auto packet = client.next_packet(left);
    if (!packet) return std::nullopt;
    const DecodedFieldPacket decoded = codec::decode_field_packet(*packet);
    // Decoding serves only to find the code. The caller gets the bytes as they came, to compare
    // them with what the codec would write.
    if (decoded.ok() && number_of(decoded, 1) == code) return packet;
  }
}

class PeerKeepAliveTest : public PeerHarness {
 protected:
  PeerKeepAliveTest() : PeerHarness(config()) {}

  // A short interval brings several requests within one test. The long resend time takes the timer
  // out of the picture, so a repeated request for a gap must have another cause.
  static BridgePeerConfig config() {
    BridgePeerConfig config = base_config();
    config.keep_alive_interval = 100ms;
    // Gaps are asked for again only on a keep-alive answer, never by the timer.
    config.resend_after = 60s;
    return config;
  }
};

TEST_F(PeerKeepAliveTest, EveryAcceptedSocketIsAskedEachInterval) {
  const SessionGid gid = make_gid(180);
  auto stream = open(PeerTransport::tcp, gid, echo_port());
  auto datagram = open(PeerTransport::udp, gid, echo_port());
  // The request as the service's bridges write it: message ID, marker and the session's GID.
  const Bytes expected = message(kKeepAliveRequest, gid);
  // Two rounds on two sockets show that the requests repeat and that neither socket is left out.
  // They also give the four sent requests checked below.
  for (Client* client : {stream.get(), datagram.get()}) {
    for (int round = 0; round < 2; ++round) {
      const auto request = next_raw(*client, kKeepAliveRequest);
      ASSERT_TRUE(request);
      EXPECT_EQ(*request, expected);
    }
  }
  EXPECT_GE(peer.counters().sent[kKeepAliveRequest], 4u);

  // A socket whose setup was refused is not asked.
  peer.refuse_setups(4, 1);
  Client refused(PeerTransport::udp, peer.udp_port());
  refused.send(codec::encode_setup_request(setup_for(make_gid(181), echo_port(), false), kIv));
  ASSERT_TRUE(refused.next(kSetupResponse));
  // 400 ms are four intervals, enough for an accepted socket to be asked several times.
  EXPECT_FALSE(refused.next(kKeepAliveRequest, 400ms));
}

// The pool's answer to a keep-alive request is its resend of what is unconfirmed, then the
// response: a gap still open once the response is in is asked for again at once.
TEST_F(PeerKeepAliveTest, GapStillOpenAfterTheAnswerIsRequestedAgain) {
  const SessionGid gid = make_gid(182);
  auto client = open(PeerTransport::udp, gid, echo_port());
  client->send(data(gid, 1, "one,"));
  client->send(data(gid, 3, "three,"));
  const auto first = client->next(kRetransmission);
  ASSERT_TRUE(first);
  EXPECT_EQ(number_of(*first, 50), 2u);
  EXPECT_EQ(number_of(*first, 51), 2u);
  // Taken after the first request for the gap, so the checks below count only what the answers
  // cause.
  const uint64_t requests = peer.counters().retransmission_requests_sent;

  ASSERT_TRUE(client->next(kKeepAliveRequest));
  client->send(message(kKeepAliveResponse, gid));  // its resend of 2 was lost
  const auto again = client->next(kRetransmission);
  ASSERT_TRUE(again);
  EXPECT_EQ(number_of(*again, 50), 2u);
  EXPECT_EQ(number_of(*again, 51), 2u);
  EXPECT_EQ(peer.counters().retransmission_requests_sent, requests + 1);

  client->send(data(gid, 2, "two,"));
  ASSERT_TRUE(wait_for([&] { return destinations.echoed_text() == "one,two,three,"; }));
  // Without a gap an answer asks for nothing: the confirmation of 4 comes after the answer was
  // handled (one socket, in order).
  client->send(message(kKeepAliveResponse, gid));
  client->send(data(gid, 4, "four"));
  // Skips the confirmations of the earlier packets until the one of number 4 arrives.
  for (;;) {
    const auto confirmation = client->next(kConfirmation);
    ASSERT_TRUE(confirmation);
    if (number_of(*confirmation, 43) == 4) break;
  }
  EXPECT_EQ(peer.counters().retransmission_requests_sent, requests + 1);
}

// The counterpart of the fixture above, with the periodic requests switched off.
class PeerKeepAliveOffTest : public PeerHarness {
 protected:
  PeerKeepAliveOffTest() : PeerHarness(config()) {}

  static BridgePeerConfig config() {
    BridgePeerConfig config = base_config();
    config.keep_alive_interval = 0ms;
    return config;
  }
};

TEST_F(PeerKeepAliveOffTest, IntervalZeroSendsNone) {
  const SessionGid gid = make_gid(184);
  auto client = open(PeerTransport::udp, gid, echo_port());
  // 600 ms would be six intervals in the keep-alive fixture.
  EXPECT_FALSE(client->next(kKeepAliveRequest, 600ms));
  EXPECT_EQ(peer.counters().sent[kKeepAliveRequest], 0u);
}

// ---- the data path in bulk ----

// Packets cut anywhere by the stream, many in one read and one larger than a read, reach the
// destination in order; downstream comes back in packets of at most the chunk size, numbered
// without gaps and written exactly as the codec writes them.
TEST_F(BridgePeerTest, StreamCutAnywhereAndLargePacketsPassIntact) {
  const SessionGid gid = make_gid(190);
  auto client = open(PeerTransport::tcp, gid, echo_port());
  Bytes stream;
  std::string expected;
  // Joins the small packets into one byte string, so the places where the stream is cut have
  // nothing to do with where a packet ends.
  for (uint64_t number = 1; number <= 40; ++number) {
    const std::string payload = "packet-" + std::to_string(number) + ";";
    expected += payload;
    const Bytes packet = data(gid, number, payload, false);
    stream.insert(stream.end(), packet.begin(), packet.end());
  }
  std::string large(200'000, '\0');
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>('a' + i % 26);
  expected += large;
  const Bytes big = data(gid, 41, large, false);
  stream.insert(stream.end(), big.begin(), big.end());
  // A header cut in two, then a chunk ending inside a packet, then the rest at once.
  client->send(Bytes(stream.begin(), stream.begin() + 3));
  client->send(Bytes(stream.begin() + 3, stream.begin() + 1000));
  client->send(Bytes(stream.begin() + 1000, stream.end()));
  ASSERT_TRUE(wait_for([&] { return destinations.echoed_text().size() >= expected.size(); }, 10s));
  EXPECT_EQ(destinations.echoed_text(), expected);

  std::string down;
  uint64_t next_number = 1;
  while (down.size() < expected.size()) {
    const auto packet = next_raw(*client, kData);
    ASSERT_TRUE(packet) << down.size() << " of " << expected.size() << " bytes came back";
    const DecodedFieldPacket decoded = codec::decode_field_packet(*packet);
    const uint64_t number = number_of(decoded, 34);
    const std::string payload = payload_of(decoded);
    // Encodes the number and the payload again and compares the bytes. This also checks the wish
    // for confirmation, which data() adds by default.
    EXPECT_EQ(*packet, data(gid, number, payload));
    // Confirming as the packets arrive keeps the peer sending, since the number of unconfirmed
    // packets it may have out is limited.
    client->send(message(kConfirmation, gid, {codec::uint_field(43, number)}));
    if (number < next_number) continue;  // resent by the timer
    ASSERT_EQ(number, next_number);
    ++next_number;
    // This fixture leaves the chunk size alone, so the limit is the one of a default
    // configuration.
    EXPECT_LE(payload.size(), BridgePeerConfig{}.tcp_downstream_chunk);
    EXPECT_FALSE(payload.empty());
    down += payload;
  }
  EXPECT_EQ(down, expected);
  EXPECT_EQ(peer.session(gid)->upstream_packets, 41u);
}

// A bulk upstream towards a destination that reads nothing for a while: what the destination's
// socket does not take at once waits in the peer, and the payload that follows it queues behind
// it; once the destination reads, every byte arrives once and in order, and the session goes on
// taking payload.
TEST_F(BridgePeerTest, UpstreamADestinationTakesLateArrivesWholeAndInOrder) {
  // This context is never run. The acceptor and the accepted socket are used with blocking calls
  // only, which decides when the destination reads.
  asio::io_context local;
  tcp::acceptor sink(local, tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));
  // Set on the listening socket before the connection comes in, so that the accepted socket takes
  // it over.
  sink.set_option(asio::socket_base::receive_buffer_size(4096));
  const SessionGid gid = make_gid(192);
  auto client = open(PeerTransport::tcp, gid, sink.local_endpoint().port());
  tcp::socket destination = sink.accept();

  // More than the peer's send buffer and the destination's window hold together.
  constexpr uint64_t kPackets = 512;
  constexpr std::size_t kPayload = 16 * 1024;
  std::string expected;
  expected.reserve(kPackets * kPayload + 64);
  for (uint64_t number = 1; number <= kPackets; ++number) {
    std::string payload(kPayload, '\0');
    for (std::size_t i = 0; i < payload.size(); ++i) {
      // The pattern starts 7 letters further on with each number, at h for packet 1 and at o for
      // packet 2, so packets that were swapped or repeated do not match.
      payload[i] = static_cast<char>('a' + (number * 7 + i) % 26);
    }
    expected += payload;
    client->send(data(gid, number, payload, false));
  }
  // The peer has taken all packets although the destination has not read a byte. What the
  // connection could not hold is now waiting inside the peer.
  ASSERT_TRUE(wait_for([&] { return peer.session(gid)->upstream_packets == kPackets; }, 20s));

  std::string received(expected.size(), '\0');
  boost::system::error_code error;
  // Returns when the string is full or the connection fails, so a success means that all bytes
  // arrived.
  asio::read(destination, asio::buffer(received), error);
  ASSERT_FALSE(error) << error.message();
  // Compared as a plain condition, since a failing EXPECT_EQ would print both texts of 8 MiB.
  EXPECT_TRUE(received == expected) << "the destination's bytes differ from what was sent";

  const std::string after = "after the queue";
  // After the queue has drained, a new packet has to take the normal way again and not get stuck
  // or overtake.
  client->send(data(gid, kPackets + 1, after, false));
  std::string tail(after.size(), '\0');
  asio::read(destination, asio::buffer(tail), error);
  ASSERT_FALSE(error) << error.message();
  EXPECT_EQ(tail, after);
  EXPECT_EQ(peer.counters().protocol_errors, 0u);
}

class PeerFlowTest : public PeerHarness {
 protected:
  PeerFlowTest() : PeerHarness(config()) {}

  // Small limits that make the number of packets predictable: 1,000 bytes are ten datagram chunks
  // or four TCP chunks. Keep-alives are off, so they do not mix with the data.
  static BridgePeerConfig config() {
    BridgePeerConfig config = base_config();
    config.downstream_chunk = 100;
    config.tcp_downstream_chunk = 250;
    config.max_unconfirmed_downstream = 4;
    config.keep_alive_interval = 0ms;
    return config;
  }
};

// A TCP destination is read for no more packets than may go out unconfirmed, however much it
// has sent.
TEST_F(PeerFlowTest, DownstreamStopsAtTheUnconfirmedLimit) {
  const SessionGid gid = make_gid(191);
  auto client = open(PeerTransport::udp, gid, echo_port());
  std::string payload(1000, '\0');
  for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>('A' + i % 23);
  client->send(data(gid, 1, payload, false));
  // The destination has taken and recorded everything before the limit is examined, so a stop at
  // four packets is not due to slow upstream.
  ASSERT_TRUE(wait_for([&] { return destinations.echoed_text() == payload; }));

  std::map<uint64_t, std::string> received;
  // Collects until enough different numbers are there or the time is up. A resend only writes the
  // same entry again and does not raise the count.
  const auto collect = [&](std::chrono::milliseconds wait, std::size_t until) {
    const auto limit = std::chrono::steady_clock::now() + wait;
    while (received.size() < until && std::chrono::steady_clock::now() < limit) {
      const auto packet = client->next(kData, 100ms);
      if (packet) received[number_of(*packet, 34)] = payload_of(*packet);
    }
  };
  collect(5s, 4);
  ASSERT_EQ(received.size(), 4u);
  collect(400ms, 5);  // more would come now if the limit did not hold (resends of 1-4 may)
  EXPECT_EQ(received.size(), 4u);
  EXPECT_EQ(received.rbegin()->first, 4u);

  // Each confirmation lets one more packet out, until all 1,000 bytes are back.
  for (uint64_t confirmed = 1; confirmed <= 10; ++confirmed) {
    client->send(message(kConfirmation, gid, {codec::uint_field(43, confirmed)}));
    // With n confirmed, the numbers up to n + 4 may be out: confirming 1 brings number 5,
    // confirming 6 brings number 10, and after that there is nothing more to send.
    collect(5s, std::min<std::size_t>(confirmed + 4, 10));
  }
  ASSERT_EQ(received.size(), 10u);
  std::string down;
  for (const auto& [number, part] : received) {
    EXPECT_EQ(part.size(), 100u) << number;
    down += part;
  }
  EXPECT_EQ(down, payload);
  EXPECT_LE(peer.session(gid)->downstream_packets, 10u);
}

// Over TCP bridge sockets only, a TCP destination's downstream goes in packets of the TCP chunk;
// while a UDP socket belongs to the session, in packets of the datagram chunk.
TEST_F(PeerFlowTest, DownstreamChunkFollowsTheSessionsTransports) {
  std::string payload(1000, '\0');
  for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>('a' + i % 19);
  // The sizes of the data packets that carry `payload` back over `client`, each confirmed.
  const auto sizes_back = [&](Client& client, const SessionGid& gid) {
    std::map<uint64_t, std::string> received;
    std::size_t bytes = 0;
    const auto limit = std::chrono::steady_clock::now() + 5s;
    while (bytes < payload.size() && std::chrono::steady_clock::now() < limit) {
      const auto packet = client.next(kData, 100ms);
      if (!packet) continue;
      const uint64_t number = number_of(*packet, 34);
      // Confirms resent packets as well, so a copy does not leave the peer waiting at its limit of
      // four.
      client.send(message(kConfirmation, gid, {codec::uint_field(43, number)}));
      // Only a number seen for the first time adds its bytes, so the loop ends with the whole
      // payload and not with repeated parts of it.
      if (received.emplace(number, payload_of(*packet)).second) bytes += payload_of(*packet).size();
    }
    std::vector<std::size_t> sizes;
    std::string down;
    for (const auto& [number, part] : received) {
      sizes.push_back(part.size());
      down += part;
    }
    EXPECT_EQ(down, payload);
    return sizes;
  };

  const SessionGid tcp_gid = make_gid(192);
  auto tcp_only = open(PeerTransport::tcp, tcp_gid, echo_port());
  tcp_only->send(data(tcp_gid, 1, payload, false));
  EXPECT_EQ(sizes_back(*tcp_only, tcp_gid), std::vector<std::size_t>(4, 250));

  const SessionGid mixed_gid = make_gid(193);
  auto tcp = open(PeerTransport::tcp, mixed_gid, echo_port());
  auto udp = open(PeerTransport::udp, mixed_gid, echo_port());
  // Sent after both sockets are open. The data is read over TCP and yet comes in datagram chunks,
  // because the UDP socket belongs to the session even though the test never reads from it.
  tcp->send(data(mixed_gid, 1, payload, false));
  EXPECT_EQ(sizes_back(*tcp, mixed_gid), std::vector<std::size_t>(10, 100));
}

}  // namespace
