/*
 * Drives RoutesDetailsModel with hand-built sockets and checks its cells, its signals and the
 * merged ping series behind its chart. The fixture's route() builds a Socket whose library socket,
 * interface and server record can each be left out. Samples enter through add_rtt() or straight
 * into a socket's rtt_generator, and come out as cells after updateRoutes() or as points of the
 * series set up by rebuildPingSeries(). The newest route is row 0, so the row numbers in the cases
 * follow from the order of the addRoute() calls. The last case feeds round trips through
 * BridgeSocketTable instead and compares the row with the drawn points.
 */
#include "client/quality/routes_details_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <boost/asio/io_context.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "client/host/bridge_socket_table.h"
#include "client/host/socket.h"
#include "client/netenv/network_interface.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/netmap/bridge_server.h"
#include "client/pingers/rtt_samples.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/bridge/process_information.h"
#include "libvelquor/network_map/network_interface.h"
#include "tests/client/support/event_loop.h"

namespace {

// The models are locals of the test bodies, so they are destroyed before the interfaces model they
// were given a pointer to.
class RoutesDetailsModelTest : public ::testing::Test {
 protected:
  // Interface 7 has a null name, which gives the cases a known interface that still shows no text.
  // Indexes 9 and 11, used further down, are absent from this list.
  void SetUp() override {
    std::vector<std::shared_ptr<NetworkInterface>> list;
    for (const auto& [index, name] : std::vector<std::pair<int, QString>>{
             {3, QStringLiteral("Ethernet")}, {5, QStringLiteral("Wi-Fi")}, {7, QString()}}) {
      auto iface = std::make_shared<NetworkInterface>();
      iface->index = index;
      iface->name = name;
      list.push_back(iface);
    }
    interfaces.setInterfaces(std::move(list));
  }

  // A route over interface `ifindex` (0: a library socket without an interface; -1: the library
  // socket is gone).
  std::shared_ptr<Socket> route(int ifindex, int protocol = 4, int ip_version = 4,
                                const char* server = "Frankfurt #1") {
    libvelquor::BridgePoolSocketStartupInfo info;
    info.protocol = protocol;
    info.ip_version = static_cast<std::uint8_t>(ip_version);
    // Started 61 seconds ago, so the duration cell reads 00:01:01 as long as the case gets to it
    // within the same second.
    info.created_at = std::chrono::steady_clock::now() - std::chrono::seconds(61);
    info.route.first_bridge = libvelquor::BridgeServerID(1);
    // A negative index leaves info.socket unset; 0 makes a library socket whose interface is null.
    if (ifindex >= 0) {
      std::shared_ptr<libvelquor::NetworkInterface> iface;
      if (ifindex > 0) {
        iface = std::make_shared<libvelquor::NetworkInterface>();
        iface->id = libvelquor::NetworkInterfaceID(ifindex);
      }
      auto live = std::make_shared<libvelquor::BridgePoolSocket>(
          io, libvelquor::BridgePoolID(9), libvelquor::BridgeProtocol::UDP, info.route, iface);
      // Socket refers to its library socket weakly (the last case has to lock() it), so this
      // vector is what keeps it alive. Without it, the route could turn into one whose library
      // socket is gone as soon as this function returns.
      library_sockets.push_back(live);
      info.socket = live;
    }
    auto socket = std::make_shared<Socket>(info);
    // A null server leaves bridge_server unset, and the route then has an empty name.
    if (server) {
      BridgeServerDescriptor descriptor;
      descriptor.id = libvelquor::BridgeServerID(1);
      descriptor.ipv4.version = 4;
      descriptor.ipv4.ipv4 = 0xC0000201;
      descriptor.name = QString::fromLatin1(server);
      socket->bridge_server = std::make_shared<BridgeServer>(descriptor);
    }
    // The series has series_owner as its QObject parent, so one that is still there when the
    // fixture goes is deleted with it.
    socket->rtt_generator = new RTT_SamplesGenerator(&series_owner);
    return socket;
  }

  // An invalid QVariant also becomes an empty string here, so a case that must tell a missing
  // value from an empty text calls data() and isValid() itself.
  static QString cell(const RoutesDetailsModel& model, int row, int column) {
    return model.data(model.index(row, column), Qt::DisplayRole).toString();
  }

