#pragma once

#include <QByteArray>
#include <QString>

#include <boost/asio/awaitable.hpp>
#include <cstdint>
#include <optional>

#include "libvelquor/api/error.h"

namespace libvelquor {
class API;
}  // namespace libvelquor

struct InitialData;

// The web-API resource of the games' ping regions.
inline constexpr char kPingForGamesFeatureDataPath[] = "/v2/ping_for_games_feature_data";

// "CONTINENT_NORTH_AMERICA" 1, "..._SOUTH_AMERICA" 2, "..._EUROPE" 4, "..._ASIA" 8,
// "..._AFRICA" 16, "..._OCEANIA" 32 (exact, case-sensitive); nothing for any other text.
std::optional<uint8_t> continent_from_name(const QString& name);

// Appends the ping regions of a feature-data body to the apps of `data` it names. A body that
// is not a JSON object is an error; an entry that cannot be read (an app key that is not a
// 32-bit decimal number, a region that is not an object or names no known continent) is logged
// and skipped. Keys of apps the login does not know are ignored.
libvelquor::Error apply_ping_for_games_feature_data(const QByteArray& body, InitialData& data);

// Fetches the ping regions of the games over the routing library's web-service connection and
// adds them to the login's initial data. Runs on the library's I/O executor, after a successful
// `API::start`: the request carries the token of that login.
boost::asio::awaitable<libvelquor::Error> fetch_ping_for_games_feature_data(libvelquor::API& api,
                                                                            InitialData& data);
