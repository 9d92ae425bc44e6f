/*
 * Plays the web service for a client under test: handle takes one parsed request and returns the
 * answer to send. Paths under the control prefix go to control, which changes the state that later
 * answers are built from. Other paths go to route, then through apply_faults, and end as one JSON
 * line in the request record. A login hands out the session token, the API token and the
 * initial-data link that later requests are checked against, so a login, or a token made through
 * control, comes first. This state lives in one WebApi object.
 */
#include "tools/testbed/web_api.h"

#include <boost/algorithm/string/predicate.hpp>

#include <google/protobuf/util/json_util.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <strings.h>
#include <zlib.h>

#include <boost/json.hpp>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace velquor_testbed {

namespace json = boost::json;

namespace {

// Each byte gives two lower-case digits, high half first: 0x3F becomes "3f", and random_hex(16) is
// 32 digits long. The tokens, links and codes made in this class are built from it.
std::string random_hex(size_t bytes) {
  std::string raw(bytes, '\0');
  RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes));
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  // The unsigned type matters: with a signed char, a byte from 0x80 up would give a negative index
  // into kDigits.
  for (unsigned char c : raw) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

// Deflate with the given window bits: 15 + 16 gzip, 15 zlib wrapper, -15 none.
std::string compress(const std::string& data, int window_bits) {
  // Zeroed because deflateInit2 reads the allocator fields; null there selects zlib's own
  // allocator.
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, window_bits, 8,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2 failed");
  }
  // deflateBound gives the largest output for these settings, so the single Z_FINISH call below
  // has room for everything. It needs the initialised stream, hence its place after deflateInit2.
  std::string out(deflateBound(&stream, data.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  // Tested only after deflateEnd, so the stream's memory is freed on the failing path too.
  if (rc != Z_STREAM_END) throw std::runtime_error("deflate failed");
  return out;
}

std::string gzip(const std::string& data) { return compress(data, 15 + 16); }

// Turns each "%XX" into its byte, so "a%20b" becomes "a b". A "%" with fewer than two characters
// behind it is copied as it stands, and a "+" stays a plus; turning that into a space is left to
// form_decode.
std::string percent_decode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// "application/x-www-form-urlencoded" decoding of one value.
std::string form_decode(std::string text) {
  // The plus signs are replaced before the percent decoding, so that a real plus sent as "%2B"
  // survives: "a+b%2Bc" gives "a b+c". In the other order both would end as spaces.
  for (char& c : text) {
    if (c == '+') c = ' ';
  }
  return percent_decode(text);
}

// The S256 transformation of PKCE: SHA-256 of the verifier in the URL alphabet of base64, without
// "=" padding. oauth_token compares the result with the challenge that the client sent to
// oauth_authorize.
std::string base64url_sha256(const std::string& text) {
  unsigned char hash[32];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), hash, &size, EVP_sha256(), nullptr);
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  unsigned value = 0;
  int bits = 0;
  for (unsigned i = 0; i < size; ++i) {
    // New bits enter at the low end and characters are taken from the top of what is pending. Used
    // bits are not cleared: "& 63" masks them, and they finally shift out of the unsigned value.
    value = (value << 8) | hash[i];
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out += kAlphabet[(value >> bits) & 63];
    }
  }
  // 32 bytes are 256 bits: 42 characters take 252 of them, and the 4 left over are shifted up by 2
  // zero bits to form the 43rd.
  if (bits > 0) out += kAlphabet[(value << (6 - bits)) & 63];
  return out;
}

// Field names compare without regard to case. The first header of that name wins, and an absent
// header looks the same as an empty one, so callers that require a header test for an empty text.
std::string header_value(const Exchange& exchange, const char* name) {
  for (const auto& [field, value] : exchange.headers) {
    if (strcasecmp(field.c_str(), name) == 0) return value;
  }
  return {};
}

// Whether `path` matches the fault's pattern, in which each "*" stands for any run of
// characters ("*", "/prefix*", "*sso*"); a pattern without one is the whole path.
bool path_matches(const std::string& pattern, const std::string& path) {
  // Greedy matching with one step back: `star` is the last "*" met and `resume` the place in the
  // path where its run ends for now. On a mismatch that run grows by one character and the rest of
  // the pattern is tried again. With "*ab" and "aab", the "b" fails at the second "a", the run
  // becomes "a", and "ab" then matches.
  size_t p = 0, s = 0, star = std::string::npos, resume = 0;
  while (s < path.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = s;
    } else if (p < pattern.size() && pattern[p] == path[s]) {
      ++p;
      ++s;
    } else if (star != std::string::npos) {
      p = star + 1;
      s = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The path is used up here, so only stars, which may stand for nothing, can be left in the
  // pattern of a match.
  return p == pattern.size();
}

}  // namespace

// Made at the first use and then kept, so a run without updates does not pay for the key
// generation. The "update" control signs with this key and "update-key" publishes its public half;
// they agree whichever is called first.
const RsaKeyPair& WebApi::update_key() {
  if (!update_key_) update_key_ = std::make_unique<RsaKeyPair>();
  return *update_key_;
}

// Turns the data set's JSON texts into the arrays that are served later. An empty text leaves its
// member as it was initialised, while a text that does not parse, or is no array where one is
// expected, throws, so a broken data set stops the testbed at start.
WebApi::WebApi(Dataset dataset, const RsaKeyPair& key_pair, std::string record_path)
    : dataset_(std::move(dataset)), key_pair_(key_pair) {
  if (!record_path.empty()) {
    // Opened for appending, so lines from earlier runs stay in the file.
    record_file_.open(record_path, std::ios::app);
    if (!record_file_) throw std::runtime_error("cannot open record file " + record_path);
  }
  if (!dataset_.inbox_messages.empty()) {
    inbox_messages_ = json::parse(dataset_.inbox_messages).as_array();
    // Taken once, so that all messages are dated from the same moment.
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    for (json::value& message : inbox_messages_) {
      if (!message.is_object()) throw std::runtime_error("every inbox message must be an object");
      json::object& fields = message.as_object();
      const json::value* days = fields.if_contains("first_published_days_ago");
      // A message without a relative age keeps whatever date it already has.
      if (days == nullptr) continue;
      // A data set gives ages instead of dates so that its messages do not grow old: 2 days ago is
      // now - 172800 seconds. The value is read here because `days` points into the object and
      // dangles after the erase below.
      const std::time_t at = static_cast<std::time_t>(now - json::value_to<int64_t>(*days) * 86400);
      std::tm utc{};
      gmtime_r(&at, &utc);
      char text[32];
      std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
      fields.erase("first_published_days_ago");
      // The same form that epoch_seconds reads back when inbox filters by date.
      fields["first_published_at"] = text;
    }
  }
  if (!dataset_.banners.empty()) banners_ = json::parse(dataset_.banners).as_array();
  if (!dataset_.remote_config.empty()) {
    remote_config_ = json::parse(dataset_.remote_config).as_array();
  }
  if (!dataset_.surveys.empty()) surveys_ = dataset_.surveys;
}

// Order matters here: route builds the normal answer, the faults change it, and only then is the
// status recorded, so the record shows what the client was sent. Control requests return early and
// are neither faulted nor recorded, which keeps a test's own calls out of its results.
Answer WebApi::handle(const Exchange& exchange) {
  const size_t question = exchange.target.find('?');
  // Without a "?" find returns npos, and substr then takes the whole target.
  const std::string path = exchange.target.substr(0, question);
  const std::string query =
      question == std::string::npos ? std::string() : exchange.target.substr(question + 1);
  if (path.rfind(kControlPrefix, 0) == 0) {
    try {
      // control parses its bodies without checking for errors; whatever it throws for bad JSON, a
      // missing member or a wrong type becomes a 400 with the exception's text.
      return control(exchange, path, query);
    } catch (const std::exception& e) {
      return text_answer(400, e.what());
    }
  }

  // route and the handlers behind it add their own members to this same object, so one line holds
  // both the request and what the service made of it.
  json::object entry;
  entry["port"] = exchange.port;
  entry["connection"] = exchange.connection;
  entry["method"] = exchange.method;
  entry["target"] = exchange.target;
  json::array headers;
  // An array of pairs instead of an object keeps the order of the headers and any repeated ones.
  for (const auto& [name, value] : exchange.headers) headers.push_back(json::array{name, value});
  entry["headers"] = std::move(headers);
  entry["head"] = exchange.head;
  entry["body_size"] = exchange.body.size();

  Answer answer = route(exchange, path, entry);
  apply_faults(exchange.port, path, answer);
  // A usage-event batch refused by an injected status was not taken: a repeat is new.
  if (answer.status != 200 && entry.contains("analytics")) {
    // Only a batch counted just now has "analytics" in its entry; a repeat is marked
    // "analytics_repeat", so refusing a repeat does not forget the first answer. A "drop" fault
    // leaves the status at 200, and the batch then stays known, as with a service whose answer got
    // lost.
    analytics_batches_.erase(header_value(exchange, "X-Batch-Id"));
  }
  entry["status"] = answer.status;
  record(std::move(entry));
  return answer;
}

// The catalogue as served: an app's icon or a community server's thumbnail or provider logo
// written as "testbed:NAME" in the data set is this testbed's picture NAME, on the port that was
// asked.
wsp::InitialData2 WebApi::served_catalogue(uint16_t port) const {
  // Works on a copy: the address depends on the port of each request, so the data set must keep
  // its "testbed:" names.
  wsp::InitialData2 catalogue = dataset_.catalogue;
  const std::string base = "https://localhost:" + std::to_string(port) + "/testbed/picture/";
  // Other URLs pass through unchanged; only the prefix is replaced, and the picture's name follows
  // the base.
  const auto rewrite = [&base](std::string* url) {
    if (url->rfind(kTestbedPicturePrefix, 0) == 0) {
      *url = base + url->substr(std::char_traits<char>::length(kTestbedPicturePrefix));
    }
  };
  // The has_ checks here and below are needed because mutable_icon() and its like create the field
  // when it is absent, which would add empty pictures to the served catalogue.
  for (wsp::App& app : *catalogue.mutable_sorted_apps()) {
    if (app.has_icon()) rewrite(app.mutable_icon()->mutable_url());
  }
  for (wsp::CommunityServer& server : *catalogue.mutable_sorted_community_servers()) {
    if (server.has_thumb()) rewrite(server.mutable_thumb()->mutable_url());
    if (server.has_partner_logo()) rewrite(server.mutable_partner_logo()->mutable_url());
  }
  return catalogue;
}

