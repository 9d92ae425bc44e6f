#pragma once

#include <QObject>

// Drives a latency chart created from QML.
class RttChartController : public QObject {
  Q_OBJECT

 public:
  explicit RttChartController(QObject* parent = nullptr);
  ~RttChartController() override;
};
