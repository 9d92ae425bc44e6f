// The pinned voice-chat game on the simulated drivers: UDP to the other destination servers is
// dropped, its voice chat passes (public ranges: reserved ones never reach a game's rules), and a
// stored choice blocks again after a restart.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <memory>
#include <string>

#include "client/apps/overwatch.h"
#include "tests/client/capture/capture_harness.h"
#include "tests/client/support/log_capture.h"

namespace {

namespace asio = boost::asio;
using H = CaptureHarness;

constexpr char kHost[] = "81.2.3.4";
constexpr char kRules[] =
    "forceregion udp { name: eu; alias: euw; remote_ip: 45.1.0.0/16; } "
    "forceregion udp { name: us; alias: use; remote_ip: 45.2.0.0/16; } "
    "pass { file: game.exe; }";

std::vector<std::uint8_t> voice_bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// The voice-chat game as the factory makes it, added to the harness's enabled games.
Overwatch* add_game(H& harness) {
  AppDescriptor descriptor;
  descriptor.id = libvelquor::AppID(33);
  descriptor.name = QStringLiteral("Voice game");
  descriptor.library_flags.game = true;
  descriptor.library_flags.udp = true;
  descriptor.allowed_fs_ids = {libvelquor::FinalServerID(1)};
  auto game =
      std::make_unique<Overwatch>(descriptor, harness.datacenters,
                                  parse_app_proxy_rules(descriptor.id, QString::fromUtf8(kRules),
                                                        harness.datacenters, nullptr, &harness.env),
                                  harness.env);
  game->switch_to_static_fs(libvelquor::FinalServerID(1));
  game->enable();
  Overwatch* raw = game.get();
  harness.apps.push_back(std::move(game));
  return raw;
}

// The stored rows of an earlier run, as the registry hands them to the game at load.
void load_stored_choice(Overwatch* game) {
  emit game->new_property_from_disk_created(QStringLiteral("use_specific_ds"), true);
  emit game->new_property_from_disk_created(QStringLiteral("specific_ds_alias"),
                                            QStringLiteral("use"));
}

class VoiceChatPacketFilterTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    game = add_game(harness);
    harness.add_socket(17, "0.0.0.0", 27005, "0.0.0.0", 0);
    if (GetParam()) {
      load_stored_choice(game);
    } else {
      ASSERT_TRUE(game->select_destination_server(1));
    }
    ASSERT_TRUE(harness.start());
  }

  // Whether a datagram of the game to `destination` left for the network unchanged.
  bool sent(const std::string& destination, std::uint16_t port, const std::string& payload) {
    testframes::FrameSpec spec = H::outbound(17, kHost, 27005, destination, port);
    spec.payload = voice_bytes(payload);
    const auto frame = testframes::build(spec);
    harness.send(frame);
    const auto out = harness.to_network();
    EXPECT_TRUE(harness.to_stack().empty());
    return out == std::vector<testframes::Frame>{frame};
  }
  bool received(const std::string& source, std::uint16_t port, const std::string& payload) {
    testframes::FrameSpec spec = H::inbound(17, source, port, kHost, 27005);
    spec.payload = voice_bytes(payload);
    const auto frame = testframes::build(spec);
    harness.receive(frame);
    return harness.to_stack() == std::vector<testframes::Frame>{frame};
  }

  ScopedCapturedLog log;
  H harness;
  Overwatch* game = nullptr;
};

TEST_P(VoiceChatPacketFilterTest, OtherServersAreBlockedAndVoiceChatPasses) {
  EXPECT_FALSE(sent("45.1.0.9", 27015, "game"));  // the other server
  EXPECT_TRUE(log.writer->countContaining(LogLevel::Debug, "[Proxy] Dropped outbound frame") > 0);
  EXPECT_TRUE(sent("45.2.0.9", 27015, "game"));  // the pinned one
  EXPECT_TRUE(sent("93.1.2.3", 27015, "game"));  // elsewhere

  // A call set up with a peer inside the blocked ranges: signalling and media pass.
  const std::string invite =
      "INVITE sip:chat@voice SIP/2.0\r\nCall-ID: call-1\r\nCSeq: 1 INVITE\r\n\r\n";
  EXPECT_TRUE(sent("45.1.0.5", 6250, invite));
  EXPECT_TRUE(received("45.1.0.5", 6250,
                       "SIP/2.0 200 OK\r\nCall-ID: call-1\r\n\r\nv=0\r\nc=IN IP4 45.1.0.7\r\n"
                       "m=audio 4000 RTP/AVP 0\r\n"));
  EXPECT_TRUE(sent("45.1.0.7", 4000, "rtp"));
  EXPECT_TRUE(received("45.1.0.7", 4000, "rtp"));
  EXPECT_FALSE(sent("45.1.0.7", 4001, "rtp"));
  EXPECT_FALSE(sent("45.1.0.5", 5060, invite));  // SIP elsewhere than port 6250 is not a call

  // The call ends: its media is blocked again.
  EXPECT_TRUE(sent("45.1.0.5", 6250, "BYE sip:chat@voice SIP/2.0\r\nCall-ID: call-1\r\n\r\n"));
  EXPECT_TRUE(received("45.1.0.5", 6250, "SIP/2.0 200 OK\r\nCall-ID: call-1\r\n\r\n"));
  EXPECT_FALSE(sent("45.1.0.7", 4000, "rtp"));

  // Lifting the pin lifts the block and the voice-chat filters.
  game->reset_destination_server();
  EXPECT_TRUE(sent("45.1.0.9", 27015, "game"));
}

// Chosen in this run, and stored by an earlier one.
INSTANTIATE_TEST_SUITE_P(Choice, VoiceChatPacketFilterTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Restored" : "Selected"; });

TEST(VoiceChatFlowFilter, OtherServersAreBlockedAlsoAfterARestart) {
  for (const bool restored : {false, true}) {
    ScopedCapturedLog log;
    asio::io_context context;
    asio::ip::udp::socket server(context, {asio::ip::address_v4::loopback(), 0});
    H harness;
    harness.driver = DivertDriver::NetFilterSdk;
    Overwatch* game = add_game(harness);
    if (restored) {
      load_stored_choice(game);
    } else {
      ASSERT_TRUE(game->select_destination_server(1));
    }
    const asio::ip::udp::endpoint other{asio::ip::make_address("45.1.0.9"), 27015};
    const asio::ip::udp::endpoint pinned{asio::ip::make_address("45.2.0.9"), 27015};
    harness.flow->map_udp_destination(other, server.local_endpoint());
    harness.flow->map_udp_destination(pinned, server.local_endpoint());
    harness.create();
    ASSERT_TRUE(harness.capture->start());

    const FlowEndpointId to_other = harness.flow->open_udp(H::kGamePid);
    const FlowEndpointId to_pinned = harness.flow->open_udp(H::kGamePid);
    harness.flow->send_udp(to_other, other, voice_bytes("blocked"));
    harness.flow->send_udp(to_pinned, pinned, voice_bytes("open"));
    ASSERT_TRUE(harness.flow->wait_until_idle());
    std::vector<std::string> arrived;
    while (server.available() > 0) {
      char buffer[64];
      const std::size_t size = server.receive(asio::buffer(buffer));
      arrived.emplace_back(buffer, size);
    }
    EXPECT_EQ(arrived, std::vector<std::string>{"open"}) << restored;
    harness.stop();
  }
}

}  // namespace
