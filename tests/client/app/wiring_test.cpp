// The program as start-up composes it (the application object over the simulated platform, its
// core, login controller, inbox and QML singletons), logged in against velquor-testbed through
// the login controller as the login screen does: every service of a login gets what it needs of
// the program, and its effect shows where the user or the service sees it (a toast, a notice,
// a request on the testbed's wire, the state of the program's own objects).
#include <sys/socket.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtEndian>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "client/account/account.h"
#include "client/account/login_controller.h"
#include "client/account/recaptcha_flow.h"
#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/velquor_app.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/capture/winpkfilter_thread.h"
#include "client/diagnostics/diagnostics.h"
#include "client/diagnostics/scanner_controller.h"
#include "client/dns/dns_override.h"
#include "client/host/client_base.h"
#include "client/netenv/network_environment.h"
#include "client/netenv/network_interface.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/netmap/initial_data.h"
#include "client/pingers/game_request_controller.h"
#include "client/pingers/process_picker.h"
#include "client/pingers/process_picker_model.h"
#include "client/platform/sim/sim_flow_divert.h"
#include "client/platform/sim/sim_network_tables.h"
#include "client/platform/sim/sim_process_table.h"
#include "client/platform/sim/sim_socket_tables.h"
#include "client/platform/sim/sim_software_updates.h"
#include "client/proxy/connection.h"
#include "client/remote/alerts_receiver.h"
#include "client/remote/notifications_receiver.h"
#include "client/remote/remote_config.h"
#include "client/routing/game_page_controller.h"
#include "client/routing/network_map_controller.h"
#include "client/settings/disk_storage.h"
#include "client/shell/app_controller.h"
#include "client/ui/error_interface.h"
#include "libvelquor/api/api.h"
#include "libvelquor/webservice/web_service.h"
#include "tests/client/remote/inbox_test_messages.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/support/machine_addresses.h"
#include "tests/libvelquor/webservice/testbed_process.h"
#include "tests/qml/support/program_under_test.h"
#include "tests/support/test_frames.h"

