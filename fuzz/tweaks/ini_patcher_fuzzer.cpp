// Any game configuration text read as INI and patched, and any text read as a preset or as the
// service's per-app configurations: reads stay inside the input, and a patched document reads
// back what was set, also once written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "client/tweaks/ini_patcher.h"
#include "client/tweaks/unreal_presets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  IniPatcher ini(text);
  for (const char* section : {"ScalabilityGroups", "/Script/Engine.GameUserSettings", ""}) {
    for (const char* key : {"sg.ShadowQuality", "bUseVSync", ""}) {
      if (!ini.get_value(section, key)) continue;
      if (ini.set_existing_value(section, key, "0") && ini.get_value(section, key) != "0") {
        std::abort();
      }
    }
  }
  // What is written reads back with the value that was set.
  const IniPatcher again(ini.to_string());
  if (ini.get_value("ScalabilityGroups", "sg.ShadowQuality") == "0" &&
      again.get_value("ScalabilityGroups", "sg.ShadowQuality") != "0") {
    std::abort();
  }

  for (const EngineTweak& entry : parse_unreal_preset(text)) {
    if (entry.section.empty() || entry.key.empty() || entry.value.empty()) std::abort();
  }
  if (const auto configs = parse_unreal_app_configs(text)) {
    for (const auto& [id, config] : *configs) {
      if (id <= 0) std::abort();
      (void)merge_unreal_preset(default_unreal_preset(), config.scalability_overrides);
    }
  }
  return 0;
}