// Tests path and method together, and the first match answers; a known path with another method
// therefore runs on to the 404 at the end. `record` is the request's log entry, which handlers
// fill before they refuse, so that refused requests can be examined as well.
Answer WebApi::route(const Exchange& exchange, const std::string& path, json::object& record) {
  if (path == kPingPath && exchange.method == "GET") {
    Answer answer = text_answer(200, kPongText);
    // A data set without a content version sends no such header at all, rather than an empty one.
    if (!dataset_.content_version.empty()) {
      answer.headers.emplace_back("content-vqxversion", dataset_.content_version);
    }
    return answer;
  }
  if (path == kPublicKeyPath && exchange.method == "GET") {
    return text_answer(200, key_pair_.public_key_pem());
  }
  if (path == kLoginPath && exchange.method == "POST") return login(exchange, record);
  if (path.rfind(kInitialDataPrefix, 0) == 0 && exchange.method == "GET") {
    // Only links handed out by a login of this run are known. A link is not used up, so the same
    // one can be fetched again.
    if (initial_data_links_.count(path) == 0) return text_answer(404, "Unknown initial data link");
    return binary_answer(gzip(served_catalogue(exchange.port).SerializeAsString()));
  }
  if (path == kRemotePingsPath && exchange.method == "GET") {
    return binary_answer(gzip(dataset_.remote_pings.SerializeAsString()));
  }
  if (path == kServerEventsPath && exchange.method == "POST") {
    return server_events(exchange, record);
  }
  if (path == kStatsPath && exchange.method == "GET") return stats(exchange, record);
  if (path == kAnalyticsPath && exchange.method == "POST") return analytics(exchange, record);
  if (path == kCheckUpdatePath && exchange.method == "GET") {
    // The update resource takes no token; it asks for the client header and for three query values
    // that must not be empty.
    if (header_value(exchange, "X-Client-Kind") != "desktop") {
      return text_answer(400, "client header missing");
    }
    const size_t question = exchange.target.find('?');
    const std::string query =
        question == std::string::npos ? "" : exchange.target.substr(question + 1);
    if (query_value(query, "os").empty() || query_value(query, "version").empty() ||
        query_value(query, "nocache").empty()) {
      return text_answer(400, "os, version and nocache expected");
    }
    wsp::UpdateResponse response;
    // With no update offered the message keeps its fields unset and serialises to an empty body,
    // which a client has to read as "nothing new".
    if (!update_url_.empty()) {
      response.set_version(update_version_);
      response.set_url(update_url_);
    }
    return binary_answer(response.SerializeAsString());
  }
  if (path == kBannersPath && exchange.method == "GET") {
    // The account's API token as the whole value.
    if (api_token_in(exchange, "Authorization", "").empty()) {
      return text_answer(401, "unknown API token");
    }
    // The inner braces hold one key and its value, so Boost.JSON makes an object of them:
    // {"data":{"results":[...]}}.
    return json_answer(200, json::serialize(json::object{{"data", {{"results", banners_}}}}));
  }
  if (path == kSurveysPath && exchange.method == "GET") {
    if (api_token_in(exchange, "Authorization", "").empty()) {
      return text_answer(401, "unknown API token");
    }
    return json_answer(200, surveys_);
  }
  if (path == kRemoteConfigPath && exchange.method == "GET") {
    // Both headers have to match exactly in their values; no token is involved.
    if (header_value(exchange, "X-Client-Kind") != "desktop" ||
        header_value(exchange, "X-Config-Scope") != "windows-client") {
      return text_answer(400, "client headers missing");
    }
    return json_answer(200, json::serialize(json::object{{"data", remote_config_}}));
  }
  // One handler serves the list, single messages and the withdrawn ids, and tells them apart by
  // the path.
  if ((path == kInboxInactivePath || path.rfind(kInboxListPath, 0) == 0) &&
      exchange.method == "GET") {
    const size_t question = exchange.target.find('?');
    return inbox(exchange, path,
                 question == std::string::npos ? "" : exchange.target.substr(question + 1));
  }
  if (path == kFeatureDataPath && exchange.method == "GET") return feature_data(exchange, record);
  if (path == kGameRequestsPath && exchange.method == "POST") return game_request(exchange, record);
  if (path == kPingRulePath && exchange.method == "POST") return ping_rule(exchange, record);
  if (path.rfind(kEventPathPrefix, 0) == 0 && exchange.method == "POST") {
    // The rest of the path names the kind of event. A kind outside these four gets a 404, so a
    // misspelt name shows up in a test instead of being swallowed.
    const std::string kind = path.substr(std::char_traits<char>::length(kEventPathPrefix));
    if (kind != "AppConnReport" && kind != "UserPingsReport" && kind != "Error" &&
        kind != "SurveyEvent") {
      return text_answer(404, "Not found");
    }
    json::error_code error;
    json::value body = json::parse(exchange.body, error);
    if (error || !body.is_object()) return text_answer(400, "the body is no JSON object");
    // The body is kept in parsed form, so a test reads its members straight from the record.
    record["event"] = std::move(body);
    return json_answer(200, "{}");
  }
  if (path == kIpfixPath && exchange.method == "GET") {
    // Recorded before the check, so the header of a refused request can be seen too.
    record["authorization"] = header_value(exchange, "Authorization");
    if (api_token_in(exchange, "Authorization", "Bearer ").empty()) {
      return text_answer(401, "unknown API token");
    }
    return json_answer(200, ipfix_answer_);
  }
  if (path == kPingMonitorReportPath && exchange.method == "POST") {
    // Stored as raw text and never parsed: any body is accepted.
    record["body"] = exchange.body;
    return json_answer(200, "{}");
  }
  if (path == kPublicIpPath && exchange.method == "GET") {
    // The client's address as this server sees it is both recorded and sent back; the location
    // fields are fixed.
    record["peer"] = exchange.peer_address;
    json::object seen{{"ip", exchange.peer_address}, {"region", "Testbed Region"},
                      {"countryCode", "TB"},         {"country", "Testbed Country"},
                      {"city", "Testbed City"},      {"asn", "AS64500"},
                      {"isp", "Testbed ISP"}};
    return json_answer(200, json::serialize(seen));
  }
  if ((path == kRegisterPath || path == kPasswordResetPath) && exchange.method == "GET") {
    return web_site_page(path == kRegisterPath);
  }
  if (path == kOAuthAuthorizePath && exchange.method == "GET") {
    const size_t question = exchange.target.find('?');
    return oauth_authorize(
        question == std::string::npos ? std::string() : exchange.target.substr(question + 1),
        record);
  }
  if (path == kOAuthTokenPath && exchange.method == "POST") return oauth_token(exchange, record);
  if ((path == kChangePasswordPath || path == kPortalChangePasswordPath) &&
      exchange.method == "POST") {
    return change_password(exchange, record);
  }
  if (path == kTwoFactorVerifyPath && exchange.method == "POST") {
    return two_factor(exchange, true, record);
  }
  if (path == kTwoFactorResendPath && exchange.method == "POST") {
    return two_factor(exchange, false, record);
  }
  // The hook comes after the built-in resources, so it can add paths but cannot replace a request
  // handled above. An empty result from it falls through to the 404.
  if (extra_route) {
    if (auto answer = extra_route(exchange, path)) return std::move(*answer);
  }
  return text_answer(404, "Not found");
}

Answer WebApi::web_site_page(bool registration) const {
  const std::string title = registration ? "Create an account" : "Reset the password of an account";
  const std::string text =
      registration
          ? "This is the testbed's stand-in for the registration page of the service's web site: "
            "no account is made here. Log in with the testbed's demo account."
          : "This is the testbed's stand-in for the password reset page of the service's web "
            "site: no e-mail is sent. The testbed's demo account keeps its password.";
  return typed_answer(
      200,
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Velquor testbed: " + title +
          "</title></head>\n<body><h1>" + title + "</h1><p>" + text + "</p></body></html>\n",
      "text/html; charset=utf-8");
}

// Serves the statistics only to a request that carries each header listed in the data set. Names
// compare without regard to case, values exactly, and a repeated header is judged by its first
// occurrence. The first one that fails is named in the record and in the answer.
Answer WebApi::stats(const Exchange& exchange, json::object& record) {
  if (!dataset_.stats) return text_answer(404, "No statistics in this data set");
  for (const auto& [name, value] : dataset_.stats->headers) {
    const auto given = std::find_if(
        exchange.headers.begin(), exchange.headers.end(),
        [&name = name](const auto& header) { return boost::iequals(header.first, name); });
    if (given == exchange.headers.end() || given->second != value) {
      record["stats_refused"] = name;
      return text_answer(403, "Missing or wrong statistics header " + name);
    }
  }
  record["stats_served"] = true;
  return json_answer(200, dataset_.stats->body);
}

