/*
 * Checks how sets of IPv4 ranges are built and searched, alone and inside IP groups and
 * datacenters read from message bytes. A set keeps one bucket of sorted networks per mask, and the
 * same set can be built from mask pairs, from decoded lists or directly from packed bytes, the
 * last in plain, AVX2 and AVX-512 forms. Helpers turn dotted addresses and messages into input;
 * the tests then compare the builds with each other or with a simple scan over the pairs. The
 * random tests use fixed seeds, so a failing round comes back on the next run.
 */
#include <gtest/gtest.h>

#include <boost/asio/ip/address_v4.hpp>

#include <algorithm>
#include <cstdio>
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
#include "tests/libvelquor/schema/wire_pieces.h"

namespace libvelquor {
namespace {
namespace pb = Velquor_WebService_Protocol_L2;
using testing::value_of;

uint32_t ip(const char* text) { return boost::asio::ip::make_address_v4(text).to_uint(); }

// Networks and prefix lengths travel as two separate lists that belong together by position, so
// both are extended in the same step.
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
  // Tests compare the returned text as a whole, so reason and code are checked at once. A read
  // that unexpectedly succeeds yields the text below, which shows up in the mismatch instead of
  // throwing.
  if (const Error* error = std::get_if<Error>(&read)) {
    return std::string(error->view()) + " / " + std::to_string(error->code());
  }
  return "no failure";
}

IpGroup build_group(const pb::IpGroup& m) {
  // The bytes die when this function returns while the group lives on, so the tests that use the
  // group also depend on its keeping no pointer into them.
  const std::string bytes = m.SerializeAsString();
  return value_of(IpGroup::read(bytes.data(), bytes.size()));
}

// Copied into a vector because std::span has no operator== for EXPECT_EQ to use.
std::vector<uint32_t> networks_of(const IpRangeSet& set, std::size_t bucket) {
  const std::span<const uint32_t> networks = set.networks(bucket);
  return {networks.begin(), networks.end()};
}

std::string group_failure(const pb::IpGroup& m) {
  const std::string bytes = m.SerializeAsString();
  return failure_of(IpGroup::read(bytes.data(), bytes.size()));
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
  // Four ranges but three buckets, because the two /24 networks share a mask.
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
  // Direct neighbours of the /32 on either side; a search that accepts the nearest network without
  // comparing it would pass one of them.
  EXPECT_FALSE(group.owns_ipv4(ip("1.2.3.5")));
  EXPECT_FALSE(group.owns_ipv4(ip("1.2.3.3")));
}

TEST(IpGroup, PrefixLengthsZeroAndThirtyTwo) {
  // Length 0 means a mask of 0, under which all addresses equal network 0. It is an edge case for
  // the mask as well: shifting a 32-bit value by 32 is undefined in C++.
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
  // Lies in the /8 but not in the narrower /16, so a miss in one bucket must not end the search.
  EXPECT_TRUE(group.owns_ipv4(ip("10.200.5.5")));
  EXPECT_FALSE(group.owns_ipv4(ip("11.0.0.0")));
}

TEST(IpGroup, Failures) {
  // An id of 0 is refused with the same reason and code as an absent id, shown by the empty
  // message below.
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
  // Starts at 1, since the empty input is already covered by the message without fields above.
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    const Result<IpGroup> read = IpGroup::read(bytes.data(), cut);
    if (const Error* error = std::get_if<Error>(&read)) {
      // Two refusals are possible: the cut falls inside a field, or it falls before the id has
      // been read.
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
  // Belongs to neither network in the message. It would be owned if the network without a prefix
  // length had been given a mask of 0.
  EXPECT_FALSE(group.owns_ipv4(ip("30.0.0.1")));

  m = group_message(7, {{"10.0.0.0", 8}});
  m.add_ranges__mask(8);  // no network: must not become 0.0.0.0/8
  // Reuses the variable, so the new group has to replace the ranges of the previous one
  // completely.
  group = build_group(m);
  EXPECT_FALSE(group.owns_ipv4(ip("0.1.2.3")));
}

TEST(IpGroup, EmptyAndCopiedGroups) {
  const IpGroup empty;
  EXPECT_EQ(empty.id, IpGroupID(0));
  // Zero is the value a default id or bound may have as well, which makes it the address a group
  // without ranges is most likely to claim by mistake.
  EXPECT_FALSE(empty.owns_ipv4(0));
  EXPECT_FALSE(empty.owns_ipv4(0xFFFFFFFFu));

  const IpGroup no_ranges = build_group(group_message(8, {}));
  EXPECT_FALSE(no_ranges.owns_ipv4(ip("10.0.0.1")));

  IpGroup original = build_group(group_message(9, {{"10.0.0.0", 8}}));
  // The copy is made before the move, and both are queried afterwards: taking the contents out of
  // the original must not disturb the copy.
  const IpGroup copy = original;
  const IpGroup moved = std::move(original);
  EXPECT_TRUE(copy.owns_ipv4(ip("10.0.0.1")));
  EXPECT_TRUE(moved.owns_ipv4(ip("10.0.0.1")));
  EXPECT_EQ(copy.id, IpGroupID(9));
}

TEST(IpGroup, RangesSentUnpackedAreReadToo) {
  // Some writers send repeated scalars one per field; the generated parser accepts both forms.
  std::string bytes;
  // 1 << 3 | 0 gives tag 0x08 for the id, whose value 5 follows. Fields 2 and 3 get 0x10 and 0x18
  // in the same way.
  bytes += '\x08';  // field 1 varint
  bytes += '\x05';
  bytes += '\x10';  // field 2 varint: 10.0.0.0
  const uint32_t network = ip("10.0.0.0");
  uint32_t value = network;
  // Writes seven bits per byte, lowest first, with the top bit set while more follow. For
  // 0x0A000000 that gives 0x80 three times and then 0x50.
  while (value >= 0x80) {
    bytes += static_cast<char>((value & 0x7F) | 0x80);
    value >>= 7;
  }
  bytes += static_cast<char>(value);
  bytes += '\x18';  // field 3 varint: 8
  bytes += '\x08';
  pb::IpGroup m;
  // Confirms that the handwritten bytes are a valid message for the generated parser, so a failure
  // of the read below cannot be blamed on the encoding.
  ASSERT_TRUE(m.ParseFromString(bytes));
  const IpGroup group = value_of(IpGroup::read(bytes.data(), bytes.size()));
  EXPECT_TRUE(group.owns_ipv4(ip("10.2.3.4")));
}

// Builds a set from the two lists, which the test expects to be accepted.
IpRangeSet set_of(const std::vector<uint32_t>& networks, const std::vector<uint32_t>& prefixes,
                  uint32_t& lower, uint32_t& upper, IpRangeArena* arena = nullptr) {
  // A refused build is recorded as a failure, but the function still returns the set. ASSERT
  // cannot be used here, as it needs a function returning void.
  IpRangeSet set;
  EXPECT_EQ(build_ip_range_set(networks, prefixes, lower, upper, set, arena), 0);
  return set;
}

// The build from the lists must give exactly the buckets and bounds of sorting all pairs.
TEST(IpRangeSet, ListBuildMatchesSortingBuild) {
  // The seed is fixed, so each run sees the same lists and the round printed on failure is enough
  // to find the case again.
  std::mt19937 random(99);
  for (int round = 0; round < 300; ++round) {
    std::vector<uint32_t> networks(random() % 40);
    // After the pop below, the second list is one shorter, equally long or one longer than the
    // first. The check for an empty list is needed because both sizes may be 0.
    std::vector<uint32_t> prefixes(networks.size() + random() % 3);  // sometimes unequal
    if (!prefixes.empty()) prefixes.pop_back();
    for (std::size_t i = 0; i < networks.size(); ++i) {
      // Odd rounds scatter networks over the whole space. Even rounds give ascending ones 512
      // addresses apart, so already sorted input is covered as well.
      networks[i] = round % 2 ? static_cast<uint32_t>(random())
                              : 0x0A000000u + static_cast<uint32_t>(i) * 512;
    }
    for (uint32_t& prefix : prefixes) {
      // About three quarters of the lengths are 24, so one bucket grows large while the others
      // stay small.
      prefix = random() % 4 == 0 ? static_cast<uint32_t>(random() % 33) : 24;
    }
    uint32_t lower = 0, upper = 0;
    const IpRangeSet set = set_of(networks, prefixes, lower, upper);

    std::vector<VELQUOR_IP_RANGE> pairs;
    // Stops at the shorter list, since an entry without its partner is not a range.
    for (std::size_t i = 0; i < std::min(networks.size(), prefixes.size()); ++i) {
      pairs.push_back({prefix_length_to_mask(prefixes[i]), networks[i]});
    }
    uint32_t expected_lower = 0, expected_upper = 0;
    IpRangeSet expected;
    // The reference comes from the overload that takes masks already computed from the prefix
    // lengths and sorts the pairs.
    build_ip_range_set(pairs, pairs.size(), expected_lower, expected_upper, expected);
    EXPECT_TRUE(set == expected) << "round " << round;
    EXPECT_EQ(lower, expected_lower);
    EXPECT_EQ(upper, expected_upper);
  }
}

TEST(IpRangeSet, ListBuildRefusesPrefixLengthsAbove32BeforeBuilding) {
  // The bounds start at 1 and 2 so that a refused build which had touched them would be noticed.
  IpRangeSet set;
  uint32_t lower = 1, upper = 2;
  // Length 33 is paired with network 2 and refuses the whole list, although the first pair is
  // valid. The set must still be empty afterwards.
  EXPECT_EQ(build_ip_range_set(std::vector<uint32_t>{1, 2}, std::vector<uint32_t>{8, 33}, lower,
                               upper, set),
            VELQUOR_E_BAD_IP_MASK_LENGTH);
  EXPECT_TRUE(set.empty());
  EXPECT_EQ(lower, 1u);
  // A prefix length without its network is not part of the set.
  EXPECT_EQ(
      build_ip_range_set(std::vector<uint32_t>{1}, std::vector<uint32_t>{8, 33}, lower, upper, set),
      0);
  EXPECT_EQ(set.size(), 1u);
}

TEST(IpRangeSet, SortingBuildAcceptsAnyMask) {
  // 0xFF00FF00 has a gap and matches no prefix length. 0x12345678 is stored as 0x12005600, and its
  // highest address fills all the cleared bits: 0x12005600 | 0x00FF00FF = 0x12FF56FF, the expected
  // upper bound.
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
TEST(IpRangeSet, ListBuildOwnsWhatThePairsCover) {
  std::mt19937 random(99);
  for (int round = 0; round < 300; ++round) {
    // Half the rounds anywhere, half close together in 10.0.0.0/18; the lists sometimes differ
    // in length by one.
    std::vector<uint32_t> added_networks(random() % 40);
    // Together with the pop below this gives a list one shorter, the same or one longer than that
    // of the networks.
    std::vector<uint32_t> added_prefixes(added_networks.size() + random() % 3);
    if (!added_prefixes.empty()) added_prefixes.pop_back();
    for (uint32_t& network : added_networks) {
      // Even rounds draw from 64 neighbouring /24 networks, so that with lengths of 23 to 25
      // ranges often touch, nest or repeat. Spread over the whole space they would hardly meet.
      network = round % 2 ? static_cast<uint32_t>(random())
                          : 0x0A000000u + static_cast<uint32_t>(random() % 64) * 256;
    }
    for (uint32_t& prefix : added_prefixes) {
      prefix = random() % 4 == 0 ? static_cast<uint32_t>(random() % 33) : 23 + random() % 3;
    }
    uint32_t lower = 0, upper = 0;
    const IpRangeSet set = set_of(added_networks, added_prefixes, lower, upper);

    struct Covered {
      uint32_t first, last;
    };
    std::vector<Covered> covered;
    for (std::size_t i = 0; i < std::min(added_networks.size(), added_prefixes.size()); ++i) {
      const uint32_t mask = prefix_length_to_mask(added_prefixes[i]);
      covered.push_back({added_networks[i] & mask, (added_networks[i] & mask) | ~mask});
    }
    // A plain scan over the pairs, with no buckets, sorting or bounds, so it cannot share a
    // mistake with the set it checks.
    const auto covers = [&](uint32_t address) {
      for (const Covered& c : covered) {
        if (address >= c.first && address <= c.last) return true;
      }
      return false;
    };
    std::vector<uint32_t> probes = {0u, 0xFFFFFFFFu, static_cast<uint32_t>(random())};
    for (const Covered& c : covered) {
      // Probes both ends of a range and the addresses next to them. For a range that starts at 0
      // or ends at 0xFFFFFFFF the sum wraps around, which is defined for unsigned values and
      // simply gives another address to ask for.
      for (const uint32_t p : {c.first, c.last, c.first - 1, c.last + 1, c.first + 1}) {
        probes.push_back(p);
      }
    }
    for (const uint32_t p : probes) {
      EXPECT_EQ(set.owns(p), covers(p)) << "round " << round << " address " << p;
    }
    // With no pairs these values stay as they are, so an empty set is expected to have its lower
    // bound above its upper one, a span that contains no address.
    uint32_t covered_lower = 0xFFFFFFFFu, covered_upper = 0;
    for (const Covered& c : covered) {
      covered_lower = std::min(covered_lower, c.first);
      covered_upper = std::max(covered_upper, c.last);
    }
    EXPECT_EQ(lower, covered_lower) << "round " << round;
    EXPECT_EQ(upper, covered_upper) << "round " << round;
    // The size counts pairs: repeated and nested ranges are stored as they came and not merged.
    EXPECT_EQ(set.size(), covered.size()) << "round " << round;
    for (std::size_t b = 0; b < set.bucket_count(); ++b) {
      if (b > 0) {
        // Strictly ascending, so two buckets with the same mask would fail too. Within a bucket,
        // equal neighbours are allowed, as repeated pairs produce them.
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
    std::vector<uint32_t> networks;
    std::vector<uint32_t> prefixes;
    for (const Pair& pair : c.pairs) {
      networks.push_back(ip(pair.network));
      prefixes.push_back(pair.prefix);
    }
    uint32_t lower = 0, upper = 0;
    const IpRangeSet set = set_of(networks, prefixes, lower, upper);
    // Repeated pairs count twice here, so the "repeated" case has size 2.
    EXPECT_EQ(set.size(), c.pairs.size()) << c.what;
    for (const Probe& probe : c.probes) {
      EXPECT_EQ(set.owns(ip(probe.address)), probe.owned) << c.what << " " << probe.address;
    }
  }
}

// Sets built from one arena fill several of its blocks, from the small first ones to large
// blocks (and a set too large for a block gets an array of its own); each keeps exactly its own
// ranges, also after the arena and the other sets are gone, and a copy shares the array.
TEST(IpRangeSet, SetsFromOneArenaStayApartAndOutliveIt) {
  // Declared outside the block below, so the sets go on living after the arena is destroyed.
  std::vector<IpRangeSet> sets;
  std::vector<uint32_t> counts;
  {
    IpRangeArena arena;
    for (uint32_t s = 0; s < 3000; ++s) {                   // about 3.6 MB of arrays
      const uint32_t count = s == 7 ? 40000 : 1 + s % 600;  // set 7 is larger than a quarter block
      std::vector<uint32_t> networks;
      std::vector<uint32_t> prefixes;
      for (uint32_t i = 0; i < count; ++i) {
        // Gives each set a slice of 2^20 addresses and each network 16 of them. The largest set
        // needs 40000 * 16 = 640000 addresses and stays within its slice, and s below 4096 keeps
        // the shift within 32 bits.
        networks.push_back((s << 20) + (i << 4));
        // A /28 fills its 16 addresses, while a /30 covers the first four and leaves a gap. Each
        // set with more than one network therefore has two buckets.
        prefixes.push_back(i % 3 == 0 ? 28 : 30);
      }
      uint32_t lower = 0, upper = 0;
      sets.push_back(set_of(networks, prefixes, lower, upper, &arena));
      counts.push_back(count);
    }
  }
  // Must be taken before the erase, which moves the remaining sets down: afterwards set 3 is at
  // index 0.
  const IpRangeSet copy = sets[3];
  sets.erase(sets.begin(), sets.begin() + 3);
  counts.erase(counts.begin(), counts.begin() + 3);
  EXPECT_TRUE(copy.owns((3u << 20) + 1));
  for (std::size_t k = 0; k < sets.size(); ++k) {
    const uint32_t s = static_cast<uint32_t>(k + 3);
    ASSERT_EQ(sets[k].size(), counts[k]) << s;
    EXPECT_TRUE(sets[k].owns(s << 20)) << s;
    EXPECT_TRUE(sets[k].owns((s << 20) + ((counts[k] - 1) << 4))) << s;
    // One slot past the set's last network. A set that read beyond its own array could find a
    // match here.
    EXPECT_FALSE(sets[k].owns((s << 20) + (counts[k] << 4))) << s;
    // The start of the next set's slice. Owning it would mean that the set also sees the array of
    // its neighbour.
    EXPECT_FALSE(sets[k].owns(((s + 1) << 20))) << s;
    if (counts[k] > 1) {
      EXPECT_TRUE(sets[k].owns((s << 20) + (1 << 4) + 3)) << s;   // the /30 covers +0 to +3
      EXPECT_FALSE(sets[k].owns((s << 20) + (1 << 4) + 4)) << s;  // but not +4
    }
  }
  EXPECT_TRUE(copy == sets[0]);
  // Set 4 has five networks where set 3 has four, so equality has to compare contents and not just
  // the arena they came from.
  EXPECT_FALSE(copy == sets[1]);
}

using testing::varint;

TEST(IpRangeSet, PackedPrefixLengthsAreCheckedWithoutKeepingThem) {
  // The bytes are mostly one-byte lengths: 0x17, 0x18 and 0x20 are 23, 24 and 32. "\xa0\x00" is 32
  // spread over two bytes, since 0xA0 without its top bit is 0x20. A long element is judged by its
  // low 32 bits, so 0xFFFFFFFF00000020 passes as 32. Bad or long elements stand at the start,
  // middle and end of the steps, because a check made in blocks can go wrong at their seams.
  const struct {
    const char* what;
    std::string payload;
    int code;
  } cases[] = {
      {"empty", "", 0},
      {"one byte each, eight at a time and the rest alone",
       std::string(8, '\x18') + std::string(3, '\x17') + std::string(8, '\x20'), 0},
      {"sixteen at a time, eight at a time and the rest alone",
       std::string(16, '\x18') + std::string(8, '\x20') + std::string(3, '\x00'), 0},
      {"33 last of sixteen", std::string(15, '\x18') + varint(33) + std::string(8, '\x18'),
       VELQUOR_E_BAD_IP_MASK_LENGTH},
      {"127 first of sixteen", varint(127) + std::string(15, '\x18'), VELQUOR_E_BAD_IP_MASK_LENGTH},
      {"32 in two bytes among sixteen",
       std::string(7, '\x18') + std::string("\xa0\x00", 2) + std::string(7, '\x18'), 0},
      {"cut element after sixteen", std::string(16, '\x18') + "\x80", VELQUOR_E_UNEXPECTED_END},
      {"0 and 32", varint(0) + varint(32), 0},
      {"ten-byte element whose low 32 bits are 32", varint(0xFFFFFFFF00000020ull), 0},
      {"33 alone", varint(33), VELQUOR_E_BAD_IP_MASK_LENGTH},
      {"33 inside a run of eight", std::string(5, '\x18') + varint(33) + std::string(5, '\x18'),
       VELQUOR_E_BAD_IP_MASK_LENGTH},
      {"a two-byte element above 32", std::string(9, '\x18') + varint(200),
       VELQUOR_E_BAD_IP_MASK_LENGTH},
      {"ten-byte element whose low 32 bits are 33", varint(0xFFFFFFFF00000021ull),
       VELQUOR_E_BAD_IP_MASK_LENGTH},
      {"cut element", std::string(8, '\x18') + "\x80", VELQUOR_E_UNEXPECTED_END},
      {"forty, 32 at a time and the last 32", std::string(39, '\x18') + "\x20", 0},
      {"33 in the last eight of forty",
       std::string(35, '\x18') + varint(33) + std::string(4, '\x18'), VELQUOR_E_BAD_IP_MASK_LENGTH},
      {"32 in two bytes among forty",
       std::string(20, '\x18') + std::string("\xa0\x00", 2) + std::string(18, '\x18'), 0},
      {"cut element after forty", std::string(40, '\x18') + "\x80", VELQUOR_E_UNEXPECTED_END},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(check_packed_prefix_lengths(reinterpret_cast<const uint8_t*>(c.payload.data()),
                                          static_cast<uint32_t>(c.payload.size())),
              c.code)
        << c.what;
  }
}

// A packed payload of the values' varints.
std::string packed_payload(const std::vector<uint64_t>& values) {
  std::string payload;
  for (const uint64_t value : values) payload += varint(value);
  return payload;
}

// A view, not a copy: the string has to live as long as the span is used. Temporaries passed in a
// call are fine, as they last until the whole expression ends.
std::span<const uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

using PackedBuild = bool (*)(std::span<const uint8_t>, std::span<const uint8_t>, uint32_t&,
                             uint32_t&, IpRangeSet&, IpRangeArena*);

// The bytes' builds to check on this CPU: the one callers use, the plain one, and the vector
// (AVX-512) one and the AVX2 one where the CPU has their instructions.
std::vector<std::pair<const char*, PackedBuild>> packed_builds() {
  // These two need no special instructions. The vector builds are added after asking the CPU,
  // since running an instruction it lacks would kill the test program.
  std::vector<std::pair<const char*, PackedBuild>> builds = {
      {"build", build_ip_range_set_from_packed},
      {"plain build", build_ip_range_set_from_packed_plain}};
  if (packed_ranges_vector_available()) {
    builds.emplace_back("vector build", build_ip_range_set_from_packed_vector);
  } else {
    // Printed so that a run which checked fewer builds can be told from one that checked them all.
    std::printf("[ INFO ] no AVX-512 vector build on this CPU\n");
  }
  if (packed_ranges_avx2_available()) {
    builds.emplace_back("AVX2 build", build_ip_range_set_from_packed_avx2);
  } else {
    std::printf("[ INFO ] no AVX2 build on this CPU\n");
  }
  return builds;
}

// Whether the next array `arena` hands out lies right behind the set's, as it does when the set
// took its array from the arena's block and exactly as many words as it holds.
bool arena_continues_after(IpRangeArena& arena, const IpRangeSet& set) {
  // Needs a set with at least one bucket. The last bucket's networks are taken as the end of the
  // set's array.
  const std::span<const uint32_t> last = set.networks(set.bucket_count() - 1);
  // Asking takes a word out of the arena, so this is done after the build whose place is being
  // checked. If the build had reserved more words than it kept, the new address would lie further
  // on.
  return arena.allocate(1).get() == last.data() + last.size();
}

// Builds from the packed bytes and checks the result against the build from the decoded lists
// (each element the low 32 bits of its varint, as the generated parser keeps it). Returns
// whether the bytes' builder took the lists.
bool packed_build_matches(PackedBuild build, const std::vector<uint64_t>& networks,
                          const std::string& prefixes, const std::string& what) {
  const std::string network_payload = packed_payload(networks);
  IpRangeArena arena;
  IpRangeSet set;
  // Arbitrary values to recognize: if the build declines the lists, they must still be 7 and 9
  // afterwards, because the caller then goes on to another build with the same variables.
  uint32_t lower = 7, upper = 9;
  const bool built =
      build(bytes_of(network_payload), bytes_of(prefixes), lower, upper, set, &arena);
  if (!built) {
    EXPECT_TRUE(set.empty()) << what;
    EXPECT_EQ(lower, 7u) << what;
    EXPECT_EQ(upper, 9u) << what;
    return false;
  }
  std::vector<uint32_t> network_list;
  // Cutting each value to 32 bits does by hand what the bytes' builder has to do for elements
  // longer than five bytes.
  for (const uint64_t network : networks) network_list.push_back(static_cast<uint32_t>(network));
  uint32_t expected_lower = 0, expected_upper = 0;
  IpRangeSet expected;
  EXPECT_EQ(build_ip_range_set(network_list, bytes_of(prefixes), expected_lower, expected_upper,
                               expected),
            0)
      << what;
  EXPECT_TRUE(set == expected) << what;
  EXPECT_EQ(lower, expected_lower) << what;
  EXPECT_EQ(upper, expected_upper) << what;
  return true;
}

TEST(IpRangeSet, PackedBuildRunsOnEveryCpu) {
  EXPECT_TRUE(packed_ranges_build_available());
  IpRangeSet set;
  uint32_t lower = 0, upper = 0;
  // One element in each list, far fewer than a vector step, so this must work without any wide
  // read. The length 8 clears the host bits of 10.1.2.3.
  ASSERT_TRUE(build_ip_range_set_from_packed(bytes_of(varint(ip("10.1.2.3"))), bytes_of("\x08"),
                                             lower, upper, set));
  EXPECT_EQ(networks_of(set, 0), std::vector<uint32_t>{ip("10.0.0.0")});
  EXPECT_EQ(lower, ip("10.0.0.0"));
  EXPECT_EQ(upper, ip("10.255.255.255"));
}

// The vector build reads 16 four-byte or 8 five-byte elements at a time and any other element
// alone, the AVX2 build 8 four-byte or 8 five-byte ones, the plain build one element at a time
// from the eight bytes it begins; whatever the mix, each builds the set of the decoded lists, and
// leaves every list that is not one or two one-byte prefix lengths per network to that build.
TEST(IpRangeSet, BuildFromPackedBytesMatchesTheDecodedListsBuild) {
  // Values from 2^21 up to 2^28 take four varint bytes, and those from 2^28 up to 2^32 take five:
  // 0x0A000000 is below that limit and 0xC8010200 above it.
  const uint64_t ten = ip("10.0.0.0");    // four bytes
  const uint64_t high = ip("200.1.2.0");  // five bytes
  const auto run = [](std::size_t count, uint64_t first, uint64_t step) {
    std::vector<uint64_t> values;
    for (std::size_t i = 0; i < count; ++i) values.push_back(first + i * step);
    return values;
  };
  const auto alternating = [](std::size_t count, const std::string& pattern) {
    std::string prefixes;
    for (std::size_t i = 0; i < count; ++i) prefixes += pattern[i % pattern.size()];
    return prefixes;
  };
  std::vector<uint64_t> mixed;
  for (std::size_t i = 0; i < 70; ++i) {
    // Positions take turns at one, four and five bytes. The one-byte values are i itself, at most
    // 69 and so below 128.
    mixed.push_back(i % 3 == 0 ? i : i % 3 == 1 ? ten + (i << 8) : high + (i << 8));
  }
  std::vector<uint64_t> with_long = run(40, high, 256);
  with_long[5] |= 0xFFFFFFFF00000000ull;  // ten bytes; the low 32 bits count
  // 0x1F adds five bits above the 32, which makes 37 bits or six groups of seven.
  with_long[20] = 0x1F00000000ull | ten;  // six bytes
  std::vector<uint64_t> long_last = run(3, high, 256);
  // Ten bytes are more than a single eight-byte load can hold, and no further element follows to
  // pad the payload.
  long_last.back() |= 0xFFFFFFFF00000000ull;  // ten bytes at the payload's end
  std::vector<uint64_t> out_of_order = run(40, ten, 256);
  // With the two-length pattern used below, odd and even positions go to different buckets.
  // Swapping 3 with 30 and 4 with 31 moves elements in both.
  std::swap(out_of_order[3], out_of_order[30]);
  std::swap(out_of_order[4], out_of_order[31]);
  const struct {
    const char* what;
    std::vector<uint64_t> networks;
    std::string prefixes;
    // Whether the builder is expected to take the lists. A refusal is not an error here: it tells
    // the caller to use the build from the decoded lists instead.
    bool taken;
  } cases[] = {
      {"one four-byte network", {ten}, "\x18", true},
      {"one five-byte network", {high}, "\x18", true},
      {"16 four-byte networks", run(16, ten, 256), std::string(16, '\x18'), true},
      {"17 four-byte networks, two prefix lengths", run(17, ten, 256),
       alternating(17, "\x17\x18\x18"), true},
      {"150 four-byte networks as the catalogue has them", run(150, ten, 256),
       alternating(150, "\x17\x18\x18\x18\x18\x18\x18"), true},
      {"8 five-byte networks", run(8, high, 256), std::string(8, '\x18'), true},
      {"67 five-byte networks, two prefix lengths", run(67, high, 512), alternating(67, "\x20\x10"),
       true},
      {"one-, four- and five-byte networks mixed", mixed, alternating(70, "\x18\x08"), true},
      {"six- and ten-byte networks among five-byte ones", with_long, std::string(40, '\x18'), true},
      {"a ten-byte network last", long_last, std::string(3, '\x18'), true},
      {"out of order in the one bucket", out_of_order, std::string(40, '\x18'), true},
      {"out of order in both buckets", out_of_order, alternating(40, "\x18\x10"), true},
      {"repeated networks", {ten, ten, ten, high, high}, "\x18\x18\x18\x18\x18", true},
      {"prefix lengths 0 and 32", run(20, high, 1), alternating(20, std::string("\x00\x20", 2)),
       true},
      {"three prefix lengths", run(20, ten, 256), alternating(20, "\x16\x17\x18"), false},
      {"a prefix length above 32", run(3, ten, 256), "\x18\x21\x18", false},
      {"a two-byte prefix length", run(2, ten, 256), std::string("\x88\x00", 2), false},
      {"more networks than prefix lengths", run(17, ten, 256), std::string(16, '\x18'), false},
      {"more prefix lengths than networks", run(16, ten, 256), std::string(17, '\x18'), false},
      {"no ranges", {}, "", false},
  };
  for (const auto& [name, build] : packed_builds()) {
    for (const auto& c : cases) {
      EXPECT_EQ(packed_build_matches(build, c.networks, c.prefixes, c.what), c.taken)
          << name << ": " << c.what;
    }

    // Networks whose last element is cut by the payload's end.
    std::string cut = packed_payload(run(9, high, 256));
    // The final byte of a five-byte element normally has its top bit clear. 0x81 sets it and so
    // announces another byte that does not come.
    cut.back() = static_cast<char>(0x81);
    IpRangeSet set;
    uint32_t lower = 0, upper = 0;
    // Called through a pointer, the build loses its default argument, so the arena has to be
    // passed. With nullptr the set is built without one.
    EXPECT_FALSE(build(bytes_of(cut), bytes_of(std::string(9, '\x18')), lower, upper, set, nullptr))
        << name;
    EXPECT_TRUE(set.empty()) << name;

    // Random lists: lengths around the 16- and 8-element steps, networks of every length.
    std::mt19937 random(2718);
    for (int round = 0; round < 400; ++round) {
      // Odd rounds stay at 40 elements or fewer, where the rest after the last full step weighs
      // most; even rounds go up to 300. At least one element is needed, as the builders decline
      // empty lists.
      const std::size_t count = 1 + random() % (round % 2 ? 40 : 300);
      std::vector<uint64_t> networks(count);
      const int kind = round % 4;
      for (uint64_t& network : networks) {
        const uint32_t word = static_cast<uint32_t>(random());
        // Kind 0 forces bit 21 and clears everything from bit 28 up, which always takes four
        // bytes. Kind 1 forces bit 28 and always takes five. The other kinds shift by a random
        // amount to get shorter values as well.
        network = kind == 0   ? (word & 0x0FFFFFFFu) | 0x00200000u  // four bytes
                  : kind == 1 ? word | 0x10000000u                  // five bytes
                              : word >> (random() % 32);            // any length
        // In the last kind, about one network in sixteen also gets random high bits, which
        // lengthen the varint but must not change the set.
        if (kind == 3 && random() % 16 == 0) network |= uint64_t{random()} << 32;
      }
      const char first = static_cast<char>(random() % 33);
      // In about a third of the rounds both lengths are the same on purpose, so builds with a
      // single bucket are covered too.
      const char second = random() % 3 == 0 ? first : static_cast<char>(random() % 33);
      std::string prefixes;
      for (std::size_t i = 0; i < count; ++i) prefixes += random() % 5 == 0 ? second : first;
      // Expected to be taken in all rounds: the counts are equal, and there are at most two
      // lengths, each 32 or less and so one byte.
      EXPECT_TRUE(packed_build_matches(build, networks, prefixes, "round " + std::to_string(round)))
          << name;
    }
  }
}

// The elements of a packed list as the datacenter's list path collects them: the low 32 bits of
// each varint, an element cut by the payload's end kept with the bits it has.
std::vector<uint32_t> parser_list(const std::string& payload) {
  std::vector<uint32_t> values;
  std::size_t at = 0;
  while (at < payload.size()) {
    uint64_t value = 0;
    unsigned shift = 0;
    uint8_t byte = 0;
    // Collects seven bits per byte, lowest first: 0xC8 0x01 gives 72 + 128 = 200. The loop also
    // ends at the payload's end, so a cut element is still recorded and does not read past the
    // string.
    do {
      byte = static_cast<uint8_t>(payload[at++]);
      // Shifting a 64-bit value by 64 or more is undefined, so bits of overlong elements beyond
      // that point are dropped.
      if (shift < 64) value |= uint64_t{byte & 0x7Fu} << shift;
      shift += 7;
    } while ((byte & 0x80) != 0 && at < payload.size());
    values.push_back(static_cast<uint32_t>(value));
  }
  return values;
}

// The outcome of one build: whether it built (or the list build's code), the set, its bounds,
// and whether the arena's next array follows the set's.
struct PackedOutcome {
  bool built = false;
  int code = 0;
  IpRangeSet set;
  // Recognizable start values, checked after a refused build to prove that the bounds were left
  // alone.
  uint32_t lower = 7, upper = 9;
  bool arena_follows = false;
};

PackedOutcome packed_outcome(PackedBuild build, const std::string& networks,
                             const std::string& prefixes) {
  PackedOutcome outcome;
  // A new arena per build gives the compared builds the same starting state, without which the
  // check on the next array would say nothing. The set is returned after the arena is gone and
  // keeps its array.
  IpRangeArena arena;
  outcome.built = build(bytes_of(networks), bytes_of(prefixes), outcome.lower, outcome.upper,
                        outcome.set, &arena);
  // A build that succeeded has at least one range, as empty lists are declined, so asking for its
  // last bucket is allowed.
  outcome.arena_follows = outcome.built && arena_continues_after(arena, outcome.set);
  return outcome;
}

PackedOutcome list_outcome(const std::string& networks, const std::string& prefixes) {
  PackedOutcome outcome;
  IpRangeArena arena;
  outcome.code = build_ip_range_set(parser_list(networks), parser_list(prefixes), outcome.lower,
                                    outcome.upper, outcome.set, &arena);
  outcome.built = outcome.code == 0;
  // The list build accepts empty lists with code 0, so here the set itself must be checked before
  // its last bucket is used.
  outcome.arena_follows =
      outcome.built && !outcome.set.empty() && arena_continues_after(arena, outcome.set);
  return outcome;
}

// Compares the results but neither `built` nor `code`; callers check those themselves. For two
// refused builds it confirms that both left the set and the bounds as they were.
void expect_same_build(const PackedOutcome& a, const PackedOutcome& b, const std::string& what) {
  EXPECT_TRUE(a.set == b.set) << what;
  EXPECT_EQ(a.lower, b.lower) << what;
  EXPECT_EQ(a.upper, b.upper) << what;
  EXPECT_EQ(a.arena_follows, b.arena_follows) << what;
}

// The plain build against the list build that the datacenter falls back to, element count by
// element count around the vector builds' steps (8 and 16 elements, 32 and 64 bytes), for
// networks of each varint length and mixed, and for every way a list can be of a kind the bytes'
// build leaves: each list it takes is built exactly as the list build builds it, from the same
// arena; each it leaves is left untouched. The vector (AVX-512) build and the AVX2 build, where
// the CPU has them, and the build callers use must agree with the plain one on every list.
TEST(IpRangeSet, PlainPackedBuildMatchesTheListBuildAndTheVectorBuild) {
  // What is done to the lists after they are generated. The first three keep them acceptable; the
  // last three make the networks malformed or the counts unequal.
  enum class Change { none, reversed, repeated, last_cut, one_network_more, one_prefix_more };
  const struct {
    const char* what;
    std::string pattern;  // prefix lengths, one byte each, repeated over the elements
    Change change;
    bool taken;
    std::size_t fewest = 1;  // elements the shape needs
  } shapes[] = {
      {"one prefix length", "\x18", Change::none, true},
      {"prefix length 0 alone", std::string(1, '\x00'), Change::none, true},
      {"prefix length 32 alone", "\x20", Change::none, true},
      {"two prefix lengths", "\x17\x18\x18", Change::none, true},
      {"prefix lengths 0 and 32", std::string("\x20\x00", 2), Change::none, true},
      {"two prefix lengths, out of order", "\x10\x18", Change::reversed, true},
      {"repeated networks", "\x18\x10\x10", Change::repeated, true},
      {"three prefix lengths", "\x08\x10\x18", Change::none, false, 3},
      {"prefix length 33", "\x21\x18\x18", Change::none, false},
      {"prefix length 127", "\x7f\x18", Change::none, false},
      {"prefix length 32 in two bytes", std::string("\xa0\x00", 2), Change::none, false},
      {"last network cut", "\x18", Change::last_cut, false},
      {"one network more", "\x18\x10", Change::one_network_more, false},
      {"one prefix length more", "\x18\x10", Change::one_prefix_more, false},
  };
  // Networks of one varint length each (1 to 5 bytes), and all lengths in turn (0).
  const uint32_t firsts[] = {0, 0x05, 0x0100, 0x04'0000, 0x0A00'0000, 0xC801'0200};
  const unsigned steps[] = {0, 0, 7, 14, 20, 20};  // shifts that keep 130 networks in their length
  const std::size_t counts[] = {1, 2, 7, 8, 9, 12, 13, 15, 16, 17, 31, 32, 33, 63, 64, 65, 130};
  const std::vector<std::pair<const char*, PackedBuild>> builds = packed_builds();
  for (const auto& shape : shapes) {
    for (std::size_t size = 0; size <= 5; ++size) {
      for (const std::size_t count : counts) {
        // With one or two elements the three-length pattern would show just one or two lengths,
        // and the build would rightly take it.
        if (count < shape.fewest) continue;
        const std::string what = std::string(shape.what) + ", " + std::to_string(count) +
                                 " networks of " + std::to_string(size) + " bytes";
        std::vector<uint64_t> values;
        for (std::size_t i = 0; i < count; ++i) {
          // Size 0 stands for the mixed case, where the lengths 1 to 5 follow each other.
          const std::size_t bytes = size != 0 ? size : 1 + i % 5;
          // Dividing by three makes the steps uneven, and one-byte networks repeat in threes. The
          // largest index, 129, stays within its length: for two bytes, 256 + (129 << 7) / 3 =
          // 5760, below 16384.
          values.push_back(firsts[bytes] + (i << steps[bytes]) / 3);
        }
        if (shape.change == Change::reversed) std::reverse(values.begin(), values.end());
        if (shape.change == Change::repeated)
          std::fill(values.begin() + count / 2, values.end(), values[count / 2]);
        std::string prefixes;
        for (std::size_t i = 0; i < count; ++i) prefixes += shape.pattern[i % shape.pattern.size()];
        std::string networks = packed_payload(values);
        // Setting the top bit of the last byte promises a continuation that is not there, while
        // the number of bytes stays the same.
        if (shape.change == Change::last_cut)
          networks.back() = static_cast<char>(networks.back() | 0x80);
        // Adds a network of the same length as the others, or a four-byte one to the mixed lists,
        // so the surplus does not stand out by its size.
        if (shape.change == Change::one_network_more)
          networks += varint(firsts[size == 0 ? 4 : size]);
        if (shape.change == Change::one_prefix_more) prefixes += shape.pattern[0];

        const PackedOutcome plain =
            packed_outcome(build_ip_range_set_from_packed_plain, networks, prefixes);
        // The plain build sets the standard for the others, so its own decision is first checked
        // against the table.
        EXPECT_EQ(plain.built, shape.taken) << what;
        if (plain.built) {
          const PackedOutcome lists = list_outcome(networks, prefixes);
          EXPECT_EQ(lists.code, 0) << what;
          // The build may not know at first how many ranges will come, but it must not leave
          // unused words between its array and the next.
          EXPECT_TRUE(plain.arena_follows) << what;
          expect_same_build(plain, lists, what);
        } else {
          EXPECT_TRUE(plain.set.empty()) << what;
          EXPECT_EQ(plain.lower, 7u) << what;
          EXPECT_EQ(plain.upper, 9u) << what;
        }
        for (const auto& [name, build] : builds) {
          // The list of builds contains the plain one too, and comparing it with itself would
          // prove nothing.
          if (build == build_ip_range_set_from_packed_plain) continue;
          const PackedOutcome other = packed_outcome(build, networks, prefixes);
          EXPECT_EQ(other.built, plain.built) << name << ": " << what;
          expect_same_build(other, plain, std::string(name) + ": " + what);
        }
      }
    }
  }
}

// A valid datacenter for other tests to change. It has no game ping fields, and bridge id 3
// appears twice because equal neighbours count as sorted.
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
  const std::string bytes = m.SerializeAsString();
  return value_of(Datacenter::read(bytes.data(), bytes.size()));
}

std::string datacenter_failure(const pb::DataCenter& m) {
  const std::string bytes = m.SerializeAsString();
  return failure_of(Datacenter::read(bytes.data(), bytes.size()));
}

TEST(Datacenter, ReadsRangesAliasBridgesWithoutGamePing) {
  const Datacenter dc = build_datacenter(datacenter_message());
  EXPECT_EQ(dc.id, DatacenterID(100));
  EXPECT_EQ(dc.city_id, 7);
  EXPECT_EQ(dc.alias, "dc-a");
  EXPECT_EQ(dc.sorted_bridge_ids, (std::vector<int32_t>{3, 3, 5}));
  // With none of the ping's fields in the message there is no game ping object at all, rather than
  // one filled with zeros.
  EXPECT_EQ(dc.game_ping, nullptr);
  EXPECT_TRUE(dc.owns_ipv4(ip("10.20.30.40")));
  EXPECT_FALSE(dc.owns_ipv4(ip("11.0.0.0")));
}

TEST(Datacenter, GamePing) {
  pb::DataCenter m = datacenter_message();
  // The message holds the address with its first byte lowest, and the reader turns it round:
  // 0x0100007F becomes 0x7F000001.
  m.set_ipv4(0x0100007F);  // 127.0.0.1 as the four bytes in network order
  m.set_protocol(pb::INTERNET_PROTOCOL_UDP);
  m.set_port(27015);
  // The size is spelled out because the payload begins with a zero byte, at which a string made
  // from the literal alone would end.
  m.set_payload(std::string("\x00\xffping", 6));
  const Datacenter dc = build_datacenter(m);
  ASSERT_NE(dc.game_ping, nullptr);
  EXPECT_EQ(dc.game_ping->ipv4, 0x7F000001u);
  EXPECT_EQ(dc.game_ping->protocol, 3u);
  EXPECT_EQ(dc.game_ping->port, 27015);
  EXPECT_EQ(dc.game_ping->payload, (std::vector<uint8_t>{0x00, 0xff, 'p', 'i', 'n', 'g'}));

  pb::DataCenter only_port = datacenter_message();
  // A port of 0 that was sent still creates a game ping: what counts is that a field is present,
  // not its value. The fields that were not sent stay at 0.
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
    // Null means that the case makes no claim about the log, not that the log must be empty.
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
         // The valid message already has bridge ids, so they are removed first to leave exactly
         // the pair 5, 3.
         m.clear_sorted_bridge_ids();
         m.add_sorted_bridge_ids(5);
         m.add_sorted_bridge_ids(3);
       },
       "Bridge IDs are not sorted.", VELQUOR_E_NOT_SORTED, nullptr},
  };
  for (const auto& c : cases) {
    log.clear();
    pb::DataCenter m = datacenter_message();
    // Applied to a fresh valid message, so the one change is the sole cause of the failure that
    // follows.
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
  // 7 << 3 | 0 gives tag 0x38, and the next byte is the protocol, 4. Fields may come in any order
  // in protobuf, so appending them to the finished message is valid.
  bytes += '\x38';  // field 7, varint
  bytes += '\x04';
  EXPECT_EQ(failure_of(Datacenter::read(bytes.data(), bytes.size())),
            "Cannot parse datacenter: Bad protocol / " + std::to_string(VELQUOR_E_BAD_PROTOCOL));
  EXPECT_TRUE(log.has_error("Bad datacenter game ping protocol"));
}

TEST(Datacenter, OverlappingRangesFromOneArena) {
  IpRangeArena arena;
  pb::DataCenter a = datacenter_message();
  pb::DataCenter b = datacenter_message();
  b.set_id(101);
  b.clear_ranges__subnet();
  b.clear_ranges__mask();
  b.add_ranges__subnet(ip("10.1.0.0"));
  b.add_ranges__mask(16);
  const std::string bytes_a = a.SerializeAsString();
  const std::string bytes_b = b.SerializeAsString();
  const Datacenter dc_a = value_of(Datacenter::read(bytes_a.data(), bytes_a.size(), &arena));
  const Datacenter dc_b = value_of(Datacenter::read(bytes_b.data(), bytes_b.size(), &arena));
  // The second set follows the first in the arena without taking any of its ranges.
  EXPECT_TRUE(dc_a.owns_ipv4(ip("10.1.2.3")));
  EXPECT_TRUE(dc_b.owns_ipv4(ip("10.1.2.3")));
  EXPECT_TRUE(dc_a.owns_ipv4(ip("10.2.0.1")));
  // Just the first datacenter covers this address. If the second could reach the array before its
  // own in the arena, it would own it as well.
  EXPECT_FALSE(dc_b.owns_ipv4(ip("10.2.0.1")));
}

// The ranges come from the parsed message, packed or one element per field, in the order of the
// bytes; the first failure in the element's bytes is the one reported, wherever the prefix
// lengths stand.
TEST(Datacenter, RangeListsInEveryFormAndTheFirstFailureInTheBytes) {
  // Builds a tag from field number and wire type: number 4 with type 2 gives 34, or 0x22. Type 0
  // introduces one varint, type 2 a length and that many bytes.
  const auto field = [](uint32_t number, uint32_t wire) { return varint(number << 3 | wire); };
  const auto packed = [&](uint32_t number, const std::vector<uint64_t>& values) {
    std::string payload;
    for (const uint64_t value : values) payload += varint(value);
    return field(number, 2) + varint(payload.size()) + payload;
  };
  const std::string id = field(1, 0) + varint(100) + field(2, 0) + varint(7);
  const uint64_t ten = ip("10.0.0.0");
  const uint64_t twenty_with_high_bits = 0xFFFFFFFF00000000ull | ip("20.1.2.3");
  // The accepted cases describe the same two ranges in different encodings, so one set of checks
  // fits them all. In \x88\x00\x10 the first two bytes are the length 8 and the third is 16. The
  // refused cases contain two faults each, in both orders, to show which one is reported.
  const struct {
    const char* what;
    std::string bytes;
    const char* failure;  // null: read, with 10.0.0.0/8 and 20.1.0.0/16
  } cases[] = {
      {"packed", id + packed(4, {ten, twenty_with_high_bits}) + packed(5, {8, 16}), nullptr},
      {"one element per field, interleaved",
       id + field(4, 0) + varint(ten) + field(5, 0) + varint(8) + field(4, 0) +
           varint(twenty_with_high_bits) + field(5, 0) + varint(16),
       nullptr},
      {"packed and single mixed",
       id + packed(4, {ten}) + field(4, 0) + varint(twenty_with_high_bits) + field(5, 0) +
           varint(8) + packed(5, {16}),
       nullptr},
      {"packed prefix lengths with a two-byte element",
       id + packed(4, {ten, twenty_with_high_bits}) + field(5, 2) + varint(3) +
           std::string("\x88\x00\x10", 3),
       nullptr},
      {"packed, a network without prefix length",
       id + packed(4, {ten, twenty_with_high_bits, ip("30.0.0.0")}) + packed(5, {8, 16}), nullptr},
      {"prefix lengths in two packed lists",
       id + packed(4, {ten, twenty_with_high_bits}) + packed(5, {8}) + packed(5, {16}), nullptr},
      {"prefix length 33 before a bad port",
       id + packed(4, {ten}) + packed(5, {33}) + field(8, 0) + varint(70000),
       "Cannot parse datacenter: Bad IP mask length"},
      {"bad port before prefix length 33",
       id + field(8, 0) + varint(70000) + packed(4, {ten}) + packed(5, {33}),
       "Cannot parse datacenter: Bad narrowing conversion"},
      {"single prefix length 40 before a negative id",
       field(5, 0) + varint(40) + field(1, 0) + varint(0xFFFFFFFFFFFFFFFFull),
       "Cannot parse datacenter: Bad IP mask length"},
  };
  testing::LogCapture log;
  for (const auto& c : cases) {
    pb::DataCenter m;
    // The generated class keeps what it can; the reader decides from the bytes.
    (void)m.ParseFromString(c.bytes);
    const Result<Datacenter> read = Datacenter::read(c.bytes.data(), c.bytes.size());
    if (c.failure != nullptr) {
      ASSERT_TRUE(has_error(read)) << c.what;
      EXPECT_EQ(std::get<Error>(read).view(), c.failure) << c.what;
      continue;
    }
    ASSERT_FALSE(has_error(read)) << c.what << ": " << std::get<Error>(read).view();
    const Datacenter& dc = std::get<Datacenter>(read);
    // Still two in the case with a third network, because that one has no prefix length to go with
    // it.
    EXPECT_EQ(dc.ranges.size(), 2u) << c.what;
    EXPECT_TRUE(dc.owns_ipv4(ip("10.200.0.1"))) << c.what;
    EXPECT_TRUE(dc.owns_ipv4(ip("20.1.255.255"))) << c.what;
    EXPECT_FALSE(dc.owns_ipv4(ip("20.2.0.0"))) << c.what;
    EXPECT_EQ(dc.upper_bound, ip("20.1.255.255")) << c.what;
  }
}

// Random datacenters as the generated classes write them (each list in one packed field): the
// ranges and bridge ids read from the element's bytes are those of its parsed lists.
TEST(Datacenter, ReadFromTheBytesAsFromTheParsedLists) {
  std::mt19937 random(31337);
  for (int round = 0; round < 300; ++round) {
    pb::DataCenter m = datacenter_message();
    m.clear_ranges__subnet();
    m.clear_ranges__mask();
    m.clear_sorted_bridge_ids();
    // May be 0, so datacenters without any range are part of the comparison.
    const std::size_t count = random() % (round % 3 == 0 ? 400 : 40);
    const uint32_t prefixes[] = {static_cast<uint32_t>(random() % 33),
                                 static_cast<uint32_t>(random() % 33),
                                 static_cast<uint32_t>(random() % 33)};
    // One or two kinds can be taken by the build from packed bytes; three different lengths in a
    // list make it decline, so both routes of the reader are exercised.
    const std::size_t kinds = 1 + random() % 3;  // one, two or three prefix lengths
    for (std::size_t i = 0; i < count; ++i) {
      const uint32_t word = static_cast<uint32_t>(random());
      m.add_ranges__subnet(round % 2 ? word : word >> (random() % 32));
      m.add_ranges__mask(prefixes[random() % kinds]);
    }
    // Starts anywhere from -500 to 499 and grows by 0 to 99 each time, which keeps the ids sorted
    // while allowing negative and equal ones.
    int32_t bridge = static_cast<int32_t>(random() % 1000) - 500;
    for (std::size_t i = random() % 5; i > 0; --i) {
      m.add_sorted_bridge_ids(bridge);
      bridge += static_cast<int32_t>(random() % 100);
    }
    const std::string bytes = m.SerializeAsString();
    const Datacenter dc = value_of(Datacenter::read(bytes.data(), bytes.size()));
    IpRangeSet expected;
    uint32_t lower = 0, upper = 0;
    // The expected set is built from the lists of the message itself, without a detour through the
    // serialized bytes.
    ASSERT_EQ(build_ip_range_set(
                  std::vector<uint32_t>(m.ranges__subnet().begin(), m.ranges__subnet().end()),
                  std::vector<uint32_t>(m.ranges__mask().begin(), m.ranges__mask().end()), lower,
                  upper, expected),
              0);
    EXPECT_TRUE(dc.ranges == expected) << "round " << round;
    EXPECT_EQ(dc.lower_bound, lower) << "round " << round;
    EXPECT_EQ(dc.upper_bound, upper) << "round " << round;
    EXPECT_EQ(dc.sorted_bridge_ids,
              std::vector<int32_t>(m.sorted_bridge_ids().begin(), m.sorted_bridge_ids().end()))
        << "round " << round;
  }
}

// The bridge ids are read from the bytes when they stand in one packed field and from the parsed
// list otherwise; either way the same list, and the same refusal when it is not in order.
TEST(Datacenter, BridgeIdsInEveryForm) {
  const auto field = [](uint32_t number, uint32_t wire) { return varint(number << 3 | wire); };
  const auto packed = [&](const std::vector<int64_t>& values) {
    std::string payload;
    // Widening to 64 bits first keeps the sign, so -1 turns into ten bytes, the form protobuf uses
    // for negative int32 values.
    for (const int64_t value : values) payload += varint(static_cast<uint64_t>(value));
    return field(11, 2) + varint(payload.size()) + payload;
  };
  const auto single = [&](int64_t value) {
    return field(11, 0) + varint(static_cast<uint64_t>(value));
  };
  const std::string head = field(1, 0) + varint(100) + field(2, 0) + varint(7);
  const struct {
    const char* what;
    std::string bytes;
    std::vector<int32_t> ids;  // empty with `unsorted`
    bool unsorted;
  } cases[] = {
      {"packed, equal neighbours", head + packed({3, 3, 5}), {3, 3, 5}, false},
      {"packed, a negative id first (ten bytes)", head + packed({-1, 3}), {-1, 3}, false},
      {"packed, out of order", head + packed({5, -1}), {}, true},
      {"one per field", head + single(3) + single(5), {3, 5}, false},
      {"two packed fields", head + packed({3}) + packed({5}), {3, 5}, false},
      {"packed and one per field", head + packed({3, 5}) + single(7), {3, 5, 7}, false},
      {"out of order across fields", head + packed({5}) + single(3), {}, true},
      {"empty packed field", head + packed({}), {}, false},
  };
  for (const auto& c : cases) {
    pb::DataCenter m;
    // All the cases are well-formed messages, so a refusal below comes from the order of the ids
    // and not from the encoding.
    ASSERT_TRUE(m.ParseFromString(c.bytes)) << c.what;
    const Result<Datacenter> read = Datacenter::read(c.bytes.data(), c.bytes.size());
    // The order is judged over the joined list: 5 in a packed field followed by a single 3 is
    // refused, although each field is sorted on its own.
    if (c.unsorted) {
      EXPECT_EQ(failure_of(read),
                "Bridge IDs are not sorted. / " + std::to_string(VELQUOR_E_NOT_SORTED))
          << c.what;
      continue;
    }
    ASSERT_FALSE(has_error(read)) << c.what;
    EXPECT_EQ(std::get<Datacenter>(read).sorted_bridge_ids, c.ids) << c.what;
  }
}

}  // namespace
}  // namespace libvelquor
