#include "tools/testbed/bridge/bridge_peer.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

namespace velquor_testbed {

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;
using Clock = std::chrono::steady_clock;
using boost::system::error_code;
namespace codec = bridge_codec;
using codec::Bytes;
using codec::ByteSpan;
using codec::Field;

namespace {

namespace code {
constexpr uint32_t ping = 1;
constexpr uint32_t setup_request = 3;
constexpr uint32_t setup_response = 4;
constexpr uint32_t routing = 5;
constexpr uint32_t server_port_changed = 6;
constexpr uint32_t keep_alive_request = 7;
constexpr uint32_t keep_alive_response = 8;
constexpr uint32_t data = 9;
constexpr uint32_t confirmation = 10;
constexpr uint32_t tcp_fin = 11;
constexpr uint32_t tcp_rst = 12;
constexpr uint32_t retransmission_request = 13;
constexpr uint32_t process_information = 14;
}  // namespace code

namespace field {
constexpr uint32_t message_id = 1;
constexpr uint32_t fs_marker = 2;
constexpr uint32_t session_gid = 3;
constexpr uint32_t status = 26;
constexpr uint32_t packet_number = 34;
constexpr uint32_t payload = 35;
constexpr uint32_t need_confirmation = 37;
constexpr uint32_t confirmed_number = 43;
constexpr uint32_t first_expected = 50;
constexpr uint32_t last_expected = 51;
constexpr uint32_t new_port = 57;
constexpr uint32_t app_id = 60;
constexpr uint32_t community_server_id = 61;
constexpr uint32_t process_name = 62;
constexpr uint32_t process_id = 63;
}  // namespace field

constexpr uint32_t kAccepted = 2;
constexpr uint32_t kInvalidToken = 10;
constexpr uint32_t kDestinationOffline = 9;
constexpr uint32_t kTooManyConnections = 6;
constexpr std::size_t kMaxLiveSessions = 1024;
constexpr uint8_t kFsMarker = 2;
constexpr std::size_t kMaxUdpAssociations = 4096;
constexpr std::size_t kMaxConnectionRecords = 4096;
constexpr std::size_t kMaxClosedSessions = 1024;
constexpr std::size_t kMaxSetupRecords = 4096;
constexpr auto kUdpDownstreamLifetime = std::chrono::seconds(5);
// Free room offered to each read of a TCP bridge socket.
constexpr std::size_t kTcpReadRoom = 64 * 1024;
// Largest downstream payload per data packet, and per datagram of a UDP destination.
constexpr std::size_t kMaxDownstreamChunk = 16000;
// Packets and bytes handed to one gather write of a TCP bridge socket or a TCP destination.
constexpr std::size_t kGatherPackets = 64;
constexpr std::size_t kGatherBytes = 256 * 1024;

bool data_path(uint32_t message) {
  return message >= code::keep_alive_request && message <= code::retransmission_request;
}

std::optional<std::pair<asio::ip::address, uint16_t>> parse_endpoint(const std::string& text) {
  const auto colon = text.find(':');
  error_code bad;
  const auto address = asio::ip::make_address_v4(text.substr(0, colon), bad);
  if (bad) return std::nullopt;
  uint16_t port = 0;
  if (colon != std::string::npos) {
    const std::string digits = text.substr(colon + 1);
    if (digits.empty() || digits.size() > 5 ||
        digits.find_first_not_of("0123456789") != std::string::npos || std::stoul(digits) > 65535) {
      return std::nullopt;
    }
    port = static_cast<uint16_t>(std::stoul(digits));
  }
  return std::make_pair(asio::ip::address(address), port);
}

bool loopback(const asio::ip::address& address) {
  if (address.is_v4()) return address.to_v4().is_loopback();
  const auto v6 = address.to_v6();
  if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).is_loopback();
  return v6.is_loopback();
}

std::string endpoint_text(const asio::ip::address& address, uint16_t port) {
  return (address.is_v6() ? "[" + address.to_string() + "]" : address.to_string()) + ":" +
         std::to_string(port);
}

void add_counters(PeerCounters& total, const PeerCounters& more) {
  for (std::size_t i = 0; i < total.received.size(); ++i) total.received[i] += more.received[i];
  for (std::size_t i = 0; i < total.sent.size(); ++i) total.sent[i] += more.sent[i];
  total.tcp_pings += more.tcp_pings;
  total.udp_pings += more.udp_pings;
  total.malformed += more.malformed;
  total.protocol_errors += more.protocol_errors;
  total.dropped += more.dropped;
  total.duplicated += more.duplicated;
  total.delayed += more.delayed;
  total.reordered += more.reordered;
  total.retransmission_requests_sent += more.retransmission_requests_sent;
  total.downstream_resent += more.downstream_resent;
  total.suppressed += more.suppressed;
}

// An encoded packet shared by every socket it goes out through and by the resend records.
using Packet = std::shared_ptr<const Bytes>;

Packet share(Bytes bytes) { return std::make_shared<const Bytes>(std::move(bytes)); }

std::size_t shortest_size(uint64_t value) {
  std::size_t count = 0;
  for (; value > 0; value >>= 8) ++count;
  return count;
}

// A field packet written in place with one allocation: the same bytes as
// codec::encode_field_packet gives for the same fields.
class PacketWriter {
 public:
  explicit PacketWriter(std::size_t reserve) {
    bytes_.reserve(reserve);
    bytes_.assign({0x01, 0, 0, 0});
  }
  PacketWriter& uint(uint32_t id, uint64_t value) {
    header(id, shortest_size(value));
    for (; value > 0; value >>= 8) bytes_.push_back(static_cast<uint8_t>(value & 0xFF));
    return *this;
  }
  PacketWriter& bytes(uint32_t id, ByteSpan value) {
    header(id, value.size());
    bytes_.insert(bytes_.end(), value.begin(), value.end());
    return *this;
  }
  Packet finish() {
    const std::size_t area = bytes_.size() - 4;
    if (area > codec::kLimit24) throw std::invalid_argument("field area above 24 bits");
    bytes_[1] = static_cast<uint8_t>(area & 0xFF);
    bytes_[2] = static_cast<uint8_t>((area >> 8) & 0xFF);
    bytes_[3] = static_cast<uint8_t>((area >> 16) & 0xFF);
    return share(std::move(bytes_));
  }

 private:
  void header(uint32_t id, std::size_t length) {
    if (id > codec::kLimit24) throw std::invalid_argument("field ID above 24 bits");
    if (length > codec::kLimit24) throw std::invalid_argument("field value above 24 bits");
    const std::size_t id_count = shortest_size(id);
    const std::size_t length_count = shortest_size(length);
    bytes_.push_back(static_cast<uint8_t>(length_count * 4 + id_count));
    for (uint32_t rest = id; rest > 0; rest >>= 8) bytes_.push_back(static_cast<uint8_t>(rest));
    for (std::size_t rest = length; rest > 0; rest >>= 8) {
      bytes_.push_back(static_cast<uint8_t>(rest));
    }
  }

  Bytes bytes_;
};

// A well-formed field packet read where it lies (no copies): complete, starting with 0x01, every
// field inside the field area; the codec's decoder applies the same rules.
class FieldReader {
 public:
  static std::optional<FieldReader> parse(ByteSpan packet) {
    if (packet.size() < 4 || packet[0] != 0x01) return std::nullopt;
    const std::size_t end = 4 + little_endian(packet, 1, 3);
    if (end > packet.size()) return std::nullopt;
    FieldReader reader(packet.first(end));
    // The first fields are noted on the way; a packet with more is searched again on lookup.
    const bool well_formed = reader.walk([&reader](uint32_t id, ByteSpan value) {
      if (reader.count_ < reader.fields_.size()) reader.fields_[reader.count_] = {id, value};
      ++reader.count_;
      return false;
    });
    if (!well_formed) return std::nullopt;
    return reader;
  }

  ByteSpan bytes() const { return packet_; }

  // The value of the first field with the ID.
  std::optional<ByteSpan> find(uint32_t id) const {
    const std::size_t noted = std::min(count_, fields_.size());
    for (std::size_t i = 0; i < noted; ++i) {
      if (fields_[i].first == id) return fields_[i].second;
    }
    if (count_ <= fields_.size()) return std::nullopt;
    std::optional<ByteSpan> found;
    walk([&](uint32_t field_id, ByteSpan value) {
      if (field_id != id) return false;
      found = value;
      return true;
    });
    return found;
  }

