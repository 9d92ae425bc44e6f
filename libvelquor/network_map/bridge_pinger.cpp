#include "libvelquor/network_map/bridge_pinger.h"

#include <algorithm>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <limits>
#include <string>
#include <utility>
#include <variant>

#include "libvelquor/base/buffer.h"
#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/base/system_error_code.h"
#include "libvelquor/network_map/icmp_pinger.h"
#include "libvelquor/network_map/local_endpoint_cache.h"
#include "libvelquor/network_map/network_map_owner.h"
#include "libvelquor/network_map/ping_protocols.h"
#include "libvelquor/wire/packet_buffer.h"
#include "libvelquor/wire/packet_buffer_writer.h"

namespace libvelquor {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using udp = asio::ip::udp;

namespace {

constexpr int kFieldMessageType = 1;
constexpr int kFieldPacketNumber = 30;
constexpr uint32_t kMessagePing = 1;
constexpr uint32_t kMessagePong = 2;
constexpr std::size_t kBufferSize = 24;
constexpr std::array<uint8_t, 8> kTcpPing = {0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01};
constexpr std::array<uint8_t, 8> kTcpPong = {0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x02};
constexpr const char* kNoCacheNoInterface = "Neither cache entry nor network interface specified.";

std::atomic<uint32_t> g_packet_number{0};

asio::ip::address address_of(const VELQUOR_HOST_ADDRESS& target) {
  if (target.version == 4) return asio::ip::address_v4(target.ipv4);
  asio::ip::address_v6::bytes_type bytes;
  std::memcpy(bytes.data(), target.ipv6, 16);
  return asio::ip::address_v6(bytes);
}

// The interface's address of `ip_version`, or an unspecified address when it has none.
asio::ip::address interface_address(const NetworkInterface* network_interface, uint8_t ip_version) {
  if (ip_version == 4) {
    if (network_interface == nullptr || network_interface->ipv4 == 0) return asio::ip::address_v4();
    asio::ip::address_v4::bytes_type bytes;
    std::memcpy(bytes.data(), &network_interface->ipv4, 4);  // network byte order
    return asio::ip::address_v4(bytes);
  }
  if (network_interface == nullptr) return asio::ip::address_v6();
  return asio::ip::address_v6(network_interface->ipv6, network_interface->ipv6_scope_id);
}

// A field value read as a little-endian number from its first four bytes at most.
uint32_t read_uint(BufferView value) {
  uint32_t result = 0;
  const std::size_t count = std::min<std::size_t>(value.size(), 4);
  for (std::size_t i = 0; i < count; ++i) result |= static_cast<uint32_t>(value[i]) << (8 * i);
  return result;
}

}  // namespace

uint32_t next_bridge_ping_packet_number() {
  uint32_t number = g_packet_number.fetch_add(1) + 1;
  while (number == 0) number = g_packet_number.fetch_add(1) + 1;
  return number;
}

// One TCP or UDP exchange of a bridge pinger: one socket, one time-out for all its requests.
class BridgePingerConnection : public std::enable_shared_from_this<BridgePingerConnection> {
 public:
  BridgePingerConnection(std::shared_ptr<NetworkMapOwner> owner,
                         std::shared_ptr<BridgePinger> pinger, int protocol, uint8_t ip_version,
                         std::shared_ptr<BridgePinger::UserData> user_data)
      : m_api(std::move(owner)),
        m_pinger(std::move(pinger)),
        m_user_data(std::move(user_data)),
        m_io_context(m_api->get_io_context()),
        m_timer(*m_io_context),
        m_protocol(protocol),
        m_ip_version(ip_version) {
    if (log_enabled() && m_pinger && m_pinger->m_bridge) {
      log_debug_fmt(
          "[BridgePinger] Ping bridge #{} using {} via {}", m_pinger->m_bridge->id,
          BridgePinger::protocol_text(m_protocol, m_ip_version),
          interface_address(m_pinger->m_network_interface.get(), m_ip_version).to_string());
    }
  }

  ~BridgePingerConnection() {
    close_socket();
    cancel_timer();
  }