namespace {

constexpr char kEmail[] = "demo@velquor.test";
constexpr char kPassword[] = "testbed-demo-password";
constexpr int32_t kGame = 5000;
// A game without regions (of this run's data set), which the user left on dynamic Asia.
constexpr int32_t kAsiaGame = 5010;

// Processes events until `done` holds; the limit only guards against a hang.
template <typename Pred>
bool settle(Pred done, int limit_ms = 60000) {
  QDeadlineTimer limit(limit_ms);
  while (!done() && !limit.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return done();
}

QJsonObject json_of(const std::string& text) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

// A receiver of the diagnostics channel on the loopback: greets the program's sender and keeps
// what it writes.
class DiagnosticsReceiver {
 public:
  DiagnosticsReceiver() : acceptor_(io_, {boost::asio::ip::make_address("127.0.0.1"), 0}) {
    thread_ = std::thread([this] {
      boost::system::error_code error;
      acceptor_.accept(socket_, error);
      if (error) return;
      boost::asio::write(socket_, boost::asio::buffer(std::string("VQDIAG v1\n")), error);
      char buffer[4096];
      for (;;) {
        const std::size_t n = socket_.read_some(boost::asio::buffer(buffer), error);
        if (error) return;
        std::lock_guard lock(mutex_);
        received_.append(buffer, n);
      }
    });
  }
  ~DiagnosticsReceiver() {
    // Wakes the thread in its accept or read; it ends before the sockets go.
    ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
    ::shutdown(socket_.native_handle(), SHUT_RDWR);
    thread_.join();
  }
  std::string address() const {
    return "127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port());
  }
  std::string received() {
    std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  boost::asio::ip::tcp::socket socket_{io_};
  std::thread thread_;
  std::mutex mutex_;
  std::string received_;
};

// The diagnostics connection's progress, as the user would wait for it.
class WaitingDialogs : public DiagnosticsDialogs {
 public:
  bool waitWithProgress(const std::function<bool()>& finished) override {
    QDeadlineTimer limit(20000);
    while (!finished() && !limit.hasExpired()) QThread::msleep(10);
    return finished();
  }
  void showError(const QString&) override {}
};

// The one program of this run, made by the first case (as the first Qt object of the process) and
// logged in once; the cases read what the login set up.
class Program {
 public:
  // The log first: the application object's services are checked as it makes them.
  Program() : log(std::make_unique<ScopedCapturedLog>()) {
    ProgramUnderTest::Options options;
    options.dataset = QStringLiteral(VQ_WIRING_DATA);
    // The portal as `make run` names it (the testbed's address), and the command line's choices
    // for the games: the service's rules checked, the tool apps routed through a final server.
    options.arguments = {QStringLiteral("--portalapi"), QStringLiteral("{testbed}"),
                         QStringLiteral("--verify-proxy-rules-from-ws"),
                         QStringLiteral("--proxify-tools"), QStringLiteral("Frankfurt 1")};
    under_test = std::make_unique<ProgramUnderTest>(options);
  }

  ~Program() {
    under_test.reset();
    log.reset();
  }

  VelquorApp& app() { return under_test->app(); }
  ClientContext& context() { return under_test->context(); }
  ClientCore& core() { return *app().core(); }
  LoginController& login() { return *app().loginController(); }
  DiskStorage& storage() { return *context().storage(); }
  velquor_test::TestbedProcess& testbed() { return under_test->testbed(); }

  void post(const char* path, const QJsonValue& body) {
    const QByteArray text = body.isObject() ? QJsonDocument(body.toObject()).toJson()
                                            : QJsonDocument(body.toArray()).toJson();
    const auto answer = testbed().request("POST", path, text.toStdString());
    ASSERT_EQ(answer.status, 200) << path << ": " << answer.body;
  }

  // The requests the testbed received whose target begins with `prefix`, oldest first.
  std::vector<QJsonObject> requests(const QString& prefix) {
    std::vector<QJsonObject> found;
    for (const std::string& line : testbed().recorded_requests()) {
      const QJsonObject entry = json_of(line);
      if (entry.value("target").toString().startsWith(prefix)) found.push_back(entry);
    }
    return found;
  }

  // What the service and the machine hold before the first login: the account's subscription
  // and ISP contract, the remote configuration, a banner, the inbox, a queued alert, the stored
  // language, a game the user left on dynamic Asia, and the diagnostics channel.
  void prepare() {
    post("/testbed/account-document",
         QJsonObject{
             {"user", QJsonObject{{"clientId", 90042},
                                  {"subscription", QJsonObject{{"billingCycle", "Annually"}}}}}});
    post("/testbed/isp-contract", QJsonObject{{"name", "Loopback Fiber"}, {"image", ""}});
    const auto entry = [](const char* key, const QJsonValue& value) {
      const QString text = value.isString() ? value.toString()
                           : value.isArray()
                               ? QString::fromUtf8(QJsonDocument(value.toArray()).toJson())
                               : QString::fromUtf8(QJsonDocument(value.toObject()).toJson());
      return QJsonObject{{"key", key}, {"value", text}};
    };
    post("/testbed/remote-config",
         QJsonObject{
             {"data",
              QJsonArray{
                  entry("win_redirect_login",
                        QJsonObject{{"country_config",
                                     QJsonArray{QJsonObject{{"country", "DE"},
                                                            {"apps", QJsonArray{kGame}}}}}}),
                  entry("win_dns_override",
                        QJsonArray{QJsonObject{{"country", "DE"}, {"dns_server", "127.0.0.53"}}}),
                  entry("win_rcm_initial_message_window_days", "12"),
                  entry("win_rcm_message_poll_interval_minutes", "7"),
                  entry("win_portal_api_requests_via_wscdn", QJsonObject{{"flag", "off"}}),
              }}});
    post("/testbed/banners", QJsonObject{{"results", QJsonArray{banner(7, "pt_BR", "Promoção"),
                                                                banner(8, "en_US", "Promo")}}});
    post("/testbed/inbox", QJsonObject{{"messages", QJsonArray{inbox_message(301, 2, "INBOX")}},
                                       {"inactive", QJsonArray()}});
    post("/testbed/server-event", QJsonObject{{"alert", QJsonObject{{"created_at", "1700000000"},
                                                                    {"content", kAlertScript}}}});
    storage().user.language.set_value(QStringLiteral("pt_BR"));
    {
      QSqlQuery query(*storage().database.lock());
      EXPECT_TRUE(
          query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS apps (id INTEGER, property_name "
                                    "TEXT, property_value TEXT)")));
      for (const auto& [name, value] : {std::pair<const char*, const char*>{"enabled", "1"},
                                        {"automatic_fs", "1"},
                                        {"automatic_fs_continent", "AS"}}) {
        EXPECT_TRUE(query.exec(QStringLiteral("INSERT INTO apps VALUES (%1, '%2', '%3')")
                                   .arg(kAsiaGame)
                                   .arg(QLatin1String(name), QLatin1String(value))))
            << query.lastError().text().toStdString();
      }
    }
    // As the start-up gives it: the platform tells whose the receiver is.
    Diagnostics::instance()->setPeerOwners(context().platform().local_peer_owners);
    ASSERT_TRUE(Diagnostics::instance()->connect(diagnostics.address(), &dialogs));
  }

  // Logs in through the login controller as the login screen does, and shows the main screen as
  // the loading screen does once the first network map has run.
  void log_in() {
    ASSERT_TRUE(settle([this] { return app().isCoreStarted(); })) << "the core does not start";
    // The library asks for the service's events every few milliseconds instead of minutes.
    core().clientBase()->run_and_wait([api = core().api()] {
      api->web_service->set_server_events_interval(std::chrono::milliseconds(200));
    });
    QObject::connect(&login(), &LoginController::loginSuccessful, &context().network_map(),
                     [this](QSharedPointer<InitialData> data) {
                       context().network_map().startNetworkMap(true, data);
                     });
    asia_dialogs = std::make_unique<QSignalSpy>(&context().errors(),
                                                &ErrorInterface::displayAsiaAutomaticFSDialog);
    ASSERT_TRUE(
        login().startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false));
    ASSERT_TRUE(settle([this] { return core().status() == AppStatus::running; }))
        << app_status_name(core().status());
    // The alert has come by now or comes while the main screen shows.
    ASSERT_TRUE(settle([this] {
      return library_callbacks::waiting_alert_count() > 0 || !toasts.empty();
    })) << "no alert arrived";
    login().mainScreenShown();
  }

  // A banner with texts of one locale only and no default texts.
  static QJsonObject banner(int id, const char* locale, const char* text) {
    const QJsonObject texts{{"locale", locale},
                            {"primary_action_text", text},
                            {"body_image_url", "https://velquor.example/banner.png"}};
    return QJsonObject{{"id", id},
                       {"slug", QStringLiteral("banner-%1").arg(id)},
                       {"available_locales", QJsonArray{texts}},
                       {"default_locale", QJsonObject()},
                       {"metadata", QJsonObject{{"audience", "all"}}},
                       {"primary_action", QJsonObject{{"type", "open_url"},
                                                      {"target", ""},
                                                      {"fallback_url", "https://velquor.example"},
                                                      {"event_name", ""},
                                                      {"event_params", QJsonObject()}}}};
  }

  // An inbox message whose action names its usage event.
  static QJsonObject inbox_message(int id, double days_ago, const char* channel) {
    QJsonObject message = inbox_test::message(id, inbox_test::published(days_ago), channel,
                                              qPrintable(QStringLiteral("News %1").arg(id)));
    message.insert(
        "primary_action",
        QJsonObject{{"type", "switch_page"}, {"target", "games"}, {"event", "inbox.games_opened"}});
    return message;
  }

  // The alert the service pushes: it shows what it knows of the user.
  static constexpr char kAlertScript[] =
      "alert.title = user.country_code; alert.content = [user.email, user.id, user.region, "
      "user.city, user.asn, user.isp, user.vip_days, user.billing_cycle, user.client_language, "
      "user.has_isp_contract].join('|');";

  std::unique_ptr<ScopedCapturedLog> log;
  std::unique_ptr<ProgramUnderTest> under_test;
  DiagnosticsReceiver diagnostics;
  WaitingDialogs dialogs;
  std::unique_ptr<QSignalSpy> asia_dialogs;
  std::vector<std::pair<QString, QString>> toasts;
  std::vector<std::pair<QString, QString>> notices;
};

Program* program = nullptr;
// The engine of the singletons the cases use; it goes before the program.
std::unique_ptr<QQmlEngine> engine;

class ProgramWiring : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (program) return;
    program = new Program();
    QObject::connect(&program->context().errors(), &ErrorInterface::displayToast,
                     [](const QString&, const QString& title, const QString& text, const QString&) {
                       program->toasts.emplace_back(title, text);
                     });
    QObject::connect(&program->context().errors(), &ErrorInterface::displayNotification,
                     [](const QString& title, const QString& text, const QString&) {
                       program->notices.emplace_back(title, text);
                     });
    program->prepare();
    program->log_in();
  }

  void SetUp() override {
    ASSERT_TRUE(program && program->core().status() == AppStatus::running)
        << "the program did not log in";
  }

  Program& p() { return *program; }

  // A QML singleton of the program's module, made by an engine set up as the program's.
  template <typename T>
  T* singleton(const char* name) {
    if (!engine) {
      engine = std::make_unique<QQmlEngine>();
      program->under_test->qmlEngineAvailable(engine.get());
    }
    return engine->singletonInstance<T*>(qmlTypeId("velquor", 1, 0, name));
  }
};

