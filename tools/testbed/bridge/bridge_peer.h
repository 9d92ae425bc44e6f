#pragma once

#include <boost/asio/ip/address.hpp>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/testbed/bridge/bridge_codec.h"
#include "tools/testbed/bridge/setup_request.h"

namespace boost::asio {
class io_context;
}  // namespace boost::asio

namespace velquor_testbed {

using bridge_codec::CredentialsIv;
using bridge_codec::SessionGid;

// The listening ports of one bridge of the peer; 0: chosen by the system.
struct BridgePorts {
  uint16_t tcp = 0;
  uint16_t udp = 0;
  // More UDP ports of the bridge (e.g. its high UDP port). A bridge socket may talk to any of them.
  std::vector<uint16_t> extra_udp;
};

// A destination that the final server reaches elsewhere: a game server's address (and port,
// 0 for any) opened as a loopback endpoint (its port 0: the same port).
struct DestinationMapEntry {
  boost::asio::ip::address from;
  uint16_t from_port = 0;
  boost::asio::ip::address to;
  uint16_t to_port = 0;
};

// "ADDR[:PORT]=ADDR[:PORT]" (IPv4), the target on loopback; nothing for any other text.
std::optional<DestinationMapEntry> parse_destination_map_entry(const std::string& text);

struct BridgePeerConfig {
  // The 16-byte IV of the credentials block: the protocol's own unless a deployment names another.
  CredentialsIv credentials_iv = bridge_codec::kProtocolCredentialsIv;
  // Bridge 0's ports, unless `bridge_ports` names them. 0: chosen by the system.
  uint16_t tcp_port = 0;
  uint16_t udp_port = 0;
  // More UDP ports of the same bridge (e.g. its high UDP port); 0 entries are chosen by the
  // system. A bridge socket may talk to any of them.
  std::vector<uint16_t> extra_udp_ports;
  // Upstream packet numbers more than this far beyond the next expected one are a protocol error
  // of the socket that sent them.
  uint64_t receive_window = 4096;
  // Upstream payload held per session (out of order, or not yet written to the destination)
  // before more counts as a protocol error.
  std::size_t max_pending_bytes = 16u << 20;
  // The same for all sessions together.
  std::size_t max_held_bytes = 64u << 20;
  // Downstream payload per data packet read from a TCP destination, while a UDP bridge socket
  // of the session may carry it (one datagram each).
  std::size_t downstream_chunk = 1200;
  // The same while every open socket of the session is a TCP bridge socket: a stream carries a
  // packet of any size, as the library's upstream over TCP bridges does, and per-packet work
  // (encoding, a send per socket, a confirmation per socket) would otherwise bound a download.
  // A UDP socket that joins later still takes these packets whole (one datagram of at most
  // 16,000 bytes of payload, which the library's datagram buffer holds).
  std::size_t tcp_downstream_chunk = 16000;
  // Unconfirmed downstream packets per session before reading from the destination pauses.
  std::size_t max_unconfirmed_downstream = 256;
  std::chrono::milliseconds tick{100};
  // An unconfirmed downstream packet of a TCP destination is sent again after this long.
  std::chrono::milliseconds resend_after{1000};
  // A bridge socket that receives nothing for this long is closed.
  std::chrono::milliseconds connection_idle{20000};
  // Each accepted bridge socket gets a keep-alive request this often (the first one this long
  // after the accept), as the service's bridges send them: a pool over UDP bridges answers by
  // sending again what is still unconfirmed, so a lost tail of upstream data is found and lost
  // confirmations are made good. 0: never.
  std::chrono::milliseconds keep_alive_interval{1000};
  // A session without open bridge sockets for this long is closed with its destination.
  std::chrono::milliseconds session_linger{5000};
  uint64_t seed = 1;  // of bridge 0's fault RNG; bridge i uses seed + i
  // How many bridges lead to this final server. Sessions are keyed by their GID whichever bridge
  // a socket came through, so the sockets of one pool may go to different bridges.
  std::size_t bridges = 1;
  // Ports of bridge i; bridges without an entry get system-chosen ports and no extra UDP port
  // (bridge 0: the fields above). More entries than `bridges` add bridges.
  std::vector<BridgePorts> bridge_ports;
  // Destinations outside loopback that the final server reaches through a loopback endpoint;
  // every other destination must be on loopback.
  std::vector<DestinationMapEntry> destination_map;
};

// Faults on the data path (keep-alive, data, confirmation, FIN, RST, retransmission request;
// never setup, pings or port changes). Percentages 0-100, drawn from the peer's seeded RNG.
struct BridgeFaults {
  double drop_percent = 0;
  double duplicate_percent = 0;
  double delay_percent = 0;
  double reorder_percent = 0;  // held back until the next packet of that direction has passed
  std::chrono::milliseconds delay{200};  // of delayed packets; also the longest reorder hold
  bool upstream = true;                  // packets received from the library
  bool downstream = true;                // packets sent to the library
  // Close a bridge socket once it has received this many data packets (0: never).
  uint64_t close_after_upstream_data = 0;
  bool silent = false;  // send nothing to the library
};

enum class PeerTransport { tcp, udp };

struct SetupRecord {
  uint64_t connection_id = 0;
  PeerTransport transport = PeerTransport::tcp;
  std::string error;  // non-empty: malformed, the socket was closed without an answer
  bridge_codec::SetupRequest request;
  std::optional<uint32_t> status;  // answered status (0: answer without a status field)
  std::size_t bridge = 0;          // the bridge the socket came through
};

struct ProcessRecord {
  uint32_t app_id = 0;
  std::optional<uint32_t> community_server_id;
  std::string process_name;
  uint32_t process_id = 0;
};

struct SessionSnapshot {
  SessionGid gid{};
  bool original_udp = false;
  std::string destination;  // "127.0.0.1:7"
  bool destination_open = false;
  bool closed = false;
  std::optional<ProcessRecord> process;
  std::vector<uint64_t> connection_ids;  // open bridge sockets
  uint64_t upstream_packets = 0;         // delivered to the destination
  uint64_t upstream_bytes = 0;
  uint64_t upstream_duplicates = 0;
  uint64_t upstream_out_of_order = 0;
  uint64_t downstream_packets = 0;  // numbered
  uint64_t downstream_unconfirmed = 0;
  uint64_t confirmations_received = 0;
  bool fin_from_library = false;
  bool rst_from_library = false;
  bool fin_to_library = false;
  bool rst_to_library = false;
  std::vector<std::size_t> bridges;  // every bridge a socket of the session came through
};

struct ConnectionSnapshot {
  uint64_t id = 0;
  PeerTransport transport = PeerTransport::tcp;
  std::optional<SessionGid> session;
  bool accepted = false;
  bool closed = false;
  uint16_t local_port = 0;  // the peer's port the socket talks to now (changes with a port change)
  uint64_t upstream_data = 0;
  std::size_t bridge = 0;
};

struct PeerCounters {
  std::array<uint64_t, 16> received{};  // field-packet messages by code, well-formed only
  std::array<uint64_t, 16> sent{};      // by code (pongs included), after faults
  uint64_t tcp_pings = 0;
  uint64_t udp_pings = 0;
  uint64_t malformed = 0;        // packets or datagrams refused as protocol errors
  uint64_t protocol_errors = 0;  // sockets closed for a protocol error
  uint64_t dropped = 0;
  uint64_t duplicated = 0;
  uint64_t delayed = 0;
  uint64_t reordered = 0;
  uint64_t retransmission_requests_sent = 0;
  uint64_t downstream_resent = 0;  // by timer or on request
  uint64_t suppressed = 0;         // not sent while silent
};

// Bridges and the final server behind them, for the testbed: per bridge a TCP listener and UDP
// ports on 127.0.0.1 speaking the bridge protocol as the library's peer, all sharing one session
// table (a session's upstream is numbered across every socket of every bridge, its downstream
// once, its destination opened once). Runs on the caller's io_context (any number of threads);
// every public call is thread-safe. Call stop() before destroying it or its io_context.
// Counters are kept per bridge; counters() is their sum.
class BridgePeer {
 public:
  // Binds every listener; throws boost::system::system_error when a port cannot be bound.
  BridgePeer(boost::asio::io_context& io, BridgePeerConfig config);
  ~BridgePeer();
  BridgePeer(const BridgePeer&) = delete;
  BridgePeer& operator=(const BridgePeer&) = delete;

