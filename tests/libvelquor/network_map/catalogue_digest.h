/*
 * Turns the records that a catalogue reading built into one repeatable text, and a text into a
 * 64-bit hash, so that a test can compare a whole reading with a single constant. describe() uses
 * the application, target and range helpers for the nested parts of a record, and
 * describe_remote_pings() does the same for ping tables. Callers join such texts and pass them to
 * fingerprint(). Labels, separators and order are part of the result, so changing one here changes
 * the hashes that tests have stored.
 */
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <vector>

#include "libvelquor/network_map/initial_data.h"
#include "libvelquor/network_map/remote_pings.h"

namespace libvelquor::testing {

// Everything a catalogue's reading built, as text in message order (maps by id): two readings
// that give the same text built the same records.
inline std::string describe_ranges(uint32_t lower, uint32_t upper, const IpRangeSet& ranges) {
  std::string text = fmt::format("[{:x}-{:x}", lower, upper);
  for (std::size_t b = 0; b < ranges.bucket_count(); ++b) {
    text += fmt::format(" /{:x}:", ranges.mask(b));
    for (const uint32_t network : ranges.networks(b)) text += fmt::format(" {:x}", network);
  }
  return text + "]";
}

inline std::string describe_targets(const RegionToDiscover& targets) {
  std::string text = "fs";
  // A null final server is written as -1. Datacenters and groups are dereferenced unchecked, so
  // those pointers must not be null.
  for (const auto& fs : targets.final_servers) text += fmt::format(" {}", fs ? fs->id.value() : -1);
  text += " dc";
  for (const Datacenter* dc : targets.datacenters) text += fmt::format(" {}", dc->id.value());
  text += " ipg";
  for (const auto& group : targets.ip_groups) text += fmt::format(" {}", group->id.value());
  return text;
}

inline std::string describe_app(const App& a) {
  std::string text = fmt::format(
      "app {} game={} tcp={} udp={} dcs={} rtt={} dcip={} cat='{}' name='{}' tag='{}' icon='{}' "
      "md5='{}' rules='{}' created={} quality={} {}",
      a.id.value(), a.is_game, a.tcp, a.udp, a.has_datacenters, a.send_direct_rtt,
      a.use_datacenter_ip_to_measure_ping, a.category, a.name, a.tag, a.icon_url, a.icon_md5,
      a.proxy_rules, a.created_at_timestamp, a.measure_quality, describe_targets(a.targets));
  for (const ExcludedTier& tier : a.excluded_tiers) {
    text += fmt::format(" tier {}:{}", tier.tier, tier.type);
  }
  for (const AppRegion& region : a.regions) {
    text += fmt::format(" region {} '{}' {} ({})", region.id.value(), region.name,
                        static_cast<int>(region.continent), describe_targets(region.targets));
  }
  // Ranges and single ports share one label; the dash tells them apart, as in 27000-27100 against
  // 443.
  for (const PortRange& range : a.expensive_port_ranges) {
    text += fmt::format(" expensive {}-{}", range.first.value(), range.last.value());
  }
  for (const Port port : a.expensive_ports) text += fmt::format(" expensive {}", port.value());
  for (const InfoPort& port : a.info_ports) {
    text += fmt::format(" info {}", port.protocol ? static_cast<int>(*port.protocol) : -1);
    for (const InfoPortRange& range : port.port_ranges) {
      // Widening to int64_t keeps the absent marker at -1 even if the ends are unsigned. A range
      // with first 3074 and no last is written 3074--1.
      text += fmt::format(" {}-{}", range.first ? static_cast<int64_t>(*range.first) : -1,
                          range.last ? static_cast<int64_t>(*range.last) : -1);
    }
  }
  return text;
}

inline std::string describe(const VELQUOR_INITIAL_DATA& record) {
  std::string text;
  for (const CityRecord& city : record.cities) {
    text += fmt::format("city {} '{}' {}{}\n", city.id, city.name, city.country_code[0],
                        city.country_code[1]);
  }
  // Lines from the four maps are collected and then sorted, so the maps' iteration order cannot
  // reach the text. The sort compares characters, not numbers: dc 10 comes before dc 9.
  std::vector<std::string> lines;
  for (const auto& [id, dc] : record.datacenters) {
    std::string line =
        fmt::format("dc {} city={} alias='{}' {}", id.value(), dc->city_id, dc->alias,
                    describe_ranges(dc->lower_bound, dc->upper_bound, dc->ranges));
    if (dc->game_ping) {
      line +=
          fmt::format(" ping {:x} {} {} '{}'", dc->game_ping->ipv4, dc->game_ping->protocol,
                      dc->game_ping->port,
                      std::string(dc->game_ping->payload.begin(), dc->game_ping->payload.end()));
    }
    for (const int32_t bridge : dc->sorted_bridge_ids) line += fmt::format(" b{}", bridge);
    lines.push_back(line);
  }
  for (const auto& [id, fs] : record.final_servers) {
    lines.push_back(fmt::format(
        "fs {} '{}' '{}' '{}' '{}' {} {} '{}'", id.value(), fs->alias, fs->name, fs->country_code,
        fs->group_alias, static_cast<int>(fs->continent), fs->can_proxify_ipv6, fs->git_branch));
  }
  for (const auto& [id, app] : record.apps) lines.push_back(describe_app(*app));
  for (const auto& [id, group] : record.ip_groups) {
    lines.push_back(
        fmt::format("ipg {} {}", id.value(),
                    describe_ranges(group->lower_bound, group->upper_bound, group->ranges)));
  }
  std::sort(lines.begin(), lines.end());
  for (const std::string& line : lines) text += line + "\n";
  // Bridges stay out of the sort and keep their stored order, so a change of that order shows in
  // the text.
  for (const auto& bridge : record.bridges) {
    text += fmt::format(
        "bridge {} '{}' {:x} {} tcp={} udp={} high={} {}{} {} tier={} same={} "
        "'{}' '{}'\n",
        bridge->id.value(), bridge->name, bridge->ipv4, bridge->address_to_string(),
        bridge->tcp_port.value(), bridge->udp_port.value(), bridge->high_udp_port.value(),
        bridge->country_code[0], bridge->country_code[1], static_cast<int>(bridge->continent),
        bridge->tier_id, bridge->same_country_as_user, bridge->group_alias, bridge->git_branch);
  }
  return text;
}

// The four tables of remote pings, as text in their order.
inline std::string describe_remote_pings(const RemotePings& pings) {
  std::string text;
  // Generic, since the id types may differ between the four tables. A ping of 80 from bridge 1 to
  // bridge 3 becomes the line bb 1>3 80.
  const auto table = [&text](const char* name, const auto& t) {
    for (const auto& [source, inner] : t.map) {
      for (const auto& [target, ping] : inner) {
        text += fmt::format("{} {}>{} {}\n", name, source.value(), target.value(), ping);
      }
    }
  };
  table("bb", pings.m_bridge_to_bridge);
  table("fb", pings.m_final_to_bridge);
  table("df", pings.m_datacenter_to_final);
  table("gf", pings.m_ip_group_to_final);
  return text;
}

// A short fingerprint of a text (FNV-1a), for tables that compare many readings.
inline uint64_t fingerprint(const std::string& text) {
  // An empty text returns this start value unchanged.
  uint64_t hash = 1469598103934665603ull;
  // Read as unsigned char, a byte above 0x7f touches only the low eight bits in the XOR; a signed
  // char would be sign-extended into the upper ones.
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace libvelquor::testing
