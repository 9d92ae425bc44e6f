#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "tools/helper/netlink_socket.h"
#include "tools/helper/nft_ruleset.h"
#include "tools/helper/protocol/helper_protocol.h"

namespace velquor_helper {

// The name of the table of `uid`'s packet watch.
std::string packet_watch_table(uid_t uid);
// The commands that make that table: the served user's outbound TCP and UDP packets to another
// machine mark their connection by its two ends (for as long as it sends), the packet of another
// user's socket on the same two ends takes the mark away, and the packets of marked connections,
// both ways, go to the packet log `group` with their first kPacketSnap bytes; an inbound packet
// whose socket the kernel has found already (an established TCP connection, a connected UDP
// socket) is logged only where that socket is the user's, and its record names the owner. The
// kernel finds the socket of any other inbound packet after the log: the watch asks it of each
// one before it relays it. The table belongs to
// the netlink socket that makes it: the kernel removes it with that socket, a killed helper's too.
std::string packet_watch_table_text(const std::string& table, uid_t uid, std::uint16_t group);

// Where a packet's TCP or UDP header lies (`packet`: its first bytes, from its IP header): its
// protocol, and where it starts and ends past IPv6's extension headers; its end may lie beyond
// the bytes at hand. Nothing for another protocol, for a fragment after the first, or where the
// header does not start within the bytes.
struct TransportHeader {
  std::uint8_t protocol = 0;
  std::size_t start = 0;
  std::size_t end = 0;
};
std::optional<TransportHeader> transport_header(std::span<const std::uint8_t> packet);

// The record of one packet that the log gave (`payload`: its first bytes, from its IP header);
// nothing when it is no IPv4 or IPv6 packet. It keeps the packet's headers alone, up to the end
// of its transport header (all of the IP header where it has none), never what the packet
// carries. Its length is the packet's where the log gave it whole, and otherwise what its IP
// header says.
std::optional<IpPacketRecord> packet_record(bool outbound, std::span<const std::uint8_t> payload);

// A recorded packet's connection, from this machine's end: its protocol (IPPROTO_TCP or
// IPPROTO_UDP), its local and its remote end; nothing without a transport header.
struct PacketFlow {
  std::uint8_t protocol = 0;
  Endpoint local;
  Endpoint remote;
  bool operator<(const PacketFlow& other) const;
};
std::optional<PacketFlow> packet_flow(const IpPacketRecord& record);
// The command that takes the mark of `flow` out of the watch's table `table`.
std::string mark_removal_text(const std::string& table, const PacketFlow& flow);

// Watches the packets of one user's own sockets for that user's program, read only, and relays
// each one's headers and length to the program on a socket pair, from a thread of its own: an
// inbound packet only where its record names that user's socket, or else where the socket it
// reaches is the very one of that user's that sent on its two ends (a socket that took them
// later, or a connection beyond the kMarksFollowed that the watch follows, has none of its
// inbound packets relayed unless the kernel named it), and a connection's mark goes
// with the socket it was that user's by (or another user's taking its ends); at most
// kPacketsPerSecond, and no more than the pair holds while the program reads none; the others are
// counted, and said once in the helper's log when the watch ends. It ends, with its table and its
// packet log, when it is destroyed; the program closing its end of the pair ends its relay.
class PacketWatch {
 public:
  static constexpr std::uint32_t kPacketsPerSecond = 4000;

  // The watch, with the program's end of the pair in `program_end`; null with the answer for the
  // program (`status`, `detail`) and `error` for the log where the system refuses.
  static std::unique_ptr<PacketWatch> start(uid_t uid, int& program_end, Status& status,
                                            int& detail, std::string& error);
  ~PacketWatch();
  PacketWatch(const PacketWatch&) = delete;
  PacketWatch& operator=(const PacketWatch&) = delete;

  // The relay is over (the program closed its end, or the log failed): the watch may go.
  bool ended() const { return ended_.load(); }

 private:
  explicit PacketWatch(uid_t uid);
  void relay();
  // Sends the records gathered; false when the program's end is gone.
  bool send_batch();
  // Whether the packet of `record` (come in by `interface`, 0 when unknown) is of a socket of the
  // served user: by the owner of the socket the kernel had found for it when it logged it
  // (`socket_user`: every outbound packet, an inbound one of an established TCP connection or a
  // connected UDP socket), else, for an inbound one, where the socket it reaches now is the very
  // one the user sent from on its two ends. Keeps the socket an outbound packet's ends reach as
  // the mark's.
  bool ours(const IpPacketRecord& record, std::uint32_t interface,
            std::optional<uid_t> socket_user);
  // Takes away the marks whose socket is gone, or no longer the one their packets reach.
  void sweep_marks();

  const uid_t uid_;
  std::uint16_t group_ = 0;
  NftRuleset nft_;
  NetlinkSocket log_;
  NetlinkSocket diag_;
  std::string table_;
  bool table_made_ = false;
  int relay_fd_ = -1;
  int stop_fd_ = -1;
  std::thread thread_;
  std::atomic<bool> ended_{false};
  // The relay thread's own, read by the destructor once it has ended.
  std::vector<IpPacketRecord> batch_;
  std::uint64_t relayed_ = 0;
  std::uint32_t dropped_ = 0;
  // The marked connections the relay knows, each with the cookie of the served user's socket its
  // packets reach and when it last saw one (the table lets a mark lapse after that).
  struct Mark {
    std::uint64_t cookie = 0;
    std::chrono::steady_clock::time_point seen;
  };
  std::map<PacketFlow, Mark> marks_;
  std::chrono::steady_clock::time_point swept_;
};

}  // namespace velquor_helper
