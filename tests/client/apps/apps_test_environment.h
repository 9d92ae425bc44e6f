#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/apps/app_environment.h"
#include "client/apps/session_summary.h"
#include "client/netbase/domain_name_registry.h"
#include "client/netmap/network_map_view.h"
#include "client/netmap/optimized_ping_params.h"
#include "libvelquor/api/api.h"

// A client network map held in memory: final servers by id, and the routes and pings that the
// routing library would answer, as a test sets them.
class FakeNetworkMap : public NetworkMapView {
 public:
  std::shared_ptr<FinalServer> add_fs(int32_t id, uint8_t continent, std::string alias = {},
                                      std::string group = {}, bool ipv6 = false) {
    auto fs = std::make_shared<FinalServer>();
    fs->id = libvelquor::FinalServerID(id);
    fs->name = QStringLiteral("FS %1").arg(id);
    fs->alias = std::move(alias);
    fs->group_alias = std::move(group);
    fs->country_code = "DE";
    fs->continent = continent;
    fs->can_proxify_ipv6 = ipv6;
    order_.push_back(fs);
    final_servers_[fs->id] = fs;
    return fs;
  }

  std::shared_ptr<FinalServer> find_fs(libvelquor::FinalServerID id) const override {
    const auto it = final_servers_.find(id);
    return it == final_servers_.end() ? nullptr : it->second;
  }
  std::shared_ptr<FinalServer> find_fs_by_alias(std::string_view alias) const override {
    for (const auto& fs : order_) {
      if (fs->alias == alias) return fs;
    }
    return nullptr;
  }
  std::shared_ptr<BridgeServer> find_bs(libvelquor::BridgeServerID) const override { return {}; }
  void for_each_fs(
      const std::function<bool(const std::shared_ptr<FinalServer>&)>& visitor) const override {
    for (const auto& fs : order_) {
      if (!visitor(fs)) return;
    }
  }
  RoutesByInterface get_best_routes(libvelquor::FinalServerID fs, libvelquor::Port, bool, bool,
                                    uint64_t, const RouteTarget&) const override {
    ++route_queries;
    RoutesByInterface routes;
    {
      // A held map has read its routes and keeps the answer waiting, as a busy routing library
      // would.
      std::unique_lock lock(hold_mutex_);
      const auto it = routes_per_fs.find(fs.value());
      if (it != routes_per_fs.end()) routes[libvelquor::NetworkInterfaceID(1)].resize(it->second);
      ++waiting_route_queries;
      released_.wait(lock, [this] { return !held_; });
      --waiting_route_queries;
    }
    return routes;
  }
  std::optional<libvelquor::Ping> find_best_ping_to_fs(const OptimizedPingParams&,
                                                       libvelquor::FinalServerID fs,
                                                       libvelquor::Port) const override {
    ++ping_queries;
    const auto it = pings.find(fs.value());
    if (it == pings.end()) return std::nullopt;
    return it->second;
  }

  void hold_route_queries() {
    std::lock_guard lock(hold_mutex_);
    held_ = true;
  }
  void release_route_queries() {
    {
      std::lock_guard lock(hold_mutex_);
      held_ = false;
    }
    released_.notify_all();
  }

  std::map<int32_t, std::size_t> routes_per_fs;  // routes on one interface per final server
  std::map<int32_t, libvelquor::Ping> pings;
  // Route questions may come from pool threads.
  mutable std::atomic<int> route_queries{0};
  mutable std::atomic<int> waiting_route_queries{0};
  mutable int ping_queries = 0;

 private:
  mutable std::mutex hold_mutex_;
  mutable std::condition_variable released_;
  bool held_ = false;
  std::vector<std::shared_ptr<FinalServer>> order_;
  std::unordered_map<libvelquor::FinalServerID, std::shared_ptr<FinalServer>> final_servers_;
};

