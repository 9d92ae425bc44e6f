#include "client/capture/winpkfilter_thread.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <thread>

#include "client/apps/app.h"
#include "client/common/job_waits.h"
#include "client/dns/dns_override.h"
#include "client/log/log.h"
#include "client/netenv/firewall_detector.h"
#include "client/shaper/traffic_shaper.h"

namespace {

std::uint16_t to_network_order(std::uint16_t port) {
  return static_cast<std::uint16_t>((port >> 8) | (port << 8));
}

}  // namespace

WinpkFilterThread::WinpkFilterThread(DivertDriver driver,
                                     std::shared_ptr<ProtocolControlBlocks> blocks,
                                     CaptureServices services)
    : state_(
          driver, std::move(blocks), std::move(services),
          CaptureState::Reports{
              [this](bool outbound, const ConnectionInfo& flow,
                     std::shared_ptr<ProxyConnOwner> owner, int payload_size) {
                if (outbound) {
                  emit outbound_packet_intercepted(flow, std::move(owner), payload_size);
                } else {
                  emit inbound_packet_intercepted(flow, std::move(owner), payload_size);
                }
              },
              [this](const QString& text) { emit generic_error_occurred(text); },
              [this](ProxyErrorCode code) { emit specific_error_occurred(code); },
              [this](RoutingEvent kind, const QString& text) { emit routing_changed(kind, text); },
              [this] { stop(false); },
              [this](const std::string& refusal) {
                emit intercepted_packets_refusal_changed(QString::fromStdString(refusal));
              }}) {}

WinpkFilterThread::~WinpkFilterThread() {
  // Only a thread that no stop work took over is still here: it is let run, not waited for.
  if (packet_filter_thread_.joinable()) packet_filter_thread_.detach();
  // A flow-filter start that was never stopped: the driver must not call into a dead object.
  if (state_.nf_initialised && state_.services.flow_divert) state_.services.flow_divert->release();
  // The detector lives on the GUI thread; it goes there whatever thread lets this object go.
  // Its connection to this object goes first: the GUI thread may delete the detector as soon as
  // the deletion is posted, while this thread's QObject destructor would still be taking that
  // connection out of the detector.
  if (FirewallDetector* detector = firewall_detector_.load(std::memory_order_acquire)) {
    QObject::disconnect(detector, nullptr, this, nullptr);
    QMetaObject::invokeMethod(
        detector, [detector] { detector->deleteLater(); }, Qt::QueuedConnection);
  }
}

void WinpkFilterThread::set_local_tcp_server_port(std::uint16_t ipv4_port,
                                                  std::uint16_t ipv6_port) {
  if (started_) {
    log_error("[Proxy] Port of local TCP server must be set before thread start");
    return;
  }
  state_.local_tcp_port_v4 = to_network_order(ipv4_port);
  state_.local_tcp_port_v6 = to_network_order(ipv6_port);
}

void WinpkFilterThread::add_local_udp_server_port(std::uint16_t port) {
  if (started_ && state_.driver == DivertDriver::WinpkFilter) {
    log_error("[Proxy] Port of local UDP server must be added before thread start");
    return;
  }
  state_.local_udp_port = to_network_order(port);
}

void WinpkFilterThread::set_intercepted_packet_notifications(bool enabled) {
  state_.packet_notifications = enabled;
  log_debug(std::string("[Proxy] Notifications about intercepted packets is ") +
            (enabled ? "enabled" : "disabled"));
  // A start that goes on applies them as it ends.
  if (started_ && state_.driver == DivertDriver::NetFilterSdk && state_.nf_initialised &&
      !flow_starting_)
    flow_.apply_netfilter_rules();
}

std::string WinpkFilterThread::intercepted_packets_refusal() const {
  std::lock_guard lock(state_.packet_watch_mutex);
  return state_.packet_watch_refusal;
}

bool WinpkFilterThread::start() {
  if (started_) {
    log_warning("[Proxy] Already started");
    return true;
  }
  if (state_.local_tcp_port_v4 == 0) {
    emit generic_error_occurred(QStringLiteral("Port of local TCP server is not defined"));
    return false;
  }
  if (state_.local_udp_port == 0 && state_.driver == DivertDriver::WinpkFilter) {
    emit generic_error_occurred(QStringLiteral("Port of local UDP server is not defined"));
    return false;
  }
  if (!state_.services.traffic_shaper) {
    emit generic_error_occurred(QStringLiteral("Traffic shaper is not set"));
    return false;
  }
  if (DnsOverride* dns_override = state_.services.dns_override.data()) {
    connect(dns_override, &DnsOverride::enabledChanged, this,
            &WinpkFilterThread::on_dns_override_changed);
    state_.dns_override_target = dns_override->redirect_address();
  } else {
    log_error("[Proxy] DnsOverride is null");
  }
  started_ = true;
  if (state_.driver != DivertDriver::WinpkFilter) {
    const std::shared_ptr<FlowDivert>& divert = state_.services.flow_divert;
    if (!divert || !divert->start_waits()) {
      if (!flow_.start()) return false;
      self_ref_ = shared_from_this();
      return true;
    }
    // The driver's start asks its privileged part, which may hang: the calling thread (the
    // window's) does not wait for it.
    self_ref_ = shared_from_this();
    flow_starting_ = true;
    try {
      std::thread([self = self_ref_] { self->run_flow_start(); }).detach();
    } catch (const std::system_error& error) {
      log_error_format(make_log_format("[Proxy] Cannot start the routing's start thread: %1%") %
                       error.what());
      flow_starting_ = false;
      self_ref_.reset();
      return false;
    }
    return true;
  }
  self_ref_ = shared_from_this();
  try {
    // Under the lock: the stop work may take the thread over as soon as it runs.
    std::lock_guard lock(thread_mutex_);
    packet_filter_thread_ = std::thread([self = self_ref_] {
      self->run_winpktfilter();
      // A stop that this thread asked for and no stop thread could take: it is done here, now
      // that the thread has left (the stop work waits for that).
      if (self->stop_on_leaving_.exchange(false)) self->stop_backend();
    });
  } catch (const std::system_error& error) {
    // Without a thread nothing would ever tell the stop work that the back-end has left.
    log_error_format(make_log_format("[Proxy] Cannot start the packet capture thread: %1%") %
                     error.what());
    finish_packet_filter_thread();
    return false;
  }
  return true;
}

