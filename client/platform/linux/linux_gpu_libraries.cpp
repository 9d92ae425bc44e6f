#include "client/platform/linux/linux_gpu_libraries.h"

#include "client/platform/linux/dl_nvml_library.h"
#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/sysfs_amdgpu_card.h"

LinuxGpuLibraries::LinuxGpuLibraries(std::shared_ptr<HelperLink> helper)
    : LinuxGpuLibraries(Places{}, helper_requests(std::move(helper))) {}

LinuxGpuLibraries::LinuxGpuLibraries(Places places, HelperRequest ask)
    : places_(std::move(places)), ask_(std::move(ask)) {}

std::unique_ptr<NvmlLibrary> LinuxGpuLibraries::load_nvml(std::string* error) {
  return DlNvmlLibrary::load(places_.nvml, error);
}

std::unique_ptr<AdlLibrary> LinuxGpuLibraries::load_adl(std::string* error) {
  if (error)
    *error =
        "AMD's display library has no build for this system (the amdgpu driver's own "
        "controls tune AMD cards here)";
  return nullptr;
}

std::unique_ptr<AmdgpuCard> LinuxGpuLibraries::open_amdgpu(std::string* error) {
  return SysfsAmdgpuCard::open(places_.sys_root, ask_, error);
}
