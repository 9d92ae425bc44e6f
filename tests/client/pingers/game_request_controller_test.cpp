/*
 * Checks the controller behind the game request form, from choosing processes to sending the
 * request. A simulated process table feeds the picker, and the tests call the packet handlers
 * directly, as a capture would. Starting the monitor fills the picker, ticked rows select
 * processes, counted packets become their connections, and buildProcessReport joins the two. Tests
 * call settle() on the picker after a start and before they read or tick its rows. The last tests
 * send real HTTP requests to a small loopback service whose answers cannot be decoded.
 */
#include "client/pingers/game_request_controller.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <boost/asio/ip/address.hpp>

#include <algorithm>
#include <vector>

#include "client/capture/proxy_conn_owner.h"
#include "client/http/custom_network_access_manager.h"
#include "client/http/http_context.h"
#include "client/pingers/process_picker.h"
#include "client/pingers/process_picker_model.h"
#include "client/platform/sim/sim_process_table.h"
#include "tests/client/pingers/game_request_test_support.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

using game_request_test::flow;
using game_request_test::owner;
using game_request_test::TestHttp;

const QString kRequestedGame = QStringLiteral("/games/arena/arena.bin");
const QString kLauncher = QStringLiteral("/games/arena/launcher");

class GameRequestTest : public ::testing::Test {
 protected:
  GameRequestTest() {
    // Three processes but two images: 21 and 22 run the same file, which the picker shows as one
    // row.
    table.setProcesses({{21, kRequestedGame, QStringLiteral("arena.bin")},
                        {22, kRequestedGame, QStringLiteral("arena.bin")},
                        {30, kLauncher, QStringLiteral("launcher")}});
  }

  // Both functions read the fixture's members when they are called, so a test can change
  // proxy_running or refusal between two starts. The second records each switch and returns a
  // reason only when switching on; switching off gives an empty string.
  GameRequestController::Capture capture() {
    return {[this] { return proxy_running; },
            [this](bool on) {
              notifications.push_back(on);
              return on ? refusal : QString();
            }};
  }

  // Ticks the rows with this executable path. If no row has it, nothing happens and nothing fails,
  // so the monitor must have been started and settled first.
  void tick(const QString& path) {
    ProcessPickerModel* model = controller.picker()->processModel();
    for (int row = 0; row < model->rowCount(); ++row) {
      if (model->data(model->index(row), ProcessPickerModel::ExePath).toString() == path) {
        model->setData(model->index(row), true, Qt::CheckStateRole);
      }
    }
  }

  SimProcessTable table;
  TestHttp http;
  bool proxy_running = true;
  std::vector<bool> notifications;
  // Why the capture cannot watch the packets (empty: it can).
  QString refusal;
  // Declared last because it is built from the table and the HTTP context, and because its capture
  // functions use the members above. Being destroyed first, it cannot call them after they are
  // gone.
  GameRequestController controller{table, http, capture()};
};

TEST_F(GameRequestTest, MonitoringNeedsTheProxyAndSwitchesTheNotifications) {
  ScopedCapturedLog log;
  proxy_running = false;
  controller.startMonitor();
  controller.picker()->settle();
  EXPECT_FALSE(controller.picker()->isMonitoring());
  EXPECT_TRUE(log.writer->contains(LogLevel::Error,
                                   "[GameRequest] The proxy is not running, cannot start"));
  EXPECT_TRUE(notifications.empty());
  // The form's empty list says why.
  EXPECT_EQ(controller.processesUnavailableReason(),
            QStringLiteral("Velquor sees the running games and apps only while it is switched "
                           "on. Switch it on, then open this form again."));
  controller.stopMonitor();
  EXPECT_EQ(controller.processesUnavailableReason(), QString())
      << "the closed form keeps no reason";
  // Refused a second time, so that a reason is set again and the successful start below has one to
  // clear.
  controller.startMonitor();

  proxy_running = true;
  controller.startMonitor();
  controller.picker()->settle();
  EXPECT_TRUE(controller.picker()->isMonitoring());
  EXPECT_EQ(controller.processesUnavailableReason(), QString());
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[GameRequest] Monitoring started"));
  // One entry: neither the two refused starts nor the stop between them reached the capture.
  EXPECT_EQ(notifications, std::vector<bool>{true});
  // A capture thread that starts now gets the current state.
  controller.attachCaptureThread();
  EXPECT_EQ(notifications, (std::vector<bool>{true, true}));

  controller.stopMonitor();
  // The second stop finds no monitor running and must not send another false.
  controller.stopMonitor();
  EXPECT_EQ(notifications, (std::vector<bool>{true, true, false}));
  controller.attachCaptureThread();
  EXPECT_EQ(notifications.back(), false);
}

