// The client core's following of the relayed connections: the local server's notices, the list
// of live connections, the per-process counts, the connection reports and the app sessions'
// usage events.

#include <QTimer>

#include "client/app/client_core.h"

#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/capture/divert_driver.h"
#include "client/capture/proxy_conn_owner.h"
#include "client/common/service_hooks.h"
#include "client/host/invoke_on_main_thread.h"
#include "client/log/log.h"
#include "client/netenv/network_interface.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/proxy/connection.h"
#include "client/proxy/local_server.h"
#include "client/proxy/zombie_conn_closer.h"
#include "client/quality/connection_report.h"
#include "client/quality/event_service.h"
#include "client/quality/ping_monitor.h"
#include "client/remote/remote_config.h"
#include "client/routing/recent_apps.h"
#include "client/settings/disk_storage.h"
#include "client/shaper/traffic_shaper.h"
#include "client/ui/error_interface.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/network_map/network_interface.h"

namespace {

// Compared by content with the text of a rejected connection; a match is logged and never shown to
// the user.
constexpr char kFinalServerOfflineReason[] = "{DEA74309-7A32-4EAA-B3CB-1FC1883C0C30}";
constexpr int64_t kDefaultReportLifetimeSeconds = 60;
// Wins over both the default and a lifetime carried by the connection itself when the debug option
// is on.
constexpr int64_t kDebugReportLifetimeSeconds = 10;
// Total session time an app needs before its engaged event; the test is a strict less-than, so
// exactly 300 seconds qualifies.
constexpr int64_t kEngagedSessionSeconds = 300;

// Expects exactly one bit to be set: 4 gives Europe, while 0 or a combination such as 3 matches no
// case and gives a null string. The caller handles 0 itself.
QString continent_name(uint8_t code) {
  switch (code) {
    case 1:
      return QStringLiteral("North America");
    case 2:
      return QStringLiteral("South America");
    case 4:
      return QStringLiteral("Europe");
    case 8:
      return QStringLiteral("Asia");
    case 16:
      return QStringLiteral("Africa");
    case 32:
      return QStringLiteral("Oceania");
  }
  return {};
}

// Connections without an owner all yield 0 and so share one entry in the per-process counts.
// Creation and closing both take their key from here, so the result must not change during a
// connection's life.
uint32_t owner_pid(const Connection& connection) {
  return connection.owner ? connection.owner->pid : 0;
}

}  // namespace

// Must run after the session's traffic shaper is set, because one hook copies that pointer at
// installation. The notice hooks only forward to the main thread, where the lists and counts are
// changed without locks.
void ClientCore::install_connection_hooks(const std::shared_ptr<LocalServer>& local_server) {
  if (!local_server) return;
  // The hooks run on the routing library's I/O thread; the core outlives every local server (it
  // stops its proxy before it goes), and each hop checks that it is still there.
  local_server->notify_connection_created = [this](const std::shared_ptr<Connection>& c) {
    // Capturing the shared pointer by value keeps the connection alive until the main thread gets
    // to it.
    invoke_on_main_thread(this, [this, c] { on_connection_created(c); });
  };
  local_server->notify_connection_closing = [this](const std::shared_ptr<Connection>& c) {
    // The sockets are taken now: they outlive their closing until the end report is built.
    std::vector<std::shared_ptr<libvelquor::BridgePoolSocket>> sockets;
    for (const auto& record : connectionSockets(c->id.value())) {
      if (auto socket = record->socket.lock()) sockets.push_back(std::move(socket));
    }
    // The lambda is mutable so that the vector can really be moved out; in a const lambda the move
    // would quietly become a copy.
    invoke_on_main_thread(this, [this, c, sockets = std::move(sockets)]() mutable {
      on_connection_close_initiated(c, std::move(sockets));
    });
  };
  local_server->notify_connection_closed = [this](const std::shared_ptr<Connection>& c) {
    invoke_on_main_thread(this, [this, c] {
      // Until the delay runs out the connection stays in the list and in its process's count. If a
      // process closes its only connection and opens another within that time, the count goes 1,
      // 2, 1, and neither the first nor the last connection signal fires. The core is the timer's
      // context, so destroying it cancels the call.
      QTimer::singleShot(options_.closed_delay, this, [this, c] { on_connection_closed(c); });
    });
  };
  local_server->notify_connection_rejected = [this](const std::shared_ptr<Connection>&,
                                                    const char* reason) {
    // Only the pointer is carried across, so the reason must stay valid until the main thread has
    // run the handler, as a string literal does.
    invoke_on_main_thread(this, [this, reason] { on_connection_rejected(reason); });
  };
  local_server->notify_high_rtt = [this] {
    invoke_on_main_thread(this, [this] {
      // Looks the shaper up when the call runs on the main thread, so it acts on the current
      // session's shaper or does nothing if there is none.
      if (session().trafficShaper) session().trafficShaper->enable_temporarily();
    });
  };

  // What the local server asks of the program while it runs, on the I/O thread: the shaper of
  // this start (kept by the local server's copy, so a logout never frees it under a reader)
  // and the multi-internet flag.
  local_server->high_rtt_detection_active = [shaper = session().trafficShaper] {
    // Spikes matter only to a shaper that shapes on a slow connection alone.
    return shaper && shaper->is_enabled() && shaper->is_only_on_slow();
  };
  // Read from the I/O thread while the main program may change it, hence the atomic load.
  local_server->multi_internet_enabled = [this] { return multiInternet_.load(); };
  check_service_hooks("LocalServer", local_server->hooks());
}

