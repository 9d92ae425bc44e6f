// Records read straight from their bytes against the same records built from the generated
// parser's message: over many damaged and oddly encoded elements, whenever the generated parser
// accepts the bytes, both give the same record and log the same lines.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "catalogue_digest.h"
#include "catalogue_fixture.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/bridge_server.h"
#include "libvelquor/network_map/final_server.h"
#include "libvelquor/network_map/ip_range_set.h"
#include "libvelquor/network_map/record_index.h"
#include "libvelquor/network_map/remote_pings.h"
#include "libvelquor/webservice/proto/protobuf_wire.h"
#include "log_capture.h"
#include "tests/libvelquor/schema/wire_pieces.h"

namespace libvelquor {
namespace record_bytes_test {
namespace pb = Velquor_WebService_Protocol_L2;

// Both bridge readings compare against this one country, so a mismatch in same_country_as_user
// comes from the reading and not from the input.
const VELQUOR_COUNTRY_CODE kUserDE = VELQUOR_COUNTRY_CODE::from_text("DE");

using testing::varint;

// Pieces that the mutations splice in: other encodings of the same fields, repeats, unknown
// fields and values outside the enumerations.
std::vector<std::string> pieces() {
  std::vector<std::string> out;
  // Field numbers 1 to 31 cross a size boundary: tags up to field 15 take one byte, and from field
  // 16 on they take two, so the spliced pieces exercise both lengths.
  for (uint32_t field = 1; field <= 31; ++field) {
    // The value grows with the field: field 1 carries 37, field 4 carries 148, which already needs
    // a two-byte varint, and field 31 carries 1147.
    out.push_back(varint(field << 3) + varint(field * 37));                         // as a varint
    // Nine bytes of seven set bits plus a final 1 make 64 set bits, the longest varint allowed. A
    // 32-bit field has to cut it down, which gives -1 when signed.
    out.push_back(varint(field << 3) + std::string(9, '\xff') + "\x01");            // ten bytes
    // The declared length of 2 holds because field and 7 each fit in one varint byte. Raising the
    // loop's limit past 127 would make the length wrong.
    out.push_back(varint(field << 3 | 2) + varint(2) + varint(field) + varint(7));  // packed
    // The same three bytes mean different things by field type: a string gets DE1, a packed number
    // list gets 68, 69 and 49, and a nested message meets a stray end-of-group tag for field 8.
    out.push_back(varint(field << 3 | 2) + varint(3) + "DE1");                      // a text
    // The end tag must carry the same field number as the start tag, or the generated parser
    // rejects the whole message.
    out.push_back(varint(field << 3 | 3) + varint(field << 3 | 4));  // an empty group
    out.push_back(varint(field << 3 | 5) + "\x01\x02\x03\x04");      // fixed32
  }
  // The six bytes set field 1 to 5, field 3 to 9 and field 4 to 1 inside the nested message.
  out.push_back(varint(24 << 3 | 2) + varint(6) + "\x08\x05\x18\x09\x20\x01");  // a region
  out.push_back(varint(30 << 3 | 2) + varint(4) + "\x08\x07\x12\x00");          // an info port
  out.push_back(varint(14 << 3 | 2) + varint(3) + "\x12\x01z");                 // an icon
  return out;
}

// `count` variants of `base`: bytes changed, cut, removed, repeated and spliced with pieces.
std::vector<std::string> mutants(const std::string& base, int count, uint32_t seed) {
  const std::vector<std::string> splices = pieces();
  // The standard fixes the output of mt19937, and the code reduces it with % instead of a library
  // distribution, so a seed gives the same variants on each run and a failure can be repeated.
  std::mt19937 random(seed);
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) {
    std::string bytes = base;
    // One to four edits are applied in turn to the same string, so a later edit can damage a piece
    // that an earlier one spliced in.
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
      // The extra 1 lets an edit fall at the very end, where an insert appends. It also keeps the
      // divisor above zero once a cut has left the string empty.
      const std::size_t at = random() % (bytes.size() + 1);
      switch (random() % 5) {
        case 0:
          // Position size() is valid for the other edits but has no byte to overwrite, so this
          // edit then changes nothing.
          if (at < bytes.size()) bytes[at] = static_cast<char>(random());
          break;
        case 1:
          bytes.resize(at);
          break;
        case 2:
          // Removes zero to five bytes; erase stops at the end of the string by itself, and at
          // never exceeds the size, which would throw.
          bytes.erase(at, random() % 6);
          break;
        case 3:
        // Two of the five cases splice, so about 40% of the edits add a piece and about 20% go to
        // each of the other three.
        case 4:
          bytes.insert(at, splices[random() % splices.size()]);
          break;
      }
    }
    out.push_back(std::move(bytes));
  }
  return out;
}

