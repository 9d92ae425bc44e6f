#include "client/netenv/firewall_detector.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "client/netbase/packet_headers.h"
#include "client/platform/sim/sim_packet_divert.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

using Mac = FirewallDetector::Mac;

constexpr std::uint16_t kLocalServerPort = 41000;

DivertAdapterInfo adapter(const Mac& mac, DivertAdapterHandle handle = 1) {
  DivertAdapterInfo info;
  info.name = "sim";
  info.handle = handle;
  info.mac = mac;
  return info;
}

std::uint16_t at16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }

TEST(FirewallTestFrame, FieldsAndChecksums) {
  const Mac destination{0x02, 0, 0, 0, 0, 0x01};
  const Mac source{0x02, 0, 0, 0, 0, 0x02};
  auto frame = FirewallDetector::build_test_frame(destination, source, 0x5DB8D822u, 0xC0A80105u,
                                                  443, kLocalServerPort);
  const std::uint8_t* f = frame.data();
  EXPECT_TRUE(std::equal(destination.begin(), destination.end(), f));
  EXPECT_TRUE(std::equal(source.begin(), source.end(), f + 6));
  EXPECT_EQ(at16(f + 12), 0x0800);
  const std::uint8_t* ip = f + 14;
  EXPECT_EQ(ip[0], 0x45);
  EXPECT_EQ(ip[1], 0);
  EXPECT_EQ(at16(ip + 2), 40);
  EXPECT_EQ(at16(ip + 4), 0);
  EXPECT_EQ(at16(ip + 6), 0);
  EXPECT_EQ(ip[8], 64);
  EXPECT_EQ(ip[9], 6);
  const std::uint8_t* tcp = ip + 20;
  EXPECT_EQ(at16(tcp), 443);
  EXPECT_EQ(at16(tcp + 2), kLocalServerPort);
  EXPECT_EQ(tcp[12], 0x50);
  EXPECT_EQ(tcp[13], 0x02);
  EXPECT_EQ(at16(tcp + 14), 65535);
  EXPECT_EQ(at16(tcp + 18), 0);
  // Each checksum verifies: summing the covered bytes with it gives 0 after complement.
  EXPECT_EQ(internet_checksum(ip, 20), 0);
  std::uint8_t pseudo[12] = {};
  std::copy(ip + 12, ip + 20, pseudo);
  pseudo[9] = 6;
  pseudo[11] = 20;
  std::uint64_t sum = 0;
  for (int i = 0; i < 12; i += 2) sum += static_cast<std::uint32_t>(pseudo[i] << 8 | pseudo[i + 1]);
  EXPECT_EQ(internet_checksum(tcp, 20, sum), 0);
  // The parser of the packet path reads it as a TCP SYN to the local server.
  ParsedPacket packet;
  ASSERT_TRUE(parse_ip_packet(frame.data() + 14, 40, packet));
  EXPECT_NE(packet.tcp, nullptr);
}

TEST(FirewallUniqueMac, CountsTheLastByteUpPastTheTakenOnes) {
  ScopedCapturedLog log;
  EXPECT_EQ(FirewallDetector::generate_unique_mac(
                {adapter({0, 0x11, 0x22, 0x33, 0x44, 0x55}), adapter({0, 0x11, 0x22, 0x33, 0x44, 0x56})}),
            (Mac{0, 0x11, 0x22, 0x33, 0x44, 0x57}));
  EXPECT_EQ(FirewallDetector::generate_unique_mac({adapter({0, 0x11, 0x22, 0x33, 0x44, 0xFF})}),
            (Mac{0, 0x11, 0x22, 0x33, 0x44, 0x01}));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[FirewallDetector] Generated new MAC: 00:11:22:33:44:01"));
  EXPECT_EQ(FirewallDetector::generate_unique_mac({}), FirewallDetector::kPredefinedMac);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning,
      "[FirewallDetector] No network adapters, use predefined unique MAC: AC:22:0B:4F:57:89"));
  std::vector<DivertAdapterInfo> all;
  for (int last = 1; last <= 0xFF; ++last) {
    all.push_back(adapter({0, 0x11, 0x22, 0x33, 0x44, static_cast<std::uint8_t>(last)}));
  }
  EXPECT_FALSE(FirewallDetector::generate_unique_mac(all));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error,
      "[FirewallDetector] Excedeed maximum number of attempts to generate an unique MAC to "
      "detect firewall"));
}

class FirewallDetectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    api = device->open();
    ASSERT_TRUE(api);
    ASSERT_TRUE(api->bound_adapters(adapters));
    ASSERT_EQ(adapters.size(), 1u);
  }
  // A detector whose local address (loopback, the UDP socket's way to the test host) belongs to
  // the adapter with `mac`; without `mac` no interface holds it.
  std::unique_ptr<FirewallDetector> detector(std::optional<Mac> mac) {
    // The answer is waited for a shorter time than the program waits.
    return std::make_unique<FirewallDetector>(
        kLocalServerPort,
        [mac](const QHostAddress& address, Mac& out) {
          if (!mac || address != QHostAddress(QHostAddress::LocalHost)) return false;
          out = *mac;
          return true;
        },
        nullptr, 300);
  }

  void run(FirewallDetector& d, std::vector<DivertAdapterInfo> list,
           const QString& host = QStringLiteral("127.0.0.1")) {
    QSignalSpy finished(&d, &FirewallDetector::finished);
    d.start(api, host, 443, std::move(list));
    ASSERT_TRUE(wait_for([&] { return finished.size() == 1; }));
  }

  ScopedCapturedLog log;
  std::shared_ptr<SimPacketDivertDevice> device = SimPacketDivertDevice::create(1);
  std::shared_ptr<PacketDivert> api;
  std::vector<DivertAdapterInfo> adapters;
};

