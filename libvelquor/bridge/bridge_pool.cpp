#include "libvelquor/bridge/bridge_pool.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include <fmt/format.h>
#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/base/system_error_code.h"
#include "libvelquor/bridge/bridge_pool_callbacks.h"
#include "libvelquor/bridge/bridge_pool_environment.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/bridge/bridge_pool_timer.h"
#include "libvelquor/bridge/process_information.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/community_server.h"
#include "libvelquor/network_map/final_server.h"
#include "libvelquor/wire/proxy_protocol.h"

namespace libvelquor {

namespace pp = proxy_protocol;

std::atomic<uint64_t> BridgePool::live_pool_count{0};

namespace {

std::array<uint8_t, 16> make_session_gid() {
  // Seeded once per thread from the operating system's random source.
  thread_local std::mt19937_64 generator{[] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }()};
  std::array<uint8_t, 16> gid{};
  for (std::size_t i = 0; i < gid.size(); i += 8) {
    const uint64_t value = generator();
    for (std::size_t j = 0; j < 8; ++j) gid[i + j] = static_cast<uint8_t>(value >> (8 * j));
  }
  gid[6] = static_cast<uint8_t>(0x40 | (gid[6] & 0x0F));
  gid[8] = static_cast<uint8_t>(0x80 | (gid[8] & 0x3F));
  return gid;
}

std::string uuid_text(const std::array<uint8_t, 16>& gid) {
  std::string text;
  for (std::size_t i = 0; i < gid.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += fmt::format("{:02x}", gid[i]);
  }
  return text;
}

const char* rejection_reason(int32_t status) {
  // A refusal never carries the "closed" or "accepted" statuses; the rest read as in the protocol.
  if (status == 0 || status == 2) return "<unknown>";
  return pp::connection_setup_status_text(status);
}

}  // namespace

Result<std::string> host_address_to_string(const VELQUOR_HOST_ADDRESS& address) {
  switch (address.version) {
    case 0:
      return std::string("0.0.0.0");
    case 4:
      return boost::asio::ip::address_v4(address.ipv4).to_string();
    case 6: {
      boost::asio::ip::address_v6::bytes_type bytes;
      std::copy(std::begin(address.ipv6), std::end(address.ipv6), bytes.begin());
      return boost::asio::ip::address_v6(bytes).to_string();
    }
    default:
      return Error::fixed(VELQUOR_E_BAD_IP_VERSION, "Bad IP-address version");
  }
}

Error BridgePool::check_arguments(int32_t protocol, const ProcessInformation* process_information,
                                  const VELQUOR_HOST_ADDRESS& destination) {
  if (protocol != 2 && protocol != 4) {
    return Error(VELQUOR_E_BAD_PROTOCOL, "Invalid connection protocol: {}", protocol);
  }
  if (process_information == nullptr) {
    return Error::fixed(VELQUOR_E_NULL_POINTER, "Null pointer to process information");
  }
  if (log_enabled() && destination.version != 0 && destination.version != 4 &&
      destination.version != 6) {
    return Error::fixed(VELQUOR_E_BAD_IP_VERSION, "Bad IP-address version");
  }
  return Error::success();
}

Result<std::shared_ptr<BridgePool>> BridgePool::create(
    std::shared_ptr<BridgePoolEnvironment> environment, BridgePoolID id, std::shared_ptr<App> app,
    std::shared_ptr<CommunityServer> community_server, int32_t protocol,
    DesiredRoutes desired_routes, std::shared_ptr<FinalServer> fs, VELQUOR_HOST_ADDRESS destination,
    uint16_t destination_port, std::shared_ptr<ProcessInformation> process_information) {
  if (Error error = check_arguments(protocol, process_information.get(), destination)) return error;
  return std::make_shared<BridgePool>(
      std::move(environment), id, std::move(app), std::move(community_server), protocol,
      desired_routes, std::move(fs), destination, destination_port, std::move(process_information));
}

