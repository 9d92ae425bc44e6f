// Loopback harness of the bridge-pool benchmarks: echo servers on their own thread and a pool over
// testbed bridges, either started as the program starts it (on the shared test world of
// tests/libvelquor/bridge/pool_fixture.h) or attached by hand to one testbed bridge.
//
// An attached pool gets what a started pool ends up with: one bridge socket per route, each
// connected and past its setup request (written here with the testbed's codec), handed to the pool
// through `add_socket` and `on_connection_setup_request_sent`. Its figures cover the data path
// alone: no route search and no pool timer.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <boost/asio/buffer.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/write.hpp>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/base/types.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_callbacks.h"
#include "libvelquor/bridge/bridge_pool_environment.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/bridge/process_information.h"
#include "libvelquor/network_map/final_server.h"
#include "tests/libvelquor/bridge/pool_fixture.h"
#include "tools/testbed/bridge/bridge_peer.h"
#include "tools/testbed/bridge/setup_request.h"

namespace vq_bench {

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;

// Bench data, not a deployment's value.
inline constexpr velquor_testbed::CredentialsIv kBenchIv = {
    0x5B, 0x0E, 0x21, 0x77, 0x3C, 0x90, 0xA4, 0x18, 0x66, 0xD2, 0x4F, 0x03, 0xBE, 0x71, 0x2A, 0xC9};
inline constexpr const char* kBenchFsAlias = "fs-bench-1";

// CPU time of the calling thread and of the whole process, in seconds.
inline double thread_cpu_seconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}
inline double process_cpu_seconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Wall time with the CPU time of the calling thread (the library's) and of every other thread of
// the process (the far end's) over a stretch of a benchmark.
class CpuWindow {
 public:
  CpuWindow()
      : wall_(Clock::now()), thread_(thread_cpu_seconds()), process_(process_cpu_seconds()) {}
  struct Result {
    double wall = 0;     // seconds
    double library = 0;  // CPU seconds of this thread
    double far_end = 0;  // CPU seconds of the other threads
  };
  Result stop() const {
    Result result;
    result.wall = std::chrono::duration<double>(Clock::now() - wall_).count();
    result.library = thread_cpu_seconds() - thread_;
    result.far_end = process_cpu_seconds() - process_ - result.library;
    return result;
  }

 private:
  Clock::time_point wall_;
  double thread_;
  double process_;
};

inline int64_t now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
      .count();
}

// Names a thread of this process (at most 15 characters) so that the scheduler figures below and
// tools such as perf can tell the far end's threads apart.
inline void name_thread(int tid, const std::string& name) {
  std::ofstream comm("/proc/self/task/" + std::to_string(tid) + "/comm");
  comm << name.substr(0, 15);
}

inline std::vector<int> thread_ids() {
  std::vector<int> ids;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    ids.push_back(std::stoi(entry.path().filename().string()));
  }
  return ids;
}

// The id of a kernel tracepoint ("raw_syscalls/sys_enter", "syscalls/sys_enter_sendmsg"), -1
// when tracefs is not mounted or the system has no such tracepoint.
inline int tracepoint_id(const std::string& name) {
  for (const char* root : {"/sys/kernel/tracing/events/", "/sys/kernel/debug/tracing/events/"}) {
    std::ifstream file(root + name + "/id");
    int value = -1;
    if (file >> value) return value;
  }
  return -1;
}

// How often one thread passes a kernel tracepoint from now on, counted by the kernel (a counting
// perf event, nothing recorded): unlike strace, counting does not slow the thread down or change
// how its work batches up. Needs tracefs and the right to open tracepoint counters (root, or
// kernel.perf_event_paranoid -1); without them the count is -1.
class TracepointCounter {
 public:
  TracepointCounter(int tid, const std::string& tracepoint) {
    const int id = tracepoint_id(tracepoint);
    if (id < 0) return;
    perf_event_attr attr{};
    attr.type = PERF_TYPE_TRACEPOINT;
    attr.size = sizeof(attr);
    attr.config = static_cast<uint64_t>(id);
    fd_ =
        static_cast<int>(::syscall(SYS_perf_event_open, &attr, tid, -1, -1, PERF_FLAG_FD_CLOEXEC));
  }
  ~TracepointCounter() {
    if (fd_ >= 0) ::close(fd_);
  }
  TracepointCounter(const TracepointCounter&) = delete;
  TracepointCounter& operator=(const TracepointCounter&) = delete;

