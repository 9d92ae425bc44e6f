/*
 * Checks two things: the verdict a packet filter table gives for a frame, and how the simulated
 * divert driver behaves through its PacketDivert interface. The helpers at the top build filters
 * and frames, which the table tests run through evaluate_filter_table as lists of named cases. The
 * driver tests share a fixture with a two-adapter device and one open handle: they inject frames
 * on the device side, read or send them through the handle, then look at what the device recorded.
 * An adapter's mode has to be set before injecting, because with no mode a frame goes straight on.
 * Waits block until an event is set, so single-threaded tests raise the signal or arm a fault
 * before they wait.
 */
#include <atomic>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "client/platform/packet_filter_table.h"
#include "client/platform/sim/sim_packet_divert.h"
#include "tests/support/test_frames.h"

namespace {

using testframes::FrameSpec;

// Fills just the first four bytes of address and mask, which is where an IPv4 condition is read
// from. The mask is given byte by byte, so it need not end on a byte boundary.
FilterAddress v4(std::array<std::uint8_t, 4> address, std::array<std::uint8_t, 4> mask) {
  FilterAddress a;
  std::copy(address.begin(), address.end(), a.address.begin());
  std::copy(mask.begin(), mask.end(), a.mask.begin());
  return a;
}

// Turns a prefix length into mask bits, highest bit of each byte first. With prefix 10, bits 0 to
// 7 make the first byte 0xff, and bits 8 and 9 add 0x80 and 0x40, so the second byte is 0xc0. The
// OR only adds bits, so it counts on a new FilterAddress starting with a zero mask.
FilterAddress v6_prefix(std::initializer_list<std::uint8_t> address, int prefix) {
  FilterAddress a;
  std::copy(address.begin(), address.end(), a.address.begin());
  for (int i = 0; i < prefix; ++i) a.mask[i / 8] |= static_cast<std::uint8_t>(0x80 >> (i % 8));
  return a;
}

// A condition counts only when both its layer and its field are flagged as valid. Here that is the
// destination alone, so source, protocol and ports are left open.
PacketFilter to_destination(std::uint32_t direction, FilterAction action, FilterIpVersion version,
                            FilterAddress destination) {
  PacketFilter f;
  f.direction = direction;
  f.action = action;
  f.valid_layers = kFilterNetworkLayer;
  f.network.version = version;
  f.network.valid_fields = kFilterDestinationAddress;
  f.network.destination = destination;
  return f;
}

PacketFilter protocol_filter(std::uint32_t direction, FilterAction action, FilterIpVersion version,
                             std::uint8_t protocol) {
  PacketFilter f;
  f.direction = direction;
  f.action = action;
  f.valid_layers = kFilterNetworkLayer;
  f.network.version = version;
  f.network.valid_fields = kFilterProtocol;
  f.network.protocol = protocol;
  return f;
}

// Adds a port range to a protocol filter, so the network and the transport condition must both
// hold. The range includes both ends: 53 to 53 matches port 53 and not 54. The action is fixed to
// divert and the version to IPv4.
PacketFilter port_filter(std::uint32_t direction, std::uint8_t protocol, std::uint32_t port_field,
                         std::uint16_t first, std::uint16_t last) {
  PacketFilter f =
      protocol_filter(direction, FilterAction::divert, FilterIpVersion::ipv4, protocol);
  f.valid_layers |= kFilterTransportLayer;
  // The conditional yields the member itself, not a copy, so the range is stored in the port that
  // was flagged as valid. Any flag other than kFilterSourcePort writes the destination port.
  f.transport.valid_fields = port_field;
  (port_field == kFilterSourcePort ? f.transport.source_port : f.transport.destination_port) = {
      first, last};
  return f;
}

// Leaves the valid layers at their default, so there is nothing to compare except the direction.
// Such an entry also matches frames that are not IP, which makes it fit to close a table.
PacketFilter everything(std::uint32_t direction, FilterAction action) {
  PacketFilter f;
  f.direction = direction;
  f.action = action;
  return f;
}

// The payload must not be empty: one test writes a frame number over its last byte, and another
// cuts two bytes off the end without reaching the ports.
FrameSpec udp(std::string source, std::string destination, std::uint16_t sport,
              std::uint16_t dport) {
  FrameSpec s;
  s.protocol = 17;
  s.source = std::move(source);
  s.destination = std::move(destination);
  s.source_port = sport;
  s.destination_port = dport;
  s.payload = {1, 2, 3, 4};
  return s;
}

FrameSpec tcp(std::string source, std::string destination, std::uint16_t sport,
              std::uint16_t dport) {
  FrameSpec s = udp(std::move(source), std::move(destination), sport, dport);
  s.protocol = 6;
  s.tcp_flags = testframes::kAck;
  return s;
}

// An Ethernet header and an ARP body are 14 + 28 = 42 bytes. Bytes 12 and 13 hold the EtherType,
// 0x0806 for ARP; the rest can stay zero because it is the type that makes the frame not IP.
testframes::Frame arp_frame() {
  testframes::Frame frame(42, 0);
  frame[12] = 0x08;
  frame[13] = 0x06;
  return frame;
}

// One row of a table test. The order of the entries in the table is part of the case, since the
// first match decides, and the name is printed when the verdict is wrong.
struct FilterCase {
  const char* name;
  PacketFilterTable table;
  testframes::Frame frame;
  std::uint32_t direction;
  FilterAction expected;
};

TEST(PacketFilterTable, FirstMatchingEntryDecides) {
  const auto dns_out = port_filter(kFilterOutbound, 17, kFilterDestinationPort, 53, 53);
  const auto dns_in = port_filter(kFilterInbound, 17, kFilterSourcePort, 53, 53);
  const auto private_v4 = to_destination(kFilterOutbound, FilterAction::pass, FilterIpVersion::ipv4,
                                         v4({10, 0, 0, 0}, {255, 0, 0, 0}));
  const auto cgnat = to_destination(kFilterOutbound, FilterAction::pass, FilterIpVersion::ipv4,
                                    v4({100, 64, 0, 0}, {255, 192, 0, 0}));
  const auto link_local_v6 = to_destination(kFilterOutbound, FilterAction::pass,
                                            FilterIpVersion::ipv6, v6_prefix({0xfe, 0x80}, 10));
  const auto tcp4 =
      protocol_filter(kFilterBothDirections, FilterAction::divert, FilterIpVersion::ipv4, 6);
  const auto udp4 =
      protocol_filter(kFilterBothDirections, FilterAction::divert, FilterIpVersion::ipv4, 17);
  const auto udp6 =
      protocol_filter(kFilterBothDirections, FilterAction::divert, FilterIpVersion::ipv6, 17);
  const auto pass_all = everything(kFilterBothDirections, FilterAction::pass);

  FrameSpec with_extensions = udp("2a0a::1", "2a0a::2", 5000, 27015);
  // Puts two extension headers between the IPv6 header and UDP, so the protocol is found only by
  // following the chain of next-header values to its end.
  with_extensions.ipv6_extensions = {0, 60};
  FrameSpec big = udp("203.0.113.9", "198.51.100.7", 5000, 53);
  // With the 8-byte UDP header this is 3008 bytes to carry, more than two pieces of 1480 can hold.
  // That gives the fragments 0, 1 and 2 used below, of which only the first contains the UDP
  // header.
  big.payload.assign(3000, 7);
  const auto fragments = testframes::fragment_ipv4(testframes::build(big), 1480);

  // In the tables with more than one entry, the last entry gives the opposite verdict to those
  // before it. The verdict therefore shows whether an earlier entry matched or the frame fell
  // through to the last one.
  const FilterCase cases[] = {
      {"an empty table passes everything",
       {},
       testframes::build(udp("1.1.1.1", "2.2.2.2", 1, 2)),
       kFilterOutbound,
       FilterAction::pass},
      {"an entry without layers matches frames that are not IP",
       {everything(kFilterOutbound, FilterAction::divert)},
       arp_frame(),
       kFilterOutbound,
       FilterAction::divert},
      {"a network condition never matches a frame that is not IP",
       {tcp4, pass_all},
       arp_frame(),
       kFilterInbound,
       FilterAction::pass},
      {"the direction must match",
       {dns_out, pass_all},
       testframes::build(udp("1.1.1.1", "8.8.8.8", 5000, 53)),
       kFilterInbound,
       FilterAction::pass},
      {"outbound DNS by destination port",
       {dns_out, pass_all},
       testframes::build(udp("1.1.1.1", "8.8.8.8", 5000, 53)),
       kFilterOutbound,
       FilterAction::divert},
      {"a port outside the range does not match",
       {dns_out, pass_all},
       testframes::build(udp("1.1.1.1", "8.8.8.8", 5000, 54)),
       kFilterOutbound,
       FilterAction::pass},
      {"inbound DNS by source port",
       {dns_in, pass_all},
       testframes::build(udp("8.8.8.8", "1.1.1.1", 53, 5000)),
       kFilterInbound,
       FilterAction::divert},
      {"the protocol of a port condition must match",
       {dns_out, pass_all},
       testframes::build(tcp("1.1.1.1", "8.8.8.8", 5000, 53)),
       kFilterOutbound,
       FilterAction::pass},
      {"destination under a prefix mask",
       {private_v4, udp4},
       testframes::build(udp("1.1.1.1", "10.20.30.40", 1, 2)),
       kFilterOutbound,
       FilterAction::pass},
      {"a mask that is not a whole byte",
       {cgnat, udp4},
       testframes::build(udp("1.1.1.1", "100.127.255.255", 1, 2)),
       kFilterOutbound,
       FilterAction::pass},
      {"just outside a mask that is not a whole byte",
       {cgnat, udp4},
       testframes::build(udp("1.1.1.1", "100.128.0.1", 1, 2)),
       kFilterOutbound,
       FilterAction::divert},
      {"an IPv4 condition does not match IPv6",
       {tcp4, udp4, pass_all},
       testframes::build(udp("2a0a::1", "2a0a::2", 1, 2)),
       kFilterOutbound,
       FilterAction::pass},
      {"IPv6 destination prefix",
       {link_local_v6, udp6},
       testframes::build(udp("fe80::1", "fe80::2", 1, 2)),
       kFilterOutbound,
       FilterAction::pass},
      {"IPv6 protocol behind extension headers",
       {udp6, pass_all},
       testframes::build(with_extensions),
       kFilterOutbound,
       FilterAction::divert},
      {"a later fragment has no ports, so a port condition fails",
       {dns_out, pass_all},
       fragments[1],
       kFilterOutbound,
       FilterAction::pass},
      {"the first fragment carries the ports",
       {dns_out, pass_all},
       fragments[0],
       kFilterOutbound,
       FilterAction::divert},
      {"a later fragment still matches its protocol",
       {udp4, pass_all},
       fragments[2],
       kFilterOutbound,
       FilterAction::divert},
      {"a truncated frame matches no network condition",
       {udp4, pass_all},
       testframes::Frame(20, 0x08),
       kFilterOutbound,
       FilterAction::pass},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after one fails.
  for (const FilterCase& c : cases) {
    EXPECT_EQ(evaluate_filter_table(c.table, c.frame, c.direction), c.expected) << c.name;
  }
}

// The table reads a frame's IP packet as far as the packet says it goes: bytes after it (the
// frame's padding, or anything a frame carries past its packet) decide nothing, as the capture's
// own parser sees no header there.
TEST(PacketFilterTable, BytesPastTheIpPacketDecideNothing) {
  const auto dns_out = port_filter(kFilterOutbound, 17, kFilterDestinationPort, 53, 53);
  const auto tcp6 =
      protocol_filter(kFilterBothDirections, FilterAction::divert, FilterIpVersion::ipv6, 6);
  const auto pass_all = everything(kFilterBothDirections, FilterAction::pass);
  // Writes a 16-bit header field in network byte order, high byte first: 20 becomes 0x00 0x14. No
  // other byte changes, so the frame keeps its size while a length field says something else.
  const auto set16 = [](testframes::Frame& frame, std::size_t at, std::uint16_t value) {
    frame[at] = static_cast<std::uint8_t>(value >> 8);
    frame[at + 1] = static_cast<std::uint8_t>(value);
  };
  // An IPv6 packet whose payload length is 0, followed by a fragment header and a TCP header
  // (50001 -> 443) that lie outside it.
  FrameSpec behind = tcp("2a0a::1", "2a0b::2", 50001, 443);
  behind.ipv6_extensions = {44};
  testframes::Frame ipv6_empty = testframes::build(behind);
  // The payload length sits at byte 4 of the IPv6 header, which starts after 14 bytes of Ethernet.
  set16(ipv6_empty, 14 + 4, 0);
  // Bytes 2 and 3 of the fragment header hold the fragment offset and the more-fragments flag.
  // Without an offset of 0 the ports would be missing because this is a later fragment, and the
  // case would pass without testing the payload length.
  set16(ipv6_empty, 14 + 40 + 2, 0);  // the first fragment, which would carry the ports
  // An IPv4 header whose total length ends the packet before its UDP header to port 53.
  testframes::Frame ipv4_header_only = testframes::build(udp("1.1.1.1", "8.8.8.8", 5000, 53));
  // 20 bytes is an IPv4 header without options, so the UDP header is still in the frame but no
  // longer in the packet.
  set16(ipv4_header_only, 14 + 2, 20);
  // The same datagram whole, with Ethernet padding after it that looks like more.
  testframes::Frame padded = testframes::build(udp("1.1.1.1", "8.8.8.8", 5000, 53));
  // Only the frame grows; the total length in the IPv4 header stays as it was. The packet is still
  // whole, so it has to be diverted like the frame without padding.
  padded.resize(padded.size() + 30, 0x35);
  // An IPv4 packet that claims more than the frame holds is no whole packet.
  testframes::Frame cut = testframes::build(udp("1.1.1.1", "8.8.8.8", 5000, 53));
  // The two lost bytes are payload, so both ports are still there to read. The expected pass can
  // come only from the total length reaching past the end of the frame.
  cut.resize(cut.size() - 2);

  const FilterCase cases[] = {
      {"an IPv6 transport header after the payload length",
       {tcp6, pass_all},
       ipv6_empty,
       kFilterOutbound,
       FilterAction::pass},
      {"IPv4 ports after the total length",
       {dns_out, pass_all},
       ipv4_header_only,
       kFilterOutbound,
       FilterAction::pass},
      {"a whole datagram with padding after it",
       {dns_out, pass_all},
       padded,
       kFilterOutbound,
       FilterAction::divert},
      {"a packet cut short by its frame",
       {dns_out, pass_all},
       cut,
       kFilterOutbound,
       FilterAction::pass},
  };
  for (const FilterCase& c : cases) {
    EXPECT_EQ(evaluate_filter_table(c.table, c.frame, c.direction), c.expected) << c.name;
  }
  // The verdict alone does not show how far the reading went. The protocol stays 44, the value
  // named in the IPv6 header, because the fragment header itself lies outside the packet, and so
  // no port is reported.
  const auto facts = read_filter_frame_facts(ipv6_empty);
  ASSERT_TRUE(facts);
  EXPECT_EQ(facts->protocol, 44);
  EXPECT_FALSE(facts->source_port);
}

// Reads every waiting frame of the adapter into a vector.
// What a read frame held: its fields and the bytes in use. A driver leaves the rest of a frame
// buffer unwritten (poisoned in sanitizer builds), so a whole record is never copied.
struct ReadFrame {
  std::uint32_t device_flags = 0;
  std::uint32_t length = 0;
  std::vector<std::uint8_t> data;
};

// Drains the adapter in batches of four until a read returns nothing; six waiting frames come back
// as 4, then 2, then 0. The slots are used again for each batch, so the bytes are copied out
// before the next read. Order is kept across batches.
std::vector<ReadFrame> read_all(PacketDivert& divert, DivertAdapterHandle adapter) {
  std::vector<ReadFrame> frames;
  std::vector<DivertFrame> batch(4);
  DivertFrame* frame_slots[] = {&batch[0], &batch[1], &batch[2], &batch[3]};
  for (;;) {
    // Starts at a number that four slots can never yield, so a read that leaves the count
    // unwritten fails the check below.
    std::size_t returned = 99;
    EXPECT_TRUE(divert.read_frames(adapter, frame_slots, returned));
    if (returned == 0) return frames;
    EXPECT_LE(returned, 4u);
    // The second bound keeps the loop inside the batch even when the count is wrong, because a
    // failed EXPECT_LE does not stop the test.
    for (std::size_t i = 0; i < returned && i < 4; ++i) {
      const std::uint32_t length = batch[i].length;
      frames.push_back({batch[i].device_flags, length,
                        std::vector<std::uint8_t>(batch[i].data, batch[i].data + length)});
    }
  }
}

// Each test gets its own device, so modes, counters and injected faults do not carry over. Members
// are initialized in the order declared: the device has to come first, because the handle and the
// adapter handles are taken from it.
class SimPacketDivertTest : public ::testing::Test {
 protected:
  std::shared_ptr<SimPacketDivertDevice> device = SimPacketDivertDevice::create(2);
  std::shared_ptr<PacketDivert> divert = device->open();
  DivertAdapterHandle first = device->adapters()[0];
  DivertAdapterHandle second = device->adapters()[1];
  testframes::Frame frame = testframes::build(udp("203.0.113.1", "198.51.100.2", 4000, 27015));
};

TEST_F(SimPacketDivertTest, AdaptersAreListedWithTheirAddresses) {
  std::vector<DivertAdapterInfo> adapters;
  ASSERT_TRUE(divert->bound_adapters(adapters));
  ASSERT_EQ(adapters.size(), 2u);
  EXPECT_EQ(adapters[0].name, "sim0");
  EXPECT_EQ(adapters[1].mac[5], 2);
  EXPECT_EQ(adapters[0].mtu, 1500u);
  EXPECT_TRUE(divert->is_driver_loaded());
}

TEST_F(SimPacketDivertTest, WithoutTunnelModeFramesGoStraightOn) {
  device->inject_outbound(first, frame);
  device->inject_inbound(first, frame);
  EXPECT_EQ(device->take_sent_to_adapter(first).size(), 1u);
  EXPECT_EQ(device->take_sent_to_stack(first).size(), 1u);
  // Frames that pass because no mode is set do not count as handed to the program, and none of
  // them may be left waiting in the read queue.
  EXPECT_EQ(device->handed_to_program(), 0u);
  EXPECT_TRUE(read_all(*divert, first).empty());
}

TEST_F(SimPacketDivertTest, TunnelModeHandsFramesOverInOrderWithTheirDirection) {
  const auto event = divert->create_event();
  // The event is attached before the mode is switched on, so the first diverted frame already has
  // something to signal.
  ASSERT_TRUE(divert->set_packet_event(first, event));
  ASSERT_TRUE(divert->set_adapter_mode(first, kDivertModeTunnel));
  for (int i = 0; i < 6; ++i) {
    testframes::Frame numbered = frame;
    // The last payload byte numbers the frame. Even numbers go out and odd ones come in, so one
    // index checks both the order across the two directions and the direction flag.
    numbered.back() = static_cast<std::uint8_t>(i);
    if (i % 2) {
      device->inject_inbound(first, numbered);
    } else {
      device->inject_outbound(first, numbered);
    }
  }
  DivertEvent* events[] = {event.get()};
  // Every frame was injected before this call, so the event is already set and the wait returns
  // without another thread.
  const DivertWaitResult waited = divert->wait_any(events);
  EXPECT_EQ(waited.kind, DivertWaitResult::Kind::signalled);
  const auto frames = read_all(*divert, first);
  ASSERT_EQ(frames.size(), 6u);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i].length, frame.size());
    EXPECT_EQ(frames[i].data[frame.size() - 1], i);
    EXPECT_EQ(frames[i].device_flags, i % 2 ? kDivertFrameInbound : kDivertFrameOutbound);
  }
  // The other adapter is untouched; nothing went on by itself.
  EXPECT_TRUE(read_all(*divert, second).empty());
  // In tunnel mode a diverted frame goes no further until the program sends it on itself.
  EXPECT_TRUE(device->take_sent_to_adapter(first).empty());
  EXPECT_EQ(device->handed_to_program(), 6u);
}

