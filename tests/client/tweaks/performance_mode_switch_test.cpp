// The switch of every tweak to one performance mode: over a controller of switches whose writes
// the test refuses or holds, and over the performance-boost controller on a simulated hive whose
// refusal reaches the switch through the controller's own error dialog.
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "client/platform/memory_config_hive.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"
#include "client/system/registry_key.h"
#include "client/tweaks/performance_mode_switch.h"
#include "tests/client/support/event_loop.h"

namespace {

// Switches that take or refuse their writes as the test says; a held one waits until let go.
// Writes come on workers (asyncSetProperty); refusals are told as the real controller tells them,
// on its own thread before the write's end.
class ModeSwitchTweaks : public AsyncController {
  Q_OBJECT
  Q_PROPERTY(bool booster READ booster WRITE setBooster RESET resetBooster NOTIFY changed)
  Q_PROPERTY(bool counters READ counters WRITE setCounters RESET resetCounters NOTIFY changed)
  Q_PROPERTY(bool adapter READ adapter WRITE setAdapter RESET resetAdapter NOTIFY changed)
  Q_PROPERTY(bool search READ search WRITE setSearch RESET resetSearch NOTIFY changed)
  Q_PROPERTY(bool quickKeys READ quickKeys WRITE setQuickKeys RESET resetQuickKeys NOTIFY changed)

 public:
  // The getters, setters and resets share get and write below, told apart by the key, which has to
  // match the property's name.
  bool booster() { return get("booster"); }
  bool counters() { return get("counters"); }
  bool adapter() { return get("adapter"); }
  bool search() { return get("search"); }
  bool quickKeys() { return get("quickKeys"); }
  void setBooster(bool v) { write("booster", v); }
  void setCounters(bool v) { write("counters", v); }
  void setAdapter(bool v) { write("adapter", v); }
  void setSearch(bool v) { write("search", v); }
  void setQuickKeys(bool v) { write("quickKeys", v); }
  // A reset is a write of false, so it is recorded, held or refused like one made through the
  // setter.
  void resetBooster() { write("booster", false); }
  void resetCounters() { write("counters", false); }
  void resetAdapter() { write("adapter", false); }
  void resetSearch() { write("search", false); }
  void resetQuickKeys() { write("quickKeys", false); }

  // Sets the state a test begins with. It bypasses write, so it leaves no entry in the record and
  // cannot be held or refused.
  void put(const std::string& key, bool value) {
    std::lock_guard lock(mutex);
    state[key] = value;
  }
  // A key never set reads as false, because the lookup inserts it. The read can thus change the
  // map and needs the lock.
  bool get(const std::string& key) {
    std::lock_guard lock(mutex);
    return state[key];
  }
  // One key can be held at a time; a second call replaces the first.
  void hold(const std::string& key) {
    std::lock_guard lock(mutex);
    held = key;
  }
  // The key is cleared under the lock and the waiters are woken after it is released, so a woken
  // write can take the lock at once.
  void letGo() {
    {
      std::lock_guard lock(mutex);
      held.clear();
    }
    released.notify_all();
  }
  // Lets the test see that a worker has really arrived at the held write before it checks the
  // state in between.
  int waiting() {
    std::lock_guard lock(mutex);
    return waitingWrites;
  }
  // Returns a copy made under the lock, so the caller can compare it while workers go on writing.
  std::vector<std::string> writes() {
    std::lock_guard lock(mutex);
    return written;
  }

  // Guards the state, the held key, the waiting count and the record, which the test's thread and
  // the workers both use. The refused keys are filled in before a switch starts.
  std::mutex mutex;
  std::map<std::string, bool> state;
  std::set<std::string> refused;
  std::string held;
  int waitingWrites = 0;
  std::condition_variable released;
  std::vector<std::string> written;
  // Used when a refusal is reported, so a test that refuses a key must set it before starting the
  // switch.
  PerformanceModeSwitch* modeSwitch = nullptr;

 signals:
  void changed();

