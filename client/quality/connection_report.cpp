/*
 * Builds a JSON report about one connection in stages and posts it once. create_and_send() fills
 * the body from the connection, then a pool thread has the route pings read through the host and
 * leaves them in a mutex-guarded list. A queued signal brings control back to the report's thread,
 * where the routes are added and the optional direct ping and quality measurement start. Whichever
 * of these ends last triggers send(), which adds their results; `finished` marks the end, also
 * when a check fails early.
 */
#include "client/quality/connection_report.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTcpSocket>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

#include "client/apps/app.h"
#include "client/common/job_waits.h"
#include "client/host/client_base.h"
#include "client/host/socket.h"
#include "client/log/log.h"
#include "client/pingers/icmp_pinger.h"
#include "client/proxy/connection.h"
#include "client/quality/event_service.h"
#include "client/quality/quality_environment.h"
#include "client/quality/quality_measurement.h"
#include "libvelquor/api/api.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/network_map.h"

namespace {

void debug(const std::string& text) {
  if (log_exists()) log_debug(text);
}
void warning(const std::string& text) {
  if (log_exists()) log_warning(text);
}
void error(const std::string& text) {
  if (log_exists()) log_error(text);
}

// Codes other than 2 and 4 give an empty string; the callers then leave the field out and log a
// warning.
QString protocol_name(int code) {
  if (code == 2) return QStringLiteral("tcp");
  if (code == 4) return QStringLiteral("udp");
  return {};
}

// The standard text of an address; an IPv4-mapped IPv6 address as plain IPv4.
QString address_text(const boost::asio::ip::address& address) {
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    return QString::fromStdString(
        boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6()).to_string());
  }
  return QString::fromStdString(address.to_string());
}

std::optional<std::uint32_t> interface_of(const Socket& socket) {
  const std::shared_ptr<libvelquor::BridgePoolSocket> live = socket.socket.lock();
  if (!live || !live->get_network_interface()) return std::nullopt;
  return static_cast<std::uint32_t>(live->get_network_interface()->id.value());
}

}  // namespace

ConnectionReport::ConnectionReport(EventService* service, int kind,
                                   const QualityEnvironment* environment, QObject* parent,
                                   int experimentLimitMs)
    : QObject(parent),
      service_(service),
      environment_(environment),
      experimentLimitMs_(experimentLimitMs),
      kind_(kind == End ? End : Start) {}

// The background task works on `this`, so destruction has to wait for it. A report that never
// launched one has an invalid future and does not wait.
ConnectionReport::~ConnectionReport() {
  if (task_.isValid() && !task_.isFinished()) {
    error("[ConnectionReport] Background task is still in progress, wait for finished...");
    wait_for_job(task_);
  }
}

