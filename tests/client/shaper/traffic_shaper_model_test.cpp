// The traffic-shaper page's list over a live shaper: rows of stored rules, rule editing, the
// process monitor's merges with their speeds, and the chart's gradient brush.
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QThreadPool>

#include <memory>

#include "client/apps/app.h"
#include "client/apps/app_environment.h"
#include "client/netmap/datacenter.h"
#include "client/shaper/gradient_brush_helper.h"
#include "client/shaper/shaper_host.h"
#include "client/shaper/traffic_shaper_model.h"
#include "tests/client/shaper/shaper_fixture.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

// Runs the shaper page's model against a shaper object and a scripted process table, with no real
// processes involved except as the environment lists them. A test starts the shaper, builds the
// model over the host that holds it, then either edits rules through the model or feeds it process
// scans with hand-picked timestamps. Rules, limits and traffic are set on the shaper, and the
// results are read back through the model's roles and signals. The shaper has to be started before
// the model is built, since the stored rules are expected as rows from construction on. One
// further test, which needs no fixture, checks the pixels of the chart's brush.
class TrafficShaperModelTest : public ::testing::Test, public ShaperFixture {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without the
    // opened fixture.
    ASSERT_TRUE(opened);
    host.env = &environment;
    environment.own_pid = 1;
    // The shell is process 10, the explorer.exe added next. Its direct children count as classes
    // of their own, while a child of another program, such as helper.exe under game.exe, is
    // counted with its parent.
    environment.shell = 10;
    // The arguments are process id, parent id and path. The parent ids decide the grouping, so
    // changing one changes the row and process counts the tests expect.
    environment.add(10, 2, "C:\\Windows\\explorer.exe");
    environment.add(20, 10, "C:\\Games\\game.exe");
    environment.add(21, 20, "C:\\Games\\helper.exe");
    environment.add(30, 2, "C:\\Apps\\chat.exe");
    environment.add(40, 1, "C:\\Velquor\\child.exe");  // started by the program itself
    environment.add(1, 0, "C:\\Velquor\\Velquor.exe");
    environment.add(2, 0, "C:\\Windows\\System32\\wininit.exe");
    // This product name becomes the row's name when a rule for game.exe is stored with an empty
    // label.
    environment.products.insert("C:\\Games\\game.exe", "Great Game");
  }
  // The host and the caller share ownership: release() hands the object made by the fixture to the
  // shared pointer, so a test may drop the host's copy and still hold a living shaper.
  std::shared_ptr<TrafficShaper> start_shaper() {
    host.shaper = std::shared_ptr<TrafficShaper>(make().release());
    return host.shaper;
  }
  // Scans on the calling thread, so a test decides exactly when a scan happens. No list of shown
  // classes is passed, unlike the scan in the window title test.
  TrafficShaperModel::ProcessesData scan() {
    return TrafficShaperModel::collectProcesses(host.shaper, &environment, environment.own_pid);
  }

  ScopedCapturedLog log;
  // Declared last and so destroyed first: the host lets go of its shaper while the log capture and
  // the fixture's base members still exist.
  FakeShaperHost host;
};

