#include "client/shaper/traffic_shaper.h"

#include "client/log/log.h"

TrafficShaper::TrafficShaper(QObject* parent) : QObject(parent) {}

TrafficShaper::~TrafficShaper() = default;

void TrafficShaper::enable_temporarily() {
  ++temporary_requests_;
  if (log_exists()) log_info("[TrafficShaper] Enabled temporary");
}
