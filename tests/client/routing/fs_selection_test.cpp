// The final-server list of a game, its filtered view for the picker, and the pings measured for
// it on a thread of its own.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QSignalSpy>

#include <chrono>
#include <string>
#include <thread>

#include "client/routing/fs_list_model.h"
#include "client/routing/fs_selection_controller.h"
#include "tests/client/routing/routing_apps.h"
#include "tests/client/routing/routing_test_environment.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

using libvelquor::FinalServerID;

// Every server gets the country code IT, so tests tell servers apart by id, name and continent.
std::shared_ptr<FinalServer> fs(int32_t id, const char* name, uint8_t continent) {
  auto server = std::make_shared<FinalServer>();
  server->id = FinalServerID(id);
  server->name = QString::fromLatin1(name);
  server->country_code = "IT";
  server->continent = continent;
  return server;
}

// Reads the display text in row order, so comparing the list checks the order of a view as well as
// its content.
QStringList names(const QAbstractItemModel* model) {
  QStringList list;
  for (int row = 0; row < model->rowCount(); ++row) {
    list.append(model->data(model->index(row, 0)).toString());
  }
  return list;
}

TEST(FsListModel, RowsShowNameCountryAndPing) {
  FsListModel model({{fs(1, "Rome 1", 4), 0}, {fs(2, "Milan 2", 4), 37}, {fs(3, "Oslo", 4), -5}});
  struct Case {
    int row;
    const char* ping;
    int raw;
    bool button;
  };
  // A ping of exactly 0 shows "-" and offers the update button. A negative one also shows "-" but
  // without the button, and the raw role keeps the -5. Only the positive 37 is shown as a number.
  for (const Case& c : {Case{0, "-", 0, true}, Case{1, "37", 37, false}, Case{2, "-", -5, false}}) {
    const QModelIndex index = model.index(c.row);
    EXPECT_EQ(model.data(index, FsListModel::Ping).toString(), c.ping);
    EXPECT_EQ(model.data(index, FsListModel::RawPing).toInt(), c.raw);
    EXPECT_EQ(model.data(index, FsListModel::IsUpdatePingButton).toBool(), c.button);
  }
  EXPECT_EQ(model.data(model.index(1), Qt::DisplayRole).toString(), "Milan 2");
  EXPECT_EQ(model.data(model.index(1), FsListModel::CountryCode).toString(), "IT");
  EXPECT_EQ(model.data(model.index(1), FsListModel::RawContinent).toInt(), 4);
  EXPECT_EQ(model.data(model.index(1), FsListModel::Id).toInt(), 2);
  // Rows 0 to 2 exist, so row 3 is past the end; the next check asks an existing row for a role
  // the model does not know.
  EXPECT_FALSE(model.data(model.index(3), Qt::DisplayRole).isValid());
  EXPECT_FALSE(model.data(model.index(0), 262).isValid());
  // A flat list has no children below a row, so a valid parent has to give 0 and not the size of
  // the list.
  EXPECT_EQ(model.rowCount(model.index(0)), 0);
  EXPECT_EQ(model.roleNames().value(FsListModel::IsUpdatePingButton), "isUpdatePingButton");
}

TEST(FsListModel, NewPingsReplaceOnlyTheServersGivenButReportEveryRow) {
  FsListModel model({{fs(1, "Rome 1", 4), 5}, {fs(2, "Milan 2", 4), 7}});
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  model.update_pings({{FinalServerID(2), 40}});
  ASSERT_EQ(changed.count(), 1);
  // The first two arguments of dataChanged are the first and last index changed: rows 0 to 1 are
  // reported although server 2 alone got a new ping.
  EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
  EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 1);
  EXPECT_EQ(model.data(model.index(0), FsListModel::RawPing).toInt(), 5);
  EXPECT_EQ(model.data(model.index(1), FsListModel::RawPing).toInt(), 40);
  // Without rows there is no first and last index to report, so no signal may be sent.
  FsListModel empty({});
  QSignalSpy none(&empty, &QAbstractItemModel::dataChanged);
  empty.update_pings({{FinalServerID(2), 40}});
  EXPECT_EQ(none.count(), 0);
}

