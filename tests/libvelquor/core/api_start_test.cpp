// The API's start and repeated login against the testbed, over real TLS on 127.0.0.1.
#include <gtest/gtest.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libvelquor/api/api.h"
#include "libvelquor/api/startup_options.h"
#include "libvelquor/core/authentication_result.h"
#include "libvelquor/core/webservice_exports.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/webservice/rsa_public_key.h"
#include "libvelquor/webservice/web_service.h"
#include "tests/libvelquor/webservice/shared_testbed.h"
#include "tests/libvelquor/webservice/test_support.h"
#include "tests/libvelquor/webservice/testbed_process.h"
#include "tests/support/test_sockets.h"

namespace {

namespace asio = boost::asio;
namespace json = boost::json;
using libvelquor::API;
using libvelquor::AuthenticationResult;
using libvelquor::Error;
using libvelquor::StartupOptions;
using velquor_test::run_until;
using velquor_test::TestbedProcess;

constexpr const char* kEmail = "demo@velquor.test";
constexpr const char* kPassword = "testbed-demo-password";
constexpr const char* kPublicKeyPath = "/054AEE0E-AE0B-4633-9C20-76E238EFEDDC";
// The endpoint ping that the first request of a start makes before it connects.
constexpr const char* kEndpointPingPath = "/7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6";
constexpr const char* kLoginPath = "/v2/client/login";
constexpr const char* kInitialDataPaths = "/v2/client/initial-data/*";
constexpr const char* kBadCredentials = "{34C75CAC-9264-465F-AE51-531B95177E64}";

// What the callbacks of the options saw; reached through the user data.
struct Seen {
  API* api = nullptr;
  std::vector<int> phases;  // start progress at each callback
  int public_keys = 0;
  std::vector<std::string> encrypted_passwords;
  std::vector<AuthenticationResult> answers;
  int cities = 0;
  std::optional<uint64_t> datacenter_count;
  int datacenters = 0;
  int datacenter_maps = 0;
  int ip_group_maps = 0;
  int apps = 0;
  int accepted_servers = 0;
  int pinged_reports = 0;

  void note_phase() {
    const int phase = api->get_start_progress().current_phase();
    if (phases.empty() || phases.back() != phase) phases.push_back(phase);
  }
};

Seen* seen_of(VELQUOR_USER_DATA data) { return static_cast<Seen*>(data.pointer); }
// on_datacenter_count carries no user data.
Seen* g_seen = nullptr;

// Starts a coroutine of the API and keeps its outcome until the test reads it.
class Pending {
 public:
  Pending(asio::io_context& context, asio::awaitable<Error> awaitable) {
    asio::co_spawn(context, std::move(awaitable),
                   [state = state_](std::exception_ptr e, Error error) {
                     state->done = true;
                     state->exception = e;
                     state->text = error.c_str();
                   });
  }
  bool done() const { return state_->done; }
  const std::string& text() const { return state_->text; }
  bool threw() const { return state_->exception != nullptr; }

 private:
  struct State {
    bool done = false;
    std::exception_ptr exception;
    std::string text;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

class ApiStartTest : public velquor_test::SharedTestbedTest {
 protected:
  void SetUp() override {
    SharedTestbedTest::SetUp();
    api_ = API::create(context_);
    point_at(testbed_->https_ports().front());
    seen_.api = api_.get();
    g_seen = &seen_;
    options_ = password_options();
  }

  void TearDown() override {
    api_->stop();
    // Let the loops see the stop; they hold the API until they end.
    run_until(
        *context_, [&] { return api_.use_count() == 1; }, std::chrono::seconds(20));
    testbed_->clear_faults();
    g_seen = nullptr;
  }

  void point_at(uint16_t port) {
    const char* hosts[] = {"localhost"};
    const uint16_t ports[] = {port};
    api_->web_service->set_endpoints_threadsafe(hosts, ports, 1);
  }

