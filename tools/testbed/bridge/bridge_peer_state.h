#pragma once

// The bridge peer's shared state: its bridges, bridge sockets and sessions, and the work on them,
// spread by concern over bridge_peer_transport.cpp (listeners, bridge sockets, packet intake and
// sending), bridge_peer_faults_path.cpp (faults on the data path), bridge_peer_sessions.cpp
// (setup, the session's upstream numbering and downstream resends, the timer),
// bridge_peer_destinations.cpp (the game server side) and bridge_peer_records.cpp (snapshots and
// counters). Every member function runs with `mutex` held.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>

#include "libvelquor/platform/datagram_batch.h"
#include "tools/testbed/bridge/bridge_codec.h"
#include "tools/testbed/bridge/bridge_peer.h"
#include "tools/testbed/bridge/bridge_peer_faults.h"
#include "tools/testbed/bridge/bridge_peer_protocol.h"
#include "tools/testbed/bridge/datagram_batch_io.h"
#include "tools/testbed/bridge/downstream_window.h"

namespace velquor_testbed {

using PeerClock = std::chrono::steady_clock;

// Limits of what the peer keeps.
inline constexpr std::size_t kPeerMaxLiveSessions = 1024;
inline constexpr std::size_t kPeerMaxUdpAssociations = 4096;
inline constexpr std::size_t kPeerMaxConnectionRecords = 4096;
inline constexpr std::size_t kPeerMaxClosedSessions = 1024;
inline constexpr std::size_t kPeerMaxSetupRecords = 4096;
inline constexpr auto kPeerUdpDownstreamLifetime = std::chrono::seconds(5);
// Free room offered to each read of a TCP bridge socket.
inline constexpr std::size_t kPeerTcpReadRoom = 64 * 1024;
// Most bytes one read of a TCP destination takes (in whole data packets where it can).
inline constexpr std::size_t kPeerDestinationReadRoom = 64 * 1024;
// Largest downstream payload per data packet, and per datagram of a UDP destination.
inline constexpr std::size_t kPeerMaxDownstreamChunk = 16000;
// Packets and bytes handed to one gather write of a TCP bridge socket or a TCP destination.
inline constexpr std::size_t kPeerGatherPackets = 256;
inline constexpr std::size_t kPeerGatherBytes = 256 * 1024;
// Spare packet buffers kept for reuse, and the largest one kept.
inline constexpr std::size_t kPeerSparePackets = 1024;
inline constexpr std::size_t kPeerSparePacketRoom = 20 * 1024;
// Buffers of this room or less (confirmations) are kept apart from the data packets' buffers.
inline constexpr std::size_t kPeerSpareMessageRoom = 256;
// Datagrams one read of a UDP socket takes at most (each slot holds the largest datagram).
inline constexpr std::size_t kPeerDatagramSlots = 16;
inline constexpr std::size_t kPeerDatagramRoom = 64 * 1024;
// How long a burst's confirmations of a UDP session wait for the game server's replies to go
// first, and the most confirmations waiting that still leave at once (a lone packet and its
// copy).
inline constexpr auto kPeerLateConfirmations = std::chrono::microseconds(500);
inline constexpr std::size_t kPeerLoneConfirmations = 2;

// A loopback address (IPv4, IPv6 or IPv4-mapped): the only destinations the peer opens.
bool destination_is_loopback(const boost::asio::ip::address& address);

struct BridgePeer::State : std::enable_shared_from_this<BridgePeer::State> {
  using Packet = peer_protocol::Packet;
  using tcp = boost::asio::ip::tcp;
  using udp = boost::asio::ip::udp;
  struct Session;

  // A packet held back by a reorder fault.
  struct Held {
    Packet bytes;
    uint32_t message = 0;
    PeerClock::time_point since;
  };