BridgePool::BridgePool(std::shared_ptr<BridgePoolEnvironment> environment_, BridgePoolID id_,
                       std::shared_ptr<App> app_,
                       std::shared_ptr<CommunityServer> community_server_, int32_t protocol,
                       DesiredRoutes desired_routes_, std::shared_ptr<FinalServer> fs_,
                       VELQUOR_HOST_ADDRESS destination_, uint16_t destination_port_,
                       std::shared_ptr<ProcessInformation> process_information_)
    : BridgePoolLog(id_.value()),
      environment(environment_),
      io_context(environment_ ? environment_->get_io_context() : nullptr),
      id(id_),
      app(std::move(app_)),
      fs(std::move(fs_)),
      destination(destination_),
      destination_port(destination_port_),
      community_server(std::move(community_server_)),
      process_information(std::move(process_information_)),
      session_gid(make_session_gid()),
      desired_routes(desired_routes_) {
  if (const Error error = check_arguments(protocol, process_information.get(), destination)) {
    throw std::logic_error(error.c_str());
  }
  created_at = environment_ ? environment_->now() : Clock::now();
  last_sent_to_bridges_at = created_at;
  last_received_from_bridges_at = created_at;
  if (protocol == 2) {
    flags |= kOriginalTcp;
  } else {
    flags |= kOriginalUdp;
    last_udp_upstream_payload_at = created_at;
    last_udp_downstream_payload_at = created_at;
  }
  // Derived from the desired routes alone; the start sets it again when it builds the request.
  if (desired_routes.tcp > 0) flags |= kUsesTcpBridges;
  if (!log_enabled()) return;
  const uint32_t pid = id.value();
  log_debug_fmt("[BridgePool #{}] GlobalID   : {}", pid, uuid_text(session_gid));
  log_debug_fmt("[BridgePool #{}] Application: #{}", pid, app ? app->id.value() : 0);
  log_debug_fmt("[BridgePool #{}] Process    : PID {} ({})", pid, process_information->pid,
                process_information->name);
  if (community_server) {
    log_debug_fmt("[BridgePool #{}] CommunityServer: #{} ({})", pid, community_server->id.value(),
                  community_server->name);
  }
  if (fs) log_debug_fmt("[BridgePool #{}] FinalServer: #{} ({})", pid, fs->id.value(), fs->name);
  // check_arguments() refused a version without a text while logging; logging switched on since
  // then shows the reason in its place.
  const Result<std::string> address = host_address_to_string(destination);
  const std::string* address_text = std::get_if<std::string>(&address);
  log_debug_fmt("[BridgePool #{}] Destination: [{}]:{}/{}", pid,
                address_text ? std::string_view(*address_text) : std::get<Error>(address).view(),
                destination_port, is_original_conn_tcp() ? "TCP" : "UDP");
  log_debug_fmt("[BridgePool #{}] Routes     : tcp={} udp={} local={} ipv6={}", pid,
                desired_routes.tcp, desired_routes.udp, desired_routes.local != 0,
                desired_routes.ipv6 != 0);
  const uint64_t total = live_pool_count.fetch_add(1) + 1;
  log_debug_fmt("[BridgePool #{}] Constructed (total: {})", pid, total);
  flags |= kCounted;
}

BridgePool::~BridgePool() {
  if (auto env = environment.lock()) env->release_bridge_pool_id_to_id_pool_threadsafe(id);
  if ((flags & kCounted) != 0) {
    log_debug_fmt(
        "[BridgePool #{}] Carried up {} packets ({} bytes of payload), down {} packets ({} bytes); "
        "{} duplicate, {} out of order, {} sent again",
        id.value(), carried.up_packets, carried.up_bytes, carried.down_packets, carried.down_bytes,
        carried.duplicates, carried.out_of_order, carried.resent);
    const uint64_t total = live_pool_count.fetch_sub(1) - 1;
    log_debug_fmt("[BridgePool #{}] Destructed (total: {})", id.value(), total);
  }
}

BridgePool::TimePoint BridgePool::now() const {
  if (auto env = environment.lock()) return env->now();
  return Clock::now();
}