  int64_t read() const {
    uint64_t value = 0;
    if (fd_ < 0 || ::read(fd_, &value, sizeof(value)) != static_cast<ssize_t>(sizeof(value))) {
      return -1;
    }
    return static_cast<int64_t>(value);
  }

 private:
  int fd_ = -1;
};

// System calls of one thread: all of them, and the sends, receives and waits for readiness
// among them. -1 where not counted.
struct SyscallFigures {
  int64_t total = -1;
  int64_t sends = -1;     // sendmsg, sendmmsg, sendto
  int64_t receives = -1;  // recvmsg, recvmmsg, recvfrom
  int64_t waits = -1;     // epoll_wait, epoll_pwait

  SyscallFigures& operator+=(const SyscallFigures& other) {
    const auto add = [](int64_t& sum, int64_t part) {
      sum = sum < 0 || part < 0 ? -1 : sum + part;
    };
    add(total, other.total);
    add(sends, other.sends);
    add(receives, other.receives);
    add(waits, other.waits);
    return *this;
  }
};

// Counts the system calls one thread makes from now on.
class ThreadSyscalls {
 public:
  explicit ThreadSyscalls(int tid) {
    // The total opens last: opening the others is not counted in it.
    for (const char* call : {"sendmsg", "sendmmsg", "sendto"}) add(tid, call, sends_);
    for (const char* call : {"recvmsg", "recvmmsg", "recvfrom"}) add(tid, call, receives_);
    for (const char* call : {"epoll_wait", "epoll_pwait"}) add(tid, call, waits_);
    total_ = std::make_unique<TracepointCounter>(tid, "raw_syscalls/sys_enter");
  }
  // The total is read first: reading the others is not counted in it.
  SyscallFigures read() const {
    SyscallFigures figures;
    figures.total = total_->read();
    figures.sends = sum(sends_);
    figures.receives = sum(receives_);
    figures.waits = sum(waits_);
    return figures;
  }

 private:
  using Counters = std::vector<std::unique_ptr<TracepointCounter>>;
  static void add(int tid, const char* call, Counters& counters) {
    counters.push_back(
        std::make_unique<TracepointCounter>(tid, std::string("syscalls/sys_enter_") + call));
  }
  static int64_t sum(const Counters& counters) {
    int64_t total = 0;
    for (const auto& counter : counters) {
      const int64_t count = counter->read();
      // A call this system has no tracepoint for (epoll_wait on some architectures) adds nothing.
      if (count < 0 && tracepoint_id("raw_syscalls/sys_enter") < 0) return -1;
      if (count > 0) total += count;
    }
    return total;
  }

  std::unique_ptr<TracepointCounter> total_;
  Counters sends_;
  Counters receives_;
  Counters waits_;
};

// What the scheduler did with each thread of this process, from /proc: its CPU time, the time it
// was runnable but waited for a CPU, and how often it went to sleep (each sleep ends in a
// wake-up).
struct ThreadSchedule {
  std::string name;  // "game" for the benchmark's thread, else the thread's name
  uint64_t cpu_ns = 0;
  uint64_t runqueue_ns = 0;
  uint64_t sleeps = 0;      // voluntary context switches
  SyscallFigures syscalls;  // see ThreadSyscalls
};

inline std::map<int, ThreadSchedule> read_thread_schedules() {
  std::map<int, ThreadSchedule> threads;
  const int main_tid = static_cast<int>(getpid());
  for (const int tid : thread_ids()) {
    const std::string dir = "/proc/self/task/" + std::to_string(tid) + "/";
    ThreadSchedule schedule;
    std::ifstream comm(dir + "comm");
    std::getline(comm, schedule.name);
    if (tid == main_tid) schedule.name = "game";
    std::ifstream schedstat(dir + "schedstat");
    schedstat >> schedule.cpu_ns >> schedule.runqueue_ns;
    std::ifstream status(dir + "status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
        schedule.sleeps = std::stoull(line.substr(line.find(':') + 1));
      }
    }
    threads[tid] = std::move(schedule);
  }
  return threads;
}

