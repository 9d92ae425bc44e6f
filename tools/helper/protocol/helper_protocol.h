#pragma once

// The wire format between the program and velquor-helper, its privileged helper: one message per
// datagram of a SOCK_SEQPACKET Unix socket, a fixed header and a body of a fixed layout per
// command. Both ends are built from this one header, on one machine, so the fields are in the
// host's byte order. Every body has an exact size (a few carry a counted tail); anything else is
// refused before a field is read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velquor_helper {

// "VQH1" in memory.
inline constexpr std::uint32_t kMagic = 0x31485156;
// The command set's version; a helper answers hello with its own and the program refuses any
// other.
inline constexpr std::uint32_t kProtocolVersion = 2;
inline constexpr std::size_t kMaxDatagram = 65507;
inline constexpr std::size_t kMaxMessage = 70000;
inline constexpr std::uint32_t kMaxRules = 4096;
// Process groups: 0 holds the processes no process-named rule speaks of, 1..kMaxGroups-1 one
// process name each.
inline constexpr std::uint8_t kMaxGroups = 64;
// File descriptors a reply carries at most.
inline constexpr std::size_t kMaxReplyFds = 8;

enum class Command : std::uint16_t {
  hello = 1,
  // Routing: the program's nftables table, its policy route, its control groups and the
  // transparent sockets that the table steers the selected processes' flows to.
  routing_start = 2,
  routing_stop = 3,
  set_rules = 4,
  move_process = 5,
  release_process = 6,
  bypass_flow = 7,
  bypass_socket = 8,
  forget_socket = 10,
  reply_socket = 11,
  send_as = 12,
  // The executable names of the routed games: the served user's sockets made by a program of
  // one of these names are steered from their birth, before the process is moved.
  set_game_names = 13,
  // A TCP connection of the served user destroyed, so that its program connects again (and its
  // new connection is steered): the user may not destroy sockets itself.
  close_tcp = 14,
  // Traffic shaping: HTB classes on the uplink (upload) and on an IFB device (download).
  shaping_start = 20,
  shaping_stop = 21,
  class_add = 22,
  class_change = 23,
  class_delete = 24,
  class_stats = 25,
  classify_flow = 26,
  // Memory cleanup.
  page_out = 30,
  drop_caches = 31,
  compact_memory = 32,
  // The nice value of a process of the served user (PriorityBody).
  set_priority = 40,
  // The metric of an interface's default routes: the order of the network interfaces
  // (RouteMetricBody).
  set_route_metric = 50,
  // Energy-Efficient Ethernet of a physical network adapter of the helper's network namespace
  // (EeeBody).
  set_eee = 60,
  // A control of a graphics card of the amdgpu driver: its board power cap, its performance level
  // or its overdrive clock table (AmdgpuControlBody).
  set_amdgpu_control = 61,
  // The IP packets of the served user's own sockets, read only (WatchBody): on, the reply carries
  // one end of a socket pair on which the helper relays each packet's headers and length
  // (IpPacketsHead); off, or that end closed by the program, and the helper's rules and its
  // packet log are gone.
  watch_packets = 70,
  // The system's prefetch service (Debian's preload daemon, preload.service, the helper's own
  // choice of unit), stopped and kept from starting, or given back as it was (PrefetchBody). A
  // system-wide service: the change is every user's.
  prefetch_service = 80,
};

// A reply carries the command it answers with this bit set.
inline constexpr std::uint16_t kReplyBit = 0x8000;

// What the helper tells the program unasked, while routing runs: a message whose command is one
// of these with kNoticeBit set, sequence 0 and no status.
inline constexpr std::uint16_t kNoticeBit = 0x4000;
enum class Notice : std::uint16_t {
  // A process of the served user in the helper's network namespace started a program: its
  // ProcessBody (group 0). The program decides at once whether it is to be steered.
  process_started = 1,
};

