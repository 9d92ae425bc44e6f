#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/system/error_code.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "client/platform/flow_divert.h"
#include "client/platform/sim/sim_answers.h"
#include "client/platform/sim/sim_flow_controls.h"

namespace boost::asio {
class io_context;
}

// An in-process flow-filter driver over a simulated host of processes and sockets. A test (or
// a benchmark) plays the processes: their TCP connects and UDP sockets go through the driver,
// which applies its rule list, calls the program's handler on driver threads of its own (at
// least two; the events of one socket keep their order), and then does what the handler left:
// a TCP connect becomes a real loopback connection from a socket of the process to the
// destination as the handler rewrote it, or to the loopback peer the test mapped the
// destination onto; a UDP datagram that the handler posts is sent for real (mapped the same
// way), and answers land in the socket's inbox once posted to it. A datagram that nobody posts
// is lost, as with the real driver. What the processes send and receive passes the flow
// controls bound to their sockets and connections (see SimFlowControls).
class SimFlowDivert : public FlowDivert, public SimAnsweredLater {
 public:
  struct Datagram {
    boost::asio::ip::udp::endpoint from;
    std::vector<std::uint8_t> data;
  };
  struct TcpConnect {
    FlowEndpointId id = 0;
    boost::system::error_code error;
  };

  explicit SimFlowDivert(std::size_t driver_threads = 2);
  ~SimFlowDivert() override;
  SimFlowDivert(const SimFlowDivert&) = delete;
  SimFlowDivert& operator=(const SimFlowDivert&) = delete;

  // FlowDivert.
  std::optional<std::string> driver_version() override;
  int extensions_version() override;
  int last_error() override { return 0; }
  FlowStatus init(FlowEventHandler& handler) override;
  // Waits while the release is held (hold_release).
  void release() override;
  FlowStatus set_rules(std::span<const FlowRule> rules) override;
  FlowStatus set_ip_event_handler(FlowIpEventHandler* handler) override;
  std::string process_path(std::uint32_t pid) override;
  FlowStatus udp_post_send(FlowEndpointId id, const FlowSocketAddress& remote,
                           std::span<const std::uint8_t> data, FlowUdpOptions options) override;
  FlowStatus udp_post_receive(FlowEndpointId id, const FlowSocketAddress& remote,
                              std::span<const std::uint8_t> data, FlowUdpOptions options) override;
  FlowStatus udp_disable_filtering(FlowEndpointId id) override;
  FlowStatus udp_enable_filtering(FlowEndpointId id) override;
  FlowStatus udp_add_remote_address_rule(FlowEndpointId id, const boost::asio::ip::address& address,
                                         std::uint16_t port) override;
  // Flow controls that really limit: the host's datagrams pass them (see SimFlowControls).
  int add_flow_control(const FlowControlLimits& limits, std::uint32_t* handle) override {
    return flow_controls_.add_flow_control(limits, handle);
  }
  int set_flow_control_queue(std::uint32_t handle, const FlowControlQueue& queue) override {
    return flow_controls_.set_flow_control_queue(handle, queue);
  }
  int modify_flow_control(std::uint32_t handle, const FlowControlLimits& limits) override {
    return flow_controls_.modify_flow_control(handle, limits);
  }
  int delete_flow_control(std::uint32_t handle) override {
    return flow_controls_.delete_flow_control(handle);
  }
  int set_tcp_flow_control(std::uint64_t endpoint, std::uint32_t handle) override {
    return flow_controls_.set_tcp_flow_control(endpoint, handle);
  }
  int set_udp_flow_control(std::uint64_t endpoint, std::uint32_t handle) override {
    return flow_controls_.set_udp_flow_control(endpoint, handle);
  }
  int flow_control_stats(std::uint32_t handle, FlowControlStats* stats) override {
    return flow_controls_.flow_control_stats(handle, stats);
  }
  SimFlowControls& flow_controls() { return flow_controls_; }

  // From now on the driver answers as one whose privileged part is another process: its start
  // goes on off the caller's thread (start_waits()), and its start, its rules, its steering and
  // its questions are answered later, from the scheduler's thread, in the scheduler's order.
  // Without it (a unit test of the driver's users) every call answers before it returns.
  bool start_waits() const override { return answers() != nullptr; }