  StartupOptions password_options() {
    StartupOptions options;
    options.email = kEmail;
    options.credentials = libvelquor::PlainPassword{kPassword};
    options.hwid = "hwid-1";
    options.hwid2 = "hwid-2";
    options.language = "en";
    options.client_version = "1.2.3";
    options.os_version = "Debian 12 64-bit";
    options.user_data.pointer = &seen_;
    options.on_public_key_received = [](const std::shared_ptr<libvelquor::RsaPublicKey>& key,
                                        VELQUOR_USER_DATA data) {
      seen_of(data)->note_phase();
      if (key) ++seen_of(data)->public_keys;
    };
    options.on_encrypted_password_generated = [](const libvelquor::EncryptedPassword& password,
                                                 VELQUOR_USER_DATA data) {
      seen_of(data)->note_phase();
      seen_of(data)->encrypted_passwords.push_back(password.bytes);
    };
    options.on_authentication_response = [](const AuthenticationResult& result,
                                            VELQUOR_USER_DATA data) {
      seen_of(data)->note_phase();
      seen_of(data)->answers.push_back(result);
    };
    options.on_city_received = [](const VELQUOR_CITY* city, VELQUOR_USER_DATA data) {
      seen_of(data)->note_phase();
      EXPECT_EQ(city->country_code.size, 2u);
      EXPECT_NE(city->continent, 0);
      ++seen_of(data)->cities;
    };
    options.on_datacenter_count = [](uint64_t count) { g_seen->datacenter_count = count; };
    options.on_datacenter_received = [](const VELQUOR_DATACENTER* datacenter,
                                        VELQUOR_USER_DATA data) {
      EXPECT_TRUE(datacenter->pair_count == 0 || datacenter->pairs != nullptr);
      ++seen_of(data)->datacenters;
    };
    options.on_datacenters_received = [](const libvelquor::DatacenterMap&, VELQUOR_USER_DATA data) {
      ++seen_of(data)->datacenter_maps;
    };
    options.on_ip_groups_received = [](const libvelquor::IpGroupMap&, VELQUOR_USER_DATA data) {
      ++seen_of(data)->ip_group_maps;
    };
    options.on_app_received = [](const std::shared_ptr<libvelquor::App>& app,
                                 VELQUOR_USER_DATA data) {
      seen_of(data)->note_phase();
      if (app) ++seen_of(data)->apps;
    };
    options.on_final_server = [](const VELQUOR_FINAL_SERVER_INFO*, VELQUOR_USER_DATA data) {
      seen_of(data)->note_phase();
      ++seen_of(data)->accepted_servers;
    };
    options.on_webservices_pinged = [seen = &seen_](const libvelquor::PingedWebServices& list) {
      if (!list.empty()) ++seen->pinged_reports;
    };
    return options;
  }

  // Runs a start (or a repeated login) to its end and returns its error text, empty on success.
  std::string run(asio::awaitable<Error> awaitable) {
    Pending pending(*context_, std::move(awaitable));
    EXPECT_TRUE(run_until(
        *context_, [&] { return pending.done(); }, std::chrono::seconds(60)));
    EXPECT_FALSE(pending.threw());
    return pending.text();
  }
  std::string start() { return run(api_->start(options_)); }

  // The recorded requests whose path begins with `path`, parsed.
  std::vector<json::object> requests_to(const std::string& path) const {
    std::vector<json::object> found;
    for (const auto& line : testbed_->recorded_requests()) {
      json::object entry = json::parse(line).as_object();
      if (std::string(entry.at("target").as_string()).rfind(path, 0) == 0) {
        found.push_back(std::move(entry));
      }
    }
    return found;
  }
  json::object last_login() const {
    const auto logins = requests_to(kLoginPath);
    if (logins.empty()) return {};
    return logins.back().at("login").as_object();
  }

