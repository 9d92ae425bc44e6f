#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/netmap/initial_data.h"
#include "libvelquor/api/types.h"
#include "libvelquor/network_map/continent.h"

class App;
class PingTask;
class RoutingEnvironment;

// Why a ping run is asked for.
enum class RoutesOptimizationReason : int {
  AfterLogin = 0,
  ExplicitOptimization = 1,
  GameSettingsChanged = 2,
  NetworkInterfacesChanged = 4,
  RegionPingUpdate = 5,
};

// Starts and follows the ping runs of the network map: the first, complete run after login and
// every later run a choice of the user asks for. Turns a run's progress into a percentage and a
// status text, offers another ping protocol when the service's rate limit stops a run, and tells
// the program when a run is over. GUI thread only, but for the record of the analysed continents,
// which the network maps read from any thread.
class NetworkMapController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString status READ status NOTIFY statusChanged)
  Q_PROPERTY(int progress READ progress NOTIFY progressChanged)

 public:
  // How often one request may run in all: the first run and three protocol changes.
  static constexpr uint64_t kMaxAttempts = 4;

  explicit NetworkMapController(RoutingEnvironment& environment, QObject* parent = nullptr);
  ~NetworkMapController() override;

  // The OR of the continent flags analysed so far, shared with the network maps that read it
  // from any thread (the record outlives the controller while a map holds it).
  using AnalyzedContinents = std::shared_ptr<const std::atomic<uint8_t>>;
  AnalyzedContinents analyzed_continents_record() const { return analyzed_continents_; }

  RoutingEnvironment& environment() const { return environment_; }
  const QString& status() const { return status_; }
  int progress() const { return progress_; }

  // Hands the login's data to the program, which creates the network map and loads the games;
  // the first run starts once they are loaded (`schedule_after_login`).
  Q_INVOKABLE bool startNetworkMap(bool quick, QSharedPointer<InitialData> initial_data);
  Q_INVOKABLE bool isNetworkMapStarted() const;

  // Asks for a run; callers pass attempt 1, retries after a rate limit the next attempt. Returns
  // the run's number, which its `runCompleted` names (runs overlap: the next completion need not
  // be this run's), or 0 when no run could start.
  uint64_t schedule_ping_for_explicit_optimization(RoutesOptimizationReason reason,
                                                   libvelquor::Continents continents,
                                                   uint64_t attempt);
  // The number the next run asked for will have (a run can end inside its schedule call, when its
  // pings cannot start: a caller that follows it takes the number first).
  uint64_t next_run_number() const { return scheduled_runs_ + 1; }
  // While runCompleted of an unsuccessful run is delivered: why it failed, in words for the
  // user; empty for a successful one.
  const QString& run_failure() const { return run_failure_; }
  // A run for the continents of the game's choice (all continents without smart optimisation).
  uint64_t schedule_ping_for_app(RoutesOptimizationReason reason, App* app);
  // Measures the routes on `continents` that have no ping yet for a page that shows estimates
  // from them, behind the window: no network-map pass (no cover, progress or completion
  // signals), but the continents it analyses count as analysed, as a pass's do. The task, a
  // child of `owner`, reports its end with `done`; null when it could not start.
  PingTask* start_background_measurement(libvelquor::Continents continents, QObject* owner);

  // OR of the continent flags of every analysed route since construction; never cleared.
  uint8_t analyzed_continents() const { return analyzed_continents_->load(); }
  // North America, South America, Europe, Asia and Africa have all been analysed; Oceania may or
  // may not have been too.
  bool all_continents_analyzed() const;
  bool initial_map_pending() const { return initial_map_pending_; }
  // How many runs have ended, with or without success (also those with nothing to ping); a route
  // answer computed before the last end is out of date.
  uint64_t completed_runs() const { return completed_runs_; }
  // The continent flags the runs under way measure (every continent for a run of all); 0 while
  // none runs.
  uint8_t continents_in_measurement() const;

 public slots:
  // The games of the login are loaded: the first run after login.
  void schedule_after_login();

 signals:
  void statusChanged(QString value);
  void progressChanged(int value);
  void continentDefined(VELQUOR_CONTINENT continent);
  void networkMapStarted();
  void networkMapCompleted(bool success);
  // The same end, naming the run (as its schedule call returned); sent right after
  // networkMapCompleted.
  void runCompleted(quint64 run, bool success);
  void rateLimitError();

 protected:
  void add_analyzed_continents(uint8_t continents) { analyzed_continents_->fetch_or(continents); }

 private:
  // Progress of one run; runs that overlap keep their own.
  struct Run {
    QPointer<PingTask> task;
    uint64_t number = 0;
    uint8_t continents = 0;
    int routes_in_round = 0;
    int rounds_done = 0;
    int total_routes = 0;
    int total_experiments = 0;
    int routes_analyzed = 0;
  };

  Run* find_run(PingTask* task);
  void show_run(const Run& run);
  void on_ranges_defined(PingTask* task, int total_routes, int total_experiments);
  void on_route_analyzed(PingTask* task, VELQUOR_CONTINENT continent);
  void on_ping_limit_reached(RoutesOptimizationReason reason, libvelquor::Continents continents,
                             uint64_t attempt);
  void complete(uint64_t run, bool success, const QString& failure = {});
  void set_status(const QString& value);
  void set_progress(int value);
  bool smart_optimization() const;

  const std::shared_ptr<std::atomic<uint8_t>> analyzed_continents_ =
      std::make_shared<std::atomic<uint8_t>>(0);

  RoutingEnvironment& environment_;
  std::vector<Run> runs_;  // in start order; the newest is shown
  bool initial_map_pending_ = false;
  uint64_t completed_runs_ = 0;
  uint64_t scheduled_runs_ = 0;
  QString run_failure_;
  bool quick_ = false;
  QString status_;
  int progress_ = 0;
};

Q_DECLARE_METATYPE(QSharedPointer<InitialData>)
