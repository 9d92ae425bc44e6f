#pragma once

#include <QString>

#include <cstdint>
#include <string>

#include "libvelquor/network_map/ids.h"

// The program's record of one final server of the catalogue. Immutable once made; shared by
// pointer between the network map, server lists, regions and the game page.
struct FinalServer {
  libvelquor::FinalServerID id;
  QString name;
  std::string alias;        // key a stored preference names the server by
  std::string group_alias;  // key of the server group
  std::string country_code;
  uint8_t continent = 0;  // one VELQUOR_CONTINENT flag
  bool can_proxify_ipv6 = false;

  friend bool operator==(const FinalServer&, const FinalServer&) = default;
};
