#include "client/platform/linux/linux_hardware_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

std::vector<NetworkAdapter> LinuxHardwareInfo::physical_network_adapters() {
  std::vector<NetworkAdapter> adapters;
  for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
    const auto type = nic.type();
    if (type != QNetworkInterface::Ethernet && type != QNetworkInterface::Wifi) continue;
    if (nic.hardwareAddress().isEmpty()) continue;
    // Physical adapters are backed by a device; virtual ones (bridges, ifb, veth) are not.
    if (!QFileInfo::exists(QStringLiteral("/sys/class/net/%1/device").arg(nic.name()))) continue;
    adapters.push_back({nic.name(), nic.humanReadableName(), nic.hardwareAddress()});
  }
  return adapters;
}

namespace {

// The value of the first "key: value" line of a /proc file whose key is `key`.
QString proc_value(const QString& path, const QByteArray& key) {
  QFile file(path);
  // Files of /proc report no size: read to the end rather than up to it.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
  for (const QByteArray& line : file.readAll().split('\n')) {
    const int colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed() == key) {
      return QString::fromUtf8(line.mid(colon + 1).trimmed());
    }
  }
  return QString();
}

}  // namespace

QString LinuxHardwareInfo::cpu_name() {
  return proc_value(QStringLiteral("/proc/cpuinfo"), "model name");
}

std::uint64_t LinuxHardwareInfo::total_memory_bytes() {
  // "MemTotal:       16318412 kB"
  const QString text = proc_value(QStringLiteral("/proc/meminfo"), "MemTotal");
  bool ok = false;
  const qulonglong kib = text.section(QLatin1Char(' '), 0, 0).toULongLong(&ok);
  return ok ? kib * 1024 : 0;
}

QByteArray LinuxHardwareInfo::cpuid_signature() {
  QByteArray signature;
  signature.reserve(64);
  for (unsigned leaf = 0; leaf < 4; ++leaf) {
    unsigned registers[4] = {0, 0, 0, 0};
#if defined(__x86_64__) || defined(__i386__)
    __cpuid_count(leaf, 0, registers[0], registers[1], registers[2], registers[3]);
#endif
    // The initial APIC id differs from core to core.
    if (leaf == 1) registers[1] &= 0x00FFFFFFu;
    for (const unsigned value : registers) {
      for (int byte = 0; byte < 4; ++byte) {
        signature.append(static_cast<char>((value >> (8 * byte)) & 0xFF));
      }
    }
  }
  return signature;
}

namespace {

// The first DRM card with a PCI device behind it (connectors such as "card0-HDMI-A-1" skipped).
QString first_display_device() {
  const QDir drm(QStringLiteral("/sys/class/drm"));
  const QStringList cards = drm.entryList({QStringLiteral("card*")},
                                          QDir::Dirs | QDir::System | QDir::NoDotAndDotDot,
                                          QDir::Name);
  for (const QString& card : cards) {
    if (card.contains(QLatin1Char('-'))) continue;
    const QString device = drm.filePath(card + QStringLiteral("/device"));
    if (QFileInfo::exists(device + QStringLiteral("/vendor"))) return device;
  }
  return {};
}

QString read_sys_text(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.read(4096)).trimmed();
}

}  // namespace

QString LinuxHardwareInfo::gpu_name() {
  const QString device = first_display_device();
  if (device.isEmpty()) return {};
  QString driver;
  QString pci;
  const QStringList lines = read_sys_text(device + QStringLiteral("/uevent")).split(QLatin1Char('\n'));
  for (const QString& line : lines) {
    if (line.startsWith(QLatin1String("DRIVER="))) driver = line.mid(7);
    if (line.startsWith(QLatin1String("PCI_ID="))) pci = line.mid(7).toLower();
  }
  if (pci.isEmpty()) return driver;
  return driver.isEmpty() ? pci : QStringLiteral("%1 (%2)").arg(driver, pci);
}

std::uint64_t LinuxHardwareInfo::gpu_memory_bytes() {
  const QString device = first_display_device();
  if (device.isEmpty()) return 0;
  bool ok = false;
  const qulonglong bytes =
      read_sys_text(device + QStringLiteral("/mem_info_vram_total")).toULongLong(&ok);
  return ok ? bytes : 0;
}
