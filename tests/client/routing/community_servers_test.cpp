// Community servers: the model of all of them with the user's favourites, and the pings of a
// game's community servers over the pinger layer (scripted, and for real in a namespace).
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QtEndian>

#include <deque>
#include <map>
#include <optional>

#include "client/apps/community_server.h"
#include "client/pingers/icmp_pinger.h"
#include "client/platform/linux/linux_icmp_echo.h"
#include "client/platform/sim/sim_icmp_echo.h"
#include "client/routing/community_servers_model.h"
#include "client/routing/community_servers_ping.h"
#include "tests/client/pingers/pinger_test_support.h"
#include "tests/client/routing/routing_apps.h"
#include "tests/client/routing/routing_test_environment.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

using libvelquor::AppID;
using libvelquor::CommunityServerID;

std::shared_ptr<CommunityServer> server(int32_t id, const char* address) {
  CommunityServerRecord record;
  record.id = CommunityServerID(id);
  record.name = "Server " + std::to_string(id);
  record.ipv4 = qToBigEndian<quint32>(QHostAddress(QString::fromLatin1(address)).toIPv4Address());
  return std::make_shared<CommunityServer>(record);
}

// Echo answers per target in order: a round-trip time, or nothing for a time-out.
SimIcmpEcho::Script script(std::map<QString, std::deque<std::optional<int>>>& answers) {
  // Captures the map by reference and uses it up echo by echo, so the map has to live as long as
  // echoes are sent. A target missing from the map gets an empty queue from operator[] and so
  // times out, as does one whose answers have run out.
  return [&answers](const IcmpEchoRequest& request) -> std::optional<SimIcmpEcho::Answer> {
    auto& queue = answers[request.target.toString()];
    if (queue.empty() || !queue.front()) {
      // A planned time-out is taken off the queue too, so the next echo gets the entry after it.
      // The check matters because pop_front() on an empty deque is undefined.
      if (!queue.empty()) queue.pop_front();
      return std::nullopt;
    }
    SimIcmpEcho::Answer answer;
    answer.reply.status = IcmpEchoStatus::success;
    answer.reply.round_trip_ms = *queue.front();
    answer.reply.reply_ttl = 64;
    answer.reply.responder = request.target;
    // Type 0 with code 0 is the ICMP echo reply.
    answer.reply.icmp_type = 0;
    answer.reply.icmp_code = 0;
    // Comes after the round-trip time was read, since popping destroys the front entry.
    queue.pop_front();
    return answer;
  };
}

TEST(CommunityServersPing, OnlyGlobalIPv4AddressesArePinged) {
  ScopedCapturedLog log;
  SimIcmpEcho echo;
  CommunityServersPing ping(echo);
  struct Case {
    const char* address;
    bool accepted;
  };
  const Case cases[] = {{"0.0.0.0", false},   {"127.0.0.1", false}, {"169.254.1.1", false},
                        {"224.0.0.1", false}, {"255.255.255.255", false},
                        {"8.8.8.8", true},    {"10.1.2.3", true}};
  int id = 1;
  for (const Case& c : cases) {
    EXPECT_EQ(ping.addServer(server(id++, c.address)), c.accepted) << c.address;
  }
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Debug, "Community server has bad address to ping: 127.0.0.1"));
}

