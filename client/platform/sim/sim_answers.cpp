#include "client/platform/sim/sim_answers.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "client/common/window_waits.h"
#include "client/log/log.h"

namespace {

// The longest the scheduler lets answers gather before it picks one: calls that a step of the
// program makes together (a page's start, a pass over the processes) meet in one choice.
constexpr int kMostGatherMicroseconds = 3000;
// A caller that may give up looks at its call-off this often.
constexpr std::chrono::milliseconds kCallOffLook{20};
constexpr std::uint64_t kDefaultSeed = 1;

thread_local const SimAnswers* scheduler_of_this_thread = nullptr;

}  // namespace

void SimAnswerGate::close() {
  closing_ = true;
  std::lock_guard lock(mutex_);
  open_ = false;
}

void SimAnswerGate::sync() { std::lock_guard lock(mutex_); }

SimAnswers::SimAnswers(std::uint64_t seed) : choices_(seed) {
  const std::string said = "[Sim] The simulated platform answers later, in the order of seed " +
                           std::to_string(seed) + " (VELQUOR_SIM_SEED=" + std::to_string(seed) +
                           " repeats it)";
  // On standard error too: a failed test's output names the seed that repeats it.
  std::fprintf(stderr, "%s\n", said.c_str());
  if (log_exists()) log_info(said);
  thread_ = std::thread([this] { run(); });
}

SimAnswers::~SimAnswers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    called_off_ = true;
  }
  wake_.notify_all();
  released_cv_.notify_all();
  // The last of the facilities may go inside an answer, on the scheduler's own thread.
  if (thread_.get_id() == std::this_thread::get_id()) {
    thread_.detach();
  } else {
    thread_.join();
  }
}

bool SimAnswers::wait_turn(std::string_view what, const std::function<bool()>& called_off) {
  if (scheduler_of_this_thread == this) return true;
  std::unique_lock lock(mutex_);
  if (called_off_) return true;
  const std::uint64_t ticket = next_ticket_++;
  pending_.push_back({std::string(what), {}, {}, ticket});
  wake_.notify_all();
  const auto released = [&] {
    const auto it = std::find(released_tickets_.begin(), released_tickets_.end(), ticket);
    if (it == released_tickets_.end()) return false;
    released_tickets_.erase(it);
    return true;
  };
  for (;;) {
    if (released()) return true;
    if (called_off_) {
      // Released at once: the program ends.
      std::erase_if(pending_, [ticket](const Pending& p) { return p.ticket == ticket; });
      return true;
    }
    if (called_off && called_off()) {
      std::erase_if(pending_, [ticket](const Pending& p) { return p.ticket == ticket; });
      // Released meanwhile: the scheduler has moved on all the same.
      released();
      return false;
    }
    if (called_off) {
      released_cv_.wait_for(lock, kCallOffLook);
    } else {
      released_cv_.wait(lock);
    }
  }
}

void SimAnswers::post(std::string_view what, std::function<void()> answer,
                      std::shared_ptr<SimAnswerGate> gate) {
  if (!answer) return;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    pending_.push_back({std::string(what), std::move(answer), std::move(gate), next_ticket_++});
  }
  wake_.notify_all();
}

void SimAnswers::call_off() {
  {
    std::lock_guard lock(mutex_);
    called_off_ = true;
  }
  wake_.notify_all();
  released_cv_.notify_all();
}

std::vector<std::string> SimAnswers::released() const {
  std::lock_guard lock(mutex_);
  return released_;
}

bool SimAnswers::wait_until_idle(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return released_cv_.wait_for(lock, limit, [this] { return pending_.empty() && !busy_; });
}

void SimAnswers::run() {
  scheduler_of_this_thread = this;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
    if (stopping_) break;
    if (!called_off_) {
      // More calls may come with this one: the seed says how long they may gather.
      const auto gather = std::chrono::microseconds(choices_() % (kMostGatherMicroseconds + 1));
      wake_.wait_for(lock, gather, [this] { return stopping_; });
      if (stopping_) break;
      if (pending_.empty()) continue;
    }
    const std::size_t index = called_off_ ? 0 : choices_() % pending_.size();
    Pending next = std::move(pending_[index]);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(index));
    released_.push_back(next.what);
    if (!next.answer) {
      released_tickets_.push_back(next.ticket);
      released_cv_.notify_all();
      continue;
    }
    busy_ = true;
    lock.unlock();
    if (next.gate) {
      std::lock_guard gate(next.gate->mutex_);
      if (next.gate->open_ && !next.gate->closing_) next.answer();
    } else {
      next.answer();
    }
    // What the answer held goes before the next is picked.
    next = {};
    lock.lock();
    busy_ = false;
    released_cv_.notify_all();
  }
  // Waiting callers answer at once; posted answers are dropped with the scheduler.
  pending_.clear();
}

bool SimAnsweredLater::wait_for_turn(std::string_view what, Guard guard,
                                     const std::function<bool()>& called_off, WaitSite site) const {
  const std::shared_ptr<SimAnswers> scheduler = answers();
  if (!scheduler) return true;
  if (guard == Guard::check_here) window_waits::check_wait(what, site);
  return scheduler->wait_turn(what, called_off);
}

bool SimAnsweredLater::post_later(std::string_view what, std::function<void()> answer,
                                  std::shared_ptr<SimAnswerGate> gate) const {
  const std::shared_ptr<SimAnswers> scheduler = answers();
  if (!scheduler) return false;
  scheduler->post(what, std::move(answer), std::move(gate));
  return true;
}

std::optional<std::uint64_t> sim_answers_seed_from_environment() {
  const char* text = std::getenv("VELQUOR_SIM_SEED");
  if (!text || !*text) return kDefaultSeed;
  if (std::string_view(text) == "immediate") return std::nullopt;
  char* end = nullptr;
  const unsigned long long seed = std::strtoull(text, &end, 10);
  if (end && *end == '\0') return seed;
  std::fprintf(stderr, "[Sim] VELQUOR_SIM_SEED=%s is not a number: seed %llu is taken\n", text,
               static_cast<unsigned long long>(kDefaultSeed));
  return kDefaultSeed;
}
