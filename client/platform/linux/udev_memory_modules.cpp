#include "client/platform/linux/udev_memory_modules.h"

#include <QByteArray>
#include <QFile>

#include <map>

namespace {

struct Slot {
  MemoryModules::Module module;
  bool empty = false;
};

}  // namespace

std::vector<MemoryModules::Module> UdevMemoryModules::parse(const QByteArray& record) {
  static const QByteArray kPrefix = "E:MEMORY_DEVICE_";
  std::map<unsigned, Slot> by_number;
  for (const QByteArray& line : record.split('\n')) {
    if (!line.startsWith(kPrefix)) continue;
    const qsizetype equals = line.indexOf('=');
    const qsizetype underscore = line.indexOf('_', kPrefix.size());
    if (equals < 0 || underscore < 0 || underscore > equals) continue;
    bool ok = false;
    const unsigned number = line.mid(kPrefix.size(), underscore - kPrefix.size()).toUInt(&ok);
    if (!ok) continue;
    const QByteArray key = line.mid(underscore + 1, equals - underscore - 1);
    const QString value = QString::fromUtf8(line.mid(equals + 1));
    Slot& slot = by_number[number];
    if (key == "MANUFACTURER") {
      slot.module.manufacturer = value;
    } else if (key == "PART_NUMBER") {
      slot.module.part_number = value;
    } else if (key == "PRESENT") {
      slot.empty = value == QLatin1String("0");
    }
  }
  std::vector<Module> modules;
  for (const auto& [number, slot] : by_number) {
    if (!slot.empty) modules.push_back(slot.module);
  }
  return modules;
}

std::vector<MemoryModules::Module> UdevMemoryModules::modules(Absence* absence) {
  QFile file(udev_data_ + QStringLiteral("/+dmi:id"));
  if (!file.open(QIODevice::ReadOnly)) {
    if (absence) *absence = Absence::no_device_record;
    return {};
  }
  // A record is a few kilobytes; more is not udev's.
  std::vector<Module> modules = parse(file.read(1 << 20));
  if (absence) *absence = modules.empty() ? Absence::no_modules_listed : Absence::none;
  return modules;
}