TEST_F(TrafficShaperModelTest, StoredRulesAreRowsWithTheirNames) {
  auto shaper = start_shaper();
  ASSERT_TRUE(shaper->set_rule("C:\\Apps\\chat.exe", {ShapingPolicy::Block, 0, 0}, "My chat"));
  ASSERT_TRUE(shaper->set_rule("C:\\Games\\game.exe", {ShapingPolicy::PrimaryPrio, 0, 0}, ""));
  ASSERT_TRUE(shaper->set_rule("@winapp", {ShapingPolicy::CustomLimit, 1000, 0}, ""));
  TrafficShaperModel model(host);
  ASSERT_EQ(model.rowCount(), 3);
  // Rows are looked up by id because the test does not rely on their order.
  const int chat = row_of(model, "C:\\Apps\\chat.exe");
  const int game = row_of(model, "C:\\Games\\game.exe");
  const int windows = row_of(model, "@winapp");
  EXPECT_EQ(model.data(model.index(chat), TrafficShaperModel::Name).toString(), "My chat");
  EXPECT_EQ(model.data(model.index(game), TrafficShaperModel::Name).toString(), "Great Game");
  EXPECT_EQ(model.data(model.index(game), TrafficShaperModel::ProcessName).toString(), "game.exe");
  EXPECT_EQ(model.data(model.index(windows), TrafficShaperModel::Name).toString(),
            "Windows Process");
  EXPECT_EQ(model.data(model.index(windows), Qt::DecorationRole).toString(),
            "qrc:/qt/qml/velquor/content/assets/images/icons/windows.png");
  EXPECT_EQ(model.data(model.index(game), Qt::DecorationRole).toString(),
            "image://icon/C:\\Games\\game.exe");
  EXPECT_FALSE(model.data(model.index(game), Qt::CheckStateRole).isValid());
  // With three rows the last index is 2, so row 3 must give an invalid value rather than another
  // row's data.
  EXPECT_FALSE(model.data(model.index(3), TrafficShaperModel::Name).isValid());
  EXPECT_EQ(model.numBlockedRules(), 1);
}

TEST_F(TrafficShaperModelTest, RulesAreEditedThroughTheShaper) {
  auto shaper = start_shaper();
  // The global limit of 5000 is the bound for the custom limits below: 6000 is refused and 4000 is
  // accepted.
  shaper->set_download_limit(5000);
  ASSERT_TRUE(shaper->set_rule("C:\\Apps\\chat.exe", {ShapingPolicy::PrimaryPrio, 0, 0}, "Chat"));
  TrafficShaperModel model(host);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  const QModelIndex row = model.index(0);
  // Policies are passed as numbers here: 1 is PrimaryPrio, 2 CustomLimit and 3 Block. An unchanged
  // rule counts as success but must not signal a change.
  EXPECT_TRUE(model.setRule(row, 1, 0, 0)) << "the same rule";
  EXPECT_EQ(changed.count(), 0);
  // The list has one row, so index 1 lies outside it and the call must fail without touching a
  // rule.
  EXPECT_FALSE(model.setRule(model.index(1), 3, 0, 0));
  EXPECT_FALSE(model.setRule(row, 2, 6000, 0)) << "above the global limit";
  EXPECT_TRUE(model.setRule(row, 3, 0, 0));
  EXPECT_EQ(model.numBlockedRules(), 1);
  // Only the change to Block has signalled; the repeated rule and the two refused calls added
  // nothing to the count.
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(shaper->find_rule("C:\\Apps\\chat.exe")->label, "") << "setRule stores no name";
  EXPECT_TRUE(model.setData(row, 2, TrafficShaperModel::Policy));
  // Each setData call changes one part of the rule and keeps the rest. The policy set just before
  // must survive this call, which gives CustomLimit with 4000 and 0.
  EXPECT_TRUE(model.setData(row, 4000, TrafficShaperModel::DownloadLimit));
  EXPECT_EQ(shaper->find_rule("C:\\Apps\\chat.exe")->rule,
            (ShapingRule{ShapingPolicy::CustomLimit, 4000, 0}));
  EXPECT_EQ(shaper->find_rule("C:\\Apps\\chat.exe")->label, "Chat")
      << "setData stores the row's name";
  EXPECT_FALSE(model.setData(row, 1, TrafficShaperModel::Name));
  // Text that is no number is refused instead of being read as policy 0.
  EXPECT_FALSE(model.setData(row, "x", TrafficShaperModel::Policy));
  model.resetRules();
  EXPECT_TRUE(shaper->rules().empty());
  EXPECT_EQ(model.data(row, TrafficShaperModel::Policy).toInt(), 0);
  EXPECT_EQ(model.numBlockedRules(), 0);
}

