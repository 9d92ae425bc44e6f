/*
 * Drives the apps registry against a real SQLite settings store in a temporary folder and checks
 * what it restores, writes, logs and signals. A typical case fills a small catalogue, has the
 * rules parsed, builds an app factory and passes both with the stored settings to `load_apps`. It
 * then queries the resulting apps or reads the `apps` table directly. Building a second registry
 * over the same store stands for a restart, so anything that survives must have gone through the
 * database. The later cases cover bad tables, unknown servers, catalogue errors, the move from
 * Asia to Oceania and the tool apps.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <functional>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/apps/app.h"
#include "client/apps/app_factory.h"
#include "client/apps/apps_registry.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"
#include "tests/client/apps/apps_test_environment.h"
#include "tests/client/support/log_capture.h"

namespace {

using libvelquor::AppID;
using libvelquor::CommunityServerID;
using libvelquor::FinalServerID;
using libvelquor::RegionID;

// A settings store in a temporary folder, as the program opens it.
class Storage {
 public:
  // `before_open` runs on the database file before the store opens it (a fixture of an older
  // program's file).
  explicit Storage(const std::function<void(QSqlDatabase&)>& before_open = {}) {
    if (before_open) {
      // A random connection name keeps this connection apart from the one the store opens on the
      // same file.
      const QString name = QUuid::createUuid().toString();
      {
        // The handle lives in its own block because Qt wants no QSqlDatabase object left for a
        // connection when `removeDatabase` is called; otherwise it warns that the connection is
        // still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dir_.filePath(QStringLiteral("storage.db")));
        db.open();
        before_open(db);
        db.close();
      }
      QSqlDatabase::removeDatabase(name);
    }
    QString error;
    // The file name given to `before_open` has to be the one the store opens in this folder, or
    // the prepared tables would go unnoticed.
    opened_ = storage_.open(QDir(dir_.path()), error, std::make_shared<SimSecretStore>());
    EXPECT_TRUE(opened_) << error.toStdString();
  }

  DiskStorage& storage() { return storage_; }
  bool migration_done() { return storage_.state.oceania_migration_done.value(); }
  void exec(const QString& statement) {
    QSqlQuery query(*storage_.database.lock());
    // A failed statement ends only this helper. The calling test carries on with the failure
    // recorded, so later checks in it may fail as a consequence.
    ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
  }
  // Property name to value of every row of one id; a second row of a name fails the case.
  std::map<std::string, std::string> rows(int id) {
    // Being keyed and sorted by name, the result can be compared with a literal map whatever order
    // SQLite returns the rows in.
    std::map<std::string, std::string> result;
    QSqlQuery query(*storage_.database.lock());
    // The result of the query is not checked: a missing or unreadable table gives an empty map,
    // just like an id without rows.
    query.exec(
        QStringLiteral("SELECT property_name, property_value FROM apps WHERE id=%1").arg(id));
    while (query.next()) {
      const std::string name = query.value(0).toString().toStdString();
      EXPECT_FALSE(result.contains(name)) << "two rows for " << name;
      result[name] = query.value(1).toString().toStdString();
    }
    return result;
  }

 private:
  // Declared before the store so that it is destroyed after it: the folder is removed once the
  // store is gone.
  QTemporaryDir dir_;
  DiskStorage storage_;
  bool opened_ = false;
};

// Describes a catalogue app of the game kind with both protocols on. The game flag matters to the
// route counts: without it stored counts are not taken.
AppDescriptor game(int32_t id, const char* name, std::vector<int32_t> fs, const char* rules = "") {
  AppDescriptor d;
  d.id = AppID(id);
  d.name = QString::fromUtf8(name);
  d.library_flags.game = true;
  d.library_flags.tcp = true;
  d.library_flags.udp = true;
  for (int32_t f : fs) d.allowed_fs_ids.push_back(FinalServerID(f));
  d.proxy_rules = QString::fromUtf8(rules);
  return d;
}

// Gives a test its own environment, empty store and four-app catalogue. Tests change `data` or
// `env` first and load afterwards, since the catalogue is read while loading.
class RegistryTest : public testing::Test {
 protected:
  RegistryTest() {
    env.map = std::make_shared<FakeNetworkMap>();
    // The arguments are id, continent, alias and group. Continent 4 is stored as "EU", 8 as "AS"
    // and 32 as "OC"; no server here lies in 32.
    env.map->add_fs(1, 4, "fra", "eu-central");
    env.map->add_fs(2, 4, "ams", "eu-west");
    env.map->add_fs(3, 8, "tok", "asia");
    env.map->add_fs(4, 1, "nyc", "us-east");
    env.map->routes_per_fs = {{1, 1}, {2, 1}, {3, 1}, {4, 1}};
    // The app may use servers 1 and 2, while its region 7 holds just server 2.
    AppDescriptor with_regions = game(1, "Regions", {1, 2});
    RegionDescriptor eu;
    eu.id = RegionID(7);
    eu.name = QStringLiteral("Europe");
    eu.continent = 4;
    eu.final_servers = {FinalServerID(2)};
    with_regions.regions = {eu};
    // The tests address these both by id and by position, and `data.apps[1]` is app 2. App 2 spans
    // three continents; app 3 may use servers 1 and 2 but not 3, which the rejection cases rely
    // on.
    data.apps = {with_regions, game(2, "Continents", {1, 3, 4}), game(3, "Static", {1, 2}),
                 game(4, "Community", {1})};
    auto cs = std::make_shared<CommunityServerRecord>();
    cs->id = CommunityServerID(50);
    cs->original_app_id = AppID(4);
    cs->name = "Arena";
    cs->proxy_rules = "proxify { file: arena.exe; }";
    // The community server runs on server 2 although its app, number 4, lists only server 1.
    cs->final_server_ids = {FinalServerID(2)};
    data.community_servers = {cs};
  }

  // A new registry over the same database, as a new login (or a restart) builds it.
  AppsRegistry& load(std::optional<AppLocalSettingsMap> settings = std::nullopt) {
    // Earlier registries are kept, so the references a test took from a previous load stay valid
    // after the next one.
    registries.push_back(std::make_unique<AppsRegistry>(env, database.storage()));
    AppsRegistry& registry = *registries.back();
    env.registry = &registry;
    auto apps_data = std::make_shared<AppsData>();
    // The rules are parsed before the factory is built on them, and the factory has to exist
    // before `load_apps` can use it to make apps.
    apps_data->parse_rules(data, &env);
    AppFactory factory(apps_data, env);
    // Without an argument the settings come from the database. An empty map is not the same as no
    // argument: it skips the read and loads the apps with no stored choices.
    const AppLocalSettingsMap stored =
        settings ? *settings : AppsRegistry::load_local_settings(database.storage());
    registry.load_apps(factory, data, stored);
    return registry;
  }

  TestEnvironment env;
  Storage database;
  InitialData data;
  // Last member, hence destroyed first: the registries go before the environment and the store
  // they were built with.
  std::vector<std::unique_ptr<AppsRegistry>> registries;
};

TEST_F(RegistryTest, ChoicesAreWrittenAndRestoredAfterARestart) {
  AppsRegistry& first = load();
  App* regions = first.find_app(AppID(1));
  App* continents = first.find_app(AppID(2));
  App* fixed = first.find_app(AppID(3));
  App* community = first.find_app(AppID(4));
  ASSERT_TRUE(regions && continents && fixed && community);
  ASSERT_EQ(community->community_servers().size(), 1u);
  EXPECT_EQ(first.find_community_server(CommunityServerID(50))->app, community);

  // The setters write straight away: the rows are read below while this registry is still alive,
  // with no separate save step.
  regions->set_region(RegionID(7));
  regions->enable();
  continents->switch_to_dynamic_fs_continent(4);
  continents->set_routes_for_tcp_connection(2, 1);
  continents->set_routes_for_udp_connection(1, 3);
  continents->set_prefer_local_bridges(true);
  continents->set_enable_overlay(true);
  continents->set_download_from_velquor_cdn(false);
  fixed->switch_to_static_fs(FinalServerID(2));
  fixed->enable();
  fixed->set_prefer_ipv6_routes(true);
  community->select_community_server(CommunityServerID(50));

  // Only what was chosen has a row, so settings left alone are absent. The region's name is stored
  // beside its id, which lets a later load name a region that no longer exists.
  EXPECT_EQ(database.rows(1),
            (std::map<std::string, std::string>{{"automatic_fs", "1"},
                                                {"automatic_fs_region_id", "7"},
                                                {"automatic_fs_region_name", "Europe"},
                                                {"enabled", "1"}}));
  // The continent is stored as text, so 4 becomes "EU". There is no "enabled" row because this app
  // was never enabled, and after the reload it is expected to be disabled.
  EXPECT_EQ(database.rows(2),
            (std::map<std::string, std::string>{{"automatic_fs", "1"},
                                                {"automatic_fs_continent", "EU"},
                                                {"download_from_velquor_cdn", "0"},
                                                {"overlay", "1"},
                                                {"prefer_local_bridges", "1"},
                                                {"tcp_connection__tcp_routes", "2"},
                                                {"tcp_connection__udp_routes", "1"},
                                                {"udp_connection__tcp_routes", "1"},
                                                {"udp_connection__udp_routes", "3"}}));
  // A static choice is stored as alias, country, group and name rather than as the server's id, so
  // on loading the server has to be found again from these.
  EXPECT_EQ(database.rows(3), (std::map<std::string, std::string>{{"automatic_fs", "0"},
                                                                  {"enabled", "1"},
                                                                  {"fs_alias", "ams"},
                                                                  {"fs_country", "DE"},
                                                                  {"fs_group", "eu-west"},
                                                                  {"fs_name", "FS 2"},
                                                                  {"prefer_ipv6_routes", "1"}}));
  EXPECT_EQ(database.rows(4),
            (std::map<std::string, std::string>{{"community_server_id", "50"},
                                                {"community_server_name", "Arena"}}));

  // This registry reads the rows written through the first one, so equal values here prove the
  // full round trip through the table.
  AppsRegistry& second = load();
  App* regions2 = second.find_app(AppID(1));
  EXPECT_EQ(regions2->fs_region_id(), RegionID(7));
  EXPECT_TRUE(regions2->is_enabled());
  App* continents2 = second.find_app(AppID(2));
  EXPECT_EQ(continents2->fs_continent(), 4);
  EXPECT_EQ(continents2->tcp_routes_for_tcp_connection(), 2);
  EXPECT_EQ(continents2->udp_routes_for_tcp_connection(), 1);
  EXPECT_EQ(continents2->tcp_routes_for_udp_connection(), 1);
  EXPECT_EQ(continents2->udp_routes_for_udp_connection(), 3);
  EXPECT_TRUE(continents2->prefer_local_bridges());
  EXPECT_TRUE(continents2->enable_overlay());
  EXPECT_FALSE(continents2->download_from_velquor_cdn());
  EXPECT_FALSE(continents2->is_enabled());
  App* fixed2 = second.find_app(AppID(3));
  EXPECT_EQ(fixed2->static_fs_id(), FinalServerID(2));
  EXPECT_TRUE(fixed2->is_enabled());
  EXPECT_TRUE(fixed2->prefer_ipv6_routes());
  App* community2 = second.find_app(AppID(4));
  ASSERT_TRUE(community2->community_server());
  EXPECT_EQ(community2->community_server()->id, CommunityServerID(50));
  // The restore itself wrote nothing.
  EXPECT_EQ(database.rows(3).size(), 7u);

  // Saving again updates the row; a reset deletes every row of the app.
  fixed2->set_prefer_ipv6_routes(false);
  EXPECT_EQ(database.rows(3)["prefer_ipv6_routes"], "0");
  fixed2->reset();
  EXPECT_TRUE(database.rows(3).empty());
}

TEST(RegistryDatabase, OldLayoutTableIsDroppedAndAnOldNameIsRead) {
  // The file of an older program: the apps table with one column per setting.
  Storage database([](QSqlDatabase& db) {
    // This layout has neither an id nor property names, so its single row cannot be assigned to an
    // app.
    QSqlQuery(db).exec(QStringLiteral(
        "CREATE TABLE apps (enabled, tcp_bridges, udp_bridges, use_dynamic_fs, fs_group, "
        "fs_alias, prefer_local_bridges, download_from_velquor_cdn, proxify_launcher, ds_id, "
        "use_this_ds)"));
    QSqlQuery(db).exec(QStringLiteral("INSERT INTO apps VALUES (1,2,2,1,'g','a',1,1,0,0,0)"));
  });
  TestEnvironment env;
  InitialData data;
  data.apps = {game(2, "Continents", {1})};
  ScopedCapturedLog log;
  auto load = [&](const AppLocalSettingsMap& stored) {
    auto registry = std::make_unique<AppsRegistry>(env, database.storage());
    auto apps_data = std::make_shared<AppsData>();
    apps_data->parse_rules(data, &env);
    AppFactory factory(apps_data, env);
    registry->load_apps(factory, data, stored);
    return registry;
  };
  // The old row yields no settings instead of being converted: the user's choices from that layout
  // are not carried over.
  EXPECT_TRUE(AppsRegistry::load_local_settings(database.storage()).empty());
  auto first = load({});
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[AppsRegistry] Found old-format table \"apps\", erase..."));
  EXPECT_TRUE(database.rows(2).empty());

  // `use_dynamic_fs` is still understood when reading and fills `automatic_fs`. These inserts also
  // show that the new table exists with three columns in this order.
  database.exec("INSERT INTO apps VALUES (2, 'use_dynamic_fs', '1')");
  database.exec("INSERT INTO apps VALUES (2, 'automatic_fs_continent', 'AS')");
  database.exec("INSERT INTO apps VALUES (2, 'mystery', 'x')");
  // The table accepts a second row for the same id and name. `rows()` would report that as a
  // failure, which is why these rows are deleted before it is used on this app again.
  database.exec("INSERT INTO apps VALUES (2, 'mystery', 'y')");
  const AppLocalSettingsMap stored = AppsRegistry::load_local_settings(database.storage());
  const AppLocalSettings& s = stored.at(AppID(2));
  EXPECT_TRUE(s.automatic_fs);
  EXPECT_EQ(s.automatic_fs_continent, "AS");
  // Names the settings do not know are kept in table order, duplicates included, instead of being
  // dropped.
  ASSERT_EQ(s.other_properties.size(), 2u);
  EXPECT_EQ(s.other_properties[1].second.toString(), QStringLiteral("y"));
  auto second = load(stored);
  App* app = second->find_app(AppID(2));
  EXPECT_EQ(app->fs_continent(), 8);
  // Unknown names end up as Qt properties of the app. They are applied in order, so of "x" and "y"
  // the later one remains.
  EXPECT_EQ(app->property("mystery").toString(), QStringLiteral("y"));
  // The next switch writes the new name; the old row stays unused.
  database.exec("DELETE FROM apps WHERE property_name='mystery'");
  app->switch_to_dynamic_fs_continent(4);
  EXPECT_EQ(database.rows(2)["automatic_fs"], "1");
  EXPECT_EQ(database.rows(2)["use_dynamic_fs"], "1");
}

TEST(AppsTable, StoredValuesThatDoNotConvert) {
  struct Case {
    const char* text;
    bool flag;
    int number;
  };
  for (const Case c :
       {Case{"", false, 0}, Case{"0", false, 0}, Case{"FaLsE", false, 0}, Case{"1", true, 1},
        Case{"yes", true, 0}, Case{"12x", true, 0}, Case{"-3", true, -3}}) {
    // As a flag, text is false when it is empty, "0" or "false" in any letter case, and true
    // otherwise. As a number the whole text must convert: "12x" gives 0, not 12, yet counts as
    // true.
    EXPECT_EQ(stored_bool(QString::fromUtf8(c.text)), c.flag) << c.text;
    EXPECT_EQ(stored_int(QString::fromUtf8(c.text)), c.number) << c.text;
  }
}

TEST_F(RegistryTest, RouteCountsAreClamped) {
  struct Case {
    // The stored input: the first letter is the connection's protocol, the second the route's, so
    // `tu` is the number of UDP routes for a TCP connection.
    int tt, tu, ut, uu;
    uint8_t tcp_tcp, tcp_udp, udp_tcp, udp_udp;
  };
  // In these rows the connection's own protocol goes first and a pair never exceeds four routes.
  // For TCP, 6 and 2 become 4 and 0: 6 is cut to 4, leaving nothing for the other. With 0 and 3
  // the own count is raised to 1, and -2 with 2 gives 1 and 2. Two zeros stay zero.
  const Case cases[] = {
      {0, 3, 3, 0, 1, 3, 3, 1},
      {6, 2, 2, 5, 4, 0, 0, 4},
      {0, 0, 0, 0, 0, 0, 0, 0},
      {-2, 2, 4, 4, 1, 2, 0, 4},
  };
  for (const Case& c : cases) {
    AppLocalSettings s;
    s.tcp_connection__tcp_routes = c.tt;
    s.tcp_connection__udp_routes = c.tu;
    s.udp_connection__tcp_routes = c.ut;
    s.udp_connection__udp_routes = c.uu;
    // The settings are handed over directly, so the cases do not depend on rows in the database or
    // on each other.
    AppsRegistry& registry = load(AppLocalSettingsMap{{AppID(2), s}});
    App* app = registry.find_app(AppID(2));
    EXPECT_EQ(app->tcp_routes_for_tcp_connection(), c.tcp_tcp) << c.tt << " " << c.tu;
    EXPECT_EQ(app->udp_routes_for_tcp_connection(), c.tcp_udp) << c.tt << " " << c.tu;
    EXPECT_EQ(app->tcp_routes_for_udp_connection(), c.udp_tcp) << c.ut << " " << c.uu;
    EXPECT_EQ(app->udp_routes_for_udp_connection(), c.udp_udp) << c.ut << " " << c.uu;
  }
  // Only apps of the game kind take stored counts.
  data.apps[1].library_flags.game = false;
  AppLocalSettings s;
  s.tcp_connection__tcp_routes = 2;
  AppsRegistry& registry = load(AppLocalSettingsMap{{AppID(2), s}});
  // App 2 is no longer a game, so the stored count of 2 is dropped and the route count reads 0.
  EXPECT_EQ(registry.find_app(AppID(2))->tcp_routes_for_tcp_connection(), 0);
}

TEST_F(RegistryTest, StoredFinalServerChoices) {
  // One stored state of app 3 and its expected outcome: how the server is selected, which one, and
  // how often the user is told that a region or community server is missing.
  struct Case {
    const char* name;
    AppLocalSettings settings;
    RouteSelectionMethod method;
    std::optional<int32_t> static_fs;
    int region_signals;
    int community_signals;
  };
  // Lets a table row build its settings in place, naming just the fields that differ from the
  // defaults.
  auto settings = [](auto&& fill) {
    AppLocalSettings s;
    fill(s);
    return s;
  };
  const Case cases[] = {
      {"no row", {}, RouteSelectionMethod::none, std::nullopt, 0, 0},
      {"group", settings([](auto& s) { s.fs_group = "eu-west"; }), RouteSelectionMethod::static_fs,
       2, 0, 0},
      {"alias", settings([](auto& s) { s.fs_alias = "fra"; }), RouteSelectionMethod::static_fs, 1,
       0, 0},
      {"unknown group, alias", settings([](auto& s) {
         // An unknown group does not end the search: the alias is still tried and finds server 1.
         s.fs_group = "gone";
         s.fs_alias = "fra";
       }),
       RouteSelectionMethod::static_fs, 1, 0, 0},
      {"not allowed, enabled", settings([](auto& s) {
         // Server 3 exists under this alias but app 3 is not allowed to use it, so the outcome
         // matches that of an alias nobody has: no server and one signal.
         s.fs_alias = "tok";
         s.enabled = true;
       }),
       RouteSelectionMethod::none, std::nullopt, 1, 0},
      {"gone, enabled, named", settings([](auto& s) {
         s.fs_alias = "gone";
         s.enabled = true;
         s.fs_name = "Old";
         s.fs_country = "FR";
       }),
       RouteSelectionMethod::none, std::nullopt, 1, 0},
      {"community gone", settings([](auto& s) {
         // The stored name is what makes this worth reporting. The next case has the same missing
         // id without a name and stays silent.
         s.community_server_id = 77;
         s.community_server_name = "Old";
       }),
       RouteSelectionMethod::none, std::nullopt, 0, 1},
      {"community gone, unnamed", settings([](auto& s) { s.community_server_id = 77; }),
       RouteSelectionMethod::none, std::nullopt, 0, 0},
      {"community negative", settings([](auto& s) {
         // A negative id counts as no community server at all, so the stored alias decides and
         // gives server 2.
         s.community_server_id = -5;
         s.fs_alias = "ams";
       }),
       RouteSelectionMethod::static_fs, 2, 0, 0},
  };
  for (const Case& c : cases) {
    registries.push_back(std::make_unique<AppsRegistry>(env, database.storage()));
    AppsRegistry& registry = *registries.back();
    // The signals are emitted during `load_apps`, so the spies must be attached between
    // construction and loading. `load()` leaves no room for that, hence the steps are spelled out.
    QSignalSpy region(&registry, &AppsRegistry::app_region_not_found);
    QSignalSpy community(&registry, &AppsRegistry::app_community_server_not_found);
    auto apps_data = std::make_shared<AppsData>();
    apps_data->parse_rules(data, &env);
    AppFactory factory(apps_data, env);
    registry.load_apps(factory, data, {{AppID(3), c.settings}});
    App* app = registry.find_app(AppID(3));
    EXPECT_EQ(app->route_selection_method(), c.method) << c.name;
    EXPECT_EQ(app->static_fs_id(),
              c.static_fs ? std::optional(FinalServerID(*c.static_fs)) : std::nullopt)
        << c.name;
    EXPECT_EQ(region.count(), c.region_signals) << c.name;
    EXPECT_EQ(community.count(), c.community_signals) << c.name;
  }
}

TEST_F(RegistryTest, ContinentsAndRegionsByStoredText) {
  ScopedCapturedLog log;
  AppLocalSettings oc;
  oc.automatic_fs = true;
  oc.automatic_fs_continent = "OC";
  AppLocalSettings bad = oc;
  // Continent texts are matched with their letter case, so "oc" is unknown although "OC" is
  // accepted.
  bad.automatic_fs_continent = "oc";
  AppLocalSettings region;
  region.automatic_fs = true;
  region.automatic_fs_region_id = 9;
  region.automatic_fs_region_name = "Gone";
  registries.push_back(std::make_unique<AppsRegistry>(env, database.storage()));
  AppsRegistry& registry = *registries.back();
  QSignalSpy not_found(&registry, &AppsRegistry::app_region_not_found);
  auto apps_data = std::make_shared<AppsData>();
  apps_data->parse_rules(data, &env);
  AppFactory factory(apps_data, env);
  registry.load_apps(factory, data, {{AppID(2), oc}, {AppID(3), bad}, {AppID(1), region}});
  EXPECT_EQ(registry.find_app(AppID(2))->fs_continent(), 32);
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[App #2] Use automatic FS continent OC"));
  EXPECT_TRUE(registry.find_app(AppID(3))->uses_dynamic_fs());
  // An unreadable continent does not cancel automatic selection; the app keeps it with continent
  // 0.
  EXPECT_EQ(registry.find_app(AppID(3))->fs_continent(), 0);
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Error, "[App #3] Cannot parse FS continent alias \"oc\""));
  // Just the missing region is signalled, while the bad continent text is only logged. App 1 is
  // not marked enabled here, and the signal comes all the same.
  ASSERT_EQ(not_found.count(), 1);
  // The signal's second argument is the stored name, since the catalogue no longer has region 9 to
  // take one from.
  EXPECT_EQ(not_found[0][1].value<std::string>(), "Gone");
  EXPECT_EQ(registry.find_app(AppID(1))->route_selection_method(), RouteSelectionMethod::none);
}

TEST_F(RegistryTest, AsiaAppsAreQueuedOnceAndMigratedToOceania) {
  AppLocalSettings asia;
  asia.automatic_fs = true;
  asia.automatic_fs_continent = "AS";
  AppLocalSettings enabled_asia = asia;
  enabled_asia.enabled = true;
  // This is app 3, whose usual servers are both on continent 4. It gets the one on continent 8 so
  // that its stored choice of Asia has a server.
  data.apps[2].allowed_fs_ids = {FinalServerID(3)};
  registries.push_back(std::make_unique<AppsRegistry>(env, database.storage()));
  AppsRegistry& registry = *registries.back();
  env.registry = &registry;
  QSignalSpy asia_signal(&registry, &AppsRegistry::app_asia_automatic_fs_continent);
  auto apps_data = std::make_shared<AppsData>();
  apps_data->parse_rules(data, &env);
  AppFactory factory(apps_data, env);
  registry.load_apps(factory, data, {{AppID(2), asia}, {AppID(3), enabled_asia}});
  // Two apps are queued but the signal comes once for the whole loading, so a listener has to take
  // the apps from `apps_to_migrate()`.
  EXPECT_EQ(asia_signal.count(), 1);
  EXPECT_EQ(registry.apps_to_migrate().size(), 2u);
  // The flag is set by the completed loading, before any migration has run. It records that the
  // check was made, not that apps were moved.
  EXPECT_TRUE(database.migration_done());
  ASSERT_TRUE(registry.find_app(AppID(3))->is_enabled());

  registry.migrate_apps_from_asia_to_oceania();
  // The move goes through although no server of the map is on continent 32, and the new choice is
  // written to the table as "OC".
  EXPECT_EQ(registry.find_app(AppID(2))->fs_continent(), 32);
  EXPECT_EQ(database.rows(2)["automatic_fs_continent"], "OC");
  // App 3 is enabled and app 2 is not, and one ping is scheduled. The next test shows that a
  // disabled app on its own schedules none.
  EXPECT_EQ(env.optimization_pings, 1);
  EXPECT_TRUE(registry.apps_to_migrate().empty());

  // The check runs on the first completed loading only.
  AppsRegistry& next = load(AppLocalSettingsMap{{AppID(2), asia}});
  EXPECT_TRUE(next.apps_to_migrate().empty());
}

TEST_F(RegistryTest, MigrationOfDisabledAppsSchedulesNoPing) {
  AppLocalSettings asia;
  asia.automatic_fs = true;
  asia.automatic_fs_continent = "AS";
  AppsRegistry& registry = load(AppLocalSettingsMap{{AppID(2), asia}});
  registry.migrate_apps_from_asia_to_oceania();
  EXPECT_EQ(registry.find_app(AppID(2))->fs_continent(), 32);
  EXPECT_EQ(env.optimization_pings, 0);
}

TEST_F(RegistryTest, UnreadableTableLeavesDefaults) {
  ScopedCapturedLog log;
  database.exec("CREATE TABLE apps (x)");
  EXPECT_TRUE(AppsRegistry::load_local_settings(database.storage()).empty());
  // Loading starts by asking for the app ids, and this table has no id column, so it fails there
  // and yields no settings.
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Cannot retrieve app IDs from database"));
  database.exec("DROP TABLE apps");
  // Now the ids can be read but property names cannot, so the failure moves to the second step,
  // the query for one app's settings.
  database.exec("CREATE TABLE apps (id INTEGER, property_value TEXT)");
  database.exec("INSERT INTO apps VALUES (2, 'x')");
  EXPECT_TRUE(AppsRegistry::load_local_settings(database.storage()).empty());
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Cannot request local settings for app 2"));
  // Loading on such a table: every app at its defaults, writes fail with a log line.
  AppsRegistry& registry = load(AppLocalSettingsMap{});
  App* app = registry.find_app(AppID(2));
  ASSERT_TRUE(app);
  EXPECT_EQ(app->route_selection_method(), RouteSelectionMethod::none);
  app->set_prefer_local_bridges(true);
  // The failed write is reported once and does not stop the program; the setter simply returns.
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error,
                                        "Cannot save application due to internal database error: "),
            1u);
}

TEST(RegistryDatabase, TableThatCannotBeCreated) {
  TestEnvironment env;
  Storage database([](QSqlDatabase& db) {
    QSqlQuery(db).exec(QStringLiteral("CREATE TABLE t (x)"));
    // SQLite keeps tables and indexes in one namespace, so an index called `apps` makes creating
    // the table of that name fail.
    QSqlQuery(db).exec(QStringLiteral("CREATE INDEX apps ON t (x)"));
  });
  AppsRegistry registry(env, database.storage());
  QSignalSpy error(&registry, &AppsRegistry::error_occurred);
  InitialData data;
  data.apps = {game(1, "A", {1})};
  auto apps_data = std::make_shared<AppsData>();
  apps_data->parse_rules(data, &env);
  AppFactory factory(apps_data, env);
  registry.load_apps(factory, data, {});
  ASSERT_EQ(error.count(), 1);
  // Just the beginning is compared, so text the driver adds after SQLite's message does not
  // matter.
  EXPECT_TRUE(error[0][0].toString().startsWith(
      QStringLiteral("Cannot create database scheme: there is already an index named apps")))
      << error[0][0].toString().toStdString();
  EXPECT_EQ(registry.find_app(AppID(1)), nullptr);
  // A loading that fails leaves the flag unset, so the check for Asia apps is still due on a later
  // loading that completes.
  EXPECT_FALSE(database.migration_done());
}

TEST_F(RegistryTest, CatalogueOddities) {
  ScopedCapturedLog log;
  // Id 1 appears twice, the name "Chrome" appears under two ids, "chrome" differs in case, and the
  // last app's rules do not parse.
  data.apps = {game(1, "Chrome", {1}), game(1, "Second", {1}), game(2, "Chrome", {1}),
               game(3, "chrome", {1}), game(4, "Broken", {1}, "proxify { file }")};
  // Despite its name this record is not the repeated one: it keeps id 50, but the list built below
  // no longer holds the original. The repeat is `good`, which is added twice as 53.
  auto duplicate = std::make_shared<CommunityServerRecord>(*data.community_servers[0]);
  duplicate->original_app_id = AppID(2);
  auto orphan = std::make_shared<CommunityServerRecord>(*data.community_servers[0]);
  orphan->id = CommunityServerID(51);
  orphan->original_app_id = AppID(99);
  auto bad_rules = std::make_shared<CommunityServerRecord>(*data.community_servers[0]);
  bad_rules->id = CommunityServerID(52);
  bad_rules->original_app_id = AppID(2);
  bad_rules->proxy_rules = "proxify {{";
  auto good = std::make_shared<CommunityServerRecord>(*data.community_servers[0]);
  good->id = CommunityServerID(53);
  good->original_app_id = AppID(2);
  data.community_servers = {good, orphan, bad_rules, duplicate};
  data.community_servers.push_back(good);
  AppsRegistry& registry = load();
  // For a repeated id the lookup returns the later app, while `chrome_app()` stays with the first
  // one named exactly "Chrome".
  EXPECT_EQ(registry.find_app(AppID(1))->name(), QStringLiteral("Second"));
  EXPECT_EQ(registry.chrome_app()->name(), QStringLiteral("Chrome"));
  EXPECT_EQ(registry.chrome_app()->id(), AppID(1));
  // Five entries less the broken one. The first app with id 1 is still a child of the registry
  // although the lookup no longer returns it, so `chrome_app()` remains valid.
  EXPECT_EQ(registry.findChildren<App*>().size(), 4u);
  EXPECT_EQ(registry.find_app(AppID(4)), nullptr);
  // The parser's reason goes with the app that was not built, to the log and to the user.
  const std::string unbuilt = "Cannot construct application #4 (Broken): Cannot parse token: }";
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, unbuilt));
  // One dialog for the app that could not be built; the faulty community servers only reach the
  // log.
  ASSERT_EQ(env.dialogs.size(), 1u);
  EXPECT_EQ(env.dialogs[0].toStdString(), "Apps registry error | " + unbuilt);
  EXPECT_TRUE(log.writer->contains(LogLevel::Warning,
                                   "[AppsRegistry] Ignoring duplicate community server #53"));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning, "[AppsRegistry] Ignoring community server #51 due to unknown app #99"));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error, "[AppsRegistry] Invalid community server 52 rules: Cannot parse token: {"));
  EXPECT_TRUE(registry.find_community_server(CommunityServerID(50)));
  EXPECT_TRUE(registry.find_community_server(CommunityServerID(53)));
}

TEST_F(RegistryTest, InterruptedLoadingStopsEarly) {
  ScopedCapturedLog log;
  // Apps 1 and 2 are built before loading stops. App 3, the community servers and the migration
  // flag are not reached.
  env.interrupt_after = 2;
  AppsRegistry& registry = load();
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[AppsRegistry] Loading apps interrupted"));
  EXPECT_TRUE(registry.find_app(AppID(2)));
  EXPECT_FALSE(registry.find_app(AppID(3)));
  EXPECT_FALSE(registry.find_community_server(CommunityServerID(50)));
  EXPECT_FALSE(database.migration_done());
}

TEST_F(RegistryTest, ToolAppsAreKeyedApartFromEveryGame) {
  data.apps.push_back(game(9, "Chrome", {1}));
  data.apps.push_back(game(10000, "Catalogue 10000", {1}));
  // Server 2 is outside the Chrome app's own list, which holds just server 1. The tool apps get it
  // as their single allowed server.
  env.tools_fs = QStringLiteral("FS 2");
  AppsRegistry& registry = load();
  std::vector<App*> tools;
  // The catalogue already uses 10000, so the six tool apps are expected on the keys after it.
  for (int32_t key = 10001; key <= 10006; ++key) tools.push_back(registry.find_app(AppID(key)));
  EXPECT_EQ(registry.find_app(AppID(10000))->name(), QStringLiteral("Catalogue 10000"));
  for (std::size_t i = 0; i < tools.size(); ++i) {
    ASSERT_TRUE(tools[i]) << i;
    // A tool app reports the Chrome app's id but is looked up by its own key and stored under a
    // negative id: key 10001 has `i` = 0 and storage id -1, key 10006 has `i` = 5 and -6.
    EXPECT_EQ(tools[i]->id(), AppID(9));
    EXPECT_EQ(tools[i]->storage_id(), AppID(-1 - static_cast<int32_t>(i)));
    EXPECT_EQ(tools[i]->static_fs_id(), FinalServerID(2));
    EXPECT_TRUE(tools[i]->is_enabled());
    EXPECT_EQ(tools[i]->allowed_fs_ids(), std::vector<FinalServerID>{FinalServerID(2)});
    ASSERT_TRUE(tools[i]->proxy_rules());
    EXPECT_EQ(tools[i]->proxy_rules()->size(), 1u);
  }
  EXPECT_EQ(tools[0]->name(), QStringLiteral("iperf"));
  EXPECT_EQ(*tools[0]->process_patterns().begin(), "iperf");
  EXPECT_EQ(*tools[1]->process_patterns().begin(), "iperf3");
  EXPECT_EQ(tools[5]->name(), QStringLiteral("Velquor rpm"));

  // A tool app's rows are its own: the Chrome app's stay untouched.
  registry.find_app(AppID(9))->set_prefer_local_bridges(true);
  // The value is already false, so this call leaves no row; the check of id -1 below finds only
  // the IPv6 setting.
  tools[0]->set_prefer_local_bridges(false);
  tools[0]->set_prefer_ipv6_routes(true);
  EXPECT_EQ(database.rows(9), (std::map<std::string, std::string>{{"prefer_local_bridges", "1"}}));
  EXPECT_EQ(database.rows(-1), (std::map<std::string, std::string>{{"prefer_ipv6_routes", "1"}}));
  AppsRegistry& next = load();
  EXPECT_TRUE(next.find_app(AppID(9))->prefer_local_bridges());
  EXPECT_FALSE(next.find_app(AppID(10001))->prefer_local_bridges());
  EXPECT_TRUE(next.find_app(AppID(10001))->prefer_ipv6_routes());
}

TEST_F(RegistryTest, ToolAppsNeedTheirServerAndTheChromeApp) {
  ScopedCapturedLog log;
  env.tools_fs = QStringLiteral("FS 2");
  // The fixture's catalogue has no app named "Chrome", so there is nothing whose id the tool apps
  // could carry, and none are made even though the server exists.
  AppsRegistry& without_chrome = load();
  EXPECT_FALSE(without_chrome.find_app(AppID(10000)));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning, "[AppsRegistry] No app named \"Chrome\" to route the tool apps as"));
  data.apps.push_back(game(9, "Chrome", {1}));
  // Now the Chrome app is there but the server name is unknown, which is enough on its own to
  // leave the tool apps out.
  env.tools_fs = QStringLiteral("Nowhere");
  AppsRegistry& unknown_fs = load();
  EXPECT_FALSE(unknown_fs.find_app(AppID(10000)));
  EXPECT_TRUE(log.writer->contains(LogLevel::Warning, "Could not find FS: Nowhere"));
}

TEST_F(RegistryTest, DiscoveredGamesMarkTheirApps) {
  AppsRegistry& registry = load();
  QSignalSpy reconciled(&registry, &AppsRegistry::apps_reconciled);
  scanner_helper::DiscoveredApp first{AppID(2), "One", 1, {}, {}, {}};
  scanner_helper::DiscoveredApp unknown{AppID(99), {}, 0, {}, {}, {}};
  scanner_helper::DiscoveredApp again{AppID(2), "Two", 2, {}, {}, {}};
  const auto result = registry.reconcile_discovered_apps({first, unknown, again});
  // The unknown app 99 is skipped, while app 2 is returned once for each time it was found. Its
  // later entry replaces the earlier, so the game's name is "Two".
  ASSERT_EQ(result.size(), 2u);
  EXPECT_EQ(result[0], result[1]);
  EXPECT_EQ(registry.find_app(AppID(2))->installed_game()->name, "Two");
  EXPECT_FALSE(registry.find_app(AppID(1))->is_installed());
  // Each call describes the complete state: apps missing from the list lose their mark, and an
  // empty list clears app 2.
  registry.reconcile_discovered_apps({});
  EXPECT_FALSE(registry.find_app(AppID(2))->is_installed());
  // The signal is sent once per call, also when the list is empty.
  EXPECT_EQ(reconciled.count(), 2);
}

}  // namespace
