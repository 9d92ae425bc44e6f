// The telemetry of this system from a proc and a sys tree laid out by the test (read through the
// performance counters over the same trees): the processor's name, load and clock, the graphics
// cards, their load and clock, tracked processes without frames, and the cards as graphics
// adapters.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <vector>

#include "client/platform/linux/proc_frame_telemetry.h"
#include "client/platform/linux/proc_performance_counters.h"
#include "client/platform/sim/sim_hardware_info.h"

namespace {

using Telemetry = FrameTelemetry;

// Makes the parent directories first: section('/', 0, -2) drops the last part, so "a/b/c" gives
// "a/b". The result is true only if the whole text was taken, and the file closes on return, so a
// reader that follows finds it complete.
bool write_text(const QString& path, const QByteArray& text) {
  QDir().mkpath(path.section('/', 0, -2));
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

class ProcTelemetryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    proc = root.filePath("proc");
    sys = root.filePath("sys");
    hardware.cpu = "Sim Core 9 ";
    // The expected clock is the mean over the processors: (3000.0 + 4000.5) / 2 = 3500.25.
    ASSERT_TRUE(write_text(proc + "/cpuinfo",
                           "processor\t: 0\nmodel name\t: Sim Core 9 \ncpu MHz\t\t: 3000.0\n\n"
                           "processor\t: 1\nmodel name\t: Sim Core 9 \ncpu MHz\t\t: 4000.5\n"));
    // The first line sums to 1000 ticks, 800 of them idle or waiting (700 + 100). This is the base
    // against which the later load is measured.
    ASSERT_TRUE(write_text(proc + "/stat", "cpu  100 0 100 700 100 0 0 0 0 0\ncpu0 1 2 3\n"));
    // A directory named by its id is what makes process 4100 exist; 4200 has none and is refused.
    ASSERT_TRUE(QDir().mkpath(proc + "/4100"));
    const QString card0 = sys + "/class/drm/card0/device";
    ASSERT_TRUE(write_text(card0 + "/vendor", "0x1002\n"));
    ASSERT_TRUE(write_text(card0 + "/device", "0x73bf\n"));
    ASSERT_TRUE(write_text(card0 + "/gpu_busy_percent", "37\n"));
    // The star marks the level in use, so the clock read is 1800 and neither the first nor the
    // highest entry.
    ASSERT_TRUE(write_text(card0 + "/pp_dpm_sclk", "0: 500Mhz\n1: 1800Mhz *\n2: 2400Mhz\n"));
    ASSERT_TRUE(write_text(card0 + "/mem_info_vram_total", "8589934592\n"));
    ASSERT_TRUE(QDir().mkpath(sys + "/bus/pci/drivers/amdgpu"));
    // The end of the link's target gives the driver's name in "amdgpu 1002:73bf". The second card
    // has no such link and is called "GPU 8086:9a49".
    ASSERT_TRUE(QFile::link(sys + "/bus/pci/drivers/amdgpu", card0 + "/driver"));
    // The second card has nothing but its two ids: its load and its memory must read as 0 and not
    // fail the query.
    ASSERT_TRUE(write_text(sys + "/class/drm/card1/device/vendor", "0x8086\n"));
    ASSERT_TRUE(write_text(sys + "/class/drm/card1/device/device", "0x9a49\n"));
    ASSERT_TRUE(QDir().mkpath(sys + "/class/drm/card0-DP-1"));  // a connector, not a card
  }

  // Polls the query once; the values in element order.
  std::vector<double> poll(ProcFrameTelemetry& telemetry, Telemetry::Query query,
                           const std::vector<Telemetry::Element>& elements) {
    // Each value is a double of 8 bytes. The elements must have been registered before, because
    // registering fills in the offsets used below.
    std::vector<std::uint8_t> buffer(8 * elements.size());
    std::uint32_t chains = 0;
    EXPECT_EQ(telemetry.poll_dynamic_query(query, 0, buffer.data(), &chains), Telemetry::kSuccess);
    std::vector<double> values;
    for (const Telemetry::Element& e : elements) {
      double v = 0;
      // Copied byte by byte, since a buffer of bytes may not be read as a double in place.
      std::memcpy(&v, buffer.data() + e.data_offset, 8);
      values.push_back(v);
    }
    return values;
  }

  // The telemetry over the test's trees.
  std::unique_ptr<ProcFrameTelemetry> telemetry() {
    // The counters and the telemetry get the same two trees, so a file rewritten by a test is seen
    // by both.
    return std::make_unique<ProcFrameTelemetry>(
        std::make_shared<ProcPerformanceCounters>(proc.toStdString(), sys.toStdString()), hardware,
        proc, sys);
  }

  QTemporaryDir root;
  QString proc;
  QString sys;
  SimHardwareInfo hardware;
};

