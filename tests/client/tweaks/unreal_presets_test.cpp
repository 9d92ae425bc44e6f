// Unreal Engine presets, the service's per-app configurations and their merge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/tweaks/unreal_presets.h"
#include "tests/client/support/log_capture.h"

namespace {

// Feeds JSON text to the preset and app-config parsers and compares the resulting EngineTweak
// lists, in order, with literal ones. Bad elements are dropped one at a time with a warning, while
// text of the wrong overall shape yields an empty list from the preset parser and no value from
// the app-config parser. The merge returns text again, so its tests parse the result back before
// comparing. Where log lines are asserted, the capture is created before the calls that write
// them.
TEST(UnrealPresets, TheBuiltInPresetIsValid) {
  const std::string text = default_unreal_preset();
  EXPECT_LT(text.size(), 900u);
  const auto entries = parse_unreal_preset(text);
  EXPECT_FALSE(entries.empty());
  EXPECT_EQ(default_unreal_preset(), text);
}

TEST(UnrealPresets, InvalidEntriesAreSkippedByPosition) {
  ScopedCapturedLog log;
  // Positions count from zero over all elements, skipped ones included: a is 0, the numeric value
  // 1, the empty key 2, the bare string 3, c 4, d 5 and e 6. The escapes in d become real line
  // breaks once the JSON is decoded, and written to an INI file they would start a section of
  // their own, so d is dropped under the same warning.
  const auto entries = parse_unreal_preset(
      R"([{"section":"S","key":"a","value":"1"},{"section":"S","key":"b","value":2},)"
      R"({"section":"S","key":"","value":"3"},"text",{"section":"S","key":"c","value":"4"},)"
      R"({"section":"S","key":"d","value":"5\r\n[X]\r\ny=1"},{"section":"S","key":"e","value":"6"}])");
  EXPECT_EQ(entries, (std::vector<EngineTweak>{{"S", "a", "1"}, {"S", "c", "4"}, {"S", "e", "6"}}));
  for (const int position : {1, 2, 3, 5}) {
    EXPECT_TRUE(log.writer->contains(
        LogLevel::Warning, "[UnrealEngineOptimization] Skipping preset entry #" +
                               std::to_string(position) +
                               ": \"section\", \"key\" and \"value\" must all be non-empty "
                               "strings."))
        << position;
  }
  EXPECT_TRUE(parse_unreal_preset("{}").empty());
  EXPECT_TRUE(parse_unreal_preset("not json").empty());
}

TEST(UnrealPresets, AppConfigs) {
  ScopedCapturedLog log;
  // An id must be a positive whole number that fits a signed 32-bit integer: 2147483648 is one
  // above the maximum. The first six elements fail this, which gives the six warnings below, and
  // ids 5 and 9 remain.
  const auto configs = parse_unreal_app_configs(
      R"([{"app_id":0},{"app_id":-3},{"app_id":7.5},{"app_id":"12"},{"app_id":6e66},)"
      R"({"app_id":2147483648},)"
      R"({"app_id":5},)"
      R"({"app_id":9,"engine_tweaks_blocked":true,"scalability_overrides":[)"
      R"({"section":"S","key":"a","value":"1"},{"section":"S","key":"","value":"x"}]},)"
      R"({"app_id":9,"scalability_overrides":[{"section":"S","key":"b","value":"2"}]}])");
  // An assertion that ends the test, because the lines below dereference the optional.
  ASSERT_TRUE(configs);
  EXPECT_EQ(configs->size(), 2u);
  EXPECT_FALSE(configs->at(5).engine_tweaks_blocked);
  EXPECT_TRUE(configs->at(5).scalability_overrides.empty());
  // The second element for an app id replaces the first.
  EXPECT_FALSE(configs->at(9).engine_tweaks_blocked);
  EXPECT_EQ(configs->at(9).scalability_overrides, (std::vector<EngineTweak>{{"S", "b", "2"}}));
  EXPECT_EQ(log.writer->count(LogLevel::Warning,
                              "[UnrealEngineOptimization] Skipping Unreal Engine app config "
                              "without a valid \"app_id\""),
            6u);
  // This entry belongs to the first element for id 9, so that element's overrides were checked
  // even though the second one then took its place.
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning,
      "[UnrealEngineOptimization] Skipping scalability_overrides entry for app_id 9: \"section\", "
      "\"key\" and \"value\" must all be non-empty strings."));

  EXPECT_FALSE(parse_unreal_app_configs(R"({"app_id":1})"));
  EXPECT_FALSE(parse_unreal_app_configs("[1,"));
  EXPECT_TRUE(log.writer->countContaining(
                  LogLevel::Warning,
                  "[UnrealEngineOptimization] Unreal Engine app configs are not a JSON array: ") ==
              2u);
}

TEST(UnrealPresets, OverridesTuneAndExtendThePreset) {
  ScopedCapturedLog log;
  const std::string preset =
      R"([{"section":"ScalabilityGroups","key":"sg.ShadowQuality","value":"0"},)"
      R"({"section":"ScalabilityGroups","key":"sg.EffectsQuality","value":"0"}])";
  // No overrides: the text itself.
  EXPECT_EQ(merge_unreal_preset("  " + preset, {}), "  " + preset);

  // Section and key match without regard to case, and the spelling that came first is kept while
  // the value changes. Two defaults and four overrides therefore give three entries.
  const std::string merged = merge_unreal_preset(
      preset, {{"ScalabilityGroups", "sg.ShadowQuality", "2"},
               {"scalabilitygroups", "SG.EFFECTSQUALITY", "1"},  // the same INI key
               {"/Script/Engine.GameUserSettings", "ResolutionSizeX", "1280"},
               {"/Script/Engine.GameUserSettings", "resolutionsizex", "1920"}});
  // Keys the default preset lacks extend it, once each: the later override of one wins.
  EXPECT_EQ(parse_unreal_preset(merged),
            (std::vector<EngineTweak>{
                {"ScalabilityGroups", "sg.ShadowQuality", "2"},
                {"ScalabilityGroups", "sg.EffectsQuality", "1"},
                {"/Script/Engine.GameUserSettings", "ResolutionSizeX", "1920"}}));
  EXPECT_EQ(merged.find(' '), std::string::npos);  // compact
  // Index 1 is right behind the opening bracket: key now precedes section, unlike in the input.
  EXPECT_EQ(merged.find("{\"key\":"), 1u);         // members as the JSON writer orders them
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[UnrealEngineOptimization] Override: [ScalabilityGroups] "
                                   "sg.ShadowQuality: 0 (default) -> 2 (game-specific)"));
  // Logged as the key is added, so it shows 1280 although 1920 ends up in the result.
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[UnrealEngineOptimization] Override: "
                                   "[/Script/Engine.GameUserSettings] ResolutionSizeX = 1280 "
                                   "(game-specific, not in default preset)"));
  // A default that does not parse leaves a preset of the overrides alone.
  EXPECT_EQ(parse_unreal_preset(merge_unreal_preset("x", {{"S", "a", "1"}})),
            (std::vector<EngineTweak>{{"S", "a", "1"}}));
}

}  // namespace
