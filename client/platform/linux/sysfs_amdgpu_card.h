#pragma once

#include <QCoreApplication>

#include <memory>
#include <string>

#include "client/platform/gpu_libraries.h"
#include "client/platform/linux/helper_requests.h"
#include "tools/helper/amdgpu_controls.h"

// A graphics card of the amdgpu driver through its files in sysfs. Any user may read them; the
// driver lets only root write them, so for a program run as a user the helper writes
// (set_amdgpu_control).
class SysfsAmdgpuCard : public AmdgpuCard {
  Q_DECLARE_TR_FUNCTIONS(SysfsAmdgpuCard)

 public:
  // The first card below `sys_root` ("/sys") that the amdgpu driver drives; null with the reason.
  static std::unique_ptr<SysfsAmdgpuCard> open(const std::string& sys_root, HelperRequest ask,
                                               std::string* error);

  std::string name() const override { return name_; }
  bool read(File file, std::string& text) override;
  bool write(File file, const std::string& value, const SystemWait& wait,
             std::string& error) override;

 private:
  SysfsAmdgpuCard(unsigned number, velquor_helper::AmdgpuCardFolders folders, std::string name,
                  HelperRequest ask);
  std::string path(File file) const;

  unsigned number_;
  velquor_helper::AmdgpuCardFolders folders_;
  std::string name_;
  HelperRequest ask_;
};
