#include <QQuickWindow>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "client/app/first_frame_gate.h"
#include "tests/client/support/event_loop.h"

namespace {

using namespace std::chrono_literals;

// Counts the window's swapped frames from the render thread.
struct FrameCount {
  std::atomic<int> frames{0};
  explicit FrameCount(QQuickWindow& window) {
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [this] { ++frames; }, Qt::DirectConnection);
  }
};

TEST(AppFirstFrameGate, NoWindowOrAHiddenOneHoldsNothing) {
  QQuickWindow hidden;
  for (QQuickWindow* window : {static_cast<QQuickWindow*>(nullptr), &hidden}) {
    FirstFrameGate gate;
    gate.holdUntilFirstFrame(window, 60s);
    EXPECT_TRUE(gate.isOpen());
    int runs = 0;
    gate.whenOpen([&runs] { ++runs; });
    EXPECT_EQ(runs, 1) << "the work runs at once";
  }
}

TEST(AppFirstFrameGate, AShownWindowHoldsTheWorkUntilItsFirstFrameAndRunsItOnce) {
  QQuickWindow window;
  window.resize(64, 64);
  FrameCount count(window);
  window.show();
  FirstFrameGate gate;
  gate.holdUntilFirstFrame(&window, 60s);
  ASSERT_FALSE(gate.isOpen());
  int runs = 0;
  int framesWhenRun = -1;
  gate.whenOpen([&] {
    ++runs;
    framesWhenRun = count.frames.load();
  });
  EXPECT_EQ(runs, 0) << "nothing runs before the event loop has shown a frame";
  ASSERT_TRUE(wait_for([&runs] { return runs > 0; }));
  EXPECT_GE(framesWhenRun, 1) << "the work ran before the window's first frame";
  // Later frames open nothing again.
  window.update();
  ASSERT_TRUE(wait_for([&count, framesWhenRun] { return count.frames.load() > framesWhenRun; }));
  drain_events();
  EXPECT_EQ(runs, 1);
}

// The core's start and what the first page's objects set off wait on one gate: none replaces
// another.
TEST(AppFirstFrameGate, EveryWorkGivenWhileHeldRunsOnceInTheOrderGiven) {
  QQuickWindow window;
  window.resize(64, 64);
  window.show();
  FirstFrameGate gate;
  gate.holdUntilFirstFrame(&window, 60s);
  ASSERT_FALSE(gate.isOpen());
  std::vector<int> runs;
  for (int work = 1; work <= 3; ++work) gate.whenOpen([&runs, work] { runs.push_back(work); });
  EXPECT_TRUE(runs.empty());
  ASSERT_TRUE(wait_for([&runs] { return !runs.empty(); }));
  drain_events();
  EXPECT_EQ(runs, (std::vector<int>{1, 2, 3}));
  gate.whenOpen([&runs] { runs.push_back(4); });
  EXPECT_EQ(runs, (std::vector<int>{1, 2, 3, 4})) << "once open, work runs at once";
}

TEST(AppFirstFrameGate, AWindowThatShowsNoFrameHoldsTheWorkOnlyForItsPatience) {
  QQuickWindow window;
  window.resize(64, 64);
  window.show();
  FirstFrameGate gate;
  gate.holdUntilFirstFrame(&window, 50ms);
  // Hidden before the event loop ran: it never draws.
  window.hide();
  int runs = 0;
  gate.whenOpen([&runs] { ++runs; });
  EXPECT_EQ(runs, 0);
  ASSERT_TRUE(wait_for([&runs] { return runs > 0; }));
  EXPECT_TRUE(gate.isOpen());
  // A second gate-opening reason (a frame after showing it again) does not run it twice.
  window.show();
  FrameCount count(window);
  window.update();
  wait_for([&count] { return count.frames.load() > 0; });
  drain_events();
  EXPECT_EQ(runs, 1);
}

}  // namespace