  // A new API object in place of the stopped one, pointed at the testbed, with nothing seen yet.
  void fresh_api() {
    api_->stop();
    api_ = API::create(context_);
    point_at(testbed_->https_ports().front());
    seen_ = Seen{};
    seen_.api = api_.get();
  }

  // The demo password encrypted with the testbed's public key.
  std::string encrypted_password() {
    const auto pem = testbed_->request("GET", kPublicKeyPath).body;
    libvelquor::RsaPublicKey key(pem.data(), pem.size());
    std::string encrypted;
    EXPECT_FALSE(key.encrypt(kPassword, encrypted));
    return encrypted;
  }

  // Single-sign-on credentials that the testbed accepts, by authentication method.
  void register_single_sign_on(const std::vector<std::pair<int, std::string>>& credentials) {
    for (const auto& [method, credential] : credentials) {
      testbed_->request(
          "POST", "/testbed/credential",
          R"({"method":)" + std::to_string(method) + R"(,"credential":")" + credential + R"("})");
    }
  }

  // Nothing of a start runs: the stop flag is set, the timer loop and the server events ended.
  void expect_nothing_running() {
    EXPECT_TRUE(api_->stop_flag->load());
    EXPECT_TRUE(run_until(*context_, [&] {
      return api_->timer_events_timer.expired() && api_->web_service->server_events_timer.expired();
    }));
  }

  void expect_started() {
    EXPECT_TRUE(api_->get_nullable_network_map());
    EXPECT_TRUE(api_->get_nullable_apps());
    EXPECT_FALSE(api_->stop_flag->load());
    EXPECT_FALSE(api_->timer_events_timer.expired());
    EXPECT_FALSE(api_->web_service->server_events_timer.expired());
    EXPECT_EQ(api_->get_start_progress().get().text, "Completed");
  }