  // Nothing in these cases runs this context; the library sockets take it at construction.
  std::shared_ptr<boost::asio::io_context> io = std::make_shared<boost::asio::io_context>();
  std::vector<std::shared_ptr<libvelquor::BridgePoolSocket>> library_sockets;
  QObject series_owner;
  NetworkInterfacesModel interfaces;
};

// With no rows there is no range of cells to name, so updateRoutes() must stay silent. The indexes
// -1 and rowCount() are the nearest invalid rows on either side of the table, and both must give
// an empty answer.
TEST_F(RoutesDetailsModelTest, AnEmptyModel) {
  RoutesDetailsModel model(&interfaces);
  QSignalSpy changed(&model, &RoutesDetailsModel::dataChanged);
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(model.columnCount(), RoutesDetailsModel::kColumns);
  EXPECT_EQ(model.pingSeries(), nullptr);
  EXPECT_EQ(model.smaPingSeries(), nullptr);
  model.updateRoutes();
  EXPECT_EQ(changed.size(), 0);
  EXPECT_EQ(model.getRouteName(-1), QString());
  EXPECT_EQ(model.getRouteSeries(model.rowCount()), nullptr);
  // The fixture knows three interfaces, yet only "All" is listed: an interface gets in through a
  // route that uses it.
  EXPECT_EQ(model.networkInterfaces(), QStringList{QStringLiteral("All")});
  const QHash<int, QByteArray> roles = model.roleNames();
  EXPECT_EQ(roles.value(Qt::DisplayRole), QByteArrayLiteral("display"));
  EXPECT_EQ(roles.value(RoutesDetailsModel::Established), QByteArrayLiteral("established"));
  EXPECT_EQ(roles.size(), 2);
}

TEST_F(RoutesDetailsModelTest, TheNewestRouteIsRowZero) {
  RoutesDetailsModel model(&interfaces);
  model.rebuildPingSeries();
  // The two routes differ in each property that is read back: protocol 2 with IP version 4 must
  // give TCP in row 1, and 4 with 6 must give UDP6 in row 0.
  auto first = route(3, 2, 4, "Frankfurt #1");
  auto second = route(5, 4, 6, "Amsterdam #2");
  model.addRoute(first);
  model.addRoute(second);
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.getRouteName(0), QStringLiteral("Amsterdam #2"));
  EXPECT_EQ(model.getRouteName(1), QStringLiteral("Frankfurt #1"));
  EXPECT_EQ(cell(model, 0, 1), QStringLiteral("Established"));
  EXPECT_EQ(cell(model, 0, 2), QStringLiteral("UDP6"));
  EXPECT_EQ(cell(model, 1, 2), QStringLiteral("TCP"));
  EXPECT_EQ(cell(model, 0, 3), QStringLiteral("Wi-Fi"));
  EXPECT_EQ(cell(model, 1, 3), QStringLiteral("Ethernet"));
  EXPECT_EQ(cell(model, 1, 12), QStringLiteral("0%"));
  EXPECT_EQ(model.chartRoutesIndexes(), (QList<int>{0, 1}));
  // Ethernet comes before Wi-Fi although the Wi-Fi route is the top row, so this list does not run
  // in row order. The chart case below counts on that when it picks position 2.
  EXPECT_EQ(
      model.networkInterfaces(),
      (QStringList{QStringLiteral("All"), QStringLiteral("Ethernet"), QStringLiteral("Wi-Fi")}));
  EXPECT_EQ(model.getRouteSeries(0), second->rtt_generator);
  EXPECT_FALSE(model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
  // Two rows end at row 1, so index(2, 0) lies outside the table.
  EXPECT_FALSE(model.data(model.index(2, 0), Qt::DisplayRole).isValid());
}

// The text is the protocol's name, with a 6 behind it for IP version 6. Protocol 3 has no name, so
// version 4 gives an empty cell and version 6 leaves just the "6".
TEST_F(RoutesDetailsModelTest, ProtocolTexts) {
  struct Case {
    int protocol;
    int ip_version;
    const char* text;
  };
  RoutesDetailsModel model(&interfaces);
  for (const Case& c :
       std::vector<Case>{{1, 4, "ICMP"}, {2, 6, "TCP6"}, {4, 6, "UDP6"}, {3, 4, ""}, {3, 6, "6"}}) {
    // Rows pile up over the loop, but the route just added is at the top, so row 0 belongs to the
    // current case.
    model.addRoute(route(3, c.protocol, c.ip_version));
    EXPECT_EQ(cell(model, 0, 2), QString::fromLatin1(c.text)) << c.protocol << "/" << c.ip_version;
  }
}

TEST_F(RoutesDetailsModelTest, LiveColumnsAndAClosedRoute) {
  RoutesDetailsModel model(&interfaces);
  model.rebuildPingSeries();
  auto socket = route(3);
  model.addRoute(socket);
  socket->add_rtt(30);
  socket->add_rtt(50);
  // The spy starts after addRoute() and the samples, so it counts the refresh alone.
  QSignalSpy changed(&model, &RoutesDetailsModel::dataChanged);
  model.updateRoutes();
  ASSERT_EQ(changed.size(), 1);
  // One signal spans columns 4 to 12 of the row; columns 0 to 3 lie outside the range that a
  // refresh announces.
  EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>(), model.index(0, 4));
  EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>(), model.index(0, 12));
  EXPECT_EQ(cell(model, 0, 4), QStringLiteral("00:01:01"));
  // The samples differ by 20, and 20 / 16 = 1.25, which reads as 1.
  EXPECT_EQ(model.data(model.index(0, 7)).toInt(), 1);  // jitter 1.25
  // Both samples count: (30 + 50) / 2 = 40 on average, then 30 as the lowest, 50 as the highest
  // and 50 as the last.
  EXPECT_EQ(model.data(model.index(0, 8)).toInt(), 40);
  EXPECT_EQ(model.data(model.index(0, 9)).toInt(), 30);
  EXPECT_EQ(model.data(model.index(0, 10)).toInt(), 50);
  EXPECT_EQ(model.data(model.index(0, 11)).toInt(), 50);

  // This sample comes after the last updateRoutes(), so the 70 expected below proves that
  // onRouteClosed() reads the final values itself before the row freezes.
  socket->add_rtt(70);
  socket->closed = true;
  QSignalSpy indexes(&model, &RoutesDetailsModel::chartRoutesIndexesChanged);
  model.onRouteClosed(socket);
  EXPECT_EQ(model.data(model.index(0, 11)).toInt(), 70);
  EXPECT_EQ(cell(model, 0, 1), QStringLiteral("Lost"));
  // The Established role is asked of column 5 here, not of column 1, which shows the state as
  // text.
  EXPECT_FALSE(model.data(model.index(0, 5), RoutesDetailsModel::Established).toBool());
  EXPECT_TRUE(model.chartRoutesIndexes().isEmpty());
  EXPECT_EQ(indexes.size(), 1);

  // Frozen from now on.
  socket->add_rtt(500);
  model.updateRoutes();
  EXPECT_EQ(model.data(model.index(0, 11)).toInt(), 70);
  // Closing takes the route off the chart but keeps its row.
  EXPECT_EQ(model.rowCount(), 1);

  // A socket that is not in the table changes nothing.
  changed.clear();
  // This other socket has the same interface, server and protocol as the row, so the lookup must
  // go by the socket itself and not by its properties.
  model.onRouteClosed(route(3));
  EXPECT_EQ(changed.size(), 0);
}

