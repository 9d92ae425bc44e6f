// The traffic shaper over a settings database, processes laid out by the test and the simulated
// flow controls: stored rules, process classes, endpoint binding, the flow-control tree, the
// switches and limits, temporary shaping, and limits measured on traffic that passes them.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/write.hpp>

#include "client/apps/app.h"
#include "client/apps/app_environment.h"
#include "client/netmap/datacenter.h"
#include "client/netmap/initial_data.h"
#include "client/platform/sim/sim_flow_divert.h"
#include "tests/client/shaper/shaper_fixture.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

using namespace std::chrono_literals;

// gtest builds a new object of this class for each test. `storage`, `environment`, `controls` and
// `make()` come from ShaperFixture, so a shaper made later in the same test reads what an earlier
// one stored, and that is how the tests play a restart.
class TrafficShaperTest : public ::testing::Test, public ShaperFixture {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so no test runs unless `opened` is
  // true.
  void SetUp() override { ASSERT_TRUE(opened); }
  // Writes the stored text directly, past the checks of `set_rule`. Call it before `make()`: the
  // new shaper reads the text as it is made.
  void store_rules(const QString& json) { storage.traffic_shaper.rules.set_value(json); }
  // Global limits as the controller sets them, and shaping on, over a fresh tree.
  std::unique_ptr<TrafficShaper> shaping(std::uint64_t dl, std::uint64_t ul,
                                         std::chrono::milliseconds temporary = 10s) {
    auto shaper = make(temporary);
    shaper->set_download_limit(dl);
    shaper->set_upload_limit(ul);
    // EXPECT rather than ASSERT, because a fatal assertion returns void and cannot stand in a
    // function with a result. Switching on comes last, over limits and a tree that already exist.
    EXPECT_TRUE(shaper->reinit_flow_controls(controls));
    EXPECT_TRUE(shaper->set_enabled(true));
    return shaper;
  }
  // Binds and assigns a shaped endpoint of `pid`.
  std::shared_ptr<ShapingClass> connect(TrafficShaper& shaper, std::uint64_t id, std::uint32_t pid,
                                        bool tcp = true) {
    // Binding finds the class from the pid, and assigning then attaches the endpoint to a flow
    // control of that class, so the order is fixed. The flags `true, false` mean shaped and not
    // proxified, and no app goes with them.
    auto shaping_class = shaper.bind_endpoint(id, tcp, pid);
    EXPECT_TRUE(shaping_class);
    EXPECT_TRUE(shaper.assign_endpoint(id, tcp, shaping_class, true, false, nullptr));
    return shaping_class;
  }
  // QJsonDocument gives an empty array for empty text and for text that is no array, so an empty
  // result also stands for "nothing was ever stored".
  QJsonArray saved_rules() {
    return QJsonDocument::fromJson(storage.traffic_shaper.rules.value().toUtf8()).array();
  }

  // Collects the log for the whole test, so messages add up. Tests that run several cases compare
  // counts before and after instead of asking whether a message is there.
  ScopedCapturedLog log;
};

// --- rules --------------------------------------------------------------------------------------

TEST_F(TrafficShaperTest, StoredRulesLoadAsTheirTableSays) {
  // The stored limit has another unit than the rules: 5000 kbps is stored as 5000 * 1024 / 8 =
  // 640000. The flow controls count differently again, with 5000 kbps as 5000 * 1000 / 8 = 625000
  // bytes per second.
  struct Case {
    const char* name;
    QString json;
    qint64 stored_download_limit;
    std::vector<std::pair<QString, ShapingRule>> expected;
    bool warns;
  };
  // The doubled backslashes here are C++ escapes, while those in the raw strings below are JSON
  // escapes. Both come out as the same id with single backslashes.
  const QString game = "C:\\Games\\game.exe";
  // Valid JSON that is not an array warns, but text that does not parse is taken silently as no
  // rules. The policy "block" does not match "Block" and falls back to SecondaryPrio, and with no
  // limits that is the default rule, which is not worth keeping.
  const std::vector<Case> cases{
      {"an object is invalid", R"({"id":"x"})", 0, {}, true},
      {"unparsable text is nothing", "[{", 0, {}, false},
      {"empty id skipped, wrong case is SecondaryPrio and dropped without limits",
       R"([{"id":"","policy":"Block"},{"id":"a","policy":"block"},)"
       R"({"id":"C:\\Games\\game.exe","policy":"Block","label":"Game"}])",
       0,
       {{game, {ShapingPolicy::Block, 0, 0}}},
       false},
      {"a global limit caps what is above it",
       R"([{"id":"C:\\Games\\game.exe","policy":"CustomLimit","dl_limit":9000,"ul_limit":700}])",
       5000 * 1024 / 8,
       {{game, {ShapingPolicy::CustomLimit, 5000, 700}}},
       false},
      {"a global limit of 0 is none and keeps the user's limits",
       R"([{"id":"C:\\Games\\game.exe","policy":"CustomLimit","dl_limit":9000,"ul_limit":700}])",
       0,
       {{game, {ShapingPolicy::CustomLimit, 9000, 700}}},
       false},
  };
  for (const Case& test : cases) {
    store_rules(test.json);
    // The limit has to be stored before `make()`, since the cap is applied while the rules load:
    // 9000 above a global 5000 becomes 5000, and 700 with no global upload limit stays.
    storage.traffic_shaper.downstream_limit.set_value(test.stored_download_limit);
    const std::size_t warnings_before =
        log.writer->count(LogLevel::Warning, "[TrafficShaper] Invalid rules data");
    auto shaper = make();
    const auto rules = shaper->rules();
    EXPECT_EQ(rules.size(), test.expected.size()) << test.name;
    for (const auto& [id, rule] : test.expected) {
      // Fatal, because `at()` on the next line would throw for an id that is not there.
      ASSERT_TRUE(rules.count(id)) << test.name;
      EXPECT_EQ(rules.at(id).rule, rule) << test.name;
    }
    EXPECT_EQ(log.writer->count(LogLevel::Warning, "[TrafficShaper] Invalid rules data"),
              warnings_before + (test.warns ? 1 : 0))
        << test.name;
  }
}