  void arm_timer() {
    m_timer.expires_after(std::chrono::seconds(m_pinger->m_attempts));
    m_timer_armed = true;
    ++m_pinger->m_pending;
    m_timer.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
      self->on_timer(error);
    });
  }

  Error send_request(const BorrowedStopFlag& stop_flag);

  void on_connected(const boost::system::error_code& error, const BorrowedStopFlag& stop_flag);
  void on_sent(const boost::system::error_code& error, const BorrowedStopFlag& stop_flag);
  void on_received(const boost::system::error_code& error, std::size_t size,
                   const BorrowedStopFlag& stop_flag);
  void on_timer(const boost::system::error_code& error);

  void deliver_result(Ping round_trip_ms);
  void report_failure();
  void close_socket();
  void cancel_timer();

  Error bind_udp_socket(LocalEndpointCache& cache, const NetworkInterface* network_interface,
                        udp::socket& socket, bool& from_cache);
  Error save_local_endpoint(NetworkInterfaceID interface_id, udp::socket& socket,
                            LocalEndpointCache& cache);

  std::shared_ptr<NetworkMapOwner> m_api;
  std::shared_ptr<BridgePinger> m_pinger;
  std::shared_ptr<BridgePinger::UserData> m_user_data;
  std::shared_ptr<asio::io_context> m_io_context;
  std::variant<std::monostate, tcp::socket, udp::socket> m_socket;
  asio::steady_timer m_timer;
  bool m_timer_armed = false;
  bool m_finished = false;
  int m_protocol;
  uint8_t m_ip_version;
  std::array<uint8_t, kBufferSize> m_buffer = {};
  // Catches the byte of a datagram that does not fit into m_buffer.
  uint8_t m_overflow = 0;
  std::chrono::steady_clock::time_point m_sent_at;
  uint32_t m_sequence = 1;
  uint32_t m_expected_number = 0;

 private:
  // Runs a completion's own steps; an exception cancels the time-out, and the final check of
  // the pinger runs in every case.
  template <typename Steps>
  void complete(Steps&& steps) {
    try {
      steps();
    } catch (const std::exception& exception) {
      log_error_fmt("[BridgePinger] Ping to bridge #{} failed: {}", bridge_id(), exception.what());
      cancel_timer();
    }
    if (m_pinger) m_pinger->finish_if_idle();
  }

  BridgeServerID bridge_id() const {
    return m_pinger && m_pinger->m_bridge ? m_pinger->m_bridge->id : BridgeServerID();
  }
};

Error BridgePingerConnection::send_request(const BorrowedStopFlag& stop_flag) {
  std::shared_ptr<BridgePingerConnection> self = weak_from_this().lock();
  if (!self)
    return Error::fixed(VELQUOR_E_NULL_POINTER,
                        "Pinger connection is not constructed as a shared object");
  if (stop_flag.is_stop_requested()) {
    cancel_timer();
    return Error::fixed(VELQUOR_E_OPERATION_ABORTED, "Stopped.");
  }
  std::size_t size = kTcpPing.size();
  if (std::holds_alternative<udp::socket>(m_socket)) {
    const uint32_t number = next_bridge_ping_packet_number();
    Buffer buffer = Buffer::borrow(m_buffer.data(), 0, m_buffer.size());
    if (const Error error =
            proxy_protocol::PacketWriter(buffer).add_uint_field(kFieldMessageType, kMessagePing)) {
      cancel_timer();
      return Error::fixed(error.code(), "Cannot add message ID");
    }
    if (const Error error =
            proxy_protocol::PacketWriter(buffer).add_uint_field(kFieldPacketNumber, number)) {
      cancel_timer();
      return Error::fixed(error.code(), "Cannot add packet number");
    }
    m_expected_number = number;
    size = buffer.size();
  } else {
    m_expected_number = 0;
  }

  if (auto* socket = std::get_if<udp::socket>(&m_socket)) {
    socket->async_send(asio::buffer(m_buffer.data(), size),
                       [self, stop_flag](const boost::system::error_code& error, std::size_t) {
                         self->on_sent(error, stop_flag);
                       });
  } else if (auto* socket = std::get_if<tcp::socket>(&m_socket)) {
    asio::async_write(*socket, asio::buffer(kTcpPing),
                      [self, stop_flag](const boost::system::error_code& error, std::size_t) {
                        self->on_sent(error, stop_flag);
                      });
  } else {
    cancel_timer();
    return Error::fixed(VELQUOR_E_BAD_PROTOCOL, "Protocol is not supported");
  }
  ++m_pinger->m_pending;
  return Error::success();
}