// This machine's own interface as the simulated system's one uplink (index 7, a default route,
// on the internet), so that its public address lookup reaches the testbed from its address; the
// interface goes, and multi-internet is off, at the end.
class OneUplink {
 public:
  static constexpr int kIndex = 7;

  explicit OneUplink(Program& program)
      : program_(program),
        tables_(static_cast<SimNetworkTables&>(*program.context().platform().network_tables)),
        given_(public_targets()) {
    outside_ = ipv4_address_outside_loopback();
    if (outside_.isNull()) return;
    PublicTargets installed = given_;
    installed.defaultServiceHost.clear();
    set_public_targets(installed);
    SystemInterface uplink;
    uplink.index = kIndex;
    uplink.name = uplink.humanReadableName = QStringLiteral("eth7");
    uplink.hardwareAddress = QStringLiteral("AA:00:00:00:00:07");
    uplink.up = uplink.running = true;
    uplink.medium = InterfaceMedium::wired;
    SystemAddress address;
    address.ip = outside_;
    address.prefixLength = 24;
    uplink.addresses.push_back(address);
    SystemRoute internet;
    internet.interfaceIndex = kIndex;
    internet.destination = QHostAddress(QStringLiteral("0.0.0.0"));
    tables_.setInterfaces({uplink});
    tables_.setRoutes({internet});
    tables_.setInternetReport({{kIndex, {true, false}}});
  }
  ~OneUplink() {
    if (!outside_.isNull()) {
      program_.core().setMultiInternetEnabled(false);
      tables_.setInterfaces({});
      tables_.setRoutes({});
      tables_.setInternetReport({});
      NetworkInterfacesModel* model = model_();
      model->rediscoverIfMonitoring();
      EXPECT_TRUE(settle([&] { return model->firstActiveInterface() == nullptr; }));
    }
    set_public_targets(given_);
  }

  // Null where this machine has no IPv4 address outside loopback.
  const QHostAddress& outside() const { return outside_; }

  // The program's model finds the interface and looks its public address up.
  bool discover() {
    NetworkInterfacesModel* model = model_();
    model->rediscoverIfMonitoring();
    return settle([&] {
      const std::shared_ptr<NetworkInterface> first = model->firstActiveInterface();
      return first && first->index == kIndex && !first->publicIPv4.isEmpty();
    });
  }

 private:
  NetworkInterfacesModel* model_() { return program_.core().networkInterfaces(); }

  Program& program_;
  SimNetworkTables& tables_;
  const PublicTargets given_;
  QHostAddress outside_;
};

// Whether a run numbered `from` or later has completed among `runs`.
bool run_completed_since(const QSignalSpy& runs, uint64_t from) {
  for (const QList<QVariant>& run : runs) {
    if (run[0].toULongLong() >= from) return true;
  }
  return false;
}

// The network analyzer's scan measures over the program's one interfaces model: its report
// names the interface that model found, the public address and provider that the service the core
// logged in to saw for it, and the core's multi-internet switch. The installed program names no
// web service on its command line, and the lookups go to the service all the same.
TEST_F(ProgramWiring, AScansReportCarriesThePublicAddressOfTheProgramsInterface) {
  OneUplink uplink(p());
  if (uplink.outside().isNull()) GTEST_SKIP() << "no IPv4 address outside loopback here";
  NetworkMapController& map = p().context().network_map();
  QSignalSpy runs(&map, &NetworkMapController::runCompleted);
  const uint64_t next = map.next_run_number();
  NetworkInterfacesModel* model = p().core().networkInterfaces();
  ASSERT_TRUE(uplink.discover())
      << "the program's model did not look the interface's public address up";
  // The new public address has the routes measured again; the user switches multi-internet on
  // once that run is over.
  ASSERT_TRUE(settle([&] { return run_completed_since(runs, next); }))
      << "the interface's arrival had no routes measured";
  ASSERT_TRUE(p().core().setMultiInternetEnabled(true));
  ASSERT_TRUE(model->setMultiInternetInterfaceEnabled(OneUplink::kIndex, true));

  auto* scanner = singleton<ScannerController>("ScannerController");
  ASSERT_NE(scanner, nullptr);
  QSignalSpy done(scanner, &ScannerController::testDone);
  QSignalSpy finished(scanner, &ScannerController::finished);
  ASSERT_TRUE(scanner->start(false, true, false, false));
  ASSERT_TRUE(settle([&] { return finished.count() == 1; }));
  ASSERT_EQ(done.count(), 1);
  const QJsonObject report = done[0][1].toJsonObject();
  EXPECT_EQ(report.value("isp").toString(), "Testbed ISP");
  EXPECT_EQ(report.value("ip").toString(), uplink.outside().toString());
  const QJsonObject iface = report.value("networkInterface").toObject();
  EXPECT_EQ(iface.value("index").toInt(), OneUplink::kIndex)
      << QJsonDocument(report).toJson().toStdString();
  EXPECT_TRUE(iface.value("miActive").toBool()) << "the core's multi-internet switch is on";
}

