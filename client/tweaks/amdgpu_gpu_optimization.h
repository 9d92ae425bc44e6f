#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/platform/gpu_libraries.h"
#include "client/tweaks/gpu_performance.h"
#include "tools/helper/amdgpu_controls.h"

// The gaming profile of the first card of the amdgpu driver over the driver's own controls: the
// board power cap at the card's highest, and, where overdrive is enabled, the engine clock's
// lower bound raised to 100 MHz below its top clock (within the range the driver takes), which
// the driver takes in its manual performance level and once committed. A card without overdrive
// gets the power cap alone. The reset gives the driver's defaults back: the default power cap,
// the clock table's defaults and the automatic performance level.
class AmdgpuGpuOptimization : public GpuProfileBase {
 public:
  // The engine clock's levels and the range the driver takes, from the clock table's text.
  using ClockTable = velquor_helper::AmdgpuClockTable;
  // Nothing when the text has no engine clock levels (overdrive disabled).
  static std::optional<ClockTable> parse_clock_table(const std::string& text);

  // `wait` is what a write that needs the helper may wait for.
  AmdgpuGpuOptimization(std::shared_ptr<GpuLibraries> libraries, SystemWait wait = {});
  ~AmdgpuGpuOptimization() override;

  bool initialize() override;
  GpuInfo info() const override { return {GpuVendor::AMD, name_}; }
  bool apply() override;
  bool reset() override;
  std::string last_failure() const override { return failure_; }

 private:
  void release();
  void fail(const std::string& text);
  bool write(AmdgpuCard::File file, const std::string& value, std::string& error);
  bool raise_power_cap();
  bool lock_engine_clock();

  std::shared_ptr<GpuLibraries> libraries_;
  SystemWait wait_;
  std::unique_ptr<AmdgpuCard> card_;
  bool initialized_ = false;
  bool overdrive_ = false;
  QByteArray name_;
  std::string failure_;
};