std::vector<std::shared_ptr<BridgePoolSocket>> BridgePool::get_sockets() const {
  return sockets.occupied();
}

std::size_t BridgePool::get_outbound_packet_count() const { return outbound.size(); }

void BridgePool::set_socket_slot_count(std::size_t count) { sockets.size_once(count); }

Error BridgePool::add_socket(std::shared_ptr<BridgePoolSocket> socket) {
  if (sockets.add(std::move(socket))) return Error::success();
  return Error::fixed(VELQUOR_E_NO_BUFFER_SPACE, "Not enough space to allocate new bridge socket");
}

Result<std::shared_ptr<OutboundPacket>> BridgePool::make_shared_outbound_packet(
    uint32_t message_code, std::size_t reserve, TimePoint time, std::size_t* written) {
  auto packet = make_outbound_packet(reserve);
  packet->created_at = time;
  // Every byte up to the writer's size is written below; the rest is cut off by the caller.
  packet->bytes.resize(reserve);
  auto writer = pp::PacketBufferWriter::borrow(packet->bytes.data(), reserve);
  if (const Error error = writer.add_uint_field(pp::field_id::message_id, message_code)) {
    return Error::fixed(error.code(), "Cannot add Field ID");
  }
  if (const Error error = writer.add_u8_field(pp::field_id::fs_marker, pp::kFsMarker)) {
    return Error::fixed(error.code(), "Cannot add FS");
  }
  if (const Error error = writer.add_bytes_field(pp::field_id::session_gid, session_gid.data(),
                                                 session_gid.size())) {
    return Error::fixed(error.code(), "Cannot add Session GID");
  }
  if (written != nullptr) {
    *written = writer.size();
  } else {
    packet->bytes.resize(writer.size());
  }
  return packet;
}

void BridgePool::print_packet_writer_usage(std::size_t written, std::size_t capacity,
                                           const char* name) const {
  if (capacity == 0) return;
  const std::size_t percentage = written * 100 / capacity;
  if (percentage > 74) {
    log_trace_fmt("[BridgePool #{}] Usage of buffer `{}` is {}% ({} of {} bytes)", id.value(), name,
                  percentage, written, capacity);
  }
}

void BridgePool::fail_socket(const std::shared_ptr<BridgePoolSocket>& socket, const char* text) {
  log_error(socket, text);
  socket->set_flag(BridgePoolSocket::kFailed);
  socket->close();
}

Error BridgePool::process_packet_from_bridge(const std::shared_ptr<BridgePoolSocket>& socket,
                                             BufferView view,
                                             const pp::PacketBuffer::CompletePacket& packet,
                                             TimePoint now) {
  // Every packet is a sign of a live bridge but a refused setup: a pool whose bridges all refuse
  // ends with "No alive bridges" instead of starting replacements for as long as it is open.
  const TimePoint heard_before = last_received_from_bridges_at;
  last_received_from_bridges_at = now;
  if (socket->has_flag(BridgePoolSocket::kClosed)) {
    log_error_fmt("[BridgePool #{}] Prevented attempt to process message from closed socket {}",
                  id.value(), static_cast<const void*>(socket.get()));
    return Error::success();
  }
  if (packet.format == pp::kTypedPacketFormat) {
    Result<pp::PacketBuffer::TypedPacket> read = pp::PacketBuffer::read_typed_packet(view);
    if (Error* error = std::get_if<Error>(&read)) return std::move(*error);
    const auto& typed = std::get<pp::PacketBuffer::TypedPacket>(read);
    if (typed.type == pp::message_code::error) return process_error_message(socket, typed.payload);
    return Error::success();
  }
  const pp::PacketFields fields = pp::PacketFields::parse(view);
  const BufferView message_id = fields.get(pp::field_id::message_id);
  if (!is_present(message_id)) {
    log_warning_fmt("[BridgePool #{}] No message ID found in packet from socket {}", id.value(),
                    static_cast<const void*>(socket.get()));
    return Error::success();
  }
  const uint32_t code = pp::read_u32(message_id);
  const auto field = [&](uint32_t field_id) { return fields.get(field_id); };
  switch (code) {
    case pp::message_code::connection_setup_response: {
      const auto status = static_cast<int32_t>(pp::read_u32(field(pp::field_id::status)));
      if (status != pp::setup_status::accepted) last_received_from_bridges_at = heard_before;
      process_connection_setup_response(socket, status);
      break;
    }
    case pp::message_code::server_port_changed: {
      const Error error =
          process_server_port_changed(socket, pp::read_u16(field(pp::field_id::new_port)));
      if (error) log_error(socket, "Cannot process server port changed event", error);
      break;
    }
    case pp::message_code::keep_alive_request:
      process_keep_alive_request(socket, now);
      break;
    case pp::message_code::keep_alive_response:
      processKeepAliveResponse();
      break;
    case pp::message_code::data:
      if (const Error error = process_data_message_from_bridge(socket, fields, now)) {
        log_error(socket, "Cannot process data packet", error);
      }
      break;
    case pp::message_code::confirmation:
      if (const Error error = process_confirmation(socket, fields, now)) {
        log_error(socket, "Cannot process confirmation", error);
      }
      break;
    case pp::message_code::tcp_fin:
      process_tcp_fin_from_original_remote_peer();
      break;
    case pp::message_code::tcp_rst:
      process_tcp_rst_from_original_remote_peer();
      break;
    case pp::message_code::retransmission_request:
      if (const Error error = process_retransmission_request(socket, fields, now)) {
        log_error(socket, "Cannot process retransmission request", error);
      }
      break;
    default:
      break;
  }
  return Error::success();
}

