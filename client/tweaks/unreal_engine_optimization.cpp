/*
 * Finds the GameUserSettings.ini of an Unreal Engine game, replaces values in it with those of a
 * JSON preset, and puts the old values back from a JSON backup. The folders listed by
 * settings_roots can be given to resolve_config_path, which picks one file and derives its backup
 * path; apply and revert work on that pair. The presence of the backup marks a file as changed:
 * apply refuses when it exists, and revert needs it and removes it last. Failures while searching
 * only shorten the list of candidates, whereas apply and revert log the reason and return false.
 */
#include "client/tweaks/unreal_engine_optimization.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <array>
#include <deque>
#include <system_error>
#include <utility>

#include "client/log/log.h"
#include "client/tweaks/ini_patcher.h"
#include "client/tweaks/unreal_presets.h"

namespace fs = std::filesystem;

namespace {

// The Windows builds' folders first, then those of native Linux builds.
constexpr std::array<const char*, 6> kConfigLocations = {
    "Config/Windows/GameUserSettings.ini",         "Config/WindowsClient/GameUserSettings.ini",
    "Config/WindowsNoEditor/GameUserSettings.ini", "Config/Linux/GameUserSettings.ini",
    "Config/LinuxClient/GameUserSettings.ini",     "Config/LinuxNoEditor/GameUserSettings.ini"};

// The search for Saved folders does not enter these. Names are compared exactly, including case.
constexpr std::array<const char*, 7> kSkippedFolders = {
    "Content", "Binaries", "Engine", "Plugins", "Intermediate", "DerivedDataCache", "Config"};

// The error code overload keeps a failed lookup from throwing. A path that cannot be examined
// counts as absent, and so does a link whose target is gone.
bool present(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  return !error && fs::exists(status);
}

bool is_directory(const fs::directory_entry& entry) {
  std::error_code error;
  return entry.is_directory(error) && !error;
}

// Each directory entry of `directory` (following links), until the listing fails.
template <typename Visit>
void for_each_subdirectory(const fs::path& directory, Visit&& visit) {
  std::error_code error;
  fs::directory_iterator it(directory, error);
  if (error) return;
  // Advancing with ++ could throw, while increment reports through the error code and turns the
  // iterator into the end on failure. Entries visited before that stay visited.
  for (const fs::directory_iterator end; it != end; it.increment(error)) {
    if (is_directory(*it)) visit(*it);
    if (error) return;
  }
}

// The += appends to the file name itself, where / would name something inside it, so the backup
// lies in the same folder as the config.
fs::path backup_of(const fs::path& config) {
  fs::path backup = config;
  backup += UnrealEngineOptimization::kBackupSuffix;
  return backup;
}

// The error is dropped because both callers have already settled their result when they come here.
void remove_quietly(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
}

std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += "; ";
    text += part;
  }
  return text;
}

}  // namespace

UnrealEngineOptimization::UnrealEngineOptimization(FileAccess& files)
    : UnrealEngineOptimization(files, default_unreal_preset()) {}

// The preset is only stored as text here and parsed in apply, so a malformed one shows up there
// and not at construction.
UnrealEngineOptimization::UnrealEngineOptimization(FileAccess& files, std::string preset)
    : files_(files), preset_(std::move(preset)) {}

// Searches breadth first, so shallower Saved folders come earlier in the result, which matters
// because resolve_config_path prefers earlier candidates. The root has depth 0 and folders down to
// depth 2 are listed, so the deepest match is root/a/b/Saved. A root that cannot be listed gives
// an empty result.
std::vector<fs::path> UnrealEngineOptimization::find_saved_directories(const fs::path& root) {
  std::vector<fs::path> found;
  std::deque<std::pair<fs::path, int>> queue{{root, 0}};
  while (!queue.empty()) {
    // Plain names: clang 14 (the fuzz build's compiler) cannot capture a structured binding.
    const fs::path directory = queue.front().first;
    const int depth = queue.front().second;
    queue.pop_front();
    for_each_subdirectory(directory, [&](const fs::directory_entry& entry) {
      const std::string name = entry.path().filename().string();
      // With position 0, rfind can match only at the start, so this is a prefix test: "Saved_Old"
      // is accepted, "SavedGames" is not. A match is not searched further.
      if (name == "Saved" || (name.size() > 5 && name.rfind("Saved_", 0) == 0)) {
        found.push_back(entry.path());
        return;
      }
      // Tested after the name, so that a Saved folder found in a directory of depth 2 is still
      // reported although nothing deeper is queued.
      if (depth >= 2) return;
      for (const char* skipped : kSkippedFolders) {
        if (name == skipped) return;
      }
      queue.emplace_back(entry.path(), depth + 1);
    });
  }
  return found;
}

