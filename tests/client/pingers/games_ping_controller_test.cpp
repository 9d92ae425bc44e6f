/*
 * Drives the games ping controller from the choice of servers to the stored result, with a
 * catalogue, an interface list and an ICMP echo that the cases fill in memory. A case files a
 * game, starts a run by continent or by custom region, and turns the event loop until the finished
 * signal brings a JSON result. TCP and UDP probes go to real sockets on loopback, while ICMP
 * probes end in the simulated echo, which records the requests. The setting that keeps the last
 * result lives in a storage opened in a temporary directory for each case.
 */
#include "client/pingers/games_ping_controller.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonDocument>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtEndian>

#include <map>

#include "client/netenv/network_interfaces_model.h"
#include "client/platform/sim/sim_icmp_echo.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

using namespace std::chrono_literals;

// The id that game() puts into its record and the key the cases file it under; one case uses 0
// instead to get a game without an id.
constexpr int kGame = 5000;

// Games and cities held in memory.
class TestCatalogue : public GamesPingCatalogue {
 public:
  // Returns a copy of the record, so an edit of the map shows at the next lookup and not in a
  // record already handed out. The datacenters are shared pointers and stay common to both copies.
  std::optional<Game> find_game(int app_id) const override {
    const auto it = games.find(app_id);
    if (it == games.end()) return std::nullopt;
    return it->second;
  }
  std::optional<City> find_city(uint32_t city_id) const override {
    const auto it = cities.find(city_id);
    if (it == cities.end()) return std::nullopt;
    return it->second;
  }

  // Cases change these maps after the controller is built. That works because the controller looks
  // the game up again when asked: clearing has_game_ping between two calls changes the answer.
  std::map<int, Game> games;
  std::map<uint32_t, City> cities;
};

// The protocol number picks the probe: 1 is ICMP, 2 is TCP and needs a port, 3 is UDP and needs a
// port and a payload. The defaults, no port and no payload, therefore suit ICMP alone.
std::shared_ptr<Datacenter> datacenter(uint32_t id, uint32_t city, uint32_t protocol,
                                       uint16_t port = 0, QByteArray payload = {},
                                       const char* address = "127.0.0.1") {
  auto record = std::make_shared<Datacenter>();
  record->id = libvelquor::DatacenterID(id);
  record->city_id = city;
  record->alias = "dc-" + std::to_string(id);
  record->ping_address = qToBigEndian(QHostAddress(QString::fromLatin1(address)).toIPv4Address());
  record->ping_protocol = protocol;
  record->ping_port = port;
  record->payload.assign(payload.begin(), payload.end());
  return record;
}

// Each interface has a single address, so the source of a recorded ICMP request tells which
// interface the probe belongs to.
std::shared_ptr<NetworkInterface> interface_at(const char* name, const char* address) {
  auto entry = std::make_shared<NetworkInterface>();
  entry->name = QString::fromLatin1(name);
  entry->isp = QStringLiteral("Loopback ISP");
  entry->addresses.push_back({QHostAddress(QString::fromLatin1(address)), true});
  return entry;
}

