#pragma once

#include <boost/asio/ip/address.hpp>

#include <array>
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
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "client/platform/flow_divert.h"
#include "client/platform/linux/helper_flow_controls.h"
#include "client/platform/linux/socket_owners.h"

class FlowProcessScanner;
class HelperIpWatch;
class HelperLink;
class IpPacketWatcher;
class TcpSplicer;

// The flow-filter driver of this system, made of the kernel's own facilities through
// velquor-helper: the processes the process filter selects are moved into a control group of
// the helper's; the helper's nftables table marks their connections and datagrams and a policy
// route brings them to transparent sockets of this object (TPROXY), which learn each flow's
// original destination from the socket and show it to the handler as the driver would.
//
// - A TCP connection arrives accepted in its server's name; the handler's connect request may
//   block it (the process's connection is reset) or re-address it (to the local server, whose
//   listener sees the process's own port, or elsewhere); this object then carries its bytes to
//   where the request ended up. The process keeps seeing its server's address.
// - A datagram the process sends reaches udp_send; one the handler posts back leaves from the
//   process's own address and port (sent by the helper, which checks that the socket is one of
//   a selected process). A remote-address rule or disabled filtering lets the kernel pass the
//   flow without showing it.
// - A datagram for the process reaches udp_receive; one posted to the process leaves from a
//   transparent socket bound to the server's address, so the process sees its server answer.
// - A socket closes when the kernel's socket table no longer has it (checked every second).
// The datagrams are read on the program's datagram loop where it gives one (set_datagram_loop),
// so udp_send and udp_receive come on the loop's thread; else on this object's thread, like the
// connections. A socket not seen before is first looked up (its owner, from /proc: milliseconds
// with many processes) on a thread of its own, so that the other flows' datagrams do not wait for
// it: its datagrams are held meanwhile and then handed on in the order they came, on that thread,
// before any later one of it is handed on where it is read. The program's own flows are never in
// the control group and never steered.
class LinuxFlowDivert : public FlowDivert {
 public:
  struct Options {
    // How often processes are looked for (a process started while routing runs is caught
    // within one interval), how often every process is read anew (one that takes this user's id
    // or joins this namespace long after it started is caught within that), and closed sockets.
    std::chrono::milliseconds scan_interval{250};
    std::chrono::milliseconds rescan_interval{2000};
    std::chrono::milliseconds sweep_interval{1000};
    std::string proc_root = "/proc";
    // Runs on the lookup's thread as the owner of a socket not seen before is looked for; tests
    // hold or slow the lookup with it.
    std::function<void()> owner_lookup_started;
  };

  explicit LinuxFlowDivert(std::shared_ptr<HelperLink> link);
  LinuxFlowDivert(std::shared_ptr<HelperLink> link, Options options);
  ~LinuxFlowDivert() override;
  LinuxFlowDivert(const LinuxFlowDivert&) = delete;
  LinuxFlowDivert& operator=(const LinuxFlowDivert&) = delete;

  // FlowDivert.
  std::optional<std::string> driver_version() override;
  int extensions_version() override;
  int last_error() override { return last_error_.load(); }
  FlowStatus init(FlowEventHandler& handler) override;
  void release() override;
  FlowStatus set_rules(std::span<const FlowRule> rules) override;
  FlowStatus set_ip_event_handler(FlowIpEventHandler* handler) override;
  std::string ip_events_failure_text() override;
  std::string process_path(std::uint32_t pid) override;
  FlowStatus udp_post_send(FlowEndpointId id, const FlowSocketAddress& remote,
                           std::span<const std::uint8_t> data, FlowUdpOptions options) override;
  FlowStatus udp_post_receive(FlowEndpointId id, const FlowSocketAddress& remote,
                              std::span<const std::uint8_t> data, FlowUdpOptions options) override;
  FlowStatus udp_disable_filtering(FlowEndpointId id) override;
  FlowStatus udp_enable_filtering(FlowEndpointId id) override;
  FlowStatus udp_add_remote_address_rule(FlowEndpointId id, const boost::asio::ip::address& address,
                                         std::uint16_t port) override;
  void set_process_filter(ProcessFilter filter) override;
  void set_game_names(GameNames names) override;
  void selection_changed(std::function<void()> steered) override;
  bool set_datagram_loop(std::shared_ptr<FlowDatagramLoop> loop) override;
  // The system connects a socket before any of its datagrams is steered here.
  bool shows_udp_connects() const override { return false; }
  std::string failure_text() override;
  // The start of routing and the rules are the helper's requests.
  bool start_waits() const override { return true; }
  // Starts the helper on the link's own thread where none listens yet.
  bool prepare_in_background(Preparation waiting, Preparation done) override;
  // Ends that start's pkexec, and the password question with it.
  void cancel_preparation() override;

