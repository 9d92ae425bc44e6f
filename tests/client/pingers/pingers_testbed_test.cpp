// The pingers against velquor-testbed: a login of the routing library delivers the cities and
// datacenters, the feature data fetched after it adds the games' ping regions, the games-ping
// controller probes the testbed's loopback targets, and game requests reach its web API.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/apps/app.h"
#include "client/capture/proxy_conn_owner.h"
#include "client/http/custom_network_access_manager.h"
#include "client/http/http_context.h"
#include "client/http/tls_trust.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/netmap/initial_data.h"
#include "client/pingers/apps_games_ping_catalogue.h"
#include "client/pingers/game_request_controller.h"
#include "client/pingers/games_ping_controller.h"
#include "client/pingers/ping_for_games_feature_data.h"
#include "client/pingers/process_picker.h"
#include "client/pingers/process_picker_model.h"
#include "client/platform/linux/linux_icmp_echo.h"
#include "client/platform/sim/sim_process_table.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"
#include "libvelquor/api/api.h"
#include "libvelquor/api/startup_options.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/webservice/web_service.h"
#include "tests/client/apps/apps_test_environment.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/pingers/game_request_test_support.h"
#include "tests/client/support/log_capture.h"
#include "tests/libvelquor/webservice/test_support.h"
#include "tests/libvelquor/webservice/testbed_process.h"
#include "tests/support/test_netns.h"

namespace {

using game_request_test::flow;
using game_request_test::owner;
using game_request_test::TestHttp;

using namespace std::chrono_literals;
namespace asio = boost::asio;
using velquor_test::TestbedProcess;

constexpr int kTestbedGame = 5000;
constexpr char kFeatureDataPath[] = "/v2/ping_for_games_feature_data";
constexpr char kGameRequestsPath[] = "/v2/game_requests";

// The system's ICMP echo, counting the requests that were answered.
class CountingEcho : public IcmpEcho {
 public:
  std::unique_ptr<IcmpEchoChannel> open(QAbstractSocket::NetworkLayerProtocol family,
                                        int& system_error) override {
    std::unique_ptr<IcmpEchoChannel> channel = system_.open(family, system_error);
    if (!channel) return nullptr;
    return std::make_unique<Channel>(std::move(channel), answered);
  }

  std::shared_ptr<int> answered = std::make_shared<int>(0);

 private:
  class Channel : public IcmpEchoChannel {
   public:
    Channel(std::unique_ptr<IcmpEchoChannel> inner, std::shared_ptr<int> answered)
        : inner_(std::move(inner)), answered_(std::move(answered)) {}
    IcmpSendResult send(const IcmpEchoRequest& request, Handler handler) override {
      return inner_->send(request, [handler = std::move(handler),
                                    answered = answered_](const IcmpEchoReply& reply) {
        if (reply.status == IcmpEchoStatus::success) ++*answered;
        handler(reply);
      });
    }

   private:
    std::unique_ptr<IcmpEchoChannel> inner_;
    std::shared_ptr<int> answered_;
  };

  LinuxIcmpEcho system_;
};

// One app of a login, with the cities of the catalogue.
class OneAppCatalogue : public GamesPingCatalogue {
 public:
  std::optional<Game> find_game(int app_id) const override {
    if (!app || app->id().value() != app_id) return std::nullopt;
    return AppsGamesPingCatalogue::game_of(*app);
  }
  std::optional<City> find_city(uint32_t city_id) const override {
    const auto it = cities.find(city_id);
    if (it == cities.end()) return std::nullopt;
    return it->second;
  }

