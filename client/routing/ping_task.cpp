#include "client/routing/ping_task.h"

#include <QCoreApplication>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "client/host/client_base.h"
#include "client/host/invoke_on_main_thread.h"
#include "client/log/log.h"
#include "client/routing/ping_protocols.h"
#include "client/routing/ping_rule_monitor.h"
#include "client/routing/routing_environment.h"
#include "client/routing/user_ping_report.h"
#include "client/settings/disk_storage.h"
#include "libvelquor/api/api.h"
#include "libvelquor/api/error_codes.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/network_map/ping_session.h"

std::optional<PingRunSize> ping_run_size(uint32_t protocol, const QVariant& accuracy,
                                         std::optional<int32_t> rule_threads_min,
                                         std::optional<int32_t> rule_threads_max,
                                         bool single_icmp_experiment) {
  PingRunSize size;
  bool converted = false;
  const int a = accuracy.toInt(&converted);
  if (converted) {
    int min = 0;
    int max = 0;
    if (rule_threads_min && rule_threads_max) {
      min = *rule_threads_min;
      max = *rule_threads_max;
    } else if (protocol == 1) {
      min = 30;
      max = 60;
    } else if (protocol == 2 || protocol == 4) {
      min = 20;
      max = 60;
    } else if (protocol == 3) {
      min = 10;
      max = 20;
    } else {
      log_error("Cannot compute streams number because protocol is undefined");
      return std::nullopt;
    }
    const int64_t threads = int64_t{max} - (int64_t{max} - min) * a / 100;
    // Within what the library runs, whatever range it was given.
    constexpr auto kMaxThreads = static_cast<int64_t>(libvelquor::PingRoutesOptions::kMaxThreads);
    size.threads = static_cast<std::size_t>(
        std::clamp<int64_t>(threads, std::clamp<int64_t>(std::min(min, max), 0, kMaxThreads),
                            std::clamp<int64_t>(max, 0, kMaxThreads)));
  }
  if (protocol == 2 || protocol == 3 || protocol == 4) {
    size.experiments = 1;
    size.pings_per_connection = 3;
  } else {
    size.experiments = single_icmp_experiment ? 1 : 3;
  }
  return size;
}

// What the library's callbacks reach through their user data. It lives until the library reports
// the end of the run; the task itself is only looked at on the GUI thread.
struct PingTask::Link {
  QPointer<PingTask> task;
  std::shared_ptr<UserPingReport::Samples> samples;
  std::shared_ptr<Link> self;

  // Runs `fn` on the GUI thread with the task, unless the task is gone by then.
  template <typename Fn>
  void deliver(Fn fn) {
    invoke_on_main_thread(QCoreApplication::instance(), [keep = self, fn = std::move(fn)] {
      if (PingTask* t = keep->task.data()) fn(*t);
    });
  }
};

PingTask::PingTask(std::shared_ptr<ClientBase> host, bool single_icmp_experiment, bool send_report,
                   RoutingEnvironment& environment, QObject* parent)
    : QObject(parent),
      host_(std::move(host)),
      environment_(environment),
      report_(new UserPingReport(this)),
      single_icmp_experiment_(single_icmp_experiment),
      send_report_(send_report) {
  report_->currentService = [environment = &environment_] { return environment->event_service(); };
}

PingTask::~PingTask() = default;

void PingTask::fail(const QString& why) {
  failure_ = why;
  emit done(false);
}

QString PingTask::not_ready() const {
  return tr("The routing library is not ready to measure routes.");
}

