// The library's check of the wire format against the generated parser itself: over a catalogue
// damaged in many ways, check_message refuses exactly the buffers that ParseFromString refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "libvelquor/webservice/proto/protobuf_wire.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"
#include "tests/libvelquor/schema/wire_pieces.h"

namespace libvelquor {
namespace protobuf_wire_test {
namespace pb = Velquor_WebService_Protocol_L2;

using testing::tag;
using testing::varint;

// A catalogue with a message of every kind nested as deep as the schema goes.
pb::InitialData2 sample() {
  pb::InitialData2 m;
  auto* city = m.add_sorted_cities();
  city->set_id(1);
  city->set_name("Berlin");
  city->set_country_code(0x4544);
  auto* dc = m.add_sorted_datacenters();
  dc->set_id(10);
  dc->set_city_id(1);
  for (uint32_t i = 0; i < 5; ++i) {
    dc->add_ranges__subnet(0x0A000000u + (i << 16));
    dc->add_ranges__mask(16);
  }
  dc->add_sorted_bridge_ids(-3);
  dc->set_payload("probe");
  auto* fs = m.add_sorted_finals();
  fs->set_id(100);
  fs->set_country_code("DE");
  fs->add_pings_to_ds()->set_ip_range("10.0.0.0/8");
  auto* bridge = m.add_sorted_bridges();
  bridge->set_id(1);
  bridge->set_ipv4("10.0.0.1");
  bridge->add_pings_to_fs()->set_value(4);
  bridge->add_dual_bridge_routes()->set_fs_id(100);
  auto* app = m.add_sorted_apps();
  app->set_id(500);
  app->mutable_icon()->set_url("u");
  // Repeated numbers sent one element per field: runs of one tag of two bytes.
  for (const int32_t id : {100, 101, 300}) app->add_allowed_fs_ids(id);
  for (const uint32_t id : {10u, 11u, 20000u}) app->add_datacenter_ids(id);
  app->add_excluded_bridge_tiers__id(2);
  app->add_excluded_bridge_tiers__type(pb::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_IF_NOT_BETTER);
  auto* region = app->add_regions();
  region->set_id(1);
  region->add_allowed_fs_ids(100);
  app->add_port_ranges_disallowed_for_expensive_bridges()->set_first(80);
  app->add_ports()->add_port_ranges()->set_last(90);
  auto* pings = m.mutable_remote_pings3()->add_from_bridges();
  pings->set_id(1);
  pings->add_to_bridges__bridge_id(2);
  pings->add_to_bridges__ping(30);
  m.mutable_remote_pings3()->add_from_ip_groups()->add_to_finals__final_id(100);
  auto* community = m.add_sorted_community_servers();
  community->set_id(900);
  community->mutable_thumb()->set_md5("00");
  community->add_ip_group_ids(7);
  community->add_genre_names("g");
  // And runs of one tag of one byte.
  for (const int32_t id : {100, 101, 300}) community->add_allowed_fs_ids(id);
  auto* group = m.add_sorted_ip_groups();
  group->set_id(7);
  group->add_ranges__subnet(0xAC100000u);
  group->add_ranges__mask(12);
  return m;
}

bool parser_accepts(const std::string& bytes) {
  pb::InitialData2 message;
  return message.ParseFromString(bytes);
}

bool check_accepts(const std::string& bytes) {
  return check_message(*pb::InitialData2::descriptor(),
                       reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Pieces that the mutations splice in: the encodings at the parser's limits.
std::vector<std::string> pieces() {
  std::vector<std::string> out = {
      std::string(1, '\0'),
      std::string(9, static_cast<char>(0x80)) + std::string(1, 0x01),
      std::string(10, static_cast<char>(0x80)) + std::string(1, 0x01),
      std::string("\x80\x80\x80\x80\x08", 5),
      std::string("\x80\x80\x80\x80\x07", 5),
      std::string("\xff\xff\xff\xff\x0f", 5),
      tag(40, 3),
      tag(40, 4),
      tag(40, 3) + tag(40, 4),
      tag(2, 3) + tag(2, 4),
      tag(0, 0) + varint(1),
      tag(40, 6),
      tag(40, 7),
      tag(40, 1) + "1234567",
      tag(40, 5) + "123",
      tag(4, 2) + varint(1) + "\x80",
      tag(24, 2) + varint(2) + tag(1, 2),
  };
  std::string deep;
  for (int i = 0; i < 101; ++i) deep += tag(99, 3);
  for (int i = 0; i < 101; ++i) deep += tag(99, 4);
  out.push_back(deep);
  out.push_back(deep.substr(1, deep.size() - 2));
  return out;
}

TEST(ProtobufWire, RefusesExactlyWhatTheGeneratedParserRefuses) {
  const std::string base = sample().SerializeAsString();
  ASSERT_TRUE(parser_accepts(base));
  ASSERT_TRUE(check_accepts(base));
  const std::vector<std::string> splices = pieces();
  std::mt19937 random(20261218);
  int mismatches = 0;
  int refused = 0;
  constexpr int kMutants = 40000;
  for (int i = 0; i < kMutants; ++i) {
    std::string bytes = base;
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = bytes.empty() ? 0 : random() % (bytes.size() + 1);
      switch (random() % 6) {
        case 0:  // one byte changed
          if (at < bytes.size()) bytes[at] = static_cast<char>(random());
          break;
        case 1:  // one bit flipped
          if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
          break;
        case 2:  // cut short
          bytes.resize(at);
          break;
        case 3:  // a slice taken out
          bytes.erase(at, random() % 8);
          break;
        case 4:  // a piece at the parser's limits spliced in
          bytes.insert(at, splices[random() % splices.size()]);
          break;
        case 5:  // a slice of the catalogue repeated elsewhere
          if (!bytes.empty()) {
            const std::size_t from = random() % bytes.size();
            bytes.insert(at, bytes.substr(from, 1 + random() % 24));
          }
          break;
      }
    }
    const bool expected = parser_accepts(bytes);
    if (!expected) ++refused;
    if (check_accepts(bytes) != expected && ++mismatches <= 5) {
      std::string hex;
      for (const unsigned char c : bytes)
        hex += "0123456789abcdef"[c >> 4], hex += "0123456789abcdef"[c & 15];
      ADD_FAILURE() << "parser " << (expected ? "accepts" : "refuses") << " " << hex;
    }
  }
  EXPECT_EQ(mismatches, 0);
  // Both outcomes came up often enough to mean something.
  EXPECT_GT(refused, kMutants / 10);
  EXPECT_LT(refused, kMutants * 9 / 10);
}

TEST(ProtobufWire, LimitsOfTheEncoding) {
  const std::string base = sample().SerializeAsString();
  std::string nested_99;
  std::string nested_100;
  for (int i = 0; i < 99; ++i) nested_99 += tag(99, 3);
  for (int i = 0; i < 99; ++i) nested_99 += tag(99, 4);
  for (int i = 0; i < 100; ++i) nested_100 += tag(99, 3);
  for (int i = 0; i < 100; ++i) nested_100 += tag(99, 4);
  // A bridge (one level down) holding the groups.
  const auto in_bridge = [](const std::string& inside) {
    return tag(4, 2) + varint(inside.size()) + inside;
  };
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"groups 100 deep at the top", nested_99 + tag(98, 3) + tag(98, 4)},
      {"groups 101 deep at the top", nested_100 + tag(98, 3) + tag(98, 4)},
      {"groups 99 deep in a bridge", in_bridge(nested_99)},
      {"groups 100 deep in a bridge", in_bridge(nested_100)},
      {"a packed list that ends in a continuation byte",
       tag(2, 2) + varint(3) + tag(4, 2) + varint(1) + "\x81"},
      {"an empty packed list", tag(2, 2) + varint(2) + tag(4, 2) + varint(0)},
      {"a packed list of a ten-byte varint",
       tag(2, 2) + varint(12) + tag(4, 2) + varint(10) + std::string(9, '\xff') + "\x01"},
      {"a packed list of an eleven-byte varint",
       tag(2, 2) + varint(13) + tag(4, 2) + varint(11) + std::string(10, '\xff') + "\x01"},
      {"a tag of five bytes", base + std::string("\xc0\x82\x80\x80\x7f\x01", 6)},
      {"a length of five bytes below 2^31",
       base + tag(40, 2) + std::string("\x80\x80\x80\x80\x00", 5)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(check_accepts(c.bytes), parser_accepts(c.bytes)) << c.what;
  }
}

// A packed list is whole when each run of continued bytes is at most nine long and the last byte
// ends a varint: at every offset, within and across the sixty-four-byte steps of the check.
TEST(ProtobufWire, PackedListsAtEveryOffset) {
  const auto whole = [](const std::string& list) {
    std::size_t run = 0;
    for (const unsigned char c : list) run = (c & 0x80) != 0 ? run + 1 : 0;
    if (run != 0) return false;
    for (const unsigned char c : list) {
      if ((c & 0x80) != 0) {
        if (++run > 9) return false;
      } else {
        run = 0;
      }
    }
    return true;
  };
  int cases = 0;
  for (std::size_t length = 0; length <= 140; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      for (std::size_t run = 8; run <= 11; ++run) {
        std::string list(length, '\x01');
        for (std::size_t i = at; i < std::min(length, at + run); ++i) list[i] = '\x81';
        const auto* bytes = reinterpret_cast<const uint8_t*>(list.data());
        EXPECT_EQ(check_packed_varints(bytes, list.size()), whole(list))
            << "length " << length << " run " << run << " at " << at;
        ++cases;
      }
    }
  }
  EXPECT_GT(cases, 1000);
}

// A list sent one element per field, taken in one go after its first element, gives the values
// that the walk gives field by field, and the walk goes on from the first field that is not one.
TEST(ProtobufWire, RepeatedVarintsTakenInOneGoAsTheWalkGivesThem) {
  const std::string long_tag_16 = "\x80\x81\x00";  // field 16, wire type 0, in three bytes
  struct Case {
    const char* what;
    uint32_t number;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"one-byte tag", 3, tag(3, 0) + varint(1) + tag(3, 0) + varint(300) + tag(3, 0) + varint(7)},
      {"two-byte tag", 16,
       tag(16, 0) + varint(5) + tag(16, 0) + varint(~uint64_t{0}) + tag(16, 0) + varint(9)},
      {"another field between", 16,
       tag(16, 0) + varint(5) + tag(17, 0) + varint(6) + tag(16, 0) + varint(7)},
      {"the same number packed after", 16,
       tag(16, 0) + varint(5) + tag(16, 2) + varint(2) + varint(6) + varint(7)},
      {"a tag with the same first byte", 16,
       tag(16, 0) + varint(5) + tag(32, 0) + varint(6) + tag(16, 0) + varint(7)},
      {"a tag in a longer form", 16, tag(16, 0) + varint(5) + long_tag_16 + varint(6)},
      {"a value cut short", 16, tag(16, 0) + varint(5) + tag(16, 0) + "\x80"},
      {"a tag with nothing after it", 16, tag(16, 0) + varint(5) + tag(16, 0)},
      {"an eleven-byte value", 16,
       tag(16, 0) + varint(5) + tag(16, 0) + std::string(10, '\x80') + "\x01"},
      {"a field number of three bytes", 5000, tag(5000, 0) + varint(1) + tag(5000, 0) + varint(2)},
  };
  const auto value_of = [](const ProtobufField& field) {
    return field.wire_type == 0 ? field.value : uint64_t{field.length};
  };
  for (const Case& c : cases) {
    std::vector<std::pair<uint32_t, uint64_t>> expected;
    {
      ProtobufFieldWalk walk(c.bytes);
      ProtobufField field;
      while (walk.next(field)) expected.emplace_back(field.number, value_of(field));
    }
    std::vector<std::pair<uint32_t, uint64_t>> taken;
    ProtobufFieldWalk walk(c.bytes);
    ProtobufField field;
    while (walk.next(field)) {
      taken.emplace_back(field.number, value_of(field));
      if (field.number == c.number) {
        walk.take_repeated_varints(field,
                                   [&](uint64_t value) { taken.emplace_back(c.number, value); });
      }
    }
    EXPECT_EQ(taken, expected) << c.what;
  }
}

