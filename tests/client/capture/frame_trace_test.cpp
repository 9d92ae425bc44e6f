#include <gtest/gtest.h>

#include <cstring>

#include "client/capture/frame_trace.h"
#include "client/netbase/packet_headers.h"
#include "tests/support/test_frames.h"

namespace {

std::string trace(testframes::Frame& frame, bool tcp) {
  ParsedPacket packet;
  EXPECT_TRUE(parse_ip_packet(frame.data() + 14, frame.size() - 14, packet));
  return tcp ? tcp_frame_text("Label", packet) : udp_frame_text("Label", packet);
}

unsigned raw_checksum(const testframes::Frame& frame, std::size_t offset) {
  std::uint16_t value;
  std::memcpy(&value, frame.data() + offset, 2);
  return value;
}

TEST(FrameTrace, TcpLines) {
  testframes::FrameSpec spec;
  spec.protocol = 6;
  spec.source = "192.0.2.1";
  spec.destination = "198.51.100.7";
  spec.source_port = 50000;
  spec.destination_port = 443;
  spec.sequence = 1000;
  spec.acknowledgement = 2000;
  spec.tcp_flags = testframes::kSyn | testframes::kAck;
  spec.window = 512;
  spec.payload = {1, 2, 3};
  testframes::Frame plain = testframes::build(spec);
  EXPECT_EQ(trace(plain, true),
            "[Proxy] Label: [SYN ACK] SRC=192.0.2.1:50000  DST=198.51.100.7:443  SEQ=1000  "
            "ACK=2000  WS=512  PS=3  CHK=" +
                std::to_string(raw_checksum(plain, 14 + 20 + 16)) + "  ");
  spec.tcp_options = {2, 4, 5, 0xb4};
  spec.tcp_flags = testframes::kFin | testframes::kPsh | testframes::kUrg;
  spec.source = "2a0a::1";
  spec.destination = "2a0a::2";
  testframes::Frame six = testframes::build(spec);
  EXPECT_EQ(trace(six, true),
            "[Proxy] Label: [FIN PSH URG] SRC=[2a0a::1]:50000  DST=[2a0a::2]:443  SEQ=1000  "
            "ACK=2000  WS=512  PS=3  CHK=" +
                std::to_string(raw_checksum(six, 14 + 40 + 16)) + "  OPTIONS={ 0x2 0x4 0x5 0xb4 }");
}

TEST(FrameTrace, UdpLinesAndFragments) {
  testframes::FrameSpec spec;
  spec.source = "192.0.2.1";
  spec.destination = "198.51.100.7";
  spec.source_port = 50000;
  spec.destination_port = 27015;
  spec.identification = 77;
  spec.payload.assign(40, 9);
  testframes::Frame plain = testframes::build(spec);
  EXPECT_EQ(trace(plain, false),
            "[Proxy] Label: SRC=192.0.2.1:50000  DST=198.51.100.7:27015  PS=40  CHK=" +
                std::to_string(raw_checksum(plain, 14 + 20 + 6)));
  auto fragments = testframes::fragment_ipv4(plain, 24);
  ASSERT_EQ(fragments.size(), 2u);
  EXPECT_EQ(trace(fragments[0], false),
            "[Proxy] Label: SRC=192.0.2.1:50000  DST=198.51.100.7:27015  ID=77  FRAG=0  MF=1  "
            "PS=40  CHK=" +
                std::to_string(raw_checksum(plain, 14 + 20 + 6)));
  // A later fragment's first bytes are read as a header all the same.
  EXPECT_EQ(trace(fragments[1], false),
            "[Proxy] Label: SRC=192.0.2.1:2313  DST=198.51.100.7:2313  ID=77  FRAG=24  MF=0  "
            "PS=2305  CHK=2313");
  // TCP trace of a frame without its TCP header.
  EXPECT_EQ(trace(fragments[1], true),
            "[Proxy] Label: SRC=192.0.2.1  DST=198.51.100.7  ID=77  FRAG=24  MF=0");
}

}  // namespace
