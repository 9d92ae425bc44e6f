#pragma once

// A login controller over a real routing-library host, logging in against one velquor-testbed
// per test program, with a least core that records what the controller tells it.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "client/account/account.h"
#include "client/account/login_controller.h"
#include "client/host/client_base.h"
#include "client/http/custom_network_access_manager.h"
#include "client/http/http_context.h"
#include "client/http/tls_trust.h"
#include "client/netmap/initial_data.h"
#include "client/netmap/published_catalogue.h"
#include "client/platform/make_platform.h"
#include "client/platform/platform.h"
#include "client/settings/disk_storage.h"
#include "client/ui/error_interface.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/libvelquor/webservice/testbed_process.h"

namespace login_test {

constexpr char kEmail[] = "demo@velquor.test";
constexpr char kPassword[] = "testbed-demo-password";

// Processes events until `done` holds; the limit only guards against a hang.
template <typename Pred>
bool settle(Pred done) {
  return wait_for(done, 60000);
}

inline velquor_test::TestbedProcess& testbed() {
  static const std::unique_ptr<velquor_test::TestbedProcess> process = [] {
    auto started = std::make_unique<velquor_test::TestbedProcess>();
    // Qt's connections (two-factor requests, the portal) trust the testbed's CA too.
    trust_ssl_cert_file_from_environment();
    return started;
  }();
  return *process;
}

// The program's HTTP access, pointed at the testbed.
class TestHttp : public HttpContext {
 public:
  QNetworkAccessManager* networkAccessManager() override {
    if (!manager) manager = std::make_unique<CustomNetworkAccessManager>();
    return manager.get();
  }
  std::vector<QString> webServiceEndpoints() const override { return endpoints; }
  QString accountToken() const override { return token; }

  std::unique_ptr<CustomNetworkAccessManager> manager;
  std::vector<QString> endpoints;
  QString token;
};

class RecordingCore : public LoginCore {
 public:
  HttpContext* login_http() override { return &http; }
  QString login_captcha_site_key() override { return site_key; }
  QString login_portal_base_url() const override { return portal; }
  std::shared_ptr<ClientBase> login_client_base() const override { return host; }
  void login_started(std::shared_ptr<Account> started) override {
    account = std::move(started);
    ++starts;
  }
  QString login_language_tag() const override { return QStringLiteral("en"); }
  void login_endpoints(const std::vector<std::pair<std::string, uint16_t>>& list) override {
    endpoints = list;
  }
  void login_succeeded(const QString& session, std::shared_ptr<InitialData> data) override {
    session_id = session;
    initial_data = std::move(data);
  }
  void login_failed(const QString& error) override { failures.push_back(error); }
  void login_track(const QString& event, const QVariantMap& properties) override {
    events.emplace_back(event, properties);
  }
  bool login_ping_rule(const std::optional<PingRule>& rule) override {
    ping_rule = rule;
    return ping_rules++ > 0;
  }
  std::shared_ptr<PublishedCatalogue> login_catalogue() override { return catalogue; }

  TestHttp http;
  QString portal;
  QString site_key = QStringLiteral("site\"key'<b>");
  std::shared_ptr<ClientBase> host;
  std::shared_ptr<Account> account;
  int starts = 0;
  std::vector<std::pair<std::string, uint16_t>> endpoints;
  QString session_id;
  std::shared_ptr<InitialData> initial_data;
  std::vector<QString> failures;
  std::vector<std::pair<QString, QVariantMap>> events;
  std::optional<PingRule> ping_rule;
  int ping_rules = 0;
  std::shared_ptr<PublishedCatalogue> catalogue = std::make_shared<PublishedCatalogue>();
};

class LoginTest : public ::testing::Test {
 protected:
  LoginTest() {
    QString error;
    storage.open(QDir(folder.path()), error, platform.secret_store);
    command_line.ws = "localhost:" + std::to_string(testbed().https_ports().front());
    const QString base =
        QStringLiteral("https://localhost:%1").arg(testbed().https_ports().front());
    core.http.endpoints = {base};
    core.portal = base + QStringLiteral("/portal-api/");
    start_host();
    make_controller();
  }

  ~LoginTest() override {
    // VQ_DUMP_LOG=1 prints the case's log, for a failure seen where no debugger is at hand.
    if (std::getenv("VQ_DUMP_LOG")) {
      for (const auto& [level, line] : log.writer->lines)
        std::fprintf(stderr, "LOG %s\n", line.c_str());
    }
    // The host stops first, as in the program (a logout stops it before the controller goes):
    // nothing then waits on its thread.
    if (core.host) core.host->stop();
    controller.reset();
    testbed().clear_faults();
  }

  void start_host() {
    core.host = std::make_shared<ClientBase>(*platform.stop_events, *platform.thread_priority);
    ASSERT_TRUE(core.host->init(command_line));
  }

  void make_controller() {
    controller = std::make_unique<LoginController>(
        core, LoginServices{storage, *platform.machine_identity, errors,
                            platform.network_information.get(), command_line});
  }

  // Waits for the outcome of the running attempt.
  bool finished() {
    return settle([this] { return !controller->isLoginInProgress(); });
  }

  bool log_in(const char* email = kEmail, const char* password = kPassword, bool save = false) {
    if (!controller->startLogin(QString::fromUtf8(email), QString::fromUtf8(password), save)) {
      return false;
    }
    return finished();
  }

  void challenge(const char* kind, bool on) {
    const auto answer = testbed().request(
        "POST", "/testbed/login-challenge",
        std::string(R"({"kind":")") + kind + R"(","on":)" + (on ? "true" : "false") + "}");
    ASSERT_EQ(answer.status, 200) << answer.body;
  }

  void refuse_next_login(const std::string& text, int status = 401) {
    const auto answer =
        testbed().request("POST", "/testbed/login-refusal",
                          R"({"text":")" + text + R"(","status":)" + std::to_string(status) + "}");
    ASSERT_EQ(answer.status, 200) << answer.body;
  }

  ScopedCapturedLog log;
  QTemporaryDir folder;
  Platform platform = make_platform(PlatformKind::sim, {});
  DiskStorage storage;
  ErrorInterface errors;
  LibraryCommandLine command_line;
  RecordingCore core;
  std::unique_ptr<LoginController> controller;
};

}  // namespace login_test
