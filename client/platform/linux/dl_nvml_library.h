#pragma once

#include <memory>
#include <string>

#include "client/platform/gpu_libraries.h"

// NVIDIA's management library as its driver ships it for this system ("libnvidia-ml.so.1"),
// loaded at run time by the dynamic loader with its functions resolved by name: the program
// neither links against it nor fails where it is absent. A function the library lacks answers
// has() false.
class DlNvmlLibrary : public NvmlLibrary {
 public:
  // Loads `library` (a name the loader looks up in the system's library folders, or a path);
  // null with the loader's reason.
  static std::unique_ptr<DlNvmlLibrary> load(const std::string& library, std::string* error);
  ~DlNvmlLibrary() override;
  DlNvmlLibrary(const DlNvmlLibrary&) = delete;
  DlNvmlLibrary& operator=(const DlNvmlLibrary&) = delete;

  bool has(Function function) const override;
  int init() override;
  int shutdown() override;
  std::string error_string(int code) override;
  int device_by_index(unsigned index, Device* device) override;
  int name(Device device, std::string* name) override;
  int power_limit_constraints(Device device, unsigned* min_mw, unsigned* max_mw) override;
  int default_power_limit(Device device, unsigned* mw) override;
  int power_limit(Device device, unsigned* mw) override;
  int set_power_limit(Device device, unsigned mw) override;
  int max_clock(Device device, int clock_type, unsigned* mhz) override;
  int set_locked_clocks(Device device, unsigned min_mhz, unsigned max_mhz) override;
  int reset_locked_clocks(Device device) override;

 private:
  struct Functions;
  explicit DlNvmlLibrary(void* handle);

  void* handle_;
  std::unique_ptr<Functions> functions_;
};