// The scheduler figures and system calls of every thread over a stretch of a benchmark, summed by
// thread name. The calling thread's own counter opens last and is read first, so that the window's
// own reading of /proc is not counted in its figures.
class ScheduleWindow {
 public:
  ScheduleWindow() : start_(read_thread_schedules()) {
    const int self = static_cast<int>(gettid());
    for (const auto& [tid, schedule] : start_) {
      if (tid != self) syscalls_.emplace(tid, std::make_unique<ThreadSyscalls>(tid));
    }
    syscalls_.emplace(self, std::make_unique<ThreadSyscalls>(self));
  }
  std::map<std::string, ThreadSchedule> stop() const {
    std::map<int, SyscallFigures> calls;
    const int self = static_cast<int>(gettid());
    calls[self] = syscalls_.at(self)->read();
    for (const auto& [tid, counter] : syscalls_) {
      if (tid != self) calls[tid] = counter->read();
    }
    std::map<std::string, ThreadSchedule> by_name;
    for (const auto& [tid, now] : read_thread_schedules()) {
      const auto before = start_.find(tid);
      const ThreadSchedule zero;
      const ThreadSchedule& then = before != start_.end() ? before->second : zero;
      const bool known = by_name.contains(now.name);
      ThreadSchedule& sum = by_name[now.name];
      sum.name = now.name;
      sum.cpu_ns += now.cpu_ns - then.cpu_ns;
      sum.runqueue_ns += now.runqueue_ns - then.runqueue_ns;
      sum.sleeps += now.sleeps - then.sleeps;
      // A thread that started inside the window has no counters: its name's counts are unknown.
      const auto counted = calls.find(tid);
      const SyscallFigures figures = counted != calls.end() ? counted->second : SyscallFigures{};
      if (!known) {
        sum.syscalls = figures;
      } else {
        sum.syscalls += figures;
      }
    }
    return by_name;
  }

 private:
  std::map<int, ThreadSchedule> start_;
  std::map<int, std::unique_ptr<ThreadSyscalls>> syscalls_;
};

// One io_context run by its own thread until destruction; `name` names the thread.
class IoThread {
 public:
  explicit IoThread(std::string name = {})
      : work_(asio::make_work_guard(io_)), thread_([this, name = std::move(name)] {
          if (!name.empty()) name_thread(static_cast<int>(gettid()), name);
          io_.run();
        }) {}
  ~IoThread() { stop(); }
  IoThread(const IoThread&) = delete;
  IoThread& operator=(const IoThread&) = delete;

  asio::io_context& io() { return io_; }
  // Ends the thread; what is still pending is destroyed with the io_context, never run.
  void stop() {
    if (!thread_.joinable()) return;
    work_.reset();
    io_.stop();
    thread_.join();
  }

 private:
  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_;
  std::thread thread_;
};

// Sends every datagram back to where it came from.
class UdpEcho {
 public:
  explicit UdpEcho(asio::io_context& io)
      : socket_(io, asio::ip::udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0)) {
    receive();
  }
  uint16_t port() const { return socket_.local_endpoint().port(); }

 private:
  void receive() {
    socket_.async_receive_from(asio::buffer(buffer_), from_,
                               [this](const boost::system::error_code& error, std::size_t size) {
                                 if (error) return;
                                 boost::system::error_code ignored;
                                 socket_.send_to(asio::buffer(buffer_.data(), size), from_, 0,
                                                 ignored);
                                 receive();
                               });
  }

  asio::ip::udp::socket socket_;
  asio::ip::udp::endpoint from_;
  std::array<uint8_t, 65536> buffer_{};
};