const char* command_name(std::uint16_t command);
bool is_known_command(std::uint16_t command);

enum class Status : std::int32_t {
  ok = 0,
  // The caller is not the user this helper serves, or the target is not the caller's to touch.
  refused = 1,
  unknown_command = 2,
  bad_arguments = 3,
  // The system lacks a facility; the detail names it (Facility).
  unavailable = 4,
  // The kernel refused; the detail is its error number.
  failed = 5,
  // Another program already holds this helper, or the thing asked for is in use.
  busy = 6,
  // A command that needs routing_start (or shaping_start) first.
  not_started = 7,
  // The thing named is not one this helper made (a process it did not move, a class it did not
  // add, a socket it does not steer).
  not_ours = 8,
};

const char* status_name(Status status);

// Why a program is turned away before its session begins: the detail of its refused answer.
enum class Refusal : std::int32_t {
  // The caller is not the user this helper serves.
  other_user = 0,
  // The caller is of another network namespace than the helper's: the interfaces, routes and
  // sockets its requests name would be read in the wrong one.
  other_network_namespace = 1,
};

// What is missing when a command answers Status::unavailable.
enum class Facility : std::int32_t {
  none = 0,
  cgroup2 = 1,
  nftables = 2,
  tproxy = 3,
  policy_routing = 4,
  transparent_sockets = 5,
  traffic_control = 6,
  ifb = 7,
  uplink = 8,
  process_madvise = 9,
  socket_programs = 10,
  // The kernel's packet log for programs (nfnetlink_log).
  packet_log = 11,
};

const char* facility_name(Facility facility);

struct Header {
  std::uint32_t magic = kMagic;
  std::uint16_t command = 0;
  std::uint16_t reserved = 0;
  std::uint32_t sequence = 0;
  std::uint32_t size = 0;  // of the body that follows
};
static_assert(sizeof(Header) == 16);

struct ReplyStatus {
  std::int32_t status = 0;
  std::int32_t detail = 0;
};
static_assert(sizeof(ReplyStatus) == 8);

// An IPv4 (family 4, the first four bytes) or IPv6 (family 6) address.
struct Address {
  std::uint8_t family = 0;
  std::uint8_t reserved[3] = {};
  std::array<std::uint8_t, 16> bytes{};
};
static_assert(sizeof(Address) == 20);

struct Endpoint {
  Address address;
  std::uint16_t port = 0;
  std::uint16_t reserved = 0;
};
static_assert(sizeof(Endpoint) == 24);

struct HelloBody {
  std::uint32_t version = kProtocolVersion;
};

inline constexpr std::uint32_t kFeatureRouting = 1;
inline constexpr std::uint32_t kFeatureShaping = 2;
inline constexpr std::uint32_t kFeatureMemory = 4;
// Sockets of the named games are steered from their birth (set_game_names is understood).
inline constexpr std::uint32_t kFeatureBirthMarks = 8;
// close_tcp is understood.
inline constexpr std::uint32_t kFeatureCloseTcp = 16;
// set_priority is understood.
inline constexpr std::uint32_t kFeaturePriority = 32;
// set_route_metric is understood.
inline constexpr std::uint32_t kFeatureRouteMetrics = 64;
// set_eee is understood.
inline constexpr std::uint32_t kFeatureEee = 128;
// set_amdgpu_control is understood.
inline constexpr std::uint32_t kFeatureAmdgpu = 256;
// watch_packets is understood.
inline constexpr std::uint32_t kFeaturePacketWatch = 512;
// prefetch_service is understood.
inline constexpr std::uint32_t kFeaturePrefetch = 1024;

// Each reply carries the helper's reason, to a program that asked for it (HelloWants).
inline constexpr std::uint32_t kFeatureReasons = 2048;

struct HelloReply {
  std::uint32_t version = kProtocolVersion;
  std::uint32_t features = 0;
};