void WinpkFilterThread::run_flow_start() {
  std::lock_guard lock(flow_start_mutex_);
  const bool notifications = state_.packet_notifications;
  // A stop asked for before this began starts nothing.
  const bool running = !state_.stopping && flow_.start();
  // Told under the lock: a stop asked for meanwhile (the capture's error that a failed start
  // reports stops the proxy) waits for it, and its `stopped`, queued to the same thread after
  // this, follows start_ended there. Told after the lock, a stop whose thread ran first told
  // `stopped` first, and the proxy's owner, which had let the stopped proxy go, never heard the
  // start end: it showed the start under way for good.
  QMetaObject::invokeMethod(
      this,
      [self = shared_from_this(), running, notifications] {
        self->end_flow_start(running, notifications);
      },
      Qt::QueuedConnection);
}

void WinpkFilterThread::end_flow_start(bool running, bool notifications) {
  flow_starting_ = false;
  // The notifications were switched while the start went on: their packets are watched as asked
  // now (the driver holds the same rules already, and is not asked for them again).
  if (running && started_ && state_.packet_notifications != notifications) {
    flow_.apply_netfilter_rules();
  }
  emit start_ended(running);
}

void WinpkFilterThread::stop(bool synchronous, WaitSite site) {
  if (!started_.exchange(false)) return;
  state_.stopping = true;
  log_debug("[Proxy] Stopping thread...");
  // The stop work waits for the packet-filter thread to leave: that thread itself cannot run it.
  const auto defer_on_packet_filter_thread = [this] {
    std::lock_guard lock(thread_mutex_);
    if (packet_filter_thread_.get_id() != std::this_thread::get_id()) return false;
    stop_on_leaving_ = true;
    return true;
  };
  if (synchronous) {
    if (!defer_on_packet_filter_thread()) stop_backend(site);
    return;
  }
  try {
    std::thread([self = shared_from_this()] { self->stop_backend(); }).detach();
  } catch (const std::system_error& error) {
    log_error_format(make_log_format("[Proxy] Cannot start the stop thread: %1%") % error.what());
    if (!defer_on_packet_filter_thread()) stop_backend();
  }
}

void WinpkFilterThread::stop_backend(WaitSite site) {
  // Both ways wait for threads of the capture, and the flow filter's for its driver's helper.
  const window_waits::CheckedWait wait("packet capture's end", site);
  if (state_.driver == DivertDriver::WinpkFilter) {
    {
      // Under the lock: the thread closes the event as it leaves.
      std::lock_guard lock(thread_mutex_);
      if (stop_event_) stop_event_->set();
    }
    log_debug("[Proxy] Waiting for the packet capture to end...");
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
        join_thread(thread);
      }
    }
    log_debug("[Proxy] Packet capture stopped");
  } else {
    // A start that goes on ends first (its requests answered, refused or outwaited).
    std::lock_guard lock(flow_start_mutex_);
    flow_.stop();
  }
  // With the object stopping, every detached connection is closed.
  flow_connections_.close_expired_detached_connections();
  emit stopped();
  if (const std::uint64_t dropped = state_.dropped_upstream_datagrams.load()) {
    log_warning_format(make_log_format("[Proxy] Total dropped upstream datagrams: %1%") % dropped);
  }
  if (const std::uint64_t failed = state_.failed_injections.load()) {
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
  if (state_.driver == DivertDriver::WinpkFilter) return;
  const std::shared_ptr<FlowDivert>& divert = state_.services.flow_divert;
  if (!app->is_enabled() || !divert) {
    flow_connections_.on_app_status_changed(app);
    if (divert) divert->selection_changed({});
    return;
  }
  // The game's open connections are closed for it to connect again through the proxy once the
  // driver steers its new ones: a driver that moves the game's processes does so a moment later
  // on a thread of its own, and a connection made again before that went past the proxy for as
  // long as the game kept it. The driver calls back only while this object's start holds.
  divert->selection_changed([this, id = app->id()] { flow_connections_.on_app_enabled(id); });
}

void WinpkFilterThread::on_dns_override_changed(bool) { dns_override_.on_changed(); }