// The result is ordered by Saved folder first and by kConfigLocations second, and one Saved folder
// can contribute several files.
std::vector<fs::path> UnrealEngineOptimization::collect_config_files(const fs::path& root) {
  std::vector<fs::path> files;
  for (const fs::path& saved : find_saved_directories(root)) {
    for (const char* location : kConfigLocations) {
      fs::path candidate = saved / location;
      if (present(candidate)) files.push_back(std::move(candidate));
    }
  }
  return files;
}

// Takes a subfolder with a Binaries folder in it for a project. It returns bare names, not paths,
// because the caller looks for the same name below the settings roots.
std::vector<fs::path> UnrealEngineOptimization::find_project_directories(
    const fs::path& directory) {
  std::vector<fs::path> projects;
  for_each_subdirectory(directory, [&](const fs::directory_entry& entry) {
    if (entry.path().filename() == "Engine") return;
    std::error_code error;
    if (fs::is_directory(entry.path() / "Binaries", error) && !error) {
      projects.push_back(entry.path().filename());
    }
  });
  return projects;
}

std::optional<EngineConfigPaths> UnrealEngineOptimization::resolve_config_path(
    const fs::path& game_dir, const fs::path& local_app_data) const {
  // An empty local_app_data may be passed on, since the other overload skips empty roots; the
  // game's own folder is then still searched.
  return resolve_config_path(game_dir, std::vector<fs::path>{local_app_data});
}

std::optional<EngineConfigPaths> UnrealEngineOptimization::resolve_config_path(
    const fs::path& game_dir, const std::vector<fs::path>& roots) const {
  if (!present(game_dir)) return std::nullopt;
  std::error_code error;
  // A plain file passes the check above, and a folder may exist without being readable; opening a
  // listing rules out both.
  fs::directory_iterator probe(game_dir, error);
  if (error) return std::nullopt;
  std::vector<fs::path> candidates;
  const auto append = [&candidates](std::vector<fs::path> more) {
    for (fs::path& path : more) candidates.push_back(std::move(path));
  };
  // An empty root would name folders relative to wherever the program runs.
  const auto below_roots = [&](const fs::path& name) {
    for (const fs::path& root : roots) {
      if (!root.empty()) append(collect_config_files(root / name));
    }
  };
  // The order of the calls sets the preference: for each subfolder of the game, first its name
  // below the settings roots, then the folder itself, then the projects inside it below the roots.
  // With a config both in local application data and in the game folder for the same name, the
  // former comes first.
  for_each_subdirectory(game_dir, [&](const fs::directory_entry& entry) {
    const fs::path name = entry.path().filename();
    below_roots(name);
    append(collect_config_files(game_dir / name));
    for (const fs::path& project : find_project_directories(entry.path())) below_roots(project);
  });
  if (candidates.empty()) return std::nullopt;
  // An existing backup outranks that order. With candidates A and B and a backup beside B, B is
  // chosen, so revert reaches the file that was changed even if A has appeared since.
  for (const fs::path& candidate : candidates) {
    if (present(backup_of(candidate))) return EngineConfigPaths{candidate, backup_of(candidate)};
  }
  return EngineConfigPaths{candidates.front(), backup_of(candidates.front())};
}

