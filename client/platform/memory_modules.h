#pragma once

#include <QString>

#include <optional>
#include <vector>

// The installed memory modules as the machine's firmware describes them (this system's way: the
// device manager's record of the firmware's DMI tables).
class MemoryModules {
 public:
  // One module in a slot: its maker and part number, where the firmware gives them.
  struct Module {
    std::optional<QString> manufacturer;
    std::optional<QString> part_number;
  };
  // Why no module is known.
  enum class Absence {
    none,
    // The device manager keeps no record of the firmware's tables (no udev, as in a container,
    // or a system without its memory rules).
    no_device_record,
    // The firmware's tables list no memory module (as many virtual machines' do).
    no_modules_listed,
  };

  virtual ~MemoryModules() = default;
  // The modules, slot by slot (empty slots left out); none, with why, in `absence`.
  virtual std::vector<Module> modules(Absence* absence) = 0;
};
