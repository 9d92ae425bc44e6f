// The pinned voice-chat game per outbound UDP datagram: the voice-chat filter (its session scan)
// and the drop predicate, as the capture thread asks them, with no, 10 and the bound's number of
// calls in progress. Target: at most 1 µs per datagram.
#include <QString>

#include <benchmark/benchmark.h>
#include <boost/asio/ip/address.hpp>

#include <memory>
#include <string>
#include <vector>

#include "client/apps/app_environment.h"
#include "client/apps/app_rules.h"
#include "client/apps/overwatch.h"
#include "client/apps/voice_chat_calls.h"

namespace {

namespace ip = boost::asio::ip;

constexpr char kRules[] =
    "forceregion udp { name: eu; alias: euw; remote_ip: 45.1.0.0/16, 45.3.0.0/16; } "
    "forceregion udp { name: us; alias: use; remote_ip: 45.2.0.0/16; } "
    "forceregion udp { name: as; alias: asia; remote_ip: 45.4.0.0/16, 2001:db8::/32; } "
    "proxify { file: game.exe; }";

std::vector<uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The game pinned to "us" with `calls` established calls, each with its own media endpoint.
std::unique_ptr<Overwatch> pinned_game(AppEnvironment& environment, int calls) {
  AppDescriptor descriptor;
  descriptor.id = libvelquor::AppID(33);
  descriptor.name = QStringLiteral("Voice game");
  auto game =
      std::make_unique<Overwatch>(descriptor, nullptr,
                                  parse_app_proxy_rules(descriptor.id, QString::fromUtf8(kRules),
                                                        nullptr, nullptr, &environment),
                                  environment);
  game->select_destination_server(1);
  const ip::address peer = ip::make_address("45.1.0.5");
  for (int i = 0; i < calls; ++i) {
    const std::string id = "call-" + std::to_string(i);
    auto invite = bytes("INVITE sip:voice SIP/2.0\r\nCall-ID: " + id + "\r\n\r\n");
    game->filter_outbound(ConnectionInfo(17, 50000, 6250, ip::make_address("0.0.0.0"), peer),
                          invite);
    auto answer = bytes("SIP/2.0 200 OK\r\nCall-ID: " + id + "\r\n\r\nc=IN IP4 45.1.0.7\r\n" +
                        "m=audio " + std::to_string(4000 + i) + " RTP/AVP 0\r\n");
    std::vector<uint8_t> built;
    game->filter_inbound(ConnectionInfo(17, 50000, 6250, ip::make_address("0.0.0.0"), peer), answer,
                         built);
  }
  return game;
}

// What the capture thread does per outbound datagram of the game.
void per_datagram(benchmark::State& state, const char* destination, uint16_t port) {
  AppEnvironment environment;
  const int calls = static_cast<int>(state.range(0));
  auto game = pinned_game(environment, calls);
  if (game->voice_chat_calls().size() != static_cast<std::size_t>(calls)) {
    state.SkipWithError("calls were not set up");
    return;
  }
  const ConnectionInfo flow(17, 50000, port, ip::make_address("192.168.1.10"),
                            ip::make_address(destination));
  const ip::address remote = flow.effective_destination();
  const std::vector<uint8_t> payload(96, 0x5a);
  for (auto _ : state) {
    const auto verdict = game->filter_outbound(flow, payload);
    bool dropped = false;
    if (!verdict) dropped = game->must_drop_outbound(remote, 17);
    benchmark::DoNotOptimize(verdict);
    benchmark::DoNotOptimize(dropped);
  }
  state.SetLabel(std::to_string(calls) + " calls");
}

// Game traffic to the pinned server: no call matches, the whole table is scanned.
void BM_GameDatagramToPinnedServer(benchmark::State& state) {
  per_datagram(state, "45.2.0.9", 27015);
}
// Game traffic to another server: scanned, then dropped.
void BM_GameDatagramToBlockedServer(benchmark::State& state) {
  per_datagram(state, "45.3.0.9", 27015);
}
// Media of the last call set up.
void BM_VoiceChatMediaDatagram(benchmark::State& state) {
  per_datagram(state, "45.1.0.7", static_cast<uint16_t>(4000 + state.range(0) - 1));
}

constexpr int kBound = static_cast<int>(VoiceChatCalls::kMaxSessions);
BENCHMARK(BM_GameDatagramToPinnedServer)->Arg(0)->Arg(10)->Arg(kBound);
BENCHMARK(BM_GameDatagramToBlockedServer)->Arg(0)->Arg(10)->Arg(kBound);
BENCHMARK(BM_VoiceChatMediaDatagram)->Arg(1)->Arg(10)->Arg(kBound);

}  // namespace