// Runs in stages: log the request's fields, apply a queued refusal, check the credentials by
// method, run the captcha and two-factor checks, and only then hand out tokens. Nothing is added
// to the known tokens or links before the last stage, so a stopped login leaves no session behind.
Answer WebApi::login(const Exchange& exchange, json::object& record) {
  wsp::AuthRequest request;
  if (!request.ParseFromString(exchange.body)) return text_answer(400, "malformed AuthRequest");
  json::object login;
  login["email"] = request.email();
  login["auth_method"] = static_cast<int>(request.auth_method());
  login["has_auth_method"] = request.has_auth_method();
  login["has_ping_rule_request"] = request.has_ping_rule_request();
  if (request.has_ping_rule_request()) {
    const auto& rule = request.ping_rule_request();
    // Null stands for a field that was not sent, so a test can tell it from one sent as zero or
    // false. The optional fields below are logged in the same way.
    login["ping_rule_request_os"] =
        rule.has_os() ? json::value(static_cast<int>(rule.os())) : json::value(nullptr);
    login["ping_rule_request_is_mobile_isp"] =
        rule.has_is_mobile_isp() ? json::value(rule.is_mobile_isp()) : json::value(nullptr);
  }
  login["hwid"] = request.hwid();
  login["hwid2"] = request.hwid2();
  login["language"] = request.language();
  login["client_version"] = request.client_version();
  login["os_version"] = request.os_version();
  login["antivirus"] = request.antivirus();
  login["firewall"] = request.firewall();
  login["operating_system"] = request.has_operating_system()
                                  ? json::value(static_cast<int>(request.operating_system()))
                                  : json::value(nullptr);
  login["initial_data_version"] = request.has_initial_data_version()
                                      ? json::value(request.initial_data_version())
                                      : json::value(nullptr);
  login["use_app_regions"] = request.use_app_regions();
  login["use_community_servers"] = request.use_community_servers();
  login["client_supports_proxy_server_git_branch"] =
      request.client_supports_proxy_server_git_branch();
  login["has_google_recaptcha_token"] = request.has_google_recaptcha_token();
  // For secrets only their presence is logged, not the value.
  login["has_encrypted_password"] = request.has_encrypted_password();
  login["has_google_account_credential"] = request.has_google_account_credential();
  login["has_apple_account_credential"] = request.has_apple_account_credential();
  login["apple_account_first_name"] = request.apple_account_first_name();
  login["apple_account_last_name"] = request.apple_account_last_name();
  login["has_discord_account_credential"] = request.has_discord_account_credential();
  login["has_authentication_token"] = request.has_authentication_token();

  if (!login_refusals_.empty()) {
    // A refusal asked for by a test comes before every check of the credentials.
    const LoginRefusal refusal = login_refusals_.front();
    login_refusals_.erase(login_refusals_.begin());
    login["credentials_ok"] = false;
    login["refused"] = refusal.text;
    record["login"] = std::move(login);
    return text_answer(refusal.status, refusal.text);
  }

  wsp::AuthResponse response;
  const int method = static_cast<int>(request.auth_method());
  // The three single-sign-on methods share one check. A request without a method does not enter
  // here, whatever the field's default value is.
  if (request.has_auth_method() &&
      (request.auth_method() == wsp::AuthRequest::AUTH_METHOD_GOOGLE_OAUTH ||
       request.auth_method() == wsp::AuthRequest::AUTH_METHOD_APPLE_OAUTH ||
       request.auth_method() == wsp::AuthRequest::AUTH_METHOD_DISCORD_OAUTH)) {
    const std::string& credential =
        request.auth_method() == wsp::AuthRequest::AUTH_METHOD_GOOGLE_OAUTH
            ? request.google_account_credential()
        : request.auth_method() == wsp::AuthRequest::AUTH_METHOD_APPLE_OAUTH
            ? request.apple_account_credential()
            : request.discord_account_credential();
    const auto registered = sso_credentials_.find(method);
    // A credential counts only under the method it was registered for, so a Google token sent as a
    // Discord one is refused. It stays registered after use and can log in again.
    const bool ok = !credential.empty() && registered != sso_credentials_.end() &&
                    registered->second.count(credential) != 0;
    login["credentials_ok"] = ok;
    record["login"] = std::move(login);
    if (!ok) return text_answer(401, "Incorrect email or password");
  } else if (request.auth_method() == wsp::AuthRequest::AUTH_METHOD_AUTHENTICATION_TOKEN) {
    // The session's token (the library's repeated login) or the account's API token (the
    // program's kept automatic login).
    const bool session = tokens_.count(request.authentication_token()) != 0;
    // Both kinds are looked up, but a token known as both is reported as "session".
    const bool account = api_token_known(request.authentication_token());
    const bool known = session || account;
    login["token_kind"] = session ? "session" : account ? "account" : "unknown";
    login["credentials_ok"] = known;
    record["login"] = std::move(login);
    if (!known) {
      // An unknown token is reported inside the protobuf answer, unlike a wrong password, which
      // gets a plain text refusal with status 401.
      response.set_status(wsp::AuthResponse::TOKEN_NOT_FOUND);
      return binary_answer(response.SerializeAsString());
    }
  } else {
    // Tested before the password is decrypted, so an address without "@" gets this text whatever
    // password came with it.
    if (request.email().find('@') == std::string::npos) {
      login["credentials_ok"] = false;
      record["login"] = std::move(login);
      return text_answer(400, "username invalid-email");
    }
    // Only the outcome of the check is recorded, never the password itself.
    const auto password = key_pair_.decrypt(request.encrypted_password());
    // `password` is empty when the decryption fails; it is tested before it is read, so such a
    // login ends as an ordinary wrong password.
    const bool ok = request.email() == dataset_.email && password && *password == dataset_.password;
    login["password_decrypted"] = password.has_value();
    login["credentials_ok"] = ok;
    record["login"] = std::move(login);
    if (!ok) return text_answer(401, "Incorrect email or password");
  }

  {
    // The credentials are good; the service's own checks may still stop the login.
    const std::string email =
        request.email().empty() ? dataset_.email : std::string(request.email());
    // A null pointer means that no captcha token was sent, which login_checks answers differently
    // from a wrong or empty one.
    const std::string* captcha =
        request.has_google_recaptcha_token() ? &request.google_recaptcha_token() : nullptr;
    // `login` has been moved into the record by whichever branch ran, so the later checks must add
    // to the stored object and not to the local one.
    json::object& seen = record["login"].as_object();
    if (auto stopped = login_checks(email, request.hwid(), captcha, seen)) return *stopped;
  }

  // From here the login has succeeded. Earlier tokens and links stay in their sets, so several
  // sessions can be used side by side.
  const std::string token = random_hex(16);
  const std::string link = kInitialDataPrefix + random_hex(8);
  tokens_.insert(token);
  initial_data_links_.insert(link);
  response.set_status(wsp::AuthResponse::SUCCESS);
  *response.mutable_user() = dataset_.user;
  // The account's e-mail, as the service reports it back.
  if (!response.user().has_email()) response.mutable_user()->set_email(dataset_.email);
  response.set_authentication_token(token);
  // Counts up with each successful login, which lets a test tell two sessions of one run apart.
  response.set_authentication_session_id("session-" + std::to_string(next_session_++));
  response.set_initial_data_relative_link(link);
  *response.mutable_ping_rule() = dataset_.ping_rule;
  // This call also registers the account's API token, so requests that need one can be made as
  // soon as the answer arrives.
  response.set_whmcs_http_response_body(account_document_of_login());
  // Without a contract name none of the three fields is set, and the client sees no contract at
  // all.
  if (!isp_contract_name_.empty()) {
    response.set_isp_contract__id(1);
    response.set_isp_contract__name(isp_contract_name_);
    response.set_isp_contract__image(isp_contract_image_);
  }
  return binary_answer(response.SerializeAsString());
}

// Builds the account document of a login answer and, as a side effect, registers its API token
// with the facts that usage events are checked against. Starts from the data set's document, lays
// the test's members over it, adds a token if none is there, and reads the account's facts from
// the merged result.
std::string WebApi::account_document_of_login() {
  json::error_code error;
  json::value document = json::parse(dataset_.account_document, error);
  // A data set without a usable document starts from an empty object, so the token can still be
  // added.
  if (error || !document.is_object()) document = json::object();
  if (!account_document_.empty()) {
    json::value over = json::parse(account_document_, error);
    // Not an object: the test wants the text itself, which carries no API token.
    if (error || !over.is_object()) return account_document_;
    // Replaces whole top-level members and does not merge deeper: an override of
    // {"user":{"clientId":7}} drops the data set's subscription, since that lies inside "user".
    for (const auto& [key, value] : over.as_object()) document.as_object()[key] = value;
  }
  json::object& top = document.as_object();
  // The account's own token, never the session's: the two authorise different requests.
  if (!top.contains("token")) top["token"] = "api-" + random_hex(16);

  const auto object_in = [](const json::object& parent, const char* key) -> const json::object* {
    const json::value* value = parent.if_contains(key);
    return value ? value->if_object() : nullptr;
  };
  const auto text_in = [](const json::object* parent, const char* key) -> std::string {
    const json::value* value = parent ? parent->if_contains(key) : nullptr;
    return value && value->is_string() ? std::string(value->as_string()) : std::string();
  };
  // These facts are taken from the document the client receives, because analytics later expects
  // the client to report the same ones.
  ApiAccount account;
  const json::object* user = object_in(top, "user");
  // The parser stores an integer as signed, as unsigned when it is too large for that, and 7.0 as
  // a double, so all three forms are read. A missing id or a text leaves the account's default.
  if (const json::value* id = user ? user->if_contains("clientId") : nullptr) {
    if (id->is_int64()) account.client_id = id->as_int64();
    if (id->is_uint64()) account.client_id = static_cast<int64_t>(id->as_uint64());
    // Accepts a double only when it is a whole number: 7.0 gives 7, while 7.5 is ignored.
    if (id->is_double() && id->as_double() == static_cast<int64_t>(id->as_double())) {
      account.client_id = static_cast<int64_t>(id->as_double());
    }
  }
  const json::object* subscription = user ? object_in(*user, "subscription") : nullptr;
  const std::string origin = text_in(subscription, "origin");
  const std::string billing_cycle = text_in(subscription, "billingCycle");
  // The first case that applies wins: an ISP contract, then an origin that begins with "prepaid",
  // then the billing cycle itself, then the free account. An origin "prepaid-card" with a cycle
  // "Monthly" therefore gives "Prepaid".
  account.plan_label = !isp_contract_name_.empty()       ? "ISP"
                       : origin.rfind("prepaid", 0) == 0 ? "Prepaid"
                       : !billing_cycle.empty()          ? billing_cycle
                                                         : "Free Account";
  account.country_code = dataset_.user.country_code();
  const std::string token = text_in(&top, "token");
  // A "token" member that is no text reads as empty and is not registered; the document is still
  // served with it.
  if (!token.empty()) api_accounts_[token] = std::move(account);
  return json::serialize(document);
}

