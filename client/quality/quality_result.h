#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// What a connection's quality measurement found: the direct (unproxied) ping, the final
// server's latency to the datacenter and the improvement of the proxied path.
struct QualityResult {
  struct DirectPing {
    QString method;
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::int32_t avg = 0;
  };
  std::optional<DirectPing> directPing;
  std::optional<std::int32_t> fsToDatacenterLatency;
  std::optional<std::int32_t> improvementRtt;
};