  uint64_t number(uint32_t id, std::size_t width = 8) const {
    const auto value = find(id);
    return value ? codec::uint_from(*value, width) : 0;
  }

 private:
  explicit FieldReader(ByteSpan packet) : packet_(packet) {}

  static uint64_t little_endian(ByteSpan bytes, std::size_t at, std::size_t count) {
    uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value |= uint64_t{bytes[at + i]} << (8 * i);
    return value;
  }

  // Calls `visit(id, value)` for each field until it returns true; false for a malformed field.
  template <typename Visit>
  bool walk(Visit visit) const {
    std::size_t at = 4;
    const std::size_t end = packet_.size();
    while (at != end) {
      const uint8_t descriptor = packet_[at];
      const std::size_t id_count = descriptor % 4;
      const std::size_t length_count = (descriptor / 4) % 4;
      if (end - at < 1 + id_count + length_count) return false;
      const auto id = static_cast<uint32_t>(little_endian(packet_, at + 1, id_count));
      const std::size_t length = little_endian(packet_, at + 1 + id_count, length_count);
      at += 1 + id_count + length_count;
      if (end - at < length) return false;
      if (visit(id, packet_.subspan(at, length))) return true;
      at += length;
    }
    return true;
  }

  ByteSpan packet_;
  std::array<std::pair<uint32_t, ByteSpan>, 8> fields_{};
  std::size_t count_ = 0;
};

// The ports bridge `index` is asked to listen on.
BridgePorts wanted_ports(const BridgePeerConfig& config, std::size_t index) {
  if (index < config.bridge_ports.size()) return config.bridge_ports[index];
  if (index == 0) return BridgePorts{config.tcp_port, config.udp_port, config.extra_udp_ports};
  return BridgePorts{};
}

}  // namespace

std::optional<DestinationMapEntry> parse_destination_map_entry(const std::string& text) {
  const auto equals = text.find('=');
  if (equals == std::string::npos) return std::nullopt;
  const auto from = parse_endpoint(text.substr(0, equals));
  const auto to = parse_endpoint(text.substr(equals + 1));
  if (!from || !to || !loopback(to->first)) return std::nullopt;
  return DestinationMapEntry{from->first, from->second, to->first, to->second};
}

struct BridgePeer::State : std::enable_shared_from_this<BridgePeer::State> {
  struct Session;

  struct Held {
    Packet bytes;
    uint32_t message = 0;
    Clock::time_point since;
  };

  struct Connection {
    uint64_t id = 0;
    PeerTransport transport = PeerTransport::tcp;
    std::size_t bridge = 0;
    std::shared_ptr<tcp::socket> stream;
    Bytes received;                 // TCP: sized for the next read; the first bytes hold data
    std::size_t received_size = 0;  // bytes received and not yet cut into packets
    std::deque<Packet> outgoing;
    std::vector<Packet> in_flight;  // TCP: the packets of the write in progress
    std::vector<asio::const_buffer> gather;
    bool writing = false;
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
    Clock::time_point last_received = Clock::now();
    Clock::time_point last_keep_alive{};  // request sent, or the accept
    std::optional<Held> held_up;
    std::optional<Held> held_down;
  };

  struct Downstream {
    Packet bytes;
    Clock::time_point created;
    Clock::time_point sent;
  };

  struct Session {
    SessionGid gid{};
    bool original_udp = false;
    asio::ip::address address;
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
    Clock::time_point alone_since = Clock::now();
    // Upstream (library -> destination).
    uint64_t next_upstream = 1;                  // TCP original: next number to deliver
    std::map<uint64_t, Bytes> pending_upstream;  // TCP original: out-of-order payload
    std::size_t pending_bytes = 0;
    uint64_t requested_through = 0;  // gap numbers already asked for
    Clock::time_point requested_at;
    uint64_t highest_upstream = 0;  // UDP original
    std::set<uint64_t> missing_upstream;
    std::deque<Bytes> destination_out;
    std::vector<Bytes> destination_in_flight;  // taken from destination_out by the write
    std::vector<asio::const_buffer> destination_gather;
    std::size_t destination_out_bytes = 0;  // of both
    bool destination_writing = false;
    bool fin_from_library = false;
    bool fin_to_destination = false;
    bool rst_from_library = false;
    // Downstream (destination -> library).
    uint64_t last_downstream = 0;
    std::map<uint64_t, Downstream> unconfirmed;
    bool reading = false;
    bool destination_eof = false;
    bool fin_to_library = false;
    bool rst_to_library = false;
    std::array<uint8_t, 64 * 1024> buffer{};
    // Records.
    uint64_t upstream_packets = 0;
    uint64_t upstream_bytes = 0;
    uint64_t upstream_duplicates = 0;
    uint64_t upstream_out_of_order = 0;
    uint64_t confirmations = 0;
  };

  struct UdpPort {
    std::size_t bridge = 0;
    std::shared_ptr<udp::socket> socket;
    std::array<uint8_t, 65536> buffer{};
    udp::endpoint from;
  };

  // One bridge in front of the shared final server: its listeners, faults and counters.
  struct Bridge {
    std::unique_ptr<tcp::acceptor> acceptor;
    uint16_t tcp_port = 0;
    uint16_t udp_port = 0;
    std::vector<uint16_t> extra_udp_ports;
    std::optional<BridgeFaults> faults;
    bool silent = false;
    uint32_t refuse_status = 0;
    int refuse_count = 0;
    PeerCounters counters;
    std::mt19937_64 rng;
  };

  State(asio::io_context& io, BridgePeerConfig config) : io(io), config(config), tick_timer(io) {
    const auto loopback_v4 = asio::ip::make_address_v4("127.0.0.1");
    const std::size_t count = std::max(config.bridges, config.bridge_ports.size());
    for (std::size_t index = 0; index < count; ++index) {
      const BridgePorts wanted = wanted_ports(config, index);
      auto bridge = std::make_unique<Bridge>();
      bridge->rng.seed(config.seed + index);
      bridge->acceptor =
          std::make_unique<tcp::acceptor>(io, tcp::endpoint(loopback_v4, wanted.tcp));
      bridge->tcp_port = bridge->acceptor->local_endpoint().port();
      auto main_port = std::make_unique<UdpPort>();
      main_port->bridge = index;
      main_port->socket = std::make_shared<udp::socket>(io, udp::endpoint(loopback_v4, wanted.udp));
      bridge->udp_port = main_port->socket->local_endpoint().port();
      udp_ports.push_back(std::move(main_port));
      for (const uint16_t extra : wanted.extra_udp) {
        auto port = std::make_unique<UdpPort>();
        port->bridge = index;
        port->socket = std::make_shared<udp::socket>(io, udp::endpoint(loopback_v4, extra));
        bridge->extra_udp_ports.push_back(port->socket->local_endpoint().port());
        udp_ports.push_back(std::move(port));
      }
      bridges.push_back(std::move(bridge));
    }
  }

  // ---- helpers (all callers hold `mutex`) ----

  bool roll(std::size_t bridge, double percent) {
    if (percent <= 0) return false;
    return std::uniform_real_distribution<double>(0.0, 100.0)(bridges[bridge]->rng) < percent;
  }

  PeerCounters& counters_of(std::size_t bridge) { return bridges[bridge]->counters; }

  // The session's faults, else the bridge's, else the global ones.
  const BridgeFaults& faults_for(const Connection& connection) const {
    if (connection.session && connection.session->faults) return *connection.session->faults;
    const Bridge& bridge = *bridges[connection.bridge];
    return bridge.faults ? *bridge.faults : global_faults;
  }

  // Silent everywhere, or this bridge is (also by its faults): not even pongs go out.
  bool bridge_silent(std::size_t index) const {
    const Bridge& bridge = *bridges[index];
    return silent || bridge.silent || (bridge.faults && bridge.faults->silent);
  }

  bool silent_for(const Connection& connection) const {
    return bridge_silent(connection.bridge) || faults_for(connection).silent;
  }

  // A message of a session: its message ID, the marker and the session's GID; more fields may
  // follow within `reserve` bytes.
  static PacketWriter session_writer(const Session& session, uint32_t message,
                                     std::size_t reserve = 40) {
    PacketWriter writer(reserve);
    writer.uint(field::message_id, message)
        .uint(field::fs_marker, kFsMarker)
        .bytes(field::session_gid, session.gid);
    return writer;
  }
  static Packet session_message(const Session& session, uint32_t message) {
    return session_writer(session, message).finish();
  }

