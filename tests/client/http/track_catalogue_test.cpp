// The usage-event catalogue, the property checks and the tracking front's look-ups.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QSet>
#include <QVariant>

#include "client/http/track_catalogue.h"
#include "client/http/track_manager.h"
#include "client/http/track_validator.h"
#include "tests/client/support/log_capture.h"

namespace {

// Checks the event table, the validator that judges a property map against an event's row, and the
// look-ups built on both. The plain tests hold the table against the Qt enumeration and against
// the JSON data file, so a member, row or property added in one place alone makes them fail. The
// fixture tests call the validator and read its reasons back from a recording log writer, since
// the result itself tells only whether the event passed and which properties were kept.
TEST(TrackCatalogue, EveryMemberHasARowWithItsOwnEventId) {
  const QMetaEnum members = QMetaEnum::fromType<TrackReasons::Event>();
  // Equal counts, together with a row carrying each member's own name below, make the match one to
  // one: no member lacks a row and no row is left over.
  ASSERT_EQ(static_cast<size_t>(members.keyCount()), track_catalogue_rows().size());
  QSet<QString> ids;
  for (int i = 0; i < members.keyCount(); ++i) {
    const auto event = static_cast<TrackReasons::Event>(members.value(i));
    const TrackCatalogueRow* row = track_catalogue_row(event);
    // Has to be an ASSERT: the next check reads through the pointer.
    ASSERT_NE(row, nullptr) << members.key(i);
    EXPECT_STREQ(row->memberName, members.key(i));
    const TrackedEvent tracked = trackedEventFor(event);
    EXPECT_FALSE(tracked.eventId.isEmpty()) << members.key(i);
    EXPECT_FALSE(ids.contains(tracked.eventId)) << tracked.eventId.toStdString();
    ids.insert(tracked.eventId);
    // The group follows from the type, which is what `name` holds. "messages" belongs to "system"
    // and other types to "user_behaviors", so LOGOUT_SUCCESS with type "authentication" lands in
    // "user_behaviors".
    EXPECT_EQ(tracked.groupName, tracked.name == "messages" ? "system" : "user_behaviors");
    // The look-up fills in the event's identity alone; the properties start out empty.
    EXPECT_TRUE(tracked.props.isEmpty());
  }
}

TEST(TrackCatalogue, RowsCarryGroupTypeIdAndSchema) {
  struct Case {
    TrackReasons::Event event;
    const char* group;
    const char* type;
    const char* id;
    size_t required;
    size_t optional;
  };
  // The rows cover both groups and the four schema shapes: no properties (0, 0), optional ones
  // alone (0, 11), required ones alone (7, 0) and both (3, 4).
  const Case cases[] = {
      {TrackReasons::TRAFFIC_SHAPER_SYSTEM_SPEEDTEST_ERROR, "system", "messages",
       "traffic_shaper.system.speedtest_error", 0, 0},
      {TrackReasons::ADVANCED_SETTINGS_MULTI_INTERNET_RELOAD, "user_behaviors", "click",
       "advanced_settings.button.multi_internet_reload", 0, 11},
      {TrackReasons::RCM_SURVEY_RESPONSE_SUBMIT, "user_behaviors", "form",
       "rcm_survey.response.submit", 3, 4},
      {TrackReasons::APP_SYSTEM_BANNER_IMAGE_FETCH_ERROR, "system", "messages",
       "app.system.banner_image_fetch_error", 7, 0},
      {TrackReasons::LOGOUT_SUCCESS, "user_behaviors", "authentication", "logout.success", 0, 0},
      {TrackReasons::ADS_CLICKED, "user_behaviors", "monetization", "ads.clicked", 0, 6},
  };
  for (const Case& c : cases) {
    const TrackedEvent tracked = trackedEventFor(c.event);
    EXPECT_EQ(tracked.groupName, c.group) << c.id;
    EXPECT_EQ(tracked.name, c.type) << c.id;
    EXPECT_EQ(tracked.eventId, c.id);
    const TrackCatalogueRow* row = track_catalogue_row(c.event);
    EXPECT_EQ(row->required.size(), c.required) << c.id;
    EXPECT_EQ(row->optional.size(), c.optional) << c.id;
  }
  // Schema lists keep their order, which is the order of checking.
  const TrackCatalogueRow* survey = track_catalogue_row(TrackReasons::RCM_SURVEY_RESPONSE_SUBMIT);
  EXPECT_STREQ(survey->required[0].name, "survey_id");
  EXPECT_EQ(survey->required[0].type, QMetaType::UInt);
  EXPECT_STREQ(survey->optional[1].name, "score");
}

// The program's table is generated from the data file that the page checks read: both must say
// the same, row by row and property by property.
TEST(TrackCatalogue, TheTableIsTheDataFile) {
  // The macro must expand to a string literal, because QStringLiteral accepts nothing else.
  QFile file(QStringLiteral(VQ_TRACK_CATALOGUE_JSON));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << VQ_TRACK_CATALOGUE_JSON;
  // Broken JSON or a missing "events" key does not fail here: it yields an empty array, which the
  // size check below then catches.
  const QJsonArray events =
      QJsonDocument::fromJson(file.readAll()).object().value("events").toArray();
  const std::span<const TrackCatalogueRow> rows = track_catalogue_rows();
  ASSERT_EQ(static_cast<size_t>(events.size()), rows.size());
  // Maps the type names written in the data file to Qt's type ids. A name missing here becomes -1
  // in the look-up below, which equals no type id; the plain default of 0 would be
  // QMetaType::UnknownType.
  const QHash<QString, int> types{
      {"Bool", QMetaType::Bool},           {"Int", QMetaType::Int},
      {"UInt", QMetaType::UInt},           {"UShort", QMetaType::UShort},
      {"ULongLong", QMetaType::ULongLong}, {"QString", QMetaType::QString}};
  // A failed ASSERT in this lambda leaves only the lambda, so the remaining rows are still
  // compared. That also requires it to return void.
  const auto same_properties = [&types](const QJsonArray& listed,
                                        std::span<const TrackPropertySpec> built,
                                        const char* member) {
    ASSERT_EQ(static_cast<size_t>(listed.size()), built.size()) << member;
    for (size_t i = 0; i < built.size(); ++i) {
      // A property is a two-element array in the data file, name first and type second, and its
      // position counts: swapping two entries fails.
      const QJsonArray pair = listed.at(static_cast<qsizetype>(i)).toArray();
      EXPECT_EQ(pair.at(0).toString(), QString::fromLatin1(built[i].name)) << member;
      EXPECT_EQ(types.value(pair.at(1).toString(), -1), built[i].type)
          << member << " " << built[i].name;
    }
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    const QJsonObject event = events.at(static_cast<qsizetype>(i)).toObject();
    const TrackCatalogueRow& row = rows[i];
    // A row's index is its member's numeric value, so the data file must list events in
    // enumeration order, starting at 0 and without gaps.
    EXPECT_EQ(static_cast<size_t>(row.event), i);
    EXPECT_EQ(event.value("member").toString(), QString::fromLatin1(row.memberName));
    EXPECT_EQ(event.value("type").toString(), QString::fromLatin1(row.type)) << row.memberName;
    EXPECT_EQ(event.value("eventId").toString(), QString::fromLatin1(row.eventId))
        << row.memberName;
    same_properties(event.value("required").toArray(), row.required, row.memberName);
    same_properties(event.value("optional").toArray(), row.optional, row.memberName);
  }
}

// One value below the range and one far above it, since a cast can produce either. Both must give
// a null row instead of an access outside the table.
TEST(TrackCatalogue, AValueOutsideTheEnumerationHasNoRow) {
  EXPECT_EQ(track_catalogue_row(static_cast<TrackReasons::Event>(-1)), nullptr);
  EXPECT_EQ(track_catalogue_row(static_cast<TrackReasons::Event>(100000)), nullptr);
  // The empty map rules out other causes: it lacks nothing for an event without required
  // properties, so the refusal comes from the missing row.
  EXPECT_FALSE(validateTrackProperties(static_cast<TrackReasons::Event>(-1), {}).has_value());
}

class TrackValidatorTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::instance()->add_writer(log); }
  // Keeps the order of logging and drops other levels, so that tests can compare the whole list
  // and thereby also prove that no further warning was written.
  std::vector<std::string> warnings() const {
    std::vector<std::string> texts;
    for (const auto& [level, text] : log->lines) {
      if (level == LogLevel::Warning) texts.push_back(text);
    }
    return texts;
  }
  WithoutLog without_log;
  // The test keeps its own reference to the writer, through which it reads the recorded lines.
  std::shared_ptr<RecordingWriter> log = std::make_shared<RecordingWriter>();
};