void BridgePingerConnection::on_connected(const boost::system::error_code& error,
                                          const BorrowedStopFlag& stop_flag) {
  --m_pinger->m_pending;
  complete([&] {
    if (error) {
      report_failure();
      cancel_timer();
      return;
    }
    auto& socket = std::get<tcp::socket>(m_socket);
    boost::system::error_code linger_error;
    // Closing then resets the connection instead of leaving it in TIME_WAIT.
    socket.set_option(asio::socket_base::linger(true, 0), linger_error);
    if (linger_error) log_error_line("Cannot set linger: " + linger_error.message());
    if (Error sent = send_request(stop_flag); sent && !sent.view().empty()) cancel_timer();
  });
}

void BridgePingerConnection::on_sent(const boost::system::error_code& error,
                                     const BorrowedStopFlag& stop_flag) {
  --m_pinger->m_pending;
  complete([&] {
    if (error) {
      report_failure();
      cancel_timer();
      return;
    }
    m_sent_at = std::chrono::steady_clock::now();
    auto self = shared_from_this();
    auto handler = [self, stop_flag](const boost::system::error_code& error, std::size_t size) {
      self->on_received(error, size, stop_flag);
    };
    if (auto* socket = std::get_if<udp::socket>(&m_socket)) {
      const std::array<asio::mutable_buffer, 2> buffers = {asio::buffer(m_buffer),
                                                           asio::buffer(&m_overflow, 1)};
      socket->async_receive(buffers, std::move(handler));
    } else {
      std::get<tcp::socket>(m_socket).async_read_some(asio::buffer(m_buffer), std::move(handler));
    }
    ++m_pinger->m_pending;
  });
}

void BridgePingerConnection::on_received(const boost::system::error_code& error, std::size_t size,
                                         const BorrowedStopFlag& stop_flag) {
  --m_pinger->m_pending;
  complete([&] {
    // A datagram longer than the buffer is an error, as a truncated receive would be.
    const boost::system::error_code failure =
        !error && size > m_buffer.size() ? asio::error::message_size : error;
    if (failure) {
      report_failure();
      cancel_timer();
      return;
    }
    bool accepted = false;
    const BridgeServerID bridge = bridge_id();
    const char* protocol = BridgePinger::protocol_text(m_protocol, m_ip_version);
    if (m_expected_number != 0) {
      const BufferView reply(m_buffer.data(), size);
      const BufferView type = proxy_protocol::find_packet_field(reply, kFieldMessageType);
      if (!is_present(type) || type.empty() || read_uint(type) != kMessagePong) {
        printf_warning_line(
            ".. [Packet %u/%hhu] Response from bridge #%d using %s is not a pong with optional "
            "number",
            m_sequence, m_pinger->m_attempts, bridge.value(), protocol);
      } else {
        const BufferView number = proxy_protocol::find_packet_field(reply, kFieldPacketNumber);
        if (!is_present(number)) {
          log_warning_line(
              "[BridgePinger] Response does not contain a number (out-of-dated server?)");
        } else if (read_uint(number) != m_expected_number) {
          printf_warning_line(
              ".. [Packet %u/%hhu] ID of response from bridge #%d using %s does not correspond to "
              "ID of request (%u != %u)",
              m_sequence, m_pinger->m_attempts, bridge.value(), protocol, read_uint(number),
              m_expected_number);
        } else {
          accepted = true;
        }
      }
    } else {
      accepted =
          size == kTcpPong.size() && std::equal(kTcpPong.begin(), kTcpPong.end(), m_buffer.begin());
    }
    if (accepted) {
      const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now() - m_sent_at)
                               .count();
      deliver_result(static_cast<Ping>(
          std::clamp<int64_t>(elapsed, std::numeric_limits<Ping>::min(), kMaxPing)));
    }
    if (m_sequence < m_pinger->m_attempts) {
      ++m_sequence;
      if (Error sent = send_request(stop_flag); sent && !sent.view().empty()) cancel_timer();
    } else {
      report_failure();
      cancel_timer();
    }
  });
}

