#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "libvelquor/api/types.h"
#include "libvelquor/network_map/continent.h"
#include "libvelquor/network_map/ids.h"
#include "libvelquor/network_map/ping.h"

class ClientBase;
class RoutingEnvironment;
class UserPingReport;
namespace libvelquor {
struct VELQUOR_PING_RATE_LIMIT_DETECTOR_STATISTIC;
}

// How hard one ping run pings: concurrent ping chains per interface (0: the library chooses),
// pings of every bridge per interface, and requests per pinger connection.
struct PingRunSize {
  std::size_t threads = 0;
  std::size_t experiments = 0;
  std::size_t pings_per_connection = 0;
};

// The size of a ping run for the effective transport `protocol` (1 ICMP, 2 TCP, 3 UDP, 4 both)
// and the stored optimisation accuracy (0 fastest .. 100 most accurate, fewer chains). The ping
// rule's thread range, when it has both ends, replaces the protocol's. Empty when the protocol
// has no range. An accuracy that is no integer leaves the chains to the library.
std::optional<PingRunSize> ping_run_size(uint32_t protocol, const QVariant& accuracy,
                                         std::optional<int32_t> rule_threads_min,
                                         std::optional<int32_t> rule_threads_max,
                                         bool single_icmp_experiment);

// One ping run over the routing library's network map: which bridges and continents, sized by
// the transport and the stored accuracy, with the ping rule's rate limit. The library's progress
// reaches the GUI thread as signals; at the end the samples go out as a user ping report when
// the creator asked for one. Used once: create, set the inputs, start, wait for `done`, delete
// (later) after `done`.
class PingTask : public QObject {
  Q_OBJECT

 public:
  PingTask(std::shared_ptr<ClientBase> host, bool single_icmp_experiment, bool send_report,
           RoutingEnvironment& environment, QObject* parent = nullptr);
  ~PingTask() override;

  // Inputs, set before `start`. No bridges means every bridge of the map; no continent means
  // every continent.
  void set_bridges(std::vector<libvelquor::BridgeServerID> bridges) {
    bridges_ = std::move(bridges);
  }
  void set_ping_only_unmeasured_routes(bool value) { ping_only_unmeasured_ = value; }
  void set_continents(libvelquor::Continents continents) { continents_ = continents; }

  // Sizes the run and hands it to the routing library's I/O thread without waiting for it. False
  // (after `done(false)`) when it cannot even be handed over; a run the library refuses ends
  // later with `done(false)`.
  bool start();

  UserPingReport* report() const { return report_; }
  // Why the run ended unsuccessfully, in words for the user (the library's own where it gave
  // them); empty until then.
  const QString& failure() const { return failure_; }
  // The run ended with pings sent and not one of them answered (every relay silent): the
  // routes' pings read as lost, which measures nothing.
  bool none_answered() const { return none_answered_; }

 signals:
  void ranges_defined(int total_routes, int total_experiments);
  void continent_defined(VELQUOR_CONTINENT continent);
  void route_analyzed(VELQUOR_CONTINENT continent);
  void ping_limit_reached();
  void done(bool success);

 private:
  struct Link;

  static void on_continents_defined(VELQUOR_CONTINENT continents, VELQUOR_USER_DATA user_data);
  static void on_ranges_defined(std::size_t routes, std::size_t experiments, std::size_t threads,
                                VELQUOR_USER_DATA user_data);
  static void on_ping_measured(libvelquor::BridgeServerID bridge, int protocol, uint8_t ip_version,
                               libvelquor::Ping rtt, VELQUOR_USER_DATA user_data);
  static void on_route_analyzed(VELQUOR_CONTINENT continent, VELQUOR_USER_DATA user_data);
  static void on_ping_limit_reached(VELQUOR_USER_DATA user_data);
  static void on_done(int error,
                      const libvelquor::VELQUOR_PING_RATE_LIMIT_DETECTOR_STATISTIC* stats,
                      VELQUOR_USER_DATA user_data);

  void fail(const QString& why);
  QString not_ready() const;
  void handle_ranges(std::size_t routes, std::size_t experiments, std::size_t threads);
  void handle_done(int error, std::optional<std::pair<uint64_t, uint64_t>> attempts,
                   std::optional<uint64_t> limit_at);

  std::shared_ptr<ClientBase> host_;
  RoutingEnvironment& environment_;
  UserPingReport* report_;
  bool limit_reached_ = false;
  const bool single_icmp_experiment_;
  const bool send_report_;
  bool ping_only_unmeasured_ = false;
  libvelquor::Continents continents_{};
  std::vector<libvelquor::BridgeServerID> bridges_;
  bool started_ = false;
  bool none_answered_ = false;
  QString failure_;
};
