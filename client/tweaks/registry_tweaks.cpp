/*
 * Reads and writes a handful of DWORD values through a RegistryKey made for the call over the
 * caller's ConfigHive, so no state is kept between calls. The readers turn a value that cannot be
 * read into a default answer, and the writers report success as a bool. Core parking is handled by
 * a walk over the numbered control sets, and Delivery Optimization by a table of two values that
 * its reader and its writer share.
 */
#include "client/tweaks/registry_tweaks.h"

#include <QOperatingSystemVersion>

#include <exception>

#include "client/log/log.h"
#include "client/platform/config_hive.h"
#include "client/platform/system_restart.h"
#include "client/system/registry_key.h"
#include "client/tweaks/hive_locations.h"

namespace {

using hive_location::kMachine;
using hive_location::kView64;
using hive_location::kUser;


const QString kGameDvrKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\GameDVR");
const QString kPerflibKey =
    QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib");
const QString kPerfCountersValue = QStringLiteral("Disable Performance Counters");
// The %1 takes the name of the control set, so one template serves the current set and the
// numbered ones.
constexpr char kCoreParkingKey[] =
    "SYSTEM\\%1\\Control\\Power\\PowerSettings\\54533251-82be-4824-96c1-47b60b740d00\\"
    "0cc5b647-c1df-4637-891a-dec35c318583";
// Three digits are the width control_set_key pads to, so 999 is the last index that fits its
// names.
constexpr int kLastControlSet = 999;

struct HiveValue {
  int root;
  const char* key;
  const char* value;
};

// Reader and writer both loop over this table, so an entry added here is checked and cleared
// without further changes.
constexpr HiveValue kDeliveryOptimization[] = {
    {kMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\DeliveryOptimization\\Settings",
     "DownloadMode"},
    {kMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\DeliveryOptimization\\Config",
     "DODownloadMode"},
};

// "CurrentControlSet", then "ControlSet001" to "ControlSet999".
QString control_set_key(int index) {
  // The number is padded with zeros to three digits: index 0 gives CurrentControlSet, 7 gives
  // ControlSet007 and 12 gives ControlSet012.
  const QString name = index == 0 ? QStringLiteral("CurrentControlSet")
                                  : QStringLiteral("ControlSet%1").arg(index, 3, 10, QChar('0'));
  return QString::fromLatin1(kCoreParkingKey).arg(name);
}

const char* enabled_text(bool enabled) { return enabled ? "Enabled" : "Disabled"; }

bool write_capture_value(ConfigHive& hive, const QString& name, bool enable) {
  RegistryKey key(hive);
  return key.create(kUser, kGameDvrKey) && key.writeDword(name, enable ? 1 : 0);
}

}  // namespace

bool is_game_bar_enabled(ConfigHive& hive) {
  std::uint32_t data = 0;
  {
    // The block ends this key object before the same path is opened again for the second value.
    RegistryKey key(hive);
    // Each early return answers "enabled", so only a 0 that was really read leads on to the second
    // value. For example, AppCaptureEnabled 0 with HistoricalCaptureEnabled missing still gives
    // true.
    if (!key.open(kUser, kGameDvrKey, false, kView64)) return true;
    if (!key.readDword(QStringLiteral("AppCaptureEnabled"), &data) || data != 0) return true;
  }
  RegistryKey key(hive);
  if (!key.open(kUser, kGameDvrKey, false, kView64)) return true;
  if (!key.readDword(QStringLiteral("HistoricalCaptureEnabled"), &data)) return true;
  return data != 0;
}

bool set_game_bar_enabled(ConfigHive& hive, bool enable) {
  const bool bar = write_capture_value(hive, QStringLiteral("AppCaptureEnabled"), enable);
  if (bar) {
    log_info(std::string("Changed status of Game Bar: ") + enabled_text(enable));
  } else {
    log_error("[GameDVR] Cannot enable GameBar");
  }
  const bool dvr = write_capture_value(hive, QStringLiteral("HistoricalCaptureEnabled"), enable);
  if (dvr) {
    log_info(std::string("Changed status of Game DVR: ") + enabled_text(enable));
  } else {
    log_error("[GameDVR] Cannot enable GameDVR");
  }
  // Both writes have been tried by now, so false can also mean that one of the two values did
  // change.
  return bar && dvr;
}

