#include "client/system/wmi.h"

#include <QDir>
#include <QThread>

#include <set>
#include <stdexcept>
#include <string>

#include "client/diagnostics/diagnostics.h"
#include "client/log/log.h"
#include "client/platform/command_runner.h"
#include "client/platform/config_hive.h"
#include "client/platform/system_management.h"
#include "client/system/registry_key.h"

namespace {

QString property_text(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      return QString::number(value.toLongLong());
    case QMetaType::QString:
      return value.toString();
    case QMetaType::Bool:
      return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
      return QString();
  }
}

void log_debug_line(const QString& text) {
  if (log_exists()) log_debug(text.toStdString());
}

void log_error_line(const QString& text) {
  if (log_exists()) log_error(text.toStdString());
}

}  // namespace

// --- session ------------------------------------------------------------------------------------

WmiSession::WmiSession(SystemManagement& management, const QString& name_space)
    : connection_(management.connect(name_space)) {}

WmiSession::~WmiSession() = default;

std::vector<QVariantMap> WmiSession::execQuery(const QString& query) {
  return connection_->query(query);
}

std::vector<QStringList> WmiSession::queryRows(const QString& classAndCondition,
                                               const QStringList& columns) {
  const QString query = QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) +
                        QStringLiteral(" FROM ") + classAndCondition;
  std::vector<QStringList> rows;
  for (const QVariantMap& object : execQuery(query)) {
    QStringList row;
    for (const QString& column : columns) row << property_text(object.value(column));
    rows.push_back(row);
  }
  return rows;
}

QString WmiSession::queryFirstString(const QString& query, const QString& property) {
  for (const QVariantMap& object : execQuery(query)) {
    const QVariant value = object.value(property);
    if (value.typeId() == QMetaType::QString) return value.toString();
  }
  return QString();
}

std::int32_t WmiSession::queryFirstInt(const QString& query, const QString& property) {
  for (const QVariantMap& object : execQuery(query)) {
    const QVariant value = object.value(property);
    if (value.typeId() == QMetaType::Int) return value.toInt();
  }
  return 0;
}

std::unordered_map<QString, QString> WmiSession::classProperties(const QString& className) {
  const QStringList names = connection_->property_names(className);
  // Visited in ascending order of their UTF-16 code units.
  const std::set<QString> sorted(names.begin(), names.end());
  std::unordered_map<QString, QString> properties;
  properties.max_load_factor(1.0f);
  for (const QString& name : sorted) {
    if (name.isEmpty()) continue;
    const QString value = queryFirstString(
        QStringLiteral("SELECT ") + name + QStringLiteral(" FROM ") + className, name);
    if (!value.isEmpty()) properties.emplace(name, value);
  }
  return properties;
}

QString format_com_error(std::int32_t result) {
  return QStringLiteral("0x%1")
      .arg(static_cast<std::uint32_t>(result), 8, 16, QLatin1Char('0'))
      .toUpper()
      .replace(QLatin1String("0X"), QLatin1String("0x"));
}

// --- check and repair ---------------------------------------------------------------------------

bool wmi_is_available(SystemManagement& management, QString* reason) {
  try {
    WmiSession session(management, QStringLiteral("ROOT\\CIMV2"));
    const QString folder = management.system_directory();
    const QChar drive = folder.isEmpty() ? QChar(0) : folder.front();
    const QString suffix = QStringLiteral("\"") + drive + QStringLiteral(":\\\\\"");
    const auto rows =
        session.queryRows(QStringLiteral("Win32_LogicalDiskRootDirectory"),
                          {QStringLiteral("GroupComponent"), QStringLiteral("PartComponent")});
    for (const QStringList& row : rows) {
      if (row[1].endsWith(suffix)) return !row[0].isEmpty();
    }
    return false;
  } catch (const std::exception& e) {
    if (reason) *reason = QString::fromUtf8(e.what());
    return false;
  }
}

namespace {

constexpr char kRepairCaption[] = "Velquor WMI Recovery Tool";

class WmiRepair {
 public:
  explicit WmiRepair(WmiRepairServices& services) : s_(services) {}

