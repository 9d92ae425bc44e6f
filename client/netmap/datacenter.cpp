#include "client/netmap/datacenter.h"

#include <boost/endian/conversion.hpp>

#include <algorithm>

namespace {

const std::shared_ptr<const Datacenter::FinalServerTable>& empty_final_server_table() {
  static const auto empty = std::make_shared<const Datacenter::FinalServerTable>();
  return empty;
}

}  // namespace

Datacenter::Datacenter() : final_servers_(empty_final_server_table()) {}

std::shared_ptr<const Datacenter::FinalServerTable> Datacenter::final_servers() const {
  return final_servers_.load();
}

bool Datacenter::replace_final_servers(FinalServerTable table) {
  if (*final_servers_.load() == table) return false;
  final_servers_.store(std::make_shared<const FinalServerTable>(std::move(table)));
  return true;
}

std::optional<int32_t> Datacenter::latency_to(libvelquor::FinalServerID final_server) const {
  const std::shared_ptr<const FinalServerTable> table = final_servers();
  const auto it = std::lower_bound(
      table->begin(), table->end(), final_server,
      [](const FinalServerOffset& entry, libvelquor::FinalServerID id) {
        return entry.final_server.value() < id.value();
      });
  if (it == table->end() || it->final_server != final_server ||
      it->latency_offset == kMissingLatency) {
    return std::nullopt;
  }
  return it->latency_offset;
}

bool Datacenter::is_pingable() const {
  if (ping_address == 0) return false;
  switch (ping_protocol) {
    case 1:
      return true;
    case 2:
      return ping_port != 0;
    case 3:
      return ping_port != 0 && !payload.empty();
    default:
      return false;
  }
}

bool Datacenter::owns_ipv4(uint32_t host_order) const {
  if (host_order < lowest_address || host_order > highest_address) return false;
  for (const Range& range : ranges) {
    if ((host_order & range.mask) == (range.subnet & range.mask)) return true;
  }
  return false;
}

void insert_datacenter(DatacenterTable& table, const VELQUOR_DATACENTER& source) {
  auto record = std::make_shared<Datacenter>();
  record->id = libvelquor::DatacenterID(source.id);
  record->city_id = source.city_id;
  if (source.alias.data != nullptr) record->alias.assign(source.alias.data, source.alias.size);
  record->ranges.reserve(source.pair_count);
  for (uint64_t i = 0; i < source.pair_count; ++i) {
    const VELQUOR_DATACENTER_RANGE& range = source.pairs[i];
    record->ranges.push_back({range.mask, range.network});
    if (range.network < record->lowest_address) record->lowest_address = range.network;
    const uint32_t last = range.network + ~range.mask;
    if (last > record->highest_address) record->highest_address = last;
  }
  record->ping_address = boost::endian::native_to_big(source.game_ping_ipv4);
  record->ping_protocol = source.game_ping_protocol;
  record->ping_port = source.game_ping_port;
  if (source.game_ping_payload_size != 0 && source.game_ping_payload != nullptr) {
    record->payload.assign(source.game_ping_payload,
                           source.game_ping_payload + source.game_ping_payload_size);
  }
  table[record->id] = std::move(record);
}

std::shared_ptr<Datacenter> find_datacenter(const DatacenterTable& table,
                                            libvelquor::DatacenterID id) {
  const auto found = table.find(id);
  return found == table.end() ? nullptr : found->second;
}