void BridgePingerConnection::on_timer(const boost::system::error_code& error) {
  --m_pinger->m_pending;
  // A wait that had already expired when it was cancelled also counts as cancelled.
  const bool expired = !error && m_timer_armed;
  m_timer_armed = false;
  complete([&] {
    if (!expired) return;
    close_socket();
    report_failure();
  });
}

void BridgePingerConnection::deliver_result(Ping round_trip_ms) {
  if (!m_pinger) {
    log_error_line("Assertion failed: No pinger");
    return;
  }
  if (m_pinger->m_pending == 0) close_socket();
  m_finished = true;
  m_pinger->call_result_handlers(m_protocol, m_ip_version, round_trip_ms);
}

void BridgePingerConnection::report_failure() {
  if (m_finished) return;
  if (log_enabled() && m_pinger && m_pinger->m_bridge) {
    log_debug_fmt("[BridgePinger] Ping to bridge #{} using {} timed out", m_pinger->m_bridge->id,
                  BridgePinger::protocol_text(m_protocol, m_ip_version));
  }
  deliver_result(kNoAnswerPing);
}

void BridgePingerConnection::close_socket() {
  boost::system::error_code ignored;
  if (auto* socket = std::get_if<tcp::socket>(&m_socket)) socket->close(ignored);
  if (auto* socket = std::get_if<udp::socket>(&m_socket)) socket->close(ignored);
  m_socket = std::monostate();
}

void BridgePingerConnection::cancel_timer() {
  if (!m_timer_armed) return;
  m_timer.cancel();
  m_timer_armed = false;
}

Error BridgePingerConnection::bind_udp_socket(LocalEndpointCache& cache,
                                              const NetworkInterface* network_interface,
                                              udp::socket& socket, bool& from_cache) {
  from_cache = false;
  if (!m_pinger || !m_pinger->m_bridge) return Error::from_code(VELQUOR_E_ASSERTION_FAILED);
  const BridgeServerID bridge = m_pinger->m_bridge->id;
  const NetworkInterfaceID interface_id =
      network_interface != nullptr ? network_interface->id : NetworkInterfaceID();

  udp::endpoint endpoint;
  const CachedLocalEndpoints* cached = nullptr;
  if (const auto by_interface = cache.find(interface_id); by_interface != cache.end()) {
    if (const auto entry = by_interface->second.find(bridge); entry != by_interface->second.end()) {
      cached = &entry->second;
    }
  }
  if (cached != nullptr) {
    if (m_ip_version == 4) {
      if (cached->ipv4_port == 0) return Error::from_code(VELQUOR_E_NOT_FOUND);
      endpoint = udp::endpoint(asio::ip::address_v4(cached->ipv4_address), cached->ipv4_port);
    } else if (m_ip_version == 6) {
      if (cached->ipv6_port == 0) return Error::from_code(VELQUOR_E_NOT_FOUND);
      endpoint = udp::endpoint(asio::ip::address_v6(cached->ipv6_address, cached->ipv6_scope_id),
                               cached->ipv6_port);
    } else {
      return Error::from_code(VELQUOR_E_BAD_IP_VERSION);
    }
    from_cache = true;
  } else {
    if (m_ip_version != 4 && m_ip_version != 6) return Error::from_code(VELQUOR_E_BAD_IP_VERSION);
    const asio::ip::address address = interface_address(network_interface, m_ip_version);
    if (address.is_unspecified()) return Error::fixed(VELQUOR_E_NOT_FOUND, kNoCacheNoInterface);
    endpoint = udp::endpoint(address, 0);
  }

  boost::system::error_code error;
  if (!socket.is_open()) {
    socket.open(endpoint.protocol(), error);
    if (error)
      return Error(VELQUOR_E_SOCKET_CREATION, "Cannot open UDP socket: {}", error.message());
  }
  socket.bind(endpoint, error);
  if (error) {
    if (log_enabled()) {
      if (error == asio::error::address_in_use) {
        log_debug_fmt(
            "[BridgePinger] UDP socket for bridge #{} was not bound to [{}]:{} because endpoint "
            "already in use",
            bridge, endpoint.address().to_string(), endpoint.port());
      } else {
        log_error_fmt("[BridgePinger] Cannot bind UDP socket for bridge #{} to [{}]:{}: {}", bridge,
                      endpoint.address().to_string(), endpoint.port(), error.message());
      }
    }
    return Error(library_code_of(error), "Cannot bind socket: {}", error.message());
  }
  if (log_enabled()) {
    boost::system::error_code ignored;
    const udp::endpoint bound = socket.local_endpoint(ignored);
    log_debug_fmt("[BridgePinger] Bound to {} local endpoint: bridge #{} -> local [{}]:{}",
                  from_cache ? "cached" : "new", bridge, bound.address().to_string(), bound.port());
  }
  return Error::success();
}

