#include "libvelquor/api/start_progress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace libvelquor {

namespace {

uint32_t saturate(uint64_t value) {
  return static_cast<uint32_t>(std::min<uint64_t>(value, std::numeric_limits<uint32_t>::max()));
}

}  // namespace

void StartProgress::advance_to(Phase phase) noexcept {
  int32_t current = phase_.load(std::memory_order_relaxed);
  while (phase > current && !phase_.compare_exchange_weak(current, phase)) {
  }
}

void StartProgress::on_content_length(uint64_t length) noexcept {
  loaded_.exchange(0);
  total_.exchange(saturate(length));
}

void StartProgress::on_bytes_received(uint64_t count) noexcept {
  loaded_.exchange(saturate(count));
}

StartProgress::Snapshot StartProgress::get() const {
  const int32_t phase = phase_.load(std::memory_order_relaxed);
  switch (phase) {
    case initialization:
      return {"Initialization", phase};
    case request_authentication_environment:
      return {"Request authentication environment", phase};
    case authentication:
      return {"Authentication", phase};
    case decompress_initial_data:
      return {"Decompress initial data", phase};
    case deserialize_initial_data:
      return {"Deserialize initial data", phase};
    case unpack_geo_information:
      return {"Unpack geo information", phase};
    case unpack_applications:
      return {"Unpack applications", phase};
    case unpack_available_servers:
      return {"Unpack available servers", phase};
    case completed:
      return {"Completed", phase};
    case loading_initial_data: {
      const uint32_t loaded = loaded_.load();
      const uint32_t total = total_.load();
      if (total == 0) return {"Loading magic routes", phase};
      // 64-bit product and a cap at 100 %, so a large or overshooting download stays in range.
      const uint64_t ratio = std::min<uint64_t>(uint64_t{loaded} * 100 / total, 100);
      Snapshot snapshot{
          fmt::format("Loading magic routes: {} of {}", start_progress_size_text(loaded),
                      start_progress_size_text(total)),
          static_cast<int32_t>(17 + (79 - 17) * ratio / 100)};
      const int32_t now = phase_.load(std::memory_order_relaxed);
      if (now != phase) snapshot.percent = now;
      return snapshot;
    }
    default:
      return {std::string(), phase};
  }
}

std::string start_progress_size_text(uint64_t bytes) {
  if (bytes < 1024) return fmt::format("{} B", bytes);
  const float n = static_cast<float>(bytes);
  float scaled;
  const char* unit;
  bool tera = false;
  if (bytes < (uint64_t{1} << 20)) {
    scaled = std::ldexp(n, -10);
    unit = " KB";
  } else if (bytes < (uint64_t{1} << 30)) {
    scaled = std::ldexp(n, -20);
    unit = " MB";
  } else if (bytes < (uint64_t{1} << 40)) {
    scaled = std::ldexp(n, -30);
    unit = " GB";
  } else {
    scaled = std::ldexp(n, -40);
    unit = " TB";
    tera = true;
  }
  std::string text = tera ? fmt::format("{:.2g}", scaled) : fmt::format("{:.3g}", scaled);
  if (!tera && text.find('e') != std::string::npos) {
    text = fmt::format("{}", static_cast<int64_t>(scaled));
  }
  return text + unit;
}

}  // namespace libvelquor