// The controller is constructed from env and so comes after it. The log is declared first and
// therefore outlives both, which lets it take lines written while they are destroyed.
class FsSelectionTest : public ::testing::Test {
 protected:
  ScopedCapturedLog log;
  TestRoutingEnvironment env;
  FsSelectionController controller{env};
};

TEST_F(FsSelectionTest, ContinentAndTextFiltersApplyTogether) {
  controller.loadMockedData();
  // Fetched once before the loop: the same view has to follow each change of the filters.
  QAbstractItemModel* view = static_cast<QAbstractItemModel*>(controller.servers());
  struct Case {
    const char* continent;
    const char* text;
    QStringList shown;
  };
  // The text matches regardless of case and anywhere the continent allows. Each row sets both
  // filters, so nothing is carried over from the row before, and the last one shows that empty
  // values bring back the full list in its original order.
  const Case cases[] = {{"EU", "mil", {"Milan 2"}},
                        {"EU", "MIL", {"Milan 2"}},
                        {"SA", "", {"SaoPaulo 3"}},
                        {"", "", {"Rome 1", "Milan 2", "SaoPaulo 3"}}};
  for (const Case& c : cases) {
    controller.setSelectedContinent(QString::fromLatin1(c.continent));
    controller.setServersFilter(QString::fromLatin1(c.text));
    EXPECT_EQ(names(view), c.shown) << c.continent << "/" << c.text;
  }
  // Three servers give two entries: a continent is listed once however many servers it has.
  EXPECT_EQ(controller.continents(),
            (QJsonArray{QJsonObject{{"regionCode", "SA"}}, QJsonObject{{"regionCode", "EU"}}}));
}

TEST_F(FsSelectionTest, ABadContinentCodeRemovesTheContinentFilter) {
  controller.loadMockedData();
  controller.setSelectedContinent("EU");
  QSignalSpy changed(&controller, &FsSelectionController::selectedContinentChanged);
  // Codes are case sensitive: "eu" counts as a bad code. The filter is cleared and signalled as
  // empty instead of staying at the earlier "EU".
  controller.setSelectedContinent("eu");
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toString(), "");
  EXPECT_EQ(controller.selectedContinent(), "");
  QSignalSpy filter(&controller, &FsSelectionController::serversFilterChanged);
  controller.setServersFilter("x");
  controller.setServersFilter("x");
  EXPECT_EQ(filter.count(), 2) << "every call is signalled";
  controller.resetServersFilter();
  EXPECT_EQ(controller.serversFilter(), "");
}

TEST_F(FsSelectionTest, ContinentAvailability) {
  controller.loadMockedData();
  EXPECT_TRUE(controller.isContinentAvailable("EU"));
  // OC has no server in the mocked data, and the made-up XX gets the same answer rather than an
  // error.
  EXPECT_FALSE(controller.isContinentAvailable("OC"));
  EXPECT_FALSE(controller.isContinentAvailable("XX"));
}

TEST_F(FsSelectionTest, LoadingNeedsAGameAndAMap) {
  ASSERT_TRUE(env.storage_ok);
  RoutingApps apps(env.disk);
  apps.env.map->add_fs(1, 4);
  apps.data.apps.push_back(RoutingApps::game(9, "Game", {1}));
  App* game = apps.load().find_app(libvelquor::AppID(9));
  EXPECT_FALSE(controller.load(nullptr, {FinalServerID(1)}));
  // The game is fine here, so the refusal comes from env.map, which has not been set yet.
  EXPECT_FALSE(controller.load(game, {FinalServerID(1)})) << "no network map";
  env.map = std::make_shared<NetworkMap>();
  // Neither id belongs to the game, whose one server is 1, nor to the empty map. Loading still
  // succeeds, with no rows, no continents and no ping run.
  EXPECT_TRUE(controller.load(game, {FinalServerID(5), FinalServerID(6)}));
  EXPECT_EQ(controller.source_model()->rowCount(), 0);
  EXPECT_TRUE(controller.continents().isEmpty());
  EXPECT_FALSE(controller.pinging()) << "nothing to ping";
}

