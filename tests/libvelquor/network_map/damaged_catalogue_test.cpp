// Damaged and oddly encoded catalogues: what the reading refuses, what it reports first, and what
// it builds from what it accepts. The expected outcomes are those of reading the catalogue with
// the generated parser first: the codes, texts, log lines and records must not change with the
// way the bytes are read.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "catalogue_digest.h"
#include "catalogue_fixture.h"
#include "libvelquor/base/error_codes.h"
#include "libvelquor/network_map/initial_data.h"
#include "libvelquor/network_map/remote_pings.h"
#include "log_capture.h"
#include "tests/libvelquor/schema/wire_pieces.h"

namespace libvelquor {
namespace damaged_catalogue_test {
namespace pb = Velquor_WebService_Protocol_L2;
using testing::append_element;

// Used for every reading. The digest prints same_country_as_user for each bridge, so the stored
// fingerprints hold for this country only.
const VELQUOR_COUNTRY_CODE kUserDE = VELQUOR_COUNTRY_CODE::from_text("DE");

// Raw pieces of the wire format.
using testing::tag;
using testing::varint;
// Tag, length and payload in one string: element(63, "x") is FA 03 01 78.
std::string element(uint32_t field, const std::string& payload) {
  std::string out;
  append_element(out, field, payload);
  return out;
}
// A varint that takes `bytes` bytes for `value` (padded with continued groups of zero bits).
std::string long_varint(uint64_t value, std::size_t bytes) {
  std::string out;
  // Every byte but the last carries the continuation bit, even once the value has run out: 1 in
  // three bytes is 81 80 00. The value must fit in seven bits per byte, as higher bits are lost.
  // Comparing i + 1 avoids wrapping around when bytes is 0.
  for (std::size_t i = 0; i + 1 < bytes; ++i) {
    out += static_cast<char>(0x80 | (value & 0x7f));
    value >>= 7;
  }
  out += static_cast<char>(value & 0x7f);
  return out;
}
// `depth` groups of field 99 nested in one another.
std::string nested_groups(int depth) {
  std::string out;
  // Wire type 3 opens a group and 4 closes it. All groups share one field number, so each closing
  // tag matches the innermost open group.
  for (int i = 0; i < depth; ++i) out += tag(99, 3);
  for (int i = 0; i < depth; ++i) out += tag(99, 4);
  return out;
}

// The fixture catalogue with every field its records read set somewhere.
pb::InitialData2 rich_catalogue() {
  pb::InitialData2 m = testing::small_catalogue();
  pb::DataCenter* dc = m.mutable_sorted_datacenters(0);
  dc->set_ipv4(0x0100000A);
  dc->set_protocol(pb::INTERNET_PROTOCOL_UDP);
  dc->set_port(27015);
  dc->set_payload("probe");
  dc->set_alias("berlin-1");
  // The fixture already listed bridge 1, so the list becomes 1, 1, 3 and holds a duplicate.
  dc->add_sorted_bridge_ids(1);
  dc->add_sorted_bridge_ids(3);
  pb::FinalServer* fs = m.mutable_sorted_finals(0);
  fs->set_group_alias("eu");
  fs->set_can_proxify_ipv6(true);
  fs->set_git_branch("main");
  fs->add_pings_to_ds()->set_ping(5);
  pb::BridgeServer* bridge = m.mutable_sorted_bridges(2);
  bridge->set_high_udp_port(27500);
  bridge->set_tier_id(2);
  bridge->set_group_alias("sa");
  bridge->set_git_branch("main");
  bridge->set_has_ddos_protection(true);
  bridge->add_pings_to_fs()->set_value(7);
  bridge->add_dual_bridge_routes()->set_fs_id(100);
  bridge->set_ports("1-2");
  pb::App* app = m.mutable_sorted_apps(0);
  app->set_name("Game");
  app->set_tag("game");
  app->set_protocol(pb::APP_PROTOCOL_UDP);
  app->mutable_icon()->set_url("https://icons.test/500.png");
  app->mutable_icon()->set_md5("00ff");
  app->set_proxy_rules("include 10.0.0.0/8;");
  app->set_send_direct_rtt(true);
  app->set_created_at_timestamp(1700000000);
  app->set_use_datacenter_ip_to_measure_ping(true);
  app->set_measure_quality(true);
  app->add_range_ids(4);
  app->add_excluded_bridge_tier_ids(9);
  // Tier ids and types are parallel lists of equal length here: tier 2 gets the first type and
  // tier 3 the second. Unequal lengths make the reader ignore them all, which a case below relies
  // on.
  app->add_excluded_bridge_tiers__id(2);
  app->add_excluded_bridge_tiers__type(pb::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_IF_NOT_BETTER);
  app->add_excluded_bridge_tiers__id(3);
  app->add_excluded_bridge_tiers__type(pb::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_COMPLETELY);
  pb::App::Region* region = app->add_regions();
  region->set_id(1);
  region->set_name("Europe");
  region->set_continent(pb::CONTINENT_EUROPE);
  region->add_allowed_fs_ids(100);
  region->add_datacenter_ids(11);
  // This region has neither a name nor targets, so the digest also covers a region with empty
  // parts.
  pb::App::Region* other = app->add_regions();
  other->set_id(2);
  other->set_continent(pb::CONTINENT_ASIA);
  auto* expensive = app->add_port_ranges_disallowed_for_expensive_bridges();
  expensive->set_first(27000);
  expensive->set_last(27100);
  // 70000 does not fit in a port, so this range is logged and left out while 27000-27100 is kept.
  // The single port 80000 below meets the same end beside 443, which gives two of the lines in
  // rich_logs.
  app->add_port_ranges_disallowed_for_expensive_bridges()->set_first(70000);
  app->add_ports_disallowed_for_expensive_bridges(443);
  app->add_ports_disallowed_for_expensive_bridges(80000);
  pb::App::InfoPort* port = app->add_ports();
  port->set_protocol(pb::App::InfoPort::APP_INFO_PORT_PROTOCOL_UDP);
  // A range with only its first end set, next to one with both, so the digest shows an absent end
  // as -1.
  port->add_port_ranges()->set_first(3074);
  auto* both = port->add_port_ranges();
  both->set_first(4000);
  both->set_last(4010);
  // An info port without protocol or ranges; the digest writes its protocol as -1.
  app->add_ports()->set_type("voice");
  app->set_has_overlay(true);
  app->set_url_scheme("game://");
  pb::CommunityServer* community = m.mutable_sorted_community_servers(0);
  community->set_name("Community");
  community->mutable_thumb()->set_url("https://thumbs.test/900.png");
  community->add_genre_names("shooter");
  community->add_ip_group_ids(7);
  auto* from_final = m.mutable_remote_pings3()->add_from_finals();
  from_final->set_id(100);
  from_final->add_to_bridges__bridge_id(1);
  from_final->add_to_bridges__ping(12);
  from_final->add_to_bridges__bridge_id(3);
  // A ping above the range of int32_t leaves no error line in rich_logs, and neither does the
  // datacenter id of 3000000000 below.
  from_final->add_to_bridges__ping(4000000000u);
  auto* from_datacenter = m.mutable_remote_pings3()->add_from_datacenters();
  from_datacenter->set_id(3000000000u);
  from_datacenter->add_to_finals__final_id(101);
  from_datacenter->add_to_finals__ping(30);
  auto* from_group = m.mutable_remote_pings3()->add_from_ip_groups();
  from_group->set_id(7);
  from_group->add_to_finals__final_id(102);
  from_group->add_to_finals__ping(9);
  // As a final server id 3000000000 does not fit, which gives the last line of rich_logs. The
  // entry for 102 before it is unaffected.
  from_group->add_to_finals__final_id(3000000000u);
  from_group->add_to_finals__ping(9);
  return m;
}

std::string rich() { return rich_catalogue().SerializeAsString(); }

// The rich catalogue with element `index` of the repeated field `field` replaced by `payload`
// (the other elements in their places), or with `payload` appended as a new element when there
// is no such element.
std::string with_element(uint32_t field, int index, const std::string& payload) {
  const pb::InitialData2 m = rich_catalogue();
  const google::protobuf::Descriptor* type = m.GetDescriptor();
  const auto* reflection = m.GetReflection();
  std::string out;
  bool replaced = false;
  // Walks the fields in the order in which the message type declares them and writes each one by
  // hand, so that a payload that does not parse can be put in too. This works only while every
  // field of InitialData2 is a message, since GetRepeatedMessage and GetMessage do not accept
  // other types.
  for (int f = 0; f < type->field_count(); ++f) {
    const auto* descriptor = type->field(f);
    const auto number = static_cast<uint32_t>(descriptor->number());
    if (descriptor->is_repeated()) {
      for (int i = 0; i < reflection->FieldSize(m, descriptor); ++i) {
        const std::string bytes =
            reflection->GetRepeatedMessage(m, descriptor, i).SerializeAsString();
        if (number == field && i == index) {
          out += element(number, payload);
          replaced = true;
        } else {
          out += element(number, bytes);
        }
      }
    } else if (reflection->HasField(m, descriptor)) {
      // A singular field is written as it is and never marked as replaced. For field 6, the remote
      // pings, the payload is therefore appended as a second occurrence, and a parser merges the
      // two: with_element(6, 0, pings) holds every ping entry twice.
      out += element(number, reflection->GetMessage(m, descriptor).SerializeAsString());
    }
  }
  // Also reached when index is past the last element of a repeated field, which adds one more
  // element.
  if (!replaced) out += element(field, payload);
  return out;
}

// One element of the rich catalogue, serialized.
template <typename Message>
std::string bytes_of(const Message& message) {
  return message.SerializeAsString();
}

// The remote pings and community servers that the catalogue hands on, as text.
std::string describe_handed_on(const VELQUOR_INITIAL_DATA& record) {
  std::string text;
  if (record.remote_pings3) {
    // Building RemotePings is what logs the ids that do not fit, so this function affects the
    // captured log as well as the text.
    text += testing::describe_remote_pings(RemotePings(*record.remote_pings3));
  } else {
    text += "no remote pings\n";
  }
  for (const std::string& bytes : record.community_servers) {
    pb::CommunityServer server;
    // The line below is written in either case, with whatever the failed parse left in the
    // message.
    if (!server.ParseFromString(bytes)) text += "community server that does not parse\n";
    text += fmt::format("community {} {} '{}' thumb={} '{}' genres={}\n", server.id(),
                        server.original_app_id(), server.name(), server.has_thumb(),
                        server.thumb().url(), server.genre_names_size());
  }
  return text;
}

// Both lists are copies, so rich_logs stays unchanged for the other cases. The extra lines go
// last, in the order in which they are logged.
std::vector<std::string> with(std::vector<std::string> lines, std::vector<std::string> more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// One input with everything that is compared after reading it. A code of 0 means that the reading
// succeeds. The bytes come from a std::function because many lambdas carry copies of serialized
// parts, which a plain function pointer could not hold.
struct Case {
  const char* name;
  std::function<std::string()> bytes;
  int code;
  const char* raised;             // reason of a record that ended the reading, else empty
  std::vector<std::string> logs;  // every error line, in order
  uint64_t records;               // fingerprint of describe() of what was built
};

// Each case pins the code, the reason, the error lines and the records together. A bridge that
// cannot be built is logged and skipped, and the reading goes on; a datacenter, an IP group or a
// final server that cannot be built ends the reading with a reason that the caller gets. A reading
// that fails must leave no records, even when good elements came before the fault.
TEST(DamagedCatalogue, RefusalsFirstFailuresAndRecordsAsTheGeneratedParserGivesThem) {
  const pb::InitialData2 m = rich_catalogue();
  // Cases append fields to these bytes. In the wire format a later single value replaces an
  // earlier one, repeated values are added to the list, and embedded messages are merged. So dc0
  // followed by field 8 with 70000 is datacenter 10 with nothing but its game ping port changed.
  const std::string dc0 = bytes_of(m.sorted_datacenters(0));
  const std::string dc1 = bytes_of(m.sorted_datacenters(1));
  const std::string fs0 = bytes_of(m.sorted_finals(0));
  const std::string bridge0 = bytes_of(m.sorted_bridges(0));
  const std::string bridge2 = bytes_of(m.sorted_bridges(2));
  const std::string app0 = bytes_of(m.sorted_apps(0));
  const std::string city0 = bytes_of(m.sorted_cities(0));
  const std::string group0 = bytes_of(m.sorted_ip_groups(0));
  const std::string pings = bytes_of(m.remote_pings3());
  const std::string community = bytes_of(m.sorted_community_servers(0));
  // A datacenter without a city parses but cannot be built. Put before a second fault, it shows
  // which one is reported: a malformed element anywhere later wins with code 5, and so does a
  // group at the top with code 21.
  pb::DataCenter no_city = m.sorted_datacenters(0);
  no_city.clear_city_id();
  const std::string dc_no_city = bytes_of(no_city);
  // What reading the rich catalogue logs, and the fingerprints of nothing built and of the rich
  // catalogue's records.
  const std::vector<std::string> rich_logs = {
      "Cannot construct bridge: Cannot detect continent by country code",
      "[App #500] FS #99 not found",
      "[App #500] Datacenter #77 not found",
      "[App #500] Cannot parse expensive port range: bad numeric conversion: positive overflow",
      "[App #500] Cannot parse expensive port: bad numeric conversion: positive overflow",
      "Cannot parse ping from IpGroup #7 to FS: bad numeric conversion: positive overflow"};
  // The only line of a refusal. None about a single bridge or application comes before it, so the
  // wire format of the whole input has to be judged before records may log anything.
  const std::vector<std::string> refused = {"Cannot deserialize initial data (protobuf parser)"};
  // This is the start value of fingerprint() in hex, the hash of an empty text: describe() wrote
  // nothing, and nothing was handed on.
  constexpr uint64_t kNothing = 0x14650fb0739d0383ull;
  // Depends on the digest's wording, on both fixture catalogues and on kUserDE, and has to be
  // computed anew when one of them changes.
  constexpr uint64_t kRich = 0x3a7719033c6d5599ull;
  // Field 40 is unknown to the records, so a well-formed one leaves the logs and kRich as they
  // are, while a malformed one spoils the whole input. The limits are tested from both sides: ten
  // bytes for a varint, five for a tag. Groups may nest 99 deep in a bridge but not 100, since the
  // bridge itself takes one of the parser's 100 levels.
  const std::vector<Case> cases = {
      {"rich catalogue as it stands", [] { return rich(); }, 0, "", rich_logs, kRich},
      // Wire format the generated parser refuses.
      {"cut inside the last element",
       [] {
         // The last element's length now promises three bytes more than remain.
         const std::string b = rich();
         return b.substr(0, b.size() - 3);
       },
       5, "", refused, kNothing},
      {"cut inside a tag", [] { return rich() + std::string(1, static_cast<char>(0x80)); }, 5, "",
       refused, kNothing},
      {"varint of eleven bytes", [] { return rich() + tag(40, 0) + long_varint(1, 11); }, 5, "",
       refused, kNothing},
      {"varint of ten bytes", [] { return rich() + tag(40, 0) + long_varint(1, 10); }, 0, "",
       rich_logs, kRich},
      {"varint of ten bytes with a high last byte",
       [] {
         // Nine bytes already carry 63 bits, so only the lowest bit of the tenth can count. The
         // other bits set in 0x7f are dropped, not refused.
         return rich() + tag(40, 0) + std::string(9, static_cast<char>(0xff)) +
                std::string(1, 0x7f);
       },
       0, "", rich_logs, kRich},
      {"tag of six bytes", [] { return rich() + long_varint(40 << 3, 6) + varint(1); }, 5, "",
       refused, kNothing},
      {"tag of five bytes", [] { return rich() + long_varint(40 << 3, 5) + varint(1); }, 0, "",
       rich_logs, kRich},
      {"tag of five bytes with a high last byte",
       [] { return rich() + std::string("\xc0\x82\x80\x80\x7f") + varint(1); }, 0, "", rich_logs,
       kRich},
      {"tag byte zero", [] { return rich() + std::string(1, '\0'); }, 5, "", refused, kNothing},
      {"field number zero", [] { return rich() + tag(0, 2) + varint(0); }, 5, "", refused,
       kNothing},
      {"wire type 6", [] { return rich() + tag(40, 6); }, 5, "", refused, kNothing},
      {"wire type 7", [] { return rich() + tag(40, 7); }, 5, "", refused, kNothing},
      {"end of group with none open", [] { return rich() + tag(40, 4); }, 5, "", refused, kNothing},
      {"group left open", [] { return rich() + tag(40, 3) + tag(1, 0) + varint(5); }, 5, "",
       refused, kNothing},
      {"group closed by another field number", [] { return rich() + tag(40, 3) + tag(41, 4); }, 5,
       "", refused, kNothing},
      {"length of six bytes", [] { return rich() + tag(40, 2) + long_varint(0, 6); }, 5, "",
       refused, kNothing},
      {"length of 2^31", [] { return rich() + tag(40, 2) + std::string("\x80\x80\x80\x80\x08"); },
       5, "", refused, kNothing},
      {"length past the end", [] { return rich() + tag(40, 2) + varint(9) + "abc"; }, 5, "",
       refused, kNothing},
      {"fixed64 past the end", [] { return rich() + tag(40, 1) + "abc"; }, 5, "", refused,
       kNothing},
      {"fixed32 past the end", [] { return rich() + tag(40, 5) + "ab"; }, 5, "", refused, kNothing},
      {"datacenter list cut inside a varint",
       [=] { return with_element(2, 0, dc0 + tag(4, 2) + varint(2) + "\x81\x82"); }, 5, "", refused,
       kNothing},
      {"datacenter list with a varint of eleven bytes",
       [=] { return with_element(2, 0, dc0 + tag(11, 2) + varint(11) + long_varint(1, 11)); }, 5,
       "", refused, kNothing},
      {"application list cut inside a varint",
       [=] { return with_element(5, 0, app0 + tag(16, 2) + varint(1) + "\x81"); }, 5, "", refused,
       kNothing},
      {"region that is not a message",
       [=] { return with_element(5, 0, app0 + element(24, "\x0a")); }, 5, "", refused, kNothing},
      {"bridge ping that is not a message",
       [=] { return with_element(4, 0, bridge0 + element(9, "\x07")); }, 5, "", refused, kNothing},
      {"remote pings that are not a message",
       [=] { return with_element(6, 0, pings + "\x0a\x05"); }, 5, "", refused, kNothing},
      {"community server that is not a message",
       [=] { return with_element(7, 0, community + "\x08"); }, 5, "", refused, kNothing},
      {"a bad community server after a bad datacenter",
       [=] { return with_element(2, 0, dc_no_city) + element(7, "\x08"); }, 5, "", refused,
       kNothing},
      {"a bad community server after a datacenter with a bad game ping port",
       [=] { return with_element(2, 0, dc0 + tag(8, 0) + varint(70000)) + element(7, "\x08"); }, 5,
       "", refused, kNothing},
      {"groups nested 99 deep in a bridge",
       [=] { return with_element(4, 0, bridge0 + nested_groups(99)); }, 0, "", rich_logs, kRich},
      {"groups nested 100 deep in a bridge",
       [=] { return with_element(4, 0, bridge0 + nested_groups(100)); }, 5, "", refused, kNothing},
      {"an oversized length in a final server",
       [=] { return with_element(3, 0, fs0 + tag(2, 2) + varint(200)); }, 5, "", refused, kNothing},
      // What the generated parser keeps and the library's own readers refuse.
      {"a group at the top",
       [] { return rich() + tag(40, 3) + tag(40, 4); },
       21,
       "",
       {"Cannot parse initial data"},
       kNothing},
      {"a group at the top after a bad datacenter",
       [=] { return with_element(2, 0, dc_no_city) + tag(40, 3) + tag(40, 4); },
       21,
       "",
       {"Cannot parse initial data"},
       kNothing},
      {"a group in a datacenter",
       [=] { return with_element(2, 0, tag(40, 3) + tag(40, 4) + dc0); },
       21,
       "Cannot create datacenter #10: Cannot parse datacenter: Not supported",
       {},
       kNothing},
      {"a datacenter with a bad game ping port after the applications",
       [=] { return rich() + element(2, dc1 + tag(8, 0) + varint(70000)); },
       112,
       "Cannot create datacenter #11: Cannot parse datacenter: Bad narrowing conversion",
       {"Cannot construct bridge: Cannot detect continent by country code",
        "[App #500] FS #99 not found", "[App #500] Datacenter #77 not found",
        "[App #500] Cannot parse expensive port range: bad numeric conversion: positive overflow",
        "[App #500] Cannot parse expensive port: bad numeric conversion: positive overflow",
        "Bad datacenter game ping port"},
       kNothing},
      {"a group in an IP group",
       [=] { return with_element(8, 0, group0 + tag(40, 3) + tag(40, 4)); },
       21,
       "Cannot create ip_group #7: Cannot parse ip_group: Not supported",
       {"Cannot construct bridge: Cannot detect continent by country code",
        "[App #500] FS #99 not found", "[App #500] Datacenter #77 not found",
        "[App #500] Cannot parse expensive port range: bad numeric conversion: positive overflow",
        "[App #500] Cannot parse expensive port: bad numeric conversion: positive overflow"},
       kNothing},
      {"a group in a city",
       [=] { return with_element(1, 0, city0 + tag(40, 3) + tag(40, 4)); },
       21,
       "",
       {"Cannot parse initial data"},
       kNothing},
      // Encodings the generated parser accepts, with what each record makes of them.
      {"a group in a bridge",
       [=] {
         // Field 1 with 77 belongs to the group and must not be taken for the bridge's id, which
         // stays 3. Bridges and applications skip a group, whereas a city, a datacenter, an IP
         // group and the top level refuse it with code 21. In the datacenter case above the group
         // also stands before the id, yet the reason still names #10.
         return with_element(4, 2, tag(40, 3) + tag(1, 0) + varint(77) + tag(40, 4) + bridge2);
       },
       0, "", rich_logs, kRich},
      {"a group in an application",
       [=] { return with_element(5, 0, app0 + tag(40, 3) + tag(40, 4)); }, 0, "", rich_logs, kRich},
      {"unknown fields of every wire type in every record",
       [=] {
         // One field for each of the wire types 0, 1, 5 and 2. The fixed ones need exactly eight
         // and four bytes of content, or the reader would take the following tag for data.
         const std::string junk = tag(60, 0) + varint(3) + tag(61, 1) + "12345678" + tag(62, 5) +
                                  "1234" + element(63, "x");
         // Built from single elements, so this is a smaller catalogue than the rich one. Final
         // server 101 is missing, which adds an error line, and so is the bridge with the
         // lower-case country, which removes one. Hence its own logs and fingerprint.
         std::string out = element(1, city0 + junk) + element(2, dc0 + junk) + element(2, dc1) +
                           element(3, fs0 + junk) + element(4, bridge0 + junk) +
                           element(4, bridge2) + element(5, app0 + junk) +
                           element(6, pings + junk) + element(7, community + junk) +
                           element(8, group0 + junk);
         // The same unknown fields once more at the top level, after the last record.
         return out + junk;
       },
       0,
       "",
       {"[App #500] FS #99 not found", "[App #500] FS #101 not found",
        "[App #500] Datacenter #77 not found",
        "[App #500] Cannot parse expensive port range: bad numeric conversion: positive overflow",
        "[App #500] Cannot parse expensive port: bad numeric conversion: positive overflow",
        "Cannot parse ping from IpGroup #7 to FS: bad numeric conversion: positive overflow"},
       0x2f7c42a6e1fa009full},
      {"a bridge whose id is a fixed32",
       [=] { return with_element(4, 0, tag(1, 5) + "\x01\0\0\0" + bridge0.substr(2)); }, 5, "",
       refused, kNothing},
      {"a bridge whose name is a varint",
       [=] { return with_element(4, 0, bridge0 + tag(2, 0) + varint(5)); }, 0, "", rich_logs,
       kRich},
      {"a bridge with two addresses and two ports",
       [=] {
         return with_element(
             4, 0,
             bridge0 + element(3, "10.9.9.9") + tag(4, 0) + varint(8443) + element(3, "10.8.8.8"));
       },
       0, "", rich_logs, 0x84f49d3cf3b2e6edull},
      {"a bridge with a name of bytes that are not text",
       [=] { return with_element(4, 0, bridge0 + element(2, "\xff\xfe")); }, 0, "", rich_logs,
       0x769f4dbbd59497dfull},
      {"a bridge id of ten bytes",
       [=] {
         // The ten bytes have all 64 bits set. A 32-bit id takes the low half, so the bridge's id
         // becomes -1 in place of 1, and no error is logged.
         return with_element(
             4, 0,
             bridge0 + tag(1, 0) + std::string(9, static_cast<char>(0xff)) + std::string(1, 0x01));
       },
       0, "", rich_logs, 0x44259e65d408613eull},
      {"a final server twice with other fields",
       [=] {
         // The catalogue still holds one element for this server; its own fields 4, 7 and 2 come a
         // second time within it. The later values count, including the explicit zero in field 7.
         return with_element(3, 0,
                             fs0 + element(4, "FR") + tag(7, 0) + varint(0) + element(2, "other"));
       },
       0, "", rich_logs, 0x1d0c43687b93ca9full},
      {"an application protocol outside its enumeration",
       [=] { return with_element(5, 0, app0 + tag(5, 0) + varint(7)); }, 0, "", rich_logs, kRich},
      {"an application protocol outside its enumeration alone",
       [=] {
         // In the case before this one the unknown value 7 follows a valid protocol, and the valid
         // one stays, hence kRich. Here the valid one is removed first, so that 9 has nothing to
         // fall back on and the record differs.
         pb::App a = m.sorted_apps(0);
         a.clear_protocol();
         return with_element(5, 0, bytes_of(a) + tag(5, 0) + varint(9));
       },
       0, "", rich_logs, 0xfb6e36944914426full},
      {"an excluded tier type outside its enumeration",
       [=] { return with_element(5, 0, app0 + tag(22, 0) + varint(5) + tag(23, 0) + varint(4)); },
       0,
       "",
       {"Cannot construct bridge: Cannot detect continent by country code",
        "[App #500] FS #99 not found", "[App #500] Datacenter #77 not found",
        "[App #500] Ignore excluded tiers because size of IDs is not equal to size of types",
        "[App #500] Cannot parse expensive port range: bad numeric conversion: positive overflow",
        "[App #500] Cannot parse expensive port: bad numeric conversion: positive overflow",
        "Cannot parse ping from IpGroup #7 to FS: bad numeric conversion: positive overflow"},
       0xfe8640d9f803464bull},
      {"a region continent outside its enumeration",
       [=] {
         // Region 3 arrives with continent 9, which the enumeration lacks. Such a value is set
         // aside and the input is still accepted. In the tier case above this leaves three ids
         // against two types, so all the tiers are ignored, the two good pairs included.
         return with_element(5, 0,
                             app0 + element(24, tag(1, 0) + varint(3) + tag(3, 0) + varint(9)));
       },
       0, "", rich_logs, 0x8916a9dcccf466aaull},
      {"an info port protocol outside its enumeration",
       [=] { return with_element(5, 0, app0 + element(30, tag(1, 0) + varint(3))); }, 0, "",
       rich_logs, 0xeb53f27d6695cd47ull},
      {"the icon twice, merged",
       [=] { return with_element(5, 0, app0 + element(14, element(2, "abcd"))); }, 0, "", rich_logs,
       0x4947a5567076d59ull},
      {"application lists packed and unpacked, split",
       [=] {
         // Numbers of a repeated field may come one by one with wire type 0 or packed in one
         // element, and both forms may mix. They join one list in order of arrival: final server
         // 102 follows 100, 99 and 101.
         return with_element(5, 0,
                             app0 + tag(16, 0) + varint(102) +
                                 element(20, varint(11) + varint(10)) + tag(28, 0) + varint(8080) +
                                 element(28, varint(22)));
       },
       0, "", rich_logs, 0x16967a665efc27b9ull},
      {"a negative final server id in ten bytes",
       [=] {
         // The ten-byte form of -1. It is looked up like any other id, and its line follows that
         // of 99 because it stands at the end of the list. An id that is not found adds no target,
         // so the records equal kRich.
         return with_element(
             5, 0,
             app0 + tag(16, 0) + std::string(9, static_cast<char>(0xff)) + std::string(1, 0x01));
       },
       0,
       "",
       {"Cannot construct bridge: Cannot detect continent by country code",
        "[App #500] FS #99 not found", "[App #500] FS #-1 not found",
        "[App #500] Datacenter #77 not found",
        "[App #500] Cannot parse expensive port range: bad numeric conversion: positive overflow",
        "[App #500] Cannot parse expensive port: bad numeric conversion: positive overflow",
        "Cannot parse ping from IpGroup #7 to FS: bad numeric conversion: positive overflow"},
       kRich},
      {"datacenter lists split and unpacked",
       [=] {
         return with_element(2, 1,
                             dc1 + tag(4, 0) + varint(0xC0A80100) + element(5, varint(24)) +
                                 tag(11, 0) + varint(5) + element(11, varint(6) + varint(7)));
       },
       0, "", rich_logs, 0x516d727b21053a4dull},
      {"IP group lists split and unpacked",
       [=] {
         return with_element(8, 0, group0 + tag(2, 0) + varint(0x0A000000) + element(3, varint(8)));
       },
       0, "", rich_logs, 0xcac83fd8158249abull},
      {"a datacenter id of ten bytes and a later one",
       [=] {
         // The ten bytes encode 2^63, whose low 32 bits are zero, and then 12 replaces that id.
         // With no datacenter 11 left, region 1 of application 500 cannot find its target, which
         // explains the additional line.
         return with_element(2, 1,
                             dc1 + tag(1, 0) + std::string(9, static_cast<char>(0x80)) +
                                 std::string(1, 0x01) + tag(1, 0) + varint(12));
       },
       0,
       "",
       {"Cannot construct bridge: Cannot detect continent by country code",
        "[App #500] FS #99 not found", "[App #500] Datacenter #77 not found",
        "[Region #1] Datacenter #11 not found",
        "[App #500] Cannot parse expensive port range: bad numeric conversion: positive overflow",
        "[App #500] Cannot parse expensive port: bad numeric conversion: positive overflow",
        "Cannot parse ping from IpGroup #7 to FS: bad numeric conversion: positive overflow"},
       0x9872e71a7bc78700ull},
      {"remote pings as a varint",
       [=] { return with_element(6, 0, pings) + tag(6, 0) + varint(1); }, 0, "",
       with(rich_logs,
            {"Cannot parse ping from IpGroup #7 to FS: bad numeric conversion: positive overflow"}),
       kRich},
      {"remote pings in two parts",
       [=] {
         // with_element() has already appended a second copy of the pings, so the line about group
         // 7 is logged twice. The last part adds a ping of 44 from bridge 3 to bridge 1.
         return with_element(6, 0, pings) +
                element(6, element(1, tag(1, 0) + varint(3) + element(2, varint(1)) +
                                          element(3, varint(44))));
       },
       0, "",
       with(rich_logs,
            {"Cannot parse ping from IpGroup #7 to FS: bad numeric conversion: positive overflow"}),
       0x286737fb23f7a2b7ull},
      {"remote pings lists unpacked, split and uneven",
       [=] {
         // In the first part the source is sent as 101 and then 102, after the targets, so it is
         // settled only at the part's end; it has two targets but one ping, which logs nothing. In
         // the second, 3000000000 does not fit as a bridge id and is logged. The third gives a
         // target without a ping, again without a line. The copy made by with_element() doubles
         // the line about group 7.
         return with_element(
             6, 0,
             pings +
                 element(2, tag(1, 0) + varint(101) + tag(2, 0) + varint(1) + tag(3, 0) +
                                varint(8) + element(2, varint(3)) + tag(1, 0) + varint(102)) +
                 element(1, tag(2, 0) + varint(7) + tag(1, 0) + varint(3000000000u) + tag(3, 0) +
                                varint(1)) +
                 element(4, tag(1, 0) + varint(8) + tag(2, 0) + varint(100)));
       },
       0,
       "",
       {"Cannot construct bridge: Cannot detect continent by country code",
        "[App #500] FS #99 not found", "[App #500] Datacenter #77 not found",
        "[App #500] Cannot parse expensive port range: bad numeric conversion: positive overflow",
        "[App #500] Cannot parse expensive port: bad numeric conversion: positive overflow",
        "Cannot parse ping from bridge to bridge: bad numeric conversion: positive overflow",
        "Cannot parse ping from IpGroup #7 to FS: bad numeric conversion: positive overflow",
        "Cannot parse ping from IpGroup #7 to FS: bad numeric conversion: positive overflow"},
       0x5ed40480b84f7205ull},
      {"a community server twice with a second name",
       [=] {
         // The first element carries its name twice, and the later one, Renamed, counts when it is
         // parsed. The second element has the same id 900 and the original name.
         return with_element(7, 0, community + element(5, "Renamed")) + element(7, community);
       },
       0, "", rich_logs, 0x62948932eba30798ull},
      {"no remote pings",
       [=] {
         // With the field cleared, no ping table is built. The line about group 7 disappears, and
         // the text says that there are no remote pings.
         pb::InitialData2 c = rich_catalogue();
         c.clear_remote_pings3();
         return c.SerializeAsString();
       },
       0,
       "",
       {"Cannot construct bridge: Cannot detect continent by country code",
        "[App #500] FS #99 not found", "[App #500] Datacenter #77 not found",
        "[App #500] Cannot parse expensive port range: bad numeric conversion: positive overflow",
        "[App #500] Cannot parse expensive port: bad numeric conversion: positive overflow"},
       0xeb1b56ca521c2fdaull},
      {"top-level fields of fixed size",
       [] { return rich() + tag(40, 1) + "12345678" + tag(41, 5) + "1234"; }, 0, "", rich_logs,
       kRich},
      {"empty elements",
       [] { return element(1, "") + element(2, ""); },
       99,
       "Cannot create datacenter #0: Datacenter ID or City ID is not defined",
       {},
       kNothing},
      {"an empty bridge",
       [] { return element(4, ""); },
       0,
       "",
       {"Cannot construct bridge: Bridge ID, TCP port, or/and UDP port is not specified"},
       0x51c3bd8c567e03cbull},
      {"an empty application", [] { return element(5, ""); }, 0, "", {}, 0x4cdbad7fb89c563cull},
      {"an empty final server", [] { return element(3, ""); }, 5, "Bad continent", {}, kNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case and before the reading, so the captured lines belong to this case
    // alone.
    testing::LogCapture log;
    VELQUOR_INITIAL_DATA record;
    record.raw_bytes = c.bytes();
    const Error failure = deserialize_initial_data(record, kUserDE);
    // Only the failure of a single record hands its reason to the caller. For other failures the
    // reason is in the log, and this stays empty.
    const std::string raised = is_record_failure(failure) ? std::string(failure.view()) : "";
    // Must run before log.errors() is compared, because the ping lines are logged here. After a
    // failure the text stays empty, so that a record with nothing in it hashes to kNothing.
    const std::string handed_on = failure ? std::string() : describe_handed_on(record);
    const uint64_t records = testing::fingerprint(testing::describe(record) + handed_on);
    // These checks do not stop the test, so one run shows all four differences of a case and still
    // goes through the cases after it.
    EXPECT_EQ(failure.code(), c.code);
    EXPECT_EQ(raised, c.raised);
    EXPECT_EQ(log.errors(), c.logs);
    EXPECT_EQ(records, c.records);
  }
}

}  // namespace damaged_catalogue_test
}  // namespace libvelquor
