#pragma once

#include <memory>
#include <optional>

#include "client/platform/gpu_libraries.h"
#include "client/tweaks/gpu_performance.h"

// The gaming profile of the first NVIDIA card over its management library: power limit at the
// card's maximum and the graphics clock locked into 100 MHz below its top. The reset unlocks the
// clocks and gives back the power limit this object found before its first apply (the driver's
// default when it applied nothing in this run).
class NvmlGpuOptimization : public GpuProfileBase {
 public:
  explicit NvmlGpuOptimization(std::shared_ptr<GpuLibraries> libraries);
  ~NvmlGpuOptimization() override;

  bool initialize() override;
  GpuInfo info() const override { return {GpuVendor::NVIDIA, name_}; }
  bool apply() override;
  bool reset() override;
  std::string last_failure() const override { return failure_; }

 private:
  void release();
  std::string error_text(int code);
  void report(const char* operation, int code);

  std::shared_ptr<GpuLibraries> libraries_;
  std::unique_ptr<NvmlLibrary> nvml_;
  bool initialized_ = false;
  NvmlLibrary::Device device_ = 0;
  QByteArray name_;
  // The power limit in force before the first apply.
  std::optional<unsigned> foundLimit_;
  // What the last apply or reset reported of its refusals.
  std::string failure_;
};
