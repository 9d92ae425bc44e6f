/*
 * Turns the helper's messages into bytes and back, and judges whether what arrives is well formed.
 * A message is a Header and a body: encode() joins them, decode_header() checks the frame, and a
 * decode function or a valid_ check then judges the body. Decoders bound a count or size before
 * they use it, demand the exact length and answer nothing at the first fault, so no half-read
 * result gets out. Encoders mostly trust their caller to keep the limits that the decoders
 * enforce. Unused bytes must be zero in both directions, and a reply's reason travels at the end
 * of its body.
 */
#include "tools/helper/protocol/helper_protocol.h"

#include <arpa/inet.h>

#include <algorithm>

namespace velquor_helper {

// The reply bit is masked off, so a reply gets the name of the command it answers.
// is_known_command() rests on this switch: a new command without a case here counts as unknown and
// is not accepted.
const char* command_name(std::uint16_t command) {
  switch (static_cast<Command>(command & ~kReplyBit)) {
    case Command::hello:
      return "hello";
    case Command::routing_start:
      return "routing-start";
    case Command::routing_stop:
      return "routing-stop";
    case Command::set_rules:
      return "set-rules";
    case Command::move_process:
      return "move-process";
    case Command::release_process:
      return "release-process";
    case Command::bypass_flow:
      return "bypass-flow";
    case Command::bypass_socket:
      return "bypass-socket";
    case Command::forget_socket:
      return "forget-socket";
    case Command::reply_socket:
      return "reply-socket";
    case Command::send_as:
      return "send-as";
    case Command::set_game_names:
      return "set-game-names";
    case Command::close_tcp:
      return "close-tcp";
    case Command::shaping_start:
      return "shaping-start";
    case Command::shaping_stop:
      return "shaping-stop";
    case Command::class_add:
      return "class-add";
    case Command::class_change:
      return "class-change";
    case Command::class_delete:
      return "class-delete";
    case Command::class_stats:
      return "class-stats";
    case Command::classify_flow:
      return "classify-flow";
    case Command::page_out:
      return "page-out";
    case Command::drop_caches:
      return "drop-caches";
    case Command::compact_memory:
      return "compact-memory";
    case Command::set_priority:
      return "set-priority";
    case Command::set_route_metric:
      return "set-route-metric";
    case Command::set_eee:
      return "set-eee";
    case Command::set_amdgpu_control:
      return "set-amdgpu-control";
    case Command::watch_packets:
      return "watch-packets";
    case Command::prefetch_service:
      return "prefetch-service";
  }
  return "unknown";
}

bool is_known_command(std::uint16_t command) {
  // command_name() ignores the reply bit, so the second test is what keeps a reply from passing as
  // a command.
  return std::string_view(command_name(command)) != "unknown" && (command & kReplyBit) == 0;
}

// A value with no case falls out of the switch and still gets words, so the result is never null
// and can be printed as it is.
const char* status_name(Status status) {
  switch (status) {
    case Status::ok:
      return "ok";
    case Status::refused:
      return "refused";
    case Status::unknown_command:
      return "unknown command";
    case Status::bad_arguments:
      return "bad arguments";
    case Status::unavailable:
      return "unavailable";
    case Status::failed:
      return "failed";
    case Status::busy:
      return "busy";
    case Status::not_started:
      return "not started";
    case Status::not_ours:
      return "not ours";
  }
  return "unknown status";
}

const char* facility_name(Facility facility) {
  switch (facility) {
    case Facility::none:
      return "none";
    case Facility::cgroup2:
      return "cgroup v2";
    case Facility::nftables:
      return "nftables";
    case Facility::tproxy:
      return "TPROXY";
    case Facility::policy_routing:
      return "policy routing";
    case Facility::transparent_sockets:
      return "transparent sockets";
    case Facility::traffic_control:
      return "traffic control (HTB)";
    case Facility::ifb:
      return "IFB devices";
    case Facility::uplink:
      return "an uplink interface";
    case Facility::process_madvise:
      return "process_madvise";
    case Facility::socket_programs:
      return "socket programs";
    case Facility::packet_log:
      return "the packet log";
  }
  return "unknown facility";
}

// The header's size counts the body alone. The total is not checked here: a message longer than
// kMaxMessage is refused by decode_header() on the other side.
std::vector<std::uint8_t> encode(std::uint16_t command, std::uint32_t sequence,
                                 std::span<const std::uint8_t> body) {
  Header header;
  header.command = command;
  header.sequence = sequence;
  header.size = static_cast<std::uint32_t>(body.size());
  std::vector<std::uint8_t> message(sizeof(Header) + body.size());
  std::memcpy(message.data(), &header, sizeof(Header));
  // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
  if (!body.empty()) std::memcpy(message.data() + sizeof(Header), body.data(), body.size());
  return message;
}

// Judges the frame only; whether the command exists is for is_known_command(). The length is
// tested first, so the subtraction below cannot wrap. The size must match exactly: for a body of 8
// bytes with a size of 7 or 9, the whole message is refused.
std::optional<Header> decode_header(std::span<const std::uint8_t> message) {
  if (message.size() < sizeof(Header) || message.size() > kMaxMessage) return std::nullopt;
  Header header;
  std::memcpy(&header, message.data(), sizeof(Header));
  if (header.magic != kMagic || header.reserved != 0) return std::nullopt;
  if (header.size != message.size() - sizeof(Header)) return std::nullopt;
  return header;
}

bool valid_address(const Address& address) {
  if (address.reserved[0] || address.reserved[1] || address.reserved[2]) return false;
  if (address.family == 4) {
    // An IPv4 address uses bytes 0 to 3. The others must be zero, so that one address has one
    // encoding and equal addresses have equal bytes.
    for (std::size_t i = 4; i < address.bytes.size(); ++i) {
      if (address.bytes[i]) return false;
    }
    return true;
  }
  return address.family == 6;
}

bool valid_endpoint(const Endpoint& endpoint, bool allow_zero_port) {
  return endpoint.reserved == 0 && valid_address(endpoint.address) &&
         (allow_zero_port || endpoint.port != 0);
}

// Checks one record field by field, as its bytes were copied in unexamined. Zero is accepted for
// protocol, family and port, but some fields need others: an address needs a family, and a port
// needs a protocol. A record with port 53 and protocol 0 is refused, while port 53 with protocol
// 17 passes this test.
bool valid_rule(const RuleRecord& rule) {
  if (rule.protocol != 0 && rule.protocol != 6 && rule.protocol != 17) return false;
  if (rule.direction > 2) return false;
  if (rule.family != 0 && rule.family != 4 && rule.family != 6) return false;
  if (rule.group >= kMaxGroups) return false;
  // `divert` is taken as the highest action: one added after it in the enum is refused until this
  // bound moves with it.
  if (rule.action > static_cast<std::uint8_t>(RuleAction::divert)) return false;
  if (rule.has_address > 1) return false;
  if (rule.has_address) {
    // An address needs its family; an IPv4 one fills four bytes only.
    if (rule.family == 0) return false;
    if (rule.family == 4) {
      for (std::size_t i = 4; i < rule.address.size(); ++i) {
        if (rule.address[i]) return false;
      }
    }
  } else {
    // Without an address its bytes must be zero; leftovers there would give one rule several
    // encodings.
    for (std::uint8_t byte : rule.address) {
      if (byte) return false;
    }
  }
  // A port belongs to a transport protocol.
  if (rule.port != 0 && rule.protocol == 0) return false;
  return true;
}

// One bad record refuses the whole list, so a caller never applies part of a rule set. A count of
// 0 with no records is valid and gives an empty list, which is not the same as nothing.
std::optional<std::vector<RuleRecord>> decode_rules(std::span<const std::uint8_t> body) {
  if (body.size() < sizeof(SetRulesHead)) return std::nullopt;
  SetRulesHead head;
  std::memcpy(&head, body.data(), sizeof(head));
  if (head.count > kMaxRules) return std::nullopt;
  // The count is bounded above and widened before the multiplication, so the product cannot wrap
  // and memcpy below stays within the body.
  if (body.size() != sizeof(SetRulesHead) + std::size_t{head.count} * sizeof(RuleRecord)) {
    return std::nullopt;
  }
  std::vector<RuleRecord> rules(head.count);
  if (head.count != 0) {
    std::memcpy(rules.data(), body.data() + sizeof(SetRulesHead),
                rules.size() * sizeof(RuleRecord));
  }
  for (const RuleRecord& rule : rules) {
    if (!valid_rule(rule)) return std::nullopt;
  }
  return rules;
}

// Neither the count nor the rules are checked here: more than kMaxRules, or one rule that
// valid_rule() refuses, makes decode_rules() turn down the whole body.
std::vector<std::uint8_t> encode_rules(std::span<const RuleRecord> rules) {
  SetRulesHead head;
  head.count = static_cast<std::uint32_t>(rules.size());
  std::vector<std::uint8_t> body(sizeof(head) + rules.size() * sizeof(RuleRecord));
  std::memcpy(body.data(), &head, sizeof(head));
  if (!rules.empty()) {
    std::memcpy(body.data() + sizeof(head), rules.data(), rules.size() * sizeof(RuleRecord));
  }
  return body;
}

// Only UDP (protocol 17) flows pass. Both ends must be whole endpoints of one family, since a flow
// cannot run from an IPv4 address to an IPv6 one.
bool valid_flow(const FlowBody& flow) {
  return flow.protocol == 17 && flow.add <= 1 && flow.reserved == 0 && valid_endpoint(flow.local) &&
         valid_endpoint(flow.remote) && flow.local.address.family == flow.remote.address.family;
}

bool valid_socket(const SocketBody& socket) {
  return socket.add <= 1 && !socket.reserved[0] && !socket.reserved[1] && !socket.reserved[2] &&
         valid_endpoint(socket.local);
}

// Brings the names into one form, so that the same set gives the same bytes whatever its order or
// repeats. Names past kMaxGameNames are dropped without a word, and as this happens after sorting,
// those last in byte order go.
std::vector<std::uint8_t> encode_game_names(const std::vector<std::string>& names) {
  std::vector<std::string> cut;
  for (const std::string& name : names) {
    // Without a NUL, find() gives npos, the largest value, so min() picks kMaxGameName. Cutting
    // comes before sorting because two long names may become equal only once cut.
    std::string one = name.substr(0, std::min(name.find('\0'), kMaxGameName));
    if (!one.empty()) cut.push_back(std::move(one));
  }
  std::sort(cut.begin(), cut.end());
  cut.erase(std::unique(cut.begin(), cut.end()), cut.end());
  if (cut.size() > kMaxGameNames) cut.resize(kMaxGameNames);
  GameNamesHead head;
  head.count = static_cast<std::uint32_t>(cut.size());
  // The vector starts as zeros, so a short name is already padded the way decode_game_names()
  // demands.
  std::vector<std::uint8_t> body(sizeof(head) + cut.size() * sizeof(GameNameRecord));
  std::memcpy(body.data(), &head, sizeof(head));
  for (std::size_t i = 0; i < cut.size(); ++i) {
    std::memcpy(body.data() + sizeof(head) + i * sizeof(GameNameRecord), cut[i].data(),
                cut[i].size());
  }
  return body;
}

std::optional<std::vector<std::string>> decode_game_names(std::span<const std::uint8_t> body) {
  if (body.size() < sizeof(GameNamesHead)) return std::nullopt;
  GameNamesHead head;
  std::memcpy(&head, body.data(), sizeof(head));
  if (head.count > kMaxGameNames ||
      body.size() != sizeof(head) + std::size_t{head.count} * sizeof(GameNameRecord)) {
    return std::nullopt;
  }
  std::vector<std::string> names;
  for (std::uint32_t i = 0; i < head.count; ++i) {
    GameNameRecord record;
    std::memcpy(&record, body.data() + sizeof(head) + i * sizeof(GameNameRecord), sizeof(record));
    // strnlen() stops at the field's end, so a name without a closing NUL is not read past its
    // record.
    const std::size_t length = strnlen(record.name, sizeof(record.name));
    if (length == 0 || length > kMaxGameName) return std::nullopt;
    // The rest of the record is zeros: one name has one encoding.
    for (std::size_t j = length; j < sizeof(record.name); ++j) {
      if (record.name[j] != 0) return std::nullopt;
    }
    names.emplace_back(record.name, length);
  }
  return names;
}

// The payload is a view into `body`, not a copy: the bytes behind `body` must outlive the result.
// A size of 0 is valid and gives an empty payload.
std::optional<SendAs> decode_send_as(std::span<const std::uint8_t> body) {
  if (body.size() < sizeof(SendAsHead)) return std::nullopt;
  SendAs result;
  std::memcpy(&result.head, body.data(), sizeof(SendAsHead));
  if (result.head.size > kMaxDatagram ||
      body.size() != sizeof(SendAsHead) + std::size_t{result.head.size}) {
    return std::nullopt;
  }
  if (!valid_endpoint(result.head.from) || !valid_endpoint(result.head.to) ||
      result.head.from.address.family != result.head.to.address.family) {
    return std::nullopt;
  }
  result.payload = body.subspan(sizeof(SendAsHead));
  return result;
}

// Checks nothing itself: a payload over kMaxDatagram, or endpoints of two families, are refused by
// decode_send_as().
std::vector<std::uint8_t> encode_send_as(const Endpoint& from, const Endpoint& to,
                                         std::span<const std::uint8_t> payload) {
  SendAsHead head;
  head.from = from;
  head.to = to;
  head.size = static_cast<std::uint32_t>(payload.size());
  std::vector<std::uint8_t> body(sizeof(head) + payload.size());
  std::memcpy(body.data(), &head, sizeof(head));
  if (!payload.empty()) std::memcpy(body.data() + sizeof(head), payload.data(), payload.size());
  return body;
}

// Judges the numbers alone; whether the parent exists is not looked up. A parent of 0 passes and
// can never be the class itself, as minor 0 is refused. Minor 5 with parent 5 is refused, since a
// class cannot hang below itself.
bool valid_class(const ClassBody& body) {
  if (body.minor == 0 || body.minor > kMaxClassMinor) return false;
  if (body.parent > kMaxClassMinor || body.parent == body.minor) return false;
  if (body.prio > 7) return false;
  if (body.reserved[0] || body.reserved[1] || body.reserved[2]) return false;
  return true;
}

// A minor of 0 passes here, unlike in valid_class(). What else must be filled depends on the
// protocol: TCP (6) needs both ends, UDP (17) the local one only.
bool valid_classify(const ClassifyBody& body) {
  if (body.reserved != 0 || body.minor > kMaxClassMinor) return false;
  if (body.protocol == 6) {
    return valid_endpoint(body.local) && valid_endpoint(body.remote) &&
           body.local.address.family == body.remote.address.family;
  }
  if (body.protocol == 17) {
    const Endpoint none{};
    // The remote end is not used for UDP, so it must equal an untouched Endpoint byte for byte; a
    // filled one is refused rather than ignored.
    return valid_endpoint(body.local) && std::memcmp(&body.remote, &none, sizeof(Endpoint)) == 0;
  }
  return false;
}

bool valid_tcp_connection(const TcpConnectionBody& body) {
  return valid_endpoint(body.local) && valid_endpoint(body.remote) &&
         body.local.address.family == body.remote.address.family;
}

std::optional<IpPackets> decode_ip_packets(std::span<const std::uint8_t> message) {
  if (message.size() < sizeof(IpPacketsHead)) return std::nullopt;
  IpPacketsHead head;
  std::memcpy(&head, message.data(), sizeof(head));
  // An empty batch is refused, so the count of dropped packets arrives only together with at least
  // one packet.
  if (head.count == 0 || head.count > kMaxPacketsPerBatch ||
      message.size() != sizeof(head) + std::size_t{head.count} * sizeof(IpPacketRecord)) {
    return std::nullopt;
  }
  IpPackets packets;
  packets.dropped = head.dropped;
  packets.records.resize(head.count);
  std::memcpy(packets.records.data(), message.data() + sizeof(head),
              packets.records.size() * sizeof(IpPacketRecord));
  for (const IpPacketRecord& record : packets.records) {
    // `captured` is how much of the packet's `length` the record holds: at least 1, and no more
    // than kPacketSnap or the packet itself. A packet of length 60 with 61 captured is refused.
    // One bad record refuses the batch.
    if (record.outbound > 1 || (record.family != 4 && record.family != 6) || record.captured == 0 ||
        record.captured > kPacketSnap || record.captured > record.length ||
        record.length > kMaxPacketLength) {
      return std::nullopt;
    }
  }
  return packets;
}

// The caller must pass 1 to kMaxPacketsPerBatch records: decode_ip_packets() refuses a batch
// outside that range.
std::vector<std::uint8_t> encode_ip_packets(std::span<const IpPacketRecord> records,
                                            std::uint32_t dropped) {
  IpPacketsHead head;
  head.count = static_cast<std::uint32_t>(records.size());
  head.dropped = dropped;
  std::vector<std::uint8_t> message(sizeof(head) + records.size() * sizeof(IpPacketRecord));
  std::memcpy(message.data(), &head, sizeof(head));
  if (!records.empty()) {
    std::memcpy(message.data() + sizeof(head), records.data(),
                records.size() * sizeof(IpPacketRecord));
  }
  return message;
}

// Writes the text first and the fixed-size tail last, so that take_reason() can find both from the
// body's end whatever comes before them. Nothing may be appended to the body afterwards.
void append_reason(std::vector<std::uint8_t>& body, const Reason& reason) {
  std::string_view text = reason.text;
  // Cut at a character's start: the words stay UTF-8.
  if (text.size() > kMaxReasonText) {
    // Steps back while the first byte left out is a continuation byte (10xxxxxx). If a three-byte
    // character starts two bytes before the limit, the cut moves back by two and the character
    // goes whole.
    std::size_t cut = kMaxReasonText;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
    text = text.substr(0, cut);
  }
  // take_reason() refuses a text with a NUL in it, so the text ends before the first one. The size
  // is taken after both cuts.
  text = text.substr(0, text.find('\0'));
  ReplyReason tail;
  tail.code = static_cast<std::uint16_t>(reason.code);
  tail.text_size = static_cast<std::uint16_t>(text.size());
  tail.values[0] = reason.values[0];
  tail.values[1] = reason.values[1];
  body.insert(body.end(), text.begin(), text.end());
  const auto bytes = bytes_of(tail);
  body.insert(body.end(), bytes.begin(), bytes.end());
}

// Undoes append_reason(): on success `body` shrinks to what stood before the reason, and on
// failure it is left as it was. The code is not compared with the known ones, so a number without
// a ReasonCode name can come back.
std::optional<Reason> take_reason(std::span<const std::uint8_t>& body) {
  if (body.size() < sizeof(ReplyReason)) return std::nullopt;
  ReplyReason tail;
  std::memcpy(&tail, body.data() + body.size() - sizeof(tail), sizeof(tail));
  const std::size_t rest = body.size() - sizeof(tail);
  // The text must fit in what precedes the tail, or its start would lie before the body. With 30
  // bytes there and a text_size of 10, the text is bytes 20 to 29 and `body` keeps the first 20.
  if (tail.reserved != 0 || tail.text_size > kMaxReasonText || tail.text_size > rest) {
    return std::nullopt;
  }
  Reason reason;
  reason.code = static_cast<ReasonCode>(tail.code);
  reason.values = {tail.values[0], tail.values[1]};
  reason.text.assign(reinterpret_cast<const char*>(body.data() + rest - tail.text_size),
                     tail.text_size);
  if (reason.text.find('\0') != std::string::npos) return std::nullopt;
  body = body.first(rest - tail.text_size);
  return reason;
}

// A family other than 4 or 6 gives an empty text, not an error.
std::string address_text(const Address& address) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address.family == 4) {
    inet_ntop(AF_INET, address.bytes.data(), text, sizeof(text));
  } else if (address.family == 6) {
    inet_ntop(AF_INET6, address.bytes.data(), text, sizeof(text));
  }
  return text;
}

Address make_address(std::string_view text) {
  Address address;
  // inet_pton() needs a closing NUL, which a string_view does not promise.
  const std::string copy(text);
  if (inet_pton(AF_INET, copy.c_str(), address.bytes.data()) == 1) {
    address.family = 4;
  } else if (inet_pton(AF_INET6, copy.c_str(), address.bytes.data()) == 1) {
    address.family = 6;
  } else {
    // Text that is no address leaves the family unset and the bytes zero; the caller learns of it
    // only from the family.
    address.bytes.fill(0);
  }
  return address;
}

}  // namespace velquor_helper
