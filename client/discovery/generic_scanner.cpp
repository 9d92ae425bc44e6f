#include "client/discovery/generic_scanner.h"

#include <QString>

#include <array>
#include <functional>
#include <system_error>

#include "client/discovery/hive_reader.h"
#include "client/log/log.h"

namespace scanner_helper {

namespace {

struct UninstallRoot {
  int root;
  const char* path;
};

constexpr std::array<UninstallRoot, 4> kUninstallRoots{{
    {0, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
    {0, "SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
    {1, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
    {1, "SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
}};

constexpr char kCompatibilityStore[] =
    "Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Compatibility Assistant\\"
    "Store";

bool file_exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error) && !error;
}

bool is_exe(const NormalizedPath& path) {
  return std::filesystem::path(path.file_name()).extension() == ".exe";
}

// Runs one trace; on an error the records it found before stay.
void run_trace(const char* what, const std::function<void()>& trace) {
  try {
    trace();
  } catch (const std::exception& e) {
    if (log_exists()) {
      log_error_format(make_log_format("[GenericScanner] Error scanning %1% registry: %2%") % what %
                       e.what());
    }
  } catch (...) {
    if (log_exists()) {
      log_error_format(make_log_format("[GenericScanner] Unknown exception scanning %1% registry") %
                       what);
    }
  }
}

}  // namespace

bool is_excluded_path(std::string_view path) {
  static const std::array<const char*, 12> kFragments{
      "/windows/",    "/system32/",  "/syswow64/", "temp/",      "setup.exe",    "uninstall.exe",
      "unins000.exe", "install.exe", "vcredist",   "dxwebsetup", "crashhandler", "eac_launcher"};
  const std::string text = NormalizedPath(path).text();
  for (const char* fragment : kFragments) {
    if (text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

GenericScanner::GenericScanner(ConfigHive& hive) : hive_(hive) {}

void GenericScanner::scan_uninstall_keys(Map& found) const {
  if (log_exists()) log_info("[GenericScanner] Scanning uninstaller registry keys...");
  for (const UninstallRoot& row : kUninstallRoots) {
    const QString root_path = QString::fromLatin1(row.path);
    const HiveReader root(hive_, row.root, root_path);
    if (!root.is_open()) continue;
    for (const QString& name : root.subkey_names()) {
      const HiveReader entry(hive_, row.root, root_path + QLatin1Char('\\') + name);
      const std::optional<QString> title = entry.read_string(QStringLiteral("DisplayName"));
      if (!title) continue;
      const QString location =
          entry.read_string(QStringLiteral("InstallLocation")).value_or(QString());
      std::optional<NormalizedPath> executable;
      QString icon = entry.read_string(QStringLiteral("DisplayIcon")).value_or(QString());
      if (!icon.isEmpty()) {
        const qsizetype comma = icon.lastIndexOf(QLatin1Char(','));
        if (comma >= 0) icon.truncate(comma);
        const NormalizedPath candidate{std::string_view(icon.toStdString())};
        if (is_exe(candidate)) executable = candidate;
      }
      if (!executable && !location.isEmpty()) {
        const NormalizedPath guess = NormalizedPath(std::string_view(location.toStdString())) /
                                     (title->toStdString() + ".exe");
        if (file_exists(guess.path())) executable = guess;
      }
      if (!executable) continue;
      DiscoveredApp record;
      record.name = title->toStdString();
      record.type = app_type();
      const std::string uri = to_file_uri(executable->path());
      if (!uri.empty()) record.uri = uri;
      if (!location.isEmpty()) {
        record.path = NormalizedPath(std::string_view(location.toStdString())).path();
      }
      found.try_emplace(*executable, std::move(record));
    }
  }
  if (log_exists()) log_info("[GenericScanner] Finished scanning uninstaller registry keys.");
}

void GenericScanner::scan_telemetry_keys(Map& found) const {
  if (log_exists()) log_info("[GenericScanner] Scanning telemetry registry keys...");
  const HiveReader store(hive_, 1, QString::fromLatin1(kCompatibilityStore));
  if (!store.is_open()) return;
  for (const QString& name : store.value_names()) {
    const std::string text = name.toStdString();
    const NormalizedPath candidate{std::string_view(text)};
    if (!is_exe(candidate) || !file_exists(candidate.path()) || is_excluded_path(text)) continue;
    DiscoveredApp record;
    record.name = std::filesystem::path(candidate.file_name()).stem().string();
    record.type = app_type();
    const std::string uri = to_file_uri(candidate.path());
    if (!uri.empty()) record.uri = uri;
    found.try_emplace(candidate, std::move(record));
  }
  if (log_exists()) log_info("[GenericScanner] Finished scanning telemetry registry keys.");
}

void GenericScanner::scan() {
  Map uninstall;
  Map telemetry;
  if (hive_.present()) {
    run_trace("uninstaller", [&] { scan_uninstall_keys(uninstall); });
    run_trace("telemetry", [&] { scan_telemetry_keys(telemetry); });
  } else if (log_exists()) {
    log_info(
        "[GenericScanner] This system keeps no central list of installed programs: nothing to "
        "scan");
  }
  apps.reserve(apps.size() + uninstall.size() + telemetry.size());
  for (auto& entry : uninstall) apps.insert(std::move(entry));
  for (auto& entry : telemetry) apps.insert(std::move(entry));
  if (apps.empty()) {
    if (log_exists()) log_info("[GenericScanner] No generic games installations found.");
    return;
  }
  if (!log_exists()) return;
  for (const auto& [key, record] : apps) {
    log_info_format(make_log_format("[GenericScanner] Found generic games - %1%") %
                    record.to_string());
  }
}

std::optional<DiscoveredApp> GenericScanner::find(const NormalizedPath& pattern) const {
  for (const auto& [key, record] : apps) {
    if (path_matches_suffix(key, pattern)) return record;
  }
  return std::nullopt;
}

}  // namespace scanner_helper
