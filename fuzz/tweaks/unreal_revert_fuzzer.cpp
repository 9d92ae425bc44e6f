// Any bytes as a game's GameUserSettings.ini when the Unreal Engine booster reverts it from its
// backup, and when it applies the built-in preset and reverts it again: a file that does not read
// as INI is left as it is with its backup; otherwise every line but those of the backed-up keys
// comes back byte for byte, and those keys read their backed-up values.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "client/platform/linux/posix_file_access.h"
#include "client/tweaks/ini_patcher.h"
#include "client/tweaks/unreal_engine_optimization.h"
#include "client/tweaks/unreal_presets.h"

namespace {

namespace fs = std::filesystem;

// The backup an earlier apply left: values of keys the file may or may not hold.
constexpr char kBackup[] =
    R"([{"key":"sg.ShadowQuality","section":"ScalabilityGroups","value":"3"},)"
    R"({"key":"bUseVSync","section":"/Script/Engine.GameUserSettings","value":"True"},)"
    R"({"key":"sg.EffectsQuality","section":"scalabilitygroups","value":""}])";

struct Key {
  std::string section;
  std::string key;
};

// One folder for the whole run, removed when it ends.
const fs::path& folder() {
  static const fs::path made = [] {
    std::string name = (fs::temp_directory_path() / "vq-fuzz-unreal-XXXXXX").string();
    if (!mkdtemp(name.data())) std::abort();
    return fs::path(name);
  }();
  static const struct Remover {
    ~Remover() {
      std::error_code error;
      fs::remove_all(made, error);
    }
  } remover;
  return made;
}

void write(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::abort();
}

std::string read(const fs::path& path) {
  const auto text = read_text_file(path);
  if (!text) std::abort();
  return *text;
}

// The lines of a text as the patcher splits them, with their ends.
std::vector<std::string_view> lines(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string_view> out;
  while (!text.empty()) {
    auto end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      end = text.size();
    } else {
      end += text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    }
    out.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return out;
}

// Whether `line` sets one of `keys`.
bool sets_one_of(std::string_view line, const std::vector<Key>& keys) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  std::string_view name = line.substr(0, equals);
  name.remove_prefix(std::min(name.find_first_not_of(" \t"), name.size()));
  name = name.substr(0, name.find_last_not_of(" \t") + 1);
  for (const Key& key : keys) {
    if (same_ini_name(name, key.key)) return true;
  }
  return false;
}

// `after` holds every line of `before`, in order, changed only where one of `keys` is set.
void same_but_keys(std::string_view before, std::string_view after, const std::vector<Key>& keys) {
  if (before.substr(0, 3) == "\xEF\xBB\xBF" && after.substr(0, 3) != "\xEF\xBB\xBF") std::abort();
  const auto old_lines = lines(before);
  const auto new_lines = lines(after);
  if (old_lines.size() != new_lines.size()) std::abort();
  for (std::size_t i = 0; i < old_lines.size(); ++i) {
    if (old_lines[i] != new_lines[i] && !sets_one_of(old_lines[i], keys)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const IniPatcher original(text);
  const EngineConfigPaths paths{folder() / "GameUserSettings.ini",
                                folder() / "GameUserSettings.ini.velquor-backup.json"};
  PosixFileAccess files;

  // The revert of an earlier apply.
  write(paths.config_path, text);
  write(paths.backup_path, kBackup);
  UnrealEngineOptimization booster(files);
  const bool reverted = booster.revert(paths);
  if (!original.readable()) {
    if (reverted || !booster.config_unreadable() || read(paths.config_path) != text ||
        read(paths.backup_path) != kBackup) {
      std::abort();
    }
  } else {
    if (!reverted || fs::exists(paths.backup_path)) std::abort();
    const std::vector<Key> backed_up = {{"ScalabilityGroups", "sg.ShadowQuality"},
                                        {"/Script/Engine.GameUserSettings", "bUseVSync"},
                                        {"ScalabilityGroups", "sg.EffectsQuality"}};
    const std::string after = read(paths.config_path);
    same_but_keys(text, after, backed_up);
    const IniPatcher written(after);
    const char* values[] = {"3", "True", ""};
    for (std::size_t i = 0; i < backed_up.size(); ++i) {
      if (original.get_value(backed_up[i].section, backed_up[i].key) &&
          written.get_value(backed_up[i].section, backed_up[i].key) != values[i]) {
        std::abort();
      }
    }
  }

  // The built-in preset applied and reverted: the file as it was, but for its rewritten lines.
  std::error_code error;
  fs::remove(paths.backup_path, error);
  write(paths.config_path, text);
  if (booster.apply(paths)) {
    if (!booster.revert(paths)) std::abort();
    std::vector<Key> preset;
    for (const EngineTweak& entry : parse_unreal_preset(default_unreal_preset())) {
      preset.push_back({entry.section, entry.key});
    }
    const std::string after = read(paths.config_path);
    same_but_keys(text, after, preset);
    const IniPatcher written(after);
    for (const Key& key : preset) {
      if (written.get_value(key.section, key.key) != original.get_value(key.section, key.key)) {
        std::abort();
      }
    }
  } else if (read(paths.config_path) != text || fs::exists(paths.backup_path)) {
    std::abort();
  }
  fs::remove(paths.backup_path, error);
  return 0;
}
