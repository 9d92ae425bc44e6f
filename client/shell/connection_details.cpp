/*
 * Feeds a details page with the live figures of one connection. Setting the id looks the
 * connection up and starts tracking, which fills in the fixed facts, follows the host's socket
 * signals and starts a one-second timer. Each tick copies the ping, traffic and duration figures
 * into properties and has the routes model update its rows. The connection is held by a shared
 * pointer, so its figures stay readable after the host lets go of it.
 */
#include "client/shell/connection_details.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include "client/apps/app.h"
#include "client/common/elapsed_duration.h"
#include "client/host/client_base.h"
#include "client/host/socket.h"
#include "client/log/log.h"
#include "client/netmap/network_map_view.h"
#include "client/proxy/connection.h"
#include "client/shell/active_interfaces.h"
#include "client/shell/app_controller_host.h"
#include "client/shell/register_qml_types.h"
#include "libvelquor/bridge/bridge_pool.h"

// The routes model is built from host_, so host_ must be declared before routes_ in the class.
ConnectionDetails::ConnectionDetails(QObject* parent)
    : QObject(parent),
      host_(shell_qml_services().host),
      routes_(new RoutesDetailsModel(host_ ? host_->networkInterfaces() : nullptr, this)) {}

ConnectionDetails::~ConnectionDetails() = default;

// An object follows one connection for good: a second id is refused once one has been found. A
// failed lookup leaves connection_ null, so another id can still be tried.
void ConnectionDetails::setConnectionId(int id) {
  if (connection_) {
    if (log_exists()) log_error("Cannot change connection ID");
    return;
  }
  std::shared_ptr<Connection> connection = host_ ? host_->connectionById(id) : nullptr;
  if (!connection) {
    if (log_exists()) log_warning_format(make_log_format("Connection #%1% not found") % id);
    return;
  }
  if (log_exists()) log_info_format(make_log_format("Tracking stats for connection #%1%") % id);
  connection_ = std::move(connection);
  // Set before startTracking(), which asks for this id's sockets and whose socket handlers compare
  // against it.
  connectionId_ = id;
  emit connectionIdChanged(id);
  startTracking();
}

void ConnectionDetails::resetConnectionId() {
  if (connectionId_ != -1 || connection_) setProperty("connectionId", -1);
}

// Needs connection_ to be set, as it is dereferenced at once.
void ConnectionDetails::startTracking() {
  Connection& connection = *connection_;
  if (const auto map = host_ ? host_->networkMap() : nullptr) {
    if (const auto fs = map->find_fs(connection.fs_id)) {
      assign(velquorServer_, fs->name, &ConnectionDetails::velquorServerChanged);
    }
  }
  if (const std::shared_ptr<ClientBase> clientBase = host_ ? host_->clientBase() : nullptr) {
    boost::asio::ip::address address = connection.destination_v4;
    // Connections with no IPv4 destination show the general destination address instead.
    if (address.is_unspecified()) address = connection.destination;
    const QString text = QString::fromStdString(address.to_string());
    // Shown at once as a placeholder; it stays if the lookup below comes back empty.
    assign(gameServer_, QStringLiteral("%1 (%2)").arg(text, tr("Unknown")),
           &ConnectionDetails::gameServerChanged);
    // The lookup waits for the routing library's thread: never on this one.
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, text] {
      watcher->deleteLater();
      const QString geolocation = watcher->result();
      if (geolocation.isEmpty()) return;
      assign(gameServer_, QStringLiteral("%1 (%2)").arg(text, geolocation),
             &ConnectionDetails::gameServerChanged);
    });
    // The task holds its own shared pointers, so the connection and the client outlive the lookup
    // even if this object is destroyed meanwhile. The watcher is a child of this object, so in
    // that case the result is simply not delivered.
    watcher->setFuture(QtConcurrent::run([connection = connection_, clientBase] {
      return connection->geolocation_text(*clientBase);
    }));
  }
  assign(protocol_, connection.protocol == 2 ? QStringLiteral("TCP") : QStringLiteral("UDP"),
         &ConnectionDetails::protocolChanged);
  assign(port_, static_cast<int>(connection.destination_port), &ConnectionDetails::portChanged);
  assign(usesMultiInternet_, connection.uses_multi_internet,
         &ConnectionDetails::usesMultiInternetChanged);
  if (!timer_) {
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &ConnectionDetails::update);
  }
  timer_->start(1000);
  if (host_) {
    connect(host_, &AppControllerHost::socketCreated, this, &ConnectionDetails::onSocketCreated);
    connect(host_, &AppControllerHost::socketClosed, this, &ConnectionDetails::onSocketClosed);
    // Sockets opened before the signals were connected announce themselves no more, so they are
    // added by hand through the same handler.
    for (const std::shared_ptr<Socket>& socket : host_->connectionSockets(connectionId_)) {
      onSocketCreated(socket);
    }
  }
  routes_->rebuildPingSeries();
  // Fills the figures now instead of leaving them blank until the first tick a second later.
  update();
}

