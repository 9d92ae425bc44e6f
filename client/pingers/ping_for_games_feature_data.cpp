/*
 * Downloads the ping regions of games and attaches them to apps already present in the login data.
 * The coroutine sends an authorised GET, returns transport errors and any status other than 200 to
 * its caller, and passes the body to the parser. The parser matches each JSON key to an app by
 * number; an unreadable entry costs only itself, so the call can succeed with nothing added.
 * Regions are appended, not replaced, so applying the same body twice lists them twice.
 */
#include "client/pingers/ping_for_games_feature_data.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <boost/beast/http/field.hpp>
#include <limits>
#include <memory>
#include <string>

#include "client/log/log.h"
#include "client/netmap/initial_data.h"
#include "libvelquor/api/api.h"
#include "libvelquor/webservice/http_request.h"
#include "libvelquor/webservice/web_service.h"

namespace {

// An optional sign, then decimal digits only, within the signed 32-bit range.
std::optional<int32_t> parse_app_key(const QString& key) {
  qsizetype i = 0;
  bool negative = false;
  if (i < key.size() && (key[i] == QLatin1Char('+') || key[i] == QLatin1Char('-'))) {
    negative = key[i] == QLatin1Char('-');
    ++i;
  }
  // Turns down an empty key and a sign with no digits after it.
  if (i == key.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < key.size(); ++i) {
    const char16_t c = key[i].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
    // The limit is one above the int32 maximum so that "-2147483648" reaches the sign step.
    // Testing after each digit also stops a very long key before the 64-bit value can overflow.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  // Catches 2147483648 without a minus, which the loop lets through.
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

void log_skipped(const QString& key, const char* reason) {
  if (!log_exists()) return;
  log_warning("[App #" + key.toStdString() + "] Cannot parse ping-for-game data: " + reason +
              " (skipped)");
}

}  // namespace

std::optional<uint8_t> continent_from_name(const QString& name) {
  // Each flag is a separate bit, so several continents can be combined in one byte.
  static const struct {
    const char* name;
    uint8_t flag;
  } kContinents[] = {{"CONTINENT_NORTH_AMERICA", 1}, {"CONTINENT_SOUTH_AMERICA", 2},
                     {"CONTINENT_EUROPE", 4},        {"CONTINENT_ASIA", 8},
                     {"CONTINENT_AFRICA", 16},       {"CONTINENT_OCEANIA", 32}};
  for (const auto& continent : kContinents) {
    if (name == QLatin1String(continent.name)) return continent.flag;
  }
  return std::nullopt;
}

libvelquor::Error apply_ping_for_games_feature_data(const QByteArray& body, InitialData& data) {
  QJsonParseError parse_error;
  const QJsonDocument document = QJsonDocument::fromJson(body, &parse_error);
  // Covers malformed text as well as well-formed JSON with another root, such as an array.
  if (!document.isObject()) {
    return libvelquor::Error("{} (on parsing response)", parse_error.errorString().toStdString());
  }
  // A missing regionsByAppId, or one that is not an object, reads as an empty object: the loop
  // does not run and the result is success.
  const QJsonObject by_app = document.object().value(QLatin1String("regionsByAppId")).toObject();
  // Keys in the order the JSON object lists them: alphabetical.
  for (auto entry = by_app.begin(); entry != by_app.end(); ++entry) {
    const QString& key = entry.key();
    // Different keys can give the same number: "7", "+7" and "007" all yield 7, and the regions of
    // each go to the same app.
    const std::optional<int32_t> app_id = parse_app_key(key);
    if (!app_id) {
      log_skipped(key, "App id is not a 32-bit decimal number");
      continue;
    }
    // The pointer into data.apps stays valid for the whole entry, because only the app's own
    // ping_regions grows below.
    AppDescriptor* app = nullptr;
    for (AppDescriptor& candidate : data.apps) {
      if (candidate.id.value() == *app_id) {
        app = &candidate;
        break;
      }
    }
    if (app == nullptr) continue;

    const QJsonArray regions = entry.value().toObject().value(QLatin1String("regions")).toArray();
    for (const QJsonValue& value : regions) {
      if (!value.isObject()) {
        log_skipped(key, "Region is not a JSON-object");
        continue;
      }
      const QJsonObject object = value.toObject();
      RegionDescriptor region;
      // The id is narrowed to its low 32 bits, so -1 becomes 4294967295; a missing id reads as 0.
      region.id = libvelquor::RegionID(static_cast<uint32_t>(
          static_cast<int32_t>(object.value(QLatin1String("id")).toInteger())));
      region.name = object.value(QLatin1String("name")).toString();
      const std::optional<uint8_t> continent =
          continent_from_name(object.value(QLatin1String("continent")).toString());
      // The region is still a local object here, so skipping it leaves nothing half filled in the
      // app.
      if (!continent) {
        log_skipped(key, "Unknow Continent");
        continue;
      }
      region.continent = *continent;
      const QJsonArray datacenters = object.value(QLatin1String("datacenterIds")).toArray();
      region.datacenters.reserve(static_cast<std::size_t>(datacenters.size()));
      for (const QJsonValue& id : datacenters) {
        region.datacenters.emplace_back(static_cast<uint32_t>(id.toInteger()));
      }
      app->ping_regions.push_back(std::move(region));
    }
    if (log_exists()) {
      log_debug_format(make_log_format("[App #%1%] Added %2% regions for ping") % *app_id %
                       app->ping_regions.size());
    }
  }
  return libvelquor::Error::success();
}

boost::asio::awaitable<libvelquor::Error> fetch_ping_for_games_feature_data(libvelquor::API& api,
                                                                            InitialData& data) {
  auto request = std::make_shared<libvelquor::HttpRequest>(libvelquor::HttpRequest::GET,
                                                           kPingForGamesFeatureDataPath);
  request->headers[boost::beast::http::field::authorization] =
      "Bearer " + api.get_authentication_token();
  request->headers[boost::beast::http::field::accept] = "application/json";
  // Asks for an uncompressed body, since the received bytes go straight to the JSON parser.
  request->headers[boost::beast::http::field::accept_encoding] = "identity";

  VELQUOR_HTTP_CODE status{0};
  std::string body;
  libvelquor::Error sent = co_await api.web_service->send_http_request(request, status, body,
                                                                       api.get_stop_flag(), false);
  // An Error tests true when it holds a failure, so status and body are looked at only after a
  // completed exchange.
  if (sent) co_return sent;
  if (status.code != 200) co_return libvelquor::Error("Received HTTP {}: {}", status.code, body);

  if (log_exists()) {
    log_debug("Received " + std::to_string(body.size()) +
              " bytes of data for ping for games feature");
  }
  // fromRawData wraps the bytes without copying them. The body lives in the coroutine frame until
  // the parser has returned, so it must not be moved or cleared before then.
  co_return apply_ping_for_games_feature_data(
      QByteArray::fromRawData(body.data(), static_cast<qsizetype>(body.size())), data);
}
