// What the connections suite needs beyond the shell's helpers: the game of the core data set
// played on the simulated flow-filter driver (its process, its TCP connections and UDP sockets
// towards a game server the testbed's bridges reach through echo peers, and the rows the
// simulated system tables show for them), the game's final-server choice, the testbed's bridge
// commands and the restarts the simulated platform recorded.
#include <QtQml/qqml.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>

#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/velquor_app.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/http/track_manager.h"
#include "client/capture/divert_driver_detection.h"
#include "client/platform/platform.h"
#include "client/platform/sim/sim_divert_driver_probes.h"
#include "client/platform/sim/sim_flow_divert.h"
#include "client/platform/sim/sim_socket_tables.h"
#include "client/platform/sim/sim_system_restart.h"
#include "client/routing/network_map_controller.h"
#include "client/settings/disk_storage.h"
#include "tests/client/proxy/routing_library_fixture.h"
#include "tests/libvelquor/webservice/testbed_process.h"
#include "tests/qml/support/program_under_test.h"
#include "tests/qml/support/ui_test_support.h"

namespace {

namespace asio = boost::asio;

// The core data set's game and the process that plays it.
constexpr std::uint32_t kGamePid = 4242;
constexpr char kGamePath[] = "C:\\Games\\Relay Arena\\relayarena.exe";
// The game's server: the testbed's final server reaches it on the echo peers' ports (the suite's
// testbed maps this address onto loopback, port for port).
const asio::ip::address kGameServer = asio::ip::make_address("11.0.0.2");

ClientContext* context() {
  ProgramUnderTest* program = program_under_test();
  return program ? &program->context() : nullptr;
}

class ConnectionsTest : public QObject {
  Q_OBJECT

 public:
  explicit ConnectionsTest(QObject* parent = nullptr) : QObject(parent) {
    TrackManager::setObserver([this](TrackReasons::Event event, const QVariantMap& properties) {
      events_.append(QVariantMap{{QStringLiteral("event"), static_cast<int>(event)},
                                 {QStringLiteral("properties"), properties}});
    });
  }
  ~ConnectionsTest() override {
    TrackManager::setObserver({});
    closeAll();
  }

  // The usage events reported since the last clear, each {event, properties}, in order.
  Q_INVOKABLE QVariantList trackedEvents() const { return events_; }
  Q_INVOKABLE void clearTrackedEvents() { events_.clear(); }

  // Before the login: the flow-filter driver is installed and runs and the game's process
  // exists.
  Q_INVOKABLE bool prepareFlowDriver() {
    ClientContext* ctx = context();
    if (!ctx || !ctx->storage()) return false;
    forget_divert_driver_detection_for_testing();
    auto& probes = static_cast<SimDivertDriverProbes&>(*ctx->platform().divert_driver_probes);
    probes.flow_filter_installed = true;
    probes.flow_filter_running = true;
    // The core detected the drivers when it was made: detect them again with the driver in.
    detect_divert_drivers(probes, [] { return false; });
    flow().set_process(kGamePid, kGamePath);
    tables().set_process(kGamePid, SimSocketTables::Process{"relayarena.exe", 1, false});
    DiskStorage& storage = *ctx->storage();
    storage.packet_redirection.method2.set_value(QStringLiteral("nfsdk"));
    return true;
  }