Error BridgePingerConnection::save_local_endpoint(NetworkInterfaceID interface_id,
                                                  udp::socket& socket, LocalEndpointCache& cache) {
  if (!m_pinger || !m_pinger->m_bridge) return Error::from_code(VELQUOR_E_ASSERTION_FAILED);
  const BridgeServerID bridge = m_pinger->m_bridge->id;
  boost::system::error_code error;
  const udp::endpoint local = socket.local_endpoint(error);
  if (error)
    return Error(library_code_of(error), "Cannot get socket local endpoint: {}", error.message());

  CachedLocalEndpoints& entry = cache[interface_id][bridge];
  const asio::ip::address address = local.address();
  if (address.is_v4()) {
    entry.ipv4_port = local.port();
    entry.ipv4_address = address.to_v4().to_uint();
  } else {
    entry.ipv6_port = local.port();
    entry.ipv6_address = address.to_v6().to_bytes();
    entry.ipv6_scope_id = address.to_v6().scope_id();
  }
  if (log_enabled()) {
    log_debug_fmt("[BridgePinger] Added to local endpoint cache: bridge #{} -> local [{}]:{}",
                  bridge, address.to_string(), local.port());
  }
  return Error::success();
}

BridgePinger::BridgePinger(std::shared_ptr<const BridgeServer> bridge,
                           std::shared_ptr<NetworkInterface> network_interface)
    : m_bridge(std::move(bridge)), m_network_interface(std::move(network_interface)) {}

BridgePinger::~BridgePinger() = default;

void BridgePinger::mark_reachable(BridgePinger& pinger, int, uint8_t, Ping round_trip_ms) {
  if (round_trip_ms < kNoAnswerPing) pinger.m_reachable = true;
}

const char* BridgePinger::protocol_text(int protocol, uint8_t ip_version) {
  if (ip_version == 4) {
    switch (protocol) {
      case kProtocolIcmp:
        return "ICMP4";
      case kProtocolTcp:
        return "TCP4";
      case kProtocolUdp:
        return "UDP4";
    }
  } else if (ip_version == 6) {
    switch (protocol) {
      case kProtocolIcmp:
        return "ICMP6";
      case kProtocolTcp:
        return "TCP6";
      case kProtocolUdp:
        return "UDP6";
    }
  }
  return "";
}

void BridgePinger::call_result_handlers(int protocol, uint8_t ip_version, Ping round_trip_ms) {
  for (ResultHandler handler : m_result_handlers) {
    if (handler != nullptr) handler(*this, protocol, ip_version, round_trip_ms);
  }
}

