// What each side of the helper's socket accepts of the other: every message and body that is not
// exactly what a command takes is refused before a field of it is used.
#include <gtest/gtest.h>

#include <cstring>

#include "tools/helper/protocol/helper_protocol.h"

namespace {

using namespace velquor_helper;

// The size written in the header and the number of body bytes behind it are separate arguments, so
// a case can make them disagree: message(kMagic, 0, 4, 3) tells of 4 bytes and carries 3.
std::vector<std::uint8_t> message(std::uint32_t magic, std::uint16_t reserved, std::uint32_t size,
                                  std::size_t body) {
  Header header;
  header.magic = magic;
  header.command = static_cast<std::uint16_t>(Command::hello);
  header.reserved = reserved;
  header.size = size;
  // The vector starts zeroed, so after the header is copied in, the body bytes are all zero; these
  // cases turn on the header and the length alone.
  std::vector<std::uint8_t> bytes(sizeof(header) + body);
  std::memcpy(bytes.data(), &header, sizeof(header));
  return bytes;
}

TEST(HelperProtocol, AMessageIsTakenOnlyWhenItsHeaderTellsItsOwnSize) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool taken;
  };
  // Each refused row breaks one rule. The eight bytes of "no header" end before the header's
  // fields are complete. In "oversized" the told and the real size agree, so the refusal has to
  // come from the limit: with the header in front, a body of kMaxMessage bytes makes the whole
  // longer than kMaxMessage.
  const Case cases[] = {
      {"exact", message(kMagic, 0, 4, 4), true},
      {"empty body", message(kMagic, 0, 0, 0), true},
      {"another magic", message(0x12345678, 0, 4, 4), false},
      {"reserved bits", message(kMagic, 1, 4, 4), false},
      {"longer than told", message(kMagic, 0, 4, 5), false},
      {"shorter than told", message(kMagic, 0, 4, 3), false},
      {"no header", std::vector<std::uint8_t>(8), false},
      {"oversized", message(kMagic, 0, kMaxMessage, kMaxMessage), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decode_header(c.bytes).has_value(), c.taken) << c.name;
  }
}

TEST(HelperProtocol, OnlyKnownCommandsAreKnown) {
  EXPECT_TRUE(is_known_command(static_cast<std::uint16_t>(Command::routing_start)));
  EXPECT_TRUE(is_known_command(static_cast<std::uint16_t>(Command::compact_memory)));
  EXPECT_TRUE(is_known_command(static_cast<std::uint16_t>(Command::set_game_names)));
  EXPECT_TRUE(is_known_command(static_cast<std::uint16_t>(Command::close_tcp)));
  EXPECT_TRUE(is_known_command(static_cast<std::uint16_t>(Command::set_route_metric)));
  // These are bare numbers, among them zero and gaps between larger values, so a command added
  // later under one of them makes this test fail until the number leaves the list.
  for (std::uint16_t unknown : {0, 15, 19, 27, 33, 999, 0x8001, 0xffff}) {
    EXPECT_FALSE(is_known_command(unknown)) << unknown;
  }
}

// The arguments up to the action are stored unchecked, so a record can be built that valid_rule
// must refuse. Only the bytes of the parsed address are kept, not its family: the family comes
// from the argument alone, which is how a record can hold an IPv4 address under family 0.
RuleRecord rule(std::uint8_t protocol, std::uint8_t direction, std::uint8_t family,
                std::uint8_t group, std::uint8_t action, const char* address = nullptr,
                std::uint16_t port = 0) {
  RuleRecord r;
  r.protocol = protocol;
  r.direction = direction;
  r.family = family;
  r.group = group;
  r.action = action;
  r.port = port;
  if (address) {
    r.has_address = 1;
    r.address = make_address(address).bytes;
  }
  return r;
}