  // FlowControls: HTB classes through the helper.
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
  bool in_force(std::uint32_t handle) const override { return flow_controls_.in_force(handle); }
  std::string failure() const override { return flow_controls_.failure(); }

  // What the driver does now, for tests.
  std::set<std::uint32_t> steered_processes() const;
  std::size_t udp_sockets() const;
  std::size_t tcp_connections() const;
  // One process scan at once (and the sweep of closed sockets).
  void scan_now();
  // The system calls of the datagram path, for the benchmarks: wake-ups of the driver's thread,
  // receive calls (those that found nothing included), datagrams received, answers sent.
  struct Counters {
    std::uint64_t wakeups = 0;
    std::uint64_t receive_calls = 0;
    std::uint64_t datagrams = 0;
    std::uint64_t answers = 0;
  };
  Counters counters() const;

 private:
  struct UdpSocket;
  struct TcpConnection;
  struct Endpoint {
    boost::asio::ip::address address;
    std::uint16_t port = 0;
    bool operator<(const Endpoint& other) const {
      return std::tie(address, port) < std::tie(other.address, other.port);
    }
    bool operator==(const Endpoint& other) const {
      return address == other.address && port == other.port;
    }
  };

  void run();
  void wake();
  void accept_connections(int listener);
  // Takes one batch of the datagrams queued on `fd` and hands each to the handler; true when
  // that left the socket empty.
  bool receive_datagrams(int fd, bool outbound);
  // Takes the routing sockets' datagram reads off the program's loop (before they close); never
  // with `mutex_` held, since a read running on the loop takes it.
  void forget_datagram_sockets();
  void handle_connection(int fd);
  // Hands a datagram of the socket at `local` to the handler, or holds it while that socket's
  // owner is looked up (asking for the lookup when it is the socket's first).
  void hand_on(FlowEventHandler& handler, const Endpoint& local, const Endpoint& remote,
               bool outbound, std::span<const std::uint8_t> data);
  void deliver(FlowEventHandler& handler, const UdpSocket& socket, const Endpoint& remote,
               bool outbound, std::span<const std::uint8_t> data);
  // The lookups' thread: makes each new socket known and hands on what it held.
  void look_up_owners();
  void settle_new_socket(const Endpoint& local);
  void stop_lookups();
  std::shared_ptr<UdpSocket> udp_socket(FlowEndpointId id) const;
  int reply_socket_for(const Endpoint& remote, const Endpoint& local);
  // The helper sends `data` from `from` to `to`: as a selected socket, or an answer of a server of
  // this machine to one.
  FlowStatus send_through_helper(const Endpoint& from, const Endpoint& to,
                                 std::span<const std::uint8_t> data);
  bool move_process(std::uint32_t pid, const std::string& path);
  // False when no helper with its routing started answered.
  bool release_process(std::uint32_t pid);
  void sweep_closed_sockets();
  // Gives the helper the game names when they changed since it was last given them.
  void give_game_names();
  std::vector<std::uint32_t> cgroup_members() const;
  std::uint8_t group_of(const std::string& path) const;
  FlowStatus status_of(bool ok);
  // Connects to the helper (starting one where it can) and takes the routing sockets; empty on
  // success, else why not, for the user.
  std::string start_routing_locked();
  void close_routing_sockets_locked();
  // On the divert's thread: the helper's notices, its loss, and the start with a new one (tried
  // every half second until it works or the divert is released).
  void helper_notices();
  void helper_lost();
  void try_resume();
  // What to tell of the selected processes among `refused` that a new helper did not move (empty
  // when it moved every one that still runs).
  std::string refused_games_text(const std::set<std::uint32_t>& refused);
  // After a scan: a take-over that left games unrouted is told as routing resumed once none of
  // them is left.
  void resume_once_steered();

  const std::shared_ptr<HelperLink> link_;
  const Options options_;
  HelperFlowControls flow_controls_;
  SocketOwners owners_;

