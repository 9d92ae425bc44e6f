#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "client/common/window_waits.h"

// Keeps what an answer posted to SimAnswers acts on: an answer runs only while its gate is open,
// and closing the gate waits for one that runs. Its owner closes it before it goes.
class SimAnswerGate {
 public:
  // Waits for an answer that runs under the gate, then runs none any more.
  void close();
  // Waits for an answer that runs under the gate to end.
  void sync();

 private:
  friend class SimAnswers;
  mutable std::recursive_mutex mutex_;
  bool open_ = true;
  // Set before close() waits for the gate: an answer that takes the gate after that runs not.
  std::atomic<bool> closing_{false};
};

// The simulated system's timing. The real system answers a call to a bus service, to the helper
// or to a program later, and from a thread of its own: a caller on another thread waits, and the
// answers of calls that wait at once arrive in an order nobody chose. The simulated facilities
// hand their answers to one scheduler thread, which releases them one at a time in an order that
// a seed chooses: among the answers waiting, the seed picks the next, and how long it lets more
// gather first. The same seed makes the same choices, so a run that failed is repeated with its
// seed (it is printed when the scheduler starts).
class SimAnswers {
 public:
  explicit SimAnswers(std::uint64_t seed);
  ~SimAnswers();
  SimAnswers(const SimAnswers&) = delete;
  SimAnswers& operator=(const SimAnswers&) = delete;

  // Waits until the scheduler releases this call in its turn, or until `called_off` (asked now
  // and then) says the caller gave up: false then. On the scheduler's own thread (an answer that
  // calls further) and once the answers are called off, it answers at once.
  bool wait_turn(std::string_view what, const std::function<bool()>& called_off = {});
  // Runs `answer` on the scheduler's thread in its turn, while `gate` (when given) is open.
  void post(std::string_view what, std::function<void()> answer,
            std::shared_ptr<SimAnswerGate> gate = {});
  // The program ends: every call waiting and every one from now on answers at once; posted
  // answers still run, in their turn, with no time to gather.
  void call_off();
  // What was released so far, in order (the names given to wait_turn and post).
  std::vector<std::string> released() const;
  // Waits until nothing waits to be released; false when that takes longer than `limit`.
  bool wait_until_idle(std::chrono::milliseconds limit);

 private:
  struct Pending {
    std::string what;
    // Empty for a caller that waits for its turn.
    std::function<void()> answer;
    std::shared_ptr<SimAnswerGate> gate;
    std::uint64_t ticket = 0;
  };
  void run();

  std::mt19937_64 choices_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable released_cv_;
  std::deque<Pending> pending_;
  std::vector<std::uint64_t> released_tickets_;
  std::vector<std::string> released_;
  std::uint64_t next_ticket_ = 1;
  bool busy_ = false;
  bool called_off_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

// A simulated facility whose calls stand for waits for another process (the helper, a bus
// service): given a scheduler, each such call waits for its turn there; without one, it answers
// at once. Where the facility's interface does not pass the guard against waiting on the window's
// thread itself, its call does here, as the system's implementation of it does.
class SimAnsweredLater {
 public:
  void answer_later(std::shared_ptr<SimAnswers> answers) {
    std::lock_guard lock(answers_mutex_);
    answers_ = std::move(answers);
  }
  std::shared_ptr<SimAnswers> answers() const {
    std::lock_guard lock(answers_mutex_);
    return answers_;
  }

 protected:
  ~SimAnsweredLater() = default;
  enum class Guard { checked_by_interface, check_here };
  // False when `called_off` ended the wait first.
  bool wait_for_turn(std::string_view what, Guard guard,
                     const std::function<bool()>& called_off = {},
                     WaitSite site = WaitSite::here()) const;
  // Given a scheduler, `answer` runs on its thread in its turn while `gate` is open; false
  // without one (nothing runs: the caller answers at once itself).
  bool post_later(std::string_view what, std::function<void()> answer,
                  std::shared_ptr<SimAnswerGate> gate) const;

 private:
  mutable std::mutex answers_mutex_;
  std::shared_ptr<SimAnswers> answers_;
};

// The seed the simulated platform's answers take: the environment's VELQUOR_SIM_SEED when it holds
// a number, else a fixed one. Nothing when it says "immediate": every call answers before it
// returns, on the caller's thread.
std::optional<std::uint64_t> sim_answers_seed_from_environment();
