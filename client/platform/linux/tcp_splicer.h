#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

// Carries the bytes of TCP connection pairs both ways on a thread of its own: a selected
// process's connection, which the program accepted in its server's name, and the program's own
// connection onward (to the local server or to the server itself). A half-close goes across as a
// half-close and a reset as a reset; a pair whose onward connection fails resets the process's.
class TcpSplicer {
 public:
  struct Callbacks {
    // The onward connection is made (`ok`) or failed; called once per pair.
    std::function<void(std::uint64_t id, bool ok)> connected;
    // Both connections are closed; called once per pair, last.
    std::function<void(std::uint64_t id)> closed;
    // Bytes carried since the last call, for pairs added with `count`.
    std::function<void(std::uint64_t id, std::uint64_t up, std::uint64_t down)> carried;
  };

  explicit TcpSplicer(Callbacks callbacks);
  ~TcpSplicer();
  TcpSplicer(const TcpSplicer&) = delete;
  TcpSplicer& operator=(const TcpSplicer&) = delete;

  // Takes both descriptors (non-blocking); `onward` may still be connecting. False when the
  // splicer has stopped (both are closed then).
  bool add(std::uint64_t id, int process_side, int onward, bool count);
  // Closes every pair (without the callbacks) and waits for the thread.
  void stop();
  std::size_t pairs() const;

 private:
  struct Pair;
  struct Side;
  void run();
  void update(Side& side);
  void pump(Pair& pair, Side& from, Side& to);
  void finish(Pair& pair, bool reset);

  const Callbacks callbacks_;
  int epoll_ = -1;
  int wake_ = -1;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<Pair>> incoming_;
  std::unordered_map<std::uint64_t, std::unique_ptr<Pair>> pairs_;
  std::atomic<std::size_t> count_{0};
};
