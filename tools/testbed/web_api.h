#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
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
// A community-server picture address of the data set that names a picture of this testbed.
inline constexpr const char* kTestbedPicturePrefix = "testbed:";
// The program's own ping-rule request (JSON in, JSON out).
inline constexpr const char* kPingRulePath = "/v2/client/ping-rule-request";
// The public address the service sees for the caller, with its operator and place.
inline constexpr const char* kPublicIpPath = "/public_ip";
// The ping monitor's method lookup ("?ip=", answer set by "/testbed/ipfix") and report intake.
inline constexpr const char* kIpfixPath = "/v2/ping-monitor/ipfix";
inline constexpr const char* kPingMonitorReportPath = "/v2/ping-monitor/report";
// The event intake: connection reports, user ping reports and error events (JSON bodies).
inline constexpr const char* kEventPathPrefix = "/event.v1.EventService/";
// The two-factor step: submit the e-mailed code, or ask for a new one (JSON in, JSON out).
inline constexpr const char* kTwoFactorVerifyPath = "/v2/auth/two-factor/verify";
inline constexpr const char* kTwoFactorResendPath = "/v2/auth/two-factor/resend";
// The portal's change of password (JSON {"oldPassword","newPassword"}, bearer token of a login).
inline constexpr const char* kChangePasswordPath = "/portal-api/auth/change-password";
// The same on the portal itself, for a program whose "portalapi" names the testbed (`make run`).
inline constexpr const char* kPortalChangePasswordPath = "/auth/change-password";
// The identity provider of single sign-on: authorization (redirects to the client's loopback
// address) and token resources, with PKCE (S256).
inline constexpr const char* kOAuthAuthorizePath = "/oauth2/authorize";
inline constexpr const char* kOAuthTokenPath = "/oauth2/token";
// Pages of the service's web site that the program opens in the browser: the registration and the
// password reset (whatever query follows).
inline constexpr const char* kRegisterPath = "/register";
inline constexpr const char* kPasswordResetPath = "/password/reset";
// Refusal texts of the login's captcha and two-factor checks.
inline constexpr const char* kCaptchaRequiredText = "{fd40e9ec-4626-43cd-a173-d1340f59f29b};R61";
inline constexpr const char* kCaptchaInvalidText = "{e2383ac2-7e4e-486e-9ad8-a099dc2665be}";
inline constexpr const char* kTwoFactorRequiredText = "{8c573b11-3a63-4acd-b961-e766f1dbc6e1}";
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

  // Whether `token` is the API token of an account document that a login handed out (the token
  // of the web-API resources other than the library's own, which take the session's token).
  bool api_token_known(const std::string& token) const { return api_accounts_.count(token) != 0; }

  // Control resources served elsewhere (the bridges'): asked with the name below /testbed/ for
  // names that are not this class's own; nullopt when not theirs either.
  std::function<std::optional<Answer>(const Exchange&, const std::string&)> extra_control;
  // Web-API paths that the data set does not answer (the portal's links), by their path.
  std::function<std::optional<Answer>(const Exchange&, const std::string&)> extra_route;

 private:
  Answer route(const Exchange& exchange, const std::string& path, boost::json::object& record);
  wsp::InitialData2 served_catalogue(uint16_t port) const;
  Answer login(const Exchange& exchange, boost::json::object& record);
  Answer server_events(const Exchange& exchange, boost::json::object& record);
  Answer stats(const Exchange& exchange, boost::json::object& record);
  // A page of the web site: the registration's, or the password reset's.
  Answer web_site_page(bool registration) const;
  Answer analytics(const Exchange& exchange, boost::json::object& record);
  Answer inbox(const Exchange& exchange, const std::string& path, const std::string& query);
  Answer feature_data(const Exchange& exchange, boost::json::object& record);
  Answer game_request(const Exchange& exchange, boost::json::object& record);
  Answer ping_rule(const Exchange& exchange, boost::json::object& record);
  Answer two_factor(const Exchange& exchange, bool verify, boost::json::object& record);
  Answer change_password(const Exchange& exchange, boost::json::object& record);
  Answer oauth_authorize(const std::string& query, boost::json::object& record);
  Answer oauth_token(const Exchange& exchange, boost::json::object& record);
  // The login's captcha and two-factor checks; an answer when the login stops there.
  std::optional<Answer> login_checks(const std::string& email, const std::string& hwid,
                                     const std::string* captcha_token, boost::json::object& login);
  Answer control(const Exchange& exchange, const std::string& path, const std::string& query);
  void apply_faults(uint16_t port, const std::string& path, Answer& answer);
  void record(boost::json::object entry);
  // The account document of a successful login, its API token registered with what the
  // account's requests must report of it.
  std::string account_document_of_login();
  // The API token that `header` carries behind `prefix`; empty when it carries no known one.
  std::string api_token_in(const Exchange& exchange, const char* header, const char* prefix) const;

  Dataset dataset_;
  const RsaKeyPair& key_pair_;
  std::vector<Fault> faults_;
  std::vector<std::string> records_;
  std::ofstream record_file_;
  // The session tokens of the logins (the library's authentication tokens).
  std::set<std::string> tokens_;
  // The accounts by the API token of the document their login carried: what the analytics'
  // batches must name of them.
  struct ApiAccount {
    int64_t client_id = 0;
    std::string plan_label;
    std::string country_code;
  };
  std::map<std::string, ApiAccount> api_accounts_;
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
  // The update-signing pair, made at its first use: most runs never offer an update, and a
  // 2,048-bit pair takes a few hundred milliseconds of CPU to make.
  const RsaKeyPair& update_key();
  std::unique_ptr<RsaKeyPair> update_key_;
  // The banner configuration's results.
  boost::json::array banners_;
  // The survey list document as served.
  std::string ipfix_answer_ = "[]";
  std::string surveys_ = R"({"data":{"results":[],"page":1,"page_size":20,"row_count":0}})";
  // Answers of the usage-event batches by their batch id.
  std::map<std::string, std::string> analytics_batches_;
  // Refusals that the next logins get, in order: HTTP status and body (the refusal text).
  struct LoginRefusal {
    int status = 401;
    std::string text;
  };
  std::vector<LoginRefusal> login_refusals_;
  // Members laid over the data set's account document (a JSON object), or a text that replaces
  // it when it is none; empty: the data set's document alone.
  std::string account_document_;
  // The ISP contract the login answers report (none while the name is empty).
  std::string isp_contract_name_;
  std::string isp_contract_image_;
  // The captcha check: on until a login brings a token of the set (each used once); a login with
  // another token is refused as invalid.
  bool captcha_required_ = false;
  std::set<std::string> captcha_tokens_;
  // The two-factor check: a login of a machine (e-mail and hardware id) not yet trusted is
  // refused and gets a code; the code trusts the machine.
  bool two_factor_required_ = false;
  std::set<std::string> trusted_machines_;
  std::string two_factor_code_;
  // The identity provider: codes it issued (with their PKCE challenge) and how it answers
  // authorizations ("grant", "deny", "silent", "wrong_state", "token_error").
  struct OAuthCode {
    std::string challenge;
    std::string client_id;
  };
  std::map<std::string, OAuthCode> oauth_codes_;
  std::string oauth_mode_ = "grant";
  int two_factor_sent_ = 0;
  bool two_factor_cooldown_ = false;
  bool two_factor_expired_ = false;
  // The body the ping-rule resource answers with; empty: the data set's rule as "pingRule".
  std::string ping_rule_body_;
};

}  // namespace velquor_testbed