  void run() {
    for (int step = 1;; ++step) {
      log_debug_line(QStringLiteral("Check the system's management service..."));
      QString reason;
      if (wmi_is_available(s_.management, &reason)) {
        log_debug_line(QStringLiteral("The system's management service answers"));
        diagnostics_send_text("wmi_status", "available");
        return;
      }
      log_error_line(QStringLiteral("WMI is not accessable: ") + reason);
      switch (step) {
        case 1:
          diagnostics_send_text("wmi_status", "unavailable");
          if (!s_.management.ask_yes_no(QStringLiteral("Velquor"),
                                        QStringLiteral("WMI is not accessable!\n\n") + reason +
                                            QStringLiteral("\n\nTry to repair WMI automatically?"),
                                        true)) {
            return;
          }
          break;
        case 2:
          log_debug_line(QStringLiteral("Attempt to salvage WMI-repository..."));
          salvage();
          break;
        case 3:
          log_debug_line(QStringLiteral("Attempt to rebuild WMI-repository..."));
          rebuild();
          break;
        case 4:
          enable_refresher();
          reset_autorecover_mofs();
          log_debug_line(QStringLiteral("Restart winmgmt..."));
          run_command("winmgmt", {"/resetrepository"});
          run_command("net", {"stop", "winmgmt", "/y"});
          run_command("winmgmt", {"/resetrepository"});
          run_command("net", {"start", "winmgmt"});
          break;
        case 5:
          offer_reboot();
          break;
        default:
          show_error(QStringLiteral("Cannot recover WMI.\n\nRestart computer and try again."));
          return;
      }
    }
  }

 private:
  // The tools live in the system folder (winmgmt in its "wbem" folder): they are started by
  // full path, never looked up on the search path, and never through a shell.
  QString tool_path(const QString& tool) const {
    const QString folder = s_.management.system_directory();
    const QString sub =
        tool == QLatin1String("winmgmt") ? QStringLiteral("\\wbem\\") : QStringLiteral("\\");
    return folder + sub + tool + QStringLiteral(".exe");
  }

  void run_command(const QString& tool, const QStringList& arguments) {
    log_debug_line(QStringLiteral("Execute: ") + tool + QLatin1Char(' ') +
                   arguments.join(QLatin1Char(' ')));
    // Waits as long as the command runs; what it answers does not matter.
    (void)s_.commands.run(tool_path(tool), arguments, std::chrono::hours(24));
  }

  void salvage() {
    const QString wbem = s_.management.system_directory() + QStringLiteral("\\wbem");
    run_command("sc", {"config", "winmgmt", "start=", "disabled"});
    run_command("net", {"stop", "winmgmt"});
    run_command("winmgmt", {"/salvagerepository", wbem});
    run_command("winmgmt", {"/salvagerepository", wbem});
    run_command("sc", {"config", "winmgmt", "start=", "auto"});
    run_command("net", {"start", "winmgmt"});
  }

  void rebuild() {
    run_command("sc", {"config", "winmgmt", "start=", "disabled"});
    run_command("net", {"stop", "winmgmt"});
    const QString windows = s_.management.windows_directory();
    if (!windows.isEmpty()) {
      const QString repository = windows + QStringLiteral("\\system32\\wbem\\repository");
      for (int attempt = 0; attempt < 4; ++attempt) {
        QString error;
        if (s_.management.remove_tree(repository, &error)) break;
        log_error_line(QStringLiteral("Cannot clean up WMI-repository: ") + error);
        QThread::msleep(static_cast<unsigned long>(s_.retry_pause.count()));
      }
    }
    run_command("sc", {"config", "winmgmt", "start=", "auto"});
    run_command("net", {"start", "winmgmt"});
  }

  void enable_refresher() {
    RegistryKey key(s_.hive);
    if (!key.create(0, QStringLiteral("SOFTWARE\\Microsoft\\Wbem\\CIMOM\\SecuredHostProviders"))) {
      show_error(QStringLiteral("Cannot open SecuredHostProviders: error ") +
                 QString::number(key.lastError()));
      return;
    }
    if (!key.writeString(QStringLiteral("WMIRefresher"), QStringLiteral("1"))) {
      show_error(QStringLiteral("Cannot enable WMI Refresher: error ") +
                 QString::number(key.lastError()));
    }
    log_debug_line(QStringLiteral("WMI Refresher has been enabled"));
  }

