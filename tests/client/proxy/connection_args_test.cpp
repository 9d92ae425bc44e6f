// The pure parts of the local server and its connection record: the bridge-pool request, the
// log-connection rule, the address helpers, RTT spikes, the rate windows and the pacing of
// downstream writes.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "client/proxy/connection.h"
#include "client/proxy/local_server.h"
#include "libvelquor/api/api.h"
#include "libvelquor/bridge/process_information.h"
#include "tests/client/proxy/local_server_fixture.h"
#include "tests/client/support/log_capture.h"

namespace {

using namespace proxy_test;
namespace asio = boost::asio;

// Uses the non-fatal check because a fatal one can only stand in a function that returns void.
VELQUOR_HOST_ADDRESS host_address(const char* text) {
  VELQUOR_HOST_ADDRESS address;
  EXPECT_TRUE(address_to_host_address(asio::ip::make_address(text), address));
  return address;
}

TEST(ConnectionArgs, FinalServerChoiceOfTheGame) {
  ScopedCapturedLog log;
  GameFixture fixture;
  App& game = *fixture.game;
  // Builds a new request on each call, so every check below sees the game's settings as they are
  // at that moment.
  const auto args = [&](bool tcp) {
    return LocalServer::make_connection_args(game, *fixture.rule, tcp, host_address("192.0.2.1"),
                                             27015, *fixture.owner);
  };

  auto tcp = args(true);
  ASSERT_TRUE(tcp);
  EXPECT_EQ(std::get<libvelquor::FinalServerID>(tcp->final_server).value(), kFinalServerId);
  EXPECT_EQ(tcp->protocol, 2);
  // Only the flow's own protocol gets a route count; the other one stays 0, as the UDP request
  // below shows the other way round.
  EXPECT_EQ(tcp->tcp_routes, 1);
  EXPECT_EQ(tcp->udp_routes, 0);
  EXPECT_EQ(std::get<libvelquor::AppID>(tcp->target).value(), kGameId);
  EXPECT_EQ(tcp->destination.version, 4);
  EXPECT_EQ(tcp->destination.ipv4, 0xC0000201u);
  EXPECT_EQ(tcp->port, 27015);
  EXPECT_EQ(tcp->route_flags, 0);
  EXPECT_EQ(tcp->process->name, "game.exe");
  EXPECT_EQ(tcp->process->pid, 4242u);

  auto udp = args(false);
  ASSERT_TRUE(udp);
  EXPECT_EQ(udp->protocol, 4);
  EXPECT_EQ(udp->tcp_routes, 0);
  EXPECT_EQ(udp->udp_routes, 2);

  game.set_prefer_local_bridges(true);
  game.set_prefer_ipv6_routes(true);
  // The two preferences are separate bits, so both together give 3, where neither gave 0 above.
  EXPECT_EQ(args(true)->route_flags, 3);

  // By continent: the continent's code, or a free choice for code 0.
  game.switch_to_dynamic_fs_continent(4);
  EXPECT_EQ(std::get<std::uint8_t>(args(true)->final_server), 4);
  game.switch_to_dynamic_fs_continent(0);
  // The first alternative of the variant is the free choice, with no server and no continent
  // named.
  EXPECT_EQ(args(true)->final_server.index(), 0u);

  // Static without a final server: no request, and why.
  game.clear_fs_selection();
  EXPECT_FALSE(args(true));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error, "[Proxy] Static FS ID is undefined for app #" + std::to_string(kGameId)));
}

TEST(ConnectionArgs, OwnerNameTravelsAsUtf8) {
  GameFixture fixture;
  // The two escaped bytes are one letter in UTF-8. They have to arrive unchanged; a second
  // conversion would turn them into two letters.
  fixture.owner->name = "caf\xc3\xa9.exe";
  const auto args = LocalServer::make_connection_args(*fixture.game, *fixture.rule, true,
                                                      host_address("192.0.2.1"), 1, *fixture.owner);
  ASSERT_TRUE(args);
  EXPECT_EQ(args->process->name, "caf\xc3\xa9.exe");
}