// Returns the token found behind `prefix` in the header when it is a known API token, otherwise an
// empty text. Callers need only one test for a missing header, a wrong scheme and an unknown
// token. An empty prefix takes the whole value.
std::string WebApi::api_token_in(const Exchange& exchange, const char* header,
                                 const char* prefix) const {
  const std::string value = header_value(exchange, header);
  const size_t length = std::char_traits<char>::length(prefix);
  // Also catches a value shorter than the prefix, so the substr below stays in range. With "Bearer
  // " the length is 7, and "Bearer api-12" leaves "api-12". The comparison heeds upper and lower
  // case.
  if (value.compare(0, length, prefix) != 0) return {};
  std::string token = value.substr(length);
  return api_token_known(token) ? token : std::string();
}

// Runs after the credentials were accepted. Returns the answer that stops the login, or nothing to
// let it go on, and notes in `login` which check was met. The captcha comes first, so with both
// switched on the client solves it before a code is sent.
std::optional<Answer> WebApi::login_checks(const std::string& email, const std::string& hwid,
                                           const std::string* captcha_token, json::object& login) {
  if (captcha_required_) {
    if (!captcha_token) {
      login["captcha"] = "required";
      return text_answer(401, kCaptchaRequiredText);
    }
    // Removing the token is the test at the same time: erase returns 0 for an unknown one, and a
    // valid one cannot be used twice.
    if (captcha_tokens_.erase(*captcha_token) == 0) {
      login["captcha"] = "invalid";
      return text_answer(401, kCaptchaInvalidText);
    }
    login["captcha"] = "passed";
    // One solved captcha switches the check off. A login that is then stopped for its two-factor
    // code can be repeated without a second captcha, until a test turns the check on again.
    captcha_required_ = false;
  }
  // Trust belongs to the pair of e-mail and machine id. two_factor inserts the same "email|hwid"
  // text, so both places must build it alike.
  if (two_factor_required_ && trusted_machines_.count(email + "|" + hwid) == 0) {
    login["two_factor"] = "required";
    // Three random bytes give a number from 0 to 16777215; the remainder plus 100000 lies between
    // 100000 and 999999, so the code has six digits. For "0dbba0", which is 900000, the remainder
    // is 0 and the code 100000. The new code replaces the one sent before.
    two_factor_code_ = std::to_string(100000 + (std::stoul(random_hex(3), nullptr, 16) % 900000));
    two_factor_expired_ = false;
    ++two_factor_sent_;
    return text_answer(401, kTwoFactorRequiredText);
  }
  return std::nullopt;
}

// Serves both two-factor resources: with `verify` the code is checked, without it a new one is
// made. Both need the e-mail and the machine id, and both work on the one pending code that
// login_checks left behind.
Answer WebApi::two_factor(const Exchange& exchange, bool verify, json::object& record) {
  json::value body;
  try {
    body = json::parse(exchange.body);
  } catch (const std::exception&) {
    return text_answer(400, "malformed two-factor request");
  }
  const json::object* request = body.if_object();
  // A missing member, one that is no text, and a body that is no object all read as an empty text,
  // which the checks below then refuse.
  auto text_of = [request](const char* key) -> std::string {
    const json::value* value = request ? request->if_contains(key) : nullptr;
    return value && value->is_string() ? std::string(value->as_string()) : std::string();
  };
  const std::string email = text_of("email");
  const std::string hwid = text_of("hwid");
  if (email.empty() || hwid.empty()) return text_answer(400, "email and hwid are required");
  json::object seen{{"email", email}, {"hwid", hwid}};
  // A refused code or resend is answered with status 200 and the reason in "error_code"; only an
  // unusable request gets a 400.
  auto failure = [](const char* code) {
    return json_answer(200,
                       json::serialize(json::object{{"success", false}, {"error_code", code}}));
  };
  Answer answer;
  if (verify) {
    seen["code"] = text_of("code");
    // Tested before the code is compared, so after expiry even the right code is refused. An empty
    // code means that none was sent yet or that the last one was already used.
    if (two_factor_code_.empty() || two_factor_expired_) {
      answer = failure("challenge_expired");
    } else if (text_of("code") != two_factor_code_) {
      // The pending code stays valid after a wrong attempt, so the client may try again.
      answer = failure("invalid_code");
    } else {
      // The next login from this machine passes login_checks. Clearing the code makes it good for
      // one use only.
      trusted_machines_.insert(email + "|" + hwid);
      two_factor_code_.clear();
      answer = json_answer(200, R"({"success":true})");
    }
    record["two_factor_verify"] = std::move(seen);
  } else {
    // A resend refused for the cooldown leaves the earlier code as it was, and that one can still
    // be verified.
    if (two_factor_cooldown_) {
      answer = failure("cooldown");
    } else {
      two_factor_code_ = std::to_string(100000 + (std::stoul(random_hex(3), nullptr, 16) % 900000));
      // A fresh code also ends an expiry that a test had set, which gives the client a way out of
      // "challenge_expired".
      two_factor_expired_ = false;
      ++two_factor_sent_;
      answer = json_answer(200, R"({"success":true})");
    }
    record["two_factor_resend"] = std::move(seen);
  }
  return answer;
}

// The first half of the authorization-code flow: it grants without asking a user and sends the
// browser back to the client with a code. The code keeps the challenge, which oauth_token needs to
// check the verifier.
Answer WebApi::oauth_authorize(const std::string& query, json::object& record) {
  const std::string redirect = percent_decode(query_value(query, "redirect_uri"));
  const std::string state = percent_decode(query_value(query, "state"));
  const std::string challenge = percent_decode(query_value(query, "code_challenge"));
  const std::string client_id = percent_decode(query_value(query, "client_id"));
  // Recorded before the checks, so a request without a redirect address can be examined too. State
  // and challenge are noted only as present or absent.
  record["oauth_authorize"] =
      json::object{{"client_id", client_id},
                   {"redirect_uri", redirect},
                   {"response_type", query_value(query, "response_type")},
                   {"has_state", !state.empty()},
                   {"has_code_challenge", !challenge.empty()},
                   {"code_challenge_method", query_value(query, "code_challenge_method")},
                   {"mode", oauth_mode_}};
  if (redirect.empty()) return text_answer(400, "redirect_uri is required");
  // No redirect at all: the client is left waiting, as when a user never finishes the page.
  if (oauth_mode_ == "silent") return typed_answer(200, "<html>Signing in...</html>", "text/html");
  // A redirect address that already has a query is continued with "&", so its own parameters are
  // kept.
  std::string location = redirect + (redirect.find('?') == std::string::npos ? "?" : "&");
  if (oauth_mode_ == "deny") {
    location += "error=access_denied&state=" + state;
  } else {
    const std::string code = "code-" + random_hex(12);
    // Also runs in the modes "wrong_state" and "token_error". The first spoils only the state, the
    // second makes oauth_token refuse a code that is otherwise good.
    oauth_codes_[code] = OAuthCode{challenge, client_id};
    // "forged" takes the place of the client's state, which a client has to notice and reject.
    location += "code=" + code + "&state=" + (oauth_mode_ == "wrong_state" ? "forged" : state);
  }
  Answer answer = typed_answer(302, "", "text/plain");
  answer.headers.emplace_back("Location", location);
  return answer;
}

// The second half of the flow: trades a code and its verifier for an access token, which then
// works as a single-sign-on credential in login.
Answer WebApi::oauth_token(const Exchange& exchange, json::object& record) {
  std::map<std::string, std::string> form;
  size_t start = 0;
  while (start < exchange.body.size()) {
    size_t end = exchange.body.find('&', start);
    if (end == std::string::npos) end = exchange.body.size();
    const std::string pair = exchange.body.substr(start, end - start);
    const size_t eq = pair.find('=');
    // A pair without "=" becomes a name with an empty value: "a=1&b" gives "1" for a and an empty
    // text for b. substr with npos takes the whole pair as the name.
    form[form_decode(pair.substr(0, eq))] =
        eq == std::string::npos ? std::string() : form_decode(pair.substr(eq + 1));
    start = end + 1;
  }
  // form[] adds an empty entry for a field that was not sent, so missing and empty fields are
  // treated alike. An empty code is not found, because issued codes begin with "code-".
  const auto found = oauth_codes_.find(form["code"]);
  const bool code_known = found != oauth_codes_.end();
  // code_known comes first because `found` must not be read when the search failed. An empty
  // verifier is refused without being hashed.
  const bool verifier_ok = code_known && !form["code_verifier"].empty() &&
                           base64url_sha256(form["code_verifier"]) == found->second.challenge;
  record["oauth_token"] = json::object{{"grant_type", form["grant_type"]},
                                       {"code_known", code_known},
                                       {"verifier_ok", verifier_ok},
                                       {"has_client_secret", !form["client_secret"].empty()}};
  // Done before the refusal below, so a code is used up by its first exchange even if that fails.
  // A client that retries has to start the authorization again.
  if (code_known) oauth_codes_.erase(found);
  if (oauth_mode_ == "token_error" || !verifier_ok) {
    return json_answer(400, R"({"error":"invalid_grant","error_description":"code refused"})");
  }
  // The access token logs in to the demo account with either provider.
  const std::string token = "sso-" + random_hex(16);
  // Registered under the method numbers that login looks up. An Apple credential has to come from
  // the "credential" control instead.
  sso_credentials_[wsp::AuthRequest::AUTH_METHOD_GOOGLE_OAUTH].insert(token);
  sso_credentials_[wsp::AuthRequest::AUTH_METHOD_DISCORD_OAUTH].insert(token);
  return json_answer(200,
                     json::serialize(json::object{
                         {"access_token", token}, {"token_type", "Bearer"}, {"expires_in", 3600}}));
}