  std::size_t bridge_count() const;
  // Bound ports of one bridge; std::out_of_range for a bridge index not below bridge_count().
  uint16_t tcp_port(std::size_t bridge = 0) const;
  uint16_t udp_port(std::size_t bridge = 0) const;
  // The bound extra UDP ports, in the order configured.
  std::vector<uint16_t> extra_udp_ports(std::size_t bridge = 0) const;
  // The first extra UDP port, 0 without one.
  uint16_t high_udp_port(std::size_t bridge = 0) const;

  void start();
  // Closes listeners, bridge sockets and destinations.
  void stop();

  // Faults. The faults of a socket's session replace those of its bridge, which replace the
  // global ones. A bridge's faults also cover its sockets before setup (e.g. silent).
  void set_faults(const BridgeFaults& faults);
  void set_session_faults(const SessionGid& gid, const BridgeFaults& faults);
  void clear_session_faults(const SessionGid& gid);
  // False for an unknown bridge.
  bool set_bridge_faults(std::size_t bridge, const BridgeFaults& faults);
  bool clear_bridge_faults(std::size_t bridge);
  // Answer the next `count` setup requests (-1: all) with `status` instead of judging them;
  // status 0 answers without a status field. count 0 ends it. A bridge's own refusals come
  // before the global ones for setups through it.
  void refuse_setups(uint32_t status, int count = -1);
  bool refuse_bridge_setups(std::size_t bridge, uint32_t status, int count = -1);
  // Receive and record everything but send nothing (also no pongs and setup answers): every
  // bridge, or one.
  void set_silent(bool silent);
  bool set_bridge_silent(std::size_t bridge, bool silent);