// The walk over accepted bytes returns every field but groups, with their values as the parser
// reads them.
TEST(ProtobufWire, WalkReturnsTheFieldsButGroups) {
  const std::string bytes = tag(1, 0) + std::string(9, '\xff') + "\x01" + tag(2, 3) + tag(5, 0) +
                            varint(3) + tag(2, 4) + tag(3, 1) + "\x01\x02\x03\x04\x05\x06\x07\x08" +
                            tag(4, 5) + "\x01\x02\x03\x04" + tag(5, 2) + varint(2) + "ab";
  ProtobufFieldWalk walk(bytes);
  ProtobufField field;
  ASSERT_TRUE(walk.next(field));
  EXPECT_EQ(field.number, 1u);
  EXPECT_EQ(field.value, ~uint64_t{0});
  EXPECT_EQ(field.int32(), -1);
  ASSERT_TRUE(walk.next(field));
  EXPECT_EQ(field.number, 3u);
  EXPECT_EQ(field.value, 0x0807060504030201ull);
  ASSERT_TRUE(walk.next(field));
  EXPECT_EQ(field.number, 4u);
  EXPECT_EQ(field.value, 0x04030201u);
  ASSERT_TRUE(walk.next(field));
  EXPECT_EQ(field.number, 5u);
  EXPECT_EQ(field.text(), "ab");
  EXPECT_FALSE(walk.next(field));

  std::vector<int32_t> values;
  ProtobufField packed;
  packed.wire_type = 2;
  const std::string list = varint(1) + std::string(9, '\xff') + "\x01" + varint(300);
  packed.payload = reinterpret_cast<const uint8_t*>(list.data());
  packed.length = static_cast<uint32_t>(list.size());
  append_varints<int32_t>(packed, values);
  EXPECT_EQ(values, (std::vector<int32_t>{1, -1, 300}));
}

}  // namespace protobuf_wire_test
}  // namespace libvelquor