  std::unique_ptr<App> app;
  std::map<uint32_t, City> cities;
};

// What the login's callbacks delivered.
struct Delivered {
  std::map<uint32_t, GamesPingCatalogue::City> cities;
  std::shared_ptr<DatacenterTable> datacenters = std::make_shared<DatacenterTable>();
  std::vector<std::shared_ptr<libvelquor::App>> apps;
};

Delivered& delivered_of(VELQUOR_USER_DATA data) { return *static_cast<Delivered*>(data.pointer); }

QString text_of(VELQUOR_TEXT_VIEW view) {
  return QString::fromUtf8(view.data, static_cast<qsizetype>(view.size));
}

class PingersTestbed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testbed_ = std::make_unique<TestbedProcess>();
    trust_ssl_cert_file_from_environment();
    // The data set's feature data, served again before every case.
    QFile data_set(QString::fromStdString(TestbedProcess::default_data_path()));
    ASSERT_TRUE(data_set.open(QIODevice::ReadOnly));
    feature_data_ = QJsonDocument(QJsonDocument::fromJson(data_set.readAll())
                                      .object()
                                      .value("ping_for_games_feature_data")
                                      .toObject())
                        .toJson(QJsonDocument::Compact)
                        .toStdString();
  }
  static void TearDownTestSuite() { testbed_.reset(); }

  void SetUp() override {
    testbed_->clear_faults();
    testbed_->request("POST", "/testbed/requests/clear");
    ASSERT_EQ(testbed_->request("POST", "/testbed/feature-data", feature_data_).status, 200);
    ASSERT_EQ(testbed_->request("POST", "/testbed/ping-targets/silent", R"({"on":false})").status,
              200);

    api_ = libvelquor::API::create(context_);
    const char* hosts[] = {"localhost"};
    const uint16_t ports[] = {testbed_->https_ports().front()};
    api_->web_service->set_endpoints_threadsafe(hosts, ports, 1);
    ASSERT_EQ(run(api_->start(login_options())), "");
  }

  void TearDown() override {
    api_->stop();
    velquor_test::run_until(*context_, [&] { return api_.use_count() == 1; }, 20s);
  }

  libvelquor::StartupOptions login_options() {
    libvelquor::StartupOptions options;
    options.email = "demo@velquor.test";
    options.credentials = libvelquor::PlainPassword{"testbed-demo-password"};
    options.hwid = "hwid-1";
    options.hwid2 = "hwid-2";
    options.language = "en";
    options.client_version = "1.2.3";
    options.os_version = "Debian 12 64-bit";
    options.user_data.pointer = &delivered_;
    options.on_city_received = [](const VELQUOR_CITY* city, VELQUOR_USER_DATA data) {
      delivered_of(data).cities[city->id] = {text_of(city->name), text_of(city->country_code),
                                             city->continent};
    };
    options.on_datacenter_received = [](const VELQUOR_DATACENTER* datacenter,
                                        VELQUOR_USER_DATA data) {
      insert_datacenter(*delivered_of(data).datacenters, *datacenter);
    };
    options.on_app_received = [](const std::shared_ptr<libvelquor::App>& app,
                                 VELQUOR_USER_DATA data) {
      if (app) delivered_of(data).apps.push_back(app);
    };
    return options;
  }

  // Runs a coroutine of the library to its end on this thread; its error text, empty on success.
  std::string run(asio::awaitable<libvelquor::Error> awaitable) {
    auto outcome = std::make_shared<std::optional<std::string>>();
    asio::co_spawn(*context_, std::move(awaitable),
                   [outcome](std::exception_ptr e, libvelquor::Error error) {
                     *outcome = e ? std::string("exception") : std::string(error.c_str());
                   });
    EXPECT_TRUE(velquor_test::run_until(*context_, [&] { return outcome->has_value(); }, 60s));
    return outcome->value_or("did not end");
  }

  // The login's initial data as the program keeps it: its datacenters, and its apps with the
  // datacenters in id order.
  InitialData initial_data() const {
    InitialData data;
    data.datacenters = delivered_.datacenters;
    std::vector<std::shared_ptr<Datacenter>> datacenters;
    for (const auto& [id, record] : *delivered_.datacenters) datacenters.push_back(record);
    std::sort(datacenters.begin(), datacenters.end(),
              [](const auto& a, const auto& b) { return a->id.value() < b->id.value(); });
    for (const auto& library_app : delivered_.apps) {
      AppDescriptor descriptor;
      descriptor.library_app = library_app;
      descriptor.library_flags = LibraryAppFlags::from_library(*library_app);
      descriptor.id = library_app->id;
      descriptor.name = QString::fromStdString(library_app->name);
      descriptor.datacenters = datacenters;
      data.apps.push_back(std::move(descriptor));
    }
    return data;
  }

  static const AppDescriptor* app_of(const InitialData& data, int id) {
    for (const AppDescriptor& app : data.apps) {
      if (app.id.value() == id) return &app;
    }
    return nullptr;
  }

  // The recorded requests to `path`, parsed.
  static std::vector<QJsonObject> recorded_to(const char* path) {
    std::vector<QJsonObject> found;
    for (const std::string& line : testbed_->recorded_requests()) {
      const QJsonObject entry = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
      if (entry.value("target").toString() == QLatin1String(path)) found.push_back(entry);
    }
    return found;
  }

  static QJsonObject ping_targets() {
    return QJsonDocument::fromJson(
               QByteArray::fromStdString(testbed_->request("GET", "/testbed/ping-targets").body))
        .object();
  }

  static inline std::unique_ptr<TestbedProcess> testbed_;
  static inline std::string feature_data_;
  std::shared_ptr<asio::io_context> context_ = std::make_shared<asio::io_context>();
  std::shared_ptr<libvelquor::API> api_;
  Delivered delivered_;
};

