#pragma once

// The controls the amdgpu driver gives a graphics card in sysfs: its board power cap
// (hwmon/hwmon*/power1_cap, microwatts, within power1_cap_min and power1_cap_max), its
// performance level (power_dpm_force_performance_level) and, where overdrive is enabled, its
// clock table (pp_od_clk_voltage). Shared by the program (which reads them, as any user may) and
// velquor-helper (which writes them for a user's program).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/helper/protocol/helper_protocol.h"

namespace velquor_helper {

// The numbers of the display system's cards below `sys_root` ("/sys"): card0, card1, ... (not
// their connectors), in order.
std::vector<unsigned> drm_card_numbers(const std::string& sys_root);

// "<driver> <vendor>:<device>" of a card's device folder ("amdgpu 1002:73bf"), "GPU" for a card
// without a driver, without the ids where the folder has none.
std::string drm_card_name(const std::string& device_folder);

struct AmdgpuCardFolders {
  // sys_root/class/drm/card<N>/device, and its hwmon folder that has the power cap (empty when
  // the card has none).
  std::string device;
  std::string hwmon;
};

// The folders of card `number` when the amdgpu driver drives it; false for any other card.
bool amdgpu_card_folders(const std::string& sys_root, unsigned number, AmdgpuCardFolders& folders);

// The file of a control.
std::string amdgpu_control_path(const AmdgpuCardFolders& folders, AmdgpuControl control);

// The whole text of a file of the card (sysfs answers at most a page); false when it cannot be
// read.
bool read_card_file(const std::string& path, std::string& text);

// The clock table's engine clock levels (OD_SCLK), each with its voltage where the table lists
// one (0 where it lists none), and the range of engine clocks the driver takes (OD_RANGE's SCLK),
// where it gives one.
struct AmdgpuClockTable {
  struct Level {
    int mhz = 0;
    int mv = 0;
  };
  std::vector<Level> engine;
  std::optional<std::pair<int, int>> engine_range;
};
// The table of the text the driver writes; nothing when it has no engine clock levels (overdrive
// disabled) or they are not numbered in order.
std::optional<AmdgpuClockTable> parse_amdgpu_clock_table(const std::string& text);

// Why the control does not take `value`, empty when it does: the performance level "auto" or
// "manual"; the clock table "r" (the driver's defaults), "c" (commit), or "s LEVEL MHZ [MV]" as
// the card's table read now allows it: a level below the top one, a clock within the table's
// range where it gives one and not above the top level's clock, and the level's voltage as the
// table lists it (given where it lists one, left out where it lists none); the power cap a number
// of microwatts within the card's power1_cap_min (0 where it names none) and power1_cap_max.
std::string amdgpu_value_refusal(const AmdgpuCardFolders& folders, AmdgpuControl control,
                                 const std::string& value);

// Writes `value` to the control's file as one write of the line (as `echo value > file` does): 0
// or the error number of the open or of the driver's answer.
int write_amdgpu_control(const AmdgpuCardFolders& folders, AmdgpuControl control,
                         const std::string& value);

}  // namespace velquor_helper