// The three number types stand in for one another, but nothing is converted to fit: the text "5",
// a bool and a 64-bit 5 are refused although QVariant could turn each into a number.
TEST_F(TrackValidatorTest, RequiredNumbersAcceptIntUIntAndDoubleUnchanged) {
  struct Case {
    QVariant value;
    bool passes;
  };
  // 5.5 passes as well, so a required number is not checked for being whole. The last case has the
  // key present with an invalid value, which counts as a failure too.
  const Case cases[] = {
      {QVariant(5), true},
      {QVariant(5u), true},
      {QVariant(5.0), true},
      {QVariant(5.5), true},
      {QVariant(QStringLiteral("5")), false},
      {QVariant(true), false},
      {QVariant(qulonglong(5)), false},
      {QVariant(), false},
  };
  for (const Case& c : cases) {
    const auto result = validateTrackProperties(TrackReasons::OPTIMIZATION_OVERLAY_CONFIG_CLICKED,
                                                {{"app_id", c.value}});
    EXPECT_EQ(result.has_value(), c.passes) << c.value.typeName();
    if (result) {
      EXPECT_EQ(result->value("app_id"), c.value);
      // Needed beside the value check: QVariant compares numbers across types, so an int 5 turned
      // into a double 5.0 would still be equal.
      EXPECT_EQ(result->value("app_id").metaType(), c.value.metaType());
    }
  }
}

