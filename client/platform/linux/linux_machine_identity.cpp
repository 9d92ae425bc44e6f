#include "client/platform/linux/linux_machine_identity.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include "client/platform/linux/dbus_waits.h"

namespace fs = std::filesystem;

namespace {

std::string first_line(const fs::path& path) {
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line)) return {};
  const auto first = line.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = line.find_last_not_of(" \t\r\n");
  return line.substr(first, last - first + 1);
}

// The whole disk's name for a partition's ("sda2" -> "sda"); the name itself otherwise.
std::string disk_of(const fs::path& sys_root, const std::string& name) {
  std::error_code error;
  const fs::path entry = sys_root / "class" / "block" / name;
  if (!fs::exists(entry / "partition", error)) return name;
  const fs::path resolved = fs::canonical(entry, error);
  if (error) return name;
  return resolved.parent_path().filename().string();
}

// A by-id link name without its bus prefix ("ata-", "nvme-", ...).
std::string without_bus(const std::string& name) {
  const auto dash = name.find('-');
  return dash == std::string::npos ? name : name.substr(dash + 1);
}

}  // namespace

std::string disk_serial_in(const std::string& sys_root, const std::string& by_id_root,
                           const std::string& volume) {
  if (volume.empty()) return {};
  const std::string name = fs::path(volume).filename().string();
  if (name.empty()) return {};
  const std::string disk = disk_of(sys_root, name);
  const fs::path device = fs::path(sys_root) / "class" / "block" / disk / "device";
  for (const char* file : {"serial", "wwid"}) {
    std::string value = first_line(device / file);
    if (!value.empty()) return value;
  }
  // No serial in sysfs: the stable name that udev gave the disk.
  std::error_code error;
  std::vector<std::string> names;
  for (fs::directory_iterator it(by_id_root, error), end; !error && it != end;
       it.increment(error)) {
    const std::string link = it->path().filename().string();
    if (link.rfind("wwn-", 0) == 0) continue;
    std::error_code resolve_error;
    const fs::path target = fs::canonical(it->path(), resolve_error);
    if (!resolve_error && target.filename() == disk) names.push_back(link);
  }
  if (names.empty()) return {};
  std::sort(names.begin(), names.end());
  return without_bus(names.front());
}

std::string LinuxMachineIdentity::processor_id() {
#if defined(__x86_64__) || defined(__i386__)
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) return {};
  // The feature word, then the signature word: the usual form of a processor id.
  char text[17];
  std::snprintf(text, sizeof text, "%08X%08X", edx, eax);
  return text;
#else
  return {};
#endif
}

std::string LinuxMachineIdentity::system_volume() {
  struct stat root {};
  if (::stat("/", &root) == 0) {
    char link[64];
    std::snprintf(link, sizeof link, "/sys/dev/block/%u:%u", major(root.st_dev),
                  minor(root.st_dev));
    std::error_code error;
    const fs::path resolved = fs::canonical(link, error);
    if (!error) return "/dev/" + resolved.filename().string();
  }
  // An overlay or container root has no block device of its own: the source of the root mount
  // when that is a device.
  std::ifstream mounts("/proc/self/mounts");
  std::string line;
  while (std::getline(mounts, line)) {
    std::istringstream fields(line);
    std::string source, target;
    fields >> source >> target;
    if (target == "/" && source.rfind("/dev/", 0) == 0) return source;
  }
  return {};
}

std::string LinuxMachineIdentity::disk_serial(const std::string& volume) {
  return disk_serial_in("/sys", "/dev/disk/by-id", volume);
}

QByteArray LinuxMachineIdentity::cpuid_signature() {
#if defined(__x86_64__) || defined(__i386__)
  if (__get_cpuid_max(0, nullptr) == 0) return {};
  QByteArray signature;
  for (unsigned leaf = 0; leaf < 4; ++leaf) {
    unsigned regs[4] = {0, 0, 0, 0};
    __cpuid_count(leaf, 0, regs[0], regs[1], regs[2], regs[3]);
    // The top byte of leaf 1 EBX names the core that ran the instruction.
    if (leaf == 1) regs[1] &= 0x00FFFFFFu;
    for (unsigned value : regs) {
      for (int shift = 0; shift < 32; shift += 8) signature.append(char((value >> shift) & 0xFF));
    }
  }
  return signature;
#else
  return {};
#endif
}

uint64_t LinuxMachineIdentity::total_physical_memory() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long page_size = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || page_size <= 0) return 0;
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(page_size);
}

uint32_t LinuxMachineIdentity::hardware_threads() { return std::thread::hardware_concurrency(); }

QString LinuxMachineIdentity::firewall_product_name() {
  {
    static std::atomic<unsigned> count{0};
    const QString name =
        bus_address_.isEmpty() ? QString() : QStringLiteral("velquor-firewall-%1").arg(++count);
    QDBusConnection bus = name.isEmpty() ? QDBusConnection::systemBus()
                                         : QDBusConnection::connectToBus(bus_address_, name);
    const bool firewalld =
        DbusWaits().has_owner(bus, QStringLiteral("org.fedoraproject.FirewallD1"),
                              std::chrono::milliseconds(kBusQueryLimitMs));
    if (!name.isEmpty()) QDBusConnection::disconnectFromBus(name);
    if (firewalld) return QStringLiteral("firewalld");
  }
  QFile conf(etc_ + QStringLiteral("/ufw/ufw.conf"));
  if (!conf.open(QIODevice::ReadOnly)) return {};
  bool enabled = false;
  while (!conf.atEnd()) {
    QByteArray line = conf.readLine().trimmed();
    if (!line.startsWith("ENABLED=")) continue;
    line = line.mid(8);
    if (line.size() >= 2 && (line.front() == '"' || line.front() == '\'') &&
        line.back() == line.front()) {
      line = line.mid(1, line.size() - 2);
    }
    enabled = line == "yes";
  }
  return enabled ? QStringLiteral("ufw") : QString();
}