// Checks in a fixed order: the API token, the shape of the body, then the old password. What was
// found is recorded in each case. A body that does not parse leaves `body` null, so both passwords
// read as missing and the request counts as malformed.
Answer WebApi::change_password(const Exchange& exchange, json::object& record) {
  const bool known = !api_token_in(exchange, "Authorization", "Bearer ").empty();
  json::object seen{{"token_known", known}};
  json::value body;
  try {
    body = json::parse(exchange.body);
  } catch (const std::exception&) {
  }
  const json::object* request = body.if_object();
  // Returns a pointer into `body`, or null when the member is missing or no text. The pointers
  // stay valid because `body` is not changed afterwards.
  auto text_of = [request](const char* key) -> const json::string* {
    const json::value* value = request ? request->if_contains(key) : nullptr;
    return value && value->is_string() ? &value->as_string() : nullptr;
  };
  const json::string* old_password = text_of("oldPassword");
  const json::string* new_password = text_of("newPassword");
  // An empty new password counts as malformed, while an empty old one is merely compared like any
  // other.
  seen["well_formed"] = old_password && new_password && !new_password->empty();
  // Only whether the old password was right is recorded, never a password.
  seen["old_password_ok"] = old_password && *old_password == dataset_.password;
  // Read out before `seen` is moved into the record, after which its members are gone.
  const bool seen_well_formed = seen["well_formed"].as_bool();
  const bool accepted = known && seen_well_formed && seen["old_password_ok"].as_bool();
  record["change_password"] = std::move(seen);
  // Both a bad token and a wrong old password give status 401; the text in "error" tells them
  // apart.
  if (!known) return json_answer(401, R"({"error":"unauthorized"})");
  if (!seen_well_formed) return json_answer(400, R"({"error":"malformed request"})");
  if (!accepted) return json_answer(401, R"({"error":"wrong password"})");
  // Takes effect at once: the next password login and the next change compare against the new one.
  dataset_.password = std::string(*new_password);
  return json_answer(201, R"({"success":true})");
}

// Answers with the rule as JSON, whereas a login carries the same data set rule as protobuf. The
// API token comes inside the body here and not in a header.
Answer WebApi::ping_rule(const Exchange& exchange, json::object& record) {
  json::value body;
  try {
    body = json::parse(exchange.body);
  } catch (const std::exception&) {
    return text_answer(400, "malformed ping rule request");
  }
  const json::object* request = body.if_object();
  const json::value* token = request ? request->if_contains("authentication_token") : nullptr;
  // The pointer tests come first, so a body that is no object ends in this refusal, and `request`
  // can be used without a test from here on.
  if (!token || !token->is_string() || !api_token_known(std::string(token->as_string()))) {
    return text_answer(401, "unknown API token");
  }
  json::object seen;
  // Only members that were sent are copied, so the record shows whether the client left one out.
  // They are noted but do not change the rule that is answered.
  for (const char* key : {"os", "is_mobile_isp"}) {
    if (const auto* value = request->if_contains(key)) seen[key] = *value;
  }
  record["ping_rule_request"] = std::move(seen);
  // A body set by a test is sent unchecked with the JSON content type, so it can also be text that
  // does not parse.
  if (!ping_rule_body_.empty()) {
    Answer answer = text_answer(200, ping_rule_body_);
    answer.headers.emplace_back("Content-Type", "application/json");
    return answer;
  }
  const wsp::PingRule& rule = dataset_.ping_rule;
  // Only fields that the data set really sets are written, so a client sees an absent field as
  // absent and not as false or 0.
  json::object out;
  if (rule.has_use_icmp()) out["useIcmp"] = rule.use_icmp();
  if (rule.has_use_tcp()) out["useTcp"] = rule.use_tcp();
  if (rule.has_use_udp()) out["useUdp"] = rule.use_udp();
  if (rule.has_use_ipv4()) out["useIpv4"] = rule.use_ipv4();
  if (rule.has_use_ipv6()) out["useIpv6"] = rule.use_ipv6();
  if (rule.has_ping_only_bridges_in_fs_continent()) {
    out["pingOnlyBridgesInFsContinent"] = rule.ping_only_bridges_in_fs_continent();
  }
  if (rule.has_rate_limit()) out["rateLimit"] = rule.rate_limit();
  if (rule.has_threads_min()) out["threadsMin"] = rule.threads_min();
  if (rule.has_threads_max()) out["threadsMax"] = rule.threads_max();
  Answer answer = text_answer(200, json::serialize(json::object{{"pingRule", std::move(out)}}));
  answer.headers.emplace_back("Content-Type", "application/json");
  return answer;
}

// Hands out the queued server events, one response per request. When the queue is empty a known
// client gets an empty response, so it can go on polling.
Answer WebApi::server_events(const Exchange& exchange, json::object& record) {
  wsp::ServerEventRequest request;
  if (!request.ParseFromString(exchange.body)) {
    return text_answer(400, "malformed ServerEventRequest");
  }
  json::object events;
  // This resource knows the session token of a login; an API token is not accepted unless it is in
  // that set as well.
  const bool known = tokens_.count(request.authentication_token()) != 0;
  events["token_known"] = known;
  // Null marks a client that has not received an alert yet, as opposed to one that sends 0.
  if (request.has_last_received_alert_timestamp()) {
    events["last_received_alert_timestamp"] = request.last_received_alert_timestamp();
  } else {
    events["last_received_alert_timestamp"] = nullptr;
  }
  record["server_events"] = std::move(events);
  if (!known) return text_answer(401, "Unknown authentication token");
  wsp::ServerEventResponse response;
  // Taken from the queue only after the token was accepted, so a refused request does not use up
  // an event that a test has queued.
  if (!dataset_.server_events.empty()) {
    response = std::move(dataset_.server_events.front());
    dataset_.server_events.pop_front();
  }
  return binary_answer(response.SerializeAsString());
}

// A batch of usage events: {"events":[...]} with a bearer token, answered with one uuid per
// event, an empty one for an event that is no object with a "name" text and a "props" object.
// A batch id (X-Batch-Id) seen before gets the earlier answer and is not counted again.
Answer WebApi::analytics(const Exchange& exchange, json::object& record) {
  const std::string token = api_token_in(exchange, "Authorization", "Bearer ");
  if (token.empty()) return text_answer(401, "unknown API token");
  // Only the beginning is compared, so a charset after "application/json" is allowed.
  if (header_value(exchange, "Content-Type").rfind("application/json", 0) != 0) {
    return text_answer(415, "JSON expected");
  }
  boost::system::error_code error;
  json::value document = json::parse(exchange.body, error);
  if (error || !document.is_object() || !document.as_object().contains("events") ||
      !document.as_object().at("events").is_array()) {
    return text_answer(400, "a JSON object with an events array expected");
  }
  const json::array& events = document.as_object().at("events").as_array();
  // Every event names the account whose token the batch carries.
  const ApiAccount& account = api_accounts_.at(token);
  for (const json::value& event : events) {
    const json::object* object = event.if_object();
    const json::value* props_value = object ? object->if_contains("props") : nullptr;
    const json::object* props = props_value ? props_value->if_object() : nullptr;
    if (!props) continue;  // answered as a rejected event below
    const json::value* client_id = props->if_contains("client_id");
    const json::value* plan = props->if_contains("subscription_state");
    const json::value* country = props->if_contains("user_country");
    // Both numbers are compared as doubles, so an id sent as 7 or as 7.0 matches. All three fields
    // must be there; one that is missing or of another type counts as a mismatch.
    const bool same = client_id && client_id->is_number() &&
                      client_id->to_number<double>() == static_cast<double>(account.client_id) &&
                      plan && plan->is_string() && plan->as_string() == account.plan_label &&
                      country && country->is_string() &&
                      country->as_string() == account.country_code;
    if (!same) {
      // The first event that differs refuses the whole batch, and its props are recorded so that a
      // test can see which field was wrong. This happens before the batch id is looked up, so a
      // repeat has to pass the same check.
      record["analytics_user_mismatch"] = *props;
      return text_answer(400, "the batch's user fields do not match the account");
    }
  }
  // A batch that came before (a client's repeat): answered alike, its events not counted again.
  const std::string batch_id = header_value(exchange, "X-Batch-Id");
  if (!batch_id.empty()) {
    // The stored text is sent again as it was, so the uuids of a repeat equal those of the first
    // answer.
    const auto known = analytics_batches_.find(batch_id);
    if (known != analytics_batches_.end()) {
      record["analytics_repeat"] = true;
      return json_answer(200, known->second);
    }
  }
  json::array uuids;
  for (const json::value& event : events) {
    const json::object* object = event.if_object();
    const bool good = object && object->contains("name") && object->at("name").is_string() &&
                      object->contains("props") && object->at("props").is_object();
    // The answer keeps the order and number of the events. A batch of one good event and the
    // number 5 gives one uuid of 32 digits followed by an empty text.
    uuids.push_back(good ? json::value(random_hex(16)) : json::value(""));
  }
  // Set only for a batch that is counted now; handle relies on this member to take the batch back
  // when a fault changes the status.
  record["analytics"] = events;
  std::string answer = json::serialize(json::object{{"uuids", std::move(uuids)}});
  // A batch without an id cannot be recognised later and is counted each time it comes.
  if (!batch_id.empty()) analytics_batches_[batch_id] = answer;
  return json_answer(200, std::move(answer));
}