void BridgePinger::finish_if_idle() {
  if (m_pending == 0 && m_on_finished) m_on_finished(*this);
}

Error BridgePinger::start(const std::shared_ptr<NetworkMapOwner>& owner,
                          const BorrowedStopFlag& stop_flag) {
  if (!m_bridge) return Error::fixed(VELQUOR_E_NULL_POINTER, "Bridge is undefined");
  if (!owner)
    return Error::fixed(VELQUOR_E_NULL_POINTER, "Pointer to the API is undefined or expired");
  const LowerPingProtocols::Code lower = LowerPingProtocols::effective();
  const UpperPingProtocols::Code upper = UpperPingProtocols::effective().code;

  VELQUOR_HOST_ADDRESS targets[2] = {};
  std::size_t target_count = 0;
  if ((lower == LowerPingProtocols::ipv4_only || lower == LowerPingProtocols::ipv4_and_ipv6) &&
      m_bridge->ipv4 != 0) {
    VELQUOR_HOST_ADDRESS& target = targets[target_count++];
    target.version = 4;
    target.ipv4 = m_bridge->ipv4;
  }
  if (lower == LowerPingProtocols::ipv4_and_ipv6 && m_bridge->has_ipv6()) {
    VELQUOR_HOST_ADDRESS& target = targets[target_count++];
    target.version = 6;
    std::memcpy(target.ipv6, m_bridge->ipv6.data(), 16);
  }
  if (target_count == 0) return Error::fixed(VELQUOR_E_BAD_ADDRESS, "Bridge has no an IP address");

  std::size_t started = 0;
  if (upper == UpperPingProtocols::icmp) {
    for (std::size_t i = 0; i < target_count; ++i) {
      const Error error = ping_using_icmp(owner, targets[i]);
      if (!error) {
        ++started;
      } else if (targets[i].version == 4) {
        printf_error_line("Cannot start ICMP/IPv4 pinger: %s", error.c_str());
      } else if (error.code() != VELQUOR_E_NETWORK_UNREACHABLE) {
        printf_error_line("Cannot start ICMP/IPv6 pinger: %s", error.c_str());
      }
    }
  }
  if (upper == UpperPingProtocols::tcp || upper == UpperPingProtocols::tcp_and_udp) {
    for (std::size_t i = 0; i < target_count; ++i) {
      const Error error = ping_using_tcp(owner, targets[i], stop_flag);
      if (!error) {
        ++started;
      } else if (targets[i].version == 4) {
        printf_error_line("Cannot start TCP/IPv4 pinger: %s", error.c_str());
      }
    }
  }
  if (upper == UpperPingProtocols::udp || upper == UpperPingProtocols::tcp_and_udp) {
    for (std::size_t i = 0; i < target_count; ++i) {
      const Error error = ping_using_udp(owner, targets[i], stop_flag);
      if (!error) {
        ++started;
      } else if (targets[i].version == 4) {
        printf_error_line("Cannot start UDP/IPv4 pinger: %s", error.c_str());
      } else if (error.code() != VELQUOR_E_NETWORK_UNREACHABLE) {
        printf_error_line("Cannot start UDP/IPv6 pinger: %s", error.c_str());
      }
    }
  }
  if (started == 0) return Error::fixed(VELQUOR_E_NOT_STARTED, "No one sub-pinger started");
  return Error::success();
}

Error BridgePinger::ping_using_icmp(const std::shared_ptr<NetworkMapOwner>& owner,
                                    const VELQUOR_HOST_ADDRESS& target) {
  auto icmp = std::make_shared<IcmpPinger>(*owner->get_io_context());
  std::shared_ptr<BridgePinger> self = shared_from_this();
  const uint8_t ip_version = target.version == 4 ? 4 : 6;
  Error error = icmp->send_echo(
      icmp, m_network_interface, target, [self, ip_version](const Error&, Ping round_trip_ms) {
        --self->m_pending;
        self->call_result_handlers(kProtocolIcmp, ip_version, round_trip_ms);
        self->finish_if_idle();
      });
  if (!error) ++m_pending;
  return error;
}