  void count_sent(std::size_t bridge, uint32_t message) {
    PeerCounters& counters = counters_of(bridge);
    if (message < counters.sent.size()) ++counters.sent[message];
  }

  void udp_send(std::size_t index, const udp::endpoint& to, ByteSpan bytes) {
    if (index >= udp_ports.size() || !udp_ports[index]->socket->is_open()) return;
    error_code ignored;
    udp_ports[index]->socket->send_to(asio::buffer(bytes.data(), bytes.size()), to, 0, ignored);
  }

  void raw_send(const std::shared_ptr<Connection>& connection, Packet bytes, uint32_t message) {
    if (connection->closed) return;
    count_sent(connection->bridge, message);
    if (connection->transport == PeerTransport::udp) {
      udp_send(connection->udp_index, connection->remote, *bytes);
      return;
    }
    connection->outgoing.push_back(std::move(bytes));
    if (!connection->writing) start_write(connection);
  }

  // Everything queued for a TCP bridge socket (up to a limit) goes out in one gather write.
  void start_write(const std::shared_ptr<Connection>& connection) {
    connection->writing = true;
    connection->gather.clear();
    std::size_t bytes = 0;
    while (!connection->outgoing.empty() && connection->in_flight.size() < kGatherPackets &&
           bytes < kGatherBytes) {
      Packet& packet = connection->outgoing.front();
      bytes += packet->size();
      connection->gather.emplace_back(packet->data(), packet->size());
      connection->in_flight.push_back(std::move(packet));
      connection->outgoing.pop_front();
    }
    asio::async_write(*connection->stream, connection->gather,
                      [self = shared_from_this(), connection](error_code error, std::size_t) {
                        std::lock_guard lock(self->mutex);
                        connection->writing = false;
                        connection->in_flight.clear();
                        if (connection->closed) return;
                        if (error) return self->close_connection(connection);
                        if (!connection->outgoing.empty()) return self->start_write(connection);
                        if (connection->close_after_flush) self->close_connection(connection);
                      });
  }

  // Control messages: no faults, but silence holds.
  void send_direct(const std::shared_ptr<Connection>& connection, Packet bytes, uint32_t message) {
    if (connection->closed) return;
    if (silent_for(*connection)) {
      ++counters_of(connection->bridge).suppressed;
      return;
    }
    raw_send(connection, std::move(bytes), message);
  }

  // Data-path messages towards the library, through the downstream faults.
  void send_faulted(const std::shared_ptr<Connection>& connection, Packet bytes, uint32_t message) {
    if (connection->closed) return;
    const std::size_t bridge = connection->bridge;
    PeerCounters& counters = counters_of(bridge);
    if (silent_for(*connection)) {
      ++counters.suppressed;
      return;
    }
    const BridgeFaults& faults = faults_for(*connection);
    if (faults.downstream) {
      if (roll(bridge, faults.drop_percent)) {
        ++counters.dropped;
        return;
      }
      if (roll(bridge, faults.delay_percent)) {
        ++counters.delayed;
        auto timer = std::make_shared<asio::steady_timer>(io, faults.delay);
        timer->async_wait([self = shared_from_this(), timer, connection, bytes = std::move(bytes),
                           message](error_code error) mutable {
          std::lock_guard lock(self->mutex);
          if (!error && !self->stopped) self->raw_send(connection, std::move(bytes), message);
        });
        return;
      }
      if (!connection->held_down && roll(bridge, faults.reorder_percent)) {
        ++counters.reordered;
        connection->held_down = Held{std::move(bytes), message, Clock::now()};
        return;
      }
      if (roll(bridge, faults.duplicate_percent)) {
        ++counters.duplicated;
        raw_send(connection, bytes, message);
      }
    }
    raw_send(connection, std::move(bytes), message);
    release_held_down(connection);
  }

  void release_held_down(const std::shared_ptr<Connection>& connection) {
    if (!connection->held_down) return;
    Held held = std::move(*connection->held_down);
    connection->held_down.reset();
    raw_send(connection, std::move(held.bytes), held.message);
  }

  void answer_setup(const std::shared_ptr<Connection>& connection, uint32_t status) {
    std::vector<Field> fields = {codec::uint_field(field::message_id, code::setup_response)};
    if (status != 0) fields.push_back(codec::uint_field(field::status, status));
    if (connection->setup_record && *connection->setup_record < setup_records.size()) {
      setup_records[*connection->setup_record].status = status;
    }
    send_direct(connection, share(codec::encode_field_packet(fields)), code::setup_response);
  }

  void refuse(const std::shared_ptr<Connection>& connection, uint32_t status) {
    // Out of the session first, so that closing the session cannot cut the answer short.
    if (const auto session = connection->session) {
      std::erase(session->connections, connection);
      if (session->connections.empty()) session->alone_since = Clock::now();
    }
    answer_setup(connection, status);
    connection->awaiting_answer = false;
    connection->refused = true;
    // A refused socket is done: TCP closes once the answer is out, UDP is ignored from now.
    if (connection->transport == PeerTransport::tcp && connection->writing) {
      connection->close_after_flush = true;
    } else {
      close_connection(connection);
    }
  }

  void accept(const std::shared_ptr<Connection>& connection) {
    connection->accepted = true;
    connection->awaiting_answer = false;
    connection->last_keep_alive = Clock::now();
    answer_setup(connection, kAccepted);
    // A socket that joins later gets what the others have not confirmed yet.
    Session& session = *connection->session;
    if (!session.original_udp) {
      for (auto& [number, packet] : session.unconfirmed) {
        send_faulted(connection, packet.bytes, code::data);
      }
    }
  }

  void close_connection(const std::shared_ptr<Connection>& connection) {
    if (connection->closed) return;
    connection->closed = true;
    connection->held_up.reset();
    connection->held_down.reset();
    // A write in flight keeps its packets in `in_flight` until its handler runs.
    connection->outgoing.clear();
    if (connection->stream) {
      error_code ignored;
      connection->stream->shutdown(tcp::socket::shutdown_both, ignored);
      connection->stream->close(ignored);
    }
    if (const auto session = connection->session) {
      std::erase(session->connections, connection);
      if (session->connections.empty()) session->alone_since = Clock::now();
    }
  }

  void protocol_error(const std::shared_ptr<Connection>& connection) {
    PeerCounters& counters = counters_of(connection->bridge);
    ++counters.malformed;
    ++counters.protocol_errors;
    close_connection(connection);
  }

  void close_session(const std::shared_ptr<Session>& session) {
    if (session->closed) return;
    session->closed = true;
    for (const auto& connection : std::vector(session->connections)) close_connection(connection);
    error_code ignored;
    if (session->destination_tcp) session->destination_tcp->close(ignored);
    if (session->destination_udp) session->destination_udp->close(ignored);
    session->destination = Session::Destination::closed;
    session->pending_upstream.clear();
    held_total -= session->pending_bytes + session->destination_out_bytes;
    session->pending_bytes = 0;
    session->unconfirmed.clear();
    session->destination_out.clear();
    session->destination_out_bytes = 0;
    closed_sessions.push_back(session->gid);
    while (closed_sessions.size() > kMaxClosedSessions) {
      const auto found = sessions.find(closed_sessions.front());
      if (found != sessions.end() && found->second->closed) sessions.erase(found);
      closed_sessions.pop_front();
    }
  }

  // ---- bridge sockets ----

  void accept_next(std::size_t bridge) {
    bridges[bridge]->acceptor->async_accept(
        [self = shared_from_this(), bridge](error_code error, tcp::socket socket) {
          std::lock_guard lock(self->mutex);
          if (self->stopped || error == asio::error::operation_aborted) return;
          if (!error) {
            auto connection = self->new_connection(PeerTransport::tcp, bridge);
            connection->stream = std::make_shared<tcp::socket>(std::move(socket));
            error_code ignored;
            connection->stream->set_option(tcp::no_delay(true), ignored);
            self->read_tcp(connection);
          }
          self->accept_next(bridge);
        });
  }

  std::shared_ptr<Connection> new_connection(PeerTransport transport, std::size_t bridge) {
    auto connection = std::make_shared<Connection>();
    connection->id = ++last_connection_id;
    connection->transport = transport;
    connection->bridge = bridge;
    if (connection_records.size() >= kMaxConnectionRecords) {
      std::erase_if(connection_records, [](const auto& item) { return item.second->closed; });
      std::erase_if(udp_associations, [](const auto& item) { return item.second->closed; });
    }
    connection_records[connection->id] = connection;
    return connection;
  }

