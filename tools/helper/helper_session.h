#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "tools/helper/adapter_eee_changes.h"
#include "tools/helper/cgroup_tree.h"
#include "tools/helper/command_bounds.h"
#include "tools/helper/datagram_sender.h"
#include "tools/helper/exec_watcher.h"
#include "tools/helper/memory_cleanup.h"
#include "tools/helper/nft_ruleset.h"
#include "tools/helper/policy_route.h"
#include "tools/helper/prefetch_service.h"
#include "tools/helper/protocol/helper_protocol.h"
#include "tools/helper/route_metrics.h"
#include "tools/helper/routing_table_text.h"

namespace velquor_helper {

class PacketWatch;
class TrafficShaping;

// Who the helper serves and where it finds the system's files. The names of everything it makes
// are derived from these and from the network namespace it runs in.
struct SessionSetup {
  uid_t uid = 0;
  // Where /proc is for the system-wide memory controls; a test points it at a folder of its own.
  std::string proc_root = "/proc";
  // Where /sys is for the graphics cards' controls; a test points it at a stand-in tree.
  std::string sys_root = "/sys";
  // The prefetch service's tool and root's record of what was switched; a test gives its own.
  PrefetchPlaces prefetch;
  // The text of the helper's /proc/self/mountinfo (the cgroup v2 tree is found there).
  std::string mountinfo;
  // Where the helpers of one network namespace take the marks of a user whose uid has no marks
  // of its own by its value (one folder per namespace below it).
  std::string marks_folder = "/run/velquor-helper";
  // The kernel's id of the network namespace (its inode number).
  std::uint64_t netns = 0;
  // The process events, opened before the helper entered its namespace (-1: opened when routing
  // starts). The first session takes it.
  int exec_events = -1;
  // The order of the interfaces, which outlives every session (null: a session keeps its own).
  RouteMetrics* route_metrics = nullptr;
  // The changes of the adapters' Energy-Efficient Ethernet, which outlive every session (null: a
  // session keeps its own).
  AdapterEeeChanges* eee_changes = nullptr;
  // The rates of the machine-wide commands, which outlive every session (null: a session keeps
  // its own).
  CommandBounds* bounds = nullptr;
};

// One program's session: the commands of one connection, and everything they set up, which
// goes when the session goes (the connection closed, however the program ended).
class HelperSession {
 public:
  struct Reply {
    std::vector<std::uint8_t> bytes;
    // Passed to the program with the reply; the session closes them once sent.
    std::vector<int> fds;
  };

  HelperSession(SessionSetup setup, pid_t caller);
  ~HelperSession();

  // What the session's end undid ("routing", "traffic shaping", ...) and what it could not,
  // with why.
  struct Teardown {
    std::vector<std::string> undone;
    std::vector<std::string> failed;
  };
  // Undoes everything the session set up; a second call finds nothing left.
  Teardown end();
  HelperSession(const HelperSession&) = delete;
  HelperSession& operator=(const HelperSession&) = delete;

  // One message of the program; the reply to send back. A message that cannot be read as a
  // request still gets a reply (bad arguments) when its header can be read.
  Reply handle(std::span<const std::uint8_t> message);

  // Housekeeping between requests (about once a second): answer sockets whose flow has ended are
  // taken away, and a packet watch whose program closed its relay ends.
  void tick();
  // While routing runs: a descriptor that becomes readable when notices are due, and the notices
  // (whole messages) once it has.
  int notice_fd() const;
  std::vector<std::vector<std::uint8_t>> take_notices();

  // For logs and tests.
  bool routing() const { return routing_ != nullptr; }
  bool shaping() const { return shaping_ != nullptr; }

 private:
  struct Routing;

  Reply routing_start(std::uint32_t sequence);
  void routing_stop();
  Reply set_priority(std::uint32_t sequence, const PriorityBody& priority);
  Reply set_eee(std::uint32_t sequence, const EeeBody& eee);
  Reply set_amdgpu_control(std::uint32_t sequence, const AmdgpuControlBody& body);
  Reply watch_packets(std::uint32_t sequence, const WatchBody& body);
  // Gives the processes raised above normal priority the nice value each had before; whether
  // any got it back.
  bool restore_priorities();
  // The reply to a request. Where it is no success, the reason goes with it to a program that
  // asked for reasons: `reason`'s code and figures, and its words, else the words of last_error_
  // (the words given replace those for the log too).
  Reply answer(std::uint16_t command, std::uint32_t sequence, Status status, int detail = 0,
               std::span<const std::uint8_t> payload = {}, Reason reason = {});
  Reply dispatch(const Header& header, std::span<const std::uint8_t> body);

  SessionSetup setup_;
  pid_t caller_;
  std::unique_ptr<Routing> routing_;
  std::unique_ptr<TrafficShaping> shaping_;
  std::unique_ptr<PacketWatch> packet_watch_;
  MemoryCleanup memory_;
  std::unique_ptr<RouteMetrics> own_metrics_;
  RouteMetrics& metrics_;
  std::unique_ptr<AdapterEeeChanges> own_eee_changes_;
  AdapterEeeChanges& eee_changes_;
  std::unique_ptr<CommandBounds> own_bounds_;
  CommandBounds& bounds_;
  ExecWatcher execs_;
  DatagramSender sender_;
  // Processes raised above normal priority: the nice value each had, and when it started.
  struct Raised {
    int nice = 0;
    unsigned long long start = 0;
  };
  std::map<pid_t, Raised> raised_;
  // Why the last command failed, for the helper's log.
  std::string last_error_;
  // The program asked for each reply's reason (HelloWants).
  bool reasons_ = false;
  std::chrono::steady_clock::time_point last_tick_{};

 public:
  const std::string& last_error() const { return last_error_; }
};

// Keys of the sets that the session keeps beside the table.
struct EndpointKey {
  std::uint8_t family = 0;
  std::array<std::uint8_t, 16> bytes{};
  std::uint16_t port = 0;
  bool operator<(const EndpointKey& other) const {
    return std::tie(family, bytes, port) < std::tie(other.family, other.bytes, other.port);
  }
  static EndpointKey of(const Endpoint& endpoint) {
    return {endpoint.address.family, endpoint.address.bytes, endpoint.port};
  }
};

}  // namespace velquor_helper