// Seconds since the epoch of "YYYY-MM-DDTHH:MM:SS..." (UTC); 0 when it does not read.
static int64_t epoch_seconds(const std::string& text) {
  std::tm time_fields{};
  std::istringstream stream(text);
  // Reads up to the seconds and ignores what follows, such as a "Z" or fractions. An offset behind
  // the time is ignored too.
  stream >> std::get_time(&time_fields, "%Y-%m-%dT%H:%M:%S");
  if (stream.fail()) return 0;
  // timegm takes the fields as UTC, where mktime would apply the machine's time zone.
  // "1970-01-02T00:00:00Z" gives 86400.
  return static_cast<int64_t>(timegm(&time_fields));
}

// The inbox of the signed-in user: GET list?platform=desktop&initial_window_days=N|&since=T,
// list/ID?platform=desktop&locale=L (the message with its locales narrowed to L), and the
// withdrawn ids. A bearer token and the client header are required.
Answer WebApi::inbox(const Exchange& exchange, const std::string& path, const std::string& query) {
  if (api_token_in(exchange, "Authorization", "Bearer ").empty() ||
      header_value(exchange, "X-Client-Kind") != "desktop") {
    return text_answer(401, "unknown API token or no client header");
  }
  if (query_value(query, "platform") != "desktop") return text_answer(400, "platform missing");
  // The list and the withdrawn ids share this envelope, {"data":{"results":[...]}}; a single
  // message is sent without it.
  auto results = [](json::value list) {
    return json_answer(200,
                       json::serialize(json::object{{"data", {{"results", std::move(list)}}}}));
  };
  if (path == kInboxInactivePath) return results(inbox_inactive_);
  if (path == kInboxListPath) {
    const std::string since = query_value(query, "since");
    const std::string window = query_value(query, "initial_window_days");
    // Exactly one of the two must be given: the comparison is true when both are there and when
    // neither is.
    if (since.empty() == window.empty()) return text_answer(400, "since or initial_window_days");
    // A window is counted back from now, 7 days being 604800 seconds, while a watermark is used as
    // the epoch second it is.
    const int64_t after =
        since.empty() ? static_cast<int64_t>(std::time(nullptr)) - std::stoll(window) * 86400
                      : std::stoll(since);
    json::array list;
    for (const json::value& message : inbox_messages_) {
      const json::value* published = message.as_object().if_contains("first_published_at");
      // A message without a readable date gets 0 and counts as published in 1970, so it falls
      // outside an ordinary window or watermark.
      const int64_t at = published && published->is_string()
                             ? epoch_seconds(std::string(published->as_string()))
                             : 0;
      // Since a watermark: strictly newer. Within a window: at or after its start.
      if (since.empty() ? at >= after : at > after) list.push_back(message);
    }
    return results(std::move(list));
  }
  // Skips the list path and the slash behind it, which leaves the id as text.
  const std::string id_text = path.substr(std::char_traits<char>::length(kInboxListPath) + 1);
  const std::string locale = query_value(query, "locale");
  for (const json::value& message : inbox_messages_) {
    const json::value* id = message.as_object().if_contains("id");
    // Compared as text, so the id must be written in its plain form: "7" finds message 7 but "07"
    // does not. Messages without a numeric id are passed over.
    if (!id || !id->is_number() || std::to_string(id->to_number<int64_t>()) != id_text) continue;
    // A copy, because the locales are cut down for this one answer and the stored message must
    // keep them all.
    json::object detail = message.as_object();
    json::array narrowed;
    if (const json::value* locales = detail.if_contains("available_locales");
        locales && locales->is_array()) {
      // Goes through all entries and does not stop at the first match; entries that are no objects
      // are left out.
      for (const json::value& entry : locales->as_array()) {
        const json::value* code =
            entry.is_object() ? entry.as_object().if_contains("locale") : nullptr;
        if (code && code->is_string() && code->as_string() == locale) narrowed.push_back(entry);
      }
    }
    // Written also when nothing matched, so a client that asks for an unknown locale gets an empty
    // array and not an error. `locales` points to the old value and must not be used after this.
    detail["available_locales"] = std::move(narrowed);
    if (!detail.contains("template_slug")) detail["template_slug"] = "default";
    return json_answer(200, json::serialize(detail));
  }
  return text_answer(404, "unknown message");
}

// Needs the session token of a login as a bearer token, unlike the inbox, which asks for an API
// token. The document is sent as it stands in the data set or as a test last set it.
Answer WebApi::feature_data(const Exchange& exchange, json::object& record) {
  const std::string authorization = header_value(exchange, "Authorization");
  const std::string bearer = "Bearer ";
  const bool known = authorization.rfind(bearer, 0) == 0 &&
                     tokens_.count(authorization.substr(bearer.size())) != 0;
  record["token_known"] = known;
  if (!known) return text_answer(401, "Unknown authentication token");
  return json_answer(200, dataset_.ping_for_games_feature_data);
}

Answer WebApi::game_request(const Exchange& exchange, json::object& record) {
  // The body as it came, so that a test sees the order of its keys.
  record["body"] = exchange.body;
  // Here the header holds nothing but the token, so the prefix is empty. The token is judged
  // before the body, so a request that is wrong in both ways gets the 401.
  const bool known = !api_token_in(exchange, "X-Api-Token", "").empty();
  record["token_known"] = known;
  if (!known) return text_answer(401, "unknown API token");
  json::error_code error;
  const json::value body = json::parse(exchange.body, error);
  if (error || !body.is_object()) return text_answer(400, "the body is no JSON object");
  return json_answer(200, "{}");
}

