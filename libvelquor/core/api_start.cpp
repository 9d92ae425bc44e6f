// The start sequence of the API object: login, initial data, network map, background work.
#include <boost/asio/use_awaitable.hpp>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "libvelquor/api/api.h"
#include "libvelquor/api/startup_options.h"
#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/base/masked_email.h"
#include "libvelquor/core/authentication_result.h"
#include "libvelquor/core/login.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/community_server.h"
#include "libvelquor/network_map/continent.h"
#include "libvelquor/network_map/country_code.h"
#include "libvelquor/network_map/datacenter.h"
#include "libvelquor/network_map/geo_dictionary.h"
#include "libvelquor/network_map/initial_data.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/webservice/decompressor.h"
#include "libvelquor/webservice/http_request.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"
#include "libvelquor/webservice/rsa_public_key.h"
#include "libvelquor/webservice/web_service.h"

namespace libvelquor {

namespace {

namespace asio = boost::asio;
namespace wsp = Velquor_WebService_Protocol_L2;

constexpr const char* kPublicKeyTarget = "/054AEE0E-AE0B-4633-9C20-76E238EFEDDC";
constexpr uint32_t kInitialDataVersion = 2;

// The server-events poll reads the session's current token through this; it keeps the API alive
// while the poll runs.
class ApiServerEventsSource final : public ServerEventsSource {
 public:
  explicit ApiServerEventsSource(std::shared_ptr<API> api) : api_(std::move(api)) {}
  std::string get_authentication_token() const override { return api_->authentication_token; }

 private:
  std::shared_ptr<API> api_;
};

// The fields every login request carries, whatever the credentials.
wsp::AuthRequest build_common_request(const StartupOptions& options) {
  wsp::AuthRequest request;
  request.set_email(options.email);
  request.set_hwid(options.hwid);
  request.set_hwid2(options.hwid2);
  request.set_language(options.language);
  request.set_client_version(options.client_version);
  request.set_os_version(options.os_version);
  request.set_antivirus(options.antivirus);
  request.set_firewall(options.firewall);
  request.set_operating_system(wsp::OPERATING_SYSTEM_WINDOWS);
  if (!options.captcha_token.empty()) request.set_google_recaptcha_token(options.captcha_token);
  request.set_initial_data_version(kInitialDataVersion);
  request.set_use_app_regions(true);
  request.set_use_community_servers(true);
  request.set_client_supports_proxy_server_git_branch(true);
  return request;
}

// The credential fields of every kind but the plain password, which is encrypted later.
void add_credentials(const Credentials& credentials, wsp::AuthRequest& request) {
  if (const auto* encrypted = std::get_if<EncryptedPassword>(&credentials)) {
    request.set_encrypted_password(encrypted->bytes);
  } else if (const auto* google = std::get_if<GoogleCredential>(&credentials)) {
    request.set_auth_method(wsp::AuthRequest::AUTH_METHOD_GOOGLE_OAUTH);
    request.set_google_account_credential(google->credential);
  } else if (const auto* apple = std::get_if<AppleCredential>(&credentials)) {
    request.set_auth_method(wsp::AuthRequest::AUTH_METHOD_APPLE_OAUTH);
    request.set_apple_account_credential(apple->credential);
    request.set_apple_account_first_name(apple->first_name);
    request.set_apple_account_last_name(apple->last_name);
  } else if (const auto* token = std::get_if<AuthenticationToken>(&credentials)) {
    request.set_auth_method(wsp::AuthRequest::AUTH_METHOD_AUTHENTICATION_TOKEN);
    request.set_authentication_token(token->token);
  } else if (const auto* discord = std::get_if<DiscordCredential>(&credentials)) {
    request.set_auth_method(wsp::AuthRequest::AUTH_METHOD_DISCORD_OAUTH);
    request.set_discord_account_credential(discord->credential);
  }
}

bool needs_email(const Credentials& credentials) {
  return std::holds_alternative<std::monostate>(credentials) ||
         std::holds_alternative<PlainPassword>(credentials) ||
         std::holds_alternative<EncryptedPassword>(credentials);
}

// A relative link is sent as the request target: it must be a plain absolute path.
bool is_usable_link(const std::string& link) {
  if (link.empty() || link.front() != '/') return false;
  for (const char c : link) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) return false;
  }
  return true;
}

VELQUOR_TEXT_VIEW view_of(std::string_view text) { return {text.data(), text.size()}; }

