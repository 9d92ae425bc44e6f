// What the helper writes for the kernel and reads of it, without the kernel: the rule language
// of its nftables tables, the mount and control-group texts, the memory map and the HTB rates.
#include <gtest/gtest.h>

#include <cstring>

#include "tools/helper/cgroup_tree.h"
#include "tools/helper/memory_cleanup.h"
#include "tools/helper/packet_watch.h"
#include "tools/helper/routing_table_text.h"
#include "tools/helper/traffic_shaping.h"

namespace {

using namespace velquor_helper;

RoutingTableSpec spec() {
  RoutingTableSpec s;
  s.table = "velquor_route_1000";
  s.confinement_table = "velquor_1000";
  s.divert_mark = 0x565103e8;
  s.reply_mark = 0x565203e8;
  s.steer_mark = 0x565303e8;
  s.owner = 1000;
  s.tcp4 = 1001;
  s.tcp6 = 1002;
  s.udp_out4 = 1003;
  s.udp_out6 = 1004;
  s.udp_in4 = 1005;
  s.udp_in6 = 1006;
  s.group_path = [](std::uint8_t group) {
    return std::string("unified/velquor-1000-9") + (group ? "/g" + std::to_string(group) : "");
  };
  s.group_level = [](std::uint8_t group) { return group ? 2 : 1; };
  return s;
}

RuleRecord rule(std::uint8_t protocol, std::uint8_t direction, std::uint8_t family,
                RuleAction action, const char* address = nullptr, std::uint16_t port = 0,
                std::uint8_t group = 0) {
  RuleRecord r;
  r.protocol = protocol;
  r.direction = direction;
  r.family = family;
  r.action = static_cast<std::uint8_t>(action);
  r.port = port;
  r.group = group;
  if (address) {
    r.has_address = 1;
    r.address = make_address(address).bytes;
  }
  return r;
}

TEST(HelperTables, EachRuleBecomesTheLinesOfItsDirections) {
  struct Case {
    const char* name;
    RuleRecord rule;
    std::vector<std::string> lines;
  };
  const std::string out = "add rule inet velquor_route_1000 select_out ";
  const std::string in = "add rule inet velquor_route_1000 select_in ";
  const Case cases[] = {
      {"loopback never",
       rule(0, 0, 4, RuleAction::allow, "127.0.0.1"),
       {out + "meta nfproto ipv4 ip daddr 127.0.0.1 return",
        in + "meta nfproto ipv4 meta l4proto udp ip saddr 127.0.0.1 return"}},
      {"tcp connects shown",
       rule(6, 2, 0, RuleAction::divert),
       {out + "meta l4proto tcp meta mark set 0x565103e8 return"}},
      {"udp in shown, both families",
       rule(17, 1, 0, RuleAction::divert),
       {in + "meta nfproto ipv4 meta l4proto udp tproxy ip to 127.0.0.1:1005 accept",
        in + "meta nfproto ipv6 meta l4proto udp tproxy ip6 to [::1]:1006 accept"}},
      {"a process's tcp blocked to a port",
       rule(6, 2, 6, RuleAction::block, "2001:db8::5", 443, 3),
       {out + "socket cgroupv2 level 2 \"unified/velquor-1000-9/g3\" meta nfproto ipv6 meta "
              "l4proto tcp ip6 daddr 2001:db8::5 th dport 443 reject with tcp reset"}},
      {"everything of a process allowed",
       rule(0, 0, 0, RuleAction::allow, nullptr, 0, 1),
       {out + "socket cgroupv2 level 2 \"unified/velquor-1000-9/g1\" return",
        in + "socket cgroupv2 level 2 \"unified/velquor-1000-9/g1\" meta l4proto udp return"}},
      {"any protocol blocked: tcp reset, the rest dropped",
       rule(0, 2, 0, RuleAction::block),
       {out + "meta l4proto tcp reject with tcp reset", out + "drop"}},
  };
  for (const Case& c : cases) {
    const std::string text = rules_text(spec(), std::span(&c.rule, 1));
    std::string expected =
        "flush chain inet velquor_route_1000 select_out\n"
        "flush chain inet velquor_route_1000 select_in\n";
    for (const std::string& line : c.lines) expected += line + "\n";
    EXPECT_EQ(text, expected) << c.name;
  }
}

TEST(HelperTables, TheTableSteersOnlyItsControlGroupAndConfinesItsAnswerSockets) {
  const std::string text = routing_table_text(spec(), true, true);
  // Tables of those names are replaced in the same transaction; the steering's is the helper's
  // own, and goes with it.
  EXPECT_EQ(text.rfind("delete table inet velquor_1000\nadd table inet velquor_1000\n", 0), 0u);
  EXPECT_NE(text.find("delete table inet velquor_route_1000\n"
                      "add table inet velquor_route_1000 { flags owner; }\n"),
            std::string::npos);
  for (const char* line : {
           // Only the served user's own sockets, in the group or marked.
           "add rule inet velquor_route_1000 output meta skuid 1000 socket cgroupv2 level 1 "
           "\"unified/velquor-1000-9\" jump outbound",
           // What they receive is known by the flow's tracking mark that their sending set.
           "add rule inet velquor_route_1000 outbound meta l4proto udp ct mark set 0x565303e8",
           "add rule inet velquor_route_1000 prerouting iif != lo meta l4proto udp ct mark "
           "0x565303e8 jump inbound",
           "add rule inet velquor_route_1000 outbound fib daddr type local return",
           "add rule inet velquor_route_1000 prerouting meta mark 0x565103e8 meta l4proto tcp "
           "tproxy ip to 127.0.0.1:1001 accept",
           // Sockets made before their process was moved carry the steering mark: their flows
           // are steered by it, in both directions, and answered only through it.
           "add rule inet velquor_route_1000 output meta skuid 1000 meta mark 0x565303e8 jump "
           "outbound",
           "add rule inet velquor_route_1000 inbound socket mark 0x565303e8 goto inbound_shown",
           // A diverted connection is known as one by the kernel's connection tracking.
           "add rule inet velquor_route_1000 output meta mark 0x565103e8 meta l4proto tcp ct "
           "direction original ct mark set 0x565103e8",
           // ... and one that was not diverted from its start never is.
           "add rule inet velquor_route_1000 output meta l4proto tcp ct direction original ct "
           "state != new ct mark != 0x565103e8 accept",
       }) {
    EXPECT_NE(text.find(std::string(line) + "\n"), std::string::npos) << line;
  }
  // What confines the answer sockets, and holds a diverted connection's segments that nothing
  // diverts, is in the table that stays.
  for (const char* line : {
           "add rule inet velquor_1000 output meta mark 0x565203e8 fib daddr type != local drop",
           "add rule inet velquor_1000 output meta l4proto tcp ct direction original ct mark "
           "0x565103e8 meta mark != 0x565103e8 drop",
           "add rule inet velquor_1000 input meta mark 0x565203e8 ct mark 0x565303e8 socket "
           "cgroupv2 level 1 \"unified/velquor-1000-9\" accept",
           "add rule inet velquor_1000 input meta mark 0x565203e8 ct mark 0x565303e8 socket mark "
           "0x565303e8 accept",
           "add rule inet velquor_1000 input meta mark 0x565203e8 drop",
       }) {
    EXPECT_NE(text.find(std::string(line) + "\n"), std::string::npos) << line;
  }
  const std::string kept = text.substr(0, text.find("add table inet velquor_route_1000"));
  for (const char* steering : {"tproxy", "jump", "meta mark set", "@"}) {
    EXPECT_EQ(kept.find(steering), std::string::npos) << steering << " outlives the helper";
  }
  // Of the traffic that stays on this machine, the queries to a local resolver are shown, and
  // its answers to the selected sockets, except those the program hands on itself.
  const std::string local_dns =
      "add rule inet velquor_route_1000 outbound udp dport 53 fib daddr type local goto "
      "local_dns_out\n";
  const std::string local =
      "add rule inet velquor_route_1000 outbound fib daddr type local return\n";
  const std::string local_dns_tcp =
      "add rule inet velquor_route_1000 outbound meta nfproto ipv4 tcp dport 53 fib daddr type "
      "local goto local_dns_out\n";
  ASSERT_NE(text.find(local_dns), std::string::npos);
  EXPECT_LT(text.find(local_dns), text.find(local));
  ASSERT_NE(text.find(local_dns_tcp), std::string::npos);
  EXPECT_LT(text.find(local_dns_tcp), text.find(local));
  for (const char* line : {
           "add rule inet velquor_route_1000 local_dns_out meta mark set 0x565103e8",
           "add rule inet velquor_route_1000 prerouting iif lo udp sport 53 fib saddr type local "
           "meta mark != 0x565203e8 ct mark 0x565303e8 jump local_dns_in",
           "add rule inet velquor_route_1000 local_dns_in socket mark 0x565303e8 goto "
           "local_dns_shown",
           "add rule inet velquor_route_1000 local_dns_shown meta nfproto ipv4 meta l4proto udp "
           "tproxy ip to 127.0.0.1:1005 accept",
       }) {
    EXPECT_NE(text.find(std::string(line) + "\n"), std::string::npos) << line;
  }
  // No way into the steering passes by the owner: whatever rule the program sets (one of the
  // top group with no address takes every flow that gets there) sees no other user's socket.
  std::size_t entrances = 0;
  for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
    end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    if (line.find(" output ") != std::string::npos &&
        line.find("jump outbound") != std::string::npos) {
      ++entrances;
      EXPECT_NE(line.find(" meta skuid 1000 "), std::string::npos) << line;
    }
    for (const char* received :
         {"jump inbound", "jump local_dns_in", " input meta mark 0x565203e8 ct"}) {
      if (line.find(received) != std::string::npos) {
        ++entrances;
        EXPECT_NE(line.find(" ct mark 0x565303e8 "), std::string::npos) << line;
      }
    }
  }
  EXPECT_EQ(entrances, 6u);
  // Nothing steers by address and port: such an entry would outlive its socket.
  EXPECT_EQ(text.find("steer"), std::string::npos);
  EXPECT_EQ(routing_table_text(spec(), false, false).find("delete table"), std::string::npos);
}

