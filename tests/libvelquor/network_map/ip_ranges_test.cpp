#include <gtest/gtest.h>

#include <boost/asio/ip/address_v4.hpp>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "catalogue_fixture.h"
#include "libvelquor/base/error_codes.h"
#include "libvelquor/network_map/datacenter.h"
#include "libvelquor/network_map/ip_group.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"
#include "log_capture.h"

namespace libvelquor {
namespace {
namespace pb = Velquor_WebService_Protocol_L2;
using testing::value_of;

uint32_t ip(const char* text) { return boost::asio::ip::make_address_v4(text).to_uint(); }

pb::IpGroup group_message(uint32_t id, std::vector<std::pair<const char*, uint32_t>> ranges) {
  pb::IpGroup m;
  m.set_id(id);
  for (const auto& [network, prefix] : ranges) {
    m.add_ranges__subnet(ip(network));
    m.add_ranges__mask(prefix);
  }
  return m;
}

// The reason of a read expected to fail, with its code after " / ".
template <typename T>
std::string failure_of(const Result<T>& read) {
  if (const Error* error = std::get_if<Error>(&read)) {
    return std::string(error->view()) + " / " + std::to_string(error->code());
  }
  return "no failure";
}

IpGroup build_group(const pb::IpGroup& m) {
  std::vector<VELQUOR_IP_RANGE> scratch;
  const std::string bytes = m.SerializeAsString();
  return value_of(IpGroup::read(m, bytes.data(), bytes.size(), scratch));
}

std::vector<uint32_t> networks_of(const IpRangeSet& set, std::size_t bucket) {
  const std::span<const uint32_t> networks = set.networks(bucket);
  return {networks.begin(), networks.end()};
}

std::string group_failure(const pb::IpGroup& m) {
  std::vector<VELQUOR_IP_RANGE> scratch;
  const std::string bytes = m.SerializeAsString();
  return failure_of(IpGroup::read(m, bytes.data(), bytes.size(), scratch));
}

TEST(IpGroup, MembershipAtTheEdges) {
  const IpGroup group = build_group(group_message(3, {{"10.0.0.0", 8}, {"192.168.1.0", 24}}));
  EXPECT_EQ(group.id, IpGroupID(3));
  EXPECT_EQ(group.lower_bound, ip("10.0.0.0"));
  EXPECT_EQ(group.upper_bound, ip("192.168.1.255"));
  const struct {
    const char* address;
    bool owned;
  } cases[] = {
      {"10.1.2.3", true},         {"10.0.0.0", true},       {"10.255.255.255", true},
      {"192.168.1.77", true},     {"192.168.1.0", true},    {"192.168.1.255", true},
      {"192.168.2.1", false},     {"9.255.255.255", false}, {"11.0.0.0", false},
      {"192.168.2.0", false},     {"192.168.0.255", false}, {"0.0.0.0", false},
      {"255.255.255.255", false}, {"100.64.0.1", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(group.owns_ipv4(ip(c.address)), c.owned) << c.address;
  }
}

TEST(IpGroup, BucketsAreOnePerMaskAscendingWithMaskedNetworks) {
  // Networks are stored AND mask, so host bits in the message do not matter.
  const IpGroup group = build_group(group_message(
      1, {{"192.168.1.77", 24}, {"10.9.9.9", 8}, {"172.16.0.0", 24}, {"1.2.3.4", 32}}));
  ASSERT_EQ(group.ranges.bucket_count(), 3u);
  EXPECT_EQ(group.ranges.size(), 4u);
  EXPECT_EQ(group.ranges.mask(0), 0xFF000000u);
  EXPECT_EQ(networks_of(group.ranges, 0), std::vector<uint32_t>{ip("10.0.0.0")});
  EXPECT_EQ(group.ranges.mask(1), 0xFFFFFF00u);
  EXPECT_EQ(networks_of(group.ranges, 1),
            (std::vector<uint32_t>{ip("172.16.0.0"), ip("192.168.1.0")}));
  EXPECT_EQ(group.ranges.mask(2), 0xFFFFFFFFu);
  EXPECT_EQ(networks_of(group.ranges, 2), std::vector<uint32_t>{ip("1.2.3.4")});
  EXPECT_TRUE(group.owns_ipv4(ip("192.168.1.1")));
  EXPECT_TRUE(group.owns_ipv4(ip("1.2.3.4")));
  EXPECT_FALSE(group.owns_ipv4(ip("1.2.3.5")));
  EXPECT_FALSE(group.owns_ipv4(ip("1.2.3.3")));
}

TEST(IpGroup, PrefixLengthsZeroAndThirtyTwo) {
  const IpGroup everything = build_group(group_message(1, {{"77.1.2.3", 0}}));
  for (const char* a : {"0.0.0.0", "77.1.2.3", "255.255.255.255"}) {
    EXPECT_TRUE(everything.owns_ipv4(ip(a))) << a;
  }
  const IpGroup single = build_group(group_message(1, {{"8.8.8.8", 32}}));
  EXPECT_TRUE(single.owns_ipv4(ip("8.8.8.8")));
  EXPECT_FALSE(single.owns_ipv4(ip("8.8.8.9")));
  EXPECT_FALSE(single.owns_ipv4(ip("8.8.8.7")));
}

TEST(IpGroup, ManyNetworksInOneBucketBinarySearch) {
  pb::IpGroup m;
  m.set_id(2);
  for (uint32_t i = 0; i < 1000; i += 2) {  // every other /24 of 10.0.0.0/14
    m.add_ranges__subnet(ip("10.0.0.0") + (i << 8));
    m.add_ranges__mask(24);
  }
  const IpGroup group = build_group(m);
  for (uint32_t i = 0; i < 1000; ++i) {
    const uint32_t address = ip("10.0.0.0") + (i << 8) + 17;
    EXPECT_EQ(group.owns_ipv4(address), i % 2 == 0) << i;
  }
}

TEST(IpGroup, OverlappingRanges) {
  const IpGroup group =
      build_group(group_message(4, {{"10.0.0.0", 8}, {"10.1.0.0", 16}, {"10.1.0.0", 16}}));
  EXPECT_TRUE(group.owns_ipv4(ip("10.1.5.5")));
  EXPECT_TRUE(group.owns_ipv4(ip("10.200.5.5")));
  EXPECT_FALSE(group.owns_ipv4(ip("11.0.0.0")));
}

TEST(IpGroup, Failures) {
  EXPECT_EQ(group_failure(group_message(0, {{"10.0.0.0", 8}})),
            "IpGroup ID is not defined / " + std::to_string(VELQUOR_E_REQUIRED_FIELD_MISSING));
  EXPECT_EQ(group_failure(group_message(5, {{"10.0.0.0", 33}})),
            "Cannot parse ip_group: Bad IP mask length / " +
                std::to_string(VELQUOR_E_BAD_IP_MASK_LENGTH));
  pb::IpGroup no_id;
  EXPECT_EQ(group_failure(no_id),
            "IpGroup ID is not defined / " + std::to_string(VELQUOR_E_REQUIRED_FIELD_MISSING));
}

TEST(IpGroup, TruncatedBytesFail) {
  const pb::IpGroup m = group_message(5, {{"10.0.0.0", 8}, {"11.0.0.0", 8}});
  const std::string bytes = m.SerializeAsString();
  std::vector<VELQUOR_IP_RANGE> scratch;
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    const Result<IpGroup> read = IpGroup::read(m, bytes.data(), cut, scratch);
    if (const Error* error = std::get_if<Error>(&read)) {
      EXPECT_TRUE(error->view().starts_with("Cannot parse ip_group: ") ||
                  error->view() == "IpGroup ID is not defined")
          << error->view();
    } else {
      // A cut at a field boundary is a shorter, valid group.
      EXPECT_NE(std::get<IpGroup>(read).id.value(), 0u);
    }
  }
}

TEST(IpGroup, UnequalListsUseOnlyCompletePairs) {
  pb::IpGroup m = group_message(6, {{"10.0.0.0", 8}});
  m.add_ranges__subnet(ip("20.0.0.0"));  // no mask: must not become 0.0.0.0/0
  IpGroup group = build_group(m);
  EXPECT_TRUE(group.owns_ipv4(ip("10.0.0.1")));
  EXPECT_FALSE(group.owns_ipv4(ip("20.0.0.1")));
  EXPECT_FALSE(group.owns_ipv4(ip("30.0.0.1")));

  m = group_message(7, {{"10.0.0.0", 8}});
  m.add_ranges__mask(8);  // no network: must not become 0.0.0.0/8
  group = build_group(m);
  EXPECT_FALSE(group.owns_ipv4(ip("0.1.2.3")));
}

TEST(IpGroup, EmptyAndCopiedGroups) {
  const IpGroup empty;
  EXPECT_EQ(empty.id, IpGroupID(0));
  EXPECT_FALSE(empty.owns_ipv4(0));
  EXPECT_FALSE(empty.owns_ipv4(0xFFFFFFFFu));

  const IpGroup no_ranges = build_group(group_message(8, {}));
  EXPECT_FALSE(no_ranges.owns_ipv4(ip("10.0.0.1")));

  IpGroup original = build_group(group_message(9, {{"10.0.0.0", 8}}));
  const IpGroup copy = original;
  const IpGroup moved = std::move(original);
  EXPECT_TRUE(copy.owns_ipv4(ip("10.0.0.1")));
  EXPECT_TRUE(moved.owns_ipv4(ip("10.0.0.1")));
  EXPECT_EQ(copy.id, IpGroupID(9));
}

TEST(IpGroup, RangesSentUnpackedAreReadToo) {
  // Some writers send repeated scalars one per field; the generated parser accepts both forms.
  std::string bytes;
  bytes += '\x08';  // field 1 varint
  bytes += '\x05';
  bytes += '\x10';  // field 2 varint: 10.0.0.0
  const uint32_t network = ip("10.0.0.0");
  uint32_t value = network;
  while (value >= 0x80) {
    bytes += static_cast<char>((value & 0x7F) | 0x80);
    value >>= 7;
  }
  bytes += static_cast<char>(value);
  bytes += '\x18';  // field 3 varint: 8
  bytes += '\x08';
  pb::IpGroup m;
  ASSERT_TRUE(m.ParseFromString(bytes));
  std::vector<VELQUOR_IP_RANGE> scratch;
  const IpGroup group = value_of(IpGroup::read(m, bytes.data(), bytes.size(), scratch));
  EXPECT_TRUE(group.owns_ipv4(ip("10.2.3.4")));
}

// The collector's counting build must give exactly the buckets and bounds of sorting all pairs.
TEST(IpRangeSet, CollectorBuildMatchesSortingBuild) {
  std::mt19937 random(99);
  std::vector<VELQUOR_IP_RANGE> scratch;
  for (int round = 0; round < 300; ++round) {
    IpRangeCollector collector(scratch);
    const int networks = static_cast<int>(random() % 40);
    const int prefixes = networks + static_cast<int>(random() % 3) - 1;  // sometimes unequal
    for (int i = 0; i < networks; ++i) {
      ASSERT_EQ(collector.add_network(round % 2 ? static_cast<uint32_t>(random())
                                                : 0x0A000000u + static_cast<uint32_t>(i) * 512),
                0);
    }
    for (int i = 0; i < prefixes; ++i) {
      ASSERT_EQ(collector.add_prefix_length(random() % 4 == 0 ? static_cast<uint32_t>(random() % 33)
                                                              : 24),
                0);
    }
    uint32_t lower = 0, upper = 0;
    IpRangeSet set;
    collector.build(lower, upper, set);

    std::vector<VELQUOR_IP_RANGE> copy = scratch;
    uint32_t expected_lower = 0, expected_upper = 0;
    IpRangeSet expected;
    build_ip_range_set(copy, collector.complete_pairs(), expected_lower, expected_upper, expected);
    EXPECT_TRUE(set == expected) << "round " << round;
    EXPECT_EQ(lower, expected_lower);
    EXPECT_EQ(upper, expected_upper);
  }
}

TEST(IpRangeSet, SortingBuildAcceptsAnyMask) {
  std::vector<VELQUOR_IP_RANGE> scratch = {{0xFF00FF00u, 0x12345678u}, {0xFF000000u, 0x0A0B0C0Du}};
  uint32_t lower = 0, upper = 0;
  IpRangeSet set;
  build_ip_range_set(scratch, 2, lower, upper, set);
  ASSERT_EQ(set.bucket_count(), 2u);
  EXPECT_EQ(set.mask(0), 0xFF000000u);
  EXPECT_EQ(networks_of(set, 0), std::vector<uint32_t>{0x0A000000u});
  EXPECT_EQ(networks_of(set, 1), std::vector<uint32_t>{0x12005600u});
  EXPECT_EQ(lower, 0x0A000000u);
  EXPECT_EQ(upper, 0x12FF56FFu);
}

// Whatever pairs arrive, in order or not, touching, nested or repeated, the built set owns
// exactly the addresses that one of the pairs covers; its buckets are in mask order and each
// bucket's networks in order.
TEST(IpRangeSet, CollectorBuildOwnsWhatThePairsCover) {
  std::mt19937 random(99);
  std::vector<VELQUOR_IP_RANGE> scratch;
  for (int round = 0; round < 300; ++round) {
    // Half the rounds anywhere, half close together in 10.0.0.0/18; the lists sometimes differ
    // in length by one.
    std::vector<uint32_t> added_networks(random() % 40);
    std::vector<uint32_t> added_prefixes(added_networks.size() + random() % 3);
    if (!added_prefixes.empty()) added_prefixes.pop_back();
    for (uint32_t& network : added_networks) {
      network = round % 2 ? static_cast<uint32_t>(random())
                          : 0x0A000000u + static_cast<uint32_t>(random() % 64) * 256;
    }
    for (uint32_t& prefix : added_prefixes) {
      prefix = random() % 4 == 0 ? static_cast<uint32_t>(random() % 33) : 23 + random() % 3;
    }
    IpRangeCollector collector(scratch);
    for (const uint32_t network : added_networks) ASSERT_EQ(collector.add_network(network), 0);
    for (const uint32_t prefix : added_prefixes) ASSERT_EQ(collector.add_prefix_length(prefix), 0);
    uint32_t lower = 0, upper = 0;
    IpRangeSet set;
    collector.build(lower, upper, set);

    struct Covered {
      uint32_t first, last;
    };
    std::vector<Covered> covered;
    for (std::size_t i = 0; i < std::min(added_networks.size(), added_prefixes.size()); ++i) {
      const uint32_t mask = prefix_length_to_mask(added_prefixes[i]);
      covered.push_back({added_networks[i] & mask, (added_networks[i] & mask) | ~mask});
    }
    const auto covers = [&](uint32_t address) {
      for (const Covered& c : covered) {
        if (address >= c.first && address <= c.last) return true;
      }
      return false;
    };
    std::vector<uint32_t> probes = {0u, 0xFFFFFFFFu, static_cast<uint32_t>(random())};
    for (const Covered& c : covered) {
      for (const uint32_t p : {c.first, c.last, c.first - 1, c.last + 1, c.first + 1}) {
        probes.push_back(p);
      }
    }
    for (const uint32_t p : probes) {
      EXPECT_EQ(set.owns(p), covers(p)) << "round " << round << " address " << p;
    }
    uint32_t covered_lower = 0xFFFFFFFFu, covered_upper = 0;
    for (const Covered& c : covered) {
      covered_lower = std::min(covered_lower, c.first);
      covered_upper = std::max(covered_upper, c.last);
    }
    EXPECT_EQ(lower, covered_lower) << "round " << round;
    EXPECT_EQ(upper, covered_upper) << "round " << round;
    EXPECT_EQ(set.size(), covered.size()) << "round " << round;
    for (std::size_t b = 0; b < set.bucket_count(); ++b) {
      if (b > 0) {
        EXPECT_LT(set.mask(b - 1), set.mask(b)) << "round " << round;
      }
      EXPECT_TRUE(std::is_sorted(set.networks(b).begin(), set.networks(b).end()))
          << "round " << round;
    }
  }
}

TEST(IpRangeSet, OwnershipAtTheEdges) {
  struct Pair {
    const char* network;
    uint32_t prefix;
  };
  struct Probe {
    const char* address;
    bool owned;
  };
  const struct {
    const char* what;
    std::vector<Pair> pairs;
    std::vector<Probe> probes;
  } cases[] = {
      {"nothing", {}, {{"0.0.0.0", false}, {"255.255.255.255", false}}},
      {"whole space",
       {{"1.2.3.4", 0}},
       {{"0.0.0.0", true}, {"128.0.0.0", true}, {"255.255.255.255", true}}},
      {"first address", {{"0.0.0.0", 32}}, {{"0.0.0.0", true}, {"0.0.0.1", false}}},
      {"last address",
       {{"255.255.255.255", 32}},
       {{"255.255.255.255", true}, {"255.255.255.254", false}, {"0.0.0.0", false}}},
      {"touching at the top, out of order",
       {{"255.255.255.255", 32}, {"255.255.255.254", 32}},
       {{"255.255.255.254", true}, {"255.255.255.255", true}, {"255.255.255.253", false}}},
      {"touching, out of order",
       {{"10.0.1.0", 24}, {"10.0.0.0", 24}},
       {{"9.255.255.255", false},
        {"10.0.0.0", true},
        {"10.0.0.255", true},
        {"10.0.1.0", true},
        {"10.0.1.255", true},
        {"10.0.2.0", false}}},
      {"one address apart",
       {{"10.0.0.0", 24}, {"10.0.1.1", 32}},
       {{"10.0.0.255", true}, {"10.0.1.0", false}, {"10.0.1.1", true}, {"10.0.1.2", false}}},
      {"nested",
       {{"10.0.0.0", 8}, {"10.1.0.0", 16}, {"10.255.255.255", 32}},
       {{"10.1.255.255", true}, {"10.2.0.0", true}, {"10.255.255.255", true}, {"11.0.0.0", false}}},
      {"repeated",
       {{"10.1.0.0", 16}, {"10.1.0.0", 16}},
       {{"10.0.255.255", false}, {"10.1.0.0", true}, {"10.1.255.255", true}, {"10.2.0.0", false}}},
      {"host bits set",
       {{"10.1.2.3", 16}},
       {{"10.1.0.0", true}, {"10.1.255.255", true}, {"10.2.0.0", false}}},
  };
  for (const auto& c : cases) {
    std::vector<VELQUOR_IP_RANGE> scratch;
    IpRangeCollector collector(scratch);
    for (const Pair& pair : c.pairs) {
      ASSERT_EQ(collector.add_network(ip(pair.network)), 0);
      ASSERT_EQ(collector.add_prefix_length(pair.prefix), 0);
    }
    uint32_t lower = 0, upper = 0;
    IpRangeSet set;
    collector.build(lower, upper, set);
    EXPECT_EQ(set.size(), c.pairs.size()) << c.what;
    for (const Probe& probe : c.probes) {
      EXPECT_EQ(set.owns(ip(probe.address)), probe.owned) << c.what << " " << probe.address;
    }
  }
}

// Sets built from one arena fill several of its blocks (and a set too large for a block gets an
// array of its own); each keeps exactly its own ranges, also after the arena and the other sets
// are gone, and a copy shares the array.
TEST(IpRangeSet, SetsFromOneArenaStayApartAndOutliveIt) {
  std::vector<VELQUOR_IP_RANGE> scratch;
  std::vector<IpRangeSet> sets;
  std::vector<uint32_t> counts;
  {
    IpRangeArena arena;
    for (uint32_t s = 0; s < 400; ++s) {
      IpRangeCollector collector(scratch, &arena);
      const uint32_t count = s == 7 ? 40000 : 1 + s % 600;  // set 7 is larger than a quarter block
      for (uint32_t i = 0; i < count; ++i) {
        ASSERT_EQ(collector.add_network((s << 20) + (i << 4)), 0);
        ASSERT_EQ(collector.add_prefix_length(i % 3 == 0 ? 28 : 30), 0);
      }
      uint32_t lower = 0, upper = 0;
      IpRangeSet set;
      collector.build(lower, upper, set);
      sets.push_back(set);
      counts.push_back(count);
    }
  }
  const IpRangeSet copy = sets[3];
  sets.erase(sets.begin(), sets.begin() + 3);
  counts.erase(counts.begin(), counts.begin() + 3);
  EXPECT_TRUE(copy.owns((3u << 20) + 1));
  for (std::size_t k = 0; k < sets.size(); ++k) {
    const uint32_t s = static_cast<uint32_t>(k + 3);
    ASSERT_EQ(sets[k].size(), counts[k]) << s;
    EXPECT_TRUE(sets[k].owns(s << 20)) << s;
    EXPECT_TRUE(sets[k].owns((s << 20) + ((counts[k] - 1) << 4))) << s;
    EXPECT_FALSE(sets[k].owns((s << 20) + (counts[k] << 4))) << s;
    EXPECT_FALSE(sets[k].owns(((s + 1) << 20))) << s;
    if (counts[k] > 1) {
      EXPECT_TRUE(sets[k].owns((s << 20) + (1 << 4) + 3)) << s;   // the /30 covers +0 to +3
      EXPECT_FALSE(sets[k].owns((s << 20) + (1 << 4) + 4)) << s;  // but not +4
    }
  }
  EXPECT_TRUE(copy == sets[0]);
  EXPECT_FALSE(copy == sets[1]);
}

std::string varint(uint64_t value) {
  std::string out;
  while (value >= 0x80) {
    out += static_cast<char>((value & 0x7F) | 0x80);
    value >>= 7;
  }
  out += static_cast<char>(value);
  return out;
}

TEST(IpRangeSet, PackedListsKeepTheLow32BitsAndFailOnCutElements) {
  const auto u8 = [](const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); };
  std::vector<VELQUOR_IP_RANGE> scratch;
  {
    // Ten-byte varints (negative values written as int64) keep their low 32 bits, also near the
    // end of the payload where the unrolled path is not taken.
    std::string networks = varint(0xFFFFFFFF0A000000ull) + varint(5);
    for (int i = 0; i < 12; ++i) networks += varint(0x0B000000u + i);
    networks += varint(0xFFFFFFFF0C000000ull);
    std::string prefixes;
    for (int i = 0; i < 15; ++i) prefixes += varint(i == 1 ? 32 : 8);
    IpRangeCollector collector(scratch);
    ASSERT_EQ(collector.add_packed_networks(u8(networks), static_cast<uint32_t>(networks.size())),
              0);
    ASSERT_EQ(
        collector.add_packed_prefix_lengths(u8(prefixes), static_cast<uint32_t>(prefixes.size())),
        0);
    ASSERT_EQ(collector.complete_pairs(), 15u);
    EXPECT_EQ(scratch[0].network, 0x0A000000u);
    EXPECT_EQ(scratch[1].network, 5u);
    EXPECT_EQ(scratch[14].network, 0x0C000000u);
    EXPECT_EQ(scratch[1].mask, 0xFFFFFFFFu);
  }
  {
    const std::string cut = varint(0x0A000000u) + "\x80\x80";
    IpRangeCollector collector(scratch);
    EXPECT_EQ(collector.add_packed_networks(u8(cut), static_cast<uint32_t>(cut.size())),
              VELQUOR_E_UNEXPECTED_END);
    std::string long_cut(12, '\x80');  // runs on past ten bytes and past the payload
    EXPECT_EQ(collector.add_packed_networks(u8(long_cut), static_cast<uint32_t>(long_cut.size())),
              VELQUOR_E_UNEXPECTED_END);
    const std::string bad = varint(8) + varint(33);
    EXPECT_EQ(collector.add_packed_prefix_lengths(u8(bad), static_cast<uint32_t>(bad.size())),
              VELQUOR_E_BAD_IP_MASK_LENGTH);
  }
}

// Long packed lists take the block decoder; every element must come out as the one-by-one
// reading gives it, whatever the mix of lengths and wherever the list ends.
TEST(IpRangeSet, PackedNetworksOfEveryLengthAsReadOneByOne) {
  const auto u8 = [](const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); };
  std::mt19937_64 random(5);
  const struct {
    const char* what;
    uint64_t (*value)(std::mt19937_64&, std::size_t);
  } kinds[] = {
      {"five bytes each",
       [](std::mt19937_64& r, std::size_t) -> uint64_t { return 0x10000000 + r() % 0xEFFFFFFF; }},
      {"four bytes each",
       [](std::mt19937_64& r, std::size_t) -> uint64_t { return 0x200000 + r() % 0xFDFFFFF; }},
      {"mixed lengths",
       [](std::mt19937_64& r, std::size_t) -> uint64_t { return r() >> (r() % 64); }},
      {"a ten-byte element now and then",
       [](std::mt19937_64& r, std::size_t i) -> uint64_t {
         return i % 17 == 5 ? 0xFFFFFFFF00000000ull | (r() & 0xFFFFFFFF)
                            : 0x10000000 + r() % 0xEFFFFFFF;
       }},
  };
  std::vector<VELQUOR_IP_RANGE> scratch;
  for (const auto& kind : kinds) {
    for (const std::size_t count : {1u, 11u, 12u, 13u, 14u, 15u, 24u, 25u, 100u, 301u}) {
      std::vector<uint64_t> values;
      std::string packed;
      for (std::size_t i = 0; i < count; ++i) {
        values.push_back(kind.value(random, i));
        packed += varint(values.back());
      }
      IpRangeCollector collector(scratch);
      ASSERT_EQ(collector.add_packed_networks(u8(packed), static_cast<uint32_t>(packed.size())), 0)
          << kind.what << " " << count;
      std::string prefixes(count, '\x18');
      ASSERT_EQ(
          collector.add_packed_prefix_lengths(u8(prefixes), static_cast<uint32_t>(prefixes.size())),
          0);
      ASSERT_EQ(collector.complete_pairs(), count) << kind.what << " " << count;
      for (std::size_t i = 0; i < count; ++i) {
        ASSERT_EQ(scratch[i].network, static_cast<uint32_t>(values[i]))
            << kind.what << " " << count << " element " << i;
      }
    }
  }
}