void report_cities(const StartupOptions& options, const VELQUOR_INITIAL_DATA& initial_data) {
  if (options.on_city_received == nullptr) return;
  for (const CityRecord& city : initial_data.cities) {
    const std::string_view country_code(city.country_code.data(), city.country_code.size());
    const VELQUOR_CONTINENT continent = continent_from_country_code(country_code);
    if (continent == VELQUOR_CONTINENT_NONE) {
      const std::string subject =
          fmt::format("city #{} '{}' ({})", city.id, city.name,
                      std::string_view(country_code.data(), country_code[0] ? 2 : 0));
      printf_error_line("Cannot get continent for %s", subject.c_str());
      continue;
    }
    const VELQUOR_CITY record{static_cast<uint32_t>(city.id), view_of(city.name),
                              view_of(country_code), continent};
    options.on_city_received(&record, options.user_data);
  }
}

void report_datacenters(const StartupOptions& options, const VELQUOR_INITIAL_DATA& initial_data) {
  if (options.on_datacenter_count != nullptr) {
    options.on_datacenter_count(static_cast<uint64_t>(initial_data.datacenters.size()));
  }
  if (options.on_datacenter_received != nullptr) {
    std::vector<VELQUOR_DATACENTER_RANGE> pairs;
    for (const auto& [id, datacenter] : initial_data.datacenters) {
      if (!datacenter) continue;
      pairs.clear();
      const IpRangeSet& ranges = datacenter->ranges;
      pairs.reserve(ranges.size());
      for (std::size_t bucket = 0; bucket < ranges.bucket_count(); ++bucket) {
        for (const uint32_t network : ranges.networks(bucket)) {
          pairs.push_back({ranges.mask(bucket), network});
        }
      }
      VELQUOR_DATACENTER record{};
      record.id = datacenter->id.value();
      record.city_id = static_cast<uint32_t>(datacenter->city_id);
      record.pair_count = pairs.size();
      record.pairs = pairs.data();
      if (const DatacenterGamePing* ping = datacenter->game_ping.get()) {
        record.game_ping_ipv4 = ping->ipv4;
        record.game_ping_protocol = ping->protocol;
        record.game_ping_port = ping->port;
        record.game_ping_payload = ping->payload.data();
        record.game_ping_payload_size = ping->payload.size();
      }
      record.alias = view_of(datacenter->alias);
      options.on_datacenter_received(&record, options.user_data);
    }
  }
  if (options.on_datacenters_received != nullptr) {
    options.on_datacenters_received(initial_data.datacenters, options.user_data);
  }
  if (options.on_ip_groups_received != nullptr) {
    options.on_ip_groups_received(initial_data.ip_groups, options.user_data);
  }
}

// Drops every final server that the map does not hold from the applications and their regions,
// keeping the order of the rest.
void erase_unknown_final_servers(const AppMap& apps, const NetworkMap& map) {
  const auto unknown = [&map](const std::shared_ptr<FinalServer>& server) {
    return !server || !map.find_fs(server->id);
  };
  for (const auto& [id, app] : apps) {
    if (!app) continue;
    std::erase_if(app->targets.final_servers, unknown);
    for (AppRegion& region : app->regions) std::erase_if(region.targets.final_servers, unknown);
  }
}

// The login exchange; an answer that arrived but failed still goes to the program.
asio::awaitable<Error> log_in(std::shared_ptr<WebService> web_service,
                              const wsp::AuthRequest& request, const StartupOptions& options,
                              const BorrowedStopFlag& flag, AuthenticationResult& result) {
  bool answer_arrived = false;
  Error error = co_await login_exchange(std::move(web_service), request, result, flag,
                                        answer_arrived, options.user_agent);
  if (error && answer_arrived && options.on_authentication_response != nullptr) {
    options.on_authentication_response(result, options.user_data);
  }
  co_return error;
}

}  // namespace

asio::awaitable<Error> API::start(const StartupOptions& options) {
  const std::shared_ptr<API> self = shared_from_this();
  // A start over a running one would leave the earlier timer loop and server events behind.
  if (!timer_events_timer.expired()) {
    log_debug_line("Stop the previous start...");
    stop();
  }
  stop_flag = std::make_shared<std::atomic<bool>>(false);
  const BorrowedStopFlag flag(stop_flag);
  Error error;
  try {
    error = co_await run_start_sequence(options, flag);
  } catch (...) {
    stop();
    throw;
  }
  if (error) stop();
  co_return error;
}

