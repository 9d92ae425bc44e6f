#include "client/tweaks/eee_switch.h"

#include <QThreadPool>

#include <exception>
#include <stdexcept>
#include <string>

#include "client/log/log.h"
#include "client/platform/adapter_eee.h"
#include "client/system/registry_key.h"
#include "client/system/wmi.h"
#include "client/tweaks/hive_locations.h"

namespace {

using hive_location::kMachine;
using hive_location::kView64;

const QString kKeyword = QStringLiteral("*EEE");
constexpr char kClassKey[] =
    "SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e972-e325-11ce-bfc1-08002be10318}\\";
constexpr const char* kVirtualMarkers[] = {"Virtual", "VPN",       "Hyper-V", "Loopback",
                                           "Tunnel",  "Bluetooth", "TAP"};

std::string narrow(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar c : text) out.push_back(static_cast<char>(c.unicode() & 0xFF));
  return out;
}

// Decimal digits with an optional sign, as an unsigned 32-bit number; throws otherwise.
std::uint32_t device_index(const QString& device_id) {
  QString digits = device_id;
  if (digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-'))) {
    digits.remove(0, 1);
  }
  bool ok = !digits.isEmpty();
  for (const QChar c : digits) ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
  const qlonglong value = ok ? device_id.toLongLong(&ok) : 0;
  if (!ok || value < 0 || value > 0xFFFFFFFFLL) {
    throw std::invalid_argument("bad device id \"" + narrow(device_id) + "\"");
  }
  return static_cast<std::uint32_t>(value);
}

}  // namespace

bool is_eee_supported(SystemManagement& management) {
  QString name;
  try {
    WmiSession session(management, QStringLiteral("ROOT\\StandardCimv2"));
    name = session.queryFirstString(
        QStringLiteral("SELECT Name FROM MSFT_NetAdapterAdvancedPropertySettingData WHERE "
                       "RegistryKeyword = \"") +
            kKeyword + QLatin1Char('"'),
        QStringLiteral("Name"));
  } catch (const std::exception& e) {
    log_debug(std::string("[EEE] Cannot query adapter properties: ") + e.what());
  }
  if (!name.isEmpty()) {
    log_debug_format(make_log_format("[EEE] Supported at least by %1%") % narrow(name));
    return true;
  }
  log_debug("[EEE] Not supported by any adapter");
  return false;
}

bool is_virtual_network_adapter(const QString& mac_address, const QString& product_name) {
  if (mac_address.isEmpty()) return true;
  for (const char* marker : kVirtualMarkers) {
    if (product_name.contains(QLatin1String(marker), Qt::CaseSensitive)) return true;
  }
  return false;
}

bool open_network_adapter_class_key(std::uint32_t index, bool writable, RegistryKey& key) {
  const QString path =
      QString::fromLatin1(kClassKey) + QStringLiteral("%1").arg(index, 4, 10, QChar('0'));
  return key.open(kMachine, path, writable, kView64);
}

bool is_eee_enabled(EeeServices& services) {
  for (const WmiNetworkAdapter& adapter :
       wmi_list_physical_network_adapters(services.management)) {
    try {
      if (is_virtual_network_adapter(adapter.macAddress, adapter.productName)) continue;
      log_debug("[EEE] Found physical network adapter: DeviceID: " + narrow(adapter.deviceId) +
                " | ProductName: " + narrow(adapter.productName));
      RegistryKey key(services.hive);
      if (!open_network_adapter_class_key(device_index(adapter.deviceId), false, key)) {
        throw std::runtime_error("Cannot open registry branch for device " +
                                 narrow(adapter.deviceId));
      }
      QString value;
      if (key.readString(kKeyword, &value) && value.startsWith(QLatin1Char('0'))) continue;
      log_debug("[EEE] Enabled at least for \"" + narrow(adapter.productName) + "\"");
      return true;
    } catch (const std::exception& e) {
      log_error(std::string("[EEE] Cannot process network adapter: ") + e.what());
    }
  }
  return false;
}

bool set_eee_enabled(EeeServices& services, bool enable) {
  const auto adapters = wmi_list_physical_network_adapters(services.management);
  if (adapters.empty()) return false;
  bool all = true;
  for (const WmiNetworkAdapter& adapter : adapters) {
    try {
      RegistryKey key(services.hive);
      if (!open_network_adapter_class_key(device_index(adapter.deviceId), true, key)) {
        throw std::runtime_error("Cannot open registry branch for device " +
                                 narrow(adapter.deviceId));
      }
      if (!key.writeString(kKeyword, enable ? QStringLiteral("1") : QStringLiteral("0"))) {
        throw std::runtime_error("Cannot set registry key for device " +
                                 narrow(adapter.deviceId));
      }
      log_debug("[EEE] Restart network adapter " + narrow(adapter.deviceId) + "...");
      if (services.start_restart) {
        services.start_restart(adapter.deviceId);
      } else {
        SystemManagement* management = &services.management;
        const QString id = adapter.deviceId;
        QThreadPool::globalInstance()->start(
            [management, id] { restart_network_adapter(*management, id); });
      }
    } catch (const std::exception& e) {
      log_error(std::string("[EEE] Cannot process network adapter: ") + e.what());
      all = false;
    }
  }
  return all;
}

void restart_network_adapter(SystemManagement& management, const QString& device_id) {
  try {
    wmi_set_network_adapter_enabled(management, device_id, true);
    wmi_set_network_adapter_enabled(management, device_id, false);
    log_debug("[EEE] Restarted network adapter " + narrow(device_id));
  } catch (const std::exception& e) {
    log_error(std::string("[EEE] Cannot restart network adapter: ") + e.what());
  }
}

bool is_eee_supported(AdapterEee& drivers) {
  for (const AdapterEee::Adapter& adapter : drivers.physical_adapters()) {
    if (!adapter.has_eee) continue;
    log_debug_format(make_log_format("[EEE] Supported at least by %1%") % adapter.name);
    return true;
  }
  log_debug("[EEE] Not supported by any adapter");
  return false;
}

bool is_eee_enabled(AdapterEee& drivers) {
  for (const AdapterEee::Adapter& adapter : drivers.physical_adapters()) {
    if (!adapter.read_error.empty()) {
      log_error("[EEE] Cannot read Energy-Efficient Ethernet of " + adapter.name + ": " +
                adapter.read_error);
      continue;
    }
    if (!adapter.has_eee) continue;
    log_debug("[EEE] Found physical network adapter with Energy-Efficient Ethernet: " +
              adapter.name);
    if (!adapter.enabled) continue;
    log_debug("[EEE] Enabled at least for \"" + adapter.name + "\"");
    return true;
  }
  return false;
}

bool set_eee_enabled(AdapterEee& drivers, bool enable, const SystemWait& wait,
                     std::string* failure) {
  bool any = false;
  bool all = true;
  for (const AdapterEee::Adapter& adapter : drivers.physical_adapters()) {
    if (!adapter.has_eee) continue;
    any = true;
    std::string error;
    if (drivers.set_enabled(adapter, enable, wait, error)) {
      log_debug(std::string("[EEE] Switched Energy-Efficient Ethernet ") + (enable ? "on" : "off") +
                " for " + adapter.name);
      continue;
    }
    log_error("[EEE] Cannot switch Energy-Efficient Ethernet of " + adapter.name + ": " + error);
    if (failure) *failure += (failure->empty() ? "" : "\n") + error;
    all = false;
  }
  if (!any) log_debug("[EEE] No adapter has Energy-Efficient Ethernet to switch");
  return any && all;
}