TEST(HelperTables, SetElementsNameFlowsAndSockets) {
  FlowBody flow;
  flow.local.address = make_address("10.0.0.1");
  flow.local.port = 5000;
  flow.remote.address = make_address("192.0.2.9");
  flow.remote.port = 27015;
  EXPECT_EQ(
      flow_element_text(spec(), flow),
      "add element inet velquor_route_1000 bypass4 { 10.0.0.1 . 5000 . 192.0.2.9 . 27015 }\n");
  flow.add = 0;
  EXPECT_EQ(flow_element_text(spec(), flow).rfind("delete element", 0), 0u);
  SocketBody socket;
  socket.local.address = make_address("2001:db8::1");
  socket.local.port = 6000;
  EXPECT_EQ(socket_element_text(spec(), "quiet", socket),
            "add element inet velquor_route_1000 quiet6 { 2001:db8::1 . 6000 }\n");
}

TEST(HelperTables, TheUnifiedTreeIsFoundInMountInfo) {
  struct Case {
    const char* name;
    const char* mountinfo;
    const char* mount_point;
    const char* root;
  };
  const Case cases[] = {
      {"unified only", "35 24 0:30 / /sys/fs/cgroup rw,nosuid - cgroup2 cgroup2 rw\n",
       "/sys/fs/cgroup", "/"},
      {"hybrid",
       "30 24 0:26 / /sys/fs/cgroup rw - tmpfs tmpfs rw\n"
       "31 30 0:27 / /sys/fs/cgroup/memory rw - cgroup cgroup rw,memory\n"
       "40 30 0:35 / /sys/fs/cgroup/unified rw - cgroup2 cgroup2 rw\n",
       "/sys/fs/cgroup/unified", "/"},
      {"optional fields and a namespace's root",
       "50 24 0:40 /user.slice /sys/fs/cgroup rw shared:9 master:2 - cgroup2 cgroup2 rw\n",
       "/sys/fs/cgroup", "/user.slice"},
      {"escaped space", "60 24 0:41 / /mnt/c\\040g rw - cgroup2 none rw\n", "/mnt/c g", "/"},
  };
  for (const Case& c : cases) {
    const auto mount = find_cgroup2_mount(c.mountinfo);
    ASSERT_TRUE(mount) << c.name;
    EXPECT_EQ(mount->mount_point, c.mount_point) << c.name;
    EXPECT_EQ(mount->root, c.root) << c.name;
  }
  EXPECT_FALSE(find_cgroup2_mount("30 24 0:26 / /sys/fs/cgroup rw - tmpfs tmpfs rw\n"));
  EXPECT_FALSE(find_cgroup2_mount("garbage\n- cgroup2\n\n"));
}

