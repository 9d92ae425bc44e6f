#include "tools/helper/packet_watch.h"

#include <arpa/inet.h>
#include <linux/netfilter.h>
#include <linux/netfilter/nfnetlink.h>
#include <linux/netfilter/nfnetlink_log.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <vector>

#include "tools/helper/socket_owner_check.h"

namespace velquor_helper {

namespace {

// Packet log groups are the network namespace's, shared with every other program that logs: a
// watch takes the first free one of a range, from a place its user's id chooses.
constexpr std::uint16_t kFirstGroup = 0x5650;
constexpr std::uint16_t kGroups = 256;
// The kernel hands the logged packets on in bundles of at most this many, or after 10 ms: an
// inbound packet is relayed only once the socket it reached is found, which a socket closed
// before then no longer is.
constexpr std::uint32_t kLogBundle = 16;
constexpr std::uint32_t kLogFlushHundredths = 1;
constexpr int kLogBuffer = 1 << 20;
// What the pair holds while the program reads nothing.
constexpr int kRelayBuffer = 256 * 1024;
// The connections a watch knows at once, and how long one stays marked after its last packet
// out (a stream that only receives keeps its mark as long as conntrack keeps an answered UDP
// flow).
constexpr int kConnections = 65536;
constexpr int kMarkSeconds = 120;
// The marks whose socket the relay follows, and how often it looks whether each socket is still
// there; a mark beyond these lapses with the table's timeout, its packets checked all the same.
constexpr std::size_t kMarksFollowed = 4096;
constexpr auto kSweepInterval = std::chrono::seconds(1);

void watch_log_line(const std::string& text) {
  std::fprintf(stderr, "velquor-helper: %s\n", text.c_str());
}

std::uint16_t be16_at(const std::uint8_t* at) {
  return static_cast<std::uint16_t>(at[0] << 8 | at[1]);
}

// Binds the packet log `group` to `log` with its copy range and bundling; 0 or the kernel's
// error number (EBUSY, EPERM: another program has the group).
int bind_group(NetlinkSocket& log, std::uint16_t group) {
  NetlinkMessage message(static_cast<std::uint16_t>(NFNL_SUBSYS_ULOG << 8 | NFULNL_MSG_CONFIG), 0);
  nfgenmsg head{};
  head.nfgen_family = AF_UNSPEC;
  head.version = NFNETLINK_V0;
  head.res_id = htons(group);
  message.put(head);
  nfulnl_msg_config_cmd bind{};
  bind.command = NFULNL_CFG_CMD_BIND;
  message.attribute(NFULA_CFG_CMD, bind);
  nfulnl_msg_config_mode mode{};
  mode.copy_range = htonl(static_cast<std::uint32_t>(kPacketSnap));
  mode.copy_mode = NFULNL_COPY_PACKET;
  message.attribute(NFULA_CFG_MODE, mode);
  message.attribute(NFULA_CFG_QTHRESH, htonl(kLogBundle));
  message.attribute(NFULA_CFG_TIMEOUT, htonl(kLogFlushHundredths));
  // Every logged packet numbered: a gap is a packet the kernel could not hand on.
  message.attribute(NFULA_CFG_FLAGS, htons(NFULNL_CFG_F_SEQ));
  return log.request(message);
}

}  // namespace

std::string packet_watch_table(uid_t uid) { return "velquor_watch_" + std::to_string(uid); }

std::string packet_watch_table_text(const std::string& table, uid_t uid, std::uint16_t group) {
  const std::string user = std::to_string(uid);
  const std::string log =
      " log group " + std::to_string(group) + " snaplen " + std::to_string(kPacketSnap) + "\n";
  std::string out = "add table inet " + table + " { flags owner; }\n";
  for (const char* family : {"4", "6"}) {
    out += "add set inet " + table + " connections" + family + " { type inet_proto . ipv" + family +
           "_addr . inet_service . ipv" + family +
           "_addr . inet_service; flags dynamic,timeout; timeout " + std::to_string(kMarkSeconds) +
           "s; size " + std::to_string(kConnections) + "; }\n";
  }
  // After the system's own filters: what they drop was never sent or received.
  out += "add chain inet " + table +
         " output { type filter hook output priority 100; policy accept; }\n";
  out += "add chain inet " + table +
         " input { type filter hook input priority 100; policy accept; }\n";
  const std::string rule = "add rule inet " + table + " ";
  // A packet the kernel has found another user's socket for already (an established TCP
  // connection, a connected UDP socket) is theirs whatever its two ends were before.
  out += rule + "input meta skuid != " + user + " return\n";
  for (const auto& [family, ip] : {std::pair{"ipv4", "ip"}, std::pair{"ipv6", "ip6"}}) {
    const std::string set = std::string(" @connections") + (ip[2] == '6' ? "6" : "4");
    const std::string out_key =
        std::string("{ meta l4proto . ") + ip + " saddr . th sport . " + ip + " daddr . th dport }";
    const std::string in_key =
        std::string("meta l4proto . ") + ip + " daddr . th dport . " + ip + " saddr . th sport";
    const std::string match = std::string("meta nfproto ") + family + " meta l4proto { tcp, udp } ";
    // The two ends are another user's now: its answers are not this user's.
    out +=
        rule + "output " + match + "meta skuid != " + user + " delete" + set + " " + out_key + "\n";
    out += rule + "output " + match + "meta skuid " + user + " fib daddr type != local update" +
           set + " " + out_key + log;
    out += rule + "input " + match + in_key + set + log;
  }
  return out;
}

std::optional<TransportHeader> transport_header(std::span<const std::uint8_t> packet) {
  if (packet.empty()) return std::nullopt;
  std::uint8_t protocol = 0;
  std::size_t at = 0;
  if (packet[0] >> 4 == 4) {
    if (packet.size() < 20) return std::nullopt;
    at = static_cast<std::size_t>(packet[0] & 0x0f) * 4;
    // A fragment after the first carries no transport header.
    if (at < 20 || (be16_at(packet.data() + 6) & 0x1fff) != 0) return std::nullopt;
    protocol = packet[9];
  } else if (packet[0] >> 4 == 6) {
    if (packet.size() < 40) return std::nullopt;
    protocol = packet[6];
    at = 40;
    // The extension headers before it, each of its own length (a fragment's is fixed).
    for (int chained = 0; chained < 16 && protocol != IPPROTO_TCP && protocol != IPPROTO_UDP;
         ++chained) {
      if (at + 8 > packet.size()) return std::nullopt;
      const std::uint8_t next = packet[at];
      switch (protocol) {
        case IPPROTO_HOPOPTS:
        case IPPROTO_ROUTING:
        case IPPROTO_DSTOPTS:
        case IPPROTO_MH:
          at += (std::size_t{packet[at + 1]} + 1) * 8;
          break;
        case IPPROTO_FRAGMENT:
          if ((be16_at(packet.data() + at + 2) & 0xfff8) != 0) return std::nullopt;
          at += 8;
          break;
        case IPPROTO_AH:
          at += (std::size_t{packet[at + 1]} + 2) * 4;
          break;
        default:
          return std::nullopt;
      }
      protocol = next;
    }
  } else {
    return std::nullopt;
  }
  if (protocol == IPPROTO_UDP) {
    if (at + 8 > packet.size()) return std::nullopt;
    return TransportHeader{protocol, at, at + 8};
  }
  if (protocol != IPPROTO_TCP || at + 20 > packet.size()) return std::nullopt;
  const std::size_t length = static_cast<std::size_t>(packet[at + 12] >> 4) * 4;
  if (length < 20) return std::nullopt;
  return TransportHeader{protocol, at, at + length};
}

std::optional<IpPacketRecord> packet_record(bool outbound, std::span<const std::uint8_t> payload) {
  if (payload.empty()) return std::nullopt;
  IpPacketRecord record;
  record.outbound = outbound ? 1 : 0;
  const std::uint8_t version = payload[0] >> 4;
  std::uint32_t claimed = 0;
  std::size_t headers = 0;
  if (version == 4 && payload.size() >= 20) {
    record.family = 4;
    claimed = be16_at(payload.data() + 2);
    headers = std::max<std::size_t>(20, static_cast<std::size_t>(payload[0] & 0x0f) * 4);
  } else if (version == 6 && payload.size() >= 40) {
    record.family = 6;
    claimed = 40u + be16_at(payload.data() + 4);
    headers = 40;
  } else {
    return std::nullopt;
  }
  // Its headers alone, up to the end of the transport header: what the packet carries is not
  // the program's to read.
  if (const auto transport = transport_header(payload)) headers = transport->end;
  record.captured = static_cast<std::uint16_t>(std::min({payload.size(), kPacketSnap, headers}));
  std::memcpy(record.bytes, payload.data(), record.captured);
  // A packet shorter than the copy range came whole; a longer one is as long as its header says
  // (a segment the kernel offloads says 0 where it exceeds 64 KiB: its start is all there is).
  record.length = payload.size() < kPacketSnap
                      ? static_cast<std::uint32_t>(payload.size())
                      : std::clamp<std::uint32_t>(claimed, kPacketSnap, kMaxPacketLength);
  return record;
}

std::optional<PacketFlow> packet_flow(const IpPacketRecord& record) {
  const std::span<const std::uint8_t> bytes(record.bytes, record.captured);
  const auto transport = transport_header(bytes);
  if (!transport || transport->start + 4 > bytes.size()) return std::nullopt;
  PacketFlow flow;
  flow.protocol = transport->protocol;
  Endpoint source;
  Endpoint destination;
  const std::size_t size = record.family == 4 ? 4 : 16;
  const std::size_t from = record.family == 4 ? 12 : 8;
  source.address.family = destination.address.family = record.family;
  std::memcpy(source.address.bytes.data(), bytes.data() + from, size);
  std::memcpy(destination.address.bytes.data(), bytes.data() + from + size, size);
  source.port = be16_at(bytes.data() + transport->start);
  destination.port = be16_at(bytes.data() + transport->start + 2);
  flow.local = record.outbound ? source : destination;
  flow.remote = record.outbound ? destination : source;
  return flow;
}

bool PacketFlow::operator<(const PacketFlow& other) const {
  const auto key = [](const PacketFlow& flow) {
    return std::tie(flow.protocol, flow.local.address.family, flow.local.address.bytes,
                    flow.local.port, flow.remote.address.bytes, flow.remote.port);
  };
  return key(*this) < key(other);
}

std::string mark_removal_text(const std::string& table, const PacketFlow& flow) {
  return "delete element inet " + table + " connections" +
         (flow.local.address.family == 4 ? "4" : "6") + " { " +
         (flow.protocol == IPPROTO_TCP ? "tcp" : "udp") + " . " + address_text(flow.local.address) +
         " . " + std::to_string(flow.local.port) + " . " + address_text(flow.remote.address) +
         " . " + std::to_string(flow.remote.port) + " }\n";
}

std::unique_ptr<PacketWatch> PacketWatch::start(uid_t uid, int& program_end, Status& status,
                                                int& detail, std::string& error) {
  program_end = -1;
  status = Status::unavailable;
  detail = static_cast<int>(Facility::packet_log);
  std::unique_ptr<PacketWatch> watch(new PacketWatch(uid));
  if (!watch->log_.is_open()) {
    error = std::string("no netfilter netlink socket: ") + std::strerror(errno);
    return nullptr;
  }
  int bound = EBUSY;
  for (std::uint16_t i = 0; i < kGroups && (bound == EBUSY || bound == EPERM); ++i) {
    watch->group_ = static_cast<std::uint16_t>(kFirstGroup + (uid + i) % kGroups);
    bound = bind_group(watch->log_, watch->group_);
  }
  if (bound != 0) {
    error = std::string("no packet log group: ") + std::strerror(bound);
    return nullptr;
  }
  // Room for the bundles that come while the relay is busy.
  ::setsockopt(watch->log_.fd(), SOL_SOCKET, SO_RCVBUFFORCE, &kLogBuffer, sizeof(kLogBuffer));

  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
    status = Status::failed;
    detail = errno;
    error = std::string("no socket pair for the packet relay: ") + std::strerror(errno);
    return nullptr;
  }
  watch->relay_fd_ = pair[0];
  ::setsockopt(pair[0], SOL_SOCKET, SO_SNDBUF, &kRelayBuffer, sizeof(kRelayBuffer));
  // The program only reads.
  ::shutdown(pair[1], SHUT_WR);
  watch->stop_fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (watch->stop_fd_ < 0) {
    status = Status::failed;
    detail = errno;
    error = std::string("no packet relay: ") + std::strerror(errno);
    ::close(pair[1]);
    return nullptr;
  }