// Time-outs are left out of the mean instead of counting as 0 or as the full second, and a server
// without a single answer reports nothing.
TEST(CommunityServersPing, EachServerReportsTheMeanOfItsAnsweredEchoes) {
  SimIcmpEcho echo;
  // The first server averages 20 and 31 over two answers: 51 / 2 is 25 in whole milliseconds. The
  // second gives 63 / 3 = 21. The third never answers and has to be missing from the pinged map,
  // although the run still ends.
  std::map<QString, std::deque<std::optional<int>>> answers = {
      {"8.8.8.8", {20, std::nullopt, 31}},
      {"9.9.9.9", {20, 21, 22}},
      {"1.1.1.1", {std::nullopt, std::nullopt, std::nullopt}}};
  echo.setScript(script(answers));
  CommunityServersPing ping(echo);
  ASSERT_TRUE(ping.addServer(server(1, "8.8.8.8")));
  ASSERT_TRUE(ping.addServer(server(2, "9.9.9.9")));
  ASSERT_TRUE(ping.addServer(server(3, "1.1.1.1")));
  std::map<int32_t, int> pinged;
  QObject::connect(&ping, &CommunityServersPing::serverPinged, &ping,
          [&](std::shared_ptr<CommunityServer> cs, int rtt) { pinged[cs->id.value()] = rtt; });
  QSignalSpy all(&ping, &CommunityServersPing::allServersPinged);
  ping.start();
  ASSERT_TRUE(wait_for([&] { return all.count() == 1; }));
  EXPECT_EQ(pinged, (std::map<int32_t, int>{{1, 25}, {2, 21}}));
  // Three servers with three echoes each: a time-out is neither sent again nor ends a server's
  // turn early.
  EXPECT_EQ(echo.requests().size(), 9u) << "three echoes for every server";
  for (const IcmpEchoRequest& request : echo.requests()) {
    EXPECT_EQ(request.timeout, std::chrono::milliseconds(1000));
  }
  // Runs whatever is still queued, so that a second end signal arriving late would be counted.
  drain_events();
  EXPECT_EQ(all.count(), 1);
}

TEST(CommunityServersPing, ARunWithoutServersEndsFromTheEventLoop) {
  SimIcmpEcho echo;
  CommunityServersPing ping(echo);
  QSignalSpy all(&ping, &CommunityServersPing::allServersPinged);
  ping.start();
  // The end is not signalled from within start(), so a caller that connects right after it still
  // hears of it.
  EXPECT_EQ(all.count(), 0);
  drain_events();
  EXPECT_EQ(all.count(), 1);
  ping.start();
  // The end signal comes from the event loop, so without this the check for a second one would
  // pass too early to prove anything.
  drain_events();
  EXPECT_EQ(all.count(), 1) << "a second start does nothing";
}

TEST(CommunityServersPing, NoServerJoinsAStartedRun) {
  ScopedCapturedLog log;
  SimIcmpEcho echo;
  CommunityServersPing ping(echo);
  ASSERT_TRUE(ping.addServer(server(1, "8.8.8.8")));
  ping.start();
  EXPECT_FALSE(ping.addServer(server(2, "9.9.9.9")));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error,
                                   "Cannot add community servers to ping after ping start"));
}

using CommunityServersPingSystem = NetworkNamespaceTest;

TEST_F(CommunityServersPingSystem, AServerOnATestNetworkAnswersRealEchoes) {
  std::string error;
  const auto peer = testns::Namespace::create(error);
  ASSERT_TRUE(peer) << error;
  ASSERT_TRUE(testns::add_veth_pair(*ns, "v0", *peer, "v1", error)) << error;
  ASSERT_TRUE(ns->add_address("v0", "198.18.0.2/24", error)) << error;
  ASSERT_TRUE(peer->add_address("v1", "198.18.0.1/24", error)) << error;
  // Answers on a veth pair come back within the same millisecond: the peer delays its answers
  // where the kernel can. Tests side by side may each load the delay's module at once, and all
  // but one are told the kind is unknown meanwhile: a refusal is tried again.
  bool delayed = false;
  for (int attempt = 0; attempt < 3 && !delayed; ++attempt) {
    delayed = run_in(*peer, QStringLiteral("/usr/sbin/tc"),
                     {"qdisc", "add", "dev", "v1", "root", "netem", "delay", "5ms"});
  }
  run([delayed] {
    LinuxIcmpEcho echo;
    CommunityServersPing ping(echo);
    ASSERT_TRUE(ping.addServer(server(7, "198.18.0.1")));
    std::optional<int> rtt;
    QObject::connect(&ping, &CommunityServersPing::serverPinged, &ping,
                     [&](std::shared_ptr<CommunityServer>, int value) { rtt = value; });
    QSignalSpy all(&ping, &CommunityServersPing::allServersPinged);
    ping.start();
    ASSERT_TRUE(wait_for([&] { return all.count() == 1; }));
    // The pinger is looked up among the QObject children of the run. Its error text tells a
    // failure of the pinger itself from a mere lack of answers.
    const auto* pinger = ping.findChild<IcmpPinger*>();
    ASSERT_TRUE(pinger);
    EXPECT_TRUE(pinger->errorString.isEmpty()) << pinger->errorString.toStdString();
    // Without the delay the mean of a few answers within the millisecond can be 0 ms.
    if (delayed) {
      // The peer holds back each answer by 5 ms, so no round trip, and no mean of them, can be
      // below 5. Without the delay a missing ping is accepted as well.
      ASSERT_TRUE(rtt);
      EXPECT_GE(*rtt, 5);
    } else if (rtt) {
      EXPECT_GE(*rtt, 0);
    }
  });
}

