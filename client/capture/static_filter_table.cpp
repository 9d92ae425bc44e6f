#include "client/capture/static_filter_table.h"

#include <string_view>

#include "client/netbase/ip_prefix_set.h"

namespace {

constexpr std::string_view kPassedIpv4[] = {
    "0.0.0.0/8",     "10.0.0.0/8",        "100.64.0.0/10",  "127.0.0.0/8",    "169.254.0.0/16",
    "172.16.0.0/12", "192.0.0.0/24",      "192.0.2.0/24",   "192.88.99.0/24", "192.168.0.0/16",
    "198.18.0.0/15", "198.51.100.0/24",   "203.0.113.0/24", "224.0.0.0/4",    "233.252.0.0/24",
    "240.0.0.0/4",   "255.255.255.255/32"};
constexpr std::string_view kPrivate192168 = "192.168.0.0/16";
constexpr std::string_view kPassedIpv6[] = {
    "::/128",         "::1/128",  "::ffff:0:0/96", "::ffff:0:0:0/96", "64:ff9b::/96",
    "64:ff9b:1::/48", "100::/64", "2001::/32",     "2001:20::/28",    "2001:db8::/32",
    "2002::/16",      "fc00::/7", "fe80::/10",     "ff00::/8"};

FilterAddress mask_of(std::string_view text) {
  const auto prefix = parse_prefix_text(text);
  FilterAddress condition;
  if (!prefix) return condition;
  condition.address = prefix->address;
  for (int bit = 0; bit < prefix->bit_length; ++bit) {
    condition.mask[bit / 8] |= static_cast<std::uint8_t>(0x80 >> (bit % 8));
  }
  for (std::size_t i = 0; i < condition.address.size(); ++i) {
    condition.address[i] &= condition.mask[i];
  }
  return condition;
}

PacketFilter pass_outbound_to(FilterIpVersion version, std::string_view destination) {
  PacketFilter filter;
  filter.direction = kFilterOutbound;
  filter.action = FilterAction::pass;
  filter.valid_layers = kFilterNetworkLayer;
  filter.network.version = version;
  filter.network.valid_fields = kFilterDestinationAddress;
  filter.network.destination = mask_of(destination);
  return filter;
}

PacketFilter divert_protocol(std::uint32_t direction, FilterIpVersion version,
                             std::uint8_t protocol) {
  PacketFilter filter;
  filter.direction = direction;
  filter.action = FilterAction::divert;
  filter.valid_layers = kFilterNetworkLayer;
  filter.network.version = version;
  filter.network.valid_fields = kFilterProtocol;
  filter.network.protocol = protocol;
  return filter;
}

// DNS towards the resolver (destination port 53) or from it (source port 53). The port is a
// real condition of the entry: without it the entry would hand every IPv4 TCP or UDP frame
// over, local destinations included.
PacketFilter divert_dns(std::uint32_t direction, std::uint8_t protocol) {
  PacketFilter filter = divert_protocol(direction, FilterIpVersion::ipv4, protocol);
  filter.valid_layers |= kFilterTransportLayer;
  if (direction == kFilterOutbound) {
    filter.transport.valid_fields = kFilterDestinationPort;
    filter.transport.destination_port = {53, 53};
  } else {
    filter.transport.valid_fields = kFilterSourcePort;
    filter.transport.source_port = {53, 53};
  }
  return filter;
}

}  // namespace

PacketFilterTable build_static_filter_table(bool dns_override, bool include_192_168) {
  PacketFilterTable table;
  table.reserve(40);
  if (dns_override) {
    table.push_back(divert_dns(kFilterOutbound, 17));
    table.push_back(divert_dns(kFilterInbound, 17));
    table.push_back(divert_dns(kFilterOutbound, 6));
    table.push_back(divert_dns(kFilterInbound, 6));
  }
  for (const std::string_view range : kPassedIpv4) {
    if (range == kPrivate192168 && !include_192_168) continue;
    table.push_back(pass_outbound_to(FilterIpVersion::ipv4, range));
  }
  for (const std::string_view range : kPassedIpv6) {
    table.push_back(pass_outbound_to(FilterIpVersion::ipv6, range));
  }
  table.push_back(divert_protocol(kFilterBothDirections, FilterIpVersion::ipv4, 6));
  table.push_back(divert_protocol(kFilterBothDirections, FilterIpVersion::ipv6, 6));
  table.push_back(divert_protocol(kFilterBothDirections, FilterIpVersion::ipv4, 17));
  table.push_back(divert_protocol(kFilterBothDirections, FilterIpVersion::ipv6, 17));
  PacketFilter rest;
  rest.direction = kFilterBothDirections;
  rest.action = FilterAction::pass;
  table.push_back(rest);
  return table;
}

void add_dns_query_entries(PacketFilterTable& table) {
  PacketFilter ipv6 = divert_dns(kFilterOutbound, 17);
  ipv6.network.version = FilterIpVersion::ipv6;
  const PacketFilter entries[] = {divert_dns(kFilterOutbound, 17), ipv6};
  table.insert(table.begin(), std::begin(entries), std::end(entries));
}