// The sent mode covers outbound frames only: the outbound frame waits to be read, while the
// inbound one goes to the stack as if no mode were set.
TEST_F(SimPacketDivertTest, OnlyTheModeOfADirectionDivertsIt) {
  ASSERT_TRUE(divert->set_adapter_mode(first, kDivertModeSent));
  device->inject_outbound(first, frame);
  device->inject_inbound(first, frame);
  EXPECT_EQ(read_all(*divert, first).size(), 1u);
  EXPECT_EQ(device->take_sent_to_stack(first).size(), 1u);
}

TEST_F(SimPacketDivertTest, TheFilterTableKeepsFramesAwayFromTheProgram) {
  ASSERT_TRUE(divert->set_adapter_mode(first, kDivertModeTunnel));
  const auto to_documentation =
      to_destination(kFilterOutbound, FilterAction::pass, FilterIpVersion::ipv4,
                     v4({198, 51, 100, 0}, {255, 255, 255, 0}));
  ASSERT_TRUE(divert->set_filter_table(
      {to_documentation, everything(kFilterBothDirections, FilterAction::divert)}));
  device->inject_outbound(first, frame);
  device->inject_outbound(first, testframes::build(udp("203.0.113.1", "8.8.8.8", 1, 2)));
  EXPECT_EQ(read_all(*divert, first).size(), 1u);
  EXPECT_EQ(device->take_sent_to_adapter(first).size(), 1u);
  EXPECT_EQ(device->passed_by_driver(), 1u);
  EXPECT_EQ(device->filter_table_updates(), 1u);
}

