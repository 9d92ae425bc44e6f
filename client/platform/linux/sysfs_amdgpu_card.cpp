#include "client/platform/linux/sysfs_amdgpu_card.h"

#include <cerrno>
#include <cstring>

namespace vh = velquor_helper;

std::unique_ptr<SysfsAmdgpuCard> SysfsAmdgpuCard::open(const std::string& sys_root,
                                                       HelperRequest ask, std::string* error) {
  for (const unsigned number : vh::drm_card_numbers(sys_root)) {
    vh::AmdgpuCardFolders folders;
    if (!vh::amdgpu_card_folders(sys_root, number, folders)) continue;
    return std::unique_ptr<SysfsAmdgpuCard>(
        new SysfsAmdgpuCard(number, folders, vh::drm_card_name(folders.device), std::move(ask)));
  }
  if (error) *error = "no graphics card of the amdgpu driver in " + sys_root + "/class/drm";
  return nullptr;
}

SysfsAmdgpuCard::SysfsAmdgpuCard(unsigned number, vh::AmdgpuCardFolders folders, std::string name,
                                 HelperRequest ask)
    : number_(number), folders_(std::move(folders)), name_(std::move(name)), ask_(std::move(ask)) {}

std::string SysfsAmdgpuCard::path(File file) const {
  const std::string hwmon = folders_.hwmon;
  switch (file) {
    case File::power_cap:
      return vh::amdgpu_control_path(folders_, vh::AmdgpuControl::power_cap);
    case File::power_cap_max:
      return hwmon.empty() ? hwmon : hwmon + "/power1_cap_max";
    case File::power_cap_min:
      return hwmon.empty() ? hwmon : hwmon + "/power1_cap_min";
    case File::power_cap_default:
      return hwmon.empty() ? hwmon : hwmon + "/power1_cap_default";
    case File::performance_level:
      return vh::amdgpu_control_path(folders_, vh::AmdgpuControl::performance_level);
    case File::od_clock_table:
      return vh::amdgpu_control_path(folders_, vh::AmdgpuControl::od_clock_table);
  }
  return {};
}

bool SysfsAmdgpuCard::read(File file, std::string& text) {
  const std::string at = path(file);
  return !at.empty() && vh::read_card_file(at, text);
}

bool SysfsAmdgpuCard::write(File file, const std::string& value, const SystemWait& wait,
                            std::string& error) {
  vh::AmdgpuControl control;
  QString what;
  switch (file) {
    case File::power_cap:
      control = vh::AmdgpuControl::power_cap;
      what = tr("power cap");
      break;
    case File::performance_level:
      control = vh::AmdgpuControl::performance_level;
      what = tr("performance level");
      break;
    case File::od_clock_table:
      control = vh::AmdgpuControl::od_clock_table;
      what = tr("clock table");
      break;
    default:
      error = "not a control of the driver";
      return false;
  }
  const QString card = QString::fromStdString(name_);
  const int refused = vh::write_amdgpu_control(folders_, control, value);
  if (refused == 0) return true;
  if (refused != EACCES && refused != EPERM) {
    error = tr("The driver of %1 did not take the %2 \"%3\": %4")
                .arg(card, what, QString::fromStdString(value),
                     QString::fromLocal8Bit(std::strerror(refused)))
                .toStdString();
    return false;
  }
  // The driver lets only root write its controls: the helper does, for the user's program.
  vh::AmdgpuControlBody body;
  body.card = number_;
  body.control = static_cast<std::uint8_t>(control);
  if (value.size() > vh::kMaxAmdgpuValue) {
    error = "value too long for the driver's control: " + value;
    return false;
  }
  std::memcpy(body.value, value.data(), value.size());
  HelperAsk ask;
  ask.command = vh::Command::set_amdgpu_control;
  ask.feature = vh::kFeatureAmdgpu;
  ask.body.assign(vh::bytes_of(body).begin(), vh::bytes_of(body).end());
  ask.needed = tr("Changing the %1 of %2 needs administrator rights").arg(what, card);
  ask.wait = wait;
  error = ask_(ask);
  return error.empty();
}