// Collects the folders that may hold a game's settings, the current user's before those of Windows
// prefixes. Duplicates are not removed, so a prefix found both by the Steam id and by the walk
// upwards is listed twice.
std::vector<fs::path> UnrealEngineOptimization::settings_roots(const fs::path& game_dir,
                                                               const std::string& steam_id,
                                                               const UserSettingsFolders& user) {
  std::vector<fs::path> roots;
  if (!user.local_app_data.empty()) roots.push_back(user.local_app_data);
  if (!user.config_home.empty()) roots.push_back(user.config_home / "Epic");
  // The local application data of every user of a Windows prefix.
  const auto prefix_users = [&roots](const fs::path& drive_c) {
    for_each_subdirectory(drive_c / "users", [&roots](const fs::directory_entry& entry) {
      const fs::path local = entry.path() / "AppData" / "Local";
      std::error_code error;
      if (fs::is_directory(local, error) && !error) roots.push_back(local);
    });
  };
  // Works on the text of the path only: "." and ".." are folded so that they do not count as
  // folders in the steps below, and links are not resolved.
  const fs::path game = game_dir.lexically_normal();
  // A Steam library holds its games in steamapps/common/<folder> and runs each Windows game in
  // the prefix steamapps/compatdata/<app id>/pfx.
  const fs::path library = game.parent_path();
  // The id becomes a folder name, so anything but digits is refused. For example,
  // lib/steamapps/common/Foo with id 123 leads to lib/steamapps/compatdata/123/pfx/drive_c.
  if (!steam_id.empty() && steam_id.find_first_not_of("0123456789") == std::string::npos &&
      library.filename() == "common" &&
      same_ini_name(library.parent_path().filename().string(), "steamapps")) {
    prefix_users(library.parent_path() / "compatdata" / steam_id / "pfx" / "drive_c");
  }
  // Covers a game installed inside a prefix. The nearest drive_c ends the walk, and
  // has_relative_path stops it at the file system root, whose parent is itself and would loop
  // forever.
  for (fs::path folder = game; folder.has_relative_path(); folder = folder.parent_path()) {
    if (folder.filename() == "drive_c") {
      prefix_users(folder);
      break;
    }
  }
  return roots;
}

// All changes are made in memory first; the disk is touched only once at least one value has
// changed, and then the backup goes before the config.
bool UnrealEngineOptimization::apply(const EngineConfigPaths& paths) {
  // Cleared at the start so that the flag describes this call; it becomes true only when
  // IniPatcher cannot read the text.
  config_unreadable_ = false;
  const std::string config = path_to_utf8(paths.config_path);
  // A second run would read the preset's values as the old ones, and writing those over the backup
  // would lose the user's own.
  if (present(paths.backup_path)) {
    log_error(
        "[UnrealEngineOptimization] Refusing to apply: an un-reverted backup already exists at " +
        path_to_utf8(paths.backup_path));
    return false;
  }
  const std::optional<std::string> text = read_text_file(paths.config_path);
  if (!text) {
    log_error("[UnrealEngineOptimization] Could not read config file: " + config);
    return false;
  }
  const std::vector<EngineTweak> preset = parse_unreal_preset(preset_);
  if (preset.empty()) {
    log_error(
        "[UnrealEngineOptimization] Could not load preset - JSON parse error, empty array, or no "
        "valid entries.");
    return false;
  }
  IniPatcher ini(*text);
  if (!ini.readable()) {
    config_unreadable_ = true;
    log_error("[UnrealEngineOptimization] Config file cannot be read, left as it is: " + config);
    return false;
  }
  QJsonArray backup;
  std::vector<std::string> changes;
  // A key the preset names twice keeps the value the file had before the first change.
  std::vector<std::pair<std::string, std::string>> backed_up;
  for (const EngineTweak& entry : preset) {
    const std::optional<std::string> old_value = ini.get_value(entry.section, entry.key);
    if (!old_value) {
      log_debug_format(
          make_log_format("[UnrealEngineOptimization] Skipping [%1%] %2%: not present in %3%") %
          entry.section % entry.key % config);
      continue;
    }
    // The backup holds text: a value that does not come back from it byte for byte (not UTF-8,
    // or beginning with a byte-order mark) is left as it is.
    if (QString::fromStdString(*old_value).toStdString() != *old_value) {
      log_debug_format(make_log_format("[UnrealEngineOptimization] Skipping [%1%] %2%: its value "
                                       "in %3% cannot be kept in the backup as it is") %
                       entry.section % entry.key % config);
      continue;
    }
    // A change that did not take is not a change: only what was written is backed up and counted.
    if (!ini.set_existing_value(entry.section, entry.key, entry.value)) continue;
    // Suppose the file holds 3 and the preset names the key twice, with 1 and then 0. The first
    // pass stores 3; the second finds the name here and does not add the 1, so revert restores 3.
    const bool seen = std::any_of(backed_up.begin(), backed_up.end(), [&](const auto& name) {
      return same_ini_name(name.first, entry.section) && same_ini_name(name.second, entry.key);
    });
    if (!seen) {
      backed_up.emplace_back(entry.section, entry.key);
      backup.append(QJsonObject{{"section", QString::fromStdString(entry.section)},
                                {"key", QString::fromStdString(entry.key)},
                                {"value", QString::fromStdString(*old_value)}});
    }
    // Recorded for repeated keys too, so the number logged can be higher than the number of
    // entries in the backup.
    changes.push_back("[" + entry.section + "] " + entry.key + ": " + *old_value + " -> " +
                      entry.value);
  }
  if (changes.empty()) {
    log_warning("[UnrealEngineOptimization] No targeted keys were present in " + config +
                " - the game must be launched at least once before it can be optimized.");
    return false;
  }
  const QByteArray backup_text = QJsonDocument(backup).toJson(QJsonDocument::Indented);
  // Written before the config, so that if the program stops between the two writes the old values
  // are already on disk.
  if (!write_file_atomically(files_, paths.backup_path, backup_text.toStdString())) {
    log_error("[UnrealEngineOptimization] Failed to write backup file: " +
              path_to_utf8(paths.backup_path));
    return false;
  }
  if (!write_file_atomically(files_, paths.config_path, ini.to_string())) {
    log_error("[UnrealEngineOptimization] Failed to write config file: " + config);
    // The config was not replaced, so a backup left here would mark it as changed and make the
    // next apply refuse.
    remove_quietly(paths.backup_path);
    return false;
  }
  log_info("[UnrealEngineOptimization] Applied " + std::to_string(changes.size()) +
           " setting(s) to " + config + ": " + joined(changes));
  return true;
}