// Two community servers of the same game, one online and one offline, loaded through the apps
// registry. The disk setting for favourites starts out without any, and each test builds its own
// model over it.
class CommunityServersModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test works on storage that
    // did not open.
    ASSERT_TRUE(env.storage_ok);
    apps.env.map->add_fs(1, 4);
    apps.data.apps.push_back(RoutingApps::game(4, "Arena game", {1}));
    auto online = std::make_shared<CommunityServerRecord>();
    online->id = CommunityServerID(12);
    online->original_app_id = AppID(4);
    online->name = "Arena";
    online->proxy_rules = "proxify { file: arena.exe; }";
    online->final_server_ids = {libvelquor::FinalServerID(1)};
    online->status = 1;
    online->genre_names = {"Shooter", "Arena"};
    online->thumb = CommunityServerRecord::Image{"https://img/arena.png", ""};
    // Copied once the online record is filled in, so both share the game, rules and genres. The
    // lines below set what differs: id, name, status, no thumb and a creation time.
    auto offline = std::make_shared<CommunityServerRecord>(*online);
    offline->id = CommunityServerID(7);
    offline->name = "Dusk";
    offline->status = 2;
    offline->thumb.reset();
    offline->created_at_timestamp = 1700000000;
    apps.data.community_servers = {online, offline};
    // Loading comes last because it works on the data filled in above.
    registry = &apps.load();
  }

  // Finds a row by its id, so the tests do not depend on the order in which the model lists the
  // servers. An id that is not listed gives an invalid index.
  QModelIndex row_of(const CommunityServersModel& model, int id) {
    for (int row = 0; row < model.rowCount(); ++row) {
      if (model.data(model.index(row), CommunityServersModel::Id).toInt() == id) {
        return model.index(row);
      }
    }
    return {};
  }

  // Declared before apps, which is constructed from env.disk; members are built in this order and
  // destroyed in the reverse one.
  TestRoutingEnvironment env;
  RoutingApps apps{env.disk};
  AppsRegistry* registry = nullptr;
};

