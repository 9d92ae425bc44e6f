/*
 * Makes network namespaces, sets up links, addresses and routes in them, and runs functions and
 * child programs there. A namespace is held by a descriptor; work in it is done on a short-lived
 * thread that enters it and is joined, so the caller's own thread stays in its namespace and
 * results can be handed back through captured references. Links and addresses are set by netlink
 * requests or ioctls, while some routes are added and listed by running the ip tool as a child. A
 * child talks through two pipes, its input and its output, and is killed with its object if it was
 * not reaped. Setup failures come back as false or null with a text in `error`.
 */
#include "tests/support/test_netns.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/if_tun.h>
#include <linux/rtnetlink.h>
#include <linux/veth.h>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

#include "tests/support/child_process.h"

namespace testns {
namespace {

// Reads errno, so it has to be called before another call, such as closing the descriptor, can
// change it.
std::string system_error(const std::string& what) { return what + ": " + ::strerror(errno); }

// A netlink request built attribute by attribute.
class NetlinkMessage {
 public:
  // The acknowledgement flag makes the kernel answer a request that succeeds too; without it
  // send() would wait for a reply that never comes.
  NetlinkMessage(std::uint16_t type, std::uint16_t flags) {
    buffer_.resize(NLMSG_HDRLEN);
    header()->nlmsg_type = type;
    header()->nlmsg_flags = NLM_F_REQUEST | NLM_F_ACK | flags;
    header()->nlmsg_len = NLMSG_HDRLEN;
  }

  template <typename T>
  void append(const T& value) {
    append_bytes(&value, sizeof value);
  }
  // The length recorded is the one without padding, while append_bytes pads the space taken to
  // four bytes: the five bytes of "veth" with its terminator give a length of 9 in 12 bytes.
  void attribute(std::uint16_t type, const void* data, std::size_t size) {
    rtattr head{};
    head.rta_type = type;
    head.rta_len = static_cast<unsigned short>(RTA_LENGTH(size));
    append_bytes(&head, sizeof head);
    append_bytes(data, size);
  }
  void attribute(std::uint16_t type, const std::string& text) {
    attribute(type, text.c_str(), text.size() + 1);
  }
  // Returns an offset, not a pointer, because later appends may move the buffer.
  std::size_t begin_nested(std::uint16_t type) {
    const std::size_t at = buffer_.size();
    attribute(type, nullptr, 0);
    return at;
  }
  // To be called after everything inside the attribute has been appended, since its length is
  // taken from the buffer's size at this moment.
  void end_nested(std::size_t at) {
    reinterpret_cast<rtattr*>(buffer_.data() + at)->rta_len =
        static_cast<unsigned short>(buffer_.size() - at);
  }

  // Sends the request in the calling thread's namespace and reads the kernel's answer.
  bool send(std::string& error) {
    // A socket belongs to the namespace its thread was in when it was made, so one is opened for
    // each request rather than kept.
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0) {
      error = system_error("netlink");
      return false;
    }
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    bool ok = ::sendto(fd, buffer_.data(), buffer_.size(), 0, reinterpret_cast<sockaddr*>(&kernel),
                       sizeof kernel) > 0;
    if (!ok) error = system_error("netlink send");
    alignas(nlmsghdr) char answer[4096];
    const ssize_t got = ok ? ::recv(fd, answer, sizeof answer, 0) : -1;
    ::close(fd);
    if (!ok) return false;
    const auto* reply = reinterpret_cast<const nlmsghdr*>(answer);
    // A failed receive leaves -1 here; the signed cast keeps it smaller than the wanted size, so
    // it is reported as no answer.
    if (got < static_cast<ssize_t>(NLMSG_LENGTH(sizeof(nlmsgerr))) ||
        reply->nlmsg_type != NLMSG_ERROR) {
      error = "no netlink answer";
      return false;
    }
    // An acknowledgement is an error message with code 0; a refusal carries a negative errno
    // value, hence the sign change for its text.
    const int code = static_cast<const nlmsgerr*>(NLMSG_DATA(reply))->error;
    if (code != 0) {
      error = std::string("netlink: ") + ::strerror(-code);
      return false;
    }
    return true;
  }

