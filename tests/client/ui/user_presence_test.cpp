// Whether someone is at the program: input within the idle interval, the program in front and its
// main window shown. A short interval is injected; the cases wait for the state, never for a time.
#include <qpa/qwindowsysteminterface.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/ui/user_presence.h"
#include "tests/client/support/event_loop.h"

namespace {

void set_application_state(Qt::ApplicationState state) {
  QWindowSystemInterface::handleApplicationStateChanged<
      QWindowSystemInterface::SynchronousDelivery>(state, true);
  drain_events();
}

class UserPresenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(200, 100);
    window.show();
    window.requestActivate();
    ASSERT_TRUE(wait_for([&] {
      return window.isExposed() && QGuiApplication::applicationState() == Qt::ApplicationActive;
    }));
    presence.watchWindow(&window);
    drain_events();
    ASSERT_TRUE(presence.drawingAllowed());
  }
  void TearDown() override { set_application_state(Qt::ApplicationActive); }

  // Nobody has done anything for the (short) interval.
  bool goIdle() {
    presence.setIdleInterval(50);
    return wait_for([&] { return !presence.present(); });
  }

  QWindow window;
  UserPresence presence;
};

TEST_F(UserPresenceTest, WithoutAnIntervalTheUserIsAlwaysThere) {
  UserPresence fresh;
  EXPECT_EQ(fresh.idleInterval(), 0);
  EXPECT_TRUE(fresh.present());
  presence.setIdleInterval(50);
  ASSERT_TRUE(wait_for([&] { return !presence.present(); }));
  presence.setIdleInterval(0);
  EXPECT_TRUE(presence.present()) << "no interval: present at once";
  EXPECT_TRUE(presence.drawingAllowed());
}

// Each kind of input a hand gives brings drawing back; what Qt makes up itself does not (an event
// sent to the window by the program rather than by the windowing system, a crossing as a window
// opens under a still pointer).
TEST_F(UserPresenceTest, IdleAfterTheIntervalAndBackOnTheNextInput) {
  struct Case {
    const char* what;
    std::function<void(QWindow&)> input;
    bool counts;
  };
  const std::vector<Case> cases = {
      {"pointer move", [](QWindow& w) { QTest::mouseMove(&w, QPoint(20, 30)); }, true},
      {"click", [](QWindow& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(40, 30)); },
       true},
      {"key", [](QWindow& w) { QTest::keyClick(&w, Qt::Key_A); }, true},
      {"wheel",
       [](QWindow& w) {
         QWindowSystemInterface::handleWheelEvent(
             &w, QPointF(10, 10), w.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120));
         QWindowSystemInterface::flushWindowSystemEvents();
       },
       true},
      {"made-up move",
       [](QWindow& w) {
         QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
         QCoreApplication::sendEvent(&w, &move);
       },
       false},
      {"crossing",
       [](QWindow& w) {
         QWindowSystemInterface::handleEnterEvent(&w, QPointF(7, 7), w.mapToGlobal(QPointF(7, 7)));
         QWindowSystemInterface::flushWindowSystemEvents();
       },
       false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(goIdle()) << c.what;
    EXPECT_FALSE(presence.drawingAllowed()) << c.what;
    c.input(window);
    drain_events();
    EXPECT_EQ(presence.present(), c.counts) << c.what;
    EXPECT_EQ(presence.drawingAllowed(), c.counts) << c.what;
    presence.setIdleInterval(0);
  }
}

// The program behind another one, or its window hidden or minimised: nothing draws, whoever is
// there; back in front and shown, it draws again.
TEST_F(UserPresenceTest, TheWindowAndTheFocusDecideToo) {
  struct Case {
    const char* what;
    std::function<void()> away;
    std::function<void()> back;
  };
  const std::vector<Case> cases = {
      {"another program in front", [] { set_application_state(Qt::ApplicationInactive); },
       [] { set_application_state(Qt::ApplicationActive); }},
      {"hidden", [this] { window.hide(); }, [this] { window.show(); }},
      {"minimised", [this] { window.showMinimized(); }, [this] { window.showNormal(); }},
  };
  for (const Case& c : cases) {
    c.away();
    ASSERT_TRUE(wait_for([&] { return !presence.drawingAllowed(); })) << c.what;
    EXPECT_TRUE(presence.present()) << c.what << ": the user is still there";
    c.back();
    EXPECT_TRUE(wait_for([&] { return presence.drawingAllowed(); })) << c.what;
  }
}

// Brought back to the front after a while away: that is someone's doing, and drawing resumes
// without waiting for a move.
TEST_F(UserPresenceTest, ComingToTheFrontCountsAsInput) {
  set_application_state(Qt::ApplicationInactive);
  ASSERT_TRUE(goIdle());
  set_application_state(Qt::ApplicationActive);
  EXPECT_TRUE(presence.present());
  EXPECT_TRUE(presence.drawingAllowed());
}

}  // namespace
