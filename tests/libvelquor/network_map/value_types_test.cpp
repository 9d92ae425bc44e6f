/*
 * Checks the small value types that the network map is built on: identifiers, the choice between
 * IPv4 and IPv6 pings, the ping protocol settings, route sums and the text for an interface. What
 * the compiler can prove about identifiers is asserted at compile time, the rest at run time. The
 * protocol settings and the ICMP permission callback are shared by the whole process, so the tests
 * that use them set what they depend on and put the settings back to not_set at the end.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <unordered_map>

#include "libvelquor/base/ids.h"
#include "libvelquor/network_map/dual_stack_ping.h"
#include "libvelquor/network_map/interface_description.h"
#include "libvelquor/network_map/network_interface.h"
#include "libvelquor/network_map/ping_protocols.h"
#include "libvelquor/network_map/route_estimate.h"
#include "libvelquor/platform/icmp_echo.h"

namespace libvelquor {
namespace {

// Each identifier is its own type: none converts to another or from a plain integer.
static_assert(!std::is_convertible_v<AppID, FinalServerID>);
static_assert(!std::is_convertible_v<FinalServerID, AppID>);
static_assert(!std::is_convertible_v<BridgeServerID, FinalServerID>);
static_assert(!std::is_convertible_v<DatacenterID, IpGroupID>);
static_assert(!std::is_convertible_v<int32_t, AppID>);
static_assert(!std::is_convertible_v<uint16_t, Port>);
// Would fail if the two identifiers were merely aliases of one type, which the conversion checks
// on other pairs would not show.
static_assert(!std::is_same_v<AppID, BridgeServerID>);
// The wrapper adds nothing to the size of the number it holds.
static_assert(sizeof(Port) == 2 && sizeof(AppID) == 4 && sizeof(DatacenterID) == 4);

TEST(Identifiers, SignedIdsOrderAsSignedNumbers) {
  EXPECT_LT(FinalServerID(-1), FinalServerID(5));
  // Compared as unsigned numbers, the smallest id would be 0x80000000 and sort after 0.
  EXPECT_LT(BridgeServerID(std::numeric_limits<int32_t>::min()), BridgeServerID(0));
  EXPECT_LT(NetworkInterfaceID(-7), NetworkInterfaceID(-6));
}

TEST(Identifiers, UnsignedIdsOrderAsUnsignedNumbers) {
  // Read as signed, 4294967295 would be -1 and sort before 5.
  EXPECT_LT(DatacenterID(5), DatacenterID(4294967295u));
  EXPECT_LT(IpGroupID(1), IpGroupID(4000000000u));
  EXPECT_LT(Port(80), Port(65535));
}

TEST(Identifiers, HashIsTheOwnValue) {
  EXPECT_EQ(std::hash<AppID>{}(AppID(7)), 7u);
  EXPECT_EQ(std::hash<DatacenterID>{}(DatacenterID(4294967295u)), 4294967295u);
  EXPECT_EQ(std::hash<Port>{}(Port(443)), 443u);
  // Signed ids are sign-extended to the hash width.
  EXPECT_EQ(std::hash<FinalServerID>{}(FinalServerID(-1)), std::numeric_limits<std::size_t>::max());

  // Ids that differ only in sign must remain separate keys.
  std::unordered_map<BridgeServerID, int> map;
  map[BridgeServerID(-3)] = 1;
  map[BridgeServerID(3)] = 2;
  EXPECT_EQ(map.at(BridgeServerID(-3)), 1);
  EXPECT_EQ(map.at(BridgeServerID(3)), 2);
}

TEST(Identifiers, FormatAsDecimalWithTextOptions) {
  EXPECT_EQ(fmt::format("{}", FinalServerID(-12)), "-12");
  EXPECT_EQ(fmt::format("{}", DatacenterID(4294967295u)), "4294967295");
  // Width, fill and alignment apply to the decimal text: 42 in a width of 5 gets three spaces in
  // front, and 8 in a width of 4 gets three stars after it.
  EXPECT_EQ(fmt::format("[{:>5}]", AppID(42)), "[   42]");
  EXPECT_EQ(fmt::format("[{:*<4}]", Port(8)), "[8***]");
}

// The cases fill `ping` in the order IPv4 value, IPv4 valid, IPv6 value, IPv6 valid. `best` is
// empty when neither half is valid.
struct BestCase {
  DualStackPing ping;
  std::optional<Ping> best;
};

TEST(DualStackPing, BestPicksTheSmallerValidHalfAndIpv6OnTies) {
  const BestCase cases[] = {
      {{40, true, 40, true}, 40},    // tie: IPv6 half
      {{39, true, 40, true}, 39},    // IPv4 strictly smaller
      {{41, true, 40, true}, 40},    // IPv6 smaller
      {{10, true, 5, false}, 10},    // only IPv4 valid, invalid IPv6 value ignored
      {{5, false, 900, true}, 900},  // only IPv6 valid
      {{1, false, 2, false}, std::nullopt}, {{-5, true, 3, true}, -5},  // signed comparison
  };
  for (const BestCase& c : cases) {
    EXPECT_EQ(c.ping.best(), c.best) << c.ping.ipv4 << "/" << c.ping.ipv6;
  }
}

TEST(PingProtocols, EffectiveValueFallsBackFromUserToRemoteToDefault) {
  // Starts from a known state, since other code in the same process may have set these static
  // fields.
  LowerPingProtocols::m_user_protocols = LowerPingProtocols::not_set;
  LowerPingProtocols::m_remote_protocols = LowerPingProtocols::not_set;
  EXPECT_EQ(LowerPingProtocols::effective(), LowerPingProtocols::ipv4_and_ipv6);
  LowerPingProtocols::m_remote_protocols = LowerPingProtocols::ipv4_only;
  EXPECT_EQ(LowerPingProtocols::effective(), LowerPingProtocols::ipv4_only);
  // The user's value equals the default, but the remote one is still ipv4_only, so this result
  // shows that the user's choice wins.
  LowerPingProtocols::m_user_protocols = LowerPingProtocols::ipv4_and_ipv6;
  EXPECT_EQ(LowerPingProtocols::effective(), LowerPingProtocols::ipv4_and_ipv6);
  LowerPingProtocols::m_user_protocols = LowerPingProtocols::not_set;
  LowerPingProtocols::m_remote_protocols = LowerPingProtocols::not_set;

  UpperPingProtocols::m_user_protocols = UpperPingProtocols::not_set;
  UpperPingProtocols::m_remote_protocols = UpperPingProtocols::not_set;
  EXPECT_EQ(UpperPingProtocols::effective().code, UpperPingProtocols::icmp);
  // One code can stand for two protocols, so both questions must be answered with yes.
  UpperPingProtocols::m_remote_protocols = UpperPingProtocols::tcp_and_udp;
  EXPECT_TRUE(UpperPingProtocols::effective().uses_tcp());
  EXPECT_TRUE(UpperPingProtocols::effective().uses_udp());
  UpperPingProtocols::m_user_protocols = UpperPingProtocols::udp;
  EXPECT_EQ(UpperPingProtocols::effective().code, UpperPingProtocols::udp);
  UpperPingProtocols::m_user_protocols = UpperPingProtocols::not_set;
  UpperPingProtocols::m_remote_protocols = UpperPingProtocols::not_set;
}

// A rule that allows ICMP and TCP or UDP pings with ICMP where this process may send echoes,
// and with the others where it may not; asked at every use, so that a permission the system
// grants or takes back counts at the next ping run. The user's own choice is never replaced.
TEST(PingProtocols, IcmpOfTheRuleGivesWayToItsFallbackWithoutIcmpEcho) {
  using U = UpperPingProtocols;
  struct Case {
    U::Code user;
    U::Code remote;
    U::Code fallback;
    bool icmp_echo;
    U::Code effective;
  };
  // The fallback counts only when the user has chosen nothing, the remote rule says icmp, echoes
  // are not permitted and a fallback is set. If one of these is missing, the usual order applies:
  // a user's icmp stays icmp even without permission, and so does a remote icmp with no fallback.
  const Case cases[] = {
      {U::not_set, U::icmp, U::tcp_and_udp, true, U::icmp},
      {U::not_set, U::icmp, U::tcp_and_udp, false, U::tcp_and_udp},
      {U::not_set, U::icmp, U::udp, false, U::udp},
      {U::not_set, U::icmp, U::not_set, false, U::icmp},
      {U::not_set, U::tcp, U::not_set, false, U::tcp},
      {U::not_set, U::not_set, U::not_set, false, U::icmp},
      {U::icmp, U::icmp, U::tcp, false, U::icmp},
      {U::udp, U::icmp, U::tcp, false, U::udp},
  };
  bool icmp_echo = true;
  // The callback refers to the local variable, so assigning to it changes the next answer without
  // registering again. For the same reason the callback must be removed before the test returns.
  set_icmp_echo_availability([&] { return icmp_echo; });
  for (const Case& c : cases) {
    U::m_user_protocols = c.user;
    U::m_remote_protocols = c.remote;
    U::m_remote_fallback_protocols = c.fallback;
    icmp_echo = c.icmp_echo;
    EXPECT_EQ(U::effective().code, c.effective)
        << c.user << " " << c.remote << " " << c.fallback << " " << c.icmp_echo;
  }
  // The system's permission changes between two runs.
  U::m_user_protocols = U::not_set;
  U::m_remote_protocols = U::icmp;
  U::m_remote_fallback_protocols = U::tcp;
  // Only the permission changes from here on: the same settings give tcp now and icmp after the
  // next change.
  icmp_echo = false;
  EXPECT_EQ(U::effective().code, U::tcp);
  icmp_echo = true;
  EXPECT_EQ(U::effective().code, U::icmp);
  // An empty function takes the place of the callback that refers to the local `icmp_echo`.
  set_icmp_echo_availability({});
  U::m_remote_protocols = U::not_set;
  U::m_remote_fallback_protocols = U::not_set;
}

TEST(RouteEstimate, SumsOfLargestPingsDoNotOverflow) {
  // The estimate is a 64-bit sum, and the expected value is widened before multiplying for the
  // same reason. saturating_add stops at kMaxPing instead.
  EXPECT_EQ(route_estimate(kMaxPing, kMaxPing, kMaxPing), 3 * static_cast<int64_t>(kMaxPing));
  // A missing middle part adds nothing: 30 + 20 = 50.
  EXPECT_EQ(route_estimate(30, std::nullopt, 20), 50);
  EXPECT_EQ(saturating_add(kMaxPing, 1), kMaxPing);
  EXPECT_EQ(saturating_add(kMaxPing, kMaxPing), kMaxPing);
  EXPECT_EQ(saturating_add(5, 7), 12);
}

TEST(NetworkInterfaceDescription, AddressesOrDefault) {
  const std::array<uint8_t, 16> link_local = {0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  struct Case {
    // On a little-endian machine 0x0200000A lies in memory as the bytes 10, 0, 0, 2, hence
    // 10.0.0.2.
    uint32_t ipv4;  // network order
    std::array<uint8_t, 16> ipv6;
    const char* text;
  };
  // An all-zero address counts as absent, and with both absent the text falls back to "default
  // interface". IPv6 is written in its short form here.
  const Case cases[] = {
      {0, {}, "default interface"},
      {0x0200000A, {}, "10.0.0.2"},
      {0, link_local, "fe80::1"},
      {0x0200000A, link_local, "10.0.0.2 or fe80::1"},
  };
  for (const Case& c : cases) {
    NetworkInterface network_interface;
    // The id appears in none of the expected texts, not even in the one for an interface without
    // addresses.
    network_interface.id = NetworkInterfaceID(3);
    network_interface.ipv4 = c.ipv4;
    network_interface.ipv6 = c.ipv6;
    EXPECT_EQ(describe_network_interface(network_interface), c.text);
  }
}

}  // namespace
}  // namespace libvelquor