// Reads and checks both files before changing anything, and each return of false leaves the backup
// in place, so the call can be repeated.
bool UnrealEngineOptimization::revert(const EngineConfigPaths& paths) {
  config_unreadable_ = false;
  const std::string config = path_to_utf8(paths.config_path);
  const std::optional<std::string> backup_text = read_text_file(paths.backup_path);
  if (!backup_text) {
    log_error("[UnrealEngineOptimization] No backup found to revert: " +
              path_to_utf8(paths.backup_path));
    return false;
  }
  const std::optional<std::string> text = read_text_file(paths.config_path);
  if (!text) {
    log_error("[UnrealEngineOptimization] Could not read config file: " + config);
    return false;
  }
  const QJsonDocument backup = QJsonDocument::fromJson(
      QByteArray(backup_text->data(), static_cast<qsizetype>(backup_text->size())));
  // Text that is not valid JSON gives a null document, which is no array either, so both cases end
  // here. An empty array passes: no value changes and the backup is removed.
  if (!backup.isArray()) {
    log_error("[UnrealEngineOptimization] Backup file is corrupt: " +
              path_to_utf8(paths.backup_path));
    return false;
  }
  IniPatcher ini(*text);
  if (!ini.readable()) {
    config_unreadable_ = true;
    log_error(
        "[UnrealEngineOptimization] Config file cannot be read, it and its backup are left as "
        "they are: " +
        config);
    return false;
  }
  std::vector<std::string> missing;
  for (const QJsonValue& element : backup.array()) {
    // These conversions do not fail: an element of another shape gives empty strings.
    const QJsonObject object = element.toObject();
    const std::string section = object.value(QLatin1String("section")).toString().toStdString();
    const std::string key = object.value(QLatin1String("key")).toString().toStdString();
    const std::string value = object.value(QLatin1String("value")).toString().toStdString();
    // A key that is gone does not stop the others. With five entries and one missing, four are
    // restored, the fifth is logged, and the revert still counts as done.
    if (!ini.set_existing_value(section, key, value)) missing.push_back("[" + section + "] " + key);
  }
  if (!missing.empty()) {
    log_warning("[UnrealEngineOptimization] Partial revert: " + std::to_string(missing.size()) +
                " backed-up key(s) no longer present in " + config + ": " + joined(missing));
  }
  // A file that already holds the backed-up values is not written again.
  const std::string reverted = ini.to_string();
  if (reverted != *text && !write_file_atomically(files_, paths.config_path, reverted)) {
    log_error("[UnrealEngineOptimization] Failed to write config file during revert: " + config);
    return false;
  }
  // Comes last because these are the only stored old values; once the file is gone, apply accepts
  // this config again.
  remove_quietly(paths.backup_path);
  log_info("[UnrealEngineOptimization] Reverted " + config);
  return true;
}
