/*
 * Turns protobuf messages into bytes, passes them to the bridge and final server readers, and
 * checks the record or the Error that comes back in the Result. Most bridge tests start from one
 * valid message, change a field or two and read it again, so a failure can be traced to that
 * change. The helpers split the outcome: the read functions expect a record and report a test
 * failure otherwise, while the failure functions return the code or the text of the error.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>

#include "libvelquor/base/error.h"
#include "libvelquor/base/error_codes.h"
#include "libvelquor/network_map/bridge_server.h"
#include "libvelquor/network_map/final_server.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor {
namespace {
namespace pb = Velquor_WebService_Protocol_L2;

// The same country as in valid_bridge(), so the default read gives a bridge in the user's own
// country.
const VELQUOR_COUNTRY_CODE kUserBR = VELQUOR_COUNTRY_CODE::from_text("BR");

// Sets what the reader insists on. The high UDP port is left out on purpose: it is optional and
// reads as 0.
pb::BridgeServer valid_bridge() {
  pb::BridgeServer m;
  m.set_id(11);
  m.set_name("br-1");
  m.set_ipv4("10.0.0.1");
  m.set_tcp_port(443);
  m.set_udp_port(4000);
  m.set_country_code("BR");
  m.set_group_alias("g");
  m.set_git_branch("main");
  m.set_tier_id(3);
  return m;
}

Result<BridgeServer> try_read_bridge(const pb::BridgeServer& m,
                                     VELQUOR_COUNTRY_CODE user = kUserBR) {
  // Kept in a named variable so that the bytes outlive the call, which takes only a pointer and a
  // length.
  const std::string bytes = m.SerializeAsString();
  return deserialize_bridge_server(bytes.data(), bytes.size(), user);
}

BridgeServer read_bridge(const pb::BridgeServer& m, VELQUOR_COUNTRY_CODE user = kUserBR) {
  Result<BridgeServer> read = try_read_bridge(m, user);
  // ADD_FAILURE marks the test as failed but does not stop it, so an empty record is returned and
  // the caller's checks still run on it.
  if (const Error* error = std::get_if<Error>(&read)) {
    ADD_FAILURE() << error->view();
    return {};
  }
  return std::move(std::get<BridgeServer>(read));
}

// The failure's code; its text in `reason`.
int bridge_failure_code(const pb::BridgeServer& m, std::string* reason = nullptr) {
  const Result<BridgeServer> read = try_read_bridge(m);
  // On success `reason` is left as it was, which bridge_failure() relies on.
  if (!has_error(read)) return VELQUOR_E_SUCCESS;
  if (reason != nullptr) *reason = std::get<Error>(read).view();
  return std::get<Error>(read).code();
}

std::string bridge_failure(const pb::BridgeServer& m) {
  // Stays in place if the read succeeds, so a case that wrongly passes shows this text in the
  // comparison.
  std::string reason = "no failure";
  bridge_failure_code(m, &reason);
  return reason;
}

TEST(BridgeServer, ReadsAllKeptFields) {
  const BridgeServer bridge = read_bridge(valid_bridge());
  EXPECT_EQ(bridge.id, BridgeServerID(11));
  EXPECT_EQ(bridge.ipv4, 0x0A000001u);
  EXPECT_FALSE(bridge.has_ipv6());
  EXPECT_EQ(bridge.tcp_port, Port(443));
  EXPECT_EQ(bridge.udp_port, Port(4000));
  EXPECT_EQ(bridge.high_udp_port, Port(0));
  EXPECT_EQ(bridge.country_code[0], 'B');
  EXPECT_EQ(bridge.country_code[1], 'R');
  EXPECT_EQ(bridge.continent, VELQUOR_CONTINENT_SOUTH_AMERICA);
  EXPECT_TRUE(bridge.same_country_as_user);
  EXPECT_EQ(bridge.tier_id, 3u);
  EXPECT_TRUE(bridge.is_expensive());
  EXPECT_EQ(bridge.name, "br-1");
  EXPECT_EQ(bridge.group_alias, "g");
  EXPECT_EQ(bridge.git_branch, "main");
  // Client pings are not part of the message, so a bridge that was just read has none.
  EXPECT_TRUE(bridge.client_pings.empty());
}

TEST(BridgeServer, SameCountryFollowsTheUserCode) {
  EXPECT_TRUE(
      read_bridge(valid_bridge(), VELQUOR_COUNTRY_CODE::from_text("BR")).same_country_as_user);
  EXPECT_FALSE(
      read_bridge(valid_bridge(), VELQUOR_COUNTRY_CODE::from_text("PT")).same_country_as_user);
  // The letters of BR in reverse: both the letters and their order must match.
  EXPECT_FALSE(
      read_bridge(valid_bridge(), VELQUOR_COUNTRY_CODE::from_text("RB")).same_country_as_user);
}

// Country codes fail at two different steps. "U" and "USA" have the wrong length and are rejected
// as badly formed, while "us", "AQ" and the empty code get as far as the continent lookup and fail
// there. For ports, 65536 is the first value that does not fit in 16 bits.
TEST(BridgeServer, Failures) {
  const struct {
    const char* what;
    void (*damage)(pb::BridgeServer&);
    const char* reason;
  } cases[] = {
      {"no udp port", [](pb::BridgeServer& m) { m.clear_udp_port(); },
       "Bridge ID, TCP port, or/and UDP port is not specified"},
      {"no tcp port", [](pb::BridgeServer& m) { m.clear_tcp_port(); },
       "Bridge ID, TCP port, or/and UDP port is not specified"},
      {"no id", [](pb::BridgeServer& m) { m.clear_id(); },
       "Bridge ID, TCP port, or/and UDP port is not specified"},
      // Ports are checked before the addresses are looked at.
      {"tcp 70000",
       [](pb::BridgeServer& m) {
         m.set_tcp_port(70000);
         m.set_ipv4("not an address");
       },
       "TCP port is out of range"},
      {"tcp 65536", [](pb::BridgeServer& m) { m.set_tcp_port(65536); }, "TCP port is out of range"},
      {"udp 65536", [](pb::BridgeServer& m) { m.set_udp_port(65536); }, "UDP port is out of range"},
      {"high udp 65536", [](pb::BridgeServer& m) { m.set_high_udp_port(65536); },
       "High UDP port is out of range"},
      {"only 0.0.0.0", [](pb::BridgeServer& m) { m.set_ipv4("0.0.0.0"); },
       "No valid IP address assigned"},
      {"no address", [](pb::BridgeServer& m) { m.clear_ipv4(); }, "No valid IP address assigned"},
      {"only ::",
       [](pb::BridgeServer& m) {
         // The valid IPv4 address has to go, since it alone would be enough. "::" is well formed,
         // but being all zeros it counts as no address.
         m.clear_ipv4();
         m.set_ipv6("::");
       },
       "No valid IP address assigned"},
      {"lower-case country", [](pb::BridgeServer& m) { m.set_country_code("us"); },
       "Cannot detect continent by country code"},
      {"unknown country", [](pb::BridgeServer& m) { m.set_country_code("AQ"); },
       "Cannot detect continent by country code"},
      {"empty country", [](pb::BridgeServer& m) { m.set_country_code(""); },
       "Cannot detect continent by country code"},
      {"three letters", [](pb::BridgeServer& m) { m.set_country_code("USA"); },
       "Bad bridge country code"},
      {"one letter", [](pb::BridgeServer& m) { m.set_country_code("U"); },
       "Bad bridge country code"},
  };
  for (const auto& c : cases) {
    // A fresh message for each case, so that the damage does not add up.
    pb::BridgeServer m = valid_bridge();
    c.damage(m);
    EXPECT_EQ(bridge_failure(m), c.reason) << c.what;
  }
}

TEST(BridgeServer, BadAddressTextsFailWithTheParserError) {
  // Too few parts, a part above 255, a host name, too many parts and a leading space. A name must
  // be rejected, not looked up.
  for (const char* text : {"10.0.0", "10.0.0.256", "example.org", "1.2.3.4.5", " 10.0.0.1"}) {
    pb::BridgeServer m = valid_bridge();
    m.set_ipv4(text);
    std::string reason;
    EXPECT_EQ(bridge_failure_code(m, &reason), VELQUOR_E_BAD_ADDRESS) << text;
    // rfind with position 0 tests whether the text starts with this prefix. The rest comes from
    // the address parser and is not compared.
    EXPECT_EQ(reason.rfind(std::string("Bad IPv4 address \"") + text + "\": ", 0), 0u) << reason;
  }
  // The valid IPv4 address is still in the message, so a bad IPv6 text fails the whole record
  // instead of being ignored.
  for (const char* text : {"2001:db8::1::2", "2001:db8:::1", "gggg::1", "10.0.0.1"}) {
    pb::BridgeServer m = valid_bridge();
    m.set_ipv6(text);
    std::string reason;
    EXPECT_EQ(bridge_failure_code(m, &reason), VELQUOR_E_BAD_ADDRESS) << text;
    EXPECT_EQ(reason.rfind(std::string("Bad IPv6 address \"") + text + "\": ", 0), 0u) << reason;
  }
}

// A missing address and an unreadable one share VELQUOR_E_BAD_ADDRESS, while a badly formed
// country code and one without a continent have different codes. The last case damages nothing and
// shows that the starting message is accepted, so the other codes come from the damage.
TEST(BridgeServer, FailuresCarryTheirCodes) {
  const struct {
    const char* what;
    void (*damage)(pb::BridgeServer&);
    int code;
  } cases[] = {
      {"missing field", [](pb::BridgeServer& m) { m.clear_id(); },
       VELQUOR_E_REQUIRED_FIELD_MISSING},
      {"port", [](pb::BridgeServer& m) { m.set_udp_port(65536); }, VELQUOR_E_OUT_OF_RANGE},
      {"no address", [](pb::BridgeServer& m) { m.clear_ipv4(); }, VELQUOR_E_BAD_ADDRESS},
      {"country code", [](pb::BridgeServer& m) { m.set_country_code("USA"); },
       VELQUOR_E_BAD_FORMAT},
      {"continent", [](pb::BridgeServer& m) { m.set_country_code("AQ"); },
       VELQUOR_E_INVALID_REMOTE_DATA},
      {"none", [](pb::BridgeServer&) {}, VELQUOR_E_SUCCESS},
  };
  for (const auto& c : cases) {
    pb::BridgeServer m = valid_bridge();
    c.damage(m);
    EXPECT_EQ(bridge_failure_code(m), c.code) << c.what;
  }
}

TEST(BridgeServer, PortEdgesAndHighUdpPort) {
  pb::BridgeServer m = valid_bridge();
  m.set_tcp_port(65535);
  // Presence is what counts, not the value: an explicit 0 is accepted, while a cleared UDP port is
  // an error.
  m.set_udp_port(0);
  m.set_high_udp_port(65535);
  const BridgeServer bridge = read_bridge(m);
  EXPECT_EQ(bridge.tcp_port, Port(65535));
  EXPECT_EQ(bridge.udp_port, Port(0));
  EXPECT_EQ(bridge.high_udp_port, Port(65535));
}

TEST(BridgeServer, Ipv6WithScopeAndAddressText) {
  pb::BridgeServer m = valid_bridge();
  // The scope after the percent sign is accepted but does not appear in the address text, which
  // writes out all eight groups without shortening.
  m.set_ipv6("2001:db8::1%eth0");
  BridgeServer bridge = read_bridge(m);
  EXPECT_EQ(bridge.address_to_string(), "10.0.0.1 or 2001:0db8:0000:0000:0000:0000:0000:0001");

  // The IPv6 address is still set and is enough by itself; with one address the text has no " or
  // ".
  m.clear_ipv4();
  bridge = read_bridge(m);
  EXPECT_EQ(bridge.address_to_string(), "2001:0db8:0000:0000:0000:0000:0000:0001");

  m = valid_bridge();
  // Four different octets reveal a wrong byte order, which would print 0.1.254.255.
  m.set_ipv4("255.254.1.0");
  EXPECT_EQ(read_bridge(m).address_to_string(), "255.254.1.0");

  BridgeServer empty;
  EXPECT_EQ(empty.address_to_string(), "");
}

TEST(BridgeServer, BytesThatAreNotAMessage) {
  // Each byte has its top bit set, which in protobuf means that the number goes on, so the first
  // field tag never ends and parsing fails.
  const std::string garbage = "\xff\xff\xff";
  const Result<BridgeServer> read =
      deserialize_bridge_server(garbage.data(), garbage.size(), kUserBR);
  ASSERT_TRUE(has_error(read));
  EXPECT_EQ(std::get<Error>(read).view(), "Cannot deserialize bridge.");
  EXPECT_EQ(std::get<Error>(read).code(), VELQUOR_E_SERIALIZATION);
}

Result<FinalServer> try_read_final(const pb::FinalServer& m) {
  const std::string bytes = m.SerializeAsString();
  return deserialize_final_server(bytes.data(), bytes.size());
}

FinalServer read_final(const pb::FinalServer& m) {
  Result<FinalServer> read = try_read_final(m);
  if (const Error* error = std::get_if<Error>(&read)) {
    ADD_FAILURE() << error->view();
    return {};
  }
  return std::move(std::get<FinalServer>(read));
}

TEST(FinalServer, ReadsFieldsAndContinent) {
  pb::FinalServer m;
  // Final server ids are signed, and a negative one must come through unchanged.
  m.set_id(-4);
  m.set_alias("fra");
  m.set_name("Frankfurt");
  m.set_country_code("DE");
  m.set_group_alias("de");
  m.set_can_proxify_ipv6(true);
  m.set_git_branch("b");
  // An entry here must not prevent the other fields from being read.
  m.add_pings_to_ds()->set_ping(5);
  const FinalServer server = read_final(m);
  EXPECT_EQ(server.id, FinalServerID(-4));
  EXPECT_EQ(server.alias, "fra");
  EXPECT_EQ(server.name, "Frankfurt");
  EXPECT_EQ(server.country_code, "DE");
  EXPECT_EQ(server.group_alias, "de");
  EXPECT_EQ(server.continent, VELQUOR_CONTINENT_EUROPE);
  EXPECT_TRUE(server.can_proxify_ipv6);
  EXPECT_EQ(server.git_branch, "b");
}

// Unlike for bridges, a code of the wrong length has no error of its own here: the empty code,
// "de", "DEU" and "AQ" all end as "Bad continent". The continent column is compared only for the
// row marked ok.
TEST(FinalServer, ContinentFromCountryCode) {
  const struct {
    const char* code;
    bool ok;
    VELQUOR_CONTINENT continent;
  } cases[] = {
      {"XX", true, 8}, {"", false, 0}, {"de", false, 0}, {"DEU", false, 0}, {"AQ", false, 0}};
  for (const auto& c : cases) {
    pb::FinalServer m;
    m.set_id(1);
    m.set_country_code(c.code);
    if (c.ok) {
      EXPECT_EQ(read_final(m).continent, c.continent) << c.code;
    } else {
      const Result<FinalServer> read = try_read_final(m);
      ASSERT_TRUE(has_error(read)) << c.code;
      EXPECT_EQ(std::get<Error>(read).view(), "Bad continent") << c.code;
      EXPECT_EQ(std::get<Error>(read).code(), VELQUOR_E_INVALID_REMOTE_DATA) << c.code;
    }
  }
  // A tag for a field with a length, then the length 5, then nothing: the message is cut short and
  // cannot be parsed.
  const std::string garbage = "\x0a\x05";
  const Result<FinalServer> read = deserialize_final_server(garbage.data(), garbage.size());
  ASSERT_TRUE(has_error(read));
  EXPECT_EQ(std::get<Error>(read).view(), "Cannot deserialize final server");
  EXPECT_EQ(std::get<Error>(read).code(), VELQUOR_E_SERIALIZATION);
}

}  // namespace
}  // namespace libvelquor
