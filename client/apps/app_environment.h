#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "libvelquor/network_map/ids.h"

class App;
class AppsRegistry;
class QObject;
class DomainNameRegistry;
class NetworkMapView;
struct SessionSummary;
namespace libvelquor {
struct BackgroundPingSmartOptimizationFilter;
}

// What apps and their registry read of the running program. The application object implements
// it; every answer here is the neutral one of a program without those services (no network map,
// no routing library, no remote configuration), which is what tests start from.
class AppEnvironment {
 public:
  virtual ~AppEnvironment() = default;

  // The client network map of the current login; empty before it exists and after logout.
  virtual std::shared_ptr<const NetworkMapView> network_map() const { return {}; }
  // Continent flags whose routes the network-map controller has analysed; empty without one.
  virtual std::optional<uint8_t> analyzed_continents() const { return std::nullopt; }
  // The network-map controller's ping runs as route answers need them: how many have ended, and
  // the continent flags the runs under way measure (0 while none runs). GUI thread.
  struct MapMeasurements {
    uint64_t completed = 0;
    uint8_t running = 0;
  };
  virtual MapMeasurements map_measurements() const { return {}; }
  // Runs `then` once on the GUI thread when the next ping run ends, unless `context` goes first;
  // never without a network-map controller.
  virtual void after_next_map_measurement(QObject* context, std::function<void()> then) {
    (void)context;
    (void)then;
  }
  // Asks the network-map controller for an explicit optimization ping run after a migration.
  virtual void schedule_explicit_optimization_ping() {}
  // The remote configuration's redirected-login answer for the app; empty without a remote
  // configuration.
  virtual std::optional<bool> login_redirected(libvelquor::AppID) const { return std::nullopt; }
  // The routing library's background-ping filter; empty while there is no library API.
  virtual std::shared_ptr<libvelquor::BackgroundPingSmartOptimizationFilter>
  background_ping_filter() const {
    return {};
  }
  // The domain-name tracker of the login; empty when there is none.
  virtual std::shared_ptr<DomainNameRegistry> domain_names() const { return {}; }
  // Flushes the operating system's DNS cache off the calling thread, and then runs `then` on the
  // calling thread unless `context` has gone first. Without a cache to flush, `then` runs at once.
  virtual void flush_dns_cache(QObject* context, std::function<void()> then) {
    (void)context;
    then();
  }
  // The registry of the login, which stores app properties; null when there is none.
  virtual AppsRegistry* apps_registry() const { return nullptr; }
  // A finished session's statistics for the last-session display.
  virtual void session_summary_ready(const SessionSummary&) {}
  // A session of the app ended after `seconds`.
  virtual void app_session_ended(App&, int64_t seconds) { (void)seconds; }
  // An error shown to the user (callable from any thread).
  // `name`: the dialog's fixed name, given at each call.
  virtual void show_error_dialog(const QString& name, const QString& title,
                                 const QString& message) {
    (void)name;
    (void)title;
    (void)message;
  }
  // The command-line option "verify-proxy-rules-from-ws".
  virtual bool verify_rules_from_ws() const { return false; }
  // The command-line option "proxify-tools": the final-server name, empty when not given.
  virtual QString proxify_tools() const { return {}; }
  // The program is closing or logging out: loading stops.
  virtual bool loading_interrupted() const { return false; }
  // How long a session without connections waits before it ends.
  virtual std::chrono::milliseconds session_pause_timeout() const {
    return std::chrono::milliseconds(20000);
  }
  // The clock of session lengths.
  virtual std::chrono::steady_clock::time_point now() const {
    return std::chrono::steady_clock::now();
  }
};
