#include "client/capture/proxy_conn_owner_cache.h"

#include <QString>

#include "client/log/log.h"

namespace {

using namespace std::chrono_literals;

// Addresses of a flow and a row are equal: the same family and bytes; scope ids do not count.
bool same_address(const boost::asio::ip::address& row, const boost::asio::ip::address& flow) {
  if (row.is_v4() != flow.is_v4()) return false;
  return row.is_v4() ? row.to_v4() == flow.to_v4()
                     : row.to_v6().to_bytes() == flow.to_v6().to_bytes();
}

bool matches(const SocketRow& row, const ConnectionInfo& flow) {
  if (row.local_port != flow.src_port) return false;
  if (flow.protocol == 6) {
    return row.remote_port == flow.dst_port && same_address(row.local_address, flow.src_address) &&
           same_address(row.remote_address, flow.dst_address);
  }
  return row.local_address.is_unspecified() || same_address(row.local_address, flow.src_address);
}

}  // namespace

ProxyConnOwnerCache::ProxyConnOwnerCache(std::shared_ptr<SocketTables> tables, Now now)
    : tables_(std::move(tables)),
      now_(std::move(now)),
      own_process_id_(tables_->current_process_id()),
      owners_(8),
      module_names_(8) {
  owners_.max_load_factor(1.0f);
  module_names_.max_load_factor(1.0f);
}

std::shared_ptr<ProxyConnOwner> ProxyConnOwnerCache::find_owner(const ConnectionInfo& flow) {
  std::lock_guard lock(mutex_);
  const Clock::time_point now = now_();
  const auto found = owners_.find(flow);
  if (found != owners_.end() && found->second && fresh(flow, *found->second, now)) {
    return found->second;
  }
  std::shared_ptr<ProxyConnOwner> owner = lookup_owner(flow);
  if (found != owners_.end()) {
    found->second = owner;
  } else {
    if (owners_.size() >= kMaxCachedFlows) prune(now);
    owners_.emplace(flow, owner);
  }
  return owner;
}

std::size_t ProxyConnOwnerCache::cached_flows() const {
  std::lock_guard lock(mutex_);
  return owners_.size();
}

bool ProxyConnOwnerCache::fresh(const ConnectionInfo& flow, const ProxyConnOwner& owner,
                                Clock::time_point now) const {
  const auto age = now - owner.creation_time;
  if (flow.protocol == 6) return age < 1s;
  if (flow.protocol == 17) return age < 3s;
  return false;
}

void ProxyConnOwnerCache::prune(Clock::time_point now) {
  std::erase_if(owners_, [&](const auto& entry) {
    return !entry.second || !fresh(entry.first, *entry.second, now);
  });
  // Every flow still fresh: start over rather than grow without bound.
  if (owners_.size() >= kMaxCachedFlows) owners_.clear();
}

std::shared_ptr<ProxyConnOwner> ProxyConnOwnerCache::lookup_owner(const ConnectionInfo& flow) {
  const SocketIpVersion version =
      flow.dst_address.is_v4() ? SocketIpVersion::v4 : SocketIpVersion::v6;
  bool read = false;
  if (flow.protocol == 6) {
    read = tables_->tcp_table(version, rows_);
  } else if (flow.protocol == 17) {
    read = tables_->udp_table(version, rows_);
  } else {
    log_error("[Proxy] Undefined transport layer protocol");
    return nullptr;
  }
  if (!read) {
    log_error("[Proxy] Cannot get system TCP/UDP-table");
    return nullptr;
  }
  // A flow whose ends are of two versions is in no table.
  if (flow.src_address.is_v4() != flow.dst_address.is_v4()) return nullptr;
  const SocketRow* row = nullptr;
  for (const SocketRow& candidate : rows_) {
    if (matches(candidate, flow)) {
      row = &candidate;
      break;
    }
  }
  if (!row) return nullptr;

  auto owner = std::make_shared<ProxyConnOwner>();
  owner->creation_time = now_();
  owner->pid = row->pid;
  if (owner->pid == own_process_id_) return owner;

  std::string name;
  switch (tables_->owner_module(*row, name)) {
    case OwnerModuleStatus::found:
      break;
    case OwnerModuleStatus::access_denied: {
      name.clear();
      const auto remembered = module_names_.find(owner->pid);
      // Only the same process may use the name: a pid the system gave to another process
      // since then says nothing about it.
      if (remembered != module_names_.end() &&
          remembered->second.start_time == tables_->process_start_time(owner->pid)) {
        name = remembered->second.name;
        if (log_exists()) {
          log_debug_format(make_log_format("[Proxy] Access to process %1% is denied, used module "
                                           "name from history: %2%") %
                           owner->pid % name);
        }
      }
      break;
    }
    case OwnerModuleStatus::failed:
      name.clear();
      break;
  }
  if (name.empty()) name = get_module_name(*tables_, owner->pid);
  if (name.empty()) return owner;
  remember_name(owner->pid, name);
  owner->name = QString::fromStdString(name).toLower().toStdString();
  return owner;
}

void ProxyConnOwnerCache::remember_name(std::uint32_t pid, const std::string& name) {
  if (module_names_.size() >= kMaxRememberedNames && !module_names_.contains(pid)) {
    // Names of processes that are gone are of no use any more.
    std::erase_if(module_names_, [&](const auto& entry) {
      return entry.second.start_time != tables_->process_start_time(entry.first);
    });
    if (module_names_.size() >= kMaxRememberedNames) module_names_.clear();
  }
  module_names_[pid] = {tables_->process_start_time(pid), name};
}

std::string ProxyConnOwnerCache::get_module_name(SocketTables& tables, std::uint32_t pid) {
  try {
    return tables.process_name(pid);
  } catch (const std::exception&) {
    log_error("Exception while getting module name");
    return {};
  }
}
