// Any bytes as udev's record of the DMI device (/run/udev/data/+dmi:id), from which the program
// names the memory modules: every module the reader gives comes from a MEMORY_DEVICE_<n> line
// of the record, and its texts are no longer than the record.
#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "client/platform/linux/udev_memory_modules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray record(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto modules = UdevMemoryModules::parse(record);
  if (!modules.empty() && !record.contains("E:MEMORY_DEVICE_")) __builtin_trap();
  for (const MemoryModules::Module& module : modules) {
    for (const auto& text : {module.manufacturer, module.part_number}) {
      if (text && text->toUtf8().size() > record.size() * 3) __builtin_trap();
    }
  }
  return 0;
}