TEST_F(TrackValidatorTest, ABoolIsNotANumberAndANumberIsNotABool) {
  EXPECT_FALSE(validateTrackProperties(TrackReasons::NETWORK_ANALYZER_TOOLS_PING_START_USED,
                                       {{"is_continuous", 1}}));
  EXPECT_TRUE(validateTrackProperties(TrackReasons::NETWORK_ANALYZER_TOOLS_PING_START_USED,
                                      {{"is_continuous", true}}));
  // One line for two calls: the accepted bool adds none.
  EXPECT_EQ(warnings(), (std::vector<std::string>{
                            "[TrackValidator] NETWORK_ANALYZER_TOOLS_PING_START_USED: missing or "
                            "wrong type for required 'is_continuous'"}));
}

TEST_F(TrackValidatorTest, OnlyTheFirstMissingRequiredPropertyIsReported) {
  const auto result = validateTrackProperties(
      TrackReasons::NETWORK_ANALYZER_PING_FOR_GAMES_START_USED, {{"unknown", 1}});
  EXPECT_FALSE(result.has_value());
  // The map also holds 'unknown', yet no line names it: a failed required property ends the check
  // before unknown names are reported.
  EXPECT_EQ(warnings(), (std::vector<std::string>{
                            "[TrackValidator] NETWORK_ANALYZER_PING_FOR_GAMES_START_USED: missing "
                            "or wrong type for required 'app_id'"}));
}