  velquor_test::LogCapture log_;
  std::shared_ptr<asio::io_context> context_ = std::make_shared<asio::io_context>();
  std::shared_ptr<API> api_;
  Seen seen_;
  StartupOptions options_;
};

TEST_F(ApiStartTest, PasswordStartBringsEverythingUp) {
  ASSERT_EQ(start(), "");
  expect_started();

  // The user's data of the login answer.
  EXPECT_FALSE(api_->get_authentication_token().empty());
  EXPECT_EQ(api_->authentication_session_id.rfind("session-", 0), 0u);
  EXPECT_EQ(api_->user_id, 1001u);
  EXPECT_EQ(api_->get_user_email(), kEmail);
  EXPECT_EQ(api_->get_user_hwid(), "hwid-1");
  EXPECT_EQ(api_->user_country, "Germany");
  EXPECT_EQ(api_->user_country_code[0], 'D');
  EXPECT_EQ(api_->user_country_code[1], 'E');
  EXPECT_EQ(api_->get_user_continent(), 4);
  EXPECT_EQ(api_->get_user_asn(), "AS64500");
  EXPECT_TRUE(api_->geo_dictionary);

  // The callbacks, each phase reached in order.
  EXPECT_EQ(seen_.public_keys, 1);
  ASSERT_EQ(seen_.encrypted_passwords.size(), 1u);
  EXPECT_EQ(testbed_->request("POST", "/testbed/decrypt", seen_.encrypted_passwords[0]).body,
            kPassword);
  ASSERT_EQ(seen_.answers.size(), 1u);
  EXPECT_EQ(seen_.answers[0].authentication_token, api_->get_authentication_token());
  EXPECT_TRUE(seen_.answers[0].ping_rule.present);
  EXPECT_GT(seen_.cities, 0);
  ASSERT_TRUE(seen_.datacenter_count.has_value());
  EXPECT_EQ(static_cast<int>(*seen_.datacenter_count), seen_.datacenters);
  EXPECT_EQ(seen_.datacenter_maps, 1);
  EXPECT_EQ(seen_.ip_group_maps, 1);
  EXPECT_EQ(static_cast<size_t>(seen_.apps), api_->get_nullable_apps()->size());
  EXPECT_GT(seen_.accepted_servers, 0);
  EXPECT_GT(seen_.pinged_reports, 0);
  EXPECT_EQ(seen_.phases, (std::vector<int>{3, 10, 88, 92, 96}));
  EXPECT_EQ(api_->get_start_progress().get().percent, 100);

  // What the service received.
  ASSERT_EQ(requests_to(kPublicKeyPath).size(), 1u);
  const json::object login = last_login();
  EXPECT_EQ(login.at("credentials_ok"), json::value(true));
  EXPECT_EQ(login.at("password_decrypted"), json::value(true));
  EXPECT_EQ(login.at("has_auth_method"), json::value(false));
  EXPECT_EQ(login.at("hwid"), json::value("hwid-1"));
  EXPECT_EQ(login.at("hwid2"), json::value("hwid-2"));
  EXPECT_EQ(login.at("language"), json::value("en"));
  EXPECT_EQ(login.at("client_version"), json::value("1.2.3"));
  EXPECT_EQ(login.at("operating_system"), json::value(1));
  EXPECT_EQ(login.at("initial_data_version"), json::value(2));
  EXPECT_EQ(login.at("use_app_regions"), json::value(true));
  EXPECT_EQ(login.at("use_community_servers"), json::value(true));
  EXPECT_EQ(login.at("client_supports_proxy_server_git_branch"), json::value(true));
  EXPECT_EQ(login.at("has_google_recaptcha_token"), json::value(false));
  EXPECT_EQ(login.at("has_ping_rule_request"), json::value(true));
  EXPECT_EQ(login.at("ping_rule_request_os"), json::value(1));
  EXPECT_EQ(login.at("ping_rule_request_is_mobile_isp"), json::value(false));
  // The login alone is uncacheable.
  const auto has_pragma = [](const json::object& request) {
    for (const auto& header : request.at("headers").as_array()) {
      if (header.as_array()[0].as_string() == "browser-pragma") return true;
    }
    return false;
  };
  EXPECT_TRUE(has_pragma(requests_to(kLoginPath).back()));
  EXPECT_FALSE(has_pragma(requests_to(kPublicKeyPath).back()));
  ASSERT_EQ(requests_to("/v2/client/initial-data/").size(), 1u);
  EXPECT_FALSE(has_pragma(requests_to("/v2/client/initial-data/").back()));
}

TEST_F(ApiStartTest, LoginHeaderBlockGoesOutInItsOrder) {
  // The program's own User-Agent is a second field of that name: it follows Content-Length, where
  // its entry stands, and does not join the first one.
  options_.user_agent = "desktop-client/1.2.3";
  ASSERT_EQ(start(), "");
  const auto logins = requests_to(kLoginPath);
  ASSERT_EQ(logins.size(), 1u);
  const json::object& login = logins.back();
  const std::string expected =
      "POST /v2/client/login HTTP/1.1\r\n"
      "Host: localhost\r\n"
      "User-Agent: Boost.Beast/356\r\n"
      "Content-Length: " +
      std::to_string(login.at("body_size").to_number<uint64_t>()) +
      "\r\n"
      "User-Agent: desktop-client/1.2.3\r\n"
      "browser-pragma: 2026.12.17-testbed\r\n"
      "\r\n";
  EXPECT_EQ(std::string(login.at("head").as_string()), expected);
}

TEST_F(ApiStartTest, InitialDataDownloadFeedsTheProgress) {
  // A delayed answer holds the start in the download phase.
  testbed_->add_fault(R"({"path":"/v2/client/initial-data/*","kind":"delay","ms":1500})");
  Pending pending(*context_, api_->start(options_));
  EXPECT_TRUE(run_until(*context_, [&] {
    return pending.done() || api_->get_start_progress().current_phase() == 17;
  }));
  EXPECT_EQ(api_->get_start_progress().get().text.rfind("Loading magic routes", 0), 0u);
  ASSERT_TRUE(run_until(*context_, [&] { return pending.done(); }));
  EXPECT_EQ(pending.text(), "");
  EXPECT_EQ(api_->get_start_progress().get().percent, 100);
  // The phase is never lowered.
  api_->get_start_progress().advance_to(libvelquor::StartProgress::loading_initial_data);
  EXPECT_EQ(api_->get_start_progress().get().percent, 100);
}

TEST_F(ApiStartTest, OtherCredentialKinds) {
  const std::string encrypted = encrypted_password();
  register_single_sign_on({{1, "google-1"}, {2, "apple-1"}, {4, "discord-1"}});

  struct Case {
    const char* name;
    libvelquor::Credentials credentials;
    bool with_email;
    int auth_method;
  };
  const Case cases[] = {
      {"encrypted password", libvelquor::EncryptedPassword{encrypted}, true, 0},
      {"google", libvelquor::GoogleCredential{"google-1"}, false, 1},
      {"apple", libvelquor::AppleCredential{"apple-1", "Ada", "Lovelace"}, false, 2},
      {"discord", libvelquor::DiscordCredential{"discord-1"}, false, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testbed_->request("POST", "/testbed/requests/clear");
    fresh_api();
    options_.credentials = c.credentials;
    options_.email = c.with_email ? kEmail : "";
    ASSERT_EQ(start(), "");
    expect_started();
    EXPECT_TRUE(requests_to(kPublicKeyPath).empty());
    EXPECT_EQ(seen_.phases.front(), 10);
    const json::object login = last_login();
    EXPECT_EQ(login.at("credentials_ok"), json::value(true));
    EXPECT_EQ(login.at("auth_method"), json::value(c.auth_method));
    EXPECT_EQ(login.at("has_auth_method"), json::value(c.auth_method != 0));
    if (c.auth_method == 2) {
      EXPECT_EQ(login.at("apple_account_first_name"), json::value("Ada"));
      EXPECT_EQ(login.at("apple_account_last_name"), json::value("Lovelace"));
    }
    // The answer's e-mail becomes the user's.
    EXPECT_EQ(api_->get_user_email(), kEmail);
  }
}

TEST_F(ApiStartTest, TokenStartNeedsNoEmailNorKey) {
  ASSERT_EQ(start(), "");
  const std::string token = api_->get_authentication_token();
  api_->stop();
  testbed_->request("POST", "/testbed/requests/clear");

  fresh_api();
  options_.email.clear();
  options_.credentials = libvelquor::AuthenticationToken{token};
  ASSERT_EQ(start(), "");
  expect_started();
  EXPECT_TRUE(requests_to(kPublicKeyPath).empty());
  EXPECT_EQ(seen_.phases, (std::vector<int>{10, 88, 92, 96}));
  EXPECT_EQ(last_login().at("auth_method"), json::value(3));
  EXPECT_EQ(last_login().at("credentials_ok"), json::value(true));
}

TEST_F(ApiStartTest, OptionsCheckedBeforeAnyRequest) {
  options_.hwid.clear();
  EXPECT_EQ(start(), "HardwareID is not specified.");
  EXPECT_EQ(api_->get_user_hwid(), "");
  options_.hwid = "hwid-1";
  options_.email.clear();
  EXPECT_EQ(start(), "E-mail is not specified.");
  options_.credentials = libvelquor::EncryptedPassword{"x"};
  EXPECT_EQ(start(), "E-mail is not specified.");
  options_.credentials = std::monostate{};
  EXPECT_EQ(start(), "E-mail is not specified.");
  EXPECT_TRUE(testbed_->recorded_requests().empty());
  expect_nothing_running();
}

// Each failure ends the start with its text, leaves nothing running, and the next start works.
TEST_F(ApiStartTest, FailuresLeaveNothingRunning) {
  struct Case {
    const char* name;
    std::string fault;  // testbed fault JSON, or empty
    void (*change)(StartupOptions&);
    std::string error_prefix;
    std::optional<std::string> message_id;  // of the answer handed to the program
  };
  const Case cases[] = {
      {"wrong password", "",
       [](StartupOptions& o) { o.credentials = libvelquor::PlainPassword{"wrong"}; },
       "Authentication server returned bad HTTP code: 401", kBadCredentials},
      {"invalid e-mail", "", [](StartupOptions& o) { o.email = "no-at-sign"; },
       "Authentication server returned bad HTTP code: 400", kBadCredentials},
      {"no credentials", "", [](StartupOptions& o) { o.credentials = std::monostate{}; },
       "Authentication server returned bad HTTP code: 401", kBadCredentials},
      {"unknown token", "",
       [](StartupOptions& o) { o.credentials = libvelquor::AuthenticationToken{"unknown"}; },
       "Received bad authentication status: code 1", "{0421372F-9B40-4D30-B169-C62D30E34E46}"},
      {"public key 404",
       R"({"path":"/054AEE0E-AE0B-4633-9C20-76E238EFEDDC","kind":"status","status":404})", nullptr,
       "Received HTTP 404 instead of public key.", std::nullopt},
      {"public key not a key",
       R"({"path":"/054AEE0E-AE0B-4633-9C20-76E238EFEDDC","kind":"wrong_content"})", nullptr,
       "Cannot read public key: ", std::nullopt},
      {"login answer malformed", R"({"path":"/v2/client/login","kind":"wrong_content"})", nullptr,
       "Authentication response is ill-formed: : Bad wire type", std::nullopt},
      {"login connection closed", R"({"path":"/v2/client/login","kind":"drop","count":2})", nullptr,
       "", std::nullopt},
      {"initial data 500",
       R"({"path":"/v2/client/initial-data/*","kind":"status","status":500,"value":"down"})",
       nullptr, "Initial data response is HTTP 500: down", std::nullopt},
      {"initial data bad gzip", R"({"path":"/v2/client/initial-data/*","kind":"bad_gzip"})",
       nullptr, "Cannot decompress initial data: : ", std::nullopt},
      {"initial data truncated", R"({"path":"/v2/client/initial-data/*","kind":"truncate"})",
       nullptr, "Cannot decompress initial data: : ", std::nullopt},
      {"initial data without remote pings",
       R"({"path":"/v2/client/initial-data/*","kind":"no_remote_pings"})", nullptr,
       "Cannot build network map: Remote pings is not defined.", std::nullopt},
      {"initial data closed mid-body",
       R"({"path":"/v2/client/initial-data/*","kind":"close_mid","count":2})", nullptr,
       "Cannot download initial data: ", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testbed_->clear_faults();
    seen_ = Seen{};
    seen_.api = api_.get();
    options_ = password_options();
    if (c.change) c.change(options_);
    if (!c.fault.empty()) testbed_->add_fault(c.fault);
    log_.clear();
    const std::string error = start();
    if (c.error_prefix.empty()) {
      EXPECT_NE(error, "");
      EXPECT_NE(error.find("(on sending authentication request)"), std::string::npos) << error;
    } else {
      EXPECT_EQ(error.rfind(c.error_prefix, 0), 0u) << error;
    }
    if (c.message_id) {
      ASSERT_EQ(seen_.answers.size(), 1u);
      EXPECT_EQ(seen_.answers[0].message_id, *c.message_id);
    } else {
      EXPECT_TRUE(seen_.answers.empty() || seen_.answers[0].message_id.empty());
    }
    EXPECT_TRUE(log_.contains("D Stop..."));
    expect_nothing_running();

    // The same object starts normally afterwards.
    testbed_->clear_faults();
    options_ = password_options();
    seen_ = Seen{};
    seen_.api = api_.get();
    ASSERT_EQ(start(), "");
    expect_started();
    api_->stop();
    expect_nothing_running();
  }
}

TEST_F(ApiStartTest, UnreachableEndpoint) {
  const velquor_test::RefusingPort refusing;
  const uint16_t port = refusing.port();
  ASSERT_NE(port, 0);
  point_at(port);
  EXPECT_EQ(start().rfind("Cannot request public key: ", 0), 0u);
  expect_nothing_running();
  options_.credentials = libvelquor::AuthenticationToken{"t"};
  options_.email.clear();
  const std::string error = start();
  EXPECT_NE(error.find("(on sending authentication request)"), std::string::npos) << error;
  expect_nothing_running();
}

TEST_F(ApiStartTest, UntrustedCertificate) {
  TestbedProcess::Options untrusted;
  untrusted.trust_ca = false;
  // The certificate of this second testbed is signed by a CA nobody trusts.
  TestbedProcess other(untrusted);
  point_at(other.https_ports().front());
  const std::string error = start();
  EXPECT_EQ(error.rfind("Cannot request public key: ", 0), 0u) << error;
  EXPECT_TRUE(log_.contains("SSL-handshake")) << error;
  EXPECT_TRUE(other.recorded_requests().empty());
  expect_nothing_running();
}

TEST_F(ApiStartTest, StopDuringEachPhaseEndsTheStart) {
  struct Case {
    const char* path;
    int phase;
  };
  // The first case holds the endpoint ping: the stop lands while the first request of the start
  // is still choosing its endpoint, a window that an unloaded machine rarely hits otherwise.
  const Case cases[] = {
      {kEndpointPingPath, 3}, {kPublicKeyPath, 3}, {kLoginPath, 10}, {kInitialDataPaths, 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    fresh_api();
    testbed_->clear_faults();
    testbed_->add_fault(std::string(R"({"kind":"delay","ms":3000,"path":")") + c.path + "\"}");
    Pending pending(*context_, api_->start(options_));
    ASSERT_TRUE(run_until(*context_, [&] {
      return pending.done() || api_->get_start_progress().current_phase() == c.phase;
    }));
    ASSERT_FALSE(pending.done()) << pending.text();
    api_->stop();
    ASSERT_TRUE(run_until(*context_, [&] { return pending.done(); }));
    EXPECT_NE(pending.text().find("Stopped."), std::string::npos) << pending.text();
    EXPECT_FALSE(pending.threw());
    expect_nothing_running();
    EXPECT_FALSE(api_->get_nullable_network_map());
  }
}

TEST_F(ApiStartTest, StartOverARunningStartReplacesIt) {
  ASSERT_EQ(start(), "");
  const auto first_map = api_->get_nullable_network_map();
  ASSERT_EQ(start(), "");
  expect_started();
  EXPECT_NE(api_->get_nullable_network_map(), first_map);
}

TEST_F(ApiStartTest, LoginAgainRenewsTokenAndSession) {
  EXPECT_EQ(run(api_->login_again(options_)), "Auth token empty. Did login happen?");
  ASSERT_EQ(start(), "");
  const std::string token = api_->get_authentication_token();
  const std::string session = api_->authentication_session_id;
  const auto map = api_->get_nullable_network_map();
  seen_.answers.clear();
  testbed_->request("POST", "/testbed/requests/clear");

  options_.email = "other@velquor.test";
  EXPECT_EQ(run(api_->login_again(options_)),
            "Email differs: o***@velquor.test - d***@velquor.test");
  EXPECT_TRUE(testbed_->recorded_requests().empty());

  options_.email = kEmail;
  ASSERT_EQ(run(api_->login_again(options_)), "");
  EXPECT_NE(api_->get_authentication_token(), token);
  EXPECT_NE(api_->authentication_session_id, session);
  EXPECT_EQ(api_->user_id, 1001u);
  EXPECT_EQ(api_->user_country, "Germany");
  EXPECT_EQ(api_->get_nullable_network_map(), map);
  ASSERT_EQ(seen_.answers.size(), 1u);
  EXPECT_EQ(seen_.answers[0].authentication_token, api_->get_authentication_token());
  const json::object login = last_login();
  EXPECT_EQ(login.at("auth_method"), json::value(3));
  EXPECT_EQ(login.at("credentials_ok"), json::value(true));
  EXPECT_EQ(login.at("has_ping_rule_request"), json::value(false));
  EXPECT_EQ(login.at("has_encrypted_password"), json::value(false));
  EXPECT_TRUE(requests_to(kPublicKeyPath).empty());

  // A refused repeated login hands the answer over and leaves the API running.
  api_->authentication_token = "unknown";
  EXPECT_EQ(run(api_->login_again(options_)), "Received bad authentication status: code 1");
  ASSERT_EQ(seen_.answers.size(), 2u);
  EXPECT_EQ(seen_.answers[1].message_id, "{0421372F-9B40-4D30-B169-C62D30E34E46}");
  EXPECT_FALSE(api_->timer_events_timer.expired());
}

// The library's log goes out with problem reports: whatever the way of logging in, it holds the
// e-mail only masked and no password, token, session or single-sign-on credential at all.
TEST_F(ApiStartTest, NoLoginWritesItsSecretsToTheLog) {
  const std::string encrypted = encrypted_password();
  register_single_sign_on({{1, "google-secret-1"}, {2, "apple-secret-1"}, {4, "discord-secret-1"}});
  ASSERT_EQ(start(), "");
  const std::string first_token = api_->get_authentication_token();

  struct Case {
    const char* name;
    libvelquor::Credentials credentials;
    bool with_email;
  };
  const Case cases[] = {
      {"password", libvelquor::PlainPassword{kPassword}, true},
      {"encrypted password", libvelquor::EncryptedPassword{encrypted}, true},
      {"token", libvelquor::AuthenticationToken{first_token}, false},
      {"google", libvelquor::GoogleCredential{"google-secret-1"}, false},
      {"apple", libvelquor::AppleCredential{"apple-secret-1", "Ada", "Lovelace"}, false},
      {"discord", libvelquor::DiscordCredential{"discord-secret-1"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_api();
    options_.credentials = c.credentials;
    options_.email = c.with_email ? kEmail : "";
    log_.clear();
    ASSERT_EQ(start(), "");
    // A repeated login and one refused for another address log through the same paths.
    options_.email = kEmail;
    ASSERT_EQ(run(api_->login_again(options_)), "");
    options_.email = "other@velquor.test";
    EXPECT_EQ(run(api_->login_again(options_)),
              "Email differs: o***@velquor.test - d***@velquor.test");

    const std::vector<std::string> secrets = {kEmail,
                                              "other@velquor.test",
                                              kPassword,
                                              first_token,
                                              api_->get_authentication_token(),
                                              api_->authentication_session_id,
                                              "google-secret-1",
                                              "apple-secret-1",
                                              "discord-secret-1"};
    const std::vector<std::string> lines = log_.lines();
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
      for (const std::string& secret : secrets) {
        if (!secret.empty()) {
          EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
      }
      if (!encrypted.empty()) {
        EXPECT_EQ(line.find(encrypted), std::string::npos) << line;
      }
    }
    EXPECT_TRUE(log_.contains("Received e-mail: d***@velquor.test"));
  }
}

TEST_F(ApiStartTest, MarkAlertAsReadReachesTheWebService) {
  EXPECT_FALSE(velquor_webservice_mark_alert_as_read(api_.get(), 1700000000));
  EXPECT_EQ(api_->web_service->last_alert_timestamp.load(), 1700000000);
  EXPECT_FALSE(velquor_webservice_mark_alert_as_read(api_.get(), 0));
  EXPECT_EQ(api_->web_service->last_alert_timestamp.load(), 0);
  EXPECT_TRUE(velquor_webservice_mark_alert_as_read(nullptr, 5));
}

}  // namespace
