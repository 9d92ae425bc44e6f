#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "client/common/window_waits.h"

// Stops whose waits must not hold the window: a join of a thread that may itself wait for
// another process (the routing library's I/O thread under a name resolution, the DNS tracker's
// resolver). Each runs on a thread of its own and holds what it stops; the owner's end waits for
// them within a bound. One owner's thread uses it.
class BackgroundStops {
 public:
  BackgroundStops();
  // end() with `kEndWait`.
  ~BackgroundStops();
  BackgroundStops(const BackgroundStops&) = delete;
  BackgroundStops& operator=(const BackgroundStops&) = delete;

  static constexpr std::chrono::milliseconds kEndWait{1000};

  // Runs `stop` on a thread of its own and returns; `stop` and what it holds go on that thread
  // once it has run.
  void run(std::function<void()> stop);

  // Waits for the stops under way, at most `limit`: when all have ended their threads are
  // joined; else they are left to end on their own, and this is logged. True when none was left.
  // The wait passes the guard against waiting on the window's thread, named for `site`.
  bool end(std::chrono::milliseconds limit, WaitSite site = WaitSite::here());

  // Whether a stop has not ended yet.
  bool running() const;

 private:
  struct State {
    mutable std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
  };
  void join_ended();

  const std::shared_ptr<State> state_;
  std::vector<std::thread> threads_;
};