 private:
  nlmsghdr* header() { return reinterpret_cast<nlmsghdr*>(buffer_.data()); }
  void append_bytes(const void* data, std::size_t size) {
    const std::size_t at = buffer_.size();
    // The new bytes are zero, which also clears the padding, and the total length is renewed with
    // each append so the header is right whenever the message is sent.
    buffer_.resize(at + NLMSG_ALIGN(size));
    if (size) std::memcpy(buffer_.data() + at, data, size);
    header()->nlmsg_len = static_cast<std::uint32_t>(buffer_.size());
  }

  std::vector<char> buffer_;
};

// The caller passes `data` zeroed apart from what the request needs. At most 15 characters of the
// name are copied, and the zero after them ends it.
bool interface_ioctl(const std::string& name, unsigned long request, ifreq& data,
                     std::string& error) {
  // The socket carries no traffic; it only gives the ioctl access to the interfaces of the
  // thread's namespace.
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = system_error("socket");
    return false;
  }
  ::strncpy(data.ifr_name, name.c_str(), IFNAMSIZ - 1);
  const bool ok = ::ioctl(fd, request, &data) == 0;
  if (!ok) error = system_error(name);
  ::close(fd);
  return ok;
}

bool link_up_here(const std::string& name, std::string& error) {
  ifreq request{};
  // The set request replaces the flags as a whole, so the present ones are read first and kept.
  if (!interface_ioctl(name, SIOCGIFFLAGS, request, error)) return false;
  request.ifr_flags |= IFF_UP;
  return interface_ioctl(name, SIOCSIFFLAGS, request, error);
}

}  // namespace

std::string unavailable_reason() {
  if (::geteuid() != 0) return "network namespaces need root";
  std::string reason;
  // Tried on a thread of its own, because unshare moves the calling thread and the caller must
  // stay where it is.
  std::thread([&] {
    if (::unshare(CLONE_NEWNET) != 0) reason = system_error("unshare(CLONE_NEWNET)");
  }).join();
  if (reason.empty() && ::access("/dev/net/tun", R_OK | W_OK) != 0) {
    reason = system_error("/dev/net/tun");
  }
  return reason;
}

