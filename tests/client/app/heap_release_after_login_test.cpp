/*
 * Plays scripted orders of login, apps list, logout and waiting against a fresh
 * HeapReleaseAfterLogin for each row, then compares the heap releases counted by the simulated
 * process memory with the row's number.
 */
#include <QTimer>

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/app/heap_release_after_login.h"
#include "client/platform/sim/sim_process_memory.h"
#include "tests/client/support/event_loop.h"

namespace {

using namespace std::chrono_literals;

enum class Step { login, apps, logout, settle };

struct Sequence {
  std::string what;
  std::vector<Step> steps;
  // Total over the whole sequence: the reload row has two apps steps and two waits but still
  // expects 1.
  int releases;
};

TEST(AppHeapReleaseAfterLogin, ReleasesOnceForEachLoginWhoseStartUpSettled) {
  constexpr auto kSettle = 5ms;
  const std::vector<Sequence> sequences = {
      {"a login's apps list, then the settling time", {Step::login, Step::apps, Step::settle}, 1},
      {"a login whose apps list has not come", {Step::login, Step::settle}, 0},
      {"an apps list without a login", {Step::apps, Step::settle}, 0},
      {"the same session's apps list again (a reload, a page's refresh)",
       {Step::login, Step::apps, Step::settle, Step::apps, Step::settle},
       1},
      {"a logout before the session settled",
       {Step::login, Step::apps, Step::logout, Step::settle},
       0},
      {"two logins, each settled",
       {Step::login, Step::apps, Step::settle, Step::logout, Step::login, Step::apps, Step::settle},
       2},
  };
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(sequence.what);
    SimProcessMemory memory;
    // Declared after the memory, so it is destroyed before the object it reports to.
    HeapReleaseAfterLogin release(memory, kSettle);
    for (Step step : sequence.steps) {
      switch (step) {
        case Step::login:
          release.loggedIn();
          break;
        case Step::apps:
          release.appsSettled();
          break;
        case Step::logout:
          release.loggedOut();
          break;
        case Step::settle: {
          // A timer of many times the settling time: one due earlier has fired before it.
          bool passed = false;
          // 5 ms times 20 gives 100 ms, so a row expecting 0 also fails if a release comes late
          // within that wait.
          QTimer::singleShot(kSettle * 20, [&passed] { passed = true; });
          ASSERT_TRUE(wait_for([&passed] { return passed; }));
          break;
        }
      }
    }
    // Read only after the last step; the logout row, expecting 0, is what catches a release made
    // at once on the apps list.
    EXPECT_EQ(memory.heap_releases, sequence.releases);
  }
}

}  // namespace
