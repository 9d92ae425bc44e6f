/*
 * Builds the protobuf messages and raw bytes that the network map tests feed to the readers. The
 * per-record builders fill in just enough for a record to be accepted, and small_catalogue() joins
 * them into one message whose ids refer to each other. The shared_ functions take a message
 * through its wire bytes and the library's own read(), while value_of() turns a failed read into a
 * test failure. append_element() writes wire format by hand for input that is put together piece
 * by piece.
 */
#pragma once

#include <boost/asio/ip/address_v4.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "libvelquor/base/error.h"
#include "libvelquor/base/types.h"
#include "libvelquor/network_map/datacenter.h"
#include "libvelquor/network_map/ip_group.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor::testing {
namespace fixture_pb = Velquor_WebService_Protocol_L2;

inline uint32_t ipv4_number(const char* text) {
  return boost::asio::ip::make_address_v4(text).to_uint();
}

// A host address of version 4 for the library's plain interface.
inline VELQUOR_HOST_ADDRESS host_v4(const char* text) {
  // The braces value-initialize the members that are not set below, so none is left indeterminate.
  VELQUOR_HOST_ADDRESS address{};
  address.version = 4;
  address.ipv4 = ipv4_number(text);
  return address;
}

// The first letter goes in the low byte: DE is 0x44, 0x45 and gives 0x4544. Only the first two
// characters are read.
inline uint32_t country_number(const char* code) {
  return static_cast<uint8_t>(code[0]) |
         (static_cast<uint32_t>(static_cast<uint8_t>(code[1])) << 8);
}

// The id and both ports are set because the reader refuses a bridge without them. The country is
// passed on as given, so a caller can also make a bridge that cannot be built.
inline fixture_pb::BridgeServer fixture_bridge(int32_t id, const char* ipv4, const char* country) {
  fixture_pb::BridgeServer m;
  m.set_id(id);
  m.set_name("bridge-" + std::to_string(id));
  m.set_ipv4(ipv4);
  m.set_tcp_port(443);
  m.set_udp_port(5000);
  m.set_country_code(country);
  return m;
}

inline fixture_pb::FinalServer fixture_final(int32_t id, const char* country) {
  fixture_pb::FinalServer m;
  m.set_id(id);
  m.set_name("fs-" + std::to_string(id));
  m.set_alias("fs" + std::to_string(id));
  m.set_country_code(country);
  return m;
}

// Subnets and masks are parallel lists paired by position, so each added subnet needs its mask.
// The prefix is a length such as 8, not a dotted mask.
inline fixture_pb::DataCenter fixture_datacenter(int32_t id, int32_t city, const char* network,
                                                 uint32_t prefix) {
  fixture_pb::DataCenter m;
  m.set_id(id);
  m.set_city_id(city);
  m.add_ranges__subnet(ipv4_number(network));
  m.add_ranges__mask(prefix);
  m.add_sorted_bridge_ids(1);
  return m;
}

inline fixture_pb::IpGroup fixture_ip_group(uint32_t id, const char* network, uint32_t prefix) {
  fixture_pb::IpGroup m;
  m.set_id(id);
  m.add_ranges__subnet(ipv4_number(network));
  m.add_ranges__mask(prefix);
  return m;
}

// The value of a read that the test expects to succeed; a failure fails the test and gives an
// empty record.
template <typename T>
T value_of(Result<T> read) {
  // ADD_FAILURE does not stop the test, so the caller goes on with the default-constructed T and
  // its later checks still run.
  if (const Error* error = std::get_if<Error>(&read)) {
    ADD_FAILURE() << error->view();
    return T();
  }
  return std::move(std::get<T>(read));
}

// A datacenter or IP group read from its message's bytes, as the catalogue reader shares them.
inline std::shared_ptr<Datacenter> shared_datacenter(const fixture_pb::DataCenter& m) {
  const std::string bytes = m.SerializeAsString();
  return std::make_shared<Datacenter>(value_of(Datacenter::read(bytes.data(), bytes.size())));
}

