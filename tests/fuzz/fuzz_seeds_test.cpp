// The seeds that `make fuzz` starts every target from: each target has some, and each seed this
// test knows a parser for is an input that parser accepts whole, so that fuzzing begins past
// headers, checksums and framing.
#include "fuzz/seeds/fuzz_seeds.h"
#include "tools/helper/protocol/helper_protocol.h"

#include <gtest/gtest.h>
#include <netinet/in.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "libvelquor/api/update_response.h"
#include "libvelquor/network_map/initial_data.h"
#include "libvelquor/network_map/remote_pings_refresh.h"
#include "libvelquor/platform/linux_icmp_echo.h"
#include "libvelquor/webservice/decompressor.h"
#include "libvelquor/webservice/proto/protobuf_stream_reader.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"
#include "libvelquor/webservice/server_event_response_reader.h"
#include "libvelquor/wire/packet_buffer.h"
#include "tools/testbed/bridge/bridge_codec.h"
#include "tools/testbed/bridge/setup_request.h"

#ifdef VQ_WITH_CLIENT
#include <QString>

#include "client/apps/proxy_rule_parser.h"
#include "client/netbase/ip_prefix_set.h"
#include "client/netbase/packet_headers.h"
#include "libvelquor/network_map/ip_group.h"
#endif