Error BridgePinger::ping_using_tcp(const std::shared_ptr<NetworkMapOwner>& owner,
                                   const VELQUOR_HOST_ADDRESS& target,
                                   const BorrowedStopFlag& stop_flag) {
  std::shared_ptr<BridgePinger> self = shared_from_this();
  auto connection = std::make_shared<BridgePingerConnection>(owner, self, kProtocolTcp,
                                                             target.version, m_user_data);
  connection->arm_timer();
  tcp::socket& socket = connection->m_socket.emplace<tcp::socket>(*owner->get_io_context());

  const asio::ip::address local = interface_address(m_network_interface.get(), target.version);
  boost::system::error_code error;
  if (!local.is_unspecified()) {
    socket.open(target.version == 4 ? tcp::v4() : tcp::v6(), error);
    if (error) {
      connection->cancel_timer();
      if (target.version == 4)
        return Error(VELQUOR_E_SOCKET_CREATION, "Cannot open TCP/IPv4 socket: {}", error.message());
      return Error(VELQUOR_E_SOCKET_CREATION, "Cannot open TCP/IPv6 socket: {}", error.message());
    }
    socket.bind(tcp::endpoint(local, 0), error);
    if (error) {
      connection->cancel_timer();
      return Error(library_code_of(error), "Cannot bind TCP socket to {}: {}", local.to_string(),
                   error.message());
    }
  }
  const tcp::endpoint remote(address_of(target), m_bridge->tcp_port.value());
  socket.async_connect(remote, [connection, stop_flag](const boost::system::error_code& error) {
    connection->on_connected(error, stop_flag);
  });
  ++m_pending;
  return Error::success();
}

Error BridgePinger::ping_using_udp(const std::shared_ptr<NetworkMapOwner>& owner,
                                   const VELQUOR_HOST_ADDRESS& target,
                                   const BorrowedStopFlag& stop_flag) {
  std::shared_ptr<BridgePinger> self = shared_from_this();
  auto connection = std::make_shared<BridgePingerConnection>(owner, self, kProtocolUdp,
                                                             target.version, m_user_data);
  connection->arm_timer();
  const Port port = owner->get_settings().high_udp_ports() && m_bridge->high_udp_port.value() != 0
                        ? m_bridge->high_udp_port
                        : m_bridge->udp_port;
  udp::socket& socket = connection->m_socket.emplace<udp::socket>(*owner->get_io_context());

  GuardedLocalEndpointCache& endpoints = owner->get_local_endpoints();
  BorrowCell::Mutable borrow = endpoints.cell.borrow_mut();
  LocalEndpointCache& cache = endpoints.entries;
  bool from_cache = false;
  if (Error bound =
          connection->bind_udp_socket(cache, m_network_interface.get(), socket, from_cache);
      bound && bound.view() != kNoCacheNoInterface) {
    log_warning_fmt("[BridgePinger] Cannot bind socket to endpoint from cache or to interface: {}",
                    bound.view());
  }

  const udp::endpoint remote(address_of(target), port.value());
  boost::system::error_code error;
  if (!socket.is_open()) socket.open(remote.protocol(), error);
  if (!error) socket.connect(remote, error);
  if (error) {
    borrow.release();
    connection->cancel_timer();
    if (error == asio::error::network_unreachable)
      return Error::fixed(VELQUOR_E_NETWORK_UNREACHABLE, "Network unreachable");
    return Error(library_code_of(error), "Cannot connect UDP-socket: {}", error.message());
  }
  if (!from_cache) {
    const NetworkInterfaceID interface_id =
        m_network_interface ? m_network_interface->id : NetworkInterfaceID();
    if (Error saved = connection->save_local_endpoint(interface_id, socket, cache)) {
      log_warning_fmt("[BridgePinger] Cannot save used local endpoint to the cache: {}",
                      saved.view());
    }
  }
  Error sent = connection->send_request(stop_flag);
  borrow.release();
  if (sent) {
    connection->cancel_timer();
    return sent;
  }
  return Error::success();
}

}  // namespace libvelquor
