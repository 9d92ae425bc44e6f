/*
 * Checks the generated protobuf classes against bytes built by hand, so that a changed field
 * number, wire type, default or packing option fails an expectation. The helpers build on one
 * another: tag() gives the key, varint_field() and bytes_field() append a value to it, and
 * packed_field() hands its joined varints to bytes_field(). A nested message is a joined string of
 * fields passed as the payload of bytes_field(). The tests either parse such strings and read them
 * through accessors, or set fields and compare the serialised bytes. They share no state, so their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "libvelquor/webservice/proto/protobuf_stream_writer.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace pb = Velquor_WebService_Protocol_L2;

namespace {

// Takes ints so that values such as 0xFF can be listed without a narrowing error on platforms
// where char is signed. Zero bytes are kept, because the string is filled by push_back and not
// from a C string.
std::string bytes(std::initializer_list<int> values) {
  std::string result;
  for (const int value : values) result.push_back(static_cast<char>(value));
  return result;
}

// Tag byte(s) of a field: (number << 3) | wire type, as a varint.
std::string tag(int number, int wire_type) {
  std::string out;
  // The shift binds tighter than the bitwise or, so the wire type lands in the low three bits.
  // Field 1 with type 2 gives 0x0A in one byte; field 16 with type 2 gives 130, which needs the
  // two bytes 0x82 0x01.
  libvelquor::append_varint32(out, static_cast<uint32_t>(number << 3 | wire_type));
  return out;
}
// Wire type 0 serves integers, booleans and enumerations alike. A negative number has to arrive
// already widened to 64 bits, as the wire format sign-extends it.
std::string varint_field(int number, uint64_t value) {
  std::string out = tag(number, 0);
  libvelquor::append_varint64(out, value);
  return out;
}
// Wire type 2 puts a byte count between the tag and the payload, so bytes_field(1, "k") gives 0x0A
// 0x01 'k'. Strings, raw bytes, nested messages and packed lists share this form, and only the
// schema tells them apart.
std::string bytes_field(int number, const std::string& payload) {
  std::string out = tag(number, 2);
  libvelquor::append_varint32(out, static_cast<uint32_t>(payload.size()));
  return out + payload;
}
// The elements follow each other without tags of their own, and the length counts bytes, not
// elements. For field 28 with {80, 443} the payload is 0x50 0xBB 0x03, so the length is 3 for two
// values.
std::string packed_field(int number, std::initializer_list<uint64_t> values) {
  std::string payload;
  for (const uint64_t value : values) libvelquor::append_varint64(payload, value);
  return bytes_field(number, payload);
}

TEST(Schema, AuthResponseFieldNumbersAndTypes) {
  const std::string user = varint_field(1, 42) + bytes_field(3, "isp") + bytes_field(4, "Land") +
                           bytes_field(5, "DE") + bytes_field(7, "Region") +
                           bytes_field(8, "City") + bytes_field(9, "AS1") +
                           bytes_field(10, "192.0.2.1") + bytes_field(11, "a@b.c");
  // Field 5 is sent with the value 0 on purpose: it must read back as present but false, while the
  // flag that is not sent at all must read back as absent.
  const std::string rule =
      varint_field(1, 1) + varint_field(5, 0) + varint_field(7, 100) + varint_field(10, 8);
  // The values differ from field to field wherever the type allows it, so two swapped field
  // numbers would put a wrong value into an accessor below.
  const std::string input = varint_field(1, 500) + bytes_field(2, user) + varint_field(3, 77) +
                            bytes_field(4, "c") + bytes_field(5, "img") + bytes_field(8, "err") +
                            bytes_field(9, "token") + bytes_field(10, "/data") +
                            bytes_field(11, "sid") + varint_field(15, 401) +
                            bytes_field(16, bytes({0, 1, 2})) + varint_field(17, 5) +
                            bytes_field(18, rule) + bytes_field(19, "E1") + bytes_field(20, "msg");
  pb::AuthResponse response;
  ASSERT_TRUE(response.ParseFromString(input));
  EXPECT_EQ(response.status(), pb::AuthResponse::INTERNAL_SERVER_ERROR);
  EXPECT_EQ(response.user().id(), 42);
  EXPECT_EQ(response.user().isp(), "isp");
  EXPECT_EQ(response.user().country(), "Land");
  EXPECT_EQ(response.user().country_code(), "DE");
  EXPECT_EQ(response.user().region(), "Region");
  EXPECT_EQ(response.user().city(), "City");
  EXPECT_EQ(response.user().asn(), "AS1");
  EXPECT_EQ(response.user().ip(), "192.0.2.1");
  EXPECT_EQ(response.user().email(), "a@b.c");
  EXPECT_EQ(response.isp_contract__id(), 77u);
  EXPECT_EQ(response.isp_contract__name(), "c");
  EXPECT_EQ(response.isp_contract__image(), "img");
  EXPECT_EQ(response.error_message(), "err");
  EXPECT_EQ(response.authentication_token(), "token");
  EXPECT_EQ(response.initial_data_relative_link(), "/data");
  EXPECT_EQ(response.authentication_session_id(), "sid");
  EXPECT_EQ(response.whmcs_http_response_status_code(), 401u);
  // The body starts with a zero byte, so the comparison must be between std::string objects; a C
  // string would end before the first byte.
  EXPECT_EQ(response.whmcs_http_response_body(), bytes({0, 1, 2}));
  EXPECT_EQ(response.social_auth_result_type(), pb::SOCIAL_AUTH_RESULT_TYPE_DISCORD_LOGIN);
  EXPECT_TRUE(response.ping_rule().use_icmp());
  EXPECT_TRUE(response.ping_rule().has_use_ipv6());
  EXPECT_FALSE(response.ping_rule().use_ipv6());
  EXPECT_FALSE(response.ping_rule().has_use_tcp());
  EXPECT_EQ(response.ping_rule().rate_limit(), 100);
  EXPECT_EQ(response.ping_rule().threads_max(), 8);
  EXPECT_EQ(response.whmcs_http_response_body_error_code(), "E1");
  EXPECT_EQ(response.whmcs_http_response_body_error_message(), "msg");
  // A field whose number is not declared, or whose wire type does not fit the declaration, ends up
  // among the unknown fields instead of failing the parse. A count of 0 therefore shows that the
  // top-level fields were all recognised. Nested messages keep their own unknown fields, which
  // this count does not include.
  EXPECT_EQ(response.unknown_fields().field_count(), 0);
}

// An enumeration number outside the declared set does not fail the parse. The value 9 goes to the
// unknown fields and leaves status unset, while 8 below it and 500 above it (in the previous test)
// are members. ParseFromString clears the message first, so the second parse is not affected by
// the leftover of the first.
TEST(Schema, AuthResponseStatusIsAClosedSetWithAGap) {
  pb::AuthResponse response;
  ASSERT_TRUE(response.ParseFromString(varint_field(1, 9)));
  EXPECT_FALSE(response.has_status());
  EXPECT_EQ(response.unknown_fields().field_count(), 1);
  ASSERT_TRUE(response.ParseFromString(varint_field(1, 8)));
  EXPECT_EQ(response.status(), pb::AuthResponse::WHMCS_UNAUTHORIZED);
}

TEST(Schema, AppFieldsPackedAndUnpacked) {
  const std::string region = varint_field(1, 7) + bytes_field(2, "EU West") + varint_field(3, 3) +
                             packed_field(4, {11, 12}) + packed_field(5, {21});
  // Mixes both encodings of repeated numbers: fields 15 and 28 come as one tag per element, fields
  // 16, 22 and 23 as packed lists. Field 14 comes twice, far apart, to show that the two halves of
  // a nested message are merged and the later one does not replace the earlier.
  const std::string input =
      varint_field(1, 5) + bytes_field(2, "cat") + bytes_field(3, "Game") + bytes_field(4, "t") +
      varint_field(5, 2) + bytes_field(14, bytes_field(1, "u")) + varint_field(15, 1) +
      varint_field(15, 2) + packed_field(16, {3}) + bytes_field(17, "rules") + varint_field(18, 1) +
      varint_field(19, 4) + varint_field(20, 9) + varint_field(21, 1700000000) +
      packed_field(22, {1, 2}) + packed_field(23, {1, 0}) + bytes_field(24, region) +
      varint_field(25, 1) + varint_field(26, 1) +
      bytes_field(27, varint_field(1, 1000) + varint_field(2, 2000)) + varint_field(28, 80) +
      varint_field(28, 443) + varint_field(29, 1) +
      bytes_field(30, varint_field(1, 2) +
                          bytes_field(2, varint_field(1, 27000) + varint_field(2, 27100)) +
                          bytes_field(3, "game")) +
      varint_field(33, 1) + bytes_field(34, "scheme://") + bytes_field(35, "730") +
      varint_field(36, 1) + bytes_field(14, bytes_field(2, "md5"));
  pb::App app;
  ASSERT_TRUE(app.ParseFromString(input));
  EXPECT_EQ(app.id(), 5);
  EXPECT_EQ(app.category(), "cat");
  EXPECT_EQ(app.name(), "Game");
  EXPECT_EQ(app.tag(), "t");
  EXPECT_EQ(app.protocol(), pb::APP_PROTOCOL_UDP);
  EXPECT_EQ(app.icon().url(), "u");  // the two icon occurrences merge
  EXPECT_EQ(app.icon().md5(), "md5");
  // The size is asserted, not just expected, where the test should stop on a wrong count instead
  // of going on to read elements by index.
  ASSERT_EQ(app.range_ids_size(), 2);
  EXPECT_EQ(app.allowed_fs_ids(0), 3);  // packed form accepted for an unpacked field
  EXPECT_EQ(app.proxy_rules(), "rules");
  EXPECT_TRUE(app.send_direct_rtt());
  EXPECT_EQ(app.excluded_bridge_tier_ids(0), 4u);
  EXPECT_EQ(app.datacenter_ids(0), 9u);
  EXPECT_EQ(app.created_at_timestamp(), 1700000000);
  EXPECT_EQ(app.excluded_bridge_tiers__id_size(), 2);
  // This list and the id list before it are two separate repeated fields of equal length. The
  // element 1 at index 0 maps to the enumerator checked next.
  ASSERT_EQ(app.excluded_bridge_tiers__type_size(), 2);
  EXPECT_EQ(app.excluded_bridge_tiers__type(0),
            pb::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_IF_NOT_BETTER);
  ASSERT_EQ(app.regions_size(), 1);
  EXPECT_EQ(app.regions(0).id(), 7u);
  EXPECT_EQ(app.regions(0).name(), "EU West");
  EXPECT_EQ(app.regions(0).continent(), pb::CONTINENT_EUROPE);
  EXPECT_EQ(app.regions(0).allowed_fs_ids(1), 12);
  EXPECT_EQ(app.regions(0).datacenter_ids(0), 21u);
  EXPECT_TRUE(app.use_datacenter_ip_to_measure_ping());
  EXPECT_TRUE(app.all_regions());
  EXPECT_EQ(app.port_ranges_disallowed_for_expensive_bridges(0).first(), 1000u);
  EXPECT_EQ(app.port_ranges_disallowed_for_expensive_bridges(0).last(), 2000u);
  ASSERT_EQ(app.ports_disallowed_for_expensive_bridges_size(), 2);  // unpacked form accepted
  EXPECT_EQ(app.ports_disallowed_for_expensive_bridges(1), 443u);
  EXPECT_TRUE(app.measure_quality());
  EXPECT_EQ(app.ports(0).protocol(), pb::App::InfoPort::APP_INFO_PORT_PROTOCOL_UDP);
  EXPECT_EQ(app.ports(0).port_ranges(0).last(), 27100u);
  EXPECT_EQ(app.ports(0).type(), "game");
  EXPECT_TRUE(app.has_overlay());
  EXPECT_EQ(app.url_scheme(), "scheme://");
  EXPECT_EQ(app.steam_id(), "730");
  EXPECT_TRUE(app.ios_auto_launch());
  EXPECT_EQ(app.unknown_fields().field_count(), 0);

  // Serialising writes field 28 packed and field 15 as one tag per element.
  pb::App small;
  small.add_ports_disallowed_for_expensive_bridges(80);
  small.add_ports_disallowed_for_expensive_bridges(443);
  small.add_range_ids(1);
  small.add_range_ids(2);
  // Fields come out by ascending number, not in the order they were added: field 15 is first
  // although field 28 was filled first. The expected bytes are 78 01 78 02 for field 15, then E2
  // 01 03 50 BB 03 for field 28.
  EXPECT_EQ(small.SerializeAsString(),
            varint_field(15, 1) + varint_field(15, 2) + packed_field(28, {80, 443}));
}

// An unset enumeration field reads as the first value its type declares, so reordering the
// enumerators would change what absent fields mean to callers. The last part checks that Clear()
// goes back to that default and not to zero bits or the last value set.
TEST(Schema, EnumerationDefaultsAreTheirFirstValues) {
  pb::App app;
  pb::App::Region region;
  pb::CommunityServer server;
  pb::AuthRequest request;
  EXPECT_EQ(app.protocol(), pb::APP_PROTOCOL_TCP);
  EXPECT_EQ(region.continent(), pb::CONTINENT_NORTH_AMERICA);
  EXPECT_EQ(server.status(), pb::CommunityServer::COMMUNITY_SERVER_STATUS_ONLINE);
  EXPECT_EQ(request.operating_system(), pb::OPERATING_SYSTEM_WINDOWS);
  app.set_protocol(pb::APP_PROTOCOL_BOTH);
  app.Clear();
  EXPECT_EQ(app.protocol(), pb::APP_PROTOCOL_TCP);
}

TEST(Schema, UnknownEnumerationValueIsKeptAfterKnownFields) {
  pb::App::Region region;
  // The unrecognised continent 7 stands before the id in the input. On writing, the known field
  // goes first and the preserved one is appended, so 18 07 08 02 becomes 08 02 18 07. The value
  // survives a round trip, but its position does not.
  ASSERT_TRUE(region.ParseFromString(varint_field(3, 7) + varint_field(1, 2)));
  EXPECT_FALSE(region.has_continent());
  EXPECT_EQ(region.SerializeAsString(), varint_field(1, 2) + varint_field(3, 7));
}

TEST(Schema, CatalogueRecords) {
  // The nested route in field 12 carries a negative ping. It is cast to uint64_t so that its
  // varint holds all 64 bits, which is how protobuf writes a negative int32.
  const std::string bridge_input =
      varint_field(1, 3) + bytes_field(2, "b") + bytes_field(3, "198.51.100.1") +
      varint_field(4, 443) + varint_field(5, 5000) + varint_field(7, 1) + bytes_field(8, "NL") +
      bytes_field(9, varint_field(1, 4) + varint_field(2, 15)) + bytes_field(10, "2001:db8::1") +
      bytes_field(12, varint_field(1, 6) + varint_field(2, static_cast<uint64_t>(-1)) +
                          varint_field(3, 8)) +
      bytes_field(13, "grp") + varint_field(14, 2) + varint_field(15, 50000) +
      bytes_field(16, "main") + bytes_field(17, "1-2");
  pb::BridgeServer bridge;
  ASSERT_TRUE(bridge.ParseFromString(bridge_input));
  EXPECT_EQ(bridge.id(), 3);
  EXPECT_EQ(bridge.ipv4(), "198.51.100.1");
  EXPECT_EQ(bridge.tcp_port(), 443u);
  EXPECT_EQ(bridge.udp_port(), 5000u);
  EXPECT_TRUE(bridge.has_ddos_protection());
  EXPECT_EQ(bridge.country_code(), "NL");
  EXPECT_EQ(bridge.pings_to_fs(0).value(), 15);
  EXPECT_EQ(bridge.ipv6(), "2001:db8::1");
  // Parsing keeps the low 32 bits of the ten-byte varint, which gives -1 again.
  EXPECT_EQ(bridge.dual_bridge_routes(0).ping_from_1st_to_2nd_bridge(), -1);
  EXPECT_EQ(bridge.dual_bridge_routes(0).fs_id(), 8);
  EXPECT_EQ(bridge.group_alias(), "grp");
  EXPECT_EQ(bridge.tier_id(), 2u);
  EXPECT_EQ(bridge.high_udp_port(), 50000u);
  EXPECT_EQ(bridge.git_branch(), "main");
  EXPECT_EQ(bridge.ports(), "1-2");
  // A negative int32 takes ten bytes on the wire.
  pb::BridgeServer::DualBridgeRoute route;
  // The value is sign-extended to 64 bits, and at seven bits per byte that takes ten bytes. With
  // the one-byte tag the message has 11.
  route.set_ping_from_1st_to_2nd_bridge(-1);
  EXPECT_EQ(route.SerializeAsString().size(), 11u);

  pb::FinalServer final_server;
  ASSERT_TRUE(final_server.ParseFromString(
      varint_field(1, 9) + bytes_field(2, "fra") + bytes_field(3, "Frankfurt") +
      bytes_field(4, "DE") +
      bytes_field(
          5, varint_field(1, 1) + bytes_field(2, "r") + varint_field(3, 4) + varint_field(4, 2)) +
      bytes_field(6, "g") + varint_field(7, 1) + bytes_field(8, "br")));
  EXPECT_EQ(final_server.alias(), "fra");
  // The nested ping record has four fields with the values 1, "r", 4 and 2; reading 2 here ties
  // range_id to field 4.
  EXPECT_EQ(final_server.pings_to_ds(0).range_id(), 2);
  EXPECT_TRUE(final_server.can_proxify_ipv6());
  EXPECT_EQ(final_server.git_branch(), "br");

  pb::DataCenter datacenter;
  ASSERT_TRUE(datacenter.ParseFromString(varint_field(1, 1) + varint_field(2, 2) +
                                         packed_field(4, {0x0A000000}) + packed_field(5, {8}) +
                                         varint_field(6, 0x7F000001) + varint_field(7, 3) +
                                         varint_field(8, 9000) + bytes_field(9, bytes({0xFF, 0})) +
                                         bytes_field(10, "dc") + packed_field(11, {3, 4})));
  // Subnets and masks travel as two separate packed lists, read here at the same index: element 0
  // of one goes with element 0 of the other.
  EXPECT_EQ(datacenter.ranges__subnet(0), 0x0A000000u);
  EXPECT_EQ(datacenter.ranges__mask(0), 8u);
  // This enumeration is numbered differently from the application protocol: here UDP is 3, whereas
  // field 5 of App uses 2 for it. The two must not be cast into each other.
  EXPECT_EQ(datacenter.protocol(), pb::INTERNET_PROTOCOL_UDP);
  EXPECT_EQ(datacenter.payload(), bytes({0xFF, 0}));
  EXPECT_EQ(datacenter.sorted_bridge_ids(1), 4);

  pb::City city;
  // The country code is a number with the first letter in the low byte: 'D' is 0x44 and 'E' is
  // 0x45, so the value is 0x4544, or 17732. The shift is applied before the bitwise or, so no
  // parentheses are needed.
  ASSERT_TRUE(city.ParseFromString(varint_field(1, 1) + varint_field(2, 2) +
                                   bytes_field(3, "Berlin") + varint_field(4, 'D' | 'E' << 8)));
  EXPECT_EQ(city.country_code(), static_cast<uint32_t>('D' | 'E' << 8));

  pb::IpGroup group;
  ASSERT_TRUE(
      group.ParseFromString(varint_field(1, 4) + packed_field(2, {1}) + packed_field(3, {32})));
  EXPECT_EQ(group.ranges__mask(0), 32u);

  pb::CommunityServer server;
  ASSERT_TRUE(server.ParseFromString(varint_field(1, 1) + bytes_field(10, bytes_field(1, "t")) +
                                     bytes_field(12, bytes_field(2, "m")) + varint_field(14, 2) +
                                     varint_field(15, 730) + varint_field(16, 0xC0000201) +
                                     varint_field(17, 27015) + varint_field(18, 1) +
                                     bytes_field(19, "FPS") + packed_field(20, {5, 6})));
  EXPECT_EQ(server.thumb().url(), "t");
  EXPECT_EQ(server.partner_logo().md5(), "m");
  EXPECT_EQ(server.status(), pb::CommunityServer::COMMUNITY_SERVER_STATUS_OFFLINE);
  // The address has its top bit set, so the field must be unsigned. Its varint takes five bytes,
  // not the ten of a sign-extended negative number.
  EXPECT_EQ(server.ipv4(), 0xC0000201u);
  EXPECT_EQ(server.protocol(), pb::INTERNET_PROTOCOL_ICMP);
  EXPECT_EQ(server.genre_names(0), "FPS");
  EXPECT_EQ(server.ip_group_ids(1), 6u);
}

// The setters are called out of order on purpose; the bytes must still come by field number. The
// operating system is set to its default value and is written all the same, because an explicitly
// set field counts as present whatever its value.
TEST(Schema, AuthRequestIsWrittenInFieldOrder) {
  pb::AuthRequest request;
  request.set_operating_system(pb::OPERATING_SYSTEM_WINDOWS);
  request.set_email("e");
  request.set_encrypted_password("p");
  request.set_hwid("h");
  // Merely asking for the mutable sub-message makes it present. It is written as an empty payload:
  // BA 01 is the tag of field 23 with wire type 2, and 00 is the length.
  request.mutable_ping_rule_request();
  request.set_auth_method(pb::AuthRequest::AUTH_METHOD_AUTHENTICATION_TOKEN);
  request.set_google_recaptcha_token("r");
  EXPECT_EQ(request.SerializeAsString(), bytes_field(3, "h") + bytes_field(14, "e") +
                                             bytes_field(15, "p") + varint_field(16, 1) +
                                             bytes({0xBA, 0x01, 0x00}) + varint_field(30, 3) +
                                             bytes_field(35, "r"));
  pb::AuthRequest parsed;
  ASSERT_TRUE(parsed.ParseFromString(request.SerializeAsString()));
  // Presence of the empty sub-message has to survive the round trip, since it has no content by
  // which a reader could notice it.
  EXPECT_TRUE(parsed.has_ping_rule_request());
}

TEST(Schema, RemotePingsAndInitialData) {
  pb::RemotePings3::FromBridge from_bridge;
  from_bridge.set_id(4);
  // The repeated fields are left empty and add no bytes, not even a tag with length 0.
  EXPECT_EQ(from_bridge.SerializeAsString(), varint_field(1, 4));

  // Each of the four groups holds a source id, a packed list of target ids and a packed list of
  // pings. The numbers are distinct across the groups, so an accessor bound to the wrong group or
  // list returns a recognisably wrong value.
  const std::string pings =
      bytes_field(1, varint_field(1, 1) + packed_field(2, {2}) + packed_field(3, {30})) +
      bytes_field(2, varint_field(1, 5) + packed_field(2, {6}) + packed_field(3, {70})) +
      bytes_field(3, varint_field(1, 8) + packed_field(2, {9}) + packed_field(3, {10})) +
      bytes_field(4, varint_field(1, 11) + packed_field(2, {12}) + packed_field(3, {13}));
  pb::InitialData2 data;
  // Each list gets one record whose id equals the field number of the list, so a swapped number
  // shows up as a wrong id. Field 6 is the exception, as it carries the ping tables built above.
  ASSERT_TRUE(data.ParseFromString(
      bytes_field(1, varint_field(1, 1)) + bytes_field(2, varint_field(1, 2)) +
      bytes_field(3, varint_field(1, 3)) + bytes_field(4, varint_field(1, 4)) +
      bytes_field(5, varint_field(1, 5)) + bytes_field(6, pings) +
      bytes_field(7, varint_field(1, 7)) + bytes_field(8, varint_field(1, 8))));
  EXPECT_EQ(data.sorted_cities(0).id(), 1);
  EXPECT_EQ(data.sorted_datacenters(0).id(), 2);
  EXPECT_EQ(data.sorted_finals(0).id(), 3);
  EXPECT_EQ(data.sorted_bridges(0).id(), 4);
  EXPECT_EQ(data.sorted_apps(0).id(), 5);
  EXPECT_EQ(data.remote_pings3().from_bridges(0).to_bridges__ping(0), 30u);
  EXPECT_EQ(data.remote_pings3().from_finals(0).to_bridges__bridge_id(0), 6u);
  EXPECT_EQ(data.remote_pings3().from_datacenters(0).to_finals__ping(0), 10u);
  EXPECT_EQ(data.remote_pings3().from_ip_groups(0).to_finals__final_id(0), 12u);
  EXPECT_EQ(data.sorted_community_servers(0).id(), 7);
  EXPECT_EQ(data.sorted_ip_groups(0).id(), 8u);
}

TEST(Schema, ServerEventsUpdateAndReports) {
  pb::ServerEventResponse events;
  ASSERT_TRUE(events.ParseFromString(
      varint_field(1, 1) + bytes_field(4, bytes_field(2, "hello") + varint_field(3, 1700000000)) +
      bytes_field(5, "none") + varint_field(6, 1) + varint_field(7, 1) + varint_field(8, 1)));
  EXPECT_TRUE(events.authentication_expired());
  EXPECT_EQ(events.alert().content(), "hello");
  EXPECT_EQ(events.alert().created_at(), 1700000000);
  EXPECT_EQ(events.alert_error(), "none");
  // Three flags share one expectation, so a failure here says that at least one is false but not
  // which.
  EXPECT_TRUE(events.password_expired() && events.authentication_token_expired() &&
              events.authentication_token_outdated());

  // The library's own writer agrees with the generated class.
  pb::ServerEventRequest request;
  request.set_authentication_token("token");
  request.set_last_received_alert_timestamp(1700000000);
  std::string written;
  const libvelquor::ServerEventRequestFields fields{"token", 1700000000};
  // The writer returns 0 on success. The comparison that follows is byte for byte, so the
  // hand-written writer has to keep the field order, tags and integer encoding of the generated
  // class.
  ASSERT_EQ(libvelquor::serialize_server_event_request(&fields, written), 0);
  EXPECT_EQ(written, request.SerializeAsString());

  pb::UpdateResponse update;
  ASSERT_TRUE(update.ParseFromString(bytes_field(1, "2.0") + bytes_field(2, "https://u")));
  EXPECT_EQ(update.version(), "2.0");
  EXPECT_EQ(update.url(), "https://u");

  pb::SpeedtestReport speed;
  speed.set_dl_speed_mbps(1.5f);
  const std::string speed_bytes = speed.SerializeAsString();
  // A float uses wire type 5 with a fixed four bytes and no length. The tag 21 is 2 << 3 | 5, so
  // the field number is 2 and the whole message is 1 + 4 bytes.
  ASSERT_EQ(speed_bytes.size(), 5u);
  EXPECT_EQ(static_cast<uint8_t>(speed_bytes[0]), 21);
  float decoded = 0;
  // The wire holds floats in little-endian order, and the bytes are copied without swapping, so
  // this check relies on a little-endian host. Using memcpy avoids a misaligned read at offset 1.
  std::memcpy(&decoded, speed_bytes.data() + 1, 4);
  EXPECT_EQ(decoded, 1.5f);

  pb::UserPingsReport report;
  report.add_protocols(pb::INTERNET_PROTOCOL_TCP);
  report.add_protocols(pb::INTERNET_PROTOCOL_UDP);
  // This repeated enumeration is written unpacked, as 38 02 38 03. A packed option on the field
  // would turn it into one tag with a length and break the comparison.
  EXPECT_EQ(report.SerializeAsString(), varint_field(7, 2) + varint_field(7, 3));

  pb::AppConnReport connection;
  connection.mutable_session()->set_user_id(1);
  connection.set_app_id(2);
  // The session is filled first but has field number 29, so it follows the application id.
  EXPECT_EQ(connection.SerializeAsString(),
            varint_field(1, 2) + bytes_field(29, varint_field(1, 1)));
}

// A missing required field makes ParseFromString return false even though the bytes themselves are
// well formed. The key alone is refused, and the same bytes with field 2 added are accepted. The
// request with only field 2 fails for the same reason.
TEST(Schema, RequiredFieldsOfRemoteConfig) {
  pb::RemoteConfig config;
  EXPECT_FALSE(config.ParseFromString(bytes_field(1, "k")));
  EXPECT_TRUE(config.ParseFromString(bytes_field(1, "k") + bytes_field(2, "v")));
  pb::RemoteConfigsRequest request;
  EXPECT_FALSE(request.ParseFromString(varint_field(2, 1)));
}

TEST(Schema, MalformedBytesFailToParse) {
  // Field 1 of this message is a string, so the inputs starting with 0x08, which say varint, go
  // through the handling of unknown fields. They must fail there too: skipping a field still
  // requires reading its value correctly. A 64-bit varint may take ten bytes at most, so the last
  // input is one byte too long.
  const std::string cases[] = {
      bytes({0x0A}),          // length missing
      bytes({0x0A, 5, 'a'}),  // length past the end
      bytes({0x08, 0x80}),    // varint cut off
      bytes({0x0E}),          // wire type 6
      bytes({0x00, 0x01}),    // field number 0
      bytes({0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}),  // 11 bytes
  };
  for (const std::string& input : cases) {
    pb::UpdateResponse update;
    EXPECT_FALSE(update.ParseFromString(input));
  }
}

}  // namespace