  // The game's fixed final server, as the game page's choice makes it.
  Q_INVOKABLE bool chooseFinalServer(int appId, int finalServerId) {
    App* app = findApp(appId);
    if (!app) return false;
    app->switch_to_static_fs(libvelquor::FinalServerID(finalServerId));
    return true;
  }
  // Enables the game on its fixed final server as the game page does: the server's routes are
  // measured first, then the game is switched on. Empty on success, else what did not happen.
  Q_INVOKABLE QString enableGame(int appId, int finalServerId) {
    App* app = findApp(appId);
    ClientContext* ctx = context();
    if (!app || !ctx) return QStringLiteral("no game");
    app->switch_to_static_fs(libvelquor::FinalServerID(finalServerId));
    // A round the login scheduled may end first and leave the server unmeasured: ask again.
    for (int round = 0; round < 5; ++round) {
      bool completed = false;
      const auto connection = QObject::connect(&ctx->network_map(),
                                               &NetworkMapController::networkMapCompleted,
                                               [&](bool) { completed = true; });
      ctx->network_map().schedule_ping_for_app(round == 0
                                                   ? RoutesOptimizationReason::GameSettingsChanged
                                                   : RoutesOptimizationReason::ExplicitOptimization,
                                               app);
      QDeadlineTimer limit(90000);
      while (!completed && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      QObject::disconnect(connection);
      if (!completed) return QStringLiteral("the routes were not measured");
      // The route question is asked anew over the measured routes before the game goes on.
      std::optional<bool> unavailable;
      app->check_selected_fs_unavailable([&unavailable](bool answer) { unavailable = answer; });
      QDeadlineTimer answered(90000);
      while (!unavailable && !answered.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      if (unavailable && !*unavailable && app->enable()) return {};
    }
    return QStringLiteral("the game was not enabled");
  }

  Q_INVOKABLE bool disableApp(int appId) {
    App* app = findApp(appId);
    if (!app) return false;
    app->disable();
    return true;
  }

  // A TCP connection of the game to its server; 0 when the connect failed.
  Q_INVOKABLE int openTcp() {
    auto flow = std::make_unique<TcpFlow>();
    flow->socket = std::make_unique<asio::ip::tcp::socket>(flow->context);
    const asio::ip::tcp::endpoint server{kGameServer, peers_.tcp_port()};
    const auto connect =
        run([&] { return this->flow().connect_tcp(kGamePid, *flow->socket, server); });
    if (connect.error) {
      qWarning("game connect: %s", connect.error.message().c_str());
      return 0;
    }
    flow->id = connect.id;
    boost::system::error_code error;
    const auto local = flow->socket->local_endpoint(error);
    flow->row.local_address = local.address();
    flow->row.local_port = local.port();
    flow->row.remote_address = kGameServer;
    flow->row.remote_port = server.port();
    flow->row.state = TcpRowState::established;
    flow->row.pid = kGamePid;
    const int handle = ++next_;
    tcp_[handle] = std::move(flow);
    refreshRows();
    return handle;
  }

  // `size` bytes out and their echo back; empty when the echo came back whole.
  Q_INVOKABLE QString exchangeTcp(int handle, int size) {
    auto it = tcp_.find(handle);
    if (it == tcp_.end()) return QStringLiteral("no such connection");
    asio::ip::tcp::socket& socket = *it->second->socket;
    const std::string answer = run([&]() -> std::string {
      std::vector<std::uint8_t> request(static_cast<std::size_t>(size));
      for (std::size_t i = 0; i < request.size(); ++i)
        request[i] = static_cast<std::uint8_t>(i * 31 + handle);
      std::vector<std::uint8_t> echo(request.size());
      boost::system::error_code error;
      asio::write(socket, asio::buffer(request), error);
      if (error) return "not written: " + error.message();
      asio::read(socket, asio::buffer(echo), error);
      if (error) return "not read: " + error.message();
      return echo == request ? std::string() : std::string("another answer");
    });
    return QString::fromStdString(answer);
  }

  Q_INVOKABLE void closeTcp(int handle) {
    auto it = tcp_.find(handle);
    if (it == tcp_.end()) return;
    boost::system::error_code ignored;
    it->second->socket->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    it->second->socket->close(ignored);
    flow().close_tcp(it->second->id);
    tcp_.erase(it);
    refreshRows();
  }

  // A UDP socket of the game; each exchange sends a datagram to the server and answers the
  // echo ("no answer" when none came).
  Q_INVOKABLE int openUdp() {
    const FlowEndpointId id = flow().open_udp(kGamePid);
    const int handle = ++next_;
    udp_[handle] = id;
    return handle;
  }
  Q_INVOKABLE QString exchangeUdp(int handle, const QString& text) {
    auto it = udp_.find(handle);
    if (it == udp_.end()) return QStringLiteral("no such socket");
    const asio::ip::udp::endpoint server{kGameServer, peers_.udp_port()};
    const std::string payload = text.toStdString();
    const std::string answer = run([&]() -> std::string {
      flow().send_udp(it->second, server, std::vector<std::uint8_t>(payload.begin(), payload.end()));
      const auto datagram = flow().receive_udp(it->second, std::chrono::seconds(30));
      return datagram ? std::string(datagram->data.begin(), datagram->data.end()) : "no answer";
    });
    return QString::fromStdString(answer);
  }
  Q_INVOKABLE void closeUdp(int handle) {
    auto it = udp_.find(handle);
    if (it == udp_.end()) return;
    flow().close_udp(it->second);
    udp_.erase(it);
  }

  Q_INVOKABLE void closeAll() {
    while (!tcp_.empty()) closeTcp(tcp_.begin()->first);
    while (!udp_.empty()) closeUdp(udp_.begin()->first);
  }

  // Closes every open bridge socket on the testbed's side; the number closed.
  Q_INVOKABLE int closeBridgeSockets() {
    ProgramUnderTest* program = program_under_test();
    if (!program) return 0;
    const auto records = program->testbed().bridge_control("connections");
    const QJsonArray bridges =
        QJsonDocument::fromJson(QByteArray::fromStdString(records.body)).array();
    int closed = 0;
    for (const QJsonValue& bridge : bridges) {
      for (const QJsonValue& value : bridge.toArray()) {
        const QJsonObject connection = value.toObject();
        if (connection.value(QStringLiteral("closed")).toBool() ||
            connection.value(QStringLiteral("session")).isNull())
          continue;
        const QString body = QStringLiteral("{\"bridge\":%1,\"connection\":%2}")
                                 .arg(connection.value(QStringLiteral("bridge")).toInt())
                                 .arg(connection.value(QStringLiteral("connection")).toInteger());
        if (program->testbed().bridge_control("close", body.toStdString()).status == 200) ++closed;
      }
    }
    return closed;
  }

  // The restarts of the computer asked of the simulated platform so far.
  Q_INVOKABLE int restartRequests() const {
    ClientContext* ctx = context();
    auto* restart =
        ctx ? dynamic_cast<SimSystemRestart*>(ctx->platform().system_restart.get()) : nullptr;
    return restart ? static_cast<int>(restart->recorded.count(QStringLiteral("restart"))) : -1;
  }

 private:
  struct TcpFlow {
    asio::io_context context;
    std::unique_ptr<asio::ip::tcp::socket> socket;
    FlowEndpointId id = 0;
    SocketRow row;
  };

  static SimFlowDivert& flow() {
    return static_cast<SimFlowDivert&>(*context()->platform().flow_divert);
  }
  static SimSocketTables& tables() {
    return static_cast<SimSocketTables&>(*context()->platform().socket_tables);
  }
  static App* findApp(int appId) {
    ProgramUnderTest* program = program_under_test();
    ClientCore* core = program ? program->app().core() : nullptr;
    AppsRegistry* registry = core ? core->appsRegistry() : nullptr;
    return registry ? registry->find_app(libvelquor::AppID(appId)) : nullptr;
  }

  // The game's open connections are what the system's TCP table shows for its process.
  void refreshRows() {
    tables().clear_rows();
    for (const auto& [handle, flow] : tcp_) tables().add_tcp(flow->row);
  }

  // Runs blocking work of the game's process on a thread of its own while the program's event
  // loop goes on, as it would beside a real game.
  template <typename Work>
  static auto run(Work work) -> decltype(work()) {
    auto done = std::async(std::launch::async, std::move(work));
    while (done.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done.get();
  }

  proxy_test::EchoPeers peers_;
  std::map<int, std::unique_ptr<TcpFlow>> tcp_;
  std::map<int, FlowEndpointId> udp_;
  QVariantList events_;
  int next_ = 0;
};

void registerConnectionsTestTypes() {
  qmlRegisterSingletonType<ConnectionsTest>(
      "ConnectionsTest", 1, 0, "ConnectionsTest",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new ConnectionsTest; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerConnectionsTestTypes)

#include "connections_ui_support.moc"
