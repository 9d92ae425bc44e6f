/*
 * Pins the key texts of WebApiKeys: first the whole table's size, ends, uniqueness and some
 * neighbours, then single constants byte for byte, then their use as QJsonObject keys. The tests
 * share no state.
 */
#include "client/common/json_keys.h"

#include <QJsonObject>

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(WebApiKeysTest, TableHoldsEveryTextOnceInOrder) {
  const auto texts = WebApiKeys::all_texts();
  EXPECT_EQ(texts.size(), 108u);
  EXPECT_EQ(texts.front(), "accept");
  EXPECT_EQ(texts.back(), "user_state");
  // The set drops duplicates, so a repeated text would make this count smaller than the one above;
  // adding a text changes both.
  EXPECT_EQ(std::set<QByteArray>(texts.begin(), texts.end()).size(), 108u);
  // A member name stands right before its fixed values.
  auto at = [&](const char* text) {
    // An absent text gives the end position, 108, so a pair missing altogether compares 108 with
    // 109 and fails.
    return std::find(texts.begin(), texts.end(), QByteArray(text)) - texts.begin();
  };
  EXPECT_EQ(at("desktop"), at("device_type") + 1);
  EXPECT_EQ(at("Windows"), at("os_name") + 1);
  EXPECT_EQ(at("v1"), at("props_ver") + 1);
  EXPECT_EQ(at("nps"), at("csat") + 1);
  EXPECT_EQ(at("csat"), at("slug_type") + 1);
}

TEST(WebApiKeysTest, HeaderTextsAreExactBytes) {
  // 11 + 1 + 4 bytes: a terminator counted into the length would give 17.
  EXPECT_EQ(WebApiKeys::application_json.size(), 16);
  EXPECT_EQ(WebApiKeys::application_json, "application/json");
  EXPECT_EQ(WebApiKeys::accept, "accept");
  EXPECT_EQ(WebApiKeys::content_type, "Content-Type");
  EXPECT_EQ(WebApiKeys::authorization, "Authorization");
  EXPECT_EQ(WebApiKeys::banners, "banners");
  EXPECT_EQ(WebApiKeys::surveys, "surveys");
  EXPECT_EQ(WebApiKeys::windows, "Windows");
  EXPECT_EQ(WebApiKeys::rcm_survey_response_submit, "rcm_survey.response.submit");
}

TEST(WebApiKeysTest, MembersMatchOnlyWithTheirExactCase) {
  // Both spellings stand in one object, so a key of the wrong case would fetch "upper".
  const QJsonObject reply{{"Slug", "upper"}, {"slug", "lower"}};
  EXPECT_EQ(reply.value(WebApiKeys::slug).toString(), "lower");
  const QJsonObject other{{"TITLE", "x"}};
  EXPECT_FALSE(other.contains(WebApiKeys::title));
}

}  // namespace