TEST_F(TrafficShaperModelTest, MergesFollowTheProcessesAndComputeSpeeds) {
  auto shaper = start_shaper();
  // The limit comes first, then the flow controls, then enabling; each test here that turns
  // shaping on keeps this order.
  shaper->set_download_limit(100000);
  ASSERT_TRUE(shaper->reinit_flow_controls(controls));
  ASSERT_TRUE(shaper->set_enabled(true));
  TrafficShaperModel model(host);
  // Read after the model is built, so that only lookups made by the scan itself are counted.
  const int asked = environment.shell_lookups;
  // Timestamps are in nanoseconds and supplied by the test, so speeds do not depend on how fast it
  // runs.
  model.mergeProcesses(scan(), 1'000'000'000);
  EXPECT_EQ(environment.shell_lookups - asked, 1)
      << "a pass over " << environment.processes.size()
      << " processes asks the desktop for its shell once";
  // game.exe with its helper, chat.exe and the system processes; the program's own child never.
  EXPECT_EQ(model.rowCount(), 3);
  EXPECT_EQ(row_of(model, "C:\\Velquor\\child.exe"), -1);
  const int game = row_of(model, "C:\\Games\\game.exe");
  ASSERT_GE(game, 0);
  // The two are game.exe (20) and helper.exe (21), which joins its parent's class.
  EXPECT_EQ(model.data(model.index(game), TrafficShaperModel::NumProcesses).toULongLong(), 2u);
  EXPECT_EQ(model.data(model.index(row_of(model, "@winapp")), TrafficShaperModel::NumProcesses)
                .toULongLong(),
            2u);

  // The game's class carries traffic: the first merge samples, the next computes.
  auto shaping_class = shaper->bind_endpoint(7, true, 20);
  ASSERT_TRUE(shaper->assign_endpoint(7, true, shaping_class, true, false, nullptr));
  model.mergeProcesses(scan(), 2'000'000'000);
  // Sent between the merges at 2 and 3 seconds: 125,000 bytes are 1,000,000 bits, and over one
  // second that makes a speed of 1000 kilobits per second.
  controls.transmit(true, 7, true, 125'000);  // 1,000,000 bits
  QSignalSpy total(&model, &TrafficShaperModel::totDownloadSpeedChanged);
  model.mergeProcesses(scan(), 3'000'000'000);
  EXPECT_EQ(model.data(model.index(game), TrafficShaperModel::DownloadSpeed).toULongLong(), 1000u);
  ASSERT_EQ(total.count(), 1);
  // The game's class is the only one with traffic, so the total equals its speed.
  EXPECT_EQ(total.at(0).at(0).toULongLong(), 1000u);
  // Two merges within one millisecond: no speed from a zero span, nothing divided by zero.
  controls.transmit(true, 7, true, 1000);
  model.mergeProcesses(scan(), 3'000'000'000);
  // The extra 1000 bytes arrive with a span of zero, so the previous speed stays in place.
  EXPECT_EQ(model.data(model.index(game), TrafficShaperModel::DownloadSpeed).toULongLong(), 1000u);

  // The chat ends: its row goes; a rule keeps the game's row after its processes end.
  ASSERT_TRUE(model.setRule(model.index(game), 1, 0, 0));
  environment.processes.erase(30);
  environment.processes.erase(20);
  environment.processes.erase(21);
  model.mergeProcesses(scan(), 4'000'000'000);
  EXPECT_EQ(row_of(model, "C:\\Apps\\chat.exe"), -1);
  ASSERT_GE(row_of(model, "C:\\Games\\game.exe"), 0);
  EXPECT_EQ(
      model
          .data(model.index(row_of(model, "C:\\Games\\game.exe")), TrafficShaperModel::NumProcesses)
          .toULongLong(),
      0u);
}

// A class named by its window (no application entry names it) is looked up once, by the scan that
// finds it: the scans after it take the names the list shows, and its row keeps its name.
TEST_F(TrafficShaperModelTest, AClassNamedByItsWindowIsLookedUpOnceNotEverySecond) {
  start_shaper();
  // Started from the desktop's shell: a class of its own.
  environment.add(60, 10, "C:\\Apps\\talk.exe");
  environment.titles.insert(60, "Chat window");
  TrafficShaperModel model(host);
  // shownClasses() is read anew on each call, so every scan gets the names left by the merge
  // before it.
  const auto scan_as_the_monitor = [&] {
    return TrafficShaperModel::collectProcesses(host.shaper, &environment, environment.own_pid,
                                                model.shownClasses());
  };
  model.mergeProcesses(scan_as_the_monitor(), 1'000'000'000);
  const int chat = row_of(model, "C:\\Apps\\talk.exe");
  ASSERT_GE(chat, 0);
  EXPECT_EQ(model.data(model.index(chat), TrafficShaperModel::Name).toString(), "Chat window");
  // The baseline is taken after the first scan, so the later checks count only additional lookups.
  const int looked = environment.title_lookups;
  EXPECT_GE(looked, 1);

  // The title changes while the row is shown. A fresh lookup would be visible both in the counter
  // and as a changed name.
  environment.titles.insert(60, "Chat window - 3 unread");
  for (std::int64_t second = 2; second <= 4; ++second) {
    model.mergeProcesses(scan_as_the_monitor(), second * 1'000'000'000);
  }
  EXPECT_EQ(environment.title_lookups, looked) << "three scans of a class the list shows";
  EXPECT_EQ(model.data(model.index(row_of(model, "C:\\Apps\\talk.exe")), TrafficShaperModel::Name)
                .toString(),
            "Chat window");

  // A new process of a class not yet shown is named by its window.
  environment.add(50, 10, "C:\\Apps\\notes.exe");
  environment.titles.insert(50, "Notes");
  model.mergeProcesses(scan_as_the_monitor(), 5'000'000'000);
  // Exactly one more lookup: notes.exe needs its title, while talk.exe is already in the list and
  // is not asked again.
  EXPECT_EQ(environment.title_lookups, looked + 1);
  EXPECT_EQ(model.data(model.index(row_of(model, "C:\\Apps\\notes.exe")), TrafficShaperModel::Name)
                .toString(),
            "Notes");
}

// An executable without a picture of its own that a game of the catalogue names shows the game's
// icon, on a stored rule's row and on a running process's; the others keep their own.
// A change of priority says what became of it: refused for the reason that refused it (the
// overall limits, no shaper running), or taken but not kept where the settings refuse to save it;
// the page's "Your preferences have been saved." follows an empty reason only.
TEST_F(TrafficShaperModelTest, ARuleChangeSaysWhyItWasRefusedOrNotSaved) {
  auto shaper = start_shaper();
  shaper->set_download_limit(5000);
  ASSERT_TRUE(shaper->set_rule("C:\\Apps\\chat.exe", {ShapingPolicy::PrimaryPrio, 0, 0}, "Chat"));
  TrafficShaperModel model(host);
  const QModelIndex chat = model.index(row_of(model, "C:\\Apps\\chat.exe"));

  // 9000 exceeds the overall limit of 5000 set above, so the stored rule stays as it was.
  EXPECT_FALSE(model.setRule(chat, int(ShapingPolicy::CustomLimit), 9000, 0));
  EXPECT_TRUE(model.ruleRefusal().contains("overall limits")) << model.ruleRefusal().toStdString();
  EXPECT_TRUE(model.setRule(chat, int(ShapingPolicy::Block), 0, 0));
  // A successful change must also clear the reason left by the refusal before it.
  EXPECT_EQ(model.ruleRefusal(), QString()) << "taken and saved";

  {
    // The inner scope ends the query and releases what lock() returned before the model tries to
    // save.
    auto database = storage.database.lock();
    QSqlQuery query(*database);
    // SQLite rejects writes on this connection from here on while reads still work, so rules can
    // be applied but not stored.
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA query_only = ON")));
  }
  EXPECT_TRUE(model.setRule(chat, int(ShapingPolicy::PrimaryPrio), 0, 0))
      << "in force for this run";
  EXPECT_TRUE(model.ruleRefusal().contains("could not save")) << model.ruleRefusal().toStdString();
  // Either outcome passes, a failed call or a success with a reason; only success with an empty
  // reason is ruled out.
  EXPECT_FALSE(model.setData(chat, int(ShapingPolicy::SecondaryPrio), TrafficShaperModel::Policy) &&
               model.ruleRefusal().isEmpty())
      << "a removal the settings did not keep is not told as done";
  EXPECT_FALSE(model.resetRules());
  EXPECT_TRUE(model.ruleRefusal().contains("could not save"));

  // The local pointer still keeps the shaper alive, so the refusals below come from the host
  // having none to offer.
  host.shaper.reset();
  EXPECT_FALSE(model.setRule(chat, int(ShapingPolicy::Block), 0, 0));
  EXPECT_TRUE(model.ruleRefusal().contains("not running"));
  EXPECT_FALSE(model.resetRules());
  EXPECT_TRUE(model.ruleRefusal().contains("not running"));
}

// Checks the same icon along two paths: a model filled from a stored rule, then one filled from a
// scan once the rules are cleared.
TEST_F(TrafficShaperModelTest, AGamesExecutableWithoutAnIconShowsTheGamesIcon) {
  environment.game_icons.insert("C:\\Games\\game.exe", "image://appicon/7");
  // A child of the shell without a catalogue icon; it shows that the fallback to the executable's
  // own icon still applies.
  environment.add(50, 10, "C:\\Apps\\editor.exe");
  auto shaper = start_shaper();
  shaper->set_download_limit(100000);
  ASSERT_TRUE(shaper->reinit_flow_controls(controls));
  ASSERT_TRUE(shaper->set_enabled(true));
  ASSERT_TRUE(shaper->set_rule("C:\\Games\\game.exe", {ShapingPolicy::PrimaryPrio, 0, 0}, ""));
  TrafficShaperModel stored(host);
  ASSERT_EQ(stored.rowCount(), 1);
  EXPECT_EQ(stored.data(stored.index(0), Qt::DecorationRole).toString(), "image://appicon/7");

  shaper->clear_rules();
  TrafficShaperModel running(host);
  running.mergeProcesses(scan(), 1'000'000'000);
  const std::vector<std::pair<QString, QString>> cases = {
      {"C:\\Games\\game.exe", "image://appicon/7"},
      {"C:\\Apps\\editor.exe", "image://icon/C:\\Apps\\editor.exe"},
      {"@winapp", "qrc:/qt/qml/velquor/content/assets/images/icons/windows.png"}};
  for (const auto& [id, icon] : cases) {
    const int row = row_of(running, id);
    ASSERT_GE(row, 0) << id.toStdString();
    EXPECT_EQ(running.data(running.index(row), Qt::DecorationRole).toString(), icon)
        << id.toStdString();
  }
}

// A game routed while shaping was off is listed among the optimized apps as shaping is turned
// on, not under the other apps until the next traffic round.
TEST_F(TrafficShaperModelTest, ARoutedGamesRowIsOptimizedAsShapingIsTurnedOn) {
  AppEnvironment app_environment;
  AppDescriptor descriptor;
  descriptor.id = libvelquor::AppID(7);
  descriptor.name = QStringLiteral("Great Game");
  App game(descriptor, std::make_shared<DatacenterTable>(), AppRules{}, app_environment);
  game.switch_to_static_fs(libvelquor::FinalServerID(1));
  ASSERT_TRUE(game.enable());
  auto shaper = start_shaper();
  shaper->set_download_limit(100000);
  ASSERT_TRUE(shaper->reinit_flow_controls(controls));
  // The returned value is the state asked for, so false is the expected answer here and no
  // failure.
  ASSERT_FALSE(shaper->set_enabled(false));
  auto shaping_class = shaper->bind_endpoint(1, false, 20);
  // The endpoint is assigned to the routed app while shaping is off, so the row has what it needs
  // to become optimized later.
  ASSERT_TRUE(shaper->assign_endpoint(1, false, shaping_class, false, true, &game));
  TrafficShaperModel model(host);
  model.mergeProcesses(scan(), 1'000'000'000);
  const int row = row_of(model, "C:\\Games\\game.exe");
  ASSERT_GE(row, 0);
  EXPECT_FALSE(model.data(model.index(row), TrafficShaperModel::Optimized).toBool());

  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  // No merge runs between this call and the checks, so the row has to be updated by the switch
  // itself.
  ASSERT_TRUE(shaper->set_enabled(true));
  EXPECT_TRUE(model.data(model.index(row), TrafficShaperModel::Optimized).toBool());
  EXPECT_EQ(model.numOptimized(), 1);
  ASSERT_FALSE(changed.isEmpty());
  // The first argument of dataChanged is the top left index, which must point at the game's row.
  EXPECT_EQ(changed.last().at(0).value<QModelIndex>().row(), row);
}

TEST_F(TrafficShaperModelTest, TheMonitorScansUntilStoppedAndThenShowsTheStoredRules) {
  auto shaper = start_shaper();
  ASSERT_TRUE(shaper->set_rule("C:\\Apps\\other.exe", {ShapingPolicy::Block, 0, 0}, "Other"));
  TrafficShaperModel model(host);
  EXPECT_EQ(model.rowCount(), 1);
  model.stop_monitor();
  EXPECT_EQ(model.rowCount(), 1) << "stopping a stopped monitor changes nothing";
  model.start_monitor();
  // The second start must not add a second monitor: the single stop below has to end all scanning.
  model.start_monitor();
  // The four rows are the stored rule for other.exe, game.exe with its helper, chat.exe and the
  // grouped Windows processes.
  ASSERT_TRUE(wait_for([&] { return model.rowCount() == 4; }));
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  model.stop_monitor();
  // Going back to the stored rules is one model reset, so views are told once and the row count is
  // 1 directly afterwards.
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(model.rowCount(), 1);
  // A scan in flight ends (it reads the test's processes) and its result is dropped.
  QThreadPool::globalInstance()->waitForDone();
  drain_events();
  EXPECT_EQ(model.rowCount(), 1) << "a scan in flight is dropped";
}

TEST(GradientBrushHelperTest, TheBarIsCentredWithASolidTopLine) {
  GradientBrushHelper helper;
  // The bar is 10 wide in a tile of 27. Half of the remaining 17, rounded down, is 8, so the bar
  // covers columns 8 to 17, and the pixels at 7 and 18 are the first ones outside it.
  const QBrush brush = helper.gradientBrush(10, 27, 3, "#EB8322");
  const QImage tile = brush.texture().toImage();
  ASSERT_EQ(tile.size(), QSize(27, 27));
  const int middle = 13;
  EXPECT_EQ(qAlpha(tile.pixel(7, middle)), 0) << "left of the bar";
  EXPECT_EQ(qAlpha(tile.pixel(18, middle)), 0) << "right of the bar";
  EXPECT_GT(qAlpha(tile.pixel(8, middle)), 0);
  EXPECT_GT(qAlpha(tile.pixel(17, middle)), 0);
  const QColor top = QColor::fromRgba(tile.pixel(12, 0));
  // Row 0 is the solid line, so it carries the given colour at full alpha; its red part is the EB
  // of the colour string.
  EXPECT_EQ(top.alpha(), 255);
  EXPECT_EQ(top.red(), 0xEB);
  // Alpha runs to 255, so a value under 80 means less than about a third opaque at row 20.
  EXPECT_LT(qAlpha(tile.pixel(12, 20)), 80) << "the body is translucent";
  // A tile of size zero must give a brush with a null texture instead of a failure.
  EXPECT_TRUE(helper.gradientBrush(10, 0, 3, "#EB8322").texture().isNull());
}

}  // namespace
