/*
 * Builds the starting inputs for the fuzz targets as triples of target name, seed name and bytes.
 * make_fuzz_seeds generates them in memory: small builders turn the demo data, protobuf messages,
 * bridge packets, Ethernet frames, netlink answers, helper messages and signed files into strings,
 * and a local helper files each under its target. checked_in_fuzz_seeds reads others from the
 * folders beside the targets instead, using declared_fuzz_targets to turn a folder's name into a
 * target's. Nothing is kept between calls. A seed's framing (leading choice bytes, length fields
 * and their byte order) has to match what its target reads, so the two must be changed together.
 */
#include "fuzz/seeds/fuzz_seeds.h"

#include <google/protobuf/util/json_util.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>

#include <array>
#include <boost/json.hpp>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "libvelquor/webservice/proto/velquor_webservice.pb.h"
#include "libvelquor/wire/packet_buffer_writer.h"
#include "libvelquor/wire/proxy_protocol.h"
#include "tests/libvelquor/bridge/bridge_packets.h"
#include "tests/libvelquor/network_map/catalogue_fixture.h"
#include "tests/libvelquor/platform/icmp_messages.h"
#include "tests/libvelquor/webservice/gzip_fixture.h"
#include "tests/libvelquor/webservice/server_event_fixtures.h"
#include "tests/support/netlink_messages.h"
#include "tests/support/test_frames.h"
#include "tools/helper/protocol/helper_protocol.h"
#include "tools/testbed/bridge/bridge_codec.h"
#include "tools/testbed/bridge/setup_request.h"
#include "tools/testbed/rsa_key_pair.h"