  // One bridge socket: a TCP connection, or the library's UDP address at one bridge.
  struct Connection {
    uint64_t id = 0;
    PeerTransport transport = PeerTransport::tcp;
    std::size_t bridge = 0;
    std::shared_ptr<tcp::socket> stream;
    bridge_codec::Bytes received;   // TCP: sized for the next read; the first bytes hold data
    std::size_t received_size = 0;  // bytes received and not yet cut into packets
    std::size_t parsed_size = 0;    // of those, the ones the read being handled has cut
    std::deque<Packet> outgoing;
    std::vector<Packet> in_flight;  // TCP: the packets of the write in progress
    std::vector<boost::asio::const_buffer> gather;
    bool writing = false;
    bool write_queued = false;  // in tcp_to_flush: the flush at the end of the turn writes
    bool close_after_flush = false;
    udp::endpoint remote;
    std::size_t udp_index = 0;  // local UDP socket that answers: the one that last heard from it
    std::shared_ptr<Session> session;
    std::optional<SessionGid> gid;
    std::optional<std::size_t> setup_record;
    bool setup_seen = false;
    bool accepted = false;
    bool awaiting_answer = false;
    bool refused = false;
    bool closed = false;
    uint64_t upstream_data = 0;
    PeerClock::time_point last_received = PeerClock::now();
    PeerClock::time_point last_keep_alive{};  // request sent, or the accept
    std::optional<Held> held_up;
    std::optional<Held> held_down;
  };

  struct Downstream {
    Packet bytes;
    PeerClock::time_point created;
    PeerClock::time_point sent;
  };

  struct Session {
    SessionGid gid{};
    bool original_udp = false;
    boost::asio::ip::address address;
    uint16_t port = 0;
    enum class Destination {
      connecting,
      open,
      failed,
      closed
    } destination = Destination::connecting;
    std::shared_ptr<tcp::socket> destination_tcp;
    std::shared_ptr<udp::socket> destination_udp;
    std::vector<std::shared_ptr<Connection>> connections;  // open ones
    std::optional<BridgeFaults> faults;
    std::optional<ProcessRecord> process;
    std::set<std::size_t> bridges;  // every bridge a socket of the session came through
    bool closed = false;
    PeerClock::time_point alone_since = PeerClock::now();
    // Upstream (library -> destination).
    uint64_t next_upstream = 1;                                // TCP original: next to deliver
    std::map<uint64_t, bridge_codec::Bytes> pending_upstream;  // TCP original: out of order
    std::size_t pending_bytes = 0;
    uint64_t requested_through = 0;  // gap numbers already asked for
    PeerClock::time_point requested_at;
    uint64_t highest_upstream = 0;  // UDP original
    std::set<uint64_t> missing_upstream;
    // UDP original: the first `destination_datagram_count` are sent at the flush.
    std::vector<bridge_codec::Bytes> destination_datagrams;
    std::size_t destination_datagram_count = 0;
    libvelquor::DatagramSegmentation destination_segmentation;
    // TCP original: the payload in order, one stream of bytes; the write in progress owns
    // `destination_in_flight` (the two swap, keeping their room).
    bridge_codec::Bytes destination_out;
    bridge_codec::Bytes destination_in_flight;
    std::size_t destination_out_bytes = 0;  // of both
    // In-order payload still in the buffer of the bridge socket read being handled, written from
    // there at the turn's flush (what the destination does not take then is copied into
    // `destination_out`); empty outside that read's turn.
    std::vector<bridge_codec::ByteSpan> destination_borrowed;
    bool destination_writing = false;
    bool destination_queued = false;  // in tcp_destinations_to_flush
    bool fin_from_library = false;
    bool fin_to_destination = false;
    bool rst_from_library = false;
    // Downstream (destination -> library).
    uint64_t last_downstream = 0;
    DownstreamWindow<Downstream> unconfirmed;
    bool reading = false;
    bool destination_eof = false;
    bool fin_to_library = false;
    bool rst_to_library = false;
    // TCP destination: the data packets the read in progress lands in, each with its fields in
    // front (`stream_starts` bytes), room for `stream_chunk` bytes of payload behind them and the
    // fields that follow the payload.
    std::vector<std::shared_ptr<bridge_codec::Bytes>> stream_packets;
    std::vector<std::size_t> stream_starts;
    std::vector<boost::asio::mutable_buffer> stream_room;
    std::size_t stream_chunk = 0;
    uint64_t stream_first = 0;  // the number the first of them was made with
    // UDP original: kPeerDatagramSlots slots of kPeerMaxDownstreamChunk bytes, made at the first
    // read.
    std::unique_ptr<datagram_io::Slots> datagram_slots;
    // Records.
    uint64_t upstream_packets = 0;
    uint64_t upstream_bytes = 0;
    uint64_t upstream_duplicates = 0;
    uint64_t upstream_out_of_order = 0;
    uint64_t confirmations = 0;
  };

  struct OutgoingDatagram {
    Packet bytes;
    udp::endpoint to;
  };

