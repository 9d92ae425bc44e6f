#include "client/netenv/network_interface.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "client/netenv/network_interfaces_model.h"

namespace {

TEST(NetworkInterface, BindAddressIsTheFirstOnlineAddressIPv4First) {
  struct Case {
    const char* name;
    std::vector<InterfaceAddress> addresses;
    QString expected;
  };
  const QHostAddress v4a(QStringLiteral("10.0.0.2"));
  const QHostAddress v4b(QStringLiteral("10.0.0.3"));
  const QHostAddress v6(QStringLiteral("2001:db8::2"));
  const Case cases[] = {
      {"no addresses", {}, QString()},
      {"nothing online", {{v4a, false}, {v6, false}}, QString()},
      {"offline IPv4, online IPv6", {{v4a, false}, {v6, true}}, QStringLiteral("2001:db8::2")},
      {"IPv6 listed first", {{v6, true}, {v4a, true}}, QStringLiteral("10.0.0.2")},
      {"second IPv4 online", {{v4a, false}, {v4b, true}}, QStringLiteral("10.0.0.3")},
  };
  for (const Case& c : cases) {
    NetworkInterface entry;
    entry.addresses = c.addresses;
    EXPECT_EQ(entry.bindAddress().toString(), c.expected) << c.name;
    EXPECT_EQ(entry.isOnline(), !c.expected.isEmpty()) << c.name;
  }
}

TEST(NetworkInterfacesModel, FirstActiveInterfaceIsTheFirstOnline) {
  NetworkInterfacesModel model;
  QSignalSpy changed(&model, &NetworkInterfacesModel::interfacesChanged);
  EXPECT_EQ(model.firstActiveInterface(), nullptr);
  auto offline = std::make_shared<NetworkInterface>();
  offline->addresses = {{QHostAddress(QStringLiteral("10.0.0.2")), false}};
  auto online = std::make_shared<NetworkInterface>();
  online->addresses = {{QHostAddress(QStringLiteral("10.0.0.3")), true}};
  model.setInterfaces({offline, online});
  EXPECT_EQ(changed.size(), 1);
  EXPECT_EQ(model.firstActiveInterface(), online);
  EXPECT_EQ(model.interfaces().size(), 2u);
}

TEST(NetworkInterfacesModel, DiscoveryLeavesLoopbackOut) {
  NetworkInterfacesModel model;
  model.discover();
  for (const auto& entry : model.interfaces()) {
    for (const InterfaceAddress& address : entry->addresses) {
      EXPECT_FALSE(address.address.isLoopback()) << entry->name.toStdString();
    }
  }
}

}  // namespace
