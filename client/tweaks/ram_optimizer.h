#pragma once

#include <QObject>

// Stand-in of the RAM optimizer until the optimizations issue lands it: the members the RAM
// cleanup notifier and the main window use, without a cleanup behind them. Replaced whole by
// the real optimizer.
class RamOptimizer : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool optimizationRunning READ optimizationRunning NOTIFY optimizationRunningChanged)

 public:
  explicit RamOptimizer(QObject* parent = nullptr);

  bool optimizationRunning() const { return false; }
  // True, so that the notifier listens; the stand-in never runs a cleanup itself.
  Q_INVOKABLE bool isAvailable() const { return true; }
  Q_INVOKABLE bool manualOptimizeRam() { return false; }

 signals:
  void optimizationRunningChanged();
  void ramOptimizationDone(bool success, int mbSaved);
};