  if (!watch->nft_.available()) {
    ::close(pair[1]);
    detail = static_cast<int>(Facility::nftables);
    error = "libnftables is not usable";
    return nullptr;
  }
  watch->table_ = packet_watch_table(uid);
  std::string listing, ignored;
  const bool exists = watch->nft_.query("list table inet " + watch->table_, listing, ignored);
  // A table of this name that another helper of this user owns while it watches stays its own;
  // one that nobody owns (made by hand) goes.
  if (exists && !watch->nft_.run("delete table inet " + watch->table_ + "\n", error)) {
    ::close(pair[1]);
    status = Status::busy;
    detail = 0;
    return nullptr;
  }
  if (!watch->nft_.run(packet_watch_table_text(watch->table_, uid, watch->group_), error)) {
    ::close(pair[1]);
    detail = static_cast<int>(Facility::nftables);
    return nullptr;
  }
  watch->table_made_ = true;
  watch->thread_ = std::thread([raw = watch.get()] { raw->relay(); });
  watch_log_line("watching the packets of uid " + std::to_string(uid) +
                 "'s own sockets for its program (packet log group " +
                 std::to_string(watch->group_) + ")");
  status = Status::ok;
  detail = 0;
  program_end = pair[1];
  return watch;
}

PacketWatch::PacketWatch(uid_t uid)
    : uid_(uid), log_(NETLINK_NETFILTER), diag_(NETLINK_SOCK_DIAG) {}