TEST(ConnectionArgs, ARouteAppliedMeanwhileReachesARequestWhole) {
  // The user flips the game between its static final server and a community server while flows
  // arrive on the I/O thread: every request carries one of the two choices, never a mix of the
  // two, and never the cleared choice that a switch passes through.
  GameFixture fixture;
  App& game = *fixture.game;
  CommunityServerRecord record;
  record.id = libvelquor::CommunityServerID(7);
  record.name = "Arena";
  record.final_server_ids = {libvelquor::FinalServerID(kFinalServerId)};
  game.add_community_server(std::make_shared<CommunityServer>(record), AppRules{},
                            fixture.datacenters.get());
  std::atomic<bool> done{false};
  // Flips the choice without pause while the main thread builds requests from the same game, so
  // requests are built at any point of a switch.
  std::thread user([&] {
    while (!done.load()) {
      game.select_community_server(libvelquor::CommunityServerID(7));
      game.switch_to_static_fs(libvelquor::FinalServerID(kFinalServerId));
    }
  });
  int refused = 0;
  int mixed = 0;
  // Stops at the first bad request; otherwise the count bounds the run. Failures are only counted
  // here, because a fatal check would leave the test with the other thread still running.
  for (int i = 0; i < 200000 && refused + mixed == 0; ++i) {
    const auto args = LocalServer::make_connection_args(
        game, *fixture.rule, true, host_address("192.0.2.1"), 27015, *fixture.owner);
    if (!args) {
      ++refused;
      continue;
    }
    // The valid pairs are a community target with an automatic final server, and the app as target
    // with a fixed one. Both flags are therefore equal in a whole request and differ in a mixed
    // one.
    const bool to_community = std::holds_alternative<libvelquor::CommunityServerID>(args->target);
    const bool automatic = args->final_server.index() == 0;
    if (to_community != automatic) ++mixed;
  }
  done = true;
  user.join();
  EXPECT_EQ(refused, 0) << "a request saw the cleared choice";
  EXPECT_EQ(mixed, 0) << "a request mixed the final server of one choice with the other's target";
}

TEST(ConnectionRule, FirstMatchingLogConnectionRuleGivesTheLifetime) {
  GameFixture fixture;
  // The rules are tried in order, so the narrow one has to come first; the general one behind it
  // catches what the first does not match.
  auto game =
      fixture.make_app(kGameId,
                       "logconnection ipv4 { duration: 30s; remote_port: 1000-2000 except 1500; } "
                       "logconnection { duration: 90s; } ");
  auto ipv4_only = fixture.make_app(kGameId, "logconnection ipv4 { duration: 30s; }");
  auto without = fixture.make_app(kGameId, "proxify { file: game.exe; }");
  struct Case {
    App* app;
    const char* destination;
    std::uint16_t port;
    // In seconds; nullopt means that no rule applies to the flow, whether its app has rules that
    // do not match or none at all.
    std::optional<std::uint64_t> lifetime;
  };
  const Case cases[] = {
      {game.get(), "192.0.2.1", 1200, 30},
      {game.get(), "192.0.2.1", 1500, 90},  // excluded from the first rule's range
      {game.get(), "192.0.2.1", 2001, 90},
      {game.get(), "2001:db8::1", 1200, 90},  // the first rule allows only IPv4
      {ipv4_only.get(), "2001:db8::1", 1200, std::nullopt},
      {without.get(), "192.0.2.1", 1200, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.destination) + ":" + std::to_string(c.port));
    // 6 is the protocol number of TCP. The case's port is the remote one, which the rule's
    // remote_port range is compared with.
    const ConnectionInfo flow(6, 50000, c.port, asio::ip::make_address("10.0.0.2"),
                              asio::ip::make_address(c.destination));
    EXPECT_EQ(LocalServer::find_connection_rule(*c.app, flow, "game.exe"), c.lifetime);
  }
}

TEST(AddressHelpers, ConvertAndUnmap) {
  struct Case {
    const char* in;
    const char* normalized;
  };
  const Case cases[] = {{"::ffff:192.0.2.1", "192.0.2.1"},
                        {"::1", "::1"},
                        {"2001:db8::1", "2001:db8::1"},
                        {"192.0.2.1", "192.0.2.1"}};
  // One helper changes the address in place and the other returns the result; both must agree.
  // Only the ::ffff: form is unwrapped, so ::1 stays IPv6.
  for (const auto& c : cases) {
    auto address = asio::ip::make_address(c.in);
    normalize_ipv4_mapped(address);
    EXPECT_EQ(address.to_string(), c.normalized);
    EXPECT_EQ(unmap_ipv4(asio::ip::make_address(c.in)).to_string(), c.normalized);
  }
  VELQUOR_HOST_ADDRESS v6;
  ASSERT_TRUE(address_to_host_address(asio::ip::make_address("2001:db8::1"), v6));
  EXPECT_EQ(v6.version, 6);
  // The bytes keep network order: 2001:db8::1 begins with 0x20 and ends with 1.
  EXPECT_EQ(v6.ipv6[0], 0x20);
  EXPECT_EQ(v6.ipv6[15], 1);
}