// A hello that also names what the program reads of the replies beyond their first form. Sent
// only to a helper whose answer to a plain hello named the feature (an older helper takes a
// HelloBody alone); the answer to it is already in the form it asks for, and so is every reply of
// the session after it, until a hello asks otherwise. Wants the helper does not know go
// unanswered: its features name what it does.
struct HelloWants {
  std::uint32_t version = kProtocolVersion;
  std::uint32_t wants = 0;
};
static_assert(sizeof(HelloWants) == 8);
// Every reply ends with the reason part (ReplyReason).
inline constexpr std::uint32_t kWantReasons = 1;

// Why the helper did not do what a request asked, beyond its status: a stable code that the
// program turns into a sentence of its own language (its figures in `values`), and the helper's
// own words (which its log has too). Numbers are never reused.
enum class ReasonCode : std::uint16_t {
  // No code: the words alone say why, where there are any.
  none = 0,
  // The process named (values[0]) is not the served user's.
  other_users_process = 1,
  // The process named (values[0]) has ended.
  process_gone = 2,
  // The process named (values[0]) is none the program routes.
  not_routed_game = 3,
  // No TCP connection of the served user has the ends named.
  not_users_connection = 4,
  // No socket of the served user has the end named.
  not_users_socket = 5,
  // No network interface of the index named (values[0]) is in the helper's network namespace.
  no_interface = 10,
  // The interface is a device software made (veth, bridge, tunnel, VLAN), no physical adapter.
  not_physical_adapter = 11,
  // The adapter has no Energy-Efficient Ethernet.
  no_eee = 12,
  // The adapter's Energy-Efficient Ethernet was changed values[0] times within the last
  // values[1] seconds: as often as the helper changes it.
  eee_changes_bound = 13,
  // card<values[0]> is no card of the amdgpu driver.
  no_amdgpu_card = 20,
  // A value the card's control does not take (outside its bounds, or no edit the program makes).
  amdgpu_value_refused = 21,
  // The system's prefetch service is not installed.
  prefetch_not_installed = 30,
  // A give-back of the prefetch service that this helper never switched off.
  prefetch_nothing_to_give_back = 31,
  // A command that changes the machine for every user, taken at most values[0] times within
  // values[1] seconds.
  rate_bound = 40,
  // At most values[0] of the things the command adds are kept at once.
  count_bound = 41,
  // What the command waited for (another program) did not end within values[0] seconds, and was
  // ended.
  time_bound = 42,
};

// The reason part: the helper's words (`text_size` bytes of UTF-8, no NUL) and then this tail,
// the last bytes of the reply. Code none and no words where the status is ok.
struct ReplyReason {
  std::uint16_t code = 0;
  std::uint16_t text_size = 0;
  std::uint32_t reserved = 0;
  std::int64_t values[2] = {};
};
static_assert(sizeof(ReplyReason) == 24);
inline constexpr std::size_t kMaxReasonText = 400;

// A reason as either end holds it: `Reason(ReasonCode::rate_bound, {4, 60}, words)`.
struct Reason {
  Reason() = default;
  Reason(ReasonCode code, std::array<std::int64_t, 2> values = {}, std::string text = {})
      : code(code), values(values), text(std::move(text)) {}
  ReasonCode code = ReasonCode::none;
  std::array<std::int64_t, 2> values{};
  std::string text;
  bool empty() const { return code == ReasonCode::none && text.empty(); }
};

// Appends the reason part to a reply's body (ReplyStatus and payload); words longer than
// kMaxReasonText are cut at a character's start.
void append_reason(std::vector<std::uint8_t>& body, const Reason& reason);
// Takes the reason part off the end of `body` (what follows a reply's ReplyStatus), leaving the
// payload; nothing, and `body` as it was, where the part is malformed.
std::optional<Reason> take_reason(std::span<const std::uint8_t>& body);