// Multi-internet switched on with the machine's one interface, while a ping run measures the
// routes: one interface is no choice between interfaces, the routes stay the ones measured, and
// the route questions after the run find them: the tools, whose server is fixed, keep their
// routes and stay routed.
TEST_F(ProgramWiring, MultiInternetWithOneInterfaceKeepsTheMeasuredRoutes) {
  OneUplink uplink(p());
  if (uplink.outside().isNull()) GTEST_SKIP() << "no IPv4 address outside loopback here";
  const auto failed_questions = [&] {
    return p().log->writer->countContaining(LogLevel::Error,
                                            "Cannot get best initial routes: Not found");
  };
  const std::size_t failed_before = failed_questions();
  ASSERT_TRUE(uplink.discover());
  NetworkMapController& map = p().context().network_map();
  QSignalSpy runs(&map, &NetworkMapController::runCompleted);
  const uint64_t run = map.schedule_ping_for_explicit_optimization(
      RoutesOptimizationReason::NetworkInterfacesChanged, libvelquor::Continents{}, 1);
  ASSERT_NE(run, 0u);
  ASSERT_NE(map.continents_in_measurement(), 0) << "no ping run measures the routes";
  ASSERT_TRUE(p().core().setMultiInternetEnabled(true));
  ASSERT_TRUE(
      p().core().networkInterfaces()->setMultiInternetInterfaceEnabled(OneUplink::kIndex, true));
  ASSERT_TRUE(settle(
      [&] { return run_completed_since(runs, run) && map.continents_in_measurement() == 0; }));
  std::size_t tools = 0;
  for (const auto& [id, app] : p().core().appsRegistry()->apps()) {
    if (!app || app->storage_id() == app->id()) continue;
    ++tools;
    std::optional<bool> unavailable;
    app->check_selected_fs_unavailable([&](bool answer) { unavailable = answer; });
    ASSERT_TRUE(settle([&] { return unavailable.has_value(); })) << app->name().toStdString();
    EXPECT_FALSE(*unavailable) << app->name().toStdString() << ": no route to its server";
    EXPECT_TRUE(app->is_enabled()) << app->name().toStdString();
  }
  EXPECT_EQ(tools, AppsRegistry::tool_apps().size());

  // The game page shows a fixed server's routes for the interface, as for all interfaces.
  auto* page = singleton<GamePageController>("GamePageController");
  ASSERT_NE(page, nullptr);
  // Two UDP routes for its UDP connections (the data set gives the game no rule that names any).
  ASSERT_TRUE(p().core()
                  .appsRegistry()
                  ->find_app(libvelquor::AppID(kGame))
                  ->set_routes_for_udp_connection(0, 2));
  QSignalSpy loaded(page, &GamePageController::fsInfoLoaded);
  page->setAppId(kGame);
  ASSERT_TRUE(settle([&] { return loaded.count() > 0; }));
  page->setAutomaticFs(false);
  for (const int row : {1, 0}) {
    SCOPED_TRACE(row);
    QSignalSpy details(page, &GamePageController::routeDetailsUpdated);
    page->setNetworkInterfaceListIndex(row);
    page->setSelectedStaticFs(100);
    ASSERT_TRUE(settle([&] { return details.count() > 0 && !page->displayed_routes().empty(); }))
        << "no route of the server shows";
  }
  page->setAppId(-1);
  EXPECT_EQ(failed_questions(), failed_before);
}

// The service's alert waits for the main screen, then runs with what the account holds and
// shows as a toast.
TEST_F(ProgramWiring, AlertsRunOnceTheMainScreenShowsWithTheWholeAccount) {
  ASSERT_TRUE(settle([this] { return !p().toasts.empty(); })) << "the alert never ran";
  ASSERT_EQ(p().toasts.size(), 1u);
  EXPECT_EQ(p().toasts[0].first, "DE");
  EXPECT_EQ(p().toasts[0].second,
            "demo@velquor.test|1001|Berlin|Berlin|AS64500|Loopback Networks|45|Annually|pt|true");
  AlertsReceiver* alerts = p().core().alertsReceiver();
  ASSERT_NE(alerts, nullptr);
  EXPECT_TRUE(alerts->mainScreenShown());
  EXPECT_EQ(alerts->lastAlertTime().toSecsSinceEpoch(), 1700000000);
}

// The update check of a start (the program starts it before the core unless told otherwise):
// the login screen hears of it, and an offer is an update whatever its version, on this system
// a notice.
TEST_F(ProgramWiring, TheUpdateCheckReachesTheLoginScreenAndAnOfferIsANotice) {
  // A system whose package manager brings new versions, as this one.
  static_cast<SimSoftwareUpdates&>(*p().context().platform().software_updates).takes_installers =
      false;
  QSignalSpy checks(&p().login(), &LoginController::checkUpdates);
  p().post("/testbed/update",
           QJsonObject{{"version", "0.0.1"},
                       {"url", QStringLiteral("https://localhost:%1/testbed/update/setup.bin")
                                   .arg(p().testbed().https_ports().front())},
                       {"file", "setup.bin"},
                       {"size", 1000},
                       {"tamper", false}});
  const std::size_t notices = p().notices.size();
  p().core().check_updates_then_start();
  ASSERT_TRUE(settle([&] { return checks.count() == 2; }));
  EXPECT_FALSE(checks[0][0].toBool()) << "the check begins: \"Looking for updates...\"";
  EXPECT_TRUE(checks[1][0].toBool());
  ASSERT_EQ(p().notices.size(), notices + 1);
  EXPECT_EQ(p().notices.back().first, "Velquor 0.0.1 is available");
}

