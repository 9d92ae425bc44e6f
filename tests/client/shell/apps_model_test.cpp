/*
 * Checks the item models behind the app lists: a source model with a row per app, a proxy that
 * searches, sorts and indexes those rows, and a separate model of discovered apps. The fixture
 * tests start from the same six games held in a registry. State lives twice, in the apps and in
 * the rows, so after an app is enabled, disabled or installed, a call such as updateAppEnabled or
 * updateInstalled carries the change into the rows, and a proxy on top then follows. Signal spies
 * and log captures count from their creation, so the place where one is created decides what it
 * sees.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <algorithm>
#include <map>

#include "client/shell/apps_filter_model.h"
#include "client/shell/apps_model.h"
#include "client/shell/discovered_apps_model.h"
#include "tests/client/shell/controllers_fixture.h"
#include "tests/client/support/log_capture.h"

namespace {

using libvelquor::AppID;
using libvelquor::FinalServerID;

// The row of each app id.
std::map<int, int> rows_by_id(const QAbstractItemModel& model) {
  // Lets a test find a row by app id instead of relying on the order the model gives its rows. If
  // an id came twice, the later row would win.
  std::map<int, int> rows;
  for (int row = 0; row < model.rowCount(); ++row) {
    rows[model.index(row, 0).data(AppsModel::Id).toInt()] = row;
  }
  return rows;
}

// Holds the six games and a source model that is still empty: each test calls resetApps itself, so
// it can prepare apps or attach spies before the rows exist.
class AppsModelTest : public testing::Test {
 protected:
  // The values are chosen to collide: "apex" and "Apex Legends" differ in case, "strategy" is a
  // tag of Dota but the category of Zeta, and the creation times 5 to 100 order differently as
  // numbers and as text. Changing one shifts the expected lists of several tests.
  AppsModelTest()
      : apps({ui_test_game(123, "Apex Legends", "Shooter", "battle royale", 20),
              ui_test_game(2, "Battlefield", "Social shooter", "war", 9),
              ui_test_game(3, "Among Us", "Social", "party", 100),
              ui_test_game(4, "apex", "Social racing", "", 10),
              ui_test_game(5, "Dota", "MOBA", "strategy", 7),
              ui_test_game(6, "Zeta", "Strategy", "", 5)}),
        model([this] { return apps.registry.get(); }) {}

  // Declared before the model because the model's callback reads the registry from it. Members are
  // destroyed in reverse order, so the registry outlives the model.
  UiApps apps;
  AppsModel model;
};

TEST_F(AppsModelTest, AnEmptyRegistryGivesNoRows) {
  UiApps empty({});
  AppsModel empty_model([&] { return empty.registry.get(); });
  empty_model.resetApps(*empty.registry);
  EXPECT_EQ(empty_model.rowCount(), 0);
  EXPECT_FALSE(empty_model.hasEnabledApps());
}

TEST_F(AppsModelTest, RowsHoldTheAppsValues) {
  // The server choice has to come before enable(): SetDataSwitchesOnlyWhatItMay shows that an app
  // without one cannot be switched on through the model.
  apps.app(123)->switch_to_static_fs(FinalServerID(1));
  ASSERT_TRUE(apps.app(123)->enable());
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  model.resetApps(*apps.registry);
  EXPECT_EQ(reset.count(), 1);
  ASSERT_EQ(model.rowCount(), 6);
  // The model is a flat list, so a valid row used as a parent has no children.
  EXPECT_EQ(model.rowCount(model.index(0)), 0);
  const QModelIndex row = model.index(rows_by_id(model).at(123));
  EXPECT_EQ(row.data(AppsModel::Name).toString(), "Apex Legends");
  EXPECT_EQ(row.data(AppsModel::Category).toString(), "Shooter");
  EXPECT_EQ(row.data(AppsModel::Tags).toString(), "battle royale");
  EXPECT_EQ(row.data(AppsModel::Icon).toString(), "image://appicon/123");
  EXPECT_EQ(row.data(AppsModel::CreatedAt).toLongLong(), 20);
  EXPECT_FALSE(row.data(AppsModel::Installed).toBool());
  EXPECT_TRUE(row.data(AppsModel::Enabled).toBool());
  EXPECT_TRUE(model.hasEnabledApps());
  EXPECT_EQ(model.roleNames().value(AppsModel::CreatedAt), "createdAt");
}

TEST_F(AppsModelTest, UnknownRolesAreLoggedAndInvalidIndexesAreNot) {
  model.resetApps(*apps.registry);
  ScopedCapturedLog log;
  EXPECT_FALSE(model.index(0).data(300).isValid());
  EXPECT_EQ(log.writer->count(LogLevel::Error, "AppsModel::data: unknown role 300"), 1u);
  EXPECT_FALSE(model.data(QModelIndex(), AppsModel::Name).isValid());
  // The total is still one line, the error for role 300, which proves that the read through the
  // invalid index logged nothing.
  EXPECT_EQ(log.writer->lines.size(), 1u);
}

TEST_F(AppsModelTest, RebuildsKeepOneEnabledEntryAndDisablingClearsTheFlag) {
  App* app = apps.app(2);
  app->switch_to_static_fs(FinalServerID(2));
  ASSERT_TRUE(app->enable());
  model.resetApps(*apps.registry);
  // The second rebuild is deliberate. If it recorded app 2 as enabled a second time, the single
  // disable below would leave one record behind and hasEnabledApps would stay true.
  model.resetApps(*apps.registry);
  QSignalSpy flag(&model, &AppsModel::hasEnabledAppsChanged);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  app->disable();
  model.updateAppEnabled(*app);
  ASSERT_EQ(flag.count(), 1);
  EXPECT_FALSE(flag.at(0).at(0).toBool());
  ASSERT_EQ(changed.count(), 1);
  // Argument 2 of dataChanged is the list of changed roles. Naming just Enabled spares views from
  // reading the other roles again.
  EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int>{AppsModel::Enabled});
  // The row already matches: no change is announced, but the flag still follows the app.
  ASSERT_TRUE(app->enable());
  model.updateAppEnabled(*app);
  // Repeats the update with nothing new to tell. The count of 2 is made up of the disable above
  // and the first update after enable(), so this call must add none.
  model.updateAppEnabled(*app);
  EXPECT_EQ(changed.count(), 2);
  EXPECT_TRUE(model.hasEnabledApps());
}

TEST_F(AppsModelTest, SetDataSwitchesOnlyWhatItMay) {
  model.resetApps(*apps.registry);
  const std::map<int, int> rows = rows_by_id(model);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  struct Case {
    const char* what;
    int role;
    QVariant value;
  };
  // All three cases aim at app 5, which has no server choice yet. The first two fail because of
  // their role or value, and the last has a valid role and value but an app that cannot be
  // enabled.
  const Case refused[] = {
      {"another role", AppsModel::Name, true},
      {"a value that is no flag", AppsModel::Enabled, QVariant(QVariantList{1, 2})},
      {"an app without a final-server choice", AppsModel::Enabled, true},
  };
  for (const Case& c : refused) {
    EXPECT_FALSE(model.setData(model.index(rows.at(5)), c.value, c.role)) << c.what;
  }
  EXPECT_FALSE(apps.app(5)->is_enabled());
  EXPECT_EQ(changed.count(), 0);

  // With a server chosen, the very call that was refused in the last case succeeds, so the missing
  // choice was the reason for the refusal.
  apps.app(5)->switch_to_static_fs(FinalServerID(1));
  EXPECT_TRUE(model.setData(model.index(rows.at(5)), true, AppsModel::Enabled));
  EXPECT_TRUE(apps.app(5)->is_enabled());
  EXPECT_TRUE(model.setData(model.index(rows.at(5)), false, AppsModel::Enabled));
  EXPECT_FALSE(apps.app(5)->is_enabled());

  // The rows come from the registry passed to resetApps, while setData needs the callback given to
  // the constructor. Without that callback the model can show apps but not switch them, so even
  // turning one off is refused.
  AppsModel without_registry;
  without_registry.resetApps(*apps.registry);
  EXPECT_FALSE(without_registry.setData(without_registry.index(0), false, AppsModel::Enabled));
}

TEST_F(AppsModelTest, InstalledChangesAreAnnouncedAsOneRange) {
  model.resetApps(*apps.registry);
  std::vector<int32_t> ids(6);
  // Notes which id sits in each row, so that rows 2 and 5 can be installed whatever order the
  // model uses.
  for (int row = 0; row < 6; ++row) ids[row] = model.index(row).data(AppsModel::Id).toInt();
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  apps.install({ids[2], ids[5]});
  model.updateInstalled();
  // Rows 2 and 5 changed, and one signal spans 2 to 5. Rows 3 and 4 are inside the range although
  // they stayed the same, so a receiver must not take each row in the range as changed.
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 2);
  EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>().row(), 5);
  EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(),
            (QList<int>{AppsModel::Installed, AppsModel::Enabled}));
  EXPECT_TRUE(model.index(5).data(AppsModel::Installed).toBool());
  // The rows already match the installed apps, so a second pass stays silent.
  model.updateInstalled();
  EXPECT_EQ(changed.count(), 1);
}

// --- filter model --------------------------------------------------------------------------------

class AppsFilterModelTest : public AppsModelTest {
 protected:
  // The base constructor leaves the model without rows. Filling it here means that a filter made
  // in a test body has all six rows from the start.
  AppsFilterModelTest() { model.resetApps(*apps.registry); }

  // Reads names in the row order of the given model, so the same helper shows a proxy's sorting as
  // well as what it accepts.
  QStringList names(const QAbstractItemModel& view) {
    QStringList result;
    for (int row = 0; row < view.rowCount(); ++row) {
      result << view.index(row, 0).data(AppsModel::Name).toString();
    }
    return result;
  }
  // The order without the one name whose place depends on the collation's case rules.
  QStringList names_but_lower_case(const QAbstractItemModel& view) {
    // By character code "apex" comes after "Zeta", while a language's collation can put it next to
    // "Apex Legends". removeAll compares whole strings with case, so "Apex Legends" stays in the
    // list.
    QStringList result = names(view);
    result.removeAll(QStringLiteral("apex"));
    return result;
  }
};

TEST_F(AppsFilterModelTest, SearchCategoryAndGamePing) {
  AppsFilterModel filter(&model, nullptr);
  ASSERT_EQ(filter.sourceModel(), &model);
  EXPECT_EQ(filter.rowCount(), 6);
  struct Case {
    const char* filter;
    const char* category;
    bool tags;
    QStringList expected;
  };
  // Searching ignores case but keeps spaces: "LEGENDS" finds "Apex Legends", while "APEX  " with
  // two trailing spaces finds nothing. Search and category must both match, and the category does
  // not look at tags: "a" with "strat" gives Zeta but not Dota, whose "strategy" is a tag.
  const Case cases[] = {
      {"apex", "", true, {"apex", "Apex Legends"}},
      {"royale", "", true, {"Apex Legends"}},
      {"royale", "", false, {}},
      {"", "shoot", true, {"Apex Legends", "Battlefield"}},
      {"a", "strat", true, {"Zeta"}},
      {"APEX  ", "", true, {}},
      {"LEGENDS", "", false, {"Apex Legends"}},
  };
  for (const Case& c : cases) {
    // One filter serves all cases, so every case sets all three terms; otherwise a term would leak
    // in from the case before.
    filter.setFilterSearchTags(c.tags);
    filter.setFilter(QString::fromUtf8(c.filter));
    filter.setCategory(QString::fromUtf8(c.category));
    QStringList accepted = names(filter);
    // Both lists are sorted the same way, so this compares which rows are accepted and leaves
    // their order to the sorting tests.
    accepted.sort();
    QStringList expected = c.expected;
    expected.sort();
    EXPECT_EQ(accepted, expected) << c.filter << " / " << c.category;
  }
  // The last case left tag search off, so a true value here comes from the reset.
  filter.resetFilterSearchTags();
  EXPECT_TRUE(filter.filterSearchTags());

  // Clears the search and the category first, so that the ping switch alone accounts for the drop
  // from 6 rows to 0.
  filter.setFilter({});
  filter.setCategory({});
  QSignalSpy ping(&filter, &AppsFilterModel::gamePingOnlyChanged);
  filter.setGamePingOnly(true);
  ASSERT_EQ(ping.count(), 1);
  EXPECT_TRUE(ping.at(0).at(0).toBool());
  EXPECT_EQ(filter.rowCount(), 0) << "no catalogue game here allows ping for games";
  filter.resetGamePingOnly();
  EXPECT_EQ(filter.rowCount(), 6);
}

// A change of the search or the category tells views first of the rows it hides, then, when it
// shows others too, that the hidden ones have left (rowsHidden), and last of the rows it shows.
TEST_F(AppsFilterModelTest, AChangeHidesRowsBeforeItShowsOthers) {
  struct Case {
    const char* from_filter;
    const char* from_category;
    const char* to_filter;
    const char* to_category;
    QStringList hidden;
    QStringList shown;
  };
  // Each case changes just one of the two terms, so the setter calls below amount to one real
  // change and one sequence of events. The hidden and shown lists are written in character code
  // order, upper case before lower case, because they are compared with sorted lists.
  const Case cases[] = {
      {"", "", "apex", "", {"Among Us", "Battlefield", "Dota", "Zeta"}, {}},
      {"apex", "", "a", "", {}, {"Among Us", "Battlefield", "Dota", "Zeta"}},
      {"apex", "", "dota", "", {"Apex Legends", "apex"}, {"Dota"}},
      {"war", "", "party", "", {"Battlefield"}, {"Among Us"}},
      {"", "shoot", "", "racing", {"Apex Legends", "Battlefield"}, {"apex"}},
      {"zeta", "", "zeta", "strat", {}, {}},
  };
  for (const Case& c : cases) {
    AppsFilterModel filter(&model, nullptr);
    filter.setFilter(QString::fromUtf8(c.from_filter));
    filter.setCategory(QString::fromUtf8(c.from_category));
    QStringList expected = names(filter);
    QStringList events;
    QStringList hidden;
    QStringList shown;
    // Names are collected before the removal, while the rows can still be read. A signal may cover
    // a range, so each row in it adds its own "-", which makes the result independent of how
    // removals are grouped.
    QObject::connect(&filter, &QAbstractItemModel::rowsAboutToBeRemoved,
                     [&](const QModelIndex&, int first, int last) {
                       for (int row = first; row <= last; ++row) {
                         hidden << filter.index(row, 0).data(AppsModel::Name).toString();
                         expected.removeAll(hidden.back());
                         events << QStringLiteral("-");
                       }
                     });
    // At this point the view must hold exactly the old names minus the hidden ones: the leaving
    // rows are gone and no new row has arrived.
    QObject::connect(&filter, &AppsFilterModel::rowsHidden, [&] {
      events << QStringLiteral("|");
      EXPECT_EQ(names(filter), expected) << "the rows left before the others come";
    });
    // Uses the signal sent after the insertion, because the new rows can be read from the filter
    // by then.
    QObject::connect(&filter, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) {
                       for (int row = first; row <= last; ++row) {
                         shown << filter.index(row, 0).data(AppsModel::Name).toString();
                         events << QStringLiteral("+");
                       }
                     });
    filter.setFilter(QString::fromUtf8(c.to_filter));
    filter.setCategory(QString::fromUtf8(c.to_category));
    const QString label =
        QStringLiteral("\"%1\" in \"%2\" -> \"%3\" in \"%4\"")
            .arg(QString::fromUtf8(c.from_filter), QString::fromUtf8(c.from_category),
                 QString::fromUtf8(c.to_filter), QString::fromUtf8(c.to_category));
    hidden.sort();
    shown.sort();
    EXPECT_EQ(hidden, c.hidden) << label.toStdString();
    EXPECT_EQ(shown, c.shown) << label.toStdString();
    // Builds one mark per row. Going from "apex" to "dota" hides two rows and shows one, which
    // gives "--|+"; the separator is expected when both sides have rows, so the case that changes
    // nothing gives an empty string.
    QString expected_events = QString(c.hidden.size(), '-');
    if (!c.hidden.isEmpty() && !c.shown.isEmpty()) expected_events += '|';
    expected_events += QString(c.shown.size(), '+');
    EXPECT_EQ(events.join(QString()), expected_events) << label.toStdString();

    // The rows of the new terms, as a filter made with them has.
    AppsFilterModel fresh(&model, nullptr);
    fresh.setFilter(QString::fromUtf8(c.to_filter));
    fresh.setCategory(QString::fromUtf8(c.to_category));
    // Compares order as well as content, so rows inserted by a change must land where a newly
    // built filter would place them.
    EXPECT_EQ(names(filter), names(fresh)) << label.toStdString();
  }
}

TEST_F(AppsFilterModelTest, SortRolesAndOrders) {
  AppsFilterModel filter(&model, nullptr);
  EXPECT_EQ(names_but_lower_case(filter),
            (QStringList{"Among Us", "Apex Legends", "Battlefield", "Dota", "Zeta"}));
  QSignalSpy ascending(&filter, &AppsFilterModel::sortAscendingChanged);
  filter.setSortAscending(true);
  EXPECT_EQ(ascending.count(), 1) << "announced also without a change";

  // Creation times compare as numbers: 5, 7, 9, 10, 20, 100.
  filter.setSortRole(AppsModel::CreatedAt);
  // Compared as text, 100 would come before 20 and 5 would come after both.
  EXPECT_EQ(names(filter),
            (QStringList{"Zeta", "Dota", "Battlefield", "apex", "Apex Legends", "Among Us"}));

  // Installed first, then enabled, then by name.
  apps.install({6});
  // Sorting reads the rows, not the apps, so the install and the enable below are each carried
  // into the model before the sort role changes.
  model.updateInstalled();
  apps.app(2)->switch_to_static_fs(FinalServerID(1));
  ASSERT_TRUE(apps.app(2)->enable());
  model.updateAppEnabled(*apps.app(2));
  filter.setSortRole(AppsModel::Enabled);
  EXPECT_EQ(names_but_lower_case(filter),
            (QStringList{"Zeta", "Battlefield", "Among Us", "Apex Legends", "Dota"}));
  // Descending order turns the whole ranking round, including the installed and enabled groups, so
  // the installed Zeta moves from first to last.
  filter.setSortAscending(false);
  EXPECT_EQ(names(filter).back(), "Zeta");

  ScopedCapturedLog log;
  // An unknown role is logged and replaced by Name, so the filter keeps a usable order.
  filter.setSortRole(999);
  EXPECT_EQ(filter.sortRole(), AppsModel::Name);
  EXPECT_EQ(log.writer->count(LogLevel::Error,
                              "AppsFilterModel: invalid sort role 999, resetting to Name"),
            1u);
}

// Under a language's collation (the sort keeps a key per row), in the order
// QString::localeAwareCompare gives, also after the rows were rebuilt with other names at the
// same positions, and with an empty name among them.
TEST_F(AppsFilterModelTest, NameOrderFollowsTheCollationAcrossRebuilds) {
  // The default locale belongs to the whole process, so it is saved here and put back at the end
  // to keep later tests unaffected. The checks in between are EXPECT ones, which do not leave the
  // function early, so the restoring line is reached.
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  AppsFilterModel filter(&model, nullptr);
  const auto collated = [](QStringList list) {
    std::sort(list.begin(), list.end(),
              [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    return list;
  };
  // The ids are the same in each catalogue but the names move: id 20 is "Zeta", then "Dota", then
  // "Éclair". A sort key left over from an earlier rebuild would put the new name in the wrong
  // place.
  const std::vector<std::vector<const char*>> catalogues = {
      {"Zeta", "apex", "Among Us", "battle", "Battlefield", "Dota"},
      {"Dota", "Battlefield", "battle", "Among Us", "apex", "Zeta"},
      {"Éclair", "eclair", "Ecstasy", "", "Zulu", "alpha"},
  };
  for (const auto& catalogue : catalogues) {
    std::vector<AppDescriptor> games;
    for (size_t i = 0; i < catalogue.size(); ++i)
      games.push_back(ui_test_game(static_cast<int32_t>(20 + i), catalogue[i]));
    UiApps other(std::move(games));
    model.resetApps(*other.registry);
    const QStringList shown = names(filter);
    EXPECT_EQ(shown, collated(shown)) << shown.join(", ").toStdString();
    // The order check sorts the shown names themselves and so cannot notice a missing row; the
    // count does.
    EXPECT_EQ(shown.size(), static_cast<qsizetype>(catalogue.size()));
  }
  QLocale::setDefault(saved);
}

// The views of one apps model share its names' collation keys; a view made after the default
// locale changed orders by the new locale's collation.
TEST_F(AppsFilterModelTest, ANewViewCollatesAsTheDefaultLocaleThenIs) {
  const QLocale saved;
  UiApps other({ui_test_game(31, "Zulu"), ui_test_game(32, "\u00c4ngel"), ui_test_game(33, "Apa")});
  model.resetApps(*other.registry);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  AppsFilterModel english(&model, nullptr);
  // English treats Ä as a form of A, so "Ängel" comes before "Apa" because n precedes p. Swedish
  // has Ä as a letter after Z, which moves the same name to the end below.
  EXPECT_EQ(names(english), (QStringList{"\u00c4ngel", "Apa", "Zulu"}));
  QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
  // The English view still exists here, so keys it caused to be built are around and must not be
  // reused for the Swedish order.
  AppsFilterModel swedish(&model, nullptr);
  EXPECT_EQ(names(swedish), (QStringList{"Apa", "Zulu", "\u00c4ngel"}));
  QLocale::setDefault(saved);
}

TEST_F(AppsFilterModelTest, AlphabeticalIndexFollowsTheAcceptedNames) {
  AppsFilterModel filter(&model, nullptr);
  filter.setCategory(QStringLiteral("social"));  // apex, Battlefield, Among Us
  // Changing the filter does not rebuild the index, so this call has to follow it.
  filter.updateAlphabeticalIndexes();
  // Sorted case-sensitively: Among Us, Battlefield, apex.
  EXPECT_EQ(filter.getAlphabeticalIndex(QChar('A')), 0);
  EXPECT_EQ(filter.getAlphabeticalIndex(QChar('B')), 1);
  // Lookups use the upper-case initial: "Battlefield" is at 1 under 'B', but 'b' finds nothing. An
  // initial without an entry gives 0, the same value as a real first place, so callers cannot tell
  // the two apart.
  EXPECT_EQ(filter.getAlphabeticalIndex(QChar('b')), 0);
  EXPECT_EQ(filter.getAlphabeticalIndex(QChar('Q')), 0);
  // The index stays until the next rebuild.
  filter.setCategory(QString());
  EXPECT_EQ(filter.getAlphabeticalIndex(QChar('D')), 0);
  filter.updateAlphabeticalIndexes();
  // With the category cleared, the code order is Among Us, Apex Legends, Battlefield, Dota, so 'D'
  // moves from the fallback 0 to 3.
  EXPECT_EQ(filter.getAlphabeticalIndex(QChar('D')), 3);
}

// Each initial marks the first place its names take in code order: names of the same initial
// apart (an upper- and a lower-case one), equal names, marks and digits before "A", letters past
// "Z" in that order and a row without a name, which takes a place and marks nothing.
TEST(AppsFilterModelIndex, InitialsMarkTheirFirstPlaceInCodeOrder) {
  UiApps apps({ui_test_game(1, "Zeta"), ui_test_game(2, "apex"), ui_test_game(3, "Among Us"),
               ui_test_game(4, "\u00e9clair"), ui_test_game(5, "b"), ui_test_game(6, "<Bracket"),
               ui_test_game(7, "Zeta"), ui_test_game(8, ""), ui_test_game(9, "\u00c9clair"),
               ui_test_game(10, "7 Days"), ui_test_game(11, "Apex")});
  AppsModel model([&] { return apps.registry.get(); });
  model.resetApps(*apps.registry);
  AppsFilterModel filter(&model, nullptr);
  filter.updateAlphabeticalIndexes();
  // "", "7 Days", "<Bracket", "Among Us", "Apex", "Zeta", "Zeta", "apex", "b", "Éclair", "éclair".
  const struct {
    QChar initial;
    int position;
  } cases[] = {{QChar('7'), 1},    {QChar('<'), 2},    {QChar('A'), 3}, {QChar('Z'), 5},
               {QChar('B'), 8},    {QChar(0x00C9), 9}, {QChar('a'), 0}, {QChar('b'), 0},
               {QChar(0x00E9), 0}, {QChar('Q'), 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(filter.getAlphabeticalIndex(c.initial), c.position)
        << QString(c.initial).toStdString();
  }
  // The same over the accepted names only.
  filter.setFilter(QStringLiteral("e"));  // "<Bracket", "Apex", "Zeta", "Zeta", "apex"
  // The search does not treat é as e, so both "éclair" names drop out and their initial falls back
  // to 0. The 0 for '<' is a real place, since "<Bracket" now comes first.
  filter.updateAlphabeticalIndexes();
  EXPECT_EQ(filter.getAlphabeticalIndex(QChar('<')), 0);
  EXPECT_EQ(filter.getAlphabeticalIndex(QChar('A')), 1);
  EXPECT_EQ(filter.getAlphabeticalIndex(QChar('Z')), 2);
  EXPECT_EQ(filter.getAlphabeticalIndex(QChar('B')), 0);
  EXPECT_EQ(filter.getAlphabeticalIndex(QChar(0x00C9)), 0);

  // Over another model, read through its names' role.
  QStandardItemModel other;
  // The source order b, a, A differs from the code order A, a, b. The expected 0 for 'A' and 2 for
  // 'B' therefore come from sorting, not from source rows.
  for (const char* name : {"b", "a", "A"}) {
    auto* item = new QStandardItem;
    item->setData(QString::fromUtf8(name), AppsModel::Name);
    // appendRow hands the item over to the model, which deletes it, so the test does not.
    other.appendRow(item);
  }
  // The search for "e" has to go first, as it would accept none of the three new names.
  filter.setFilter(QString());
  filter.setSourceModel(&other);
  filter.updateAlphabeticalIndexes();
  EXPECT_EQ(filter.getAlphabeticalIndex(QChar('A')), 0);
  EXPECT_EQ(filter.getAlphabeticalIndex(QChar('B')), 2);
}

TEST_F(AppsFilterModelTest, SourceChangesRunTheFilterAgain) {
  AppsFilterModel filter(&model, nullptr);
  filter.setFilter(QStringLiteral("apex"));
  EXPECT_EQ(filter.rowCount(), 2);
  UiApps other({ui_test_game(9, "Apex Arena")});
  // No setter of the filter is called after this reset: the drop from two rows to one comes from
  // the filter following its source.
  model.resetApps(*other.registry);
  EXPECT_EQ(filter.rowCount(), 1);
  AppsModel replacement;
  filter.setSourceModel(&replacement);
  EXPECT_EQ(filter.rowCount(), 0);
}

// --- discovered apps model -----------------------------------------------------------------------

TEST(DiscoveredAppsModel, RowsReadTheAppsAndSkipWhatIsGone) {
  UiApps apps({ui_test_game(7, "Seven"), ui_test_game(8, "Eight")});
  apps.install({7, 8});
  // The 42 given here is what the Ping role returns for this app further down.
  apps.app(8)->set_boosted(FinalServerID(2), 42);
  DiscoveredAppsModel model;
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  // Setting an empty list on a model that is already empty still announces a reset.
  model.setApps({});
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(model.rowCount(), 0);

  // The test owns this app outside the registry, so it can destroy it later while the model still
  // lists it.
  auto orphan = std::make_unique<App>(ui_test_game(9, "Nine"), nullptr, std::nullopt, apps.env);
  model.setApps({apps.app(7), apps.app(8), orphan.get()});
  const QModelIndex eight = model.index(1);
  EXPECT_EQ(eight.data(DiscoveredAppsModel::Id).toInt(), 8);
  EXPECT_EQ(eight.data(DiscoveredAppsModel::Name).toString(), "Eight");
  EXPECT_EQ(eight.data(DiscoveredAppsModel::Icon).toString(), "image://cache/");
  EXPECT_EQ(eight.data(DiscoveredAppsModel::Provider).toUInt(), 1u);
  EXPECT_EQ(eight.data(DiscoveredAppsModel::Uri).toString(), "steam://rungameid/8");
  EXPECT_EQ(eight.data(DiscoveredAppsModel::Ping).toInt(), 42);

  ScopedCapturedLog log;
  // Unlike AppsModel, this model stays silent about an unknown role.
  EXPECT_FALSE(eight.data(300).isValid());
  EXPECT_TRUE(log.writer->lines.empty());
  EXPECT_FALSE(model.index(2).data(DiscoveredAppsModel::Name).isValid());
  EXPECT_EQ(log.writer->count(LogLevel::Warning,
                              "[DiscoveredAppsModel] Discovered app has no discovery info"),
            1u);
  // The model keeps its row but not the app: its pointer turns null when the app is destroyed.
  // Each later read of row 2 gives an invalid value and one warning, hence two warnings for the
  // two roles.
  orphan.reset();
  for (int role : {DiscoveredAppsModel::Id, DiscoveredAppsModel::Uri}) {
    EXPECT_FALSE(model.index(2).data(role).isValid());
  }
  EXPECT_EQ(
      log.writer->count(LogLevel::Warning, "[DiscoveredAppsModel] Discovered app is null pointer"),
      2u);
  std::vector<int> visited;
  // The callback may use the pointer without a null check, because the destroyed app is skipped.
  // Skipping it logs a warning too, which raises the count from 2 to 3.
  model.forEachApp([&](const QPointer<App>& app) { visited.push_back(app->id().value()); });
  EXPECT_EQ(visited, (std::vector<int>{7, 8}));
  EXPECT_EQ(
      log.writer->count(LogLevel::Warning, "[DiscoveredAppsModel] Discovered app is null pointer"),
      3u);
}

}  // namespace
