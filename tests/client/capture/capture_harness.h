/*
 * Builds a complete capture object on simulated drivers, socket tables and clock, so a test can
 * feed it traffic and read back what it did. A test first fills the apps, sockets and optional
 * services, then calls create() or start(). create() takes a snapshot of the services and connects
 * the signals. After that, frames go in through send() and receive() and come out through
 * to_stack() and to_network(). Signals and dialogs are recorded under one mutex, because they can
 * arrive from the capture's own thread.
 */
#pragma once

#include <QObject>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/apps/app.h"
#include "client/apps/proxy_rule_parser.h"
#include "client/capture/protocol_control_blocks.h"
#include "client/capture/winpkfilter_thread.h"
#include "client/netenv/network_environment.h"
#include "client/platform/sim/sim_flow_divert.h"
#include "client/platform/sim/sim_packet_divert.h"
#include "client/platform/sim/sim_socket_tables.h"
#include "client/shaper/traffic_shaper.h"
#include "tests/client/apps/apps_test_environment.h"
#include "tests/support/test_frames.h"

// A capture object on the simulated packet-filter driver (or, with `driver` set before `create`,
// on the simulated flow-filter driver), with games, processes and their sockets as a test sets
// them. On the packet-filter driver the test plays the host's stack and the network; on the
// flow-filter driver it plays the processes.
class CaptureHarness {
 public:
  static constexpr std::uint32_t kOwnPid = 100;
  static constexpr std::uint32_t kGamePid = 4242;
  static constexpr std::uint32_t kOtherPid = 5000;
  static constexpr std::uint16_t kLocalTcp4 = 40000;
  static constexpr std::uint16_t kLocalTcp6 = 40001;
  static constexpr std::uint16_t kLocalUdp = 40002;
  // The simulated device's first adapter carries this same address, so outbound frames built here
  // look like that adapter's own.
  inline static const testframes::Mac kHostMac{0x02, 0, 0, 0, 0, 0x01};
  inline static const testframes::Mac kGatewayMac{0x02, 0, 0, 0, 0, 0xfe};

  // Signals of the capture object, as they came (from whatever thread).
  struct Events {
    // Guards the vectors below and also the harness's dialogs and reuse_timeouts. It is not
    // recursive, and the handlers run on the emitting thread, so a test that holds it while
    // waiting for the capture can block both.
    std::mutex mutex;
    std::vector<QString> generic_errors;
    std::vector<ProxyErrorCode> specific_errors;
    // Atomic, so a test can poll it without the mutex. It is a count rather than a flag, which
    // lets tests prove that a second stop reports nothing.
    std::atomic<int> stopped{0};
    std::vector<ProxyConn> outbound;
    std::vector<ProxyConn> inbound;
  };

  CaptureHarness() {
    // The firewall test opens its socket towards the loopback address: no lookup, nothing off
    // the machine.
    PublicTargets targets = public_targets();
    // This changes shared settings, not a member. A test that needs another probe host must set it
    // after building the harness and before the capture starts.
    targets.firewallProbeHost = QStringLiteral("127.0.0.1");
    set_public_targets(targets);
    tables->set_current_process_id(kOwnPid);
    // The same two processes are registered with the socket tables and with the flow driver, so a
    // test finds them under either driver.
    tables->set_process(kGamePid, {"Game.exe", 1});
    tables->set_process(kOtherPid, {"other.exe", 2});
    flow->set_process(kGamePid, "C:\\Games\\Game.exe");
    flow->set_process(kOtherPid, "C:\\Tools\\other.exe");
    env.map = std::make_shared<FakeNetworkMap>();
    env.map->add_fs(1, 4, "fra", "eu", true);
    env.map->add_fs(2, 4, "ams", "eu", false);
    env.map->routes_per_fs = {{1, 1}, {2, 1}};
    env.names = std::make_shared<FakeDomainNames>();
  }

  // Stopping has to come first: dialogs and events are declared after capture and so destroyed
  // before it, while a running capture thread could still write to them.
  ~CaptureHarness() { stop(); }

