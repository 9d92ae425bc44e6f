#pragma once

#include <QObject>

// A route trace run; QML uses its enumerations.
class Mtr : public QObject {
  Q_OBJECT

 public:
  explicit Mtr(QObject* parent = nullptr);
  ~Mtr() override;
};
