#pragma once

#include <QObject>

// A speed test run; QML uses its enumerations.
class Speedtest : public QObject {
  Q_OBJECT

 public:
  explicit Speedtest(QObject* parent = nullptr);
  ~Speedtest() override;
};