TEST_F(RoutesDetailsModelTest, MissingDataLeavesValuesEmpty) {
  RoutesDetailsModel model(&interfaces);
  model.addRoute(route(7, 4, 4, nullptr));  // known interface without a name, no server record
  model.addRoute(route(9));                 // interface the model does not know
  model.addRoute(route(-1));                // library socket gone
  // The order is reversed in the table: row 2 is the route without a server record, row 1 the one
  // with the unknown interface and row 0 the one whose library socket is gone.
  EXPECT_EQ(model.getRouteName(2), QString());
  for (int row = 0; row < 3; ++row) EXPECT_EQ(cell(model, row, 3), QString()) << row;
  // A known interface without a name adds no entry, just like an unknown one.
  EXPECT_EQ(model.networkInterfaces(), QStringList{QStringLiteral("All")});
  model.updateRoutes();
  // Row 0 has no library socket to ask and no sample, so the refresh must leave zeros.
  EXPECT_EQ(model.data(model.index(0, 5)).toULongLong(), 0u);
  EXPECT_EQ(model.data(model.index(0, 11)).toInt(), 0);
}

TEST_F(RoutesDetailsModelTest, TheChartFollowsTheChosenInterface) {
  RoutesDetailsModel model(&interfaces);
  auto ethernet = route(3);
  auto wifi = route(5);
  auto gone = route(-1);
  model.addRoute(ethernet);
  model.addRoute(wifi);
  model.addRoute(gone);
  model.rebuildPingSeries();
  RTT_SamplesGenerator* firstSeries = model.pingSeries();
  ASSERT_NE(firstSeries, nullptr);
  // Rows 0, 1 and 2 are gone, wifi and ethernet. With all interfaces chosen, even the route
  // without an interface is drawn.
  EXPECT_EQ(model.chartRoutesIndexes(), (QList<int>{0, 1, 2}));

  QSignalSpy series(&model, &RoutesDetailsModel::pingSeriesChanged);
  QSignalSpy sma(&model, &RoutesDetailsModel::smaPingSeriesChanged);
  QSignalSpy indexes(&model, &RoutesDetailsModel::chartRoutesIndexesChanged);
  // The argument is a position in networkInterfaces(): 0 "All", 1 "Ethernet", 2 "Wi-Fi".
  // selectedInterfaceIndex() gives the interface's own index instead, here 5.
  model.setNetworkInterfaceListIndex(2);  // "Wi-Fi"
  EXPECT_EQ(model.selectedInterfaceIndex(), 5);
  EXPECT_EQ(model.chartRoutesIndexes(), (QList<int>{1}));
  EXPECT_EQ(series.size(), 1);
  EXPECT_EQ(sma.size(), 1);
  EXPECT_EQ(indexes.size(), 1);
  EXPECT_NE(model.pingSeries(), nullptr);

  // The same value again rebuilds nothing.
  model.setNetworkInterfaceListIndex(2);
  EXPECT_EQ(series.size(), 1);

  // A new route on the chosen interface joins the chart; one on another does not.
  auto wifi2 = route(5);
  model.addRoute(wifi2);
  // wifi2 takes row 0 and pushes the older Wi-Fi route from row 1 to row 2.
  EXPECT_EQ(model.chartRoutesIndexes(), (QList<int>{0, 2}));
  model.addRoute(route(3));
  // The Ethernet route is not drawn, yet it shifts both Wi-Fi rows down by one, so the indexes
  // must be renewed even when the set of drawn routes stays the same.
  EXPECT_EQ(model.chartRoutesIndexes(), (QList<int>{1, 3}));
  EXPECT_EQ(series.size(), 1);

  // Out of range selects all interfaces.
  model.setNetworkInterfaceListIndex(5);
  // Position 5 is past the three entries and falls back to 0, which means all interfaces; the five
  // routes then give rows 0 to 4.
  EXPECT_EQ(model.selectedInterfaceIndex(), 0);
  EXPECT_EQ(model.chartRoutesIndexes(), (QList<int>{0, 1, 2, 3, 4}));
  model.setNetworkInterfaceListIndex(-1);
  EXPECT_EQ(model.selectedInterfaceIndex(), 0);
  drain_events();
}

