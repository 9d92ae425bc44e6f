/*
 * Answers a small set of WMI queries from the hardware and identity objects and /proc/cpuinfo. A
 * connection parses the query, builds the objects of the class it names, and lets the shared
 * selection code apply the query to them. What cannot be answered is thrown as a runtime_error
 * from the connection, while the repair and reboot calls return false with a text.
 */
#include "client/platform/linux/linux_system_management.h"

#include <QFile>
#include <QSet>

#include <stdexcept>
#include <thread>

#include "client/platform/hardware_info.h"
#include "client/platform/machine_identity.h"

namespace {

constexpr char kNotAvailable[] = "not available on this system";

// Counts the distinct "core id" values per "physical id" of /proc/cpuinfo; 0 when unknown.
int physical_cores() {
  // Core ids repeat from one processor package to the next, so the key joins both. Two packages of
  // 4 cores with 2 threads each have 16 entries but 8 keys, "0/0" to "1/3". The package's line has
  // to come before the core's within an entry.
  QFile file(QStringLiteral("/proc/cpuinfo"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
  QSet<QString> cores;
  QString physical;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const int colon = line.indexOf(':');
    if (colon <= 0) continue;
    const QByteArray key = line.left(colon).trimmed();
    const QString value = QString::fromUtf8(line.mid(colon + 1).trimmed());
    if (key == "physical id") physical = value;
    if (key == "core id") cores.insert(physical + QLatin1Char('/') + value);
  }
  return static_cast<int>(cores.size());
}

class LinuxConnection : public ManagementConnection {
 public:
  LinuxConnection(HardwareInfo& hardware, MachineIdentity& identity)
      : hardware_(hardware), identity_(identity) {}

  std::vector<QVariantMap> query(const QString& wql) override {
    ManagementQuery parsed;
    if (!parse_management_query(wql, &parsed)) {
      throw std::runtime_error("IWbemServices::ExecQuery() returned error -2147217385");
    }
    return select_management_objects(parsed, objects(parsed.class_name));
  }

  QStringList property_names(const QString& class_name) override {
    // The names are the keys of the first object, in the map's sorted order. A class without
    // objects gives an empty list, while an unknown class throws.
    const std::vector<QVariantMap> all = objects(class_name);
    return all.empty() ? QStringList() : QStringList(all.front().keys());
  }

  unsigned execute_method(const QString&, const QString&, const QString&) override {
    throw std::runtime_error(std::string("Cannot execute method: ") + kNotAvailable);
  }

 private:
  // Class names are matched with their exact case. The objects are built anew at each call, so
  // nothing is cached between queries.
  std::vector<QVariantMap> objects(const QString& class_name) {
    std::vector<QVariantMap> result;
    if (class_name == QLatin1String("Win32_NetworkAdapter")) {
      for (const NetworkAdapter& adapter : hardware_.physical_network_adapters()) {
        result.push_back(QVariantMap{{"DeviceID", adapter.device_id},
                                     {"ProductName", adapter.product_name},
                                     {"MACAddress", adapter.mac_address},
                                     {"PhysicalAdapter", true}});
      }
    } else if (class_name == QLatin1String("Win32_Processor")) {
      const int logical = static_cast<int>(std::thread::hardware_concurrency());
      const int cores = physical_cores();
      result.push_back(
          QVariantMap{{"Name", hardware_.cpu_name()},
                      {"NumberOfCores", cores > 0 ? cores : logical},
                      {"NumberOfLogicalProcessors", logical},
                      {"ProcessorId", QString::fromStdString(identity_.processor_id())}});
    } else if (class_name == QLatin1String("Win32_LogicalDiskRootDirectory")) {
      // The part's value ends in two backslashes, since object paths escape a single one.
      result.push_back(QVariantMap{{"GroupComponent", "Win32_LogicalDisk.DeviceID=\"/:\""},
                                   {"PartComponent", "Win32_Directory.Name=\"/:\\\\\""}});
    } else {
      // WBEM_E_INVALID_CLASS
      throw std::runtime_error("IWbemServices::ExecQuery() returned error -2147217392");
    }
    return result;
  }

  // Borrowed from the LinuxSystemManagement that made the connection, so both objects have to
  // outlive it.
  HardwareInfo& hardware_;
  MachineIdentity& identity_;
};

}  // namespace

std::unique_ptr<ManagementConnection> LinuxSystemManagement::connect(const QString& name_space) {
  // The case does not matter: "root\cimv2" is accepted too.
  if (name_space.compare(QLatin1String("ROOT\\CIMV2"), Qt::CaseInsensitive) != 0) {
    throw std::runtime_error(
        "The management namespace " + name_space.toStdString() +
        " is not available on this system: it answers only ROOT\\CIMV2's network adapters, "
        "processor and system drive, from sysfs and /proc");
  }
  return std::make_unique<LinuxConnection>(hardware_, identity_);
}

// Deletes nothing. The error pointer may be null.
bool LinuxSystemManagement::remove_tree(const QString&, QString* error) {
  if (error) *error = QString::fromLatin1(kNotAvailable);
  return false;
}

bool LinuxSystemManagement::reboot_for_repair(QString* error) {
  if (error) *error = QString::fromLatin1(kNotAvailable);
  return false;
}