  // Reads into the free room behind the unparsed bytes; packets are handled where they lie and
  // what is left of an incomplete one moves to the front once per read.
  void read_tcp(const std::shared_ptr<Connection>& connection) {
    Bytes& received = connection->received;
    if (received.size() - connection->received_size < kTcpReadRoom) {
      received.resize(connection->received_size + kTcpReadRoom);
    }
    connection->stream->async_read_some(
        asio::buffer(received.data() + connection->received_size,
                     received.size() - connection->received_size),
        [self = shared_from_this(), connection](error_code error, std::size_t count) {
          std::lock_guard lock(self->mutex);
          if (connection->closed || self->stopped) return;
          if (error) return self->close_connection(connection);
          connection->last_received = Clock::now();
          connection->received_size += count;
          const ByteSpan unparsed(connection->received.data(), connection->received_size);
          std::size_t used = 0;
          while (!connection->closed) {
            const codec::Frame frame = codec::next_frame(unparsed.subspan(used));
            if (frame.state == codec::FrameState::need_more) break;
            if (frame.state == codec::FrameState::invalid) return self->protocol_error(connection);
            self->handle_packet(connection, unparsed.subspan(used, frame.size));
            used += frame.size;
          }
          if (connection->closed) return;
          if (used != 0) {
            std::memmove(connection->received.data(), connection->received.data() + used,
                         connection->received_size - used);
            connection->received_size -= used;
          }
          self->read_tcp(connection);
        });
  }

  void receive_udp(std::size_t index) {
    UdpPort& port = *udp_ports[index];
    port.socket->async_receive_from(
        asio::buffer(port.buffer), port.from,
        [self = shared_from_this(), index, socket = port.socket](error_code error,
                                                                 std::size_t count) {
          std::lock_guard lock(self->mutex);
          if (self->stopped || error == asio::error::operation_aborted || !socket->is_open()) {
            return;
          }
          if (!error) self->handle_datagram(index, count);
          self->receive_udp(index);
        });
  }

  void handle_datagram(std::size_t index, std::size_t count) {
    UdpPort& port = *udp_ports[index];
    const ByteSpan datagram(port.buffer.data(), count);
    PeerCounters& counters = counters_of(port.bridge);
    const auto found = udp_associations.find(std::make_pair(port.bridge, port.from));
    if (found != udp_associations.end()) {
      const auto connection = found->second;
      if (connection->closed) return;  // closed by the peer: ignored from now on
      connection->udp_index = index;
      connection->last_received = Clock::now();
      const codec::Frame frame = codec::next_frame(datagram);
      if (frame.state != codec::FrameState::complete) return protocol_error(connection);
      // Bytes after the first packet of a datagram are not part of it.
      return handle_packet(connection, datagram.first(frame.size));
    }
    const codec::Frame frame = codec::next_frame(datagram);
    if (frame.state != codec::FrameState::complete || frame.format != 1) {
      ++counters.malformed;
      return;
    }
    const auto packet = FieldReader::parse(datagram.first(frame.size));
    const auto message = packet ? packet->find(field::message_id) : std::nullopt;
    const uint32_t kind = message ? static_cast<uint32_t>(codec::uint_from(*message, 4)) : 0;
    if (kind == code::ping) {
      ++counters.received[code::ping];
      ++counters.udp_pings;
      const auto pong = codec::make_pong(datagram.first(frame.size));
      if (!pong) return;
      if (bridge_silent(port.bridge)) {
        ++counters.suppressed;
        return;
      }
      count_sent(port.bridge, 2);
      return udp_send(index, port.from, *pong);
    }
    // Only a setup request opens a bridge socket over UDP.
    if (kind != code::setup_request || udp_associations.size() >= kMaxUdpAssociations) {
      ++counters.malformed;
      return;
    }
    auto connection = new_connection(PeerTransport::udp, port.bridge);
    connection->remote = port.from;
    connection->udp_index = index;
    udp_associations[std::make_pair(port.bridge, port.from)] = connection;
    handle_packet(connection, datagram.first(frame.size));
  }

  // One complete packet from a bridge socket, before the upstream faults. `bytes` is only valid
  // during the call: what is kept for later is copied.
  void handle_packet(const std::shared_ptr<Connection>& connection, ByteSpan bytes) {
    if (bytes.empty() || bytes[0] != 0x01) return protocol_error(connection);  // typed: not ours
    const auto packet = FieldReader::parse(bytes);
    const auto message = packet ? packet->find(field::message_id) : std::nullopt;
    if (!message) return protocol_error(connection);
    const auto kind = static_cast<uint32_t>(codec::uint_from(*message, 4));
    const std::size_t bridge = connection->bridge;
    PeerCounters& counters = counters_of(bridge);
    if (kind == code::ping) {
      ++counters.received[code::ping];
      ++(connection->transport == PeerTransport::tcp ? counters.tcp_pings : counters.udp_pings);
      if (auto pong = codec::make_pong(bytes)) send_direct(connection, share(std::move(*pong)), 2);
      return;
    }
    if (data_path(kind) && connection->session) {
      const BridgeFaults& faults = faults_for(*connection);
      if (faults.upstream) {
        if (roll(bridge, faults.drop_percent)) {
          ++counters.dropped;
          return;
        }
        if (roll(bridge, faults.delay_percent)) {
          ++counters.delayed;
          auto timer = std::make_shared<asio::steady_timer>(io, faults.delay);
          timer->async_wait([self = shared_from_this(), timer, connection,
                             copy = share(Bytes(bytes.begin(), bytes.end()))](error_code error) {
            std::lock_guard lock(self->mutex);
            if (error || self->stopped || connection->closed) return;
            self->process_copy(connection, *copy);
          });
          return;
        }
        if (!connection->held_up && roll(bridge, faults.reorder_percent)) {
          ++counters.reordered;
          connection->held_up = Held{share(Bytes(bytes.begin(), bytes.end())), kind, Clock::now()};
          return;
        }
        if (roll(bridge, faults.duplicate_percent)) {
          ++counters.duplicated;
          process(connection, *packet);
        }
      }
    }
    process(connection, *packet);
    release_held_up(connection);
  }

  void release_held_up(const std::shared_ptr<Connection>& connection) {
    if (!connection->held_up || connection->closed) return;
    Held held = std::move(*connection->held_up);
    connection->held_up.reset();
    process_copy(connection, *held.bytes);
  }

  // A packet that handle_packet has checked, handled later from a copy.
  void process_copy(const std::shared_ptr<Connection>& connection, const Bytes& bytes) {
    if (const auto packet = FieldReader::parse(bytes)) process(connection, *packet);
  }

  void process(const std::shared_ptr<Connection>& connection, const FieldReader& packet) {
    if (connection->closed) return;
    const auto kind = static_cast<uint32_t>(packet.number(field::message_id, 4));
    PeerCounters& counters = counters_of(connection->bridge);
    if (kind < counters.received.size()) ++counters.received[kind];
    // What follows a refused setup on the same socket (the library does not wait for the answer)
    // is ignored until the socket closes.
    if (connection->refused) return;
    if (kind == code::setup_request) return on_setup(connection, packet.bytes());
    const auto session = connection->session;
    // Data may follow the setup request before it is answered.
    if (!session) return protocol_error(connection);
    if (const auto gid = packet.find(field::session_gid)) {
      if (!std::equal(gid->begin(), gid->end(), session->gid.begin(), session->gid.end())) {
        return protocol_error(connection);
      }
    }
    switch (kind) {
      case code::routing:
        return;
      case code::keep_alive_response:
        return on_keep_alive_response(connection);
      case code::keep_alive_request:
        return send_faulted(connection, session_message(*session, code::keep_alive_response),
                            code::keep_alive_response);
      case code::data:
        return on_data(connection, packet);
      case code::confirmation:
        return on_confirmation(connection, packet);
      case code::tcp_fin:
        return on_fin(session);
      case code::tcp_rst:
        return on_rst(session);
      case code::retransmission_request:
        return on_retransmission_request(connection, packet);
      case code::process_information:
        return on_process_information(*session, packet);
      default:
        return protocol_error(connection);
    }
  }

  // ---- setup ----

