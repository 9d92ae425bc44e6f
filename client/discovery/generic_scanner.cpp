#include "client/discovery/generic_scanner.h"

#include <QDir>
#include <QString>

#include <array>
#include <functional>
#include <system_error>

#include "client/discovery/hive_reader.h"
#include "client/discovery/text_file.h"
#include "client/discovery/wine_registry.h"
#include "client/log/log.h"
#include "client/platform/desktop_programs.h"
#include "client/platform/memory_config_hive.h"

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

GenericScanner::GenericScanner(ConfigHive& hive, Places places)
    : hive_(hive), places_(std::move(places)) {}

std::vector<std::filesystem::path> GenericScanner::default_prefixes() {
  const QString chosen = qEnvironmentVariable("WINEPREFIX");
  if (!chosen.isEmpty()) return {std::filesystem::path(chosen.toStdString())};
  return {std::filesystem::path(QDir::homePath().toStdString()) / ".wine"};
}

void GenericScanner::scan_uninstall_keys(Map& found) const {
  if (log_exists()) log_info("[GenericScanner] Scanning uninstaller registry keys...");
  scan_uninstall_entries(
      hive_,
      [](const std::string& text) -> std::optional<std::filesystem::path> {
        return NormalizedPath(std::string_view(text)).path();
      },
      found);
  if (log_exists()) log_info("[GenericScanner] Finished scanning uninstaller registry keys.");
}

void GenericScanner::scan_uninstall_entries(ConfigHive& hive, const PathOf& path_of,
                                            Map& found) const {
  for (const UninstallRoot& row : kUninstallRoots) {
    const QString root_path = QString::fromLatin1(row.path);
    const HiveReader root(hive, row.root, root_path);
    if (!root.is_open()) continue;
    for (const QString& name : root.subkey_names()) {
      if (stopping()) return;
      const HiveReader entry(hive, row.root, root_path + QLatin1Char('\\') + name);
      const std::optional<QString> title = entry.read_string(QStringLiteral("DisplayName"));
      if (!title) continue;
      const QString location_text =
          entry.read_string(QStringLiteral("InstallLocation")).value_or(QString());
      const std::optional<std::filesystem::path> location =
          location_text.isEmpty() ? std::nullopt : path_of(location_text.toStdString());
      std::optional<NormalizedPath> executable;
      QString icon = entry.read_string(QStringLiteral("DisplayIcon")).value_or(QString());
      if (!icon.isEmpty()) {
        const qsizetype comma = icon.lastIndexOf(QLatin1Char(','));
        if (comma >= 0) icon.truncate(comma);
        if (const auto icon_path = path_of(icon.toStdString())) {
          const NormalizedPath candidate(*icon_path);
          if (is_exe(candidate)) executable = candidate;
        }
      }
      if (!executable && location) {
        const NormalizedPath guess = NormalizedPath(*location) / (title->toStdString() + ".exe");
        if (file_exists(guess.path())) executable = guess;
      }
      if (!executable) continue;
      DiscoveredApp record;
      record.name = title->toStdString();
      record.type = app_type();
      const std::string uri = to_file_uri(executable->path());
      if (!uri.empty()) record.uri = uri;
      if (location) record.path = NormalizedPath(*location).path();
      found.try_emplace(*executable, std::move(record));
    }
  }
}

void GenericScanner::scan_desktop_entries(Map& found) const {
  if (log_exists()) log_info("[GenericScanner] Scanning the desktop's application entries...");
  for (const DesktopPrograms::Program& program : places_.desktop->programs()) {
    if (stopping()) return;
    const NormalizedPath executable{std::filesystem::path(program.executable.toStdString())};
    DiscoveredApp record;
    record.name = program.name.toStdString();
    record.type = app_type();
    const std::string uri = to_file_uri(executable.path());
    if (!uri.empty()) record.uri = uri;
    found.try_emplace(executable, std::move(record));
  }
  if (log_exists()) {
    log_info("[GenericScanner] Finished scanning the desktop's application entries.");
  }
}

void GenericScanner::scan_prefix(const std::filesystem::path& prefix, Map& found) const {
  // The machine's keys and the user's, as the layer keeps them for the prefix.
  MemoryConfigHive hive;
  QStringList uninstall_roots;
  for (const UninstallRoot& row : kUninstallRoots) uninstall_roots << QString::fromLatin1(row.path);
  bool any = false;
  for (const auto& [file, root] : {std::pair{"system.reg", 0}, std::pair{"user.reg", 1}}) {
    // A prefix's machine keys run to tens of megabytes; a larger file is no prefix's.
    const std::optional<std::string> text = read_text_file(prefix / file, 64u << 20);
    if (!text) continue;
    std::string error;
    if (!read_wine_registry(QByteArray::fromStdString(*text), hive, root, &error,
                            uninstall_roots)) {
      if (log_exists()) {
        log_warning_format(make_log_format("[GenericScanner] %1% is left out: %2%") %
                           path_to_utf8(prefix / file) % error);
      }
      continue;
    }
    any = true;
  }
  if (!any) return;
  if (log_exists()) {
    log_info_format(
        make_log_format("[GenericScanner] Scanning the uninstall entries of the Windows prefix "
                        "%1%...") %
        path_to_utf8(prefix));
  }
  scan_uninstall_entries(
      hive, [&prefix](const std::string& text) { return prefix_path(prefix, text); }, found);
  if (log_exists()) {
    log_info_format(make_log_format("[GenericScanner] Finished scanning the Windows prefix %1%.") %
                    path_to_utf8(prefix));
  }
}

void GenericScanner::scan_telemetry_keys(Map& found) const {
  if (log_exists()) log_info("[GenericScanner] Scanning telemetry registry keys...");
  const HiveReader store(hive_, 1, QString::fromLatin1(kCompatibilityStore));
  if (!store.is_open()) return;
  for (const QString& name : store.value_names()) {
    if (stopping()) return;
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
  } else {
    // Here the installed programs are the desktop's entries and the prefixes' own registries;
    // nothing records the executables a user ran.
    if (places_.desktop) run_trace("desktop entries", [&] { scan_desktop_entries(uninstall); });
    for (const std::filesystem::path& prefix : places_.prefixes) {
      // A prefix's registry files are read whole before its first entry.
      if (stopping()) break;
      run_trace("Windows prefix", [&] { scan_prefix(prefix, uninstall); });
    }
    if (log_exists()) {
      log_info(
          "[GenericScanner] Executables run by the user: not available on this system (it keeps "
          "no record of them)");
    }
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