class GamesPingControllerTest : public ::testing::Test {
 protected:
  // The controller is built last because it is handed the setting, and the storage behind that
  // setting must be open by then. A failed ASSERT in here makes gtest skip the body of the case.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QString error;
    ASSERT_TRUE(storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>()))
        << error.toStdString();
    // The number after the country is the continent: 4 comes out as EU and 1 as NA. Tokyo has 8,
    // so a run limited to EU and NA leaves it out.
    catalogue.cities = {{1, {QStringLiteral("Frankfurt"), QStringLiteral("DE"), 4}},
                        {2, {QStringLiteral("Dallas"), QStringLiteral("US"), 1}},
                        {3, {QStringLiteral("Paris"), QStringLiteral("FR"), 4}},
                        {4, {QStringLiteral("Tokyo"), QStringLiteral("JP"), 8}}};
    interfaces.setInterfaces({interface_at("lo", "127.0.0.1")});
    controller = std::make_unique<GamesPingController>(catalogue, interfaces, icmp, setting());
    controller->setTiming({1ms, 1000ms, 20ms});
  }

  Setting<QString>& setting() { return storage.internet_diagnostic.games_ping_v2; }

  // Runs until the controller reports the end of its run.
  QJsonObject finish() {
    // The spy is attached after the run was started, which works because a run ends from the event
    // loop and not inside the start call. Call this once per started run. If the signal does not
    // come in time, the case is marked as failed and gets an empty object.
    QSignalSpy finished(controller.get(), &GamesPingController::finished);
    EXPECT_TRUE(wait_for([&] { return finished.size() == 1; }));
    return finished.isEmpty() ? QJsonObject() : finished[0][0].toJsonObject();
  }

  GamesPingCatalogue::Game game(std::vector<std::shared_ptr<Datacenter>> datacenters) {
    GamesPingCatalogue::Game record;
    record.id = kGame;
    record.name = QStringLiteral("Demo Arena");
    // Without this flag the listings come back empty, whatever datacenters the record has.
    record.has_game_ping = true;
    record.datacenters = std::move(datacenters);
    return record;
  }

  // Members are destroyed in reverse order. The controller goes first, while the catalogue,
  // interfaces, echo and setting it was given still exist, and the directory goes last, after the
  // storage that keeps its files there. Keep this order when adding members.
  QTemporaryDir dir;
  DiskStorage storage;
  TestCatalogue catalogue;
  NetworkInterfacesModel interfaces;
  SimIcmpEcho icmp;
  std::unique_ptr<GamesPingController> controller;
};

TEST_F(GamesPingControllerTest, ContinentsInFixedOrderWithTheirPingableCities) {
  // Tokyo has three datacenters and none can be pinged: 5 is TCP without a port, 6 is UDP without
  // a payload, 7 has no address. Datacenter 8 names a city the catalogue does not know. Tokyo's
  // continent therefore disappears, and two remain.
  catalogue.games[kGame] =
      game({datacenter(1, 1, 1), datacenter(2, 3, 1), datacenter(3, 2, 1), datacenter(4, 1, 1),
            datacenter(5, 4, 2, 0), datacenter(6, 4, 3, 7000),
            datacenter(7, 4, 1, 0, {}, "0.0.0.0"), datacenter(8, 99, 1)});
  const QJsonArray continents = controller->getContinents(kGame);
  ASSERT_EQ(continents.size(), 2);
  // NA comes before EU although the first datacenter listed is in Frankfurt, so the order does not
  // follow the catalogue.
  EXPECT_EQ(continents[0].toObject().value("continent").toString(), QStringLiteral("NA"));
  EXPECT_EQ(continents[0].toObject().value("cities").toArray(), QJsonArray{"Dallas"});
  EXPECT_EQ(continents[1].toObject().value("continent").toString(), QStringLiteral("EU"));
  // Datacenters 1 and 4 are both in Frankfurt, which is named once.
  EXPECT_EQ(continents[1].toObject().value("cities").toArray(), (QJsonArray{"Frankfurt", "Paris"}));
  EXPECT_FALSE(controller->hasCustomRegions(kGame));
}