// A capture that cannot watch the packets says why when the monitor starts: the connections are
// not watched while it runs, and the reason goes with the monitor.
TEST_F(GameRequestTest, AMonitorWhoseConnectionsCannotBeWatchedSaysWhy) {
  ScopedCapturedLog log;
  QSignalSpy changed(&controller, &GameRequestController::connectionsUnavailableReasonChanged);
  controller.startMonitor();
  controller.picker()->settle();
  EXPECT_EQ(controller.connectionsUnavailableReason(), QString());
  // The reason was empty before and stays empty, so no change is signalled.
  EXPECT_EQ(changed.count(), 0);
  controller.stopMonitor();

  refusal = QStringLiteral("no packet socket");
  controller.startMonitor();
  controller.picker()->settle();
  // A refusal does not stop the monitor: processes can still be picked, only their connections are
  // missing.
  EXPECT_TRUE(controller.picker()->isMonitoring());
  EXPECT_EQ(controller.connectionsUnavailableReason(), QStringLiteral("no packet socket"));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning, "[GameRequest] Connections cannot be watched: no packet socket"));
  controller.stopMonitor();
  EXPECT_EQ(controller.connectionsUnavailableReason(), QString());
  // One signal when the reason appeared and one when the stop cleared it.
  EXPECT_EQ(changed.count(), 2);
}

// What the capture learns after the monitor started (a helper that answers late, or ends) is
// shown while the monitor runs, and a word that comes once it has stopped is not.
TEST_F(GameRequestTest, AWatchThatChangesLaterIsShownOnlyWhileTheMonitorRuns) {
  controller.startMonitor();
  controller.picker()->settle();
  ASSERT_EQ(controller.connectionsUnavailableReason(), QString());
  controller.onPacketWatchChanged(QStringLiteral("the helper has ended"));
  EXPECT_EQ(controller.connectionsUnavailableReason(), QStringLiteral("the helper has ended"));
  // An empty string means the packets can be watched again, and takes the reason away.
  controller.onPacketWatchChanged(QString());
  EXPECT_EQ(controller.connectionsUnavailableReason(), QString());
  controller.stopMonitor();
  controller.onPacketWatchChanged(QStringLiteral("too late"));
  EXPECT_EQ(controller.connectionsUnavailableReason(), QString());
}