 private:
  // Normally runs on a worker thread. The lock is one that can be released, because the wait below
  // has to give it up; otherwise the test could neither read the state nor let the write go.
  void write(const std::string& key, bool value) {
    std::unique_lock lock(mutex);
    // Recorded before the hold and the refusal, so the list shows attempts, including the refused
    // ones, in the order they were made.
    written.push_back(key + (value ? " on" : " off"));
    if (held == key) {
      ++waitingWrites;
      // A guard against a test that never lets go.
      released.wait_for(lock, std::chrono::seconds(10), [&] { return held != key; });
      --waitingWrites;
    }
    // Checked after the hold, so a write can be both held and then refused.
    if (refused.count(key)) {
      // A headline, an empty line and the cause, the shape of an error dialog's text. The switch
      // is expected to join them into one line that ends with ": the system said no".
      const QString text = QStringLiteral("Failed to switch %1\n\nthe system said no")
                               .arg(QString::fromStdString(key));
      // Queued to this object's thread, since the write itself runs on a worker. It is posted
      // before the write returns, so the reason is already in the queue when the end of the write
      // is reported.
      QMetaObject::invokeMethod(
          this, [this, text] { modeSwitch->noteRefusal("Cannot switch state", text); },
          Qt::QueuedConnection);
      // Leaves the stored state as it was, so reading the property afterwards shows that the
      // switch did not take.
      return;
    }
    state[key] = value;
  }
};

// Describes one tweak in the form the switch takes: its property name, the title to show, and what
// has to restart after a change.
QVariantMap modeEntry(const char* key, bool restartComputer = false, bool restartGame = false) {
  return {{"key", key},
          {"title", QStringLiteral("Title of %1").arg(key)},
          {"restartComputer", restartComputer},
          {"restartGame", restartGame}};
}

// The order here is the order in which the switch writes. Booster asks for a game restart and
// counters for a computer restart, so the two flags can be checked separately.
const QVariantList kModeEntries = {modeEntry("booster", false, true), modeEntry("counters", true),
                                   modeEntry("adapter"), modeEntry("search"),
                                   modeEntry("quickKeys")};

// The arguments of the ended signal unpacked, with each failure split into its key and its reason
// at the same index.
struct ModeSwitchEnd {
  QString mode;
  QStringList switched;
  QStringList failed;
  QStringList reasons;
  bool restartComputer = false;
  bool restartGame = false;
};

// Reads the first recorded signal, so the caller must have waited until there is one. Its
// arguments are the mode, the switched keys, the failures and the two restart flags.
ModeSwitchEnd modeSwitchEnd(const QSignalSpy& spy) {
  const QList<QVariant> args = spy.at(0);
  ModeSwitchEnd ended{args.at(0).toString(), args.at(1).toStringList(), {}, {},
                      args.at(3).toBool(),   args.at(4).toBool()};
  for (const QVariant& failure : args.at(2).toList()) {
    ended.failed << failure.toMap().value("key").toString();
    ended.reasons << failure.toMap().value("reason").toString();
  }
  return ended;
}

TEST(PerformanceModeSwitch, SwitchesInOrderAndKeepsWhatSwitchedWhereOneIsRefused) {
  // The last field need not list every key; only those named in it are checked at the end.
  struct Case {
    const char* name;
    QString mode;
    std::map<std::string, bool> before;
    std::set<std::string> refused;
    std::vector<std::string> writes;
    QStringList switched;
    QStringList failed;
    bool restartComputer;
    bool restartGame;
    std::map<std::string, bool> after;
  };
  // Tweaks already in the wanted state are not written and not reported: high from nothing leaves
  // quickKeys alone, as it is off already. A restart is asked for only by tweaks that did switch,
  // and the game restart only when booster goes on, not when it goes off.
  const Case cases[] = {
      {"high from default",
       "high",
       {},
       {},
       {"booster on", "counters on", "adapter on", "search on"},
       {"booster", "counters", "adapter", "search"},
       {},
       true,
       true,
       {{"booster", true}, {"counters", true}, {"adapter", true}, {"search", true}}},
      {"high turns quick keys off and leaves what is on alone",
       "high",
       {{"booster", true}, {"quickKeys", true}},
       {},
       {"counters on", "adapter on", "search on", "quickKeys off"},
       {"counters", "adapter", "search", "quickKeys"},
       {},
       true,
       false,
       {{"booster", true}, {"search", true}, {"quickKeys", false}}},
      {"a refusal in the middle keeps those before and goes on after",
       "high",
       {},
       {"adapter"},
       {"booster on", "counters on", "adapter on", "search on"},
       {"booster", "counters", "search"},
       {"adapter"},
       true,
       true,
       {{"booster", true}, {"counters", true}, {"adapter", false}, {"search", true}}},
      {"a refused tweak that needs a restart asks for none",
       "high",
       {},
       {"counters"},
       {"booster on", "counters on", "adapter on", "search on"},
       {"booster", "adapter", "search"},
       {"counters"},
       false,
       true,
       {{"counters", false}, {"search", true}}},
      {"default switches off, the game needs no restart",
       "default",
       {{"booster", true}, {"counters", true}, {"quickKeys", true}},
       {"quickKeys"},
       {"booster off", "counters off", "quickKeys off"},
       {"booster", "counters"},
       {"quickKeys"},
       true,
       false,
       {{"booster", false}, {"counters", false}, {"quickKeys", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModeSwitchTweaks tweaks;
    PerformanceModeSwitch modeSwitch(tweaks);
    tweaks.modeSwitch = &modeSwitch;
    // Placed before the start, because the switch compares each tweak with its wanted state to
    // decide whether to write.
    for (const auto& [key, value] : c.before) tweaks.put(key, value);
    tweaks.refused = c.refused;
    QSignalSpy ended(&modeSwitch, &PerformanceModeSwitch::ended);
    ASSERT_TRUE(modeSwitch.start(c.mode, kModeEntries));
    // The end is reported through the event loop, so the switch still counts as running right
    // after a successful start.
    EXPECT_TRUE(modeSwitch.running());
    ASSERT_TRUE(wait_for([&] { return ended.count() == 1; }));
    EXPECT_FALSE(modeSwitch.running());
    EXPECT_EQ(tweaks.writes(), c.writes);
    const ModeSwitchEnd end = modeSwitchEnd(ended);
    EXPECT_EQ(end.mode, c.mode);
    EXPECT_EQ(end.switched, c.switched);
    EXPECT_EQ(end.failed, c.failed);
    for (const QString& reason : end.reasons) {
      EXPECT_TRUE(reason.endsWith(": the system said no")) << reason.toStdString();
    }
    EXPECT_EQ(end.restartComputer, c.restartComputer);
    EXPECT_EQ(end.restartGame, c.restartGame);
    // Reads the state itself, so a refused tweak is shown to keep its old value.
    for (const auto& [key, value] : c.after) EXPECT_EQ(tweaks.get(key), value) << key;
    // Handles whatever is still queued, to show that a late event does not end the switch a second
    // time.
    drain_events();
    EXPECT_EQ(ended.count(), 1);
  }
}

// A write that waits (a password question): the window's thread goes on, the switch says where
// it is, refuses a second start, and ends once the write has ended.
TEST(PerformanceModeSwitch, AHeldWriteKeepsTheSwitchRunningWithoutTheWindowsThread) {
  ModeSwitchTweaks tweaks;
  PerformanceModeSwitch modeSwitch(tweaks);
  tweaks.modeSwitch = &modeSwitch;
  tweaks.hold("adapter");
  QSignalSpy ended(&modeSwitch, &PerformanceModeSwitch::ended);
  ASSERT_TRUE(modeSwitch.start("high", kModeEntries));
  // Once a write waits at adapter, booster and counters have ended, which makes the progress
  // figures below certain.
  ASSERT_TRUE(wait_for([&] { return tweaks.waiting() == 1; }));
  drain_events();
  EXPECT_TRUE(modeSwitch.running());
  EXPECT_EQ(modeSwitch.mode(), "high");
  EXPECT_EQ(modeSwitch.currentKey(), "adapter");
  EXPECT_EQ(modeSwitch.currentTitle(), "Title of adapter");
  // Two tweaks are behind the held one. The total is 5 because it counts all entries, including
  // quickKeys, which will need no write.
  EXPECT_EQ(modeSwitch.done(), 2);
  EXPECT_EQ(modeSwitch.total(), 5);
  // The refused start must not disturb the one in progress: no end is signalled, and the list
  // checked further down is still that of "high".
  EXPECT_FALSE(modeSwitch.start("default", kModeEntries));
  EXPECT_EQ(ended.count(), 0);
  tweaks.letGo();
  ASSERT_TRUE(wait_for([&] { return ended.count() == 1; }));
  EXPECT_EQ(modeSwitchEnd(ended).switched,
            (QStringList{"booster", "counters", "adapter", "search"}));
  // Nothing is running any more, so it is the mode's name that is refused here, and the switch
  // stays idle.
  EXPECT_FALSE(modeSwitch.start("custom", kModeEntries));
  EXPECT_FALSE(modeSwitch.running());
}

// The key that the core parking tweak writes to; the test has to create it first with a value in
// it.
const char kModeSwitchParking[] =
    "SYSTEM\\CurrentControlSet\\Control\\Power\\PowerSettings\\54533251-82be-4824-96c1-"
    "47b60b740d00\\0cc5b647-c1df-4637-891a-dec35c318583";

// The performance-boost controller as the program makes it: a tweak its hive refuses is named
// with the reason of its own error dialog, which still shows; a stored switch takes.
TEST(PerformanceModeSwitch, TheControllersRefusalReasonReachesTheSwitch) {
  QTemporaryDir dir;
  DiskStorage storage;
  QString error;
  ASSERT_TRUE(storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>()))
      << error.toStdString();
  MemoryConfigHive hive;
  {
    RegistryKey key(hive);
    ASSERT_TRUE(key.create(0, QString::fromLatin1(kModeSwitchParking)));
    ASSERT_TRUE(key.writeDword(QStringLiteral("ValueMax"), 100));
  }
  // Set after the key was filled, since the preparation needs to write too. From here on the
  // controller's writes to the hive fail.
  hive.set_read_only(true);
  QStringList dialogs;
  ZodAvevaController::Environment env;
  env.settings = &storage.fps_boost;
  env.quick_keys = &storage.general.quick_keys;
  env.hive = &hive;
  // Collects the dialogs instead of showing them. The list is declared before the controller and
  // so outlives it.
  env.show_error = [&dialogs](const QString&, const QString& title, const QString& text) {
    dialogs << title + ": " + text;
  };
  std::unique_ptr<ZodAvevaController> controller(make_boost_controller(env));
  // The switch belongs to the controller and is looked up from it; the test does not own it.
  PerformanceModeSwitch* modeSwitch = PerformanceModeSwitch::of(controller.get());
  ASSERT_NE(modeSwitch, nullptr);
  QSignalSpy ended(modeSwitch, &PerformanceModeSwitch::ended);
  // One tweak that needs the hive and one that is kept in the settings, so the same run has a
  // refusal and a success.
  ASSERT_TRUE(modeSwitch->start(
      "high", {modeEntry("disableCoreParking", true), modeEntry("maxGamesPriority")}));
  ASSERT_TRUE(wait_for([&] { return ended.count() == 1; }));
  const ModeSwitchEnd end = modeSwitchEnd(ended);
  EXPECT_EQ(end.switched, QStringList{"maxGamesPriority"});
  EXPECT_EQ(end.failed, QStringList{"disableCoreParking"});
  // This dialog has a headline and no further cause, so the reason is that one line with nothing
  // joined to it.
  EXPECT_EQ(end.reasons, QStringList{"Failed to switch state of Core Parking"});
  // Core parking was marked as needing a computer restart, but it was refused, so none is asked
  // for.
  EXPECT_FALSE(end.restartComputer);
  EXPECT_TRUE(controller->property("maxGamesPriority").toBool());
  // The switch listens in on the error without swallowing it: the dialog still appears, and just
  // once.
  EXPECT_EQ(dialogs, QStringList{"Cannot switch state: Failed to switch state of Core Parking"});
  // Lets outstanding jobs finish while the hive, the storage and the dialog list are still there.
  controller->waitForJobs();
}

}  // namespace

#include "performance_mode_switch_test.moc"