// Accepts bytes only if the generated parser takes them and check_message, walking the same bytes
// by the descriptor, agrees. The check is skipped when parsing has already failed. On success,
// message holds the parsed form that the callers compare against.
template <typename Message>
bool parses(const std::string& bytes, Message& message) {
  return message.ParseFromString(bytes) &&
         check_message(*Message::descriptor(), reinterpret_cast<const uint8_t*>(bytes.data()),
                       bytes.size());
}

// Turns a refusal into text as well, with its code and wording, so two readings agree only if they
// fail in the same way or build records that print alike.
template <typename T>
std::string outcome(const Result<T>& read, const std::function<std::string(const T&)>& text) {
  if (const Error* error = std::get_if<Error>(&read)) {
    return fmt::format("error {} {}", error->code(), error->view());
  }
  return text(std::get<T>(read));
}

// Only what is printed here is compared, so a new field of the record needs a place in this text.
// The quotes keep empty strings visible, and printing the continent as a number shows values that
// have no enumerator.
std::string final_text(const FinalServer& fs) {
  return fmt::format("{} '{}' '{}' '{}' '{}' {} {} '{}'", fs.id.value(), fs.alias, fs.name,
                     fs.country_code, fs.group_alias, static_cast<int>(fs.continent),
                     fs.can_proxify_ipv6, fs.git_branch);
}

// As with final servers, a field missing from this text can differ unnoticed. The base message in
// the bridge test also fills lists that are not printed here.
std::string bridge_text(const BridgeServer& b) {
  return fmt::format("{} '{}' {} tcp={} udp={} high={} {}{} {} tier={} same={} '{}' '{}'",
                     b.id.value(), b.name, b.address_to_string(), b.tcp_port.value(),
                     b.udp_port.value(), b.high_udp_port.value(), b.country_code[0],
                     b.country_code[1], static_cast<int>(b.continent), b.tier_id,
                     b.same_country_as_user, b.group_alias, b.git_branch);
}

// Both readings of every accepted mutant agree, and enough mutants were accepted to mean
// something.
template <typename Message>
void expect_both_readings_agree(const std::string& base,
                                const std::function<std::string(const Message&)>& from_message,
                                const std::function<std::string(const std::string&)>& from_bytes) {
  int accepted = 0;
  int disagreements = 0;
  for (const std::string& bytes : mutants(base, 20000, 99)) {
    Message message;
    // Rejected variants have no parsed message to serve as reference, so nothing is checked about
    // how the byte reading treats them.
    if (!parses(bytes, message)) continue;
    ++accepted;
    // A fresh capture for each variant keeps lines logged for one from counting against the next.
    testing::LogCapture log;
    std::string expected = from_message(message);
    // Lines are appended in the order they were logged, so a different order or a repeated line
    // counts as a disagreement too.
    for (const std::string& line : log.errors()) expected += "\n" + line;
    // Without this, the second reading would be charged with the lines of the first.
    log.clear();
    std::string actual = from_bytes(bytes);
    for (const std::string& line : log.errors()) actual += "\n" + line;
    // The counter moves only on a mismatch, and the text is printed for the first three. With ten
    // mismatches, three are shown and the check after the loop reports 10.
    if (actual != expected && ++disagreements <= 3) {
      ADD_FAILURE() << "from the message:\n" << expected << "\nfrom the bytes:\n" << actual;
    }
  }
  EXPECT_EQ(disagreements, 0);
  // If nearly all variants were rejected, the loop would pass without comparing much. More than
  // 1000 of the 20000 must get through.
  EXPECT_GT(accepted, 1000);
}

TEST(RecordBytes, FinalServerAsFromTheParsedMessage) {
  pb::FinalServer m = testing::fixture_final(100, "DE");
  m.set_group_alias("eu");
  m.set_can_proxify_ipv6(true);
  m.set_git_branch("main");
  m.add_pings_to_ds()->set_ping(5);
  expect_both_readings_agree<pb::FinalServer>(
      m.SerializeAsString(),
      [](const pb::FinalServer& message) {
        // The record type is spelled out because it cannot be deduced from a plain function passed
        // where a std::function is expected.
        return outcome<FinalServer>(final_server_from_message(message), final_text);
      },
      [](const std::string& bytes) {
        return outcome<FinalServer>(final_server_from_bytes(bytes.data(), bytes.size()),
                                    final_text);
      });
}