// Tunnel mode is on while sending, so a driver that diverted sent frames would hand them back at
// the read below. A program that forwards what it reads would then see its own frames again
// without end.
TEST_F(SimPacketDivertTest, SentFramesReachTheirSideAndAreNotHandedBack) {
  ASSERT_TRUE(divert->set_adapter_mode(first, kDivertModeTunnel));
  DivertFrame out;
  out.length = static_cast<std::uint32_t>(frame.size());
  std::memcpy(out.data, frame.data(), frame.size());
  const DivertFrame* frames[] = {&out, &out};
  EXPECT_TRUE(divert->send_to_adapter(first, frames));
  // The braces make a span over the first pointer only, so one frame goes to the stack while two
  // went to the adapter.
  EXPECT_TRUE(divert->send_to_stack(first, {frames, 1}));
  EXPECT_EQ(device->take_sent_to_adapter(first), (std::vector<testframes::Frame>{frame, frame}));
  EXPECT_EQ(device->take_sent_to_stack(first), std::vector<testframes::Frame>{frame});
  EXPECT_TRUE(read_all(*divert, first).empty());
  // Counts calls, not frames: the two frames above went out in one call. It is checked before the
  // refused send below, so that call cannot affect the number.
  EXPECT_EQ(device->send_calls_to_adapter(), 1u);
  // Unknown adapters and failing sends answer false.
  EXPECT_FALSE(divert->send_to_adapter(999, frames));
  device->fail_sends(true);
  EXPECT_FALSE(divert->send_to_stack(first, frames));
  // Taking the frames above emptied this list, so an empty result now means the failed send
  // delivered nothing.
  EXPECT_TRUE(device->take_sent_to_stack(first).empty());
}