// The ports of the six transparent sockets routing_start hands over, in this order, as file
// descriptors with the reply: TCP listeners (IPv4, IPv6) for the flows the selected processes
// open, UDP sockets for the datagrams they send (IPv4, IPv6) and for the datagrams sent to them
// (IPv4, IPv6).
inline constexpr std::size_t kRoutingSockets = 6;
struct RoutingStartReply {
  std::uint16_t ports[kRoutingSockets] = {};
  // The steered control group's folder (absolute, NUL-terminated): its members and those of its
  // sub-folders are the processes whose flows the table steers.
  char cgroup_folder[244] = {};
};
static_assert(sizeof(RoutingStartReply) == 256);

// What a rule does with the flows it matches.
enum class RuleAction : std::uint8_t { allow = 0, block = 1, divert = 2 };

// One rule of the rule list, in list order: the first that matches a flow decides. Zero fields
// match anything.
struct RuleRecord {
  std::uint8_t protocol = 0;   // 0, 6 or 17
  std::uint8_t direction = 0;  // 0 both, 1 in, 2 out
  std::uint8_t family = 0;     // 0 both, 4, 6
  std::uint8_t group = 0;      // 0 every selected process, else one process group
  std::uint8_t action = 0;     // RuleAction
  std::uint8_t has_address = 0;
  std::uint16_t port = 0;                  // remote port, 0 any
  std::array<std::uint8_t, 16> address{};  // remote address of `family` when has_address
};
static_assert(sizeof(RuleRecord) == 24);

struct SetRulesHead {
  std::uint32_t count = 0;
};

struct ProcessBody {
  std::uint32_t pid = 0;
  std::uint8_t group = 0;
  std::uint8_t reserved[3] = {};
};

// A UDP flow between a selected socket (local) and one remote endpoint.
struct FlowBody {
  std::uint8_t protocol = 17;
  std::uint8_t add = 1;
  std::uint16_t reserved = 0;
  Endpoint local;
  Endpoint remote;
};

// A selected UDP socket by its local endpoint.
struct SocketBody {
  std::uint8_t add = 1;
  std::uint8_t reserved[3] = {};
  Endpoint local;
};

// reply_socket: a transparent socket bound to `bind` (a selected process's server), made for
// `peer` (that process's UDP socket, which must be live and steered), from which the program
// answers the process as if the server had. It serves that one flow: once the peer's socket is
// forgotten, routing stops or the session ends, the helper takes the socket's transparency away and
// disconnects it, so that the program's copy can no longer send from an address that is not this
// machine's.
struct ReplySocketBody {
  Endpoint bind;
  Endpoint peer;
};

// send_as: the body is this head and `size` bytes of payload.
struct SendAsHead {
  Endpoint from;
  Endpoint to;
  std::uint32_t size = 0;
};

struct ClassBody {
  std::uint16_t minor = 0;
  std::uint16_t parent = 0;  // 0: under the root
  std::uint8_t prio = 0;
  std::uint8_t reserved[3] = {};
  std::uint64_t inbound = 0;   // bytes per second, 0 unlimited
  std::uint64_t outbound = 0;  // bytes per second, 0 unlimited
};

struct ClassStatsReply {
  std::uint64_t inbound_bytes = 0;
  std::uint64_t outbound_bytes = 0;
};

// close_tcp: a connection by both ends, of one family.
struct TcpConnectionBody {
  Endpoint local;
  Endpoint remote;
};

// classify_flow: TCP names a connection by both ends; UDP a socket by its local end (the remote
// end unused, family 0). Minor 0 takes the flow out of every class.
struct ClassifyBody {
  std::uint8_t protocol = 0;
  std::uint8_t reserved = 0;
  std::uint16_t minor = 0;
  Endpoint local;
  Endpoint remote;
};

struct PageOutReply {
  std::uint64_t bytes = 0;
};