  // An app whose rule text is `rules`, enabled with a final server that can carry IPv6 or not.
  App* add_app(std::uint32_t id, const char* rules, bool enable = true, bool ipv6 = true) {
    // Parsing uses the maps and names that the constructor put into env, so rule text can refer to
    // them.
    return add_app(id,
                   parse_app_proxy_rules(libvelquor::AppID(id), QString::fromUtf8(rules),
                                         datacenters, nullptr, &env),
                   enable, ipv6);
  }
  App* add_app(std::uint32_t id, AppRules rules, bool enable = true, bool ipv6 = true) {
    AppDescriptor descriptor;
    descriptor.id = libvelquor::AppID(id);
    descriptor.name = QStringLiteral("Game %1").arg(id);
    descriptor.library_flags.game = true;
    descriptor.library_flags.tcp = true;
    descriptor.library_flags.udp = true;
    // Both servers of the fake map are allowed, so the switch below may pick either.
    descriptor.allowed_fs_ids = {libvelquor::FinalServerID(1), libvelquor::FinalServerID(2)};
    auto app = std::make_unique<App>(descriptor, datacenters, std::move(rules), env);
    // Server 1 is the one services() lists as IPv6 capable. With ipv6 false the app is put on
    // server 2, which is not in that list.
    app->switch_to_static_fs(libvelquor::FinalServerID(ipv6 ? 1 : 2));
    if (enable) app->enable();
    apps.push_back(std::move(app));
    // The vector holds pointers, so this address stays valid when later apps make it grow.
    return apps.back().get();
  }

  CaptureServices services() {
    CaptureServices s;
    s.packet_divert = device;
    s.flow_divert = flow;
    s.socket_tables = tables;
    // The lambdas here capture this, so the harness must outlive any capture made from these
    // services.
    s.udp_bridge_reuse_timeout = [this](int app, int port) -> std::optional<int> {
      std::lock_guard lock(events.mutex);
      const auto found = reuse_timeouts.find({app, port});
      // Only an exact pair counts: with {7, 27015} set to 60, app 7 on port 27015 gets 60 and port
      // 27016 gets no value.
      if (found == reuse_timeouts.end()) return std::nullopt;
      return found->second;
    };
    s.traffic_shaper = shaper;
    s.dns_tracker = dns_tracker;
    std::vector<App*> list;
    // The list is made once, from the apps present now. An app added after create() does not get
    // into it. The raw pointers are borrowed; the harness keeps ownership.
    for (const auto& app : apps) list.push_back(app.get());
    s.apps = list;
    s.ipv6_capable_final_servers = {1};
    s.show_error_dialog = [this](const QString&, const QString& title, const QString& text) {
      // Recording replaces a real dialog, which would wait for a user. An entry reads like "Error
      // | [Packet capture] Cannot wait for adapter events: error 6".
      std::lock_guard lock(events.mutex);
      dialogs.push_back(title + " | " + text);
    };
    s.now = [this] {
      return std::chrono::steady_clock::time_point(
          std::chrono::steady_clock::duration(clock.load()));
    };
    return s;
  }

  // Makes the capture object (with `services` when given) and connects its signals.
  void create(std::optional<CaptureServices> given = std::nullopt) {
    // The driver, blocks and services are read here, so replacing those members later has no
    // effect on this capture. That is why a test that wants no shaper resets it before create().
    capture =
        std::make_shared<WinpkFilterThread>(driver, blocks, given ? std::move(*given) : services());
    // Direct connections run the handler on the emitting thread before emit returns. A queued one
    // would need an event loop to run before the test could see the event.
    QObject::connect(
        capture.get(), &WinpkFilterThread::generic_error_occurred, capture.get(),
        [this](QString text) {
          std::lock_guard lock(events.mutex);
          events.generic_errors.push_back(text);
        },
        Qt::DirectConnection);
    QObject::connect(
        capture.get(), &WinpkFilterThread::specific_error_occurred, capture.get(),
        [this](ProxyErrorCode code) {
          std::lock_guard lock(events.mutex);
          events.specific_errors.push_back(code);
        },
        Qt::DirectConnection);
    QObject::connect(
        capture.get(), &WinpkFilterThread::stopped, capture.get(), [this] { ++events.stopped; },
        Qt::DirectConnection);
    QObject::connect(
        capture.get(), &WinpkFilterThread::outbound_packet_intercepted, capture.get(),
        [this](ProxyConn conn, std::shared_ptr<ProxyConnOwner>, int) {
          std::lock_guard lock(events.mutex);
          events.outbound.push_back(conn);
        },
        Qt::DirectConnection);
    QObject::connect(
        capture.get(), &WinpkFilterThread::inbound_packet_intercepted, capture.get(),
        [this](ProxyConn conn, std::shared_ptr<ProxyConnOwner>, int) {
          std::lock_guard lock(events.mutex);
          events.inbound.push_back(conn);
        },
        Qt::DirectConnection);
    // Defaults that a test may override between create() and start(); a running capture refuses
    // new ports.
    capture->set_local_tcp_server_port(kLocalTcp4, kLocalTcp6);
    capture->add_local_udp_server_port(kLocalUdp);
  }

