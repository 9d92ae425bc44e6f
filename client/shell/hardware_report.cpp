/*
 * Gathers window settings and machine facts into one flat property map, with byte counts cut down
 * to whole mebibytes.
 */
#include "client/shell/hardware_report.h"

#include <QDir>
#include <QLocale>
#include <QStorageInfo>

#include "client/platform/hardware_info.h"

QVariantMap hardware_report(HardwareInfo& hardware, const QString& windowSizeMode,
                            const QString& screenResolution, const QString& devicePixelRatio) {
  constexpr quint64 kMiB = 1024 * 1024;
  const QStorageInfo root = QStorageInfo::root();
  // The count is signed and kMiB is not: a negative count divided by it would turn into a huge
  // number, so the last entry of the map lets only positive counts reach the division and gives 0
  // otherwise.
  const qint64 free = root.isValid() ? root.bytesAvailable() : 0;
  return {
      {QStringLiteral("window_size_mode"), windowSizeMode},
      {QStringLiteral("screen_resolution"), screenResolution},
      {QStringLiteral("device_pixel_ratio"), devicePixelRatio},
      {QStringLiteral("cpu_model"), hardware.cpu_name().trimmed()},
      {QStringLiteral("gpu_model"), hardware.gpu_name().trimmed()},
      {QStringLiteral("gpu_vram_mb"), static_cast<uint>(hardware.gpu_memory_bytes() / kMiB)},
      {QStringLiteral("ram_total_mb"),
       static_cast<qulonglong>(hardware.total_memory_bytes() / kMiB)},
      {QStringLiteral("os_language"), QLocale::system().name()},
      {QStringLiteral("disk_free_mb"), static_cast<qulonglong>(free > 0 ? free / kMiB : 0)},
  };
}
