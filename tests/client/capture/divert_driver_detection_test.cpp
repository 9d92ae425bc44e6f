#include "client/capture/divert_driver_detection.h"

#include <gtest/gtest.h>

#include <vector>

#include "client/platform/sim/sim_divert_driver_probes.h"
#include "tests/client/support/log_capture.h"

namespace {

class DivertDriverDetectionTest : public ::testing::Test {
 protected:
  DivertDriverDetectionTest() { forget_divert_driver_detection_for_testing(); }
  ~DivertDriverDetectionTest() override { forget_divert_driver_detection_for_testing(); }
};

TEST_F(DivertDriverDetectionTest, WhatTheProbesAndAPendingRestartAllow) {
  struct Case {
    bool device, reboot_pending, installed, running;
    bool winpkfilter, nfsdk;
  };
  const std::vector<Case> cases = {
      {false, false, false, false, false, false}, {true, false, false, false, true, false},
      {true, true, false, false, false, false},  // a pending restart rules the packet filter out
      {false, false, true, false, false, true},  // an installed service is started first
      {false, false, false, true, false, true},   {true, false, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.device << c.reboot_pending << c.installed << c.running);
    forget_divert_driver_detection_for_testing();
    SimDivertDriverProbes probes;
    probes.packet_filter_device = c.device;
    probes.flow_filter_installed = c.installed;
    probes.flow_filter_running = c.running;
    detect_divert_drivers(probes, [&] { return c.reboot_pending; });
    EXPECT_EQ(is_divert_driver_available(DivertDriver::WinpkFilter), c.winpkfilter);
    EXPECT_EQ(is_divert_driver_available(DivertDriver::NetFilterSdk), c.nfsdk);
    EXPECT_FALSE(is_divert_driver_available(static_cast<DivertDriver>(7)));
  }
}

TEST_F(DivertDriverDetectionTest, RunsOncePerProcessAndLogsItsFindings) {
  ScopedCapturedLog log;
  SimDivertDriverProbes probes;
  probes.packet_filter_device = true;
  EXPECT_FALSE(is_divert_driver_available(DivertDriver::WinpkFilter)) << "nothing before it ran";
  detect_divert_drivers(probes, {});
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "Packet capture available? yes"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "Process routing available? no"));

  SimDivertDriverProbes later;
  later.flow_filter_running = true;
  detect_divert_drivers(later, {});
  EXPECT_TRUE(is_divert_driver_available(DivertDriver::WinpkFilter));
  EXPECT_FALSE(is_divert_driver_available(DivertDriver::NetFilterSdk));
  EXPECT_EQ(later.service_starts.load(), 0);
  EXPECT_EQ(log.writer->lines.size(), 2u);
}

TEST(DivertDriverText, NamesOfTheDrivers) {
  EXPECT_EQ(divert_driver_to_string(DivertDriver::WinpkFilter), QStringLiteral("winpkf"));
  EXPECT_EQ(divert_driver_to_string(DivertDriver::NetFilterSdk), QStringLiteral("nfsdk"));
  EXPECT_EQ(divert_driver_to_string(static_cast<DivertDriver>(5)), QString());
}

}  // namespace
