#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// One entry of an Unreal Engine preset, or one game's override of it: the INI section (without
// brackets), the key and the value to set, all non-empty UTF-8 without line breaks.
struct EngineTweak {
  std::string section;
  std::string key;
  std::string value;

  friend bool operator==(const EngineTweak&, const EngineTweak&) = default;
};

// What the service says about one game's engine tweaks.
struct UnrealAppConfig {
  bool engine_tweaks_blocked = false;
  std::vector<EngineTweak> scalability_overrides;
};

// By app id (always above 0).
using UnrealAppConfigMap = std::unordered_map<int32_t, UnrealAppConfig>;

// The built-in preset text (a JSON array of {"section", "key", "value"} objects).
std::string default_unreal_preset();
// The valid entries of a preset text, in order; none when it is not a JSON array. Entries with a
// member that is missing, not a string, empty, or holds a line break or NUL are skipped with a
// Warning naming their position.
std::vector<EngineTweak> parse_unreal_preset(const std::string& text);
// The default preset with a game's overrides: an override replaces the value of the default
// entry with the same section and key (compared as the INI file compares them, without regard
// to case); an override of a key the default preset does not name extends the preset (the apply
// still changes only keys the game's file already has). Returns the default text itself when
// there are no overrides.
std::string merge_unreal_preset(const std::string& default_text,
                                const std::vector<EngineTweak>& overrides);
// The per-app configurations of a text from the service; nothing when it is not a JSON array.
std::optional<UnrealAppConfigMap> parse_unreal_app_configs(const std::string& text);