TEST_F(TrafficShaperTest, RulesAreCheckedSavedAndCleared) {
  auto shaper = make();
  // `set_rule` checks against the global limit in force at the time of the call, so the limit is
  // set first. 6000 is over 5000 and is refused; 4000 passes.
  shaper->set_download_limit(5000);
  const ShapingRule tooFast{ShapingPolicy::CustomLimit, 6000, 0};
  EXPECT_FALSE(shaper->set_rule("a.exe", tooFast, {}));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error,
      "[TrafficShaper] Bad rule <policy=CustomLimit, dl=6000, ul=0> for a.exe: rule rate exceeds "
      "global rate"));
  // No global upload limit: any upload limit of the user is kept.
  EXPECT_TRUE(shaper->set_rule("a.exe", {ShapingPolicy::CustomLimit, 4000, 90000}, "A"));
  EXPECT_TRUE(shaper->set_rule("b.exe", {ShapingPolicy::PrimaryPrio, 0, 0}, "B"));
  ASSERT_EQ(saved_rules().size(), 2);
  // The default rule means "no rule": setting it removes the stored entry, so the array shrinks
  // from two to one instead of holding a rule without effect.
  EXPECT_TRUE(shaper->set_rule("b.exe", {}, "B"));
  const QJsonArray saved = saved_rules();
  ASSERT_EQ(saved.size(), 1);
  const QJsonObject a = saved[0].toObject();
  EXPECT_EQ(a["id"].toString(), "a.exe");
  EXPECT_EQ(a["policy"].toString(), "CustomLimit");
  EXPECT_EQ(a["label"].toString(), "A");
  EXPECT_EQ(a["dl_limit"].toInteger(), 4000);
  EXPECT_EQ(a["ul_limit"].toInteger(), 90000);

  shaper->clear_rules();
  // Clearing stores empty text, not an empty JSON array. The fresh shaper on the next line shows
  // that the rules are gone from storage and not just from memory.
  EXPECT_EQ(storage.traffic_shaper.rules.value(), "");
  EXPECT_TRUE(make()->rules().empty());
}

TEST_F(TrafficShaperTest, LimitsReadBackUnchangedAfterARestart) {
  {
    // The inner block destroys this shaper before the next one is made, so the values can only
    // come back through storage. 5,000,000 * 1024 = 5,120,000,000 does not fit in 32 bits, so this
    // number would come back changed from a conversion that multiplied in 32 bits.
    auto shaper = make();
    shaper->set_download_limit(5'000'000);
    shaper->set_upload_limit(777);
    shaper->set_only_on_slow(true);
  }
  auto restarted = make();
  EXPECT_EQ(restarted->download_limit(), 5'000'000u);
  EXPECT_EQ(restarted->upload_limit(), 777u);
  EXPECT_TRUE(restarted->is_only_on_slow());
  // Setting the limit that is already in force logs nothing, and neither does loading it: the one
  // message counted below is from the first shaper.
  restarted->set_download_limit(5'000'000);
  EXPECT_EQ(
      log.writer->count(LogLevel::Debug, "[TrafficShaper] Download speed limit: 5000000 kbps"), 1u);
}

// --- process classes ----------------------------------------------------------------------------

TEST_F(TrafficShaperTest, ProcessesAreGroupedUnderTheirGameOrLauncher) {
  // The walk goes up from a process through its parents until it meets a boundary: the shell, a
  // launcher or a parent that is not running. The last process below the boundary names the class.
  // For 21 the parents are 20 and then the shell 10, so the class is that of 20.
  auto& env = environment;
  env.shell = 10;
  env.add(10, 1, "C:\\Windows\\explorer.exe");
  env.add(20, 10, "C:\\Games\\game.exe");
  env.add(21, 20, "C:\\Games\\tool.exe");
  env.add(30, 1, "C:\\Program Files\\Steam\\steam.exe");
  env.add(31, 30, "C:\\Steam\\apps\\other.exe");
  env.add(40, 999, "C:\\Orphans\\lost.exe");
  env.add(50, 0, "C:\\windows\\notepad.exe");
  env.add(60, 0, "");
  // Six ancestors, all running, no boundary.
  for (std::uint32_t pid = 71; pid <= 77; ++pid) {
    // 71 hangs from process 1 and each later one from its predecessor, so 77 has 76 down to 71
    // above it, one more than the five levels the walk covers. It then stands for itself instead
    // of joining some ancestor half-way.
    env.add(pid, pid == 71 ? 1 : pid - 1, QStringLiteral("C:\\Chain\\p%1.exe").arg(pid));
  }
  // Process 1 has to be listed: with it missing, every process whose parent is 1 would be an
  // orphan, and the chain above would end at a parent that is not running.
  env.add(1, 0, "C:\\Init\\init.exe");
  // A kernel thread has no image: none is asked for, whatever the environment would say.
  env.add(80, 2, "C:\\Games\\worker.exe");
  // The path given above is an ordinary one under Games, so only this flag can put the process
  // into "@winapp".
  env.processes[80].kernelThread = true;
  auto shaper = make();
  // `class_pid` is the process that names the class, which need not be the one asked about: 21
  // gives 20. Process 4 is not in the list at all and still gets a class, the system one.
  struct Case {
    std::uint32_t pid;
    QString class_id;
    std::uint32_t class_pid;
  };
  const std::vector<Case> cases{
      {21, "C:\\Games\\game.exe", 20},         // shell -> game -> tool
      {20, "C:\\Games\\game.exe", 20},         // the game itself
      {31, "C:\\Steam\\apps\\other.exe", 31},  // a launcher is a boundary
      {40, "C:\\Orphans\\lost.exe", 40},       // parent not running
      {10, "@winapp", 10},                     // system folder
      {50, "C:\\windows\\notepad.exe", 50},    // letter case differs: not a system path
      {60, "@winapp", 60},                     // no image path
      {4, "@winapp", 4},
      {77, "C:\\Chain\\p77.exe", 77},  // no boundary within five levels
      {80, "@winapp", 80},             // a kernel thread
  };
  for (const Case& test : cases) {
    // Works on the list passed in, so neither the cache nor a new listing of the processes has a
    // part in the result.
    const auto result = shaper->compute_class_id(test.pid, env.processes);
    EXPECT_EQ(result.class_id, test.class_id) << test.pid;
    EXPECT_EQ(result.class_pid, test.class_pid) << test.pid;
  }
}

TEST_F(TrafficShaperTest, ClassesOfProcessesAreCached) {
  environment.add(20, 1, "C:\\Games\\game.exe");
  auto shaper = make();
  EXPECT_EQ(shaper->class_id_for_pid(20).class_id, "C:\\Games\\game.exe");
  EXPECT_EQ(shaper->class_id_for_pid(20).class_id, "C:\\Games\\game.exe");
  // Two equal answers alone would not show a cache, so the test counts how often the environment
  // was asked for its processes.
  EXPECT_EQ(environment.listings, 1) << "the second look-up is a cache hit";
}

