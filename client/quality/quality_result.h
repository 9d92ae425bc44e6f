#pragma once

#include <QMetaType>

#include <cstdint>
#include <optional>

// What a connection's quality measurement found (QualityMeasurement::Result): the direct
// (unproxied) ping, the final server's latency to the destination's datacenter and the
// improvement of the proxied path.
struct QualityResult {
  struct DirectPing {
    int method = 0;  // QualityMeasurement::Method
    std::int32_t min_rtt = 0;
    std::int32_t max_rtt = 0;
    std::int32_t avg_rtt = 0;
  };
  std::optional<DirectPing> direct;
  std::optional<std::int32_t> fs_to_datacenter_latency;
  std::optional<std::int32_t> improvement_rtt;
};
Q_DECLARE_METATYPE(QualityResult)
