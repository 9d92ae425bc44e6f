// Any rule text: a parse ends with rules or one standard exception, in bounded time and memory.
// A port range holds what the parser promises: one written high to low is kept and matches no
// port, one written low to high matches its own ends unless they are excepted.
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "client/apps/proxy_rule_parser.h"
#include "libvelquor/network_map/ip_group.h"

namespace {

bool listed(const std::vector<uint16_t>& ports, uint16_t port) {
  return std::find(ports.begin(), ports.end(), port) != ports.end();
}

void check_ranges(const std::vector<PortRangeEntry>& ranges) {
  for (const PortRangeEntry& range : ranges) {
    if (range.first > range.last) {
      for (const uint16_t port : {range.first, range.last, uint16_t(range.last + 1u),
                                  uint16_t(range.first - 1u), uint16_t(0), uint16_t(65535)}) {
        if (range.contains(port)) __builtin_trap();
      }
      continue;
    }
    for (const uint16_t port : {range.first, range.last}) {
      if (range.contains(port) == listed(range.excepted, port)) __builtin_trap();
    }
    if (range.first > 0 && range.contains(range.first - 1)) __builtin_trap();
    if (range.last < 65535 && range.contains(range.last + 1)) __builtin_trap();
  }
}

std::shared_ptr<DatacenterTable> datacenters() {
  auto table = std::make_shared<DatacenterTable>();
  for (uint32_t id : {1u, 2u, 3u}) {
    auto dc = std::make_shared<Datacenter>();
    dc->id = libvelquor::DatacenterID(id);
    (*table)[dc->id] = dc;
  }
  return table;
}

std::shared_ptr<IpGroupTable> ip_groups() {
  auto table = std::make_shared<IpGroupTable>();
  auto group = std::make_shared<libvelquor::IpGroup>();
  group->id = libvelquor::IpGroupID(1);
  (*table)[group->id] = group;
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto dc = datacenters();
  static const auto groups = ip_groups();
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    ParseDiagnostics diagnostics;
    const ProxyRuleList rules = parse_proxy_rules(text, dc, groups, &diagnostics);
    // Every record has a kind the rest of the program knows.
    for (const auto& rule : *rules) {
      if (rule->type > ProxyRule::Unknown) __builtin_trap();
      check_ranges(rule->remote_ports);
      if (rule->local_ports) check_ranges(*rule->local_ports);
    }
  } catch (const std::exception&) {
  }
  return 0;
}
