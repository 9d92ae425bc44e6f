// Display handling of the main window: display, DPI and resume events schedule one re-sync of
// the main window after a burst has settled; without a main window nothing happens.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>

#include "client/platform/sim/sim_power_events.h"
#include "client/ui/window_display_filter.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

// Each kind of event gets its own delay, so the milliseconds in a logged line show which delay was
// used. The longest, 100 ms, stays well below the 300 ms the tests wait for a re-sync that must
// not come.
WindowDisplayFilter::Delays short_delays() {
  WindowDisplayFilter::Delays delays;
  delays.display_ms = 60;
  delays.dpi_ms = 40;
  delays.resume_ms = 100;
  return delays;
}

TEST(WindowDisplayFilter, EventsWithoutAMainWindowAreIgnored) {
  ScopedCapturedLog log;
  SimPowerEvents power;
  WindowDisplayFilter filter(&power, short_delays());
  QSignalSpy resynced(&filter, &WindowDisplayFilter::resynced);
  power.resume();
  // Asks directly, with a 10 ms delay, so an accepted request would have signalled long before the
  // 300 ms wait below ends.
  filter.scheduleDisplayResync("display change", 10);
  drain_events();
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "[Window]"), 0u);
  EXPECT_FALSE(wait_for([&] { return resynced.count() > 0; }, 300));
}

TEST(WindowDisplayFilter, ABurstOfEventsGivesOneResyncOfTheMainWindow) {
  ScopedCapturedLog log;
  QQuickWindow main;
  main.setObjectName(QStringLiteral("main"));
  main.resize(200, 100);
  main.show();
  QQuickWindow hud;
  hud.setObjectName(QStringLiteral("hud"));
  SimPowerEvents power;
  {
    // The inner block ends the filter's life before `power` is asked for its handler again.
    // `power` is declared outside because it has to outlive the filter.
    WindowDisplayFilter filter(&power, short_delays());
    EXPECT_TRUE(power.has_handler());
    QSignalSpy resynced(&filter, &WindowDisplayFilter::resynced);
    struct Case {
      std::function<void()> events;
      std::vector<std::string> lines;
    };
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // Each event logs its own scheduling line even when the re-syncs merge: the second case
    // expects two lines, with 60 ms and 40 ms, yet a single re-sync.
    const std::vector<Case> cases = {
        {[&] { power.resume(); }, {"[Window] resume: scheduling DPI re-sync in 100ms"}},
        {[&] {
           emit screen->geometryChanged(screen->geometry());
           emit screen->logicalDotsPerInchChanged(96);
         },
         {"[Window] display change: scheduling DPI re-sync in 60ms",
          "[Window] DPI change: scheduling DPI re-sync in 40ms"}},
        {[&] {
           power.resume();
           power.resume();
         },
         {"[Window] resume: scheduling DPI re-sync in 100ms",
          "[Window] resume: scheduling DPI re-sync in 100ms"}},
    };
    const char* const unavailable =
        "[Window] The adapter that renders a window and the one that drives its monitor cannot be "
        "compared on this system: window surfaces are never rebuilt";
    std::size_t said = 0;
    for (const Case& c : cases) {
      log.writer->lines.clear();
      // The spy keeps counting across the cases, so each case compares with the count taken just
      // before its events.
      const int before = resynced.count();
      c.events();
      ASSERT_TRUE(wait_for([&] { return resynced.count() > before; }));
      // A burst that has settled: no second re-sync follows.
      EXPECT_FALSE(wait_for([&] { return resynced.count() > before + 1; }, 300));
      // Lines are gathered in the order they were logged, so the comparison checks their order as
      // well as their number.
      std::vector<std::string> scheduled;
      for (const auto& [level, line] : log.writer->lines) {
        if (level == LogLevel::Debug && line.find("scheduling") != std::string::npos) {
          scheduled.push_back(line);
        }
      }
      EXPECT_EQ(scheduled, c.lines);
      // What never changes is said once, at the first re-sync, and is no warning.
      said += log.writer->count(LogLevel::Info, unavailable);
      EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "[Window]"), 0u);
    }
    EXPECT_EQ(said, 1u);
    // False tells Qt to go on handling the event; the filter must not swallow it, even with no
    // message attached.
    EXPECT_FALSE(filter.nativeEventFilter("xcb_generic_event_t", nullptr, nullptr));
  }
  EXPECT_FALSE(power.has_handler()) << "the filter leaves the power events behind";
}

}  // namespace