TEST_F(GameRequestTest, PacketsCountOnlyWhileMonitoringAndKeepTheirFirstOwner) {
  const ProxyConn game_flow = flow(17, "192.168.1.10", 50000, "203.0.113.7", 27015);
  // These 100 bytes must not show up in sent_bytes below, which is 40 from the one packet sent
  // after the start.
  controller.onOutboundPacket(game_flow, owner(21), 100);  // not monitoring: not counted
  controller.startMonitor();
  controller.picker()->settle();
  tick(kRequestedGame);
  controller.onOutboundPacket(game_flow, owner(21), 40);
  // Process 22 runs the same ticked image, so if the flow passed to it the report would show a
  // second object. The packet is still counted: 60 + 61 = 121 bytes in two received packets, all
  // under 21.
  controller.onInboundPacket(game_flow, owner(22), 60);  // later owner: still 21's
  controller.onInboundPacket(game_flow, owner(21), 61);
  const QJsonArray report = controller.buildProcessReport();
  ASSERT_EQ(report.size(), 1);
  const QJsonObject process = report[0].toObject();
  EXPECT_EQ(process.value("name").toString(), QStringLiteral("arena.bin"));
  EXPECT_EQ(process.value("PID").toInt(), 21);
  const QJsonArray connections = process.value("connections").toArray();
  ASSERT_EQ(connections.size(), 1);
  const QJsonObject connection = connections[0].toObject();
  EXPECT_EQ(connection.value("protocol").toString(), QStringLiteral("IPv4"));
  EXPECT_EQ(connection.value("transport").toString(), QStringLiteral("UDP"));
  EXPECT_EQ(connection.value("local_address").toString(), QStringLiteral("192.168.1.10"));
  EXPECT_EQ(connection.value("local_port").toInt(), 50000);
  EXPECT_EQ(connection.value("remote_address").toString(), QStringLiteral("203.0.113.7"));
  EXPECT_EQ(connection.value("remote_port").toInt(), 27015);
  EXPECT_EQ(connection.value("sent_packets").toInt(), 1);
  EXPECT_EQ(connection.value("sent_bytes").toInt(), 40);
  EXPECT_EQ(connection.value("received_packets").toInt(), 2);
  EXPECT_EQ(connection.value("received_bytes").toInt(), 121);
  EXPECT_GT(connection.value("timestamp").toInteger(), 0);
  // The eleven fields read above are the whole object, so a field added to the report fails here
  // until the test covers it.
  EXPECT_EQ(connection.keys().size(), 11);
}

TEST_F(GameRequestTest, ReportGroupsByImageAndProcess) {
  controller.startMonitor();
  controller.picker()->settle();
  tick(kRequestedGame);
  tick(kLauncher);
  // Process 22 sends first on purpose: the report must order by process id, not by arrival.
  controller.onOutboundPacket(flow(6, "10.0.0.2", 40000, "198.51.100.1", 443), owner(22), 10);
  controller.onOutboundPacket(flow(1, "10.0.0.2", 0, "198.51.100.1", 0), owner(21), 10);
  controller.onOutboundPacket(flow(58, "2001:db8::2", 0, "2001:db8::9", 0), owner(21), 10);
  const QJsonArray report = controller.buildProcessReport();
  ASSERT_EQ(report.size(), 3);
  // One image that ran as two processes: two objects, ascending process ids.
  EXPECT_EQ(report[0].toObject().value("PID").toInt(), 21);
  EXPECT_EQ(report[1].toObject().value("PID").toInt(), 22);
  EXPECT_EQ(report[1].toObject().value("name").toString(), QStringLiteral("arena.bin"));
  // The order of connections within a process is not part of the check, so they are sorted before
  // comparing. Protocol 58 over IPv6 has no name in the report and appears as "?".
  QStringList transports;
  for (const QJsonValue& c : report[0].toObject().value("connections").toArray()) {
    transports << c.toObject().value("transport").toString() + "/" +
                      c.toObject().value("protocol").toString();
  }
  transports.sort();
  EXPECT_EQ(transports, (QStringList{"?/IPv6", "ICMP/IPv4"}));
  // A ticked process without traffic: once, with the picker's first process id.
  EXPECT_EQ(report[2].toObject(),
            (QJsonObject{{"name", "launcher"}, {"PID", 30}, {"connections", QJsonArray()}}));
}

