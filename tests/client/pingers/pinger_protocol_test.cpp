#include <gtest/gtest.h>

#include "client/pingers/pinger.h"
#include "tests/client/support/log_capture.h"

namespace {

TEST(PingerProtocol, ConversionsBothWays) {
  ScopedCapturedLog log;
  struct Case {
    Pinger::Protocol protocol;
    const char* text;
    int number;
  };
  for (const Case& c :
       {Case{Pinger::Icmp, "icmp", 1}, Case{Pinger::Tcp, "tcp", 6}, Case{Pinger::Udp, "udp", 17}}) {
    EXPECT_EQ(protocol_to_string(c.protocol), QString::fromLatin1(c.text));
    EXPECT_EQ(protocol_from_string(QString::fromLatin1(c.text)), c.protocol);
    EXPECT_EQ(protocol_to_ip_number(c.protocol), c.number);
    EXPECT_EQ(protocol_from_ip_number(c.number), c.protocol);
  }
  EXPECT_TRUE(log.writer->lines.empty());
}

TEST(PingerProtocol, UnknownInputsFallBackToIcmpWithALogLine) {
  ScopedCapturedLog log;
  EXPECT_EQ(protocol_from_string(QStringLiteral("TCP")), Pinger::Icmp);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Unknown protocol string: TCP"));
  EXPECT_EQ(protocol_from_ip_number(58), Pinger::Icmp);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Invalid protocol: 58"));
  EXPECT_EQ(protocol_to_string(static_cast<Pinger::Protocol>(7)), QStringLiteral("icmp"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Unknown protocol: 7"));
  EXPECT_EQ(protocol_to_ip_number(static_cast<Pinger::Protocol>(7)), -1);
  EXPECT_EQ(log.writer->lines.size(), 3u);
}

TEST(PingerProtocol, ElapsedMillisecondsAreTruncated) {
  const auto start = std::chrono::steady_clock::time_point{};
  EXPECT_EQ(elapsed_ms(start, start + std::chrono::microseconds(900)), 0);
  EXPECT_EQ(elapsed_ms(start, start + std::chrono::microseconds(1999)), 1);
  EXPECT_EQ(elapsed_ms(start, start + std::chrono::milliseconds(250)), 250);
}

}  // namespace