bool is_core_parking_disabled(ConfigHive& hive) {
  bool disabled = true;
  try {
    for (int index = 0; index <= kLastControlSet; ++index) {
      const QString path = control_set_key(index);
      RegistryKey key(hive);
      // The first set that does not open ends the walk: with sets 001 and 003 but no 002, set 003
      // is not looked at. This also keeps the usual run to a few steps instead of a thousand.
      if (!key.open(kMachine, path, true, kView64)) break;
      log_debug("Found Core Parking key: " + path.toStdString());
      std::uint32_t data = 0;
      // One set with a bound other than 0 settles the answer. A set whose value does not read is
      // passed over and leaves the answer at true.
      if (key.readDword(QStringLiteral("ValueMax"), &data) && data != 0) {
        disabled = false;
        break;
      }
    }
  } catch (const std::exception& e) {
    log_error(e.what());
  }
  return disabled;
}

bool set_core_parking_enabled(ConfigHive& hive, bool enable) {
  log_info(std::string(enable ? "Enabling" : "Disabling") + " Cores Parking...");
  // Without a hive there is no control set to write: nothing would change.
  if (!hive.present()) return false;
  bool result = true;
  try {
    for (int index = 0; index <= kLastControlSet; ++index) {
      const QString path = control_set_key(index);
      RegistryKey key(hive);
      if (!key.open(kMachine, path, true, kView64)) break;
      log_debug("Found Core Parking key: " + path.toStdString());
      // CurrentControlSet is a link to one of the numbered sets, so that set is written twice with
      // the same value. After a failed write the sets already visited keep their new value;
      // nothing is rolled back.
      result = key.writeDword(QStringLiteral("ValueMax"), enable ? 100 : 0);
      if (!result) break;
    }
  } catch (const std::exception& e) {
    log_error(e.what());
    result = false;
  }
  return result;
}

bool are_performance_counters_disabled(ConfigHive& hive) {
  if (!hive.present()) {
    log_info(kNoPerformanceCountersSwitch);
    return false;
  }
  bool disabled = false;
  try {
    RegistryKey key(hive);
    std::uint32_t data = 0;
    // The conditions run from left to right, so data is compared only after a successful read. A
    // value such as 2 counts as not disabled.
    disabled = key.open(kMachine, kPerflibKey, false, kView64) &&
               key.readDword(kPerfCountersValue, &data) && data == 1;
  } catch (const std::exception&) {
    disabled = false;
  }
  // The log names the state of the counters, not of the switch, hence the negation: a switch value
  // of 1 is logged as "Disabled".
  log_info(std::string("Performance counters: ") + enabled_text(!disabled));
  return disabled;
}

bool set_performance_counters_disabled(ConfigHive& hive, bool disable) {
  RegistryKey key(hive);
  if (!key.create(kMachine, kPerflibKey)) {
    log_error("Failed to open registry key to disable Windows Performance Counters");
    return false;
  }
  if (!key.writeDword(kPerfCountersValue, disable ? 1 : 0)) {
    log_error("Failed to change registry key to disable Windows Performance Counters");
    return false;
  }
  log_info(std::string("Performance counters: ") + enabled_text(!disable));
  return true;
}

bool is_delivery_optimization_peering_on(ConfigHive& hive) {
  bool on = false;
  for (const HiveValue& entry : kDeliveryOptimization) {
    // The try sits inside the loop so that an exception on one entry does not keep the other from
    // being read. One value other than 0 is enough for true, so 0 and 3 give true.
    try {
      RegistryKey key(hive);
      std::uint32_t data = 0;
      if (key.open(entry.root, QString::fromLatin1(entry.key), true, kView64) &&
          key.readDword(QString::fromLatin1(entry.value), &data) && data != 0) {
        on = true;
      }
    } catch (const std::exception&) {
    }
  }
  log_info(std::string("Windows Update Delivery Optimization: ") + enabled_text(on));
  return on;
}

bool disable_delivery_optimization_peering(ConfigHive& hive) {
  bool all = true;
  for (const HiveValue& entry : kDeliveryOptimization) {
    try {
      RegistryKey key(hive);
      if (!key.create(entry.root, QString::fromLatin1(entry.key))) {
        log_error("Failed to open registry key to disable Windows Update Delivery Optimization");
        all = false;
        // The other entry is still written after a failure; the result then stays false, because
        // nothing sets it back to true.
        continue;
      }
      if (key.writeDword(QString::fromLatin1(entry.value), 0)) {
        log_info("Windows Update Delivery Optimization: Disabled");
      } else {
        log_error("Failed to change registry key to Windows Update Delivery Optimization");
        all = false;
      }
    } catch (const std::exception& e) {
      log_error(std::string("Failed to disable Windows Update Delivery Optimization: ") +
                e.what());
      all = false;
    }
  }
  return all;
}

bool is_windows_10_or_later() {
  // The type is tested as well because version numbers of different systems have no common order:
  // macOS 11 is not a later Windows 10.
  const QOperatingSystemVersion current = QOperatingSystemVersion::current();
  return current.type() == QOperatingSystemVersion::Windows &&
         current >= QOperatingSystemVersion::Windows10;
}