// Unset, empty and "0" mean no; any other value, "no" included, means yes.
bool required() {
  const char* value = std::getenv("VELQUOR_REQUIRE_NETNS");
  return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

// Takes over the process and both descriptors: `input` is the end that writes to the child,
// `output` the end that reads from it.
Child::Child(pid_t pid, int input, int output) : pid_(pid), input_(input), output_(output) {}

Child::~Child() {
  // A reaped child's process number may already belong to another process, so it must not be
  // signalled again.
  if (!reaped_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  ::close(input_);
  ::close(output_);
}

bool Child::send_line(const std::string& line) {
  const std::string text = line + "\n";
  return ::write(input_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

// The limit covers the whole call, not each read. Text after the last newline stays buffered, so
// "a\nb\nc" yields "a", then "b" without reading again, and "c" only once its newline arrives.
// Output that ends without a newline gives nothing for its last piece.
std::optional<std::string> Child::read_line(int limit_ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
  for (;;) {
    if (const auto end = buffered_.find('\n'); end != std::string::npos) {
      std::string line = buffered_.substr(0, end);
      buffered_.erase(0, end + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd polled{output_, POLLIN, 0};
    // A timeout or an interrupted poll goes round again, where the time left decides.
    if (::poll(&polled, 1, static_cast<int>(left.count())) <= 0) continue;
    char chunk[512];
    const ssize_t got = ::read(output_, chunk, sizeof chunk);
    if (got <= 0) return std::nullopt;
    buffered_.append(chunk, static_cast<std::size_t>(got));
  }
}

// Nothing is returned both when the limit passes and when a signal ended the child. Only a child
// that has ended is marked reaped, so after a timeout the destructor still kills it.
std::optional<int> Child::wait(int limit_ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      reaped_ = true;
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      return std::nullopt;
    }
    if (std::chrono::steady_clock::now() >= until) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::unique_ptr<Namespace> Namespace::create(std::string& error) {
  int fd = -1;
  // The new namespace belongs to this thread alone. The descriptor opened here keeps it alive
  // after the thread ends.
  std::thread([&] {
    if (::unshare(CLONE_NEWNET) != 0) {
      error = system_error("unshare(CLONE_NEWNET)");
      return;
    }
    // The thread's own entry is needed: /proc/self would lead to the namespace of the process's
    // main thread, which has not moved.
    fd = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      error = system_error("/proc/thread-self/ns/net");
      return;
    }
    // Loopback starts down in a new namespace, and without it programs there could not reach
    // 127.0.0.1.
    if (!link_up_here("lo", error)) {
      ::close(fd);
      fd = -1;
    }
  }).join();
  if (fd < 0) return nullptr;
  return std::unique_ptr<Namespace>(new Namespace(fd));
}

Namespace::~Namespace() { ::close(fd_); }

void Namespace::run(const std::function<void()>& function) const {
  std::thread([&] {
    // Carrying on would run the function, and whatever it changes, in the namespace the caller is
    // in. An exception that leaves the function ends the program as well, since it would escape a
    // thread.
    if (::setns(fd_, CLONE_NEWNET) != 0) std::abort();
    function();
  }).join();
}

bool Namespace::run_as(unsigned uid, const std::function<void()>& function) const {
  // Stays false, and the function is not run, if either identity change fails. The group is
  // changed first because the thread may no longer be allowed to do so once it has given up root's
  // user id.
  bool taken = false;
  std::thread([&] {
    if (::setns(fd_, CLONE_NEWNET) != 0) std::abort();
    // The raw calls change this thread's identity only (the C library's would change every
    // thread's), and the thread ends with the function.
    taken = ::syscall(SYS_setresgid, uid, uid, uid) == 0 &&
            ::syscall(SYS_setresuid, uid, uid, uid) == 0;
    if (taken) function();
  }).join();
  return taken;
}

// Names this process by number, not as self, so that another process opening the path reaches this
// descriptor. It holds only while this process and this object live.
std::string Namespace::path_for_child() const {
  return "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(fd_);
}

std::unique_ptr<Child> Namespace::spawn(const std::vector<std::string>& argv,
                                        std::string& error) const {
  return spawn_in(argv, true, error);
}

std::unique_ptr<Child> Namespace::spawn_outside(const std::vector<std::string>& argv,
                                                std::string& error) const {
  return spawn_in(argv, false, error);
}

std::unique_ptr<Child> Namespace::spawn_in(const std::vector<std::string>& argv, bool enter,
                                           std::string& error) const {
  int input[2];
  int output[2];
  // Both ends of each pipe close at exec; the copies made by dup2 do not inherit that flag, so the
  // program keeps them as its standard input and output. Its standard error is not redirected.
  if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
    error = system_error("pipe");
    return nullptr;
  }
  std::vector<char*> arguments;
  // Built before the fork, because allocating memory in the child of a threaded process may
  // deadlock. The pointers refer to the strings in `argv`, which outlive the call.
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  // The child dies with this process and keeps only its standard descriptors.
  const pid_t parent = ::getpid();
  pid_t pid = -1;
  // errno is separate for each thread, so the value is carried from the forking thread to this
  // one.
  int fork_errno = 0;
  velquor_test::on_lasting_thread([&] {
    // The path must be complete, as execv does not search PATH. A failure in the child does not
    // fail this method: it shows as exit code 126 when the namespace could not be entered and 127
    // when the program could not be run.
    pid = ::fork();
    if (pid < 0) fork_errno = errno;
    if (pid == 0) {
      // Only async-signal-safe calls from here on.
      if (enter && ::setns(fd_, CLONE_NEWNET) != 0) ::_exit(126);
      ::dup2(input[0], 0);
      ::dup2(output[1], 1);
      velquor_test::bind_child_to_parent(parent);
      ::execv(arguments[0], arguments.data());
      ::_exit(127);
    }
  });
  if (pid < 0) {
    errno = fork_errno;
    error = system_error("fork");
    for (const int fd : {input[0], input[1], output[0], output[1]}) ::close(fd);
    return nullptr;
  }
  ::close(input[0]);
  ::close(output[1]);
  // The child's ends are closed here by now; a write end left open in this process would keep
  // read_line from ever seeing the end of the output.
  return std::make_unique<Child>(pid, input[1], output[0]);
}

bool Namespace::set_link_up(const std::string& name, std::string& error) const {
  bool ok = false;
  run([&] { ok = link_up_here(name, error); });
  return ok;
}

bool Namespace::add_address(const std::string& name, const std::string& cidr,
                            std::string& error) const {
  const auto slash = cidr.find('/');
  if (slash == std::string::npos) {
    error = "no prefix length: " + cidr;
    return false;
  }
  const std::string text = cidr.substr(0, slash);
  const int length = std::stoi(cidr.substr(slash + 1));
  unsigned char bytes[16];
  const bool v6 = text.find(':') != std::string::npos;
  if (::inet_pton(v6 ? AF_INET6 : AF_INET, text.c_str(), bytes) != 1) {
    error = "bad address: " + text;
    return false;
  }
  bool ok = false;
  run([&] {
    // Interface numbers belong to a namespace, so the lookup has to happen on the thread that
    // entered it.
    const unsigned index = ::if_nametoindex(name.c_str());
    if (index == 0) {
      error = system_error(name);
      return;
    }
    NetlinkMessage message(RTM_NEWADDR, NLM_F_CREATE | NLM_F_EXCL);
    ifaddrmsg info{};
    info.ifa_family = v6 ? AF_INET6 : AF_INET;
    info.ifa_prefixlen = static_cast<unsigned char>(length);
    // Without duplicate address detection an IPv6 address is usable at once; otherwise it stays
    // tentative for a while and binding to it can fail.
    info.ifa_flags = v6 ? IFA_F_NODAD : 0;
    info.ifa_index = index;
    message.append(info);
    message.attribute(IFA_LOCAL, bytes, v6 ? 16 : 4);
    message.attribute(IFA_ADDRESS, bytes, v6 ? 16 : 4);
    ok = message.send(error);
  });
  return ok;
}

bool Namespace::add_default_route(const std::string& gateway, std::string& error) const {
  unsigned char bytes[16];
  const bool v6 = gateway.find(':') != std::string::npos;
  if (::inet_pton(v6 ? AF_INET6 : AF_INET, gateway.c_str(), bytes) != 1) {
    error = "bad gateway: " + gateway;
    return false;
  }
  bool ok = false;
  run([&] {
    // With no destination attribute and a destination length of 0 the route matches every address.
    // No device is named, so the kernel finds it from the gateway, which must already be reachable
    // through a link that is up.
    NetlinkMessage message(RTM_NEWROUTE, NLM_F_CREATE | NLM_F_EXCL);
    rtmsg info{};
    info.rtm_family = v6 ? AF_INET6 : AF_INET;
    info.rtm_table = RT_TABLE_MAIN;
    info.rtm_protocol = RTPROT_BOOT;
    info.rtm_scope = RT_SCOPE_UNIVERSE;
    info.rtm_type = RTN_UNICAST;
    message.append(info);
    message.attribute(RTA_GATEWAY, bytes, v6 ? 16 : 4);
    ok = message.send(error);
  });
  return ok;
}

bool Namespace::add_tap(const std::string& name, std::string& error) const {
  bool ok = false;
  run([&] {
    const int fd = ::open("/dev/net/tun", O_RDWR | O_CLOEXEC);
    if (fd < 0) {
      error = system_error("/dev/net/tun");
      return;
    }
    ifreq request{};
    request.ifr_flags = IFF_TAP | IFF_NO_PI;
    ::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
    // A TAP device normally goes when its descriptor closes; making it persistent lets it outlast
    // this function for another program to open.
    ok = ::ioctl(fd, TUNSETIFF, &request) == 0 && ::ioctl(fd, TUNSETPERSIST, 1) == 0;
    if (!ok) error = system_error("TAP " + name);
    ::close(fd);
  });
  return ok;
}

bool Namespace::disable_ipv6(const std::string& name, std::string& error) const {
  bool ok = false;
  run([&] {
    std::ofstream file("/proc/sys/net/ipv6/conf/" + name + "/disable_ipv6");
    file << "1\n";
    // The write reaches the kernel only when flushed, so a refusal would not show in the stream's
    // state before this.
    file.flush();
    ok = static_cast<bool>(file);
    if (!ok) error = "cannot disable IPv6 on " + name;
  });
  return ok;
}

bool Namespace::hardware_address(const std::string& name, unsigned char (&mac)[6],
                                 std::string& error) const {
  bool ok = false;
  run([&] {
    ifreq request{};
    ok = interface_ioctl(name, SIOCGIFHWADDR, request, error);
    // The address is in the first six bytes of the answer; on failure `mac` is left as it was.
    if (ok) std::memcpy(mac, request.ifr_hwaddr.sa_data, 6);
  });
  return ok;
}

bool run_command(const Namespace& ns, const std::vector<std::string>& argv) {
  std::string error;
  std::unique_ptr<Child> child = ns.spawn(argv, error);
  if (!child) return false;
  const std::optional<int> code = child->wait();
  // A timeout or death by a signal counts as failure just as a nonzero exit code does; a child
  // still running is killed when `child` goes.
  return code && *code == 0;
}

std::vector<std::string> command_lines(const Namespace& ns, const std::vector<std::string>& argv) {
  std::vector<std::string> lines;
  std::string error;
  // Output is read before the wait, so a program that writes more than the pipe holds is not
  // stuck. An empty result can mean no output or a program that did not start.
  std::unique_ptr<Child> child = ns.spawn(argv, error);
  if (!child) return lines;
  while (std::optional<std::string> line = child->read_line()) lines.push_back(*line);
  child->wait();
  return lines;
}

bool add_uplink(const Namespace& ns, const std::string& device, const Namespace& peer,
                const std::string& peer_device, const std::string& cidr, const std::string& gateway,
                int metric, std::string& error) {
  // The link and its address come before the route, because the kernel refuses a gateway it cannot
  // reach. If the route fails, the pair and the address stay.
  if (!add_veth_pair(ns, device, peer, peer_device, error) ||
      !ns.add_address(device, cidr, error)) {
    return false;
  }
  if (!run_command(ns, {"/usr/sbin/ip", "route", "add", "default", "via", gateway, "dev", device,
                        "metric", std::to_string(metric)})) {
    error = "cannot add the default route through " + device;
    return false;
  }
  return true;
}

std::vector<int> default_route_metrics(const Namespace& ns, int family, const std::string& device) {
  std::vector<int> metrics;
  for (const std::string& line : command_lines(ns, {"/usr/sbin/ip", family == 6 ? "-6" : "-4", "-o",
                                                    "route", "show", "default", "dev", device})) {
    std::istringstream words(line);
    std::string word;
    int metric = 0;
    while (words >> word) {
      if (word == "metric") words >> metric;
    }
    metrics.push_back(metric);
  }
  return metrics;
}

std::vector<std::string> default_route_table(const Namespace& ns, int family) {
  std::vector<std::string> table;
  for (const std::string& line : command_lines(ns, {"/usr/sbin/ip", family == 6 ? "-6" : "-4", "-o",
                                                    "route", "show", "default", "table", "main"})) {
    std::istringstream words(line);
    std::string word;
    // A route over several next hops names several devices on its one line. They are sorted and
    // joined, so hops through "b" and "a" with metric 50 give "a+b 50" whichever is listed first.
    std::vector<std::string> devices;
    int metric = 0;
    while (words >> word) {
      if (word == "metric") words >> metric;
      if (word == "dev" && words >> word) devices.push_back(word);
    }
    std::sort(devices.begin(), devices.end());
    std::string entry;
    for (const std::string& device : devices) entry += (entry.empty() ? "" : "+") + device;
    table.push_back(entry + " " + std::to_string(metric));
  }
  std::sort(table.begin(), table.end());
  return table;
}

// With `port` 0 the kernel picks a free one, which is written back. The socket stays in its
// namespace after the thread ends, so it can be used from any thread; the caller closes it. On
// failure the answer is -1 and `port` is unchanged.
int listen_tcp(const Namespace& ns, const char* address, uint16_t& port) {
  int fd = -1;
  ns.run([&] {
    fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    inet_pton(AF_INET, address, &local.sin_addr);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0 ||
        listen(fd, 256) != 0) {
      if (fd >= 0) close(fd);
      fd = -1;
      return;
    }
    socklen_t length = sizeof(local);
    getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
    port = ntohs(local.sin_port);
  });
  return fd;
}

bool add_veth_pair(const Namespace& a, const std::string& name_a, const Namespace& b,
                   const std::string& name_b, std::string& error) {
  bool ok = false;
  a.run([&] {
    NetlinkMessage message(RTM_NEWLINK, NLM_F_CREATE | NLM_F_EXCL);
    ifinfomsg info{};
    info.ifi_family = AF_UNSPEC;
    message.append(info);
    message.attribute(IFLA_IFNAME, name_a);
    // The request nests as link info, holding the kind and its data, which holds the peer. The
    // peer part starts with an interface header of its own, followed by its attributes.
    const auto link_info = message.begin_nested(IFLA_LINKINFO);
    message.attribute(IFLA_INFO_KIND, std::string("veth"));
    const auto data = message.begin_nested(IFLA_INFO_DATA);
    const auto peer = message.begin_nested(VETH_INFO_PEER);
    ifinfomsg peer_info{};
    peer_info.ifi_family = AF_UNSPEC;
    message.append(peer_info);
    message.attribute(IFLA_IFNAME, name_b);
    // The kernel looks this number up among the descriptors of the calling process. The peer is
    // created directly in the other namespace, so both ends may have the same name.
    const std::uint32_t peer_namespace = static_cast<std::uint32_t>(b.fd());
    message.attribute(IFLA_NET_NS_FD, &peer_namespace, sizeof peer_namespace);
    // Nothing is appended after the peer's attributes, so all three lengths run to the same end of
    // the buffer.
    message.end_nested(peer);
    message.end_nested(data);
    message.end_nested(link_info);
    ok = message.send(error) && link_up_here(name_a, error);
  });
  // The peer can only be brought up from inside its own namespace, and the link has no carrier
  // until both ends are up.
  return ok && b.set_link_up(name_b, error);
}

std::string packet_log_groups(const Namespace& ns) {
  // Stays empty when the file cannot be opened, as when the kernel has no such logging loaded, and
  // also when it has no lines.
  std::string groups;
  ns.run([&] {
    // The file of the thread's own namespace.
    std::ifstream in("/proc/thread-self/net/netfilter/nfnetlink_log");
    std::string line;
    while (std::getline(in, line)) groups += line + "\n";
  });
  return groups;
}

}  // namespace testns
