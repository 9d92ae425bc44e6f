// The library pages' test singleton "LibraryTest" (module LibraryTest 1.0), over the program
// under test and its velquor-testbed: the simulated process table, the testbed's recorded
// requests and pictures, the usage events as the testbed's analytics intake receives them, the
// addresses the program asked the desktop to open, and a game connection through the simulated
// flow-filter driver.
#include <QtQml/qqml.h>
#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QEventLoop>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QVariantList>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/velquor_app.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/capture/divert_driver_detection.h"
#include "client/http/tallyport.h"
#include "client/http/track_manager.h"
#include "client/platform/sim/sim_divert_driver_probes.h"
#include "client/platform/sim/sim_flow_divert.h"
#include "client/platform/sim/sim_process_table.h"
#include "client/platform/sim/sim_socket_tables.h"
#include "client/routing/network_map_controller.h"
#include "client/settings/disk_storage.h"
#include "tests/qml/support/program_under_test.h"
#include "tests/qml/support/ui_test_support.h"

namespace {

namespace asio = boost::asio;

// Processes events until `done` holds; false after a generous limit (a hang guard).
bool settle(const std::function<bool()>& done, int limit_ms = 60000) {
  QDeadlineTimer limit(limit_ms);
  while (!done() && !limit.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return done();
}

ClientContext* program_context() {
  return program_under_test() ? &program_under_test()->context() : nullptr;
}
ClientCore* program_core() {
  return program_under_test() ? program_under_test()->app().core() : nullptr;
}

// Echoes what a connection sends, on loopback.
class EchoServer : public QObject {
 public:
  EchoServer() {
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket,
                [socket] { socket->write(socket->readAll()); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  quint16 port() const { return server_.serverPort(); }

 private:
  QTcpServer server_;
};

// A TCP connection of the game's process through the simulated flow driver, kept open. Like a
// real game's, it is in the system's TCP table while it is open: the proxy closes the relay of a
// connection that the table does not list as gone.
class GameFlow {
 public:
  GameFlow(SimFlowDivert& flow, SimSocketTables& sockets)
      : flow_(flow), sockets_(sockets), socket_(context_) {}
  ~GameFlow() { close(); }

  QString open(quint16 port) {
    const asio::ip::tcp::endpoint server(asio::ip::make_address(kServer), port);
    const auto result = flow_.connect_tcp(kPid, socket_, server);
    if (result.error) return QString::fromStdString(result.error.message());
    id_ = result.id;
    open_ = true;
    boost::system::error_code local_error;
    const auto local = socket_.local_endpoint(local_error);
    if (local_error) return QString::fromStdString("no local end: " + local_error.message());
    row_ = {local.address(),          local.port(), server.address(), server.port(),
            TcpRowState::established, kPid};
    sockets_.add_tcp(row_);
    const std::string hello = "hello";
    boost::system::error_code error;
    flow_.send_tcp(id_, socket_,
                   {reinterpret_cast<const std::uint8_t*>(hello.data()), hello.size()}, error);
    if (error) return QString::fromStdString("not sent: " + error.message());
    std::uint8_t answer[5] = {};
    std::size_t got = 0;
    while (got < sizeof(answer) && !error) {
      got += flow_.receive_tcp(id_, socket_, {answer + got, sizeof(answer) - got}, error);
    }
    if (error) return QString::fromStdString("not answered: " + error.message());
    return {};
  }
  void close() {
    if (!open_) return;
    open_ = false;
    sockets_.remove_tcp(row_);
    boost::system::error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    flow_.close_tcp(id_);
  }

  static constexpr std::uint32_t kPid = 4242;
  // The game's server: the testbed's final server reaches it at the same port on loopback.
  static constexpr const char* kServer = "11.0.0.2";

 private:
  SimFlowDivert& flow_;
  SimSocketTables& sockets_;
  asio::io_context context_;
  asio::ip::tcp::socket socket_;
  SocketRow row_;
  FlowEndpointId id_{};
  bool open_ = false;
};

class LibraryTest : public QObject {
  Q_OBJECT
  Q_PROPERTY(QStringList openedUrls READ openedUrls NOTIFY openedUrlsChanged)
  Q_PROPERTY(int gamePid READ gamePid CONSTANT)

 public:
  explicit LibraryTest(QObject* parent = nullptr) : QObject(parent) {
    // No browser starts: every address the program asks the desktop to open is recorded.
    for (const char* scheme : {"http", "https", "file"}) {
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
    }
  }
  ~LibraryTest() override {
    for (const char* scheme : {"http", "https", "file"}) {
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    if (TrackManager::sender() == analytics_.data()) TrackManager::setSender(nullptr);
    closeGameFlow();
  }

  QStringList openedUrls() const { return openedUrls_; }
  int gamePid() const { return static_cast<int>(GameFlow::kPid); }

  Q_INVOKABLE void clearOpenedUrls() {
    openedUrls_.clear();
    emit openedUrlsChanged();
  }

  // The simulated process table: [{pid, path, name, product}], this program first as the
  // program under test lists itself.
  Q_INVOKABLE bool setProcesses(const QVariantList& processes) {
    auto* table = simProcesses();
    if (!table) return false;
    std::vector<SimProcessTable::Process> list;
    for (const QVariant& entry : processes) {
      const QVariantMap process = entry.toMap();
      SimProcessTable::Process row;
      row.pid = process.value(QStringLiteral("pid")).toUInt();
      row.path = process.value(QStringLiteral("path")).toString();
      row.name = process.value(QStringLiteral("name")).toString();
      list.push_back(row);
      const QString product = process.value(QStringLiteral("product")).toString();
      if (!product.isEmpty()) table->setProductName(row.path, product);
    }
    table->setProcesses(std::move(list));
    return true;
  }

  // The testbed's recorded requests to `target` (its path), oldest first.
  Q_INVOKABLE QVariantList testbedRequests(const QString& target) {
    QVariantList found;
    const QByteArray lines = testbed("GET", QStringLiteral("/testbed/requests"));
    for (const QByteArray& line : lines.split('\n')) {
      const QJsonObject entry = QJsonDocument::fromJson(line).object();
      if (entry.value(QStringLiteral("target")).toString() == target) {
        found.append(entry.toVariantMap());
      }
    }
    return found;
  }
  Q_INVOKABLE void clearTestbedRequests() {
    testbed("POST", QStringLiteral("/testbed/requests/clear"));
  }

  // A small picture of one colour stored at the testbed as `name`.
  Q_INVOKABLE bool storePicture(const QString& name, const QString& color, int width = 277,
                                int height = 144) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(color));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, width / 3, height), QColor(color).darker(160));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    int status = 0;
    testbed("POST", QStringLiteral("/testbed/picture/") + name, png, &status);
    return status == 200;
  }

  // From now on the usage events of the session go to the testbed's analytics intake, in
  // batches of one event.
  Q_INVOKABLE bool captureUsageEvents() {
    ClientCore* core = program_core();
    if (!core) return false;
    // The intake takes only batches that name the signed-in account, as the program's own
    // sender does.
    Tallyport* program_sender = core->analytics();
    if (!program_sender) return false;
    if (!analytics_) {
      analytics_ = new Tallyport(*core, QStringLiteral("localhost:%1").arg(port()), this);
      analytics_->timing.batchIntervalMs = 20;
      analytics_->timing.resendDelayMs = 100;
    }
    analytics_->set_login_data(program_sender->login_data());
    TrackManager::setSender(analytics_);
    return true;
  }
  // Every usage event the intake received so far: [{name, props}], oldest first.
  Q_INVOKABLE QVariantList usageEvents() {
    if (analytics_) {
      analytics_->send_now();
      settle([this] { return analytics_->pending_sends() == 0 && !analytics_->has_pending_work(); },
             10000);
    }
    QVariantList events;
    for (const QVariant& request : testbedRequests(QStringLiteral("/analytics/v1/events"))) {
      for (const QVariant& event : request.toMap().value(QStringLiteral("analytics")).toList()) {
        events.append(event);
      }
    }
    return events;
  }

  // The flow-filter driver is installed and running, and the program prefers it.
  Q_INVOKABLE bool useFlowFilter() {
    ClientContext* context = program_context();
    if (!context || !context->storage()) return false;
    auto* probes =
        dynamic_cast<SimDivertDriverProbes*>(context->platform().divert_driver_probes.get());
    if (!probes) return false;
    probes->flow_filter_installed = true;
    probes->flow_filter_running = true;
    forget_divert_driver_detection_for_testing();
    detect_divert_drivers(*probes, [] { return false; });
    context->storage()->packet_redirection.method2.set_value(QStringLiteral("nfsdk"));
    flow()->set_process(GameFlow::kPid, "C:\\Games\\Relay Arena\\relayarena.exe");
    return true;
  }

  // From now on the flow-filter driver refuses to show the IP packets, for `reason` (empty: it
  // shows them again).
  Q_INVOKABLE bool refuseIpEvents(const QString& reason) {
    SimFlowDivert* divert = flow();
    if (!divert) return false;
    divert->refuse_ip_events(reason.toStdString());
    return true;
  }

  // Enables the game with the final server, or with the community server when one is given, as
  // the game page does once the routes are measured; empty on success, else what did not happen.
  Q_INVOKABLE QString enableGame(int appId, int finalServerId, int communityServerId = 0) {
    ClientCore* core = program_core();
    ClientContext* context = program_context();
    AppsRegistry* registry = core ? core->appsRegistry() : nullptr;
    App* app = registry ? registry->find_app(libvelquor::AppID(appId)) : nullptr;
    if (!app) return QStringLiteral("no such game");
    if (communityServerId > 0) {
      if (!app->select_community_server(libvelquor::CommunityServerID(communityServerId))) {
        return QStringLiteral("no such community server of the game");
      }
    } else {
      app->switch_to_static_fs(libvelquor::FinalServerID(finalServerId));
    }
    std::optional<bool> measured;
    const auto connection =
        QObject::connect(&context->network_map(), &NetworkMapController::networkMapCompleted,
                         [&measured](bool ok) { measured = ok; });
    context->network_map().schedule_ping_for_app(RoutesOptimizationReason::GameSettingsChanged,
                                                 app);
    const bool done = settle([&] { return measured.has_value(); });
    QObject::disconnect(connection);
    if (!done) return QStringLiteral("the routes were not measured");
    if (!*measured) return QStringLiteral("the measurement of the routes failed");
    if (!app->enable()) return QStringLiteral("the game was not enabled");
    return {};
  }

  Q_INVOKABLE void disableGame(int appId) {
    ClientCore* core = program_core();
    AppsRegistry* registry = core ? core->appsRegistry() : nullptr;
    if (App* app = registry ? registry->find_app(libvelquor::AppID(appId)) : nullptr)
      app->disable();
  }

  // The favourite community servers as the settings store keeps them.
  Q_INVOKABLE QString storedFavorites() const {
    ClientContext* context = program_context();
    return context && context->storage() ? context->storage()->community_servers.favorite.value()
                                         : QString();
  }

  // The game's process opens a TCP connection to its server through the flow driver, relayed by
  // the testbed to an echo server on loopback, and exchanges a few bytes; the connection stays open
  // until closeGameFlow(). Empty on success, else what did not happen.
  Q_INVOKABLE QString openGameFlow() {
    SimFlowDivert* divert = flow();
    if (!divert) return QStringLiteral("no flow driver");
    SimSocketTables* sockets = simSockets();
    if (!sockets) return QStringLiteral("no simulated socket tables");
    closeGameFlow();
    echo_ = std::make_unique<EchoServer>();
    game_ = std::make_unique<GameFlow>(*divert, *sockets);
    const quint16 port = echo_->port();
    auto opened = std::async(std::launch::async, [this, port] { return game_->open(port); });
    settle(
        [&] { return opened.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; },
        90000);
    return opened.get();
  }
  Q_INVOKABLE void closeGameFlow() {
    if (game_) game_->close();
    game_.reset();
    echo_.reset();
  }

 signals:
  void openedUrlsChanged();

 private slots:
  void openUrl(const QUrl& url) {
    openedUrls_.append(url.toString());
    emit openedUrlsChanged();
  }

 private:
  static SimProcessTable* simProcesses() {
    ClientContext* context = program_context();
    return context ? dynamic_cast<SimProcessTable*>(context->platform().process_table.get())
                   : nullptr;
  }
  static SimSocketTables* simSockets() {
    ClientContext* context = program_context();
    return context ? dynamic_cast<SimSocketTables*>(context->platform().socket_tables.get())
                   : nullptr;
  }
  static SimFlowDivert* flow() {
    ClientContext* context = program_context();
    return context ? dynamic_cast<SimFlowDivert*>(context->platform().flow_divert.get()) : nullptr;
  }
  // The testbed's port: the program's web service is it ("--ws localhost:PORT").
  static int port() {
    ClientCore* core = program_core();
    if (!core) return 0;
    const std::vector<QString> endpoints = core->webServiceEndpoints();
    return endpoints.empty() ? 0 : QUrl(endpoints.front()).port();
  }
  QByteArray testbed(const QByteArray& method, const QString& path,
                     const QByteArray& body = QByteArray(), int* status = nullptr) {
    QNetworkRequest request(QUrl(QStringLiteral("https://localhost:%1%2").arg(port()).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/octet-stream"));
    QNetworkReply* reply = network_.sendCustomRequest(request, method, body);
    settle([reply] { return reply->isFinished(); }, 30000);
    if (status) *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray answer = reply->readAll();
    reply->deleteLater();
    return answer;
  }

  QStringList openedUrls_;
  QNetworkAccessManager network_;
  QPointer<Tallyport> analytics_;
  std::unique_ptr<EchoServer> echo_;
  std::unique_ptr<GameFlow> game_;
};

void register_library_test() {
  qmlRegisterSingletonType<LibraryTest>(
      "LibraryTest", 1, 0, "LibraryTest",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new LibraryTest; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(register_library_test)

#include "library_test_support.moc"