  void on_setup(const std::shared_ptr<Connection>& connection, ByteSpan bytes) {
    if (connection->setup_seen) return protocol_error(connection);
    connection->setup_seen = true;
    codec::ParsedSetupRequest parsed = codec::parse_setup_request(bytes, config.credentials_iv);
    if (setup_records.size() < kMaxSetupRecords) {
      connection->setup_record = setup_records.size();
      setup_records.push_back(SetupRecord{connection->id,
                                          connection->transport,
                                          parsed.error,
                                          parsed.request,
                                          {},
                                          connection->bridge});
    }
    if (!parsed.ok()) return protocol_error(connection);
    const codec::SetupRequest& request = parsed.request;
    connection->gid = request.session_gid;

    Bridge& bridge = *bridges[connection->bridge];
    if (bridge.refuse_count != 0) {
      if (bridge.refuse_count > 0) --bridge.refuse_count;
      return refuse(connection, bridge.refuse_status);
    }
    if (refuse_count != 0) {
      if (refuse_count > 0) --refuse_count;
      return refuse(connection, refuse_status);
    }
    if (!request.credentials_ok()) return refuse(connection, kInvalidToken);
    error_code bad;
    auto address = asio::ip::make_address(request.address_text(), bad);
    uint16_t destination_port = request.destination_port;
    if (!bad) map_destination(address, destination_port);
    if (bad || !loopback(address) || destination_port == 0) {
      return refuse(connection, kDestinationOffline);
    }

    const auto existing = sessions.find(request.session_gid);
    if (existing == sessions.end() &&
        sessions.size() - closed_sessions.size() >= kMaxLiveSessions) {
      return refuse(connection, kTooManyConnections);
    }
    auto& session = sessions[request.session_gid];
    if (session && session->closed) return refuse(connection, kDestinationOffline);
    if (!session) {
      session = std::make_shared<Session>();
      session->gid = request.session_gid;
      session->original_udp = request.original_udp();
      session->address = address;
      session->port = destination_port;
      if (const auto preset = preset_faults.find(request.session_gid);
          preset != preset_faults.end()) {
        session->faults = preset->second;
      }
      open_destination(session);
    }
    connection->session = session;
    switch (session->destination) {
      case Session::Destination::open:
        session->connections.push_back(connection);
        session->bridges.insert(connection->bridge);
        return accept(connection);
      case Session::Destination::connecting:
        session->connections.push_back(connection);
        session->bridges.insert(connection->bridge);
        connection->awaiting_answer = true;
        return;
      default:
        refuse(connection, kDestinationOffline);
        if (session->destination == Session::Destination::failed) close_session(session);
        return;
    }
  }

