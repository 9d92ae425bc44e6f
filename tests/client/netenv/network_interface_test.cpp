#include "client/netenv/network_interface.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>

#include <utility>

#include "client/netenv/connectivity_probe.h"
#include "client/netenv/ip_info.h"
#include "tests/client/support/event_loop.h"

namespace {

struct Addr {
  const char* text;
  bool online;
};

std::vector<InterfaceAddress> addresses_of(std::initializer_list<Addr> list) {
  std::vector<InterfaceAddress> out;
  for (const Addr& a : list) out.push_back({QHostAddress(QString::fromLatin1(a.text)), a.online});
  return out;
}

TEST(NetworkInterface, AddressesDecideBindAddressFamiliesAndJson) {
  struct Case {
    const char* name;
    std::initializer_list<Addr> addresses;
    const char* bind;
    bool v4, v6;
    const char* json_v4;
    const char* json_v6;
  };
  const Case cases[] = {
      {"no addresses", {}, "", false, false, "", ""},
      {"nothing online",
       {{"10.0.0.2", false}, {"2001:db8::2", false}},
       "",
       false,
       false,
       "10.0.0.2",
       "2001:db8::2"},
      {"offline IPv4, online IPv6",
       {{"10.0.0.2", false}, {"2001:db8::2", true}},
       "2001:db8::2",
       false,
       true,
       "10.0.0.2",
       "2001:db8::2"},
      {"IPv6 listed first",
       {{"2001:db8::2", true}, {"10.0.0.2", true}},
       "10.0.0.2",
       true,
       true,
       "10.0.0.2",
       "2001:db8::2"},
      {"second IPv4 online",
       {{"10.0.0.2", false}, {"10.0.0.3", true}},
       "10.0.0.3",
       true,
       false,
       "10.0.0.2",
       ""},
  };
  for (const Case& c : cases) {
    NetworkInterface entry;
    entry.addresses = addresses_of(c.addresses);
    EXPECT_EQ(entry.bindAddress().toString(), QString::fromLatin1(c.bind)) << c.name;
    bool v4 = true, v6 = true;
    EXPECT_EQ(entry.onlineFamilies(v4, v6), c.v4 || c.v6) << c.name;
    EXPECT_EQ(v4, c.v4) << c.name;
    EXPECT_EQ(v6, c.v6) << c.name;
    EXPECT_EQ(entry.isOnline(), c.v4 || c.v6) << c.name;
    const QJsonObject json = entry.toJson(false, false);
    EXPECT_EQ(json.value("ipv4").toString(), QString::fromLatin1(c.json_v4)) << c.name;
    EXPECT_EQ(json.value("ipv6").toString(), QString::fromLatin1(c.json_v6)) << c.name;
  }
}

TEST(NetworkInterface, FirstOnlineAddressesInLibraryForm) {
  NetworkInterface none;
  const OnlineAddresses empty = none.firstOnlineAddresses();
  EXPECT_EQ(empty.ipv4, 0u);
  EXPECT_EQ(empty.ipv6, (std::array<std::uint8_t, 16>{}));

  NetworkInterface entry;
  entry.addresses = addresses_of({{"10.0.0.9", false}, {"10.0.0.2", true}, {"fe80::1%7", true}});
  const OnlineAddresses first = entry.firstOnlineAddresses();
  const std::uint8_t v4[4] = {10, 0, 0, 2};
  EXPECT_EQ(std::memcmp(&first.ipv4, v4, 4), 0);
  EXPECT_EQ(first.ipv6[0], 0xfe);
  EXPECT_EQ(first.ipv6[15], 1);
  EXPECT_EQ(first.ipv6ScopeId, 7u);
}

TEST(NetworkInterface, MultiInternetTestsAndJsonForms) {
  // The program's multi-internet switch.
  bool on = true;
  NetworkInterface entry;
  entry.index = 4;
  entry.priority = 2;
  entry.miPriority = 1;
  entry.setMiEnabled(true);
  entry.addresses = addresses_of({{"10.0.0.2", false}});
  EXPECT_FALSE(entry.isMultiInternetUsable());
  EXPECT_TRUE(entry.isMultiInternetListed());
  EXPECT_FALSE(entry.toJson(true, on).value("miActive").toBool());

  entry.addresses = addresses_of({{"10.0.0.2", true}});
  EXPECT_TRUE(entry.isMultiInternetUsable());
  EXPECT_TRUE(entry.toJson(true, on).value("miActive").toBool());
  on = false;
  EXPECT_FALSE(entry.toJson(true, on).value("miActive").toBool());

  QJsonObject forMi = entry.toJson(true, on);
  QJsonObject plain = entry.toJson(false, on);
  EXPECT_EQ(forMi.value("priority").toInt(), 1);
  EXPECT_EQ(plain.value("priority").toInt(), 2);
  forMi.remove("priority");
  plain.remove("priority");
  EXPECT_EQ(forMi, plain);
  EXPECT_EQ(plain.keys().size(), 12);

  entry.setMiEnabled(false);
  entry.addresses.clear();
  EXPECT_FALSE(entry.isMultiInternetListed());
}

TEST(NetworkInterface, PublicInfoFollowsTheOnlineFamilies) {
  struct Case {
    const char* name;
    std::initializer_list<Addr> addresses;
    bool keeps_v4, keeps_v6, keeps_place;
  };
  const Case cases[] = {
      {"IPv4 offline, IPv6 online",
       {{"10.0.0.2", false}, {"2001:db8::2", true}},
       false,
       true,
       true},
      {"both offline", {{"10.0.0.2", false}, {"2001:db8::2", false}}, false, false, false},
      {"both online", {{"10.0.0.2", true}, {"2001:db8::2", true}}, true, true, true},
  };
  for (const Case& c : cases) {
    NetworkInterface entry;
    entry.publicIPv4 = "203.0.113.5";
    entry.publicIPv6 = "2001:db8::5";
    entry.isp = "isp";
    entry.city = "city";
    entry.country = "country";
    entry.addresses = addresses_of(c.addresses);
    entry.clearOfflinePublicInfo();
    EXPECT_EQ(!entry.publicIPv4.isEmpty(), c.keeps_v4) << c.name;
    EXPECT_EQ(!entry.publicIPv6.isEmpty(), c.keeps_v6) << c.name;
    EXPECT_EQ(!entry.isp.isEmpty(), c.keeps_place) << c.name;
    EXPECT_EQ(!entry.city.isEmpty(), c.keeps_place) << c.name;
    EXPECT_EQ(!entry.country.isEmpty(), c.keeps_place) << c.name;
  }
  NetworkInterface only_v6;
  only_v6.publicIPv6 = "2001:db8::5";
  EXPECT_EQ(only_v6.publicIp(), QStringLiteral("2001:db8::5"));
}

TEST(NetworkInterface, DestroyingAnAddressReleasesProbeAndLookupMovingDoesNot) {
  QObject owner;
  auto* probe = new ConnectivityProbe(0, nullptr, &owner);
  auto* lookup = new IpInfo(&owner, nullptr);
  QPointer<ConnectivityProbe> probe_alive(probe);
  QPointer<IpInfo> lookup_alive(lookup);
  probe->setBindAddress(QHostAddress(QStringLiteral("127.0.0.1")));

  std::vector<InterfaceAddress> list;
  list.push_back(
      {QHostAddress(QStringLiteral("10.0.0.2")), false, ProbeHandle(probe), IpInfoHandle(lookup)});
  std::vector<InterfaceAddress> moved;
  moved.push_back({QHostAddress(QStringLiteral("10.0.0.1")), true});
  moved.insert(moved.begin(), std::move(list.front()));
  list.clear();
  drain_events();
  ASSERT_TRUE(probe_alive);
  ASSERT_TRUE(lookup_alive);
  EXPECT_EQ(moved.front().probe.get(), probe);

  probe->start();
  EXPECT_TRUE(probe->isRunning());
  moved.erase(moved.begin());
  EXPECT_FALSE(probe_alive && probe_alive->isRunning());
  drain_events();
  EXPECT_FALSE(probe_alive);
  EXPECT_FALSE(lookup_alive);
}

}  // namespace
