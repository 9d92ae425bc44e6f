// The traffic-shaper page's filter model (view modes, search, optimized-first order, its counts)
// and its controller (switches, limits from a bandwidth, the stored limit history, the Dr.Web
// conflict, the process monitor started and stopped from QML).
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QThreadPool>
#include <QUrl>
#include <QVariantMap>

#include <cmath>
#include <limits>
#include <memory>

#include "client/shaper/register_qml_types.h"
#include "client/shaper/traffic_shaper_controller.h"
#include "client/shaper/traffic_shaper_filter_model.h"
#include "client/shaper/traffic_shaper_model.h"
#include "tests/client/shaper/shaper_fixture.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

// The page's models and controller over a simulated desktop. The host hands out this fixture's
// storage, environment and shaper, and its members are destroyed before the ShaperFixture base, so
// the shaper held here lets go of the storage and environment while both still exist.
class ShaperPageTest : public ::testing::Test, public ShaperFixture {
 protected:
  // Safe to call more than once in a test: processes are keyed by pid and products by path, so a
  // second call writes the same entries again. The locale test relies on this to put the processes
  // back after clearing them.
  void SetUp() override {
    ASSERT_TRUE(opened);
    host.env = &environment;
    host.store = &storage;
    environment.own_pid = 1;
    // Process 1 is the program itself, as own_pid says, and gets no row. The other five do:
    // wininit.exe, which has no product name here, appears as "Windows Process", the rest under
    // the product names below.
    environment.add(1, 0, "C:\\Velquor\\Velquor.exe");
    environment.add(2, 0, "C:\\Windows\\System32\\wininit.exe");
    environment.add(20, 2, "C:\\Games\\game.exe");
    environment.add(30, 2, "C:\\Apps\\browser.exe");
    environment.add(31, 2, "C:\\Apps\\alpha.exe");
    environment.add(40, 2, "C:\\Apps\\zed.exe");
    environment.products.insert("C:\\Games\\game.exe", "Great Game");
    environment.products.insert("C:\\Apps\\browser.exe", "Browser");
    environment.products.insert("C:\\Apps\\alpha.exe", "Alpha");
    environment.products.insert("C:\\Apps\\zed.exe", "Zed");
  }
  // Replaces the host's shaper without telling anyone. A controller that already exists takes up
  // the new one when the test emits trafficShaperLoaded; the old shaper lives on if the test still
  // holds a pointer to it.
  std::shared_ptr<TrafficShaper> start_shaper() {
    host.shaper = std::shared_ptr<TrafficShaper>(make().release());
    return host.shaper;
  }
  // Collects the processes in the calling thread, where the page's monitor does it in the
  // background, so a test decides exactly when the list changes. The result goes to
  // mergeProcesses() with a made-up time in nanoseconds.
  TrafficShaperModel::ProcessesData scan() {
    return TrafficShaperModel::collectProcesses(host.shaper, &environment, environment.own_pid);
  }
  // Stored rules for two programs that do not run, a primary game, and an optimized class.
  void lay_out_rows(TrafficShaperModel& model) {
    // Needs start_shaper() first, and store_rules_of_absent_programs() before it if their rows are
    // wanted. It returns void because the ASSERT macros do.
    auto shaper = host.shaper;
    shaper->set_download_limit(100000);
    ASSERT_TRUE(shaper->reinit_flow_controls(controls));
    ASSERT_TRUE(shaper->set_enabled(true));
    ASSERT_TRUE(shaper->set_rule("C:\\Games\\game.exe", {ShapingPolicy::PrimaryPrio, 0, 0}, ""));
    // An endpoint of process 40 gives zed.exe a live class, which is the one then marked as
    // optimized.
    auto zed = shaper->bind_endpoint(7, true, 40);
    ASSERT_TRUE(zed);
    ASSERT_TRUE(shaper->assign_endpoint(7, true, zed, true, false, nullptr));
    // Set before the merge, so that the rows are made with the mark already there.
    zed->optimized = true;
    model.mergeProcesses(scan(), 1'000'000'000);
  }
  void store_rules_of_absent_programs() {
    // Neither program is among the environment's processes, so their rows exist through the rules
    // alone and take their names from the last argument. The Block rule is the one blocked rule
    // that later tests count.
    ASSERT_TRUE(host.shaper->set_rule("C:\\Apps\\chat.exe", {ShapingPolicy::Block, 0, 0}, "My chat"));
    ASSERT_TRUE(
        host.shaper->set_rule("C:\\Apps\\tools.exe", {ShapingPolicy::CustomLimit, 1000, 0}, "Tools"));
  }
  // Reads the rows in the model's own order, so the same helper gives the list's order for the
  // source model and the shown order for the filter.
  static QStringList names(const QAbstractItemModel& model) {
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i) {
      out << model.data(model.index(i, 0), TrafficShaperModel::Name).toString();
    }
    return out;
  }

  // Declared before the host and so destroyed after it: what the shaper logs while it goes is
  // still captured.
  ScopedCapturedLog log;
  FakeShaperHost host;
};

