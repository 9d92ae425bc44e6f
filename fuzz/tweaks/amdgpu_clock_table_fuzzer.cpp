// Any text read as the amdgpu driver's clock table (pp_od_clk_voltage): reads stay inside the
// input, and a table that is read has its engine levels, each of a clock the driver could name,
// within a range that is one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "client/tweaks/amdgpu_gpu_optimization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto table = AmdgpuGpuOptimization::parse_clock_table(text);
  if (!table) return 0;
  if (table->engine.empty()) std::abort();
  for (const auto& level : table->engine) {
    if (level.mhz < 0 || level.mv < 0) std::abort();
  }
  if (table->engine_range && table->engine_range->first > table->engine_range->second) {
    std::abort();
  }
  return 0;
}