  // The driver as a test installs it.
  void set_driver_version(std::optional<std::string> version, int extensions);
  void fail_init(FlowStatus status);
  // While held, release() waits (a driver that does not let go) until the hold is let go.
  void hold_release(bool held);
  // While held, a changed selection is steered only once steer() is called, as by a driver that
  // moves the selected processes towards itself a moment later on a thread of its own: what
  // selection_changed() was given to run once they are steered waits until then (and is let go
  // at release).
  void hold_steering(bool held);
  // Runs what waits for the steering, on the calling thread; false when nothing waited.
  bool steer();
  void selection_changed(std::function<void()> steered) override;
  // The next start waits for the user, as a driver whose privileged part the system starts only
  // once an administrator's password is given: prepare_in_background tells `question` and waits
  // until answer_start() gives the answer (empty: the start goes on; else why it failed).
  void ask_at_start(std::string question);
  // False when no start waits.
  bool answer_start(const std::string& failure);
  bool prepare_in_background(Preparation waiting, Preparation done) override;
  // A waiting start called off: it answers nothing any more.
  void cancel_preparation() override;
  std::size_t preparations_called_off() const;
  // The driver's privileged part as a test makes it end and come back: its loss (why), a start
  // of a new one refused (why), and the new one taking over. Each tells the handler of init(),
  // on the calling thread; false without one.
  bool interrupt(const std::string& why);
  bool refuse_resume(const std::string& why);
  bool resume();
  void fail_set_rules(FlowStatus status);
  bool initialised() const;
  std::vector<FlowRule> rules() const;
  std::size_t rule_updates() const;
  bool has_ip_event_handler() const;
  // From now on the watcher of IP packets is refused for `reason` (empty: taken again).
  void refuse_ip_events(std::string reason);
  std::string ip_events_failure_text() override;

  // The simulated host: its processes (the driver knows their paths unless `known` is false:
  // then process_path answers nothing) and where destinations outside loopback lead.
  void set_process(std::uint32_t pid, std::string path, bool known = true);
  void map_tcp_destination(const boost::asio::ip::tcp::endpoint& destination,
                           const boost::asio::ip::tcp::endpoint& loopback);
  void map_udp_destination(const boost::asio::ip::udp::endpoint& destination,
                           const boost::asio::ip::udp::endpoint& loopback);

  // A process connects `socket` (closed, on any I/O context) to `destination` and waits until
  // the driver and the handler are done: the error is connection_refused when the connect was
  // blocked, network_unreachable when nothing leads to the destination.
  TcpConnect connect_tcp(std::uint32_t pid, boost::asio::ip::tcp::socket& socket,
                         const boost::asio::ip::tcp::endpoint& destination);
  // The process has closed the connection.
  void close_tcp(FlowEndpointId id);
  // The process's data on a connection that connect_tcp made passes the connection's flow
  // controls: a send waits until they let the bytes out, then writes them all; a receive reads
  // what has arrived (at most the buffer) and holds it until they let it in. Both answer the
  // bytes carried and pass the socket's errors on. Any thread.
  std::size_t send_tcp(FlowEndpointId id, boost::asio::ip::tcp::socket& socket,
                       std::span<const std::uint8_t> data, boost::system::error_code& error);
  std::size_t receive_tcp(FlowEndpointId id, boost::asio::ip::tcp::socket& socket,
                          std::span<std::uint8_t> buffer, boost::system::error_code& error);

  // UDP sockets of processes. `local` is the address the socket is bound to as the driver
  // reports it (the port is the real one of the socket).
  FlowEndpointId open_udp(std::uint32_t pid,
                          const boost::asio::ip::address& local = boost::asio::ip::address_v4());
  std::uint16_t udp_local_port(FlowEndpointId id) const;
  // connect() of the socket; waits for the handler. The remote endpoint it ends connected to.
  boost::asio::ip::udp::endpoint connect_udp(FlowEndpointId id,
                                             const boost::asio::ip::udp::endpoint& remote);
  void send_udp(FlowEndpointId id, const boost::asio::ip::udp::endpoint& remote,
                std::span<const std::uint8_t> data);
  // A datagram for the socket arrives from the network.
  void deliver_udp(FlowEndpointId id, const boost::asio::ip::udp::endpoint& from,
                   std::span<const std::uint8_t> data);
  // The next datagram of the socket's inbox, waiting up to `wait` for one.
  std::optional<Datagram> receive_udp(FlowEndpointId id, std::chrono::milliseconds wait);
  void close_udp(FlowEndpointId id);

  // An IP packet the host sends or receives, shown to the IP event handler.
  void inject_ip_packet(bool outbound, std::span<const std::uint8_t> packet);

