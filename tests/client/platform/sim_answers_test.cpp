#include "client/platform/sim/sim_answers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "client/common/window_waits.h"
#include "client/platform/flow_divert.h"
#include "client/platform/sim/sim_flow_divert.h"
#include "client/platform/sim/sim_input_tweaks.h"

namespace {

using namespace std::chrono_literals;

// Answers posted while the scheduler is held by a first one meet in one choice after another:
// the order they are released in is the seed's alone.
std::vector<std::string> order_of(std::uint64_t seed, int count) {
  SimAnswers answers(seed);
  std::promise<void> entered;
  std::promise<void> go;
  std::shared_future<void> gone = go.get_future().share();
  answers.post("hold", [&entered, gone] {
    entered.set_value();
    gone.wait();
  });
  entered.get_future().wait();
  for (int i = 0; i < count; ++i) answers.post("answer " + std::to_string(i), [] {});
  go.set_value();
  EXPECT_TRUE(answers.wait_until_idle(10s));
  return answers.released();
}

TEST(SimAnswersTest, TheSameSeedReleasesTheSameAnswersInTheSameOrder) {
  const std::vector<std::string> first = order_of(7, 12);
  ASSERT_EQ(first.size(), 13u);
  EXPECT_EQ(first.front(), "hold");
  EXPECT_EQ(order_of(7, 12), first);
  // The seed chooses: among a few other seeds, some order differs, and none is simply the order
  // of the calls.
  std::vector<std::string> in_call_order{"hold"};
  for (int i = 0; i < 12; ++i) in_call_order.push_back("answer " + std::to_string(i));
  bool another = false;
  for (std::uint64_t seed : {1, 2, 3, 4}) another = another || order_of(seed, 12) != first;
  EXPECT_TRUE(another);
  EXPECT_NE(first, in_call_order);
}

TEST(SimAnswersTest, APostedAnswerComesLaterFromTheSchedulersThread) {
  SimAnswers answers(3);
  std::promise<std::thread::id> ran;
  std::atomic<bool> returned{false};
  std::atomic<bool> ran_before_return{false};
  answers.post("answer", [&] {
    ran_before_return = !returned.load();
    ran.set_value(std::this_thread::get_id());
  });
  returned = true;
  auto done = ran.get_future();
  ASSERT_EQ(done.wait_for(10s), std::future_status::ready);
  EXPECT_NE(done.get(), std::this_thread::get_id());
  EXPECT_FALSE(ran_before_return.load());
}

TEST(SimAnswersTest, ACallWaitsForItsTurnUntilReleasedCalledOffOrTheProgramsEnd) {
  SimAnswers answers(5);
  // Released in its turn.
  EXPECT_TRUE(answers.wait_turn("plain"));
  EXPECT_EQ(answers.released(), std::vector<std::string>{"plain"});

  // Its caller gives up while the scheduler is held: false, and nothing waits any more.
  std::promise<void> entered;
  std::promise<void> go;
  std::shared_future<void> gone = go.get_future().share();
  answers.post("hold", [&entered, gone] {
    entered.set_value();
    gone.wait();
  });
  entered.get_future().wait();
  std::atomic<bool> give_up{false};
  auto given_up = std::async(std::launch::async, [&] {
    return answers.wait_turn("given up", [&] { return give_up.load(); });
  });
  EXPECT_EQ(given_up.wait_for(100ms), std::future_status::timeout) << "it waits for its turn";
  give_up = true;
  ASSERT_EQ(given_up.wait_for(10s), std::future_status::ready);
  EXPECT_FALSE(given_up.get());

  // The program's end answers a waiting call at once, and every later one.
  auto ended = std::async(std::launch::async, [&] { return answers.wait_turn("at the end"); });
  EXPECT_EQ(ended.wait_for(100ms), std::future_status::timeout);
  answers.call_off();
  ASSERT_EQ(ended.wait_for(10s), std::future_status::ready);
  EXPECT_TRUE(ended.get());
  EXPECT_TRUE(answers.wait_turn("after the end"));
  go.set_value();
}

TEST(SimAnswersTest, AClosedGateDropsItsAnswersAndClosingWaitsForTheOneThatRuns) {
  SimAnswers answers(9);
  auto gate = std::make_shared<SimAnswerGate>();
  std::promise<void> entered;
  std::promise<void> go;
  std::shared_future<void> gone = go.get_future().share();
  std::atomic<bool> running{false};
  std::atomic<bool> second_ran{false};
  answers.post(
      "running",
      [&, gone] {
        running = true;
        entered.set_value();
        gone.wait();
        running = false;
      },
      gate);
  entered.get_future().wait();
  // Posted while the first runs: it waits behind it.
  answers.post(
      "dropped", [&] { second_ran = true; }, gate);
  auto closing = std::async(std::launch::async, [&] {
    gate->close();
    return running.load();
  });
  EXPECT_EQ(closing.wait_for(100ms), std::future_status::timeout) << "it waits for the answer";
  go.set_value();
  ASSERT_EQ(closing.wait_for(10s), std::future_status::ready);
  EXPECT_FALSE(closing.get());
  EXPECT_TRUE(answers.wait_until_idle(10s));
  EXPECT_FALSE(second_ran.load());
}

class CountingHandler : public FlowEventHandler {};

// The driver as the simulated platform gives it: its start goes on off the caller's thread, the
// start's answer comes in its turn, and a steering comes later from another thread, never once the
// driver is released.
TEST(SimAnswersTest, TheSimulatedDriverStartsAndSteersAsOneWithAPrivilegedPart) {
  auto answers = std::make_shared<SimAnswers>(11);
  SimFlowDivert divert;
  EXPECT_FALSE(divert.start_waits());
  divert.answer_later(answers);
  EXPECT_TRUE(divert.start_waits());

  CountingHandler handler;
  ASSERT_EQ(divert.init(handler), FlowStatus::success);
  const std::vector<std::string> released_at_start = answers->released();
  EXPECT_NE(std::find(released_at_start.begin(), released_at_start.end(),
                      std::string("SimFlowDivert::init")),
            released_at_start.end());

  std::promise<std::thread::id> steered;
  std::atomic<bool> returned{false};
  std::atomic<bool> steered_before_return{false};
  divert.selection_changed([&] {
    steered_before_return = !returned.load();
    steered.set_value(std::this_thread::get_id());
  });
  returned = true;
  auto told = steered.get_future();
  ASSERT_EQ(told.wait_for(10s), std::future_status::ready);
  EXPECT_NE(told.get(), std::this_thread::get_id());
  EXPECT_FALSE(steered_before_return.load());

  // One posted before the release (behind an answer that holds the scheduler) is not told after it.
  std::promise<void> entered;
  std::promise<void> go;
  std::shared_future<void> gone = go.get_future().share();
  answers->post("hold", [&entered, gone] {
    entered.set_value();
    gone.wait();
  });
  entered.get_future().wait();
  std::atomic<bool> late{false};
  divert.selection_changed([&] { late = true; });
  auto released = std::async(std::launch::async, [&] { divert.release(); });
  ASSERT_EQ(released.wait_for(10s), std::future_status::ready);
  go.set_value();
  EXPECT_TRUE(answers->wait_until_idle(10s));
  EXPECT_FALSE(late.load());
}

// A call that stands for a wait for another process is checked on the window's thread, as the
// system's implementation is, once the facility answers later.
TEST(SimAnswersTest, AFacilityThatAnswersLaterIsAWaitOnTheWindowsThread) {
  std::vector<std::string> findings;
  window_waits::set_finding_handler(
      [&](const window_waits::Finding& finding) { findings.push_back(finding.call); });
  window_waits::arm();
  SimFilterKeys keys;
  // A desktop's stored settings, which a tool of the desktop reads.
  keys.desktop_settings = true;
  FilterKeysSettings settings;
  keys.get(&settings);
  EXPECT_TRUE(findings.empty()) << "answered at once, it waits for nobody";
  keys.answer_later(std::make_shared<SimAnswers>(13));
  keys.get(&settings);
  window_waits::disarm();
  window_waits::set_finding_handler({});
  EXPECT_EQ(findings, std::vector<std::string>{"SimFilterKeys::get"});
}

}  // namespace