void ConnectionDetails::onSocketCreated(const std::shared_ptr<Socket>& socket) {
  // The host reports sockets of every connection; those whose pool id is not the tracked id are
  // ignored.
  if (!socket || !socket->pool ||
      static_cast<int>(socket->pool->get_id().value()) != connectionId_) {
    return;
  }
  if (!socket->bridge_server) {
    if (const auto map = host_ ? host_->networkMap() : nullptr) {
      const auto id = socket->route.first_bridge;
      if (auto server = map->find_bs(id)) {
        // Written into the shared socket, so its other holders see the server too and a later call
        // skips the lookup. When the server is not found the route is still added.
        socket->bridge_server = std::move(server);
      } else if (log_exists()) {
        log_error_format(make_log_format("BS #%1% not found") % id.value());
      }
    }
  }
  routes_->addRoute(socket);
}

void ConnectionDetails::onSocketClosed(const std::shared_ptr<Socket>& socket) {
  if (socket && socket->pool && static_cast<int>(socket->pool->get_id().value()) == connectionId_) {
    routes_->onRouteClosed(socket);
  }
}

void ConnectionDetails::update() {
  if (!connection_) return;
  // First: the chart paints its new points into its picture a moment after it has them, and
  // should have done so by the frame the figures' changes ask for.
  emit refreshed();
  // An exception ends this tick alone: figures not yet reached keep their previous values, and the
  // timer tries again a second later.
  try {
    Connection& connection = *connection_;
    const RttSummary summary = connection.rtt_summary();
    if (connection.app) connection.app->add_connection_stats(summary, std::nullopt);
    // A closed connection's duration stops at its closing time: one closed 90 seconds after it was
    // created keeps showing 90 seconds, however long the page stays open. Fractions of a second
    // are cut off.
    const auto end = connection.closed_at ? *connection.closed_at : Connection::Clock::now();
    assign(
        duration_,
        format_duration(
            std::chrono::duration_cast<std::chrono::seconds>(end - connection.created_at).count()),
        &ConnectionDetails::durationChanged);
    assign(minPing_, static_cast<int>(summary.min), &ConnectionDetails::minPingChanged);
    assign(maxPing_, static_cast<int>(summary.max), &ConnectionDetails::maxPingChanged);
    assign(avgPing_, static_cast<int>(summary.average), &ConnectionDetails::avgPingChanged);
    assign(lastPing_, static_cast<int>(summary.last), &ConnectionDetails::lastPingChanged);
    assign(pingMeasured_, summary.measured, &ConnectionDetails::pingMeasuredChanged);
    assign(jitter_, static_cast<int>(summary.jitter), &ConnectionDetails::jitterChanged);
    assign(bytesSent_, static_cast<quint64>(connection.bytes_sent.load()),
           &ConnectionDetails::bytesSentChanged);
    assign(bytesSentPerSecond_, static_cast<quint64>(connection.upstream_rate.last_5s()),
           &ConnectionDetails::bytesSentPerSecondChanged);
    assign(bytesReceived_, static_cast<quint64>(connection.bytes_received.load()),
           &ConnectionDetails::bytesReceivedChanged);
    assign(bytesReceivedPerSecond_, static_cast<quint64>(connection.downstream_rate.last_5s()),
           &ConnectionDetails::bytesReceivedPerSecondChanged);
    routes_->updateRoutes();
    assign(numActiveNetworkInterfaces_,
           active_interface_count(connection, host_ ? host_->networkInterfaces() : nullptr),
           &ConnectionDetails::numActiveNetworkInterfacesChanged);
  } catch (const std::exception& e) {
    if (log_exists()) {
      log_error(std::string("Cannot update proxified connection info: ") + e.what());
    }
  }
}