namespace velquor_fuzz {

namespace {

namespace wsp = Velquor_WebService_Protocol_L2;
namespace json = boost::json;
namespace pp = libvelquor::proxy_protocol;
namespace packets = libvelquor::bridge_packets;
namespace codec = velquor_testbed::bridge_codec;
namespace icmp = velquor_test::icmp_messages;

// Copies the bytes one by one from an iterator range, so zero bytes inside a packet stay in the
// string instead of ending it. It takes whatever container has begin and end over byte-sized
// elements, such as the frames, packets and ICMP messages below.
template <typename Bytes>
std::string text_of(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// Parses strictly: a JSON key that the message type does not have is an error and not skipped, so
// a demo file or fixture that has drifted from the protocol stops the seed build. The exception
// names the message type ahead of the parser's own text, because the callers pass several types
// through here.
void from_json(const std::string& text, google::protobuf::Message* message) {
  google::protobuf::util::JsonParseOptions options;
  options.ignore_unknown_fields = false;
  const auto status = google::protobuf::util::JsonStringToMessage(text, message, options);
  if (!status.ok()) {
    throw std::runtime_error(message->GetTypeName() + ": " + status.ToString());
  }
}

// The demo data set's catalogue and login answer, as the testbed serves them.
struct DemoData {
  wsp::InitialData2 catalogue;
  // Put together in read_demo_data: the user comes from the demo file, while status, token,
  // session id and link are constants set there.
  wsp::AuthResponse login;
  wsp::RemotePings3 remote_pings;
};

// Each part of the file is cut out as a JSON value, written back to text and parsed again by
// protobuf, since the file as a whole is no single message. A file that does not open, text that
// is no JSON, and a missing key ("catalogue", "account", "user", "email", "remote_pings") all end
// in an exception, so a DemoData that is returned has every part filled.
DemoData read_demo_data(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path);
  std::stringstream text;
  text << file.rdbuf();
  const json::value root = json::parse(text.str());
  const json::object& top = root.as_object();
  DemoData demo;
  from_json(json::serialize(top.at("catalogue")), &demo.catalogue);
  const json::object& account = top.at("account").as_object();
  from_json(json::serialize(account.at("user")), demo.login.mutable_user());
  // Set after the user object has been parsed, so the account's own email is the one that stays,
  // whatever the user object holds.
  demo.login.mutable_user()->set_email(std::string(account.at("email").as_string()));
  demo.login.set_status(wsp::AuthResponse::SUCCESS);
  demo.login.set_authentication_token("seed-token");
  demo.login.set_authentication_session_id("seed-session");
  demo.login.set_initial_data_relative_link("/v2/client/initial-data/seed");
  from_json(json::serialize(top.at("remote_pings")), &demo.remote_pings);
  return demo;
}

// Turns a JSON fixture into the bytes of the wire format. Two results may be joined end to end,
// because protobuf reads concatenated messages as one merged message; the two_alerts seed relies
// on that.
std::string server_event(const char* json_text) {
  wsp::ServerEventResponse message;
  from_json(json_text, &message);
  return message.SerializeAsString();
}

// The bridge packets a pool receives, one of each kind it handles.
struct NamedPacket {
  // Serves twice: as the name of the seed and as the key by which make_fuzz_seeds picks packets
  // for the pool's answers. Renaming a packet here means renaming it there too.
  const char* name;
  std::vector<uint8_t> bytes;
};

// Shortcut for packets that hold a single unsigned field, such as a changed port or a ping number.
std::vector<uint8_t> uint_packet(uint32_t code, uint32_t field, uint32_t value) {
  return packets::field_packet(
      code, [&](pp::PacketBufferWriter& writer) { writer.add_uint_field(field, value); });
}

std::vector<NamedPacket> bridge_packets() {
  const auto setup_response = [](uint32_t status) {
    return packets::field_packet(
        pp::message_code::connection_setup_response,
        [&](pp::PacketBufferWriter& w) { w.add_uint_field(pp::field_id::status, status); });
  };
  // The order counts: make_fuzz_seeds also joins these packets as they stand here into one stream
  // for the packet reader. The data packets carry numbers 1 and 2, the confirmation is for 1, and
  // the retransmission request spans 1 to 3.
  return {
      {"setup_accepted", setup_response(pp::setup_status::accepted)},
      {"setup_refused", setup_response(pp::setup_status::too_many_user_connections)},
      {"data_1", packets::data_packet(1, "hello")},
      {"data_2_unconfirmed", packets::data_packet(2, std::string(300, 'x'), false)},
      {"confirmation", packets::confirmation(1)},
      {"retransmission_request",
       packets::field_packet(pp::message_code::retransmission_request,
                             [](pp::PacketBufferWriter& w) {
                               w.add_u64_field(pp::field_id::first_expected_number, 1);
                               w.add_u64_field(pp::field_id::last_expected_number, 3);
                             })},
      {"keep_alive_request", packets::field_packet(pp::message_code::keep_alive_request)},
      {"keep_alive_response", packets::field_packet(pp::message_code::keep_alive_response)},
      {"server_port_changed",
       uint_packet(pp::message_code::server_port_changed, pp::field_id::new_port, 7002)},
      {"tcp_fin", packets::field_packet(pp::message_code::tcp_fin)},
      {"tcp_rst", packets::field_packet(pp::message_code::tcp_rst)},
      {"ping", uint_packet(pp::message_code::ping, pp::field_id::ping_number, 9)},
      {"error", codec::encode_error_packet({"Session is not found", "second text"})},
  };
}

// Fills a complete setup request and encodes it. The two arguments pick the variants: the IP
// version decides which bytes of the address are set, and relayed switches the connection flag and
// adds the relay path together, so a relayed request carries the TCP routes flag and the pair 200,
// 201, and an unrelayed one the original UDP flag and no pair.
std::string setup_request(uint8_t ip_version, bool relayed) {
  codec::SetupRequest request;
  for (std::size_t i = 0; i < request.session_gid.size(); ++i) {
    request.session_gid[i] = static_cast<uint8_t>(0xA0 + i);
  }
  request.connection_flags = relayed ? codec::kFlagTcpRoutes : codec::kFlagOriginalUdp;
  request.fs_alias = "fra-fs1";
  request.ip_version = ip_version;
  if (ip_version == 4) {
    // IPv4 uses the first four bytes of the address field. The other branch sets byte 15 alone,
    // which over an otherwise zero address makes ::1, so both variants name the loopback host.
    request.address = {127, 0, 0, 1};
  } else {
    request.address[15] = 1;
  }
  request.destination_port = 27015;
  if (relayed) request.relay_path = std::make_pair(200u, 201u);
  request.email = "demo@velquor.test";
  request.hardware_id = "seed-hwid";
  request.asn = "AS64500";
  // The initialisation vector is fixed instead of drawn at random, so it adds no difference
  // between one build of the seeds and the next.
  const codec::CredentialsIv iv = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  return text_of(codec::encode_setup_request(request, iv));
}

// Identifier 0x1234 and sequence 7 first, as the ICMP target reads them, then the message.
std::string icmp_input(const icmp::Bytes& message) {
  // Both numbers are big-endian: 12 34 is the identifier 0x1234 and 00 07 the sequence 7. The echo
  // messages in make_fuzz_seeds are built with the same two values, so the replies belong to the
  // request the target is told about. Changing one place alone would turn the answers into
  // strangers' answers.
  return text_of(icmp::join({icmp::Bytes{0x12, 0x34, 0x00, 0x07}, message}));
}

// An IP packet as the packet filter hands it over: the frame without its Ethernet header.
std::string ip_packet(const testframes::FrameSpec& spec) {
  // The 14 bytes dropped are the Ethernet header: two addresses of 6 bytes and the 2-byte type.
  // The frame must be at least that long, which a built frame with an IP header is.
  const testframes::Frame frame = testframes::build(spec);
  return std::string(frame.begin() + 14, frame.end());
}

std::vector<std::pair<const char*, std::string>> ip_packets() {
  // The specs grow out of one another by copying, so a change to udp4 reaches the other four as
  // well. The protocol is not set here: the UDP seeds rest on FrameSpec's default, while the TCP
  // and ICMP ones set 6 and 1.
  testframes::FrameSpec udp4;
  udp4.source_port = 50000;
  udp4.destination_port = 27015;
  udp4.payload = {'p', 'i', 'n', 'g'};
  testframes::FrameSpec tcp4 = udp4;
  tcp4.protocol = 6;
  tcp4.tcp_flags = testframes::kSyn | testframes::kAck;
  tcp4.sequence = 1000;
  tcp4.acknowledgement = 2000;
  tcp4.tcp_options = {2, 4, 0x05, 0xb4};  // maximum segment size 1460
  testframes::FrameSpec udp6 = udp4;
  udp6.source = "2001:db8::1";
  udp6.destination = "2001:db8::2";
  testframes::FrameSpec tcp6 = tcp4;
  tcp6.source = udp6.source;
  tcp6.destination = udp6.destination;
  tcp6.ipv6_extensions = {0, 60};  // hop-by-hop and destination options first
  testframes::FrameSpec icmp4 = udp4;
  icmp4.protocol = 1;
  // An echo request, type 8 and code 0, with identifier and sequence 0. Its checksum follows from
  // that: the 16-bit words add up to 0x0800, whose complement is 0xf7ff. Changing another byte
  // means working the checksum out again.
  icmp4.payload = {8, 0, 0xf7, 0xff, 0, 0, 0, 0};
  return {{"udp_ipv4", ip_packet(udp4)},
          {"tcp_ipv4_with_options", ip_packet(tcp4)},
          {"udp_ipv6", ip_packet(udp6)},
          {"tcp_ipv6_with_extension_headers", ip_packet(tcp6)},
          {"icmp_ipv4", ip_packet(icmp4)}};
}

// Whole Ethernet frames for the packet-filter driver's table: packets of both versions with and
// without ports, fragments, and frames with bytes after their packet that look like a header.
std::vector<std::pair<const char*, std::string>> packet_filter_frames() {
  using testframes::build;
  // Overwrites two bytes in network order, so 0x0800 becomes 08 00. It neither grows the frame nor
  // repairs a checksum, and the offset plus one must lie inside the frame. The offsets below are
  // counted from the start of the Ethernet header, hence the leading 14.
  const auto put16 = [](testframes::Frame& frame, std::size_t at, std::uint16_t value) {
    frame[at] = static_cast<std::uint8_t>(value >> 8);
    frame[at + 1] = static_cast<std::uint8_t>(value);
  };
  testframes::FrameSpec dns;
  dns.source = "192.168.1.5";
  dns.destination = "192.168.1.1";
  dns.source_port = 50000;
  dns.destination_port = 53;
  dns.payload = {0x12, 0x34, 1, 0};
  testframes::FrameSpec tcp = dns;
  tcp.protocol = 6;
  tcp.destination = "45.10.20.30";
  tcp.destination_port = 443;
  tcp.tcp_flags = testframes::kSyn;
  tcp.tcp_options = {2, 4, 0x05, 0xb4};
  testframes::FrameSpec udp6 = dns;
  udp6.source = "2a0a::1";
  udp6.destination = "fe80::2";
  // Extension headers by their protocol numbers: hop-by-hop options (0), routing (43) and
  // destination options (60). The UDP ports are found only by walking past all three.
  udp6.ipv6_extensions = {0, 43, 60};
  testframes::FrameSpec tcp6 = tcp;
  tcp6.source = "2a0a::1";
  tcp6.destination = "2a0b::2";
  // 44 is the fragment header, which the next lines edit by offset; it has to remain the first
  // extension for those offsets to be right.
  tcp6.ipv6_extensions = {44};
  testframes::Frame first_fragment6 = build(tcp6);
  // Byte 56 is 14 of Ethernet, 40 of fixed IPv6 header and 2 into the fragment header, where the
  // fragment offset and the more-fragments flag share two bytes. Zero there means offset 0 with
  // nothing to follow, so the TCP header really does come next, at byte 62, and its ports may be
  // read.
  put16(first_fragment6, 14 + 40 + 2, 0);
  // Its payload length 0: the fragment header and TCP header lie after the packet.
  testframes::Frame empty6 = first_fragment6;
  // Byte 18 is the payload length field of the IPv6 header. Only the field changes and the frame
  // keeps its size, so the headers are still in the buffer but outside the packet as it describes
  // itself.
  put16(empty6, 14 + 4, 0);
  testframes::FrameSpec big = dns;
  big.payload.assign(3000, 7);
  // 3000 bytes of payload and 8 of UDP header make 3008, more than two pieces of 1480 hold. The
  // first fragment carries the UDP header with the ports; the last one has payload bytes where
  // ports would be.
  const std::vector<testframes::Frame> fragments = testframes::fragment_ipv4(build(big), 1480);
  testframes::Frame padded = build(dns);
  // The IPv4 total length is left as it was, so these 30 bytes lie after the packet, the way
  // Ethernet padding does.
  padded.resize(padded.size() + 30, 0x35);
  testframes::Frame header_only = build(dns);
  // Byte 16 is the IPv4 total length. With 20 the packet ends right after a header without
  // options, and the UDP header that is still in the frame no longer belongs to it.
  put16(header_only, 14 + 2, 20);
  // A frame that says IPv4 around an IPv6 header.
  testframes::Frame mislabelled = build(udp6);
  // Byte 12 is the Ethernet type and 0x0800 stands for IPv4, while the header behind it keeps 6 as
  // its version. A reader that goes by the type alone would take IPv6 bytes for IPv4 fields.
  put16(mislabelled, 12, 0x0800);
  // 42 bytes are the 14 of the Ethernet header and the 28 of an ARP message for IPv4. Only the
  // type, 0x0806, is filled in; a table that looks for IP packets has nothing more to read.
  testframes::Frame arp(42, 0);
  arp[12] = 0x08;
  arp[13] = 0x06;
  return {{"udp_ipv4_dns", text_of(build(dns))},
          {"tcp_ipv4_with_options", text_of(build(tcp))},
          {"udp_ipv6_behind_extension_headers", text_of(build(udp6))},
          {"tcp_ipv6_first_fragment", text_of(first_fragment6)},
          {"ipv6_payload_length_zero_before_a_fragment_header", text_of(empty6)},
          {"ipv4_first_fragment", text_of(fragments.front())},
          {"ipv4_later_fragment", text_of(fragments.back())},
          {"ipv4_with_padding_after_the_packet", text_of(padded)},
          {"ipv4_total_length_before_the_udp_header", text_of(header_only)},
          {"ipv4_type_around_an_ipv6_header", text_of(mislabelled)},
          {"arp", text_of(arp)}};
}

// Frames for the capture thread, each a record of one byte of flags (bit 0: inbound), two
// bytes of length and the frame, between a game on 81.2.3.4 or 2a0a::1 and its server.
std::string frame_records(const std::vector<std::pair<bool, testframes::Frame>>& frames) {
  // The length goes out high byte first: a frame of 300 bytes is written as 01 2c. Records follow
  // one another without a separator, so a wrong length would shift the reading of all later ones.
  // Two bytes hold lengths up to 65535, which bounds the frames that may be passed in.
  std::string records;
  for (const auto& [inbound, frame] : frames) {
    records.push_back(inbound ? '\1' : '\0');
    records.push_back(static_cast<char>(frame.size() >> 8));
    records.push_back(static_cast<char>(frame.size() & 0xff));
    records.append(frame.begin(), frame.end());
  }
  return records;
}

std::vector<std::pair<const char*, std::string>> capture_frame_seeds() {
  using testframes::build;
  const auto flow = [](std::uint8_t protocol, bool ipv6, bool inbound, std::uint16_t game_port,
                       std::uint16_t server_port) {
    testframes::FrameSpec spec;
    spec.protocol = protocol;
    spec.source = ipv6 ? "2a0a::1" : "81.2.3.4";
    spec.destination = ipv6 ? "2a0b::2" : "93.1.2.3";
    spec.source_port = game_port;
    spec.destination_port = server_port;
    if (inbound) {
      std::swap(spec.source, spec.destination);
      std::swap(spec.source_port, spec.destination_port);
      std::swap(spec.source_mac, spec.destination_mac);
    }
    return spec;
  };
  // The numbers fit together as in a real connection. A SYN uses up one sequence number, so the
  // client's 1000 is acknowledged as 1001 and the server's 9000 as 9001. The five bytes of "hello"
  // take 1001 to 1005, which puts the FIN at 1006. A change to the payload must move the FIN's
  // number too.
  const auto tcp_session = [&](bool ipv6) {
    auto syn = flow(6, ipv6, false, 50000, 443);
    syn.tcp_flags = testframes::kSyn;
    syn.sequence = 1000;
    syn.tcp_options = {2, 4, 0x05, 0xb4};
    auto syn_ack = flow(6, ipv6, true, 50000, 443);
    syn_ack.tcp_flags = testframes::kSyn | testframes::kAck;
    syn_ack.sequence = 9000;
    syn_ack.acknowledgement = 1001;
    auto data = flow(6, ipv6, false, 50000, 443);
    data.tcp_flags = testframes::kAck | testframes::kPsh;
    data.sequence = 1001;
    data.acknowledgement = 9001;
    data.payload = {'h', 'e', 'l', 'l', 'o'};
    // Copied from the data packet to keep its acknowledgement of 9001 and its addresses; flags,
    // sequence and payload are then replaced, so the FIN carries no data.
    auto fin = data;
    fin.tcp_flags = testframes::kFin | testframes::kAck;
    fin.sequence = 1006;
    fin.payload.clear();
    return frame_records(
        {{false, build(syn)}, {true, build(syn_ack)}, {false, build(data)}, {false, build(fin)}});
  };
  const auto udp_exchange = [&](bool ipv6) {
    auto out = flow(17, ipv6, false, 27005, 27015);
    out.payload = {'p', 'i', 'n', 'g'};
    auto in = flow(17, ipv6, true, 27005, 27015);
    in.payload = {'p', 'o', 'n', 'g'};
    return frame_records({{false, build(out)}, {true, build(in)}});
  };
  auto big = flow(17, false, false, 27006, 27015);
  // The identification is what ties the pieces of a fragmented datagram together, so it is set
  // before the split and shared by the fragments. They are recorded as outbound, in the order in
  // which the split returns them.
  big.identification = 0x4242;
  big.payload.assign(3000, 0x5a);
  std::vector<std::pair<bool, testframes::Frame>> fragments;
  for (auto& fragment : testframes::fragment_ipv4(build(big), 1480)) {
    fragments.emplace_back(false, std::move(fragment));
  }
  auto dns = flow(17, false, true, 27007, 53);
  dns.payload = {0x12, 0x34, 0x81, 0x80, 0, 1, 0, 1, 0, 0, 0,  0, 1, 'a', 0, 0, 1, 0,
                 1,    0xc0, 12,   0,    1, 0, 1, 0, 0, 0, 60, 0, 4, 93,  1, 2, 3};
  return {{"tcp_session_ipv4", tcp_session(false)},
          {"tcp_session_ipv6", tcp_session(true)},
          {"udp_exchange_ipv4", udp_exchange(false)},
          {"udp_exchange_ipv6", udp_exchange(true)},
          {"fragmented_udp_ipv4", frame_records(fragments)},
          {"dns_answer", frame_records({{true, build(dns)}})}};
}

std::string update_response(const char* version, const char* url) {
  wsp::UpdateResponse message;
  message.set_version(version);
  message.set_url(url);
  return message.SerializeAsString();
}

// Requests of the program to its helper, one of each kind of body.
std::vector<std::pair<std::string, std::string>> helper_requests() {
  using namespace velquor_helper;
  const auto text = [](const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
  };
  // Wraps a body in the helper's message format with sequence 1. An empty body is allowed, as
  // routing_start shows.
  const auto request = [&](Command command, std::span<const std::uint8_t> body) {
    return text(encode(static_cast<std::uint16_t>(command), 1, body));
  };
  std::vector<std::pair<std::string, std::string>> requests;
  requests.emplace_back("hello", request(Command::hello, bytes_of(HelloBody{})));
  requests.emplace_back("routing_start", request(Command::routing_start, {}));
  RuleRecord divert;
  divert.protocol = 17;
  divert.direction = 2;
  divert.action = static_cast<std::uint8_t>(RuleAction::divert);
  // Only the address match is filled in here, and the action is left at RuleRecord's default. The
  // has_address flag is set along with the address, and the record is encoded ahead of the divert
  // rule.
  RuleRecord loopback;
  loopback.family = 4;
  loopback.has_address = 1;
  loopback.address = make_address("127.0.0.1").bytes;
  const RuleRecord rules[] = {loopback, divert};
  requests.emplace_back("set_rules", request(Command::set_rules, encode_rules(rules)));
  Endpoint game;
  game.address = make_address("10.0.0.2");
  game.port = 40000;
  Endpoint server;
  server.address = make_address("192.0.2.7");
  server.port = 27015;
  FlowBody flow;
  flow.local = game;
  flow.remote = server;
  requests.emplace_back("bypass_flow", request(Command::bypass_flow, bytes_of(flow)));
  SocketBody socket;
  socket.local = game;
  requests.emplace_back("bypass_socket", request(Command::bypass_socket, bytes_of(socket)));
  ReplySocketBody reply;
  // The ends are turned round compared with the flow above: this socket is bound to the server's
  // endpoint and has the game as its peer, as an answer to the game travels.
  reply.bind = server;
  reply.peer = game;
  requests.emplace_back("reply_socket", request(Command::reply_socket, bytes_of(reply)));
  const std::uint8_t payload[] = {1, 2, 3, 4};
  requests.emplace_back("send_as",
                        request(Command::send_as, encode_send_as(game, server, payload)));
  ClassBody shaping_class;
  shaping_class.minor = 4;
  shaping_class.parent = 3;
  shaping_class.outbound = 32000;
  requests.emplace_back("class_add", request(Command::class_add, bytes_of(shaping_class)));
  ClassifyBody classify;
  classify.protocol = 6;
  // The same minor number as the class added just before, so the two seeds speak of one class.
  classify.minor = 4;
  classify.local = game;
  classify.remote = server;
  requests.emplace_back("classify_flow", request(Command::classify_flow, bytes_of(classify)));
  EeeBody eee;
  eee.index = 2;
  requests.emplace_back("set_eee", request(Command::set_eee, bytes_of(eee)));
  AmdgpuControlBody clock;
  clock.card = 1;
  clock.control = static_cast<std::uint8_t>(AmdgpuControl::od_clock_table);
  // Copies exactly the 12 characters of the text, without the terminating zero. The count has to
  // follow the text when it changes, and the value field must have room for it; the bytes after it
  // stay as AmdgpuControlBody sets them up.
  std::memcpy(clock.value, "s 0 2000 850", 12);
  requests.emplace_back("set_amdgpu_control",
                        request(Command::set_amdgpu_control, bytes_of(clock)));
  return requests;
}

// rtnetlink answers as one recv() gives them, each message answering sequence 1: a link and
// its addresses, routes of every shape the reader knows, nexthop objects, and the dump's end or
// a refusal.
std::vector<std::pair<const char*, std::string>> rtnetlink_replies() {
  namespace nl = velquor_test::netlink;
  const auto text = [](const nl::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); };
  const nl::Bytes v4_gateway = {192, 0, 2, 1};
  const nl::Bytes v6_destination = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  ifinfomsg link{};
  link.ifi_family = AF_UNSPEC;
  link.ifi_index = 2;
  link.ifi_flags = 0x1043;  // up, broadcast, running, multicast
  const std::string name = "eth0";
  ifaddrmsg v4_address{};
  v4_address.ifa_family = AF_INET;
  v4_address.ifa_prefixlen = 24;
  v4_address.ifa_index = 2;
  ifaddrmsg v6_address{};
  v6_address.ifa_family = AF_INET6;
  v6_address.ifa_prefixlen = 64;
  v6_address.ifa_index = 2;
  const nl::Bytes v6_link_local = {0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  // Both addresses name interface 2, the index of the link reported first. The IPv4 address comes
  // with IFA_LOCAL and IFA_ADDRESS, the IPv6 one with IFA_ADDRESS alone, so a reader has to manage
  // without the local attribute.
  const auto links_and_addresses = nl::join({
      nl::message(RTM_NEWLINK, 1, link,
                  {nl::attribute(IFLA_IFNAME, nl::Bytes(name.begin(), name.end() + 1)),
                   nl::attribute(IFLA_ADDRESS, {0x02, 0x00, 0x00, 0xaa, 0xbb, 0xcc})}),
      nl::message(
          RTM_NEWADDR, 1, v4_address,
          {nl::attribute(IFA_LOCAL, {192, 0, 2, 10}), nl::attribute(IFA_ADDRESS, {192, 0, 2, 10}),
           nl::value_attribute(IFA_FLAGS, 0u)}),
      nl::message(RTM_NEWADDR, 1, v6_address,
                  {nl::attribute(IFA_ADDRESS, v6_link_local),
                   nl::value_attribute(IFA_FLAGS, unsigned(IFA_F_TEMPORARY))}),
      nl::done(1),
  });
  rtnexthop hop{};
  hop.rtnh_ifindex = 2;
  const nl::Bytes gateway_attribute = nl::attribute(RTA_GATEWAY, v4_gateway);
  // A hop's length covers its own header and the attributes behind it: 8 bytes of rtnexthop and 8
  // of gateway attribute (4 of header, 4 of address) give 16. The reader steps from hop to hop by
  // this number, so it is computed from the attribute and not written out.
  hop.rtnh_len = static_cast<unsigned short>(RTNH_LENGTH(gateway_attribute.size()));
  nl::Bytes hops;
  for (int i = 0; i < 2; ++i) {
    nl::append(hops, hop);
    hops.insert(hops.end(), gateway_attribute.begin(), gateway_attribute.end());
    // Takes effect in the second round: the first hop leaves through interface 2, the second
    // through 3, both with the same gateway.
    hop.rtnh_ifindex = 3;
  }
  // Four ways of saying where a route leads: a default route with gateway, interface and metric,
  // an IPv6 network directly on an interface, a route with several hops, and one that only names
  // nexthop object 7. The prefix length is in the fixed body and the network in RTA_DST, which the
  // default route, with length 0, leaves out.
  const auto routes = nl::join({
      nl::message(RTM_NEWROUTE, 1, nl::route_body(AF_INET, 0),
                  {nl::value_attribute(RTA_TABLE, unsigned(RT_TABLE_MAIN)),
                   nl::attribute(RTA_GATEWAY, v4_gateway), nl::value_attribute(RTA_OIF, 2),
                   nl::value_attribute(RTA_PRIORITY, 100)}),
      nl::message(RTM_NEWROUTE, 1, nl::route_body(AF_INET6, 32),
                  {nl::attribute(RTA_DST, v6_destination), nl::value_attribute(RTA_OIF, 2)}),
      nl::message(RTM_NEWROUTE, 1, nl::route_body(AF_INET, 8),
                  {nl::attribute(RTA_DST, {10, 0, 0, 0}), nl::attribute(RTA_MULTIPATH, hops)}),
      nl::message(RTM_NEWROUTE, 1, nl::route_body(AF_INET, 16),
                  {nl::attribute(RTA_DST, {172, 16, 0, 0}), nl::value_attribute(RTA_NH_ID, 7u)}),
      nl::done(1),
  });
  nhmsg nexthop{};
  nexthop.nh_family = AF_INET;
  nexthop_grp member{};
  member.id = 5;
  // The members of a group are plain records one after the other inside a single attribute. This
  // group is object 7, the one the last route above refers to, and lists 5 and 6; of these only 5
  // is described in the same reply.
  nl::Bytes group;
  nl::append(group, member);
  member.id = 6;
  nl::append(group, member);
  const auto nexthops = nl::join({
      nl::message(RTM_NEWNEXTHOP, 1, nexthop,
                  {nl::value_attribute(NHA_ID, 5u), nl::value_attribute(NHA_OIF, 2u),
                   nl::attribute(NHA_GATEWAY, v4_gateway)}),
      nl::message(RTM_NEWNEXTHOP, 1, nexthop,
                  {nl::value_attribute(NHA_ID, 7u), nl::attribute(NHA_GROUP, group)}),
      nl::done(1),
  });
  // A refusal whose number is no negated errno: the lowest int, which has no negation.
  nlmsgerr malformed{};
  malformed.error = std::numeric_limits<int>::min();
  // The kernel acknowledges with the same kind of message as it refuses, only with the error
  // number 0; that is why refusal(1, 0) stands for the acknowledgement.
  return {{"links_and_addresses", text(links_and_addresses)},
          {"routes", text(routes)},
          {"nexthops", text(nexthops)},
          {"refusal", text(nl::refusal(1, 1))},
          {"refusal_of_no_errno", text(nl::message(NLMSG_ERROR, 1, malformed))},
          {"acknowledgement", text(nl::refusal(1, 0))}};
}

// What velquor-helper sends the program: replies to request 1 (with and without a payload, a
// refusal, a turn-away), a late reply to another request and its notices.
// Batches of the helper's packet relay: a datagram sent and its answer, and a packet longer than
// its record holds, after packets the helper had to drop.
std::vector<std::pair<const char*, std::string>> helper_packet_relays() {
  using namespace velquor_helper;
  const auto text = [](const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
  };
  // Builds a record whose captured count may be smaller than the packet's length. Only the first
  // packet byte is set, since it holds the version: 0x45 is IPv4 with a header of five 32-bit
  // words, 0x60 is IPv6. The family and that byte are kept in agreement.
  const auto record = [](bool outbound, std::uint8_t family, std::uint16_t captured,
                         std::uint32_t length) {
    IpPacketRecord r;
    r.outbound = outbound ? 1 : 0;
    r.family = family;
    r.captured = captured;
    r.length = length;
    r.bytes[0] = family == 4 ? 0x45 : 0x60;
    return r;
  };
  const IpPacketRecord exchange[] = {record(true, 4, 40, 40), record(false, 4, 51, 51)};
  // A packet of 1500 bytes of which the record holds kPacketSnap, so its length and its captured
  // count differ.
  const IpPacketRecord cut[] = {record(false, 6, kPacketSnap, 1500)};
  return {{"datagram_and_answer", text(encode_ip_packets(exchange, 0))},
          {"cut_after_drops", text(encode_ip_packets(cut, 17))}};
}

std::vector<std::pair<const char*, std::string>> helper_replies() {
  using namespace velquor_helper;
  // Lays out a reply's body as the status record, then the payload: status and detail are copied
  // in as they lie in memory, and the payload begins right after sizeof(ReplyStatus). An empty
  // payload leaves the status record alone.
  const auto reply = [](Command command, std::uint32_t sequence, Status status, std::int32_t detail,
                        std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> body(sizeof(ReplyStatus));
    const ReplyStatus head{static_cast<std::int32_t>(status), detail};
    std::memcpy(body.data(), &head, sizeof(head));
    body.insert(body.end(), payload.begin(), payload.end());
    // A reply repeats the command it answers with kReplyBit set. The outer cast is needed because
    // the operator widens both sides to int.
    const auto bytes =
        encode(static_cast<std::uint16_t>(static_cast<std::uint16_t>(command) | kReplyBit),
               sequence, body);
    return std::string(bytes.begin(), bytes.end());
  };
  const auto notice = [](std::span<const std::uint8_t> body) {
    // A notice answers no request, so its sequence is 0, and its body has no status record in
    // front.
    const auto bytes = encode(static_cast<std::uint16_t>(
                                  kNoticeBit | static_cast<std::uint16_t>(Notice::process_started)),
                              0, body);
    return std::string(bytes.begin(), bytes.end());
  };
  HelloReply hello;
  hello.features = kFeatureCloseTcp;
  ProcessBody started;
  started.pid = 4242;
  // Replies of a session that asked for the helper's reasons.
  std::vector<std::uint8_t> bounded;
  // A reason is appended to the bytes that are already there. Here it is the whole payload; for
  // the page_out reply below it comes after the fixed PageOutReply, which is therefore first
  // copied into a vector that can grow.
  append_reason(bounded, Reason(ReasonCode::eee_changes_bound, {4, 60},
                                "EEE of eth7 was changed 4 times within 60 s: not again yet"));
  const PageOutReply paged;
  const auto paged_bytes = bytes_of(paged);
  std::vector<std::uint8_t> paged_gone(paged_bytes.begin(), paged_bytes.end());
  append_reason(paged_gone, Reason(ReasonCode::process_gone, {4242}, "process 4242 has ended"));
  // The ports are sent as they lie in memory, in the machine's own byte order: six of two bytes
  // each, 12 in all. On a little-endian machine 40001, which is 0x9c41, goes out as 41 9c.
  const std::uint16_t ports[6] = {40001, 40002, 40003, 40004, 40005, 40006};
  // Most replies carry sequence 1; turned_away has 0 and late_reply has 7, so neither matches a
  // wait for request 1. process_started_cut_short keeps the first 3 bytes of its body, fewer than
  // a ProcessBody has.
  return {
      {"hello", reply(Command::hello, 1, Status::ok, 0, bytes_of(hello))},
      {"routing_start_ports",
       reply(Command::routing_start, 1, Status::ok, 0,
             std::span(reinterpret_cast<const std::uint8_t*>(ports), sizeof(ports)))},
      {"unavailable", reply(Command::routing_start, 1, Status::unavailable,
                            static_cast<std::int32_t>(Facility::nftables), {})},
      {"turned_away", reply(Command::hello, 0, Status::refused, 0, {})},
      {"late_reply", reply(Command::set_rules, 7, Status::ok, 0, {})},
      {"process_started", notice(bytes_of(started))},
      {"process_started_cut_short", notice(bytes_of(started).first(3))},
      {"refused_with_reason", reply(Command::set_eee, 1, Status::refused, EAGAIN, bounded)},
      {"payload_and_reason", reply(Command::page_out, 1, Status::failed, ESRCH, paged_gone)},
  };
}

// Answers of the kernel's sock_diag to the socket tables: dumps of TCP and UDP sockets (IPv4,
// dual-stack and IPv6-only IPv6), their end, a refusal, and the acknowledgement of a destruction.
std::vector<std::pair<const char*, std::string>> sock_diag_replies() {
  namespace nl = velquor_test::netlink;
  const auto text = [](const nl::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); };
  const auto socket = nl::diag_socket;
  // An address always takes 16 bytes in a sock_diag answer. IPv4 fills the first four and leaves
  // the rest zero; an IPv4 peer of a dual-stack IPv6 socket appears in the mapped form, here
  // ::ffff:127.0.0.1.
  const std::array<std::uint8_t, 16> v4_local = {192, 0, 2, 10};
  const std::array<std::uint8_t, 16> v4_remote = {198, 51, 100, 7};
  const std::array<std::uint8_t, 16> mapped = {0, 0, 0,    0,    0,   0, 0, 0,
                                               0, 0, 0xff, 0xff, 127, 0, 0, 1};
  const std::array<std::uint8_t, 16> v6 = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0,
                                           0,    0,    0,    0,    0, 0, 0, 9};
  const std::array<std::uint8_t, 16> any = {};
  const nl::Bytes v6only = nl::value_attribute(INET_DIAG_SKV6ONLY, std::uint8_t(1));
  const nl::Bytes dual = nl::value_attribute(INET_DIAG_SKV6ONLY, std::uint8_t(0));
  const auto tcp = nl::join({
      nl::message(SOCK_DIAG_BY_FAMILY, 1,
                  socket(AF_INET, 1, 40000, 27015, v4_local, v4_remote, 11)),
      nl::message(SOCK_DIAG_BY_FAMILY, 1, socket(AF_INET, 10, 8080, 0, any, any, 12)),
      nl::message(SOCK_DIAG_BY_FAMILY, 1, socket(AF_INET6, 1, 40001, 443, mapped, mapped, 13),
                  {dual}),
      nl::message(SOCK_DIAG_BY_FAMILY, 1, socket(AF_INET6, 1, 40002, 443, v6, v6, 14), {v6only}),
      nl::done(1),
  });
  // Has no closing message, unlike the TCP dump, so a reader comes to the end of the bytes before
  // the end of the dump.
  const auto udp = nl::join({
      nl::message(SOCK_DIAG_BY_FAMILY, 1, socket(AF_INET, 7, 5353, 0, v4_local, any, 21)),
      nl::message(SOCK_DIAG_BY_FAMILY, 1, socket(AF_INET6, 7, 5354, 0, any, any, 22), {dual}),
  });
  return {{"tcp_dump", text(tcp)},
          {"udp_dump_without_end", text(udp)},
          {"refusal", text(nl::refusal(1, EPERM))},
          {"destroyed", text(nl::refusal(1, 0))}};
}