TEST(ConnectionUuid, LowerCaseGroupsOfHex) {
  std::array<std::uint8_t, 16> bytes;
  // Sixteen different bytes, a0 to af, so a swapped or misplaced byte would show in the text.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(0xa0 + i);
  EXPECT_EQ(uuid_text(bytes), QStringLiteral("a0a1a2a3-a4a5-a6a7-a8a9-aaabacadaeaf"));
}

TEST(HighRttDetector, JudgesAgainstTheLastTenKeptSamples) {
  struct Case {
    std::vector<std::int32_t> before;
    std::int32_t sample;
    bool spike;
  };
  // The first sample never counts. In the fourth row the ten 20s after it push the 200 out of the
  // window and 24 is a spike; in the last row only five follow, so the 200 still counts and lifts
  // the threshold above 24.
  const Case cases[] = {
      {{50, 20, 20, 20}, 24, true},   // the first (50) is dropped; threshold 23
      {{50, 20, 20, 20}, 23, false},  // not above the threshold
      {{50, 20, 20}, 99, false},      // two kept samples judge nothing
      {{0, 200, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20}, 24, true},  // 200 is out of the window
      {{0, 200, 20, 20, 20, 20, 20}, 24, false},
  };
  for (const auto& c : cases) {
    HighRttDetector detector;
    for (const auto rtt : c.before) detector.add_sample(rtt);
    EXPECT_EQ(detector.add_sample(c.sample), c.spike) << c.sample;
  }
}

TEST(DownstreamPacing, OnlyTheRestOfADenseRunIsGathered) {
  using std::chrono::microseconds;
  // Taken from the class, so the table follows if the limits change; the rows of 40 payloads need
  // a run limit below 40.
  constexpr auto gap = DownstreamPacing::kGap;
  constexpr int run = DownstreamPacing::kImmediateRun;
  struct Case {
    const char* what;
    microseconds spacing;  // between one payload and the next
    int payloads;
    int first_gathered;  // index of the first payload gathered; -1: none
  };
  // A spacing of exactly the gap still belongs to a run, and one microsecond more does not.
  // Payloads 0 to run - 1 go at once, so a burst of exactly that length is never gathered and the
  // first gathered index is run.
  const Case cases[] = {
      {"a game's messages, one per tick", microseconds(8000), 40, -1},
      {"just slower than a run", gap + microseconds(1), 40, -1},
      {"a burst as long as the immediate part", microseconds(10), run, -1},
      {"a download", microseconds(30), 40, run},
      {"a run at the limit of its spacing", gap, 40, run},
  };
  for (const auto& c : cases) {
    DownstreamPacing pacing;
    // Starts well away from the clock's zero, so a state that begins at zero could not pass for a
    // payload sent just before.
    auto now = DownstreamPacing::Clock::time_point() + std::chrono::hours(1);
    int first = -1;
    for (int i = 0; i < c.payloads; ++i, now += c.spacing) {
      const bool dense = pacing.dense(now);
      if (first < 0 && dense) first = i;
      // Once gathered, the rest of the run is too.
      if (first >= 0) {
        EXPECT_TRUE(dense) << c.what << " " << i;
      }
    }
    EXPECT_EQ(first, c.first_gathered) << c.what;
  }

  // A pause ends the run: the next payloads go at once again.
  DownstreamPacing pacing;
  auto now = DownstreamPacing::Clock::time_point() + std::chrono::hours(1);
  // Sends run + 1 payloads, one more than go at once, so the run is already dense when the next
  // line asks.
  for (int i = 0; i <= run; ++i, now += microseconds(10)) pacing.dense(now);
  EXPECT_TRUE(pacing.dense(now));
  now += gap * 2;
  // After the pause the count starts anew: the full number of immediate payloads is granted again,
  // and the one after them is dense.
  for (int i = 0; i < run; ++i, now += microseconds(10)) EXPECT_FALSE(pacing.dense(now)) << i;
  EXPECT_TRUE(pacing.dense(now));
}

TEST(RateWindow, AveragesTheFiveSecondsBeforeTheCurrentOne) {
  RateWindow window;
  // The arguments are the bytes and the second they belong to: 5000 each in seconds 100 and 101.
  window.add_at(5000, 100);
  window.add_at(5000, 101);
  EXPECT_EQ(window.last_5s_at(101), 1000u);  // the current second does not count yet
  // The window covers seconds 97 to 101, so both entries count: 10000 / 5 = 2000. At 106 it covers
  // 101 to 105 and holds only the second entry, giving 1000; at 107 it begins at 102 and is empty.
  EXPECT_EQ(window.last_5s_at(102), 2000u);
  EXPECT_EQ(window.last_5s_at(106), 1000u);
  EXPECT_EQ(window.last_5s_at(107), 0u);
}

}  // namespace