// An answer to a survey goes to the service's event intake with who answered, from the main
// controller's submit as the survey page calls it.
TEST_F(ProgramWiring, ASurveyAnswerIsPostedToTheService) {
  auto* controller = singleton<AppController>("AppController");
  ASSERT_NE(controller, nullptr);
  QSignalSpy submitted(controller, &AppController::csatReportSubmitted);
  controller->submitCsatResponse(41, QStringLiteral("csat-after-game"), 3, 5,
                                 QStringLiteral("fine"), kGame, QStringLiteral("conn-1"));
  EXPECT_EQ(submitted.count(), 0) << "confirmed only once the service took it";
  ASSERT_TRUE(settle([&] { return submitted.count() == 1; })) << "the service took the answer";
  QJsonObject event;
  ASSERT_TRUE(settle([&] {
    for (const QJsonObject& entry : p().requests("/event.v1.EventService/SurveyEvent")) {
      event = entry.value("event").toObject();
    }
    return !event.isEmpty();
  })) << "no survey event reached the service";
  const QJsonObject props = event.value("props").toObject();
  EXPECT_EQ(props.value("form_id").toString(), "rcm_survey.response.submit");
  EXPECT_EQ(props.value("client_id").toInt(), 90042);
  EXPECT_EQ(props.value("user_country").toString(), "DE");
  EXPECT_EQ(props.value("user_country_name").toString(), "Germany");
  EXPECT_EQ(props.value("user_isp_name").toString(), "Loopback Networks");
  EXPECT_EQ(props.value("subscription_state").toString(), "ISP");
  EXPECT_FALSE(props.value("session_id").toString().isEmpty());
  EXPECT_FALSE(props.value("os_name").toString().isEmpty());
  EXPECT_EQ(props.value("score").toInt(), 5);
  EXPECT_FALSE(p().log->writer->contains(
      LogLevel::Error, "[RemoteSurveys] Cannot submit survey: account service unavailable"));
}

// The inbox asks once the main screen shows, over the configuration's window, polls at its
// interval, and a message meant to pop up (which the list never shows) raises a notice.
TEST_F(ProgramWiring, TheInboxFollowsTheConfigurationAndPushOnlyMessagesRaiseANotice) {
  NotificationsReceiver* inbox = p().app().notificationsReceiver;
  ASSERT_NE(inbox, nullptr);
  ASSERT_TRUE(settle([&] { return inbox->model()->rowCount() == 1; }));
  const std::vector<QJsonObject> lists = p().requests("/v2/inbox/messages?");
  ASSERT_FALSE(lists.empty());
  EXPECT_TRUE(lists.front().value("target").toString().endsWith("initial_window_days=12"))
      << lists.front().value("target").toString().toStdString();
  EXPECT_EQ(inbox->pollIntervalMinutes(), 7);
  EXPECT_TRUE(inbox->isPolling());

  // A message sent as push only, published after the first list: the next poll brings it.
  p().post("/testbed/inbox",
           QJsonObject{{"messages", QJsonArray{Program::inbox_message(301, 2, "INBOX"),
                                               Program::inbox_message(302, -0.01, "PUSH")}},
                       {"inactive", QJsonArray()}});
  const std::size_t notices = p().notices.size();
  inbox->fetchMessages();
  ASSERT_TRUE(settle([&] { return p().notices.size() > notices; }));
  EXPECT_EQ(p().notices.back(),
            std::make_pair(QStringLiteral("News 302"), QStringLiteral("about 302")));
  EXPECT_EQ(inbox->model()->rowCount(), 1) << "a push-only message is not listed";

  // The message's action names its usage event, as the views read it.
  QSignalSpy detail(inbox, &NotificationsReceiver::notificationDetailReady);
  inbox->fetchNotification(301);
  ASSERT_TRUE(settle([&] { return detail.count() == 1; }));
  const QJsonObject resolved = json_of(detail[0][0].toString().toStdString());
  const QJsonObject action = resolved.value("primary_button_action").toObject();
  EXPECT_EQ(action.value("event").toString(), "inbox.games_opened")
      << detail[0][0].toString().toStdString();
}

// The login's country reaches the remote configuration: its login redirection, its DNS server and
// the diagnostics copy of what arrived.
TEST_F(ProgramWiring, TheLoginsCountryReachesTheRemoteConfiguration) {
  RemoteConfig* config = p().core().remoteConfig();
  ASSERT_TRUE(config && config->isReceived());
  EXPECT_TRUE(config->isLoginRedirected(libvelquor::AppID(kGame)));
  EXPECT_FALSE(config->isLoginRedirected(libvelquor::AppID(5001)));
  EXPECT_EQ(config->dnsOverrideServer(), std::optional<QString>(QStringLiteral("127.0.0.53")));
  DnsOverride* dns = p().core().dnsOverride();
  ASSERT_NE(dns, nullptr);
  EXPECT_TRUE(dns->enabled());
  EXPECT_EQ(dns->redirect_address(), qToBigEndian<uint32_t>(0x7f000035));
  ASSERT_TRUE(settle([this] {
    return p().diagnostics.received().find("|remote_config|") != std::string::npos;
  })) << "no remote_config record on the diagnostics channel";
  EXPECT_NE(p().diagnostics.received().find("win_redirect_login"), std::string::npos);
}

// The system checks that go with the diagnostics record are logged in this system's words.
TEST_F(ProgramWiring, TheSystemChecksOfTheDiagnosticsRecordSpeakOfThisSystem) {
  for (const char* line : {"Performance counters: Enabled",
                           "Last-access time updates of the root file system: Enabled"}) {
    EXPECT_TRUE(p().log->writer->contains(LogLevel::Info, line)) << line;
  }
  for (const char* windows : {"Windows Performance", "NTFS"}) {
    EXPECT_EQ(p().log->writer->countContaining(LogLevel::Info, windows), 0u) << windows;
  }
}

// The banners are asked for in the stored language's code, and a banner of that locale is shown
// with its own texts.
TEST_F(ProgramWiring, BannersAreAskedForInTheStoredLanguage) {
  ASSERT_TRUE(settle([this] { return !p().requests("/v2/content/desktop/home-banners").empty(); }));
  for (const QJsonObject& entry : p().requests("/v2/content/desktop/home-banners")) {
    EXPECT_TRUE(entry.value("target").toString().endsWith("?locale=pt_BR"))
        << entry.value("target").toString().toStdString();
  }
  auto* controller = singleton<AppController>("AppController");
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(settle([&] { return controller->remoteBannersJson() != "[]"; }));
  const QJsonArray banners =
      QJsonDocument::fromJson(controller->remoteBannersJson().toUtf8()).array();
  ASSERT_EQ(banners.size(), 1) << "a banner without texts of the language or defaults is dropped";
  EXPECT_EQ(banners[0].toObject().value("id").toInt(), 7);
}

