#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "libvelquor/base/borrowed_stop_flag.h"
#include "libvelquor/network_map/catalogue_maps.h"
#include "libvelquor/network_map/local_endpoint_cache.h"

namespace boost::asio {
class io_context;
}  // namespace boost::asio

namespace libvelquor {

// User settings of the routing that the library's layers read.
struct Settings {
  static constexpr uint8_t kHighUdpPortsFlag = 0x08;

  std::atomic<bool> background_routes_update{false};
  std::atomic<bool> multibridge_routes{false};
  std::atomic<bool> qualitative_socket_qos{false};
  std::atomic<uint8_t> flags{0};

  bool high_udp_ports() const noexcept { return (flags.load() & kHighUdpPortsFlag) != 0; }
};

// Which continents the program's games target; the background pinging narrows its bridges to
// them while `enabled` is set. Counts are raised and lowered by the program from any thread.
struct BackgroundPingSmartOptimizationFilter {
  std::atomic<uint8_t> enabled{0};
  std::array<std::atomic<int64_t>, 6> counts{};  // continent index order
};

// What the network map needs of the object that owns it: the I/O context its pingers run on, the
// routing settings, the stop flag of the current start, the logged-in user's continent, the
// applications of the start, the background-ping filter and the cache of the pingers' local UDP
// endpoints. The API implements it; the map holds it weakly.
class NetworkMapOwner {
 public:
  virtual ~NetworkMapOwner() = default;

  virtual std::shared_ptr<boost::asio::io_context> get_io_context() const = 0;
  virtual const Settings& get_settings() const = 0;
  virtual BorrowedStopFlag get_stop_flag() const = 0;
  virtual uint8_t get_user_continent() const = 0;
  // The applications of the current start; empty before a start.
  virtual std::shared_ptr<const AppMap> get_nullable_apps() const = 0;
  // Empty when the owner keeps no filter: every bridge is pinged.
  virtual std::shared_ptr<BackgroundPingSmartOptimizationFilter>
  get_background_ping_smart_optimization_filter_threadsafe() const = 0;
  // Shared by every bridge pinger of the owner; borrow its cell while using the entries.
  virtual GuardedLocalEndpointCache& get_local_endpoints() = 0;
};

}  // namespace libvelquor