TEST(RecordBytes, BridgeAsFromTheParsedMessage) {
  pb::BridgeServer m = testing::fixture_bridge(3, "10.0.0.3", "BR");
  m.set_ipv6("2001:db8::3");
  m.set_high_udp_port(27500);
  m.set_tier_id(2);
  m.set_group_alias("sa");
  m.set_git_branch("main");
  // bridge_text prints neither of these two lists. They put nested messages into the bytes, so
  // edits also land inside elements that the reading has to get past.
  m.add_pings_to_fs()->set_value(7);
  m.add_dual_bridge_routes()->set_fs_id(100);
  expect_both_readings_agree<pb::BridgeServer>(
      m.SerializeAsString(),
      [](const pb::BridgeServer& message) {
        return outcome<BridgeServer>(bridge_server_from_message(message, kUserDE), bridge_text);
      },
      [](const std::string& bytes) {
        return outcome<BridgeServer>(bridge_server_from_bytes(bytes.data(), bytes.size(), kUserDE),
                                     bridge_text);
      });
}

TEST(RecordBytes, ApplicationAsFromTheParsedMessage) {
  FinalServerMap finals;
  // Besides 100 and 101, which the message names, the map holds 5 and 7, small values that the
  // spliced pieces carry, so spliced ids can also find an entry.
  for (const int32_t id : {5, 7, 100, 101}) {
    finals[FinalServerID(id)] = std::make_shared<FinalServer>();
    finals[FinalServerID(id)]->id = FinalServerID(id);
  }
  DatacenterMap datacenters;
  for (const int32_t id : {7, 10, 11}) {
    datacenters[DatacenterID(id)] =
        testing::shared_datacenter(testing::fixture_datacenter(id, 1, "10.0.0.0", 8));
  }
  // Both readings share these two indexes, so ids are looked up in the same tables either way.
  const FinalServerIndex final_index(finals);
  const DatacenterIndex datacenter_index(datacenters);

  pb::App m;
  m.set_id(500);
  m.set_category("Game");
  m.set_name("Game");
  m.set_tag("game");
  m.set_protocol(pb::APP_PROTOCOL_UDP);
  m.mutable_icon()->set_url("https://icons.test/500.png");
  m.mutable_icon()->set_md5("00ff");
  m.set_proxy_rules("include 10.0.0.0/8;");
  m.set_send_direct_rtt(true);
  m.set_created_at_timestamp(1700000000);
  m.set_use_datacenter_ip_to_measure_ping(true);
  m.set_measure_quality(true);
  m.add_allowed_fs_ids(100);
  // No final server 99 is in the map, so even the unedited message contains an id whose lookup
  // misses.
  m.add_allowed_fs_ids(99);
  m.add_datacenter_ids(10);
  m.add_excluded_bridge_tiers__id(2);
  m.add_excluded_bridge_tiers__type(pb::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_IF_NOT_BETTER);
  auto* region = m.add_regions();
  region->set_id(1);
  region->set_name("Europe");
  region->set_continent(pb::CONTINENT_EUROPE);
  region->add_allowed_fs_ids(101);
  region->add_datacenter_ids(11);
  auto* range = m.add_port_ranges_disallowed_for_expensive_bridges();
  range->set_first(27000);
  range->set_last(27100);
  m.add_ports_disallowed_for_expensive_bridges(443);
  auto* port = m.add_ports();
  port->set_protocol(pb::App::InfoPort::APP_INFO_PORT_PROTOCOL_UDP);
  // Only first is set, so the bytes hold a range with no last.
  port->add_port_ranges()->set_first(3074);
  expect_both_readings_agree<pb::App>(
      m.SerializeAsString(),
      [&](const pb::App& message) {
        return testing::describe_app(App(&message, final_index, datacenter_index));
      },
      [&](const std::string& bytes) {
        return testing::describe_app(
            App::from_bytes(bytes.data(), bytes.size(), final_index, datacenter_index));
      });
}

