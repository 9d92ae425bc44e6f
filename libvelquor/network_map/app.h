#pragma once

#include <boost/container/flat_set.hpp>
#include <boost/container/small_vector.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libvelquor/base/ids.h"
#include "libvelquor/export.h"
#include "libvelquor/network_map/catalogue_maps.h"
#include "libvelquor/network_map/continent.h"
#include "libvelquor/network_map/proto_forward.h"
#include "libvelquor/network_map/region_to_discover.h"

namespace libvelquor {

struct AppFields;

struct AppRegion {
  RegionToDiscover targets;
  RegionID id;
  std::string name;
  VELQUOR_CONTINENT continent = VELQUOR_CONTINENT_NONE;
};

struct ExcludedTier {
  uint32_t tier = 0;
  uint32_t type = 0;  // 0 = exclude completely, 1 = exclude if not better

  friend bool operator==(const ExcludedTier&, const ExcludedTier&) = default;
};

struct PortRange {
  Port first;
  Port last;

  friend bool operator==(const PortRange&, const PortRange&) = default;
};

struct InfoPortRange {
  std::optional<uint32_t> first;
  std::optional<uint32_t> last;

  friend bool operator==(const InfoPortRange&, const InfoPortRange&) = default;
};

struct InfoPort {
  std::optional<uint32_t> protocol;  // 0 = TCP, 1 = UDP
  std::vector<InfoPortRange> port_ranges;
};

// The routing library's record of one application (game).
class VELQUOR_API App {
 public:
  // Builds the record against the final servers and datacenters known so far. Throws
  // std::logic_error for a null message; every other problem is logged and only the offending
  // element is left out.
  App(const Velquor_WebService_Protocol_L2::App* message, const FinalServerMap& final_servers,
      const DatacenterMap& datacenters);
  // The same, with the records found through the indexes that the catalogue's reading keeps
  // beside its maps.
  App(const Velquor_WebService_Protocol_L2::App* message, const FinalServerIndex& final_servers,
      const DatacenterIndex& datacenters);

  // The same from the bytes of an App message that the generated parser accepts (check_message),
  // read as the parser would read them.
  static App from_bytes(const void* data, std::size_t size, const FinalServerIndex& final_servers,
                        const DatacenterIndex& datacenters);
  // The same, built where its shared pointer keeps it (no move of the whole record).
  static std::shared_ptr<App> shared_from_bytes(const void* data, std::size_t size,
                                                const FinalServerIndex& final_servers,
                                                const DatacenterIndex& datacenters);

  App(const App&) = default;
  App(App&&) = default;
  App& operator=(const App&) = default;
  App& operator=(App&&) = default;
  ~App() = default;

 private:
  struct Unbuilt {
    explicit Unbuilt() = default;
  };

 public:
  // An empty record for shared_from_bytes, which alone can name the argument.
  explicit App(Unbuilt) {}

  // Whether a bridge of `tier` may carry this application's traffic; `acceptable` answers for the
  // tiers excluded only when they are not better.
  bool is_bridge_tier_allowed(uint32_t tier, bool acceptable) const noexcept;
  bool is_port_allowed_for_expensive_bridges(Port port) const noexcept;

  AppID id;
  bool is_game = false;
  bool tcp = false;
  bool udp = false;
  bool has_datacenters = false;
  bool send_direct_rtt = false;
  bool use_datacenter_ip_to_measure_ping = false;
  boost::container::small_vector<ExcludedTier, 3> excluded_tiers;
  RegionToDiscover targets;
  std::vector<AppRegion> regions;
  std::string category;
  std::string name;
  std::string tag;
  std::string icon_url;
  std::string icon_md5;
  std::string proxy_rules;
  int64_t created_at_timestamp = 0;
  std::vector<PortRange> expensive_port_ranges;
  boost::container::flat_set<Port> expensive_ports;
  bool measure_quality = false;
  std::vector<InfoPort> info_ports;

 private:
  App() = default;
  void build(const AppFields& fields, const FinalServerIndex& final_servers,
             const DatacenterIndex& datacenters);
};

// True when `category` is "game" in any mix of upper and lower case.
VELQUOR_API bool is_game_category(const std::string& category) noexcept;

}  // namespace libvelquor
