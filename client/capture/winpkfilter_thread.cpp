#include "client/capture/winpkfilter_thread.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <boost/container_hash/hash.hpp>

#include <algorithm>
#include <thread>

#include "client/apps/app.h"
#include "client/apps/game_redirector.h"
#include "client/dns/dns_override.h"
#include "client/dns/dns_redirector.h"
#include "client/log/log.h"
#include "client/netenv/firewall_detector.h"
#include "client/shaper/traffic_shaper.h"

namespace {

std::uint16_t to_network_order(std::uint16_t port) {
  return static_cast<std::uint16_t>((port >> 8) | (port << 8));
}

}  // namespace

std::size_t WinpkFilterThread::UdpAliasKeyHash::operator()(const UdpAliasKey& key) const noexcept {
  std::size_t seed = address_hash(key.remote_address);
  boost::hash_combine(seed, key.local_port);
  boost::hash_combine(seed, key.remote_port);
  return seed;
}

WinpkFilterThread::WinpkFilterThread(DivertDriver driver,
                                     std::shared_ptr<ProtocolControlBlocks> blocks,
                                     CaptureServices services)
    : driver_(driver),
      own_pid_(services.socket_tables->current_process_id()),
      services_(std::move(services)),
      protocol_control_blocks_(std::move(blocks)),
      owner_cache_(services_.socket_tables),
      app_reassembly_(services_.now),
      server_reassembly_(services_.now),
      fragment_groups_(services_.now),
      scratch_frame_(std::make_unique<DivertFrame>()),
      sniffer_(services_.socket_tables,
               [this](bool outbound, const ConnectionInfo& flow,
                      std::shared_ptr<ProxyConnOwner> owner, int payload_size) {
                 if (outbound) {
                   emit outbound_packet_intercepted(flow, std::move(owner), payload_size);
                 } else {
                   emit inbound_packet_intercepted(flow, std::move(owner), payload_size);
                 }
               }) {
  if (services_.dns_tracker) udp_packet_filters_.push_back(services_.dns_tracker);
  if (services_.apps) {
    for (App* app : *services_.apps) {
      if (!app) continue;
      for (const auto& redirector : app->game_redirectors())
        game_redirectors_.push_back(redirector);
    }
  }
  cache_app_file_names();
  ipv6_capable_fs_ = services_.ipv6_capable_final_servers;
  std::sort(ipv6_capable_fs_.begin(), ipv6_capable_fs_.end());
  if (services_.dont_ignore_19216800) log_debug("[Proxy] Do not ignore 192.168.0.0/16");
  reserved_ranges_.add_reserved_ranges(!services_.dont_ignore_19216800);
}

WinpkFilterThread::~WinpkFilterThread() {
  // Only a thread that no stop work took over is still here: it is let run, not waited for.
  if (packet_filter_thread_.joinable()) packet_filter_thread_.detach();
  // A flow-filter start that was never stopped: the driver must not call into a dead object.
  if (nf_initialised_ && services_.flow_divert) services_.flow_divert->release();
  // The detector lives on the GUI thread; it goes there whatever thread lets this object go.
  if (FirewallDetector* detector = firewall_detector_.load(std::memory_order_acquire)) {
    QMetaObject::invokeMethod(
        detector, [detector] { detector->deleteLater(); }, Qt::QueuedConnection);
  }
  dns_redirector_.reset();
}

void WinpkFilterThread::cache_app_file_names() {
  if (!services_.apps) {
    log_warning("[Proxy] Apps registry is unavailable");
    return;
  }
  log_debug("[Proxy] Re-cache apps file names...");
  for (App* app : *services_.apps) {
    if (!app) continue;
    for (const std::string& name : app->process_patterns()) add_app_file_name(app, name);
    if (!app->dns_redirections().empty()) {
      if (!dns_redirector_) dns_redirector_ = std::make_unique<DnsRedirector>();
      dns_redirector_->add_redirections(app, app->dns_redirections());
    }
  }
  std::stable_sort(apps_by_exe_pattern_.begin(), apps_by_exe_pattern_.end(),
                   [](const PatternEntry& a, const PatternEntry& b) {
                     return a.pattern.text().size() > b.pattern.text().size();
                   });
}

void WinpkFilterThread::add_app_file_name(App* app, const std::string& name) {
  if (name.find('*') != std::string::npos) {
    auto found =
        std::find_if(apps_by_exe_pattern_.begin(), apps_by_exe_pattern_.end(),
                     [&](const PatternEntry& entry) { return entry.pattern.text() == name; });
    if (found == apps_by_exe_pattern_.end()) {
      try {
        apps_by_exe_pattern_.push_back(
            {WildcardPattern(name), std::make_shared<std::vector<App*>>()});
      } catch (const std::exception& error) {
        log_error_format(make_log_format("[WinpkFilterThread] error: %1%") % error.what());
        show_error(QStringLiteral("[WinpkFilterThread] error: %1").arg(error.what()));
        return;
      }
      found = std::prev(apps_by_exe_pattern_.end());
    }
    found->apps->push_back(app);
    return;
  }
  auto& apps = apps_by_exe_name_[name];
  if (!apps) apps = std::make_shared<std::vector<App*>>();
  apps->push_back(app);
}

void WinpkFilterThread::show_error(const QString& text) {
  if (services_.show_error_dialog) {
    services_.show_error_dialog(QCoreApplication::translate("WinpkFilterThread", "Error"), text);
  }
}