// A plain user-space UDP relay hop on a thread of its own: what the game sends to its front goes on
// to the destination, what comes back goes to the game. The like-for-like floor of one pool on the
// game's thread: one process between game and destination, with no protocol of its own.
class UdpRelay {
 public:
  explicit UdpRelay(uint16_t destination_port)
      : front_(thread_.io(), asio::ip::udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0)),
        back_(thread_.io()) {
    back_.connect(
        asio::ip::udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), destination_port));
    receive_front();
    receive_back();
  }
  ~UdpRelay() { thread_.stop(); }
  UdpRelay(const UdpRelay&) = delete;
  UdpRelay& operator=(const UdpRelay&) = delete;

  uint16_t port() const { return front_.local_endpoint().port(); }

 private:
  void receive_front() {
    front_.async_receive_from(asio::buffer(front_buffer_), game_,
                              [this](const boost::system::error_code& error, std::size_t size) {
                                if (error) return;
                                boost::system::error_code ignored;
                                back_.send(asio::buffer(front_buffer_.data(), size), 0, ignored);
                                receive_front();
                              });
  }
  void receive_back() {
    back_.async_receive(asio::buffer(back_buffer_), [this](const boost::system::error_code& error,
                                                           std::size_t size) {
      if (error) return;
      boost::system::error_code ignored;
      front_.send_to(asio::buffer(back_buffer_.data(), size), game_, 0, ignored);
      receive_back();
    });
  }

  IoThread thread_{"vq-relay"};
  asio::ip::udp::socket front_;
  asio::ip::udp::socket back_;
  asio::ip::udp::endpoint game_;
  std::array<uint8_t, 65536> front_buffer_{};
  std::array<uint8_t, 65536> back_buffer_{};
};

// Frames of a plain framed TCP stream: a 2-byte little-endian payload length, then the payload.
// Feed it bytes as they arrive; it hands out each frame's payload bytes as they complete.
class FrameReader {
 public:
  template <typename OnPayload>
  void feed(const uint8_t* data, std::size_t size, OnPayload&& on_payload) {
    while (size > 0) {
      if (header_have_ < 2) {
        header_[header_have_++] = *data++;
        --size;
        if (header_have_ == 2) left_ = static_cast<std::size_t>(header_[0] | (header_[1] << 8));
        continue;
      }
      const std::size_t take = std::min(left_, size);
      if (take > 0) on_payload(data, take);
      data += take;
      size -= take;
      left_ -= take;
      if (left_ == 0) header_have_ = 0;
    }
  }

 private:
  std::array<uint8_t, 2> header_{};
  std::size_t header_have_ = 0;
  std::size_t left_ = 0;
};

// Appends `size` payload bytes to `out` as frames of at most `frame_payload` bytes.
inline void append_frames(std::vector<uint8_t>& out, const uint8_t* data, std::size_t size,
                          std::size_t frame_payload) {
  while (size > 0) {
    const std::size_t take = std::min(size, frame_payload);
    out.push_back(static_cast<uint8_t>(take & 0xFF));
    out.push_back(static_cast<uint8_t>(take >> 8));
    out.insert(out.end(), data, data + take);
    data += take;
    size -= take;
  }
}