// Fills the body with what the connection knows now, then launches the route lookup. Each failed
// check emits `finished` without sending, so a listener is not left waiting.
void ConnectionReport::create_and_send(
    const std::shared_ptr<Connection>& connection,
    std::vector<std::shared_ptr<libvelquor::BridgePoolSocket>> sockets) {
  // Kept as a member because the routes refer to their live sockets weakly, and
  // on_routes_defined() leaves out a route whose socket has expired.
  sockets_ = std::move(sockets);
  if (!connection) {
    error("[ConnectionReport] Connection is not defined");
    emit finished();
    return;
  }
  debug("[ConnectionReport] Initiate report for connection #" +
        std::to_string(connection->id.value()) + "...");
  // The body doubles as the mark of a used report: the inserts below make it non-empty, so a
  // second call is refused, even after a first one that failed a later check.
  if (!body_.isEmpty()) {
    error("[ConnectionReport] Already initiated");
    emit finished();
    return;
  }
  body_.insert(QStringLiteral("session"), service_ ? service_->session() : QJsonObject());
  body_.insert(QStringLiteral("connection_id"), connection->uuid);
  body_.insert(QStringLiteral("is_conn_end"), kind_ == End);

  const QualityEnvironment* environment = environment_;
  if (!environment) {
    error("[ConnectionReport] Core application is not defined");
    emit finished();
    return;
  }
  std::shared_ptr<ClientBase> host = environment->clientBase();
  if (!host) {
    error("[ConnectionReport] Client Base is not defined");
    emit finished();
    return;
  }
  const App* app = connection->app;
  if (!app) {
    error("[Connection] Application is not defined");
    emit finished();
    return;
  }

  body_.insert(QStringLiteral("app_id"), static_cast<qint64>(app->id().value()));
  if (const std::optional<QString> country = environment->accountCountry()) {
    body_.insert(QStringLiteral("user_country_name"), *country);
  }
  body_.insert(QStringLiteral("fs_id"), static_cast<qint64>(connection->fs_id.value()));
  // Only 1 to 4 are reported; for 0 or 5 the field stays out and the report still goes.
  if (connection->fs_selection_mode >= 1 && connection->fs_selection_mode <= 4) {
    body_.insert(QStringLiteral("fs_selection_mode"), connection->fs_selection_mode);
  } else {
    warning("[ConnectionReport] FS selection mode is undefined");
  }
  if (connection->community_server_id != 0) {
    body_.insert(QStringLiteral("community_server_id"),
                 static_cast<qint64>(connection->community_server_id));
  }
  body_.insert(QStringLiteral("ds_ip"), address_text(connection->destination));
  body_.insert(QStringLiteral("ds_port"), connection->destination_port);
  const QString proto = protocol_name(connection->protocol);
  if (!proto.isEmpty()) {
    body_.insert(QStringLiteral("ds_proto"), proto);
  } else {
    warning("[ConnectionReport] DS protocol is undefined");
  }
  // Totals go only into an end report. The lifetime is cut to whole seconds, so 59.9 s is sent as
  // 59, and the RTT fields are added only when rtt_stats() returns true.
  if (kind_ == End) {
    body_.insert(QStringLiteral("conn_lifetime_seconds"),
                 static_cast<qint64>(std::chrono::duration_cast<std::chrono::seconds>(
                                         Connection::Clock::now() - connection->created_at)
                                         .count()));
    body_.insert(QStringLiteral("bytes_sent"), static_cast<qint64>(connection->bytes_sent.load()));
    body_.insert(QStringLiteral("bytes_received"),
                 static_cast<qint64>(connection->bytes_received.load()));
    std::int32_t min = 0, max = 0, mean = 0;
    if (connection->rtt_stats(min, max, mean)) {
      body_.insert(QStringLiteral("prox_min_rtt"), min);
      body_.insert(QStringLiteral("prox_max_rtt"), max);
      body_.insert(QStringLiteral("prox_avg_rtt"), mean);
    }
  }
  // Copied so that the direct ping, which runs after this call has returned, does not need the
  // connection.
  protocol_ = connection->protocol;
  destination_ = QHostAddress(QString::fromStdString(connection->destination.to_string()));
  destinationPort_ = connection->destination_port;
  // Without a library app the flag is not set here; on_routes_defined() takes an unset flag as no
  // direct ping and logs a warning.
  if (app->library_app()) sendDirectRtt_ = app->library_app()->send_direct_rtt;
  if (app->matches_quality_ports(connection->protocol, connection->destination_port)) {
    // Only prepared here: it needs the set of interfaces, which on_routes_defined() gathers before
    // starting it.
    measurement_task_ = new QualityMeasurement(connection.get(), environment_, this);
    connect(measurement_task_, &QualityMeasurement::finished, this,
            &ConnectionReport::on_quality_measured);
    warning("[ConnectionReport] Quality measurement prepared");
  }

  std::vector<Route> routes;
  for (std::shared_ptr<Socket>& socket : environment->connectionSockets(connection->id.value())) {
    routes.push_back({std::move(socket), std::nullopt, {}});
  }
  // Queued, because the signal is emitted on a pool thread while the slot works on members that
  // belong to this object's thread. Connected before the launch, so the signal cannot be missed.
  connect(this, &ConnectionReport::routes_defined, this, &ConnectionReport::on_routes_defined,
          Qt::QueuedConnection);
  const std::uint32_t finalServer = static_cast<std::uint32_t>(connection->fs_id.value());
  task_ = QtConcurrent::run(QThreadPool::globalInstance(),
                            [this, host, routes = std::move(routes), finalServer]() mutable {
                              define_routes(std::move(host), std::move(routes), finalServer);
                            });
  state_ = Initiated;
}