TEST_F(RoutesDetailsModelTest, NewSamplesOfTheChosenRoutesReachTheMergedSeries) {
  RoutesDetailsModel model(&interfaces);
  auto ethernet = route(3);
  auto wifi = route(5);
  model.addRoute(ethernet);
  model.addRoute(wifi);
  model.rebuildPingSeries();
  RTT_SamplesGenerator* merged = model.pingSeries();
  std::vector<int> values;
  // A lambda connected without a context object is called directly, so values fills up during
  // addSample() and no event loop has to run.
  QObject::connect(merged, &RTT_SamplesGenerator::sampleAdded,
                   [&](time_point, int value, bool) { values.push_back(value); });
  const time_point t0 = std::chrono::system_clock::now();
  const time_point t1 = t0 + std::chrono::milliseconds(500);
  ethernet->rtt_generator->samples.addSample(40, t0);
  wifi->rtt_generator->samples.addSample(30, t0);
  // The merged series holds an instant back until a later one arrives. At t0 the samples 40 and 30
  // give the minimum 30, which this sample at t1 releases; 41 itself is still held, so values has
  // one entry.
  ethernet->rtt_generator->samples.addSample(41, t1);  // publishes t0's minimum
  ASSERT_EQ(values, (std::vector<int>{30}));
}

// The name is looked up once, in addRoute(), and stays with the row: a later updateRoutes() does
// not fill it in, while a new route on the same index gets it.
TEST_F(RoutesDetailsModelTest, ARouteAddedBeforeItsInterfaceIsKnownStaysWithoutIt) {
  RoutesDetailsModel model(&interfaces);
  model.addRoute(route(11));
  auto iface = std::make_shared<NetworkInterface>();
  iface->index = 11;
  iface->name = QStringLiteral("Late");
  interfaces.setInterfaces({iface});
  model.updateRoutes();
  EXPECT_EQ(cell(model, 0, 3), QString());
  model.addRoute(route(11));
  EXPECT_EQ(cell(model, 0, 3), QStringLiteral("Late"));
}

