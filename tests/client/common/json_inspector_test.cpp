#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

#include "client/common/json_inspector.h"

namespace {

QStringList errors_of(const QByteArray& text, const std::function<void(JsonInspector&)>& checks) {
  JsonInspector inspector(text);
  checks(inspector);
  return inspector.errors();
}

const char* const kRoot = "[JsonInspector] Root is neither an object nor an array";

TEST(JsonInspector, RootChecks) {
  EXPECT_TRUE(errors_of("[]", [](JsonInspector& j) { j.expectArray({}); }).isEmpty());
  EXPECT_TRUE(errors_of("{}", [](JsonInspector& j) { j.expectObject({}); }).isEmpty());
  EXPECT_EQ(errors_of("5", [](JsonInspector& j) { j.expectNumber({}).expectObject({"a"}); }),
            (QStringList{kRoot, kRoot, kRoot}));
  EXPECT_EQ(errors_of("{}", [](JsonInspector& j) { j.expectNumber({}); }),
            QStringList{"[JsonInspector] Root type is Object, but expected Number"});
  EXPECT_EQ(errors_of("not json", [](JsonInspector& j) { j.expectOptionalString({"a"}); }),
            QStringList{kRoot});
  EXPECT_EQ(errors_of("not json", [](JsonInspector& j) { j.expectNullableObject({"a"}); }),
            (QStringList{kRoot, "[JsonInspector] Missing key a, in path /a"}));
}

TEST(JsonInspector, PathsAndTypes) {
  const QByteArray text = R"({"data": {"page": 1, "results": [{"id": 1}, {"x": 2}, {"id": "3"}]}})";
  EXPECT_EQ(errors_of(text,
                      [](JsonInspector& j) {
                        j.expectObject({}).expectObject({"data"}).expectNumber({"data", "page"});
                        j.expectArray({"data", "results"}).expectString({"data", "missing"});
                        j.expectString({"data", "page", "deeper"});
                      }),
            (QStringList{"[JsonInspector] Missing key missing, in path /data/missing",
                         "[JsonInspector] Missing key deeper, in path /data/page/deeper"}));
  EXPECT_EQ(errors_of(text,
                      [](JsonInspector& j) {
                        j.enter({"data", "results"}).expectNumber({"id"});
                      }),
            (QStringList{"[JsonInspector] Missing key id, in path data/results/id",
                         "[JsonInspector] In array data/results index: 1",
                         "[JsonInspector] Type in path data/results/id is String, but expected "
                         "Number",
                         "[JsonInspector] In array data/results index: 2"}));
}

TEST(JsonInspector, OneOfChecks) {
  const QByteArray text = R"([{"slug_type": 3}, {"slug_type": null}, {}, {"metadata": null}])";
  EXPECT_EQ(errors_of(text, [](JsonInspector& j) { j.expectOptionalString({"slug_type"}); }),
            QStringList{"[JsonInspector] Type in path /slug_type (array index 0) is Number, but "
                        "expected one of [String, Null]"});
  EXPECT_EQ(
      errors_of(text, [](JsonInspector& j) { j.expectNullableObject({"metadata"}); }),
      (QStringList{"[JsonInspector] Missing key metadata, in path /metadata (array index 0)",
                   "[JsonInspector] Missing key metadata, in path /metadata (array index 1)",
                   "[JsonInspector] Missing key metadata, in path /metadata (array index 2)"}));
  EXPECT_TRUE(
      errors_of(R"({"n": 1})", [](JsonInspector& j) { j.expectOptionalNumber({"n"}); }).isEmpty());
}

TEST(JsonInspector, EnterFailures) {
  const QByteArray text = R"({"data": {"v": 1}})";
  EXPECT_EQ(errors_of(text,
                      [](JsonInspector& j) {
                        j.enter({"data", "x"});
                        j.expectObject({"data"});  // still at the document root
                      }),
            QStringList{"[JsonInspector] Missing key x in path data/x"});
  EXPECT_EQ(
      errors_of(text,
                [](JsonInspector& j) {
                  j.enter({"data", "v"});
                }),
      QStringList{"[JsonInspector] Type is neither an object nor an array, in path : data/v"});
  EXPECT_EQ(JsonInspector::typeName(QJsonValue::Undefined), "Undefined");
  EXPECT_EQ(JsonInspector::typeName(77), "Unknown");
}

}  // namespace
