#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "libvelquor/base/borrowed_stop_flag.h"
#include "libvelquor/base/error.h"
#include "libvelquor/base/ids.h"
#include "libvelquor/base/types.h"
#include "libvelquor/export.h"
#include "libvelquor/network_map/bridge_pinger.h"
#include "libvelquor/network_map/continent.h"
#include "libvelquor/network_map/dual_stack_ping.h"
#include "libvelquor/network_map/ping_protocols.h"

namespace libvelquor {

class NetworkMap;
struct BridgeServer;

// What a ping session found out about the user's network dropping pings.
struct VELQUOR_PING_RATE_LIMIT_DETECTOR_STATISTIC {
  uint64_t successful_experiments;
  uint64_t total_experiments;
  bool rate_limit_detected;
  // Experiment number at which the limit set in.
  uint64_t limit_at;
};

// How a ping session runs and whom it tells. Callbacks may be empty; each receives `user_data`
// back as its last argument, on the library's I/O thread.
struct PingRoutesOptions {
  // Count a bridge that already has a ping for the interface instead of pinging it again.
  bool use_measured_pings = false;
  // Bridges to ping; `bridge_count` 0 means every bridge of the map.
  const BridgeServerID* bridge_ids = nullptr;
  std::size_t bridge_count = 0;
  // Each chain keeps one bridge pinger (one socket) of every interface open: more than this on a
  // few interfaces would take what a desktop process may open.
  static constexpr std::size_t kMaxThreads = 256;
  // Pinger chains per interface, at most kMaxThreads; 0: the protocol's default.
  std::size_t threads = 0;
  // Pings of every bridge per interface; 0: the protocol's default.
  std::size_t experiments = 0;
  // Requests per connection of each pinger, below 256; 0 keeps one.
  std::size_t pings_per_connection = 0;
  // With any flag set, only bridges relevant for those continents are pinged.
  Continents continents = {};
  // Failure percentage at which a rate limit is reported; 60 when absent.
  std::optional<std::size_t> rate_limit_threshold;
  VELQUOR_USER_DATA user_data = {};

  void (*on_ranges_defined)(std::size_t bridges, std::size_t pings_per_bridge, std::size_t threads,
                            VELQUOR_USER_DATA user_data) = nullptr;
  void (*on_continents_defined)(VELQUOR_CONTINENT continents,
                                VELQUOR_USER_DATA user_data) = nullptr;
  void (*on_ping_measured)(BridgeServerID bridge, int protocol, uint8_t ip_version,
                           Ping milliseconds, VELQUOR_USER_DATA user_data) = nullptr;
  void (*on_route_analyzed)(VELQUOR_CONTINENT continents, VELQUOR_USER_DATA user_data) = nullptr;
  void (*on_progress)(int32_t percentage, VELQUOR_USER_DATA user_data) = nullptr;
  void (*on_ping_limit_reached)(VELQUOR_USER_DATA user_data) = nullptr;
  void (*on_done)(int code, const VELQUOR_PING_RATE_LIMIT_DETECTOR_STATISTIC* statistic,
                  VELQUOR_USER_DATA user_data) = nullptr;
};

namespace ping_routes_ns {

// One ping session, shared by all its pingers as their user data. It stores its results in the
// bridges and reports the end when the last pinger releases it.
class Session : public BridgePinger::UserData {
 public:
  Session(BorrowedStopFlag stop_flag, std::shared_ptr<NetworkMap> map);
  ~Session() override;

  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Counts one finished experiment of a bridge on `continents`.
  void count_finished(VELQUOR_CONTINENT continents, bool successful);

  struct BridgeResult {
    std::shared_ptr<BridgeServer> bridge;
    DualStackPing ping;
  };

  BorrowedStopFlag stop_flag;
  std::shared_ptr<NetworkMap> map;
  std::unordered_map<NetworkInterfaceID, std::map<BridgeServerID, BridgeResult>> results;
  // The collected bridges by id, so that results reach the map's own records.
  std::unordered_map<BridgeServerID, std::shared_ptr<BridgeServer>> bridges;
  uint64_t experiments = 0;
  uint64_t failed_experiments = 0;
  uint64_t last_successful_experiment = 0;
  std::size_t rate_limit_threshold = 60;
  PingRoutesOptions options;
  bool started = false;
  int64_t last_percentage = -1;
  uint64_t finished_experiments = 0;
  uint64_t expected_experiments = 0;
};

// Schedules a ping session over every interface of `map` and returns at once; the results arrive
// through the options' callbacks and in the bridges. Runs on the library's I/O thread.
VELQUOR_API Error ping_routes(const std::shared_ptr<NetworkMap>& map,
                              const PingRoutesOptions& options);

// Pings per bridge and interface: the options' count, else 3 for ICMP and 1 otherwise. Raises
// std::logic_error for the automatic code 0.
VELQUOR_API std::size_t get_number_of_ping_experiments(const PingRoutesOptions& options,
                                                       UpperPingProtocols::Effective effective);

}  // namespace ping_routes_ns

}  // namespace libvelquor
