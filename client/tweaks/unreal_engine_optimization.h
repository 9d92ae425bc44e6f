#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class FileAccess;

// Where one game's configuration file is and where the values an apply replaced are kept.
struct EngineConfigPaths {
  std::filesystem::path config_path;
  // The configuration path with ".velquor-backup.json" appended; while it exists the preset is
  // applied and not yet reverted.
  std::filesystem::path backup_path;
};

// The user's folders below which games keep their per-user settings.
struct UserSettingsFolders {
  // The local application data folder where the system names one (LOCALAPPDATA); may be empty.
  std::filesystem::path local_app_data;
  // The user's configuration folder (XDG_CONFIG_HOME, else ~/.config); may be empty.
  std::filesystem::path config_home;
};

// A game-engine configuration optimization for one game.
class EngineOptimizationBase {
 public:
  virtual ~EngineOptimizationBase() = default;
  virtual std::optional<EngineConfigPaths> resolve_config_path(
      const std::filesystem::path& game_dir, const std::filesystem::path& local_app_data) const = 0;
  virtual bool apply(const EngineConfigPaths& paths) = 0;
  virtual bool revert(const EngineConfigPaths& paths) = 0;
};

// Applies a preset of section/key/value entries to a game's GameUserSettings.ini, only to keys the
// file already has, after saving the values it replaces in the JSON backup beside the file; the
// revert writes those values back and removes the backup. Synchronous file work; the caller runs
// it off the GUI thread, one game after another.
class UnrealEngineOptimization : public EngineOptimizationBase {
 public:
  static constexpr char kBackupSuffix[] = ".velquor-backup.json";

  // With the built-in default preset.
  explicit UnrealEngineOptimization(FileAccess& files);
  UnrealEngineOptimization(FileAccess& files, std::string preset);

  std::optional<EngineConfigPaths> resolve_config_path(
      const std::filesystem::path& game_dir,
      const std::filesystem::path& local_app_data) const override;
  bool apply(const EngineConfigPaths& paths) override;
  bool revert(const EngineConfigPaths& paths) override;

  // As resolve_config_path, over several folders of per-user data, each tried where the single
  // one is: the first candidate with a backup wins, else the first candidate.
  std::optional<EngineConfigPaths> resolve_config_path(
      const std::filesystem::path& game_dir, const std::vector<std::filesystem::path>& roots) const;
  // Whether the last apply or revert failed because the configuration file holds text that does
  // not read as INI: the file, and a backup, were then left as they were.
  bool config_unreadable() const { return config_unreadable_; }

  // The folders below which the game installed at `game_dir` keeps its per-user data, in the
  // order they are tried: the local application data of `user`; the engine's folder in the
  // user's configuration folder (native builds of the engine keep Epic/<Project>/Saved there);
  // for a game of a Steam library (`steam_id` known) the local application data of each user of
  // its prefix in the library's compatdata folder, where the compatibility layer runs it; for a
  // game installed inside a Windows prefix (below a drive_c folder), that prefix's.
  static std::vector<std::filesystem::path> settings_roots(const std::filesystem::path& game_dir,
                                                           const std::string& steam_id,
                                                           const UserSettingsFolders& user);

  // The Saved folders (named "Saved" or "Saved_...") at most three levels below `root`, breadth
  // first, never inside the engine's own folders.
  static std::vector<std::filesystem::path> find_saved_directories(
      const std::filesystem::path& root);
  // The configuration files below the Saved folders of `root`.
  static std::vector<std::filesystem::path> collect_config_files(const std::filesystem::path& root);
  // The sub-folders of `directory` that hold a "Binaries" folder (the engine's aside).
  static std::vector<std::filesystem::path> find_project_directories(
      const std::filesystem::path& directory);

 private:
  FileAccess& files_;
  std::string preset_;
  bool config_unreadable_ = false;
};