pb::DataCenter datacenter_message() {
  pb::DataCenter m;
  m.set_id(100);
  m.set_city_id(7);
  m.add_ranges__subnet(ip("10.0.0.0"));
  m.add_ranges__mask(8);
  m.set_alias("dc-a");
  m.add_sorted_bridge_ids(3);
  m.add_sorted_bridge_ids(3);
  m.add_sorted_bridge_ids(5);
  return m;
}

Datacenter build_datacenter(const pb::DataCenter& m) {
  std::vector<VELQUOR_IP_RANGE> scratch;
  const std::string bytes = m.SerializeAsString();
  return value_of(Datacenter::read(m, bytes.data(), bytes.size(), scratch));
}

std::string datacenter_failure(const pb::DataCenter& m) {
  std::vector<VELQUOR_IP_RANGE> scratch;
  const std::string bytes = m.SerializeAsString();
  return failure_of(Datacenter::read(m, bytes.data(), bytes.size(), scratch));
}

TEST(Datacenter, ReadsRangesAliasBridgesWithoutGamePing) {
  const Datacenter dc = build_datacenter(datacenter_message());
  EXPECT_EQ(dc.id, DatacenterID(100));
  EXPECT_EQ(dc.city_id, 7);
  EXPECT_EQ(dc.alias, "dc-a");
  EXPECT_EQ(dc.sorted_bridge_ids, (std::vector<int32_t>{3, 3, 5}));
  EXPECT_EQ(dc.game_ping, nullptr);
  EXPECT_TRUE(dc.owns_ipv4(ip("10.20.30.40")));
  EXPECT_FALSE(dc.owns_ipv4(ip("11.0.0.0")));
}

