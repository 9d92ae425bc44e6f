// velquor-testbed's bridges: ports in the ready line and the served catalogue, pings, setups with
// the configured credentials IV, and the bridge control resources.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/write.hpp>
#include <boost/json.hpp>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "libvelquor/webservice/decompressor.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"
#include "libvelquor/webservice/rsa_public_key.h"
#include "tests/libvelquor/webservice/shared_testbed.h"
#include "tests/libvelquor/webservice/testbed_process.h"
#include "tests/tools/testbed/bridge_test_socket.h"
#include "tools/testbed/bridge/bridge_codec.h"
#include "tools/testbed/bridge/bridge_peer_report.h"
#include "tools/testbed/bridge/setup_request.h"

namespace {

namespace asio = boost::asio;
namespace json = boost::json;
namespace codec = velquor_testbed::bridge_codec;
namespace wsp = Velquor_WebService_Protocol_L2;
using asio::ip::tcp;
using asio::ip::udp;
using codec::Bytes;
using velquor_test::run_testbed;
using velquor_test::RunResult;
using velquor_test::TestbedProcess;
using namespace std::chrono_literals;

constexpr const char* kDemoEmail = "demo@velquor.test";
constexpr const char* kDemoPassword = "testbed-demo-password";
// Test data, not a deployment's value; differs from the demo data set's on purpose.
constexpr const char* kTestIv = "00112233445566778899aabbccddeeff";

constexpr uint32_t kSetupResponseKind = 4;
constexpr uint32_t kDataKind = 9;

// Polls until `done` holds; the limit only guards against a hang on a slow machine.
bool wait_for(const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + 20s;
  while (std::chrono::steady_clock::now() < limit) {
    if (done()) return true;
    std::this_thread::sleep_for(20ms);
  }
  return done();
}

json::value parse(const std::string& text) {
  json::error_code error;
  json::value value = json::parse(text, error);
  EXPECT_FALSE(error) << text;
  return value;
}

// The catalogue a client gets after logging in with the demo account.
wsp::InitialData2 served_catalogue(const TestbedProcess& testbed) {
  const auto pem = testbed.request("GET", "/054AEE0E-AE0B-4633-9C20-76E238EFEDDC").body;
  libvelquor::RsaPublicKey key(pem.data(), pem.size());
  std::string cipher;
  EXPECT_FALSE(key.encrypt(kDemoPassword, cipher));
  wsp::AuthRequest request;
  request.set_email(kDemoEmail);
  request.set_encrypted_password(cipher);
  request.set_hwid("hwid");
  wsp::AuthResponse login;
  EXPECT_TRUE(login.ParseFromString(
      testbed.request("POST", "/v2/client/login", request.SerializeAsString()).body));
  EXPECT_EQ(login.status(), wsp::AuthResponse::SUCCESS);
  wsp::InitialData2 catalogue;
  const auto data = testbed.request("GET", login.initial_data_relative_link());
  EXPECT_EQ(data.status, 200);
  EXPECT_TRUE(catalogue.ParseFromString(libvelquor::decompress_gzip_to_string(data.body)));
  return catalogue;
}

struct BridgeEntry {
  std::optional<int64_t> id;
  uint16_t tcp = 0;
  uint16_t udp = 0;
  uint16_t high_udp = 0;
};

std::vector<BridgeEntry> listed_bridges(const TestbedProcess& testbed) {
  const auto answer = testbed.request("GET", "/testbed/bridges");
  EXPECT_EQ(answer.status, 200);
  std::vector<BridgeEntry> entries;
  const json::value list = parse(answer.body);
  if (!list.is_array()) return entries;
  for (std::size_t i = 0; i < list.as_array().size(); ++i) {
    const json::object& object = list.as_array()[i].as_object();
    EXPECT_EQ(object.at("index").to_number<std::size_t>(), i);
    BridgeEntry entry;
    if (!object.at("id").is_null()) entry.id = object.at("id").to_number<int64_t>();
    entry.tcp = object.at("tcp").to_number<uint16_t>();
    entry.udp = object.at("udp").to_number<uint16_t>();
    entry.high_udp = object.at("high_udp").to_number<uint16_t>();
    entries.push_back(entry);
  }
  return entries;
}

using velquor_test::BridgeTestSocket;
using velquor_testbed::PeerTransport;
// A bridge's answers may wait behind a busy machine: reads wait up to this long.
constexpr auto kBridgeAnswerWait = 20s;

// A player's setup request for both kinds of routes to the final server "fra-fs1", whose game
// server listens on 127.0.0.1:`destination_port`.
codec::SetupRequest player_setup(const char* session_gid, uint16_t destination_port) {
  codec::SetupRequest request;
  request.session_gid = *velquor_testbed::parse_gid(session_gid);
  request.connection_flags = codec::kFlagTcpRoutes | codec::kFlagUdpRoutes;
  request.fs_alias = "fra-fs1";
  request.ip_version = 4;
  request.address = {127, 0, 0, 1};
  request.destination_port = destination_port;
  request.email = "player@example.test";
  request.hardware_id = "HW-1";
  return request;
}

TEST(TestbedBridges, ServedCatalogueRoutesThroughTheTestbedsBridges) {
  TestbedProcess testbed;
  const auto& tcp_ports = testbed.bridge_tcp_ports();
  const auto& udp_ports = testbed.bridge_udp_ports();
  // One bridge per catalogue bridge of the demo data set.
  ASSERT_EQ(tcp_ports.size(), 3u);
  ASSERT_EQ(udp_ports.size(), 3u);

  const std::vector<BridgeEntry> listed = listed_bridges(testbed);
  ASSERT_EQ(listed.size(), 3u);
  const wsp::InitialData2 catalogue = served_catalogue(testbed);
  ASSERT_EQ(catalogue.sorted_bridges_size(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto& bridge = catalogue.sorted_bridges(i);
    const auto index = static_cast<std::size_t>(i);
    EXPECT_NE(tcp_ports[index], 0);
    EXPECT_NE(udp_ports[index], 0);
    EXPECT_EQ(bridge.ipv4(), "127.0.0.1");
    EXPECT_EQ(bridge.tcp_port(), tcp_ports[index]);
    EXPECT_EQ(bridge.udp_port(), udp_ports[index]);
    EXPECT_EQ(listed[index].id, bridge.id());
    EXPECT_EQ(listed[index].tcp, tcp_ports[index]);
    EXPECT_EQ(listed[index].udp, udp_ports[index]);
    EXPECT_NE(listed[index].high_udp, 0);
    EXPECT_NE(listed[index].high_udp, listed[index].udp);
    EXPECT_EQ(bridge.high_udp_port(), listed[index].high_udp);
    // Everything else of the bridge stays as the data set says.
    EXPECT_FALSE(bridge.name().empty());
    EXPECT_EQ(bridge.pings_to_fs_size(), 1);
  }
  EXPECT_EQ(catalogue.sorted_bridges(0).id(), 200);
}

TEST(TestbedBridges, BridgesOptionOpensMoreOrFewerThanTheCatalogue) {
  struct Case {
    int bridges;
    std::vector<std::optional<int64_t>> ids;
    int rewritten;  // catalogue bridges pointed at a testbed bridge
  };
  const Case cases[] = {
      {1, {200}, 1},
      {4, {200, 201, 202, std::nullopt}, 3},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.bridges);
    TestbedProcess::Options options;
    options.bridges = item.bridges;
    TestbedProcess testbed(options);
    ASSERT_EQ(testbed.bridge_tcp_ports().size(), item.ids.size());
    ASSERT_EQ(testbed.bridge_udp_ports().size(), item.ids.size());
    const std::vector<BridgeEntry> listed = listed_bridges(testbed);
    ASSERT_EQ(listed.size(), item.ids.size());
    for (std::size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(listed[i].id, item.ids[i]) << i;

    const wsp::InitialData2 catalogue = served_catalogue(testbed);
    ASSERT_EQ(catalogue.sorted_bridges_size(), 3);
    for (int i = 0; i < 3; ++i) {
      const auto& bridge = catalogue.sorted_bridges(i);
      if (i < item.rewritten) {
        EXPECT_EQ(bridge.tcp_port(), testbed.bridge_tcp_ports()[static_cast<std::size_t>(i)]);
      } else {
        // Not the testbed's: the data set's own port, no high UDP port.
        EXPECT_EQ(bridge.tcp_port(), 7001u + static_cast<uint32_t>(i));
        EXPECT_FALSE(bridge.has_high_udp_port());
      }
    }
  }
}

TEST(TestbedBridges, AnswersPingsOnBothTransports) {
  TestbedProcess testbed;
  // The bridge pinger's TCP ping and a UDP ping with its number.
  BridgeTestSocket stream(PeerTransport::tcp, testbed.bridge_tcp_ports().at(0));
  stream.send({0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01});
  EXPECT_EQ(stream.next_packet(kBridgeAnswerWait),
            (Bytes{0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x02}));

  BridgeTestSocket datagram(PeerTransport::udp, testbed.bridge_udp_ports().at(2));
  datagram.send(codec::encode_field_packet({codec::uint_field(1, 1), codec::uint_field(30, 9)}));
  const auto pong = datagram.next(codec::kPongMessage, kBridgeAnswerWait);
  ASSERT_TRUE(pong);
  ASSERT_TRUE(pong->find(codec::kPingNumberField));
  EXPECT_EQ(codec::uint_from(pong->find(codec::kPingNumberField)->value), 9u);

  // Each bridge counts its own pings.
  const json::value counters = parse(testbed.bridge_control("counters").body);
  ASSERT_TRUE(counters.is_array());
  ASSERT_EQ(counters.as_array().size(), 3u);
  const auto count = [&](std::size_t bridge, const char* name) {
    return counters.as_array()[bridge].as_object().at(name).to_number<int>();
  };
  EXPECT_EQ(count(0, "tcp_pings"), 1);
  EXPECT_EQ(count(0, "udp_pings"), 0);
  EXPECT_EQ(count(2, "udp_pings"), 1);
  EXPECT_EQ(count(1, "tcp_pings"), 0);
}

TEST(TestbedBridges, SetupUsesTheConfiguredIvAndFaultsShowInCounters) {
  TestbedProcess::Options options;
  options.bridge_iv = kTestIv;
  TestbedProcess testbed(options);
  const uint16_t bridge_port = testbed.bridge_tcp_ports().at(1);

  // The final destination: a listener that connections reach through its backlog.
  asio::io_context io;
  tcp::acceptor destination(io, tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));

  ASSERT_EQ(testbed
                .bridge_control("faults", R"({"bridge":1,"drop":100,"upstream":true,)"
                                          R"("downstream":false})")
                .status,
            200);

  codec::SetupRequest request =
      player_setup("0011aabb-ccdd-4eff-8011-223344556677", destination.local_endpoint().port());
  const auto iv = velquor_testbed::parse_iv(kTestIv);
  ASSERT_TRUE(iv);

  BridgeTestSocket socket(PeerTransport::tcp, bridge_port);
  socket.send(codec::encode_setup_request(request, *iv));
  const auto answer = socket.next(kSetupResponseKind, kBridgeAnswerWait);
  ASSERT_TRUE(answer);
  ASSERT_TRUE(answer->find(26));
  EXPECT_EQ(codec::uint_from(answer->find(26)->value), 2u);  // accepted

  const json::value setups = parse(testbed.bridge_control("setups", R"({"bridge":1})").body);
  ASSERT_TRUE(setups.is_array());
  ASSERT_EQ(setups.as_array().size(), 1u);
  const json::object& setup = setups.as_array()[0].as_object();
  EXPECT_EQ(setup.at("credentials_error").as_string(), "");
  EXPECT_EQ(setup.at("email").as_string(), "player@example.test");

  const auto gid = request.session_gid;
  socket.send(codec::encode_field_packet(
      {codec::uint_field(1, kDataKind), codec::uint_field(2, 2), codec::bytes_field(3, gid),
       codec::uint_field(34, 1), codec::string_field(35, "dropped"), codec::uint_field(37, 1)}));
  EXPECT_TRUE(wait_for([&] {
    const json::value counters = parse(testbed.bridge_control("counters", R"({"bridge":1})").body);
    return counters.is_object() && counters.as_object().at("dropped").to_number<int>() >= 1;
  }));
  // The other bridges saw nothing.
  const json::value all = parse(testbed.bridge_control("counters").body);
  ASSERT_TRUE(all.is_array());
  const json::object& first = all.as_array()[0].as_object();
  EXPECT_EQ(first.at("dropped").to_number<int>(), 0);
  EXPECT_EQ(first.at("received").as_object().at("connection_setup_request").to_number<int>(), 0);

  // An IV other than the testbed's does not decrypt.
  auto wrong_iv = *iv;
  wrong_iv[0] ^= 0xFF;
  request.session_gid[15] ^= 1;
  BridgeTestSocket refused(PeerTransport::tcp, bridge_port);
  refused.send(codec::encode_setup_request(request, wrong_iv));
  const auto refusal = refused.next(kSetupResponseKind, kBridgeAnswerWait);
  ASSERT_TRUE(refusal);
  ASSERT_TRUE(refusal->find(26));
  EXPECT_NE(codec::uint_from(refusal->find(26)->value), 2u);
}

TEST(TestbedBridges, ControlActionsAndRefusals) {
  TestbedProcess testbed;
  struct Case {
    const char* name;
    const char* command;
    const char* body;
    int status;
    const char* answer;  // the body, or null to skip
  };
  const Case cases[] = {
      {"records of all bridges", "sessions", "{}", 200, "[[],[],[]]"},
      {"records of one bridge", "connections", R"({"bridge":2})", 200, "[]"},
      {"an action on all bridges", "refuse", R"({"status":5,"count":1})", 200, "[{},{},{}]"},
      {"an action on one bridge", "silent", R"({"bridge":0,"on":false})", 200, "{}"},
      {"decimal percent", "faults", R"({"bridge":"1","drop":12.5,"delay_ms":50})", 200, "{}"},
      {"empty body", "faults/clear", "", 200, "[{},{},{}]"},
      {"null member is absent", "clear", R"({"bridge":null})", 200, "[{},{},{}]"},
      {"unknown command", "nonsense", "{}", 400, "unknown command"},
      {"bad value", "faults", R"({"drop":"lots"})", 400, "bad drop"},
      {"percent above 100", "faults", R"({"bridge":0,"drop":101})", 400, "bad drop"},
      {"missing parameter", "refuse", "{}", 400, "missing status"},
      {"no such bridge", "counters", R"({"bridge":3})", 400, "no bridge 3"},
      {"bad bridge index", "counters", R"({"bridge":-1})", 400, "bad bridge"},
      {"connection of no bridge", "close", R"({"connection":99})", 400, "no such connection"},
      {"not an object", "counters", "[1,2]", 400, nullptr},
      {"not JSON", "counters", "{", 400, nullptr},
      {"nested value", "faults", R"({"drop":[1]})", 400, "bad drop"},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    const auto answer = testbed.bridge_control(item.command, item.body);
    EXPECT_EQ(answer.status, item.status) << answer.body;
    if (item.answer) {
      EXPECT_EQ(answer.body, item.answer);
    }
  }
  // Records also answer GET; actions do not.
  EXPECT_EQ(testbed.request("GET", "/testbed/bridge/counters").status, 200);
  EXPECT_EQ(testbed.request("GET", "/testbed/bridge/clear").status, 404);
  // Control requests are not recorded as web-API requests.
  EXPECT_TRUE(testbed.recorded_requests().empty());
}

TEST(TestbedBridges, RefusesBadBridgeOptions) {
  const std::string base = "--data " + TestbedProcess::default_data_path() + " --ca-out /dev/null ";
  struct Case {
    const char* args;
    const char* message;
  };
  const Case cases[] = {
      {"--bridge-iv 0011", "32 hex digits"},
      {"--bridge-iv 00112233445566778899aabbccddeefg", "32 hex digits"},
      {"--bridges=-1", "number of bridges"},
      {"--bridges 100000", "number of bridges"},
      {"--bridge-tcp-port 70000", "--bridge-tcp-port"},
      {"--bridge-udp-port 65534", "UDP ports"},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.args);
    const RunResult result = run_testbed(base + item.args);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(result.output.find(item.message), std::string::npos) << result.output;
  }
  const RunResult help = run_testbed("--help");
  for (const char* option : {"--bridges", "--bridge-iv", "--bridge-seed", "--bridge-tcp-port",
                             "--bridge-udp-port", "/testbed/bridge/"}) {
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
  }
}

