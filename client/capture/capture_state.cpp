#include "client/capture/capture_state.h"

#include <QCoreApplication>

#include <boost/container_hash/hash.hpp>

#include <algorithm>
#include <cctype>

#include "client/apps/app.h"
#include "client/apps/game_redirector.h"
#include "client/apps/proxy_rule.h"
#include "client/capture/connection_classification.h"
#include "client/dns/dns_redirector.h"
#include "client/log/log.h"
#include "client/netbase/redirect_table.h"

namespace {

std::string lower_case(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

std::size_t CaptureState::UdpAliasKeyHash::operator()(const UdpAliasKey& key) const noexcept {
  std::size_t seed = address_hash(key.remote_address);
  boost::hash_combine(seed, key.local_port);
  boost::hash_combine(seed, key.remote_port);
  return seed;
}

std::size_t CaptureState::RemoteEndpointHash::operator()(
    const RemoteEndpoint& endpoint) const noexcept {
  std::size_t seed = address_hash(endpoint.address);
  boost::hash_combine(seed, endpoint.port);
  return seed;
}

CaptureState::CaptureState(DivertDriver driver, std::shared_ptr<ProtocolControlBlocks> blocks,
                           CaptureServices services, Reports reports)
    : driver(driver),
      own_pid(services.socket_tables->current_process_id()),
      services(std::move(services)),
      reports(std::move(reports)),
      blocks(std::move(blocks)),
      owner_cache(this->services.socket_tables),
      app_reassembly(this->services.now),
      server_reassembly(this->services.now),
      fragment_groups(this->services.now),
      scratch_frame(std::make_unique<DivertFrame>()),
      sniffer(
          this->services.socket_tables,
          [this](bool outbound, const ConnectionInfo& flow, std::shared_ptr<ProxyConnOwner> owner,
                 int payload_size) {
            this->reports.packet_intercepted(outbound, flow, std::move(owner), payload_size);
          },
          [this](const std::string& refusal) {
            {
              std::lock_guard lock(packet_watch_mutex);
              packet_watch_refusal = refusal;
            }
            if (refusal.empty()) {
              log_info("[Proxy] The packets of the notifications are watched");
            } else {
              log_warning("[Proxy] The packets of the notifications cannot be watched: " + refusal);
            }
            if (this->reports.packet_watch_changed) this->reports.packet_watch_changed(refusal);
          }) {
  if (this->services.dns_tracker) udp_packet_filters.push_back(this->services.dns_tracker);
  if (this->services.apps) {
    for (App* app : *this->services.apps) {
      if (!app) continue;
      for (const auto& redirector : app->game_redirectors()) game_redirectors.push_back(redirector);
    }
  }
  cache_app_file_names();
  ipv6_capable_fs = this->services.ipv6_capable_final_servers;
  std::sort(ipv6_capable_fs.begin(), ipv6_capable_fs.end());
  if (this->services.dont_ignore_19216800) log_debug("[Proxy] Do not ignore 192.168.0.0/16");
  reserved_ranges.add_reserved_ranges(!this->services.dont_ignore_19216800);
}

CaptureState::~CaptureState() = default;

void CaptureState::cache_app_file_names() {
  if (!services.apps) {
    log_warning("[Proxy] Apps registry is unavailable");
    return;
  }
  log_debug("[Proxy] Re-cache apps file names...");
  for (App* app : *services.apps) {
    if (!app) continue;
    for (const std::string& name : app->process_patterns()) add_app_file_name(app, name);
    if (!app->dns_redirections().empty()) {
      if (!dns_redirector) dns_redirector = std::make_unique<DnsRedirector>();
      dns_redirector->add_redirections(app, app->dns_redirections());
    }
  }
  std::stable_sort(apps_by_exe_pattern.begin(), apps_by_exe_pattern.end(),
                   [](const PatternEntry& a, const PatternEntry& b) {
                     return a.pattern.text().size() > b.pattern.text().size();
                   });
}

void CaptureState::add_app_file_name(App* app, const std::string& name) {
  if (name.find('*') != std::string::npos) {
    auto found =
        std::find_if(apps_by_exe_pattern.begin(), apps_by_exe_pattern.end(),
                     [&](const PatternEntry& entry) { return entry.pattern.text() == name; });
    if (found == apps_by_exe_pattern.end()) {
      try {
        apps_by_exe_pattern.push_back(
            {WildcardPattern(name), std::make_shared<std::vector<App*>>()});
      } catch (const std::exception& error) {
        log_error_format(make_log_format("[Proxy] error: %1%") % error.what());
        show_error(QStringLiteral("[Proxy] error: %1").arg(error.what()));
        return;
      }
      found = std::prev(apps_by_exe_pattern.end());
    }
    found->apps->push_back(app);
    return;
  }
  auto& apps = apps_by_exe_name[name];
  if (!apps) apps = std::make_shared<std::vector<App*>>();
  apps->push_back(app);
}

void CaptureState::show_error(const QString& text) const {
  if (services.show_error_dialog) {
    services.show_error_dialog(QStringLiteral("capture-error"),
                               QCoreApplication::translate("WinpkFilterThread", "Error"), text);
  }
}

std::string CaptureState::process_file_name(std::uint32_t pid, bool* from_driver) const {
  if (from_driver) *from_driver = false;
  if (pid == 0) return {};
  const std::string path = services.flow_divert->process_path(pid);
  if (!path.empty()) {
    if (from_driver) *from_driver = true;
    const auto slash = path.find_last_of("/\\");
    return lower_case(slash == std::string::npos ? path : path.substr(slash + 1));
  }
  return lower_case(ProxyConnOwnerCache::get_module_name(*services.socket_tables, pid));
}

std::optional<int> CaptureState::udp_bridge_reuse_timeout(const App* app,
                                                          std::uint16_t port) const {
  if (!app || !services.udp_bridge_reuse_timeout) return std::nullopt;
  return services.udp_bridge_reuse_timeout(static_cast<int>(app->id().value()), port);
}

bool CaptureState::find_apps_for_process(const std::string& process_name,
                                         std::vector<App*>& apps) const {
  apps.clear();
  if (const auto found = apps_by_exe_name.find(process_name); found != apps_by_exe_name.end()) {
    for (App* app : *found->second) {
      if (app->is_enabled()) apps.push_back(app);
    }
    if (!apps.empty()) return true;
  }
  for (const PatternEntry& entry : apps_by_exe_pattern) {
    if (!entry.pattern.matches(process_name)) continue;
    for (App* app : *entry.apps) {
      if (app->is_enabled()) apps.push_back(app);
    }
  }
  return !apps.empty();
}

std::vector<std::string> CaptureState::enabled_exe_names() const {
  std::vector<std::string> names;
  for (const auto& [name, apps] : apps_by_exe_name) {
    if (std::any_of(apps->begin(), apps->end(), [](App* app) { return app->is_enabled(); })) {
      names.push_back(name);
    }
  }
  return names;
}

bool CaptureState::fs_can_proxify_ipv6(const App& app) const {
  const auto choice = app.fs_choice();
  if (choice->dynamic) return app.has_ipv6_fs();
  if (!choice->static_fs) return true;
  return std::binary_search(ipv6_capable_fs.begin(), ipv6_capable_fs.end(),
                            choice->static_fs->value());
}

std::uint8_t CaptureState::decide_connection_verdict(const ConnectionInfo& flow,
                                                     const ProxyConnOwner& owner, App*& app,
                                                     std::shared_ptr<ProxyRule>& rule,
                                                     bool& reserved) const {
  const boost::asio::ip::address destination = flow.effective_destination();
  if (reserved_ranges.find(destination)) {
    reserved = true;
    return Pass;
  }
  reserved = false;
  // Called from several driver threads at once on the flow-filter back-end: a list of its own.
  thread_local std::vector<App*> apps;
  if (!find_apps_for_process(owner.name, apps)) return Pass;
  for (App* candidate : apps) {
    if (candidate->must_drop_outbound(destination, flow.protocol)) {
      if (log_exists()) {
        log_debug_format(
            make_log_format("[Proxy] Dropped outbound connection of \"%1%\" (PID: %2%)") %
            owner.name % owner.pid);
      }
      return Drop;
    }
    std::shared_ptr<ProxyRule> matched =
        match_proxy_rule(*candidate, flow, owner.name, services.ip_groups);
    if (!matched) continue;
    if (matched->type != ProxyRule::Proxify && matched->type != ProxyRule::Drop &&
        matched->type != ProxyRule::Pass) {
      continue;
    }
    std::uint8_t verdict = matched->type;
    if (verdict == Proxify && destination.is_v6() && !fs_can_proxify_ipv6(*candidate)) {
      log_warning_format(make_log_format("[Proxy] Connection %1% of %2% won't be proxified "
                                         "because FS cannot proxify IPv6") %
                         flow.to_string() % proxy_conn_owner_text(owner));
      verdict = Pass;
    }
    app = candidate;
    rule = std::move(matched);
    return verdict;
  }
  return Pass;
}
