#pragma once

#include <QString>

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/container/flat_set.hpp>
#include <boost/smart_ptr/local_shared_ptr.hpp>
#include <boost/smart_ptr/make_local_shared.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include "client/apps/session_summary.h"
#include "client/capture/connection_marks.h"
#include "client/capture/proxy_conn_owner.h"
#include "client/common/rtt_statistics.h"
#include "client/netbase/connection_info.h"
#include "client/proxy/downstream_pacing.h"
#include "libvelquor/network_map/ids.h"

class App;
class ClientBase;
namespace libvelquor {
class BridgePool;
struct CreateConnectionArgs;
}  // namespace libvelquor

// Buffers and sockets of the local server live on its one I/O thread: their counts need no atomics.
using ByteBuffer = boost::local_shared_ptr<std::vector<std::uint8_t>>;
using TcpSocketHandle = boost::local_shared_ptr<boost::asio::ip::tcp::socket>;

// Per-second byte totals of the last five seconds of one direction.
class RateWindow {
 public:
  // Adds `bytes` to the current second's bucket.
  void add(std::uint32_t bytes);
  void add_at(std::uint32_t bytes, std::int64_t second);
  // The average bytes per second over the five whole seconds before the current one.
  std::uint32_t last_5s() const;
  std::uint32_t last_5s_at(std::int64_t second) const;

  static std::int64_t now_seconds();

 private:
  struct Bucket {
    std::int64_t second = 0;
    std::uint32_t bytes = 0;
  };
  // Written on the I/O thread, read by the user interface: each reader sees whole buckets.
  mutable std::mutex mutex_;
  std::array<Bucket, 5> buckets_{};
  std::uint64_t current_ = 0;
};

inline std::uint32_t rate_last_5s(const RateWindow& window) { return window.last_5s(); }

struct RttStats {
  std::int32_t min = std::numeric_limits<std::int32_t>::max();
  std::int32_t max = std::numeric_limits<std::int32_t>::min();
  std::uint64_t count = 0;
  std::int32_t sum = 0;
};

// Tells an RTT that jumps well above the recent ones.
class HighRttDetector {
 public:
  // True when `rtt` is a spike against the last ten kept samples (three at least). The first
  // sample of a connection is neither judged nor kept.
  bool add_sample(std::int32_t rtt);

 private:
  bool started_ = false;
  RttSpikeWindow window_;
};

// The TCP relay's state of one connection (I/O thread only).
// Downstream bytes held for one write to the game's socket and the timer that writes them
// (defined by the TCP relay).
struct GatheredDownstream;

struct TcpTransport {
  TcpSocketHandle socket;
  bool fin_received = false;
  bool fin_sent = false;
  std::deque<ByteBuffer> write_queue;
  // Dense runs of downstream payload are gathered (see DownstreamPacing); whatever is
  // gathered goes before anything queued after it, and only while nothing is queued.
  DownstreamPacing pacing;
  std::shared_ptr<GatheredDownstream> gathered;
  bool upstream_ready = true;
  std::array<ByteBuffer, 2> read_buffers;
  std::uint32_t read_buffers_busy = 0;
};

// The UDP relay's state of one connection: where answers go.
struct UdpTransport {
  // Packet-filter back-end: the game's endpoint as the local UDP socket sees it.
  boost::asio::ip::udp::endpoint app_endpoint{boost::asio::ip::address_v4(), 0};
  // Flow-filter back-end: the driver's socket, its options and the answers' origin.
  std::shared_ptr<std::vector<std::uint8_t>> nf_options;
  std::uint64_t nf_endpoint_id = 0;
  std::array<std::uint8_t, 28> nf_remote_address{};
};

// The game's end of a flow; rewritten by the capture side when a detached UDP connection is
// reused for a new socket of the game.
struct SourceEndpoint {
  boost::asio::ip::address address;
  std::uint16_t port = 0;
};

// One original flow of a game (one TCP connection, or one UDP flow to one remote endpoint)
// relayed through one bridge pool. Made by the local server on the routing library's I/O thread
// and shared by everyone who reads it; it never closes its pool itself.
class Connection : public ConnectionMarks {
 public:
  using Clock = std::chrono::steady_clock;