TEST(TestbedBridges, OneSessionThroughTwoBridgesReachesOneFinalServer) {
  TestbedProcess::Options options;
  options.bridge_iv = kTestIv;
  TestbedProcess testbed(options);
  asio::io_context io;
  tcp::acceptor destination(io, tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));

  const codec::SetupRequest request =
      player_setup("0a0b0c0d-0e0f-4a0b-8c0d-0e0f0a0b0c0d", destination.local_endpoint().port());
  const auto iv = velquor_testbed::parse_iv(kTestIv);
  ASSERT_TRUE(iv);
  const auto gid = request.session_gid;
  const std::string gid_text = velquor_testbed::gid_text(gid);

  BridgeTestSocket first(PeerTransport::tcp, testbed.bridge_tcp_ports().at(0));
  BridgeTestSocket second(PeerTransport::udp, testbed.bridge_udp_ports().at(2));
  for (BridgeTestSocket* socket : {&first, &second}) {
    socket->send(codec::encode_setup_request(request, *iv));
    const auto answer = socket->next(kSetupResponseKind, kBridgeAnswerWait);
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer->find(26));
    EXPECT_EQ(codec::uint_from(answer->find(26)->value), 2u);
  }
  // Bridge 2 drops what it receives; bridge 0 still carries the session.
  ASSERT_EQ(
      testbed.bridge_control("faults", R"({"bridge":2,"drop":100,"downstream":false})").status,
      200);
  const auto packet = [&](uint64_t number, const char* payload) {
    return codec::encode_field_packet({codec::uint_field(1, kDataKind), codec::uint_field(2, 2),
                                       codec::bytes_field(3, gid), codec::uint_field(34, number),
                                       codec::string_field(35, payload)});
  };
  second.send(packet(1, "lost"));
  first.send(packet(1, "a"));
  first.send(packet(2, "b"));

  const auto sessions_of = [&](const char* body) {
    return parse(testbed.bridge_control("sessions", body).body);
  };
  ASSERT_TRUE(wait_for([&] {
    const json::value one = sessions_of(R"({"bridge":0})");
    return one.is_array() && one.as_array().size() == 1 &&
           one.as_array()[0].as_object().at("upstream_packets").to_number<int>() == 2;
  }));
  EXPECT_TRUE(wait_for([&] {
    const json::value counters = parse(testbed.bridge_control("counters", R"({"bridge":2})").body);
    return counters.is_object() && counters.as_object().at("dropped").to_number<int>() == 1;
  }));
  // The same session in the records of both bridges it came through, none in the other's.
  const json::value all = sessions_of("{}");
  ASSERT_TRUE(all.is_array());
  ASSERT_EQ(all.as_array().size(), 3u);
  EXPECT_TRUE(all.as_array()[1].as_array().empty());
  for (const std::size_t bridge : {0u, 2u}) {
    SCOPED_TRACE(bridge);
    const json::array& listed = all.as_array()[bridge].as_array();
    ASSERT_EQ(listed.size(), 1u);
    const json::object& session = listed[0].as_object();
    EXPECT_EQ(session.at("session").as_string(), gid_text);
    EXPECT_EQ(session.at("connections").as_array().size(), 2u);
    EXPECT_EQ(json::serialize(session.at("bridges")), "[0,2]");
  }
  const json::value sockets = parse(testbed.bridge_control("connections", R"({"bridge":2})").body);
  ASSERT_TRUE(sockets.is_array());
  ASSERT_EQ(sockets.as_array().size(), 1u);
  EXPECT_EQ(sockets.as_array()[0].as_object().at("transport").as_string(), "udp");
  EXPECT_EQ(sockets.as_array()[0].as_object().at("bridge").to_number<int>(), 2);

  // The destination was opened once.
  destination.non_blocking(true);
  tcp::socket accepted(io);
  destination.accept(accepted);
  boost::system::error_code again;
  tcp::socket extra(io);
  destination.accept(extra, again);
  EXPECT_EQ(again, asio::error::would_block);

  // Closing the session answers for the first bridge that knows it.
  const auto closed = testbed.bridge_control("close", R"({"session":")" + gid_text + R"("})");
  EXPECT_EQ(closed.status, 200);
  EXPECT_EQ(closed.body, "[{},null,null]");
}

}  // namespace