// A plain relay of framed TCP in front of a TCP destination, on a thread of its own: the frames
// the game sends lose their headers on the way to the destination, and what the destination
// answers goes back in frames of `frame_payload` bytes. With the game's own framing on its thread
// it makes the two hops of a pool over one bridge, without the bridge protocol.
class TcpFrameRelay {
 public:
  TcpFrameRelay(uint16_t destination_port, std::size_t frame_payload)
      : frame_payload_(frame_payload),
        acceptor_(thread_.io(), asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0)),
        game_(thread_.io()),
        destination_(thread_.io()) {
    destination_port_ = destination_port;
    acceptor_.async_accept(game_, [this](const boost::system::error_code& error) {
      if (error) return;
      game_.set_option(asio::ip::tcp::no_delay(true));
      destination_.connect(
          asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), destination_port_));
      destination_.set_option(asio::ip::tcp::no_delay(true));
      read_game();
      read_destination();
    });
  }
  ~TcpFrameRelay() { thread_.stop(); }
  TcpFrameRelay(const TcpFrameRelay&) = delete;
  TcpFrameRelay& operator=(const TcpFrameRelay&) = delete;

  uint16_t port() const { return acceptor_.local_endpoint().port(); }

 private:
  void read_game() {
    game_.async_read_some(asio::buffer(upstream_in_), [this](const boost::system::error_code& error,
                                                             std::size_t size) {
      if (error) return;
      upstream_out_.clear();
      frames_.feed(upstream_in_.data(), size, [this](const uint8_t* data, std::size_t length) {
        upstream_out_.insert(upstream_out_.end(), data, data + length);
      });
      asio::async_write(destination_, asio::buffer(upstream_out_),
                        [this](const boost::system::error_code& write_error, std::size_t) {
                          if (!write_error) read_game();
                        });
    });
  }
  void read_destination() {
    destination_.async_read_some(
        asio::buffer(downstream_in_),
        [this](const boost::system::error_code& error, std::size_t size) {
          if (error) return;
          downstream_out_.clear();
          append_frames(downstream_out_, downstream_in_.data(), size, frame_payload_);
          asio::async_write(game_, asio::buffer(downstream_out_),
                            [this](const boost::system::error_code& write_error, std::size_t) {
                              if (!write_error) read_destination();
                            });
        });
  }

  std::size_t frame_payload_;
  uint16_t destination_port_ = 0;
  IoThread thread_{"vq-relay"};
  asio::ip::tcp::acceptor acceptor_;
  asio::ip::tcp::socket game_;
  asio::ip::tcp::socket destination_;
  FrameReader frames_;
  std::array<uint8_t, 65536> upstream_in_{};
  std::vector<uint8_t> upstream_out_;
  std::array<uint8_t, 65536> downstream_in_{};
  std::vector<uint8_t> downstream_out_;
};

// Writes back whatever each accepted connection sends, until it closes.
class TcpEcho {
 public:
  explicit TcpEcho(asio::io_context& io)
      : acceptor_(io, asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0)) {
    accept();
  }
  uint16_t port() const { return acceptor_.local_endpoint().port(); }

 private:
  struct Connection : std::enable_shared_from_this<Connection> {
    explicit Connection(asio::ip::tcp::socket s) : socket(std::move(s)) {}
    void read() {
      socket.async_read_some(
          asio::buffer(buffer),
          [self = shared_from_this()](const boost::system::error_code& error, std::size_t size) {
            if (error) return;
            asio::async_write(self->socket, asio::buffer(self->buffer.data(), size),
                              [self](const boost::system::error_code& write_error, std::size_t) {
                                if (!write_error) self->read();
                              });
          });
    }
    asio::ip::tcp::socket socket;
    std::array<uint8_t, 65536> buffer{};
  };

  void accept() {
    acceptor_.async_accept(
        [this](const boost::system::error_code& error, asio::ip::tcp::socket socket) {
          if (error) return;
          socket.set_option(asio::ip::tcp::no_delay(true));
          std::make_shared<Connection>(std::move(socket))->read();
          accept();
        });
  }

  asio::ip::tcp::acceptor acceptor_;
};

// The games' destinations on a thread of their own, so that the library's thread (the
// benchmark's) shares its core with nothing of the far end.
class EchoServers {
 public:
  EchoServers() : udp_(thread_.io()), tcp_(thread_.io()) {}
  ~EchoServers() { thread_.stop(); }
  EchoServers(const EchoServers&) = delete;
  EchoServers& operator=(const EchoServers&) = delete;

  uint16_t udp_port() const { return udp_.port(); }
  uint16_t tcp_port() const { return tcp_.port(); }

 private:
  IoThread thread_{"vq-echo"};
  UdpEcho udp_;
  TcpEcho tcp_;
};

// One testbed bridge on a thread of its own.
class PeerHost {
 public:
  explicit PeerHost(velquor_testbed::BridgePeerConfig config) {
    config.credentials_iv = kBenchIv;
    peer_ = std::make_unique<velquor_testbed::BridgePeer>(thread_.io(), config);
    peer_->start();
  }
  ~PeerHost() {
    peer_->stop();
    thread_.stop();
  }
  PeerHost(const PeerHost&) = delete;
  PeerHost& operator=(const PeerHost&) = delete;

