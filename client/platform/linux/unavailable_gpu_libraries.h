#pragma once

#include "client/platform/gpu_libraries.h"

// The graphics drivers' profile libraries are not reached on this system: no profile can apply,
// and GPU high performance is not offered.
class UnavailableGpuLibraries : public GpuLibraries {
 public:
  std::unique_ptr<NvmlLibrary> load_nvml(std::string* error) override {
    if (error) *error = "not available on this system";
    return nullptr;
  }
  std::unique_ptr<AdlLibrary> load_adl(std::string* error) override {
    if (error) *error = "not available on this system";
    return nullptr;
  }
};