bool PingTask::start() {
  report_->start_time = std::chrono::steady_clock::now();
  if (!report_->finalization_begun()) {
    report_->json.insert("smart_optimization", std::any_of(continents_.begin(), continents_.end(),
                                                           [](bool set) { return set; }));
  }
  const PingRuleMonitor* monitor = environment_.ping_rule_monitor();
  if (!monitor) {
    log_error("Remote rule updater is not created");
    fail(not_ready());
    return false;
  }
  libvelquor::PingRoutesOptions options;
  options.use_measured_pings = ping_only_unmeasured_;
  options.continents = continents_;
  if (monitor->rate_limit() && *monitor->rate_limit() >= 0) {
    options.rate_limit_threshold = static_cast<std::size_t>(*monitor->rate_limit());
  }
  const uint32_t protocol = effective_upper_ping_protocol();
  DiskStorage* storage = environment_.storage();
  const QVariant accuracy =
      storage ? storage->routes.optimization_accuracy.variant_value() : QVariant(100);
  const auto size = ping_run_size(protocol, accuracy, monitor->threads_min(),
                                  monitor->threads_max(), single_icmp_experiment_);
  if (!size) {
    fail(not_ready());
    return false;
  }
  options.threads = size->threads;
  options.experiments = size->experiments;
  options.pings_per_connection = size->pings_per_connection;
  if (!host_ || host_->is_stopping()) {
    log_error("Posted function failed");
    fail(not_ready());
    return false;
  }

  auto link = std::make_shared<Link>();
  link->task = this;
  link->samples = report_->samples();
  link->self = link;
  options.user_data.pointer = link.get();
  options.on_continents_defined = &PingTask::on_continents_defined;
  options.on_ranges_defined = &PingTask::on_ranges_defined;
  options.on_ping_measured = &PingTask::on_ping_measured;
  options.on_route_analyzed = &PingTask::on_route_analyzed;
  options.on_ping_limit_reached = &PingTask::on_ping_limit_reached;
  options.on_done = &PingTask::on_done;

  // Set up on the I/O thread without blocking this one; the outcome comes back as a call on the
  // GUI thread. A host that stops first drops the function, and one that throws is left
  // unfinished (the I/O thread logs the exception and goes on): either way the outcome, which
  // counts as run only at the function's end, reports the failure.
  struct Outcome {
    std::shared_ptr<Link> link;
    bool ran = false;
    ~Outcome() {
      if (ran) return;
      link->self.reset();
      invoke_on_main_thread(QCoreApplication::instance(), [task = link->task] {
        if (!task) return;
        log_error("Posted function failed");
        task->fail(task->not_ready());
      });
    }
  };
  auto outcome = std::make_shared<Outcome>();
  outcome->link = link;
  host_->post([host = host_, outcome, options, bridges = std::move(bridges_)]() mutable {
    const auto& link = outcome->link;
    auto map = host->api->get_nullable_network_map();
    QString why;
    if (!map) {
      log_error("Pointer to the network map is undefined");
    } else {
      options.bridge_ids = bridges.data();
      options.bridge_count = bridges.size();
      const libvelquor::Error error = map->ping_routes(options);
      if (!error) {
        log_debug("NetworkMap task started");
        outcome->ran = true;
        return;
      }
      log_error(fmt::format("Cannot start network map update task: {}", error.view()));
      why = QString::fromUtf8(error.view().data(), static_cast<qsizetype>(error.view().size()));
    }
    outcome->ran = true;
    link->deliver([why](PingTask& task) { task.fail(why.isEmpty() ? task.not_ready() : why); });
    link->self.reset();
  });
  started_ = true;
  return true;
}

void PingTask::on_continents_defined(VELQUOR_CONTINENT continents, VELQUOR_USER_DATA user_data) {
  try {
    static_cast<Link*>(user_data.pointer)->deliver([continents](PingTask& task) {
      emit task.continent_defined(continents);
    });
  } catch (const std::exception& e) {
    log_error(std::string("Cannot handle defined continents: ") + e.what());
  }
}

void PingTask::on_ranges_defined(std::size_t routes, std::size_t experiments, std::size_t threads,
                                 VELQUOR_USER_DATA user_data) {
  try {
    static_cast<Link*>(user_data.pointer)->deliver([=](PingTask& task) {
      task.handle_ranges(routes, experiments, threads);
    });
  } catch (const std::exception& e) {
    log_error(std::string("Cannot handle defined ranges: ") + e.what());
  }
}

