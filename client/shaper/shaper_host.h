#pragma once

#include <QObject>

#include <memory>

#include "client/shaper/shaper_environment.h"

class DiskStorage;
class TrafficShaper;

// What the traffic-shaper page's controller and models reach of the program: the current traffic
// shaper (a new one at every start of the client core, announced by trafficShaperLoaded), the
// settings store, the system facts and the driver changes. The application implements it; this
// neutral one has no shaper. GUI thread.
class ShaperHost : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Empty until the client core has made one.
  virtual std::shared_ptr<TrafficShaper> traffic_shaper() const { return {}; }
  virtual DiskStorage* storage() const { return nullptr; }
  virtual ShaperEnvironment& environment() { return neutral_; }

 signals:
  void trafficShaperLoaded();
  void divertDriverChanged();

 private:
  ShaperEnvironment neutral_;
};
