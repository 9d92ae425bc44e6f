#include <gtest/gtest.h>

#include <QHostAddress>

#include <boost/asio/ip/address.hpp>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/netbase/address_conversion.h"
#include "client/netbase/domain_tree.h"
#include "client/netbase/packet_headers.h"
#include "client/netbase/redirect_table.h"
#include "client/netbase/wildcard_pattern.h"

namespace {

using boost::asio::ip::make_address;
using namespace std::chrono_literals;

// --- redirect table ---

class RedirectTableTest : public testing::Test {
 protected:
  RedirectTable::Clock::time_point now{std::chrono::hours(1)};
  RedirectTable table{[this] { return now; }};
};

TEST_F(RedirectTableTest, RestoreRefreshesAndRememberPurges) {
  table.remember(0x01010101, 5000, 0x02020202);
  uint32_t out = 0;
  EXPECT_TRUE(table.restore(0x02020202, 5000, out));
  EXPECT_EQ(out, 0x01010101u);
  EXPECT_FALSE(table.restore(0x02020202, 5001, out));

  // Used by restore every 20 s: never expires.
  for (int i = 0; i < 5; ++i) {
    now += 20s;
    EXPECT_TRUE(table.restore(0x02020202, 5000, out));
    table.remember(0x09090909, 7000, 0x08080808);
  }
  EXPECT_EQ(table.size(), 2u);
}

TEST_F(RedirectTableTest, EntriesExpireThirtySecondsAfterTheirLastUse) {
  table.remember(0x01010101, 5000, 0x02020202);
  now += 29s;
  table.remember(0x03030303, 6000, 0x04040404);
  EXPECT_EQ(table.size(), 2u);
  now += 2s;  // 31 s after the first, but only 2 s after the last purge
  table.remember(0x03030303, 6000, 0x04040404);
  EXPECT_EQ(table.size(), 2u);
  now += 8s;  // 10 s after the purge
  table.remember(0x03030303, 6000, 0x04040404);
  EXPECT_EQ(table.size(), 1u);
  uint32_t out = 0;
  EXPECT_FALSE(table.restore(0x02020202, 5000, out));
}

TEST_F(RedirectTableTest, SeparateGamesAndReplacement) {
  table.remember(0x01010101, 5000, 0x02020202);
  table.remember(0x05050505, 5001, 0x02020202);
  table.remember(0x06060606, 5000, 0x02020202);
  uint32_t out = 0;
  ASSERT_TRUE(table.restore(0x02020202, 5000, out));
  EXPECT_EQ(out, 0x06060606u);
  ASSERT_TRUE(table.restore(0x02020202, 5001, out));
  EXPECT_EQ(out, 0x05050505u);
}

// --- wildcard pattern ---

TEST(WildcardPattern, Matches) {
  struct Case {
    const char* pattern;
    const char* text;
    bool matches;
  };
  const Case cases[] = {
      {"game.exe", "game.exe", true},
      {"game.exe", "game.exe.bak", true},
      {"game.exe", "game.ex", false},
      {"c:\\games\\*", "c:\\games\\a.exe", true},
      {"c:\\games\\*", "c:\\games\\", true},
      {"c:\\games\\*", "c:\\game", false},
      {"*\\launcher.exe", "d:\\x\\launcher.exe", true},
      {"*\\launcher.exe", "\\launcher.exe", true},
      {"*\\launcher.exe", "launcher.exe", false},
      {"ab*ba", "aba", true},
      {"ab*ba", "abba", true},
      {"ab*ba", "ab", false},
      {"*", "", true},
      {"*", "anything", true},
      {"", "", true},
      {"", "x", true},
      {"a*", "", false},
      {"GAME.EXE", "game.exe", false},
      {"caf\xc3\xa9*", "caf\xc3\xa9.exe", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WildcardPattern(c.pattern).matches(c.text), c.matches) << c.pattern << " " << c.text;
  }
}

TEST(WildcardPattern, OneAsteriskAtMostAndCopiesStandAlone) {
  try {
    WildcardPattern("a*b*c");
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Multiple asterisk (*) is not supported: a*b*c");
  }
  std::vector<WildcardPattern> patterns;
  {
    WildcardPattern source("ab*yz");
    patterns.push_back(source);
    patterns.push_back(WildcardPattern("x*"));
    patterns.push_back(std::move(source));
  }
  for (int i = 0; i < 100; ++i) patterns.push_back(patterns[0]);  // reallocations move them
  EXPECT_TRUE(patterns[0].matches("ab-yz"));
  EXPECT_TRUE(patterns[2].matches("abyz"));
  EXPECT_TRUE(patterns.back().matches("ab123yz"));
  EXPECT_EQ(patterns[1].prefix(), "x");
  EXPECT_EQ(patterns[1].suffix(), "");
}

// --- domain tree ---

struct Record {
  int n = 0;
};

TEST(DomainTree, RegistrationAndTemplates) {
  DomainTree<Record> tree;
  for (const char* refused : {"*", "*.", "a.*.c", "*.a*b", "**.c", "*.*.c"}) {
    EXPECT_EQ(tree.register_domain_name(refused), nullptr) << refused;
  }
  const auto exact = tree.register_domain_name("a.b.c");
  const auto again = tree.register_domain_name("a.b.c");
  EXPECT_EQ(exact, again);
  const auto bc = tree.register_domain_name("b.c");
  const auto wild = tree.register_domain_name("*.b.c");
  ASSERT_TRUE(wild);
  EXPECT_NE(bc, wild);
  const auto deeper = tree.register_domain_name("*.a.b.c");

  auto find = [&tree](std::string_view name) {
    const std::vector<std::string_view> labels = split_domain_labels(name);
    return tree.find(labels);
  };
  EXPECT_EQ(find("a.b.c"), (std::vector<std::shared_ptr<Record>>{exact, wild}));
  EXPECT_EQ(find("x.b.c"), (std::vector<std::shared_ptr<Record>>{wild}));
  EXPECT_EQ(find("b.c"), (std::vector<std::shared_ptr<Record>>{bc}));
  EXPECT_EQ(find("x.y.b.c"), (std::vector<std::shared_ptr<Record>>{wild}));
  EXPECT_EQ(find("x.a.b.c"), (std::vector<std::shared_ptr<Record>>{deeper, wild}));
  EXPECT_TRUE(find("A.B.C").empty());
  EXPECT_TRUE(tree.find({}).empty());
}

TEST(DomainTree, EmptyLabels) {
  DomainTree<Record> tree;
  const auto dotted = tree.register_domain_name("a.b.");
  const auto empty = tree.register_domain_name("");
  EXPECT_NE(dotted, empty);
  const std::vector<std::string_view> plain = {"a", "b"};
  EXPECT_TRUE(tree.find(plain).empty());
  const std::vector<std::string_view> with_empty = {"a", "b", ""};
  EXPECT_EQ(tree.find(with_empty).front(), dotted);
  EXPECT_EQ(split_domain_labels(""), (std::vector<std::string_view>{""}));
  EXPECT_EQ(split_domain_labels(".a..b"), (std::vector<std::string_view>{"", "a", "", "b"}));
}

// --- address conversion ---

TEST(AddressConversion, PacketAndRawForms) {
  EXPECT_EQ(packet_address(ParsedPacket{}, PacketEnd::source), make_address("0.0.0.0"));
  uint32_t raw = 0;
  const uint8_t bytes[] = {192, 168, 0, 1};
  std::memcpy(&raw, bytes, 4);
  EXPECT_EQ(ipv4_from_raw(raw), boost::asio::ip::make_address_v4("192.168.0.1"));
  EXPECT_EQ(ipv4_net_to_std_string(raw), "192.168.0.1");
  EXPECT_EQ(ipv4_to_std_string(0xC0A80001), "192.168.0.1");
  uint8_t written[4];
  write_ipv4_bytes(boost::asio::ip::make_address_v4("10.1.2.3"), written);
  EXPECT_EQ(written[0], 10);
  EXPECT_EQ(written[3], 3);
}

TEST(AddressConversion, Qt) {
  boost::asio::ip::address out;
  std::string error;
  EXPECT_TRUE(qhostaddress_to_address(QHostAddress(), out, &error));
  EXPECT_EQ(out, make_address("0.0.0.0"));
  EXPECT_FALSE(qhostaddress_to_address(QHostAddress(QHostAddress::Any), out, &error));
  EXPECT_EQ(error, "Unknown type of source address");
  EXPECT_TRUE(qhostaddress_to_address(QHostAddress("10.0.0.7"), out));
  EXPECT_EQ(out, make_address("10.0.0.7"));
  EXPECT_TRUE(qhostaddress_to_address(QHostAddress("2001:db8::9"), out));
  EXPECT_EQ(out, make_address("2001:db8::9"));

  const QHostAddress q = to_qhostaddress(boost::asio::ip::make_address_v6("fe80::1%4"));
  EXPECT_EQ(q.scopeId(), QString());
  EXPECT_EQ(q, QHostAddress("fe80::1"));
  EXPECT_EQ(to_qhostaddress(make_address("1.2.3.4")), QHostAddress("1.2.3.4"));

  SocketAddress socket{};
  EXPECT_TRUE(qhostaddress_to_socket_address(QHostAddress("1.2.3.4"), socket));
  EXPECT_EQ(socket.family, AddressFamily::ipv4);
  EXPECT_EQ(socket.ipv4[0], 1);
  QHostAddress back;
  EXPECT_TRUE(socket_address_to_qhostaddress(socket, back));
  EXPECT_EQ(back, QHostAddress("1.2.3.4"));
  EXPECT_FALSE(qhostaddress_to_socket_address(QHostAddress(QHostAddress::Any), socket));
  const uint8_t expected[] = {192, 168, 0, 1};
  uint32_t raw = 0;
  std::memcpy(&raw, expected, 4);
  EXPECT_EQ(qhostaddress_to_ipv4_raw(QHostAddress("192.168.0.1")), raw);
}

TEST(AddressConversion, HostAddressRecords) {
  VELQUOR_HOST_ADDRESS host{};
  host.version = 4;
  host.ipv4 = 0x0A000001;
  boost::asio::ip::address out;
  ASSERT_TRUE(host_address_to_address(host, out));
  EXPECT_EQ(out, make_address("10.0.0.1"));
  host.version = 5;
  EXPECT_FALSE(host_address_to_address(host, out));
}

TEST(AddressConversion, PrefixContains) {
  AddressPrefix prefix;
  prefix.address.ipv4 = {10, 1, 2, 3};
  uint32_t same = 0, other = 0;
  const uint8_t same_bytes[] = {10, 1, 2, 3}, other_bytes[] = {10, 1, 9, 9};
  std::memcpy(&same, same_bytes, 4);
  std::memcpy(&other, other_bytes, 4);
  struct Case {
    uint8_t length;
    bool same;
    bool other;
  };
  for (const Case c :
       {Case{0, true, true}, Case{16, true, true}, Case{32, true, false}, Case{33, false, false}}) {
    prefix.length = c.length;
    EXPECT_EQ(prefix_contains_ipv4(prefix, same), c.same) << int(c.length);
    EXPECT_EQ(prefix_contains_ipv4(prefix, other), c.other) << int(c.length);
  }
  prefix.address.ipv6 = make_address("2001:db8::").to_v6().to_bytes();
  const auto inside = make_address("2001:db8:ff::1").to_v6().to_bytes();
  const auto outside = make_address("2001:db9::1").to_v6().to_bytes();
  for (const Case c : {Case{0, true, true}, Case{29, true, true}, Case{32, true, false},
                       Case{129, false, false}}) {
    prefix.length = c.length;
    EXPECT_EQ(prefix_contains_ipv6(prefix, inside.data()), c.same) << int(c.length);
    EXPECT_EQ(prefix_contains_ipv6(prefix, outside.data()), c.other) << int(c.length);
  }
}

}  // namespace
