#include "client/common/background_stops.h"

#include <exception>
#include <string>
#include <utility>

#include "client/common/job_waits.h"
#include "client/log/log.h"

BackgroundStops::BackgroundStops() : state_(std::make_shared<State>()) {}

BackgroundStops::~BackgroundStops() { end(kEndWait); }

void BackgroundStops::run(std::function<void()> stop) {
  // The threads of earlier stops that have all ended only have to return: the new one waits for
  // that, not the caller.
  std::vector<std::thread> ended;
  if (!running()) ended.swap(threads_);
  {
    std::lock_guard lock(state_->mutex);
    ++state_->running;
  }
  threads_.emplace_back(
      [state = state_, stop = std::move(stop), ended = std::move(ended)]() mutable {
        for (std::thread& thread : ended) join_thread(thread);
        try {
          stop();
        } catch (const std::exception& error) {
          if (log_exists())
            log_error(std::string("A stop off the window's thread failed: ") + error.what());
        }
        // What it stopped goes here, before the stop counts as ended.
        stop = nullptr;
        {
          std::lock_guard lock(state->mutex);
          --state->running;
        }
        state->ended.notify_all();
      });
}

bool BackgroundStops::running() const {
  std::lock_guard lock(state_->mutex);
  return state_->running > 0;
}

void BackgroundStops::join_ended() {
  if (threads_.empty() || running()) return;
  // Each has ended its stop; it only has to return.
  for (std::thread& thread : threads_) join_thread(thread);
  threads_.clear();
}

bool BackgroundStops::end(std::chrono::milliseconds limit, WaitSite site) {
  if (threads_.empty()) return true;
  const window_waits::CheckedWait wait("BackgroundStops::end", site);
  int left = 0;
  {
    std::unique_lock lock(state_->mutex);
    state_->ended.wait_for(lock, limit, [this] { return state_->running == 0; });
    left = state_->running;
  }
  if (left == 0) {
    join_ended();
    return true;
  }
  if (log_exists()) {
    log_warning_format(make_log_format("%1% stop(s) did not end within %2% ms: the program goes on "
                                       "without waiting for them") %
                       left % limit.count());
  }
  for (std::thread& thread : threads_) thread.detach();
  threads_.clear();
  return false;
}