TEST(HelperProtocol, RulesOutsideTheirRangesAreRefused) {
  struct Case {
    const char* name;
    RuleRecord record;
    bool valid;
  };
  // An IPv4 address fills the first four bytes of the field; byte 9 lies behind them and has to
  // stay zero for the record to be valid.
  RuleRecord v4_with_tail = rule(17, 2, 4, 0, 2, "10.0.0.1");
  v4_with_tail.address[9] = 1;
  // Built without an address, so rule() does not set has_address; the byte written next is then an
  // address nobody announced.
  RuleRecord stray_address = rule(6, 2, 4, 0, 0);
  stray_address.address[0] = 10;
  // The rows stand on both sides of the limits: group 63 is taken and 64 refused, actions 0 to 2
  // are taken and 3 refused, directions 0 to 2 are taken and 3 refused. The last three address and
  // port rows hold values that are each in range but do not fit together.
  const Case cases[] = {
      {"catch-all divert", rule(0, 0, 0, 0, 2), true},
      {"tcp to a port", rule(6, 2, 4, 3, 1, "192.0.2.1", 443), true},
      {"udp in from ipv6", rule(17, 1, 6, 63, 0, "2001:db8::1", 53), true},
      {"icmp", rule(1, 0, 0, 0, 0), false},
      {"direction 3", rule(6, 3, 0, 0, 0), false},
      {"family 23", rule(6, 0, 23, 0, 0), false},
      {"group 64", rule(6, 0, 0, 64, 0), false},
      {"action 3", rule(6, 0, 0, 0, 3), false},
      {"address without family", rule(6, 0, 0, 0, 0, "10.0.0.1"), false},
      {"ipv4 address with bytes after it", v4_with_tail, false},
      {"address bytes without the flag", stray_address, false},
      {"port without protocol", rule(0, 0, 0, 0, 0, nullptr, 80), false},
  };
  for (const Case& c : cases) EXPECT_EQ(valid_rule(c.record), c.valid) << c.name;
}

TEST(HelperProtocol, ARuleListIsReadWholeOrNotAtAll) {
  const std::vector<RuleRecord> rules = {rule(6, 2, 0, 0, 2), rule(17, 0, 0, 1, 0)};
  std::vector<std::uint8_t> body = encode_rules(rules);
  // An ASSERT, as the next line dereferences the result and must not run on an empty one.
  ASSERT_TRUE(decode_rules(body).has_value());
  EXPECT_EQ(decode_rules(body)->size(), 2u);

  // The short and the long copy are made before the count in body is overwritten further down, so
  // each differs from a good list by one byte of length only.
  std::vector<std::uint8_t> short_body(body.begin(), body.end() - 1);
  EXPECT_FALSE(decode_rules(short_body));
  std::vector<std::uint8_t> long_body = body;
  long_body.push_back(0);
  EXPECT_FALSE(decode_rules(long_body));
  // A count that promises more than the body holds, or more than a list may have.
  std::uint32_t count = 3;
  // The count is the first four bytes of the body. It now says 3 while two records follow.
  std::memcpy(body.data(), &count, 4);
  EXPECT_FALSE(decode_rules(body));
  count = kMaxRules + 1;
  // This buffer really has room for kMaxRules + 1 records, so the count agrees with the length and
  // the list cannot be refused for being too short.
  std::vector<std::uint8_t> huge(sizeof(SetRulesHead) + (kMaxRules + 1) * sizeof(RuleRecord));
  std::memcpy(huge.data(), &count, 4);
  EXPECT_FALSE(decode_rules(huge));
  // One bad rule spoils the list.
  std::vector<RuleRecord> spoiled = rules;
  // Direction 7 is out of range; the two good rules before it are not handed out either.
  spoiled.push_back(rule(6, 7, 0, 0, 0));
  EXPECT_FALSE(decode_rules(encode_rules(spoiled)));
  // An empty list is a valid message, not a missing one: it decodes to a value that holds no
  // rules.
  EXPECT_TRUE(decode_rules(encode_rules({})).has_value());
}

Endpoint endpoint(const char* address, std::uint16_t port) {
  Endpoint e;
  e.address = make_address(address);
  e.port = port;
  return e;
}

TEST(HelperProtocol, ADatagramToSendMustBeWholeAndOfOneFamily) {
  const std::vector<std::uint8_t> payload(100, 7);
  auto body = encode_send_as(endpoint("10.0.0.1", 4000), endpoint("10.0.0.2", 53), payload);
  const auto decoded = decode_send_as(body);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->payload.size(), 100u);

  // One byte less leaves 99 of the 100 payload bytes. That this is refused means the body's own
  // account of its length is checked, and a cut datagram is not passed on as a shorter one.
  body.pop_back();
  EXPECT_FALSE(decode_send_as(body));
  EXPECT_FALSE(decode_send_as(
      encode_send_as(endpoint("10.0.0.1", 4000), endpoint("2001:db8::1", 53), payload)));
  // Port 0 at the sending end is refused, though both addresses are good.
  EXPECT_FALSE(
      decode_send_as(encode_send_as(endpoint("10.0.0.1", 0), endpoint("10.0.0.2", 53), payload)));
  EXPECT_FALSE(decode_send_as(encode_send_as(endpoint("10.0.0.1", 4000), endpoint("10.0.0.2", 53),
                                             std::vector<std::uint8_t>(kMaxDatagram + 1))));
  Endpoint no_family;
  no_family.port = 53;
  EXPECT_FALSE(decode_send_as(encode_send_as(endpoint("10.0.0.1", 4000), no_family, payload)));
}