// set_priority: the nice value for every thread of one of the served user's processes. A value of
// 0 or more (normal priority or lower) for any of them; below 0, down to kHighestNice (the high
// class, never the realtime one), only for a process the program selected for routing (in the
// steered control group, or named as a routed game), which gets its nice value back when routing
// stops or the session ends.
inline constexpr std::int32_t kHighestNice = -10;
inline constexpr std::int32_t kLowestNice = 19;
struct PriorityBody {
  std::uint32_t pid = 0;
  std::int32_t nice = 0;
};

// set_route_metric: the metric that every plain default route of the main table through the
// interface of `index` (in the helper's network namespace) takes, IPv4 and IPv6: one of the
// order's, from kFirstOrderMetric (the interface preferred first) to kLastOrderMetric; or 0, the
// metric each had before the helper changed it. The order stays when the session ends: only a
// later 0 gives the metrics back.
inline constexpr std::uint32_t kFirstOrderMetric = 10;
inline constexpr std::uint32_t kLastOrderMetric = kFirstOrderMetric + 255;
struct RouteMetricBody {
  std::int32_t index = 0;
  std::uint32_t metric = 0;
};

// set_eee: Energy-Efficient Ethernet on or off for the interface of `index` (in the helper's
// network namespace), which must be a physical Ethernet adapter (no software device: veth,
// bridge, tunnel, VLAN). The driver keeps the setting until it is changed again, reloaded or the
// machine restarts; the session's end leaves it as the user chose.
struct EeeBody {
  std::int32_t index = 0;
  std::uint8_t enable = 0;
  std::uint8_t reserved[3] = {};
};
static_assert(sizeof(EeeBody) == 8);

// set_amdgpu_control: writes `value` (NUL-terminated) to one control of the card
// /sys/class/drm/card<card> of the amdgpu driver: the performance level ("auto" or "manual"),
// the overdrive clock table ("r", "c", or "s LEVEL MHZ [MV]") or the board power cap (microwatts
// within the card's own bounds). The driver keeps it until it is changed again; the session's end
// leaves it as the user chose.
enum class AmdgpuControl : std::uint8_t {
  performance_level = 1,
  od_clock_table = 2,
  power_cap = 3
};
inline constexpr std::size_t kMaxAmdgpuValue = 39;
struct AmdgpuControlBody {
  std::uint32_t card = 0;
  std::uint8_t control = 0;
  std::uint8_t reserved[3] = {};
  char value[kMaxAmdgpuValue + 1] = {};
};
static_assert(sizeof(AmdgpuControlBody) == 48);

// watch_packets: on (1) or off (0).
struct WatchBody {
  std::uint8_t on = 0;
  std::uint8_t reserved[3] = {};
};
static_assert(sizeof(WatchBody) == 4);

// prefetch_service: stop stops the service and keeps it from starting, recording what it changed;
// give_back undoes what a stop recorded (a service off before stays off), and answers not_ours
// where nothing was recorded.
enum class PrefetchAction : std::uint8_t { stop = 1, give_back = 2 };
struct PrefetchBody {
  std::uint8_t action = 0;
  std::uint8_t reserved[3] = {};
};
static_assert(sizeof(PrefetchBody) == 4);

// What the helper relays of the packets it watches: one message of the socket pair per batch, this
// head and `count` records. A record holds a packet's first bytes (its IP and transport headers),
// its direction and family, and its length as its IP header gives it.
inline constexpr std::size_t kPacketSnap = 128;
inline constexpr std::uint32_t kMaxPacketsPerBatch = 64;
// An IPv6 packet's 40 bytes of fixed header and the largest payload length.
inline constexpr std::uint32_t kMaxPacketLength = 65535 + 40;
struct IpPacketsHead {
  std::uint32_t count = 0;
  // The packets the helper could not relay since watching began (above its rate, while the
  // program read none, or lost by the kernel's log).
  std::uint32_t dropped = 0;
};
static_assert(sizeof(IpPacketsHead) == 8);
struct IpPacketRecord {
  std::uint8_t outbound = 0;
  std::uint8_t family = 0;     // 4 or 6
  std::uint16_t captured = 0;  // of `bytes`, the packet's start
  std::uint32_t length = 0;
  std::uint8_t bytes[kPacketSnap] = {};
};
static_assert(sizeof(IpPacketRecord) == 136);
struct IpPackets {
  std::uint32_t dropped = 0;
  std::vector<IpPacketRecord> records;
};
// A batch of the relay, or nothing when its size, its count or any record is wrong.
std::optional<IpPackets> decode_ip_packets(std::span<const std::uint8_t> message);
std::vector<std::uint8_t> encode_ip_packets(std::span<const IpPacketRecord> records,
                                            std::uint32_t dropped);

