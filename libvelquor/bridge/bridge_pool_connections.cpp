// Bridge sockets of a pool: opening one for a route, its connect completion with the setup
// request, and the pool's small accessors' neighbours.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <variant>

#include <boost/asio/buffer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/write.hpp>
#include <boost/endian/conversion.hpp>
#include <boost/numeric/conversion/cast.hpp>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/base/system_error_code.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_callbacks.h"
#include "libvelquor/bridge/bridge_pool_environment.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/platform/socket_wait.h"
#include "libvelquor/network_map/bridge_server.h"
#include "libvelquor/network_map/network_interface.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/platform/socket_qos.h"
#include "libvelquor/wire/packet_buffer_writer.h"
#include "libvelquor/wire/proxy_protocol.h"

namespace libvelquor {

namespace pp = proxy_protocol;

namespace {

namespace ip = boost::asio::ip;

// An all-zero array stands for "no IPv6 address"; one non-zero byte is enough, so ::1 counts as
// present.
bool has_ipv6(const std::array<uint8_t, 16>& bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](uint8_t byte) { return byte != 0; });
}

// The bytes are in network order, as Asio expects them. The scope ID matters for link-local
// addresses, which are ambiguous without their interface.
ip::address_v6 make_address_v6(const std::array<uint8_t, 16>& bytes, uint32_t scope_id) {
  ip::address_v6::bytes_type copy;
  std::copy(bytes.begin(), bytes.end(), copy.begin());
  return ip::address_v6(copy, scope_id);
}

// The interface's address of the chosen family, or the unspecified address when it has none.
ip::address local_address(const NetworkInterface* network_interface, bool ipv6) {
  // Without an interface the result is unspecified, which makes the caller skip the bind and
  // leaves the source address to the system.
  if (network_interface == nullptr) {
    return ipv6 ? ip::address(ip::address_v6()) : ip::address(ip::address_v4());
  }
  if (ipv6) {
    // A missing IPv6 address does not fall back to IPv4: the family is already chosen, so the
    // socket merely stays unbound.
    if (!has_ipv6(network_interface->ipv6)) return ip::address_v6();
    return make_address_v6(network_interface->ipv6, network_interface->ipv6_scope_id);
  }
  // The interface keeps its IPv4 address in network order, while Asio's integer constructor wants
  // host order: bytes 10, 0, 0, 1 must become 0x0A000001.
  return ip::address_v4(
      boost::endian::big_to_native(network_interface->ipv4));  // 0 stays unspecified
}

// Opens `socket` for `family` unless it is open already.
template <typename Socket, typename Protocol>
boost::system::error_code open_for(Socket& socket, const Protocol& family) {
  boost::system::error_code error;
  // Asio reports an error when an open socket is opened again, so an open one is left as it is and
  // the untouched error code means success.
  if (!socket.is_open()) socket.open(family, error);
  return error;
}

}  // namespace

