/*
 * Picks one graphics card profile out of those handed in and forwards apply, reset and the queries
 * to it. Until select_gpu has found a usable profile, apply and reset return false and the queries
 * give empty defaults.
 */
#include "client/tweaks/gpu_performance.h"

#include "client/log/log.h"

GpuPerformanceOptimization::GpuPerformanceOptimization(
    std::vector<std::unique_ptr<GpuProfileBase>> profiles)
    : profiles_(std::move(profiles)) {}

GpuPerformanceOptimization::~GpuPerformanceOptimization() = default;

void GpuPerformanceOptimization::select_gpu() {
  std::vector<GpuProfileBase*> usable;
  for (const auto& profile : profiles_) {
    // Each profile is initialized, even after one succeeded, because an NVIDIA card later in the
    // list still beats the first usable one: with AMD and then NVIDIA usable, NVIDIA is selected.
    if (profile->initialize()) usable.push_back(profile.get());
  }
  if (usable.empty()) {
    log_warning("[GpuPerformanceOptimization] No supported GPU found for performance tuning.");
    selected_ = nullptr;
    return;
  }
  selected_ = usable.front();
  for (GpuProfileBase* profile : usable) {
    if (profile->info().vendor == GpuVendor::NVIDIA) {
      selected_ = profile;
      break;
    }
  }
  const GpuInfo info = selected_->info();
  log_info(std::string("[GpuPerformanceOptimization] Selected ") +
           (info.vendor == GpuVendor::NVIDIA ? "NVIDIA" : "AMD") +
           " GPU for performance tuning: " + info.name.toStdString());
}

bool GpuPerformanceOptimization::apply() { return selected_ && selected_->apply(); }

bool GpuPerformanceOptimization::reset() { return selected_ && selected_->reset(); }

GpuInfo GpuPerformanceOptimization::selected_info() const {
  return selected_ ? selected_->info() : GpuInfo{};
}

std::string GpuPerformanceOptimization::last_failure() const {
  return selected_ ? selected_->last_failure() : std::string();
}