void BridgePool::process_connection_setup_response(const std::shared_ptr<BridgePoolSocket>& socket,
                                                   int32_t status) {
  const void* address = socket.get();
  if (status == pp::setup_status::none) {
    log_error_fmt("[BridgePool #{}] Connection response from socket {} does not contain status",
                  id.value(), address);
    return;
  }
  if (status == pp::setup_status::accepted) {
    socket->set_flag(BridgePoolSocket::kAccepted);
    log_debug_fmt("[BridgePool #{}] Bridge socket {} accepted us", id.value(), address);
    return;
  }
  const char* reason = rejection_reason(status);
  log_warning_fmt("[BridgePool #{}] Socket {} rejected connection: {}", id.value(), address,
                  reason);
  if (velquor_callback_connection_rejected != nullptr) {
    velquor_callback_connection_rejected(*this, reason);
  }
  socket->set_flag(BridgePoolSocket::kFailed);
}

Error BridgePool::process_error_message(const std::shared_ptr<BridgePoolSocket>& socket,
                                        BufferView payload) {
  const void* address = socket.get();
  return pp::for_each_error_text(payload, [&](std::string_view text) {
    log_error_fmt("[BridgePool #{}] Socket {} sent error: {}", id.value(), address, text);
  });
}

Error BridgePool::process_server_port_changed(const std::shared_ptr<BridgePoolSocket>& socket,
                                              uint16_t new_port) {
  if (new_port == 0) return Error::fixed(VELQUOR_E_INVALID_REMOTE_DATA, "New port is undefined");
  if (socket->has_flag(BridgePoolSocket::kClosed)) {
    return Error::fixed(VELQUOR_E_CLOSED, "Cannot change port of closed socket");
  }
  auto* udp = socket->as_nullable_udp();
  if (udp == nullptr) return Error::fixed(VELQUOR_E_BAD_PROTOCOL, "Not an UDP socket");
  boost::system::error_code error;
  auto endpoint = udp->remote_endpoint(error);
  if (error)
    return Error(library_code_of(error), "Cannot get current remote IP: {}", error.message());
  endpoint.port(new_port);
  udp->connect(endpoint, error);
  if (error) return Error(library_code_of(error), "Cannot reconnect: {}", error.message());
  log_debug_fmt("[BridgePool #{}] Remote port of bridge socket {} has been changed to {}",
                id.value(), static_cast<const void*>(socket.get()), new_port);
  static constexpr uint8_t kRouting[] = {0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x05};
  udp->send(boost::asio::buffer(kRouting), 0, error);
  if (error)
    return Error(library_code_of(error), "Cannot send routing packet: {}", error.message());
  socket->count_sent(sizeof(kRouting));
  return Error::success();
}