TEST(Datacenter, GamePing) {
  pb::DataCenter m = datacenter_message();
  m.set_ipv4(0x0100007F);  // 127.0.0.1 as the four bytes in network order
  m.set_protocol(pb::INTERNET_PROTOCOL_UDP);
  m.set_port(27015);
  m.set_payload(std::string("\x00\xffping", 6));
  const Datacenter dc = build_datacenter(m);
  ASSERT_NE(dc.game_ping, nullptr);
  EXPECT_EQ(dc.game_ping->ipv4, 0x7F000001u);
  EXPECT_EQ(dc.game_ping->protocol, 3u);
  EXPECT_EQ(dc.game_ping->port, 27015);
  EXPECT_EQ(dc.game_ping->payload, (std::vector<uint8_t>{0x00, 0xff, 'p', 'i', 'n', 'g'}));

  pb::DataCenter only_port = datacenter_message();
  only_port.set_port(0);
  const Datacenter with_port = build_datacenter(only_port);
  ASSERT_NE(with_port.game_ping, nullptr);
  EXPECT_EQ(with_port.game_ping->protocol, 0u);
}

TEST(Datacenter, Failures) {
  testing::LogCapture log;
  const struct {
    const char* what;
    void (*damage)(pb::DataCenter&);
    const char* reason;
    int code;
    const char* logged;
  } cases[] = {
      {"no id", [](pb::DataCenter& m) { m.clear_id(); }, "Datacenter ID or City ID is not defined",
       VELQUOR_E_REQUIRED_FIELD_MISSING, nullptr},
      {"no city", [](pb::DataCenter& m) { m.clear_city_id(); },
       "Datacenter ID or City ID is not defined", VELQUOR_E_REQUIRED_FIELD_MISSING, nullptr},
      {"negative id", [](pb::DataCenter& m) { m.set_id(-1); },
       "Cannot parse datacenter: Numeric overflow", VELQUOR_E_NUMERIC_OVERFLOW, nullptr},
      {"negative city", [](pb::DataCenter& m) { m.set_city_id(-5); },
       "Cannot parse datacenter: Numeric overflow", VELQUOR_E_NUMERIC_OVERFLOW, nullptr},
      {"port 65536", [](pb::DataCenter& m) { m.set_port(65536); },
       "Cannot parse datacenter: Bad narrowing conversion", VELQUOR_E_BAD_NARROWING,
       "Bad datacenter game ping port"},
      {"mask 33", [](pb::DataCenter& m) { m.set_ranges__mask(0, 33); },
       "Cannot parse datacenter: Bad IP mask length", VELQUOR_E_BAD_IP_MASK_LENGTH, nullptr},
      {"unsorted bridges",
       [](pb::DataCenter& m) {
         m.clear_sorted_bridge_ids();
         m.add_sorted_bridge_ids(5);
         m.add_sorted_bridge_ids(3);
       },
       "Bridge IDs are not sorted.", VELQUOR_E_NOT_SORTED, nullptr},
  };
  for (const auto& c : cases) {
    log.clear();
    pb::DataCenter m = datacenter_message();
    c.damage(m);
    EXPECT_EQ(datacenter_failure(m), std::string(c.reason) + " / " + std::to_string(c.code))
        << c.what;
    if (c.logged) {
      EXPECT_TRUE(log.has_error(c.logged)) << c.what;
    }
  }
}