// A game request sent while the proxy runs reports the connections of the picked process, also
// when the request form opens (and the controller is made) after the proxy started.
TEST_F(ProgramWiring, AGameRequestCarriesTheConnectionsOfTheRunningCapture) {
  ClientCore& core = p().core();
  ASSERT_TRUE(core.startProxy());
  // Its start goes on off the window's thread, as the helper's does: the capture runs once it ends.
  ASSERT_TRUE(settle([&] { return core.proxy() && !core.proxyStarting(); }));
  ASSERT_NE(core.winpkFilterThread(), nullptr);
  auto* controller = singleton<GameRequestController>("GameRequestController");
  ASSERT_NE(controller, nullptr);

  Platform& platform = p().context().platform();
  auto& processes = static_cast<SimProcessTable&>(*platform.process_table);
  auto& sockets = static_cast<SimSocketTables&>(*platform.socket_tables);
  constexpr uint32_t kPid = 4343;
  const uint32_t own = processes.current_process_id();
  processes.setProcesses(
      {{own, QStringLiteral("/usr/bin/velquor"), QStringLiteral("velquor")},
       {kPid, QStringLiteral("/opt/games/new-game"), QStringLiteral("new-game")}});
  sockets.set_process(kPid, {"new-game", 1});
  sockets.add_udp({boost::asio::ip::make_address("0.0.0.0"), 40555,
                   boost::asio::ip::make_address("0.0.0.0"), 0, TcpRowState::none, kPid});

  controller->startMonitor();
  controller->picker()->refresh();
  controller->picker()->settle();
  QAbstractItemModel* rows = controller->picker()->processModel();
  int row = -1;
  for (int r = 0; r < rows->rowCount(); ++r) {
    if (rows->data(rows->index(r, 0), ProcessPickerModel::ExePath).toString() ==
        "/opt/games/new-game")
      row = r;
  }
  ASSERT_GE(row, 0) << "the picker does not list the game";
  rows->setData(rows->index(row, 0), true, Qt::CheckStateRole);

  testframes::FrameSpec spec;
  spec.protocol = 17;
  spec.source = "192.0.2.10";
  spec.source_port = 40555;
  spec.destination = "198.51.100.20";
  spec.destination_port = 27015;
  spec.payload = std::vector<uint8_t>(100, 0x5a);
  const testframes::Frame frame = testframes::build(spec);
  const std::vector<uint8_t> packet(frame.begin() + 14, frame.end());
  auto& flow = static_cast<SimFlowDivert&>(*platform.flow_divert);
  flow.inject_ip_packet(true, packet);

  QSignalSpy completed(controller, &GameRequestController::requestCompleted);
  // The packet's notice crosses to the GUI thread.
  ASSERT_TRUE(settle([&] {
    const QJsonArray report = controller->buildProcessReport();
    return !report.isEmpty() && !report[0].toObject().value("connections").toArray().isEmpty();
  })) << "the running capture's packets were not counted";
  ASSERT_TRUE(controller->requestOfficialGame(QStringLiteral("New Game"),
                                              QStringLiteral("https://new-game.example")));
  ASSERT_TRUE(settle([&] { return completed.count() == 1; }));
  const std::vector<QJsonObject> sent = p().requests("/v2/game_requests");
  ASSERT_FALSE(sent.empty());
  const QJsonObject body = json_of(sent.back().value("body").toString().toStdString());
  const QJsonArray reported = body.value("processes").toArray();
  ASSERT_EQ(reported.size(), 1) << sent.back().value("body").toString().toStdString();
  const QJsonArray connections = reported[0].toObject().value("connections").toArray();
  ASSERT_EQ(connections.size(), 1) << "the running capture's packets were not counted";
  EXPECT_EQ(connections[0].toObject().value("remote_port").toInt(), 27015);
  EXPECT_EQ(connections[0].toObject().value("sent_packets").toInt(), 1);
  core.stopProxy(false);
  ASSERT_TRUE(settle([&] { return core.proxy() == nullptr; }));
}

// The game the user left on dynamic Asia is offered the move to Oceania; moving it, enabled,
// measures the routes again.
TEST_F(ProgramWiring, MovingEnabledGamesToOceaniaSchedulesAPingRun) {
  EXPECT_EQ(p().asia_dialogs->count(), 1);
  AppsRegistry* registry = p().core().appsRegistry();
  ASSERT_NE(registry, nullptr);
  App* game = registry->find_app(libvelquor::AppID(kAsiaGame));
  ASSERT_TRUE(game && game->is_enabled());
  EXPECT_EQ(game->fs_continent(), 8);
  NetworkMapController& map = p().context().network_map();
  QSignalSpy runs(&map, &NetworkMapController::runCompleted);
  const uint64_t next = map.next_run_number();
  auto* controller = singleton<AppController>("AppController");
  ASSERT_NE(controller, nullptr);
  controller->migrateAppsFromAsiaToOceania();
  EXPECT_EQ(game->fs_continent(), 32);
  EXPECT_EQ(map.next_run_number(), next + 1) << "no ping run was asked for";
  ASSERT_TRUE(settle([&] {
    for (const QList<QVariant>& run : runs) {
      if (run[0].toULongLong() == next) return true;
    }
    return false;
  }));
}

// A route choice whose servers a ping run is measuring has no route yet: Apply routes takes none
// of the game's flows (the game's traffic goes direct) until the run has answered, and routes the
// game on the choice then.
TEST_F(ProgramWiring, AGameIsRoutedOnlyOnceItsChoiceHasARoute) {
  auto* page = singleton<GamePageController>("GamePageController");
  ASSERT_NE(page, nullptr);
  App* game = p().core().appsRegistry()->find_app(libvelquor::AppID(kGame));
  ASSERT_TRUE(game && !game->is_enabled());
  // Two UDP routes for its UDP connections (the data set gives the game no rule that names any).
  ASSERT_TRUE(game->set_routes_for_udp_connection(0, 2));
  QSignalSpy loaded(page, &GamePageController::fsInfoLoaded);
  page->setAppId(kGame);
  ASSERT_TRUE(settle([&] { return loaded.count() > 0; }));
  NetworkMapController& map = p().context().network_map();
  page->setAutomaticFs(true);
  page->setSelectedAutoFsRegion(1);  // Europe: the choice asks for its servers' pings
  ASSERT_NE(map.continents_in_measurement() & 4, 0) << "no ping run measures Europe";
  std::vector<bool> measuring_when_enabled;
  QObject::connect(game, &App::enabled, page, [&] {
    measuring_when_enabled.push_back((map.continents_in_measurement() & 4) != 0);
  });
  ASSERT_TRUE(page->applyRoutes());
  EXPECT_FALSE(game->is_enabled()) << "the game's flows are taken before its choice has a route";
  EXPECT_TRUE(page->routesMeasuring());
  ASSERT_TRUE(settle([&] { return game->is_enabled(); })) << "the game is never routed";
  EXPECT_EQ(measuring_when_enabled, std::vector<bool>{false});
  EXPECT_EQ(game->fs_region_id(), libvelquor::RegionID(1));
  EXPECT_FALSE(page->routesMeasuring());
  QObject::disconnect(game, &App::enabled, page, nullptr);
  game->disable();
  page->setAppId(-1);
}