PacketWatch::~PacketWatch() {
  if (thread_.joinable()) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(stop_fd_, &one, sizeof(one));
    thread_.join();
  }
  std::string error;
  if (table_made_ && !nft_.run("delete table inet " + table_ + "\n", error)) {
    watch_log_line("the packet watch's table stays until this helper ends: " + error);
  }
  if (relay_fd_ >= 0) ::close(relay_fd_);
  if (stop_fd_ >= 0) ::close(stop_fd_);
  if (!table_made_) return;
  std::string said = "the packet watch of uid " + std::to_string(uid_) +
                     " ended: " + std::to_string(relayed_) + " packets relayed";
  if (dropped_ > 0) {
    said += ", " + std::to_string(dropped_) + " not (more than " +
            std::to_string(kPacketsPerSecond) +
            " a second, or while the program read none, or lost by the kernel's log)";
  }
  watch_log_line(said);
}

bool PacketWatch::send_batch() {
  if (batch_.empty()) return true;
  const std::vector<std::uint8_t> message = encode_ip_packets(batch_, dropped_);
  const std::size_t count = batch_.size();
  batch_.clear();
  for (;;) {
    if (::send(relay_fd_, message.data(), message.size(), MSG_DONTWAIT | MSG_NOSIGNAL) >= 0) {
      relayed_ += count;
      return true;
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOBUFS) {
      // The program reads none now: these go, and it hears how many with the next batch.
      dropped_ += static_cast<std::uint32_t>(count);
      return true;
    }
    return false;
  }
}

