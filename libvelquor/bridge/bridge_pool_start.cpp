// Start of a bridge pool: the connection-setup request with its encrypted credentials, the initial
// routes and their sockets, the first payload and the pool's timer.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>
#include <boost/endian/conversion.hpp>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_environment.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/bridge_server.h"
#include "libvelquor/network_map/community_server.h"
#include "libvelquor/network_map/final_server.h"
#include "libvelquor/network_map/interface_description.h"
#include "libvelquor/network_map/network_interface.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/wire/proxy_protocol.h"

namespace libvelquor {

namespace pp = proxy_protocol;

namespace {

constexpr std::size_t kCredentialsKeySize = 32;
constexpr std::string_view kSdrPingSignature = "sdping";

// A relay ping of the game: a fixed-size datagram with the signature near its start and zeros
// after its meaningful part. Returns the size to send.
std::size_t trim_sdr_ping(uint32_t pool_id, const uint8_t* data, std::size_t size) {
  const auto* begin = reinterpret_cast<const char*>(data);
  const std::string_view window(begin, BridgePool::kSdrPingSignatureWindow);
  if (window.find(kSdrPingSignature) == std::string_view::npos) {
    log_warning_fmt("[BridgePool #{}] Initial data is not a SDR ping because of signature",
                    pool_id);
    return size;
  }
  const bool zero_tail = std::all_of(data + BridgePool::kSdrPingTrimmedSize, data + size,
                                     [](uint8_t byte) { return byte == 0; });
  if (!zero_tail) {
    log_warning_fmt("[BridgePool #{}] Initial data is not a SDR ping because of tail", pool_id);
    return size;
  }
  log_debug_fmt("[BridgePool #{}] Initial data looks like SDR ping, truncate to {} bytes", pool_id,
                BridgePool::kSdrPingTrimmedSize);
  return BridgePool::kSdrPingTrimmedSize;
}

// AES-256-CBC over `size` bytes (a multiple of 16) in place. The key is the final server's alias:
// its first 32 bytes, zero-filled when shorter. False when the cipher refused.
bool encrypt_credentials_in_place(uint8_t* data, std::size_t size, std::string_view alias,
                                  const CredentialsIv& iv) {
  std::array<uint8_t, kCredentialsKeySize> key{};
  std::memcpy(key.data(), alias.data(), std::min(alias.size(), key.size()));
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  if (context == nullptr) return false;
  bool ok = EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) == 1 &&
            EVP_CIPHER_CTX_set_padding(context, 0) == 1;
  // The input is processed in chunks that fit the cipher's int lengths.
  std::size_t offset = 0;
  while (ok && offset < size) {
    const std::size_t chunk = std::min<std::size_t>(size - offset, 1u << 30);
    int written = 0;
    ok = EVP_EncryptUpdate(context, data + offset, &written, data + offset,
                           static_cast<int>(chunk)) == 1 &&
         static_cast<std::size_t>(written) == chunk;
    offset += chunk;
  }
  if (ok) {
    uint8_t tail[16];
    int written = 0;
    ok = EVP_EncryptFinal_ex(context, tail, &written) == 1 && written == 0;
  }
  EVP_CIPHER_CTX_free(context);
  OPENSSL_cleanse(key.data(), key.size());
  return ok;
}

}  // namespace

int BridgePool::start(const uint8_t* data, std::size_t size) {
  return start_pool(data, size).code();
}

