#include "client/tweaks/unreal_presets.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>

#include "client/common/hidden_literals.h"
#include "client/common/json_numbers.h"
#include "client/log/log.h"
#include "client/tweaks/ini_patcher.h"

namespace {

// The scalability and rendering keys the booster lowers; every game may tune these values.
HiddenDataBlock default_preset_block(
    hide_literal(
        R"([{"section":"ScalabilityGroups","key":"sg.ShadowQuality","value":"0"},)"
        R"({"section":"ScalabilityGroups","key":"sg.PostProcessQuality","value":"0"},)"
        R"({"section":"ScalabilityGroups","key":"sg.EffectsQuality","value":"0"},)"
        R"({"section":"ScalabilityGroups","key":"sg.FoliageQuality","value":"0"},)"
        R"({"section":"ScalabilityGroups","key":"sg.ShadingQuality","value":"1"},)"
        R"({"section":"ScalabilityGroups","key":"sg.GlobalIlluminationQuality","value":"0"},)"
        R"({"section":"ScalabilityGroups","key":"sg.ReflectionQuality","value":"0"},)"
        R"({"section":"/Script/Engine.GameUserSettings","key":"bUseVSync","value":"False"},)"
        R"({"section":"/Script/Engine.GameUserSettings","key":"FrameRateLimit","value":"0.000000"},)"
        R"({"section":"/Script/Engine.GameUserSettings","key":"bUseDynamicResolution","value":"False"}])",
        0x6b3e91d04c27a85fULL),
    0x6b3e91d04c27a85fULL);

bool usable(const std::string& text) {
  return !text.empty() && text.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

std::string text_of(const QJsonObject& object, const char* name) {
  const QJsonValue value = object.value(QLatin1String(name));
  return value.isString() ? value.toString().toStdString() : std::string();
}

}  // namespace

std::string default_unreal_preset() { return default_preset_block.text(); }

std::vector<EngineTweak> parse_unreal_preset(const std::string& text) {
  std::vector<EngineTweak> entries;
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  if (!document.isArray()) return entries;
  int position = 0;
  for (const QJsonValue& element : document.array()) {
    const QJsonObject object = element.toObject();
    EngineTweak entry{text_of(object, "section"), text_of(object, "key"), text_of(object, "value")};
    if (usable(entry.section) && usable(entry.key) && usable(entry.value)) {
      entries.push_back(std::move(entry));
    } else {
      log_warning_format(make_log_format("[UnrealEngineOptimization] Skipping preset entry #%1%: "
                                         "\"section\", \"key\" and \"value\" must all be non-empty "
                                         "strings.") %
                         position);
    }
    ++position;
  }
  return entries;
}

std::string merge_unreal_preset(const std::string& default_text,
                                const std::vector<EngineTweak>& overrides) {
  if (overrides.empty()) return default_text;
  std::vector<EngineTweak> entries = parse_unreal_preset(default_text);
  for (const EngineTweak& tweak : overrides) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const EngineTweak& entry) {
      return same_ini_name(entry.section, tweak.section) && same_ini_name(entry.key, tweak.key);
    });
    // Names are matched as the INI document matches them: an override that differs from an
    // entry only in case tunes that entry, so that no key is changed twice in one pass.
    if (found == entries.end()) {
      log_debug_format(make_log_format("[UnrealEngineOptimization] Override: [%1%] %2% = %3% "
                                       "(game-specific, not in default preset)") %
                       tweak.section % tweak.key % tweak.value);
      entries.push_back(tweak);
      continue;
    }
    log_debug_format(make_log_format("[UnrealEngineOptimization] Override: [%1%] %2%: %3% "
                                     "(default) -> %4% (game-specific)") %
                     tweak.section % tweak.key % found->value % tweak.value);
    found->value = tweak.value;
  }
  QJsonArray array;
  for (const EngineTweak& entry : entries) {
    array.append(QJsonObject{{"section", QString::fromStdString(entry.section)},
                             {"key", QString::fromStdString(entry.key)},
                             {"value", QString::fromStdString(entry.value)}});
  }
  return QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString();
}

std::optional<UnrealAppConfigMap> parse_unreal_app_configs(const std::string& text) {
  QJsonParseError error;
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray(text.data(), static_cast<qsizetype>(text.size())), &error);
  if (!document.isArray()) {
    log_warning(std::string("[UnrealEngineOptimization] Unreal Engine app configs are not a JSON "
                            "array: ") +
                error.errorString().toStdString());
    return std::nullopt;
  }
  UnrealAppConfigMap configs;
  for (const QJsonValue& element : document.array()) {
    const QJsonObject object = element.toObject();
    const QJsonValue id_value = object.value(QLatin1String("app_id"));
    const int64_t id = whole_number<int32_t>(id_value).value_or(0);
    if (id <= 0) {
      log_warning(
          "[UnrealEngineOptimization] Skipping Unreal Engine app config without a valid "
          "\"app_id\"");
      continue;
    }
    UnrealAppConfig config;
    config.engine_tweaks_blocked =
        object.value(QLatin1String("engine_tweaks_blocked")).toBool(false);
    for (const QJsonValue& item : object.value(QLatin1String("scalability_overrides")).toArray()) {
      const QJsonObject entry = item.toObject();
      EngineTweak tweak{text_of(entry, "section"), text_of(entry, "key"), text_of(entry, "value")};
      if (!usable(tweak.section) || !usable(tweak.key) || !usable(tweak.value)) {
        log_warning_format(make_log_format("[UnrealEngineOptimization] Skipping "
                                           "scalability_overrides entry for app_id %1%: "
                                           "\"section\", \"key\" and \"value\" must all be "
                                           "non-empty strings.") %
                           id);
        continue;
      }
      config.scalability_overrides.push_back(std::move(tweak));
    }
    configs.insert_or_assign(static_cast<int32_t>(id), std::move(config));
  }
  return configs;
}
