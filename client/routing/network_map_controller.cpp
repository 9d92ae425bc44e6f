#include "client/routing/network_map_controller.h"

#include <algorithm>
#include <memory>

#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/host/invoke_on_main_thread.h"
#include "client/log/log.h"
#include "client/routing/ping_protocols.h"
#include "client/routing/ping_task.h"
#include "client/routing/routing_environment.h"
#include "client/settings/disk_storage.h"
#include "client/ui/dialog_callback.h"
#include "client/ui/error_interface.h"
#include "libvelquor/network_map/ping_protocols.h"

namespace {

// North America, South America, Europe, Asia and Africa.
constexpr uint8_t kFiveContinents = 1 | 2 | 4 | 8 | 16;
constexpr uint8_t kAllContinents = kFiveContinents | 32;

libvelquor::Continents unite(libvelquor::Continents a, const libvelquor::Continents& b) {
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = a[i] || b[i];
  return a;
}

bool is_empty(const libvelquor::Continents& continents) {
  return std::none_of(continents.begin(), continents.end(), [](bool set) { return set; });
}

// A yes/no question through the dialog channel: Yes is the left button; No, and a close without
// an answer (also a question the full queue discards), is `on_no`.
void ask_question(ErrorInterface* errors, QObject* context, const QString& title,
                  const QString& message, const QString& details, std::function<void()> on_yes,
                  std::function<void()> on_no) {
  const QString text = message + QStringLiteral("\n\n") + details;
  log_info_format(make_log_format("Question: [%1%] %2%") % title.toStdString() %
                  text.toStdString());
  if (!errors) {
    on_no();
    return;
  }
  DialogCallback* callback =
      errors->showDialog(QStringLiteral("ping-rate-limited"), title, text, kDialogSeverityWarning,
                         QObject::tr("Yes"), QObject::tr("No"), true);
  auto answered = std::make_shared<bool>(false);
  QObject::connect(callback, &DialogCallback::leftButtonClicked, context, [answered, on_yes] {
    if (std::exchange(*answered, true)) return;
    on_yes();
  });
  QObject::connect(callback, &DialogCallback::rightButtonClicked, context, [answered, on_no] {
    if (std::exchange(*answered, true)) return;
    on_no();
  });
  QObject::connect(callback, &DialogCallback::dismissed, context, [answered, on_no] {
    if (std::exchange(*answered, true)) return;
    on_no();
  });
}

}  // namespace

NetworkMapController::NetworkMapController(RoutingEnvironment& environment, QObject* parent)
    : QObject(parent), environment_(environment) {
  qRegisterMetaType<QSharedPointer<InitialData>>();
}

NetworkMapController::~NetworkMapController() = default;

bool NetworkMapController::all_continents_analyzed() const {
  return (analyzed_continents() & kFiveContinents) == kFiveContinents;
}

uint8_t NetworkMapController::continents_in_measurement() const {
  uint8_t continents = 0;
  for (const Run& run : runs_) continents |= run.continents;
  return continents;
}

bool NetworkMapController::smart_optimization() const {
  DiskStorage* storage = environment_.storage();
  return storage ? storage->routes.smart_optimization2.value() : true;
}

bool NetworkMapController::startNetworkMap(bool quick, QSharedPointer<InitialData> initial_data) {
  (void)quick;  // every run pings in full
  if (isNetworkMapStarted()) {
    log_error("Network map already started");
    return false;
  }
  if (!environment_.start_network_map(initial_data)) return false;
  quick_ = false;
  set_status(QStringLiteral("Initialization"));
  initial_map_pending_ = true;
  return true;
}

bool NetworkMapController::isNetworkMapStarted() const {
  return environment_.network_map() != nullptr;
}

void NetworkMapController::schedule_after_login() {
  schedule_ping_for_explicit_optimization(RoutesOptimizationReason::AfterLogin, {}, 1);
}

uint64_t NetworkMapController::schedule_ping_for_app(RoutesOptimizationReason reason, App* app) {
  libvelquor::Continents continents{};
  if (app && smart_optimization()) continents = app->selected_fs_continents();
  return schedule_ping_for_explicit_optimization(reason, continents, 1);
}

PingTask* NetworkMapController::start_background_measurement(libvelquor::Continents continents,
                                                             QObject* owner) {
  auto host = environment_.client_base();
  if (!host) return nullptr;
  auto* task = new PingTask(host, quick_, false, environment_, owner);
  task->set_continents(continents);
  task->set_ping_only_unmeasured_routes(true);
  connect(task, &PingTask::route_analyzed, this,
          [this](VELQUOR_CONTINENT continent) { add_analyzed_continents(continent); });
  connect(task, &PingTask::done, task, &QObject::deleteLater);
  if (!task->start()) return nullptr;
  return task;
}