// What the command line says of the games reaches the apps registry: the rules the service sends
// are checked (the broken ones named), and the tool apps are routed through the named server.
TEST_F(ProgramWiring, TheCommandLinesChoicesForTheGamesReachTheRegistry) {
  EXPECT_TRUE(p().log->writer->contains(
      LogLevel::Error, "[App #5030] Rule was not parsed or parsed incompletely: Unknown key: bar"));
  EXPECT_TRUE(p().log->writer->contains(LogLevel::Error,
                                        "Error: Verify proxy rules from WS - Error\r\nApp "
                                        "#5030\r\nUnknown rule: foo\r\nUnknown key: bar\r\n"));
  AppsRegistry* registry = p().core().appsRegistry();
  ASSERT_NE(registry, nullptr);
  std::size_t tools = 0;
  for (const auto& [id, app] : registry->apps()) {
    for (const AppsRegistry::ToolApp& tool : AppsRegistry::tool_apps()) {
      if (app && app->name() == QString::fromUtf8(tool.name)) {
        ++tools;
        EXPECT_EQ(app->static_fs_id(), std::optional(libvelquor::FinalServerID(100))) << tool.name;
        // The routes to the server are there for the tool's connections: it stays enabled.
        std::optional<bool> unavailable;
        app->check_selected_fs_unavailable([&](bool answer) { unavailable = answer; });
        ASSERT_TRUE(settle([&] { return unavailable.has_value(); })) << tool.name;
        EXPECT_FALSE(*unavailable) << tool.name;
        EXPECT_TRUE(app->is_enabled()) << tool.name;
      }
    }
  }
  EXPECT_EQ(tools, AppsRegistry::tool_apps().size());
  EXPECT_EQ(p().log->writer->countContaining(LogLevel::Info, "FS 'Frankfurt 1' unavailable"), 0u);
}

// A tool's flow goes through the bridges to the server the command line named for the tools.
TEST_F(ProgramWiring, AToolsFlowGoesThroughTheBridgesToTheNamedServer) {
  ClientCore& core = p().core();
  ASSERT_TRUE(core.startProxy());
  // Its start goes on off the window's thread, as the helper's does: the capture runs once it ends.
  ASSERT_TRUE(settle([&] { return core.proxy() && !core.proxyStarting(); }));
  auto& flow = static_cast<SimFlowDivert&>(*p().context().platform().flow_divert);
  constexpr uint32_t kPid = 4545;
  flow.set_process(kPid, "/usr/bin/iperf3");
  const FlowEndpointId socket = flow.open_udp(kPid);
  const boost::asio::ip::udp::endpoint server(boost::asio::ip::make_address("11.0.0.30"), 5201);
  const std::string payload = "iperf3 probe";
  flow.send_udp(socket, server, std::vector<std::uint8_t>(payload.begin(), payload.end()));
  QJsonObject setup;
  ASSERT_TRUE(settle([&] {
    const QJsonArray bridges =
        QJsonDocument::fromJson(
            QByteArray::fromStdString(p().testbed().bridge_control("setups").body))
            .array();
    for (const QJsonValue& bridge : bridges) {
      for (const QJsonValue& entry : bridge.toArray()) {
        if (entry.toObject().value("destination").toString() == "11.0.0.30") {
          setup = entry.toObject();
        }
      }
    }
    return !setup.isEmpty();
  })) << "no bridge was asked for the tool's server";
  EXPECT_EQ(setup.value("fs_alias").toString(), "fra-fs1");
  EXPECT_EQ(setup.value("destination_port").toInt(), 5201);
  // The tool's connection leaves the recent games as they were: the tool shares the Chrome app's
  // id, and no one picked it.
  ASSERT_TRUE(settle([&] {
    return std::any_of(core.connections().begin(), core.connections().end(),
                       [](const std::shared_ptr<Connection>& connection) {
                         return connection->app &&
                                connection->app->storage_id() != connection->app->id();
                       });
  })) << "the tool's connection is not the program's";
  EXPECT_FALSE(p().storage().state.recent_apps.value().split(',').contains(QStringLiteral("5020")))
      << p().storage().state.recent_apps.value().toStdString();
  flow.close_udp(socket);
  core.stopProxy(false);
  ASSERT_TRUE(settle([&] { return core.proxy() == nullptr; }));
}

// The change of password goes to the portal the command line names when the service sends
// portal requests there.
TEST_F(ProgramWiring, AChangeOfPasswordGoesToThePortal) {
  EXPECT_FALSE(p().core().portalApiViaWscdn());
  QSignalSpy succeeded(&p().login(), &LoginController::passwordChangeSucceeded);
  QSignalSpy failed(&p().login(), &LoginController::passwordChangeFailed);
  p().login().changePassword(QString::fromLatin1(kPassword), QStringLiteral("a-new-password"),
                             QString::fromLatin1(kEmail), false);
  ASSERT_TRUE(settle([&] { return succeeded.count() + failed.count() == 1; }));
  EXPECT_EQ(succeeded.count(), 1);
  const std::vector<QJsonObject> asked = p().requests("/auth/change-password");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].value("change_password").toObject().value("old_password_ok").toBool());
  // The demo account keeps its password for later logins of this run.
  p().post("/testbed/account-password", QJsonObject{{"password", kPassword}});
}