// Success means only that a connect is under way; its outcome arrives in
// on_bridge_socket_connected(). The slot is looked up first but filled last, so a failure in
// between leaves it free.
Error BridgePool::initiate_new_bridge_connection(
    NetworkMap& network_map, const Route& route, BridgeProtocol protocol,
    const VELQUOR_IP_VERSION* ip_version,
    const std::shared_ptr<NetworkInterface>& network_interface) {
  const uint32_t pid = id.value();

  // 1.
  const std::optional<std::size_t> slot_index = sockets.first_free();
  if (!slot_index) {
    return Error::fixed(VELQUOR_E_NO_BUFFER_SPACE,
                        "Not enough space to allocate new bridge socket");
  }

  // 2. From here on, a failure drops the socket with this call.
  auto socket =
      std::make_shared<BridgePoolSocket>(io_context, id, protocol, route, network_interface);

  // 3.
  std::shared_ptr<BridgeServer> bridge = network_map.find_bs(route.first_bridge);
  // Returns ahead of the created callback, so the program does not hear of a socket whose bridge
  // is unknown.
  if (!bridge) return Error(VELQUOR_E_NOT_FOUND, "Bridge #{} not found", route.first_bridge);
  socket->set_bridge(bridge);

  // 4. The IP version: forced, by the route, or by the interface's pings to the bridge.
  std::optional<bool> use_ipv6;
  // A forced version other than 4 or 6 leaves the choice open, and the route and the pings decide
  // as if nothing had been forced.
  if (ip_version != nullptr) {
    if (*ip_version == VELQUOR_IP_VERSION_4) use_ipv6 = false;
    if (*ip_version == VELQUOR_IP_VERSION_6) use_ipv6 = true;
  }
  if (!use_ipv6) {
    // The route's flag is a preference: a bridge without an IPv6 address is reached over IPv4
    // instead of failing.
    if ((route.flags & Route::kIpv6) != 0) {
      use_ipv6 = bridge->has_ipv6();
    } else {
      const NetworkInterfaceID interface_id =
          network_interface ? network_interface->id : NetworkInterfaceID();
      const auto ping = network_map.get_ping_from_client_to_bridge(interface_id, bridge->id);
      if (std::holds_alternative<Error>(ping)) {
        log_warning_fmt(
            "[BridgePool #{}] Best ping to bridge #{} was not found, use IPv4 by default", pid,
            bridge->id);
        use_ipv6 = false;
      } else {
        const DualStackPing& pings = std::get<DualStackPing>(ping);
        if (pings.ipv4_valid && pings.ipv6_valid) {
          // IPv4 must be strictly faster to win. Pings of 29 and 30 choose IPv4; 30 and 30 choose
          // IPv6.
          use_ipv6 = !(static_cast<int32_t>(pings.ipv4) < static_cast<int32_t>(pings.ipv6));
        } else {
          // At most one ping is valid here. With neither valid this gives false, which is IPv4.
          use_ipv6 = pings.ipv6_valid;
        }
      }
    }
  }
  const bool ipv6 = *use_ipv6;
  socket->set_flag(ipv6 ? BridgePoolSocket::kIpv6 : BridgePoolSocket::kIpv4);

  // 5. The program learns of the socket before anything can fail on it.
  {
    BridgePoolSocketStartupInfo info;
    info.pool = shared_from_this();
    info.socket = socket;
    info.route = route;
    info.created_at = now();
    info.protocol = protocol == BridgeProtocol::TCP ? 2 : protocol == BridgeProtocol::UDP ? 4 : 0;
    info.ip_version = ipv6 ? 6 : 4;
    // The info is a local object, so its pointer is good only during the call; a callback that
    // needs it later must copy it. The steps below can still fail, so a reported socket may never
    // reach a slot.
    if (velquor_callback_connection_socket_created != nullptr) {
      velquor_callback_connection_socket_created(&info);
    }
  }

  // 6-7.
  const ip::address local = local_address(network_interface.get(), ipv6);
  // An unbound socket is not opened here either: async_connect() opens it with the family of the
  // remote endpoint.
  const bool bind_local = !local.is_unspecified();
  if (log_debug_enabled()) {
    const char* transport = socket->as_nullable_tcp()   ? "TCP"
                            : socket->as_nullable_udp() ? "UDP"
                                                        : "";
    log_debug_fmt("[BridgePool #{}] Connect bridge #{} via {}{}-socket {}{}{}...", pid, bridge->id,
                  transport, ipv6 ? 6 : 4, static_cast<const void*>(socket.get()),
                  bind_local ? " via " : "", bind_local ? local.to_string() : std::string());
  }

  // 8.
  if (bind_local) {
    boost::system::error_code error;
    if (auto* tcp = socket->as_nullable_tcp()) {
      // Binding needs an open socket, so it is opened here rather than left to the connect.
      if ((error = open_for(*tcp, ipv6 ? ip::tcp::v6() : ip::tcp::v4()))) {
        return Error(VELQUOR_E_SOCKET_CREATION, "Cannot open socket (TCP): {}", error.message());
      }
      // Port 0 lets the system pick a free local port; only the address is fixed. The bind error
      // of either transport is checked once, after the branches.
      tcp->bind(ip::tcp::endpoint(local, 0), error);
    } else if (auto* udp = socket->as_nullable_udp()) {
      if ((error = open_for(*udp, ipv6 ? ip::udp::v6() : ip::udp::v4()))) {
        return Error(VELQUOR_E_SOCKET_CREATION, "Cannot open socket (UDP): {}", error.message());
      }
      udp->bind(ip::udp::endpoint(local, 0), error);
    } else {
      return Error::fixed(VELQUOR_E_NOT_SOCKET, "Cannot bind empty underlying socket.");
    }
    if (error) return Error(library_code_of(error), "Cannot bind: {}", error.message());
  }

  // 9.
  ip::address remote;
  if (ipv6) {
    // Reached without an address when IPv6 was forced, for example; a forced version fails here
    // instead of switching family.
    if (!bridge->has_ipv6()) {
      return Error(VELQUOR_E_BAD_ADDRESS,
                   "IP-address of requested protocol of socket {} was not found",
                   static_cast<const void*>(socket.get()));
    }
    remote = make_address_v6(bridge->ipv6, 0);
  } else {
    if (!bridge->has_ipv4()) {
      return Error(VELQUOR_E_BAD_ADDRESS,
                   "IP-address of requested protocol of socket {} was not found",
                   static_cast<const void*>(socket.get()));
    }
    // The bridge's IPv4 value goes in unconverted, so it has to be in host byte order, unlike the
    // interface's.
    remote = ip::address_v4(bridge->ipv4);
  }

  // 10. The pool and the socket live until the connect completes.
  std::shared_ptr<BridgePool> self = shared_from_this();
  auto on_connected = [self, socket](const boost::system::error_code& error) {
    self->on_bridge_socket_connected(socket, error);
  };
  // Asio never runs the completion from inside async_connect(), and the pool stays on the I/O
  // thread, so the socket is in its slot before the handler can run.
  if (auto* tcp = socket->as_nullable_tcp()) {
    tcp->async_connect(ip::tcp::endpoint(remote, bridge->tcp_port.value()),
                       std::move(on_connected));
  } else if (auto* udp = socket->as_nullable_udp()) {
    // Only UDP needs the environment, for its port setting; a TCP connect starts without it.
    const std::shared_ptr<BridgePoolEnvironment> env = environment.lock();
    if (!env) {
      return Error::fixed(VELQUOR_E_NULL_POINTER, "Pointer to the API is undefined or expired.");
    }
    // The high port needs both the setting and a non-zero port of the bridge; with the setting on
    // and a high port of 0, the ordinary UDP port is used.
    const uint16_t port = env->high_udp_ports() && bridge->high_udp_port.value() != 0
                              ? bridge->high_udp_port.value()
                              : bridge->udp_port.value();
    // A UDP connect exchanges no packets: it fixes the peer so that later sends need no endpoint,
    // and its success does not show that the bridge answers.
    udp->async_connect(ip::udp::endpoint(remote, port), std::move(on_connected));
  } else {
    return Error::fixed(VELQUOR_E_NOT_SOCKET, "Cannot connect empty underlying socket.");
  }

  // 11.
  sockets.put(*slot_index, std::move(socket));
  return Error::success();
}