  mutable std::mutex mutex_;
  FlowEventHandler* handler_ = nullptr;
  // The watchers of IP packets: a packet socket of the host's, or where the system gives none the
  // helper's; apart from `mutex_`, which their handler's calls never wait for.
  std::mutex ip_watch_mutex_;
  std::unique_ptr<IpPacketWatcher> ip_watcher_;
  std::unique_ptr<HelperIpWatch> helper_ip_watch_;
  ProcessFilter filter_;
  GameNames game_names_;
  // The names the helper was last given (nothing yet: none given to this helper).
  std::optional<std::vector<std::string>> names_given_;
  bool initialised_ = false;
  std::string failure_text_;
  // Who hears that the start waits for the user, during init().
  FlowEventHandler* handler_waiting_ = nullptr;
  std::atomic<int> last_error_{0};
  std::uint32_t helper_version_ = 0;
  std::string cgroup_folder_;
  std::array<int, 6> fds_{-1, -1, -1, -1, -1, -1};
  // The loop the next init() reads datagrams on, the one this run reads them on, and the
  // descriptors it was given for the datagram sockets (-1: not on the loop).
  std::shared_ptr<FlowDatagramLoop> datagram_loop_;
  std::shared_ptr<FlowDatagramLoop> loop_;
  std::array<int, 6> loop_fds_{-1, -1, -1, -1, -1, -1};
  int link_fd_ = -1;
  std::atomic<bool> lost_{false};
  std::string last_resume_failure_;
  // The divert's thread's own: the link's failed starts already told of, and the password
  // question of a new helper's start last told of.
  std::uint64_t resume_failures_seen_ = 0;
  std::string resume_waiting_;
  // The reason of the refused start of a new helper last told of (the divert's thread's).
  std::string resume_refusal_told_;
  // A new helper took over but refused some selected games, still running.
  std::atomic<bool> resume_unsteered_{false};
  // The new helper's refusal of the rules last told of (the divert's thread's).
  std::string rules_refusal_told_;
  // The helper's last refusal of the rules and of a move, for the window (guarded by mutex_).
  std::string rules_refusal_;
  std::string move_refusal_;
  std::chrono::steady_clock::time_point last_resume_try_{};
  std::vector<FlowRule> rules_;
  // The rules the helper holds, as they were sent; empty while it holds none.
  std::vector<std::uint8_t> rules_given_;
  int epoll_ = -1;
  int wake_ = -1;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  std::unique_ptr<TcpSplicer> splicer_;
  std::unique_ptr<FlowProcessScanner> scanner_;
  // The scanner's thread alone reads and writes the time of the last sweep; another thread asks
  // for the next scan to sweep through the flag.
  std::chrono::steady_clock::time_point last_sweep_{};
  std::atomic<bool> sweep_asked_{false};

  std::atomic<FlowEndpointId> next_id_{1};
  std::atomic<std::uint64_t> wakeups_{0};
  std::atomic<std::uint64_t> receive_calls_{0};
  std::atomic<std::uint64_t> datagrams_{0};
  std::atomic<std::uint64_t> answers_{0};
  std::map<Endpoint, std::shared_ptr<UdpSocket>> udp_by_endpoint_;
  // Sockets whose owner is being looked up, with the datagrams that came meanwhile (both ways,
  // in their order); a socket leaves this once all it held is handed on. Under `mutex_`.
  struct HeldDatagram {
    bool outbound = false;
    Endpoint remote;
    std::vector<std::uint8_t> data;
  };
  struct NewSocket {
    std::deque<HeldDatagram> held;
    std::size_t held_bytes = 0;
  };
  std::map<Endpoint, std::shared_ptr<NewSocket>> new_sockets_;
  std::deque<Endpoint> lookups_;
  std::condition_variable lookup_wake_;
  bool lookups_stopping_ = false;
  std::thread lookup_thread_;
  std::map<FlowEndpointId, std::shared_ptr<UdpSocket>> udp_by_id_;
  std::map<FlowEndpointId, std::shared_ptr<TcpConnection>> tcp_;
  // Transparent sockets bound to a remote endpoint and connected to a selected socket (remote,
  // local), from which that socket's answers leave.
  std::map<std::pair<Endpoint, Endpoint>, int> reply_sockets_;
  // Lower-case file names of the process-named rules; a process goes into the group of the
  // first that names it (group = index + 1).
  std::vector<std::string> group_names_;
};
