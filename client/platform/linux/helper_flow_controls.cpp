#include "client/platform/linux/helper_flow_controls.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>

#include "client/common/job_waits.h"
#include "client/log/log.h"
#include "client/platform/linux/helper_link.h"

namespace vh = velquor_helper;

namespace {

constexpr int kSuccess = 0;
constexpr int kFail = -1;

// The texts for the user, translated as the flow controls'.
class FlowControlTexts {
  Q_DECLARE_TR_FUNCTIONS(HelperFlowControls)
};

// Whether a failed answer means that the helper's session is gone, and with it everything it
// had set up: the link has lost its connection, or the helper has no shaping any more.
bool session_gone(const HelperLink::Result& result, bool connected) {
  if (!connected) return true;
  if (result.status == vh::Status::not_started) return true;
  return result.status == vh::Status::failed &&
         (result.detail == EPIPE || result.detail == ECONNRESET || result.detail == ETIMEDOUT);
}

}  // namespace

struct HelperFlowControls::Step {
  enum class Kind { start, stop, add, change, remove, classify, unclassify };
  Kind kind = Kind::start;
  // The class made, changed or deleted; the class a leg goes into (0: out of every class).
  std::uint32_t handle = 0;
  Made made;
  std::uint8_t prio = 0;
  EndpointKey key{};
  Leg leg;
};

HelperFlowControls::HelperFlowControls(std::shared_ptr<HelperLink> link)
    : HelperFlowControls(std::move(link), Options()) {}

HelperFlowControls::HelperFlowControls(std::shared_ptr<HelperLink> link, Options options)
    : link_(std::move(link)), options_(options), worker_([this] { run(); }) {}

HelperFlowControls::~HelperFlowControls() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  progress_.notify_all();
  join_thread(worker_);
}

std::string HelperFlowControls::failure() const {
  std::lock_guard lock(mutex_);
  return failure_;
}

bool HelperFlowControls::in_force(std::uint32_t handle) const {
  std::lock_guard lock(mutex_);
  return materialized_ && made_.count(handle) != 0;
}

