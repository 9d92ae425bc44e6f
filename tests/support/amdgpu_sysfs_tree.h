#pragma once

// A stand-in of the sysfs files of a machine with two graphics cards for tests: card0 of another
// driver (i915) with a connector, and card1 of the amdgpu driver with its board power cap
// (203 W, from 100 to 255 W), its performance level and, unless left out, an overdrive clock
// table (engine clock 500 and 2100 MHz within 500..2150 MHz, or an older card's eight levels with
// voltages). Written below a folder of the test's own, which the code under test takes as /sys.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace velquor_test {

struct AmdgpuTree {
  bool overdrive = true;
  // An older card's table: eight engine levels with their voltages (300 to 1340 MHz), within
  // 300..2000 MHz.
  bool voltages = false;
  bool cap_default = true;
};

inline void write_sys_file(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

inline std::string read_sys_file(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The amdgpu card's device folder, and its hwmon folder below it.
inline std::filesystem::path amdgpu_device(const std::filesystem::path& root) {
  return root / "devices/pci0000:00/0000:03:00.0";
}
inline std::filesystem::path amdgpu_hwmon(const std::filesystem::path& root) {
  return amdgpu_device(root) / "hwmon/hwmon4";
}

inline void write_amdgpu_tree(const std::filesystem::path& root, const AmdgpuTree& tree = {}) {
  namespace fs = std::filesystem;
  const fs::path drivers = root / "bus/pci/drivers";
  fs::create_directories(drivers / "amdgpu");
  fs::create_directories(drivers / "i915");
  const struct {
    const char* card;
    const char* device;
    const char* driver;
  } cards[] = {{"card0", "devices/pci0000:00/0000:00:02.0", "i915"},
               {"card1", "devices/pci0000:00/0000:03:00.0", "amdgpu"}};
  for (const auto& card : cards) {
    const fs::path device = root / card.device;
    fs::create_directories(device);
    fs::create_directory_symlink(fs::path("../../../bus/pci/drivers") / card.driver,
                                 device / "driver");
    fs::create_directories(root / "class/drm" / card.card);
    fs::create_directory_symlink(fs::path("../../..") / card.device,
                                 root / "class/drm" / card.card / "device");
  }
  fs::create_directories(root / "class/drm/card0-DP-1");
  const fs::path device = amdgpu_device(root);
  write_sys_file(device / "vendor", "0x1002\n");
  write_sys_file(device / "device", "0x73bf\n");
  write_sys_file(device / "power_dpm_force_performance_level", "auto\n");
  if (tree.overdrive && tree.voltages) {
    write_sys_file(device / "pp_od_clk_voltage",
                   "OD_SCLK:\n0:        300MHz        750mV\n1:        600MHz        769mV\n"
                   "2:        900MHz        887mV\n3:       1145MHz       1100mV\n"
                   "4:       1215MHz       1100mV\n5:       1257MHz       1100mV\n"
                   "6:       1300MHz       1125mV\n7:       1340MHz       1150mV\n"
                   "OD_MCLK:\n0:        300MHz        750mV\n1:       2000MHz        950mV\n"
                   "OD_RANGE:\nSCLK:     300MHz       2000MHz\nMCLK:     300MHz       2250MHz\n"
                   "VDDC:     750mV        1150mV\n");
  } else if (tree.overdrive) {
    write_sys_file(device / "pp_od_clk_voltage",
                   "OD_SCLK:\n0: 500Mhz\n1: 2100Mhz\nOD_MCLK:\n1: 1000MHz\n"
                   "OD_VDDC_CURVE:\n0: 500MHz 750mV\n1: 1300MHz 850mV\n2: 2100MHz 1150mV\n"
                   "OD_RANGE:\nSCLK:     500Mhz       2150Mhz\nMCLK:     674Mhz       1075Mhz\n");
  }
  const fs::path hwmon = amdgpu_hwmon(root);
  write_sys_file(hwmon / "power1_cap", "203000000\n");
  write_sys_file(hwmon / "power1_cap_max", "255000000\n");
  write_sys_file(hwmon / "power1_cap_min", "100000000\n");
  if (tree.cap_default) write_sys_file(hwmon / "power1_cap_default", "203000000\n");
}

}  // namespace velquor_test
