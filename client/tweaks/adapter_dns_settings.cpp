#include "client/tweaks/adapter_dns_settings.h"

#include "client/log/log.h"

void InterfaceDnsConfig::primary_and_secondary(std::string& primary, std::string& secondary) const {
  primary.clear();
  secondary.clear();
  if (servers.empty()) return;
  const auto comma = servers.find(',');
  if (comma == std::string::npos) {
    primary = servers;
    return;
  }
  primary = servers.substr(0, comma);
  secondary = servers.substr(comma + 1);
}

std::optional<std::vector<ActiveDnsAdapter>> find_active_dns_adapters(AdapterDns& dns) {
  std::optional<std::vector<ActiveDnsAdapter>> adapters = dns.active_adapters();
  if (!adapters) log_error("[DNS] Could not determine the active adapters");
  return adapters;
}

std::vector<ActiveDnsAdapter> get_active_dns_adapters(AdapterDns& dns) {
  return find_active_dns_adapters(dns).value_or(std::vector<ActiveDnsAdapter>());
}

std::optional<InterfaceDnsConfig> get_interface_dns_config(AdapterDns& dns,
                                                           const std::string& interface_id,
                                                           uint32_t* error_out) {
  uint32_t error = 0;
  const std::optional<AdapterDns::Settings> settings = dns.interface_settings(interface_id, &error);
  if (error_out) *error_out = settings ? 0 : error;
  if (!settings) {
    log_error_format(make_log_format("[DNS] Cannot get interface DNS config: %1%") % error);
    return std::nullopt;
  }
  InterfaceDnsConfig config;
  config.servers = settings->servers;
  config.automatic = config.servers.empty();
  config.doh = settings->doh;
  return config;
}

bool set_interface_dns_config(AdapterDns& dns, const std::string& interface_id,
                              const InterfaceDnsConfig& config, uint32_t* error_out) {
  if (error_out) *error_out = 0;
  if (!config.doh.empty() && !is_doh_supported(dns)) {
    log_error("[DNS] DNS over HTTPS is not supported on this system");
    return false;
  }
  AdapterDns::Settings settings;
  settings.automatic = config.automatic;
  if (!config.automatic) settings.servers = config.servers;
  const uint32_t error = dns.set_interface_settings(interface_id, settings);
  if (error != 0) {
    log_error_format(make_log_format("[DNS] Cannot set DNS config: %1%") % error);
    if (error_out) *error_out = error;
    return false;
  }
  return true;
}

bool set_adapter_dns_servers(AdapterDns& dns, const std::string& interface_id,
                             const std::string& primary, const std::string& secondary,
                             uint32_t* error) {
  if (error) *error = 0;
  const std::string servers =
      !primary.empty() && !secondary.empty() ? primary + "," + secondary : primary;
  if (servers.empty()) {
    log_error("[DNS] No DNS servers provided");
    return false;
  }
  InterfaceDnsConfig config;
  config.automatic = false;
  config.servers = servers;
  return set_interface_dns_config(dns, interface_id, config, error);
}

std::optional<std::pair<std::string, std::string>> get_system_dns_servers(AdapterDns& dns) {
  uint32_t error = 0;
  auto servers = dns.system_servers(&error);
  if (!servers) {
    if (error != 0) {
      log_error_format(make_log_format("[DNS] Cannot get network info: %1%") % error);
    }
    return std::nullopt;
  }
  if (servers->first.empty()) return std::nullopt;
  return servers;
}

bool is_doh_supported(AdapterDns& dns) { return dns.doh_supported(); }
