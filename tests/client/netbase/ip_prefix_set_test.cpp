#include <gtest/gtest.h>

#include <boost/asio/ip/address.hpp>

#include <string>
#include <vector>

#include "client/netbase/ip_prefix_set.h"

namespace {

using boost::asio::ip::make_address;

TEST(IpPrefixSet, LongestPrefixMatch) {
  IpPrefixSet set;
  EXPECT_EQ(set.add("10.0.0.0/8", 8), IpPrefixSet::added);
  EXPECT_EQ(set.add("10.1.0.0/16", 16), IpPrefixSet::added);
  uint64_t value = 0;
  EXPECT_TRUE(set.find(make_address("10.1.2.3"), &value));
  EXPECT_EQ(value, 16u);
  EXPECT_TRUE(set.find(make_address("10.2.0.1"), &value));
  EXPECT_EQ(value, 8u);
  EXPECT_FALSE(set.find(make_address("11.0.0.1")));
  // Host bits do not count: the same prefix again.
  EXPECT_EQ(set.add("10.1.2.3/8"), IpPrefixSet::already_present);
}

TEST(IpPrefixSet, ValueIsReplacedOnlyWithOverwrite) {
  IpPrefixSet set;
  set.add("192.0.2.0/24", 1);
  EXPECT_EQ(set.add("192.0.2.0/24", 2), IpPrefixSet::already_present);
  uint64_t value = 0;
  set.find(make_address("192.0.2.9"), &value);
  EXPECT_EQ(value, 1u);
  EXPECT_EQ(set.add("192.0.2.0/24", 3, true), IpPrefixSet::already_present);
  set.find(make_address("192.0.2.9"), &value);
  EXPECT_EQ(value, 3u);
}

TEST(IpPrefixSet, TextForms) {
  struct Case {
    const char* text;
    int result;
  };
  const Case cases[] = {
      {"10.0.0.0/33", IpPrefixSet::unparsable},
      {"10.0.0.0/", IpPrefixSet::unparsable},
      {"10.0.0.0/8/8", IpPrefixSet::unparsable},
      {"10.0.0.0/-1", IpPrefixSet::unparsable},
      {"256.0.0.0", IpPrefixSet::unparsable},
      {"10..0.0", IpPrefixSet::unparsable},
      {"1.2.3.4.5", IpPrefixSet::unparsable},
      {"1.2.3.", IpPrefixSet::unparsable},
      {" 10.0.0.0", IpPrefixSet::unparsable},
      {"", IpPrefixSet::unparsable},
      {"0x10.0.0.0", IpPrefixSet::unparsable},
      // Not a number: never a prefix that covers every address.
      {"10.0.0.0/x", IpPrefixSet::unparsable},
      {"10.0.0.0/8x", IpPrefixSet::unparsable},
      {"10.0.0.0/ 8", IpPrefixSet::unparsable},
      {"10.0.0.0/+8", IpPrefixSet::unparsable},
      {"1.2.3.4:80", IpPrefixSet::unparsable},
      {"fe80::1%eth0", IpPrefixSet::unparsable},
      {"2001:db8::/129", IpPrefixSet::unparsable},
      {"10/8", IpPrefixSet::added},
      {"010.001.0.0/16", IpPrefixSet::added},
      {"2001:db8::/32", IpPrefixSet::added},
      {"::ffff:1.2.3.4", IpPrefixSet::added},
  };
  for (const Case& c : cases) {
    IpPrefixSet set;
    EXPECT_EQ(set.add(c.text), c.result) << c.text;
    EXPECT_EQ(set.empty(), c.result == IpPrefixSet::unparsable) << c.text;
  }
  IpPrefixSet set;
  set.add("10/8");
  EXPECT_TRUE(set.find(make_address("10.200.0.1")));
  EXPECT_FALSE(set.find(make_address("11.0.0.1")));
  EXPECT_EQ(set.add(std::string(1030, '1') + "/8"), IpPrefixSet::unparsable);
}

TEST(IpPrefixSet, FamiliesAreSeparate) {
  IpPrefixSet set;
  set.add("0.0.0.0/0");
  EXPECT_TRUE(set.find(make_address("203.0.113.5")));
  EXPECT_FALSE(set.find(make_address("::1")));
  EXPECT_FALSE(set.empty());

  IpPrefixSet mapped;
  mapped.add("10.0.0.0/8");
  EXPECT_FALSE(mapped.find(make_address("::ffff:10.0.0.1")));

  IpPrefixSet v6;
  v6.add("2001:db8::/32");
  EXPECT_TRUE(v6.find(make_address("2001:db8:1::5")));
  EXPECT_TRUE(v6.find(boost::asio::ip::make_address_v6("2001:db8::1%1")));
  EXPECT_FALSE(v6.find(make_address("2001:db9::1")));
}

TEST(IpPrefixSet, LookupsChangeNothing) {
  IpPrefixSet set;
  EXPECT_TRUE(set.empty());
  EXPECT_FALSE(set.find(make_address("1.2.3.4")));
  EXPECT_FALSE(set.find_text("1.2.3.4"));
  EXPECT_EQ(set.add("bad"), IpPrefixSet::unparsable);
  EXPECT_TRUE(set.empty());
}

TEST(IpPrefixSet, FindTextWithLength) {
  IpPrefixSet set;
  set.add("10.0.0.0/8");
  EXPECT_TRUE(set.find_text("10.1.0.0/16"));
  EXPECT_TRUE(set.find_text("10.0.0.0/8"));
  EXPECT_FALSE(set.find_text("10.0.0.0/7"));
  EXPECT_FALSE(set.find_text("garbage"));
}

TEST(IpPrefixSet, MergeCopyAndMove) {
  IpPrefixSet a;
  a.add("10.0.0.0/8", 1);
  a.add("2001:db8::/32", 2);
  EXPECT_FALSE(a.merge(a));

  IpPrefixSet b;
  b.add("10.0.0.0/8", 9);
  b.add("192.168.0.0/16");
  EXPECT_TRUE(b.merge(a));
  uint64_t value = 0;
  EXPECT_TRUE(b.find(make_address("10.0.0.1"), &value));
  EXPECT_EQ(value, 1u);  // merge overwrites
  EXPECT_TRUE(b.find(make_address("2001:db8::1")));
  EXPECT_TRUE(b.find(make_address("192.168.3.3")));

  IpPrefixSet copy = b;
  b.clear();
  EXPECT_TRUE(b.empty());
  EXPECT_TRUE(copy.find(make_address("192.168.3.3")));
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wself-assign-overloaded"
#endif
  copy = copy;
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
  EXPECT_TRUE(copy.find(make_address("2001:db8::1")));
  copy = a;  // assignment replaces the whole content
  EXPECT_FALSE(copy.find(make_address("192.168.3.3")));

  IpPrefixSet moved = std::move(copy);
  EXPECT_TRUE(moved.find(make_address("10.9.9.9")));
}

TEST(IpPrefixSet, ReservedRanges) {
  IpPrefixSet set;
  set.add_reserved_ranges(false);
  EXPECT_FALSE(set.find(make_address("192.168.1.1")));
  EXPECT_TRUE(set.find(make_address("192.0.2.1")));
  EXPECT_TRUE(set.find(make_address("fe80::1")));
  EXPECT_TRUE(set.find(make_address("::ffff:127.0.0.1")));
  EXPECT_FALSE(set.find(make_address("::ffff:127.0.0.2")));
  EXPECT_FALSE(set.find(make_address("8.8.8.8")));
  IpPrefixSet with_lan;
  with_lan.add_reserved_ranges(true);
  EXPECT_TRUE(with_lan.find(make_address("192.168.1.1")));
}

// Against a plain list of prefixes: every insertion order gives the same answers as a linear
// scan for the longest covering prefix.
TEST(IpPrefixSet, AgreesWithALinearScan) {
  std::vector<std::pair<std::string, int>> prefixes;
  uint32_t state = 12345;
  auto next = [&state] {
    state = state * 1103515245 + 12345;
    return state >> 8;
  };
  IpPrefixSet set;
  std::vector<std::tuple<uint32_t, int, uint64_t>> plain;
  for (int i = 0; i < 400; ++i) {
    const int length = static_cast<int>(next() % 33);
    uint32_t address = (next() << 8) & (length == 0 ? 0 : ~uint32_t{0} << (32 - length));
    address &= 0x0FFFFFFF;  // keep the tree dense in 0.0.0.0/4
    const std::string text = std::to_string(address >> 24) + "." +
                             std::to_string((address >> 16) & 255) + "." +
                             std::to_string((address >> 8) & 255) + "." +
                             std::to_string(address & 255) + "/" + std::to_string(length);
    if (set.add(text, static_cast<uint64_t>(i)) == IpPrefixSet::added) {
      plain.emplace_back(address, length, static_cast<uint64_t>(i));
    }
  }
  for (int i = 0; i < 2000; ++i) {
    const uint32_t probe = next() & 0x0FFFFFFF;
    int best_length = -1;
    uint64_t best_value = 0;
    for (const auto& [address, length, value] : plain) {
      const uint32_t mask = length == 0 ? 0 : ~uint32_t{0} << (32 - length);
      if ((probe & mask) == address && length > best_length) {
        best_length = length;
        best_value = value;
      }
    }
    uint64_t value = 0;
    const bool found = set.find(boost::asio::ip::address_v4(probe), &value);
    ASSERT_EQ(found, best_length >= 0) << probe;
    if (found) {
      ASSERT_EQ(value, best_value) << probe;
    }
  }
}

}  // namespace