void BridgePool::on_connection_setup_request_sent(const std::shared_ptr<BridgePoolSocket>& socket,
                                                  const boost::system::error_code& error,
                                                  std::size_t) {
  if (is_closed()) return;
  if (error) {
    log_error(socket, "Cannot send authentication request", error);
    socket->set_flag(BridgePoolSocket::kFailed);
    return;
  }
  log_debug_fmt("[BridgePool #{}] Authentication request has been sent via socket {}", id.value(),
                static_cast<const void*>(socket.get()));
  socket->set_flag(BridgePoolSocket::kReady);
  outbound.for_each([&](const std::shared_ptr<OutboundPacket>& packet) {
    if (packet->is_confirmed()) return;
    // Packets queued while the socket was connecting are still waiting there: not twice.
    if (socket->is_queued(packet)) return;
    log_debug_fmt("[BridgePool #{}] Send data packets starting from {} via socket {}...",
                  id.value(), packet->number.value_or(0), static_cast<const void*>(socket.get()));
    socket->enqueue(packet);
  });
  const std::string& name = process_information->name;
  Result<std::shared_ptr<OutboundPacket>> made =
      make_shared_outbound_packet(pp::message_code::process_information,
                                  name.size() + pp::kReserveProcessInformationOverhead, now());
  Error info_error;
  if (Error* failed = std::get_if<Error>(&made)) {
    info_error = std::move(*failed);
  } else {
    std::shared_ptr<OutboundPacket>& info = std::get<std::shared_ptr<OutboundPacket>>(made);
    pp::PacketWriter writer(info->bytes);
    info_error = writer.add_uint_field(pp::field_id::app_id,
                                       app ? static_cast<uint32_t>(app->id.value()) : 0);
    if (!info_error && community_server) {
      info_error =
          writer.add_uint_field(pp::field_id::community_server_id, community_server->id.value());
    }
    if (!info_error) info_error = writer.add_string_field(pp::field_id::process_name, name);
    if (!info_error) {
      info_error = writer.add_uint_field(pp::field_id::process_id, process_information->pid);
    }
    if (!info_error) socket->enqueue(std::move(info));
  }
  if (info_error) log_error(socket, "Cannot make process information packet", info_error);
  socket->activate_sender();
  socket->start_receiving(shared_from_this());
}

void BridgePool::close(const char* reason) {
  if (is_closed()) return;
  flags |= kClosed;
  log_debug_fmt("[BridgePool #{}] Close: {}", id.value(), reason);
  if (velquor_callback_connection_close_initiated != nullptr) {
    velquor_callback_connection_close_initiated(*this);
  }
  try {
    std::shared_ptr<BridgePool> self = weak_from_this().lock();
    if (!self) return;
    bool confirmations_cancelled = false;
    // One budget for all sockets: a close blocks the I/O thread for a bounded time in total.
    const auto flush_deadline =
        std::chrono::steady_clock::now() + BridgePoolSocket::kSynchronousFlushBudget;
    for (std::size_t index = 0; index < sockets.size(); ++index) {
      std::shared_ptr<BridgePoolSocket> socket = sockets.take(index);
      if (!socket) continue;
      if (is_original_conn_tcp()) {
        // The bridges need not confirm what a closed pool can no longer retransmit.
        if (!confirmations_cancelled) {
          set_need_confirmation_to_false_in_all_outbound_data_packets();
          confirmations_cancelled = true;
        }
        socket->send_all_packets_synchronously(flush_deadline);
      }
      socket->close();
    }
    // The timer loop ends at its next wake-up, or at its loop head when this close runs in a tick.
    cancel_bridge_pool_timer(timer);
    if (velquor_callback_connection_closed != nullptr) velquor_callback_connection_closed(*this);
  } catch (const std::exception&) {
    // close never throws.
  }
}

}  // namespace libvelquor