// Runs on the pool thread. It works on routes passed by value and hands them over through routes_
// under its mutex, so the report's other data stays with its own thread.
void ConnectionReport::define_routes(std::shared_ptr<ClientBase> host, std::vector<Route> routes,
                                     std::uint32_t finalServer) {
  std::shared_ptr<libvelquor::NetworkMap> map =
      host->api ? host->api->get_nullable_network_map() : nullptr;
  if (!map) {
    // Reported with what it has rather than never: the routes go without pings.
    error("Pointer to the network map is undefined");
  } else {
    // After an exception or a stopped host, `routes` still has its original entries, since only
    // the lambda's copy was worked on; the report then goes out without route pings.
    try {
      // The read fills a copy that it owns: when the host begins to stop, this thread stops
      // waiting and the read may still run later on the I/O thread.
      std::optional<std::vector<Route>> measured = host->ask([map, routes, finalServer]() mutable {
        collect_route_pings(*map, routes, finalServer);
        return std::move(routes);
      });
      if (measured) {
        routes = std::move(*measured);
      } else {
        warning("[ConnectionReport] The host stopped before the route pings were read");
      }
    } catch (const std::exception& e) {
      error(std::string("[ConnectionReport] Cannot collect route pings: ") + e.what());
    }
  }
  {
    std::lock_guard lock(routesMutex_);
    routes_.swap(routes);
  }
  emit routes_defined();
}

// Adds up the legs of each route: client to first bridge 20, first to second bridge 15 and last
// bridge to final server 30 give `ping` 35 and `pings` 20, 15, 30. `ping` stops at the last
// bridge. If a leg before that is unknown, the route gets neither value, because both are assigned
// only at the end.
void ConnectionReport::collect_route_pings(const libvelquor::NetworkMap& map,
                                           std::vector<Route>& routes, std::uint32_t finalServer) {
  for (Route& route : routes) {
    if (!route.socket) continue;
    const libvelquor::BridgeServerID first = route.socket->route.first_bridge;
    const libvelquor::BridgeServerID second = route.socket->route.second_bridge;
    if (first.value() == 0) continue;
    const std::shared_ptr<libvelquor::BridgePoolSocket> live = route.socket->socket.lock();
    if (!live) continue;
    const auto& iface = live->get_network_interface();
    const libvelquor::NetworkInterfaceID interface_id =
        iface ? iface->id : libvelquor::NetworkInterfaceID(0);
    const auto toBridge = map.get_ping_from_client_to_bridge(interface_id, first);
    const auto* dual = std::get_if<libvelquor::DualStackPing>(&toBridge);
    if (!dual) continue;
    const std::optional<libvelquor::Ping> best = dual->best();
    if (!best) continue;
    std::vector<std::uint32_t> pings{static_cast<std::uint32_t>(*best)};
    std::int32_t total = *best;
    libvelquor::BridgeServerID last = first;
    if (second.value() != 0) {
      const auto between = map.get_ping_from_bridge_to_bridge(first, second);
      const auto* value = std::get_if<libvelquor::Ping>(&between);
      if (!value) continue;
      pings.push_back(static_cast<std::uint32_t>(*value));
      total += *value;
      last = second;
    }
    const auto toFinal =
        map.get_ping_from_bridge_to_final(last, libvelquor::FinalServerID(finalServer));
    if (const auto* value = std::get_if<libvelquor::Ping>(&toFinal)) {
      pings.push_back(static_cast<std::uint32_t>(*value));
    } else {
      // Without the final leg the list would be incomplete, so it is emptied, while `ping` is
      // still set.
      pings.clear();
    }
    route.ping = total;
    route.pings = std::move(pings);
  }
}

