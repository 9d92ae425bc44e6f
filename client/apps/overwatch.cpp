#include "client/apps/overwatch.h"

#include <mutex>
#include <utility>

#include "client/apps/app_environment.h"
#include "client/log/log.h"

Overwatch::Overwatch(const AppDescriptor& descriptor,
                     std::shared_ptr<const DatacenterTable> datacenters,
                     std::optional<AppRules> rules, AppEnvironment& environment, QObject* parent)
    : App(descriptor, std::move(datacenters), std::move(rules), environment, parent) {
  connect(this, &App::new_property_from_disk_created, this,
          [this](const QString& name, const QVariant& value) {
            if (name == QLatin1String(kUseSpecificDsProperty)) {
              use_specific_ds_.exchange(value.toBool());
            } else if (name == QLatin1String(kSpecificDsAliasProperty)) {
              std::unique_lock lock(alias_lock_);
              specific_ds_alias_ = value.toString();
            } else {
              return;
            }
            restore_stored_choice();
          });
}

std::vector<Overwatch::DestinationServer> Overwatch::destination_servers() const {
  std::vector<DestinationServer> servers;
  if (!proxy_rules()) return servers;
  for (const auto& rule : *proxy_rules()) {
    if (rule->type != ProxyRule::ForceRegion) continue;
    servers.push_back({rule->name.value_or(std::string()), rule->alias.value_or(std::string())});
  }
  return servers;
}

QString Overwatch::specific_ds_alias() const {
  std::shared_lock lock(alias_lock_);
  return specific_ds_alias_;
}

void Overwatch::swap_blocked(IpPrefixSet& replacement) {
  {
    std::unique_lock lock(blocked_lock_);
    std::swap(blocked_prefixes_, replacement);
  }
  // The previous set is destroyed by the caller, outside the lock.
}

IpPrefixSet Overwatch::ranges_of_others(uint64_t index) const {
  IpPrefixSet blocked;
  uint64_t number = 0;
  if (!proxy_rules()) return blocked;
  for (const auto& rule : *proxy_rules()) {
    if (rule->type != ProxyRule::ForceRegion) continue;
    if (number != index && rule->remote_ip_ranges) blocked.merge(*rule->remote_ip_ranges);
    ++number;
  }
  return blocked;
}

void Overwatch::restore_stored_choice() {
  if (!use_specific_ds_.load()) return;
  const QString alias = specific_ds_alias();
  if (alias.isEmpty()) return;
  const std::string wanted = alias.toStdString();
  const auto servers = destination_servers();
  for (uint64_t index = 0; index < servers.size(); ++index) {
    if (servers[index].alias != wanted) continue;
    IpPrefixSet blocked = ranges_of_others(index);
    swap_blocked(blocked);
    return;
  }
  log_warning_format(
      make_log_format("Stored destination server %1% is not among those of application %2%") %
      wanted % id().value());
}

bool Overwatch::select_destination_server(uint64_t index) {
  std::optional<std::string> alias;
  const auto servers = destination_servers();
  if (index < servers.size()) alias = servers[index].alias;
  IpPrefixSet blocked = ranges_of_others(index);
  if (!alias || alias->empty()) {
    log_error_format(make_log_format("No destination server at index %1% for application %2%") %
                     index % id().value());
    return false;
  }
  swap_blocked(blocked);
  const QString alias_text = QString::fromStdString(*alias);
  {
    std::unique_lock lock(alias_lock_);
    specific_ds_alias_ = alias_text;
  }
  set_persistent_property(kSpecificDsAliasProperty, alias_text, true);
  use_specific_ds_.exchange(true);
  set_persistent_property(kUseSpecificDsProperty, true, true);
  return true;
}

void Overwatch::reset_destination_server() {
  IpPrefixSet empty;
  swap_blocked(empty);
  use_specific_ds_.exchange(false);
  set_persistent_property(kUseSpecificDsProperty, false, true);
}

bool Overwatch::must_drop_outbound(const boost::asio::ip::address& address,
                                   uint8_t protocol) const {
  if (protocol != 17) return false;
  std::shared_lock lock(blocked_lock_);
  return blocked_prefixes_.find(address);
}

void Overwatch::reset() {
  reset_destination_server();
  App::reset();
}

std::optional<UdpPacketVerdict> Overwatch::filter_outbound(const ConnectionInfo& connection,
                                                           std::span<const uint8_t> payload) {
  if (!use_specific_ds_.load() || !connection.dst_address.is_v4()) return std::nullopt;
  return calls_.outbound(connection.dst_address.to_v4().to_uint(), connection.dst_port, payload,
                         environment().now());
}

std::optional<UdpPacketVerdict> Overwatch::filter_inbound(const ConnectionInfo& connection,
                                                          std::span<uint8_t> payload,
                                                          std::vector<uint8_t>& built) {
  (void)built;
  if (!use_specific_ds_.load() || !connection.dst_address.is_v4()) return std::nullopt;
  return calls_.inbound(connection.dst_address.to_v4().to_uint(), connection.dst_port, payload,
                        environment().now());
}