TEST_F(GamesPingControllerTest, CustomRegionsWithTheirCities) {
  GamesPingCatalogue::Game record = game({});
  // Region 3 has two datacenters in Frankfurt and one in Paris, which gives two city names. The
  // one datacenter of region 4 is TCP without a port and cannot be pinged.
  record.ping_regions = {{3,
                          QStringLiteral("Europe West"),
                          4,
                          {datacenter(1, 1, 1), datacenter(2, 3, 1), datacenter(9, 1, 1)}},
                         {4, QStringLiteral("Far"), 8, {datacenter(5, 4, 2, 0)}}};
  catalogue.games[kGame] = record;
  EXPECT_TRUE(controller->hasCustomRegions(kGame));
  const QJsonArray regions = controller->getCustomRegions(kGame);
  ASSERT_EQ(regions.size(), 2);
  EXPECT_EQ(regions[0].toObject(), (QJsonObject{{"id", 3},
                                                {"name", "Europe West"},
                                                {"continent", "EU"},
                                                {"cities", QJsonArray{"Frankfurt", "Paris"}}}));
  // A region without a pingable city is still listed, with an empty array, unlike a continent,
  // which is dropped.
  EXPECT_EQ(regions[1].toObject().value("cities").toArray(), QJsonArray());
  // Without game ping the listings are empty; the question about regions is still answered.
  catalogue.games[kGame].has_game_ping = false;
  EXPECT_TRUE(controller->hasCustomRegions(kGame));
  EXPECT_TRUE(controller->getCustomRegions(kGame).isEmpty());
  EXPECT_TRUE(controller->getContinents(kGame).isEmpty());
  // Region 3 exists and has pingable datacenters, so the refusal comes from the cleared flag
  // alone.
  EXPECT_FALSE(controller->pingCustomRegions(kGame, {3}));
  // An unknown game.
  EXPECT_FALSE(controller->hasCustomRegions(1));
  EXPECT_TRUE(controller->getContinents(1).isEmpty());
  EXPECT_FALSE(controller->pingContinents(1, {QStringLiteral("EU")}));
}

TEST_F(GamesPingControllerTest, StartsThatFindNothingToPing) {
  ScopedCapturedLog log;
  catalogue.games[kGame] = game({datacenter(1, 1, 1)});
  EXPECT_FALSE(controller->pingContinents(kGame, {}));
  // Continent codes are compared with their case: "eu" does not select the Frankfurt datacenter.
  // An empty filter selects nothing either, rather than everything, and the two calls log the same
  // message, hence the count of 2.
  EXPECT_FALSE(controller->pingContinents(kGame, {QStringLiteral("XX"), QStringLiteral("eu")}));
  EXPECT_EQ(log.writer->count(LogLevel::Error, "[GamesPing] No servers to ping (continent filter)"),
            2u);
  EXPECT_FALSE(controller->pingCustomRegions(kGame, {77}));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error,
                                   "[GamesPing] No servers to ping (custom regions filter)"));
  interfaces.setInterfaces({});
  QSignalSpy servers(controller.get(), &GamesPingController::numServersChanged);
  // EU does match a datacenter here, so the missing interfaces are what stops the start. The spy
  // was created just before this call and shows that a refused start does not announce a server
  // count.
  EXPECT_FALSE(controller->pingContinents(kGame, {QStringLiteral("EU")}));
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Error, "[GamesPing] No active network interfaces found"));
  EXPECT_EQ(servers.size(), 0);
  EXPECT_FALSE(controller->isRunning());
}