// The test's side of the testbed: each resource reads or changes the state that route and
// apply_faults use, and a change holds from the next request on. Bodies are parsed with calls that
// throw, and handle turns that into a 400, so only errors that deserve their own text are tested
// here.
Answer WebApi::control(const Exchange& exchange, const std::string& path,
                       const std::string& query) {
  const std::string name = path.substr(std::char_traits<char>::length(kControlPrefix));
  if (name == "requests" && exchange.method == "GET") {
    std::string lines;
    // One JSON document per line, in the order in which the requests were recorded.
    for (const auto& line : records_) lines += line + "\n";
    return text_answer(200, std::move(lines));
  }
  if (name == "ipfix" && exchange.method == "POST") {
    ipfix_answer_ = exchange.body;
    return text_answer(200, "set");
  }
  if (name == "requests/clear") {
    // Empties only the list in memory; lines already written to the record file stay there.
    records_.clear();
    return text_answer(200, "cleared");
  }
  if (name == "fault" && exchange.method == "POST") {
    // Members that are left out keep the defaults of Fault. An unknown kind is refused below, so a
    // misspelt one fails here and does not quietly do nothing.
    const json::object body_json = json::parse(exchange.body).as_object();
    Fault fault;
    if (const auto* v = body_json.if_contains("path")) fault.path = std::string(v->as_string());
    if (const auto* v = body_json.if_contains("port")) fault.port = json::value_to<uint16_t>(*v);
    if (const auto* v = body_json.if_contains("kind")) fault.kind = std::string(v->as_string());
    if (const auto* v = body_json.if_contains("count")) fault.count = json::value_to<int>(*v);
    if (const auto* v = body_json.if_contains("ms")) fault.ms = json::value_to<int>(*v);
    if (const auto* v = body_json.if_contains("status")) fault.status = json::value_to<int>(*v);
    if (const auto* v = body_json.if_contains("value")) fault.value = std::string(v->as_string());
    static const std::set<std::string> kKinds = {
        "delay",           "drop",           "close_mid", "wrong_content",
        "bad_gzip",        "truncate",       "status",    "big_header",
        "big_body",        "chunked",        "no_length", "connection_close",
        "content_version", "no_remote_pings"};
    if (fault.kind == "more_catalogue") {
      // Its value is catalogue entries as JSON: a value that is none is refused here, not served.
      wsp::InitialData2 more;
      // Parsed only as a check; the text itself is kept and parsed again each time the fault is
      // applied. A field name that the message does not know is an error as well.
      const auto parsed = google::protobuf::util::JsonStringToMessage(fault.value, &more);
      if (!parsed.ok()) return text_answer(400, "more_catalogue: " + parsed.ToString());
    } else if (kKinds.count(fault.kind) == 0) {
      return text_answer(400, "unknown fault kind " + fault.kind);
    }
    // Faults are applied in the order in which they were added, so a later one works on what an
    // earlier one has left.
    faults_.push_back(std::move(fault));
    return text_answer(200, "added");
  }
  if (name == "ping-rule" && exchange.method == "POST") {
    // The next answers of the ping-rule resource: this body as it is (empty: the data set's).
    ping_rule_body_ = exchange.body;
    return text_answer(200, "set");
  }
  if (name == "login-refusal" && exchange.method == "POST") {
    // {"text":T,"status":S,"count":N}: the next N logins (default 1) are answered with status S
    // (default 401) and the refusal text T as body.
    const json::object body_json = json::parse(exchange.body).as_object();
    LoginRefusal refusal;
    const auto* text = body_json.if_contains("text");
    if (!text || !text->is_string()) return text_answer(400, "login-refusal needs a text");
    refusal.text = std::string(text->as_string());
    if (const auto* v = body_json.if_contains("status")) refusal.status = json::value_to<int>(*v);
    int count = 1;
    if (const auto* v = body_json.if_contains("count")) count = json::value_to<int>(*v);
    // Each entry is used up by one login, and refusals queued earlier are served first. A count of
    // 0 queues nothing.
    for (int i = 0; i < count; ++i) login_refusals_.push_back(refusal);
    return text_answer(200, "queued");
  }
  if (name == "isp-contract" && exchange.method == "POST") {
    // {"name":N,"image":U}: the ISP contract of the next login answers (an empty name: none).
    const json::object body_json = json::parse(exchange.body).as_object();
    // at() makes the name compulsory. Besides the contract fields, a name that is not empty also
    // turns the account's plan into "ISP" at the next login.
    isp_contract_name_ = std::string(body_json.at("name").as_string());
    const json::value* image = body_json.if_contains("image");
    isp_contract_image_ = image && image->is_string() ? std::string(image->as_string()) : "";
    return text_answer(200, "set");
  }
  if (name == "account-password" && exchange.method == "POST") {
    // {"password":P}: the demo account's password from now on (a change through the portal sets
    // it too, also when its answer is then faulted).
    const json::object body_json = json::parse(exchange.body).as_object();
    const auto* password = body_json.if_contains("password");
    if (!password || !password->is_string())
      return text_answer(400, "account-password needs a text");
    dataset_.password = std::string(password->as_string());
    return text_answer(200, "set");
  }
  if (name == "account-document" && exchange.method == "POST") {
    // Members that the next login answers' account document (whmcs body) takes over the data
    // set's; a body that is no JSON object is served as it stands; an empty body: the data set's.
    account_document_ = exchange.body;
    return text_answer(200, "set");
  }
  if (name == "account-token" && exchange.method == "POST") {
    // An API token of a signed-in account without a login, for tests whose program parts stand
    // alone: {"client_id":N,"subscription_state":S,"user_country":C}, each optional (the data
    // set's account by default).
    ApiAccount account;
    const json::value parsed =
        exchange.body.empty() ? json::value(json::object()) : json::parse(exchange.body);
    // Refers into `parsed`, which therefore has to be a named value that outlives the reads below.
    const json::object& facts = parsed.as_object();
    {
      json::error_code error;
      const json::value document = json::parse(dataset_.account_document, error);
      const json::value* user =
          error || !document.is_object() ? nullptr : document.as_object().if_contains("user");
      const json::value* id =
          user && user->is_object() ? user->as_object().if_contains("clientId") : nullptr;
      // First the data set's account fills in the facts, then the members of the request replace
      // them one by one, so a test names only what should differ.
      if (id && id->is_number()) account.client_id = id->to_number<int64_t>();
    }
    account.plan_label = "Free Account";
    account.country_code = dataset_.user.country_code();
    if (const auto* id = facts.if_contains("client_id"))
      account.client_id = id->to_number<int64_t>();
    if (const auto* plan = facts.if_contains("subscription_state")) {
      account.plan_label = std::string(plan->as_string());
    }
    if (const auto* country = facts.if_contains("user_country")) {
      account.country_code = std::string(country->as_string());
    }
    const std::string token = "api-" + random_hex(16);
    // Registered as a login would do it, so the token passes the API-token checks and its facts
    // are the ones that analytics compares.
    api_accounts_[token] = std::move(account);
    return json_answer(200, json::serialize(json::object{{"token", token}}));
  }
  if (name == "login-challenge" && exchange.method == "POST") {
    // {"kind":"captcha"|"two_factor","on":B}: the login's captcha or two-factor check.
    const json::object body_json = json::parse(exchange.body).as_object();
    const std::string kind(body_json.at("kind").as_string());
    const json::value* on_value = body_json.if_contains("on");
    // A request that gives only the kind switches the check on.
    const bool on = !on_value || on_value->as_bool();
    if (kind == "captcha") {
      captcha_required_ = on;
    } else if (kind == "two_factor") {
      two_factor_required_ = on;
      // Switching the check off forgets the trusted machines, so switching it on again asks each
      // machine for a code. Switching it on while it is already on keeps them.
      if (!on) trusted_machines_.clear();
    } else {
      return text_answer(400, "kind must be captcha or two_factor");
    }
    return text_answer(200, "set");
  }
  if (name == "captcha-token" && exchange.method == "POST") {
    // What the captcha provider gives a solved challenge: a token the next login may carry.
    const std::string token = "captcha-" + random_hex(12);
    // Several tokens may be waiting at once; login_checks removes the one that a login uses.
    captcha_tokens_.insert(token);
    return json_answer(200, json::serialize(json::object{{"token", token}}));
  }
  if (name == "oauth" && exchange.method == "POST") {
    // {"mode":"grant"|"deny"|"silent"|"wrong_state"|"token_error"}: how the identity provider
    // answers from now on.
    const json::object body_json = json::parse(exchange.body).as_object();
    const std::string mode(body_json.at("mode").as_string());
    static const std::set<std::string> kModes = {"grant", "deny", "silent", "wrong_state",
                                                 "token_error"};
    // Checked before it is stored, so a mistyped mode leaves the earlier one in force.
    if (kModes.count(mode) == 0) return text_answer(400, "unknown mode " + mode);
    oauth_mode_ = mode;
    return text_answer(200, "set");
  }
  if (name == "two-factor" && exchange.method == "GET") {
    // The mailbox: the code last sent, how many were sent.
    return json_answer(
        200, json::serialize(json::object{{"code", two_factor_code_}, {"sent", two_factor_sent_}}));
  }
  if (name == "two-factor" && exchange.method == "POST") {
    // {"cooldown":B,"expired":B}: resends are refused as too soon; the challenge has expired.
    const json::object body_json = json::parse(exchange.body).as_object();
    // The two switches are independent, and one that is not named keeps its state. The expiry also
    // ends by itself when a new code is made; the cooldown lasts until a test lifts it.
    if (const auto* v = body_json.if_contains("cooldown")) two_factor_cooldown_ = v->as_bool();
    if (const auto* v = body_json.if_contains("expired")) two_factor_expired_ = v->as_bool();
    return text_answer(200, "set");
  }
  if (name == "faults/clear") {
    faults_.clear();
    return text_answer(200, "cleared");
  }
  if (name == "server-event" && exchange.method == "POST") {
    wsp::ServerEventResponse response;
    parse_json_message(exchange.body, &response);
    // Joins the end of the same queue that the data set has filled, so events from there are
    // served first.
    dataset_.server_events.push_back(std::move(response));
    return text_answer(200, "queued");
  }
  if (name == "feature-data" && exchange.method == "POST") {
    // Served as it stands from now on, also when it is no JSON at all.
    dataset_.ping_for_games_feature_data = exchange.body;
    return text_answer(200, "replaced");
  }
  if (name == "remote-pings" && exchange.method == "POST") {
    wsp::RemotePings3 pings;
    // Parsed into a local message, so the served pings are replaced only after the parse has
    // returned.
    parse_json_message(exchange.body, &pings);
    dataset_.remote_pings = std::move(pings);
    return text_answer(200, "replaced");
  }
  if (name == "surveys" && exchange.method == "POST") {
    // The survey list document from now on, served as given.
    surveys_ = exchange.body;
    return text_answer(200, "set");
  }
  if (name == "banners" && exchange.method == "POST") {
    // {"results":[...]}: the banner configuration from now on.
    banners_ = json::parse(exchange.body).as_object().at("results").as_array();
    return text_answer(200, "set");
  }
  if (name == "update" && exchange.method == "POST") {
    // {"version":V,"url":U,"file":NAME,"size":N,"tamper":bool}: offer an update (an empty url:
    // none). The file of N bytes is made now and signed; with tamper its signature is that of
    // other bytes.
    const json::object body_json = json::parse(exchange.body).as_object();
    auto text = [&body_json](const char* key) {
      const json::value* v = body_json.if_contains(key);
      return v ? std::string(v->as_string()) : std::string();
    };
    update_version_ = text("version");
    update_url_ = text("url");
    update_file_name_ = text("file");
    const json::value* size = body_json.if_contains("size");
    update_file_.assign(size ? json::value_to<size_t>(*size) : 0, '\0');
    for (size_t i = 0; i < update_file_.size(); ++i) {
      // A repeatable pattern, so a test can work out the expected file itself: byte 0 is 3, byte 1
      // is 10, byte 36 is 255, and byte 37 wraps from 262 to 6.
      update_file_[i] = static_cast<char>((i * 7 + 3) & 0xff);
    }
    // Signed before any tampering. The signature thus stays correct for the original bytes, and
    // flipping one bit afterwards makes file and signature disagree.
    update_signature_ = update_key().sign(update_file_);
    const json::value* tamper = body_json.if_contains("tamper");
    // An empty file has no middle byte, so it is never altered; in a file of 10 bytes byte 5
    // changes.
    if (tamper && tamper->as_bool() && !update_file_.empty())
      update_file_[update_file_.size() / 2] ^= 1;
    return text_answer(200, "offered");
  }
  if (name == "update-key" && exchange.method == "GET") {
    return text_answer(200, update_key().public_key_pem());
  }
  // Compares the full path and not `name`. Only the file offered last and its ".sig" are served;
  // any other name runs on to the resources below and, if none takes it, to the 404.
  if (path.rfind(kUpdateFilePrefix, 0) == 0 && exchange.method == "GET" &&
      !update_file_name_.empty()) {
    const std::string file = path.substr(std::char_traits<char>::length(kUpdateFilePrefix));
    if (file == update_file_name_) return binary_answer(update_file_);
    if (file == update_file_name_ + ".sig") return binary_answer(update_signature_);
  }
  if (name == "remote-config" && exchange.method == "POST") {
    // {"data":[{"key":K,"value":V},...]}: the remote configuration from now on.
    const json::object body_json = json::parse(exchange.body).as_object();
    remote_config_ = body_json.at("data").as_array();
    return text_answer(200, "set");
  }
  if (name == "inbox" && exchange.method == "POST") {
    // {"messages":[...], "inactive":[ids]}: the inbox from now on (both default to empty).
    const json::object body_json = json::parse(exchange.body).as_object();
    const json::value* messages = body_json.if_contains("messages");
    const json::value* inactive = body_json.if_contains("inactive");
    // The inbox is replaced as a whole: a request that gives only "inactive" also empties the
    // messages. Dates are taken as they are; ages in days are worked out only for the data set, at
    // start.
    inbox_messages_ = messages ? messages->as_array() : json::array();
    inbox_inactive_ = inactive ? inactive->as_array() : json::array();
    for (const json::value& message : inbox_messages_) {
      if (!message.is_object()) return text_answer(400, "every message must be an object");
    }
    return text_answer(200, "set");
  }
  if (name == "credential" && exchange.method == "POST") {
    // {"method": 1 Google | 2 Apple | 4 Discord, "credential": "..."}: a single-sign-on
    // credential that from now on logs in to the demo account.
    const json::object body_json = json::parse(exchange.body).as_object();
    const int method = json::value_to<int>(body_json.at("method"));
    // The number is the key under which login searches, so one that no single-sign-on method uses
    // would register a credential that can never match.
    if (method != wsp::AuthRequest::AUTH_METHOD_GOOGLE_OAUTH &&
        method != wsp::AuthRequest::AUTH_METHOD_APPLE_OAUTH &&
        method != wsp::AuthRequest::AUTH_METHOD_DISCORD_OAUTH) {
      return text_answer(400, "method must be 1, 2 or 4");
    }
    sso_credentials_[method].insert(std::string(body_json.at("credential").as_string()));
    return text_answer(200, "registered");
  }
  if (name == "decrypt" && exchange.method == "POST") {
    // Decrypts with the service's key and returns the plain bytes, so a test can check what the
    // client encrypted.
    const auto plain = key_pair_.decrypt(exchange.body);
    if (!plain) return text_answer(400, "does not decrypt");
    return binary_answer(*plain);
  }
  if (name == "blob") {
    // A body of `size` bytes with the framing that `mode` names: length, chunked, close, none.
    const std::string size_text = query_value(query, "size");
    const uint64_t size = size_text.empty() ? 0 : std::stoull(size_text);
    // Tested before the body is allocated; 64 MiB, or 67108864 bytes, is still allowed.
    if (size > (64u << 20)) return text_answer(400, "size too large");
    Answer answer;
    answer.body.resize(size);
    // Repeats the alphabet, so lost or shifted bytes are easy to spot: byte 25 is "z", byte 26 is
    // "a" again.
    for (uint64_t i = 0; i < size; ++i) answer.body[i] = static_cast<char>('a' + i % 26);
    const std::string mode = query_value(query, "mode");
    // A mode that is missing or unknown keeps the answer's default framing.
    if (mode == "chunked") answer.framing = Answer::Framing::kChunked;
    if (mode == "close") answer.framing = Answer::Framing::kUntilClose;
    if (mode == "none") {
      answer.framing = Answer::Framing::kNoBody;
      answer.body.clear();
    }
    if (const std::string status = query_value(query, "status"); !status.empty()) {
      answer.status = std::stoi(status);
    }
    // encoding=gzip|deflate (zlib wrapper)|raw (deflate without a wrapper): a compressed body
    // with its Content-Encoding; cut=1: half the body, then the connection closes.
    const std::string encoding = query_value(query, "encoding");
    if (encoding == "gzip" || encoding == "deflate" || encoding == "raw") {
      // Replaces the body, so the bytes sent are the compressed ones, and `size` is the length the
      // client should have after decompressing.
      answer.body = compress(answer.body, encoding == "gzip"  ? 15 + 16
                                          : encoding == "raw" ? -15
                                                              : 15);
      // The raw form is labelled "deflate" too, because both forms occur under that name and a
      // client has to cope with either.
      answer.headers.emplace_back("Content-Encoding", encoding == "gzip" ? "gzip" : "deflate");
    }
    if (query_value(query, "cut") == "1") answer.close_mid_body = true;
    if (const std::string pace = query_value(query, "pace"); !pace.empty()) {
      answer.pace = std::chrono::milliseconds(std::stoi(pace));
    }
    return answer;
  }
  if (name == "redirect") {
    // status=N&to=URL (percent-encoded): a redirect answer; without "to" no Location at all.
    Answer answer = text_answer(std::stoi(query_value(query, "status")), "moved");
    // An address that is missing and one that is empty are the same here, which lets a test send a
    // redirect that leads nowhere.
    if (const std::string to = percent_decode(query_value(query, "to")); !to.empty()) {
      answer.headers.emplace_back("Location", to);
    }
    return answer;
  }
  if (name == "echo") {
    // What arrived: method, target, headers and the body's size.
    json::array headers;
    for (const auto& [field, value] : exchange.headers)
      headers.push_back(json::array{field, value});
    return json_answer(200, json::serialize(json::object{{"method", exchange.method},
                                                         {"target", exchange.target},
                                                         {"headers", std::move(headers)},
                                                         {"body_size", exchange.body.size()}}));
  }
  // Asked last, so the hook adds control resources but cannot take over a request answered above.
  // It gets the name without the control prefix.
  if (extra_control) {
    if (auto answer = extra_control(exchange, name)) return std::move(*answer);
  }
  return text_answer(404, "Unknown control resource");
}