TEST_F(FirewallDetectorTest, NoAnswerAfterTheFrameIsAFirewall) {
  auto d = detector(adapters[0].mac);
  // An answer from before the test says nothing about it.
  d->on_local_server_replied();
  QSignalSpy detected(d.get(), &FirewallDetector::firewall_detected);
  run(*d, adapters);
  EXPECT_EQ(d->outcome(), FirewallDetector::Outcome::Blocked);
  EXPECT_EQ(detected.size(), 1);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning,
      "[FirewallDetector] Reply from LS has not been received. Perhaps firewall is blocking us"));
  const auto frames = device->take_sent_to_stack(adapters[0].handle);
  ASSERT_EQ(frames.size(), 1u);
  ASSERT_EQ(frames[0].size(), FirewallDetector::kFrameSize);
  const std::uint8_t* f = frames[0].data();
  EXPECT_TRUE(std::equal(adapters[0].mac.begin(), adapters[0].mac.end(), f));
  const Mac generated{0x02, 0, 0, 0, 0, 0x02};
  EXPECT_TRUE(std::equal(generated.begin(), generated.end(), f + 6));
  EXPECT_EQ(at16(f + 14 + 20), 443);
  EXPECT_EQ(at16(f + 14 + 22), kLocalServerPort);
}

TEST_F(FirewallDetectorTest, AnAnswerAfterTheFrameIsNoFirewall) {
  auto d = detector(adapters[0].mac);
  QSignalSpy detected(d.get(), &FirewallDetector::firewall_detected);
  QSignalSpy finished(d.get(), &FirewallDetector::finished);
  d->start(api, QStringLiteral("127.0.0.1"), 443, adapters);
  ASSERT_TRUE(wait_for([&] { return device->sent_to_stack_count() == 1; }));
  d->on_local_server_replied();
  ASSERT_TRUE(wait_for([&] { return finished.size() == 1; }));
  EXPECT_EQ(d->outcome(), FirewallDetector::Outcome::NotBlocked);
  EXPECT_EQ(detected.size(), 0);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Debug, "[FirewallDetector] Received reply from LS (firewall is not blocking us)"));

  // A second start sends nothing more.
  d->start(api, QStringLiteral("127.0.0.1"), 443, adapters);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[FirewallDetector] Has been already started"));
  drain_events();
  EXPECT_EQ(device->sent_to_stack_count(), 1u);
}

TEST_F(FirewallDetectorTest, TwoAdaptersOfTheRouteGetAFrameEachAndOneOutcome) {
  auto d = detector(adapters[0].mac);
  QSignalSpy detected(d.get(), &FirewallDetector::firewall_detected);
  std::vector<DivertAdapterInfo> list = {adapters[0], adapters[0],
                                         adapter({0x02, 0, 0, 0, 0, 0x09}, 77)};
  run(*d, list);
  drain_events();
  EXPECT_EQ(device->sent_to_stack_count(), 2u);
  EXPECT_EQ(detected.size(), 1);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Debug,
      "[FirewallDetector] Test packet will not be sent via adapter 02:00:00:00:00:09 because it "
      "has no access to Internet"));
}

TEST_F(FirewallDetectorTest, RunsThatCannotTestSayWhyAndRaiseNothing) {
  struct Case {
    const char* name;
    bool known_address;
    bool api_gone;
    std::vector<DivertAdapterInfo> list;
    QString host;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"no adapters", true, false, {}, QStringLiteral("127.0.0.1"), "no adapter carries"},
      {"local address unknown", false, false, adapters, QStringLiteral("127.0.0.1"),
       "no local interface holds 127.0.0.1"},
      {"driver gone", true, true, adapters, QStringLiteral("127.0.0.1"), "the driver is gone"},
      {"host not found", true, false, adapters, QStringLiteral("no-such-host.invalid"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = detector(c.known_address ? std::optional<Mac>(adapters[0].mac) : std::nullopt);
    QSignalSpy detected(d.get(), &FirewallDetector::firewall_detected);
    std::shared_ptr<PacketDivert> used = c.api_gone ? std::shared_ptr<PacketDivert>() : api;
    QSignalSpy finished(d.get(), &FirewallDetector::finished);
    d->start(used, c.host, 443, c.list);
    used.reset();
    ASSERT_TRUE(wait_for([&] { return finished.size() == 1; }, 20000));
    EXPECT_EQ(d->outcome(), FirewallDetector::Outcome::CannotTest);
    EXPECT_EQ(detected.size(), 0);
    EXPECT_GE(log.writer->countContaining(LogLevel::Warning,
                                          std::string("[FirewallDetector] Firewall test not run: ") +
                                              c.reason),
              1u);
  }
  EXPECT_EQ(device->sent_to_stack_count(), 0u);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error,
      "[FirewallDetector] Packet capture has stopped: no test packet can be sent"));
}

}  // namespace