  // A mapped destination becomes its loopback endpoint.
  void map_destination(asio::ip::address& address, uint16_t& port) const {
    const auto plain =
        address.is_v6() && address.to_v6().is_v4_mapped()
            ? asio::ip::address(asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()))
            : address;
    for (const auto& entry : config.destination_map) {
      if (entry.from != plain || (entry.from_port != 0 && entry.from_port != port)) continue;
      address = entry.to;
      if (entry.to_port != 0) port = entry.to_port;
      return;
    }
  }

  void open_destination(const std::shared_ptr<Session>& session) {
    if (session->original_udp) {
      session->destination_udp = std::make_shared<udp::socket>(io);
      error_code error;
      session->destination_udp->connect(udp::endpoint(session->address, session->port), error);
      session->destination = error ? Session::Destination::failed : Session::Destination::open;
      if (!error) start_reading(session);
      return;
    }
    session->destination_tcp = std::make_shared<tcp::socket>(io);
    session->destination_tcp->async_connect(
        tcp::endpoint(session->address, session->port),
        [self = shared_from_this(), session](error_code error) {
          std::lock_guard lock(self->mutex);
          if (session->closed || self->stopped) return;
          session->destination = error ? Session::Destination::failed : Session::Destination::open;
          for (const auto& connection : std::vector(session->connections)) {
            if (!connection->awaiting_answer) continue;
            if (error) {
              self->refuse(connection, kDestinationOffline);
            } else {
              self->accept(connection);
            }
          }
          if (error) return self->close_session(session);
          error_code ignored;
          session->destination_tcp->set_option(tcp::no_delay(true), ignored);
          self->write_destination(session);
          self->start_reading(session);
        });
  }

  // ---- upstream ----

  void on_data(const std::shared_ptr<Connection>& connection, const FieldReader& packet) {
    const auto shared_session = connection->session;
    Session& session = *shared_session;
    ++connection->upstream_data;
    const uint64_t number = packet.number(field::packet_number);
    const auto payload = packet.find(field::payload);
    const auto need = packet.find(field::need_confirmation);
    if (number != 0 && payload && !payload->empty()) {
      if (session.original_udp ? !accept_udp_upstream(shared_session, number, *payload)
                               : !accept_tcp_upstream(connection, number, *payload)) {
        return protocol_error(connection);
      }
    }
    if (need && !need->empty() && (*need)[0] != 0) {
      send_faulted(connection,
                   session_writer(session, code::confirmation, 50)
                       .uint(field::confirmed_number, number)
                       .finish(),
                   code::confirmation);
    }
    const uint64_t limit = faults_for(*connection).close_after_upstream_data;
    if (limit != 0 && connection->upstream_data >= limit) close_connection(connection);
  }

  // False: a number beyond the receive window or too much held payload.
  bool accept_tcp_upstream(const std::shared_ptr<Connection>& connection, uint64_t number,
                           ByteSpan payload) {
    const auto shared_session = connection->session;
    Session& session = *shared_session;
    if (number < session.next_upstream) {
      ++session.upstream_duplicates;
      return true;
    }
    if (number - session.next_upstream > config.receive_window) return false;
    if (session.pending_upstream.contains(number)) {
      ++session.upstream_duplicates;
      return true;
    }
    // Payload held here, in order or not, is bounded: a peer that outruns the destination errs.
    if (session.pending_bytes + session.destination_out_bytes + payload.size() >
            config.max_pending_bytes ||
        held_total + payload.size() > config.max_held_bytes) {
      return false;
    }
    if (number == session.next_upstream) {
      deliver_upstream(shared_session, payload);
      ++session.next_upstream;
      while (!session.pending_upstream.empty() &&
             session.pending_upstream.begin()->first == session.next_upstream) {
        auto node = session.pending_upstream.extract(session.pending_upstream.begin());
        session.pending_bytes -= node.mapped().size();
        held_total -= node.mapped().size();
        deliver_upstream(shared_session, std::move(node.mapped()));
        ++session.next_upstream;
      }
      maybe_finish_destination(session);
      return true;
    }
    ++session.upstream_out_of_order;
    session.pending_upstream.emplace(number, Bytes(payload.begin(), payload.end()));
    session.pending_bytes += payload.size();
    held_total += payload.size();
    // Ask once for the part of the gap in front of the first held packet not asked for yet.
    const uint64_t last = session.pending_upstream.begin()->first - 1;
    const uint64_t first = std::max(session.next_upstream, session.requested_through + 1);
    if (first <= last) {
      session.requested_through = last;
      session.requested_at = Clock::now();
      send_retransmission_request(connection, first, last);
    }
    return true;
  }

  void send_retransmission_request(const std::shared_ptr<Connection>& connection, uint64_t first,
                                   uint64_t last) {
    ++counters_of(connection->bridge).retransmission_requests_sent;
    send_faulted(connection,
                 session_writer(*connection->session, code::retransmission_request, 60)
                     .uint(field::first_expected, first)
                     .uint(field::last_expected, last)
                     .finish(),
                 code::retransmission_request);
  }

  bool accept_udp_upstream(const std::shared_ptr<Session>& shared_session, uint64_t number,
                           ByteSpan payload) {
    Session& session = *shared_session;
    if (number > session.highest_upstream) {
      if (number - session.highest_upstream > config.receive_window) return false;
      if (number != session.highest_upstream + 1) ++session.upstream_out_of_order;
      for (uint64_t missing = session.highest_upstream + 1; missing < number; ++missing) {
        session.missing_upstream.insert(missing);
      }
      session.highest_upstream = number;
      const uint64_t oldest = number > config.receive_window ? number - config.receive_window : 0;
      session.missing_upstream.erase(session.missing_upstream.begin(),
                                     session.missing_upstream.lower_bound(oldest));
      deliver_upstream(shared_session, payload);
    } else if (session.missing_upstream.erase(number) == 1) {
      deliver_upstream(shared_session, payload);
    } else {
      ++session.upstream_duplicates;
    }
    return true;
  }

  void deliver_upstream(const std::shared_ptr<Session>& shared_session, ByteSpan payload) {
    Session& session = *shared_session;
    if (session.original_udp) {
      ++session.upstream_packets;
      session.upstream_bytes += payload.size();
      if (session.destination != Session::Destination::open) return;
      error_code ignored;
      session.destination_udp->send(asio::buffer(payload.data(), payload.size()), 0, ignored);
      return;
    }
    deliver_upstream(shared_session, Bytes(payload.begin(), payload.end()));
  }

  // TCP destination: queued behind what is not written yet.
  void deliver_upstream(const std::shared_ptr<Session>& shared_session, Bytes payload) {
    Session& session = *shared_session;
    ++session.upstream_packets;
    session.upstream_bytes += payload.size();
    session.destination_out_bytes += payload.size();
    held_total += payload.size();
    session.destination_out.push_back(std::move(payload));
    write_destination(shared_session);
  }

  // What is queued for a TCP destination (up to a limit) goes out in one gather write.
  void write_destination(const std::shared_ptr<Session>& session) {
    if (session->destination_writing || session->destination != Session::Destination::open) {
      return;
    }
    if (session->destination_out.empty()) return maybe_finish_destination(*session);
    session->destination_writing = true;
    session->destination_gather.clear();
    std::size_t bytes = 0;
    while (!session->destination_out.empty() &&
           session->destination_in_flight.size() < kGatherPackets && bytes < kGatherBytes) {
      Bytes& payload = session->destination_out.front();
      bytes += payload.size();
      session->destination_gather.emplace_back(payload.data(), payload.size());
      session->destination_in_flight.push_back(std::move(payload));
      session->destination_out.pop_front();
    }
    asio::async_write(*session->destination_tcp, session->destination_gather,
                      [self = shared_from_this(), session, bytes](error_code error, std::size_t) {
                        std::lock_guard lock(self->mutex);
                        session->destination_writing = false;
                        session->destination_in_flight.clear();
                        // An RST from the library or the session's close has dropped the queue
                        // and its count meanwhile.
                        if (session->closed || self->stopped ||
                            session->destination != Session::Destination::open) {
                          return;
                        }
                        if (error) return self->destination_reset(session);
                        session->destination_out_bytes -= bytes;
                        self->held_total -= bytes;
                        self->write_destination(session);
                      });
  }

  // The library's FIN reaches the destination behind all payload before it.
  void maybe_finish_destination(Session& session) {
    if (!session.fin_from_library || session.fin_to_destination || session.original_udp ||
        session.destination != Session::Destination::open || session.destination_writing ||
        !session.destination_out.empty() || !session.pending_upstream.empty()) {
      return;
    }
    session.fin_to_destination = true;
    error_code ignored;
    session.destination_tcp->shutdown(tcp::socket::shutdown_send, ignored);
  }

  void on_fin(const std::shared_ptr<Session>& session) {
    if (session->original_udp || session->fin_from_library) return;
    session->fin_from_library = true;
    maybe_finish_destination(*session);
  }

  void on_rst(const std::shared_ptr<Session>& session) {
    if (session->original_udp || session->rst_from_library) return;
    session->rst_from_library = true;
    if (session->destination_tcp && session->destination_tcp->is_open()) {
      error_code ignored;
      session->destination_tcp->set_option(asio::socket_base::linger(true, 0), ignored);
      session->destination_tcp->close(ignored);
    }
    session->destination = Session::Destination::closed;
    held_total -= session->destination_out_bytes;
    session->destination_out.clear();
    session->destination_out_bytes = 0;
  }

  void on_process_information(Session& session, const FieldReader& packet) {
    ProcessRecord record;
    if (const auto item = packet.find(field::app_id)) {
      record.app_id = static_cast<uint32_t>(codec::uint_from(*item, 4));
    }
    if (const auto item = packet.find(field::community_server_id)) {
      record.community_server_id = static_cast<uint32_t>(codec::uint_from(*item, 4));
    }
    if (const auto item = packet.find(field::process_name)) {
      record.process_name.assign(item->begin(), item->end());
    }
    if (const auto item = packet.find(field::process_id)) {
      record.process_id = static_cast<uint32_t>(codec::uint_from(*item, 4));
    }
    session.process = std::move(record);
  }

  // ---- downstream ----

  void on_confirmation(const std::shared_ptr<Connection>& connection, const FieldReader& packet) {
    const auto number = packet.find(field::confirmed_number);
    if (!number) return protocol_error(connection);
    const auto& session = connection->session;
    ++session->confirmations;
    session->unconfirmed.erase(codec::uint_from(*number, 8));
    start_reading(session);
    maybe_send_fin(*session);
  }

  void on_retransmission_request(const std::shared_ptr<Connection>& connection,
                                 const FieldReader& packet) {
    const auto first_field = packet.find(field::first_expected);
    const auto last_field = packet.find(field::last_expected);
    if (!first_field || !last_field) return protocol_error(connection);
    const uint64_t first = codec::uint_from(*first_field, 8);
    const uint64_t last = codec::uint_from(*last_field, 8);
    if (first > last) return protocol_error(connection);
    // Only what is still held: the range itself may be anything a peer sends.
    Session& session = *connection->session;
    for (auto it = session.unconfirmed.lower_bound(first);
         it != session.unconfirmed.end() && it->first <= last; ++it) {
      ++counters_of(connection->bridge).downstream_resent;
      it->second.sent = Clock::now();
      send_faulted(connection, it->second.bytes, code::data);
    }
  }

  // The library has answered a keep-alive request, after sending again what it still holds
  // unconfirmed (over UDP bridges): upstream numbers still missing in front of held payload are
  // asked for now.
  void on_keep_alive_response(const std::shared_ptr<Connection>& connection) {
    Session& session = *connection->session;
    if (session.original_udp || session.pending_upstream.empty() || !connection->accepted) return;
    const uint64_t last = session.pending_upstream.begin()->first - 1;
    if (last < session.next_upstream) return;
    session.requested_through = std::max(session.requested_through, last);
    session.requested_at = Clock::now();
    send_retransmission_request(connection, session.next_upstream, last);
  }

  void start_reading(const std::shared_ptr<Session>& session) {
    if (session->reading || session->closed || session->destination_eof ||
        session->destination != Session::Destination::open) {
      return;
    }
    if (!session->original_udp &&
        session->unconfirmed.size() >= config.max_unconfirmed_downstream) {
      return;  // resumed by confirmations
    }
    // A TCP destination is read in one go for as many data packets as may still go out
    // unconfirmed, each carrying at most `downstream_chunk` bytes.
    const std::size_t chunk =
        std::clamp<std::size_t>(config.downstream_chunk, 1, kMaxDownstreamChunk);
    std::size_t room = kMaxDownstreamChunk;  // one datagram of a UDP destination
    if (!session->original_udp) {
      const std::size_t packets = config.max_unconfirmed_downstream - session->unconfirmed.size();
      room = packets > session->buffer.size() / chunk ? session->buffer.size() / chunk * chunk
                                                      : packets * chunk;
    }
    session->reading = true;
    auto handler = [self = shared_from_this(), session, chunk](error_code error,
                                                               std::size_t count) {
      std::lock_guard lock(self->mutex);
      session->reading = false;
      if (session->closed || self->stopped || error == asio::error::operation_aborted) return;
      if (session->original_udp) {
        if (!error) self->send_downstream(session, ByteSpan(session->buffer.data(), count));
        return self->start_reading(session);  // ICMP errors of UDP are not the end
      }
      if (error == asio::error::eof) {
        session->destination_eof = true;
        return self->maybe_send_fin(*session);
      }
      if (error) return self->destination_reset(session);
      for (std::size_t at = 0; at < count && !session->closed; at += chunk) {
        self->send_downstream(session,
                              ByteSpan(session->buffer.data() + at, std::min(chunk, count - at)));
      }
      self->start_reading(session);
    };
    if (session->original_udp) {
      session->destination_udp->async_receive(asio::buffer(session->buffer.data(), room), handler);
    } else {
      session->destination_tcp->async_read_some(asio::buffer(session->buffer.data(), room),
                                                handler);
    }
  }

  void send_downstream(const std::shared_ptr<Session>& session, ByteSpan payload) {
    const uint64_t number = ++session->last_downstream;
    Packet bytes = session_writer(*session, code::data, payload.size() + 64)
                       .uint(field::packet_number, number)
                       .bytes(field::payload, payload)
                       .uint(field::need_confirmation, 1)
                       .finish();
    const auto now = Clock::now();
    if (session->original_udp && session->unconfirmed.size() >= config.max_unconfirmed_downstream) {
      session->unconfirmed.erase(session->unconfirmed.begin());
    }
    session->unconfirmed[number] = Downstream{bytes, now, now};
    send_to_accepted(*session, bytes, code::data);
  }

  // Through every accepted socket of the session (sending never closes one).
  void send_to_accepted(const Session& session, const Packet& bytes, uint32_t message) {
    for (const auto& connection : session.connections) {
      if (connection->accepted) send_faulted(connection, bytes, message);
    }
  }

  // The destination's FIN reaches the library once all its payload is confirmed.
  void maybe_send_fin(Session& session) {
    if (!session.destination_eof || session.fin_to_library || !session.unconfirmed.empty()) return;
    session.fin_to_library = true;
    send_to_accepted(session, session_message(session, code::tcp_fin), code::tcp_fin);
  }

  void destination_reset(const std::shared_ptr<Session>& session) {
    if (session->rst_to_library || session->rst_from_library) return;
    session->rst_to_library = true;
    send_to_accepted(*session, session_message(*session, code::tcp_rst), code::tcp_rst);
    error_code ignored;
    session->destination_tcp->close(ignored);
    session->destination = Session::Destination::closed;
  }

  // ---- timer ----

  void schedule_tick() {
    tick_timer.expires_after(config.tick);
    tick_timer.async_wait([self = shared_from_this()](error_code error) {
      std::lock_guard lock(self->mutex);
      if (error || self->stopped) return;
      self->on_tick();
      self->schedule_tick();
    });
  }

  void on_tick() {
    const auto now = Clock::now();
    std::vector<std::shared_ptr<Connection>> open;
    for (const auto& [id, connection] : connection_records) {
      if (!connection->closed) open.push_back(connection);
    }
    for (const auto& connection : open) {
      const auto hold = faults_for(*connection).delay;
      if (connection->held_down && now - connection->held_down->since >= hold) {
        release_held_down(connection);
      }
      if (connection->held_up && now - connection->held_up->since >= hold) {
        release_held_up(connection);
      }
      if (now - connection->last_received >= config.connection_idle) {
        close_connection(connection);
        continue;
      }
      send_keep_alive_when_due(connection, now);
    }
    std::vector<std::shared_ptr<Session>> live;
    for (const auto& [gid, session] : sessions) {
      if (!session->closed) live.push_back(session);
    }
    for (const auto& session : live) {
      if (session->connections.empty() && now - session->alone_since >= config.session_linger) {
        close_session(session);
        continue;
      }
      if (session->original_udp) {
        std::erase_if(session->unconfirmed, [&](const auto& item) {
          return now - item.second.created >= kUdpDownstreamLifetime;
        });
        continue;
      }
      // A gap in front of held upstream payload is asked for again until it fills.
      if (!session->pending_upstream.empty() &&
          now - session->requested_at >= config.resend_after) {
        session->requested_at = now;
        const uint64_t last = session->pending_upstream.begin()->first - 1;
        for (const auto& connection : std::vector(session->connections)) {
          if (connection->accepted) {
            send_retransmission_request(connection, session->next_upstream, last);
          }
        }
      }
      for (auto& [number, packet] : session->unconfirmed) {
        if (now - packet.sent < config.resend_after) continue;
        packet.sent = now;
        // Counted once per bridge it goes out through.
        std::set<std::size_t> through;
        for (const auto& connection : std::vector(session->connections)) {
          if (!connection->accepted) continue;
          if (through.insert(connection->bridge).second) {
            ++counters_of(connection->bridge).downstream_resent;
          }
          send_faulted(connection, packet.bytes, code::data);
        }
      }
    }
  }

  // Each accepted socket of a live session gets a keep-alive request once per interval, the first
  // one an interval after its accept.
  void send_keep_alive_when_due(const std::shared_ptr<Connection>& connection,
                                Clock::time_point now) {
    const auto interval = config.keep_alive_interval;
    if (interval.count() <= 0 || connection->closed || !connection->accepted ||
        !connection->session || connection->session->closed) {
      return;
    }
    if (now - connection->last_keep_alive < interval) return;
    connection->last_keep_alive = now;
    send_faulted(connection, session_message(*connection->session, code::keep_alive_request),
                 code::keep_alive_request);
  }

  // ---- snapshots ----

  SessionSnapshot snapshot(const Session& session) const {
    SessionSnapshot out;
    out.gid = session.gid;
    out.original_udp = session.original_udp;
    out.destination = endpoint_text(session.address, session.port);
    out.destination_open = session.destination == Session::Destination::open;
    out.closed = session.closed;
    out.process = session.process;
    for (const auto& connection : session.connections) out.connection_ids.push_back(connection->id);
    out.upstream_packets = session.upstream_packets;
    out.upstream_bytes = session.upstream_bytes;
    out.upstream_duplicates = session.upstream_duplicates;
    out.upstream_out_of_order = session.upstream_out_of_order;
    out.downstream_packets = session.last_downstream;
    out.downstream_unconfirmed = session.unconfirmed.size();
    out.confirmations_received = session.confirmations;
    out.fin_from_library = session.fin_from_library;
    out.rst_from_library = session.rst_from_library;
    out.fin_to_library = session.fin_to_library;
    out.rst_to_library = session.rst_to_library;
    out.bridges.assign(session.bridges.begin(), session.bridges.end());
    return out;
  }

  std::shared_ptr<Connection> find_connection(uint64_t id) const {
    const auto found = connection_records.find(id);
    if (found == connection_records.end() || found->second->closed) return nullptr;
    return found->second;
  }

  void stop_all() {
    if (stopped) return;
    stopped = true;
    error_code ignored;
    tick_timer.cancel();
    for (const auto& bridge : bridges) bridge->acceptor->close(ignored);
    for (const auto& port : udp_ports) port->socket->close(ignored);
    for (const auto& [id, connection] : connection_records) close_connection(connection);
    for (const auto& [gid, session] : sessions) close_session(session);
  }

  mutable std::mutex mutex;
  asio::io_context& io;
  const BridgePeerConfig config;
  std::vector<std::unique_ptr<Bridge>> bridges;
  std::vector<std::unique_ptr<UdpPort>> udp_ports;  // of every bridge
  asio::steady_timer tick_timer;
  bool stopped = false;
  bool silent = false;
  BridgeFaults global_faults;
  std::map<SessionGid, BridgeFaults> preset_faults;
  uint32_t refuse_status = 0;
  int refuse_count = 0;
  uint64_t last_connection_id = 0;
  std::size_t held_total = 0;  // upstream payload held by all sessions
  std::map<uint64_t, std::shared_ptr<Connection>> connection_records;
  // By bridge and the library's address: one library socket may talk to several bridges.
  std::map<std::pair<std::size_t, udp::endpoint>, std::shared_ptr<Connection>> udp_associations;
  std::map<SessionGid, std::shared_ptr<Session>> sessions;
  std::deque<SessionGid> closed_sessions;
  std::vector<SetupRecord> setup_records;
};

