/*
 * Runs one session of redirected traffic by wiring up two parts that share one set of control
 * blocks: the capture and the local server. start() makes the capture object first but starts the
 * server first, because the capture is told the server's ports before it runs. When either part
 * fails, fail_start() stops what exists and queues the report of the stop. Flags let the stop and
 * its report happen at most once, whether the capture, a failed start or the caller comes first.
 */
#include "client/proxy/proxy.h"

#include <QCoreApplication>
#include <QDir>

#include <exception>

#include "client/capture/firewall_allow_rules.h"
#include "client/capture/protocol_control_blocks.h"
#include "client/log/log.h"
#include "client/proxy/io_datagram_loop.h"
#include "client/proxy/local_server.h"

Proxy::Proxy(ProxyServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {}

// Stops first, with `stopped` muted, then lets go of the capture before the server.
Proxy::~Proxy() {
  stop_for_destruction();
  winpkf_thread_.reset();
  local_server_.reset();
}

void Proxy::add_firewall_rules() {
  if (!services_.firewall_rules) return;
  try {
    const QString name = services_.firewall_rule_name.isEmpty()
                             ? QCoreApplication::applicationName()
                             : services_.firewall_rule_name;
    const QString path = services_.program_path.isEmpty() ? QCoreApplication::applicationFilePath()
                                                          : services_.program_path;
    add_firewall_allow_rules(*services_.firewall_rules, name, QDir(path).absolutePath());
  } catch (const std::exception& e) {
    log_error(std::string("[Proxy] Cannot re-create Windows Firewall rules for local server: ") +
              e.what());
  }
}

bool Proxy::start(DivertDriver driver) {
  log_debug("Proxy start");
  add_firewall_rules();

  auto blocks = std::make_shared<ProtocolControlBlocks>();
  // A copy, since services_.capture is read again below for the flow-filter driver.
  CaptureServices capture = services_.capture;
  // The flow-filter back-end closes bridge pools on the host's I/O thread.
  if (!capture.client_base) capture.client_base = services_.client_base;
  winpkf_thread_ = std::make_shared<WinpkFilterThread>(driver, blocks, std::move(capture));
  connect(winpkf_thread_.get(), &WinpkFilterThread::generic_error_occurred, this,
          &Proxy::generic_error_occurred);
  connect(winpkf_thread_.get(), &WinpkFilterThread::specific_error_occurred, this,
          &Proxy::specific_error_occurred);
  connect(winpkf_thread_.get(), &WinpkFilterThread::routing_changed, this, &Proxy::routing_changed);
  connect(winpkf_thread_.get(), &WinpkFilterThread::stopped, this, &Proxy::report_stopped);
  connect(winpkf_thread_.get(), &WinpkFilterThread::start_ended, this,
          &Proxy::on_capture_start_ended);

  std::shared_ptr<LocalServer> server;
  try {
    server = std::make_shared<LocalServer>(driver, blocks, services_.client_base);
  } catch (const std::exception& e) {
    log_error(std::string("Cannot create local server: ") + e.what());
    // local_server_ is still null here, so the stop() inside only marks the proxy as stopped, and
    // the queued report does the rest.
    fail_start();
    return false;
  }
  local_server_ = server;
  if (driver == DivertDriver::NetFilterSdk && services_.capture.flow_divert) {
    // Answers of UDP flows reach the game's socket through the flow-filter driver.
    server->udp_post_receive = [divert = services_.capture.flow_divert](
                                   std::uint64_t endpoint_id,
                                   const std::array<std::uint8_t, 28>& remote_address,
                                   const std::uint8_t* data, std::size_t size,
                                   const std::shared_ptr<std::vector<std::uint8_t>>& options) {
      divert->udp_post_receive(endpoint_id, remote_address, {data, size},
                               options ? FlowUdpOptions(*options) : FlowUdpOptions());
    };
    // The game's datagrams are read where the bridge pools run.
    services_.capture.flow_divert->set_datagram_loop(
        std::make_shared<IoDatagramLoop>(services_.client_base->io_context));
  }
  // The server exists but has not started, so receivers can still set it up before it takes
  // traffic.
  emit local_server_is_about_to_start(local_server_);

  // A start that throws leaves the proxy as a failed start does: stopped, nothing running.
  try {
    const LocalServerPorts ports = local_server_->start();
    winpkf_thread_->set_local_tcp_server_port(ports.tcp4_port, ports.tcp6_port);
    winpkf_thread_->add_local_udp_server_port(ports.udp_port);
  } catch (const std::exception& e) {
    log_error(std::string("Cannot start local server: ") + e.what());
    fail_start();
    return false;
  }

  emit winpkf_thread_is_about_to_start(winpkf_thread_);
  if (winpkf_thread_->start()) {
    starting_ = winpkf_thread_->starting();
    return true;
  }
  fail_start();
  return false;
}

void Proxy::on_capture_start_ended(bool running) {
  // Acts once, and only after a start that went on. A stop that came first is reported as false,
  // without a second stop.
  if (!starting_) return;
  starting_ = false;
  if (!running && !stop_called_) fail_start();
  emit start_ended(running && !stop_called_);
}

// The report is queued, so this one reaches listeners after start() has returned false.
void Proxy::fail_start() {
  stop();
  // The capture reports its stop only when it got as far as running; the program waits for
  // `stopped` either way.
  QMetaObject::invokeMethod(this, &Proxy::report_stopped, Qt::QueuedConnection);
}

// Both the capture's signal and fail_start() may lead here; the flag lets only the first through.
void Proxy::report_stopped() {
  if (destruct_ || stopped_reported_) return;
  stopped_reported_ = true;
  emit stopped();
}

void Proxy::stop() {
  // The exchange comes first, so even a call without a server uses up the one stop. A server
  // implies a capture, which start() makes earlier, so one null check covers both.
  if (stop_called_.exchange(true) || !local_server_) return;
  log_debug_format(make_log_format("Proxy stop called (destruct=%1%)") % (destruct_ ? 1 : 0));
  local_server_->stop();
  winpkf_thread_->stop(destruct_, destruction_site_);
}

void Proxy::stop_for_destruction(WaitSite site) {
  // Set before stop(), which passes both values to the capture. If a stop ran already, destruct_
  // still mutes a report yet to come.
  destruct_ = true;
  destruction_site_ = site;
  stop();
}
