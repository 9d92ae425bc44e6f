// Two internet connections at once: a client namespace with two veth uplinks, each to a peer
// namespace of its own that holds the same "service" address behind its gateway, with a
// velquor-testbed listening there. What is bound to one uplink's address leaves through that
// uplink, so each peer's testbed sees the address of the uplink it was reached over.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "client/netenv/connectivity_monitor.h"
#include "client/netenv/connectivity_probe.h"
#include "client/netenv/gateway_finder.h"
#include "client/netenv/ip_info.h"
#include "client/netenv/network_environment.h"
#include "client/netenv/network_interface.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/platform/linux/rtnetlink_tables.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/support/netns_gtest.h"

namespace {

constexpr char kService[] = "198.51.100.1";
constexpr int kHttpsPort = 18443;
constexpr int kHttpPort = 18080;

struct Uplink {
  const char* device;
  const char* peer_device;
  const char* address;  // the client's end
  const char* gateway;  // the peer's end
  int metric;
};

const Uplink kUplinks[] = {
    {"up0", "a0", "10.81.0.2", "10.81.0.1", 100},
    {"up1", "b0", "10.82.0.2", "10.82.0.1", 200},
};

class TwoUplinksNetnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    ASSERT_TRUE(dir.isValid());
    std::string error;
    client = testns::Namespace::create(error);
    ASSERT_TRUE(client) << error;
    for (const Uplink& uplink : kUplinks) {
      std::unique_ptr<testns::Namespace> peer = testns::Namespace::create(error);
      ASSERT_TRUE(peer) << error;
      ASSERT_TRUE(testns::add_veth_pair(*client, uplink.device, *peer, uplink.peer_device, error))
          << error;
      ASSERT_TRUE(client->add_address(uplink.device, std::string(uplink.address) + "/24", error))
          << error;
      ASSERT_TRUE(
          peer->add_address(uplink.peer_device, std::string(uplink.gateway) + "/24", error))
          << error;
      ASSERT_TRUE(peer->add_address("lo", std::string(kService) + "/32", error)) << error;
      ASSERT_TRUE(testns::run_command(*client, {"/usr/sbin/ip", "route", "add", "default", "via",
                                   uplink.gateway, "dev", uplink.device, "metric",
                                   std::to_string(uplink.metric)}));
      const std::string ca = (dir.path() + "/ca-" + uplink.peer_device + ".pem").toStdString();
      std::unique_ptr<testns::Child> testbed = peer->spawn(
          {VQ_TESTBED_EXECUTABLE, "--data", VQ_TESTBED_DATA, "--ca-out", ca, "--listen", kService,
           "--https-port", std::to_string(kHttpsPort), "--http-port", std::to_string(kHttpPort)},
          error);
      ASSERT_TRUE(testbed) << error;
      const std::optional<std::string> ready = testbed->read_line();
      ASSERT_TRUE(ready) << "the testbed in " << uplink.peer_device << " did not start";
      peers.push_back(std::move(peer));
      testbeds.push_back(std::move(testbed));
    }

    saved = public_targets();
    PublicTargets targets = saved;
    targets.resolversV4 = {QHostAddress(QString::fromLatin1(kService)),
                           QHostAddress(QString::fromLatin1(kService))};
    targets.resolverPort = kHttpsPort;
    targets.defaultServiceHost = QString::fromLatin1(kService);
    targets.defaultServicePort = kHttpPort;
    // The peers' certificates name localhost, not the service address.
    targets.lookupScheme = QStringLiteral("http");
    set_public_targets(targets);
  }
  void TearDown() override {
    testbeds.clear();
    set_public_targets(saved);
  }

  // Checks, probes and change events shortened for the test.
  const NetworkInterfacesModel::Timing timing{200, 5000, {2000, 50, 400}, 50};

  QTemporaryDir dir;
  std::unique_ptr<testns::Namespace> client;
  std::vector<std::unique_ptr<testns::Namespace>> peers;
  std::vector<std::unique_ptr<testns::Child>> testbeds;
  PublicTargets saved;
  ScopedCapturedLog log;
};