  // `uses_multi_internet`: whether multi-internet was on when the flow began.
  Connection(const libvelquor::CreateConnectionArgs& args,
             std::shared_ptr<libvelquor::BridgePool> pool, App* app,
             std::shared_ptr<ProxyConnOwner> owner, bool is_ipv6, bool is_launcher,
             std::optional<std::uint64_t> report_lifetime, bool uses_multi_internet = false);
  ~Connection() override;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Copies the flow's endpoints; once, right after construction.
  void set_endpoints(const ConnectionInfo& info);
  // The game's end, read whole whichever thread rewrites it.
  SourceEndpoint source() const;
  std::uint16_t source_port() const { return source().port; }
  // The capture side's reuse of a detached connection for a new socket of the game.
  void set_source(const boost::asio::ip::address& address, std::uint16_t port);

  // ConnectionMarks.
  App* relayed_app() const override { return app; }
  std::shared_ptr<libvelquor::BridgePool> relaying_pool() const override { return bridge_pool; }
  boost::asio::ip::address remote_address() const override { return destination; }
  std::uint16_t remote_port() const override { return destination_port; }
  void take_over_source(const boost::asio::ip::address& address, std::uint16_t port) override {
    set_source(address, port);
  }

  void add_rtt_sample(std::int32_t rtt);
  std::optional<std::int32_t> locked_value() const;
  RttSummary rtt_summary() const;
  bool rtt_stats(std::int32_t& min, std::int32_t& max, std::int32_t& mean) const;

  // "country city" of the destination's IPv4 address, asked of the routing library on its I/O
  // thread; empty for IPv6 or any failure. GUI thread only, never the I/O thread.
  QString geolocation_text(ClientBase& client_base) const;

  // Live connections of the process.
  static std::uint64_t total();

  App* const app;
  const libvelquor::BridgePoolID id;
  const std::shared_ptr<libvelquor::BridgePool> bridge_pool;
  const QString uuid;
  const std::int32_t protocol;  // 2 TCP, 4 UDP
  const std::shared_ptr<ProxyConnOwner> owner;
  const Clock::time_point created_at = Clock::now();
  const bool is_ipv6;
  const bool is_launcher;
  // GUI thread: set while the connection is its game's top connection in the connections model.
  bool is_top = false;
  const std::optional<std::uint64_t> report_lifetime;
  // The final server chosen for the pool.
  const libvelquor::FinalServerID fs_id;
  // The community server the flow targets; 0 for the game itself.
  const std::uint32_t community_server_id;
  // 1 static final server, 2 automatic, 3 within a continent, 4 within a region.
  const std::int32_t fs_selection_mode;
  const bool uses_multi_internet;

  // GUI thread: the network interfaces of the pool's bridge sockets.
  boost::container::flat_set<std::uint32_t> interfaces;

  boost::asio::ip::address destination;
  boost::asio::ip::address destination_v4;
  std::uint16_t destination_port = 0;

  std::atomic<std::uint64_t> bytes_sent{0};
  std::atomic<std::uint64_t> bytes_received{0};
  RateWindow upstream_rate;
  RateWindow downstream_rate;

  // GUI thread.
  bool start_report_sent = false;
  std::optional<Clock::time_point> closed_at;

  // I/O thread.
  std::variant<TcpTransport, UdpTransport> transport;
  std::optional<HighRttDetector> high_rtt_detector;
  bool created_announced = false;
  bool close_initiated = false;

  TcpTransport& tcp() { return std::get<TcpTransport>(transport); }
  UdpTransport& udp() { return std::get<UdpTransport>(transport); }

 private:
  mutable std::mutex source_mutex_;
  SourceEndpoint source_;

  mutable std::mutex mutex_;
  std::optional<std::int32_t> last_rtt_;
  RttStats rtt_totals_;
  RttJitter jitter_;
};

// The IPv4 address inside an IPv4-mapped IPv6 address; any other address unchanged.
boost::asio::ip::address unmap_ipv4(const boost::asio::ip::address& address);

// The 16 bytes of a pool's global id as 36 lower-case hex characters, 8-4-4-4-12.
QString uuid_text(const std::array<std::uint8_t, 16>& bytes);