TEST(HelperTables, AProcessesUnifiedGroupIsItsZeroLine) {
  EXPECT_EQ(unified_cgroup_of("12:pids:/a\n0::/user.slice/x.scope\n"),
            std::optional<std::string>("/user.slice/x.scope"));
  EXPECT_EQ(unified_cgroup_of("0::/\n"), std::optional<std::string>("/"));
  EXPECT_FALSE(unified_cgroup_of("1:name=systemd:/\n"));
  EXPECT_FALSE(unified_cgroup_of("0::relative\n"));
}

TEST(HelperTables, OnlyPrivateMappingsArePagedOut) {
  const char* maps =
      "00400000-00452000 r-xp 00000000 08:02 173521 /usr/bin/game\n"
      "7f0000000000-7f0000100000 rw-s 00000000 00:05 1234 /dev/shm/shared\n"
      "7f0000100000-7f0000300000 rw-p 00000000 00:00 0 \n"
      "7ffd00000000-7ffd00021000 rw-p 00000000 00:00 0 [stack]\n"
      "7ffd00100000-7ffd00102000 r--p 00000000 00:00 0 [vvar]\n"
      "7ffd00102000-7ffd00104000 r-xp 00000000 00:00 0 [vdso]\n"
      "ffffffffff600000-ffffffffff601000 --xp 00000000 00:00 0 [vsyscall]\n"
      "broken line\n"
      "7ffe0000-7ffd0000 rw-p 00000000 00:00 0 \n";
  const std::vector<MemoryRegion> regions = private_regions(maps);
  ASSERT_EQ(regions.size(), 3u);
  EXPECT_EQ(regions[0].start, 0x400000u);
  EXPECT_EQ(regions[0].length, 0x52000u);
  EXPECT_EQ(regions[1].length, 0x200000u);
  EXPECT_EQ(regions[2].length, 0x21000u);
}

