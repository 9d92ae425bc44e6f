#include "client/platform/linux/helper_flow_controls.h"

#include "client/platform/linux/helper_link.h"

namespace vh = velquor_helper;

namespace {

constexpr int kSuccess = 0;
constexpr int kFail = -1;

}  // namespace

HelperFlowControls::HelperFlowControls(std::shared_ptr<HelperLink> link) : link_(std::move(link)) {}

std::string HelperFlowControls::failure() const {
  std::lock_guard lock(mutex_);
  return failure_;
}

std::uint8_t HelperFlowControls::prio_of(std::uint32_t handle) const {
  // The deeper a class lies under queues, the later it may borrow: the primary queue's classes
  // go before the secondary queue's.
  std::uint8_t depth = 0;
  for (auto it = controls_.find(handle); it != controls_.end() && it->second.parent != 0;
       it = controls_.find(it->second.parent)) {
    if (++depth == 7) break;
  }
  return depth;
}

bool HelperFlowControls::make(std::uint32_t handle) {
  const auto it = controls_.find(handle);
  if (it == controls_.end()) return false;
  Control& control = it->second;
  if (control.made) return true;
  if (control.parent != 0 && !make(control.parent)) return false;
  vh::ClassBody body;
  body.minor = static_cast<std::uint16_t>(handle);
  body.parent = static_cast<std::uint16_t>(control.parent);
  body.prio = prio_of(handle);
  body.inbound = control.limits.inbound;
  body.outbound = control.limits.outbound;
  const HelperLink::Result result = link_->call(vh::Command::class_add, vh::bytes_of(body));
  if (!result.ok()) {
    failure_ = "Traffic shaping class could not be made: " + HelperLink::explain(result);
    return false;
  }
  control.made = true;
  return true;
}

bool HelperFlowControls::materialize() {
  if (materialized_) return true;
  const HelperLink::Result result = link_->call(vh::Command::shaping_start);
  if (!result.ok()) {
    failure_ = "Traffic shaping is not available: " + HelperLink::explain(result);
    return false;
  }
  materialized_ = true;
  for (auto& [handle, control] : controls_) {
    if (!make(handle)) return false;
  }
  return true;
}

int HelperFlowControls::add_flow_control(const FlowControlLimits& limits, std::uint32_t* handle) {
  std::lock_guard lock(mutex_);
  if (!handle) return kFail;
  std::uint32_t chosen = 0;
  for (std::uint32_t tries = 0; tries < vh::kMaxClassMinor && chosen == 0; ++tries) {
    const std::uint32_t candidate = next_handle_;
    next_handle_ = next_handle_ >= vh::kMaxClassMinor ? 1 : next_handle_ + 1;
    if (!controls_.count(candidate)) chosen = candidate;
  }
  if (chosen == 0) return kFail;
  Control& control = controls_[chosen];
  control.limits = limits;
  if (materialized_ && !make(chosen)) {
    controls_.erase(chosen);
    return kFail;
  }
  *handle = chosen;
  return kSuccess;
}

int HelperFlowControls::set_flow_control_queue(std::uint32_t handle,
                                               const FlowControlQueue& queue) {
  std::lock_guard lock(mutex_);
  const auto it = controls_.find(handle);
  if (it == controls_.end() || queue.parent == handle) return kFail;
  if (queue.parent != 0 && !controls_.count(queue.parent)) return kFail;
  Control& control = it->second;
  const bool moved = control.parent != queue.parent;
  control.queue = queue.queue_flag != 0;
  if (!moved) return kSuccess;
  // HTB cannot move a class: one that exists already is made again under its new parent (the
  // shaper sets the queue right after adding, before anything is attached).
  if (control.made) {
    vh::ClassBody body;
    body.minor = static_cast<std::uint16_t>(handle);
    if (!link_->call(vh::Command::class_delete, vh::bytes_of(body)).ok()) return kFail;
    control.made = false;
  }
  control.parent = queue.parent;
  if (materialized_ && !make(handle)) return kFail;
  return kSuccess;
}

int HelperFlowControls::modify_flow_control(std::uint32_t handle, const FlowControlLimits& limits) {
  std::lock_guard lock(mutex_);
  const auto it = controls_.find(handle);
  if (it == controls_.end()) return kFail;
  Control& control = it->second;
  if (control.made) {
    vh::ClassBody body;
    body.minor = static_cast<std::uint16_t>(handle);
    body.parent = static_cast<std::uint16_t>(control.parent);
    body.prio = prio_of(handle);
    body.inbound = limits.inbound;
    body.outbound = limits.outbound;
    const HelperLink::Result result = link_->call(vh::Command::class_change, vh::bytes_of(body));
    if (!result.ok()) return kFail;
  }
  control.limits = limits;
  return kSuccess;
}