TEST_F(ShaperPageTest, ViewModesAndTheSearchChooseTheRows) {
  start_shaper();
  store_rules_of_absent_programs();
  TrafficShaperModel model(host);
  auto* filter = new TrafficShaperFilterModel(&model);
  lay_out_rows(model);
  // Five running programs and two known by their rules alone; the program's own process is left
  // out.
  ASSERT_EQ(model.rowCount(), 7);
  drain_events();  // the counts follow new rows on the next pass

  struct Case {
    TrafficShaperModel::ViewMode mode;
    const char* search;
    QStringList shown;
  };
  // By policy the optimized row leads, then come the primary game, the custom limit, the programs
  // without a rule by name, and the blocked one. The search ignores case and looks inside the
  // shown name: "e" finds Zed, Great Game, Browser and Windows Process, but not Alpha.
  const Case cases[] = {
      {TrafficShaperModel::ModeAll, "",
       {"Zed", "Great Game", "Tools", "Alpha", "Browser", "Windows Process", "My chat"}},
      {TrafficShaperModel::ModeAll, "GREAT", {"Great Game"}},
      {TrafficShaperModel::ModeAll, "game.exe", {}},  // the file name is not searched
      {TrafficShaperModel::ModeRunningProcesses, "",
       {"Zed", "Great Game", "Alpha", "Browser", "Windows Process"}},
      {TrafficShaperModel::ModeMyPriorities, "", {"Great Game", "Tools", "My chat"}},
      {TrafficShaperModel::ModeMyPriorities, "t", {"Great Game", "Tools", "My chat"}},
      {TrafficShaperModel::ModeRunningProcesses, "e", {"Zed", "Great Game", "Browser",
                                                       "Windows Process"}},
  };
  // The filter is kept from case to case, so each sets both the mode and the search.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.search) + " in mode " + std::to_string(c.mode));
    filter->setViewMode(c.mode);
    filter->setSearch(QString::fromUtf8(c.search));
    EXPECT_EQ(names(*filter), c.shown);
    // Zed is the single optimized row, so the count is 1 while it is shown and 0 once the mode or
    // search hides it, as "GREAT" does.
    const int optimized = names(*filter).contains("Zed") ? 1 : 0;
    EXPECT_EQ(filter->numOptimized(), optimized) << "counts the shown optimized rows";
  }
}

TEST_F(ShaperPageTest, OptimizedRowsComeFirstWhicheverTheOrder) {
  start_shaper();
  store_rules_of_absent_programs();
  TrafficShaperModel model(host);
  auto* filter = new TrafficShaperFilterModel(&model);
  lay_out_rows(model);
  struct Case {
    int role;
    bool ascending;
    QStringList order;
  };
  // Descending turns round the six rows below Zed, those of equal policy included: Alpha, Browser,
  // Windows Process becomes Windows Process, Browser, Alpha. Zed stays on top in both directions.
  const Case cases[] = {
      {TrafficShaperModel::Policy, true,
       {"Zed", "Great Game", "Tools", "Alpha", "Browser", "Windows Process", "My chat"}},
      {TrafficShaperModel::Policy, false,
       {"Zed", "My chat", "Windows Process", "Browser", "Alpha", "Tools", "Great Game"}},
      {TrafficShaperModel::Name, true,
       {"Zed", "Alpha", "Browser", "Great Game", "My chat", "Tools", "Windows Process"}},
      {TrafficShaperModel::Name, false,
       {"Zed", "Windows Process", "Tools", "My chat", "Great Game", "Browser", "Alpha"}},
      // Equal speeds (none measured yet) follow the names.
      {TrafficShaperModel::DownloadSpeed, true,
       {"Zed", "Alpha", "Browser", "Great Game", "My chat", "Tools", "Windows Process"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.role) + (c.ascending ? " ascending" : " descending"));
    filter->setSortRole(c.role);
    filter->setSortAscending(c.ascending);
    EXPECT_EQ(filter->sortAscending(), c.ascending);
    EXPECT_EQ(names(*filter), c.order);
  }
}