TEST_F(TwoUplinksNetnsTest, EachUplinksLookupIsSeenWithItsOwnAddress) {
  bool ran = false;
  client->run([&] {
    QEventLoop dispatcher;
    for (const Uplink& uplink : kUplinks) {
      SCOPED_TRACE(uplink.device);
      IpInfo* lookup =
          IpInfo::create(nullptr, QHostAddress(QString::fromLatin1(uplink.address)), nullptr);
      ASSERT_NE(lookup, nullptr);
      QSignalSpy finished(lookup, &IpInfo::finished);
      ASSERT_TRUE(wait_for([&] { return finished.size() == 1; }, 20000));
      EXPECT_TRUE(finished.front().front().toBool());
      EXPECT_EQ(lookup->ip, QString::fromLatin1(uplink.address));
      EXPECT_EQ(lookup->isp, QStringLiteral("Testbed ISP"));
      delete lookup;
    }
    ran = true;
  });
  EXPECT_TRUE(ran);
}

TEST_F(TwoUplinksNetnsTest, EachUplinksProbeGoesThroughItsOwnPeer) {
  // Only the second peer's service answers: the first uplink's probe fails even though the
  // default route with the lower metric is the first uplink's.
  testbeds.front().reset();
  bool ran = false;
  client->run([&] {
    QEventLoop dispatcher;
    std::vector<std::unique_ptr<ConnectivityProbe>> probes;
    for (const Uplink& uplink : kUplinks) {
      auto probe = std::make_unique<ConnectivityProbe>(0, nullptr, nullptr, timing.probe);
      probe->setBindAddress(QHostAddress(QString::fromLatin1(uplink.address)));
      probe->start();
      probes.push_back(std::move(probe));
    }
    ASSERT_TRUE(wait_for([&] { return probes[0]->isKnown() && probes[1]->isKnown(); }, 20000));
    EXPECT_FALSE(probes[0]->isOnline());
    EXPECT_TRUE(probes[1]->isOnline());
    for (auto& probe : probes) probe->stop();
    ran = true;
  });
  EXPECT_TRUE(ran);
}

TEST_F(TwoUplinksNetnsTest, EachUplinksGatewayIsFoundFromItsAddress) {
  bool ran = false;
  client->run([&] {
    QEventLoop dispatcher;
    RtnetlinkNetworkTables tables;
    for (const Uplink& uplink : kUplinks) {
      SCOPED_TRACE(uplink.device);
      GatewayFinder finder(tables);
      QSignalSpy found(&finder, &GatewayFinder::found);
      QSignalSpy failed(&finder, &GatewayFinder::failed);
      finder.find_default(QString::fromLatin1(kService), kHttpsPort, GatewayFinder::AllowIPv6::No,
                          QHostAddress(QString::fromLatin1(uplink.address)));
      ASSERT_TRUE(wait_for([&] { return found.size() + failed.size() == 1; }, 20000));
      ASSERT_EQ(found.size(), 1);
      EXPECT_EQ(found.front().front().toString(), QString::fromLatin1(uplink.gateway));
    }
    ran = true;
  });
  EXPECT_TRUE(ran);
}

TEST_F(TwoUplinksNetnsTest, TheModelLearnsEachUplinksPublicAddress) {
  bool ran = false;
  client->run([&] {
    QEventLoop dispatcher;
    RtnetlinkNetworkTables tables;
    NetworkInterfacesModel model(&tables, nullptr, nullptr, timing);
    model.startMonitoring();
    const auto known = [&] {
      if (model.activeInterfaces().size() != 2) return false;
      for (const auto& iface : model.activeInterfaces()) {
        if (iface->publicIPv4.isEmpty()) return false;
      }
      return true;
    };
    ASSERT_TRUE(wait_for(known, 30000));
    for (const Uplink& uplink : kUplinks) {
      bool found = false;
      for (const auto& iface : model.activeInterfaces()) {
        if (iface->name != QString::fromLatin1(uplink.device)) continue;
        found = true;
        EXPECT_EQ(iface->publicIPv4, QString::fromLatin1(uplink.address)) << uplink.device;
      }
      EXPECT_TRUE(found) << uplink.device;
    }
    // The lower metric comes first.
    EXPECT_EQ(model.firstActiveInterface()->name, QStringLiteral("up0"));
    model.stopMonitoring();
    drain_events();
    ran = true;
  });
  EXPECT_TRUE(ran);
}

}  // namespace
