#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>

#include "libvelquor/api/error.h"
#include "libvelquor/api/log.h"
#include "libvelquor/api/start_progress.h"
#include "libvelquor/network_map/borrow_cell.h"
#include "libvelquor/network_map/catalogue_maps.h"
#include "libvelquor/network_map/local_endpoint_cache.h"
#include "libvelquor/webservice/borrowed_stop_flag.h"

namespace boost::asio {
class io_context;
namespace ip {
class address_v4;
}  // namespace ip
}  // namespace boost::asio

namespace libvelquor {

class BridgePool;
class BridgePoolSocket;
struct OutboundPacket;
class GeoDictionary;
class NetworkMap;
class WebService;
struct StartupOptions;

// User settings of the routing that the library's parts read.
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

struct Geolocation {
  std::string country_code;
  std::string city;
};

// The library's entry object: settings, start progress, the logged-in user's data, the network
// map and the web-service client, and the one-second timer that drives the map. Always owned by
// a shared pointer; everything but the *_threadsafe members and the atomic setters runs on the
// I/O thread.
class API : public std::enable_shared_from_this<API> {
 public:
  // An object without web-service client; `create` adds one. Kept inline so that parts below the
  // web service can build an API in their own tests.
  explicit API(std::shared_ptr<boost::asio::io_context> io_context)
      : stop_flag(std::make_shared<std::atomic<bool>>(false)),
        io_context(std::move(io_context)),
        background_ping_smart_optimization_filter(
            std::make_shared<BackgroundPingSmartOptimizationFilter>()) {}
  ~API() {
    if (log_enabled()) log_debug_line("Destructed");
  }

  // The complete object, with its web-service client on the same I/O context.
  static std::shared_ptr<API> create(const std::shared_ptr<boost::asio::io_context>& io_context);

  API(const API&) = delete;
  API& operator=(const API&) = delete;

  const std::shared_ptr<boost::asio::io_context>& get_io_context() const { return io_context; }
  Settings& get_settings() { return settings; }
  const Settings& get_settings() const { return settings; }
  StartProgress& get_start_progress() { return start_progress; }
  const StartProgress& get_start_progress() const { return start_progress; }
  BorrowedStopFlag get_stop_flag() const { return BorrowedStopFlag(stop_flag); }
  const std::string& get_user_email() const { return user_email; }
  const std::string& get_user_hwid() const { return user_hwid; }
  const std::string& get_user_asn() const { return user_asn; }
  const std::string& get_authentication_token() const { return authentication_token; }
  uint8_t get_user_continent() const { return user_continent; }

  // The applications of the last start; replaced as a whole, never changed in place.
  std::shared_ptr<const AppMap> get_nullable_apps() const { return std::atomic_load(&apps); }
  void set_apps(std::shared_ptr<const AppMap> value) { std::atomic_store(&apps, std::move(value)); }
  std::shared_ptr<NetworkMap> get_nullable_network_map() const { return network_map; }
  std::shared_ptr<BackgroundPingSmartOptimizationFilter>
  get_background_ping_smart_optimization_filter__threadsafe() const {
    return std::atomic_load(&background_ping_smart_optimization_filter);
  }

  bool set_multibridge_routes(bool enabled) {
    return settings.multibridge_routes.exchange(enabled);
  }
  bool set_qualitative_socket_qos(bool enabled) {
    return settings.qualitative_socket_qos.exchange(enabled);
  }
  void set_high_udp_ports(bool enabled) {
    if (enabled) {
      settings.flags.fetch_or(Settings::kHighUdpPortsFlag);
    } else {
      settings.flags.fetch_and(static_cast<uint8_t>(~Settings::kHighUdpPortsFlag));
    }
    if (log_enabled()) printf_debug_line("High UDP ports is %s", enabled ? "enabled" : "disabled");
  }

  // The following need the whole library (vq_core).
  Error set_background_routes_update(bool enabled);
  // The start sequence and login; until they exist, a clear failure.
  Error start(const StartupOptions& options);
  void stop();
  std::variant<Error, Geolocation> get_ip_geolocation(const boost::asio::ip::address_v4& address);
  // Starts the one-second loop that drives the network map; `stop` cancels it.
  void start_timer_events(const BorrowedStopFlag& stop_flag);
  // One tick of that loop, also for tests with their own clock.
  void process_timer_event(int64_t now_ns, const BorrowedStopFlag& stop_flag);

  StopFlag stop_flag;
  Settings settings;
  StartProgress start_progress;
  std::string user_email;
  std::string user_hwid;
  std::string authentication_token;
  std::string authentication_session_id;
  std::string user_country;
  std::string user_asn;
  uint32_t user_id = 0;
  uint8_t user_continent = 0;
  std::array<char, 2> user_country_code = {};
  std::shared_ptr<boost::asio::io_context> io_context;
  std::shared_ptr<WebService> web_service;
  // Cache of the bridge pinger's local UDP endpoints, under its own borrow guard.
  BorrowCell local_endpoints_cell;
  LocalEndpointCache local_endpoints;
  std::function<void(const std::shared_ptr<BridgePool>&, const std::shared_ptr<BridgePoolSocket>&,
                     const std::shared_ptr<OutboundPacket>&)>
      on_packet_lost;
  std::shared_ptr<const AppMap> apps;
  std::shared_ptr<NetworkMap> network_map;
  std::shared_ptr<GeoDictionary> geo_dictionary;  // empty until the start unpacked it
  std::weak_ptr<void> timer_events_timer;         // the running loop's steady timer
  struct BridgePoolIdPool {
    std::mutex mutex;
    std::set<uint32_t> in_use;
    uint32_t counter = 0;
  } bridge_pool_id_pool;
  std::shared_ptr<BackgroundPingSmartOptimizationFilter> background_ping_smart_optimization_filter;
};

// Hooks the layers above the network map (the remote-pings refresh) into its timer; the start
// calls it once it has built the map.
void wire_network_map(const std::shared_ptr<NetworkMap>& map);

}  // namespace libvelquor
