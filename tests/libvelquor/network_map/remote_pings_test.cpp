/*
 * Builds ping messages by hand, constructs RemotePings from them and checks the four
 * source-to-target tables, both through the find functions and directly in the maps. Two helpers
 * fill the paired id and ping lists of a message entry. Numbers that do not fit are followed to
 * their result: a large ping is clamped, while a large bridge or final server id drops data and
 * logs an error. The remaining tests cover BorrowCell, the reader and writer counter kept beside a
 * table's map, and show that a lookup respects it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "libvelquor/network_map/network_map.h"
#include "libvelquor/network_map/remote_pings.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"
#include "log_capture.h"

namespace libvelquor {
namespace {
namespace pb = Velquor_WebService_Protocol_L2;

// Ids and pings are two separate lists matched by position, so each pair must be added to both.
// {{2, 15}, {3, 20}} gives the ids 2, 3 and the pings 15, 20.
template <typename Entry>
void add_to_bridges(Entry* entry, uint32_t id, std::vector<std::pair<uint32_t, uint32_t>> pairs) {
  entry->set_id(id);
  for (const auto& [target, ping] : pairs) {
    entry->add_to_bridges__bridge_id(target);
    entry->add_to_bridges__ping(ping);
  }
}

// A template because datacenter and IP group entries are different message types that share these
// field names.
template <typename Entry>
void add_to_finals(Entry* entry, uint32_t id, std::vector<std::pair<uint32_t, uint32_t>> pairs) {
  entry->set_id(id);
  for (const auto& [target, ping] : pairs) {
    entry->add_to_finals__final_id(target);
    entry->add_to_finals__ping(ping);
  }
}

TEST(RemotePings, EmptyMessageGivesEmptyTables) {
  // The braces matter: with parentheses this line would declare a function instead of a variable.
  const RemotePings pings{pb::RemotePings3()};
  EXPECT_TRUE(pings.m_bridge_to_bridge.map.empty());
  EXPECT_TRUE(pings.m_final_to_bridge.map.empty());
  EXPECT_TRUE(pings.m_datacenter_to_final.map.empty());
  EXPECT_TRUE(pings.m_ip_group_to_final.map.empty());
  EXPECT_EQ(pings.m_bridge_to_bridge.cell.immutable_count(), 0);
  EXPECT_FALSE(pings.m_bridge_to_bridge.cell.mutable_taken());
}

TEST(RemotePings, BuildsFourTablesWithClampedPings) {
  pb::RemotePings3 m;
  // 4294967295 would be -1 if it were simply cast to a signed 32-bit ping; the table must hold
  // kMaxPing instead.
  add_to_bridges(m.add_from_bridges(), 1, {{2, 15}, {3, 4294967295u}});
  add_to_bridges(m.add_from_finals(), 7, {{1, 30}});
  // Datacenter ids are unsigned, so 4000000000 is a valid source here, although the same number is
  // too large for a bridge id.
  add_to_finals(m.add_from_datacenters(), 4000000000u, {{7, 12}});
  add_to_finals(m.add_from_datacenters(), 1, {{7, 13}});
  // 2147483648 is the first value above the signed 32-bit range, so the clamp is also tried right
  // at its edge.
  add_to_finals(m.add_from_ip_groups(), 9, {{7, 2147483648u}});
  const RemotePings pings(m);

  EXPECT_EQ(pings.find_bridge_to_bridge(BridgeServerID(1), BridgeServerID(2)), 15);
  EXPECT_EQ(pings.find_bridge_to_bridge(BridgeServerID(1), BridgeServerID(3)), kMaxPing);
  // Tables are directional: a ping from 1 to 2 says nothing about 2 to 1.
  EXPECT_EQ(pings.find_bridge_to_bridge(BridgeServerID(2), BridgeServerID(1)), std::nullopt);
  EXPECT_EQ(pings.find_final_to_bridge(FinalServerID(7), BridgeServerID(1)), 30);
  EXPECT_EQ(pings.find_datacenter_to_final(DatacenterID(4000000000u), FinalServerID(7)), 12);
  EXPECT_EQ(pings.find_ip_group_to_final(IpGroupID(9), FinalServerID(7)), kMaxPing);
  // Unsigned source keys: 1 sorts before 4000000000.
  ASSERT_EQ(pings.m_datacenter_to_final.map.size(), 2u);
  EXPECT_EQ(pings.m_datacenter_to_final.map.begin()->first, DatacenterID(1));
  EXPECT_EQ(pings.m_datacenter_to_final.map.rbegin()->first, DatacenterID(4000000000u));
  // Pairs are counted over the targets, not the sources: bridge 1 is one key with two targets.
  EXPECT_EQ(pings.m_bridge_to_bridge.pair_count(), 2u);
}

TEST(RemotePings, OversizedIdsAreLoggedAndSkipped) {
  testing::LogCapture log;
  pb::RemotePings3 m;
  // A source id that does not fit drops its whole entry, so only source 5 remains in the table.
  add_to_bridges(m.add_from_bridges(), 4000000000u, {{2, 15}});
  add_to_bridges(m.add_from_bridges(), 5, {{2, 16}});
  // A target that does not fit drops just its own pair. Bridge 3 comes after the bad one and must
  // still get 13, the ping at its own position, so skipping must not shift the two lists.
  add_to_bridges(m.add_from_finals(), 8, {{1, 10}, {2, 11}, {4000000000u, 12}, {3, 13}});
  add_to_finals(m.add_from_datacenters(), 6, {{3000000000u, 14}, {4, 15}});
  const RemotePings pings(m);

  EXPECT_EQ(pings.m_bridge_to_bridge.map.size(), 1u);
  EXPECT_EQ(pings.find_bridge_to_bridge(BridgeServerID(5), BridgeServerID(2)), 16);
  EXPECT_EQ(pings.m_final_to_bridge.pair_count(), 3u);
  EXPECT_EQ(pings.find_final_to_bridge(FinalServerID(8), BridgeServerID(3)), 13);
  EXPECT_EQ(pings.find_datacenter_to_final(DatacenterID(6), FinalServerID(4)), 15);
  // One line for each dropped item, in the order bridges, final servers, datacenters. The source
  // is named where it could be read, as in "FS #8"; for the first line the source itself was the
  // bad number.
  EXPECT_EQ(
      log.errors(),
      (std::vector<std::string>{
          "Cannot parse ping from bridge to bridge: bad numeric conversion: positive overflow",
          "Cannot parse ping from FS #8 to bridge: bad numeric conversion: positive overflow",
          "Cannot parse ping from Datacenter #6 to FS: bad numeric conversion: positive "
          "overflow"}));
}

TEST(RemotePings, RepeatedSourcesMergeAndRepeatedTargetsKeepTheLaterPing) {
  pb::RemotePings3 m;
  // Target 2 occurs twice in one entry, and 17 replaces 15.
  add_to_bridges(m.add_from_bridges(), 1, {{2, 15}, {3, 20}, {2, 17}});
  // A second entry for source 1 adds to the first one's targets, which leaves 2, 3 and 4: three
  // pairs.
  add_to_bridges(m.add_from_bridges(), 1, {{4, 40}});
  add_to_bridges(m.add_from_bridges(), 4294967295u, {{4, 41}});  // does not fit: skipped
  const RemotePings pings(m);
  ASSERT_EQ(pings.m_bridge_to_bridge.map.size(), 1u);
  EXPECT_EQ(pings.find_bridge_to_bridge(BridgeServerID(1), BridgeServerID(2)), 17);
  EXPECT_EQ(pings.find_bridge_to_bridge(BridgeServerID(1), BridgeServerID(4)), 40);
  EXPECT_EQ(pings.m_bridge_to_bridge.pair_count(), 3u);
}

TEST(RemotePings, ShortPingListIsNotReadPastItsEnd) {
  pb::RemotePings3 m;
  auto* entry = m.add_from_finals();
  entry->set_id(2);
  entry->add_to_bridges__bridge_id(1);
  // Two ids but one ping: bridge 2 has nothing at its position and must be absent, not stored with
  // a ping of 0.
  entry->add_to_bridges__bridge_id(2);
  entry->add_to_bridges__ping(9);
  const RemotePings pings(m);
  EXPECT_EQ(pings.find_final_to_bridge(FinalServerID(2), BridgeServerID(1)), 9);
  EXPECT_EQ(pings.find_final_to_bridge(FinalServerID(2), BridgeServerID(2)), std::nullopt);
}

TEST(BorrowCell, Rules) {
  BorrowCell cell;
  {
    // The guards need names, since a borrow lasts as long as its guard lives. Any number of
    // readers may overlap.
    const auto reader = cell.borrow();
    const auto second_reader = cell.borrow();
    EXPECT_EQ(cell.immutable_count(), 2);
    try {
      // Must throw and leave the writer flag clear; the failure below is reached only if it does
      // not throw.
      cell.borrow_mut();
      ADD_FAILURE();
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(),
                   "Not allowed to take mutable reference when there is an immutable one.");
    }
    EXPECT_FALSE(cell.mutable_taken());
  }
  EXPECT_EQ(cell.immutable_count(), 0);
  {
    const auto writer = cell.borrow_mut();
    // The first turn tries a shared borrow and the second an exclusive one. Both are refused with
    // the same text, and the refused reader must not stay in the count.
    for (int i = 0; i < 2; ++i) {
      try {
        if (i == 0) {
          cell.borrow();
        } else {
          cell.borrow_mut();
        }
        ADD_FAILURE();
      } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Mutable reference has been already taken.");
      }
    }
    EXPECT_EQ(cell.immutable_count(), 0);
  }
  EXPECT_FALSE(cell.mutable_taken());
  const auto reader = cell.borrow();
  EXPECT_EQ(cell.immutable_count(), 1);
}

TEST(RemotePings, ReaderMeetingAHeldMutableBorrowThrows) {
  pb::RemotePings3 m;
  add_to_bridges(m.add_from_bridges(), 1, {{2, 15}});
  RemotePings pings(m);
  // Held until the end of the test, so the shared borrow that the lookup needs is refused.
  const auto writer = pings.m_bridge_to_bridge.cell.borrow_mut();
  EXPECT_THROW(pings.find_bridge_to_bridge(BridgeServerID(1), BridgeServerID(2)), std::logic_error);
}

}  // namespace
}  // namespace libvelquor
