// The traffic shaper as the program wires it: the core's shaper knows the processes of the
// platform (with their parents, so a game's helpers share its class), the foreground window and
// the driver in use; the page's host follows the core's shapers and reaches the settings.
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "client/app/shaper_wiring.h"
#include "client/platform/sim/sim_desktop_windows.h"
#include "client/platform/sim/sim_process_table.h"
#include "client/shaper/traffic_shaper.h"
#include "client/shaper/traffic_shaper_controller.h"
#include "client/shaper/traffic_shaper_model.h"
#include "tests/client/app/core_fixture.h"

namespace {

using core_test::ClientCoreTest;

TEST_F(ClientCoreTest, TheShaperPageReachesTheCoresShaperOverThePlatform) {
  // The host has the packet filter only: no flow filter to shape with.
  probes().flow_filter_installed = false;
  probes().flow_filter_running = false;
  auto& table = static_cast<SimProcessTable&>(*platform.process_table);
  table.setProcesses({{1, "/usr/bin/velquor", "velquor", 0},
                      {300, "/usr/bin/desktop-shell", "desktop-shell", 1},
                      {310, "/opt/game/launcher", "launcher", 300},
                      {320, "/opt/game/game", "game", 310},
                      {330, "/opt/game/crash-helper", "crash-helper", 320}});
  table.setProductName("/opt/game/launcher", "Great Launcher");
  auto& windows = static_cast<SimDesktopWindows&>(*platform.desktop_windows);
  windows.setShellProcessId(300);
  windows.setForegroundProcessId(320);
  windows.setMainWindowTitle(320, "Great Game");

  ClientCore& c = make_core();
  ProgramShaperHost host(&c, &storage);
  QSignalSpy loaded(&host, &ShaperHost::trafficShaperLoaded);
  EXPECT_EQ(host.traffic_shaper(), nullptr);
  ASSERT_TRUE(c.start(true));
  ASSERT_EQ(loaded.count(), 1);
  const std::shared_ptr<TrafficShaper> shaper = host.traffic_shaper();
  ASSERT_NE(shaper, nullptr);
  EXPECT_EQ(shaper, c.trafficShaper());
  EXPECT_EQ(host.storage(), &storage);
  EXPECT_EQ(&host.environment(), &shaper->environment());

  ShaperEnvironment& environment = shaper->environment();
  const RunningProcesses processes = environment.running_processes();
  ASSERT_EQ(processes.size(), 5u);
  EXPECT_EQ(processes.at(330).parentPid, 320u);
  EXPECT_EQ(processes.at(330).exeName, "crash-helper");
  EXPECT_EQ(environment.own_process_id(), 1u);
  EXPECT_EQ(environment.shell_process_id(), 300u);
  EXPECT_EQ(environment.process_window_title(320), "Great Game");
  EXPECT_EQ(environment.file_product_name("/opt/game/launcher"), "Great Launcher");
  EXPECT_EQ(environment.process_image_path(4), QString()) << "the system process has no path";
  // The game and its helper are shaped with the launcher the shell started.
  const TrafficShaper::ClassOfProcess helper = shaper->compute_class_id(330, processes);
  EXPECT_EQ(helper.class_id, "/opt/game/launcher");
  EXPECT_EQ(helper.class_pid, 310u);

  // The simulated packet-filter driver is in use: shaping is refused, and no Dr.Web conflict.
  EXPECT_EQ(environment.divert_driver(), ShaperDriver::packet_filter);
  TrafficShaperController controller(host);
  QSignalSpy enabled(&controller, &TrafficShaperController::enabledChanged);
  controller.setEnabled(true);
  ASSERT_EQ(enabled.count(), 1);
  EXPECT_FALSE(enabled.at(0).at(0).toBool());
  EXPECT_FALSE(controller.hasDrWebConflict());
  QSignalSpy conflict(&controller, &TrafficShaperController::hasDrWebConflictChanged);
  emit c.divertDriverChanged(DivertDriver::WinpkFilter);
  EXPECT_EQ(conflict.count(), 1);

  // The core goes: the page's host is the neutral one.
  login.reset();
  core.reset();
  drain_events();
  EXPECT_EQ(host.traffic_shaper(), nullptr);
  EXPECT_EQ(host.environment().running_processes().size(), 0u);
}

// The processes whose executable the user may not read (the kernel's threads, other users'
// daemons) are one row named for this system, with a picture the program has.
TEST_F(ClientCoreTest, TheClassOfUnreadableProcessesIsNamedForThisSystem) {
  auto& table = static_cast<SimProcessTable&>(*platform.process_table);
  table.setProcesses({{1, "/usr/bin/velquor", "velquor", 0},
                      {2, "", "kthreadd", 0},
                      {700, "", "sshd", 2},
                      {710, "/usr/bin/game", "game", 2}});
  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  const std::shared_ptr<TrafficShaper> shaper = c.trafficShaper();
  ASSERT_NE(shaper, nullptr);
  const TrafficShaperModel::ProcessesData data =
      TrafficShaperModel::collectProcesses(shaper, &shaper->environment(), 1);
  ASSERT_TRUE(data.classInfo.contains(QStringLiteral("@winapp")));
  const TrafficShaperModel::ClassInfo system = data.classInfo.value(QStringLiteral("@winapp"));
  EXPECT_EQ(system.name, QStringLiteral("System processes"));
  EXPECT_EQ(system.iconUrl,
            "qrc:/qt/qml/velquor/content/assets/images/icons/arrows-rotate-gear.svg");
  EXPECT_TRUE(QFile::exists(QStringLiteral(VQ_SOURCE_DIR) +
                            "/qml/main/content/assets/images/icons/arrows-rotate-gear.svg"));
  EXPECT_EQ(data.classOfPid.at(700).classId, QStringLiteral("@winapp"));
  EXPECT_EQ(data.classInfo.value(QStringLiteral("/usr/bin/game")).name, QStringLiteral("game"));
}

}  // namespace