  // Moves a UDP bridge socket to a new local port: sends server_port_changed from the current
  // port and listens on the new one, which takes over once the library's `routing` arrives.
  // Returns the new port, nullopt for an unknown, closed or TCP socket.
  std::optional<uint16_t> change_server_port(uint64_t connection_id);
  // Raw messages to one bridge socket (for testing the library's handling).
  bool send_server_port_changed(uint64_t connection_id, uint16_t port);
  bool send_error_message(uint64_t connection_id, const std::vector<std::string>& texts);
  // A keep-alive request of the bridge (through the downstream faults).
  bool send_keep_alive_request(uint64_t connection_id);
  bool send_raw(uint64_t connection_id, const bridge_codec::Bytes& bytes);
  // Closes one bridge socket mid-flow (TCP: the connection; UDP: the peer ignores it from now).
  bool close_connection(uint64_t connection_id);
  // Closes every bridge socket of a session and its destination.
  bool close_session(const SessionGid& gid);

  // Records.
  // The bridge of a bridge socket (open or closed); nullopt for an unknown connection.
  std::optional<std::size_t> connection_bridge(uint64_t connection_id) const;
  std::vector<SetupRecord> setup_requests() const;
  std::vector<SessionSnapshot> sessions() const;
  std::optional<SessionSnapshot> session(const SessionGid& gid) const;
  std::vector<ConnectionSnapshot> connections() const;
  PeerCounters counters() const;                    // of all bridges
  PeerCounters counters(std::size_t bridge) const;  // zero for an unknown bridge
  void clear_records();                             // setup requests and counters
  void clear_records(std::size_t bridge);           // those of one bridge

  // The peer's state, defined in bridge_peer_state.h for the peer's own sources.
  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace velquor_testbed