// Adds the connection to the list and the counts that on_connection_closed later undoes, and
// schedules its start report.
void ClientCore::on_connection_created(const std::shared_ptr<Connection>& connection) {
  if (connection->app) recentApps_->touch(connection->app);
  connections_.push_back(connection);
  if (connection->bridge_pool) {
    for (const auto& socket : connection->bridge_pool->get_sockets()) {
      if (socket && socket->get_network_interface()) {
        connection->interfaces.insert(socket->get_network_interface()->id.value());
      }
    }
  }
  if (session().zombieCloser) session().zombieCloser->add_connection(connection);
  if (connection->app)
    connection->app->connection_opened(
        libvelquor::CommunityServerID(connection->community_server_id));

  int64_t lifetime = connection->report_lifetime
                         ? static_cast<int64_t>(*connection->report_lifetime)
                         : kDefaultReportLifetimeSeconds;
  if (options_.debug_report) lifetime = kDebugReportLifetimeSeconds;
  if (log_exists()) {
    log_debug_format(make_log_format("[Connection #%1%] Required lifetime to send report is %2% "
                                     "seconds") %
                     connection->id.value() % lifetime);
  }
  // The timer holds a weak pointer so that a pending report does not prolong the life of a
  // connection that ends early.
  std::weak_ptr<Connection> weak = connection;
  // The option is the length of one reporting second: at 1000 ms a lifetime of 60 waits one
  // minute, and a smaller value shortens every wait in proportion.
  QTimer::singleShot(options_.report_second * lifetime, this,
                     [this, weak] { send_connection_start_report(weak); });

  if (session().pingMonitor) session().pingMonitor->on_connection_created(connection);
  emit connection_created(connection);
  // A missing entry starts at 0 and the postfix increment returns the old count, so only a change
  // from 0 to 1 counts as first. This comes after connection_created, so its listeners hear of the
  // connection before they hear of the process.
  if (processConnections_[owner_pid(*connection)]++ == 0) on_first_process_connection(connection);
}

void ClientCore::on_first_process_connection(const std::shared_ptr<Connection>& connection) {
  const QString appName = connection->app ? connection->app->name() : QString();
  if (log_exists()) {
    log_debug_format(make_log_format("Created the first bridge for process %1% (%2%) at FS #%3%") %
                     owner_pid(*connection) % appName.toStdString() % connection->fs_id.value());
  }
  emit first_app_connection_created(connection);
  if (services_.storage.general.display_notifications.value()) {
    showNotification(QString(), tr("Running: %1 (%2)").arg(appName).arg(owner_pid(*connection)),
                     kDialogSeverityInfo);
  }
}

void ClientCore::send_connection_start_report(const std::weak_ptr<Connection>& weak) {
  const std::shared_ptr<Connection> connection = weak.lock();
  // A connection that closed before its lifetime ran out gets no start report, and therefore no
  // end report either.
  if (!connection || connection->closed.load()) return;
  if (!session().eventService) {
    if (log_exists()) {
      log_error("Cannot send connection start report because event sender does not exist");
    }
    return;
  }
  // The second argument tells the two reports apart: 0 here for the start, 1 for the end. The
  // report is a child of the core and deletes itself when finished; connecting before sending
  // catches even a finish emitted during the send.
  auto* report = new ConnectionReport(session().eventService.data(), 0, qualityEnvironment_, this);
  connect(report, &ConnectionReport::finished, report, &QObject::deleteLater);
  report->create_and_send(connection, {});
  // Set once the report is handed over, without waiting for it to finish. It is the condition for
  // the end report, so every early return above leaves it unset.
  connection->start_report_sent = true;
}