  struct UdpPort {
    std::size_t bridge = 0;
    std::shared_ptr<udp::socket> socket;
    // kPeerDatagramSlots slots of kPeerDatagramRoom bytes, made at the first read.
    std::unique_ptr<datagram_io::Slots> slots;
    std::vector<OutgoingDatagram> outgoing;  // sent at the flush, in order
    // Confirmations of UDP sessions: a burst's wait kPeerLateConfirmations, so that the game
    // server's replies to it (which come in one read or several) go out first; a lone packet's
    // leave at the flush of their turn.
    std::vector<OutgoingDatagram> late;
    libvelquor::DatagramSegmentation segmentation;
  };

  // One bridge in front of the shared final server: its listeners and counters (its faults and
  // dice are in `injection`).
  struct Bridge {
    std::unique_ptr<tcp::acceptor> acceptor;
    uint16_t tcp_port = 0;
    uint16_t udp_port = 0;
    std::vector<uint16_t> extra_udp_ports;
    PeerCounters counters;
  };

  // Binds every bridge's listeners (bridge_peer_transport.cpp).
  State(boost::asio::io_context& io, BridgePeerConfig config);

  // ---- transport (bridge_peer_transport.cpp) ----
  void start_listening();
  void accept_next(std::size_t bridge);
  std::shared_ptr<Connection> new_connection(PeerTransport transport, std::size_t bridge);
  void read_tcp(const std::shared_ptr<Connection>& connection);
  // After a read's turn has flushed: what is left of an incomplete packet moves to the front of
  // the buffer, and the next read starts.
  void continue_stream(const std::shared_ptr<Connection>& connection);
  // A UDP socket is read when it has datagrams, every queued one in one call; what the peer sends
  // over UDP meanwhile waits for the flush at the end of that turn (flush_datagrams).
  // Cuts what a read of a TCP bridge socket added into packets and handles them where they lie;
  // the bytes it has cut stay until continue_stream. False once the socket has closed.
  bool take_stream(const std::shared_ptr<Connection>& connection, std::size_t count);
  void receive_udp(std::size_t index);
  void take_datagrams(std::size_t index, std::size_t count);
  void handle_datagram(std::size_t index, const udp::endpoint& from,
                       bridge_codec::ByteSpan datagram);
  // One complete packet from a bridge socket: pings are answered, the data path goes through the
  // upstream faults, the rest is processed at once. `bytes` is only valid during the call.
  void handle_packet(const std::shared_ptr<Connection>& connection, bridge_codec::ByteSpan bytes);
  // Queues a datagram for the flush (which a post schedules unless a read's turn ends with one).
  void udp_send(std::size_t index, const udp::endpoint& to, Packet bytes);
  // The same for a confirmation of a UDP session, which waits for the replies of the game
  // server: the latency path goes first, what only the library's bookkeeping needs after it.
  void udp_send_late(std::size_t index, const udp::endpoint& to, Packet bytes);
  void arm_late_timer();
  void schedule_flush();
  // Sends what is queued for UDP destinations (upstream payload, the latency path), then what is
  // queued for the library, each socket's datagrams in order in as few calls as they fit.
  void flush_datagrams();
  // Runs a UDP read handler's `work`, then flushes what it queued: the datagrams it makes the peer
  // send need no posted flush of their own.
  template <typename Work>
  void then_flush(Work&& work) {
    flushing_in_handler = true;
    try {
      work();
    } catch (...) {
      flushing_in_handler = false;
      throw;
    }
    flushing_in_handler = false;
    flush_datagrams();
  }
  void raw_send(const std::shared_ptr<Connection>& connection, Packet bytes, uint32_t message);
  // What a turn queues for a TCP bridge socket or a TCP destination goes out in one write at the
  // turn's flush (or after the write in progress), not the first packet alone.
  void queue_write(const std::shared_ptr<Connection>& connection);
  void queue_destination_write(const std::shared_ptr<Session>& session);
  void start_write(const std::shared_ptr<Connection>& connection);
  // A TCP bridge socket about to close: what is queued and not yet written gets one attempt that
  // does not wait (as a write started at once would have had).
  void write_queued_now(Connection& connection);
  // Encoding into kept buffers: a spare packet buffer (with its room and owner, and the bytes of
  // its last packet, which a writer drops), and packets nothing else holds any more handed back
  // for reuse. A confirmation takes a small spare: written into a data packet's buffer, it would
  // leave it at its few bytes, and the destination read that took the buffer next would write
  // the whole packet's room to make it its size again.
  std::shared_ptr<bridge_codec::Bytes> spare_packet();
  std::shared_ptr<bridge_codec::Bytes> spare_message();
  void recycle(Packet& packet);
  // Control messages: no faults, but silence holds.
  void send_direct(const std::shared_ptr<Connection>& connection, Packet bytes, uint32_t message);
  void close_connection(const std::shared_ptr<Connection>& connection);
  void protocol_error(const std::shared_ptr<Connection>& connection);
  std::optional<uint16_t> change_server_port(const std::shared_ptr<Connection>& connection);
  std::shared_ptr<Connection> find_connection(uint64_t id) const;
  // Idle sockets close, accepted ones get their keep-alive requests.
  void tick_connections(PeerClock::time_point now);
  void send_keep_alive_when_due(const std::shared_ptr<Connection>& connection,
                                PeerClock::time_point now);
  void stop_all();

