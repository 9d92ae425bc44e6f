#include "tools/testbed/bridge/bridge_peer_faults.h"

#include "tools/testbed/bridge/bridge_peer_protocol.h"

namespace velquor_testbed {

FaultInjection::FaultInjection(std::size_t bridges, uint64_t seed) : bridges_(bridges) {
  for (std::size_t index = 0; index < bridges_.size(); ++index) {
    bridges_[index].rng.seed(seed + index);
  }
}

bool FaultInjection::set_bridge(std::size_t bridge, const std::optional<BridgeFaults>& faults) {
  if (bridge >= bridges_.size()) return false;
  bridges_[bridge].faults = faults;
  return true;
}

void FaultInjection::set_session(const SessionGid& gid,
                                 const std::optional<BridgeFaults>& faults) {
  if (faults) {
    sessions_[gid] = *faults;
  } else {
    sessions_.erase(gid);
  }
}

std::optional<BridgeFaults> FaultInjection::session_preset(const SessionGid& gid) const {
  const auto found = sessions_.find(gid);
  if (found == sessions_.end()) return std::nullopt;
  return found->second;
}

bool FaultInjection::set_bridge_silent(std::size_t bridge, bool silent) {
  if (bridge >= bridges_.size()) return false;
  bridges_[bridge].silent = silent;
  return true;
}

void FaultInjection::refuse(uint32_t status, int count) {
  refuse_status_ = status;
  refuse_count_ = status == peer_protocol::kAccepted ? 0 : count;
}

bool FaultInjection::refuse_on_bridge(std::size_t bridge, uint32_t status, int count) {
  if (bridge >= bridges_.size()) return false;
  bridges_[bridge].refuse_status = status;
  bridges_[bridge].refuse_count = status == peer_protocol::kAccepted ? 0 : count;
  return true;
}

std::optional<uint32_t> FaultInjection::take_refusal(std::size_t bridge) {
  const auto take = [](uint32_t status, int& count) -> std::optional<uint32_t> {
    if (count == 0) return std::nullopt;
    if (count > 0) --count;
    return status;
  };
  if (bridge < bridges_.size()) {
    PerBridge& own = bridges_[bridge];
    if (const auto status = take(own.refuse_status, own.refuse_count)) return status;
  }
  return take(refuse_status_, refuse_count_);
}

const BridgeFaults& FaultInjection::faults_for(
    std::size_t bridge, const std::optional<BridgeFaults>& session_faults) const {
  if (session_faults) return *session_faults;
  const PerBridge& own = bridges_[bridge];
  return own.faults ? *own.faults : global_;
}

bool FaultInjection::bridge_silent(std::size_t bridge) const {
  const PerBridge& own = bridges_[bridge];
  return silent_ || own.silent || (own.faults && own.faults->silent);
}

bool FaultInjection::roll(std::size_t bridge, double percent) {
  if (percent <= 0) return false;
  return std::uniform_real_distribution<double>(0.0, 100.0)(bridges_[bridge].rng) < percent;
}

FaultAction FaultInjection::draw(std::size_t bridge, const BridgeFaults& faults,
                                 FaultDirection direction, bool may_hold) {
  if (!(direction == FaultDirection::upstream ? faults.upstream : faults.downstream)) {
    return FaultAction::pass;
  }
  // One roll per kind in this order, and only for a kind with a chance: the seeded dice give
  // the same faults to the same traffic.
  if (roll(bridge, faults.drop_percent)) return FaultAction::drop;
  if (roll(bridge, faults.delay_percent)) return FaultAction::delay;
  if (may_hold && roll(bridge, faults.reorder_percent)) return FaultAction::hold;
  if (roll(bridge, faults.duplicate_percent)) return FaultAction::duplicate;
  return FaultAction::pass;
}

}  // namespace velquor_testbed
