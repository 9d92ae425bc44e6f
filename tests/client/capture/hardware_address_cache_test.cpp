#include <gtest/gtest.h>

#include "client/capture/hardware_address_cache.h"
#include "tests/client/support/log_capture.h"
#include "tests/support/netns_gtest.h"
#include "tests/support/test_netns.h"

namespace {

TEST(HardwareAddressCache, LocalAddressesMapToTheirInterfacesHardwareAddress) {
  VQ_NEED_NETWORK_NAMESPACES();
  std::string e;
  const auto host = testns::Namespace::create(e);
  const auto peer = testns::Namespace::create(e);
  ASSERT_TRUE(host && peer) << e;
  ASSERT_TRUE(testns::add_veth_pair(*host, "eth9", *peer, "eth9", e) &&
              host->add_address("eth9", "45.1.2.3/24", e) &&
              host->add_address("eth9", "2a0a:1::3/64", e))
      << e;
  unsigned char raw[6];
  ASSERT_TRUE(host->hardware_address("eth9", raw, e)) << e;
  MacAddress expected;
  std::copy(raw, raw + 6, expected.begin());

  ScopedCapturedLog log;
  HardwareAddressCache cache;
  QList<QNetworkInterface> interfaces;
  host->run([&] {
    cache.refresh(true);
    interfaces = QNetworkInterface::allInterfaces();
  });
  MacAddress mac{};
  ASSERT_TRUE(cache.find(QHostAddress(QStringLiteral("45.1.2.3")), mac));
  EXPECT_EQ(mac, expected);
  mac = {};
  ASSERT_TRUE(cache.find(QHostAddress(QStringLiteral("2a0a:1::3")), mac));
  EXPECT_EQ(mac, expected);
  // The loopback interface has no hardware address.
  EXPECT_FALSE(cache.find(QHostAddress(QStringLiteral("127.0.0.1")), mac));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Debug,
      "Cached address: " + QString::fromStdString(format_mac_address(expected)).toStdString() +
          " -> 45.1.2.3"));

  // An interface that went away takes its addresses with it.
  interfaces.removeIf([](const QNetworkInterface& i) { return i.name() == "eth9"; });
  cache.refresh(interfaces, false);
  EXPECT_FALSE(cache.find(QHostAddress(QStringLiteral("45.1.2.3")), mac));
  EXPECT_EQ(cache.size(), 0);
}

}  // namespace