std::vector<uint32_t> ids_of(const RegionDescriptor& region) {
  std::vector<uint32_t> ids;
  for (libvelquor::DatacenterID id : region.datacenters) ids.push_back(id.value());
  return ids;
}

TEST_F(PingersTestbed, FeatureDataAddsTheRegionsOfTheLoginsApps) {
  InitialData data = initial_data();
  ASSERT_NE(app_of(data, kTestbedGame), nullptr);
  ASSERT_EQ(run(fetch_ping_for_games_feature_data(*api_, data)), "");

  // The data set also names an app that the login does not know: ignored.
  const AppDescriptor& game = *app_of(data, kTestbedGame);
  ASSERT_EQ(game.ping_regions.size(), 2u);
  EXPECT_EQ(game.ping_regions[0].id.value(), 1u);
  EXPECT_EQ(game.ping_regions[0].name, QStringLiteral("Europe West"));
  EXPECT_EQ(game.ping_regions[0].continent, 4);
  EXPECT_EQ(ids_of(game.ping_regions[0]), (std::vector<uint32_t>{10, 12, 14}));
  EXPECT_EQ(game.ping_regions[1].name, QStringLiteral("US East"));
  EXPECT_EQ(game.ping_regions[1].continent, 1);
  EXPECT_EQ(ids_of(game.ping_regions[1]), (std::vector<uint32_t>{11, 13, 15}));

  // One request with the login's token, asking for an uncompressed answer.
  const std::vector<QJsonObject> requests = recorded_to(kFeatureDataPath);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].value("token_known").toBool());
  std::map<QString, QString> headers;
  for (const QJsonValue& header : requests[0].value("headers").toArray()) {
    headers[header.toArray().at(0).toString().toLower()] = header.toArray().at(1).toString();
  }
  EXPECT_EQ(headers["accept"], QStringLiteral("application/json"));
  EXPECT_EQ(headers["accept-encoding"], QStringLiteral("identity"));
}

