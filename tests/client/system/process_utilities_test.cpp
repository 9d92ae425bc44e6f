// The helpers for other processes and their windows over the platform layer: the system
// processes have no path (and the table is not asked), a listing keeps the first entry of an id,
// a failed listing is logged and empty, windows come from the desktop.
#include <gtest/gtest.h>

#include "client/platform/sim/sim_desktop_windows.h"
#include "client/platform/sim/sim_process_table.h"
#include "client/system/process_utilities.h"
#include "tests/client/support/log_capture.h"

namespace {

TEST(ProcessUtilitiesTest, ProcessesAndWindowsThroughThePlatform) {
  ScopedCapturedLog log;
  SimProcessTable table;
  SimDesktopWindows windows;
  table.setProcesses({{0, "", "", 0},
                      {4, "/kernel", "kernel", 0},
                      {20, "/opt/game/game", "game", 4},
                      {20, "/opt/other", "other", 1},
                      {21, "/opt/game/helper", "helper", 20}});
  table.setCurrentProcessId(7);
  windows.setForegroundProcessId(21);
  windows.setMainWindowTitle(20, "Great Game");
  windows.setShellProcessId(4);
  ProcessUtilities utilities(table, windows);

  const int before = table.detailQueries();
  EXPECT_EQ(utilities.get_process_image_path(0), QString());
  EXPECT_EQ(utilities.get_process_image_path(4), QString());
  EXPECT_EQ(table.detailQueries(), before) << "the system processes are not looked up";
  EXPECT_EQ(utilities.get_process_image_path(21), "/opt/game/helper");
  EXPECT_EQ(utilities.get_process_image_path(99), QString());
  EXPECT_EQ(utilities.get_process_name(21), "helper");
  EXPECT_EQ(utilities.get_process_name(99), QString());

  const auto running = utilities.get_running_processes();
  ASSERT_EQ(running.size(), 4u);
  EXPECT_EQ(running.at(20).exe_name, "game") << "the first entry of an id stays";
  EXPECT_EQ(running.at(20).parent_pid, 4u);
  EXPECT_EQ(running.at(21).parent_pid, 20u);

  EXPECT_EQ(utilities.get_foreground_process_id(), 21u);
  EXPECT_EQ(utilities.get_process_window_title(20), "Great Game");
  EXPECT_EQ(utilities.get_process_window_title(21), QString());
  EXPECT_EQ(utilities.get_current_process_id(), 7u);
  EXPECT_EQ(utilities.get_shell_process_id(), 4u);

  table.setListError(5);
  EXPECT_TRUE(utilities.get_running_processes().empty());
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Getting running processes failed: 5"));
}

}  // namespace