uint64_t NetworkMapController::schedule_ping_for_explicit_optimization(
    RoutesOptimizationReason reason, libvelquor::Continents continents, uint64_t attempt) {
  auto host = environment_.client_base();
  libvelquor::Continents to_ping{};
  if (smart_optimization()) {
    const int code = static_cast<int>(reason);
    if ((code & ~4) == 0) {
      AppsRegistry* registry = environment_.apps_registry();
      if (!registry) return 0;
      to_ping = continents;
      for (const auto& [id, app] : registry->apps()) {
        if (app->is_enabled()) to_ping = unite(to_ping, app->selected_fs_continents());
      }
    } else {
      to_ping = continents;
    }
    if (is_empty(to_ping)) {
      log_debug("NetworkMap: nothing to ping");
      const uint64_t number = ++scheduled_runs_;
      emit networkMapStarted();
      invoke_on_main_thread(this, [this, number] { complete(number, true); });
      return number;
    }
  }

  auto* task = new PingTask(host, quick_, true, environment_, this);
  task->set_ping_only_unmeasured_routes(reason == RoutesOptimizationReason::GameSettingsChanged &&
                                        attempt == 1);
  task->set_continents(to_ping);
  uint8_t flags = 0;
  for (std::size_t i = 0; i < to_ping.size(); ++i) {
    if (to_ping[i]) flags |= static_cast<uint8_t>(1u << i);
  }
  // No continent named: the run measures them all.
  const uint64_t number = ++scheduled_runs_;
  runs_.push_back(Run{task, number, flags != 0 ? flags : kAllContinents});
  connect(task, &PingTask::ranges_defined, this, [this, task](int routes, int experiments) {
    on_ranges_defined(task, routes, experiments);
  });
  connect(task, &PingTask::continent_defined, this, &NetworkMapController::continentDefined);
  connect(task, &PingTask::route_analyzed, this,
          [this, task](VELQUOR_CONTINENT continent) { on_route_analyzed(task, continent); });
  connect(task, &PingTask::ping_limit_reached, this, [this, reason, continents, attempt] {
    on_ping_limit_reached(reason, continents, attempt);
  });
  connect(task, &PingTask::done, this, [this, task, number](bool success) {
    log_debug("NetworkMap: ping for explicit routes optimization is done");
    std::erase_if(runs_, [task](const Run& run) { return run.task == task; });
    task->deleteLater();
    complete(number, success, success ? QString() : task->failure());
  });
  emit networkMapStarted();
  if (!task->start()) log_error("Cannot start ping task");
  log_debug("NetworkMap started");
  return number;
}

NetworkMapController::Run* NetworkMapController::find_run(PingTask* task) {
  for (Run& run : runs_) {
    if (run.task == task) return &run;
  }
  return nullptr;
}

void NetworkMapController::on_ranges_defined(PingTask* task, int total_routes,
                                             int total_experiments) {
  Run* run = find_run(task);
  if (!run) return;
  run->routes_in_round = 0;
  run->rounds_done = 0;
  run->routes_analyzed = 0;
  run->total_routes = total_routes;
  run->total_experiments = total_experiments;
  log_debug_format(make_log_format("NetworkMap ranges defined: %1% x %2%") % total_routes %
                   total_experiments);
  if (run == &runs_.back()) show_run(*run);
}

void NetworkMapController::on_route_analyzed(PingTask* task, VELQUOR_CONTINENT continent) {
  add_analyzed_continents(continent);
  Run* run = find_run(task);
  if (!run) return;
  run->routes_in_round += 1;
  if (run->routes_in_round >= run->total_routes) {
    run->rounds_done += 1;
    run->routes_in_round = 0;
  }
  run->routes_analyzed += 1;
  if (run == &runs_.back()) show_run(*run);
}

void NetworkMapController::show_run(const Run& run) {
  const int64_t total = int64_t{run.total_routes} * run.total_experiments;
  // Without a range (none defined yet, or an empty one) there is no share to show.
  const int percentage =
      total > 0
          ? static_cast<int>(std::min<int64_t>(100, run.routes_analyzed * int64_t{100} / total))
          : 0;
  set_progress(percentage);
  set_status(QStringLiteral("%1 / %2  %3  %4 / %5)")
                 .arg(std::min(run.total_experiments, run.rounds_done + 1))
                 .arg(run.total_experiments)
                 .arg(tr("(Routes:"))
                 .arg(run.routes_in_round)
                 .arg(run.total_routes));
}

void NetworkMapController::on_ping_limit_reached(RoutesOptimizationReason reason,
                                                 libvelquor::Continents continents,
                                                 uint64_t attempt) {
  log_debug_format(make_log_format("NetworkMap error - attemp %1%") % attempt);
  if (attempt >= kMaxAttempts) {
    emit rateLimitError();
    return;
  }
  const uint32_t current = effective_upper_ping_protocol();
  const uint32_t next = next_upper_ping_protocol(current);
  if (next == 0) {
    log_warning("Next ping protocol is not defined");
    return;
  }
  ask_question(
      environment_.errors(), this, QStringLiteral("Rate Limit"),
      tr("Could not discover network by using %1 because your ISP limits number of request.")
          .arg(upper_ping_protocol_display_name(current)),
      tr("Change the method to %1 and try again?").arg(upper_ping_protocol_display_name(next)),
      [this, next, reason, continents, attempt] {
        if (DiskStorage* storage = environment_.storage()) {
          storage->routes.upper_ping_protocols.set_value(upper_ping_protocol_to_string(next));
        }
        libvelquor::UpperPingProtocols::m_user_protocols.exchange(
            static_cast<libvelquor::UpperPingProtocols::Code>(next));
        schedule_ping_for_explicit_optimization(reason, continents, attempt + 1);
      },
      [this] { emit rateLimitError(); });
}

void NetworkMapController::complete(uint64_t run, bool success, const QString& failure) {
  run_failure_ = failure;
  log_debug_format(make_log_format("NetworkMap completed: success = %1%") % (success ? 1 : 0));
  ++completed_runs_;
  if (initial_map_pending_) {
    initial_map_pending_ = false;
    environment_.initial_network_map_done();
  }
  environment_.disable_apps_with_unavailable_fs();
  emit networkMapCompleted(success);
  emit runCompleted(run, success);
}

void NetworkMapController::set_status(const QString& value) {
  if (status_ == value) return;
  status_ = value;
  emit statusChanged(status_);
}

void NetworkMapController::set_progress(int value) {
  if (progress_ == value) return;
  progress_ = value;
  emit progressChanged(progress_);
}