BridgePeer::BridgePeer(asio::io_context& io, BridgePeerConfig config)
    : state_(std::make_shared<State>(io, config)) {}

BridgePeer::~BridgePeer() { stop(); }

// The bridges and their ports never change after construction: no lock needed.
std::size_t BridgePeer::bridge_count() const { return state_->bridges.size(); }
uint16_t BridgePeer::tcp_port(std::size_t bridge) const {
  return state_->bridges.at(bridge)->tcp_port;
}
uint16_t BridgePeer::udp_port(std::size_t bridge) const {
  return state_->bridges.at(bridge)->udp_port;
}
std::vector<uint16_t> BridgePeer::extra_udp_ports(std::size_t bridge) const {
  return state_->bridges.at(bridge)->extra_udp_ports;
}
uint16_t BridgePeer::high_udp_port(std::size_t bridge) const {
  const auto& extra = state_->bridges.at(bridge)->extra_udp_ports;
  return extra.empty() ? 0 : extra.front();
}

void BridgePeer::start() {
  std::lock_guard lock(state_->mutex);
  for (std::size_t index = 0; index < state_->bridges.size(); ++index) {
    state_->accept_next(index);
  }
  for (std::size_t index = 0; index < state_->udp_ports.size(); ++index) {
    state_->receive_udp(index);
  }
  state_->schedule_tick();
}

void BridgePeer::stop() {
  std::lock_guard lock(state_->mutex);
  state_->stop_all();
}

void BridgePeer::set_faults(const BridgeFaults& faults) {
  std::lock_guard lock(state_->mutex);
  state_->global_faults = faults;
}

