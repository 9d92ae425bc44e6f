#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "client/platform/network_tables.h"
#include "client/platform/sim/sim_answers.h"

// Network tables as a test sets them. Metric changes are recorded, not applied to the machine;
// a test may refuse them. The routes, metrics and changes may be read and changed from a worker
// while the test's thread sets them.
class SimNetworkTables : public NetworkTables, public SimAnsweredLater {
 public:
  struct MetricChange {
    int index = 0;
    int metric = 0;
  };

  using NetworkTables::NetworkTables;

  std::vector<SystemInterface> interfaces() const override { return interfaces_; }
  bool routes(std::vector<SystemRoute>& out, QString& error) const override {
    std::lock_guard lock(mutex_);
    if (!routesError_.isEmpty()) {
      error = routesError_;
      return false;
    }
    out = routes_;
    return true;
  }
  bool interfaceMetrics(QHash<int, int>& out, QString& error) const override {
    std::lock_guard lock(mutex_);
    if (!metricsError_.isEmpty()) {
      error = metricsError_;
      return false;
    }
    out = metrics_;
    return true;
  }
  QString deviceName(const QString& interfaceName) const override {
    return devices_.value(interfaceName);
  }
  QHash<int, InterfaceInternet> internetReport() const override { return report_; }
  bool watchChanges() override {
    watching_ = true;
    return true;
  }
  void unwatchChanges() override { watching_ = false; }
  bool isWatching() const override { return watching_; }
  bool setMetricNow(int index, int metric, QString& error) override {
    wait_for_turn("SimNetworkTables::setMetricNow", Guard::checked_by_interface);
    std::unique_lock lock(mutex_);
    if (!hold_.isEmpty()) {
      const QString what = hold_;
      const std::uint64_t callOffs = callOffs_;
      lock.unlock();
      emit authorisationWaiting(what);
      lock.lock();
      released_.wait(lock, [&] { return hold_.isEmpty() || callOffs_ != callOffs; });
      if (callOffs_ != callOffs) {
        error = QStringLiteral("the wait for the helper's start was called off");
        return false;
      }
    }
    metricChanges_.push_back({index, metric});
    if (!refuseMetric_.isEmpty() && (refuseMetricIndex_ == 0 || refuseMetricIndex_ == index)) {
      error = refuseMetric_;
      return false;
    }
    if (!before_.contains(index) && metrics_.contains(index)) {
      before_.insert(index, metrics_.value(index));
    }
    metrics_.insert(index, metric);
    return true;
  }
  bool restoreMetricNow(int index, int metric, QString& error) override {
    {
      std::lock_guard lock(mutex_);
      if (!refuseRestore_.isEmpty()) {
        error = refuseRestore_;
        return false;
      }
    }
    return setMetricNow(index, metric, error);
  }
  // The metric an interface had before its first change, recorded as a change of its own.
  // An order of another run, unknown to these tables, stays where the interface still has its
  // metric.
  bool giveBackMetricsNow(int index, int orderMetric, QString& error) override {
    wait_for_turn("SimNetworkTables::giveBackMetricsNow", Guard::checked_by_interface);
    std::lock_guard lock(mutex_);
    if (!refuseMetric_.isEmpty() && (refuseMetricIndex_ == 0 || refuseMetricIndex_ == index)) {
      error = refuseMetric_;
      return false;
    }
    const auto found = before_.find(index);
    if (found == before_.end()) {
      if (orderMetric <= 0 || metrics_.value(index) != orderMetric) return true;
      error = QStringLiteral("its default routes keep metric %1, which an earlier run gave them")
                  .arg(orderMetric);
      return false;
    }
    metricChanges_.push_back({index, found.value()});
    metrics_.insert(index, found.value());
    before_.erase(found);
    return true;
  }

  // The test's side. Each setter changes the tables without a signal; `announce` signals.
  void setInterfaces(std::vector<SystemInterface> list) { interfaces_ = std::move(list); }
  void setRoutes(std::vector<SystemRoute> list) {
    std::lock_guard lock(mutex_);
    routes_ = std::move(list);
  }
  void setRoutesError(QString error) {
    std::lock_guard lock(mutex_);
    routesError_ = std::move(error);
  }
  void setMetrics(QHash<int, int> metrics) {
    std::lock_guard lock(mutex_);
    metrics_ = std::move(metrics);
  }
  void setMetricsError(QString error) {
    std::lock_guard lock(mutex_);
    metricsError_ = std::move(error);
  }
  // The undo of a change refused with `reason` (empty: taken).
  void refuseRestores(QString reason) {
    std::lock_guard lock(mutex_);
    refuseRestore_ = std::move(reason);
  }
  // Metric changes refused with `reason`: only this interface's (0: every one).
  void refuseMetrics(QString reason, int index = 0) {
    std::lock_guard lock(mutex_);
    refuseMetric_ = std::move(reason);
    refuseMetricIndex_ = index;
  }
  // The metric changes asked for, in order.
  std::vector<MetricChange> metricChanges() const {
    std::lock_guard lock(mutex_);
    return metricChanges_;
  }
  void clearMetricChanges() {
    std::lock_guard lock(mutex_);
    metricChanges_.clear();
  }
  void setDevice(const QString& interfaceName, const QString& device) {
    devices_.insert(interfaceName, device);
  }
  void setInternetReport(QHash<int, InterfaceInternet> report) { report_ = std::move(report); }
  void announce() {
    if (watching_) emit changed();
  }

  // Metric changes wait, as a helper's start waits for the user's password: each says `what`
  // (authorisationWaiting) and waits until releaseChanges().
  void holdChanges(QString what) {
    std::lock_guard lock(mutex_);
    hold_ = std::move(what);
  }
  void callOffAuthorisationWaits() override {
    {
      std::lock_guard lock(mutex_);
      ++callOffs_;
    }
    released_.notify_all();
  }
  void releaseChanges() {
    {
      std::lock_guard lock(mutex_);
      hold_.clear();
    }
    released_.notify_all();
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable released_;
  QString hold_;
  std::uint64_t callOffs_ = 0;
  std::vector<MetricChange> metricChanges_;
  QString refuseMetric_;
  int refuseMetricIndex_ = 0;
  QString refuseRestore_;
  std::vector<SystemInterface> interfaces_;
  std::vector<SystemRoute> routes_;
  QString routesError_;
  QHash<int, int> metrics_;
  // Each interface's metric before the program first changed it.
  QHash<int, int> before_;
  QString metricsError_;
  QHash<QString, QString> devices_;
  QHash<int, InterfaceInternet> report_;
  bool watching_ = false;
};
