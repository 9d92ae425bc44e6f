#pragma once

#include <memory>
#include <string>

#include "client/platform/gpu_libraries.h"
#include "client/platform/linux/helper_requests.h"

class HelperLink;

// The graphics drivers' facilities of this system: NVIDIA's management library as its driver
// ships it here, and the amdgpu driver's controls in sysfs. AMD's display library has no build
// for this system; the amdgpu driver gives the same controls.
class LinuxGpuLibraries : public GpuLibraries {
 public:
  struct Places {
    // The name the dynamic loader looks up (a test gives the path of a stand-in).
    std::string nvml = "libnvidia-ml.so.1";
    std::string sys_root = "/sys";
  };

  explicit LinuxGpuLibraries(std::shared_ptr<HelperLink> helper);
  // The places and the requests to the helper of a test.
  LinuxGpuLibraries(Places places, HelperRequest ask);

  std::unique_ptr<NvmlLibrary> load_nvml(std::string* error) override;
  std::unique_ptr<AdlLibrary> load_adl(std::string* error) override;
  std::unique_ptr<AmdgpuCard> open_amdgpu(std::string* error) override;

 private:
  Places places_;
  HelperRequest ask_;
};