int HelperFlowControls::delete_flow_control(std::uint32_t handle) {
  std::lock_guard lock(mutex_);
  if (handle == 0) {
    // Every flow control: the helper drops its classes and the uplink's queueing with them.
    if (materialized_) link_->call(vh::Command::shaping_stop);
    materialized_ = false;
    controls_.clear();
    for (auto& [key, endpoint] : endpoints_) {
      endpoint.handle = 0;
      endpoint.applied = 0;
    }
    failure_.clear();
    return kSuccess;
  }
  const auto it = controls_.find(handle);
  if (it == controls_.end()) return kFail;
  for (const auto& [other, control] : controls_) {
    if (control.parent == handle) return kFail;
  }
  for (auto& [key, endpoint] : endpoints_) {
    if (endpoint.handle == handle) endpoint.handle = 0;
    // The helper takes the flows out of the class it deletes.
    if (endpoint.applied == handle) endpoint.applied = 0;
  }
  if (it->second.made) {
    vh::ClassBody body;
    body.minor = static_cast<std::uint16_t>(handle);
    if (!link_->call(vh::Command::class_delete, vh::bytes_of(body)).ok()) {
      controls_.erase(it);
      release_when_idle();
      return kFail;
    }
  }
  controls_.erase(it);
  release_when_idle();
  return kSuccess;
}

int HelperFlowControls::apply(Endpoint& endpoint) {
  const std::uint32_t target = endpoint.handle;
  if (!endpoint.leg || endpoint.applied == target) return kSuccess;
  if (!materialized_) return target == 0 ? kSuccess : kFail;
  const Leg& leg = *endpoint.leg;
  vh::ClassifyBody body;
  body.protocol = leg.tcp ? 6 : 17;
  body.minor = static_cast<std::uint16_t>(target);
  body.local = helper_endpoint_of(leg.local, leg.local_port);
  if (leg.tcp) body.remote = helper_endpoint_of(leg.remote, leg.remote_port);
  const HelperLink::Result result = link_->call(vh::Command::classify_flow, vh::bytes_of(body));
  if (!result.ok()) return kFail;
  endpoint.applied = target;
  return kSuccess;
}

int HelperFlowControls::attach(bool tcp, std::uint64_t id, std::uint32_t handle) {
  std::lock_guard lock(mutex_);
  if (handle != 0) {
    const auto it = controls_.find(handle);
    if (it == controls_.end()) return kFail;
    if (!materialized_ && !materialize()) return kFail;
    if (!it->second.made && !make(handle)) return kFail;
  }
  Endpoint& endpoint = endpoints_[{tcp, id}];
  endpoint.handle = handle;
  // A TCP connection's onward leg may not exist yet: it is put into its class once it does.
  const int status = apply(endpoint);
  if (handle == 0) release_when_idle();
  return status;
}

void HelperFlowControls::release_when_idle() {
  if (!materialized_) return;
  for (const auto& [key, endpoint] : endpoints_) {
    if (endpoint.handle != 0) return;
  }
  // Nothing is attached any more (the shaper was switched off, or its last shaped flow is
  // gone): the uplink gets its own queueing back. The classes are made again, with the limits
  // they have by then, when an endpoint is attached again.
  link_->call(vh::Command::shaping_stop);
  materialized_ = false;
  for (auto& [handle, control] : controls_) control.made = false;
  for (auto& [key, endpoint] : endpoints_) endpoint.applied = 0;
}

int HelperFlowControls::set_tcp_flow_control(std::uint64_t endpoint, std::uint32_t handle) {
  return attach(true, endpoint, handle);
}

int HelperFlowControls::set_udp_flow_control(std::uint64_t endpoint, std::uint32_t handle) {
  return attach(false, endpoint, handle);
}

int HelperFlowControls::flow_control_stats(std::uint32_t handle, FlowControlStats* stats) {
  std::lock_guard lock(mutex_);
  const auto it = controls_.find(handle);
  if (it == controls_.end() || !stats) return kFail;
  *stats = it->second.carried;
  if (!it->second.made) return kSuccess;
  vh::ClassBody body;
  body.minor = static_cast<std::uint16_t>(handle);
  const HelperLink::Result result = link_->call(vh::Command::class_stats, vh::bytes_of(body));
  const auto counters = vh::body_as<vh::ClassStatsReply>(result.payload);
  if (!result.ok() || !counters) return kFail;
  stats->inbound_bytes += counters->inbound_bytes;
  stats->outbound_bytes += counters->outbound_bytes;
  return kSuccess;
}

void HelperFlowControls::set_leg(bool tcp, std::uint64_t id, const Leg& leg) {
  std::lock_guard lock(mutex_);
  Endpoint& endpoint = endpoints_[{tcp, id}];
  endpoint.leg = leg;
  apply(endpoint);
}

void HelperFlowControls::forget(bool tcp, std::uint64_t id) {
  std::lock_guard lock(mutex_);
  const auto it = endpoints_.find({tcp, id});
  if (it == endpoints_.end()) return;
  it->second.handle = 0;
  apply(it->second);
  endpoints_.erase(it);
  release_when_idle();
}

void HelperFlowControls::count(bool tcp, std::uint64_t id, std::uint64_t inbound,
                               std::uint64_t outbound) {
  std::lock_guard lock(mutex_);
  const auto it = endpoints_.find({tcp, id});
  if (it == endpoints_.end() || it->second.handle == 0) return;
  const auto control = controls_.find(it->second.handle);
  if (control == controls_.end()) return;
  control->second.carried.inbound_bytes += inbound;
  control->second.carried.outbound_bytes += outbound;
}

void HelperFlowControls::reset() {
  std::lock_guard lock(mutex_);
  if (materialized_) link_->call(vh::Command::shaping_stop);
  materialized_ = false;
  controls_.clear();
  endpoints_.clear();
  failure_.clear();
}