TEST_F(SimPacketDivertTest, ClosingTheDriverRestoresNormalOperation) {
  const auto event = divert->create_event();
  ASSERT_TRUE(divert->set_packet_event(first, event));
  ASSERT_TRUE(divert->set_adapter_mode(first, kDivertModeTunnel));
  EXPECT_TRUE(device->has_packet_event(first));
  // Gives up the fixture's handle, which closes the driver. The test still holds the event itself,
  // so the missing event below means the adapter let go of it, not that the event was destroyed.
  divert.reset();
  EXPECT_EQ(device->adapter_mode(first), 0u);
  EXPECT_FALSE(device->has_packet_event(first));
  device->inject_outbound(first, frame);
  EXPECT_EQ(device->take_sent_to_adapter(first).size(), 1u);
}

TEST_F(SimPacketDivertTest, AWaitReportsTheLowestSignalledEvent) {
  const auto a = divert->create_event();
  const auto b = divert->create_event();
  const auto c = divert->create_event();
  DivertEvent* events[] = {a.get(), b.get(), c.get()};
  // Set in reverse order, so the answer shows that the position in the array decides and not which
  // event was set first.
  c->set();
  b->set();
  EXPECT_EQ(divert->wait_any(events).index, 1u);
  b->reset();
  EXPECT_EQ(divert->wait_any(events).index, 2u);
  // Manual reset: the event stays set until it is reset.
  EXPECT_EQ(divert->wait_any(events).index, 2u);
}

