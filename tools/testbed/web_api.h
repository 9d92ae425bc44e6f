#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/testbed/answer.h"
#include "tools/testbed/dataset.h"
#include "tools/testbed/rsa_key_pair.h"

namespace velquor_testbed {

// Paths of the web API that the testbed stands in for.
inline constexpr const char* kPingPath = "/7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6";
inline constexpr const char* kPongText = "{6F1C2B7E-93A4-4D58-B0E1-2C7A9F35D184}";
inline constexpr const char* kPublicKeyPath = "/054AEE0E-AE0B-4633-9C20-76E238EFEDDC";
inline constexpr const char* kLoginPath = "/v2/client/login";
inline constexpr const char* kInitialDataPrefix = "/v2/client/initial-data/";
inline constexpr const char* kRemotePingsPath = "/3c1f7a52-8d6b-4d97-a2c4-9b05e6d17f38";
inline constexpr const char* kServerEventsPath = "/5b82c6e0-3f17-4a0d-9e25-c4d83b06f1a7";
inline constexpr const char* kStatsPath = "/v2/stats/me";
// Intake of the program's usage events (JSON batches).
inline constexpr const char* kAnalyticsPath = "/analytics/v1/events";
// The message inbox: list (and detail below it) and the ids of withdrawn messages.
inline constexpr const char* kInboxListPath = "/v2/inbox/messages";
inline constexpr const char* kInboxInactivePath = "/v2/inbox/inactive";
// The remote configuration of the desktop client.
inline constexpr const char* kRemoteConfigPath = "/v2/client/remote-config";
// The update check (an UpdateResponse), and the update file the testbed makes and signs.
inline constexpr const char* kCheckUpdatePath = "/check_update";
inline constexpr const char* kUpdateFilePrefix = "/testbed/update/";
// The home page's banner configuration.
inline constexpr const char* kBannersPath = "/v2/content/desktop/home-banners";
// The in-app survey list.
inline constexpr const char* kSurveysPath = "/v2/content/desktop/surveys";
inline constexpr const char* kFeatureDataPath = "/v2/ping_for_games_feature_data";
inline constexpr const char* kGameRequestsPath = "/v2/game_requests";
// The program's own ping-rule request (JSON in, JSON out).
inline constexpr const char* kPingRulePath = "/v2/client/ping-rule-request";
// The public address the service sees for the caller, with its operator and place.
inline constexpr const char* kPublicIpPath = "/public_ip";
// The event intake: connection reports, user ping reports and error events (JSON bodies).
inline constexpr const char* kEventPathPrefix = "/event.v1.EventService/";
// Resources of the testbed itself: faults, records, test helpers. Never faulted or recorded.
inline constexpr const char* kControlPrefix = "/testbed/";

// A fault to inject into the answers of one path ("*" for every web-API path, "/prefix*" for every
// path that begins with the prefix).
struct Fault {
  std::string path = "*";
  std::optional<uint16_t> port;
  std::string kind;
  int count = 1;  // negative: every matching request
  int ms = 0;
  int status = 500;
  std::string value;
};

// The web API's resources over the data set, plus the control resources that tests use.
// Runs on the server's single I/O thread.
class WebApi {
 public:
  WebApi(Dataset dataset, const RsaKeyPair& key_pair, std::string record_path);

  Answer handle(const Exchange& exchange);

  // Control resources served elsewhere (the bridges'): asked with the name below /testbed/ for
  // names that are not this class's own; nullopt when not theirs either.
  std::function<std::optional<Answer>(const Exchange&, const std::string&)> extra_control;

 private:
  Answer route(const Exchange& exchange, const std::string& path, boost::json::object& record);
  Answer login(const Exchange& exchange, boost::json::object& record);
  Answer server_events(const Exchange& exchange, boost::json::object& record);
  Answer stats(const Exchange& exchange, boost::json::object& record);
  Answer analytics(const Exchange& exchange, boost::json::object& record);
  Answer inbox(const Exchange& exchange, const std::string& path, const std::string& query);
  Answer feature_data(const Exchange& exchange, boost::json::object& record);
  Answer game_request(const Exchange& exchange, boost::json::object& record);
  Answer ping_rule(const Exchange& exchange, boost::json::object& record);
  Answer control(const Exchange& exchange, const std::string& path, const std::string& query);
  void apply_faults(uint16_t port, const std::string& path, Answer& answer);
  void record(boost::json::object entry);

  Dataset dataset_;
  const RsaKeyPair& key_pair_;
  std::vector<Fault> faults_;
  std::vector<std::string> records_;
  std::ofstream record_file_;
  std::set<std::string> tokens_;
  std::set<std::string> initial_data_links_;
  // Single-sign-on credentials that log in to the demo account, by AuthRequest.AuthMethod value.
  std::map<int, std::set<std::string>> sso_credentials_;
  uint64_t next_session_ = 1;
  // The inbox: message objects as the service sends them, and the ids reported as withdrawn.
  boost::json::array inbox_messages_;
  boost::json::array inbox_inactive_;
  // The remote configuration's entries ({"key","value"} objects).
  boost::json::array remote_config_;
  // The offered update: version, URL, and the file served under kUpdateFilePrefix with its
  // signature beside it (file name plus ".sig"), made with the update-signing key.
  std::string update_version_;
  std::string update_url_;
  std::string update_file_name_;
  std::string update_file_;
  std::string update_signature_;
  RsaKeyPair update_key_;
  // The banner configuration's results.
  boost::json::array banners_;
  // The survey list document as served.
  std::string surveys_ = R"({"data":{"results":[],"page":1,"page_size":20,"row_count":0}})";
  // Answers of the usage-event batches by their batch id.
  std::map<std::string, std::string> analytics_batches_;
  // The body the ping-rule resource answers with; empty: the data set's rule as "pingRule".
  std::string ping_rule_body_;
};

}  // namespace velquor_testbed