asio::awaitable<Error> API::run_start_sequence(const StartupOptions& options,
                                               BorrowedStopFlag flag) {
  const std::shared_ptr<API> self = shared_from_this();
  if (options.hwid.empty())
    co_return Error::fixed(VELQUOR_E_USER_UNDEFINED, "HardwareID is not specified.");
  user_hwid = options.hwid;

  wsp::AuthRequest request = build_common_request(options);
  add_credentials(options.credentials, request);
  wsp::PingRuleRequest* ping_rule_request = request.mutable_ping_rule_request();
  ping_rule_request->set_os(wsp::OPERATING_SYSTEM_WINDOWS);
  ping_rule_request->set_is_mobile_isp(options.is_mobile_isp);

  if (needs_email(options.credentials)) {
    if (options.email.empty())
      co_return Error::fixed(VELQUOR_E_USER_UNDEFINED, "E-mail is not specified.");
    user_email = options.email;
  }

  web_service->on_pinged = options.on_webservices_pinged;

  if (std::holds_alternative<PlainPassword>(options.credentials)) {
    start_progress.advance_to(StartProgress::request_authentication_environment);
    auto key_request = std::make_shared<HttpRequest>(HttpRequest::GET, kPublicKeyTarget);
    VELQUOR_HTTP_CODE http_code{0};
    std::string body;
    Error sent = co_await web_service->send_http_request(key_request, http_code, body, flag,
                                                         /*send_content_version=*/false);
    if (sent) co_return Error(sent.code(), "Cannot request public key: {}", sent);
    if (http_code.code != 200) {
      co_return Error(VELQUOR_E_BAD_HTTP_RESPONSE, "Received HTTP {} instead of public key.",
                      http_code.code);
    }
    log_debug_line("[Authenticator] Data received");
    Result<RsaPublicKey> read = RsaPublicKey::from_pem(body.data(), body.size());
    if (const Error* failed = std::get_if<Error>(&read)) {
      co_return Error(failed->code(), "Cannot read public key: {}", *failed);
    }
    const auto key = std::make_shared<RsaPublicKey>(std::move(std::get<RsaPublicKey>(read)));
    if (options.on_public_key_received != nullptr) {
      options.on_public_key_received(key, options.user_data);
    }
    const auto* plain = std::get_if<PlainPassword>(&options.credentials);
    if (plain == nullptr)
      co_return Error::fixed(VELQUOR_E_USER_UNDEFINED,
                             "Plain password is not defined, nothing to encrypt.");
    EncryptedPassword encrypted;
    if (Error failed = key->encrypt(plain->password, encrypted.bytes)) co_return failed;
    if (options.on_encrypted_password_generated != nullptr) {
      options.on_encrypted_password_generated(encrypted, options.user_data);
    }
    request.set_encrypted_password(std::move(encrypted.bytes));
  }

  start_progress.advance_to(StartProgress::authentication);
  AuthenticationResult result;
  if (Error login_error = co_await log_in(web_service, request, options, flag, result)) {
    co_return login_error;
  }

  authentication_token = result.authentication_token;
  authentication_session_id = result.authentication_session_id;
  user_id = result.user_id;
  user_email = result.email;
  user_country_code = {};
  if (result.country_code.size() == 2) {
    user_country_code = {result.country_code[0], result.country_code[1]};
  }
  user_country = result.country;
  user_continent = result.continent;
  user_asn = result.asn;
  if (options.on_authentication_response != nullptr) {
    options.on_authentication_response(result, options.user_data);
  }

  log_debug_line("[WebService] Download initial data...");
  start_progress.advance_to(StartProgress::loading_initial_data);
  if (!is_usable_link(result.initial_data_relative_link)) {
    co_return Error::fixed(VELQUOR_E_PATH_UNDEFINED, "Link to initial data is not a path");
  }
  auto data_request =
      std::make_shared<HttpRequest>(HttpRequest::GET, result.initial_data_relative_link);
  StartProgress* progress = &start_progress;
  data_request->on_content_length = [progress](uint64_t length) {
    progress->on_content_length(length);
  };
  data_request->on_progress = [progress](uint64_t count) { progress->on_bytes_received(count); };
  VELQUOR_HTTP_CODE data_code{0};
  std::string compressed;
  Error download = co_await web_service->send_http_request(data_request, data_code, compressed,
                                                           flag, /*send_content_version=*/false);
  data_request->on_content_length = nullptr;
  data_request->on_progress = nullptr;
  if (download) co_return Error(download.code(), "Cannot download initial data: {}", download);
  if (data_code.code != 200) {
    co_return Error(VELQUOR_E_BAD_HTTP_RESPONSE, "Initial data response is HTTP {}: {}",
                    data_code.code, compressed);
  }

  log_debug_line("[WebService] Initial data received");
  VELQUOR_INITIAL_DATA initial_data;
  start_progress.advance_to(StartProgress::decompress_initial_data);
  {
    void* inflated = nullptr;
    size_t inflated_size = 0;
    const int code =
        decompress_gzip(compressed.data(), compressed.size(), &inflated, &inflated_size);
    if (code != VELQUOR_E_SUCCESS) {
      printf_error_line("[Decompressor] Cannot decompress: %s", velquor_error_to_string(code));
      co_return error_with_code("Cannot decompress initial data: ", code);
    }
    std::unique_ptr<void, decltype(&std::free)> owned(inflated, &std::free);
    initial_data.raw_bytes.assign(static_cast<const char*>(inflated), inflated_size);
  }
  std::string().swap(compressed);
  start_progress.advance_to(StartProgress::deserialize_initial_data);
  const VELQUOR_COUNTRY_CODE country_code =
      VELQUOR_COUNTRY_CODE::from_text(std::string_view(user_country_code.data(), 2));
  if (Error failure = deserialize_initial_data(initial_data, country_code)) {
    if (is_record_failure(failure)) {
      co_return Error(failure.code(), "Cannot deserialize initial data: {}", failure);
    }
    co_return error_with_code("Cannot deserialize initial data: ", failure.code());
  }

  auto unpacked_apps = std::make_shared<AppMap>(std::move(initial_data.apps));
  set_apps(unpacked_apps);
  start_progress.advance_to(StartProgress::unpack_geo_information);
  geo_dictionary = std::make_shared<GeoDictionary>(initial_data);
  report_cities(options, initial_data);
  report_datacenters(options, initial_data);

  start_progress.advance_to(StartProgress::unpack_applications);
  if (options.on_app_received != nullptr) {
    for (const auto& [id, app] : *unpacked_apps) options.on_app_received(app, options.user_data);
  }

  start_progress.advance_to(StartProgress::unpack_available_servers);
  Result<std::shared_ptr<NetworkMap>> built =
      NetworkMap::build(self, options, initial_data, web_service);
  if (const Error* failure = std::get_if<Error>(&built)) {
    co_return Error(failure->code(), "Cannot build network map: {}", *failure);
  }
  const std::shared_ptr<NetworkMap> map = std::move(std::get<std::shared_ptr<NetworkMap>>(built));
  network_map = map;
  map->datacenters = std::move(initial_data.datacenters);
  map->ip_groups = std::move(initial_data.ip_groups);

  log_debug_line(
      "Erase references from apps to final servers that were not included in the network map...");
  erase_unknown_final_servers(*unpacked_apps, *map);

  // Each community server's bytes were accepted with the catalogue; parsed one at a time, none
  // outlives its record.
  for (const std::string& bytes : initial_data.community_servers) {
    wsp::CommunityServer message;
    if (!message.ParseFromString(bytes)) {
      log_error_line("[CommunityServer] Cannot construct: Cannot parse protobuf message");
      continue;
    }
    Result<CommunityServer> read = community_server_from_message(message, *map);
    if (const Error* error = std::get_if<Error>(&read)) {
      log_error_fmt("[CommunityServer #{}] Cannot construct: {}", message.id(), *error);
      continue;
    }
    auto server = std::make_shared<CommunityServer>(std::move(std::get<CommunityServer>(read)));
    if (options.on_community_server_received != nullptr) {
      options.on_community_server_received(server, options.user_data);
    }
    map->community_servers.insert_or_assign(server->id, server);
  }

  start_progress.advance_to(StartProgress::completed);

  if (settings.background_routes_update.load()) {
    log_debug_line("Bridges will be pinged in background");
    (void)map->start_background_update(flag);  // a failed first cycle is retried by the timer
  }

  start_timer_events(flag);

  if (Error events = web_service->start_get_server_events(
          std::make_shared<ApiServerEventsSource>(self), flag)) {
    co_return Error(events.code(), "Cannot start getting server events: {}", events);
  }
  co_return Error::success();
}

asio::awaitable<Error> API::login_again(const StartupOptions& options) {
  const std::shared_ptr<API> self = shared_from_this();
  if (authentication_token.empty())
    co_return Error::fixed(VELQUOR_E_USER_UNDEFINED, "Auth token empty. Did login happen?");
  if (options.email != user_email) {
    // The program logs the failure: both addresses masked as it masks them.
    co_return Error(VELQUOR_E_INVALID_INPUT, "Email differs: {} - {}", masked_email(options.email),
                    masked_email(user_email));
  }
  stop_flag = std::make_shared<std::atomic<bool>>(false);
  const BorrowedStopFlag flag(stop_flag);

  wsp::AuthRequest request = build_common_request(options);
  request.set_auth_method(wsp::AuthRequest::AUTH_METHOD_AUTHENTICATION_TOKEN);
  request.set_authentication_token(authentication_token);

  AuthenticationResult result;
  if (Error error = co_await log_in(web_service, request, options, flag, result)) {
    co_return error;
  }
  authentication_token = result.authentication_token;
  authentication_session_id = result.authentication_session_id;
  if (options.on_authentication_response != nullptr) {
    options.on_authentication_response(result, options.user_data);
  }
  co_return Error::success();
}

}  // namespace libvelquor