TEST_F(TrafficShaperTest, TheFlowsOfProcessesWithARuleAreNeededWhileShapingIsOn) {
  environment.shell = 10;
  environment.add(10, 1, "C:\\Windows\\explorer.exe");
  environment.add(20, 10, "C:\\Games\\game.exe");
  environment.add(21, 20, "C:\\Games\\tool.exe");
  environment.add(30, 10, "C:\\Tools\\chat.exe");
  environment.add(1, 0, "C:\\Init\\init.exe");
  auto shaper = make();
  // The limits come before the rules because a rule above a global limit is refused. Both limits
  // of the game's rule, 5000 and 1000, fit under 10000.
  shaper->set_upload_limit(10000);
  shaper->set_download_limit(10000);
  ASSERT_TRUE(
      shaper->set_rule("C:\\Games\\game.exe", {ShapingPolicy::CustomLimit, 5000, 1000}, "game"));
  // No process of this program is running: the names below come from the rules, not from the
  // process list. Its path uses slashes and the other backslashes, and the file name is cut out of
  // both.
  ASSERT_TRUE(
      shaper->set_rule("/opt/Arena/Arena.bin", {ShapingPolicy::PrimaryPrio, 0, 0}, "arena"));
  EXPECT_FALSE(shaper->needs_flows_of(20, "C:\\Games\\game.exe")) << "shaping is off";
  EXPECT_TRUE(shaper->executable_names_with_rules().empty()) << "shaping is off";
  ASSERT_TRUE(shaper->set_enabled(true));
  // Their sockets are to be steered from their birth too: the programs' file names.
  std::vector<std::string> names = shaper->executable_names_with_rules();
  // Sorted before comparing, so the test does not depend on the order in which the shaper returns
  // the names.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Arena.bin", "game.exe"}));
  struct Case {
    std::uint32_t pid;
    const char* path;
    bool needed;
  };
  const Case cases[] = {
      {20, "C:\\Games\\game.exe", true},   // the game itself
      {21, "C:\\Games\\tool.exe", true},   // a process it started, in its class
      {30, "C:\\Tools\\chat.exe", false},  // no rule
      {10, "C:\\Windows\\explorer.exe", false},
  };
  // The decision goes by class, not by path: tool.exe has no rule of its own but was started by
  // game.exe, so its class id is the one the rule is stored under.
  for (const Case& test : cases) {
    EXPECT_EQ(shaper->needs_flows_of(test.pid, test.path), test.needed) << test.path;
  }
  shaper->clear_rules();
  EXPECT_FALSE(shaper->needs_flows_of(20, "C:\\Games\\game.exe")) << "no rule left";
  EXPECT_TRUE(shaper->executable_names_with_rules().empty()) << "no rule left";
}

// --- endpoints and the flow-control tree -------------------------------------------------------

TEST_F(TrafficShaperTest, EndpointsBindToOneClassPerApplication) {
  environment.add(20, 1, "C:\\Games\\game.exe");
  auto shaper = make();
  // An endpoint can be bound without flow controls, but assigning it needs a tree, so the
  // assignment below returns false until `reinit_flow_controls` has succeeded.
  auto first = shaper->bind_endpoint(1, true, 20);
  ASSERT_TRUE(first);
  EXPECT_FALSE(shaper->assign_endpoint(1, true, first, true, false, nullptr))
      << "no flow controls yet";
  // A second bind of a bound endpoint returns no class and leaves the first binding in place, even
  // when both name the same class.
  EXPECT_FALSE(shaper->bind_endpoint(1, true, 20));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error,
      "[TrafficShaper] TCP Endpoint 1 (PID=20) already bound - prev=C:\\Games\\game.exe - "
      "now=C:\\Games\\game.exe"));
  // An endpoint is known by its id together with its protocol, so TCP 1 and UDP 1 are two
  // endpoints that share the class of their program.
  EXPECT_EQ(shaper->bind_endpoint(1, false, 20), first) << "a UDP socket of the same id";
  shaper->unbind_endpoint(1, true);
  EXPECT_EQ(shaper->find_class("C:\\Games\\game.exe"), first);
  // The last bound endpoint takes the class with it. `first` still holds a pointer to the class
  // here, so the look-up goes by bound endpoints and not by who else keeps the object alive.
  shaper->unbind_endpoint(1, false);
  EXPECT_FALSE(shaper->find_class("C:\\Games\\game.exe"));
}