  // What the driver saw.
  bool udp_filtering_enabled(FlowEndpointId id) const;
  std::size_t udp_remote_address_rules(FlowEndpointId id) const;
  std::size_t posted_sends() const { return posted_sends_.load(); }
  std::size_t posted_receives() const { return posted_receives_.load(); }
  // Datagrams sent towards a destination that nothing leads to.
  std::size_t unroutable_datagrams() const { return unroutable_.load(); }
  std::size_t handler_threads_seen() const;

  // Waits until every event so far has been handled and every datagram sent so far has left;
  // false when that takes longer than a generous limit.
  bool wait_until_idle();

 private:
  struct Worker;
  struct UdpSocket;
  struct TcpConnection {
    FlowTcpConnInfo info;
    bool filtered = false;
  };
  std::uint32_t match(std::uint8_t protocol, std::uint8_t direction,
                      const boost::asio::ip::address& remote, std::uint16_t remote_port,
                      std::uint32_t pid) const;
  std::string file_name_of(std::uint32_t pid) const;
  bool watching_ip_packets() const;
  // Queues a call on the driver thread of `id`; false when the driver is not initialised. A
  // call that the driver drops at release runs with a null handler.
  bool dispatch(FlowEndpointId id, std::function<void(FlowEventHandler*)> call);
  bool tell_handler(const std::function<void(FlowEventHandler&)>& tell);
  bool dispatch_ip(FlowEndpointId id, bool outbound, std::vector<std::uint8_t> packet);
  void worker_loop(Worker& worker);
  void stop_workers();
  void receive_next(const std::shared_ptr<UdpSocket>& socket);
  void arrive(const std::shared_ptr<UdpSocket>& socket, const boost::asio::ip::udp::endpoint& from,
              std::vector<std::uint8_t> data);
  void transmit(const std::shared_ptr<UdpSocket>& socket, const boost::asio::ip::udp::endpoint& to,
                std::vector<std::uint8_t> data);
  void to_inbox(const std::shared_ptr<UdpSocket>& socket,
                const boost::asio::ip::udp::endpoint& from, std::span<const std::uint8_t> data);
  std::shared_ptr<UdpSocket> udp_socket(FlowEndpointId id) const;
  std::vector<std::uint8_t> udp_packet(const boost::asio::ip::udp::endpoint& source,
                                       const boost::asio::ip::udp::endpoint& destination,
                                       std::span<const std::uint8_t> payload) const;

  const std::size_t thread_count_;
  std::unique_ptr<boost::asio::io_context> io_;
  std::mutex release_mutex_;
  std::condition_variable release_cv_;
  bool release_held_ = false;
  std::thread io_thread_;

  mutable std::mutex mutex_;
  std::condition_variable idle_cv_;
  FlowEventHandler* handler_ = nullptr;
  FlowIpEventHandler* ip_handler_ = nullptr;
  bool steering_held_ = false;
  std::vector<std::function<void()>> unsteered_;
  std::string ip_events_refusal_;
  std::string ip_events_failure_;
  std::vector<std::unique_ptr<Worker>> workers_;
  std::vector<FlowRule> rules_;
  std::size_t rule_updates_ = 0;
  std::optional<std::string> version_ = "1.7.1.6";
  int extensions_ = 8;
  FlowStatus init_status_ = FlowStatus::success;
  std::optional<std::string> start_question_;
  Preparation start_done_;
  std::size_t preparations_called_off_ = 0;
  FlowStatus rules_status_ = FlowStatus::success;
  struct Process {
    std::string path;
    bool known = true;
  };
  std::map<std::uint32_t, Process> processes_;
  std::map<boost::asio::ip::tcp::endpoint, boost::asio::ip::tcp::endpoint> tcp_map_;
  std::map<boost::asio::ip::udp::endpoint, boost::asio::ip::udp::endpoint> udp_map_;
  std::map<FlowEndpointId, TcpConnection> tcp_;
  std::map<FlowEndpointId, std::shared_ptr<UdpSocket>> udp_;
  std::set<std::thread::id> handler_threads_;
  std::atomic<FlowEndpointId> next_id_{1};
  // What the scheduler runs for this driver goes with it; a release drops the steerings posted
  // before it.
  const std::shared_ptr<SimAnswerGate> gate_ = std::make_shared<SimAnswerGate>();
  std::uint64_t releases_ = 0;
  std::atomic<std::size_t> posted_sends_{0};
  std::atomic<std::size_t> posted_receives_{0};
  std::atomic<std::size_t> unroutable_{0};
  SimFlowControls flow_controls_;
};