void ConnectionReport::on_routes_defined() {
  state_ = RoutesDefined;
  std::vector<Route> routes;
  {
    std::lock_guard lock(routesMutex_);
    routes.swap(routes_);
  }
  QJsonArray array;
  for (const Route& route : routes) {
    if (!route.socket || route.socket->socket.expired()) continue;
    if (const std::optional<std::uint32_t> iface = interface_of(*route.socket)) {
      interfaces_.insert(*iface);
    }
    QJsonObject object;
    const auto first = route.socket->route.first_bridge.value();
    const auto second = route.socket->route.second_bridge.value();
    if (first != 0) {
      QJsonArray bridges{static_cast<qint64>(first)};
      if (second != 0) bridges.append(static_cast<qint64>(second));
      object.insert(QStringLiteral("bridges_id"), bridges);
    }
    if (route.ping) {
      object.insert(QStringLiteral("ping"), *route.ping);
    } else {
      warning("[ConnectionReport] Route ping is undefined");
    }
    // A complete list has at least two entries, for the first bridge and the final server; an
    // emptied one is left out.
    if (route.pings.size() >= 2) {
      QJsonArray pings;
      for (std::uint32_t value : route.pings) pings.append(static_cast<qint64>(value));
      object.insert(QStringLiteral("pings"), pings);
    }
    const QString proto = protocol_name(route.socket->protocol);
    if (!proto.isEmpty()) {
      object.insert(QStringLiteral("protocol"), proto);
    } else {
      warning("[ConnectionReport] Route protocol is undefined");
    }
    array.append(object);
  }
  body_.insert(QStringLiteral("routes"), array);
  if (!sendDirectRtt_) {
    warning("[ConnectionReport] Flag to send direct RTT is underfined");
  } else if (*sendDirectRtt_) {
    debug("[ConnectionReport] Init ping experiment");
    // The result can be ignored: a start that fails leaves the experiment not running, so the
    // check at the end can send the report.
    measure_direct_ping();
  }
  // Started after the experiment, whose running flag then holds the report back if the measurement
  // ends at once.
  if (measurement_task_) measurement_task_->start(interfaces_);
  // The state is checked too, because a measurement that ended inside start() may have sent the
  // report already.
  if (!is_busy() && state_ != Sent) send();
}

// Starts one attempt and returns whether it is under way. The result goes to
// on_direct_ping_sample(), which may call this again; an attempt counts even when it cannot start.
bool ConnectionReport::measure_direct_ping() {
  state_ = PingExperiment;
  ++experimentAttempts_;
  // An experiment that cannot run ends; the report goes with what it has.
  if (!protocol_ || !destination_ || !destinationPort_) {
    warning("[ConnectionReport] One or more connection fields is undefined to measure direct ping");
    experimentRunning_ = false;
    return false;
  }
  const int limit = experimentLimitMs_;
  if (*protocol_ == 2) {
    // The time to connect serves as the round trip. The timer is the socket's child and is deleted
    // with it.
    auto* socket = new QTcpSocket(this);
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    connect(socket, &QTcpSocket::connected, this, [this, socket, timer, started] {
      const int sample = static_cast<int>(started->elapsed());
      timer->stop();
      // Cuts the socket's other signals off from the report, so one attempt gives one sample.
      // Deletion is deferred, as this runs inside the socket's own signal.
      socket->disconnect(this);
      socket->deleteLater();
      on_direct_ping_sample(sample);
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket, timer] {
      timer->stop();
      socket->disconnect(this);
      socket->deleteLater();
      on_direct_ping_sample(std::nullopt);
    });
    connect(timer, &QTimer::timeout, this, [this, socket] {
      socket->disconnect(this);
      socket->deleteLater();
      on_direct_ping_sample(std::nullopt);
    });
    timer->start(limit);
    // Set before connecting: a result that came at once would clear the flag, and setting it
    // afterwards would leave the report busy for good.
    experimentRunning_ = true;
    socket->connectToHost(*destination_, *destinationPort_);
    return true;
  }
  if (*protocol_ == 4) {
    IcmpEcho* echo = environment_ ? environment_->icmpEcho() : nullptr;
    if (!echo) {
      warning("[ConnectionReport] No echo facility for the direct ping");
      experimentRunning_ = false;
      return false;
    }
    // UDP has no handshake to time, so an ICMP echo to the destination takes its place; the port
    // plays no part.
    auto* pinger = new IcmpPinger(*echo, this);
    connect(pinger, &Pinger::success, this, [this, pinger](int rtt, int) {
      pinger->deleteLater();
      on_direct_ping_sample(rtt);
    });
    connect(pinger, &Pinger::failed, this, [this, pinger](QAbstractSocket::SocketError) {
      pinger->deleteLater();
      on_direct_ping_sample(std::nullopt);
    });
    experimentRunning_ = true;
    pinger->ping(*destination_, std::chrono::milliseconds(limit));
    return true;
  }
  error("[ConnectionReport] Unknown connection protocol");
  experimentRunning_ = false;
  return false;
}