  velquor_testbed::BridgePeer& peer() { return *peer_; }

 private:
  IoThread thread_{"vq-bridge"};
  std::unique_ptr<velquor_testbed::BridgePeer> peer_;
};

// What the pool needs of the library: the benchmark thread's io_context and the real clock.
class BenchEnvironment : public libvelquor::BridgePoolEnvironment {
 public:
  explicit BenchEnvironment(std::shared_ptr<asio::io_context> io) : io_(std::move(io)) {}
  std::shared_ptr<asio::io_context> get_io_context() const override { return io_; }
  libvelquor::CredentialsIv get_bridge_credentials_iv() const override { return kBenchIv; }

 private:
  std::shared_ptr<asio::io_context> io_;
};

// Where the program's pool callbacks go while a benchmark runs (one pool at a time).
class PoolSink {
 public:
  virtual ~PoolSink() = default;
  virtual void on_payload(const uint8_t* data, std::size_t size) = 0;
  virtual void on_upstream_ready(bool /*ready*/) {}
};

inline PoolSink*& current_sink() {
  static PoolSink* sink = nullptr;
  return sink;
}

inline void install_pool_callbacks() {
  velquor_callback_connection_payload_received = [](libvelquor::BridgePool&, const uint8_t* data,
                                                    std::size_t size) {
    if (current_sink() != nullptr) current_sink()->on_payload(data, size);
  };
  velquor_callback_connection_upstream_buffer_state_changed = [](libvelquor::BridgePool&,
                                                                 bool ready) {
    if (current_sink() != nullptr) current_sink()->on_upstream_ready(ready);
  };
}

// Runs `io` until `done` holds or `timeout` passes; true when it holds.
inline bool run_until(asio::io_context& io, const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
  const auto deadline = Clock::now() + timeout;
  while (!done()) {
    if (Clock::now() >= deadline) return false;
    io.restart();
    io.run_one_until(deadline);
  }
  return true;
}

// Runs `io` until the clock reaches `deadline`.
inline void run_until_time(asio::io_context& io, Clock::time_point deadline) {
  while (Clock::now() < deadline) {
    io.restart();
    io.run_one_until(deadline);
  }
}

// A pool of the library with one socket per entry of `transports`, each connected to the testbed
// bridge and accepted by it, for an original connection of `protocol` (2 TCP, 4 UDP) to
// 127.0.0.1:`destination_port`.
class AttachedPool {
 public:
  AttachedPool(const std::shared_ptr<asio::io_context>& io, velquor_testbed::BridgePeer& peer,
               int32_t protocol, const std::vector<libvelquor::BridgeProtocol>& transports,
               uint16_t destination_port)
      : io_(io), environment_(std::make_shared<BenchEnvironment>(io)) {
    using libvelquor::BridgeProtocol;
    libvelquor::DesiredRoutes routes;
    for (auto transport : transports)
      ++(transport == BridgeProtocol::TCP ? routes.tcp : routes.udp);
    VELQUOR_HOST_ADDRESS destination{};
    destination.version = 4;
    destination.ipv4 = 0x7F000001;
    auto fs = std::make_shared<libvelquor::FinalServer>();
    fs->alias = kBenchFsAlias;
    pool_ = std::make_shared<libvelquor::BridgePool>(
        environment_, libvelquor::BridgePoolID(7), nullptr, nullptr, protocol, routes, fs,
        destination, destination_port,
        std::make_shared<libvelquor::ProcessInformation>("game.bin", 4242));

    namespace codec = velquor_testbed::bridge_codec;
    codec::SetupRequest request;
    request.session_gid = pool_->get_session_gid();
    request.connection_flags = static_cast<uint8_t>((routes.tcp > 0 ? codec::kFlagTcpRoutes : 0) |
                                                    (routes.udp > 0 ? codec::kFlagUdpRoutes : 0) |
                                                    (protocol == 4 ? codec::kFlagOriginalUdp : 0));
    request.fs_alias = kBenchFsAlias;
    request.ip_version = 4;
    request.address = {127, 0, 0, 1};
    request.destination_port = destination_port;
    request.email = "bench@example.test";
    request.hardware_id = "BENCH-HW";
    const codec::Bytes setup = codec::encode_setup_request(request, kBenchIv);

    const auto loopback = asio::ip::make_address_v4("127.0.0.1");
    pool_->set_socket_slot_count(transports.size());
    for (auto transport : transports) {
      auto socket = std::make_shared<libvelquor::BridgePoolSocket>(io, pool_->get_id(), transport,
                                                                   libvelquor::Route{}, nullptr);
      if (transport == BridgeProtocol::TCP) {
        auto& tcp = socket->as_tcp();
        tcp.connect(asio::ip::tcp::endpoint(loopback, peer.tcp_port()));
        tcp.set_option(asio::ip::tcp::no_delay(true));
        asio::write(tcp, asio::buffer(setup));
      } else {
        auto& udp = socket->as_udp();
        udp.connect(asio::ip::udp::endpoint(loopback, peer.udp_port()));
        udp.send(asio::buffer(setup));
      }
      if (auto error = pool_->add_socket(socket)) {
        throw std::runtime_error(std::string("add_socket: ") + error.c_str());
      }
      pool_->on_connection_setup_request_sent(socket, {}, setup.size());
      sockets_.push_back(socket);
    }
    const bool accepted = run_until(*io_, [this] {
      return std::all_of(sockets_.begin(), sockets_.end(), [](const auto& socket) {
        return socket->has_flag(libvelquor::BridgePoolSocket::kAccepted);
      });
    });
    if (!accepted) throw std::runtime_error("the testbed bridge did not accept every socket");
  }