TEST_F(GameRequestTest, StartWhileMonitoringKeepsTheTableAndStartAfterAStopClearsIt) {
  controller.startMonitor();
  controller.picker()->settle();
  tick(kRequestedGame);
  controller.onOutboundPacket(flow(17, "10.0.0.2", 1, "198.51.100.1", 2), owner(21), 5);
  controller.startMonitor();
  controller.picker()->settle();
  // Starting again while the monitor runs keeps both the tick and the counted flow.
  EXPECT_EQ(controller.buildProcessReport()[0].toObject().value("connections").toArray().size(), 1);
  controller.stopMonitor();
  // After a stop the table stays (a second request reports it again) until a new start.
  EXPECT_EQ(controller.buildProcessReport().size(), 1);
  controller.startMonitor();
  controller.picker()->settle();
  // A ticked process without traffic would still be listed with an empty connection array, so an
  // empty report means that the new start dropped the ticks as well as the connections.
  EXPECT_TRUE(controller.buildProcessReport().isEmpty());
}

TEST_F(GameRequestTest, TickedRowWithoutAPathIsLeftOut) {
  controller.startMonitor();
  controller.picker()->settle();
  // A process with no path, name or other text. tick() searches by path, so the loop below ticks
  // the rows directly.
  controller.picker()->processModel()->addProcess(99, QString(), QString(), QString());
  ProcessPickerModel* model = controller.picker()->processModel();
  for (int row = 0; row < model->rowCount(); ++row) {
    model->setData(model->index(row), true, Qt::CheckStateRole);
  }
  const QJsonArray report = controller.buildProcessReport();
  for (const QJsonValue& entry : report) {
    EXPECT_NE(entry.toObject().value("PID").toInt(), 99);
  }
  // What remains is one object for each of the two images, neither of which had traffic.
  EXPECT_EQ(report.size(), 2);
}

TEST_F(GameRequestTest, RequestsWithMissingFieldsAreRefused) {
  ScopedCapturedLog log;
  EXPECT_FALSE(controller.requestOfficialGame(QString(), QStringLiteral("https://x.test")));
  EXPECT_FALSE(controller.requestOfficialGame(QStringLiteral("X"), QString()));
  EXPECT_FALSE(
      controller.requestPrivateServer(QStringLiteral("X"), QStringLiteral("Y"), QString()));
  // The refused private server request logs the same text as the two official ones, hence three.
  EXPECT_EQ(log.writer->count(LogLevel::Error,
                              "[GameRequest] Official game request has invalid parameters"),
            3u);
}

TEST_F(GameRequestTest, FilterAndSelectionCount) {
  QSignalSpy filter(&controller, &GameRequestController::filterChanged);
  QSignalSpy selected(&controller, &GameRequestController::numSelectedChanged);
  // Resetting a filter that is already empty signals nothing, while setting the same text twice
  // below signals both times.
  controller.resetFilter();
  EXPECT_EQ(filter.size(), 0);
  controller.setFilter(QStringLiteral("ARENA"));
  controller.setFilter(QStringLiteral("ARENA"));
  EXPECT_EQ(filter.size(), 2);
  controller.startMonitor();
  controller.picker()->settle();
  auto* view = qobject_cast<QAbstractItemModel*>(controller.model());
  // The filter was set before the rows existed and still applies to them. It ignores case, and it
  // does not look at the folder: both paths contain "arena", yet the launcher is hidden.
  EXPECT_EQ(view->rowCount(), 1);
  controller.resetFilter();
  EXPECT_EQ(filter.size(), 3);
  EXPECT_EQ(filter.last()[0].toString(), QString());
  EXPECT_EQ(view->rowCount(), 2);
  tick(kLauncher);
  EXPECT_EQ(controller.numSelected(), 1);
  ASSERT_FALSE(selected.isEmpty());
  EXPECT_EQ(selected.last()[0].toInt(), 1);
}