// Seven servers on loopback (ICMP, TCP and UDP), two interfaces: two batches, progress by steps,
// and a result stored for the next start of the program.
TEST_F(GamesPingControllerTest, RunOverTwoBatchesIsStoredAndReloaded) {
  // The sockets take ports chosen by the system, and the catalogue below is built from those
  // ports, so they must be bound first.
  QTcpServer tcp;
  ASSERT_TRUE(tcp.listen(QHostAddress::AnyIPv4));
  QUdpSocket udp;
  ASSERT_TRUE(udp.bind(QHostAddress::AnyIPv4, 0));
  int udp_probes = 0;
  QObject::connect(&udp, &QUdpSocket::readyRead, [&] {
    while (udp.hasPendingDatagrams()) {
      const QNetworkDatagram datagram = udp.receiveDatagram();
      if (datagram.data() != "VQPING") continue;  // only the catalogue's payload is answered
      ++udp_probes;
      udp.writeDatagram(datagram.makeReply("VQPONG"));
    }
  });
  // Servers 1 to 7 lie in EU or NA: three by ICMP (1, 4, 6), two by TCP (2, 5) and two by UDP (3,
  // 7). Server 8 is in Tokyo, outside the filter, which leaves 7 of 8.
  catalogue.games[kGame] =
      game({datacenter(1, 1, 1), datacenter(2, 2, 2, tcp.serverPort()),
            datacenter(3, 3, 3, udp.localPort(), "VQPING"), datacenter(4, 1, 1),
            datacenter(5, 3, 2, tcp.serverPort()), datacenter(6, 2, 1),
            datacenter(7, 1, 3, udp.localPort(), "VQPING"), datacenter(8, 4, 1)});
  interfaces.setInterfaces(
      {interface_at("lo", "127.0.0.1"), interface_at("lo second", "127.0.0.2")});
  QSignalSpy progress(controller.get(), &GamesPingController::progressChanged);
  QSignalSpy servers(controller.get(), &GamesPingController::numServersChanged);
  // The result's timestamp is in whole seconds, so the lower bound is taken in the same unit and
  // before the start.
  const qint64 before = QDateTime::currentSecsSinceEpoch();

  ASSERT_TRUE(controller->pingContinents(kGame, {QStringLiteral("EU"), QStringLiteral("NA")}));
  EXPECT_TRUE(controller->isRunning());
  // A start during a run is refused, and the count of one numServersChanged signal below shows
  // that it leaves the current run alone.
  EXPECT_FALSE(controller->pingContinents(kGame, {QStringLiteral("EU")}));
  const QJsonObject result = finish();
  EXPECT_FALSE(controller->isRunning());

  ASSERT_EQ(servers.size(), 1);
  EXPECT_EQ(controller->numServers(), 7);
  std::vector<int> steps;
  for (const QList<QVariant>& signal : progress) steps.push_back(signal[0].toInt());
  // One step per finished server, as a whole percentage rounded down: 2 of 7 is 28.57 and gives
  // 28, 6 of 7 is 85.71 and gives 85. Rounding to nearest would give 29 and 86.
  EXPECT_EQ(steps, (std::vector<int>{14, 28, 42, 57, 71, 85, 100}));

  EXPECT_EQ(result.value("appId").toInt(), kGame);
  EXPECT_EQ(result.value("appName").toString(), QStringLiteral("Demo Arena"));
  EXPECT_GE(result.value("timestamp").toInteger(), before);
  EXPECT_GE(result.value("duration").toInt(), 0);
  EXPECT_EQ(result.value("interfaces").toArray(),
            (QJsonArray{QJsonObject{{"name", "lo"}, {"isp", "Loopback ISP"}},
                        QJsonObject{{"name", "lo second"}, {"isp", "Loopback ISP"}}}));
  const QJsonArray entries = result.value("servers").toArray();
  ASSERT_EQ(entries.size(), 7);
  std::vector<int> ids;
  for (const QJsonValue& entry : entries) {
    const QJsonObject server = entry.toObject();
    ids.push_back(server.value("dcId").toInt());
    const QJsonArray pings = server.value("pingPerInterface").toArray();
    ASSERT_EQ(pings.size(), 2) << server.value("dcId").toInt();
    for (const QJsonValue& ping : pings) {
      EXPECT_GE(ping.toObject().value("maxPing").toInt(), ping.toObject().value("minPing").toInt());
      // Zero is allowed because an answer over loopback can take less than a millisecond.
      EXPECT_GE(ping.toObject().value("minPing").toInt(), 0);
    }
  }
  // The servers keep the order of the catalogue across both batches, even though the filter named
  // EU first and server 2 is in NA.
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(entries[0].toObject().value("city").toString(), QStringLiteral("Frankfurt"));
  EXPECT_EQ(entries[0].toObject().value("country").toString(), QStringLiteral("DE"));
  EXPECT_EQ(entries[0].toObject().value("continent").toString(), QStringLiteral("EU"));
  EXPECT_EQ(entries[0].toObject().value("alias").toString(), QStringLiteral("dc-1"));
  // A run by continent leaves the region empty; a run by custom regions fills it.
  EXPECT_EQ(entries[0].toObject().value("region").toString(), QString());
  // Five passes over two interfaces each, for both UDP servers.
  EXPECT_EQ(udp_probes, 2 * 5 * 2);
  // The simulated echoes answered every ICMP probe, from the interface's own address.
  int icmp_from_second = 0;
  for (const IcmpEchoRequest& request : icmp.requests()) {
    icmp_from_second += request.source == QHostAddress(QStringLiteral("127.0.0.2"));
  }
  // Three ICMP servers, five passes and two interfaces make 30 requests, half of them from the
  // second interface. The loop above adds a bool, which counts as 0 or 1.
  EXPECT_EQ(icmp.requests().size(), 3u * 5 * 2);
  EXPECT_EQ(icmp_from_second, 3 * 5);

  EXPECT_EQ(controller->getLastPingResult(), result);
  const QJsonObject stored =
      QJsonDocument::fromJson(setting().value().toUtf8()).object();
  EXPECT_EQ(stored, result);
  // The next start of the program reads it back from the database.
  GamesPingController reloaded(catalogue, interfaces, icmp, setting());
  EXPECT_EQ(reloaded.getLastPingResult(), result);
}