// The domain-name tracker as apps see it: names are registered and resolved in memory.
class FakeDomainNames : public DomainNameRegistry {
 public:
  std::shared_ptr<domain_name_server::SniffedRecord> add_domain_name(
      const std::string& name) override {
    std::lock_guard lock(mutex_);
    if (name.find('*') != std::string::npos && name.rfind("*.", 0) != 0) return nullptr;
    auto& record = sniffed[name];
    if (!record) record = std::make_shared<domain_name_server::SniffedRecord>();
    return record;
  }
  std::shared_ptr<domain_name_server::SimpleRecord> resolve_domain_name(
      const std::string& name) override {
    std::lock_guard lock(mutex_);
    auto record = std::make_shared<domain_name_server::SimpleRecord>(name);
    resolved.push_back(record);
    return record;
  }

  std::map<std::string, std::shared_ptr<domain_name_server::SniffedRecord>> sniffed;
  std::vector<std::shared_ptr<domain_name_server::SimpleRecord>> resolved;

 private:
  std::mutex mutex_;
};

// The running program as apps see it, with every answer under the test's control.
class TestEnvironment : public AppEnvironment {
 public:
  std::shared_ptr<const NetworkMapView> network_map() const override { return map; }
  std::optional<uint8_t> analyzed_continents() const override { return analyzed; }
  MapMeasurements map_measurements() const override { return measurements; }
  void after_next_map_measurement(QObject* context, std::function<void()> then) override {
    after_measurement.emplace_back(context, std::move(then));
  }
  // A ping run of `continents` starts, or the runs end: the count moves on and those waiting hear.
  void start_measurement(uint8_t continents) { measurements.running = continents; }
  void end_measurement() {
    measurements.running = 0;
    ++measurements.completed;
    for (auto& [context, then] : std::exchange(after_measurement, {})) {
      if (context) then();
    }
  }
  void schedule_explicit_optimization_ping() override { ++optimization_pings; }
  std::optional<bool> login_redirected(libvelquor::AppID) const override { return redirected; }
  std::shared_ptr<libvelquor::BackgroundPingSmartOptimizationFilter> background_ping_filter()
      const override {
    return filter;
  }
  std::shared_ptr<DomainNameRegistry> domain_names() const override { return names; }
  void flush_dns_cache(QObject*, std::function<void()> then) override {
    ++dns_flushes;
    if (hold_dns_flushes) {
      held_dns_flushes.push_back(std::move(then));
    } else {
      then();
    }
  }
  AppsRegistry* apps_registry() const override { return registry; }
  void session_summary_ready(const SessionSummary& summary) override {
    summaries.push_back(summary);
  }
  void app_session_ended(App&, int64_t seconds) override { ended_sessions.push_back(seconds); }
  void show_error_dialog(const QString&, const QString& title, const QString& message) override {
    dialogs.push_back(title + " | " + message);
  }
  bool verify_rules_from_ws() const override { return verify_rules; }
  QString proxify_tools() const override { return tools_fs; }
  bool loading_interrupted() const override { return interrupt_after-- == 0; }
  std::chrono::milliseconds session_pause_timeout() const override { return pause_timeout; }
  std::chrono::steady_clock::time_point now() const override { return clock; }

  std::shared_ptr<FakeNetworkMap> map;
  std::optional<uint8_t> analyzed;
  MapMeasurements measurements;
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> after_measurement;
  std::optional<bool> redirected;
  std::shared_ptr<libvelquor::BackgroundPingSmartOptimizationFilter> filter;
  std::shared_ptr<FakeDomainNames> names;
  AppsRegistry* registry = nullptr;
  bool verify_rules = false;
  QString tools_fs;
  mutable int interrupt_after = -1;  // loading_interrupted() answers true on this call
  std::chrono::milliseconds pause_timeout{20000};
  std::chrono::steady_clock::time_point clock{std::chrono::hours(1)};

  int optimization_pings = 0;
  int dns_flushes = 0;
  // While set, a flush's end waits until the case runs its `then` from held_dns_flushes.
  bool hold_dns_flushes = false;
  std::vector<std::function<void()>> held_dns_flushes;
  std::vector<SessionSummary> summaries;
  std::vector<int64_t> ended_sessions;
  std::vector<QString> dialogs;
};