  ~AttachedPool() {
    pool_->close("benchmark end");
    for (auto& socket : sockets_) socket->close();
    // Lets the cancelled operations release the pool and its sockets.
    io_->restart();
    io_->poll();
  }
  AttachedPool(const AttachedPool&) = delete;
  AttachedPool& operator=(const AttachedPool&) = delete;

  libvelquor::BridgePool& pool() { return *pool_; }

 private:
  std::shared_ptr<asio::io_context> io_;
  std::shared_ptr<BenchEnvironment> environment_;
  std::shared_ptr<libvelquor::BridgePool> pool_;
  std::vector<std::shared_ptr<libvelquor::BridgePoolSocket>> sockets_;
};

// How a benchmark's pool comes to be.
enum class PoolSetup {
  // Created and started as the program does it (`BridgePool::start`: route search in a network
  // map of loopback bridges, connect, encrypted setup request, the pool's timer running, the
  // program's ping and RTT callbacks), on the shared test world of the bridge-pool tests; each
  // route through a testbed bridge of its own, all of them in front of one final server. Every
  // upstream copy arrives on its own bridge port: the bridge thread reads, confirms and answers
  // each route apart.
  started,
  // Sockets connected and set up here and handed to the pool (AttachedPool): the data path alone,
  // without the pool's timer, every route through the one port of one testbed bridge, so that the
  // bridge thread reads both upstream copies in one call and answers both routes in one write.
  attached,
};