inline std::shared_ptr<IpGroup> shared_ip_group(const fixture_pb::IpGroup& m) {
  const std::string bytes = m.SerializeAsString();
  return std::make_shared<IpGroup>(value_of(IpGroup::read(bytes.data(), bytes.size())));
}

// A few of each kind of record, with one bridge that cannot be built (lower-case country) and one
// application that names an unknown final server and an unknown datacenter.
inline fixture_pb::InitialData2 small_catalogue() {
  fixture_pb::InitialData2 m;
  auto* berlin = m.add_sorted_cities();
  berlin->set_id(1);
  berlin->set_name("Berlin");
  berlin->set_country_code(country_number("DE"));
  auto* paris = m.add_sorted_cities();
  paris->set_id(2);
  paris->set_name("Paris");
  paris->set_country_code(country_number("FR"));

  *m.add_sorted_datacenters() = fixture_datacenter(10, 1, "10.0.0.0", 8);
  // Assigning to the element replaces all its content, so the second range and the game ping
  // fields must be added after the assignment.
  auto* dc = m.add_sorted_datacenters();
  *dc = fixture_datacenter(11, 2, "10.1.0.0", 16);  // overlaps the first one
  dc->add_ranges__subnet(ipv4_number("192.168.0.0"));
  dc->add_ranges__mask(24);
  dc->set_protocol(fixture_pb::INTERNET_PROTOCOL_TCP);
  dc->set_port(8080);

  *m.add_sorted_finals() = fixture_final(100, "DE");
  *m.add_sorted_finals() = fixture_final(101, "FR");
  *m.add_sorted_finals() = fixture_final(102, "US");

  *m.add_sorted_bridges() = fixture_bridge(1, "10.0.0.1", "DE");
  *m.add_sorted_bridges() = fixture_bridge(2, "10.0.0.2", "us");
  auto* bridge = m.add_sorted_bridges();
  *bridge = fixture_bridge(3, "10.0.0.3", "BR");
  bridge->set_ipv6("2001:db8::3");

  auto* game = m.add_sorted_apps();
  game->set_id(500);
  game->set_category("Game");
  // The unknown 99 stands between two known ids, so a reading that stopped at the first miss would
  // also lose 101.
  game->add_allowed_fs_ids(100);
  game->add_allowed_fs_ids(99);
  game->add_allowed_fs_ids(101);
  game->add_datacenter_ids(10);
  game->add_datacenter_ids(77);
  auto* tool = m.add_sorted_apps();
  tool->set_id(501);
  tool->set_category("Tool");
  tool->add_allowed_fs_ids(102);

  // Target ids and pings are parallel lists too: bridge 1 reaches bridge 3 in 80.
  auto* pings = m.mutable_remote_pings3()->add_from_bridges();
  pings->set_id(1);
  pings->add_to_bridges__bridge_id(3);
  pings->add_to_bridges__ping(80);

  auto* community = m.add_sorted_community_servers();
  community->set_id(900);
  community->set_original_app_id(500);

  *m.add_sorted_ip_groups() = fixture_ip_group(7, "172.16.0.0", 12);
  *m.add_sorted_ip_groups() = fixture_ip_group(8, "172.16.5.0", 24);
  return m;
}

// Appends one length-delimited element, so tests can place fields in any order.
inline void append_element(std::string& out, uint32_t field, const std::string& payload) {
  // The low three bits hold wire type 2 and the rest the field number, in groups of seven bits,
  // lowest first. Field 63 gives 506, written FA 03. Widening before the shift keeps the top bits
  // of a large field number.
  uint64_t tag = (static_cast<uint64_t>(field) << 3) | 2;
  while (tag >= 0x80) {
    out += static_cast<char>((tag & 0x7F) | 0x80);
    tag >>= 7;
  }
  out += static_cast<char>(tag);
  // The length is a varint as well: 300 bytes are announced as AC 02, and an empty payload as a
  // single zero byte.
  uint64_t length = payload.size();
  while (length >= 0x80) {
    out += static_cast<char>((length & 0x7F) | 0x80);
    length >>= 7;
  }
  out += static_cast<char>(length);
  out += payload;
}

}  // namespace libvelquor::testing
