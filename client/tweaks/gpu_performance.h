#pragma once

#include <QByteArray>

#include <memory>
#include <string>
#include <vector>

enum class GpuVendor { NVIDIA = 0, AMD = 1 };

struct GpuInfo {
  GpuVendor vendor = GpuVendor::NVIDIA;
  QByteArray name;
};

// A graphics card's gaming profile (power limit at its maximum, core clock held near its top)
// over the vendor's management library. Not thread-safe: one thread calls it.
class GpuProfileBase {
 public:
  virtual ~GpuProfileBase() = default;
  // Loads the library and finds the card; changes no setting. True when the profile can apply.
  virtual bool initialize() = 0;
  virtual GpuInfo info() const = 0;
  // True when at least one setting was changed.
  virtual bool apply() = 0;
  // Gives back what apply changed; true when it was given back.
  virtual bool reset() = 0;
  // What kept the last apply or reset from doing all it was to, as the profile logged it; empty
  // when nothing did.
  virtual std::string last_failure() const { return {}; }
};

// The profiles of every vendor, the one selected for this machine (an NVIDIA card before any
// other), and apply and reset forwarded to it. One thread.
class GpuPerformanceOptimization {
 public:
  explicit GpuPerformanceOptimization(std::vector<std::unique_ptr<GpuProfileBase>> profiles = {});
  ~GpuPerformanceOptimization();

  void select_gpu();
  bool apply();
  bool reset();
  GpuInfo selected_info() const;
  // The selected profile's last failure; empty when none is selected.
  std::string last_failure() const;
  GpuProfileBase* selected() const { return selected_; }

 private:
  std::vector<std::unique_ptr<GpuProfileBase>> profiles_;
  GpuProfileBase* selected_ = nullptr;
};