bool PacketWatch::ours(const IpPacketRecord& record, std::uint32_t interface,
                       std::optional<uid_t> socket_user) {
  const std::optional<PacketFlow> flow = packet_flow(record);
  if (!flow) return record.outbound != 0;
  const bool outbound = record.outbound != 0;
  // Where the kernel knew the packet's socket when it logged it, its owner decides.
  if (socket_user && *socket_user != uid_) return false;
  const auto now = std::chrono::steady_clock::now();
  const auto found = marks_.find(*flow);
  if (!outbound && !socket_user) {
    // The kernel looks for an inbound datagram's socket only after the log, and the socket it
    // reaches now may have taken the two ends since: only the very socket the served user sent
    // from on them (its cookie) is credited with it.
    if (found == marks_.end()) return false;
    const std::optional<SocketOwner> owner = receiving_socket(
        diag_, flow->protocol, flow->local, flow->remote, interface, found->second.cookie);
    if (!owner || owner->uid != uid_) return false;
    found->second.seen = now;
    return true;
  }
  if (!outbound) {
    if (found != marks_.end()) found->second.seen = now;
    return true;
  }
  // An outbound packet is the user's by the table's rule; its mark is kept by the socket that
  // its ends reach now, where that is the user's (another's may share the address, or have
  // taken the ends since).
  const std::optional<SocketOwner> owner =
      receiving_socket(diag_, flow->protocol, flow->local, flow->remote, interface);
  if (owner && owner->uid == uid_) {
    if (found != marks_.end()) {
      found->second = {owner->cookie, now};
    } else if (marks_.size() < kMarksFollowed) {
      marks_.emplace(*flow, Mark{owner->cookie, now});
    }
  } else if (found != marks_.end()) {
    // Not the socket that kept the mark: what comes in now is not credited to that one.
    marks_.erase(found);
  }
  return true;
}

