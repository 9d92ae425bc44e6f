/*
 * Checks how the connections of two games become a two-level model, how a mirror follows one
 * game's child rows, how a details object reads one live connection, and how online interfaces are
 * counted. The tests drive the model through a fake host: they emit its created, closed and
 * stopped signals, or fill its live list before attaching. A game's row stands for its top
 * connection and the child rows hold the others, so child counts are one lower than the
 * connections made. A busier child takes over, and changed traffic figures are announced, at
 * refresh(), so tests call it after touching rates or byte counters.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

#include "client/common/elapsed_duration.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/shell/active_interfaces.h"
#include "client/shell/app_connections_model.h"
#include "client/shell/connection_details.h"
#include "client/shell/connections_model.h"
#include "client/ui/error_interface.h"
#include "tests/client/quality/test_connection.h"
#include "tests/client/shell/controllers_fixture.h"
#include "tests/client/support/log_capture.h"

namespace {

using libvelquor::AppID;

class ConnectionsModelTest : public testing::Test {
 protected:
  // Games 1 and 2 are the two the registry knows, so make() is called with these ids. The host
  // gets no apps model, which these tests do without.
  ConnectionsModelTest() : apps({ui_test_game(1, "One", "Game"), ui_test_game(2, "Two", "Game")}) {
    host.attach(apps, nullptr);
    host.errors = &errors;
  }

  // A connection of game `app`; its upstream rate is `rate` bytes per second.
  std::shared_ptr<Connection> make(uint32_t id, int32_t app, uint32_t rate = 0,
                                   const char* destination = "1.2.3.4") {
    // The port 27015 given here is the one the details test reads back. The connection is only
    // built: a test must still emit it from the host or put it in host.live before the model or
    // the details can find it.
    auto connection =
        quality_test::make_test_connection(id, destination, 27015, 4, 100, apps.app(app));
    set_rate(*connection, rate);
    return connection;
  }
  // Fills the rate window by hand, so a test needs no real traffic or waiting to rank connections.
  static void set_rate(Connection& connection, uint32_t rate) {
    const int64_t now = RateWindow::now_seconds();
    // Covers the five seconds before the current one and leaves the current one out. With rate 100
    // the window gets 100 at each of now-5 to now-1, 500 in all, against 4500 for rate 900.
    for (int64_t second = now - 5; second < now; ++second) {
      connection.upstream_rate.add_at(rate, second);
    }
  }
  // Ids of the child rows in row order. The id of the game's top connection is not among them,
  // since the game row itself carries it.
  std::vector<int> child_ids(const QModelIndex& group) {
    std::vector<int> ids;
    for (int row = 0; row < model.rowCount(group); ++row) {
      ids.push_back(model.index(row, 0, group).data(ConnectionsModel::Id).toInt());
    }
    return ids;
  }

  // Members are destroyed in reverse order, so the model goes first, while the host it is attached
  // to and the apps behind the connections still exist.
  UiApps apps;
  FakeUiHost host;
  ErrorInterface errors;
  ConnectionsModel model;
};

TEST_F(ConnectionsModelTest, GamesAndTheirFurtherConnections) {
  ScopedCapturedLog log;
  QSignalSpy empty(&model, &ConnectionsModel::connectionsModelEmptyChanged);
  model.attach(&host);
  const auto first = make(10, 1);
  emit host.connectionCreated(first);
  EXPECT_EQ(model.rowCount(), 1);
  // Kept across the later insertions: they add rows below this game, not above it, so the index
  // goes on naming the same row.
  const QModelIndex game = model.index(0, 0);
  EXPECT_EQ(model.rowCount(game), 0);
  EXPECT_TRUE(first->is_top);
  EXPECT_FALSE(model.connectionsModelEmpty());
  EXPECT_EQ(empty.count(), 1);
  // FakeUiHost returns no client base, hence the one error for the connection created so far.
  EXPECT_EQ(log.writer->count(LogLevel::Error, "[Connections] Client base not defined"), 1u);

  emit host.connectionCreated(make(11, 1));
  EXPECT_EQ(child_ids(game), std::vector<int>{11});
  // Counts the further connections and not the top one: two connections are open here and the role
  // says 1.
  EXPECT_EQ(game.data(ConnectionsModel::Connections).toInt(), 1);
  EXPECT_EQ(game.data(ConnectionsModel::GameName).toString(), "One");
  EXPECT_EQ(game.data(ConnectionsModel::AppIcon).toString(), "image://appicon/1");
  EXPECT_EQ(model.index(0, 3).data().toString(), "UDP");
  // Without a round-trip sample the ping column shows a question mark instead of a number. The
  // sample added below is visible at once, with no refresh in between.
  EXPECT_EQ(model.index(0, 6).data().toString(), "?");
  first->add_rtt_sample(35);
  EXPECT_EQ(model.index(0, 6).data().toString(), "35");
  EXPECT_EQ(model.index(0, 0, game).parent(), game);
  // Columns run from 0 to 8, so 9 is the first one out of range.
  EXPECT_FALSE(model.index(0, 9).isValid());
  EXPECT_EQ(model.columnCount(), 9);
}

TEST_F(ConnectionsModelTest, TheBusiestRemainingConnectionTakesOverFromAClosedTop) {
  model.attach(&host);
  const auto top = make(10, 1);
  const auto slow = make(11, 1, 100);
  const auto busy = make(12, 1, 900);
  // The first connection created becomes the top whatever its rate, so the idle 10 leads until the
  // tick below.
  for (const auto& c : {top, slow, busy}) emit host.connectionCreated(c);
  model.refresh();  // rates are read by the tick; the busiest child takes the top
  EXPECT_TRUE(busy->is_top);
  EXPECT_FALSE(top->is_top);
  const QModelIndex game = model.index(0, 0);
  EXPECT_EQ(game.data(ConnectionsModel::Id).toInt(), 12);
  EXPECT_EQ(child_ids(game), (std::vector<int>{11, 10})) << "the former top is the last child";

  // The spies start after the tick, so the row changes of the first takeover are not counted.
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  emit host.connectionClosed(busy);
  // With 12 gone, 11 at rate 100 beats 10 at rate 0.
  EXPECT_TRUE(slow->is_top);
  EXPECT_EQ(game.data(ConnectionsModel::Id).toInt(), 11);
  EXPECT_EQ(child_ids(game), std::vector<int>{10});
  // Only the child row of 11 is removed, because that connection moves up into the game row. The
  // game row itself stays, and so does the index held on it.
  ASSERT_EQ(removed.count(), 1);
  // Other changes may be announced as well, so the loop looks for one signal that spans columns 1
  // to 8, the range in which a game row shows its new top connection.
  bool columns = false;
  for (const auto& args : changed) {
    columns = columns || (args.at(0).value<QModelIndex>().column() == 1 &&
                          args.at(1).value<QModelIndex>().column() == 8);
  }
  EXPECT_TRUE(columns);
}

TEST_F(ConnectionsModelTest, EqualRatesKeepTheTopAndTiesGoToTheEarliest) {
  model.attach(&host);
  const auto a = make(10, 1);
  const auto b = make(11, 1);
  emit host.connectionCreated(a);
  emit host.connectionCreated(b);
  model.refresh();
  EXPECT_TRUE(a->is_top) << "all sums 0: the top stays";
  // A rate of 50 against 0 is enough to displace the top: the child has to be ahead, not merely
  // level.
  set_rate(*b, 50);
  model.refresh();
  EXPECT_TRUE(b->is_top);
}

// A view may follow only the roles announced: a tick names the figures' roles, in columns 4 to 6
// of a further connection's row and 1 to 8 of its game's row.
TEST_F(ConnectionsModelTest, ATickAnnouncesTheRolesOfTheChangedFigures) {
  model.attach(&host);
  const auto top = make(10, 1);
  const auto child = make(11, 1);
  emit host.connectionCreated(top);
  emit host.connectionCreated(child);
  // Settles the state after the insertions, so that the refresh inside the loop has a single
  // changed counter to report.
  model.refresh();
  struct Case {
    const char* name;
    std::shared_ptr<Connection> changed;
    bool child_row;
    int first_column;
    int last_column;
  };
  for (const Case& c : {Case{"further connection", child, true, 4, 6},
                        Case{"game row", top, false, 1, 8}}) {
    SCOPED_TRACE(c.name);
    // The counter is raised behind the model's back; no signal comes from the connection, and the
    // next refresh has to notice the difference.
    c.changed->bytes_sent.fetch_add(500);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.refresh();
    // Exactly one signal: the game row shows its own top connection's bytes, so 500 more on the
    // child do not touch it, and the reverse holds too.
    ASSERT_EQ(changed.count(), 1);
    const auto from = changed.at(0).at(0).value<QModelIndex>();
    const auto to = changed.at(0).at(1).value<QModelIndex>();
    // A child row's index has the game as its parent, while a game row has none. This tells which
    // level was announced.
    EXPECT_EQ(from.parent().isValid(), c.child_row);
    EXPECT_EQ(from.column(), c.first_column);
    EXPECT_EQ(to.column(), c.last_column);
    const auto roles = changed.at(0).at(2).value<QList<int>>();
    EXPECT_TRUE(roles.contains(Qt::DisplayRole));
    EXPECT_TRUE(roles.contains(ConnectionsModel::NetworkInterfaces));
    // Column 4 holds a list whose first entry is the bytes sent. The index is rebuilt from the
    // announced row, so the value is checked where the signal pointed.
    const QModelIndex sent = model.index(from.row(), 4, from.parent());
    EXPECT_EQ(sent.data().toList().at(0).toULongLong(), c.changed->bytes_sent.load());
  }
}

TEST_F(ConnectionsModelTest, TheLastConnectionTakesItsGameAndARemovedRowGetsNoChange) {
  model.attach(&host);
  const auto one = make(10, 1);
  const auto two = make(20, 2);
  emit host.connectionCreated(one);
  emit host.connectionCreated(two);
  // Both spies start with two games present, so the single change of emptiness counted below is
  // the one from filled to empty.
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  QSignalSpy empty(&model, &ConnectionsModel::connectionsModelEmptyChanged);
  // Connection 10 is the only one of game 1, so row 0 goes and game 2 moves up from row 1 to row
  // 0. Views learn of that from the removal, with no data change.
  emit host.connectionClosed(one);
  EXPECT_EQ(model.rowCount(), 1);
  EXPECT_EQ(changed.count(), 0) << "the row that followed the removed one did not change";
  emit host.connectionClosed(two);
  EXPECT_TRUE(model.connectionsModelEmpty());
  EXPECT_EQ(empty.count(), 1);
  emit host.connectionClosed(two);  // unknown by now: ignored
  EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(ConnectionsModelTest, AStoppedProxyEmptiesTheModelInOneReset) {
  model.attach(&host);
  emit host.connectionCreated(make(10, 1));
  emit host.connectionCreated(make(11, 1));
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  emit host.proxyStopped();
  // Two connections could have meant several row removals; a view gets one reset instead.
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(ConnectionsModelTest, LiveConnectionsAreTakenAtAttachment) {
  // Nothing is emitted for these two. The list must be filled before attach(), which reads it.
  host.live = {make(10, 1), make(11, 2)};
  model.attach(&host);
  EXPECT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.topConnection(AppID(2)), host.live[1]);
  // An app id without connections gives null, not an error.
  EXPECT_EQ(model.topConnection(AppID(7)), nullptr);
}

TEST_F(ConnectionsModelTest, TheSurveyIsAskedOnlyForATopConnection) {
  model.attach(&host);
  const auto top = make(10, 1);
  const auto child = make(11, 1);
  emit host.connectionCreated(top);
  emit host.connectionCreated(child);
  // Installed after the connections are created, so that lines logged by the creation stay out of
  // the exact comparison below.
  DebugLines debug;
  // The child is closed first, while 10 is still the top. In the other order 11 would be promoted
  // and would no longer be skipped as not top.
  emit host.connectionClosed(child);
  emit host.connectionClosed(top);
  // The host has no surveys object in either case, yet the child's line says it is not top: that
  // check comes before the lookup of the surveys.
  EXPECT_EQ(debug.lines,
            (QStringList{"[CSAT] skip: not top | \"One\"", "[CSAT] skip: no remote_surveys"}));
}

// --- app connections -----------------------------------------------------------------------------

TEST_F(ConnectionsModelTest, AppConnectionsMirrorOneGamesChildRows) {
  model.attach(&host);
  AppConnectionsModel mirror;
  mirror.setConnectionsModel(&model);
  // Here the model is set before the app id, and the next test does it the other way round; the
  // mirror has to work with both orders.
  mirror.setAppId(1);
  EXPECT_EQ(mirror.rowCount(), 0) << "no connection yet";
  emit host.connectionCreated(make(10, 1));
  EXPECT_EQ(mirror.rowCount(), 0) << "the top connection is not a child";
  const auto second = make(11, 1);
  emit host.connectionCreated(second);
  ASSERT_EQ(mirror.rowCount(), 1);
  EXPECT_EQ(mirror.data(mirror.index(0, 0), ConnectionsModel::Id).toInt(), 11);
  EXPECT_EQ(mirror.columnCount(), 9);
  emit host.connectionCreated(make(12, 1));
  EXPECT_EQ(mirror.rowCount(), 2);
  // A new game with a top connection of its own adds nothing to the mirror of game 1.
  emit host.connectionCreated(make(20, 2));
  EXPECT_EQ(mirror.rowCount(), 2);

  QSignalSpy reset(&mirror, &QAbstractItemModel::modelReset);
  mirror.setAppId(2);
  EXPECT_EQ(reset.count(), 1);
  // Game 2 has connection 20 alone, which is its top, so there is no child row to show.
  EXPECT_EQ(mirror.rowCount(), 0);
  mirror.resetAppId();
  EXPECT_EQ(mirror.appId(), -1);
  EXPECT_EQ(mirror.rowCount(), 0);

  ScopedCapturedLog log;
  ConnectionsModel other;
  // The source model can be set once. A second one is refused with an error and the first stays in
  // use.
  mirror.setConnectionsModel(&other);
  EXPECT_EQ(mirror.connectionsModel(), &model);
  EXPECT_EQ(log.writer->count(LogLevel::Error, "App connections: changing model not supported"),
            1u);
}

TEST_F(ConnectionsModelTest, AClosedTopLeavesTheMirrorWithTheOtherConnections) {
  model.attach(&host);
  const std::vector<std::shared_ptr<Connection>> one = {make(10, 1), make(11, 1), make(12, 1)};
  for (const auto& connection : one) emit host.connectionCreated(connection);
  AppConnectionsModel mirror;
  mirror.setAppId(1);
  mirror.setConnectionsModel(&model);
  ASSERT_EQ(mirror.rowCount(), 2);
  // One of 11 and 12 is promoted to the top and leaves the child rows, so the mirror falls from
  // two rows to one.
  emit host.connectionClosed(one[0]);
  EXPECT_EQ(mirror.rowCount(), 1);

  // The game row above the mirrored one goes: the mirror still follows its own game.
  emit host.connectionCreated(make(20, 2));
  // Starts with no rows, as 20 is the top of game 2, and gets its first when 21 arrives.
  AppConnectionsModel second;
  second.setConnectionsModel(&model);
  second.setAppId(2);
  emit host.connectionCreated(make(21, 2));
  ASSERT_EQ(second.rowCount(), 1);
  // Closing the last two connections of game 1 removes its row, so game 2 moves from row 1 to row
  // 0. A mirror that remembered the row number would now look in the wrong place.
  emit host.connectionClosed(one[1]);
  emit host.connectionClosed(one[2]);
  EXPECT_EQ(model.rowCount(), 1);
  EXPECT_EQ(mirror.rowCount(), 0);
  emit host.connectionCreated(make(22, 2));
  EXPECT_EQ(second.rowCount(), 2);
  EXPECT_EQ(second.data(second.index(1, 0), ConnectionsModel::Id).toInt(), 22);
  model.clear();
  EXPECT_EQ(second.rowCount(), 0);
}

// --- connection details --------------------------------------------------------------------------

TEST(FormatDuration, DaysOnlyWhenThereAreAny) {
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit. The word "days" stays plural for a single
  // day.
  const std::pair<int64_t, const char*> cases[] = {{0, "00:00:00"},
                                                   {75, "00:01:15"},
                                                   {86400, "1 days, 00:00:00"},
                                                   {90061, "1 days, 01:01:01"},
                                                   {3 * 86400 + 59, "3 days, 00:00:59"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(format_duration(seconds), text) << seconds;
}

TEST_F(ConnectionsModelTest, DetailsTrackOneLiveConnection) {
  const auto connection = make(42, 1);
  host.live = {connection};
  // ConnectionDetails is not handed a host; it finds this one through the registration, so the
  // scope has to be open before the id is set.
  ScopedUiHost installed(&host);
  ScopedCapturedLog log;
  ConnectionDetails details;
  QSignalSpy id(&details, &ConnectionDetails::connectionIdChanged);
  // An unknown id leaves the details unset at -1 and emits no change, so a later valid id is still
  // accepted.
  details.setConnectionId(7);
  EXPECT_EQ(details.connectionId(), -1);
  EXPECT_EQ(log.writer->count(LogLevel::Warning, "Connection #7 not found"), 1u);
  details.setConnectionId(42);
  EXPECT_EQ(details.connectionId(), 42);
  EXPECT_EQ(id.count(), 1);
  EXPECT_EQ(details.protocol(), "UDP");
  EXPECT_EQ(details.port(), 27015);
  EXPECT_EQ(details.duration(), "00:00:00");
  EXPECT_EQ(details.minPing(), 0);
  EXPECT_EQ(details.lastPing(), 0);
  EXPECT_EQ(details.gameServer(), QString()) << "no client base";
  connection->add_rtt_sample(30);
  connection->add_rtt_sample(50);
  // The ping figures are taken over by update(): min 30, max 50, average (30 + 50) / 2 = 40, last
  // 50.
  details.update();
  EXPECT_EQ(details.minPing(), 30);
  EXPECT_EQ(details.maxPing(), 50);
  EXPECT_EQ(details.avgPing(), 40);
  EXPECT_EQ(details.lastPing(), 50);
  // Once an id is accepted it is fixed. Setting the same id again and resetting it are both
  // refused, which makes the two errors.
  details.setConnectionId(42);
  details.resetConnectionId();
  EXPECT_EQ(log.writer->count(LogLevel::Error, "Cannot change connection ID"), 2u);
  EXPECT_EQ(details.connectionId(), 42);
}

// A peer on the same machine answers within the millisecond: 0 ms is a measured ping, and only
// a connection without any sample has no ping to show.
TEST_F(ConnectionsModelTest, DetailsTellAMeasuredZeroFromNoSample) {
  struct Case {
    const char* name;
    std::vector<int32_t> samples;
    bool measured;
    int min, max, average, last;
  };
  // In the third case the mean is 7 / 4 = 1.75 and is shown as 1, without the fraction. The first
  // two cases agree in all four figures and differ only in the measured flag.
  const std::vector<Case> cases = {
      {"no sample", {}, false, 0, 0, 0, 0},
      {"one loopback answer", {0}, true, 0, 0, 0, 0},
      {"loopback answers, one slower", {0, 0, 7, 0}, true, 0, 7, 1, 0},
      {"answers over a real path", {30, 50}, true, 30, 50, 40, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new connection for each case, so samples of the previous case do not carry over.
    const auto connection = make(42, 1);
    host.live = {connection};
    ScopedUiHost installed(&host);
    ConnectionDetails details;
    QSignalSpy measured(&details, &ConnectionDetails::pingMeasuredChanged);
    details.setConnectionId(42);
    // Still false for every case, because no sample has been added yet.
    EXPECT_FALSE(details.pingMeasured());
    for (const int32_t rtt : c.samples) connection->add_rtt_sample(rtt);
    details.update();
    EXPECT_EQ(details.pingMeasured(), c.measured);
    EXPECT_EQ(measured.isEmpty(), !c.measured) << "the view hears of the first sample";
    EXPECT_EQ(details.minPing(), c.min);
    EXPECT_EQ(details.maxPing(), c.max);
    EXPECT_EQ(details.avgPing(), c.average);
    EXPECT_EQ(details.lastPing(), c.last);
  }
}

TEST_F(ConnectionsModelTest, ActiveInterfacesAreTheListedOnlineOnesOfTheConnection) {
  // Interfaces 1 and 2 are online, 3 is listed without an online address; 9 is not listed.
  NetworkInterfacesModel interfaces;
  std::vector<std::shared_ptr<NetworkInterface>> list;
  for (const auto& [index, online] : std::vector<std::pair<int, bool>>{{1, true}, {2, true},
                                                                      {3, false}}) {
    auto iface = std::make_shared<NetworkInterface>();
    iface->index = index;
    InterfaceAddress address;
    address.address = QHostAddress(QStringLiteral("10.0.0.%1").arg(index));
    address.online = online;
    iface->addresses.push_back(std::move(address));
    list.push_back(iface);
  }
  interfaces.setInterfaces(std::move(list));

  struct Case {
    std::vector<std::uint32_t> used;
    bool with_model;
    int expected;
  };
  // In {1, 2, 3} the offline 3 drops out and leaves 2; in {2, 9} the unlisted 9 drops out and
  // leaves 1. Without an interfaces model nothing can be online, so the count is 0.
  const std::vector<Case> cases = {
      {{}, true, 0},      {{1}, true, 1},        {{1, 2}, true, 2},
      {{1, 2, 3}, true, 2}, {{2, 9}, true, 1},   {{1, 2}, false, 0},
  };
  for (const Case& c : cases) {
    const auto connection = make(50, 1);
    connection->interfaces.insert(c.used.begin(), c.used.end());
    EXPECT_EQ(active_interface_count(*connection, c.with_model ? &interfaces : nullptr), c.expected)
        << c.used.size() << " interfaces, model " << c.with_model;
  }

  // The details and the model read the program's interfaces model.
  const auto connection = make(51, 1);
  // Interface 3 is listed but offline, so both readers below must say 1 and not 2.
  connection->interfaces = {1, 3};
  host.interfaces = &interfaces;
  host.live = {connection};
  ScopedUiHost installed(&host);
  ConnectionDetails details;
  details.setConnectionId(51);
  details.update();
  EXPECT_EQ(details.numActiveNetworkInterfaces(), 1);
  model.attach(&host);
  model.refresh();
  ASSERT_EQ(model.rowCount(), 1);
  EXPECT_EQ(model.index(0, 0).data(ConnectionsModel::NetworkInterfaces).toInt(), 1);
}

}  // namespace