// Names sort as the locale collates them (QString::localeAwareCompare), in the C locale by their
// characters, and keep that order while processes end and start between sorts.
TEST_F(ShaperPageTest, NamesSortAsTheLocaleCollatesThemWhileRowsComeAndGo) {
  struct Case {
    QLocale locale;
    QStringList first;
    QStringList afterChanges;
  };
  const Case cases[] = {
      {QLocale::c(),
       {"Zed", "Alpha", "Banana", "Browser", "Great Game", "Windows Process", "apple", "\u00C4pfel",
        "\u00C9clair"},
       {"Zed", "Alpha", "Banana", "Great Game", "Windows Process", "apple", "\u00C4pfel",
        "\u00C4rger", "\u00C9clair"}},
      {QLocale(QLocale::English, QLocale::UnitedStates),
       {"Zed", "Alpha", "\u00C4pfel", "apple", "Banana", "Browser", "\u00C9clair", "Great Game",
        "Windows Process"},
       {"Zed", "Alpha", "\u00C4pfel", "apple", "\u00C4rger", "Banana", "\u00C9clair", "Great Game",
        "Windows Process"}},
  };
  // A default-constructed QLocale is the default of this moment; it is put back at the end so that
  // later tests do not inherit the last case's locale.
  const QLocale before;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    QLocale::setDefault(c.locale);
    // Puts back the base processes, which the end of the previous round cleared.
    SetUp();
    const auto run = [&](std::uint32_t pid, const QString& path, const char* product) {
      environment.add(pid, 2, path);
      environment.products.insert(path, QString::fromUtf8(product));
    };
    run(50, "C:\\Apps\\apple.exe", "apple");
    run(51, "C:\\Apps\\banana.exe", "Banana");
    run(52, "C:\\Apps\\eclair.exe", "\u00C9clair");
    run(53, "C:\\Apps\\aepfel.exe", "\u00C4pfel");
    start_shaper();
    TrafficShaperModel model(host);
    auto* filter = new TrafficShaperFilterModel(&model);
    lay_out_rows(model);
    filter->setSortRole(TrafficShaperModel::Name);
    filter->setSortAscending(true);
    EXPECT_EQ(names(*filter), c.first);

    // The browser ends (the rows after it move up) and a new program starts.
    environment.processes.erase(30);
    run(54, "C:\\Apps\\aerger.exe", "\u00C4rger");
    // One second after the merge in lay_out_rows(). The rows change in place under a filter
    // already sorted, so this checks where changed rows are put and not a sort from scratch.
    model.mergeProcesses(scan(), 2'000'000'000);
    EXPECT_EQ(names(*filter), c.afterChanges);
    filter->setSortAscending(false);
    // Leaves out the list's first entry, Zed, which is then put in front again: Zed, Alpha, Banana
    // becomes Banana, Alpha and then Zed, Banana, Alpha.
    QStringList reversed(c.afterChanges.rbegin(), c.afterChanges.rend() - 1);
    reversed.prepend("Zed");
    EXPECT_EQ(names(*filter), reversed) << "the optimized row stays on top";
    filter->setSortAscending(true);
    EXPECT_EQ(names(*filter), c.afterChanges);
    environment.processes.clear();
  }
  QLocale::setDefault(before);
}

TEST_F(ShaperPageTest, TheFilterSignalsOnlyChanges) {
  start_shaper();
  TrafficShaperModel model(host);
  auto* filter = new TrafficShaperFilterModel(&model);
  QSignalSpy mode(filter, &TrafficShaperFilterModel::viewModeChanged);
  QSignalSpy search(filter, &TrafficShaperFilterModel::searchChanged);
  QSignalSpy ascending(filter, &TrafficShaperFilterModel::sortAscendingChanged);
  // The filter starts in ModeAll, so this reset has nothing to change and stays silent. The mode
  // and the search signal a real change, unlike the sort direction below, which signals on each
  // call.
  filter->resetViewMode();
  EXPECT_EQ(mode.count(), 0) << "already showing everything";
  filter->setViewMode(TrafficShaperModel::ModeMyPriorities);
  filter->setViewMode(TrafficShaperModel::ModeMyPriorities);
  EXPECT_EQ(mode.count(), 1);
  filter->resetViewMode();
  EXPECT_EQ(mode.count(), 2);
  EXPECT_EQ(filter->viewMode(), TrafficShaperModel::ModeAll);
  filter->setSearch("a");
  filter->setSearch("a");
  EXPECT_EQ(search.count(), 1);
  filter->setSortAscending(true);
  filter->setSortAscending(true);
  EXPECT_EQ(ascending.count(), 2) << "the order is announced every time";
  // The view mode as QML writes it, by its number.
  EXPECT_TRUE(filter->setProperty("viewMode", QVariant::fromValue(1)));
  EXPECT_EQ(filter->viewMode(), TrafficShaperModel::ModeRunningProcesses);
}