void ClientCore::on_connection_close_initiated(
    const std::shared_ptr<Connection>& connection,
    std::vector<std::shared_ptr<libvelquor::BridgePoolSocket>> sockets) {
  // Keeps the reports paired: an end report goes out only for a connection whose start was
  // reported.
  if (!connection->start_report_sent) return;
  if (!session().eventService) {
    if (log_exists()) {
      log_error("Cannot send connection end report because event sender does not exist");
    }
    return;
  }
  auto* report = new ConnectionReport(session().eventService.data(), 1, qualityEnvironment_, this);
  connect(report, &ConnectionReport::finished, report, &QObject::deleteLater);
  report->create_and_send(connection, std::move(sockets));
}

void ClientCore::on_connection_closed(const std::shared_ptr<Connection>& connection) {
  connection->closed_at = std::chrono::steady_clock::now();
  // Matches by id, not by pointer.
  const auto found = std::find_if(connections_.begin(), connections_.end(),
                                  [&](const auto& c) { return c->id == connection->id; });
  // Returning here also skips the count below, so a second closing notice for the same connection
  // cannot lower it twice.
  if (found == connections_.end()) {
    if (log_exists()) {
      log_warning_format(make_log_format("[Connections] Closed connection %1% not found") %
                         connection->id.value());
    }
    return;
  }
  connections_.erase(found);
  if (session().pingMonitor) session().pingMonitor->on_connection_closed(connection);
  emit connection_closed(connection);
  if (connection->app) connection->app->connection_closed();

  const uint32_t pid = owner_pid(*connection);
  const auto count = processConnections_.find(pid);
  if (count == processConnections_.end()) return;
  // With two connections the count drops to 1 and the process stays; with one it drops to 0 and
  // the entry is removed, so the next connection of that pid counts as a first one again.
  if (--count->second >= 1) return;
  if (log_exists()) {
    log_debug_format(make_log_format("Deleted the last bridge for process %1%") % pid);
  }
  processConnections_.erase(count);
  emit last_app_connection_closed(pid);
}

void ClientCore::on_connection_rejected(const char* reason) {
  // A null reason becomes an empty text, since the Latin-1 conversion and the comparison below
  // need a string.
  const QString text = QString::fromLatin1(reason ? reason : "");
  if (text == QLatin1String(kFinalServerOfflineReason)) {
    if (log_exists()) log_warning("BS notified that used FS is offline");
    return;
  }
  showNotification(QStringLiteral("Connected rejected"), text, kDialogSeverityError);
}

void ClientCore::on_app_session_started(App* app) {
  // The insert succeeds only for an app not yet in the set, so a repeated start sends no second
  // event, though it still makes sure the timer runs and emits the signal.
  if (sessionApps_.insert(app->id().value()).second) {
    if (log_exists()) {
      log_debug_format(make_log_format("Send connection_started event for app #%1% - %2%") %
                       app->id().value() % app->name().toStdString());
    }
    // The properties include the first-connection flag, so they are gathered before the first
    // connection is marked as done.
    track("OPTIMIZATION_CONNECTION_START_USED", commonEventProperties(app));
    markFirstConnectionDone();
  }
  // Created on first need and kept afterwards; ending the last session only stops it.
  if (!engagedTimer_) {
    auto* timer = new QTimer(this);
    timer->setInterval(options_.engaged_interval);
    connect(timer, &QTimer::timeout, this, &ClientCore::check_engaged_sessions);
    engagedTimer_ = timer;
  }
  // Starting a running QTimer would restart its interval, so another app's session would push back
  // the check for those already running.
  if (!engagedTimer_->isActive()) engagedTimer_->start();
  emit appSessionStarted(app);
}

void ClientCore::on_app_session_ended(App* app, int64_t seconds) {
  sessionApps_.erase(app->id().value());
  // Forgetting the app here lets its next session send an engaged event again.
  engagedApps_.erase(app->id().value());
  if (sessionApps_.empty() && engagedTimer_) engagedTimer_->stop();
  QVariantMap properties = commonEventProperties(app);
  // Integer division drops the remainder: 119 seconds is reported as 1 minute and 59 seconds as 0.
  properties.insert(QStringLiteral("duration_in_minutes"), static_cast<uint32_t>(seconds / 60));
  track("OPTIMIZATION_CONNECTION_FINISH_USED", properties);
}