TEST(RecordBytes, RemotePingsAsFromTheParsedMessage) {
  pb::RemotePings3 m;
  auto* bridge = m.add_from_bridges();
  bridge->set_id(1);
  // Ids and pings are parallel lists matched by position: here bridge 1 reaches bridge 3 with 80.
  // Edits can leave the two lists with different lengths.
  bridge->add_to_bridges__bridge_id(3);
  bridge->add_to_bridges__ping(80);
  auto* final = m.add_from_finals();
  final->set_id(100);
  final->add_to_bridges__bridge_id(1);
  final->add_to_bridges__ping(12);
  auto* datacenter = m.add_from_datacenters();
  // This id is above 2147483647, the largest signed 32-bit number. A reading that went through
  // int32_t would turn it into -1294967296.
  datacenter->set_id(3000000000u);
  datacenter->add_to_finals__final_id(101);
  datacenter->add_to_finals__ping(30);
  auto* group = m.add_from_ip_groups();
  group->set_id(7);
  group->add_to_finals__final_id(102);
  group->add_to_finals__ping(9);
  expect_both_readings_agree<pb::RemotePings3>(
      m.SerializeAsString(),
      [](const pb::RemotePings3& message) {
        return testing::describe_remote_pings(RemotePings(message));
      },
      [](const std::string& bytes) {
        // The argument's type picks the constructor: a string_view is read as bytes, a
        // RemotePings3 as the parsed message.
        return testing::describe_remote_pings(RemotePings(std::string_view(bytes)));
      });
}

// The ranges that the parsed lists make, as text.
template <typename Message>
std::string ranges_of_lists(const Message& message) {
  uint32_t lower = 0;
  uint32_t upper = 0;
  IpRangeSet ranges;
  const std::vector<uint32_t> networks(message.ranges__subnet().begin(),
                                       message.ranges__subnet().end());
  const std::vector<uint32_t> prefixes(message.ranges__mask().begin(),
                                       message.ranges__mask().end());
  // A prefix that the builder refuses gives a text of its own, so a record that was built from
  // such a list does not pass as equal.
  if (build_ip_range_set(networks, prefixes, lower, upper, ranges) != 0) return "bad prefix";
  return testing::describe_ranges(lower, upper, ranges);
}

// Every variant of `base` that the generated parser accepts and `read` builds: `compare` gets
// the record and the parsed message. Returns how many were built.
template <typename Message, typename Record, typename Compare>
int for_each_built_variant(const Message& base, uint32_t seed,
                           Result<Record> (*read)(const void*, std::size_t, IpRangeArena*),
                           Compare compare) {
  int built = 0;
  for (const std::string& bytes : mutants(base.SerializeAsString(), 6000, seed)) {
    Message message;
    if (!parses(bytes, message)) continue;
    const Result<Record> record = read(bytes.data(), bytes.size(), nullptr);
    // Refusals are passed over here, not compared. The callers therefore check the returned count,
    // since compare would never run if read refused everything.
    if (!std::holds_alternative<Record>(record)) continue;
    ++built;
    compare(std::get<Record>(record), message);
  }
  return built;
}

// A datacenter's and an IP group's lists, however they are encoded, are those of the parsed
// message: the ranges built from the parsed lists, and the bridge ids, equal what the reading made
// of the bytes.
TEST(RecordBytes, RangeListsAsTheParsedListsHoldThem) {
  pb::DataCenter dc = testing::fixture_datacenter(10, 1, "10.0.0.0", 8);
  dc.add_ranges__subnet(testing::ipv4_number("192.168.0.0"));
  dc.add_ranges__mask(24);
  dc.add_sorted_bridge_ids(4);
  EXPECT_GT(for_each_built_variant(
                dc, 7, &Datacenter::read,
                [](const Datacenter& got, const pb::DataCenter& message) {
                  EXPECT_EQ(testing::describe_ranges(got.lower_bound, got.upper_bound, got.ranges),
                            ranges_of_lists(message));
                  // Comparing vectors also checks order and repeats, so ids given partly packed
                  // and partly one by one must come out in the order of the bytes.
                  EXPECT_EQ(got.sorted_bridge_ids,
                            std::vector<int32_t>(message.sorted_bridge_ids().begin(),
                                                 message.sorted_bridge_ids().end()));
                }),
            500);
  EXPECT_GT(for_each_built_variant(
                testing::fixture_ip_group(7, "172.16.0.0", 12), 8, &IpGroup::read,
                [](const IpGroup& got, const pb::IpGroup& message) {
                  EXPECT_EQ(got.id.value(), message.id());
                  EXPECT_EQ(testing::describe_ranges(got.lower_bound, got.upper_bound, got.ranges),
                            ranges_of_lists(message));
                }),
            500);
}

}  // namespace record_bytes_test
}  // namespace libvelquor