// A rule change moves or shows the rows it concerns in every view mode and order, and tells the
// views only of rows that moved (a layout change without a sort hint, or a reset, makes a view
// make every row again).
TEST_F(ShaperPageTest, RuleChangesMoveOnlyTheirRowsInEveryViewMode) {
  struct Case {
    TrafficShaperModel::ViewMode mode;
    int role;
    const char* program;
    int policy;
    QStringList shown;
  };
  // A rule can also change whether a row is shown. Under "my priorities", PrimaryPrio brings Alpha
  // in, while SecondaryPrio takes Tools out, as that policy does not count as a priority of the
  // user's own. Sorted by name, a blocked Alpha keeps its place; sorted by policy, it moves down
  // beside My chat.
  const Case cases[] = {
      {TrafficShaperModel::ModeAll, TrafficShaperModel::Policy, "Alpha", TrafficShaperModel::Block,
       {"Zed", "Great Game", "Tools", "Browser", "Windows Process", "Alpha", "My chat"}},
      {TrafficShaperModel::ModeAll, TrafficShaperModel::Name, "Alpha", TrafficShaperModel::Block,
       {"Zed", "Alpha", "Browser", "Great Game", "My chat", "Tools", "Windows Process"}},
      {TrafficShaperModel::ModeMyPriorities, TrafficShaperModel::Policy, "Alpha",
       TrafficShaperModel::PrimaryPrio, {"Alpha", "Great Game", "Tools", "My chat"}},
      {TrafficShaperModel::ModeMyPriorities, TrafficShaperModel::Name, "Tools",
       TrafficShaperModel::SecondaryPrio, {"Great Game", "My chat"}},
      {TrafficShaperModel::ModeRunningProcesses, TrafficShaperModel::Policy, "Browser",
       TrafficShaperModel::PrimaryPrio, {"Zed", "Browser", "Great Game", "Alpha", "Windows Process"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " in mode " + std::to_string(c.mode) + " by role " +
                 std::to_string(c.role));
    start_shaper();
    // The cases share one storage, so a rule set by the last one, such as Alpha blocked, is
    // cleared before this one lays out its rows.
    host.shaper->clear_rules();
    store_rules_of_absent_programs();
    TrafficShaperModel model(host);
    auto* filter = new TrafficShaperFilterModel(&model);
    lay_out_rows(model);
    filter->setViewMode(c.mode);
    filter->setSortRole(c.role);
    // The spies start after the mode and the sort role are set, since those calls rearrange the
    // rows themselves and would be counted too.
    QSignalSpy resets(filter, &QAbstractItemModel::modelReset);
    QSignalSpy layouts(filter, &QAbstractItemModel::layoutChanged);
    // The row is looked up in the source model, because setRule() on the filter takes the list's
    // own index and not one of the filter's.
    const int row = names(model).indexOf(c.program);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(filter->setRule(model.index(row, 0), c.policy, 1000, 0));
    EXPECT_EQ(names(*filter), c.shown);
    EXPECT_EQ(resets.count(), 0);
    // The hint is the signal's second argument, after the list of parents. A case whose rows do
    // not move may send no layout change at all, and the loop then has nothing to check.
    for (const QList<QVariant>& layout : layouts) {
      EXPECT_EQ(layout.at(1).value<QAbstractItemModel::LayoutChangeHint>(),
                QAbstractItemModel::VerticalSortHint);
    }
  }
}

TEST_F(ShaperPageTest, TotalsAndRuleChangesReachTheFilter) {
  start_shaper();
  store_rules_of_absent_programs();
  TrafficShaperModel model(host);
  auto* filter = new TrafficShaperFilterModel(&model);
  EXPECT_EQ(filter->numBlockedRules(), 1) << "copied at construction";
  EXPECT_TRUE(filter->customRulesEnabled()) << "known from the start";
  lay_out_rows(model);
  // Lets the updates queued by the new rows arrive, so that the spies below count just what the
  // test does next.
  drain_events();

  // A rule set through the filter (with the list's own index) re-sorts at once.
  const int alpha = names(model).indexOf("Alpha");
  QSignalSpy blocked(filter, &TrafficShaperFilterModel::numBlockedRulesChanged);
  ASSERT_TRUE(filter->setRule(model.index(alpha, 0), TrafficShaperModel::Block, 0, 0));
  // Alpha has joined My chat among the blocked rows at the end, and the two stand there by name.
  EXPECT_EQ(names(*filter).last(), "My chat");
  EXPECT_EQ(names(*filter).at(names(*filter).size() - 2), "Alpha");
  ASSERT_EQ(blocked.count(), 1);
  // My chat was blocked from the start and Alpha is now, which makes two.
  EXPECT_EQ(blocked.at(0).at(0).toInt(), 2);

  // Resetting the rules re-sorts at once; the button's state follows on the next pass.
  QSignalSpy custom(filter, &TrafficShaperFilterModel::customRulesEnabledChanged);
  filter->resetRules();
  // Without rules the remaining rows share one policy and fall back to their names, so Alpha
  // follows the optimized Zed.
  EXPECT_EQ(names(*filter).first(), "Zed");
  EXPECT_EQ(names(*filter).at(1), "Alpha");
  // Still the old state: the change is held back until the events are processed below.
  EXPECT_TRUE(filter->customRulesEnabled());
  drain_events();
  EXPECT_FALSE(filter->customRulesEnabled());
  EXPECT_EQ(custom.count(), 1);
  EXPECT_EQ(filter->numBlockedRules(), 0);

  // Speeds reach the filter's totals.
  QSignalSpy totals(filter, &TrafficShaperFilterModel::totDownloadSpeedChanged);
  // This merge sets the starting point for the counters. The 125,000 bytes sent after it are seen
  // by the next merge one second later: 125,000 * 8 bits in 1 s is 1000 kbit/s. The total changes
  // once, from 0 to 1000.
  model.mergeProcesses(scan(), 2'000'000'000);
  controls.transmit(true, 7, true, 125'000);
  model.mergeProcesses(scan(), 3'000'000'000);
  ASSERT_EQ(totals.count(), 1);
  EXPECT_EQ(filter->totDownloadSpeed(), 1000u);
}

// --- the controller ------------------------------------------------------------------------------

TEST_F(ShaperPageTest, LimitsComeFromTheBandwidth) {
  enum class Op { speedtest, bandwidth, manually };
  struct Case {
    const char* name;
    Op op;
    double dl;
    double ul;
    bool ok;
    qulonglong dl_bandwidth, ul_bandwidth, dl_limit, ul_limit;
    bool from_speedtest;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Speed tests give Mbit/s and the rest is kbit/s: 100 becomes a bandwidth of 100000 and, at 85
  // %, a limit of 85000. If 85 % falls below 1000, the whole bandwidth is the limit: 1176 gives
  // 999.6, so it stays 1176, while 1177 gives 1000.45, cut to 1000. Limits entered by hand are
  // taken as they are and leave both bandwidths at 0.
  const Case cases[] = {
      {"no download speed", Op::speedtest, 0, 50, false, 0, 0, 0, 0, false},
      {"negative upload", Op::speedtest, 50, -1, false, 0, 0, 0, 0, false},
      {"not a number", Op::speedtest, nan, 50, false, 0, 0, 0, 0, false},
      {"speed test", Op::speedtest, 100, 10, true, 100000, 10000, 85000, 8500, true},
      {"85 % below 1000 kbps", Op::bandwidth, 1100, 1176, true, 1100, 1176, 1100, 1176, false},
      {"85 % at 1000 kbps", Op::bandwidth, 1177, 2000, true, 1177, 2000, 1000, 1700, false},
      {"manual limits", Op::manually, 5000, 2000, true, 0, 0, 5000, 2000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a storage of its own, so a refused entry can be seen to leave the time stamp
    // and the limits at 0.
    ShaperFixture fresh;
    ASSERT_TRUE(fresh.opened);
    FakeShaperHost page;
    page.env = &fresh.environment;
    page.store = &fresh.storage;
    page.shaper = std::shared_ptr<TrafficShaper>(fresh.make().release());
    // A bandwidth stored earlier: a manual entry clears it, a refused one keeps it.
    fresh.storage.traffic_shaper.dl_bandwidth.set_value(7);
    TrafficShaperController controller(page);
    // The stamp is in whole seconds and taken inside the call, so it is checked against the time
    // just before and just after instead of one exact value.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    bool ok = false;
    // The values are kept as double so that one table can hold fractions, a negative and NaN.
    // Those reach the speed test's float arguments alone; the values converted to unsigned for the
    // other two calls are positive whole numbers.
    switch (c.op) {
      case Op::speedtest:
        ok = controller.setLimitsFromSpeedtest(static_cast<float>(c.dl), static_cast<float>(c.ul));
        break;
      case Op::bandwidth:
        ok = controller.setLimitsFromBandwidth(static_cast<qulonglong>(c.dl),
                                               static_cast<qulonglong>(c.ul));
        break;
      case Op::manually:
        ok = controller.setLimitsManually(static_cast<qulonglong>(c.dl),
                                          static_cast<qulonglong>(c.ul));
        break;
    }
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    EXPECT_EQ(ok, c.ok);
    // A refused entry leaves the 7 stored above. Upload had nothing stored beforehand, so the
    // table's 0 holds for it either way.
    const qulonglong dl_bandwidth = c.ok ? c.dl_bandwidth : 7;
    EXPECT_EQ(controller.downloadBandwidth(), dl_bandwidth);
    EXPECT_EQ(fresh.storage.traffic_shaper.dl_bandwidth.value(), static_cast<qint64>(dl_bandwidth));
    EXPECT_EQ(controller.uploadBandwidth(), c.ul_bandwidth);
    EXPECT_EQ(fresh.storage.traffic_shaper.ul_bandwidth.value(), static_cast<qint64>(c.ul_bandwidth));
    EXPECT_EQ(controller.downloadLimit(), c.dl_limit);
    EXPECT_EQ(controller.uploadLimit(), c.ul_limit);
    // The shaper itself has to hold the limits, not just the controller that shows them.
    EXPECT_EQ(page.shaper->download_limit(), c.dl_limit);
    EXPECT_EQ(page.shaper->upload_limit(), c.ul_limit);
    EXPECT_EQ(controller.limitsFromSpeedtest(), c.from_speedtest);
    EXPECT_EQ(fresh.storage.traffic_shaper.limits_from_speedtest.value(), c.from_speedtest);
    const qint64 stamp = fresh.storage.traffic_shaper.limits_tstamp.value();
    if (c.ok) {
      EXPECT_GE(stamp, before);
      EXPECT_LE(stamp, after);
      EXPECT_EQ(controller.limitsSetTimestamp(), static_cast<qulonglong>(stamp));
    } else {
      EXPECT_EQ(stamp, 0);
      EXPECT_EQ(controller.limitsSetTimestamp(), 0u);
    }
  }
}

TEST_F(ShaperPageTest, WithoutAShaperTheSwitchesAreSilentAndLimitsGoNowhere) {
  // The host has no shaper yet, so both switches read as off and setting them changes and signals
  // nothing.
  TrafficShaperController controller(host);
  QSignalSpy enabled(&controller, &TrafficShaperController::enabledChanged);
  QSignalSpy slow(&controller, &TrafficShaperController::throttleOnSlowChanged);
  EXPECT_FALSE(controller.enabled());
  EXPECT_FALSE(controller.throttleOnSlow());
  controller.setEnabled(true);
  controller.setThrottleOnSlow(true);
  EXPECT_EQ(enabled.count(), 0);
  EXPECT_EQ(slow.count(), 0);
  // False because there is no shaper to take the limits. The bandwidth is stored all the same,
  // while the time stamp stays 0, since no limits were set.
  EXPECT_FALSE(controller.setLimitsFromBandwidth(20000, 5000));
  EXPECT_EQ(storage.traffic_shaper.dl_bandwidth.value(), 20000) << "the bandwidth is kept";
  EXPECT_EQ(controller.downloadLimit(), 0u);
  EXPECT_EQ(storage.traffic_shaper.limits_tstamp.value(), 0);

  // The core's first shaper arrives: the controller loads its state.
  storage.traffic_shaper.limits_tstamp.set_value(1700000000);
  storage.traffic_shaper.limits_from_speedtest.set_value(true);
  storage.traffic_shaper.is_enabled.set_value(true);
  // The stored limit is in bytes per second, with 1024 bits to the kbit: 8000 * 1024 / 8 =
  // 1,024,000, which the controller shows as 8000 again.
  storage.traffic_shaper.downstream_limit.set_value(8000 * 1024 / 8);
  // The settings have to be written before this call, as the shaper reads them when it is made;
  // the signal after it then makes the controller read the shaper.
  start_shaper();
  emit host.trafficShaperLoaded();
  EXPECT_TRUE(controller.enabled()) << "limits were set before: shaping stays on";
  EXPECT_EQ(controller.limitsSetTimestamp(), 1700000000u);
  EXPECT_TRUE(controller.limitsFromSpeedtest());
  EXPECT_EQ(controller.downloadLimit(), 8000u);
  // Kept from the call made while there was no shaper.
  EXPECT_EQ(controller.downloadBandwidth(), 20000u);
}

TEST_F(ShaperPageTest, ShapingNeverSetUpIsSwitchedOffAtLoad) {
  storage.traffic_shaper.is_enabled.set_value(true);
  auto shaper = start_shaper();
  ASSERT_TRUE(shaper->is_enabled());
  // With no time stamp the limits were never set, so the controller's constructor switches shaping
  // off, in the shaper and in the stored setting. The test before this one has a stamp and keeps
  // shaping on.
  TrafficShaperController controller(host);
  EXPECT_FALSE(shaper->is_enabled());
  EXPECT_FALSE(controller.enabled());
  EXPECT_FALSE(storage.traffic_shaper.is_enabled.value());
}

TEST_F(ShaperPageTest, ObservedTrafficRaisesTheBandwidthInMemoryOnly) {
  storage.traffic_shaper.dl_bandwidth.set_value(10000);
  storage.traffic_shaper.ul_bandwidth.set_value(3000);
  start_shaper();
  TrafficShaperController controller(host);
  emit host.trafficShaperLoaded();  // a second load: still one raise per total
  QSignalSpy download(&controller, &TrafficShaperController::downloadBandwidthChanged);
  QSignalSpy upload(&controller, &TrafficShaperController::uploadBandwidthChanged);
  // Below the known 10000, so nothing is raised; the 12000 that follows is above it and becomes
  // the new bandwidth.
  emit controller.processModel()->totDownloadSpeedChanged(9000);
  EXPECT_EQ(download.count(), 0);
  emit controller.processModel()->totDownloadSpeedChanged(12000);
  ASSERT_EQ(download.count(), 1);
  EXPECT_EQ(download.at(0).at(0).toULongLong(), 12000u);
  EXPECT_EQ(controller.downloadBandwidth(), 12000u);
  emit controller.processModel()->totUploadSpeedChanged(4000);
  EXPECT_EQ(upload.count(), 1);
  EXPECT_EQ(controller.uploadBandwidth(), 4000u);
  // The stored bandwidths keep their first values, so a raise lasts no longer than the controller.
  EXPECT_EQ(storage.traffic_shaper.dl_bandwidth.value(), 10000);
  EXPECT_EQ(storage.traffic_shaper.ul_bandwidth.value(), 3000);
}

TEST_F(ShaperPageTest, SwitchesAndTheirRefusals) {
  // A stamp from an earlier set-up; without one the controller switches off a shaper that has
  // never been given limits.
  storage.traffic_shaper.limits_tstamp.set_value(1700000000);
  auto shaper = start_shaper();
  TrafficShaperController controller(host);
  QSignalSpy enabled(&controller, &TrafficShaperController::enabledChanged);
  QSignalSpy slow(&controller, &TrafficShaperController::throttleOnSlowChanged);
  controller.resetEnabled();
  controller.resetThrottleOnSlow();
  EXPECT_EQ(enabled.count(), 0) << "already off";
  EXPECT_EQ(slow.count(), 0);

  controller.setEnabled(true);
  controller.setEnabled(true);
  // Announced even when the value stays the same. The refusals below build on this: a refused
  // request is still answered by a signal, which carries false.
  ASSERT_EQ(enabled.count(), 2) << "announced every time";
  EXPECT_TRUE(enabled.at(1).at(0).toBool());
  controller.setThrottleOnSlow(true);
  EXPECT_TRUE(shaper->is_only_on_slow());
  controller.resetEnabled();
  controller.resetThrottleOnSlow();
  EXPECT_FALSE(controller.enabled());
  EXPECT_FALSE(controller.throttleOnSlow());
  EXPECT_FALSE(enabled.last().at(0).toBool());
  EXPECT_FALSE(slow.last().at(0).toBool());

  struct Case {
    const char* name;
    ShaperDriver driver;
    bool drweb;
    bool conflict;
  };
  // Dr.Web conflicts with the flow filter alone. Switching on is refused in all four cases, so the
  // absence of a conflict is not enough for shaping to start.
  const Case cases[] = {{"flow filter with Dr.Web", ShaperDriver::flow_filter, true, true},
                        {"packet filter with Dr.Web", ShaperDriver::packet_filter, true, false},
                        {"packet filter", ShaperDriver::packet_filter, false, false},
                        {"no driver with Dr.Web", ShaperDriver::none, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    environment.driver = c.driver;
    environment.drweb = c.drweb;
    QSignalSpy conflict(&controller, &TrafficShaperController::hasDrWebConflictChanged);
    // The environment's fields are plain values, so the controller looks at them again when the
    // host sends this signal. The result is announced even if it is the same as before: the last
    // three cases are all false and each still counts one.
    emit host.divertDriverChanged();
    ASSERT_EQ(conflict.count(), 1);
    EXPECT_EQ(conflict.at(0).at(0).toBool(), c.conflict);
    EXPECT_EQ(controller.hasDrWebConflict(), c.conflict);
    // This spy serves the whole test, unlike the conflict's, so it is emptied before each request.
    enabled.clear();
    controller.setEnabled(true);
    ASSERT_EQ(enabled.count(), 1);
    EXPECT_FALSE(enabled.at(0).at(0).toBool()) << "refused";
    EXPECT_FALSE(shaper->is_enabled());
  }
}

TEST_F(ShaperPageTest, TheNewFeatureMarkIsStored) {
  TrafficShaperController controller(host);
  QSignalSpy mark(&controller, &TrafficShaperController::newFeatureAvailableChanged);
  // Available as long as the stored id is 0. Setting the mark to false stores 1, setting it to
  // true stores 0 again, and no shaper is needed for either.
  EXPECT_TRUE(controller.newFeatureAvailable());
  controller.setNewFeatureAvailable(false);
  EXPECT_EQ(storage.traffic_shaper.new_feature_id.value(), 1);
  EXPECT_FALSE(controller.newFeatureAvailable());
  ASSERT_EQ(mark.count(), 1);
  EXPECT_FALSE(mark.at(0).at(0).toBool());
  controller.resetNewFeatureAvailable();
  EXPECT_EQ(mark.count(), 1) << "already seen";
  controller.setNewFeatureAvailable(true);
  EXPECT_EQ(storage.traffic_shaper.new_feature_id.value(), 0);
  controller.resetNewFeatureAvailable();
  EXPECT_FALSE(controller.newFeatureAvailable());
  // False, true and false again; the reset of a mark already seen added nothing.
  EXPECT_EQ(mark.count(), 3);
}

TEST_F(ShaperPageTest, PingSpikesOfTheCurrentShaperOnly) {
  auto first = start_shaper();
  TrafficShaperController controller(host);
  QSignalSpy spikes(&controller, &TrafficShaperController::hasPingSpikesChanged);
  first->enable_temporarily();
  ASSERT_TRUE(wait_for([&] { return controller.hasPingSpikes(); }));
  // The first shaper is still held by the test, so it goes on running and could still signal after
  // it has been replaced.
  auto second = start_shaper();
  emit host.trafficShaperLoaded();
  EXPECT_FALSE(controller.hasPingSpikes()) << "the new shaper has none";
  first->enable_temporarily();
  // Gives a signal from the old shaper the chance to arrive; without this the check below would
  // pass before anything could be delivered.
  drain_events();
  EXPECT_FALSE(controller.hasPingSpikes()) << "the replaced shaper is not followed";
  second->enable_temporarily();
  EXPECT_TRUE(wait_for([&] { return controller.hasPingSpikes(); }));
  // On with the first shaper, off when it was replaced, on with the second.
  EXPECT_EQ(spikes.count(), 3);
}

TEST_F(ShaperPageTest, QmlRunsTheProcessMonitorWhileThePageExists) {
  start_shaper();
  // The function captures this fixture, so the types are registered again without it once the
  // engine is gone and before the test ends.
  register_shaper_qml_types([this] { return &host; });
  {
    // The engine, the component and the page live in this block; the page is declared last and so
    // is destroyed first, while its engine still exists.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The page does its work through QML as a real one would: it sets the mode and starts the
    // monitor once it is complete, and leave() stops the monitor and clears the new-feature mark.
    component.setData(R"(import QtQuick
import velquor 1.0
import TrafficShaperModel 1.0
QtObject {
    property var controller: TrafficShaperController
    property var list: TrafficShaperController.model
    Component.onCompleted: {
        list.viewMode = TrafficShaperModel.ModeRunningProcesses
        TrafficShaperController.startProcessMonitor()
    }
    function leave() {
        TrafficShaperController.stopProcessMonitor()
        TrafficShaperController.newFeatureAvailable = false
    }
}
)",
                      QUrl("qrc:/shaper_test/Page.qml"));
    std::unique_ptr<QObject> page(component.create());
    ASSERT_TRUE(page) << component.errorString().toStdString();
    auto* controller = qvariant_cast<TrafficShaperController*>(page->property("controller"));
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->filterModel()->viewMode(), TrafficShaperModel::ModeRunningProcesses);
    EXPECT_TRUE(controller->processModel()->is_monitoring());
    // The scan runs in the background, so its rows are waited for: game, browser, alpha, zed and
    // the Windows process.
    ASSERT_TRUE(wait_for([&] { return controller->filterModel()->rowCount() == 5; }));
    QMetaObject::invokeMethod(page.get(), "leave");
    EXPECT_FALSE(controller->processModel()->is_monitoring());
    // Stopping takes the running programs' rows away. Rows of stored rules would stay, but this
    // test has none.
    EXPECT_EQ(controller->filterModel()->rowCount(), 0) << "no stored rules";
    EXPECT_EQ(storage.traffic_shaper.new_feature_id.value(), 1);
  }
  register_shaper_qml_types();
  // A scan still in flight reads the test's processes.
  QThreadPool::globalInstance()->waitForDone();
}

}  // namespace

namespace {

TEST_F(ShaperPageTest, ExceptionsTakeOnlyLocalExecutablesOnce) {
  TrafficShaperController controller(host);
  EXPECT_FALSE(controller.addException(dir.filePath("tool"))) << "no shaper yet";
  start_shaper();
  // The controller was made before the shaper and takes it up on this signal.
  emit host.trafficShaperLoaded();
  QSignalSpy changed(&controller, &TrafficShaperController::exceptionsChanged);

  const QString tool = dir.filePath("tool");
  const QString text = dir.filePath("notes.txt");
  for (const QString& path : {tool, text}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // Both files are empty; the owner's execute permission is what sets the tool apart from the text
  // file.
  QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  struct Case {
    QString path;
    bool added;
  };
  // The order matters: the refused paths come first, and the tool is accepted once before it is
  // refused as a duplicate. The single change counted after the loop is therefore that one
  // acceptance.
  const Case cases[] = {
      {QUrl::fromLocalFile(tool).toString(), false},  // a URL is not a local path
      {"tool", false},                                // relative
      {dir.filePath("missing"), false},
      {text, false},        // not executable
      {dir.path(), false},  // a folder
      {tool, true},
      {tool, false},  // listed already
  };
  for (const Case& c : cases)
    EXPECT_EQ(controller.addException(c.path), c.added) << c.path.toStdString();
  EXPECT_EQ(changed.count(), 1);
  const QVariantList list = controller.exceptions();
  ASSERT_EQ(list.size(), 1);
  const QVariantMap record = list.first().toMap();
  EXPECT_EQ(record.value("name").toString(), "tool");
  EXPECT_EQ(record.value("type").toString(), "Application");
  EXPECT_EQ(record.value("path").toString(), QFileInfo(tool).absoluteFilePath());
  EXPECT_TRUE(host.shaper->is_exception(tool));

  // The text file was never listed, so there is nothing to remove and the answer is false.
  EXPECT_FALSE(controller.removeException(text));
  EXPECT_TRUE(controller.removeException(tool));
  EXPECT_TRUE(controller.exceptions().isEmpty());
  ASSERT_TRUE(controller.addException(tool));
  // Adding the tool again has just signalled, so the count is emptied to leave the two clears on
  // their own.
  changed.clear();
  controller.clearExceptions();
  controller.clearExceptions();
  EXPECT_EQ(changed.count(), 1) << "the second clear changes nothing";
  EXPECT_TRUE(controller.exceptions().isEmpty());
}

}  // namespace