  // ---- faults on the data path (bridge_peer_faults_path.cpp) ----
  const BridgeFaults& faults_for(const Connection& connection) const;
  bool silent_for(const Connection& connection) const;
  // Data-path messages towards the library, through the downstream faults.
  void send_faulted(const std::shared_ptr<Connection>& connection, Packet bytes, uint32_t message);
  void release_held_down(const std::shared_ptr<Connection>& connection);
  // A data-path packet from the library through the upstream faults (then processed).
  void receive_faulted(const std::shared_ptr<Connection>& connection,
                       const bridge_codec::FieldPacketView& packet, uint32_t message);
  void release_held_up(const std::shared_ptr<Connection>& connection);
  // A packet that handle_packet has checked, handled later from a copy.
  void process_copy(const std::shared_ptr<Connection>& connection,
                    const bridge_codec::Bytes& bytes);
  // Runs `work` later under the lock (defined where used).
  template <typename Work>
  void later(std::chrono::milliseconds delay, Work work);
  // Held packets whose hold is over go on.
  void release_due(const std::shared_ptr<Connection>& connection, PeerClock::time_point now);

  // ---- sessions (bridge_peer_sessions.cpp) ----
  static bridge_codec::FieldPacketWriter session_writer(const Session& session, uint32_t message,
                                                        std::size_t reserve = 40,
                                                        bridge_codec::Bytes buffer = {});
  static Packet session_message(const Session& session, uint32_t message);
  void count_sent(std::size_t bridge, uint32_t message);
  void process(const std::shared_ptr<Connection>& connection,
               const bridge_codec::FieldPacketView& packet);
  void on_setup(const std::shared_ptr<Connection>& connection, bridge_codec::ByteSpan bytes);
  void answer_setup(const std::shared_ptr<Connection>& connection, uint32_t status);
  void refuse(const std::shared_ptr<Connection>& connection, uint32_t status);
  void accept(const std::shared_ptr<Connection>& connection);
  void close_session(const std::shared_ptr<Session>& session);
  void on_data(const std::shared_ptr<Connection>& connection,
               const bridge_codec::FieldPacketView& packet);
  bool accept_tcp_upstream(const std::shared_ptr<Connection>& connection, uint64_t number,
                           bridge_codec::ByteSpan payload);
  bool accept_udp_upstream(const std::shared_ptr<Session>& session, uint64_t number,
                           bridge_codec::ByteSpan payload);
  void send_retransmission_request(const std::shared_ptr<Connection>& connection, uint64_t first,
                                   uint64_t last);
  void on_fin(const std::shared_ptr<Session>& session);
  void on_rst(const std::shared_ptr<Session>& session);
  void on_process_information(Session& session, const bridge_codec::FieldPacketView& packet);
  void on_confirmation(const std::shared_ptr<Connection>& connection,
                       const bridge_codec::FieldPacketView& packet);
  void on_retransmission_request(const std::shared_ptr<Connection>& connection,
                                 const bridge_codec::FieldPacketView& packet);
  void on_keep_alive_response(const std::shared_ptr<Connection>& connection);
  // `now`: the time of the read the payload came from (one clock reading per read).
  void send_downstream(const std::shared_ptr<Session>& session, bridge_codec::ByteSpan payload,
                       PeerClock::time_point now);
  // The same for a data packet made already, numbered `number`.
  void send_downstream_packet(const std::shared_ptr<Session>& session, Packet bytes,
                              uint64_t number, PeerClock::time_point now);
  // A data packet as send_downstream makes it, in three pieces: its fields up to its payload's
  // (for `size` bytes of payload), the payload, and the fields behind it.
  bridge_codec::Bytes data_packet_start(const Session& session, uint64_t number, std::size_t size);
  static const bridge_codec::Bytes& data_packet_end();
  // Through every accepted socket of the session (sending never closes one).
  void send_to_accepted(const Session& session, const Packet& bytes, uint32_t message);
  void maybe_send_fin(Session& session);
  void schedule_tick();
  void on_tick();
  void tick_sessions(PeerClock::time_point now);

