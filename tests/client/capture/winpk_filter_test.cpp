#include <gtest/gtest.h>

#include "client/capture/winpk_filter.h"
#include "client/platform/sim/sim_packet_divert.h"
#include "tests/client/support/log_capture.h"

namespace {

class WinpkFilterTest : public ::testing::Test {
 protected:
  std::shared_ptr<SimPacketDivertDevice> device = SimPacketDivertDevice::create(0);
};

TEST_F(WinpkFilterTest, AdaptersWithoutAddressOrModeAreLeftOut) {
  ScopedCapturedLog log;
  const auto good = device->add_adapter("eth0", {0, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e});
  device->add_adapter("tun0", {0, 0, 0, 0, 0, 0});
  const auto stubborn = device->add_adapter("wlan0", {0x02, 0, 0, 0, 0, 0x77});
  device->refuse_adapter_mode(stubborn, true);
  WinpkFilter filter(device);
  const QList<WinpkFilterAdapter*> adapters = filter.adapters();
  ASSERT_EQ(adapters.size(), 1);
  EXPECT_EQ(adapters[0]->handle, good);
  EXPECT_EQ(device->adapter_mode(good), kDivertModeTunnel);
  EXPECT_TRUE(device->has_packet_event(good));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[Proxy] Found 3 network adapters"));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Debug, "[Proxy] Network adapter 0: [eth0] [00:1A:2B:3C:4D:5E] [MTU=1500]"));
  EXPECT_EQ(log.writer->count(LogLevel::Debug,
                              "[Proxy] Network adapter 1 won't be processed because MAC is not "
                              "configured"),
            1u);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error,
      "Cannot initialize adapter 02:00:00:00:00:77 : Cannot set mode adapter mode"));
}

TEST_F(WinpkFilterTest, EveryListingMakesAdaptersThatLiveUntilTheFilterGoes) {
  const auto handle = device->add_adapter("eth0", {2, 0, 0, 0, 0, 1});
  {
    WinpkFilter filter(device);
    const auto first = filter.adapters();
    const auto second = filter.adapters();
    ASSERT_EQ(first.size(), 1);
    ASSERT_EQ(second.size(), 1);
    EXPECT_NE(first[0], second[0]);
    EXPECT_EQ(filter.findChildren<WinpkFilterAdapter*>().size(), 2);
  }
  EXPECT_EQ(device->adapter_mode(handle), 0u);
  EXPECT_FALSE(device->has_packet_event(handle));
}

TEST_F(WinpkFilterTest, AClosedFilterHasNoDriverForNewAdapters) {
  device->add_adapter("eth0", {2, 0, 0, 0, 0, 1});
  WinpkFilter filter(device);
  filter.close();
  EXPECT_FALSE(filter.api());
  EXPECT_TRUE(filter.adapters().isEmpty());
  EXPECT_EQ(filter.last_error(), QStringLiteral("Cannot enumerate network adapters"));
  WinpkFilterAdapter adapter(&filter);
  EXPECT_FALSE(adapter.init({2, 0, 0, 0, 0, 1}, 1, kDivertModeTunnel));
  EXPECT_EQ(adapter.last_error, QStringLiteral("Packet capture is not available"));
  adapter.setParent(nullptr);
}

TEST_F(WinpkFilterTest, AFailedAdapterIsStillReleasedOnce) {
  const auto handle = device->add_adapter("eth0", {2, 0, 0, 0, 0, 1});
  WinpkFilter filter(device);
  auto divert = filter.api();
  ASSERT_TRUE(divert->set_adapter_mode(handle, kDivertModeSent));
  device->refuse_adapter_mode(handle, true);
  auto* adapter = new WinpkFilterAdapter(&filter);
  EXPECT_FALSE(adapter->init({2, 0, 0, 0, 0, 1}, handle, kDivertModeTunnel));
  EXPECT_EQ(adapter->last_error, QStringLiteral("Cannot set mode adapter mode"));
  device->refuse_adapter_mode(handle, false);
  adapter->release();
  EXPECT_TRUE(adapter->released);
  EXPECT_EQ(device->adapter_mode(handle), 0u);
  ASSERT_TRUE(divert->set_adapter_mode(handle, kDivertModeSent));
  adapter->release();  // a second release changes nothing
  EXPECT_EQ(device->adapter_mode(handle), kDivertModeSent);
}

}  // namespace