TEST_F(PingersTestbed, FeatureDataOutcomes) {
  struct Case {
    const char* name;
    std::string served;  // empty: the data set's
    const char* fault;   // on the feature-data path; empty: none
    std::string error;   // the whole text, or its end after "..."
    std::vector<QString> regions;
    const char* logged;
  };
  const std::string asia =
      R"({"id":2,"name":"Asia","continent":"CONTINENT_ASIA","datacenterIds":[10]})";
  const Case cases[] = {
      {"an unknown continent is skipped with a log line, the others are kept",
       R"({"regionsByAppId":{"5000":{"regions":[{"id":1,"name":"Moon","continent":"CONTINENT_MOON"},)" +
           asia + "]}}}",
       "", "", {QStringLiteral("Asia")}, "Unknow Continent"},
      {"a region that is no object is skipped",
       R"({"regionsByAppId":{"5000":{"regions":[7,)" + asia + "]}}}", "", "",
       {QStringLiteral("Asia")}, "Region is not a JSON-object"},
      {"an app key that is no number is skipped",
       R"({"regionsByAppId":{"50x0":{"regions":[)" + asia + R"(]},"5000":{"regions":[)" + asia +
           "]}}}",
       "", "", {QStringLiteral("Asia")}, "App id is not a 32-bit decimal number"},
      {"no regions at all", "{}", "", "", {}, nullptr},
      {"an HTTP error fails with its status and body", "",
       R"({"path":"/v2/ping_for_games_feature_data","kind":"status","status":503,"value":"busy"})",
       "Received HTTP 503: busy", {}, nullptr},
      {"a body that is no object fails", "[1]", "", "... (on parsing response)", {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedCapturedLog log;
    ASSERT_EQ(testbed_
                  ->request("POST", "/testbed/feature-data",
                            c.served.empty() ? feature_data_ : c.served)
                  .status,
              200);
    if (*c.fault) testbed_->add_fault(c.fault);
    InitialData data = initial_data();
    const std::string error = run(fetch_ping_for_games_feature_data(*api_, data));
    if (c.error.rfind("...", 0) == 0) {
      const std::string end = c.error.substr(3);
      EXPECT_TRUE(error.size() > end.size() &&
                  error.compare(error.size() - end.size(), end.size(), end) == 0)
          << error;
    } else {
      EXPECT_EQ(error, c.error);
    }
    std::vector<QString> names;
    for (const RegionDescriptor& region : app_of(data, kTestbedGame)->ping_regions) {
      names.push_back(region.name);
    }
    EXPECT_EQ(names, c.regions);
    if (c.logged) EXPECT_GT(log.writer->countContaining(LogLevel::Warning, c.logged), 0u);
    testbed_->clear_faults();
  }
}

class GamesPingTestbed : public PingersTestbed {
 protected:
  void SetUp() override {
    PingersTestbed::SetUp();
    if (HasFatalFailure()) return;
    int system_error = 0;
    if (!LinuxIcmpEcho().open(QAbstractSocket::IPv4Protocol, system_error)) {
      // CI runs as root, where the suite must run rather than skip.
      if (testns::required()) FAIL() << "no ICMP socket can be opened: error " << system_error;
      GTEST_SKIP() << "this user cannot open ICMP sockets (error " << system_error << ")";
    }
    ASSERT_TRUE(dir.isValid());
    QString error;
    ASSERT_TRUE(storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>()))
        << error.toStdString();

    InitialData data = initial_data();
    ASSERT_EQ(run(fetch_ping_for_games_feature_data(*api_, data)), "");
    catalogue.app =
        std::make_unique<App>(*app_of(data, kTestbedGame), data.datacenters, std::nullopt, env);
    catalogue.cities = delivered_.cities;

    auto loopback = std::make_shared<NetworkInterface>();
    loopback->name = QStringLiteral("lo");
    loopback->isp = QStringLiteral("Loopback ISP");
    loopback->addresses.push_back({QHostAddress(QStringLiteral("127.0.0.1")), true});
    interfaces.setInterfaces({loopback});
  }

  std::unique_ptr<GamesPingController> controller() {
    return std::make_unique<GamesPingController>(catalogue, interfaces, icmp,
                                                 storage.internet_diagnostic.games_ping_v2);
  }

  static QJsonObject finish(GamesPingController& controller) {
    QSignalSpy finished(&controller, &GamesPingController::finished);
    EXPECT_TRUE(wait_for([&] { return finished.size() == 1; }));
    return finished.isEmpty() ? QJsonObject() : finished[0][0].toJsonObject();
  }

  // The servers of a result by datacenter id: the first interface's (min, avg, max).
  static std::map<int, std::vector<int>> pings_by_datacenter(const QJsonObject& result) {
    std::map<int, std::vector<int>> pings;
    for (const QJsonValue& server : result.value("servers").toArray()) {
      const QJsonArray per_interface = server.toObject().value("pingPerInterface").toArray();
      std::vector<int>& entry = pings[server.toObject().value("dcId").toInt()];
      if (per_interface.isEmpty()) continue;
      const QJsonObject first = per_interface.first().toObject();
      entry = {first.value("minPing").toInt(), first.value("avgPing").toInt(),
               first.value("maxPing").toInt()};
    }
    return pings;
  }

  // Waits until the testbed's counter `key` has grown by `by` from `before`.
  static bool target_counter_grows(const char* key, const QJsonObject& before, int by) {
    const qint64 wanted = before.value(key).toInteger() + by;
    return wait_for([&] { return ping_targets().value(key).toInteger() >= wanted; });
  }

  QTemporaryDir dir;
  DiskStorage storage;
  TestEnvironment env;
  OneAppCatalogue catalogue;
  NetworkInterfacesModel interfaces;
  CountingEcho icmp;
};

TEST_F(GamesPingTestbed, ContinentsOfTheTestbedsDatacenters) {
  const std::unique_ptr<GamesPingController> games = controller();
  const QJsonArray continents = games->getContinents(kTestbedGame);
  ASSERT_EQ(continents.size(), 2);
  EXPECT_EQ(continents[0].toObject(),
            (QJsonObject{{"continent", "NA"}, {"cities", QJsonArray{"Ashburn"}}}));
  EXPECT_EQ(continents[1].toObject(),
            (QJsonObject{{"continent", "EU"}, {"cities", QJsonArray{"Frankfurt"}}}));
  EXPECT_TRUE(games->hasCustomRegions(kTestbedGame));
  const QJsonArray regions = games->getCustomRegions(kTestbedGame);
  ASSERT_EQ(regions.size(), 2);
  EXPECT_EQ(regions[0].toObject().value("name").toString(), QStringLiteral("Europe West"));
  EXPECT_EQ(regions[1].toObject().value("continent").toString(), QStringLiteral("NA"));
}

TEST_F(GamesPingTestbed, EveryTargetIsProbedFivePassesAndTheResultIsStoredAndReloaded) {
  const QJsonObject before = ping_targets();
  const std::unique_ptr<GamesPingController> games = controller();
  QSignalSpy progress(games.get(), &GamesPingController::progressChanged);
  ASSERT_TRUE(games->pingContinents(kTestbedGame, {QStringLiteral("EU"), QStringLiteral("NA")}));
  EXPECT_FALSE(games->pingContinents(kTestbedGame, {QStringLiteral("EU")}));
  const QJsonObject result = finish(*games);
  EXPECT_FALSE(games->isRunning());

  // Six datacenters in two batches (five and one), each probed in five passes.
  EXPECT_EQ(games->numServers(), 6);
  EXPECT_EQ(games->progress(), 100);
  EXPECT_EQ(progress.last().at(0).toInt(), 100);
  EXPECT_EQ(result.value("appId").toInt(), kTestbedGame);
  EXPECT_EQ(result.value("appName").toString(), QStringLiteral("Demo Arena"));
  EXPECT_EQ(result.value("interfaces").toArray(),
            (QJsonArray{QJsonObject{{"name", "lo"}, {"isp", "Loopback ISP"}}}));
  const QJsonArray servers = result.value("servers").toArray();
  ASSERT_EQ(servers.size(), 6);
  for (const QJsonValue& value : servers) {
    const QJsonObject server = value.toObject();
    SCOPED_TRACE(server.value("alias").toString().toStdString());
    const bool europe = server.value("city").toString() == QLatin1String("Frankfurt");
    EXPECT_EQ(server.value("country").toString(), europe ? "DE" : "US");
    EXPECT_EQ(server.value("continent").toString(), europe ? "EU" : "NA");
    EXPECT_EQ(server.value("region").toString(), QString());
    ASSERT_EQ(server.value("pingPerInterface").toArray().size(), 1);
    const QJsonObject ping = server.value("pingPerInterface").toArray().first().toObject();
    EXPECT_LE(ping.value("minPing").toInt(), ping.value("avgPing").toInt());
    EXPECT_LE(ping.value("avgPing").toInt(), ping.value("maxPing").toInt());
    EXPECT_LT(ping.value("maxPing").toInt(), 1000);
  }
  // Two datacenters of each protocol, five probes each, all answered.
  EXPECT_EQ(*icmp.answered, 10);
  EXPECT_TRUE(target_counter_grows("tcp_accepted", before, 10));
  EXPECT_TRUE(target_counter_grows("udp_answered", before, 10));

  // Stored, and read back by a controller of a later start.
  EXPECT_EQ(controller()->getLastPingResult(), result);
}

TEST_F(GamesPingTestbed, ARegionRunWithASilentTargetLeavesItsServerWithoutPings) {
  ASSERT_EQ(testbed_->request("POST", "/testbed/ping-targets/silent", R"({"on":true})").status,
            200);
  const QJsonObject before = ping_targets();
  const std::unique_ptr<GamesPingController> games = controller();
  ASSERT_TRUE(games->pingCustomRegions(kTestbedGame, {1}));
  const QJsonObject result = finish(*games);

  // Europe West: 10 over ICMP, 12 over UDP (silent: every probe times out), 14 over TCP.
  EXPECT_EQ(games->numServers(), 3);
  const QJsonArray servers = result.value("servers").toArray();
  ASSERT_EQ(servers.size(), 3);
  for (const QJsonValue& server : servers) {
    EXPECT_EQ(server.toObject().value("region").toString(), QStringLiteral("Europe West"));
  }
  EXPECT_EQ(pings_by_datacenter(result)[12], (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(*icmp.answered, 5);
  EXPECT_TRUE(target_counter_grows("tcp_accepted", before, 5));
  EXPECT_TRUE(target_counter_grows("udp_ignored", before, 5));
  EXPECT_EQ(ping_targets().value("udp_answered").toInteger(),
            before.value("udp_answered").toInteger());
}

class GameRequestTestbed : public PingersTestbed {
 protected:
  void SetUp() override {
    PingersTestbed::SetUp();
    if (HasFatalFailure()) return;
    http.endpoints = {QStringLiteral("https://localhost:%1").arg(testbed_->https_ports().front())};
    // The account's API token (the session's is the library's own).
    http.token = QString::fromStdString(testbed_->account_token());
    table.setProcesses({{41, QStringLiteral("/games/arena/arena.bin"), QStringLiteral("arena")},
                        {42, QStringLiteral("/games/arena/launcher"), QStringLiteral("launcher")}});
  }

  GameRequestController::Status send(GameRequestController& controller) {
    QSignalSpy completed(&controller, &GameRequestController::requestCompleted);
    EXPECT_TRUE(controller.requestOfficialGame(QStringLiteral("Arena"),
                                               QStringLiteral("https://arena.example"),
                                               QStringLiteral("true")));
    EXPECT_TRUE(wait_for([&] { return completed.size() == 1; }));
    if (completed.isEmpty()) return GameRequestController::OtherError;
    return completed[0][0].value<GameRequestController::Status>();
  }

  SimProcessTable table;
  TestHttp http;
  GameRequestController::Capture capture{[] { return true; }, [](bool) { return QString(); }};
};

TEST_F(GameRequestTestbed, TheServiceReceivesTheBodyWithSortedKeysAndThePickedProcess) {
  GameRequestController controller(table, http, capture);
  controller.startMonitor();
  controller.picker()->settle();
  ProcessPickerModel* model = controller.picker()->processModel();
  for (int row = 0; row < model->rowCount(); ++row) {
    if (model->data(model->index(row), ProcessPickerModel::ExePath).toString().endsWith("arena.bin")) {
      model->setData(model->index(row), true, Qt::CheckStateRole);
    }
  }
  controller.onOutboundPacket(flow(17, "10.0.0.2", 50000, "198.51.100.7", 27015), owner(41), 100);
  controller.onInboundPacket(flow(17, "10.0.0.2", 50000, "198.51.100.7", 27015), owner(41), 60);
  // The launcher was not ticked: its traffic is not reported.
  controller.onOutboundPacket(flow(6, "10.0.0.2", 50001, "198.51.100.8", 443), owner(42), 10);

  EXPECT_EQ(send(controller), GameRequestController::Success);

  const std::vector<QJsonObject> requests = recorded_to(kGameRequestsPath);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].value("token_known").toBool());
  const QByteArray body = requests[0].value("body").toString().toUtf8();
  // Keys in sorted order, at every level.
  EXPECT_EQ(body.indexOf("{\"official_game_name\":\"Arena\",\"official_website_url\":"), 0)
      << body.toStdString();
  EXPECT_LT(body.indexOf("\"processes\""), body.indexOf("\"regional_block\":\"true\""));
  EXPECT_LT(body.indexOf("\"PID\""), body.indexOf("\"connections\""));
  EXPECT_LT(body.indexOf("\"connections\""), body.indexOf("\"name\":\"arena.bin\""));
  const QJsonArray processes = QJsonDocument::fromJson(body).object().value("processes").toArray();
  ASSERT_EQ(processes.size(), 1);
  const QJsonObject process = processes[0].toObject();
  EXPECT_EQ(process.value("PID").toInt(), 41);
  EXPECT_EQ(process.value("name").toString(), QStringLiteral("arena.bin"));
  ASSERT_EQ(process.value("connections").toArray().size(), 1);
  QJsonObject connection = process.value("connections").toArray().first().toObject();
  EXPECT_GT(connection.take("timestamp").toInteger(), 0);
  EXPECT_EQ(connection, (QJsonObject{{"protocol", "IPv4"},
                                     {"transport", "UDP"},
                                     {"local_address", "10.0.0.2"},
                                     {"local_port", 50000},
                                     {"remote_address", "198.51.100.7"},
                                     {"remote_port", 27015},
                                     {"sent_bytes", 100},
                                     {"sent_packets", 1},
                                     {"received_bytes", 60},
                                     {"received_packets", 1}}));
}

TEST_F(GameRequestTestbed, StatusesOfTheAnswer) {
  struct Case {
    const char* name;
    const char* fault;
    GameRequestController::Status status;
  };
  const Case cases[] = {
      {"answered", "", GameRequestController::Success},
      {"too many requests",
       R"({"path":"/v2/game_requests","kind":"status","status":429,"value":"slow down"})",
       GameRequestController::TooManyRequests},
      {"refused otherwise",
       R"({"path":"/v2/game_requests","kind":"status","status":403,"value":"no"})",
       GameRequestController::OtherError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (*c.fault) testbed_->add_fault(c.fault);
    GameRequestController controller(table, http, capture);
    EXPECT_EQ(send(controller), c.status);
    testbed_->clear_faults();
  }
  EXPECT_EQ(recorded_to(kGameRequestsPath).size(), 3u);
}

}  // namespace