TEST_F(TrafficShaperTest, TheTreeAndTheClassFlowControlsFollowTheRules) {
  environment.add(20, 1, "C:\\Games\\game.exe");
  auto shaper = shaping(10000, 10000);
  auto shaping_class = connect(*shaper, 1, 20);
  const std::uint32_t first = shaping_class->class_handle.load();
  ASSERT_NE(first, 0u);
  EXPECT_EQ(controls.handle_of(true, 1), first);
  EXPECT_EQ(controls.flow_control_count(), 4u) << "global, primary, secondary and the class";

  const QString id = "C:\\Games\\game.exe";
  // CustomLimit stays in the secondary queue, where the default rule already had the class, so the
  // same flow control only gets new limits: 5000 kbps * 1000 / 8 = 625000 bytes per second.
  ASSERT_TRUE(shaper->set_rule(id, {ShapingPolicy::CustomLimit, 5000, 0}, {}));
  EXPECT_EQ(shaping_class->class_handle.load(), first) << "the same secondary queue";
  EXPECT_EQ(controls.limits_of(first).inbound, 625'000u);

  // The primary priority needs another parent queue, so the class gets a new flow control, the
  // endpoint is moved to it and the old one is deleted. The count therefore stays at four, and the
  // old handle reads as having no limit.
  ASSERT_TRUE(shaper->set_rule(id, {ShapingPolicy::PrimaryPrio, 0, 0}, {}));
  const std::uint32_t primary = shaping_class->class_handle.load();
  EXPECT_NE(primary, first);
  EXPECT_EQ(controls.handle_of(true, 1), primary) << "the endpoint moved along";
  EXPECT_EQ(controls.limits_of(first).inbound, 0u);
  EXPECT_EQ(controls.flow_control_count(), 4u) << "the old one is gone";
  const std::uint32_t primaryQueue = controls.parent_of(primary);
  EXPECT_NE(primaryQueue, 0u);

  // A blocked class hangs under no queue, so it has no part in the shared rate of the tree.
  ASSERT_TRUE(shaper->set_rule(id, {ShapingPolicy::Block, 0, 0}, {}));
  EXPECT_EQ(controls.parent_of(shaping_class->class_handle.load()), 0u) << "no queue";

  // Shaping off detaches and deletes the class flow controls; on again recreates them.
  EXPECT_FALSE(shaper->set_enabled(false));
  EXPECT_EQ(controls.handle_of(true, 1), 0u);
  EXPECT_EQ(shaping_class->class_handle.load(), 0u);
  EXPECT_TRUE(shaper->set_enabled(true));
  // Checked only for being non-zero: the class flow control is made anew, so its handle may differ
  // from the one before.
  EXPECT_NE(controls.handle_of(true, 1), 0u);
}

// Switched off, nothing of the shaping stays in force: the global flow control runs unlimited,
// and a rule changed, the priorities reset or a limit changed while off attach no endpoint to a
// flow control. Switched on, the endpoints come back under the rules and limits of that moment.
TEST_F(TrafficShaperTest, SwitchedOffNothingStaysLimited) {
  environment.add(20, 1, "C:\\Games\\game.exe");
  const QString id = "C:\\Games\\game.exe";
  auto shaper = shaping(10000, 8000);
  ASSERT_TRUE(shaper->set_rule(id, {ShapingPolicy::CustomLimit, 5000, 4000}, {}));
  auto shaping_class = connect(*shaper, 1, 20);
  const std::uint32_t classHandle = shaping_class->class_handle.load();
  // A class with a custom limit sits under the secondary queue, that one under the primary, and
  // that one under the global flow control. Three steps up therefore reach the root, which has no
  // parent itself. Its 1250000 is 10000 kbps * 1000 / 8.
  const std::uint32_t global =
      controls.parent_of(controls.parent_of(controls.parent_of(classHandle)));
  ASSERT_NE(global, 0u);
  ASSERT_EQ(controls.parent_of(global), 0u);
  EXPECT_EQ(controls.limits_of(global).inbound, 1'250'000u);

  EXPECT_FALSE(shaper->set_enabled(false));
  EXPECT_EQ(controls.limits_of(global).inbound, 0u);
  EXPECT_EQ(controls.limits_of(global).outbound, 0u);
  EXPECT_EQ(controls.handle_of(true, 1), 0u);

  // The changes run one after another on the same shaper, and what they leave is what the end of
  // the test expects: the reset comes after both rules, so the default rule remains, and the last
  // change leaves a download limit of 6000.
  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  for (const Change& change : std::vector<Change>{
           {"a rule",
            [&] {
              EXPECT_TRUE(shaper->set_rule(id, {ShapingPolicy::PrimaryPrio, 0, 0}, {}));
            }},
           {"a limited rule",
            [&] {
              EXPECT_TRUE(shaper->set_rule(id, {ShapingPolicy::CustomLimit, 3000, 0}, {}));
            }},
           {"the priorities reset", [&] { shaper->clear_rules(); }},
           {"a global limit", [&] { shaper->set_download_limit(6000); }},
       }) {
    SCOPED_TRACE(change.name);
    change.apply();
    EXPECT_EQ(controls.handle_of(true, 1), 0u);
    EXPECT_EQ(shaping_class->class_handle.load(), 0u);
    // Three are global, primary and secondary. The tree stays while shaping is off; only the class
    // flow controls go.
    EXPECT_EQ(controls.flow_control_count(), 3u) << "the tree alone";
    EXPECT_EQ(controls.limits_of(global).inbound, 0u);
  }

  // On again: the endpoint is under a flow control of the reset (default) rule, the tree under
  // the limits set while off.
  EXPECT_TRUE(shaper->set_enabled(true));
  const std::uint32_t again = controls.handle_of(true, 1);
  ASSERT_NE(again, 0u);
  EXPECT_EQ(again, shaping_class->class_handle.load());
  EXPECT_EQ(shaping_class->rule(), ShapingRule{});
  EXPECT_EQ(controls.limits_of(again).inbound, 0u);
  // The download limit is the 6000 set while off, 6000 * 1000 / 8 = 750000. The upload limit was
  // not touched, so 8000 gives 1000000.
  EXPECT_EQ(controls.limits_of(global).inbound, 750'000u);
  EXPECT_EQ(controls.limits_of(global).outbound, 1'000'000u);
}

TEST_F(TrafficShaperTest, LimitsApplyOnlyWhileShapingIsActive) {
  environment.add(20, 1, "C:\\Games\\game.exe");
  // A single global limit is enough to make shaping active: here only the download is limited.
  auto shaper = shaping(10000, 0);
  const QString id = "C:\\Games\\game.exe";
  ASSERT_TRUE(shaper->set_rule(id, {ShapingPolicy::CustomLimit, 5000, 0}, {}));
  auto shaping_class = connect(*shaper, 1, 20);
  EXPECT_EQ(controls.limits_of(shaping_class->class_handle.load()).inbound, 625'000u);
  // With both global limits at 0 shaping is no longer active, although it is still switched on.
  // The custom limit of the class is lifted with it, while its rule stays.
  shaper->set_download_limit(0);
  EXPECT_FALSE(shaper->is_shaping_active());
  EXPECT_EQ(controls.limits_of(shaping_class->class_handle.load()).inbound, 0u);
}

TEST_F(TrafficShaperTest, AFailedTreeLeavesNothingBehind) {
  auto shaper = make();
  controls.fail_next(-4, 1);
  // The global one is made, the primary one fails.
  std::uint32_t handle = 0;
  ASSERT_EQ(controls.add_flow_control({}, &handle), -4);
  controls.fail_next(0, 0);
  // Lets the first flow control, the global one, through to the simulation and refuses the second.
  // The shaper then has something already made that it must take back, which a failure on the
  // first call would not show.
  struct Fail : SimFlowControls {
    int add_flow_control(const FlowControlLimits& limits, std::uint32_t* handle) override {
      if (++adds == 2) return -1;
      return SimFlowControls::add_flow_control(limits, handle);
    }
    int adds = 0;
  } failing;
  EXPECT_FALSE(shaper->reinit_flow_controls(failing));
  // Zero means that the global flow control made before the failure was deleted again.
  EXPECT_EQ(failing.flow_control_count(), 0u);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error,
                                   "[TrafficShaper] Cannot init primary flow control (#0): FAIL"));
  environment.add(20, 1, "C:\\Games\\game.exe");
  // After a failed init the shaper is as it was before any tree: endpoints still bind, but
  // assigning one is refused.
  auto shaping_class = shaper->bind_endpoint(1, true, 20);
  EXPECT_FALSE(shaper->assign_endpoint(1, true, shaping_class, true, false, nullptr));
}

TEST_F(TrafficShaperTest, OneClassHasOneClassFlowControlWhateverTheThreads) {
  environment.add(20, 1, "C:\\Games\\game.exe");
  auto shaper = shaping(10000, 10000);
  // Eight endpoints of one process arrive at once, and any of them may be the first to need the
  // class and its flow control. However they interleave, there must be one of each, or the class
  // limit would be split or multiplied.
  std::vector<std::thread> threads;
  for (std::uint64_t id = 1; id <= 8; ++id) {
    // `id` is captured by value because the loop changes it while the threads run. The rest is
    // captured by reference and outlives them, as they are joined below.
    threads.emplace_back([&, id] {
      auto shaping_class = shaper->bind_endpoint(id, true, 20);
      shaper->assign_endpoint(id, true, shaping_class, true, false, nullptr);
    });
  }
  for (auto& thread : threads) thread.join();
  // Three flow controls of the tree and one for the class; a thread that lost the race and left
  // its own behind would make it five.
  EXPECT_EQ(controls.flow_control_count(), 4u);
  const std::uint32_t handle = shaper->find_class("C:\\Games\\game.exe")->class_handle.load();
  for (std::uint64_t id = 1; id <= 8; ++id) EXPECT_EQ(controls.handle_of(true, id), handle);
}

TEST_F(TrafficShaperTest, IgnoredAndUnshapedEndpointsAreOnlyCounted) {
  environment.add(20, 1, "C:\\Games\\game.exe");
  auto shaper = shaping(10000, 10000);
  auto shaping_class = shaper->bind_endpoint(1, false, 20);
  // An endpoint that is not shaped goes to the monitor flow control of its class, which counts
  // bytes. The 1000 inbound bytes therefore show up as the first number of the pair, the download.
  ASSERT_TRUE(shaper->assign_endpoint(1, false, shaping_class, false, false, nullptr));
  EXPECT_EQ(controls.handle_of(false, 1), shaping_class->monitor_handle.load());
  controls.transmit(false, 1, true, 1000);
  EXPECT_EQ(shaper->class_traffic(shaping_class),
            (std::pair<std::uint64_t, std::uint64_t>{1000, 0}));
  auto other = shaper->bind_endpoint(2, false, 20);
  ASSERT_TRUE(shaper->assign_endpoint(2, false, other, true, false, nullptr));
  // Ignoring takes the endpoint off its flow control altogether. Doing it again still reports
  // success, so a caller need not remember whether it did.
  EXPECT_TRUE(shaper->ignore_endpoint(2, false));
  EXPECT_EQ(controls.handle_of(false, 2), 0u);
  EXPECT_TRUE(shaper->ignore_endpoint(2, false)) << "once only";
}

// A routed game's flows are "optimized by Velquor" while shaping is on, whenever the game was
// routed: before shaping was turned on, while it was on, or before it was turned off and on again.
TEST_F(TrafficShaperTest, ARoutedGameIsOptimizedWhileShapingIsOnWhenEverItWasRouted) {
  // `on_before_routing` is the state of the switch when the endpoint is assigned. In all the cases
  // shaping is on at the end, so what is compared is the path that led there.
  struct Case {
    const char* name;
    bool on_before_routing;
    bool off_and_on_again;
    bool routing_stopped;
    bool optimized;
  };
  const Case cases[] = {
      {"routed before shaping is on", false, false, false, true},
      {"routed while shaping is on", true, false, false, true},
      {"routed, then shaping off and on again", true, true, false, true},
      {"routing stopped before shaping is on", false, false, true, false},
  };
  AppEnvironment app_environment;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppDescriptor descriptor;
    descriptor.id = libvelquor::AppID(7);
    descriptor.name = QStringLiteral("Demo Arena");
    // Declared before the shaper and so destroyed after it: the endpoint is assigned with a plain
    // pointer to this object, which must stay valid while the shaper may use it.
    App game(descriptor, std::make_shared<DatacenterTable>(), AppRules{}, app_environment);
    game.switch_to_static_fs(libvelquor::FinalServerID(1));
    ASSERT_TRUE(game.enable());
    environment.add(40, 1, "/opt/demo-arena/demoarena");
    auto shaper = make();
    shaper->set_download_limit(10000);
    shaper->set_upload_limit(10000);
    ASSERT_TRUE(shaper->reinit_flow_controls(controls));
    // The switch is stored: each case sets it as it begins.
    ASSERT_EQ(shaper->set_enabled(c.on_before_routing), c.on_before_routing);
    // The game's datagrams go through the routes: proxified, not shaped.
    auto shaping_class = shaper->bind_endpoint(1, false, 40);
    ASSERT_TRUE(shaping_class);
    ASSERT_TRUE(shaper->assign_endpoint(1, false, shaping_class, false, true, &game));
    if (c.off_and_on_again) EXPECT_FALSE(shaper->set_enabled(false));
    if (c.routing_stopped) game.disable();
    // When shaping was off at the assignment, the mark can only come from this call, which has to
    // look at the endpoints already there. A game whose routing was stopped just before must not
    // get it.
    if (c.off_and_on_again || !c.on_before_routing) ASSERT_TRUE(shaper->set_enabled(true));
    EXPECT_EQ(shaping_class->is_optimized(), c.optimized);
    EXPECT_EQ(controls.handle_of(false, 1), shaping_class->monitor_handle.load())
        << "counted, never limited";
  }
}

