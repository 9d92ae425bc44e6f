#pragma once

#include <boost/asio/awaitable.hpp>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <variant>

#include "libvelquor/api/start_progress.h"
#include "libvelquor/base/borrow_cell.h"
#include "libvelquor/base/borrowed_stop_flag.h"
#include "libvelquor/base/error.h"
#include "libvelquor/base/log.h"
#include "libvelquor/base/route.h"
#include "libvelquor/base/types.h"
#include "libvelquor/bridge/bridge_pool_environment.h"
#include "libvelquor/network_map/catalogue_maps.h"
#include "libvelquor/network_map/local_endpoint_cache.h"
#include "libvelquor/network_map/network_map_owner.h"

namespace boost::asio {
class io_context;
namespace ip {
class address_v4;
}  // namespace ip
}  // namespace boost::asio

namespace libvelquor {

class BridgePool;
class BridgePoolSocket;
class ProcessInformation;
struct OutboundPacket;
class GeoDictionary;
class NetworkMap;
class WebService;
struct StartupOptions;

struct Geolocation {
  std::string country_code;
  std::string city;
};

// What the program gives for every new original flow of a routed game.
struct CreateConnectionArgs {
  // The game, or the community server whose game it is.
  std::variant<AppID, CommunityServerID> target;
  int32_t protocol = 0;  // 2 TCP, 4 UDP
  uint8_t tcp_routes = 0;
  uint8_t udp_routes = 0;
  // A static final server, a region or continent bit to choose within, or a free choice.
  std::variant<std::monostate, FinalServerID, RegionID, uint8_t> final_server;
  VELQUOR_HOST_ADDRESS destination{};
  uint16_t port = 0;
  uint8_t route_flags = 0;  // bit 0: prefer local bridges; bit 1: prefer IPv6 routes
  std::shared_ptr<ProcessInformation> process;
};

// The library's entry object: settings, start progress, the logged-in user's data, the network
// map and the web-service client, and the one-second timer that drives the map. Always owned by
// a shared pointer; everything but the *_threadsafe members and the atomic setters runs on the
// I/O thread.
class VELQUOR_API API : public BridgePoolEnvironment,
                        public NetworkMapOwner,
                        public std::enable_shared_from_this<API> {
 public:
  // An object without web-service client; `create` adds one. Kept inline so that layers below the
  // web service can build an API in their own tests.
  explicit API(std::shared_ptr<boost::asio::io_context> io_context)
      : stop_flag(std::make_shared<std::atomic<bool>>(false)),
        io_context(std::move(io_context)),
        background_ping_smart_optimization_filter(
            std::make_shared<BackgroundPingSmartOptimizationFilter>()) {}
  ~API() override {
    if (log_enabled()) log_debug_line("Destructed");
  }

  // The complete object, with its web-service client on the same I/O context.
  static std::shared_ptr<API> create(const std::shared_ptr<boost::asio::io_context>& io_context);

  API(const API&) = delete;
  API& operator=(const API&) = delete;

  std::shared_ptr<boost::asio::io_context> get_io_context() const override { return io_context; }
  Settings& get_settings() { return settings; }
  const Settings& get_settings() const override { return settings; }
  StartProgress& get_start_progress() { return start_progress; }
  const StartProgress& get_start_progress() const { return start_progress; }
  BorrowedStopFlag get_stop_flag() const override { return BorrowedStopFlag(stop_flag); }
  const std::string& get_user_email() const override { return user_email; }
  const std::string& get_user_hwid() const override { return user_hwid; }
  const std::string& get_user_asn() const override { return user_asn; }
  const std::string& get_authentication_token() const { return authentication_token; }
  uint8_t get_user_continent() const override { return user_continent; }

  // The applications of the last start; replaced as a whole, never changed in place.
  std::shared_ptr<const AppMap> get_nullable_apps() const override {
    return std::atomic_load(&apps);
  }
  void set_apps(std::shared_ptr<const AppMap> value) { std::atomic_store(&apps, std::move(value)); }
  std::shared_ptr<NetworkMap> get_nullable_network_map() const override { return network_map; }
  // Safe from any thread.
  std::shared_ptr<BackgroundPingSmartOptimizationFilter>
  get_background_ping_smart_optimization_filter_threadsafe() const override {
    return std::atomic_load(&background_ping_smart_optimization_filter);
  }
  GuardedLocalEndpointCache& get_local_endpoints() override { return local_endpoints; }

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

  // The credentials IV of the bridges' setup requests: the protocol's own unless the program
  // names another (a deployment whose bridges use one) before its pools start.
  void set_bridge_credentials_iv(const CredentialsIv& iv) {
    std::lock_guard<std::mutex> lock(bridge_credentials_iv_mutex);
    bridge_credentials_iv = iv;
  }
  CredentialsIv get_bridge_credentials_iv() const override {
    std::lock_guard<std::mutex> lock(bridge_credentials_iv_mutex);
    return bridge_credentials_iv;
  }

  // BridgePoolEnvironment, for the pools this object creates.
  bool high_udp_ports() const override { return settings.high_udp_ports(); }
  bool qualitative_socket_qos() const override { return settings.qualitative_socket_qos.load(); }
  bool has_packet_lost_handler() const override { return static_cast<bool>(on_packet_lost); }
  void report_packet_lost(const std::shared_ptr<BridgePool>& pool,
                          const std::shared_ptr<BridgePoolSocket>& socket,
                          const std::shared_ptr<OutboundPacket>& packet) override {
    if (on_packet_lost) on_packet_lost(pool, socket, packet);
  }

  // A pool for one new original flow, or why there is none. Needs the whole library (vq_core).
  Result<std::shared_ptr<BridgePool>> create_bridge_pool(const CreateConnectionArgs& args);
  // Returns a pool's id; safe from any thread. Inline like every virtual of this class, so that
  // layers below vq_core can build an API without linking it.
  void release_bridge_pool_id_to_id_pool_threadsafe(BridgePoolID id) override {
    std::lock_guard<std::mutex> lock(bridge_pool_id_pool.mutex);
    bridge_pool_id_pool.in_use.erase(id.value());
  }
  // The next free pool id, or nullopt after every attempt found its id in use.
  std::optional<BridgePoolID> take_bridge_pool_id_from_id_pool_threadsafe();

  // The following need the whole library (vq_core).
  Error set_background_routes_update(bool enabled);
  // Logs in, downloads the catalogue, builds the network map and starts the background work;
  // on failure the API is left stopped. `options` must outlive the awaited call.
  boost::asio::awaitable<Error> start(const StartupOptions& options);
  // Renews the token and session of the running login with its token.
  boost::asio::awaitable<Error> login_again(const StartupOptions& options);
  void stop();
  Result<Geolocation> get_ip_geolocation(const boost::asio::ip::address_v4& address);
  // Starts the one-second loop that drives the network map; `stop` cancels it.
  void start_timer_events(const BorrowedStopFlag& stop_flag);
  // One tick of that loop, also for tests with their own clock.
  void process_timer_event(int64_t now_ns, const BorrowedStopFlag& stop_flag);

 private:
  // The steps of `start` once its fresh stop flag is in place.
  boost::asio::awaitable<Error> run_start_sequence(const StartupOptions& options,
                                                   BorrowedStopFlag stop_flag);

 public:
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
  GuardedLocalEndpointCache local_endpoints;
  // Called by the pools' loss detection; nothing in the library sets it.
  std::function<void(const std::shared_ptr<BridgePool>&, const std::shared_ptr<BridgePoolSocket>&,
                     const std::shared_ptr<OutboundPacket>&)>
      on_packet_lost;
  std::shared_ptr<const AppMap> apps;
  std::shared_ptr<NetworkMap> network_map;
  std::shared_ptr<GeoDictionary> geo_dictionary;  // empty until the start unpacked it
  std::weak_ptr<void> timer_events_timer;         // the running loop's steady timer
  struct BridgePoolIdPool {
    std::mutex mutex;
    std::unordered_set<uint32_t> in_use;
    std::atomic<uint32_t> counter{0};
  } bridge_pool_id_pool;
  mutable std::mutex bridge_credentials_iv_mutex;
  CredentialsIv bridge_credentials_iv = kBridgeCredentialsIv;
  std::shared_ptr<BackgroundPingSmartOptimizationFilter> background_ping_smart_optimization_filter;
};

}  // namespace libvelquor
