#pragma once

#include <QString>

#include <optional>

#include "libvelquor/network_map/ids.h"

namespace scanner_helper {

// One installed game that the scanners found.
struct DiscoveredApp {
  libvelquor::AppID app_id;
  QString name;
  QString type;
  std::optional<QString> uri;
  std::optional<QString> path;
  std::optional<QString> steam_data;
};

}  // namespace scanner_helper