void PingTask::on_ping_measured(libvelquor::BridgeServerID bridge, int protocol, uint8_t ip_version,
                                libvelquor::Ping rtt, VELQUOR_USER_DATA user_data) {
  try {
    static_cast<Link*>(user_data.pointer)
        ->samples->add_ping(static_cast<uint32_t>(bridge.value()), static_cast<uint32_t>(protocol),
                            ip_version, rtt);
  } catch (const std::exception& e) {
    log_error(std::string("Cannot handle measured ping: ") + e.what());
  }
}

void PingTask::on_route_analyzed(VELQUOR_CONTINENT continent, VELQUOR_USER_DATA user_data) {
  try {
    static_cast<Link*>(user_data.pointer)->deliver([continent](PingTask& task) {
      emit task.route_analyzed(continent);
    });
  } catch (const std::exception& e) {
    log_error(std::string("Cannot handle analyzed route: ") + e.what());
  }
}

void PingTask::on_ping_limit_reached(VELQUOR_USER_DATA user_data) {
  try {
    static_cast<Link*>(user_data.pointer)->deliver([](PingTask& task) {
      task.limit_reached_ = true;
      emit task.ping_limit_reached();
    });
  } catch (const std::exception& e) {
    log_error(std::string("Cannot handle detected ping limit: ") + e.what());
  }
}

void PingTask::on_done(int error,
                       const libvelquor::VELQUOR_PING_RATE_LIMIT_DETECTOR_STATISTIC* stats,
                       VELQUOR_USER_DATA user_data) {
  auto* link = static_cast<Link*>(user_data.pointer);
  try {
    std::optional<std::pair<uint64_t, uint64_t>> attempts;
    std::optional<uint64_t> limit_at;
    if (stats) {
      attempts.emplace(stats->total_experiments, stats->successful_experiments);
      if (stats->rate_limit_detected) limit_at = stats->limit_at;
    }
    link->deliver([=](PingTask& task) { task.handle_done(error, attempts, limit_at); });
  } catch (const std::exception& e) {
    log_error(std::string("Cannot handle completed task: ") + e.what());
  }
  // The last callback of the run: the link may go once the queued calls hold their own share.
  link->self.reset();
}

void PingTask::handle_ranges(std::size_t routes, std::size_t experiments, std::size_t threads) {
  if (!report_->finalization_begun()) {
    report_->json.insert("threads", static_cast<qint64>(threads));
    report_->json.insert("pings_per_bridge", static_cast<qint64>(experiments));
  }
  emit ranges_defined(static_cast<int>(routes), static_cast<int>(experiments));
}

void PingTask::handle_done(int error, std::optional<std::pair<uint64_t, uint64_t>> attempts,
                           std::optional<uint64_t> limit_at) {
  log_debug("NetworkMap task done");
  if (error != 0) {
    log_error(std::string("Task to update network map completed with error: ") +
              velquor_error_to_string(error));
  }
  QPointer<PingTask> self(this);
  none_answered_ = error == 0 && attempts && attempts->first > 0 && attempts->second == 0;
  if (error != 0) {
    failure_ = QString::fromUtf8(velquor_error_to_string(error));
  } else if (limit_reached_) {
    failure_ = tr("Your network limits the number of pings.");
  }
  emit done(error == 0 && !limit_reached_);
  if (!self || !send_report_ || !report_->has_pings()) return;
  if (!report_->finalization_begun() && attempts && attempts->first != 0) {
    report_->json.insert("ping_attempts__total", static_cast<qint64>(attempts->first));
    report_->json.insert("ping_attempts__success", static_cast<qint64>(attempts->second));
    if (limit_at) report_->json.insert("ratelimit_at", static_cast<qint64>(*limit_at));
  }
  EventService* service = environment_.event_service();
  if (!service) {
    log_error("Cannot send the report because event service is not defined");
    return;
  }
  UserPingReport* report = report_;
  connect(report, &UserPingReport::finished, report, &QObject::deleteLater);
  // The report outlives the task until it has been sent.
  report->setParent(QCoreApplication::instance());
  report_ = new UserPingReport(this);
  report_->currentService = report->currentService;
  report->finalize_and_send(service);
}
