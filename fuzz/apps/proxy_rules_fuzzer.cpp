// Any rule text: a parse ends with rules or one standard exception, in bounded time and memory.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <exception>

#include "client/apps/proxy_rule_parser.h"
#include "libvelquor/network_map/ip_group.h"

namespace {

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
      for (const PortRangeEntry& range : rule->remote_ports) {
        if (range.first > range.last) __builtin_trap();
      }
    }
  } catch (const std::exception&) {
  }
  return 0;
}
