#pragma once

#include <utility>
#include <vector>

#include "client/platform/network_tables.h"

// Network tables as a test sets them. Metric changes are recorded, not applied to the machine;
// a test may refuse them.
class SimNetworkTables : public NetworkTables {
 public:
  struct MetricChange {
    int index = 0;
    int metric = 0;
  };

  using NetworkTables::NetworkTables;

  std::vector<SystemInterface> interfaces() const override { return interfaces_; }
  bool routes(std::vector<SystemRoute>& out, QString& error) const override {
    if (!routesError_.isEmpty()) {
      error = routesError_;
      return false;
    }
    out = routes_;
    return true;
  }
  bool interfaceMetrics(QHash<int, int>& out, QString& error) const override {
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
  bool setInterfaceMetric(int index, int metric, QString& error) override {
    metricChanges.push_back({index, metric});
    if (!refuseMetric.isEmpty() && (refuseMetricIndex == 0 || refuseMetricIndex == index)) {
      error = refuseMetric;
      return false;
    }
    metrics_.insert(index, metric);
    return true;
  }

  // The test's side. Each setter changes the tables without a signal; `announce` signals.
  void setInterfaces(std::vector<SystemInterface> list) { interfaces_ = std::move(list); }
  void setRoutes(std::vector<SystemRoute> list) { routes_ = std::move(list); }
  void setRoutesError(QString error) { routesError_ = std::move(error); }
  void setMetrics(QHash<int, int> metrics) { metrics_ = std::move(metrics); }
  void setMetricsError(QString error) { metricsError_ = std::move(error); }
  void setDevice(const QString& interfaceName, const QString& device) {
    devices_.insert(interfaceName, device);
  }
  void setInternetReport(QHash<int, InterfaceInternet> report) { report_ = std::move(report); }
  void announce() {
    if (watching_) emit changed();
  }

  std::vector<MetricChange> metricChanges;
  QString refuseMetric;
  // Only this interface's change is refused (0: every one).
  int refuseMetricIndex = 0;

 private:
  std::vector<SystemInterface> interfaces_;
  std::vector<SystemRoute> routes_;
  QString routesError_;
  QHash<int, int> metrics_;
  QString metricsError_;
  QHash<QString, QString> devices_;
  QHash<int, InterfaceInternet> report_;
  bool watching_ = false;
};