TEST_F(TrafficShaperTest, ARuleTheFlowControlsRefuseIsNotStored) {
  environment.add(20, 1, "C:\\Games\\game.exe");
  auto shaper = shaping(10000, 10000);
  auto shaping_class = connect(*shaper, 1, 20);
  const QString id = "C:\\Games\\game.exe";
  const std::uint32_t handle = shaping_class->class_handle.load();
  // The two rules fail at different places. The custom limit changes the existing flow control,
  // while the primary priority makes a new one that must join another queue. In both cases the
  // class must end on the flow control it had.
  struct Case {
    const char* what;
    ShapingRule rule;
  };
  const Case cases[] = {
      {"a limit the class flow control cannot take", {ShapingPolicy::CustomLimit, 5000, 0}},
      {"a queue the new flow control cannot join", {ShapingPolicy::PrimaryPrio, 0, 0}},
  };
  for (const Case& c : cases) {
    // Only the next call fails, so the calls that undo the change go through. Rule, storage, class
    // and endpoint are then back where they were, and the second case starts from the same state
    // as the first.
    controls.fail_next(-1, 1);
    EXPECT_FALSE(shaper->set_rule(id, c.rule, {})) << c.what;
    EXPECT_FALSE(shaper->find_rule(id)) << c.what;
    EXPECT_TRUE(saved_rules().isEmpty()) << c.what;
    EXPECT_EQ(shaping_class->policy(), ShapingPolicy::SecondaryPrio) << c.what;
    EXPECT_EQ(controls.handle_of(true, 1), handle) << c.what;
    EXPECT_EQ(controls.limits_of(handle).inbound, 0u) << c.what;
  }
  EXPECT_TRUE(shaper->set_rule(id, {ShapingPolicy::CustomLimit, 5000, 0}, {})) << "works again";
}

// --- exceptions ---------------------------------------------------------------------------------