TEST(Datacenter, ProtocolOutsideTheListFails) {
  // The generated class refuses protocol 4, so write the element's bytes by hand.
  testing::LogCapture log;
  pb::DataCenter m = datacenter_message();
  std::string bytes = m.SerializeAsString();
  bytes += '\x38';  // field 7, varint
  bytes += '\x04';
  std::vector<VELQUOR_IP_RANGE> scratch;
  EXPECT_EQ(failure_of(Datacenter::read(m, bytes.data(), bytes.size(), scratch)),
            "Cannot parse datacenter: Bad protocol / " + std::to_string(VELQUOR_E_BAD_PROTOCOL));
  EXPECT_TRUE(log.has_error("Bad datacenter game ping protocol"));
}

TEST(Datacenter, OverlappingRangesAndSharedScratch) {
  std::vector<VELQUOR_IP_RANGE> scratch;
  pb::DataCenter a = datacenter_message();
  pb::DataCenter b = datacenter_message();
  b.set_id(101);
  b.clear_ranges__subnet();
  b.clear_ranges__mask();
  b.add_ranges__subnet(ip("10.1.0.0"));
  b.add_ranges__mask(16);
  const std::string bytes_a = a.SerializeAsString();
  const std::string bytes_b = b.SerializeAsString();
  const Datacenter dc_a = value_of(Datacenter::read(a, bytes_a.data(), bytes_a.size(), scratch));
  const Datacenter dc_b = value_of(Datacenter::read(b, bytes_b.data(), bytes_b.size(), scratch));
  // The second build reused the scratch space without inheriting the first one's ranges.
  EXPECT_TRUE(dc_a.owns_ipv4(ip("10.1.2.3")));
  EXPECT_TRUE(dc_b.owns_ipv4(ip("10.1.2.3")));
  EXPECT_TRUE(dc_a.owns_ipv4(ip("10.2.0.1")));
  EXPECT_FALSE(dc_b.owns_ipv4(ip("10.2.0.1")));
}

}  // namespace
}  // namespace libvelquor