TEST_F(CommunityServersModelTest, RowsShowTheServerItsGameAndItsState) {
  CommunityServersModel model(&env.disk.community_servers.favorite);
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  model.reload(*registry);
  EXPECT_EQ(reset.count(), 1);
  ASSERT_EQ(model.rowCount(), 2);
  const QModelIndex arena = row_of(model, 12);
  const QModelIndex dusk = row_of(model, 7);
  EXPECT_EQ(model.data(arena, CommunityServersModel::Name).toString(), "Arena");
  EXPECT_TRUE(model.data(arena, CommunityServersModel::Online).toBool());
  EXPECT_FALSE(model.data(dusk, CommunityServersModel::Online).toBool());
  // The online record was given no creation time, and that reads as 0.
  EXPECT_EQ(model.data(arena, CommunityServersModel::CreatedAt).toLongLong(), 0);
  EXPECT_EQ(model.data(dusk, CommunityServersModel::CreatedAt).toLongLong(), 1700000000);
  EXPECT_EQ(model.data(arena, CommunityServersModel::Image).toString(),
            "image://cache/https://img/arena.png");
  EXPECT_EQ(model.data(dusk, CommunityServersModel::Image).toString(), "");
  EXPECT_EQ(model.data(arena, CommunityServersModel::Genres).toStringList(),
            (QStringList{"Shooter", "Arena"}));
  EXPECT_EQ(model.data(arena, CommunityServersModel::AppId).toInt(), 4);
  EXPECT_EQ(model.data(arena, CommunityServersModel::AppIcon).toString(), "image://appicon/4");
  // A role the model does not know and a row past the end both give an invalid QVariant.
  EXPECT_FALSE(model.data(arena, 276).isValid());
  EXPECT_FALSE(model.data(model.index(2), CommunityServersModel::Name).isValid());
  EXPECT_EQ(model.roleNames().size(), 18);
  // Genres can be read through data(), as above, but has no role name, so a QML delegate cannot
  // reach it by name.
  EXPECT_FALSE(model.roleNames().contains(CommunityServersModel::Genres));

  EXPECT_FALSE(model.data(arena, CommunityServersModel::Optimized).toBool());
  App* game = registry->find_app(AppID(4));
  // Optimized needs both steps: this server selected for its game, and the game enabled. The model
  // shows it without another reload, and the other server of the same game stays false.
  ASSERT_TRUE(game->select_community_server(CommunityServerID(12)));
  ASSERT_TRUE(game->enable());
  EXPECT_TRUE(model.data(arena, CommunityServersModel::Optimized).toBool());
  EXPECT_FALSE(model.data(dusk, CommunityServersModel::Optimized).toBool());
}

TEST_F(CommunityServersModelTest, FavouritesAreStoredAsAnArrayOfIds) {
  CommunityServersModel model(&env.disk.community_servers.favorite);
  model.reload(*registry);
  const QModelIndex arena = row_of(model, 12);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  EXPECT_FALSE(model.data(arena, CommunityServersModel::Favorite).toBool());
  EXPECT_TRUE(model.setData(arena, true, CommunityServersModel::Favorite));
  EXPECT_EQ(env.disk.community_servers.favorite.value(), "[12]");
  EXPECT_EQ(changed.count(), 1);
  // Setting what is already set still returns true, since the wish is met, but sends no second
  // dataChanged.
  EXPECT_TRUE(model.setData(arena, true, CommunityServersModel::Favorite));
  EXPECT_EQ(changed.count(), 1) << "already a favourite: nothing written";
  EXPECT_TRUE(model.setData(arena, false, CommunityServersModel::Favorite));
  EXPECT_EQ(env.disk.community_servers.favorite.value(), "[]");
  // Favorite is writable where Name is not, and row 5 does not exist among the two; either way
  // setData returns false.
  EXPECT_FALSE(model.setData(arena, true, CommunityServersModel::Name));
  EXPECT_FALSE(model.setData(model.index(5), true, CommunityServersModel::Favorite));
}

TEST_F(CommunityServersModelTest, StoredFavouritesKeepOnlyPositiveIds) {
  struct Case {
    const char* stored;
    QSet<int> favourites;
  };
  // In the first array the text, the negative number and the zero are dropped while 5 and 7 stay:
  // one bad entry does not spoil the rest. An object, broken JSON and an empty text give no
  // favourites at all.
  const Case cases[] = {{R"([5,"x",-3,0,7])", {5, 7}}, {R"({"a":1})", {}}, {"not json", {}}, {"", {}}};
  for (const Case& c : cases) {
    env.disk.community_servers.favorite.set_value(QString::fromLatin1(c.stored));
    // Built after the setting was written and never reloaded, so the favourites are known without
    // the server list.
    CommunityServersModel model(&env.disk.community_servers.favorite);
    // 12 is a proper id that was not stored; -3 was stored in the first case and has to be
    // refused.
    for (int id : {5, 7, 12, -3}) {
      EXPECT_EQ(model.isFavorite(id), c.favourites.contains(id)) << c.stored << " " << id;
    }
  }
}

}  // namespace