// A web service on loopback that takes each request whole, counts it and answers with a body
// that does not decode: the client sees a failure after the service has the body.
class GarbledService {
 public:
  GarbledService() {
    // No port is given, so the system picks a free one, which url() reads back.
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server.nextPendingConnection()) {
        // One buffer per connection, since a request can arrive in several pieces. It belongs to
        // the socket in effect: the destroyed signal frees it, and the disconnect handler below
        // sees to it that the socket is deleted.
        auto* received = new QByteArray;
        QObject::connect(socket, &QObject::destroyed, [received] { delete received; });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
          received->append(socket->readAll());
          const qsizetype head = received->indexOf("\r\n\r\n");
          if (head < 0) return;
          // The 16 skipped characters are "Content-Length: ", and the number runs up to the
          // carriage return. A request without the header counts as having no body.
          const qsizetype length = received->indexOf("Content-Length: ") >= 0
                                       ? received->mid(received->indexOf("Content-Length: ") + 16)
                                             .split('\r')
                                             .first()
                                             .toLongLong()
                                       : 0;
          // The 4 is the blank line's \r\n\r\n. With the head ending at 120 and a body of 50,
          // nothing is answered before 174 bytes are in.
          if (received->size() < head + 4 + length) return;
          ++requests;
          received->clear();
          // The length is right, since "not gzip" has 8 characters, so the reply arrives complete
          // and fails only when the client tries to unpack it.
          socket->write(
              "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 8\r\n\r\nnot gzip");
          // Closes after the pending bytes are written, so the answer is not cut off.
          socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

  QTcpServer server;
  int requests = 0;
};

TEST_F(GameRequestTest, AFailureAfterTheBodyWentOutFilesTheRequestOnce) {
  WithoutLog no_log;
  GarbledService service;
  ASSERT_TRUE(service.server.isListening());
  http.endpoints = {service.url()};
  // A manager that would repeat every failure of a retrying request: any repeat would come from
  // the request asking for it.
  http.manager.retryPredicate = [](QNetworkReply::NetworkError, const QString&) { return true; };
  QSignalSpy completed(&controller, &GameRequestController::requestCompleted);
  ASSERT_TRUE(controller.requestOfficialGame(QStringLiteral("Arena"),
                                             QStringLiteral("https://arena.example")));
  ASSERT_TRUE(wait_for([&] { return completed.size() == 1; }));
  EXPECT_EQ(completed[0][0].value<GameRequestController::Status>(),
            GameRequestController::OtherError);
  // Long enough for the manager's retries, had there been any (300 ms apart).
  wait_for([] { return false; }, 1500);
  EXPECT_EQ(service.requests, 1) << completed[0][1].toString().toStdString();
}

TEST_F(GameRequestTest, EachAnswerNamesTheRequestItAnswers) {
  WithoutLog no_log;
  GarbledService service;
  http.endpoints = {service.url()};
  QSignalSpy completed(&controller, &GameRequestController::requestCompleted);
  std::vector<int> answered;
  // The signal's own arguments are not used for the number: completedRequestId() is read inside
  // the handler, while the signal for that answer is being delivered.
  QObject::connect(&controller, &GameRequestController::requestCompleted,
                   [&] { answered.push_back(controller.completedRequestId()); });
  EXPECT_EQ(controller.lastRequestId(), 0);
  ASSERT_TRUE(
      controller.requestOfficialGame(QStringLiteral("A"), QStringLiteral("https://a.test")));
  EXPECT_EQ(controller.lastRequestId(), 1);
  ASSERT_TRUE(controller.requestPrivateServer(QStringLiteral("A"), QStringLiteral("B"),
                                              QStringLiteral("https://b.test")));
  EXPECT_EQ(controller.lastRequestId(), 2);
  // A refused call sends nothing and takes no number.
  EXPECT_FALSE(controller.requestOfficialGame(QString(), QStringLiteral("https://a.test")));
  EXPECT_EQ(controller.lastRequestId(), 2);
  ASSERT_TRUE(wait_for([&] { return completed.size() == 2; }));
  // Both requests are under way together and may be answered in either order.
  std::sort(answered.begin(), answered.end());
  EXPECT_EQ(answered, (std::vector<int>{1, 2}));
}

}  // namespace