void WinpkFilterThread::set_local_tcp_server_port(std::uint16_t ipv4_port,
                                                  std::uint16_t ipv6_port) {
  if (started_) {
    log_error("[Proxy] Port of local TCP server must be set before thread start");
    return;
  }
  local_tcp_port_v4_ = to_network_order(ipv4_port);
  local_tcp_port_v6_ = to_network_order(ipv6_port);
}

void WinpkFilterThread::add_local_udp_server_port(std::uint16_t port) {
  if (started_ && driver_ == DivertDriver::WinpkFilter) {
    log_error("[Proxy] Port of local UDP server must be added before thread start");
    return;
  }
  local_udp_port_ = to_network_order(port);
}

void WinpkFilterThread::set_intercepted_packet_notifications(bool enabled) {
  packet_notifications_ = enabled;
  log_debug(std::string("[Proxy] Notifications about intercepted packets is ") +
            (enabled ? "enabled" : "disabled"));
  if (started_ && driver_ == DivertDriver::NetFilterSdk && nf_initialised_) apply_netfilter_rules();
}

bool WinpkFilterThread::start() {
  if (started_) {
    log_warning("[Proxy] Already started");
    return true;
  }
  if (local_tcp_port_v4_ == 0) {
    emit generic_error_occurred(QStringLiteral("Port of local TCP server is not defined"));
    return false;
  }
  if (local_udp_port_ == 0 && driver_ == DivertDriver::WinpkFilter) {
    emit generic_error_occurred(QStringLiteral("Port of local UDP server is not defined"));
    return false;
  }
  if (!services_.traffic_shaper) {
    emit generic_error_occurred(QStringLiteral("Traffic shaper is not set"));
    return false;
  }
  if (DnsOverride* dns_override = services_.dns_override.data()) {
    connect(dns_override, &DnsOverride::enabledChanged, this,
            &WinpkFilterThread::on_dns_override_changed);
    dns_override_target_ = dns_override->redirect_address();
  } else {
    log_error("[Proxy] DnsOverride is null");
  }
  started_ = true;
  if (driver_ != DivertDriver::WinpkFilter) {
    if (!start_netfilter()) return false;
    self_ref_ = shared_from_this();
    return true;
  }
  self_ref_ = shared_from_this();
  try {
    // Under the lock: the stop work may take the thread over as soon as it runs.
    std::lock_guard lock(thread_mutex_);
    packet_filter_thread_ = std::thread([self = self_ref_] { self->run_winpktfilter(); });
  } catch (const std::system_error& error) {
    // Without a thread nothing would ever tell the stop work that the back-end has left.
    log_error_format(make_log_format("[Proxy] Cannot start WinpkFilter thread: %1%") %
                     error.what());
    finish_packet_filter_thread();
    return false;
  }
  return true;
}

void WinpkFilterThread::stop(bool synchronous) {
  if (!started_.exchange(false)) return;
  stopping_ = true;
  log_debug("[Proxy] Stopping thread...");
  if (synchronous) {
    stop_backend();
    return;
  }
  try {
    std::thread([self = shared_from_this()] { self->stop_backend(); }).detach();
  } catch (const std::system_error&) {
    stop_backend();
  }
}

void WinpkFilterThread::stop_backend() {
  if (driver_ == DivertDriver::WinpkFilter) {
    {
      // Under the lock: the thread closes the event as it leaves.
      std::lock_guard lock(thread_mutex_);
      if (stop_event_) stop_event_->set();
    }
    log_debug("WinpkFilter wait termination...");
    std::thread thread;
    {
      std::unique_lock lock(thread_mutex_);
      thread_finished_cv_.wait(lock, [this] { return thread_finished_; });
      thread = std::move(packet_filter_thread_);
    }
    // The thread has left its loop; it has ended once it has let its reference to this object
    // and its Qt thread data go. Only the thread itself cannot wait for that.
    if (thread.joinable()) {
      if (thread.get_id() == std::this_thread::get_id()) {
        thread.detach();
      } else {
        thread.join();
      }
    }
    log_debug("WinpkFilter stopped");
  } else {
    stop_netfilter();
  }
  // With the object stopping, every detached connection is closed.
  close_expired_detached_connections();
  emit stopped();
  if (const std::uint64_t dropped = dropped_upstream_datagrams_.load()) {
    log_warning_format(make_log_format("[Proxy] Total dropped upstream datagrams: %1%") % dropped);
  }
  if (const std::uint64_t failed = failed_injections_.load()) {
    log_warning_format(make_log_format("[Proxy] Total frames that could not be injected: %1%") %
                       failed);
  }
  // Last: it may destroy this object.
  std::shared_ptr<WinpkFilterThread> self = std::move(self_ref_);
}

void WinpkFilterThread::finish_packet_filter_thread() {
  std::lock_guard lock(thread_mutex_);
  adapter_list_event_.reset();
  stop_event_.reset();
  thread_finished_ = true;
  thread_finished_cv_.notify_all();
}

void WinpkFilterThread::on_app_status_changed(App* app) {
  log_debug_format(make_log_format("[proxy] APP status changed: %1%, enabled=%2%") %
                   app->name().toStdString() % int(app->is_enabled()));
  if (driver_ == DivertDriver::WinpkFilter) return;
  on_flow_filter_app_status_changed(app);
}
