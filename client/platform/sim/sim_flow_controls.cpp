/*
 * Keeps flow controls and the endpoints attached to them in two maps under one mutex, and limits
 * traffic with token buckets. charge() walks from an endpoint's control up through its parents,
 * lets take() book the bytes in a bucket at each step and answers the longest wait; transmit()
 * sleeps that long after the mutex is free. The calls that set up, change or read controls for the
 * host spend an injected failure before they touch anything, so a failure from there leaves the
 * maps as they were.
 */
#include "client/platform/sim/sim_flow_controls.h"

#include <algorithm>
#include <thread>

namespace {

constexpr int kInvalidEndpoint = -2;
constexpr int kFail = -1;

// A bucket holds at most a twentieth of a second of its rate (and 4 KiB at least), so a burst
// after an idle spell stays small against what it limits.
double capacity(std::uint64_t rate) { return std::max(4096.0, static_cast<double>(rate) / 20.0); }

}  // namespace

// Expects mutex_ held. Uses up one injected failure per call; a status of 0 counts down too, but
// the callers take it as no failure.
int SimFlowControls::injected_failure() {
  if (fail_calls_ <= 0) return 0;
  --fail_calls_;
  return fail_status_;
}

void SimFlowControls::fail_next(int status, int calls) {
  std::lock_guard lock(mutex_);
  fail_status_ = status;
  fail_calls_ = calls;
}

int SimFlowControls::add_flow_control(const FlowControlLimits& limits, std::uint32_t* handle) {
  std::lock_guard lock(mutex_);
  if (const int failure = injected_failure()) return failure;
  // Handles start at 1, which leaves 0 free to mean none, and a delete does not give its handle
  // back for reuse.
  const std::uint32_t id = next_handle_++;
  Control control;
  control.limits = limits;
  control.in.refilled = control.out.refilled = Clock::now();
  control.in.tokens = capacity(limits.inbound);
  control.out.tokens = capacity(limits.outbound);
  controls_.emplace(id, control);
  *handle = id;
  return 0;
}

int SimFlowControls::set_flow_control_queue(std::uint32_t handle, const FlowControlQueue& queue) {
  std::lock_guard lock(mutex_);
  if (const int failure = injected_failure()) return failure;
  const auto found = controls_.find(handle);
  if (found == controls_.end()) return kFail;
  // A parent must exist when it is set; 0 puts nothing above this control.
  if (queue.parent != 0 && !controls_.count(queue.parent)) return kFail;
  found->second.queue = queue;
  found->second.queued = true;
  return 0;
}

int SimFlowControls::modify_flow_control(std::uint32_t handle, const FlowControlLimits& limits) {
  std::lock_guard lock(mutex_);
  if (const int failure = injected_failure()) return failure;
  const auto found = controls_.find(handle);
  if (found == controls_.end()) return kFail;
  // The buckets keep their tokens or debt; the next take() refills at the new rate and caps at its
  // capacity.
  found->second.limits = limits;
  return 0;
}

int SimFlowControls::delete_flow_control(std::uint32_t handle) {
  std::lock_guard lock(mutex_);
  if (const int failure = injected_failure()) return failure;
  if (handle == 0) {
    controls_.clear();
    endpoints_.clear();
    return 0;
  }
  if (!controls_.erase(handle)) return kFail;
  // Endpoints of the deleted control become unlimited. Its children keep the old parent handle,
  // and charge() ends its walk where that is gone.
  for (auto it = endpoints_.begin(); it != endpoints_.end();) {
    it = it->second == handle ? endpoints_.erase(it) : std::next(it);
  }
  return 0;
}

int SimFlowControls::attach(bool tcp, std::uint64_t endpoint, std::uint32_t handle) {
  std::lock_guard lock(mutex_);
  if (const int failure = injected_failure()) return failure;
  if (endpoint == 0) return kInvalidEndpoint;
  // Handle 0 detaches, and succeeds for an endpoint that has no control as well.
  if (handle == 0) {
    endpoints_.erase({tcp, endpoint});
    return 0;
  }
  if (!controls_.count(handle)) return kFail;
  endpoints_[{tcp, endpoint}] = handle;
  return 0;
}