TEST(HelperProtocol, GameNamesAreCutAsTheKernelCutsThemAndReadWholeOrNotAtAll) {
  // Four names go in and two come out: the empty one is dropped, the repeated one kept once, and
  // the long one cut to 15 characters, "AVeryLongGameNa". The result is in byte order, so the
  // capital A comes first although that name was given last.
  const auto names = decode_game_names(encode_game_names(
      {"relayarena.exe", "", "relayarena.exe", "AVeryLongGameName-Win64-Shipping.exe"}));
  ASSERT_TRUE(names);
  EXPECT_EQ(*names, (std::vector<std::string>{"AVeryLongGameNa", "relayarena.exe"}));
  EXPECT_EQ(decode_game_names(encode_game_names({})), std::vector<std::string>{});

  const std::vector<std::uint8_t> good = encode_game_names({"relayarena.exe"});
  struct Case {
    const char* what;
    std::vector<std::uint8_t> body;
  };
  std::vector<Case> cases;
  cases.push_back({"no head", {}});
  auto short_body = good;
  short_body.pop_back();
  cases.push_back({"a record cut short", short_body});
  auto counted_more = good;
  // Raises the count from 1 to 2 through its lowest byte, which comes first on a little-endian
  // machine; one record still follows.
  counted_more[0] = 2;
  cases.push_back({"more names counted than sent", counted_more});
  auto empty = good;
  // The fill starts behind the head, so the count still says 1 and only the record is blank.
  std::fill(empty.begin() + sizeof(GameNamesHead), empty.end(), 0);
  cases.push_back({"an empty name", empty});
  auto unterminated = good;
  std::fill(unterminated.begin() + sizeof(GameNamesHead), unterminated.end(), 'a');
  cases.push_back({"a name without its zero", unterminated});
  auto trailing = good;
  // The name has 14 characters and its zero follows at index 14. A record has room for 15
  // characters and a zero, so its last byte lies behind that zero, where nothing may stand.
  trailing.back() = 'x';
  cases.push_back({"bytes after the name's zero", trailing});
  GameNamesHead too_many;
  too_many.count = kMaxGameNames + 1;
  std::vector<std::uint8_t> many(sizeof(too_many) + too_many.count * sizeof(GameNameRecord), 'a');
  std::memcpy(many.data(), &too_many, sizeof(too_many));
  cases.push_back({"more names than the helper takes", many});
  for (const Case& c : cases) EXPECT_FALSE(decode_game_names(c.body)) << c.what;
}

TEST(HelperProtocol, ClassesAndClassifiedFlowsAreChecked) {
  ClassBody good;
  good.minor = 5;
  good.parent = 2;
  good.prio = 3;
  EXPECT_TRUE(valid_class(good));
  struct Case {
    const char* name;
    std::uint16_t minor, parent;
    std::uint8_t prio;
  };
  // The minor runs from 1 to kMaxClassMinor, and the first two rows sit just outside that range.
  const Case bad[] = {{"no minor", 0, 0, 0},
                      {"minor too high", kMaxClassMinor + 1, 0, 0},
                      {"its own parent", 4, 4, 0},
                      {"prio 8", 4, 0, 8}};
  for (const Case& c : bad) {
    ClassBody body;
    body.minor = c.minor;
    body.parent = c.parent;
    body.prio = c.prio;
    EXPECT_FALSE(valid_class(body)) << c.name;
  }
  ClassifyBody tcp;
  tcp.protocol = 6;
  tcp.local = endpoint("10.0.0.1", 40000);
  tcp.remote = endpoint("10.0.0.2", 443);
  EXPECT_TRUE(valid_classify(tcp));
  // Copied with the TCP flow's remote end still in it, which is what the first check on it
  // refuses; clearing the remote makes the same body valid.
  ClassifyBody udp = tcp;
  udp.protocol = 17;
  // A UDP socket is named by its local end alone.
  EXPECT_FALSE(valid_classify(udp));
  udp.remote = {};
  EXPECT_TRUE(valid_classify(udp));
  ClassifyBody mixed = tcp;
  mixed.remote = endpoint("2001:db8::2", 443);
  EXPECT_FALSE(valid_classify(mixed));
  ClassifyBody other = tcp;
  other.protocol = 1;
  EXPECT_FALSE(valid_classify(other));
}

