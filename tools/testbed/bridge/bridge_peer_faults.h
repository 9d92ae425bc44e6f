#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "tools/testbed/bridge/bridge_peer.h"

namespace velquor_testbed {

// What one data-path packet suffers on its way.
enum class FaultAction {
  pass,
  drop,
  delay,      // handled after BridgeFaults::delay
  hold,       // held back until the next packet of that direction has passed
  duplicate,  // handled twice
};

enum class FaultDirection { upstream, downstream };

// The peer's fault settings and its dice, without I/O: which faults hold for a socket (its
// session's, else its bridge's, else the global ones), whether a bridge is silent, the refusals
// still to give, and what a packet suffers. Each bridge draws from its own RNG (seed + index), so
// a run with one seed repeats itself bridge by bridge. Not thread-safe: the peer's lock guards it.
class FaultInjection {
 public:
  FaultInjection(std::size_t bridges, uint64_t seed);

  std::size_t bridge_count() const { return bridges_.size(); }

  void set_global(const BridgeFaults& faults) { global_ = faults; }
  // False for an unknown bridge.
  bool set_bridge(std::size_t bridge, const std::optional<BridgeFaults>& faults);
  // A session's faults, also for a session that does not exist yet.
  void set_session(const SessionGid& gid, const std::optional<BridgeFaults>& faults);
  std::optional<BridgeFaults> session_preset(const SessionGid& gid) const;

  void set_silent(bool silent) { silent_ = silent; }
  bool set_bridge_silent(std::size_t bridge, bool silent);

  // The next `count` setups (-1: all; 0 ends it) are answered with `status`; the accepting
  // status ends it too.
  void refuse(uint32_t status, int count);
  bool refuse_on_bridge(std::size_t bridge, uint32_t status, int count);
  // The status to refuse a setup through the bridge with, its own refusals before the global ones;
  // nothing: judge the setup.
  std::optional<uint32_t> take_refusal(std::size_t bridge);

  // The faults of a socket of the bridge whose session has `session_faults`.
  const BridgeFaults& faults_for(std::size_t bridge,
                                 const std::optional<BridgeFaults>& session_faults) const;
  // Silent everywhere, or this bridge is (also by its own faults): not even pongs go out.
  bool bridge_silent(std::size_t bridge) const;
  // What a packet in `direction` suffers. `may_hold`: nothing of that direction is held back yet.
  FaultAction draw(std::size_t bridge, const BridgeFaults& faults, FaultDirection direction,
                   bool may_hold);

 private:
  struct PerBridge {
    std::optional<BridgeFaults> faults;
    bool silent = false;
    uint32_t refuse_status = 0;
    int refuse_count = 0;
    std::mt19937_64 rng;
  };

  bool roll(std::size_t bridge, double percent);

  std::vector<PerBridge> bridges_;
  BridgeFaults global_;
  std::map<SessionGid, BridgeFaults> sessions_;
  bool silent_ = false;
  uint32_t refuse_status_ = 0;
  int refuse_count_ = 0;
};

}  // namespace velquor_testbed