TEST_F(GamesPingControllerTest, StatisticsPerInterfaceAndFailuresLeaveNoTrace) {
  int probe = 0;
  // The counter moves on only when an answer is given, so the three times go to the first
  // interface in order, whichever way the probes of the two interfaces interleave.
  icmp.setScript([&probe](const IcmpEchoRequest& request) -> std::optional<SimIcmpEcho::Answer> {
    // The second interface never gets an answer; the first gets 30, 31, 33 ms, then nothing.
    if (request.source == QHostAddress(QStringLiteral("127.0.0.2"))) return std::nullopt;
    static const int kTimes[] = {30, 31, 33};
    if (probe >= 3) return std::nullopt;
    SimIcmpEcho::Answer answer;
    answer.reply.status = IcmpEchoStatus::success;
    answer.reply.round_trip_ms = kTimes[probe++];
    return answer;
  });
  controller->setTiming({1ms, 30ms, 100ms});
  catalogue.games[kGame] = game({datacenter(1, 1, 1)});
  interfaces.setInterfaces({interface_at("a", "127.0.0.1"), interface_at("b", "127.0.0.2")});
  ASSERT_TRUE(controller->pingContinents(kGame, {QStringLiteral("EU")}));
  const QJsonArray pings =
      finish().value("servers").toArray()[0].toObject().value("pingPerInterface").toArray();
  ASSERT_EQ(pings.size(), 2);
  // The two passes without an answer do not count: 30 + 31 + 33 is 94, and 94 / 3 is 31.33, cut to
  // 31. Dividing by all five passes would give 18.
  EXPECT_EQ(pings[0].toObject(), (QJsonObject{{"minPing", 30}, {"maxPing", 33}, {"avgPing", 31}}));
  // An interface without a single answer keeps its place in the array with zeros, so index 1 still
  // means the second interface.
  EXPECT_EQ(pings[1].toObject(), (QJsonObject{{"minPing", 0}, {"maxPing", 0}, {"avgPing", 0}}));
}

TEST_F(GamesPingControllerTest, CustomRegionsProbeADatacenterOfTwoRegionsTwice) {
  GamesPingCatalogue::Game record = game({});
  const auto shared = datacenter(1, 1, 1);
  // The same datacenter object stands in regions 3 and 4. The filter takes those two and leaves
  // out region 5, which makes three entries: 1 in West, then 1 and 2 in Central.
  record.ping_regions = {{3, QStringLiteral("West"), 4, {shared}},
                         {4, QStringLiteral("Central"), 4, {shared, datacenter(2, 3, 1)}},
                         {5, QStringLiteral("Other"), 8, {datacenter(3, 4, 1)}}};
  catalogue.games[kGame] = record;
  ASSERT_TRUE(controller->pingCustomRegions(kGame, {4, 3}));
  const QJsonArray entries = finish().value("servers").toArray();
  ASSERT_EQ(entries.size(), 3);
  // West comes first although the filter says {4, 3}: the entries follow the order of the regions
  // in the catalogue.
  EXPECT_EQ(entries[0].toObject().value("region").toString(), QStringLiteral("West"));
  EXPECT_EQ(entries[1].toObject().value("dcId").toInt(), 1);
  EXPECT_EQ(entries[1].toObject().value("region").toString(), QStringLiteral("Central"));
}