// Goes through the whole list and lets each matching fault change the answer in turn, so several
// can work together. The order shows in the result: "wrong_content" followed by "truncate" cuts
// the default 13 characters to 6.
void WebApi::apply_faults(uint16_t port, const std::string& path, Answer& answer) {
  for (auto it = faults_.begin(); it != faults_.end();) {
    Fault& fault = *it;
    // A fault without a port applies to all ports. Faults that do not match keep their count.
    const bool matches = path_matches(fault.path, path) && (!fault.port || *fault.port == port);
    if (!matches) {
      ++it;
      continue;
    }
    if (fault.kind == "delay") {
      // Adds up, so two delay faults of 100 and 200 ms hold the answer back for 300 ms.
      answer.delay += std::chrono::milliseconds(fault.ms);
    } else if (fault.kind == "drop") {
      answer.drop = true;
    } else if (fault.kind == "close_mid") {
      answer.close_mid_body = true;
    } else if (fault.kind == "wrong_content") {
      answer.body = fault.value.empty() ? "wrong content" : fault.value;
    } else if (fault.kind == "bad_gzip") {
      // Keep the gzip header, spoil the deflate data behind it.
      for (size_t i = 10; i < answer.body.size(); i += 3) answer.body[i] ^= 0x5A;
    } else if (fault.kind == "truncate") {
      // Cuts the body itself, so unlike "close_mid" nothing in the transfer tells the client that
      // half is missing.
      answer.body.resize(answer.body.size() / 2);
    } else if (fault.kind == "status") {
      // The body is replaced along with the status, also when the value is empty; an error status
      // thus never carries the normal content.
      answer.status = fault.status;
      answer.body = fault.value;
    } else if (fault.kind == "big_header") {
      // This kind reads `ms` as a number of bytes, with 9000 in its place when it is not positive.
      answer.padding_header_bytes = fault.ms > 0 ? static_cast<size_t>(fault.ms) : 9000;
    } else if (fault.kind == "big_body") {
      // Announces a large length but holds no body and closes the connection, so a client's size
      // limit can be tested without sending that much.
      answer.declared_length = 25165825;
      answer.body.clear();
      answer.close_mid_body = true;
    } else if (fault.kind == "chunked") {
      answer.framing = Answer::Framing::kChunked;
    } else if (fault.kind == "no_length") {
      answer.framing = Answer::Framing::kUntilClose;
    } else if (fault.kind == "connection_close") {
      answer.close_after = true;
    } else if (fault.kind == "no_remote_pings") {
      // The catalogue without its server-measured pings (meant for the initial-data link).
      wsp::InitialData2 catalogue = dataset_.catalogue;
      catalogue.clear_remote_pings3();
      answer.body = gzip(catalogue.SerializeAsString());
    } else if (fault.kind == "more_catalogue") {
      // The catalogue with the value's entries (InitialData2 as JSON) after its own: apps the
      // service serves that the client may not be able to take.
      wsp::InitialData2 catalogue = served_catalogue(port);
      wsp::InitialData2 more;
      // The value was checked when the fault was added; should it fail to parse all the same, the
      // catalogue is served without additions.
      if (google::protobuf::util::JsonStringToMessage(fault.value, &more).ok()) {
        // MergeFrom appends to repeated fields, which puts the added entries behind the
        // catalogue's own. They join after the picture names were rewritten, so their URLs must be
        // written out in full.
        catalogue.MergeFrom(more);
      }
      answer.body = gzip(catalogue.SerializeAsString());
    } else if (fault.kind == "content_version") {
      // The old header goes first, so the answer never carries two versions. With an empty value
      // nothing is put back, which gives an answer without the header.
      std::erase_if(answer.headers, [](const auto& header) {
        return strcasecmp(header.first.c_str(), "content-vqxversion") == 0;
      });
      if (!fault.value.empty()) answer.headers.emplace_back("content-vqxversion", fault.value);
    }
    // A count above 0 is the number of matching requests still to be faulted: with 2, the second
    // match brings it to 0 and removes the fault. A count that starts at 0 or below is left alone,
    // and the fault stays until faults/clear. `fault` refers into the list and must not be used
    // after the erase.
    if (fault.count > 0 && --fault.count == 0) {
      it = faults_.erase(it);
    } else {
      ++it;
    }
  }
}

// Keeps the entry twice, as a line in the optional file and in memory for the "requests" control.
// Serialised JSON escapes line breaks inside texts, so an entry always takes exactly one line.
void WebApi::record(json::object entry) {
  std::string line = json::serialize(entry);
  if (record_file_.is_open()) {
    record_file_ << line << '\n';
    // Flushed line by line, so a program that reads the file meanwhile sees the request at once,
    // and the lines survive if the testbed is killed.
    record_file_.flush();
  }
  records_.push_back(std::move(line));
}

}  // namespace velquor_testbed
