#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Network namespaces for tests: each test makes its own, wires them with veth pairs and TAP
// devices, runs code or child processes inside, and leaves nothing behind (a namespace goes
// away with its last user). Needs root; where namespaces cannot be made, unavailable_reason()
// says why, so the test can skip with that text.
namespace testns {

// Empty when namespaces can be made here; otherwise why not.
std::string unavailable_reason();

// True where tests that need namespaces must run rather than skip: the environment variable
// VELQUOR_REQUIRE_NETNS is set to something other than "0" (CI sets it; CI runs as root).
bool required();

// A child process started inside a namespace, with its standard input and output on pipes.
class Child {
 public:
  Child(pid_t pid, int input, int output);
  ~Child();  // kills the child if it still runs
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }
  // Writes one line (a newline is added) to the child's standard input.
  bool send_line(const std::string& line);
  // Reads one line of the child's standard output; nothing at its end or after `limit_ms`.
  std::optional<std::string> read_line(int limit_ms = 20000);
  // Waits for the child to end; its exit code, or nothing when it did not end in `limit_ms`
  // (a hang guard) or was killed by a signal.
  std::optional<int> wait(int limit_ms = 20000);

 private:
  pid_t pid_;
  int input_;
  int output_;
  std::string buffered_;
  bool reaped_ = false;
};

class Namespace {
 public:
  // A new network namespace with its loopback interface up. Null with the reason in `error`.
  static std::unique_ptr<Namespace> create(std::string& error);
  ~Namespace();

  int fd() const { return fd_; }
  // Runs `function` on a thread that lives in this namespace, and waits for it. Sockets and
  // devices made there belong to the namespace; threads started there stay in it.
  void run(const std::function<void()>& function) const;
  // The same on a thread that has taken the identity of the user `uid` (and its group) alone, as
  // the program runs: whatever `function` asks of the kernel it asks without root's rights. False
  // when the identity could not be taken (then `function` does not run).
  bool run_as(unsigned uid, const std::function<void()>& function) const;
  // Starts `argv[0]` (an absolute path) inside the namespace.
  std::unique_ptr<Child> spawn(const std::vector<std::string>& argv, std::string& error) const;
  // The same, but the program starts in the caller's namespace and is told to enter this one
  // itself: `argv` may name it as "/proc/<pid>/fd/<fd>" (path_for_child()).
  std::unique_ptr<Child> spawn_outside(const std::vector<std::string>& argv,
                                       std::string& error) const;
  std::string path_for_child() const;

  // Links and addresses inside this namespace. Each answers false with the reason in `error`.
  bool set_link_up(const std::string& name, std::string& error) const;
  // `cidr` is "a.b.c.d/len" or an IPv6 address with its length (added without duplicate
  // address detection, so it is usable at once).
  bool add_address(const std::string& name, const std::string& cidr, std::string& error) const;
  // The default route through `gateway` (IPv4 or IPv6), on the link that reaches it.
  bool add_default_route(const std::string& gateway, std::string& error) const;
  // A persistent TAP device (it stays after the descriptor that made it is closed).
  bool add_tap(const std::string& name, std::string& error) const;
  // Disables IPv6 on an interface (for a device that must stay silent, like a bridge port).
  bool disable_ipv6(const std::string& name, std::string& error) const;
  // The interface's hardware address as six bytes.
  bool hardware_address(const std::string& name, unsigned char (&mac)[6], std::string& error) const;

 private:
  explicit Namespace(int fd) : fd_(fd) {}
  std::unique_ptr<Child> spawn_in(const std::vector<std::string>& argv, bool enter,
                                  std::string& error) const;
  int fd_;
};

// Runs `argv` (argv[0] an absolute path) inside `ns` to its end; true when it exited with 0.
bool run_command(const Namespace& ns, const std::vector<std::string>& argv);
// The same, and the lines it wrote on its standard output.
std::vector<std::string> command_lines(const Namespace& ns, const std::vector<std::string>& argv);

// A TCP listener in `ns` on the IPv4 `address` (port 0: a free one, written to `port`); the
// kernel completes handshakes without accepting. The descriptor, or -1; the caller closes it.
int listen_tcp(const Namespace& ns, const char* address, uint16_t& port);

// A veth pair: `name_a` in `a`, `name_b` in `b`, both up.
bool add_veth_pair(const Namespace& a, const std::string& name_a, const Namespace& b,
                   const std::string& name_b, std::string& error);

// An uplink of `ns`: a veth pair to `peer`, `device` with the IPv4 address `cidr` and a default
// route through `gateway` (on the pair's subnet) of that metric.
bool add_uplink(const Namespace& ns, const std::string& device, const Namespace& peer,
                const std::string& peer_device, const std::string& cidr, const std::string& gateway,
                int metric, std::string& error);

// The metrics of `device`'s default routes of one family (4 or 6) in `ns`, as the kernel lists
// them (0 for a route without one).
std::vector<int> default_route_metrics(const Namespace& ns, int family, const std::string& device);

// The main table's default routes of one family (4 or 6) in `ns`, sorted, one entry a route:
// "up0 10" for a route through one interface at metric 10, "up0+up1 12" for one route with a path
// through each (a multipath route).
std::vector<std::string> default_route_table(const Namespace& ns, int family);

// The packet log groups (nfnetlink_log) bound in `ns`, one line a group as the kernel lists them;
// empty when none is.
std::string packet_log_groups(const Namespace& ns);

}  // namespace testns