TEST(HelperTables, AClassUnderAnotherBorrowsAllAboveALittleOfItsOwn) {
  const HtbRates child = htb_rates(125'000, true);
  EXPECT_EQ(child.ceil, 125'000u);
  EXPECT_EQ(child.rate, 1'000u);
  const HtbRates top = htb_rates(125'000, false);
  EXPECT_EQ(top.rate, 125'000u);
  const HtbRates unlimited = htb_rates(0, true);
  EXPECT_EQ(unlimited.ceil, 1'250'000'000u);
  // Bursts of 20 ms, never under two frames; in the scheduler's 64-ns ticks.
  EXPECT_EQ(top.cbuffer, static_cast<std::uint32_t>(3028ull * 1'000'000'000 / 125'000 >> 6));
  EXPECT_EQ(unlimited.cbuffer,
            static_cast<std::uint32_t>(25'000'000ull * 1'000'000'000 / 1'250'000'000 >> 6));
}

TEST(HelperTables, TheShapingTableNamesItsDevicesSafely) {
  const std::string text = shaping_table_text("velquor_shape_7", "eth0", "vqi7", false);
  EXPECT_NE(
      text.find("add chain netdev velquor_shape_7 up { type filter hook egress device \"eth0\""),
      std::string::npos);
  EXPECT_NE(text.find("fwd to \"vqi7\""), std::string::npos);
  EXPECT_NE(text.find("meta priority 5651:0-5651:ffff accept"), std::string::npos);
  for (const char* name : {"eth0", "wlp3s0", "enp0s31f6", "br-lan.10", "veth@if3"}) {
    EXPECT_TRUE(safe_interface_name(name)) << name;
  }
  for (const char* name : {"", "a\"b", "with space", "tab\t", "x;y", "0123456789abcdefg"}) {
    EXPECT_FALSE(safe_interface_name(name)) << name;
  }
}

// A logged packet's record: the log gives a packet whole up to the copy range, and a longer one
// cut there; the record keeps its headers alone, up to the end of its transport header past
// IPv6's extension headers, and its length is what its IP header says, never less than what came.
TEST(HelperTables, ALoggedPacketsRecordKeepsItsHeadersAndItsLength) {
  // An IPv4 or IPv6 packet of `size` bytes as the log gives it (cut at `size`), saying it is
  // `claimed` long, with the extension headers `chain` (IPv6: each a type and its length in
  // bytes) before its transport header of `protocol`; the rest is payload (0xab).
  struct Extension {
    std::uint8_t type;
    std::size_t length;
  };
  const auto packet = [](std::uint8_t version, std::size_t size, std::uint16_t claimed,
                         std::uint8_t protocol, std::vector<Extension> chain = {},
                         std::size_t tcp_length = 20) {
    std::vector<std::uint8_t> bytes(std::max<std::size_t>(size, 200), 0xab);
    bytes[0] = static_cast<std::uint8_t>(version << 4 | 5);
    std::size_t at = version == 4 ? 20 : 40;
    if (version == 4) {
      bytes[2] = static_cast<std::uint8_t>(claimed >> 8);
      bytes[3] = static_cast<std::uint8_t>(claimed);
      bytes[6] = bytes[7] = 0;
      bytes[9] = protocol;
    } else {
      bytes[4] = static_cast<std::uint8_t>((claimed - 40) >> 8);
      bytes[5] = static_cast<std::uint8_t>(claimed - 40);
      std::uint8_t* next = &bytes[6];
      for (const Extension& extension : chain) {
        *next = extension.type;
        next = &bytes[at];
        bytes[at + 1] = static_cast<std::uint8_t>(extension.type == 51 ? extension.length / 4 - 2
                                                                       : extension.length / 8 - 1);
        if (extension.type == 44) bytes[at + 1] = bytes[at + 2] = bytes[at + 3] = 0;
        at += extension.length;
      }
      *next = protocol;
    }
    if (protocol == 6) bytes[at + 12] = static_cast<std::uint8_t>(tcp_length / 4 << 4);
    bytes.resize(size);
    return bytes;
  };
  struct Case {
    const char* name;
    std::vector<std::uint8_t> payload;
    std::uint8_t family;
    std::uint16_t captured;
    std::uint32_t length;
  };
  const Case cases[] = {
      {"a small IPv4 datagram, its headers", packet(4, 60, 60, 17), 4, 28, 60},
      {"an IPv4 datagram cut at the copy range", packet(4, kPacketSnap, 1500, 17), 4, 28, 1500},
      {"an IPv4 segment with options", packet(4, kPacketSnap, 1500, 6, {}, 32), 4, 52, 1500},
      {"an IPv6 datagram", packet(6, kPacketSnap, 1500, 17), 6, 48, 1500},
      {"an IPv6 segment past hop-by-hop and destination options",
       packet(6, kPacketSnap, 1500, 6, {{0, 8}, {60, 16}}), 6, 84, 1500},
      {"an IPv6 datagram past a routing header, a first fragment's and an authentication header",
       packet(6, kPacketSnap, 1500, 17, {{43, 24}, {44, 8}, {51, 16}}), 6, 96, 1500},
      {"a transport header that ends past the copy range",
       packet(6, kPacketSnap, 1500, 6, {{0, 64}}, 60), 6, kPacketSnap, 1500},
      {"an offloaded segment whose header says 0", packet(4, kPacketSnap, 0, 6), 4, 40,
       kPacketSnap},
      {"another protocol: its IP header alone", packet(4, 60, 60, 1), 4, 20, 60},
      {"an IPv6 packet with no next header", packet(6, 100, 100, 59), 6, 40, 100},
      {"neither IPv4 nor IPv6", packet(5, 60, 60, 17), 0, 0, 0},
      {"an IPv4 header cut short", packet(4, 19, 19, 17), 0, 0, 0},
      {"an IPv6 header cut short", packet(6, 39, 40, 17), 0, 0, 0},
  };
  for (const Case& c : cases) {
    const std::optional<IpPacketRecord> record = packet_record(true, c.payload);
    ASSERT_EQ(record.has_value(), c.family != 0) << c.name;
    if (!record) continue;
    EXPECT_EQ(record->family, c.family) << c.name;
    EXPECT_EQ(record->captured, c.captured) << c.name;
    EXPECT_EQ(record->length, c.length) << c.name;
    EXPECT_EQ(record->outbound, 1) << c.name;
    EXPECT_EQ(std::memcmp(record->bytes, c.payload.data(), c.captured), 0) << c.name;
    // Nothing of the payload past them.
    for (std::size_t i = c.captured; i < kPacketSnap; ++i) {
      ASSERT_EQ(record->bytes[i], 0) << c.name << " byte " << i;
    }
  }
  // A fragment after the first has no transport header: its IP header alone.
  std::vector<std::uint8_t> later = packet(4, 100, 100, 17);
  later[6] = 0x00;
  later[7] = 0xb9;
  EXPECT_EQ(packet_record(false, later)->captured, 20);
}

// A record's connection, from this machine's end, and the command that takes its mark away.
TEST(HelperTables, ARecordsConnectionIsNamedFromThisMachinesEnd) {
  const auto udp = [](bool outbound) {
    std::vector<std::uint8_t> bytes(28, 0);
    bytes[0] = 0x45;
    bytes[3] = 28;
    bytes[9] = 17;
    const std::uint8_t source[] = {10, 9, 0, 1}, destination[] = {10, 9, 0, 2};
    std::memcpy(&bytes[12], outbound ? source : destination, 4);
    std::memcpy(&bytes[16], outbound ? destination : source, 4);
    const std::uint16_t from = outbound ? 41001 : 7001, to = outbound ? 7001 : 41001;
    bytes[20] = from >> 8;
    bytes[21] = from & 0xff;
    bytes[22] = to >> 8;
    bytes[23] = to & 0xff;
    return *packet_record(outbound, bytes);
  };
  for (const bool outbound : {true, false}) {
    const std::optional<PacketFlow> flow = packet_flow(udp(outbound));
    ASSERT_TRUE(flow) << outbound;
    EXPECT_EQ(flow->protocol, 17);
    EXPECT_EQ(address_text(flow->local.address), "10.9.0.1");
    EXPECT_EQ(flow->local.port, 41001);
    EXPECT_EQ(address_text(flow->remote.address), "10.9.0.2");
    EXPECT_EQ(flow->remote.port, 7001);
    EXPECT_EQ(mark_removal_text("velquor_watch_1000", *flow),
              "delete element inet velquor_watch_1000 connections4 { udp . 10.9.0.1 . 41001 . "
              "10.9.0.2 . 7001 }\n");
  }
}

}  // namespace