// Update files with their signatures and the key that checks them, as the update-signature
// target reads them: each part but the file after two bytes (big-endian) of its length.
std::vector<std::pair<const char*, std::string>> update_signature_seeds() {
  const velquor_testbed::RsaKeyPair key;
  // Writes the framing that take_part in the update-signature target undoes: a part of 300 bytes
  // starts with 01 2c, an empty one with 00 00. A longer part than two bytes can count is refused,
  // because a shortened length would make the target take the rest of the key for the signature.
  const auto part = [](const std::string& bytes) {
    if (bytes.size() > 0xffff) throw std::runtime_error("a part of 64 KB or more");
    return std::string{static_cast<char>(bytes.size() >> 8),
                       static_cast<char>(bytes.size() & 0xff)} +
           bytes;
  };
  // Key, signature, file, in the order the target takes them. The file has no length and runs to
  // the end of the input, which is why it may be larger than 65535 bytes.
  const auto input = [&](const std::string& pem, const std::string& signature,
                         const std::string& file) { return part(pem) + part(signature) + file; };
  // The zero byte is added as a character of its own, since a string made from a literal ends at
  // the first zero in it.
  const std::string installer = std::string("MZ\x90") + '\0' + " a small installer\n";
  // Longer than one piece of the check's reading (64 KiB).
  const std::string large = velquor_test::sample_text(70000);
  // With an input that verifies, the target goes on to try the file with one more byte and the
  // signature with one bit changed; with one that does not, it stops after the first check. The
  // signed seeds are there for the longer path and the other three for the refusals.
  return {
      {"signed", input(key.public_key_pem(), key.sign(installer), installer)},
      {"signed_larger_than_a_piece", input(key.public_key_pem(), key.sign(large), large)},
      {"signed_empty_file", input(key.public_key_pem(), key.sign(""), "")},
      {"signature_of_another_file", input(key.public_key_pem(), key.sign(large), installer)},
      {"no_signature", input(key.public_key_pem(), "", installer)},
      {"no_key", input("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n",
                       key.sign(installer), installer)},
  };
}

}  // namespace

