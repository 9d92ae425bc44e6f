// The traffic shaper over this system's traffic classes, which velquor-helper sets: what the page
// does on the window's thread (a priority, the limits, the list's figures every second) never
// waits for the helper, a helper that hangs included, and a shaper whose classes the system does
// not have says why, with no row's priority shown as applied.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "client/platform/linux/helper_flow_controls.h"
#include "client/shaper/traffic_shaper_model.h"
#include "tests/client/shaper/shaper_fixture.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/support/stand_in_link.h"
#include "tests/client/support/window_ticks.h"

namespace {

namespace vh = velquor_helper;

const QString kGame = QStringLiteral("C:\\Games\\game.exe");

class ShaperOverHelperTest : public ::testing::Test, public ShaperFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(opened);
    host.env = &environment;
    environment.add(20, 2, kGame);
  }
  // The shaper on, over `flow_controls`, with a flow of the game attached.
  std::shared_ptr<TrafficShaper> shape(FlowControls& flow_controls) {
    host.shaper = std::shared_ptr<TrafficShaper>(make().release());
    host.shaper->set_download_limit(100000);
    host.shaper->set_upload_limit(100000);
    EXPECT_TRUE(host.shaper->reinit_flow_controls(flow_controls));
    EXPECT_TRUE(host.shaper->set_enabled(true));
    game = host.shaper->bind_endpoint(7, true, 20);
    EXPECT_TRUE(host.shaper->assign_endpoint(7, true, game, true, false, nullptr));
    return host.shaper;
  }
  ScopedCapturedLog log;
  FakeShaperHost host;
  std::shared_ptr<ShapingClass> game;
};

TEST_F(ShaperOverHelperTest, AHelperThatHangsHoldsNeitherThePagesChangesNorTheWindowsTimer) {
  StandInLink stand_in;
  if (!stand_in.helper) GTEST_SKIP() << stand_in.error;
  auto& helper = stand_in.helper;
  HelperFlowControls flow_controls(stand_in.link);
  const auto shaper = shape(flow_controls);
  // The tree and the game's class are made.
  ASSERT_TRUE(wait_for([&] { return helper->received(vh::Command::class_add) >= 4; }));

  for (const auto command : {vh::Command::class_add, vh::Command::class_change,
                             vh::Command::class_delete, vh::Command::class_stats}) {
    helper->stall(command);
  }
  // A priority that moves the game under the primary queue (a new class, the old one deleted),
  // then new limits.
  EXPECT_TRUE(window_ticks_through(*helper, [&] {
    EXPECT_TRUE(shaper->set_rule(kGame, {ShapingPolicy::PrimaryPrio, 0, 0}, "Game"));
    shaper->set_download_limit(50000);
  }));
  EXPECT_TRUE(flow_controls.settle(std::chrono::seconds(10)));
  EXPECT_TRUE(shaper->class_in_force(game));

  // The list's figures: the counters are read while the page is open, once a second.
  TrafficShaperModel model(host);
  helper->stall(vh::Command::class_stats);
  EXPECT_TRUE(window_ticks_through(*helper, [&] { model.start_monitor(); }));
  ASSERT_TRUE(wait_for([&] { return row_of(model, kGame) >= 0; }));
  model.stop_monitor();
  QThreadPool::globalInstance()->waitForDone();
}

TEST_F(ShaperOverHelperTest, WithoutAHelperThePageSaysWhyAndNoPriorityIsApplied) {
  HelperLink::Options options;
  options.socket_path = "/nonexistent/velquor/helper.socket";
  HelperFlowControls::Options quick;
  quick.retry = std::chrono::milliseconds(50);
  HelperFlowControls flow_controls(std::make_shared<HelperLink>(options), quick);
  const auto shaper = shape(flow_controls);
  ASSERT_TRUE(wait_for([&] { return shaper->shaping_failure().contains("helper is not running"); }))
      << shaper->shaping_failure().toStdString();
  EXPECT_FALSE(shaper->class_in_force(game));
  EXPECT_FALSE(flow_controls.settle(std::chrono::milliseconds(200)));
  EXPECT_TRUE(log.writer->contains(LogLevel::Warning,
                                   "[FlowControls] Velquor's helper is not running: the traffic "
                                   "classes are set again once it runs."));

  TrafficShaperModel model(host);
  model.mergeProcesses(
      TrafficShaperModel::collectProcesses(host.shaper, &environment, environment.own_pid), 1);
  const int row = row_of(model, kGame);
  ASSERT_GE(row, 0);
  EXPECT_TRUE(model.data(model.index(row), TrafficShaperModel::Unapplied).toBool());
  EXPECT_EQ(model.shapingFailure(), shaper->shaping_failure());

  // Switched off, nothing is asked of the system and nothing is said.
  EXPECT_FALSE(shaper->set_enabled(false));
  EXPECT_TRUE(shaper->shaping_failure().isEmpty());
  model.mergeProcesses(
      TrafficShaperModel::collectProcesses(host.shaper, &environment, environment.own_pid), 2);
  EXPECT_FALSE(model.data(model.index(row), TrafficShaperModel::Unapplied).toBool());
  EXPECT_TRUE(model.shapingFailure().isEmpty());
}

}  // namespace