// Two games of a login, each with servers of its own, over a network map without a routing
// library behind it: every route is unknown, so each run ends at once with a ping of 0 a server.
class FsSelectionPingsTest : public FsSelectionTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(env.storage_ok);
    InitialData data;
    for (int32_t id : {1, 2, 3}) {
      // The servers are entered twice: in the map behind the games' registry here, and in the
      // initial data for the controller's own map.
      apps.env.map->add_fs(id, 4, "fs-" + std::to_string(id));
      FinalServer server;
      server.id = FinalServerID(id);
      server.name = QStringLiteral("FS %1").arg(id);
      server.continent = 4;
      data.final_servers.push_back(server);
    }
    apps.data.apps = {RoutingApps::game(9, "First", {1, 2}), RoutingApps::game(10, "Second", {3})};
    AppsRegistry& registry = apps.load();
    first = registry.find_app(libvelquor::AppID(9));
    second = registry.find_app(libvelquor::AppID(10));
    // Set before a test calls load(), which returns false without a map.
    env.map = std::make_shared<NetworkMap>();
    env.map->load_initial_data(data);
  }
  // Ping runs that have measured their servers, whether their result was posted or not.
  std::size_t runs_measured() {
    return log.writer->countContaining(LogLevel::Debug, "Getting FSs pings took");
  }

  RoutingApps apps{env.disk};
  App* first = nullptr;
  App* second = nullptr;
};

// A run asked for again while one is under way: the running one's result is dropped and the next
// run's is applied.
TEST_F(FsSelectionPingsTest, ARunAskedAgainAppliesTheNextRunsResult) {
  QSignalSpy applied(&controller, &FsSelectionController::pingsApplied);
  ASSERT_TRUE(controller.load(first, {FinalServerID(1), FinalServerID(2)}));
  EXPECT_TRUE(controller.pinging());
  // Called while the first run is still marked as pinging, so its result must not be applied.
  controller.restartPings();
  // Both conditions are needed: one result applied, and no run left under way.
  ASSERT_TRUE(wait_for([&] { return applied.count() == 1 && !controller.pinging(); }));
  // Two runs measured but one result applied shows that the first was dropped after its work was
  // done, not that it never ran.
  EXPECT_EQ(runs_measured(), 2u);
  // Lets a dropped result that is still queued arrive, so that applying it late would raise the
  // count.
  drain_events();
  EXPECT_EQ(applied.count(), 1) << "the dropped run's result was applied";
}

// A result posted just before another game is picked belongs to the run that the pick stopped:
// it is dropped, and the new game's run goes on and is applied.
TEST_F(FsSelectionPingsTest, AStaleResultLeavesTheNewGamesRunGoing) {
  QSignalSpy applied(&controller, &FsSelectionController::pingsApplied);
  ASSERT_TRUE(controller.load(first, {FinalServerID(1), FinalServerID(2)}));
  // The first game's run has measured and posted its result; this thread has not taken it yet.
  QDeadlineTimer limit(10000);
  // Sleeps instead of using wait_for, so that this thread's event loop does not run: the first
  // game's result has to stay queued until the second game is loaded. The limit of 10 s keeps a
  // run that never logs from hanging the test.
  while (runs_measured() < 1 && !limit.hasExpired()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(runs_measured(), 1u);
  ASSERT_TRUE(controller.load(second, {FinalServerID(3)}));
  // The first game's result is delivered during this wait. If it were taken for the second game's,
  // that run would end without its own result.
  ASSERT_TRUE(wait_for([&] { return applied.count() == 1; }))
      << "the second game's run was stopped by the first game's result";
  EXPECT_FALSE(controller.pinging());
  EXPECT_EQ(runs_measured(), 2u);
  // The list holds the second game's one server, so nothing of the first game is left in it.
  ASSERT_EQ(controller.source_model()->rowCount(), 1);
  EXPECT_EQ(controller.source_model()->data(controller.source_model()->index(0), Qt::DisplayRole),
            QStringLiteral("FS 3"));
}

}  // namespace