TEST_F(SimPacketDivertTest, AWaitWakesWhenAnotherThreadSetsAnEvent) {
  const auto idle = divert->create_event();
  const auto stop = divert->create_event();
  DivertWaitResult result;
  // The thread writes the result and the test reads it only after join, so it needs no lock or
  // atomic.
  std::thread waiter([&] {
    DivertEvent* events[] = {idle.get(), stop.get()};
    result = divert->wait_any(events);
  });
  // Makes sure the thread is already inside the wait. If stop were set earlier, the wait would
  // return at once and the test would say nothing about waking up.
  ASSERT_TRUE(device->wait_until_waiting());
  stop->set();
  waiter.join();
  EXPECT_EQ(result.kind, DivertWaitResult::Kind::signalled);
  EXPECT_EQ(result.index, 1u);
}

TEST_F(SimPacketDivertTest, WaitFaults) {
  const auto event = divert->create_event();
  DivertEvent* one[] = {event.get()};
  // The event is never set, so each of the two waits can end only through the fault armed just
  // before it. The error number given here must come back in the result.
  device->fail_next_wait(6);
  DivertWaitResult result = divert->wait_any(one);
  EXPECT_EQ(result.kind, DivertWaitResult::Kind::failed);
  EXPECT_EQ(result.error, 6);
  device->abandon_next_wait(0);
  result = divert->wait_any(one);
  EXPECT_EQ(result.kind, DivertWaitResult::Kind::abandoned);
  EXPECT_EQ(result.index, 0u);
  // More events than a wait takes.
  std::vector<std::shared_ptr<DivertEvent>> many;
  std::vector<DivertEvent*> pointers;
  // The <= makes one event more than the limit. The shared pointers in many keep the events alive,
  // since the wait gets plain pointers.
  for (std::size_t i = 0; i <= PacketDivert::max_wait_events(); ++i) {
    many.push_back(divert->create_event());
    pointers.push_back(many.back().get());
  }
  // With one event set, a wait that ignored the limit would return signalled and fail the check
  // instead of blocking forever.
  many.back()->set();
  EXPECT_EQ(divert->wait_any(pointers).kind, DivertWaitResult::Kind::failed);
}