// Class minors the helper accepts: 1..kMaxClassMinor (the qdisc's own handle is 0; the queues
// under the classes take handles above it).
inline constexpr std::uint16_t kMaxClassMinor = 0x3fff;

// --- encoding ------------------------------------------------------------------------------------

// A whole message: header then body.
std::vector<std::uint8_t> encode(std::uint16_t command, std::uint32_t sequence,
                                 std::span<const std::uint8_t> body);

template <typename T>
std::span<const std::uint8_t> bytes_of(const T& value) {
  return {reinterpret_cast<const std::uint8_t*>(&value), sizeof(T)};
}

// Reads the header of a received message and checks magic and size; the body follows it.
std::optional<Header> decode_header(std::span<const std::uint8_t> message);

// A body of exactly sizeof(T) bytes, or nothing.
template <typename T>
std::optional<T> body_as(std::span<const std::uint8_t> body) {
  if (body.size() != sizeof(T)) return std::nullopt;
  T value;
  std::memcpy(&value, body.data(), sizeof(T));
  return value;
}

// --- validation: what each side accepts of the other --------------------------------------------

bool valid_address(const Address& address);
// A port of 0 is allowed only where `allow_zero`.
bool valid_endpoint(const Endpoint& endpoint, bool allow_zero_port = false);
bool valid_rule(const RuleRecord& rule);
// The rules of a set_rules body, or nothing when the count, the size or any rule is wrong.
std::optional<std::vector<RuleRecord>> decode_rules(std::span<const std::uint8_t> body);
std::vector<std::uint8_t> encode_rules(std::span<const RuleRecord> rules);
bool valid_flow(const FlowBody& flow);
bool valid_socket(const SocketBody& socket);
// The head and payload of a send_as body.
struct SendAs {
  SendAsHead head;
  std::span<const std::uint8_t> payload;
};
// set_game_names: a count and that many names of at most kMaxGameName bytes, each in a record
// of its own padded with zeros.
inline constexpr std::size_t kMaxGameName = 15;
inline constexpr std::uint32_t kMaxGameNames = 256;
struct GameNamesHead {
  std::uint32_t count = 0;
};
struct GameNameRecord {
  char name[kMaxGameName + 1] = {};
};
static_assert(sizeof(GameNameRecord) == 16);
// Longer names are cut where the kernel cuts a thread's name; empty ones and duplicates go.
std::vector<std::uint8_t> encode_game_names(const std::vector<std::string>& names);
std::optional<std::vector<std::string>> decode_game_names(std::span<const std::uint8_t> body);

std::optional<SendAs> decode_send_as(std::span<const std::uint8_t> body);
std::vector<std::uint8_t> encode_send_as(const Endpoint& from, const Endpoint& to,
                                         std::span<const std::uint8_t> payload);
bool valid_class(const ClassBody& body);
bool valid_classify(const ClassifyBody& body);
bool valid_tcp_connection(const TcpConnectionBody& body);

// Text of an address for logs and for the rule language ("10.0.0.1", "fe80::1").
std::string address_text(const Address& address);
Address make_address(std::string_view text);  // family 0 when the text is no address

}  // namespace velquor_helper
