/*
 * Builds a synthetic catalogue message in memory, with element counts taken from a shape. Values
 * follow from the loop indexes or from a generator with a fixed seed, so the same shape gives the
 * same catalogue. Ids count up from 1, and elements refer to each other by these ids. The address
 * layout of the datacenters is a function of its own, so a caller can compute an address with a
 * known owner without searching the message.
 */
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor::bench {
namespace gen_pb = Velquor_WebService_Protocol_L2;

// References are made by remainders of cities, finals and datacenters, so these must be above zero
// wherever datacenters or apps are generated.
struct CatalogueShape {
  int bridges = 5000;
  int finals = 1000;
  int datacenters = 20000;
  int ranges_per_datacenter = 150;
  int apps = 3000;
  int cities = 2000;
  int ip_groups = 200;
};

// The users of this table index it with % 10, so its length and that divisor must change together.
inline const char* kCountries[] = {"US", "DE", "FR", "BR", "JP", "AU", "ZA", "GB", "CA", "SG"};

// Datacenter d owns the /24 networks 10.0.0.0 + (d * ranges + r) * 256 for r in [0, ranges):
// disjoint across datacenters, so an address's owner is known.
inline uint32_t datacenter_network(int datacenter, int range, int ranges_per_datacenter) {
  // Datacenter 2, range 3 of 150 is network number 303, which gives 0x0A012F00. The product is
  // computed as int and the sum must stay within 32 bits; the default shape needs 3,000,000
  // networks and fits.
  return 0x0A000000u + (static_cast<uint32_t>(datacenter * ranges_per_datacenter + range) << 8);
}

inline gen_pb::InitialData2 generate_catalogue(const CatalogueShape& shape = {}) {
  // Only the apps draw from this generator, so one more or one fewer draw shifts the values of all
  // that follow.
  std::mt19937 random(12345);
  gen_pb::InitialData2 m;
  for (int i = 1; i <= shape.cities; ++i) {
    auto* city = m.add_sorted_cities();
    city->set_id(i);
    city->set_name("City " + std::to_string(i));
    const char* code = kCountries[i % 10];
    // The first letter goes into the low byte: "DE" becomes 0x4544.
    city->set_country_code(static_cast<uint8_t>(code[0]) |
                           (static_cast<uint32_t>(static_cast<uint8_t>(code[1])) << 8));
  }
  for (int d = 0; d < shape.datacenters; ++d) {
    auto* dc = m.add_sorted_datacenters();
    dc->set_id(d + 1);
    dc->set_city_id(1 + d % shape.cities);
    for (int r = 0; r < shape.ranges_per_datacenter; ++r) {
      dc->add_ranges__subnet(datacenter_network(d, r, shape.ranges_per_datacenter));
      // Entry r here belongs to entry r of the subnet list. A /23 spans two /24 networks: for r =
      // 7 it covers networks 6 and 7. The pair stays inside one datacenter only while
      // ranges_per_datacenter is even.
      dc->add_ranges__mask(r % 7 == 0 ? 23 : 24);
    }
    dc->set_alias("dc-" + std::to_string(d + 1));
    // d = 205 gives 6, 106 and 206, in rising order. The highest id is 300, so a shape with fewer
    // bridges leaves ids without a bridge.
    for (int b = 0; b < 3; ++b) dc->add_sorted_bridge_ids(1 + b * 100 + d % 100);
    if (d % 4 == 0) {
      // The shift keeps only the low eight bits of d, so d = 4 and d = 260 get the same address.
      dc->set_ipv4(0x0100000A + (static_cast<uint32_t>(d) << 24));
      dc->set_protocol(gen_pb::INTERNET_PROTOCOL_UDP);
      dc->set_port(27015);
      dc->set_payload("ping-payload");
    }
  }
  for (int f = 1; f <= shape.finals; ++f) {
    auto* fs = m.add_sorted_finals();
    fs->set_id(f);
    fs->set_alias("fs" + std::to_string(f));
    fs->set_name("Final server " + std::to_string(f));
    fs->set_country_code(kCountries[f % 10]);
    fs->set_can_proxify_ipv6(f % 2 == 0);
  }
  for (int b = 1; b <= shape.bridges; ++b) {
    auto* bridge = m.add_sorted_bridges();
    bridge->set_id(b);
    bridge->set_name("bridge-" + std::to_string(b));
    bridge->set_ipv4("100." + std::to_string((b >> 16) & 255) + "." +
                     std::to_string((b >> 8) & 255) + "." + std::to_string(b & 255));
    if (b % 3 == 0) bridge->set_ipv6("2001:db8::" + std::to_string(b % 9999));
    bridge->set_tcp_port(443);
    bridge->set_udp_port(5000 + static_cast<uint32_t>(b % 100));
    bridge->set_country_code(kCountries[b % 10]);
    // Bridges 50, 55 and so on up to 95 share "group-1"; those not divisible by 5 get an empty
    // alias.
    bridge->set_group_alias(b % 5 == 0 ? "group-" + std::to_string(b / 50) : "");
    bridge->set_tier_id(static_cast<uint32_t>(b % 4));
  }
  for (int a = 1; a <= shape.apps; ++a) {
    auto* app = m.add_sorted_apps();
    app->set_id(a);
    app->set_category(a % 3 == 0 ? "Tool" : "Game");
    app->set_name("Application " + std::to_string(a));
    app->set_tag("app" + std::to_string(a));
    app->set_protocol(gen_pb::APP_PROTOCOL_BOTH);
    // Drawn with replacement, so a list can hold duplicates and is not sorted.
    for (int k = 0; k < 40; ++k)
      app->add_allowed_fs_ids(1 + static_cast<int>(random() % shape.finals));
    for (int k = 0; k < 20; ++k) {
      app->add_datacenter_ids(1 + static_cast<uint32_t>(random() % shape.datacenters));
    }
    for (int r = 0; r < 3; ++r) {
      auto* region = app->add_regions();
      region->set_id(static_cast<uint32_t>(r + 1));
      region->set_name("Region " + std::to_string(r));
      region->set_continent(static_cast<gen_pb::Continent>(1 + r));
      for (int k = 0; k < 10; ++k) {
        region->add_allowed_fs_ids(1 + static_cast<int>(random() % shape.finals));
      }
    }
    app->add_excluded_bridge_tiers__id(2);
    app->add_excluded_bridge_tiers__type(gen_pb::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_IF_NOT_BETTER);
    app->add_ports_disallowed_for_expensive_bridges(80);
    app->add_ports_disallowed_for_expensive_bridges(443);
    app->set_proxy_rules("include 10.0.0.0/8; exclude 10.1.0.0/16;");
  }
  auto* pings = m.mutable_remote_pings3();
  for (int b = 1; b <= 100; ++b) {
    auto* from = pings->add_from_bridges();
    from->set_id(static_cast<uint32_t>(b));
    for (int t = 1; t <= 100; ++t) {
      from->add_to_bridges__bridge_id(static_cast<uint32_t>(t));
      // Ranges from 10 to 209 and is the same in both directions: 3 to 70 and 70 to 3 both give
      // 20.
      from->add_to_bridges__ping(static_cast<uint32_t>(10 + (b * t) % 200));
    }
  }
  for (int g = 1; g <= shape.ip_groups; ++g) {
    auto* group = m.add_sorted_ip_groups();
    group->set_id(static_cast<uint32_t>(g));
    for (int r = 0; r < 20; ++r) {
      // The factor 20 matches the number of ranges per group, which keeps the groups disjoint;
      // raise both together.
      group->add_ranges__subnet(0xAC100000u + (static_cast<uint32_t>(g * 20 + r) << 8));
      group->add_ranges__mask(24);
    }
  }
  return m;
}

}  // namespace libvelquor::bench