TEST_F(SimPacketDivertTest, AdapterListChangesSetTheListEvent) {
  const auto changed = divert->create_event();
  ASSERT_TRUE(divert->set_adapter_list_change_event(changed));
  const auto third = device->add_adapter("sim9", {2, 0, 0, 0, 0, 9});
  DivertEvent* events[] = {changed.get()};
  EXPECT_EQ(divert->wait_any(events).kind, DivertWaitResult::Kind::signalled);
  // The event stays set until it is reset, so without this the second wait would succeed even if
  // removing an adapter signalled nothing.
  changed->reset();
  device->remove_adapter(third);
  EXPECT_EQ(divert->wait_any(events).kind, DivertWaitResult::Kind::signalled);
  std::vector<DivertAdapterInfo> adapters;
  ASSERT_TRUE(divert->bound_adapters(adapters));
  EXPECT_EQ(adapters.size(), 2u);
  // A removed adapter is unknown to every call.
  EXPECT_FALSE(divert->set_adapter_mode(third, kDivertModeTunnel));
}

// The switches are never turned back, so they add up and their order matters: event creation is
// made to fail only after the list event call, which still needs a real event.
TEST_F(SimPacketDivertTest, Refusals) {
  device->refuse_filter_table(true);
  EXPECT_FALSE(divert->set_filter_table({}));
  device->refuse_adapter_mode(first, true);
  EXPECT_FALSE(divert->set_adapter_mode(first, kDivertModeTunnel));
  device->refuse_adapter_list(true);
  std::vector<DivertAdapterInfo> adapters;
  EXPECT_FALSE(divert->bound_adapters(adapters));
  device->refuse_adapter_list_event(true);
  EXPECT_FALSE(divert->set_adapter_list_change_event(divert->create_event()));
  device->fail_event_creation(true);
  EXPECT_EQ(divert->create_event(), nullptr);
  device->set_driver_loaded(false);
  EXPECT_FALSE(divert->is_driver_loaded());
  // Being available and being loaded are separate states: the first still holds with the driver
  // unloaded and ends only when the device is no longer present.
  EXPECT_TRUE(device->available());
  device->set_present(false);
  EXPECT_FALSE(device->available());
}