  // Starts the capture and waits until its thread waits for frames.
  bool start() {
    if (!capture) create();
    if (!capture->start()) return false;
    // Only the packet-filter driver has a wait for frames to observe. With the flow-filter driver,
    // success is reported as soon as the capture has started.
    return driver != DivertDriver::WinpkFilter || device->wait_until_waiting();
  }

  void stop() {
    // Synchronous, so stopped has been counted when this returns. It does nothing if no capture
    // was made or the test has already released it.
    if (capture) capture->stop(true);
  }

  // A socket of a process in the system's tables.
  void add_socket(std::uint8_t protocol, const std::string& local, std::uint16_t local_port,
                  const std::string& remote, std::uint16_t remote_port,
                  std::uint32_t pid = kGamePid) {
    // The row is seen from the host: local is this machine's end even for a connection whose
    // frames arrive from outside. make_address throws on text that is not an IP address.
    SocketRow row{boost::asio::ip::make_address(local),
                  local_port,
                  boost::asio::ip::make_address(remote),
                  remote_port,
                  protocol == 6 ? TcpRowState::established : TcpRowState::none,
                  pid};
    // Protocol 6 is TCP; any other number, normally 17, lands in the UDP table.
    if (protocol == 6) {
      tables->add_tcp(row);
    } else {
      tables->add_udp(row);
    }
  }

  // The stack sends a frame; everything it caused has happened when this returns.
  void send(const testframes::Frame& frame) {
    // Uses the first adapter only. For an adapter added later, a test injects into the device
    // itself.
    device->inject_outbound(adapter, frame);
    device->wait_until_idle();
  }
  // A frame arrives from the network.
  void receive(const testframes::Frame& frame) {
    device->inject_inbound(adapter, frame);
    device->wait_until_idle();
  }
  std::vector<testframes::Frame> to_stack() { return device->take_sent_to_stack(adapter); }
  std::vector<testframes::Frame> to_network() { return device->take_sent_to_adapter(adapter); }

  static testframes::FrameSpec outbound(std::uint8_t protocol, const std::string& source,
                                        std::uint16_t source_port, const std::string& destination,
                                        std::uint16_t destination_port) {
    testframes::FrameSpec spec;
    spec.source_mac = kHostMac;
    spec.destination_mac = kGatewayMac;
    spec.protocol = protocol;
    spec.source = source;
    spec.source_port = source_port;
    spec.destination = destination;
    spec.destination_port = destination_port;
    return spec;
  }
  static testframes::FrameSpec inbound(std::uint8_t protocol, const std::string& source,
                                       std::uint16_t source_port, const std::string& destination,
                                       std::uint16_t destination_port) {
    testframes::FrameSpec spec =
        outbound(protocol, source, source_port, destination, destination_port);
    std::swap(spec.source_mac, spec.destination_mac);
    return spec;
  }

  DivertDriver driver = DivertDriver::WinpkFilter;
  std::shared_ptr<SimPacketDivertDevice> device = SimPacketDivertDevice::create(1);
  std::shared_ptr<SimFlowDivert> flow = std::make_shared<SimFlowDivert>();
  // The remote configuration's reuse times of UDP connections: (app, remote port) -> seconds.
  std::map<std::pair<int, int>, int> reuse_timeouts;
  // Initialized from device, so it must stay declared after it.
  DivertAdapterHandle adapter = device->adapters()[0];
  std::shared_ptr<SimSocketTables> tables = std::make_shared<SimSocketTables>();
  TestEnvironment env;
  std::shared_ptr<DatacenterTable> datacenters = std::make_shared<DatacenterTable>();
  // Declared before capture, so the apps outlive the harness's reference to it, which holds raw
  // pointers to them.
  std::vector<std::unique_ptr<App>> apps;
  std::shared_ptr<TrafficShaper> shaper = std::make_shared<TrafficShaper>();
  // Null unless a test sets it before create().
  std::shared_ptr<UdpPacketFilter> dns_tracker;
  std::shared_ptr<ProtocolControlBlocks> blocks = std::make_shared<ProtocolControlBlocks>();
  // The capture's clock of fragment reassembly; a test moves it on.
  std::atomic<std::chrono::steady_clock::rep> clock{
      std::chrono::steady_clock::duration(std::chrono::hours(5)).count()};
  void advance(std::chrono::seconds seconds) {
    // Time stands still between calls: after advance(30 s) the capture reads 5 h 0 min 30 s. The
    // counter is atomic because the capture may read it from another thread.
    clock += std::chrono::steady_clock::duration(seconds).count();
  }
  std::shared_ptr<WinpkFilterThread> capture;
  Events events;
  std::vector<QString> dialogs;
};