  // ---- destinations (bridge_peer_destinations.cpp) ----
  void map_destination(boost::asio::ip::address& address, uint16_t& port) const;
  void open_destination(const std::shared_ptr<Session>& session);
  void deliver_upstream(const std::shared_ptr<Session>& session, bridge_codec::ByteSpan payload);
  void deliver_upstream(const std::shared_ptr<Session>& session, bridge_codec::Bytes payload);
  void write_destination(const std::shared_ptr<Session>& session);
  // Writes the session's borrowed payload at once, as far as the destination takes it without
  // waiting; false when the destination failed (it is reset then).
  bool write_borrowed(const std::shared_ptr<Session>& session);
  // Copies the borrowed payload into `destination_out`, in front of anything queued after it.
  void keep_borrowed(Session& session);
  void maybe_finish_destination(Session& session);
  // Downstream payload per data packet of a TCP destination, for the sockets the session has now.
  std::size_t downstream_chunk_of(const Session& session) const;
  void start_reading(const std::shared_ptr<Session>& session);
  // A TCP destination's read lands in the data packets that carry it to the library, behind
  // their fields: the payload is never copied on its way.
  void read_destination_stream(const std::shared_ptr<Session>& session);
  void take_destination_stream(const std::shared_ptr<Session>& session, std::size_t count);
  void drop_stream_packets(Session& session);
  void take_destination_datagrams(const std::shared_ptr<Session>& session, std::size_t count);
  void destination_reset(const std::shared_ptr<Session>& session);

  // ---- records (bridge_peer_records.cpp) ----
  PeerCounters& counters_of(std::size_t bridge) { return bridges[bridge]->counters; }
  SessionSnapshot snapshot(const Session& session) const;
  ConnectionSnapshot snapshot(const Connection& connection) const;
  void forget_records();
  void forget_records(std::size_t bridge);

  mutable std::mutex mutex;
  boost::asio::io_context& io;
  const BridgePeerConfig config;
  std::vector<std::unique_ptr<Bridge>> bridges;
  std::vector<std::unique_ptr<UdpPort>> udp_ports;  // of every bridge
  FaultInjection injection;
  boost::asio::steady_timer tick_timer;
  boost::asio::steady_timer late_timer;
  bool late_armed = false;
  bool late_due = false;                  // the next flush sends the late confirmations too
  std::vector<std::size_t> ports_with_late;  // indexes into udp_ports
  std::size_t late_count = 0;                // confirmations waiting, of every port
  bool stopped = false;
  bool flush_posted = false;
  bool flushing_in_handler = false;         // inside then_flush's work
  std::vector<std::size_t> ports_to_flush;  // indexes into udp_ports
  std::vector<std::shared_ptr<Session>> destinations_to_flush;
  std::vector<std::shared_ptr<Connection>> tcp_to_flush;
  std::vector<std::shared_ptr<Session>> tcp_destinations_to_flush;
  // The bytes of the bridge socket read being cut into packets: in-order payload that lies in
  // them is borrowed rather than copied (Session::destination_borrowed).
  bridge_codec::ByteSpan borrowable;
  std::vector<std::shared_ptr<bridge_codec::Bytes>> spare_packets;
  std::vector<std::shared_ptr<bridge_codec::Bytes>> spare_messages;  // of kPeerSpareMessageRoom
  uint64_t last_connection_id = 0;
  std::size_t held_total = 0;  // upstream payload held by all sessions
  std::map<uint64_t, std::shared_ptr<Connection>> connection_records;
  // By bridge and the library's address: one library socket may talk to several bridges.
  std::map<std::pair<std::size_t, udp::endpoint>, std::shared_ptr<Connection>> udp_associations;
  std::map<SessionGid, std::shared_ptr<Session>> sessions;
  std::deque<SessionGid> closed_sessions;
  std::vector<SetupRecord> setup_records;
};

}  // namespace velquor_testbed