// The routing library counts a round trip in whole milliseconds, so a bridge on this machine or
// next to it reports most of them as 0. A route's row reads as its chart draws it: every round
// trip took at least 1 ms, and each figure of the row is one the chart has.
TEST_F(RoutesDetailsModelTest, SubMillisecondRoundTripsReadAsTheChartDrawsThem) {
  struct Case {
    const char* name;
    std::vector<libvelquor::Ping> reported;
    int average, lower, higher, last;
  };
  // The expected figures follow once each 0 has become 1. {0, 3, 0, 1, 0} counts as 1, 3, 1, 1, 1:
  // the sum 7 over 5 samples is 1.4 and reads as 1, the lowest is 1, the highest 3 and the last 1.
  const Case cases[] = {
      {"all below a millisecond", {0, 0, 0}, 1, 1, 1, 1},
      {"mostly below, the last too", {0, 3, 0, 1, 0}, 1, 1, 3, 1},
      {"none below", {2, 4}, 3, 2, 4, 4},
  };
  // The pool's ID 9 is the one that connectionSockets(9) asks for below.
  auto pool = std::make_shared<libvelquor::BridgePool>(
      nullptr, libvelquor::BridgePoolID(9), nullptr, nullptr, 4, libvelquor::DesiredRoutes{},
      nullptr, VELQUOR_HOST_ADDRESS{}, 0,
      std::make_shared<libvelquor::ProcessInformation>("game", 7));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each route's chart series, without the program's warm-up and half-second maximum: every
    // round trip the table records is a point of it.
    BridgeSocketTable table;
    // The three hooks make a series, add a round trip to it and drop it. The second ignores the
    // time it is handed, and the third leaves the deletion to the event loop instead of doing it
    // inside the table's call.
    table.set_rtt_series({
        [](QObject* parent) { return new RTT_SamplesGenerator(parent, 0, false); },
        [](RTT_SamplesGenerator* series, uint16_t rtt,
           std::optional<std::chrono::system_clock::time_point>) {
          series->samples.addSample(rtt);
        },
        [](RTT_SamplesGenerator* series) { series->deleteLater(); },
    });
    // The Socket from route() is a temporary used just to get at its library socket, which
    // library_sockets keeps alive.
    const std::shared_ptr<libvelquor::BridgePoolSocket> live = route(3)->socket.lock();
    libvelquor::BridgePoolSocketStartupInfo info;
    info.pool = pool;
    info.socket = live;
    info.protocol = 4;
    info.ip_version = 4;
    table.on_socket_created(info);
    // The raw pointer tells the table which record is meant, so it must be the same socket that
    // on_socket_created() was given.
    for (const libvelquor::Ping rtt : c.reported) table.on_socket_rtt_measured(live.get(), rtt);
    const auto records = table.connectionSockets(9);
    ASSERT_EQ(records.size(), 1u);
    RoutesDetailsModel model(&interfaces);
    model.addRoute(records[0]);
    model.updateRoutes();

    std::vector<int> drawn;
    // The walk runs from the oldest sample on, so drawn.back() is the last round trip, which the
    // row's column 11 must match.
    records[0]->rtt_generator->samples.forEachOldestFirst([&](const RTT_Sample& sample) {
      drawn.push_back(sample.value);
      return true;
    });
    // Equal sizes prove that no round trip was dropped or merged, not even a reported 0.
    ASSERT_EQ(drawn.size(), c.reported.size());
    EXPECT_EQ(*std::min_element(drawn.begin(), drawn.end()), c.lower) << "the chart";
    EXPECT_EQ(model.data(model.index(0, 8)).toInt(), c.average) << "Average ping";
    EXPECT_EQ(model.data(model.index(0, 9)).toInt(), c.lower) << "Lower ping";
    EXPECT_EQ(model.data(model.index(0, 10)).toInt(), c.higher) << "Higher ping";
    EXPECT_EQ(model.data(model.index(0, 11)).toInt(), c.last) << "Last ping";
    EXPECT_EQ(model.data(model.index(0, 11)).toInt(), drawn.back());
    table.on_socket_closed(live.get());
  }
}

}  // namespace