// Makes the generated seeds, grouped by target. The demo data is read first, so an unusable file
// throws before a seed has been made; a failure further on throws as well, and no partial list is
// returned. Within one target the names differ from each other, which a new seed should keep to,
// while the same name may be used under several targets.
std::vector<FuzzSeed> make_fuzz_seeds(const std::string& demo_data_path) {
  const DemoData demo = read_demo_data(demo_data_path);
  const std::string small_catalogue = libvelquor::testing::small_catalogue().SerializeAsString();
  const std::string demo_catalogue = demo.catalogue.SerializeAsString();
  std::vector<FuzzSeed> seeds;
  const auto add = [&](const char* target, std::string name, std::string bytes) {
    seeds.push_back(FuzzSeed{target, std::move(name), std::move(bytes)});
  };

  add("fuzz_decompressor", "abc", velquor_test::gzip("abc"));
  // The length of 7 is given because the data starts with a zero byte: without it the string would
  // be empty.
  add("fuzz_decompressor", "binary", velquor_test::gzip(std::string("\0\1\2\3zz\0", 7)));
  add("fuzz_decompressor", "text_64k", velquor_test::gzip(velquor_test::sample_text(65536)));
  // Gzip allows several members in a row, and their contents are joined, here to "firstsecond". A
  // decompressor that stops at the end of the first member loses the second half.
  add("fuzz_decompressor", "two_members",
      velquor_test::gzip("first") + velquor_test::gzip("second"));
  add("fuzz_decompressor", "demo_catalogue", velquor_test::gzip(demo_catalogue));

  add("fuzz_initial_data", "small_catalogue", small_catalogue);
  add("fuzz_initial_data", "demo_catalogue", demo_catalogue);

  // A datacenter's packed range lists: the prefix lengths' payload length in two bytes, the
  // prefix lengths, the networks.
  const auto packed_ranges = [](uint32_t first, uint32_t step, std::size_t count,
                                const std::string& pattern) {
    std::string prefixes;
    std::string networks;
    for (std::size_t i = 0; i < count; ++i) {
      prefixes += pattern[i % pattern.size()];
      // Writes the network as a protobuf varint: seven bits a byte, lowest first, with the top bit
      // set while more follow. 256 becomes 80 02. The loop ends inside its body so that the value
      // 0 still gets its one byte.
      for (uint64_t value = first + i * step;; value >>= 7) {
        networks += static_cast<char>(value < 0x80 ? value : (value & 0x7F) | 0x80);
        if (value < 0x80) break;
      }
    }
    const std::size_t length = prefixes.size();
    // This length is low byte first, unlike the other length fields written here: 150 prefixes
    // give 96 00. It counts bytes, which equals the number of prefixes because a prefix length of
    // at most 32 fits in a one-byte varint.
    return std::string{static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)} +
           prefixes + networks;
  };
  // The starting value sets the varint's size: 0x0A000000 plus 149 steps of 256 stays below 2^28
  // and takes four bytes, while 0xC8010200 in the next seed needs five. The pattern of seven gives
  // one prefix of 23 for six of 24.
  add("fuzz_packed_ranges", "four_byte_networks_two_prefixes",
      packed_ranges(0x0A000000, 256, 150, "\x17\x18\x18\x18\x18\x18\x18"));
  add("fuzz_packed_ranges", "five_byte_networks_one_prefix",
      packed_ranges(0xC8010200, 256, 67, "\x18"));
  // The step of 0x1357, or 4951, passes through the sizes: 1 takes one byte, 4952 two, and 19805,
  // the fifth network, three. The pattern has an explicit length since its second byte, the prefix
  // length 0, would otherwise end the string.
  add("fuzz_packed_ranges", "one_to_three_byte_networks",
      packed_ranges(1, 0x1357, 40, std::string("\x20\x00", 2)));

  using namespace velquor_test::server_events;
  add("fuzz_server_event_response", "every_event", server_event(kEveryEvent));
  add("fuzz_server_event_response", "false_flag_empty_alert",
      server_event(kFalseFlagAndEmptyAlert));
  add("fuzz_server_event_response", "alert_without_time", server_event(kAlertWithoutTime));
  add("fuzz_server_event_response", "alert_error", server_event(kAlertError));
  add("fuzz_server_event_response", "two_alerts",
      server_event(kEveryEvent) + server_event(kAlertWithoutTime));

  // The first byte picks the HTTP status: 0 is 200, 2 is 400.
  add("fuzz_login_answer", "success", std::string(1, '\x00') + demo.login.SerializeAsString());
  {
    wsp::AuthResponse refused;
    // A refusal inside a well-formed answer with HTTP status 200; the bad_request seed, in
    // contrast, has status 400 and plain text in place of a message.
    refused.set_status(wsp::AuthResponse::TOKEN_NOT_FOUND);
    add("fuzz_login_answer", "refused", std::string(1, '\x00') + refused.SerializeAsString());
  }
  add("fuzz_login_answer", "bad_request", std::string(1, '\x02') + "Invalid email");

  add("fuzz_remote_pings", "demo", demo.remote_pings.SerializeAsString());
  {
    // One entry of each table, one of them with a pair whose lists differ in length.
    wsp::RemotePings3 pings;
    auto* bridge = pings.add_from_bridges();
    bridge->set_id(200);
    bridge->add_to_bridges__bridge_id(201);
    bridge->add_to_bridges__ping(11);
    auto* final_server = pings.add_from_finals();
    final_server->set_id(100);
    final_server->add_to_bridges__bridge_id(200);
    // Two bridge ids but only one ping for them: this is the pair of lists that differ in length.
    final_server->add_to_bridges__bridge_id(201);
    final_server->add_to_bridges__ping(9);
    auto* datacenter = pings.add_from_datacenters();
    datacenter->set_id(10);
    datacenter->add_to_finals__final_id(100);
    datacenter->add_to_finals__ping(2);
    auto* group = pings.add_from_ip_groups();
    group->set_id(300);
    group->add_to_finals__final_id(100);
    group->add_to_finals__ping(4);
    add("fuzz_remote_pings", "one_of_each", pings.SerializeAsString());
    // The same as downloaded: one gzip member each, and the member of a message without entries.
    add("fuzz_remote_pings_body", "one_of_each", velquor_test::gzip(pings.SerializeAsString()));
  }
  add("fuzz_remote_pings_body", "demo", velquor_test::gzip(demo.remote_pings.SerializeAsString()));
  add("fuzz_remote_pings_body", "empty_message", velquor_test::gzip(""));

  {
    // Known and unknown targets of the fuzz target's map (final server 5, datacenter 20, IP
    // group 8), and every optional field.
    wsp::CommunityServer server;
    server.set_id(31);
    server.set_original_app_id(77);
    server.add_allowed_fs_ids(5);
    server.add_allowed_fs_ids(6);
    server.add_datacenter_ids(20);
    server.add_datacenter_ids(21);
    server.add_ip_group_ids(7);
    server.add_ip_group_ids(8);
    server.set_port(27015);
    server.set_protocol(wsp::INTERNET_PROTOCOL_UDP);
    server.set_name("Arena");
    server.set_game_name("Game");
    server.set_created_at_timestamp(1700000000);
    server.add_genre_names("Shooter");
    server.mutable_thumb()->set_url("https://example.invalid/t.png");
    server.mutable_thumb()->set_md5("00");
    server.set_partner_name("Partner");
    server.mutable_partner_logo()->set_url("https://example.invalid/l.png");
    server.set_partner_home_url("https://example.invalid/");
    server.set_proxy_rules("udp 27015");
    add("fuzz_community_server", "every_field", server.SerializeAsString());
    wsp::CommunityServer offline;
    offline.set_id(32);
    offline.set_original_app_id(78);
    offline.set_status(wsp::CommunityServer::COMMUNITY_SERVER_STATUS_OFFLINE);
    add("fuzz_community_server", "offline_without_targets", offline.SerializeAsString());
  }

  // Rows of the apps table: id (4 bytes), name length, value type (0 text, 1 integer, 2 blob,
  // 3 null), name, value length, value.
  const auto app_row = [](uint32_t id, const std::string& name, uint8_t type,
                          const std::string& value) {
    std::string row;
    // The id goes out high byte first: 5000, which is 0x1388, becomes 00 00 13 88. The two lengths
    // in the row are single bytes, so names and values must stay within 255 bytes. An integer is
    // written as its decimal text, such as "77", and a null has an empty value.
    for (int shift = 24; shift >= 0; shift -= 8) row.push_back(static_cast<char>(id >> shift));
    row.push_back(static_cast<char>(name.size()));
    row.push_back(static_cast<char>(type));
    row += name;
    row.push_back(static_cast<char>(value.size()));
    row += value;
    return row;
  };
  add("fuzz_apps_table_restore", "one_game",
      app_row(5000, "enabled", 0, "1") + app_row(5000, "tcp_connection__tcp_routes", 1, "2") +
          app_row(5000, "automatic_fs", 0, "true") +
          app_row(5000, "automatic_fs_continent", 0, "CONTINENT_EUROPE") +
          app_row(5000, "fs_alias", 0, "fra") + app_row(5000, "custom_flag", 2, "\x01"));
  add("fuzz_apps_table_restore", "two_games_and_nulls",
      app_row(5000, "enabled", 3, "") + app_row(5001, "community_server_id", 1, "77") +
          app_row(5001, "community_server_name", 0, "Arena"));

  add("fuzz_protobuf_stream_reader", "small_catalogue", small_catalogue);
  add("fuzz_protobuf_stream_reader", "login_answer", demo.login.SerializeAsString());
  add("fuzz_protobuf_stream_reader", "server_event", server_event(kEveryEvent));

  add("fuzz_parse_update_response", "version_and_url",
      update_response("5.23.3", "https://download.velquor.net/Velquor-5.23.3.exe"));
  add("fuzz_parse_update_response", "version_only", update_response("5.24.0", ""));

  const std::vector<NamedPacket> packets = bridge_packets();
  std::string stream;
  for (const NamedPacket& packet : packets) {
    add("fuzz_bridge_codec_differential", packet.name, text_of(packet.bytes));
    add("fuzz_bridge_packet_reader", packet.name, text_of(packet.bytes));
    stream += text_of(packet.bytes);
  }
  add("fuzz_bridge_packet_reader", "stream_of_every_kind", stream);
  // Finds a packet by its name in the list above. An unknown name throws, so a rename shows up at
  // once and does not leave a pool seed short of an answer.
  const auto packet = [&](std::string_view name) {
    for (const NamedPacket& p : packets) {
      if (name == p.name) return text_of(p.bytes);
    }
    throw std::logic_error("no bridge packet " + std::string(name));
  };
  // The first byte chooses the routes and how many payloads go out before the answers arrive.
  std::string answers;
  // The order is that of a session: the accepted setup comes before the data and the FIN comes
  // last, so that the packets between them reach a pool that is connected.
  for (const char* name : {"setup_accepted", "data_1", "data_2_unconfirmed", "confirmation",
                           "retransmission_request", "keep_alive_request", "tcp_fin"}) {
    answers += packet(name);
  }
  add("fuzz_bridge_pool", "udp_session", std::string(1, '\x00') + answers);
  add("fuzz_bridge_pool", "tcp_session_two_payloads", std::string(1, '\x23') + answers);
  add("fuzz_bridge_pool", "refused", std::string(1, '\x01') + packet("setup_refused"));
  add("fuzz_bridge_pool", "error", std::string(1, '\x02') + packet("error"));

  add("fuzz_testbed_setup_request", "ipv4_udp", setup_request(4, false));
  add("fuzz_testbed_setup_request", "ipv6_relayed", setup_request(6, true));

  // An ICMP error quotes the start of the packet that caused it. These are the echo requests (type
  // 8 for IPv4, 128 for IPv6) with identifier 0x1234 and sequence 7, and it is through this quote
  // that an error can be matched to its request.
  const icmp::Bytes quoted = icmp::join({icmp::ipv4_header(), icmp::echo(8, 0x1234, 7)});
  const icmp::Bytes quoted6 = icmp::join({icmp::ipv6_header(), icmp::echo(128, 0x1234, 7)});
  add("fuzz_icmp_reply", "ipv4_answer",
      icmp_input(
          icmp::join({icmp::ipv4_header(), icmp::echo(0, 0x1234, 7), icmp::Bytes(32, 'a')})));
  add("fuzz_icmp_reply", "ipv4_network_unreachable",
      icmp_input(icmp::join({icmp::ipv4_header(), icmp::error_header(3, 0), quoted})));
  add("fuzz_icmp_reply", "ipv4_time_exceeded",
      icmp_input(icmp::join({icmp::ipv4_header(), icmp::error_header(11, 0), quoted})));
  // No IP header in front, unlike the IPv4 answers above: a datagram ICMP socket delivers the
  // message alone. The IPv6 seeds have no outer header either, as IPv6 sockets do not hand it
  // over.
  add("fuzz_icmp_reply", "datagram_answer", icmp_input(icmp::echo(0, 0x1234, 7)));
  add("fuzz_icmp_reply", "ipv6_answer", icmp_input(icmp::echo(129, 0x1234, 7)));
  add("fuzz_icmp_reply", "ipv6_unreachable",
      icmp_input(icmp::join({icmp::error_header(1, 0), quoted6})));

  // The loops work on the list the call returns, which lives until the loop is done, so the bytes
  // can be moved out of it and large seeds are not copied.
  for (auto& [name, request] : helper_requests())
    add("fuzz_helper_request", name, std::move(request));

  for (auto& [name, packet] : ip_packets()) add("fuzz_packet_headers", name, std::move(packet));
  for (auto& [name, frame] : packet_filter_frames()) {
    add("fuzz_packet_filter_table", name, std::move(frame));
  }
  for (auto& [name, reply] : rtnetlink_replies())
    add("fuzz_rtnetlink_reply", name, std::move(reply));
  for (auto& [name, records] : capture_frame_seeds()) {
    add("fuzz_capture_frames", name, std::move(records));
  }
  for (auto& [name, reply] : helper_replies()) add("fuzz_helper_replies", name, std::move(reply));
  for (auto& [name, batch] : helper_packet_relays()) {
    add("fuzz_helper_packet_relay", name, std::move(batch));
  }
  for (auto& [name, reply] : sock_diag_replies())
    add("fuzz_sock_diag_reply", name, std::move(reply));
  for (auto& [name, input] : update_signature_seeds()) {
    add("fuzz_update_signature", name, std::move(input));
  }
  return seeds;
}