// Takes up to three samples: after the first and second, the attempts stand at 1 and 2 and another
// starts; after the third, 3 < 3 fails. A failed attempt ends the series, but the samples before
// it still count.
void ConnectionReport::on_direct_ping_sample(std::optional<int> sample) {
  if (sample) {
    directMin_ = std::min(directMin_, *sample);
    directMax_ = std::max(directMax_, *sample);
    ++directCount_;
    directSum_ += *sample;
    if (experimentAttempts_ < 3 && measure_direct_ping()) return;
  }
  debug("[ConnectionReport] Ping experiment done");
  experimentRunning_ = false;
  if (!is_busy()) send();
}

void ConnectionReport::on_quality_measured(const QualityResult& result) {
  // Deletion is deferred, since the measurement's signal led here. The pointer is cleared before
  // is_busy() is asked, so the finished task cannot hold the report back.
  if (measurement_task_) measurement_task_->deleteLater();
  measurement_task_ = nullptr;
  measurement_ = result;
  if (!is_busy()) send();
}

bool ConnectionReport::is_busy() const {
  return experimentRunning_ || (measurement_task_ && measurement_task_->is_running());
}

void ConnectionReport::send() {
  if (state_ == Sent) {
    error("[ConnectionReport] Already sent");
    return;
  }
  state_ = Sent;
  // Samples from the experiment win over the measurement's direct values. The mean is cut to an
  // integer: 40, 41 and 43 sum to 124, and 124 / 3 is sent as 41.
  if (directCount_ > 0) {
    body_.insert(QStringLiteral("orig_min_rtt"), directMin_);
    body_.insert(QStringLiteral("orig_max_rtt"), directMax_);
    body_.insert(QStringLiteral("orig_avg_rtt"),
                 static_cast<qint64>(directSum_ / static_cast<std::int64_t>(directCount_)));
  } else if (measurement_.direct) {
    body_.insert(QStringLiteral("orig_min_rtt"), measurement_.direct->min_rtt);
    body_.insert(QStringLiteral("orig_max_rtt"), measurement_.direct->max_rtt);
    body_.insert(QStringLiteral("orig_avg_rtt"), measurement_.direct->avg_rtt);
  }
  if (measurement_.fs_to_datacenter_latency) {
    body_.insert(QStringLiteral("fs_to_datacenter_latency"),
                 *measurement_.fs_to_datacenter_latency);
  }
  if (measurement_.improvement_rtt) {
    body_.insert(QStringLiteral("improvement_rtt"), *measurement_.improvement_rtt);
  }
  debug("[ConnectionReport] Send report");
  // Without a service nothing is posted, but `finished` is still emitted.
  if (service_) {
    service_->postJson(QStringLiteral("/event.v1.EventService/AppConnReport"), body_, false);
  }
  emit finished();
}