void HelperFlowControls::changed_locked() {
  changed_ = true;
  settled_ = false;
  wake_.notify_all();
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

int HelperFlowControls::add_flow_control(const FlowControlLimits& limits, std::uint32_t* handle) {
  std::lock_guard lock(mutex_);
  if (!handle) return kFail;
  std::uint32_t chosen = 0;
  for (std::uint32_t tries = 0; tries < vh::kMaxClassMinor && chosen == 0; ++tries) {
    const std::uint32_t candidate = next_handle_;
    next_handle_ = next_handle_ >= vh::kMaxClassMinor ? 1 : next_handle_ + 1;
    // A number the kernel still has (its deletion under way) is not given again yet.
    if (!controls_.count(candidate) && !made_.count(candidate)) chosen = candidate;
  }
  if (chosen == 0) return kFail;
  controls_[chosen].limits = limits;
  changed_locked();
  *handle = chosen;
  return kSuccess;
}

int HelperFlowControls::set_flow_control_queue(std::uint32_t handle,
                                               const FlowControlQueue& queue) {
  std::lock_guard lock(mutex_);
  const auto it = controls_.find(handle);
  if (it == controls_.end() || queue.parent == handle) return kFail;
  if (queue.parent != 0 && !controls_.count(queue.parent)) return kFail;
  it->second.queue = queue.queue_flag != 0;
  // HTB cannot move a class: one the kernel has is made again under its new parent.
  if (it->second.parent != queue.parent) {
    it->second.parent = queue.parent;
    changed_locked();
  }
  return kSuccess;
}

int HelperFlowControls::modify_flow_control(std::uint32_t handle, const FlowControlLimits& limits) {
  std::lock_guard lock(mutex_);
  const auto it = controls_.find(handle);
  if (it == controls_.end()) return kFail;
  it->second.limits = limits;
  changed_locked();
  return kSuccess;
}

int HelperFlowControls::delete_flow_control(std::uint32_t handle) {
  std::lock_guard lock(mutex_);
  if (handle == 0) {
    // Every flow control: with nothing attached the helper drops its classes and the uplink's
    // queueing with them.
    controls_.clear();
    for (auto& [key, endpoint] : endpoints_) endpoint.handle = 0;
    changed_locked();
    return kSuccess;
  }
  const auto it = controls_.find(handle);
  if (it == controls_.end()) return kFail;
  for (const auto& [other, control] : controls_) {
    if (control.parent == handle) return kFail;
  }
  for (auto& [key, endpoint] : endpoints_) {
    if (endpoint.handle == handle) endpoint.handle = 0;
  }
  controls_.erase(it);
  changed_locked();
  return kSuccess;
}

int HelperFlowControls::attach(bool tcp, std::uint64_t id, std::uint32_t handle) {
  std::lock_guard lock(mutex_);
  if (handle != 0 && !controls_.count(handle)) return kFail;
  endpoints_[{tcp, id}].handle = handle;
  changed_locked();
  return kSuccess;
}

int HelperFlowControls::set_tcp_flow_control(std::uint64_t endpoint, std::uint32_t handle) {
  return attach(true, endpoint, handle);
}

int HelperFlowControls::set_udp_flow_control(std::uint64_t endpoint, std::uint32_t handle) {
  return attach(false, endpoint, handle);
}

int HelperFlowControls::flow_control_stats(std::uint32_t handle, FlowControlStats* stats) {
  bool made = false;
  {
    std::lock_guard lock(mutex_);
    const auto it = controls_.find(handle);
    if (it == controls_.end() || !stats) return kFail;
    *stats = it->second.carried;
    made = materialized_ && made_.count(handle);
  }
  if (!made) return kSuccess;
  // Read on the caller's thread, outside the lock: the classes' changes go on meanwhile.
  vh::ClassBody body;
  body.minor = static_cast<std::uint16_t>(handle);
  const HelperLink::Result result = link_->call(vh::Command::class_stats, vh::bytes_of(body));
  const auto counters = vh::body_as<vh::ClassStatsReply>(result.payload);
  if (!result.ok() || !counters) {
    if (session_gone(result, link_->connected())) {
      std::lock_guard lock(mutex_);
      lost_locked();
      changed_locked();
    }
    return kFail;
  }
  stats->inbound_bytes += counters->inbound_bytes;
  stats->outbound_bytes += counters->outbound_bytes;
  return kSuccess;
}

void HelperFlowControls::set_leg(bool tcp, std::uint64_t id, const Leg& leg) {
  std::unique_lock lock(mutex_);
  endpoints_[{tcp, id}].leg = leg;
  changed_locked();
  // A flow whose class is asked for waits for it: its first bytes go out shaped. A failure that
  // holds (the helper gone) lets it go at once.
  const auto deadline = std::chrono::steady_clock::now() + options_.leg_wait;
  progress_.wait_until(lock, deadline, [&] {
    if (stopping_ || !failure_.empty()) return true;
    const auto it = endpoints_.find({tcp, id});
    if (it == endpoints_.end() || !it->second.leg) return true;
    const std::uint32_t wanted = it->second.handle;
    return wanted == 0 || !controls_.count(wanted) || it->second.applied == wanted;
  });
}

void HelperFlowControls::forget(bool tcp, std::uint64_t id) {
  std::lock_guard lock(mutex_);
  const auto it = endpoints_.find({tcp, id});
  if (it == endpoints_.end()) return;
  // The kernel's classification of a gone flow goes too: another flow may get its ends.
  if (it->second.leg && it->second.applied != 0) {
    gone_.emplace_back(*it->second.leg, it->second.applied);
  }
  endpoints_.erase(it);
  changed_locked();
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
  // What was asked for stays: the classes are made again once a helper serves the program. Once
  // the tree has gone too (routing stops), so do the endpoints.
  lost_locked();
  if (controls_.empty()) endpoints_.clear();
  changed_locked();
}

bool HelperFlowControls::settle(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return progress_.wait_for(lock, limit, [this] { return settled_ || stopping_; }) && !stopping_;
}

void HelperFlowControls::lost_locked() {
  materialized_ = false;
  made_.clear();
  for (auto& [key, endpoint] : endpoints_) endpoint.applied = 0;
  gone_.clear();
}

bool HelperFlowControls::going_locked(std::uint32_t handle) const {
  // A class goes when it is no longer asked for, when it is to move under another parent, or
  // when its parent goes (the kernel deletes no class that has children).
  for (std::uint32_t at = handle, depth = 0; at != 0 && depth < vh::kMaxClassMinor; ++depth) {
    const auto made = made_.find(at);
    if (made == made_.end()) return false;
    const auto control = controls_.find(at);
    if (control == controls_.end() || control->second.parent != made->second.parent) return true;
    at = made->second.parent;
  }
  return false;
}

std::optional<HelperFlowControls::Step> HelperFlowControls::next_step_locked() const {
  const bool wanted = std::any_of(endpoints_.begin(), endpoints_.end(), [this](const auto& entry) {
    return entry.second.handle != 0 && controls_.count(entry.second.handle);
  });
  Step step;
  if (!wanted) {
    // Nothing attached any more (the shaper switched off, or its last shaped flow gone): the
    // uplink gets its own queueing back. The classes are made again, with the limits they have
    // by then, when an endpoint is attached again.
    if (!materialized_) return std::nullopt;
    step.kind = Step::Kind::stop;
    return step;
  }
  if (!materialized_) {
    step.kind = Step::Kind::start;
    return step;
  }
  // Classes that go, children first.
  for (const auto& [handle, made] : made_) {
    if (!going_locked(handle)) continue;
    const std::uint32_t parent = handle;
    const bool parent_of_made =
        std::any_of(made_.begin(), made_.end(),
                    [parent](const auto& other) { return other.second.parent == parent; });
    if (parent_of_made) continue;
    step.kind = Step::Kind::remove;
    step.handle = handle;
    return step;
  }
  // Classes to make, parents first; then limits to change.
  for (const auto& [handle, control] : controls_) {
    if (made_.count(handle) || (control.parent != 0 && !made_.count(control.parent))) continue;
    step.kind = Step::Kind::add;
    step.handle = handle;
    step.made = {control.limits, control.parent};
    step.prio = prio_of(handle);
    return step;
  }
  for (const auto& [handle, made] : made_) {
    const Control& control = controls_.at(handle);
    if (made.limits.inbound == control.limits.inbound &&
        made.limits.outbound == control.limits.outbound) {
      continue;
    }
    step.kind = Step::Kind::change;
    step.handle = handle;
    step.made = {control.limits, control.parent};
    step.prio = prio_of(handle);
    return step;
  }
  // Flows into their classes (a TCP connection's onward leg may not exist yet: it is put into
  // its class once it does), and gone flows out of theirs.
  for (const auto& [key, endpoint] : endpoints_) {
    const std::uint32_t target = controls_.count(endpoint.handle) ? endpoint.handle : 0;
    if (!endpoint.leg || endpoint.applied == target) continue;
    step.kind = Step::Kind::classify;
    step.handle = target;
    step.key = key;
    step.leg = *endpoint.leg;
    return step;
  }
  if (!gone_.empty()) {
    step.kind = Step::Kind::unclassify;
    step.leg = gone_.front().first;
    return step;
  }
  return std::nullopt;
}

void HelperFlowControls::record_locked(const Step& step, bool ok, const std::string& why) {
  using Kind = Step::Kind;
  if (ok) {
    switch (step.kind) {
      case Kind::start:
        materialized_ = true;
        made_.clear();
        for (auto& [key, endpoint] : endpoints_) endpoint.applied = 0;
        break;
      case Kind::stop:
        lost_locked();
        break;
      case Kind::add:
      case Kind::change:
        made_[step.handle] = step.made;
        break;
      case Kind::remove:
        made_.erase(step.handle);
        // The helper takes the flows out of the class it deletes.
        for (auto& [key, endpoint] : endpoints_) {
          if (endpoint.applied == step.handle) endpoint.applied = 0;
        }
        std::erase_if(gone_, [&](const auto& leg) { return leg.second == step.handle; });
        break;
      case Kind::classify:
        if (const auto it = endpoints_.find(step.key); it != endpoints_.end()) {
          it->second.applied = step.handle;
        }
        break;
      case Kind::unclassify:
        if (!gone_.empty()) gone_.erase(gone_.begin());
        break;
    }
    return;
  }
  // A stop that fails leaves nothing to stop; a gone flow's classification is no one's any more.
  if (step.kind == Kind::stop) {
    lost_locked();
    return;
  }
  if (step.kind == Kind::unclassify) {
    if (!gone_.empty()) gone_.erase(gone_.begin());
    return;
  }
  if (why != failure_ && log_exists()) log_warning("[FlowControls] " + why);
  failure_ = why;
  retry_at_ = std::chrono::steady_clock::now() + options_.retry;
}

void HelperFlowControls::run() {
  using Kind = Step::Kind;
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (std::chrono::steady_clock::now() < retry_at_) {
      wake_.wait_until(lock, retry_at_, [this] { return stopping_; });
      continue;
    }
    changed_ = false;
    const std::optional<Step> step = next_step_locked();
    if (!step) {
      if (!settled_) {
        if (!failure_.empty() && log_exists()) {
          log_info("[FlowControls] The traffic classes are set");
        }
        failure_.clear();
        settled_ = true;
        progress_.notify_all();
      }
      if (!materialized_) {
        wake_.wait(lock, [this] { return stopping_ || changed_; });
        continue;
      }
      // Idle with classes in the kernel: the helper may end without a word to this object.
      if (wake_.wait_for(lock, options_.watch, [this] { return stopping_ || changed_; })) continue;
      lock.unlock();
      const bool connected = link_->connected();
      lock.lock();
      if (!connected && materialized_) {
        lost_locked();
        changed_locked();
      }
      continue;
    }
    settled_ = false;
    lock.unlock();
    HelperLink::Result result;
    vh::ClassBody body;
    body.minor = static_cast<std::uint16_t>(step->handle);
    body.parent = static_cast<std::uint16_t>(step->made.parent);
    body.prio = step->prio;
    body.inbound = step->made.limits.inbound;
    body.outbound = step->made.limits.outbound;
    switch (step->kind) {
      case Kind::start:
        result = link_->call(vh::Command::shaping_start);
        break;
      case Kind::stop:
        result = link_->call(vh::Command::shaping_stop);
        break;
      case Kind::add:
        result = link_->call(vh::Command::class_add, vh::bytes_of(body));
        break;
      case Kind::change:
        result = link_->call(vh::Command::class_change, vh::bytes_of(body));
        break;
      case Kind::remove:
        result = link_->call(vh::Command::class_delete, vh::bytes_of(body));
        break;
      case Kind::classify:
      case Kind::unclassify: {
        vh::ClassifyBody flow;
        flow.protocol = step->leg.tcp ? 6 : 17;
        flow.minor = static_cast<std::uint16_t>(step->handle);
        flow.local = helper_endpoint_of(step->leg.local, step->leg.local_port);
        if (step->leg.tcp) {
          flow.remote = helper_endpoint_of(step->leg.remote, step->leg.remote_port);
        }
        result = link_->call(vh::Command::classify_flow, vh::bytes_of(flow));
        break;
      }
    }
    const bool connected = link_->connected();
    QString why;
    const bool gone = !result.ok() && session_gone(result, connected);
    if (gone) {
      why = FlowControlTexts::tr(
          "Velquor's helper is not running: the traffic classes are set again once it runs.");
    } else if (!result.ok()) {
      const QString reason = QString::fromStdString(HelperLink::explain(result));
      switch (step->kind) {
        case Kind::start:
          why = FlowControlTexts::tr("The helper could not set up traffic shaping: %1").arg(reason);
          break;
        case Kind::classify:
        case Kind::unclassify:
          why = FlowControlTexts::tr("The helper could not put a flow into its traffic class: %1")
                    .arg(reason);
          break;
        default:
          why = FlowControlTexts::tr("The helper could not set a traffic class: %1").arg(reason);
          break;
      }
    }
    lock.lock();
    if (gone && step->kind != Kind::stop && step->kind != Kind::unclassify) lost_locked();
    record_locked(*step, result.ok(), why.toStdString());
    progress_.notify_all();
  }
}
