// The recently used games: their two lists, order and persistence across a restart.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <utility>
#include <vector>

#include "client/routing/recent_apps.h"
#include "tests/client/routing/routing_apps.h"
#include "tests/client/routing/routing_test_environment.h"
#include "tests/client/support/log_capture.h"

namespace {

using libvelquor::AppID;

class RecentAppsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(env.storage_ok);
    apps.env.map->add_fs(1, 4);
    apps.env.map->routes_per_fs[1] = 1;
    for (int32_t id : {7, 12, 20, 30}) {
      apps.data.apps.push_back(RoutingApps::game(id, "Game", {1}));
    }
    registry = &apps.load();
  }

  App* app(int32_t id) { return registry->find_app(AppID(id)); }
  void enable(int32_t id) {
    app(id)->switch_to_static_fs(libvelquor::FinalServerID(1));
    ASSERT_TRUE(app(id)->enable());
  }
  std::vector<int32_t> order(const RecentApps& recent) {
    std::vector<int32_t> ids;
    recent.for_each([&](App* a) {
      ids.push_back(a->id().value());
      return true;
    });
    return ids;
  }
  QString stored() { return env.disk.state.recent_apps.value(); }

  ScopedCapturedLog log;
  TestRoutingEnvironment env;
  RoutingApps apps{env.disk};
  AppsRegistry* registry = nullptr;
};

TEST_F(RecentAppsTest, StoredIdsAreReadIntoTheListsOfTheirState) {
  enable(7);
  env.disk.state.recent_apps.set_value(QStringLiteral("12,,abc,7,99,12"));
  RecentApps recent(&env.disk.state.recent_apps);
  QSignalSpy changed(&recent, &RecentApps::changed);
  recent.load(*registry);
  EXPECT_EQ(order(recent), (std::vector<int32_t>{7, 12}));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(stored(), "12,,abc,7,99,12") << "loading does not write";
  recent.touch(app(20));
  EXPECT_EQ(stored(), "7,20,12");
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[RecentApps] save: 7,20,12"));
}

TEST_F(RecentAppsTest, AnEmptySettingListsTheEnabledGames) {
  enable(30);
  enable(12);
  RecentApps recent(&env.disk.state.recent_apps);
  recent.load(*registry);
  EXPECT_EQ(order(recent), (std::vector<int32_t>{12, 30}));
}

TEST_F(RecentAppsTest, TouchingMovesToTheFrontOfItsList) {
  RecentApps recent(&env.disk.state.recent_apps);
  recent.load(*registry);
  QSignalSpy changed(&recent, &RecentApps::changed);
  recent.touch(app(7));
  recent.touch(app(12));
  EXPECT_EQ(order(recent), (std::vector<int32_t>{12, 7}));
  EXPECT_EQ(changed.count(), 2);
  recent.touch(app(12));
  EXPECT_EQ(changed.count(), 2) << "already first: nothing";
  enable(20);
  recent.touch(app(20));
  EXPECT_EQ(order(recent), (std::vector<int32_t>{20, 12, 7})) << "enabled games come first";
  recent.touch(app(7));
  EXPECT_EQ(order(recent), (std::vector<int32_t>{20, 7, 12}));
  EXPECT_EQ(recent.at(1), app(7));
  EXPECT_EQ(recent.at(3), nullptr);
  EXPECT_EQ(recent.at(-1), nullptr);
}

TEST_F(RecentAppsTest, EnablingMovesAGameToTheEnabledList) {
  RecentApps recent(&env.disk.state.recent_apps);
  recent.load(*registry);
  recent.touch(app(7));
  recent.touch(app(12));
  enable(7);
  recent.on_app_enabled_changed(app(7));
  EXPECT_EQ(order(recent), (std::vector<int32_t>{7, 12}));
  EXPECT_EQ(stored(), "7,12");
  recent.on_app_enabled_changed(app(30));  // not recent: nothing
  EXPECT_EQ(order(recent), (std::vector<int32_t>{7, 12}));
}

TEST_F(RecentAppsTest, RemovingAGame) {
  RecentApps recent(&env.disk.state.recent_apps);
  recent.load(*registry);
  recent.touch(app(7));
  recent.touch(app(12));
  QSignalSpy changed(&recent, &RecentApps::changed);
  EXPECT_FALSE(recent.remove(app(30)));
  EXPECT_EQ(changed.count(), 0);
  EXPECT_TRUE(recent.remove(app(7)));
  EXPECT_EQ(order(recent), (std::vector<int32_t>{12}));
  EXPECT_EQ(stored(), "12");
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "Remove recent app 7"));
}

TEST_F(RecentAppsTest, TheOrderSurvivesARestart) {
  {
    RecentApps recent(&env.disk.state.recent_apps);
    recent.load(*registry);
    recent.touch(app(30));
    recent.touch(app(7));
    enable(20);
    recent.touch(app(20));
  }
  AppsRegistry& again = apps.load();
  RecentApps recent(&env.disk.state.recent_apps);
  recent.load(again);
  std::vector<int32_t> ids = order(recent);
  EXPECT_EQ(ids, (std::vector<int32_t>{20, 7, 30}));
}

// The tool apps of "proxify-tools" share the Chrome app's id and are routed without the user
// picking them: none joins the recent games, whatever they do, and a game is listed once.
TEST_F(RecentAppsTest, TheToolAppsStayOutOfTheRecentGames) {
  apps.env.map->add_fs(2, 4);
  apps.data.apps.push_back(RoutingApps::game(9, "Chrome", {1}));
  apps.env.tools_fs = QStringLiteral("FS 2");
  registry = &apps.load();
  std::vector<App*> tools;
  for (const auto& [key, listed] : registry->apps()) {
    if (listed->storage_id() != listed->id()) tools.push_back(listed);
  }
  ASSERT_EQ(tools.size(), AppsRegistry::tool_apps().size());
  RecentApps recent(&env.disk.state.recent_apps);
  recent.load(*registry);
  EXPECT_TRUE(order(recent).empty()) << "an enabled tool was listed";
  recent.touch(app(7));
  recent.touch(app(9));
  // What happens to a tool: it is used (a connection of it), disabled, enabled again.
  const std::pair<const char*, std::function<void(App*)>> events[] = {
      {"used", [&](App* tool) { recent.touch(tool); }},
      {"disabled",
       [&](App* tool) {
         tool->disable();
         recent.on_app_enabled_changed(tool);
       }},
      {"used while disabled", [&](App* tool) { recent.touch(tool); }},
      {"enabled",
       [&](App* tool) {
         ASSERT_TRUE(tool->enable());
         recent.on_app_enabled_changed(tool);
       }},
  };
  for (App* tool : tools) {
    for (const auto& [name, event] : events) {
      SCOPED_TRACE(tool->name().toStdString() + " " + name);
      event(tool);
      EXPECT_EQ(stored().toStdString(), "9,7");
      EXPECT_EQ(recent.at(0), app(9)) << "a tool took the Chrome app's place";
    }
  }
  EXPECT_EQ(order(recent), (std::vector<int32_t>{9, 7}));
  RecentApps restarted(&env.disk.state.recent_apps);
  restarted.load(*registry);
  EXPECT_EQ(order(restarted), (std::vector<int32_t>{9, 7}));
}

}  // namespace