TEST_F(GamesPingControllerTest, StopDuringTheFirstBatchGivesAPartialResult) {
  // The long first interval holds back the second pass, so the stop falls after one probe for each
  // server of the first batch.
  controller->setTiming({200ms, 1000ms, 20ms});
  std::vector<std::shared_ptr<Datacenter>> datacenters;
  for (uint32_t i = 1; i <= 7; ++i) datacenters.push_back(datacenter(i, 1, 1));
  catalogue.games[kGame] = game(datacenters);
  QSignalSpy finished(controller.get(), &GamesPingController::finished);
  controller->stop();  // idle: nothing
  EXPECT_EQ(finished.size(), 0);
  ASSERT_TRUE(controller->pingContinents(kGame, {QStringLiteral("EU")}));
  // With one interface, five requests are the first pass over a batch of five; servers 6 and 7
  // wait for the second batch.
  ASSERT_TRUE(wait_for([&] { return icmp.requests().size() == 5; }));
  drain_events();
  controller->stop();
  // No waiting here: stop() emits finished before it returns.
  ASSERT_EQ(finished.size(), 1);
  const QJsonArray entries = finished[0][0].toJsonObject().value("servers").toArray();
  ASSERT_EQ(entries.size(), 7);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(entries[i].toObject().value("pingPerInterface").toArray().size(), 1);
  // Servers the run did not reach are listed too, with an empty array, so a reader of the result
  // cannot count on one entry per interface.
  for (int i = 5; i < 7; ++i)
    EXPECT_TRUE(entries[i].toObject().value("pingPerInterface").toArray().isEmpty());
  // The partial result is stored like a full one, and a stop after the end emits nothing more.
  EXPECT_FALSE(setting().value().isEmpty());
  controller->stop();
  EXPECT_EQ(finished.size(), 1);
}

TEST_F(GamesPingControllerTest, ResultOfAGameWithoutAnIdIsNotStored) {
  ScopedCapturedLog log;
  GamesPingCatalogue::Game record = game({datacenter(1, 1, 1)});
  record.id = 0;
  catalogue.games[0] = record;
  // An id of 0 does not prevent the run: the result still arrives with the signal, but it is
  // neither written to the setting nor kept as the last result.
  ASSERT_TRUE(controller->pingContinents(0, {QStringLiteral("EU")}));
  const QJsonObject result = finish();
  EXPECT_EQ(result.value("appId").toInt(), 0);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[GamesPing] Cannot save: invalid app id"));
  EXPECT_TRUE(setting().value().isEmpty());
  EXPECT_EQ(controller->getLastPingResult(), QJsonObject());
}

TEST_F(GamesPingControllerTest, StoredTextThatIsNotAnObjectIsReportedOnce) {
  ScopedCapturedLog log;
  // This is valid JSON but an array, while the last result must be an object. A new controller is
  // built after the text is in place, so it meets this text first.
  setting().set_value(QStringLiteral("[1, 2]"));
  GamesPingController fresh(catalogue, interfaces, icmp, setting());
  EXPECT_EQ(fresh.getLastPingResult(), QJsonObject());
  // The text is now a proper object and the answer stays empty: the controller reads the setting
  // once and keeps what it found. That is also why the warning appears once for two calls.
  setting().set_value(QStringLiteral("{\"appId\": 7}"));
  EXPECT_EQ(fresh.getLastPingResult(), QJsonObject());
  EXPECT_EQ(log.writer->count(LogLevel::Warning, "[GamesPing] Invalid last ping data"), 1u);
}

TEST_F(GamesPingControllerTest, DisplayModelShowsTheLastResult) {
  // The two servers differ in city, country and continent, so grouping by any of these gives two
  // rows.
  catalogue.games[kGame] = game({datacenter(1, 1, 1), datacenter(2, 2, 1)});
  ASSERT_TRUE(controller->pingContinents(kGame, {QStringLiteral("EU"), QStringLiteral("NA")}));
  finish();
  pingforgames::PingForGamesModel* model = controller->pingForGamesModel();
  // The model is asked to rebuild only after finish(), when the controller has the result to show.
  model->rebuildDisplayData();
  EXPECT_EQ(model->appId(), kGame);
  EXPECT_EQ(model->groupedServers()->rowCount(), 2);
}

}  // namespace
