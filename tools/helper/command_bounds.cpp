#include "tools/helper/command_bounds.h"

#include <cerrno>

namespace velquor_helper {

namespace {

// "a minute", "in 10 minutes", "in 30 s".
std::string window_text(std::chrono::seconds window) {
  if (window == std::chrono::minutes(1)) return "a minute";
  if (window.count() % 60 == 0) return "in " + std::to_string(window.count() / 60) + " minutes";
  return "in " + std::to_string(window.count()) + " s";
}

// What each bound counts, as its refusal names it.
const char* counted(Bound bound) {
  switch (bound) {
    case Bound::drop_caches:
      return "drop_caches";
    case Bound::compact_memory:
      return "compact_memory";
    case Bound::prefetch_commands:
      return "prefetch_service";
    case Bound::prefetch_switches:
      return "prefetch_service switches";
    case Bound::route_metrics:
      return "set_route_metric";
    case Bound::bypassed_flows:
      return "bypassed flows";
    case Bound::quiet_sockets:
      return "bypassed sockets";
    case Bound::answer_sockets:
      return "answer sockets";
    case Bound::moved_processes:
      return "moved processes";
    case Bound::raised_processes:
      return "raised processes";
    case Bound::tool_time:
      break;
  }
  return "";
}

bool is_rate(Bound bound) { return rate_limit(bound).times != 0; }

}  // namespace

RateLimit rate_limit(Bound bound) {
  using std::chrono::minutes;
  switch (bound) {
    // Every user's caches and every user's pages: a cleanup asks once each, a few a minute are
    // the user's own clicks.
    case Bound::drop_caches:
    case Bound::compact_memory:
      return {2, minutes(1)};
    // Each runs systemd's tool, also where it finds nothing to change.
    case Bound::prefetch_commands:
      return {30, minutes(1)};
    // A system service stopped and started again: a switch and its give-back, twice.
    case Bound::prefetch_switches:
      return {4, minutes(10)};
    // An order is one change per interface, and its give-back one more.
    case Bound::route_metrics:
      return {64, minutes(1)};
    default:
      return {};
  }
}

std::size_t count_limit(Bound bound) {
  switch (bound) {
    case Bound::bypassed_flows:
      return 4096;
    case Bound::quiet_sockets:
      return 1024;
    // Each is a descriptor the helper holds beside the program's copy.
    case Bound::answer_sockets:
      return 256;
    // Their record, kept on the group's folder for a helper that takes over, has room for a few
    // hundred.
    case Bound::moved_processes:
      return 512;
    case Bound::raised_processes:
      return 256;
    default:
      return 0;
  }
}

BoundRefusal bound_refusal(Bound bound, std::chrono::milliseconds waited, const std::string& what) {
  BoundRefusal refusal;
  if (bound == Bound::tool_time) {
    const auto seconds = std::chrono::duration_cast<std::chrono::duration<double>>(waited).count();
    std::string limit = std::to_string(seconds);
    limit.erase(limit.find_last_not_of('0') + 1);
    if (!limit.empty() && limit.back() == '.') limit.pop_back();
    refusal.status = Status::busy;
    refusal.detail = ETIMEDOUT;
    refusal.text = "at most " + limit +
                   " s for systemctl: " + (what.empty() ? std::string("it") : what) +
                   " did not end and was ended";
    refusal.reason =
        Reason(ReasonCode::time_bound,
               {std::chrono::duration_cast<std::chrono::seconds>(waited).count(), 0}, refusal.text);
    return refusal;
  }
  if (is_rate(bound)) {
    const RateLimit limit = rate_limit(bound);
    refusal.detail = EAGAIN;
    refusal.text = "at most " + std::to_string(limit.times) + " " + counted(bound) + " " +
                   window_text(limit.window);
    refusal.reason =
        Reason(ReasonCode::rate_bound,
               {static_cast<std::int64_t>(limit.times), limit.window.count()}, refusal.text);
    return refusal;
  }
  refusal.detail = ENOSPC;
  refusal.text =
      "at most " + std::to_string(count_limit(bound)) + " " + counted(bound) + " at once";
  refusal.reason = Reason(ReasonCode::count_bound,
                          {static_cast<std::int64_t>(count_limit(bound)), 0}, refusal.text);
  return refusal;
}

std::optional<BoundRefusal> over_count(Bound bound, std::size_t held) {
  if (held < count_limit(bound)) return std::nullopt;
  return bound_refusal(bound);
}

CommandBounds::CommandBounds() : CommandBounds([] { return std::chrono::steady_clock::now(); }) {}

CommandBounds::CommandBounds(Clock now) : now_(std::move(now)) {}

std::optional<BoundRefusal> CommandBounds::take(Bound bound) {
  const RateLimit limit = rate_limit(bound);
  if (limit.times == 0) return std::nullopt;
  const auto now = now_();
  auto& uses = uses_[bound];
  while (!uses.empty() && now - uses.front() >= limit.window) uses.pop_front();
  if (uses.size() >= limit.times) return bound_refusal(bound);
  uses.push_back(now);
  return std::nullopt;
}

}  // namespace velquor_helper