namespace {

using velquor_fuzz::FuzzSeed;
namespace codec = velquor_testbed::bridge_codec;
using libvelquor::BufferView;
using libvelquor::proxy_protocol::PacketBuffer;

// The result points into `text`, so it is valid only while that string lives unchanged.
const uint8_t* bytes_of(const std::string& text) {
  return reinterpret_cast<const uint8_t*>(text.data());
}

// How many whole bridge packets `bytes` holds; -1 when anything is left over or invalid.
int whole_packets(const std::string& bytes) {
  // Two packets of 100 and 60 bytes in a 160-byte string move `offset` to 100, then 160, and give
  // 2. Trailing bytes that form no packet turn the whole answer into -1, not 2. An empty string
  // gives 0, which is why the callers compare with 1 and not merely with -1.
  int count = 0;
  std::size_t offset = 0;
  while (offset < bytes.size()) {
    const BufferView rest(bytes_of(bytes) + offset, bytes.size() - offset);
    const auto extracted = PacketBuffer::extract_packet(rest);
    // `get_if` gives null for every other outcome of the extraction, so a packet cut short and an
    // invalid one end alike.
    const auto* complete = std::get_if<PacketBuffer::CompletePacket>(&extracted);
    if (complete == nullptr) return -1;
    // The testbed's own codec must frame it alike.
    const codec::Frame frame = codec::next_frame(codec::ByteSpan(rest.data(), rest.size()));
    if (frame.state != codec::FrameState::complete || frame.size != complete->size) return -1;
    offset += complete->size;
    ++count;
  }
  return count;
}

// Every seed of this build: the generated ones and those kept in the source tree.
std::vector<FuzzSeed> all_seeds() {
  std::vector<FuzzSeed> seeds = velquor_fuzz::make_fuzz_seeds(VQ_TESTBED_DATA);
  // The loop variable is a non-const reference so that each seed can be moved out of the temporary
  // list instead of copied.
  for (FuzzSeed& seed : velquor_fuzz::checked_in_fuzz_seeds(VQ_SOURCE_DIR "/fuzz")) {
    seeds.push_back(std::move(seed));
  }
  return seeds;
}

using Check = std::function<void(const std::string&)>;

#ifdef VQ_WITH_CLIENT
// The program's parsers, set up as their fuzz targets set them up.
void check_proxy_rules(const std::string& seed) {
  // The parser gets datacenters 1 to 3 and one group with id 1, with nothing but their ids set
  // here.
  auto datacenters = std::make_shared<DatacenterTable>();
  for (uint32_t id : {1u, 2u, 3u}) {
    auto datacenter = std::make_shared<Datacenter>();
    datacenter->id = libvelquor::DatacenterID(id);
    (*datacenters)[datacenter->id] = datacenter;
  }
  auto groups = std::make_shared<IpGroupTable>();
  auto group = std::make_shared<libvelquor::IpGroup>();
  group->id = libvelquor::IpGroupID(1);
  (*groups)[group->id] = group;
  ParseDiagnostics diagnostics;
  const ProxyRuleList rules =
      parse_proxy_rules(QString::fromUtf8(seed.data(), static_cast<qsizetype>(seed.size())),
                        datacenters, groups, &diagnostics);
  // One rule is enough. The diagnostics are not looked at, so a seed that also draws complaints
  // from the parser still passes.
  EXPECT_FALSE(rules->empty());
}

// Takes the seed line by line and asks for one line that parses; the others may be anything the
// parser turns down.
void check_ip_prefixes(const std::string& seed) {
  int parsed = 0;
  std::size_t start = 0;
  while (start < seed.size()) {
    // A last line without a newline makes `find` return npos, which `min` cuts to the seed's size.
    // For "ab\ncd" the pieces end at 2 and 5, and `start` goes 0, 3, 6, which ends the loop.
    const std::size_t end = std::min(seed.find('\n', start), seed.size());
    if (parse_prefix_text(std::string_view(seed).substr(start, end - start))) ++parsed;
    start = end + 1;
  }
  EXPECT_GE(parsed, 1);
}

void check_ip_packet(const std::string& seed) {
  std::vector<uint8_t> packet(seed.begin(), seed.end());
  ParsedPacket parsed;
  ASSERT_TRUE(parse_ip_packet(packet.data(), packet.size(), parsed));
  // The parsed length must cover the seed exactly, so bytes left after the packet fail the check.
  EXPECT_EQ(parsed.length, packet.size());
}
#endif

// Built once, on the first call, and then shared; the keys must equal the seeds' target names. The
// checks return void because the ASSERT macros need that: a failed one leaves only its own check,
// and the caller goes on with the next seed.
const std::map<std::string, Check>& checks() {
  static const std::map<std::string, Check> table = {
      {"fuzz_decompressor",
       [](const std::string& seed) {
         void* out = nullptr;
         size_t size = 0;
         ASSERT_EQ(libvelquor::decompress_gzip(seed.data(), seed.size(), &out, &size), 0);
         EXPECT_GT(size, 0u);
         // The buffer handed back by the decompressor belongs to the caller and is released with
         // `free`, not `delete`.
         std::free(out);
       }},
      {"fuzz_initial_data",
       [](const std::string& seed) {
         VELQUOR_INITIAL_DATA record;
         // The raw bytes travel inside the record itself, and the same record receives the parsed
         // lists checked below.
         record.raw_bytes = seed;
         const libvelquor::Error failure =
             libvelquor::deserialize_initial_data(record, VELQUOR_COUNTRY_CODE::from_text("DE"));
         ASSERT_FALSE(failure) << failure.view();
         EXPECT_FALSE(record.bridges.empty());
         EXPECT_FALSE(record.final_servers.empty());
         EXPECT_FALSE(record.datacenters.empty());
       }},
      {"fuzz_remote_pings_body",
       [](const std::string& seed) {
         EXPECT_NE(libvelquor::remote_pings_from_body(seed), nullptr);
       }},
      {"fuzz_community_server",
       [](const std::string& seed) {
         Velquor_WebService_Protocol_L2::CommunityServer message;
         ASSERT_TRUE(message.ParseFromString(seed));
         // Protobuf accepts input that sets few of a message's fields, so a successful parse alone
         // says little; these two fields show that the seed carries content.
         EXPECT_TRUE(message.has_id() && message.has_original_app_id());
       }},
      {"fuzz_server_event_response",
       [](const std::string& seed) {
         libvelquor::ServerEventResponseFields fields;
         EXPECT_EQ(libvelquor::read_server_event_response(bytes_of(seed), seed.size(), &fields), 0);
       }},
      {"fuzz_protobuf_stream_reader",
       [](const std::string& seed) {
         libvelquor::ProtobufStreamReader reader;
         EXPECT_EQ(reader.parse(bytes_of(seed), seed.size()), 0);
         EXPECT_FALSE(seed.empty());
       }},
      {"fuzz_parse_update_response",
       [](const std::string& seed) {
         std::string version;
         // The lambda captures nothing and reaches `version` through the user pointer instead.
         // `version` starts empty, so the last check also proves that the callback ran with a
         // text.
         const auto on_update = [](const char* text, const char*, VELQUOR_USER_DATA user) {
           *static_cast<std::string*>(user.pointer) = text;
         };
         VELQUOR_USER_DATA user;
         user.pointer = &version;
         EXPECT_EQ(velquor_parse_update_response(seed.data(), seed.size(), on_update, user), 0);
         EXPECT_FALSE(version.empty());
       }},
      {"fuzz_bridge_packet_reader",
       [](const std::string& seed) { EXPECT_GE(whole_packets(seed), 1); }},
      {"fuzz_bridge_codec_differential",
       [](const std::string& seed) { EXPECT_EQ(whole_packets(seed), 1); }},
      {"fuzz_bridge_pool",
       [](const std::string& seed) {
         // On an empty seed `substr(1)` would throw, so the size is asserted first.
         ASSERT_GE(seed.size(), 2u);  // the mode byte, then the packets
         EXPECT_GE(whole_packets(seed.substr(1)), 1);
       }},
      {"fuzz_testbed_setup_request",
       [](const std::string& seed) {
         // The IV is not part of the seed; it is handed to the parser beside it.
         const codec::CredentialsIv iv = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
         const auto parsed =
             codec::parse_setup_request(codec::ByteSpan(bytes_of(seed), seed.size()), iv);
         ASSERT_TRUE(parsed.ok()) << parsed.error;
         // Credentials are reported apart from the request: a request that reads well can still
         // carry bad ones, so both results are checked.
         EXPECT_TRUE(parsed.request.credentials_ok()) << parsed.request.credentials_error;
       }},
      {"fuzz_icmp_reply",
       [](const std::string& seed) {
         // Four bytes of filter settings come first, and at least one byte of message must follow
         // them.
         ASSERT_GT(seed.size(), 4u);
         libvelquor::IcmpReplyFilter filter;
         // Both numbers are stored high byte first: 0x12 then 0x34 gives 0x1234. The `uint8_t`
         // casts matter where `char` is signed, since a byte such as 0x80 would otherwise turn
         // negative and set the upper bits.
         filter.identifier = static_cast<uint16_t>(uint8_t(seed[0]) << 8 | uint8_t(seed[1]));
         filter.sequence = static_cast<uint16_t>(uint8_t(seed[2]) << 8 | uint8_t(seed[3]));
         filter.sender_is_target = true;
         // The seed does not say which socket it came from, so all four pairs of address family
         // and raw or non-raw are tried. One match is enough.
         int judged = 0;
         for (const int family : {AF_INET, AF_INET6}) {
           for (const bool raw : {false, true}) {
             filter.family = family;
             filter.raw = raw;
             judged += libvelquor::match_icmp_reply(bytes_of(seed) + 4, seed.size() - 4, filter)
                           .has_value();
           }
         }
         EXPECT_GE(judged, 1) << "no socket kind takes this message as an answer or a report";
       }},
      {"fuzz_helper_request",
       [](const std::string& seed) {
         const std::span<const std::uint8_t> message(bytes_of(seed), seed.size());
         const auto header = velquor_helper::decode_header(message);
         ASSERT_TRUE(header);
         // Only the header is decoded here, so a known command says nothing about the body after
         // it.
         EXPECT_TRUE(velquor_helper::is_known_command(header->command));
       }},
      {"fuzz_helper_replies",
       [](const std::string& seed) {
         const auto header = velquor_helper::decode_header(
             std::span<const std::uint8_t>(bytes_of(seed), seed.size()));
         ASSERT_TRUE(header);
         // Either bit will do: the seed may be a reply or a notice, but not a message with neither
         // bit set.
         EXPECT_TRUE(header->command & (velquor_helper::kReplyBit | velquor_helper::kNoticeBit));
       }},
      {"fuzz_helper_packet_relay",
       [](const std::string& seed) {
         EXPECT_TRUE(velquor_helper::decode_ip_packets(
             std::span<const std::uint8_t>(bytes_of(seed), seed.size())));
       }},
#ifdef VQ_WITH_CLIENT
      {"fuzz_proxy_rules", check_proxy_rules},
      {"fuzz_ip_prefix", check_ip_prefixes},
      {"fuzz_packet_headers", check_ip_packet},
#endif
  };
  return table;
}

TEST(FuzzSeeds, EveryFuzzTargetHasSeedsAndEverySeedHasATarget) {
  const std::vector<FuzzSeed> seeds = all_seeds();
  std::map<std::string, std::set<std::string>> names;
  for (const FuzzSeed& seed : seeds) {
    // Indexing creates a target's entry at its first seed, so the keys of `names` end up as the
    // targets that have seeds. `insert` reports false for a repeated name; the same name under two
    // targets is fine.
    EXPECT_TRUE(names[seed.target].insert(seed.name).second)
        << "two seeds named " << seed.name << " for " << seed.target;
    EXPECT_FALSE(seed.bytes.empty()) << seed.target << "/" << seed.name;
  }
  std::set<std::string> declared;
  for (const auto& target : velquor_fuzz::declared_fuzz_targets(VQ_SOURCE_DIR "/fuzz")) {
    declared.insert(target.name);
  }
  // If the list of targets came back empty, the loop below would pass without checking anything;
  // this lower bound prevents that.
  ASSERT_GE(declared.size(), 10u);
  for (const std::string& target : declared) {
    EXPECT_TRUE(names.count(target)) << target << " has no seeds";
  }
  // The other direction: seeds filed under a name that is not declared, as after a target is
  // renamed, are reported here.
  for (const auto& [target, files] : names) {
    EXPECT_TRUE(declared.count(target)) << "seeds for " << target << ", which is no fuzz target";
  }
}

TEST(FuzzSeeds, EverySeedIsAValidInputOfItsTarget) {
  for (const FuzzSeed& seed : all_seeds()) {
    SCOPED_TRACE(seed.target + "/" + seed.name);
    // Targets without a check here are covered by the first case only.
    const auto check = checks().find(seed.target);
    if (check != checks().end()) check->second(seed.bytes);
  }
}

}  // namespace