// A login that meets a captcha and then a two-factor step: after the captcha the main window
// comes back in front of the browser, and the login repeated after the code goes without the
// captcha's token, which was good for one login. (Logs the program out and in again: last.)
TEST_F(ProgramWiring, ZTheLoginAfterACaptchaAndATwoFactorStep) {
  QQmlApplicationEngine windows;
  windows.loadData(R"(import QtQuick
Window { objectName: "main"; visible: false })");
  ASSERT_EQ(windows.rootObjects().size(), 1);
  auto* main = qobject_cast<QQuickWindow*>(windows.rootObjects().first());
  ASSERT_NE(main, nullptr);
  main->setWindowStates(Qt::WindowMinimized);

  QSignalSpy loggedOut(&p().core(), &ClientCore::loggedOut);
  p().login().logout(false);
  ASSERT_TRUE(settle([&] { return loggedOut.count() == 1 && p().app().isCoreStarted(); }));
  p().post("/testbed/login-challenge", QJsonObject{{"kind", "captcha"}, {"on", true}});
  p().post("/testbed/login-challenge", QJsonObject{{"kind", "two_factor"}});
  const std::size_t logins_before = p().requests("/v2/client/login").size();

  LoginController& login = p().login();
  QSignalSpy failed(&login, &LoginController::loginFailed);
  QSignalSpy succeeded(&login, &LoginController::loginSuccessful);
  ASSERT_TRUE(login.startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false));
  ASSERT_TRUE(settle([&] { return failed.count() == 1; }));
  ASSERT_EQ(failed[0][0].value<LoginController::LoginFailureReason>(),
            LoginController::RecaptchaRequired);

  // The user solves the captcha in the browser; its page hands the token to the program.
  const std::string token = json_of(p().testbed().request("POST", "/testbed/captcha-token").body)
                                .value("token")
                                .toString()
                                .toStdString();
  QNetworkAccessManager browser;
  QNetworkReply* callback = browser.get(
      QNetworkRequest(QUrl(QStringLiteral("http://localhost:%1/callback?state=%2&token=%3")
                               .arg(login.recaptchaFlow()->port())
                               .arg(QString::fromLatin1(login.recaptchaFlow()->state()))
                               .arg(QString::fromStdString(token)))));
  ASSERT_TRUE(settle([&] { return callback->isFinished(); }));
  delete callback;
  EXPECT_TRUE(settle([&] { return main->isVisible(); }, 20000))
      << "the window stays behind the browser";
  EXPECT_FALSE(main->windowStates() & Qt::WindowMinimized);

  // The service asks for the e-mailed code; the login goes on with it.
  ASSERT_TRUE(settle([&] { return failed.count() == 2; }));
  ASSERT_EQ(failed[1][0].value<LoginController::LoginFailureReason>(),
            LoginController::TwoFactorAuthRequired);
  const QJsonObject mailbox = json_of(p().testbed().request("GET", "/testbed/two-factor").body);
  login.verifyTwoFactor(mailbox.value("code").toString());
  ASSERT_TRUE(settle([&] { return succeeded.count() + failed.count() == 3; }));
  ASSERT_EQ(succeeded.count(), 1) << failed.last()[1].toString().toStdString();

  const std::vector<QJsonObject> logins = p().requests("/v2/client/login");
  ASSERT_EQ(logins.size(), logins_before + 3);
  const auto carried_token = [&](std::size_t i) {
    return logins[logins_before + i]
        .value("login")
        .toObject()
        .value("has_google_recaptcha_token")
        .toBool();
  };
  EXPECT_FALSE(carried_token(0));
  EXPECT_TRUE(carried_token(1)) << "the login after the captcha carries its token";
  EXPECT_FALSE(carried_token(2)) << "the login after the two-factor step carries it again";
  ASSERT_TRUE(settle([this] { return p().core().status() == AppStatus::running; }));
}

// Every service the program makes has its hooks: the QML singletons over the core, the update
// check, the proxy's capture and local server, and the services of a login, the next login's too.
// The check that names unset ones as each service is made found none. (Logs the program out and
// in again: last.)
TEST_F(ProgramWiring, EveryServiceHasItsHooks) {
  for (const char* name :
       {"GameRequestController", "GamesPingController", "ProcessPicker", "ScannerController",
        "DiagnosticsController", "MultiInternetController", "ProfileController"}) {
    EXPECT_NE(singleton<QObject>(name), nullptr) << name;
  }
  ClientCore& core = p().core();
  QSignalSpy checks(&p().login(), &LoginController::checkUpdates);
  core.check_updates_then_start();
  ASSERT_TRUE(settle([&] { return checks.count() == 2; }));
  ASSERT_TRUE(core.startProxy());
  ASSERT_TRUE(settle([&] { return core.winpkFilterThread() != nullptr; }));
  core.stopProxy(false);
  ASSERT_TRUE(settle([&] { return core.proxy() == nullptr; }));

  QSignalSpy loggedOut(&core, &ClientCore::loggedOut);
  p().login().logout(false);
  ASSERT_TRUE(settle([&] { return loggedOut.count() == 1 && p().app().isCoreStarted(); }));
  ASSERT_TRUE(
      p().login().startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false));
  ASSERT_TRUE(settle([&] { return core.status() == AppStatus::running; }))
      << app_status_name(core.status());
  ASSERT_NE(core.alertsReceiver(), nullptr);
  ASSERT_NE(core.dnsOverride(), nullptr);
  for (const auto& [level, line] : p().log->writer->snapshot()) {
    EXPECT_EQ(line.find("[Wiring]"), std::string::npos) << line;
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  // VQ_DUMP_LOG=1 prints the run's log, for a failure seen where no debugger is at hand.
  if (program && std::getenv("VQ_DUMP_REQUESTS")) {
    for (const std::string& line : program->testbed().recorded_requests())
      std::fprintf(stderr, "REQ %s\n", line.c_str());
  }
  if (program && std::getenv("VQ_DUMP_LOG")) {
    for (const auto& [level, line] : program->log->writer->snapshot())
      std::fprintf(stderr, "LOG %s\n", line.c_str());
  }
  engine.reset();
  delete program;
  program = nullptr;
  return result;
}
