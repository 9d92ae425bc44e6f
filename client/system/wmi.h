#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CommandRunner;
class ConfigHive;
class ManagementConnection;
class SystemManagement;

// One connection to a namespace of the system's management service, for one operation. The
// constructor throws std::runtime_error when it cannot connect; the query helpers throw only when
// the query itself is refused, and the "first value" helpers quietly answer empty (0) when no
// object carries the wanted property with the wanted type.
class WmiSession {
 public:
  WmiSession(SystemManagement& management, const QString& name_space);
  ~WmiSession();
  WmiSession(const WmiSession&) = delete;
  WmiSession& operator=(const WmiSession&) = delete;

  // The objects of a query, with their properties.
  std::vector<QVariantMap> execQuery(const QString& query);
  // "SELECT <columns joined by ,> FROM <classAndCondition>"; one text per column per object: an
  // integer as its decimal text, a text as it is, a boolean "1" or "0", anything else empty.
  std::vector<QStringList> queryRows(const QString& classAndCondition, const QStringList& columns);
  QString queryFirstString(const QString& query, const QString& property);
  std::int32_t queryFirstInt(const QString& query, const QString& property);
  // Every non-system property of a class with the first non-empty text value an object has.
  std::unordered_map<QString, QString> classProperties(const QString& className);

  ManagementConnection& connection() { return *connection_; }

 private:
  std::unique_ptr<ManagementConnection> connection_;
};

// "0x" and eight upper-case hexadecimal digits.
QString format_com_error(std::int32_t result);

// Whether the management service answers: the root directory of the system drive is listed.
// The reason in `reason` when an error says why not.
bool wmi_is_available(SystemManagement& management, QString* reason);

// What the start-up check and repair of the management service use.
struct WmiRepairServices {
  SystemManagement& management;
  CommandRunner& commands;
  ConfigHive& hive;
  // The pause after a failed removal of the repository.
  std::chrono::milliseconds retry_pause{2000};
};

// The provider files that the service recovers its repository from, as the repair writes them
// when the system holds no list.
QStringList default_autorecover_mofs();

// The start-up check, and when it fails the repair dialogue: salvage, rebuild, reset, reboot,
// re-checking after every step. Blocks the calling thread. Throws nothing.
void wmi_check_and_repair(WmiRepairServices& services);

// One physical network adapter as the management service lists it.
struct WmiNetworkAdapter {
  QString deviceId;
  QString productName;
  QString macAddress;
};

// The physical network adapters in the service's order; never throws (failures are logged and
// give what was gathered).
std::vector<WmiNetworkAdapter> wmi_list_physical_network_adapters(SystemManagement& management);

// Calls "Disable" (`disable`) or "Enable" on the adapter. Throws std::runtime_error on failure,
// also when the adapter's method answers a non-zero return value.
void wmi_set_network_adapter_enabled(SystemManagement& management, const QString& deviceId,
                                     bool disable);
