// Handing work to the GUI thread from other threads: order, and contexts that go meanwhile.
#include <QObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "client/host/invoke_on_main_thread.h"
#include "tests/client/support/event_loop.h"

namespace {

TEST(InvokeOnMainThread, RunsInOrderOnlyWhileItsContextLives) {
  struct Case {
    const char* name;
    bool guarded;  // handed over as a guard rather than as a raw pointer
  };
  for (const Case& c : {Case{"raw pointer", false}, Case{"guard", true}}) {
    SCOPED_TRACE(c.name);
    auto kept = std::make_unique<QObject>();
    auto gone = std::make_unique<QObject>();
    QPointer<QObject> kept_guard(kept.get());
    QPointer<QObject> gone_guard(gone.get());
    std::vector<int> ran;
    std::thread worker([&] {
      for (int i = 0; i < 3; ++i) {
        if (c.guarded) {
          invoke_on_main_thread(kept_guard, [&ran, i] { ran.push_back(i); });
          invoke_on_main_thread(gone_guard, [&ran] { ran.push_back(-1); });
        } else {
          invoke_on_main_thread(kept.get(), [&ran, i] { ran.push_back(i); });
          invoke_on_main_thread(gone.get(), [&ran] { ran.push_back(-1); });
        }
      }
    });
    worker.join();
    gone.reset();  // before the GUI thread runs what was handed over
    drain_events();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));

    // A context already gone when the work is handed over.
    invoke_on_main_thread(gone_guard, [&ran] { ran.push_back(-1); });
    invoke_on_main_thread(static_cast<QObject*>(nullptr), [&ran] { ran.push_back(-1); });
    drain_events();
    EXPECT_EQ(ran.size(), 3u);
  }
}

}  // namespace