TEST_F(TrafficShaperTest, ListedExecutablesBypassTheLimitsUnlessBlocked) {
  environment.add(20, 1, "C:\\Downloads\\bulk.exe");
  auto shaper = shaping(10000, 10000);
  const QString id = "C:\\Downloads\\bulk.exe";
  ASSERT_TRUE(shaper->set_rule(id, {ShapingPolicy::CustomLimit, 4000, 0}, {}));
  auto shaping_class = connect(*shaper, 1, 20);
  const std::uint32_t limited = shaping_class->class_handle.load();
  ASSERT_EQ(controls.handle_of(true, 1), limited);
  // `charge` gives the time the bytes have to wait. 4000 kbps is 500000 bytes per second, so a
  // million bytes is about two seconds of traffic and some wait is owed.
  EXPECT_GT(controls.charge(true, 1, true, 1'000'000).count(), 0) << "held at 4000 kbps";

  // Listed in the other separator form: the same program.
  ASSERT_TRUE(shaper->add_exception("C:/Downloads/bulk.exe"));
  // Separators are normalized before comparing, so the form with backslashes is the entry just
  // added with slashes and is refused as a duplicate.
  EXPECT_FALSE(shaper->add_exception(id)) << "listed once";
  const std::uint32_t monitor = shaping_class->monitor_handle.load();
  ASSERT_NE(monitor, 0u);
  // The endpoint that was already attached moves at once, without being bound or assigned again.
  // It goes to the monitor flow control, so its traffic is still counted.
  EXPECT_EQ(controls.handle_of(true, 1), monitor);
  EXPECT_EQ(controls.parent_of(monitor), 0u) << "outside the global queue";
  EXPECT_EQ(controls.charge(true, 1, true, 1'000'000).count(), 0) << "unlimited";
  connect(*shaper, 2, 20);
  EXPECT_EQ(controls.handle_of(true, 2), monitor) << "a new flow of the program too";

  // A Block rule still blocks; leaving it returns the flows to the bypass.
  ASSERT_TRUE(shaper->set_rule(id, {ShapingPolicy::Block, 0, 0}, {}));
  EXPECT_EQ(controls.handle_of(true, 1), shaping_class->class_handle.load());
  ASSERT_TRUE(shaper->set_rule(id, {ShapingPolicy::CustomLimit, 4000, 0}, {}));
  EXPECT_EQ(controls.handle_of(true, 1), monitor);

  ASSERT_TRUE(shaper->remove_exception(id));
  EXPECT_FALSE(shaper->remove_exception(id));
  // Both endpoints go back under the rule, including the one that was connected while the program
  // was listed and had never been limited.
  EXPECT_EQ(controls.handle_of(true, 1), shaping_class->class_handle.load());
  EXPECT_EQ(controls.handle_of(true, 2), shaping_class->class_handle.load());
  EXPECT_GT(controls.charge(true, 1, true, 1'000'000).count(), 0) << "limited again";
}

TEST_F(TrafficShaperTest, ExceptionsAreStoredAndReadBack) {
  {
    auto shaper = make();
    EXPECT_FALSE(shaper->add_exception(""));
    ASSERT_TRUE(shaper->add_exception("C:\\Apps\\one.exe"));
    ASSERT_TRUE(shaper->add_exception("C:\\Apps\\two.exe"));
  }
  // The entries keep the order in which they were added and are stored with forward slashes,
  // whatever form was given.
  EXPECT_EQ(make()->exceptions(), (QStringList{"C:/Apps/one.exe", "C:/Apps/two.exe"}));
  // Clears through one shaper and reads through another, so the list must have been cleared in
  // storage.
  make()->clear_exceptions();
  EXPECT_TRUE(make()->exceptions().isEmpty());

  struct Stored {
    const char* text;
    QStringList read;
    bool warned;
  };
  // In an array the bad entries are dropped without a warning: of five, the number, the empty path
  // and the duplicate go and two remain. Text that does not parse does warn, unlike for the rules.
  // Empty text is simply an empty list.
  const Stored cases[] = {
      {"[\"C:/a.exe\", 5, \"\", \"C:/a.exe\", \"C:/b.exe\"]", {"C:/a.exe", "C:/b.exe"}, false},
      {"{\"path\": \"C:/a.exe\"}", {}, true},
      {"not json", {}, true},
      {"", {}, false},
  };
  for (const Stored& c : cases) {
    const std::string warning = "[TrafficShaper] Invalid exceptions data";
    const std::size_t before = log.writer->count(LogLevel::Warning, warning);
    storage.traffic_shaper.exceptions.set_value(c.text);
    // Reading has to come before the next check, since making this shaper is what logs the
    // warning.
    EXPECT_EQ(make()->exceptions(), c.read) << c.text;
    EXPECT_EQ(log.writer->count(LogLevel::Warning, warning) > before, c.warned) << c.text;
  }
}

// --- switches, limits and temporary shaping -----------------------------------------------------

TEST_F(TrafficShaperTest, SwitchingOnIsRefusedForTheLegacyDriverAndDrWeb) {
  auto shaper = make();
  // The checks are made at the moment of switching on, against what the environment says then, so
  // the test can change the driver and the other condition on one live shaper.
  environment.driver = ShaperDriver::packet_filter;
  EXPECT_FALSE(shaper->set_enabled(true));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Debug,
      "[TrafficShaper] Not available with packet capture: it shapes what process routing carries"));
  environment.driver = ShaperDriver::flow_filter;
  environment.drweb = true;
  EXPECT_FALSE(shaper->set_enabled(true));
  EXPECT_FALSE(shaper->is_enabled());
  // A refused switch leaves the stored value off too, so the next start does not try to turn
  // shaping on.
  EXPECT_FALSE(storage.traffic_shaper.is_enabled.value());
  environment.drweb = false;
  EXPECT_TRUE(shaper->set_enabled(true));
  environment.drweb = true;
  EXPECT_FALSE(shaper->set_enabled(false)) << "switching off is never refused";
  // The false returned above is also what a refusal looks like, so the state itself is checked:
  // shaping was on and is now off.
  EXPECT_FALSE(shaper->is_enabled());
}

TEST_F(TrafficShaperTest, LoweredGlobalLimitsReduceLiveClassesButNotTheirRules) {
  environment.add(20, 1, "C:\\Games\\game.exe");
  auto shaper = shaping(10000, 10000);
  const QString id = "C:\\Games\\game.exe";
  ASSERT_TRUE(shaper->set_rule(id, {ShapingPolicy::CustomLimit, 6000, 0}, {}));
  auto shaping_class = connect(*shaper, 1, 20);
  // Created before the limit changes, because a spy records only what is emitted while it exists.
  QSignalSpy reduced(shaper.get(), &TrafficShaper::class_rate_reduced);
  shaper->set_download_limit(4000);
  ASSERT_EQ(reduced.count(), 1);
  // The second argument of the signal is the rule now in force. The rule asked for 6000 and the
  // global limit is now 4000, so the smaller one applies.
  EXPECT_EQ(reduced.at(0).at(1).value<ShapingRule>(),
            (ShapingRule{ShapingPolicy::CustomLimit, 4000, 0}));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[TrafficShaper] Rate of class C:\\Games\\game.exe reduced: "
                                   "<policy=CustomLimit, dl=4000, ul=0>"));
  // The class and the stored rule part here: the live class runs at 4000, and the user's 6000 is
  // kept as it was entered.
  EXPECT_EQ(shaping_class->rule().download_limit, 4000u);
  EXPECT_EQ(shaper->find_rule(id)->rule.download_limit, 6000u) << "the stored rule stays";
}