// Sends the setup request once the socket is connected; data has to wait for that send's
// completion. A closed pool ignores the outcome.
void BridgePool::on_bridge_socket_connected(const std::shared_ptr<BridgePoolSocket>& socket,
                                            const boost::system::error_code& error) {
  // 1.
  if (is_closed()) return;
  // 2. The timer turns the failed bit into a bridge failure.
  if (error) {
    log_error(socket, "Cannot connect", error);
    socket->set_flag(BridgePoolSocket::kFailed);
    return;
  }
  const uint32_t pid = id.value();
  // Exceptions must not escape into the I/O loop that runs this handler; the catch turns them into
  // a failed socket.
  try {
    // 3.
    log_debug_fmt(
        "[BridgePool #{}] Bridge #{} has been connected via socket {}", pid,
        socket->get_bridge() ? socket->get_bridge()->id : socket->get_route().first_bridge,
        static_cast<const void*>(socket.get()));

    // 4. TCP only: no delay, and the qualitative QoS when the setting asks for it.
    if (socket->get_protocol() == BridgeProtocol::TCP) {
      boost::system::error_code option_error;
      if (auto* tcp = socket->as_nullable_tcp(); tcp != nullptr && tcp->is_open()) {
        if (const boost::system::error_code watch_error = watch_for_reads_only(*tcp)) {
          log_error(socket, "Cannot watch the socket", watch_error);
          socket->set_flag(BridgePoolSocket::kFailed);
          return;
        }
        // Turns off Nagle's algorithm, so small packets are not held back to be merged with later
        // ones.
        tcp->set_option(boost::asio::ip::tcp::no_delay(true), option_error);
      } else {
        // A missing or closed TCP socket is given an error code so that it takes the same path as
        // a refused option.
        option_error = boost::asio::error::bad_descriptor;
      }
      if (option_error) {
        log_error(socket, "Cannot disable delay", option_error);
        return;
      }
      const std::shared_ptr<BridgePoolEnvironment> env = environment.lock();
      if (!env) {
        log_error("Pointer to the API is undefined or expired.",
                  Error::from_code(VELQUOR_E_NULL_POINTER));
        return;
      }
      if (env->qualitative_socket_qos()) {
        // Priority is optional: a failure is logged and the setup goes on.
        if (const int code = set_socket_qualitative_qos(socket->as_tcp().native_handle());
            code != 0) {
          printf_error_line("Cannot give the bridge socket its priority (error code %d)", code);
        }
      }
    }

    // 5. A two-bridge route tells the first bridge where to relay to.
    const uint8_t* request = connection_setup_request.data();
    std::size_t request_size = connection_setup_request.size();
    const Route& route = socket->get_route();
    if (route.second_bridge.value() != 0) {
      constexpr uint64_t kLimit = std::numeric_limits<uint32_t>::max();
      const uint64_t size = request_size;
      // The first test and the 64-bit sum keep the addition from wrapping, and the limit keeps the
      // capacity below within 32 bits. A 300-byte request gives a capacity of 324.
      if (size > kLimit || size + 16 + 8 > kLimit) {
        log_error("Bad dual-bridge request size", Error::from_code(VELQUOR_E_NUMERIC_OVERFLOW));
        return;
      }
      // numeric_cast throws for an ID that does not fit in 32 bits, which ends in the catch below
      // instead of a truncated ID on the wire.
      const auto path =
          pp::encode_relay_path(boost::numeric_cast<uint32_t>(route.first_bridge.value()),
                                boost::numeric_cast<uint32_t>(route.second_bridge.value()));
      const std::size_t capacity = request_size + 16 + 8;
      // The copy belongs to the socket, not to this call, because the asynchronous send still
      // reads it after this method returns.
      Buffer& copy = socket->route_setup_request();
      copy.clear();
      copy.reserve(capacity);
      copy.append(request, request_size);
      // The writer works directly in the copy's memory up to its capacity. Setting its size to the
      // request's length makes the new field follow the request instead of overwriting it.
      auto writer = pp::PacketBufferWriter::borrow(copy.data(), copy.capacity());
      writer.resize(request_size);
      if (const Error error =
              writer.add_bytes_field(pp::field_id::relay_path, path.data(), path.size())) {
        log_error(socket, "Cannot add relay path", error);
        socket->set_flag(BridgePoolSocket::kFailed);
        return;
      }
      // The field went in through the borrowed memory, so the buffer's own size must catch up
      // before it is used as the length to send.
      copy.resize(writer.size());
      request = copy.data();
      request_size = copy.size();
    }

    // 6. The completion readies the socket for data.
    std::shared_ptr<BridgePool> self = shared_from_this();
    auto on_sent = [self, socket](const boost::system::error_code& sent_error,
                                  std::size_t transferred) {
      self->on_connection_setup_request_sent(socket, sent_error, transferred);
    };
    // This wraps the bytes without copying them. They stay valid because the handler holds both
    // the pool and the socket, whichever owns the request.
    const auto buffer = boost::asio::buffer(request, request_size);
    if (auto* tcp = socket->as_nullable_tcp()) {
      // A TCP send may take only part of the bytes, so async_write() repeats it until all are out;
      // over UDP the request is one datagram.
      boost::asio::async_write(*tcp, buffer, std::move(on_sent));
    } else if (auto* udp = socket->as_nullable_udp()) {
      udp->async_send(buffer, std::move(on_sent));
    }
  } catch (const std::exception& exception) {
    // 7.
    log_error(socket, "Cannot handle event libvelquor::BridgePool::on_bridge_socket_connected",
              exception);
    // After a throw there may be no pending operation to report on this socket, so the flag is
    // what lets the timer find it.
    socket->set_flag(BridgePoolSocket::kFailed);
  }
}

}  // namespace libvelquor