TEST_F(ProcTelemetryTest, TheProcessorAndTheCards) {
  const auto owned = telemetry();
  // From here on the local name hides the fixture's telemetry(); the pointer above keeps the
  // object alive.
  ProcFrameTelemetry& telemetry = *owned;
  Telemetry::Session session = 0;
  ASSERT_EQ(telemetry.open_session(&session), Telemetry::kSuccess);

  char name[Telemetry::kStaticTextSize];
  ASSERT_EQ(telemetry.poll_static_query(session, {Telemetry::kCpuName, 0, Telemetry::kCpuDevice},
                                        0, name),
            Telemetry::kSuccess);
  EXPECT_STREQ(name, "Sim Core 9");

  std::vector<Telemetry::Device> devices;
  ASSERT_EQ(telemetry.devices(session, &devices), Telemetry::kSuccess);
  // The processor and two cards; the connector's directory beside them adds no device.
  ASSERT_EQ(devices.size(), 3u);
  EXPECT_EQ(devices[0].type, 2u) << "the processor is no graphics adapter";
  EXPECT_EQ(devices[1].id, 1u);
  EXPECT_EQ(devices[1].type, Telemetry::kGraphicsAdapter);
  EXPECT_EQ(devices[1].name, "amdgpu 1002:73bf");
  EXPECT_EQ(devices[1].vendor, 0x1002u);
  EXPECT_EQ(devices[2].id, 2u);
  EXPECT_EQ(devices[2].name, "GPU 8086:9a49");

  // The last field is the device's id from the list above, so the fifth element asks the second
  // card for its load.
  std::vector<Telemetry::Element> elements = {
      {Telemetry::kCpuUtilization, 1, Telemetry::kCpuDevice},
      {Telemetry::kCpuFrequency, 1, Telemetry::kCpuDevice},
      {Telemetry::kGpuUtilization, 1, 1},
      {Telemetry::kGpuFrequency, 1, 1},
      {Telemetry::kGpuUtilization, 1, 2},
  };
  Telemetry::Query query = 0;
  ASSERT_EQ(telemetry.register_dynamic_query(session, &query, elements.data(), elements.size(),
                                             1000, 32),
            Telemetry::kSuccess);
  // Registering lays the values out one after another: the fifth starts at 4 * 8 = 32.
  EXPECT_EQ(elements[4].data_offset, 32u);
  std::vector<double> values = poll(telemetry, query, elements);
  EXPECT_DOUBLE_EQ(values[0], 0.0) << "no time passed since the query began";
  EXPECT_DOUBLE_EQ(values[1], 3500.25);
  EXPECT_DOUBLE_EQ(values[2], 37.0);
  EXPECT_DOUBLE_EQ(values[3], 1800.0);
  EXPECT_DOUBLE_EQ(values[4], 0.0) << "a card that reports no load";

  // The ticks now sum to 1300, 300 more than before, and idle and waiting grew from 800 to 900.
  // Busy is 300 - 100 = 200, which gives 66.67 percent.
  ASSERT_TRUE(write_text(proc + "/stat", "cpu  200 0 200 800 100 0 0 0 0 0\n"));
  values = poll(telemetry, query, elements);
  EXPECT_NEAR(values[0], 200.0 / 3.0, 1e-9) << "busy 200 of the 300 ticks since the last poll";

  EXPECT_EQ(telemetry.free_dynamic_query(query), Telemetry::kSuccess);
  std::uint32_t chains = 0;
  std::uint8_t buffer[64];
  // A freed query is refused, although its number was valid a moment ago.
  EXPECT_NE(telemetry.poll_dynamic_query(query, 0, buffer, &chains), Telemetry::kSuccess);
}

TEST_F(ProcTelemetryTest, ProcessesAreTrackedButPresentNoFrames) {
  const auto owned = telemetry();
  ProcFrameTelemetry& telemetry = *owned;
  Telemetry::Session session = 0;
  ASSERT_EQ(telemetry.open_session(&session), Telemetry::kSuccess);
  std::vector<Telemetry::Element> elements = {{Telemetry::kPresentMode, 0, 0}};
  Telemetry::Query query = 0;
  std::uint32_t record = 0;
  ASSERT_EQ(telemetry.register_frame_query(session, &query, elements.data(), 1, &record),
            Telemetry::kSuccess);
  // A frame's record with one element takes 8 bytes; the caller sizes its buffer by this figure.
  EXPECT_EQ(record, 8u);
  EXPECT_EQ(telemetry.start_tracking(session, 4100), Telemetry::kSuccess);
  EXPECT_EQ(telemetry.start_tracking(session, 4200), Telemetry::kInvalidProcess);
  std::vector<std::uint8_t> frames(32 * record);
  // On the way in the count is the room in records, on the way out the number of frames delivered.
  // A tracked process without frames is a success with 0.
  std::uint32_t count = 32;
  EXPECT_EQ(telemetry.consume_frames(query, 4100, frames.data(), &count), Telemetry::kSuccess);
  EXPECT_EQ(count, 0u);
}

TEST_F(ProcTelemetryTest, WithoutAProcessorNameTheProcessorIsUnknown) {
  // Cleared before the telemetry is made, so the telemetry never sees a name. The name is answered
  // although this test opens no session.
  hardware.cpu.clear();
  char name[Telemetry::kStaticTextSize];
  ASSERT_EQ(telemetry()->poll_static_query(1, {Telemetry::kCpuName, 0, Telemetry::kCpuDevice}, 0,
                                        name),
            Telemetry::kSuccess);
  EXPECT_STREQ(name, "UNKNOWN_CPU");
}

TEST_F(ProcTelemetryTest, TheCardsAsGraphicsAdapters) {
  DrmGraphicsAdapters adapters(sys);
  // Starts at 1, so that the 0 expected below proves that the call has set it.
  std::uint32_t error = 1;
  const auto list = adapters.list(&error);
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(error, 0u);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0].description, "amdgpu 1002:73bf");
  // Here the cards count from 0, while the telemetry's device ids count from 1: the same card is 0
  // here and 1 there.
  EXPECT_EQ((*list)[0].luid_low, 0u);
  EXPECT_EQ((*list)[0].dedicated_memory, 8589934592ull);
  EXPECT_EQ((*list)[1].luid_low, 1u);
  EXPECT_EQ((*list)[1].dedicated_memory, 0u);

  // A tree without cards gives an empty list, which differs from no list at all.
  DrmGraphicsAdapters none(root.filePath("nowhere"));
  const auto empty = none.list(&error);
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
}

}  // namespace