  void reset_autorecover_mofs() {
    RegistryKey key(s_.hive);
    if (!key.create(0, QStringLiteral("SOFTWARE\\Microsoft\\Wbem\\CIMOM"))) {
      show_error(QStringLiteral("Cannot open Wbem/CIMOM: error ") +
                 QString::number(key.lastError()));
      return;
    }
    const QString name = QStringLiteral("Autorecover MOFs");
    std::uint32_t size = 0;
    if (!key.valueSize(name, &size)) {
      log_debug_line(QStringLiteral("Reset \"Autorecover MOFs\" to default value..."));
      if (!key.writeMultiString(name, default_autorecover_mofs())) {
        show_error(QStringLiteral("Cannot set recover MOFs: error ") +
                   QString::number(key.lastError()));
      }
      log_debug_line(QStringLiteral("Paths to MOFs has been initialized"));
      return;
    }
    log_debug_line(QStringLiteral("Autorecover MOFs exists and contains value of size ") +
                   QString::number(size) + QStringLiteral(" bytes"));
  }

  void offer_reboot() {
    if (!s_.management.ask_yes_no(
            QString::fromLatin1(kRepairCaption),
            QStringLiteral(
                "WMI is still not available. System reboot is needed.\n\nRestart system now?"),
            false)) {
      return;
    }
    QString error;
    if (s_.management.reboot_for_repair(&error)) return;
    log_error_line(QStringLiteral("Cannot reboot computer: ") + error);
    show_error(QStringLiteral(
        "Cannot reboot computer to complete WMI recoveration. Please do it manually."));
  }

  void show_error(const QString& message) {
    log_error_line(QStringLiteral("UI-message: ") + message);
    s_.management.show_error_box(QString::fromLatin1(kRepairCaption), message);
  }
  WmiRepairServices& s_;
};

}  // namespace

void wmi_check_and_repair(WmiRepairServices& services) { WmiRepair(services).run(); }

QStringList default_autorecover_mofs() {
  const QString wbem = QStringLiteral("%windir%\\system32\\wbem\\");
  QStringList paths;
  for (const char* file :
       {"cimwin32.mof", "ncprov.mof", "wmipcima.mof", "secrcw32.mof", "system.mof",
        "en-us\\cimwin32.mfl", "regevent.mof", "en-us\\regevent.mfl", "wmipiprt.mof",
        "en-us\\wmipiprt.mfl", "wmipjobj.mof", "en-us\\wmipjobj.mfl", "wmipsess.mof",
        "en-us\\wmipsess.mfl", "netdacim.mof", "netnccim.mof", "netttcim.mof", "msiscsi.mof",
        "smbwmiv2.mof"}) {
    paths << wbem + QString::fromLatin1(file);
  }
  paths << QStringLiteral("%ProgramFiles%\\WINDOWS DEFENDER\\PROTECTIONMANAGEMENT.MOF");
  return paths;
}

// --- adapters -----------------------------------------------------------------------------------

std::vector<WmiNetworkAdapter> wmi_list_physical_network_adapters(SystemManagement& management) {
  std::vector<WmiNetworkAdapter> adapters;
  try {
    WmiSession session(management, QStringLiteral("ROOT\\CIMV2"));
    const auto rows = session.queryRows(
        QStringLiteral("Win32_NetworkAdapter WHERE PhysicalAdapter=1"),
        {QStringLiteral("DeviceID"), QStringLiteral("ProductName"), QStringLiteral("MACAddress")});
    for (const QStringList& row : rows) {
      if (row.size() != 3) {
        log_error_line(QStringLiteral("Cannot process network adapter: the row has %1 columns")
                           .arg(row.size()));
        continue;
      }
      adapters.push_back({row[0], row[1], row[2]});
    }
  } catch (const std::exception& e) {
    log_error_line(QStringLiteral("Cannot get adapters via WMI: ") + QString::fromUtf8(e.what()));
  }
  return adapters;
}

void wmi_set_network_adapter_enabled(SystemManagement& management, const QString& deviceId,
                                     bool disable) {
  WmiSession session(management, QStringLiteral("ROOT\\CIMV2"));
  // The device id is escaped as a quoted key value of an object path, so it cannot end the
  // quotes and name another object.
  QString escaped = deviceId;
  escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
  const QString path =
      QStringLiteral("Win32_NetworkAdapter.DeviceID=\"") + escaped + QLatin1Char('"');
  const QString method = disable ? QStringLiteral("Disable") : QStringLiteral("Enable");
  const unsigned result =
      session.connection().execute_method(QStringLiteral("Win32_NetworkAdapter"), path, method);
  // The adapter's own answer counts: a non-zero return value is a failure.
  if (result != 0) {
    throw std::runtime_error("Cannot execute method: " + method.toStdString() + " returned " +
                             std::to_string(result));
  }
}
