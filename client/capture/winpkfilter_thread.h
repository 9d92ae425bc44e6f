#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "client/capture/capture_state.h"
#include "client/capture/dns_override_path.h"
#include "client/capture/flow_filter_connections.h"
#include "client/capture/flow_filter_path.h"
#include "client/capture/tcp_redirection.h"
#include "client/capture/udp_redirection.h"
#include "client/common/window_waits.h"
#include "client/log/countable.h"

class FirewallDetector;
class FrameSendQueue;
class WinpkFilter;

// The capture object of one proxy run: finds the flows of enabled games and turns them towards
// the local proxy. On the packet-filter driver it reads frames on a thread of its own and hands
// each to the path that rewrites it; the flow-filter driver's path lives beside it. What the run
// knows is one CaptureState that the paths work on. Owned by a shared pointer; while a back-end
// runs it holds itself.
class WinpkFilterThread : public QObject,
                          public Countable<WinpkFilterThread>,
                          public std::enable_shared_from_this<WinpkFilterThread> {
  Q_OBJECT

 public:
  // The capture object in the log, whichever redirection path it drives.
  static constexpr char countable_name[] = "Capture";

  // Which rule kind decides a flow.
  using Verdict = CaptureState::Verdict;
  using enum CaptureState::Verdict;

  WinpkFilterThread(DivertDriver driver, std::shared_ptr<ProtocolControlBlocks> blocks,
                    CaptureServices services);
  ~WinpkFilterThread() override;

  DivertDriver driver() const { return state_.driver; }

  // Host order; stored in network order. Refused (logged) once started.
  void set_local_tcp_server_port(std::uint16_t ipv4_port, std::uint16_t ipv6_port);
  void add_local_udp_server_port(std::uint16_t port);
  // True when the back-end runs (or already ran), or where its driver waits for another process
  // (flow_divert's start_waits()), when its start goes on off the calling thread: starting() until
  // start_ended tells, on this object's thread, whether it runs.
  bool start();
  bool starting() const { return flow_starting_; }
  // Once per start: with `synchronous` the stop work runs on the calling thread, otherwise on a
  // detached thread; `stopped()` ends it. The synchronous stop's wait for the capture's threads
  // passes the guard against waiting on the window's thread, named for the caller's `site`.
  void stop(bool synchronous, WaitSite site = WaitSite::here());
  void set_intercepted_packet_notifications(bool enabled);
  // Why the notifications' packets cannot be watched now, in words for the user; empty while they
  // are, or while the notifications are off.
  std::string intercepted_packets_refusal() const;
  // An app was enabled or disabled (GUI thread).
  void on_app_status_changed(App* app);

  // Classification of a new flow (any thread, no lock of this object).
  bool find_apps_for_process(const std::string& process_name, std::vector<App*>& apps) const {
    return state_.find_apps_for_process(process_name, apps);
  }
  bool fs_can_proxify_ipv6(const App& app) const { return state_.fs_can_proxify_ipv6(app); }
  std::uint8_t decide_connection_verdict(const ConnectionInfo& flow, const ProxyConnOwner& owner,
                                         App*& app, std::shared_ptr<ProxyRule>& rule,
                                         bool& reserved) const {
    return state_.decide_connection_verdict(flow, owner, app, rule, reserved);
  }

  // Figures of the packet path, for logs and tests.
  std::uint64_t failed_injections() const { return state_.failed_injections.load(); }
  std::uint64_t dropped_upstream_datagrams() const {
    return state_.dropped_upstream_datagrams.load();
  }
  // Made on the GUI thread once the capture thread has its first adapter list; null before.
  FirewallDetector* firewall_detector() const {
    return firewall_detector_.load(std::memory_order_acquire);
  }

 signals:
  // Once after a start that went on off the calling thread: `running` as start() would have
  // answered. A stop asked for meanwhile stops it as it stops a running one.
  void start_ended(bool running);
  void stopped();
  void generic_error_occurred(QString text);
  void specific_error_occurred(ProxyErrorCode ec);
  // For the user, from any thread: how routing stands (interrupted, waiting, refused, resumed).
  void routing_changed(RoutingEvent event, QString text);
  void outbound_packet_intercepted(ProxyConn conn, std::shared_ptr<ProxyConnOwner> conn_owner,
                                   int payload_size);
  void inbound_packet_intercepted(ProxyConn conn, std::shared_ptr<ProxyConnOwner> conn_owner,
                                  int payload_size);
  // From any thread: why the notifications' packets cannot be watched (empty: they are), as the
  // driver learned it after they were switched on.
  void intercepted_packets_refusal_changed(QString refusal);

 public slots:
  void on_dns_override_changed(bool enabled);

 private:
  // The benchmark calls the frame handlers directly.
  friend struct CaptureTestAccess;

  // Lifecycle.
  void stop_backend(WaitSite site = WaitSite::here());
  // The flow-filter path's start on a thread of its own, and its end on this object's thread.
  void run_flow_start();
  void end_flow_start(bool running, bool notifications);
  void finish_packet_filter_thread();

  // The packet-filter back-end: its thread, adapter lists and filter table, and the frames'
  // dispatch to the paths.
  void run_winpktfilter();
  void run_adapter_lists(PacketDivert& api, WinpkFilter& filter,
                         const std::shared_ptr<DivertEvent>& list_event,
                         const std::shared_ptr<DivertEvent>& stop_event);
  bool apply_filter_table();
  void post_firewall_detector(const std::shared_ptr<PacketDivert>& api,
                              const std::vector<DivertAdapterInfo>& adapters);
  bool on_outbound_frame(PacketDivert& api, CapturedFrame& frame,
                         const std::optional<std::chrono::steady_clock::time_point>& batch_time,
                         FrameSendQueue& stack_queue);
  bool on_inbound_frame(PacketDivert& api, CapturedFrame& frame);

  CaptureState state_;
  DnsOverridePath dns_override_{state_};
  TcpRedirection tcp_{state_};
  UdpRedirection udp_{state_, dns_override_};
  FlowFilterConnections flow_connections_{state_};
  FlowFilterPath flow_{state_, dns_override_, flow_connections_};

  std::atomic<bool> started_{false};
  // A start off the calling thread goes on (GUI thread's); held by that start while it runs, and
  // by the stop work, which stops only what the start has left.
  bool flow_starting_ = false;
  std::mutex flow_start_mutex_;
  std::shared_ptr<WinpkFilterThread> self_ref_;
  std::mutex thread_mutex_;
  std::condition_variable thread_finished_cv_;
  bool thread_finished_ = false;
  // The packet-filter thread of this start; the stop work joins it, so that nothing of the
  // thread (its reference to this object, the thread's own Qt data) outlives the stop.
  std::thread packet_filter_thread_;
  // Set by a stop on the packet-filter thread that no stop thread took: the thread runs the stop
  // work itself once it has left its loop.
  std::atomic<bool> stop_on_leaving_{false};
  std::shared_ptr<PacketDivert> ndis_api_;
  std::shared_ptr<DivertEvent> stop_event_;
  std::shared_ptr<DivertEvent> adapter_list_event_;
  std::atomic<FirewallDetector*> firewall_detector_{nullptr};
};
