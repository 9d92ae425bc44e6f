#include "client/routing/network_map.h"

#include <exception>

#include "client/log/log.h"

void NetworkMap::load_initial_data(const InitialData& initial_data) {
  for (const BridgeServerDescriptor& descriptor : initial_data.bridges) {
    try {
      bridges_[descriptor.id] = std::make_shared<BridgeServer>(descriptor);
    } catch (const std::exception& e) {
      log_error("Cannot parse BS #" + std::to_string(descriptor.id.value()) + ": " + e.what());
    }
  }
  for (const FinalServer& record : initial_data.final_servers) {
    try {
      final_servers_[record.id] = std::make_shared<FinalServer>(record);
    } catch (const std::exception& e) {
      log_error("Cannot parse FS #" + std::to_string(record.id.value()) + ": " + e.what());
    }
  }
}

std::shared_ptr<FinalServer> NetworkMap::find_fs(libvelquor::FinalServerID id) const {
  const auto it = final_servers_.find(id);
  return it == final_servers_.end() ? nullptr : it->second;
}

std::shared_ptr<FinalServer> NetworkMap::find_fs_by_alias(std::string_view alias) const {
  for (const auto& [id, fs] : final_servers_) {
    if (fs->alias == alias) return fs;
  }
  return nullptr;
}

std::shared_ptr<BridgeServer> NetworkMap::find_bs(libvelquor::BridgeServerID id) const {
  const auto it = bridges_.find(id);
  return it == bridges_.end() ? nullptr : it->second;
}

void NetworkMap::for_each_fs(
    const std::function<bool(const std::shared_ptr<FinalServer>&)>& visitor) const {
  for (const auto& [id, fs] : final_servers_) {
    if (!visitor(fs)) return;
  }
}

RoutesByInterface NetworkMap::get_best_routes(libvelquor::FinalServerID, libvelquor::Port, bool,
                                              bool, uint64_t, const RouteTarget&) const {
  return {};
}

std::optional<libvelquor::Ping> NetworkMap::find_best_ping_to_fs(const OptimizedPingParams&,
                                                                 libvelquor::FinalServerID,
                                                                 libvelquor::Port) const {
  return std::nullopt;
}
