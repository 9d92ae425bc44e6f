#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "tests/client/support/event_loop.h"
#include "tests/support/helper_stand_in.h"

// Runs `work` on the calling thread's event loop (the window's thread in the program) while a
// stand-in of another process holds back its answers, with a 10-ms timer ticking on that loop:
// `held(limit)` waits until the stand-in holds what `work` asked of it (false once `limit` has
// passed), and the stand-in's answers go (`release`) once the timer has ticked five times since
// (or after a hang guard of 10 s, well under the limits of the calls the program makes). True
// when the ticks let them go: nothing `work` started on that thread waited for the stand-in.
inline bool window_ticks_through(const std::function<bool(std::chrono::milliseconds)>& held,
                                 const std::function<void()>& release,
                                 const std::function<void()>& work) {
  std::atomic<int> ticks{0};
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  timer.start(10);
  std::atomic<bool> released{false};
  std::atomic<bool> by_ticks{false};
  std::thread releaser([&] {
    if (held(std::chrono::seconds(10))) {
      const int from = ticks;
      const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (ticks < from + 5 && std::chrono::steady_clock::now() < guard) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      by_ticks = ticks >= from + 5;
    }
    release();
    released = true;
  });
  QTimer::singleShot(0, work);
  wait_for([&] { return released.load(); }, 30000);
  releaser.join();
  return by_ticks;
}

// The same with a stand-in of the helper, which lets its answers go once `holds` requests are
// held.
inline bool window_ticks_through(velquor_test::HelperStandIn& helper,
                                 const std::function<void()>& work, int holds = 1) {
  return window_ticks_through(
      [&](std::chrono::milliseconds limit) { return helper.wait_until_held(holds, limit); },
      [&] { helper.release(); }, work);
}
