#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "tools/helper/protocol/helper_protocol.h"

namespace velquor_helper {

// How much of the machine one user's program may take through the helper. The memory controls,
// the prefetch service and the routes' order are every user's: each is bounded by rate, so that a
// program cannot empty everyone's caches, flap a system service or churn the default routes as
// often as it asks. What the helper keeps for the program (set elements in the kernel, answer
// sockets, records of moved and raised processes) is bounded by count. What waits for another
// process is bounded in time (kToolWait).
enum class Bound {
  drop_caches,
  compact_memory,
  prefetch_commands,
  prefetch_switches,
  route_metrics,
  bypassed_flows,
  quiet_sockets,
  answer_sockets,
  moved_processes,
  raised_processes,
  tool_time,
};

// A command turned away by a bound: the answer's status and detail, and the text that names the
// bound ("at most 2 drop_caches a minute"), for the log and for the program.
struct BoundRefusal {
  Status status = Status::refused;
  int detail = 0;
  std::string text;
  // The same, for a program that reads the helper's reasons: the bound's kind and figures.
  Reason reason;
};

// The limits, each one place: a rate bound's uses and window, a count bound's count.
struct RateLimit {
  std::size_t times = 0;
  std::chrono::seconds window{};
};
RateLimit rate_limit(Bound bound);
std::size_t count_limit(Bound bound);
// How long the helper waits for systemd's tool over one prefetch_service command, in all: the
// service manager goes on with a job whose tool was ended, so an answer at the bound loses
// nothing of the switch but its confirmation.
inline constexpr std::chrono::milliseconds kToolWait{5000};

// The refusal of `bound`: refused with EAGAIN for a rate (later it is taken again), refused with
// ENOSPC for a count (once some is given up), busy with ETIMEDOUT where the tool did not end
// within `waited` (ended by the helper). `what` names what did not end, for the time bound.
BoundRefusal bound_refusal(Bound bound, std::chrono::milliseconds waited = kToolWait,
                           const std::string& what = {});

// Nothing where one more fits beside `held`, else the refusal of that count bound.
std::optional<BoundRefusal> over_count(Bound bound, std::size_t held);

// The rate bounds' uses, kept by the helper across its sessions (a program that connects again
// starts no fresh count). The clock is the test's where it gives one.
class CommandBounds {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  CommandBounds();
  explicit CommandBounds(Clock now);

  // Counts one use of `bound` now and answers nothing where it fits within its rate, else the
  // refusal (and counts nothing).
  std::optional<BoundRefusal> take(Bound bound);

 private:
  Clock now_;
  std::map<Bound, std::deque<std::chrono::steady_clock::time_point>> uses_;
};

}  // namespace velquor_helper