TEST_F(SimPacketDivertTest, IdleMeansEveryInjectedFrameWasTaken) {
  const auto event = divert->create_event();
  const auto stop = divert->create_event();
  ASSERT_TRUE(divert->set_packet_event(first, event));
  ASSERT_TRUE(divert->set_adapter_mode(first, kDivertModeTunnel));
  std::atomic<int> forwarded = 0;
  std::thread reader([&] {
    // Stop comes first and the lowest set event wins, so once stop is set the wait returns 0 and
    // the loop ends even if frames are signalled too.
    DivertEvent* events[] = {stop.get(), event.get()};
    while (divert->wait_any(events).index == 1) {
      // Reset before reading, not after. A frame that arrives while the queue is being drained
      // sets the event again; a reset after the last read could wipe out that signal and leave the
      // frame waiting.
      event->reset();
      // Like the capture loop: each batch is sent on before the next read.
      DivertFrame batch[3];
      DivertFrame* frame_slots[] = {&batch[0], &batch[1], &batch[2]};
      std::size_t returned = 0;
      while (divert->read_frames(first, frame_slots, returned) && returned > 0) {
        const DivertFrame* sent[] = {&batch[0], &batch[1], &batch[2]};
        // Only the slots filled by this read are sent; the others may still hold frames of an
        // earlier batch.
        divert->send_to_adapter(first, {sent, returned});
        forwarded += static_cast<int>(returned);
      }
    }
  });
  for (int i = 0; i < 25; ++i) device->inject_outbound(first, frame);
  // The count is checked while the reader is still running. Idle therefore has to mean that the
  // last batch was also sent on and counted, not just that the queue is empty.
  ASSERT_TRUE(device->wait_until_idle());
  EXPECT_EQ(forwarded, 25);
  EXPECT_EQ(device->sent_to_adapter_count(), 25u);
  stop->set();
  reader.join();
}

}  // namespace
