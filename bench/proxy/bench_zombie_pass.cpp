// One pass of the closer of zombie connections over this system's TCP table, as the program runs
// it every five seconds for each IP version, with 300 processes of the benchmark's own beside the
// machine's: each holds a connection to the benchmark and 16 other descriptors. "known": every
// socket's owner was found by an earlier pass; "unowned": one socket is held by no process (it
// travels in a Unix socket's queue), as the sockets of other users' processes are for a user's
// program, and each pass looks through every process's descriptors again. The counters say how
// many processes the machine had, how many TCP rows a pass read and what a pass cost the closer's
// own thread (the GUI thread in the program), the table being read on a thread of the pool; a
// frame at 60 Hz lasts 16.7 ms. Run by hand: build/bench/proxy/bench_zombie_pass.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>

#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/support/process_count.h"
#include "client/platform/linux/linux_socket_tables.h"
#include "client/proxy/zombie_conn_closer.h"

namespace {

constexpr int kProcesses = 300;
constexpr int kOtherDescriptors = 16;

// The processor time of the calling thread.
double thread_cpu_ms() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

int connect_to(std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    if (fd >= 0) ::close(fd);
    return -1;
  }
  return fd;
}

// A one-byte message with room for one descriptor.
struct DescriptorMessage {
  DescriptorMessage() {
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
  }
  char byte = 0;
  iovec data{&byte, 1};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  msghdr message{};
};

// The benchmark's processes and sockets, made once and ended with the program.
class Machine {
 public:
  Machine() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, kProcesses + 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      error_ = "no listener";
      return;
    }
    const std::uint16_t port = ntohs(address.sin_port);
    for (int i = 0; i < kProcesses; ++i) {
      int ready[2];
      if (::pipe2(ready, O_CLOEXEC) != 0) {
        error_ = "no pipe";
        return;
      }
      const pid_t child = ::fork();
      if (child == 0) {
        const int connection = connect_to(port);
        for (int d = 0; d < kOtherDescriptors; ++d) (void)::open("/dev/null", O_RDONLY);
        const char done = connection >= 0 ? 1 : 0;
        (void)::write(ready[1], &done, 1);
        ::pause();
        ::_exit(0);
      }
      ::close(ready[1]);
      char done = 0;
      const bool started = child > 0 && ::read(ready[0], &done, 1) == 1 && done == 1;
      ::close(ready[0]);
      if (child > 0) children_.push_back(child);
      if (!started) {
        error_ = "a process did not start";
        return;
      }
      accepted_.push_back(::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC));
    }
    // A connection whose one end no process holds: sent in a Unix socket's queue, closed here.
    if (::socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, carrier_) != 0) {
      error_ = "no socket pair";
      return;
    }
    const int travelling = connect_to(port);
    accepted_.push_back(::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC));
    DescriptorMessage sent;
    cmsghdr* header = CMSG_FIRSTHDR(&sent.message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(header), &travelling, sizeof(int));
    if (travelling < 0 || ::sendmsg(carrier_[0], &sent.message, 0) != 1) {
      error_ = "no travelling socket";
    }
    ::close(travelling);
  }
  ~Machine() {
    for (const pid_t child : children_) ::kill(child, SIGKILL);
    for (const pid_t child : children_) ::waitpid(child, nullptr, 0);
    for (const int fd : accepted_) ::close(fd);
    for (const int fd : carrier_) ::close(fd);
    if (listener_ >= 0) ::close(listener_);
  }
  const char* error() const { return error_; }
  // Takes the travelling socket in: afterwards every socket has an owner.
  void receive_travelling() {
    if (received_ >= 0) return;
    DescriptorMessage taken;
    if (::recvmsg(carrier_[1], &taken.message, MSG_CMSG_CLOEXEC) == 1) {
      std::memcpy(&received_, CMSG_DATA(CMSG_FIRSTHDR(&taken.message)), sizeof(int));
      accepted_.push_back(received_);
    }
  }

 private:
  const char* error_ = nullptr;
  int listener_ = -1;
  int carrier_[2] = {-1, -1};
  int received_ = -1;
  std::vector<pid_t> children_;
  std::vector<int> accepted_;
};

Machine& machine() {
  static Machine made;
  return made;
}

void BM_ZombiePass(benchmark::State& state) {
  const bool unowned = state.range(0) == 1;
  Machine& host = machine();
  if (host.error()) {
    state.SkipWithError(host.error());
    return;
  }
  if (!unowned) host.receive_travelling();
  auto tables = std::make_shared<LinuxSocketTables>();
  ZombieConnCloser closer(nullptr, tables);
  const auto pass = [&closer] {
    closer.close_zombie_connections(SocketIpVersion::v4);
    while (closer.reading(SocketIpVersion::v4)) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  };
  // The first pass meets every socket as new, as the program's first does.
  pass();
  double closer_thread = 0;
  for (auto _ : state) {
    const double before = thread_cpu_ms();
    pass();
    closer_thread += thread_cpu_ms() - before;
  }
  // What a pass costs the closer's thread (the GUI thread in the program): its start, and the
  // judging of the connections once the table has been read elsewhere.
  state.counters["closer_thread_ms"] =
      benchmark::Counter(closer_thread, benchmark::Counter::kAvgIterations);
  std::vector<SocketRow> rows;
  tables->tcp_table(SocketIpVersion::v4, rows);
  state.counters["processes"] = process_count();
  state.counters["tcp_rows"] = static_cast<double>(rows.size());
}
// The unowned socket first: the pass with every owner known takes it in.
BENCHMARK(BM_ZombiePass)
    ->ArgName("unowned")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