TEST_F(TrackValidatorTest, UnknownAndMistypedOptionalPropertiesAreLeftOut) {
  const auto result = validateTrackProperties(TrackReasons::HOME_HELP_FAQ_CLICKED,
                                              {{"extra", QStringLiteral("x")}});
  ASSERT_TRUE(result.has_value());
  // A stray property costs only itself. The event still passes, here with nothing left in its map.
  EXPECT_TRUE(result->isEmpty());

  // QML numbers never match ushort or uint64.
  const auto streak =
      validateTrackProperties(TrackReasons::DAYSPARK_STREAK_REACHED, {{"streak_days", 3}});
  // The literal 3 is an int while the schema asks for a ushort. In an optional property that
  // mismatch drops the property and keeps the event.
  ASSERT_TRUE(streak.has_value());
  EXPECT_TRUE(streak->isEmpty());
  // The same number in the declared type is kept, so the type alone decided above.
  const auto kept = validateTrackProperties(TrackReasons::DAYSPARK_STREAK_REACHED,
                                            {{"streak_days", QVariant::fromValue<ushort>(3)}});
  EXPECT_EQ(kept->value("streak_days").toInt(), 3);

  EXPECT_EQ(warnings(),
            (std::vector<std::string>{
                "[TrackValidator] HOME_HELP_FAQ_CLICKED: unknown prop 'extra' will be ignored",
                "[TrackValidator] DAYSPARK_STREAK_REACHED: wrong type for optional "
                "'streak_days', will be ignored"}));
}

// The onboarding survey's answers, which its event's schema does not know, are left out and
// named in one line.
TEST_F(TrackValidatorTest, TheUnknownPropertiesOfOneEventAreNamedInOneLine) {
  QVariantMap survey;
  for (const char* answer : {"lowFPS", "optimizeServerRoutes", "slowPerformance", "highPing",
                             "lowestLatency", "unstableConnection"}) {
    survey.insert(QString::fromLatin1(answer), true);
  }
  survey.insert(QStringLiteral("screen_name"), QStringLiteral("login"));
  const auto result = validateTrackProperties(TrackReasons::ONBOARDING_FORM_SURVEY_SUBMIT, survey);
  ASSERT_TRUE(result.has_value());
  // The one name the schema knows survives among six that it does not.
  EXPECT_EQ(result->keys(), QStringList{"screen_name"});
  // The names come out sorted, not in the order of insertion, because QVariantMap orders its keys
  // by character code: 'lowFPS' precedes 'lowestLatency' since 'F' sorts before 'e'. Several names
  // also take the plural wording "unknown props", where a single one gives "unknown prop".
  EXPECT_EQ(warnings(), (std::vector<std::string>{
                            "[TrackValidator] ONBOARDING_FORM_SURVEY_SUBMIT: unknown props "
                            "'highPing', 'lowFPS', 'lowestLatency', 'optimizeServerRoutes', "
                            "'slowPerformance', 'unstableConnection' will be ignored"}));
}

TEST_F(TrackValidatorTest, NamesAreComparedWithTheirLetterCase) {
  // The two spellings are separate keys of the map. Only "UDP_route" matches the schema, so "b" is
  // kept and "udp_route" causes the single warning.
  const auto result = validateTrackProperties(
      TrackReasons::NETWORK_SETTINGS_MULTIPATH_APPLY,
      {{"udp_route", QStringLiteral("a")}, {"UDP_route", QStringLiteral("b")}});
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->keys(), QStringList{"UDP_route"});
  EXPECT_EQ(warnings().size(), 1u);
}

TEST_F(TrackValidatorTest, AnUnknownServerEventIdIsReportedAndNotTracked) {
  TrackManager manager;
  manager.trackServerEvent(QStringLiteral("HOME.BUTTON.HELP_FAQ_CLICKED"));
  // The warning repeats the id exactly as it was received, with its capitals.
  EXPECT_EQ(warnings(), (std::vector<std::string>{"[TrackManager] trackServerEvent: unknown "
                                                  "eventId 'HOME.BUTTON.HELP_FAQ_CLICKED'"}));
}

}  // namespace
