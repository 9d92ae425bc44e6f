#pragma once

#include <memory>
#include <optional>

#include "client/platform/gpu_libraries.h"
#include "client/tweaks/gpu_performance.h"

// The gaming profile of the first usable AMD card over the AMD display library, for the two
// tuning generations it offers (OverdriveN, version 7, and Overdrive8, version 8): power limit at
// the card's maximum and the lower engine-clock bound raised to 100 MHz below the top clock. The
// reset gives back what this object found before its first apply (the driver's defaults when it
// applied nothing in this run).
class AdlGpuOptimization : public GpuProfileBase {
 public:
  explicit AdlGpuOptimization(std::shared_ptr<GpuLibraries> libraries);
  ~AdlGpuOptimization() override;

  bool initialize() override;
  GpuInfo info() const override { return {GpuVendor::AMD, name_}; }
  bool apply() override;
  bool reset() override;

  // 1 for MHz values (below 10000), 100 for values in units of 10 kHz.
  static int clock_unit_divisor(int clock);
  // `value` within [low, high] (the high bound wins), then down onto the step grid from `low`.
  static int snap_to_step(int value, int low, int high, int step);

 private:
  using Adl = AdlLibrary;
  struct Overdrive8Settings {
    Adl::Od8Initial initial;
    Adl::Od8Current current{};
  };

  void release();
  bool read_overdrive8_settings(Overdrive8Settings* settings);
  bool read_overdriven_levels(int count, Adl::OdnPerformanceLevels* levels);
  bool apply_overdriven();
  bool apply_overdrive8();
  bool reset_overdriven();
  bool reset_overdrive8();

  std::shared_ptr<GpuLibraries> libraries_;
  std::unique_ptr<AdlLibrary> adl_;
  // The library was started (and must be stopped again, also when a later step fails).
  bool started_ = false;
  bool initialized_ = false;
  int adapter_ = -1;
  int version_ = 0;
  QByteArray name_;
  // What the first apply found, until a reset gives it back.
  std::optional<Adl::OdnPowerLimit> foundPowerLimit_;
  std::optional<Adl::OdnPerformanceLevels> foundLevels_;
  std::optional<Adl::Od8Current> foundOverdrive8_;
};