// Finds the targets by searching the text of each CMakeLists.txt below the folder, without running
// CMake. The result has the target's name, the folder of the file that declares it and the stem of
// its first source. A missing folder throws.
std::vector<FuzzDeclaration> declared_fuzz_targets(const std::string& fuzz_folder) {
  namespace fs = std::filesystem;
  std::vector<FuzzDeclaration> declared;
  // Expects the name, then optionally QT_APPLICATION, then SOURCES; only the first source is
  // captured. For example, "vq_add_fuzzer(fuzz_x SOURCES x_fuzzer.cpp)" gives the name fuzz_x and
  // the stem x_fuzzer. A declaration with its arguments in another order, or a name taken from a
  // variable, is not matched, so a new option of vq_add_fuzzer has to be added here.
  const std::regex declaration(
      R"(vq_add_fuzzer\(\s*([A-Za-z0-9_]+)\s+(?:QT_APPLICATION\s+)?SOURCES\s+([^\s)]+))");
  for (const auto& entry : fs::recursive_directory_iterator(fuzz_folder)) {
    if (entry.path().filename() != "CMakeLists.txt") continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    // Needs to be a named string: the regex iterators point into it for as long as the loop runs.
    const std::string content = text.str();
    for (std::sregex_iterator it(content.begin(), content.end(), declaration), end; it != end;
         ++it) {
      declared.push_back(FuzzDeclaration{(*it)[1], entry.path().parent_path().string(),
                                         fs::path((*it)[2].str()).stem().string()});
    }
  }
  return declared;
}

