/*
 * Runs a BridgePinger against real loopback sockets or a scripted ICMP echo and checks what it
 * measures, sends, logs and caches. EchoPeer plays the bridge on the same io_context as the
 * pinger, so requests, replies and timeouts are all handled inside run(). Measurements reach a
 * handler that appends them to the pinger's user data, and the finish callback stops the
 * io_context, which ends run(). Ping protocols and the ICMP factory are process-wide: a test sets
 * them before starting a pinger, and the fixture's destructor puts them back.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "libvelquor/api/api.h"
#include "libvelquor/network_map/bridge_pinger.h"
#include "libvelquor/network_map/ping_protocols.h"
#include "libvelquor/platform/linux_icmp_echo.h"
#include "libvelquor/platform/scripted_icmp_echo.h"
#include "tests/libvelquor/network_map/log_capture.h"
#include "tests/support/test_sockets.h"

namespace libvelquor {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using udp = asio::ip::udp;
using Bytes = std::vector<uint8_t>;

// The value of field `id` of a field packet, decoded here independently of the library's codec.
std::optional<Bytes> field_of(const Bytes& packet, uint32_t id) {
  // A packet starts with the byte 1 and a three-byte little-endian payload length. For {1, 4, 0,
  // 0, 5, 1, 1, 2} end is 8 and one field follows.
  if (packet.size() < 4 || packet[0] != 1) return std::nullopt;
  const std::size_t end = 4 + (packet[1] | packet[2] << 8 | packet[3] << 16);
  // A declared length beyond the datagram is rejected; bytes after the declared end are ignored.
  if (end > packet.size()) return std::nullopt;
  std::size_t at = 4;
  while (at < end) {
    const uint8_t header = packet[at++];
    // The low two bits give the size of the id and the next two the size of the length. Header 5
    // is binary 0101, so one byte each: {5, 1, 1, 2} is field 1, length 1, value 2.
    const std::size_t id_size = header & 3;
    const std::size_t length_size = (header >> 2) & 3;
    // Checked before the id and length are read, and again for the value below, so a cut-off field
    // ends in nullopt instead of a read past the packet.
    if (at + id_size + length_size > end) return std::nullopt;
    uint32_t field_id = 0;
    std::size_t length = 0;
    for (std::size_t i = 0; i < id_size; ++i) field_id |= packet[at++] << (8 * i);
    for (std::size_t i = 0; i < length_size; ++i) length |= std::size_t(packet[at++]) << (8 * i);
    if (at + length > end) return std::nullopt;
    // The first field with the id wins; a repeated one is never reached.
    if (field_id == id) return Bytes(packet.begin() + at, packet.begin() + at + length);
    at += length;
  }
  return std::nullopt;
}

// Little-endian, so {0x34, 0x12} gives 0x1234. An empty value gives 0 and bytes after the fourth
// are ignored.
uint32_t number_of(const Bytes& value) {
  uint32_t number = 0;
  for (std::size_t i = 0; i < value.size() && i < 4; ++i) number |= value[i] << (8 * i);
  return number;
}

// A bridge's ping side on loopback: answers the pinger's TCP and UDP pings.
class EchoPeer {
 public:
  // How the UDP side misbehaves. wrong_number alters the echoed packet number, no_number leaves it
  // out, not_pong sends 3 instead of 2 in field 1, oversized is a proper pong made too long, and
  // silent records the request without replying.
  enum class Udp { pong, wrong_number, no_number, not_pong, oversized, silent };
  // split sends the pong in two halves 100 ms apart; silent reads the request and sends nothing
  // back.
  enum class Tcp { pong, split, silent };

  // Port 0 lets the system choose. With a fixed port the constructor throws if the port is taken,
  // which twin_peers() relies on. The pending handlers hold this pointer, so a peer must stay at
  // one address.
  EchoPeer(asio::io_context& io_context, const asio::ip::address& address, uint16_t tcp_port = 0,
           uint16_t udp_port = 0)
      : m_io_context(io_context),
        m_acceptor(io_context, tcp::endpoint(address, tcp_port)),
        m_udp(io_context, udp::endpoint(address, udp_port)) {
    // Both operations are armed here, so the peer answers as soon as the io_context runs, without
    // a separate start call.
    accept();
    receive();
  }

  Port tcp_port() const { return Port(m_acceptor.local_endpoint().port()); }
  Port udp_port() const { return Port(m_udp.local_endpoint().port()); }

  // The modes are read when a reply is built, so a test can switch them between two runs of the
  // same peer.
  Udp udp_mode = Udp::pong;
  Tcp tcp_mode = Tcp::pong;
  std::vector<Bytes> udp_requests;
  // Filled together with udp_requests, so equal indexes belong to the same datagram.
  std::vector<uint16_t> udp_source_ports;
  std::vector<Bytes> tcp_requests;

 private:
  void accept() {
    m_acceptor.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
      // Destroying the peer aborts this operation, and its handler then runs with an error.
      // Returning first keeps it from using the destroyed object.
      if (error) return;
      serve(std::make_shared<tcp::socket>(std::move(socket)));
      // Armed again for the next connection; otherwise a second pinger would never be served.
      accept();
    });
  }

  // The pending read holds a shared reference to the socket, which keeps the connection open
  // between requests. When the other side closes, the read fails and the last reference goes with
  // the handler.
  void serve(std::shared_ptr<tcp::socket> socket) {
    // Eight bytes is the exact size of a TCP ping request, which has no packet number.
    auto request = std::make_shared<Bytes>(8);
    asio::async_read(*socket, asio::buffer(*request),
                     [this, socket, request](const boost::system::error_code& error, std::size_t) {
                       if (error) return;
                       tcp_requests.push_back(*request);
                       // Static, so the delayed second half can still point into it after this
                       // handler has returned.
                       static const Bytes pong = {1, 4, 0, 0, 5, 1, 1, 2};
                       if (tcp_mode == Tcp::pong) {
                         asio::write(*socket, asio::buffer(pong));
                       } else if (tcp_mode == Tcp::split) {
                         // Only the four-byte packet header goes out now; it announces four more
                         // bytes that arrive later.
                         asio::write(*socket, asio::buffer(pong.data(), 4));
                         auto timer = std::make_shared<asio::steady_timer>(
                             m_io_context, std::chrono::milliseconds(100));
                         // The timer is captured by its own handler because destroying it earlier
                         // would cancel the wait.
                         timer->async_wait([socket, timer](const boost::system::error_code&) {
                           // The pinger may have closed the connection by now, so a failed write
                           // is expected and must not throw.
                           boost::system::error_code ignored;
                           asio::write(*socket, asio::buffer(pong.data() + 4, 4), ignored);
                         });
                       }
                       // Waits for the next request on the same connection, so repeated attempts
                       // are answered too.
                       serve(socket);
                     });
  }

  void receive() {
    m_udp.async_receive_from(asio::buffer(m_datagram), m_sender,
                             [this](const boost::system::error_code& error, std::size_t size) {
                               // As with accept(), an aborted receive must return before it
                               // touches the peer.
                               if (error) return;
                               // Copied because the one datagram buffer is used again by the next
                               // receive.
                               const Bytes request(m_datagram.begin(), m_datagram.begin() + size);
                               udp_requests.push_back(request);
                               udp_source_ports.push_back(m_sender.port());
                               // Field 30 carries the packet number that a pong has to repeat; a
                               // request without it gives an empty value here.
                               const Bytes number = field_of(request, 30).value_or(Bytes{});
                               // The length byte stays 0 until the whole reply is assembled.
                               Bytes reply = {1, 0, 0, 0,
                                              5, 1, 1, uint8_t(udp_mode == Udp::not_pong ? 3 : 2)};
                               if (udp_mode != Udp::no_number) {
                                 Bytes value = number;
                                 // Adding one wraps within a byte, so 0xFF becomes 0x00 and still
                                 // differs from what was sent. A request without a number is
                                 // answered with 1.
                                 if (udp_mode == Udp::wrong_number)
                                   value = {uint8_t(number.empty() ? 1 : number[0] + 1)};
                                 reply.push_back(5);
                                 reply.push_back(30);
                                 reply.push_back(uint8_t(value.size()));
                                 reply.insert(reply.end(), value.begin(), value.end());
                               }
                               // With a one-byte number the reply is 12 bytes, and the padding
                               // field adds 3 + 12, making 27.
                               if (udp_mode == Udp::oversized) {
                                 // An unknown field pads the datagram past 24 bytes.
                                 reply.insert(reply.end(), {5, 40, 12});
                                 reply.insert(reply.end(), 12, 0xAA);
                               }
                               // The length leaves out the four header bytes: a 12-byte reply
                               // announces 8.
                               reply[1] = uint8_t(reply.size() - 4);
                               if (udp_mode != Udp::silent)
                                 m_udp.send_to(asio::buffer(reply), m_sender);
                               // Only one receive is outstanding at a time, since buffer and
                               // sender are shared; it is armed after the reply has used the
                               // sender.
                               receive();
                             });
  }

  asio::io_context& m_io_context;
  tcp::acceptor m_acceptor;
  udp::socket m_udp;
  std::array<uint8_t, 64> m_datagram = {};
  udp::endpoint m_sender;
};

// The protocol is 1 for ICMP, 2 for TCP and 4 for UDP. A round trip of 1000 means that no answer
// was accepted.
struct Measurement {
  int protocol;
  uint8_t ip_version;
  Ping round_trip;
};

// The test's data on each pinger: what it measured and how often it finished.
struct Recording : BridgePinger::UserData {
  std::vector<Measurement> measurements;
  // Should be exactly 1 after a run, however many connections and attempts the pinger had.
  int finished = 0;
  // Raise the library's stop flag on the first measurement.
  StopFlag stop_on_first;
};

// Installed as the result handler of the pingers under test. The result goes into the pinger's own
// user data, so pingers in one test don't mix their measurements.
void record(BridgePinger& pinger, int protocol, uint8_t ip_version, Ping round_trip) {
  auto* recording = dynamic_cast<Recording*>(pinger.m_user_data.get());
  ASSERT_NE(recording, nullptr);
  recording->measurements.push_back({protocol, ip_version, round_trip});
  // The flag is null unless a test sets it. Raising it from inside the handler stops the pinger
  // between two requests, without depending on timing.
  if (recording->stop_on_first) recording->stop_on_first->store(true);
}

// Binding is tried as well as opening, because a host can allow IPv6 sockets and still have no ::1
// address.
bool ipv6_loopback_available() {
  asio::io_context io_context;
  boost::system::error_code error;
  udp::socket socket(io_context);
  socket.open(udp::v6(), error);
  if (!error) socket.bind(udp::endpoint(asio::ip::address_v6::loopback(), 0), error);
  return !error;
}

class BridgePingerTest : public ::testing::Test {
 protected:
  BridgePingerTest()
      : io_context(std::make_shared<asio::io_context>()),
        api(std::make_shared<API>(io_context)),
        peer(*io_context, asio::ip::address_v4::loopback()),
        bridge(std::make_shared<BridgeServer>()),
        loopback_interface(std::make_shared<NetworkInterface>()) {
    bridge->id = BridgeServerID(7);
    bridge->ipv4 = 0x7F000001;
    bridge->tcp_port = peer.tcp_port();
    bridge->udp_port = peer.udp_port();
    loopback_interface->id = NetworkInterfaceID(1);
    loopback_interface->ipv4 = htonl(0x7F000001);
  }

  ~BridgePingerTest() override {
    // These settings are static, so without the reset they would leak into the next test.
    set_protocols(LowerPingProtocols::not_set, UpperPingProtocols::not_set);
    set_icmp_echo_factory(nullptr);
  }

  // The remote codes are cleared so that only the user's choice decides which pings run.
  static void set_protocols(LowerPingProtocols::Code lower, UpperPingProtocols::Code upper) {
    LowerPingProtocols::m_user_protocols = lower;
    LowerPingProtocols::m_remote_protocols = LowerPingProtocols::not_set;
    UpperPingProtocols::m_user_protocols = upper;
    UpperPingProtocols::m_remote_protocols = UpperPingProtocols::not_set;
  }

  std::shared_ptr<BridgePinger> make_pinger(std::shared_ptr<NetworkInterface> from = nullptr,
                                            uint8_t attempts = 1) {
    auto pinger = std::make_shared<BridgePinger>(bridge, from ? from : loopback_interface);
    pinger->m_attempts = attempts;
    pinger->m_user_data = std::make_shared<Recording>();
    pinger->m_result_handlers[1] = &record;
    // The callback takes the pinger as an argument; capturing the shared pointer would make the
    // pinger own itself and never be freed.
    pinger->m_on_finished = [this](BridgePinger& finished) {
      ++recording(finished).finished;
      // The peer always has an accept and a receive pending, so the io_context would not run out
      // of work by itself; without the stop a run would last the full ten seconds.
      io_context->stop();
    };
    return pinger;
  }

  // Needs a pinger whose user data is a Recording, as make_pinger() sets up; another type makes
  // the cast throw.
  static Recording& recording(BridgePinger& pinger) {
    return dynamic_cast<Recording&>(*pinger.m_user_data);
  }

  // Starts the pinger and runs until it finished (or a generous guard expired); returns a copy of
  // what it recorded.
  Recording run(const std::shared_ptr<BridgePinger>& pinger) {
    Error error = pinger->start(api, api->get_stop_flag());
    EXPECT_FALSE(error) << error.c_str();
    // Finishing must come later through the io_context: a stop() issued during start would be
    // undone by the restart below.
    EXPECT_EQ(recording(*pinger).finished, 0) << "finished from inside start";
    // The finish callback of an earlier run leaves the io_context stopped, and run_for would
    // return at once without this.
    io_context->restart();
    io_context->run_for(std::chrono::seconds(10));
    // A copy, because callers pass temporary pingers that are gone when the call ends.
    return recording(*pinger);
  }

  testing::LogCapture log;
  // Declared before api and peer, which are built from it, and so destroyed after them.
  std::shared_ptr<asio::io_context> io_context;
  std::shared_ptr<API> api;
  EchoPeer peer;
  std::shared_ptr<BridgeServer> bridge;
  std::shared_ptr<NetworkInterface> loopback_interface;
};

TEST_F(BridgePingerTest, StartRefusesPingerWithoutTarget) {
  set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::tcp);
  auto no_bridge = std::make_shared<BridgePinger>(nullptr, loopback_interface);
  EXPECT_EQ(no_bridge->start(api, api->get_stop_flag()).view(), "Bridge is undefined");

  bridge->ipv4 = 0;
  // Setting the last byte alone makes ::1. With only IPv4 pings selected, this address does not
  // count and the bridge is treated as having none.
  bridge->ipv6[15] = 1;
  EXPECT_EQ(make_pinger()->start(api, api->get_stop_flag()).view(), "Bridge has no an IP address");
}

TEST_F(BridgePingerTest, DefaultSettingsPingBothVersionsWithIcmp) {
  auto script = IcmpEchoScript::create();
  IcmpEchoScript::Step answer;
  answer.result.has_reply = true;
  answer.result.round_trip_ms = 21;
  // Left at its defaults, this step has no reply, which the pinger reports as 1000 ms.
  IcmpEchoScript::Step silent;
  // Steps are used in the order pushed, and IPv4 is pinged first, so it gets the 21 ms answer and
  // IPv6 the silence.
  script->push(answer);
  script->push(silent);
  set_icmp_echo_factory(script->factory());
  set_protocols(LowerPingProtocols::not_set, UpperPingProtocols::not_set);
  bridge->ipv6[15] = 1;

  auto pinger = make_pinger();
  const Recording result = run(pinger);
  ASSERT_EQ(script->recorded().size(), 2u);
  EXPECT_EQ(script->recorded()[0].target.version, 4);
  EXPECT_EQ(script->recorded()[1].target.version, 6);
  ASSERT_EQ(result.measurements.size(), 2u);
  EXPECT_EQ(result.measurements[0].protocol, 1);
  EXPECT_EQ(result.measurements[0].ip_version, 4);
  EXPECT_EQ(result.measurements[0].round_trip, 21);
  EXPECT_EQ(result.measurements[1].ip_version, 6);
  EXPECT_EQ(result.measurements[1].round_trip, 1000);
  EXPECT_EQ(result.finished, 1);
  // One answered version is enough for the bridge to count as reachable.
  EXPECT_TRUE(pinger->m_reachable);
}

TEST_F(BridgePingerTest, IcmpStartFailuresAreLoggedExceptUnreachableIpv6) {
  auto script = IcmpEchoScript::create();
  IcmpEchoScript::Step refused;
  // EMFILE is 24 on Linux, the number expected in the logged error.
  refused.open_error = EMFILE;
  IcmpEchoScript::Step unreachable;
  unreachable.outcome = {IcmpSendOutcome::network_unreachable, ENETUNREACH};
  script->push(refused);
  script->push(unreachable);
  set_icmp_echo_factory(script->factory());
  set_protocols(LowerPingProtocols::ipv4_and_ipv6, UpperPingProtocols::icmp);
  bridge->ipv6[15] = 1;

  auto pinger = make_pinger();
  // start() is called directly because run() expects it to succeed. With both versions failing,
  // nothing is left to wait for and start reports that.
  EXPECT_EQ(pinger->start(api, api->get_stop_flag()).view(), "No one sub-pinger started");
  // The exact list also proves the silence about IPv6: both entries come from the failed IPv4
  // ping.
  EXPECT_EQ(log.errors(),
            (std::vector<std::string>{
                "Cannot create ICMP-ping: error 24",
                "Cannot start ICMP/IPv4 pinger: Underline library generated an error"}));
}

TEST_F(BridgePingerTest, TcpPingIsAnsweredByPong) {
  set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::tcp);
  auto pinger = make_pinger();
  const Recording result = run(pinger);
  ASSERT_EQ(result.measurements.size(), 1u);
  EXPECT_EQ(result.measurements[0].protocol, 2);
  EXPECT_EQ(result.measurements[0].ip_version, 4);
  EXPECT_LT(result.measurements[0].round_trip, 1000);
  EXPECT_EQ(result.finished, 1);
  EXPECT_TRUE(pinger->m_reachable);
  ASSERT_EQ(peer.tcp_requests.size(), 1u);
  // Field 1 is 1 in a ping and 2 in the pong.
  EXPECT_EQ(peer.tcp_requests[0], (Bytes{1, 4, 0, 0, 5, 1, 1, 1}));
  EXPECT_TRUE(log.has_debug("[BridgePinger] Ping bridge #7 using TCP4 via 127.0.0.1"));
}

TEST_F(BridgePingerTest, TcpFailuresDeliverNoAnswer) {
  set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::tcp);
  struct Case {
    const char* name;
    EchoPeer::Tcp mode;
    bool refuse;
  };
  // The refused connection fails at once and the split pong arrives incomplete, yet both must end
  // in the same 1000 ms result and the same log line.
  for (const Case& test_case : {Case{"refused connection", EchoPeer::Tcp::pong, true},
                                Case{"pong split in two", EchoPeer::Tcp::split, false}}) {
    SCOPED_TRACE(test_case.name);
    log.clear();
    peer.tcp_mode = test_case.mode;
    // Declared outside the branch so that it lives until the end of the pass, after run() has used
    // its port.
    std::optional<velquor_test::RefusingPort> refusing;
    if (test_case.refuse) {
      refusing.emplace();
      ASSERT_NE(refusing->port(), 0);
      bridge->tcp_port = Port(refusing->port());
    } else {
      bridge->tcp_port = peer.tcp_port();
    }
    auto pinger = make_pinger();
    const Recording result = run(pinger);
    ASSERT_EQ(result.measurements.size(), 1u);
    EXPECT_EQ(result.measurements[0].round_trip, 1000);
    EXPECT_EQ(result.finished, 1);
    EXPECT_FALSE(pinger->m_reachable);
    EXPECT_TRUE(log.has_debug("[BridgePinger] Ping to bridge #7 using TCP4 timed out"));
  }
}

TEST_F(BridgePingerTest, UdpPingCarriesPacketNumberAndIsAnswered) {
  set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::udp);
  auto pinger = make_pinger();
  const Recording result = run(pinger);
  ASSERT_EQ(result.measurements.size(), 1u);
  EXPECT_EQ(result.measurements[0].protocol, 4);
  EXPECT_LT(result.measurements[0].round_trip, 1000);
  EXPECT_EQ(result.finished, 1);

  ASSERT_EQ(peer.udp_requests.size(), 1u);
  const Bytes& request = peer.udp_requests[0];
  // Guards the subtraction below, which would wrap for a request shorter than 11 bytes.
  ASSERT_GE(request.size(), 12u);
  // The fixed part is 4 header bytes, 4 for field 1, and 3 for the header, id and length of field
  // 30. A two-byte number makes 13 bytes in all and a payload length of 9.
  const std::size_t number_size = request.size() - 11;
  EXPECT_EQ(request[1], 7 + number_size);
  EXPECT_EQ(Bytes(request.begin(), request.begin() + 10),
            (Bytes{1, uint8_t(7 + number_size), 0, 0, 5, 1, 1, 1, 5, 30}));
  EXPECT_EQ(request[10], number_size);
  EXPECT_NE(number_of(field_of(request, 30).value()), 0u);
}

TEST_F(BridgePingerTest, EveryAttemptSendsNextRequestAfterReply) {
  set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::tcp_and_udp);
  auto pinger = make_pinger(nullptr, 3);
  const Recording result = run(pinger);
  // Three attempts on each of two protocols.
  ASSERT_EQ(result.measurements.size(), 6u);
  for (const Measurement& measurement : result.measurements)
    EXPECT_LT(measurement.round_trip, 1000);
  EXPECT_EQ(result.finished, 1);
  EXPECT_EQ(peer.tcp_requests.size(), 3u);
  ASSERT_EQ(peer.udp_requests.size(), 3u);
  // The starting number is not known to the test, so the later ones are compared with the first:
  // each attempt adds one.
  const uint32_t first = number_of(field_of(peer.udp_requests[0], 30).value());
  EXPECT_EQ(number_of(field_of(peer.udp_requests[1], 30).value()), first + 1);
  EXPECT_EQ(number_of(field_of(peer.udp_requests[2], 30).value()), first + 2);
}

// A reply that is not accepted does not count as an answer, so each case ends in the 1000 ms
// result. The cases differ in the warning, and an oversized reply gives none.
TEST_F(BridgePingerTest, UnacceptedUdpRepliesEndInNoAnswer) {
  set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::udp);
  struct Case {
    const char* name;
    EchoPeer::Udp mode;
    std::string warning_start;
  };
  const Case cases[] = {
      {"wrong number", EchoPeer::Udp::wrong_number,
       ".. [Packet 1/1] ID of response from bridge #7 using UDP4 does not correspond to ID of "
       "request ("},
      {"no number", EchoPeer::Udp::no_number,
       "[BridgePinger] Response does not contain a number (out-of-dated server?)"},
      {"not a pong", EchoPeer::Udp::not_pong,
       ".. [Packet 1/1] Response from bridge #7 using UDP4 is not a pong with optional number"},
      {"longer than 24 bytes", EchoPeer::Udp::oversized, ""},
  };
  for (const Case& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    // Makes the warning count below cover this case alone.
    log.clear();
    peer.udp_mode = test_case.mode;
    auto pinger = make_pinger();
    const Recording result = run(pinger);
    ASSERT_EQ(result.measurements.size(), 1u);
    EXPECT_EQ(result.measurements[0].round_trip, 1000);
    EXPECT_EQ(result.finished, 1);
    if (test_case.warning_start.empty()) {
      EXPECT_TRUE(log.warnings().empty());
    } else {
      ASSERT_EQ(log.warnings().size(), 1u);
      // rfind with position 0 matches only at the start; the text after the prefix can hold packet
      // numbers that differ from run to run.
      EXPECT_EQ(log.warnings()[0].rfind(test_case.warning_start, 0), 0u) << log.warnings()[0];
    }
    EXPECT_TRUE(log.has_debug("[BridgePinger] Ping to bridge #7 using UDP4 timed out"));
  }
}

TEST_F(BridgePingerTest, UnansweredUdpPingTimesOut) {
  set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::udp);
  // The port is open and the request is received, unlike the closed port in the next test.
  peer.udp_mode = EchoPeer::Udp::silent;
  auto pinger = make_pinger();
  const Recording result = run(pinger);
  ASSERT_EQ(result.measurements.size(), 1u);
  EXPECT_EQ(result.measurements[0].round_trip, 1000);
  EXPECT_EQ(result.finished, 1);
}

TEST_F(BridgePingerTest, ClosedUdpPortGivesNoAnswer) {
  set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::udp);
  {
    // Binding to port 0 and closing again at the end of the block yields a port number on which
    // nothing listens.
    asio::io_context scratch;
    udp::socket closed(scratch, udp::endpoint(asio::ip::address_v4::loopback(), 0));
    bridge->udp_port = Port(closed.local_endpoint().port());
  }
  auto pinger = make_pinger();
  const Recording result = run(pinger);
  ASSERT_EQ(result.measurements.size(), 1u);
  EXPECT_EQ(result.measurements[0].round_trip, 1000);
}

TEST_F(BridgePingerTest, HighUdpPortIsUsedWhenEnabled) {
  set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::udp);
  bridge->high_udp_port = peer.udp_port();
  // The peer is not on port 1, so an answer shows that the high port was used.
  bridge->udp_port = Port(1);
  api->set_high_udp_ports(true);
  auto pinger = make_pinger();
  const Recording result = run(pinger);
  ASSERT_EQ(result.measurements.size(), 1u);
  EXPECT_LT(result.measurements[0].round_trip, 1000);
  EXPECT_TRUE(log.has_debug("High UDP ports is enabled"));
}

TEST_F(BridgePingerTest, UdpReusesCachedLocalEndpoint) {
  set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::udp);
  // The first pinger is gone after this line, so the port used by the second run can only come
  // from the cache kept in the API.
  run(make_pinger());
  ASSERT_EQ(peer.udp_source_ports.size(), 1u);
  const uint16_t port = peer.udp_source_ports[0];
  const std::string endpoint = "[127.0.0.1]:" + std::to_string(port);
  EXPECT_TRUE(
      log.has_debug("[BridgePinger] Bound to new local endpoint: bridge #7 -> local " + endpoint));
  EXPECT_TRUE(log.has_debug("[BridgePinger] Added to local endpoint cache: bridge #7 -> local " +
                            endpoint));
  const CachedLocalEndpoints& cached =
      api->local_endpoints.entries.at(NetworkInterfaceID(1)).at(bridge->id);
  EXPECT_EQ(cached.ipv4_port, port);
  // The cache keeps the IPv4 address in host byte order, unlike the interface it was bound
  // through.
  EXPECT_EQ(cached.ipv4_address, 0x7F000001u);
  // A port of 0 marks the version for which nothing has been cached yet.
  EXPECT_EQ(cached.ipv6_port, 0);

  log.clear();
  const Recording again = run(make_pinger());
  ASSERT_EQ(again.measurements.size(), 1u);
  EXPECT_LT(again.measurements[0].round_trip, 1000);
  ASSERT_EQ(peer.udp_source_ports.size(), 2u);
  // The same source port on the second request proves the reuse from the peer's side, not just
  // from the log.
  EXPECT_EQ(peer.udp_source_ports[1], port);
  EXPECT_TRUE(log.has_debug("[BridgePinger] Bound to cached local endpoint: bridge #7 -> local " +
                            endpoint));
  // The cache's borrow must be released after use, or a later pinger could not update it.
  EXPECT_FALSE(api->local_endpoints.cell.mutable_taken());
}

TEST_F(BridgePingerTest, CachedPortInUseFallsBackToSystemChoice) {
  set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::udp);
  run(make_pinger());
  const uint16_t port = peer.udp_source_ports.at(0);
  // Takes over the cached port, which is free again because the first pinger has been destroyed;
  // the bind would throw otherwise.
  udp::socket squatter(*io_context, udp::endpoint(asio::ip::address_v4::loopback(), port));

  log.clear();
  const Recording result = run(make_pinger());
  ASSERT_EQ(result.measurements.size(), 1u);
  EXPECT_LT(result.measurements[0].round_trip, 1000);
  EXPECT_TRUE(
      log.has_debug("[BridgePinger] UDP socket for bridge #7 was not bound to [127.0.0.1]:" +
                    std::to_string(port) + " because endpoint already in use"));
  ASSERT_EQ(peer.udp_source_ports.size(), 2u);
  EXPECT_NE(peer.udp_source_ports[1], port);
  // The port chosen as a fallback does not replace the cached one.
  EXPECT_EQ(api->local_endpoints.entries.at(NetworkInterfaceID(1)).at(bridge->id).ipv4_port, port);
}

TEST_F(BridgePingerTest, InterfaceWithoutAddressLeavesSocketsUnbound) {
  set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::tcp_and_udp);
  // A default interface has id 0 and no address, so the pinger has nothing to bind to and the
  // system picks the local endpoint.
  auto default_interface = std::make_shared<NetworkInterface>();
  const Recording result = run(make_pinger(default_interface));
  ASSERT_EQ(result.measurements.size(), 2u);
  for (const Measurement& measurement : result.measurements)
    EXPECT_LT(measurement.round_trip, 1000);
  EXPECT_TRUE(log.warnings().empty());
  EXPECT_TRUE(log.has_debug("[BridgePinger] Ping bridge #7 using UDP4 via 0.0.0.0"));
  // The endpoint the system chose is remembered for the default interface.
  EXPECT_EQ(api->local_endpoints.entries.at(NetworkInterfaceID(0)).at(bridge->id).ipv4_port,
            peer.udp_source_ports.at(0));
}

TEST_F(BridgePingerTest, StopBetweenRequestsSendsNoMoreAndReportsNoFailure) {
  set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::udp);
  auto pinger = make_pinger(nullptr, 3);
  // The same flag that run() passes to start(), so raising it in the result handler is seen by the
  // running pinger.
  recording(*pinger).stop_on_first = api->stop_flag;
  const Recording result = run(pinger);
  // Only the answered first attempt is reported; the two cancelled ones are not turned into 1000
  // ms entries. The finish callback must still come, since it ends the run.
  ASSERT_EQ(result.measurements.size(), 1u);
  EXPECT_LT(result.measurements[0].round_trip, 1000);
  EXPECT_EQ(result.finished, 1);
  EXPECT_EQ(peer.udp_requests.size(), 1u);
}

// An IPv6 peer and its IPv4 twin on the same port numbers, as a bridge serves both versions; the
// twin is null when no numbers were found free on both. The IPv6 peer's numbers are its own
// pick, which another program may hold on IPv4: new numbers are tried before giving up.
std::pair<std::unique_ptr<EchoPeer>, std::unique_ptr<EchoPeer>> twin_peers(
    asio::io_context& io_context) {
  std::unique_ptr<EchoPeer> peer6;
  std::unique_ptr<EchoPeer> peer4;
  for (int attempt = 0; attempt < 20 && !peer4; ++attempt) {
    // The new peer is built before the assignment destroys the old one, so the ports that failed
    // are still held and the system has to pick others.
    peer6 = std::make_unique<EchoPeer>(io_context, asio::ip::address_v6::loopback());
    // Either port may be taken on IPv4, and then the constructor throws. peer4 stays null and the
    // loop goes on with fresh numbers.
    try {
      peer4 = std::make_unique<EchoPeer>(io_context, asio::ip::address_v4::loopback(),
                                         peer6->tcp_port().value(), peer6->udp_port().value());
    } catch (const boost::system::system_error&) {
    }
  }
  return {std::move(peer6), std::move(peer4)};
}

TEST_F(BridgePingerTest, TcpAndUdpOverBothVersionsRunFourConnections) {
  if (!ipv6_loopback_available()) GTEST_SKIP() << "no ::1 here";
  // One port pair serves both versions, as on a bridge.
  auto [peer6, peer4] = twin_peers(*io_context);
  if (!peer4) GTEST_SKIP() << "the IPv4 twin ports are taken";
  bridge->ipv6[15] = 1;
  bridge->tcp_port = peer6->tcp_port();
  bridge->udp_port = peer6->udp_port();

  set_protocols(LowerPingProtocols::ipv4_and_ipv6, UpperPingProtocols::tcp_and_udp);
  // The fixture's interface has only an IPv4 address, so one without addresses is used for pings
  // over both versions.
  auto from = std::make_shared<NetworkInterface>();
  const Recording result = run(make_pinger(from));
  ASSERT_EQ(result.measurements.size(), 4u);
  EXPECT_EQ(result.finished, 1);
  // Counts by protocol and version: first index 1 is UDP, second index 1 is IPv6. Four cells of
  // exactly 1 rule out a pair that is missing or measured twice, whatever order the results arrive
  // in.
  int seen[2][2] = {};
  for (const Measurement& measurement : result.measurements) {
    SCOPED_TRACE(::testing::Message()
                 << measurement.protocol << "/" << int(measurement.ip_version));
    seen[measurement.protocol == 4][measurement.ip_version == 6]++;
    EXPECT_LT(measurement.round_trip, 1000);
  }
  EXPECT_EQ(seen[0][0], 1);
  EXPECT_EQ(seen[0][1], 1);
  EXPECT_EQ(seen[1][0], 1);
  EXPECT_EQ(seen[1][1], 1);
  // One protocol is checked on each peer, which shows that both really took part.
  EXPECT_EQ(peer4->tcp_requests.size(), 1u);
  EXPECT_EQ(peer6->udp_requests.size(), 1u);
}

}  // namespace
}  // namespace libvelquor

namespace libvelquor {
namespace {

TEST_F(BridgePingerTest, Ipv6PingAddsItsOwnEntryNextToCachedIpv4Port) {
  if (!ipv6_loopback_available()) GTEST_SKIP() << "no ::1 here";
  auto [peer6, peer4] = twin_peers(*io_context);
  if (!peer4) GTEST_SKIP() << "the IPv4 twin ports are taken";
  bridge->udp_port = peer6->udp_port();
  // Gives the interface ::1 as well, so the later IPv6 socket has a local address to bind to.
  loopback_interface->ipv6[15] = 1;

  set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::udp);
  // An IPv4-only run first, so the cache has an entry for this bridge with no IPv6 port in it.
  run(make_pinger());
  const uint16_t ipv4_port = peer4->udp_source_ports.at(0);

  log.clear();
  bridge->ipv6[15] = 1;
  set_protocols(LowerPingProtocols::ipv4_and_ipv6, UpperPingProtocols::udp);
  const Recording result = run(make_pinger());
  ASSERT_EQ(result.measurements.size(), 2u);
  for (const Measurement& measurement : result.measurements)
    EXPECT_LT(measurement.round_trip, 1000);
  // The bridge has a cache entry, but not for IPv6. The miss is logged as a warning and the ping
  // is still answered.
  EXPECT_TRUE(log.has_warning(
      "[BridgePinger] Cannot bind socket to endpoint from cache or to interface: Entry was not "
      "found"));
  const CachedLocalEndpoints& cached =
      api->local_endpoints.entries.at(NetworkInterfaceID(1)).at(bridge->id);
  // Adding the IPv6 endpoint must leave the IPv4 port of the first run unchanged.
  EXPECT_EQ(cached.ipv4_port, ipv4_port);
  EXPECT_EQ(cached.ipv6_port, peer6->udp_source_ports.at(0));
  EXPECT_EQ(cached.ipv6_address[15], 1);
}

TEST_F(BridgePingerTest, IcmpPingOfLoopbackBridge) {
  // No scripted factory is installed here, so the echo uses real ICMP sockets.
  set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::icmp);
  auto pinger = make_pinger();
  const Recording result = run(pinger);
  ASSERT_EQ(result.measurements.size(), 1u);
  EXPECT_EQ(result.measurements[0].protocol, 1);
  EXPECT_EQ(result.finished, 1);
  // Without any permission for ICMP sockets every echo reports no answer.
  IcmpSocketProvider probe(&::socket);
  // Opens a socket just to learn whether this process may use ICMP, since that depends on the
  // machine. The expected round trip follows from it, while finishing exactly once is required
  // either way.
  const IcmpSocketProvider::Opened opened = probe.open(AF_INET);
  if (opened.fd >= 0) {
    ::close(opened.fd);
    EXPECT_LT(result.measurements[0].round_trip, 1000);
  } else {
    EXPECT_EQ(result.measurements[0].round_trip, 1000);
  }
}

}  // namespace
}  // namespace libvelquor