// The relay of watched packets: a batch is read whole or not at all, and a record that claims
// more than its own bytes, a family of neither kind or a packet longer than IP allows is refused.
TEST(HelperProtocol, ARelayedBatchIsReadWholeOrNotAtAll) {
  // The good record that the cases vary: 28 bytes captured of a packet 1400 long. Captured may be
  // less than the length, but not more.
  IpPacketRecord record;
  record.outbound = 1;
  record.family = 4;
  record.captured = 28;
  record.length = 1400;
  // Changes a copy, so that each case starts again from the good record, and encodes it as a batch
  // of one with nothing dropped.
  const auto with = [&](auto change) {
    IpPacketRecord changed = record;
    change(changed);
    return encode_ip_packets(std::span(&changed, 1), 0);
  };
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool taken;
  };
  std::vector<std::uint8_t> cut = encode_ip_packets(std::span(&record, 1), 3);
  cut.pop_back();
  // Unlike an empty rule list or an empty list of names, a batch without records is refused.
  std::vector<std::uint8_t> no_records = encode_ip_packets({}, 0);
  // One record over the limit; its first kMaxPacketsPerBatch records serve as the largest batch
  // that is still taken.
  const std::vector<IpPacketRecord> too_many(kMaxPacketsPerBatch + 1, record);
  const Case cases[] = {
      {"one record", encode_ip_packets(std::span(&record, 1), 3), true},
      {"a whole batch", encode_ip_packets(std::span(too_many).first(kMaxPacketsPerBatch), 0), true},
      {"a record cut short", cut, false},
      {"no records", no_records, false},
      {"more records than a batch holds", encode_ip_packets(too_many, 0), false},
      {"no head", std::vector<std::uint8_t>(4), false},
      {"another family", with([](IpPacketRecord& r) { r.family = 5; }), false},
      {"a direction of neither kind", with([](IpPacketRecord& r) { r.outbound = 2; }), false},
      {"no bytes", with([](IpPacketRecord& r) { r.captured = 0; }), false},
      {"more bytes than a record holds",
       with([](IpPacketRecord& r) { r.captured = kPacketSnap + 1; }), false},
      {"more bytes than the packet has", with([](IpPacketRecord& r) {
         // 40 bytes captured of a packet 39 long: one more than there was to capture.
         r.captured = 40;
         r.length = 39;
       }),
       false},
      {"longer than IP allows", with([](IpPacketRecord& r) { r.length = kMaxPacketLength + 1; }),
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decode_ip_packets(c.bytes).has_value(), c.taken) << c.name;
  }
  // The 3 is the count of dropped packets, which travels beside the records and must come back
  // unchanged.
  const auto batch = decode_ip_packets(encode_ip_packets(std::span(&record, 1), 3));
  ASSERT_TRUE(batch);
  EXPECT_EQ(batch->dropped, 3u);
  ASSERT_EQ(batch->records.size(), 1u);
  EXPECT_EQ(batch->records[0].length, 1400u);
}

TEST(HelperProtocol, AddressesReadAndPrintBack) {
  // The text must come back character for character. The last address, IPv4 mapped into IPv6, has
  // to keep its prefix and not turn into plain 10.0.0.1.
  for (const char* text : {"10.1.2.3", "0.0.0.0", "2001:db8::7", "::1", "::ffff:10.0.0.1"}) {
    EXPECT_EQ(address_text(make_address(text)), text);
    EXPECT_TRUE(valid_address(make_address(text))) << text;
  }
  // Family 0 is how make_address reports text it cannot read; it gives no other error here, so
  // callers have to check the result.
  EXPECT_EQ(make_address("not an address").family, 0);
  EXPECT_FALSE(valid_address(make_address("")));
}

}  // namespace