void ClientCore::check_engaged_sessions() {
  if (!session().appsRegistry) return;
  // Works on a copy, so the loop stays valid even if the set of running sessions changes during
  // it.
  const std::unordered_set<int32_t> running = sessionApps_;
  for (int32_t id : running) {
    if (engagedApps_.count(id)) continue;
    App* app = session().appsRegistry->find_app(libvelquor::AppID(id));
    // An app that is unknown or still below the threshold is not marked, so the next tick tries it
    // again.
    if (!app || app->total_session_seconds() < kEngagedSessionSeconds) continue;
    QVariantMap properties = commonEventProperties(app);
    // The value -1 stands for no measurement. The summary is used only if it belongs to this app,
    // was measured and has at least one sample, which also rules out a division by zero. The
    // average is cut to a whole number: a sum of 250 over 4 samples gives 62.
    int min = -1, max = -1, average = -1;
    if (const auto& summary = app->last_session_summary();
        summary && summary->app_id == app->id() && summary->measured &&
        summary->ping_average.count > 0) {
      min = summary->min_ping;
      max = summary->max_ping;
      average = static_cast<int>(summary->ping_average.sum / summary->ping_average.count);
    }
    properties.insert(QStringLiteral("ping_min"), min);
    properties.insert(QStringLiteral("ping_max"), max);
    properties.insert(QStringLiteral("ping_avg"), average);
    if (log_exists()) {
      log_debug_format(make_log_format("Send connection_engaged event for app #%1% - %2%") % id %
                       app->name().toStdString());
    }
    track("OPTIMIZATION_CONNECTION_ENGAGED_USED", properties);
    engagedApps_.insert(id);
  }
}

// A missing model, no active interface and any medium other than wired or wireless all end as
// unknown.
QString ClientCore::networkType() const {
  const std::shared_ptr<NetworkInterface> first =
      networkInterfaces_ ? networkInterfaces_->firstActiveInterface() : nullptr;
  if (first && first->medium == InterfaceMedium::wired) return QStringLiteral("ethernet");
  if (first && first->medium == InterfaceMedium::wireless) return QStringLiteral("wifi");
  return QStringLiteral("unknown");
}

// Requires a non-null app. Each call builds a fresh map from the current settings, so callers may
// add their own keys to the result.
QVariantMap ClientCore::commonEventProperties(App* app) {
  QVariantMap properties;
  properties.insert(QStringLiteral("screen_name"), QStringLiteral("unknown"));
  properties.insert(QStringLiteral("app_id"), static_cast<uint32_t>(app->id().value()));
  properties.insert(QStringLiteral("app_name"), app->name());
  properties.insert(QStringLiteral("app_gender"), app->category());
  properties.insert(QStringLiteral("network_type"), networkType());
  properties.insert(QStringLiteral("is_first_connection"), firstConnection_);
  properties.insert(QStringLiteral("overlay_enabled"), app->enable_overlay());
  properties.insert(
      QStringLiteral("redirect_login_enabled"),
      session().remoteConfig ? session().remoteConfig->isLoginRedirected(app->id()) : false);
  properties.insert(QStringLiteral("ram_cleaner_enabled"),
                    services_.storage.ram_optimizer.optimize_routine_type.value() != 0);
  properties.insert(QStringLiteral("multi_internet_enabled"), multiInternet_.load());
  const int tcpForUdp = app->tcp_routes_for_udp_connection();
  const int udpForUdp = app->udp_routes_for_udp_connection();
  const int tcpForTcp = app->tcp_routes_for_tcp_connection();
  const int udpForTcp = app->udp_routes_for_tcp_connection();
  // Routes are added up per kind of traffic, not across kinds: one TCP and one UDP route for UDP
  // connections make 2 and count as multipath, while one route for UDP connections and one for TCP
  // connections do not.
  properties.insert(QStringLiteral("multipath_enabled"),
                    tcpForUdp + udpForUdp > 1 || tcpForTcp + udpForTcp > 1);
  const QString remoteDefault =
      session().remoteConfig ? session().remoteConfig->defaultMethod() : QString();
  properties.insert(
      QStringLiteral("optimization_method"),
      divert_driver_to_string(preferred_divert_driver(services_.storage, remoteDefault)));
  // Stays unknown for a choice that is not dynamic or that names a region id. Otherwise continent
  // 0 gives World and a continent code gives its name, such as Europe for 4.
  QString region = QStringLiteral("unknown");
  const auto choice = app->fs_choice();
  if (choice->dynamic && !choice->region_id) {
    region = choice->continent ? continent_name(choice->continent) : QStringLiteral("World");
  }
  properties.insert(QStringLiteral("region_selected"), region);
  return properties;
}
