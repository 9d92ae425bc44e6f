#pragma once

#include <QObject>

// Base of the pingers; QML uses its enumerations.
class Pinger : public QObject {
  Q_OBJECT

 public:
  explicit Pinger(QObject* parent = nullptr);
  ~Pinger() override;
};
