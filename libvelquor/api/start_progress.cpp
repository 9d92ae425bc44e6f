/*
 * Turns a phase that only rises and two byte counters into the percentage and text of a progress
 * line. The download hooks fill the counters, and a snapshot reads them only in the loading phase;
 * elsewhere the percentage is the phase value itself. The length has to be reported before the
 * bytes, because it resets the received count. Each field is a separate atomic, so a snapshot can
 * combine values from slightly different moments.
 */
#include "libvelquor/api/start_progress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace libvelquor {

namespace {

// Counts past 32 bits stick at 4294967295 instead of wrapping to a small number.
uint32_t saturate(uint64_t value) {
  return static_cast<uint32_t>(std::min<uint64_t>(value, std::numeric_limits<uint32_t>::max()));
}

}  // namespace

void StartProgress::advance_to(Phase next) noexcept {
  int32_t current = phase.load(std::memory_order_relaxed);
  // A failed exchange reloads `current`, so the loop also ends when another thread has already
  // reached `next` or gone beyond it.
  while (next > current && !phase.compare_exchange_weak(current, next)) {
  }
}

void StartProgress::on_content_length(uint64_t length) noexcept {
  loaded.exchange(0);
  total.exchange(saturate(length));
}

void StartProgress::on_bytes_received(uint64_t count) noexcept { loaded.exchange(saturate(count)); }

StartProgress::Snapshot StartProgress::get() const {
  const int32_t current = phase.load(std::memory_order_relaxed);
  switch (current) {
    case initialization:
      return {"Initialization", current};
    case request_authentication_environment:
      return {"Request authentication environment", current};
    case authentication:
      return {"Authentication", current};
    case decompress_initial_data:
      return {"Decompress initial data", current};
    case deserialize_initial_data:
      return {"Deserialize initial data", current};
    case unpack_geo_information:
      return {"Unpack geo information", current};
    case unpack_applications:
      return {"Unpack applications", current};
    case unpack_available_servers:
      return {"Unpack available servers", current};
    case completed:
      return {"Completed", current};
    case loading_initial_data: {
      const uint32_t received = loaded.load();
      const uint32_t announced = total.load();
      // Also keeps the division below from dividing by zero.
      if (announced == 0) return {"Loading magic routes", current};
      // 64-bit product and a cap at 100 %, so a large or overshooting download stays in range.
      const uint64_t ratio = std::min<uint64_t>(uint64_t{received} * 100 / announced, 100);
      // 512 of 1024 bytes give ratio 50 and 17 + 62 * 50 / 100 = 48; a full download gives 79,
      // just below the next phase.
      Snapshot snapshot{
          fmt::format("Loading magic routes: {} of {}", start_progress_size_text(received),
                      start_progress_size_text(announced)),
          static_cast<int32_t>(17 + (79 - 17) * ratio / 100)};
      // If the phase moved on meanwhile, its value replaces the percentage while the text still
      // shows the download.
      const int32_t now = phase.load(std::memory_order_relaxed);
      if (now != current) snapshot.percent = now;
      return snapshot;
    }
    default:
      return {std::string(), current};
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
  // Three significant digits turn 1023.5 into "1.02e+03"; the cast prints 1023 instead.
  if (!tera && text.find('e') != std::string::npos) {
    text = fmt::format("{}", static_cast<int64_t>(scaled));
  }
  return text + unit;
}

}  // namespace libvelquor