std::vector<FuzzSeed> checked_in_fuzz_seeds(const std::string& fuzz_folder) {
  namespace fs = std::filesystem;
  const std::vector<FuzzDeclaration> declared = declared_fuzz_targets(fuzz_folder);
  // The target of the same area that a seed folder names: by the target's name, with or
  // without "fuzz_", or by its driver's source file, "<name>_fuzzer.cpp".
  const auto target_of = [&](const fs::path& area, const std::string& name) {
    for (const FuzzDeclaration& target : declared) {
      // Compares the paths as written, without resolving them. They match because both were formed
      // from the same fuzz_folder argument. A target declared in a folder deeper than the area is
      // not found this way.
      if (fs::path(target.folder) != area) continue;
      if (target.name == name || target.name == "fuzz_" + name ||
          target.source_stem == name + "_fuzzer") {
        return target.name;
      }
    }
    // Without a matching declaration the folder's name is used, with "fuzz_" put in front when it
    // is not there already. The seeds are thus still returned, under a name that no declaration in
    // that area has, and it is left to the caller to notice.
    return name.rfind("fuzz_", 0) == 0 ? name : "fuzz_" + name;
  };
  std::vector<FuzzSeed> seeds;
  for (const auto& area : fs::directory_iterator(fuzz_folder)) {
    const fs::path folder = area.path() / "seeds";
    if (!fs::is_directory(folder)) continue;
    for (const auto& target : fs::directory_iterator(folder)) {
      if (!target.is_directory()) continue;
      const std::string name = target_of(area.path(), target.path().filename().string());
      for (const auto& file : fs::directory_iterator(target.path())) {
        if (!file.is_regular_file()) continue;
        std::ifstream in(file.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // Reading through rdbuf() does not touch the state of the file stream, so what this
        // catches is a file that failed to open. An empty file passes and becomes a seed without
        // bytes.
        if (!in) throw std::runtime_error("cannot read " + file.path().string());
        seeds.push_back(FuzzSeed{name, file.path().filename().string(), bytes.str()});
      }
    }
  }
  return seeds;
}

}  // namespace velquor_fuzz
