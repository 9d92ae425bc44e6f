#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include <boost/container/flat_map.hpp>
#include <boost/container/small_vector.hpp>

#include "libvelquor/base/ids.h"
#include "libvelquor/base/route.h"

namespace libvelquor {

// Up to four ranked routes of one network interface; only the first `count` are meaningful.
struct BestInitialRoutes {
  std::size_t count = 0;
  std::array<Route, 4> routes = {};
};

struct GetBestInitialRoutesFlags {
  bool log_candidates = false;
  bool prefer_local_bridges = false;
  bool prefer_ipv6_routes = false;
};

using BestInitialRoutesMap = boost::container::flat_map<
    NetworkInterfaceID, BestInitialRoutes, std::less<NetworkInterfaceID>,
    boost::container::small_vector<std::pair<NetworkInterfaceID, BestInitialRoutes>, 2>>;

// "E"/"_" expensive, "L"/"_" local, "6"/"_" IPv6: the tag of a route in log lines.
std::string route_flags_tag(uint8_t flags);

}  // namespace libvelquor