Error BridgePool::start_pool(const uint8_t* data, std::size_t size) {
  const uint32_t pid = id.value();
  if (data == nullptr) size = 0;

  // 1. A relay ping of the game goes out without its zero tail.
  if (size == kSdrPingSize && is_original_conn_udp()) {
    size = trim_sdr_ping(pid, data, size);
  }

  // 2.
  const std::shared_ptr<BridgePoolEnvironment> env = environment.lock();
  if (!env) {
    return and_log_error("Reference to the API is undefined or expired", VELQUOR_E_NULL_POINTER);
  }

  // 3. The setup request every socket of the pool sends first. A field that does not fit stops
  // the request with the writer's failure.
  pp::PacketBufferWriter& request = connection_setup_request;
  request.clear();
  request.reserve(pp::kReserveConnectionSetupRequest);
  Error written =
      request.add_uint_field(pp::field_id::message_id, pp::message_code::connection_setup_request);
  if (!written) {
    written =
        request.add_bytes_field(pp::field_id::session_gid, session_gid.data(), session_gid.size());
  }
  uint8_t connection_flags = 0;
  if (desired_routes.tcp > 0) {
    connection_flags |= pp::kConnectionFlagTcpRoutes;
    flags |= kUsesTcpBridges;
  }
  if (desired_routes.udp > 0) connection_flags |= pp::kConnectionFlagUdpRoutes;
  if (is_original_conn_udp()) connection_flags |= pp::kConnectionFlagUdp;
  if (!written && connection_flags != 0) {
    written = request.add_u8_field(pp::field_id::connection_flags, connection_flags);
  }
  const std::string_view alias = fs ? std::string_view(fs->alias) : std::string_view();
  if (!written) written = request.add_string_field(pp::field_id::fs_alias, alias);
  if (destination.version == 4) {
    if (!written)
      written = request.add_uint_field(pp::field_id::destination_ipv4, destination.ipv4);
  } else if (destination.version == 6) {
    if (!written) {
      written = request.add_bytes_field(pp::field_id::destination_ipv6, destination.ipv6,
                                        sizeof(destination.ipv6));
    }
  } else {
    return and_log_error("Bad destination IP version", VELQUOR_E_BAD_IP_VERSION);
  }
  if (!written) written = request.add_uint_field(pp::field_id::destination_port, destination_port);
  if (written) return and_log_error("Cannot build connection setup request", std::move(written));

  // 4. Credentials, encrypted with the final server's alias as key.
  {
    pp::PacketBufferWriter credentials(pp::kReserveCredentialsBlock);
    const std::string& email = env->get_user_email();
    const std::string& hwid = env->get_user_hwid();
    if (email.empty() || hwid.empty()) {
      return and_log_error("Email or/and HardwareID is not specified", VELQUOR_E_NOT_ENOUGH_DATA);
    }
    const CredentialsIv iv = env->get_bridge_credentials_iv();
    Result<uint64_t> length =
        pp::write_credentials_block(credentials, email, hwid, env->get_user_asn());
    if (Error* error = std::get_if<Error>(&length)) {
      return and_log_error("Cannot write credentials", std::move(*error));
    }
    if (!encrypt_credentials_in_place(credentials.data(), credentials.size(), alias, iv)) {
      return and_log_error("Cannot encrypt credentials", VELQUOR_E_UNDERLYING_LIBRARY);
    }
    written =
        request.add_bytes_field(pp::field_id::credentials, credentials.data(), credentials.size());
    if (!written) {
      written = request.add_u64_field(pp::field_id::credentials_length, std::get<uint64_t>(length));
    }
    if (written) return and_log_error("Cannot add credentials", std::move(written));
  }

  // 5.
  std::variant<AppID, CommunityServerID> target;
  if (community_server) {
    target = community_server->id;
  } else {
    target = app ? app->id : AppID();
  }

  // 6.
  const std::shared_ptr<NetworkMap> network_map = env->get_nullable_network_map();
  if (!network_map) {
    return and_log_error("Reference to the network map is undefined or expired.",
                         VELQUOR_E_NULL_POINTER);
  }

  // 7-8.
  const bool logging = log_enabled();
  std::chrono::steady_clock::time_point search_started;
  if (logging) search_started = std::chrono::steady_clock::now();
  BestInitialRoutesMap routes;
  GetBestInitialRoutesFlags route_flags;
  route_flags.prefer_local_bridges = desired_routes.local != 0;
  route_flags.prefer_ipv6_routes = desired_routes.ipv6 != 0;
  const std::size_t wanted =
      static_cast<std::size_t>(desired_routes.tcp) + static_cast<std::size_t>(desired_routes.udp);
  if (const Error error = network_map->get_best_initial_routes(
          target, fs ? fs->id : FinalServerID(), Port(destination_port), route_flags, wanted,
          routes)) {
    log_error("Cannot get initial routes", error);
    return Error::from_code(VELQUOR_E_INITIAL_ROUTES_NOT_FOUND);
  }
  if (logging) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - search_started);
    log_debug_fmt("[BridgePool #{}] Time to compute initial routes: {} us.", pid, elapsed.count());
  }

  // 9. The interface list stays as it is until the sockets are opened.
  std::optional<BorrowCell::Immutable> interfaces_borrow(network_map->interfaces_cell.borrow());

  // 10.
  if (logging) {
    for (const std::shared_ptr<NetworkInterface>& network_interface : network_map->interfaces) {
      if (!network_interface) continue;
      log_debug_fmt("[BridgePool #{}] Initial routes via {}:", pid,
                    describe_network_interface(*network_interface));
      const auto found = routes.find(network_interface->id);
      if (found == routes.end()) continue;
      const BestInitialRoutes& list = found->second;
      for (std::size_t i = 0; i < list.count && i < list.routes.size(); ++i) {
        const BridgeServerID hops[2] = {list.routes[i].first_bridge, list.routes[i].second_bridge};
        for (std::size_t j = 0; j < 2; ++j) {
          if (hops[j].value() == 0) break;
          const std::shared_ptr<BridgeServer> bridge = network_map->find_bs(hops[j]);
          if (!bridge) continue;
          log_debug_fmt("[BridgePool #{}]   {}/{}: Bridge #{} ({})", pid, i + 1, j + 1, hops[j],
                        bridge->address_to_string());
        }
      }
    }
  }

  // 11. One slot per route; a second start stops here.
  std::size_t total = 0;
  for (const auto& entry : routes) {
    total += std::min(entry.second.count, entry.second.routes.size());
  }
  if (!sockets.size_once(total)) return Error::from_code(VELQUOR_E_ASSERTION_FAILED);

  // 12. Per interface, the first tcp routes go over TCP bridges, the rest over UDP ones.
  bool initiated = false;
  for (const std::shared_ptr<NetworkInterface>& network_interface : network_map->interfaces) {
    if (!network_interface) continue;
    const auto found = routes.find(network_interface->id);
    if (found == routes.end()) continue;
    const BestInitialRoutes& list = found->second;
    for (std::size_t k = 0; k < list.count && k < list.routes.size(); ++k) {
      const BridgeProtocol protocol =
          k < desired_routes.tcp ? BridgeProtocol::TCP : BridgeProtocol::UDP;
      const Error error = initiate_new_bridge_connection(*network_map, list.routes[k], protocol,
                                                         nullptr, network_interface);
      if (error) {
        log_error("Cannot initiate new bridge connection", error);
        continue;
      }
      initiated = true;
    }
  }
  interfaces_borrow.reset();

  // 13. The first payload waits in the sockets' queues until they have sent the setup request.
  if (size != 0) {
    log_debug_fmt("[BridgePool #{}] Initial upstream payload: {} bytes", pid, size);
    if (Error error = queue_payload(data, size)) {
      return and_log_error("Cannot send initial payload", std::move(error));
    }
  }

  // 14.
  if (!initiated) return Error::from_code(kNoBridgeSocket);

  // 15. The timer loop keeps the pool alive until it ends.
  std::shared_ptr<BridgePool> self = shared_from_this();
  std::string exception_prefix =
      fmt::format("[BridgePool #{}] Cannot process timer events due to exception: ", pid);
  boost::asio::co_spawn(
      *io_context, process_timer_events(),
      [self = std::move(self), prefix = std::move(exception_prefix)](std::exception_ptr failure) {
        if (!failure || !log_enabled()) return;
        try {
          std::rethrow_exception(failure);
        } catch (const std::exception& exception) {
          log_error_fmt("{}{}", prefix, exception.what());
        } catch (...) {
          log_error_fmt("{}{}", prefix, "unknown exception");
        }
      });

  // 16.
  return Error::success();
}

}  // namespace libvelquor