// A pool over loopback testbed bridges to a destination on 127.0.0.1, and the io_context it runs
// on (driven by the benchmark's thread). The pool's callbacks go to current_sink(); no library
// log handler is installed, as in a program that keeps no log.
class BenchPool {
 public:
  BenchPool(PoolSetup setup, int32_t protocol,
            const std::vector<libvelquor::BridgeProtocol>& transports, uint16_t destination_port,
            const velquor_testbed::BridgePeerConfig& peer_config = {}) {
    if (setup == PoolSetup::attached) {
      io_ = std::make_shared<asio::io_context>();
      peer_ = std::make_unique<PeerHost>(peer_config);
      attached_ = std::make_unique<AttachedPool>(io_, peer_->peer(), protocol, transports,
                                                 destination_port);
      pool_ = &attached_->pool();
    } else {
      namespace pt = libvelquor::pool_testing;
      pt::HarnessOptions options;
      options.debug_log = false;
      options.peer_config = peer_config;
      // The routes' bridges lead to one final server, as the service's do: one session that
      // numbers each direction once and sends the game's payload to its server once.
      options.peer_config.bridges = std::max<std::size_t>(transports.size(), 1);
      const std::vector<int> before = thread_ids();
      harness_ = std::make_unique<pt::PoolHarness>(options);
      // The harness runs every bridge peer on one thread of its own.
      for (const int tid : thread_ids()) {
        if (std::find(before.begin(), before.end(), tid) == before.end()) {
          name_thread(tid, "vq-bridge");
        }
      }
      io_ = harness_->io;
      for (std::size_t i = 0; i < transports.size(); ++i) {
        pt::BridgeOptions bridge;
        bridge.peer_of = i == 0 ? 0 : 1;
        harness_->add_bridge(static_cast<int32_t>(i + 1), bridge);
        if (i == 0) continue;
        auto& peer = harness_->peer(1);
        auto& server = harness_->bridge(static_cast<int32_t>(i + 1));
        server.tcp_port = libvelquor::Port(peer.tcp_port(i));
        server.udp_port = libvelquor::Port(peer.udp_port(i));
      }
      pt::PoolArgs args;
      args.protocol = protocol;
      args.tcp = static_cast<uint8_t>(
          std::count(transports.begin(), transports.end(), libvelquor::BridgeProtocol::TCP));
      args.udp = static_cast<uint8_t>(transports.size() - args.tcp);
      args.port = destination_port;
      int code = 0;
      started_ = harness_->start_pool(args, std::string(), &code);
      if (code != 0) {
        throw std::runtime_error(std::string("start: ") + velquor_error_to_string(code));
      }
      if (!harness_->wait_accepted(started_, transports.size())) {
        throw std::runtime_error("the testbed bridges did not accept every socket");
      }
      pool_ = started_.get();
      velquor_log_set_debug_handler(nullptr);
      velquor_log_set_warning_handler(nullptr);
      velquor_log_set_error_handler(nullptr);
    }
    install_pool_callbacks();
  }
  ~BenchPool() {
    started_.reset();
    harness_.reset();
    attached_.reset();
    peer_.reset();
  }
  BenchPool(const BenchPool&) = delete;
  BenchPool& operator=(const BenchPool&) = delete;

  const std::shared_ptr<asio::io_context>& io() const { return io_; }
  libvelquor::BridgePool& pool() { return *pool_; }

 private:
  std::shared_ptr<asio::io_context> io_;
  std::unique_ptr<PeerHost> peer_;
  std::unique_ptr<AttachedPool> attached_;
  std::unique_ptr<libvelquor::pool_testing::PoolHarness> harness_;
  std::shared_ptr<libvelquor::BridgePool> started_;
  libvelquor::BridgePool* pool_ = nullptr;
};

// Round-trip times of numbered packets, each counted once (duplicates and strays ignored).
class RttRecorder {
 public:
  void reset(std::size_t capacity) {
    sent_at_.assign(capacity, -1);
    rtts_.clear();
    rtts_.reserve(capacity);
    next_ = 0;
  }
  // Number for the next packet, stamped with the time now.
  uint64_t stamp() {
    const uint64_t number = next_++;
    if (number < sent_at_.size()) sent_at_[number] = now_ns();
    return number;
  }
  void received(uint64_t number) {
    if (number >= sent_at_.size() || sent_at_[number] < 0) return;
    rtts_.push_back(now_ns() - sent_at_[number]);
    sent_at_[number] = -1;
  }
  std::size_t sent() const { return next_; }
  std::size_t answered() const { return rtts_.size(); }
  // Nearest-rank percentile in microseconds; 0 without samples.
  double percentile_us(double p) {
    if (rtts_.empty()) return 0;
    std::sort(rtts_.begin(), rtts_.end());
    const auto rank =
        static_cast<std::size_t>(p / 100.0 * static_cast<double>(rtts_.size()) + 0.999999);
    const std::size_t index = std::clamp<std::size_t>(rank, 1, rtts_.size()) - 1;
    return static_cast<double>(rtts_[index]) / 1000.0;
  }

 private:
  std::vector<int64_t> sent_at_;
  std::vector<int64_t> rtts_;
  uint64_t next_ = 0;
};

}  // namespace vq_bench