TEST_F(TrafficShaperTest, PingSpikesShapeForAWhileAfterTheLatest) {
  environment.add(20, 1, "C:\\Games\\game.exe");
  auto shaper = shaping(10000, 10000, 400ms);
  // In this mode the limits apply only during a ping spike, so the connected class starts
  // unlimited in spite of its rule and the global limits.
  shaper->set_only_on_slow(true);
  const QString id = "C:\\Games\\game.exe";
  ASSERT_TRUE(shaper->set_rule(id, {ShapingPolicy::CustomLimit, 5000, 0}, {}));
  auto shaping_class = connect(*shaper, 1, 20);
  // Loads the handle anew on each call, since a change of the shaping may give the class another
  // flow control.
  const auto class_limit = [&] {
    return controls.limits_of(shaping_class->class_handle.load()).inbound;
  };
  EXPECT_EQ(class_limit(), 0u) << "no spike yet";
  QSignalSpy spikes(shaper.get(), &TrafficShaper::hasPingSpikesChanged);
  shaper->enable_temporarily();
  EXPECT_EQ(class_limit(), 625'000u) << "within the same call";
  EXPECT_TRUE(shaper->hasPingSpikes());
  std::this_thread::sleep_for(200ms);
  // Falls within the 400 ms of the first call, so the spike is still going on and no second signal
  // is emitted: the count stays at one.
  shaper->enable_temporarily();
  EXPECT_EQ(spikes.count(), 1);
  // The expiry runs on the I/O thread.
  ASSERT_TRUE(wait_for([&] { return class_limit() == 0u; }));
  EXPECT_FALSE(shaper->is_temporary());
  // The state changed on another thread, so pending events are run before the spy is counted. The
  // second signal carries false, the end of the spike.
  drain_events();
  ASSERT_EQ(spikes.count(), 2);
  EXPECT_FALSE(spikes.at(1).at(0).toBool());
}

TEST_F(TrafficShaperTest, ASpikeWithoutSmartModeOnlyMarksTheSpike) {
  auto shaper = shaping(10000, 10000, 100ms);
  // The smart mode is off, so the limits are in force anyway and there is nothing to turn on for a
  // while. The spike is still reported and still runs out, here after 100 ms.
  shaper->enable_temporarily();
  EXPECT_TRUE(shaper->hasPingSpikes());
  EXPECT_FALSE(shaper->is_temporary());
  ASSERT_TRUE(wait_for([&] { return !shaper->hasPingSpikes(); }));
}

// --- measured on traffic ------------------------------------------------------------------------

// Carries `chunk`-byte pieces of an endpoint until `stop`; the bytes carried.
std::uint64_t carry(SimFlowControls& controls, std::uint64_t endpoint, std::size_t chunk,
                    std::chrono::milliseconds duration) {
  // `transmit` waits as long as the limits demand, and the time is looked at only between pieces.
  // The last piece can therefore end after the deadline, which is why callers divide by the time
  // measured and not by `duration`.
  const auto end = std::chrono::steady_clock::now() + duration;
  std::uint64_t bytes = 0;
  while (std::chrono::steady_clock::now() < end) {
    controls.transmit(true, endpoint, true, chunk);
    bytes += chunk;
  }
  return bytes;
}

TEST_F(TrafficShaperTest, ABulkDownloadRunsAtItsClassRateWhileTheGameKeepsItsLatency) {
  environment.add(20, 1, "C:\\Downloads\\bulk.exe");
  environment.add(30, 1, "C:\\Games\\game.exe");
  // The global limit is far above the class limit of 4000, so the rate measured is that of the
  // class.
  auto shaper = shaping(100000, 100000);
  ASSERT_TRUE(
      shaper->set_rule("C:\\Downloads\\bulk.exe", {ShapingPolicy::CustomLimit, 4000, 0}, {}));
  ASSERT_TRUE(shaper->set_rule("C:\\Games\\game.exe", {ShapingPolicy::PrimaryPrio, 0, 0}, {}));
  connect(*shaper, 1, 20);
  connect(*shaper, 2, 30);

  // `bulk_bytes` is a plain number: the thread writes it and this one reads it only after the
  // join. The flag is read while the thread runs and so has to be atomic.
  std::atomic<bool> bulk_done{false};
  std::uint64_t bulk_bytes = 0;
  const auto started = std::chrono::steady_clock::now();
  std::thread bulk([&] {
    // At 500000 bytes per second a piece of 16384 bytes takes about 33 ms, so 1500 ms hold some 45
    // pieces and one more or less hardly moves the rate.
    bulk_bytes = carry(controls, 1, 16 * 1024, 1500ms);
    bulk_done = true;
  });
  std::vector<double> latencies;
  while (!bulk_done) {
    const auto before = std::chrono::steady_clock::now();
    controls.transmit(true, 2, true, 200);
    latencies.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before)
            .count());
    std::this_thread::sleep_for(10ms);
  }
  bulk.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const double rate = static_cast<double>(bulk_bytes) / seconds;
  // 4000 kbps = 500,000 bytes per second; a bucket's burst at the start is small beside it.
  EXPECT_LT(rate, 500'000 * 1.10) << rate;
  EXPECT_GT(rate, 500'000 * 0.70) << rate;
  std::sort(latencies.begin(), latencies.end());
  ASSERT_FALSE(latencies.empty());
  // The median, so that a few packets delayed by the scheduler do not fail the test. Packets
  // waiting behind the bulk pieces would be delayed by tens of milliseconds.
  EXPECT_LT(latencies[latencies.size() / 2], 5.0) << "the game's packets do not wait";

  // The rule changes: the next second runs at the new rate.
  ASSERT_TRUE(
      shaper->set_rule("C:\\Downloads\\bulk.exe", {ShapingPolicy::CustomLimit, 8000, 0}, {}));
  const auto again = std::chrono::steady_clock::now();
  const std::uint64_t more = carry(controls, 1, 16 * 1024, 1000ms);
  const double faster =
      static_cast<double>(more) /
      std::chrono::duration<double>(std::chrono::steady_clock::now() - again).count();
  // The new limit is 1000000 bytes per second, twice the old. Half again the measured rate is out
  // of reach unless the new rule took effect.
  EXPECT_GT(faster, rate * 1.5) << faster;
  EXPECT_LT(faster, 1'000'000 * 1.10) << faster;
  const auto traffic = shaper->class_traffic(shaper->find_class("C:\\Downloads\\bulk.exe"));
  // Exact, not approximate: every byte carried is counted once, and changing the limit of the
  // class does not reset its counters.
  EXPECT_EQ(traffic.first, bulk_bytes + more);
}

// The processes' own traffic through the simulated host: a download over a real TCP connection
// and a game's UDP round trips, each bound to its class as the flow-filter path binds them.
TEST_F(TrafficShaperTest, TheHostsTcpDownloadRunsAtItsClassRateBesideTheGamesRoundTrips) {
  namespace asio = boost::asio;
  environment.add(20, 1, "C:\\Downloads\\bulk.exe");
  environment.add(30, 1, "C:\\Games\\game.exe");
  // Takes the place of the fixture's `controls`, so `shaping()` cannot be used here. It is
  // declared before the shaper, which holds on to it, and so outlives it.
  SimFlowDivert host;
  auto shaper = make();
  shaper->set_download_limit(100000);
  shaper->set_upload_limit(100000);
  ASSERT_TRUE(shaper->reinit_flow_controls(host));
  ASSERT_TRUE(shaper->set_enabled(true));
  ASSERT_TRUE(
      shaper->set_rule("C:\\Downloads\\bulk.exe", {ShapingPolicy::CustomLimit, 4000, 0}, {}));
  ASSERT_TRUE(shaper->set_rule("C:\\Games\\game.exe", {ShapingPolicy::PrimaryPrio, 0, 0}, {}));

  asio::io_context context;
  // Port 0 lets the system choose a free port on the loopback, and the test asks for it through
  // `local_endpoint()`.
  asio::ip::tcp::acceptor server(context, {asio::ip::address_v4::loopback(), 0});
  asio::ip::tcp::socket download(context);
  const auto made = host.connect_tcp(20, download, server.local_endpoint());
  ASSERT_FALSE(made.error) << made.error.message();
  // One thread can connect first and accept afterwards, because the system completes the
  // connection in the listening queue.
  asio::ip::tcp::socket served = server.accept();
  // Bound and assigned before any data is sent, so the whole download is charged to the class.
  connect(*shaper, made.id, 20);

  asio::ip::udp::socket echo(context, {asio::ip::address_v4::loopback(), 0});
  const FlowEndpointId game = host.open_udp(30);
  connect(*shaper, game, 30, false);

  std::atomic<bool> stop{false};
  // From here until the joins only non-fatal checks are used. ASSERT would return from the test
  // with threads still joinable, and destroying such a std::thread ends the program.
  std::thread sender([&] {
    const std::vector<std::uint8_t> block(64 * 1024, 0x42);
    boost::system::error_code error;
    while (!stop && !error) asio::write(served, asio::buffer(block), error);
  });
  // The receive blocks, so setting `stop` is not enough to end this thread; a datagram has to wake
  // it. The pings are 32 bytes long and cannot be taken for the four-byte "stop".
  std::thread echoer([&] {
    std::array<std::uint8_t, 64> buffer{};
    asio::ip::udp::endpoint from;
    boost::system::error_code error;
    while (!stop) {
      const std::size_t n = echo.receive_from(asio::buffer(buffer), from, 0, error);
      if (error) break;
      if (n == 4 && std::equal(buffer.begin(), buffer.begin() + 4, "stop")) break;
      echo.send_to(asio::buffer(buffer.data(), n), from, 0, error);
    }
  });
  // Reads the download for `duration`; its bytes per second.
  const auto read_for = [&](std::chrono::milliseconds duration) {
    std::vector<std::uint8_t> buffer(64 * 1024);
    const auto started = std::chrono::steady_clock::now();
    std::uint64_t bytes = 0;
    boost::system::error_code error;
    // The limit is felt on the receiving side: `receive_tcp` takes the data for the class of the
    // connection. When it slows down, the socket buffers fill and the sender's write blocks.
    while (std::chrono::steady_clock::now() - started < duration && !error) {
      bytes += host.receive_tcp(made.id, download, buffer, error);
    }
    EXPECT_FALSE(error) << error.message();
    return static_cast<double>(bytes) /
           std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  };

  std::atomic<bool> reading{true};
  double rate = 0;
  std::thread reader([&] {
    rate = read_for(1500ms);
    reading = false;
  });
  std::vector<double> round_trips;
  const std::vector<std::uint8_t> ping(32, 0x01);
  while (reading) {
    const auto before = std::chrono::steady_clock::now();
    host.send_udp(game, echo.local_endpoint(), ping);
    // Bounded by 5 s, so a lost datagram fails the test instead of hanging it. The loop is left
    // with `break`, and the threads are still joined below.
    if (!host.receive_udp(game, 5s)) {
      ADD_FAILURE() << "a round trip was lost";
      break;
    }
    round_trips.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before)
            .count());
    std::this_thread::sleep_for(10ms);
  }
  // `rate` is written by the reader without a lock, so it may be read only after this join.
  reader.join();
  // 4000 kbps = 500,000 bytes per second.
  EXPECT_LT(rate, 500'000 * 1.10) << rate;
  EXPECT_GT(rate, 500'000 * 0.70) << rate;
  // Not fatal, for the sake of the running threads, so the median below needs its own check for an
  // empty list.
  EXPECT_FALSE(round_trips.empty());
  std::sort(round_trips.begin(), round_trips.end());
  // A 64 KiB read of the download owes its class 130 ms; the game's datagrams owe nothing.
  if (!round_trips.empty()) {
    // 65536 bytes at 500000 per second are about 131 ms. A datagram that had to wait behind such a
    // read would be far over 25 ms, while a round trip on the loopback stays well under it.
    EXPECT_LT(round_trips[round_trips.size() / 2], 25.0) << "the game's datagrams do not wait";
  }

  // The rule changes: the connection follows it at once.
  EXPECT_TRUE(
      shaper->set_rule("C:\\Downloads\\bulk.exe", {ShapingPolicy::CustomLimit, 8000, 0}, {}));
  const double faster = read_for(1000ms);
  EXPECT_GT(faster, rate * 1.5) << faster;
  EXPECT_LT(faster, 1'000'000 * 1.10) << faster;

  // The flag comes first so that neither thread goes on after being woken. Closing the download
  // makes a blocked write fail, which ends the sender, and the datagram that the echo socket sends
  // to itself ends the echoer. A join before these steps could wait for ever.
  stop = true;
  boost::system::error_code ignored;
  download.close(ignored);
  echo.send_to(asio::buffer(std::string("stop")), echo.local_endpoint(), 0, ignored);
  sender.join();
  echoer.join();
  host.close_udp(game);
}

}  // namespace