void PacketWatch::sweep_marks() {
  const auto now = std::chrono::steady_clock::now();
  if (now - swept_ < kSweepInterval) return;
  swept_ = now;
  for (auto at = marks_.begin(); at != marks_.end();) {
    const PacketFlow& flow = at->first;
    if (now - at->second.seen > std::chrono::seconds(kMarkSeconds)) {
      at = marks_.erase(at);
      continue;
    }
    const std::optional<SocketOwner> owner =
        receiving_socket(diag_, flow.protocol, flow.local, flow.remote, 0, at->second.cookie);
    if (owner && owner->uid == uid_) {
      ++at;
      continue;
    }
    // The mark may have lapsed already, which the table answers with an error.
    std::string ignored;
    nft_.run(mark_removal_text(table_, flow), ignored);
    at = marks_.erase(at);
  }
}

void PacketWatch::relay() {
  using Clock = std::chrono::steady_clock;
  std::vector<std::uint8_t> buffer(1 << 17);
  double tokens = kPacketsPerSecond;
  Clock::time_point refilled = Clock::now();
  std::optional<std::uint32_t> next_sequence;
  const auto end = [this] { ended_.store(true); };
  for (;;) {
    // The pair's end is watched for its hang-up alone.
    pollfd ready[3] = {{log_.fd(), POLLIN, 0}, {stop_fd_, POLLIN, 0}, {relay_fd_, 0, 0}};
    const int polled = ::poll(ready, 3, marks_.empty() ? -1 : 1000);
    if (polled < 0) {
      if (errno == EINTR) continue;
      return end();
    }
    sweep_marks();
    if (polled == 0) continue;
    if (ready[1].revents != 0) return;
    if ((ready[2].revents & (POLLHUP | POLLERR)) != 0) return end();
    if ((ready[0].revents & POLLIN) == 0) {
      if (ready[0].revents != 0) return end();
      continue;
    }
    for (;;) {
      const ssize_t n = ::recv(log_.fd(), buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (n < 0) {
        // A full log lost bundles: the numbers of the next one tell how many packets.
        if (errno == EINTR || errno == ENOBUFS) continue;
        break;
      }
      std::size_t left = static_cast<std::size_t>(n);
      const std::uint8_t* at = buffer.data();
      while (left >= sizeof(nlmsghdr)) {
        nlmsghdr header;
        std::memcpy(&header, at, sizeof(header));
        if (header.nlmsg_len < sizeof(nlmsghdr) || header.nlmsg_len > left) break;
        if (header.nlmsg_type == (NFNL_SUBSYS_ULOG << 8 | NFULNL_MSG_PACKET) &&
            header.nlmsg_len >= NLMSG_LENGTH(sizeof(nfgenmsg))) {
          const NetlinkAttributes attributes(at + NLMSG_LENGTH(sizeof(nfgenmsg)),
                                             header.nlmsg_len - NLMSG_LENGTH(sizeof(nfgenmsg)));
          std::uint32_t sequence = 0;
          if (attributes.read(NFULA_SEQ, sequence)) {
            sequence = ntohl(sequence);
            if (next_sequence && sequence > *next_sequence) dropped_ += sequence - *next_sequence;
            next_sequence = sequence + 1;
          }
          nfulnl_msg_packet_hdr packet{};
          const bool hooked = attributes.read(NFULA_PACKET_HDR, packet);
          const std::optional<IpPacketRecord> record =
              hooked
                  ? packet_record(packet.hook == NF_INET_LOCAL_OUT, attributes.get(NFULA_PAYLOAD))
                  : std::nullopt;
          std::uint32_t interface = 0;
          if (attributes.read(NFULA_IFINDEX_INDEV, interface)) interface = ntohl(interface);
          // The owner of the socket the kernel had found for the packet when it logged it.
          std::optional<uid_t> socket_user;
          if (std::uint32_t user = 0; attributes.read(NFULA_UID, user)) socket_user = ntohl(user);
          // Another user's packet is neither relayed nor counted.
          if (record && ours(*record, interface, socket_user)) {
            const Clock::time_point now = Clock::now();
            tokens = std::min<double>(
                kPacketsPerSecond,
                tokens + std::chrono::duration<double>(now - refilled).count() * kPacketsPerSecond);
            refilled = now;
            if (tokens < 1) {
              ++dropped_;
            } else {
              tokens -= 1;
              batch_.push_back(*record);
              if (batch_.size() == kMaxPacketsPerBatch && !send_batch()) return end();
            }
          }
        }
        const std::size_t step = NLMSG_ALIGN(header.nlmsg_len);
        if (step >= left) break;
        at += step;
        left -= step;
      }
    }
    if (!send_batch()) return end();
  }
}

}  // namespace velquor_helper
