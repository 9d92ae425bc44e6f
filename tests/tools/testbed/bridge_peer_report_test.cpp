// Text forms of the testbed bridge peer's records: valid JSON whatever the peer sent us.
#include "tools/testbed/bridge/bridge_peer_report.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/json.hpp>

#include "tools/testbed/bridge/setup_request.h"

namespace {

namespace asio = boost::asio;
namespace codec = velquor_testbed::bridge_codec;
using namespace velquor_testbed;

TEST(BridgePeerReport, SessionIdsAndIvsInHex) {
  SessionGid gid{};
  for (std::size_t i = 0; i < gid.size(); ++i) gid[i] = static_cast<uint8_t>(i * 16 + 15 - i);
  const std::string text = gid_text(gid);
  EXPECT_EQ(text, "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
  EXPECT_EQ(parse_gid(text), gid);
  EXPECT_EQ(parse_gid("0F1E2D3C4B5A69788796A5B4C3D2E1F0"), gid);
  for (const char* bad : {"", "0f1e", "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0aa",
                          "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1fg"}) {
    EXPECT_FALSE(parse_gid(bad)) << bad;
    EXPECT_FALSE(parse_iv(bad)) << bad;
  }
  EXPECT_STREQ(bridge_message_name(9), "data");
  EXPECT_STREQ(bridge_message_name(16), "unknown");
}

TEST(BridgePeerReport, RecordsAreValidJsonWithWhateverTextArrived) {
  asio::io_context io;
  BridgePeerConfig config;
  config.credentials_iv = *parse_iv("000102030405060708090a0b0c0d0e0f");
  BridgePeer peer(io, config);
  peer.start();

  codec::SetupRequest request;
  request.session_gid[0] = 0xAB;
  request.fs_alias = "quote\" back\\ nl\n bad\xff";
  request.ip_version = 4;
  request.address = {127, 0, 0, 1};
  request.destination_port = 1;  // nobody listens: refused with 9
  request.email = "é@example.test";
  request.hardware_id = "hw";
  asio::ip::tcp::socket client(io);
  client.connect({asio::ip::make_address_v4("127.0.0.1"), peer.tcp_port()});
  asio::write(client, asio::buffer(codec::encode_setup_request(request, config.credentials_iv)));
  for (int round = 0; round < 500 && peer.setup_requests().empty(); ++round) {
    io.run_for(std::chrono::milliseconds(10));
    io.restart();
  }
  for (int round = 0; round < 500 && !peer.setup_requests().at(0).status; ++round) {
    io.run_for(std::chrono::milliseconds(10));
    io.restart();
  }

  const auto setups = boost::json::parse(setup_requests_json(peer)).as_array();
  ASSERT_EQ(setups.size(), 1u);
  const auto& setup = setups[0].as_object();
  // Not UTF-8: each byte above 0x7F is shown as the code point of the same value.
  EXPECT_EQ(setup.at("fs_alias").as_string(), "quote\" back\\ nl\n bad\xc3\xbf");
  EXPECT_EQ(setup.at("email").as_string(), "é@example.test");
  EXPECT_EQ(setup.at("status").as_int64(), 9);
  EXPECT_EQ(setup.at("transport").as_string(), "tcp");
  EXPECT_TRUE(setup.at("relay_path").is_null());
  EXPECT_TRUE(setup.at("session").as_string().starts_with("ab"));

  const auto counters = boost::json::parse(counters_json(peer)).as_object();
  EXPECT_EQ(counters.at("received").as_object().at("connection_setup_request").as_int64(), 1);
  EXPECT_EQ(counters.at("sent").as_object().at("connection_setup_response").as_int64(), 1);
  EXPECT_TRUE(boost::json::parse(sessions_json(peer)).is_array());
  const auto connections = boost::json::parse(connections_json(peer)).as_array();
  ASSERT_EQ(connections.size(), 1u);
  EXPECT_EQ(connections[0].as_object().at("transport").as_string(), "tcp");
  peer.stop();
}

TEST(BridgePeerControl, CommandsAndBadParameters) {
  asio::io_context io;
  BridgePeerConfig config;
  BridgePeer peer(io, config);
  peer.start();
  const std::string gid = "00112233-4455-4677-8899-aabbccddeeff";
  struct Case {
    const char* command;
    BridgeControlParams params;
    bool ok;
    const char* body;  // expected body, or null to skip
  };
  const std::vector<Case> cases = {
      {"counters", {}, true, nullptr},
      {"faults", {{"drop", "12.5"}, {"reorder", "3"}, {"delay_ms", "50"}}, true, "{}"},
      {"faults", {{"session", gid}, {"duplicate", "100"}, {"upstream", "false"}}, true, "{}"},
      {"faults", {{"drop", "101"}}, false, "bad drop"},
      {"faults", {{"drop", "1e"}}, false, "bad drop"},
      {"faults", {{"upstream", "maybe"}}, false, "bad upstream"},
      {"faults", {{"session", "nope"}}, false, "bad session"},
      {"faults/clear", {{"session", gid}}, true, "{}"},
      {"faults/clear", {}, true, "{}"},
      {"refuse", {{"status", "7"}, {"count", "2"}}, true, "{}"},
      {"refuse", {}, false, "missing status"},
      {"refuse", {{"status", "-1"}}, false, "bad status"},
      {"silent", {{"on", "false"}}, true, "{}"},
      {"port-change", {{"connection", "5"}}, false, "no such open UDP connection"},
      {"port-changed", {{"connection", "5"}, {"port", "70000"}}, false, "bad port"},
      {"error", {{"connection", "5"}, {"text", "x"}}, false, "no such connection"},
      {"keep-alive", {{"connection", "x5"}}, false, "bad connection"},
      {"close", {{"session", gid}}, false, "no such session"},
      {"clear", {}, true, "{}"},
      {"launch", {}, false, "unknown command"},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.command);
    const BridgeControlResult result = run_bridge_control(peer, item.command, item.params);
    EXPECT_EQ(result.ok, item.ok) << result.body;
    if (item.body) {
      EXPECT_EQ(result.body, item.body);
    }
  }
  EXPECT_TRUE(boost::json::parse(run_bridge_control(peer, "sessions", {}).body).is_array());
  peer.stop();
}

TEST(BridgePeerControl, CommandsOfOneBridge) {
  asio::io_context io;
  BridgePeerConfig config;
  config.bridges = 2;
  BridgePeer peer(io, config);
  peer.start();
  const auto run = [&](const auto& done) {
    for (int round = 0; round < 2000 && !done(); ++round) {
      io.run_for(std::chrono::milliseconds(10));
      io.restart();
    }
    return done();
  };
  // A socket on bridge 1 that pinged: known there, not on bridge 0.
  asio::ip::tcp::socket client(io);
  client.connect({asio::ip::make_address_v4("127.0.0.1"), peer.tcp_port(1)});
  asio::write(client, asio::buffer(codec::encode_field_packet({codec::uint_field(1, 1)})));
  ASSERT_TRUE(run([&] { return peer.counters(1).tcp_pings == 1; }));
  const uint64_t id = peer.connections().at(0).id;
  const BridgeControlParams by_id = {{"connection", std::to_string(id)}};

  const auto connections = boost::json::parse(run_bridge_control(peer, 1, "connections", {}).body);
  ASSERT_EQ(connections.as_array().size(), 1u);
  EXPECT_EQ(connections.as_array()[0].as_object().at("bridge").as_int64(), 1);
  EXPECT_EQ(run_bridge_control(peer, 0, "connections", {}).body, "[]");
  EXPECT_EQ(run_bridge_control(peer, 0, "sessions", {}).body, "[]");
  const auto counters_of = [&](std::size_t bridge) {
    return boost::json::parse(run_bridge_control(peer, bridge, "counters", {}).body).as_object();
  };
  EXPECT_EQ(counters_of(1).at("tcp_pings").as_int64(), 1);
  EXPECT_EQ(counters_of(0).at("tcp_pings").as_int64(), 0);

  struct Case {
    std::size_t bridge;
    const char* command;
    BridgeControlParams params;
    bool ok;
    const char* body;
  };
  const std::vector<Case> cases = {
      {2, "counters", {}, false, "no bridge 2"},
      {0, "keep-alive", by_id, false, "no such connection"},
      {0, "port-change", by_id, false, "no such open UDP connection"},
      {0, "close", by_id, false, "no such connection"},
      {0, "close", {{"session", "00112233-4455-4677-8899-aabbccddeeff"}}, false, "no such session"},
      {0, "faults", {{"drop", "100"}}, true, "{}"},
      {0, "silent", {{"on", "true"}}, true, "{}"},
      {0, "refuse", {{"status", "6"}}, true, "{}"},
      {1, "clear", {}, true, "{}"},
      {1, "close", by_id, true, "{}"},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(std::string(item.command) + " on " + std::to_string(item.bridge));
    const BridgeControlResult result =
        run_bridge_control(peer, item.bridge, item.command, item.params);
    EXPECT_EQ(result.ok, item.ok) << result.body;
    EXPECT_EQ(result.body, item.body);
  }
  EXPECT_EQ(counters_of(1).at("tcp_pings").as_int64(), 0);
  EXPECT_TRUE(peer.connections().at(0).closed);
  peer.stop();
}

}  // namespace