void BridgePeer::set_session_faults(const SessionGid& gid, const BridgeFaults& faults) {
  std::lock_guard lock(state_->mutex);
  state_->preset_faults[gid] = faults;
  if (const auto found = state_->sessions.find(gid); found != state_->sessions.end()) {
    found->second->faults = faults;
  }
}

void BridgePeer::clear_session_faults(const SessionGid& gid) {
  std::lock_guard lock(state_->mutex);
  state_->preset_faults.erase(gid);
  if (const auto found = state_->sessions.find(gid); found != state_->sessions.end()) {
    found->second->faults.reset();
  }
}

bool BridgePeer::set_bridge_faults(std::size_t bridge, const BridgeFaults& faults) {
  std::lock_guard lock(state_->mutex);
  if (bridge >= state_->bridges.size()) return false;
  state_->bridges[bridge]->faults = faults;
  return true;
}

bool BridgePeer::clear_bridge_faults(std::size_t bridge) {
  std::lock_guard lock(state_->mutex);
  if (bridge >= state_->bridges.size()) return false;
  state_->bridges[bridge]->faults.reset();
  return true;
}

void BridgePeer::refuse_setups(uint32_t status, int count) {
  std::lock_guard lock(state_->mutex);
  state_->refuse_status = status;
  state_->refuse_count = status == kAccepted ? 0 : count;
}

bool BridgePeer::refuse_bridge_setups(std::size_t bridge, uint32_t status, int count) {
  std::lock_guard lock(state_->mutex);
  if (bridge >= state_->bridges.size()) return false;
  state_->bridges[bridge]->refuse_status = status;
  state_->bridges[bridge]->refuse_count = status == kAccepted ? 0 : count;
  return true;
}

void BridgePeer::set_silent(bool silent) {
  std::lock_guard lock(state_->mutex);
  state_->silent = silent;
}

bool BridgePeer::set_bridge_silent(std::size_t bridge, bool silent) {
  std::lock_guard lock(state_->mutex);
  if (bridge >= state_->bridges.size()) return false;
  state_->bridges[bridge]->silent = silent;
  return true;
}

std::optional<uint16_t> BridgePeer::change_server_port(uint64_t connection_id) {
  std::lock_guard lock(state_->mutex);
  const auto connection = state_->find_connection(connection_id);
  if (!connection || connection->transport != PeerTransport::udp || state_->stopped) {
    return std::nullopt;
  }
  auto port = std::make_unique<State::UdpPort>();
  port->bridge = connection->bridge;
  error_code error;
  port->socket = std::make_shared<udp::socket>(state_->io);
  port->socket->open(udp::v4(), error);
  if (!error) port->socket->bind(udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0), error);
  if (error) return std::nullopt;
  const uint16_t number = port->socket->local_endpoint().port();
  state_->udp_ports.push_back(std::move(port));
  state_->receive_udp(state_->udp_ports.size() - 1);
  state_->send_direct(connection,
                      share(codec::encode_field_packet(
                          {codec::uint_field(field::message_id, code::server_port_changed),
                           codec::uint_field(field::new_port, number)})),
                      code::server_port_changed);
  return number;
}

bool BridgePeer::send_server_port_changed(uint64_t connection_id, uint16_t port) {
  std::lock_guard lock(state_->mutex);
  const auto connection = state_->find_connection(connection_id);
  if (!connection) return false;
  state_->send_direct(connection,
                      share(codec::encode_field_packet(
                          {codec::uint_field(field::message_id, code::server_port_changed),
                           codec::uint_field(field::new_port, port)})),
                      code::server_port_changed);
  return true;
}

bool BridgePeer::send_error_message(uint64_t connection_id, const std::vector<std::string>& texts) {
  std::lock_guard lock(state_->mutex);
  const auto connection = state_->find_connection(connection_id);
  if (!connection) return false;
  state_->send_direct(connection, share(codec::encode_error_packet(texts)), codec::kErrorMessage);
  return true;
}

bool BridgePeer::send_keep_alive_request(uint64_t connection_id) {
  std::lock_guard lock(state_->mutex);
  const auto connection = state_->find_connection(connection_id);
  if (!connection || !connection->session) return false;
  state_->send_faulted(connection,
                       state_->session_message(*connection->session, code::keep_alive_request),
                       code::keep_alive_request);
  return true;
}

bool BridgePeer::send_raw(uint64_t connection_id, const Bytes& bytes) {
  std::lock_guard lock(state_->mutex);
  const auto connection = state_->find_connection(connection_id);
  if (!connection) return false;
  state_->raw_send(connection, share(bytes), 0);
  return true;
}

bool BridgePeer::close_connection(uint64_t connection_id) {
  std::lock_guard lock(state_->mutex);
  const auto connection = state_->find_connection(connection_id);
  if (!connection) return false;
  state_->close_connection(connection);
  return true;
}

bool BridgePeer::close_session(const SessionGid& gid) {
  std::lock_guard lock(state_->mutex);
  const auto found = state_->sessions.find(gid);
  if (found == state_->sessions.end() || found->second->closed) return false;
  state_->close_session(found->second);
  return true;
}

std::optional<std::size_t> BridgePeer::connection_bridge(uint64_t connection_id) const {
  std::lock_guard lock(state_->mutex);
  const auto found = state_->connection_records.find(connection_id);
  if (found == state_->connection_records.end()) return std::nullopt;
  return found->second->bridge;
}

std::vector<SetupRecord> BridgePeer::setup_requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->setup_records;
}

std::vector<SessionSnapshot> BridgePeer::sessions() const {
  std::lock_guard lock(state_->mutex);
  std::vector<SessionSnapshot> out;
  for (const auto& [gid, session] : state_->sessions) out.push_back(state_->snapshot(*session));
  return out;
}

std::optional<SessionSnapshot> BridgePeer::session(const SessionGid& gid) const {
  std::lock_guard lock(state_->mutex);
  const auto found = state_->sessions.find(gid);
  if (found == state_->sessions.end()) return std::nullopt;
  return state_->snapshot(*found->second);
}

std::vector<ConnectionSnapshot> BridgePeer::connections() const {
  std::lock_guard lock(state_->mutex);
  std::vector<ConnectionSnapshot> out;
  for (const auto& [id, connection] : state_->connection_records) {
    ConnectionSnapshot item;
    item.id = id;
    item.transport = connection->transport;
    item.session = connection->gid;
    item.accepted = connection->accepted;
    item.closed = connection->closed;
    item.bridge = connection->bridge;
    item.local_port = state_->bridges[connection->bridge]->tcp_port;
    if (connection->transport == PeerTransport::udp) {
      error_code error;
      const auto local = state_->udp_ports[connection->udp_index]->socket->local_endpoint(error);
      item.local_port = error ? 0 : local.port();
    }
    item.upstream_data = connection->upstream_data;
    out.push_back(item);
  }
  return out;
}

PeerCounters BridgePeer::counters() const {
  std::lock_guard lock(state_->mutex);
  PeerCounters total;
  for (const auto& bridge : state_->bridges) add_counters(total, bridge->counters);
  return total;
}

PeerCounters BridgePeer::counters(std::size_t bridge) const {
  std::lock_guard lock(state_->mutex);
  if (bridge >= state_->bridges.size()) return PeerCounters{};
  return state_->bridges[bridge]->counters;
}

void BridgePeer::clear_records() {
  std::lock_guard lock(state_->mutex);
  state_->setup_records.clear();
  for (const auto& bridge : state_->bridges) bridge->counters = PeerCounters{};
  for (const auto& [id, connection] : state_->connection_records) connection->setup_record.reset();
}

void BridgePeer::clear_records(std::size_t bridge) {
  std::lock_guard lock(state_->mutex);
  if (bridge >= state_->bridges.size()) return;
  state_->bridges[bridge]->counters = PeerCounters{};
  // Sockets keep pointing at their own setup record (its status is filled in on answering).
  auto& records = state_->setup_records;
  std::vector<std::optional<std::size_t>> moved_to(records.size());
  std::size_t kept = 0;
  for (std::size_t at = 0; at < records.size(); ++at) {
    if (records[at].bridge == bridge) continue;
    moved_to[at] = kept;
    if (kept != at) records[kept] = std::move(records[at]);
    ++kept;
  }
  records.resize(kept);
  for (const auto& [id, connection] : state_->connection_records) {
    if (!connection->setup_record) continue;
    const std::size_t at = *connection->setup_record;
    connection->setup_record = at < moved_to.size() ? moved_to[at] : std::nullopt;
  }
}

}  // namespace velquor_testbed
