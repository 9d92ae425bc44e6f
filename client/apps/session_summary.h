#pragma once

#include <QString>

#include <cstdint>

#include "libvelquor/network_map/ids.h"

// One connection's measured round-trip times in milliseconds; all 0 while nothing was measured.
struct RttSummary {
  int32_t min = 0;
  int32_t average = 0;
  int32_t max = 0;
  int32_t jitter = 0;
  int32_t last = 0;  // the latest sample
  // Whether there was any sample: without one the figures are 0 for want of a measurement.
  bool measured = false;
};

// Statistics of one play session of an app.
struct SessionSummary {
  struct Average {
    int64_t count = 0;
    int64_t sum = 0;
  };

  libvelquor::AppID app_id;
  QString connection_id;  // of the last connection that reported
  // Whether a connection with samples reported; until then the figures are 0 for want of one.
  bool measured = false;
  int min_ping = 0;
  int max_ping = 0;
  int64_t duration_seconds = 0;
  Average ping_average;
  Average jitter_average;
};