int SimFlowControls::set_tcp_flow_control(std::uint64_t endpoint, std::uint32_t handle) {
  return attach(true, endpoint, handle);
}

int SimFlowControls::set_udp_flow_control(std::uint64_t endpoint, std::uint32_t handle) {
  return attach(false, endpoint, handle);
}

int SimFlowControls::flow_control_stats(std::uint32_t handle, FlowControlStats* stats) {
  std::lock_guard lock(mutex_);
  if (const int failure = injected_failure()) return failure;
  const auto found = controls_.find(handle);
  if (found == controls_.end()) return kFail;
  *stats = found->second.stats;
  return 0;
}

double SimFlowControls::take(Bucket& bucket, std::uint64_t rate, std::uint64_t bytes,
                             Clock::time_point now) {
  // Rate 0 means no limit and leaves the bucket alone.
  if (rate == 0) return 0;
  const double elapsed = std::chrono::duration<double>(now - bucket.refilled).count();
  bucket.refilled = now;
  // At 1,000,000 bytes a second the bucket holds 50,000 tokens. When it is full, 60,000 bytes
  // leave a debt of 10,000 and a wait of 10 ms; another 10,000 bytes at the same moment wait 20
  // ms.
  bucket.tokens = std::min(capacity(rate), bucket.tokens + elapsed * static_cast<double>(rate));
  // The bytes are taken at once; a bucket in debt holds its caller until the debt is paid, so
  // callers that share a bucket are spaced at its rate.
  bucket.tokens -= static_cast<double>(bytes);
  return bucket.tokens < 0 ? -bucket.tokens / static_cast<double>(rate) : 0;
}

std::chrono::nanoseconds SimFlowControls::charge(bool tcp, std::uint64_t endpoint, bool inbound,
                                                std::uint64_t bytes) {
  double wait = 0;
  std::lock_guard lock(mutex_);
  const auto attached = endpoints_.find({tcp, endpoint});
  if (attached == endpoints_.end()) return {};
  const Clock::time_point now = Clock::now();
  // The endpoint's flow control, then every queue above it.
  std::uint32_t handle = attached->second;
  // The bound on depth ends the walk even when parents form a loop.
  for (int depth = 0; handle != 0 && depth < 16; ++depth) {
    const auto found = controls_.find(handle);
    if (found == controls_.end()) break;
    Control& control = found->second;
    if (inbound) {
      control.stats.inbound_bytes += bytes;
      // The longest wait counts, not the sum, because the buckets refill at the same time.
      wait = std::max(wait, take(control.in, control.limits.inbound, bytes, now));
    } else {
      control.stats.outbound_bytes += bytes;
      wait = std::max(wait, take(control.out, control.limits.outbound, bytes, now));
    }
    handle = control.queued ? control.queue.parent : 0;
  }
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::duration<double>(wait));
}

void SimFlowControls::transmit(bool tcp, std::uint64_t endpoint, bool inbound,
                               std::uint64_t bytes) {
  const std::chrono::nanoseconds wait = charge(tcp, endpoint, inbound, bytes);
  if (wait > std::chrono::nanoseconds::zero()) std::this_thread::sleep_for(wait);
}

std::uint32_t SimFlowControls::handle_of(bool tcp, std::uint64_t endpoint) const {
  std::lock_guard lock(mutex_);
  const auto found = endpoints_.find({tcp, endpoint});
  return found == endpoints_.end() ? 0 : found->second;
}

FlowControlLimits SimFlowControls::limits_of(std::uint32_t handle) const {
  std::lock_guard lock(mutex_);
  const auto found = controls_.find(handle);
  return found == controls_.end() ? FlowControlLimits{} : found->second.limits;
}

std::uint32_t SimFlowControls::parent_of(std::uint32_t handle) const {
  std::lock_guard lock(mutex_);
  const auto found = controls_.find(handle);
  return found == controls_.end() || !found->second.queued ? 0 : found->second.queue.parent;
}

std::size_t SimFlowControls::flow_control_count() const {
  std::lock_guard lock(mutex_);
  return controls_.size();
}
