// The global hot key on the simulated keyboard service: identifiers, re-binding, refusals.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <set>
#include <vector>

#include "client/overlay/hot_key.h"
#include "client/overlay/hot_key_dispatcher.h"
#include "client/platform/sim/sim_global_hot_keys.h"
#include "tests/client/support/log_capture.h"

namespace {

// Checks how HotKey and HotKeyDispatcher use the keyboard service, with a simulator that records
// calls and registrations and can refuse chosen combinations. A HotKey binds through the
// dispatcher, which hands out ids, reports refusals to a dialog callback and passes presses on as
// a signal. The call counter shows which steps reached the service.
constexpr unsigned kCtrlShift = GlobalHotKeys::kControl | GlobalHotKeys::kShift;
// The flag adds 16384 to the 6 of control and shift, which gives the mods=16390 expected in the
// log.
constexpr unsigned kOverlayToggle = kCtrlShift | GlobalHotKeys::kNoRepeat;
constexpr unsigned kKeyI = 0x49;

class HotKeyTest : public ::testing::Test {
 protected:
  ScopedCapturedLog log;
  std::shared_ptr<SimGlobalHotKeys> keys = std::make_shared<SimGlobalHotKeys>();
  std::vector<QString> dialogs;
  // Built after the service and the dialog list that it uses, and destroyed before them.
  HotKeyDispatcher dispatcher{keys,
                              [this](const QString&, const QString& title, const QString& text) {
                                dialogs.push_back(title + " | " + text);
                              }};
};

TEST_F(HotKeyTest, BindingTheSameCombinationTwiceRegistersOnce) {
  HotKey key(dispatcher);
  const int id = key.bind(kOverlayToggle, kKeyI);
  ASSERT_GT(id, 0);
  // Binding what is already bound returns the current id without calling the service, so the
  // counter stays at 1.
  EXPECT_EQ(key.bind(kOverlayToggle, kKeyI), id);
  EXPECT_EQ(keys->calls, 1);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Info, "Registered HotKey #"), 1u);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Info, "Registered HotKey #" + std::to_string(id) + ": vk=73, mods=16390"));
}

TEST_F(HotKeyTest, ANewCombinationUnbindsTheOldOneAndTakesAGreaterId) {
  HotKey key(dispatcher);
  const int first = key.bind(kCtrlShift, 0x41);
  const int second = key.bind(kCtrlShift, 0x42);
  EXPECT_GT(second, first);
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Info, "Unregistered HotKey #" + std::to_string(first)));
  // The old registration must be gone: a single entry remains, under the new id.
  ASSERT_EQ(keys->registered.size(), 1u);
  EXPECT_EQ(keys->registered.begin()->first, second);
  EXPECT_EQ(keys->registered.begin()->second.key, 0x42u);
}

TEST_F(HotKeyTest, TwoKeysNeverShareAnId) {
  std::set<int> ids;
  std::vector<std::unique_ptr<HotKey>> held;
  for (unsigned letter = 0x41; letter < 0x41 + 8; ++letter) {
    // All eight keys stay alive in the vector, so their ids are in use at the same time.
    held.push_back(std::make_unique<HotKey>(dispatcher));
    const int id = held.back()->bind(GlobalHotKeys::kAlt, letter);
    EXPECT_GT(id, 0);
    EXPECT_TRUE(ids.insert(id).second) << id;
  }
}

// A refused bind() returns 0 even when the previous combination is restored, so 0 does not mean
// that the key is unregistered; isRegistered() tells.
TEST_F(HotKeyTest, ARefusedCombinationGivesZeroAndOneDialog) {
  struct Case {
    const char* name;
    bool bound_before;
  };
  for (const Case c : {Case{"previously bound", true}, Case{"never bound", false}}) {
    dialogs.clear();
    keys->refused[{kCtrlShift, 0x4B}] = GlobalHotKeys::kAlreadyRegistered;
    HotKey key(dispatcher);
    int previous = 0;
    if (c.bound_before) previous = key.bind(kCtrlShift, 0x4A);
    // Taken after the first bind, so the difference covers the refused attempt alone.
    const int calls_before = keys->calls;
    EXPECT_EQ(key.bind(kCtrlShift, 0x4B), 0) << c.name;
    ASSERT_EQ(dialogs.size(), 1u) << c.name;
    // The braces hold modifiers and key in decimal: control and shift make 6, and 0x4B is 75.
    EXPECT_EQ(dialogs[0], QStringLiteral("HotKey error | Failed to rebind to hot key {6, 75}: "
                                         "another program holds this combination"))
        << c.name;
    EXPECT_TRUE(log.writer->contains(
        LogLevel::Error,
        "Failed to rebind to hot key {6, 75}: another program holds this combination"));
    if (c.bound_before) {
      // Unregister, the refused attempt, the previous combination again under the new id.
      EXPECT_EQ(keys->calls - calls_before, 3) << c.name;
      EXPECT_TRUE(key.isRegistered());
      ASSERT_EQ(keys->registered.size(), 1u);
      // The restored combination gets a new id, so an id kept from the first bind is out of date.
      EXPECT_GT(keys->registered.begin()->first, previous);
      EXPECT_EQ(keys->registered.begin()->second.key, 0x4Au);
      key.unbind();
      EXPECT_TRUE(keys->registered.empty());
    } else {
      // Nothing to register again: a key that never registered names no combination.
      EXPECT_EQ(keys->calls - calls_before, 1) << c.name;
      EXPECT_FALSE(key.isRegistered());
    }
  }
}

TEST_F(HotKeyTest, DestroyingAKeyThatNeverRegisteredCallsNothing) {
  { HotKey key(dispatcher); }
  EXPECT_EQ(keys->calls, 0);
  {
    HotKey key(dispatcher);
    key.bind(kCtrlShift, 0x49);
  }
  // One call to register and one to unregister, the latter made by the destructor.
  EXPECT_EQ(keys->calls, 2);
  EXPECT_TRUE(keys->registered.empty());
}

TEST_F(HotKeyTest, PressesReachTheGuiThreadWithTheirId) {
  HotKey key(dispatcher);
  const int id = key.bind(kOverlayToggle, kKeyI);
  QSignalSpy spy(&dispatcher, &HotKeyDispatcher::pressed);
  // The key was bound with kNoRepeat, while a press carries only control and shift and still
  // matches.
  keys->press(kCtrlShift, kKeyI);
  keys->press(kCtrlShift, 0x4A);  // not registered
  // The signal comes through the event loop, so the spy has to wait for it.
  ASSERT_TRUE(spy.wait(5000));
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toInt(), id);
}

}  // namespace
