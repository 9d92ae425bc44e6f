/*
 * Carries a game's TCP through a local server by rewriting frames in place and sending them back
 * up the network stack. A game's SYN opens a control block keyed by IP version and game port;
 * later frames of both directions move that block through handshake, data and close, and its
 * recorded flow makes the local server's answers look like the real server's. Blocks are shared
 * under tcp_mutex, while the set of accepted connections is used without it. A separate path swaps
 * one IPv4 address for game redirectors: what the outbound side remembers, the inbound side
 * restores.
 */
#include "client/capture/tcp_redirection.h"

#include <mutex>

#include "client/apps/app.h"
#include "client/apps/game_redirector.h"
#include "client/capture/frame_queues.h"
#include "client/capture/frame_rewrite.h"
#include "client/capture/frame_trace.h"
#include "client/log/log.h"

namespace {

using frame_rewrite::port_at;

constexpr std::uint8_t kFin = 0x01;
constexpr std::uint8_t kSyn = 0x02;
constexpr std::uint8_t kRst = 0x04;
constexpr std::uint8_t kAck = 0x10;

// Connections a game accepted that are remembered at most.
constexpr std::size_t kMaxAcceptedFlows = 4096;

// Serves FINs of either direction: the first one gives FinSeen, the next FinSeenBoth, after which
// one more ACK removes the block.
TcpState after_fin(TcpState state) {
  // A FIN repeated after both sides closed changes nothing.
  return state == TcpState::FinSeen || state == TcpState::FinSeenBoth ? TcpState::FinSeenBoth
                                                                      : TcpState::FinSeen;
}

void log_port(const char* format, std::uint16_t port) {
  if (log_exists()) log_debug_format(make_log_format(format) % port);
}

}  // namespace

// Returns true when the frame was rewritten and queued, false when it is left unchanged for the
// caller, so a return of false has to come before the first rewrite.
bool TcpRedirection::on_tcp_from_app(App* app, const ConnectionInfo& flow,
                                     const std::shared_ptr<ProxyConnOwner>& owner,
                                     const std::shared_ptr<ProxyRule>& rule, CapturedFrame& frame,
                                     FrameSendQueue& stack_queue) {
  ParsedPacket& packet = frame.packet;
  const std::uint8_t flags = packet.tcp[13];
  // A connection the game accepted is its own: it is neither carried nor reset.
  if (const auto accepted = state_.accepted_tcp_flows.find(flow);
      accepted != state_.accepted_tcp_flows.end()) {
    if ((flags & kSyn) && !(flags & kAck)) {
      state_.accepted_tcp_flows.erase(
          accepted);  // the game reuses the ports for a connection of its own
    } else {
      if (flags & (kFin | kRst)) state_.accepted_tcp_flows.erase(accepted);
      return false;
    }
  }
  const bool is_ipv4 = flow.dst_address.is_v4();
  std::unique_lock lock(state_.blocks->tcp_mutex);
  auto& blocks = state_.blocks->tcp_blocks;
  // An absent block is created here in state None, which is how the branches below tell an unknown
  // connection from a known one.
  const auto entry = blocks.try_emplace(TcpControlBlockKey{is_ipv4, flow.src_port}).first;
  TcpControlBlock& block = entry->second;
  if (flags & kSyn) {
    if (flags & kAck) {
      // The game accepts a connection: nothing of this port is proxied unless it already was.
      if (block.state == TcpState::None && !block.app) blocks.erase(entry);
      lock.unlock();
      // A repeated SYN+ACK is caught by the lookup at the top, so this flow is new to the set. No
      // age is kept, so the whole set is emptied once it holds 4096.
      if (state_.accepted_tcp_flows.size() >= kMaxAcceptedFlows) state_.accepted_tcp_flows.clear();
      state_.accepted_tcp_flows.insert(flow);
      return false;
    }
    if (!is_ipv4 && !state_.fs_can_proxify_ipv6(*app)) {
      lock.unlock();
      log_port(
          "[Proxy] Received SYN from app at :%1% will not be proxifed, because connection "
          "is IPv6, but assigned FS cannot proxify IPv6",
          flow.src_port);
      return false;
    }
    if (log_exists()) {
      log_debug_format(
          make_log_format("[Proxy] Received SYN from proxified application at local port %1% to "
                          "%2%") %
          flow.src_port % flow.dst_address.to_string());
    }
    // A SYN overwrites whatever an earlier connection from this port left.
    // on_tcp_from_local_server() later writes the recorded flow into the answers, and lets a
    // SYN+ACK through in state SynFromApp alone.
    block.conn_info = flow;
    block.owner = owner;
    block.app = app;
    block.rule = rule;
    block.connection.reset();
    block.state = TcpState::SynFromApp;
  } else if (flags & kFin) {
    log_port("[Proxy] Received FIN from proxied application at local port %1%", flow.src_port);
    block.state = after_fin(block.state);
  } else if (flags & kRst) {
    log_port("[Proxy] Received RST from proxied application at local port %1%", flow.src_port);
    // The block reference is dead from here on. The rewrite below needs only the flow, and the RST
    // still travels to the local server so that its side ends too.
    blocks.erase(entry);
  } else {
    if (!(flags & kAck)) return false;
    switch (block.state) {
      case TcpState::None:
        // An ACK in state None means no SYN was recorded. The block is taken out again and the
        // game gets a reset, except where IPv6 cannot be carried and the connection goes on
        // directly.
        blocks.erase(entry);
        lock.unlock();
        if (!is_ipv4 && !state_.fs_can_proxify_ipv6(*app)) {
          if (log_exists()) {
            log_debug(
                "[Proxy] Intercepted direct connection will not be interrupted, because "
                "connection is IPv6, but assigned FS cannot proxify IPv6");
          }
          return false;
        }
        if (log_exists()) {
          log_debug(
              "[Proxy] Intercepted direct connection will be interrupted because it should be "
              "proxied");
        }
        reset_towards_app(frame, stack_queue);
        return true;
      case TcpState::SynAckFromLocalServer:
        log_port("[Proxy] Received ACK from proxied application at local port %1%", flow.src_port);
        block.state = TcpState::Established;
        break;
      case TcpState::Established:
      case TcpState::FinSeen:
        break;
      case TcpState::FinSeenBoth:
        blocks.erase(entry);
        break;
      default:
        return false;
    }
  }
  lock.unlock();

  // Towards the local server: from the game's server, to the game's own address and the local
  // server's port; the game's port stays.
  frame_rewrite::swap_mac_addresses(*frame.frame);
  // Read first, as the destination is overwritten below. With game G and server S, G:50000 to
  // S:443 becomes S:50000 to G:local port; the kept port 50000 leads the answer back to this
  // block.
  const auto server = packet_address(packet, PacketEnd::destination);
  frame_rewrite::set_address(packet, PacketEnd::source, server);
  frame_rewrite::set_address(packet, PacketEnd::destination, flow.src_address);
  frame_rewrite::set_port(packet.tcp + 2,
                          is_ipv4 ? state_.local_tcp_port_v4 : state_.local_tcp_port_v6);
  frame_rewrite::update_tcp_checksums(packet);
  stack_queue.enqueue(frame.frame);
  if (log_exists()) trace_tcp_frame("Injected frame (TCP) to the network stack", packet);
  return true;
}

// Turns the game's own frame into a reset from its server. Both ends are swapped, and the
// acknowledgment number the game sent becomes the sequence number: it names the next byte the game
// expects, so the reset falls where the game accepts it. Length and payload stay as they were.
void TcpRedirection::reset_towards_app(CapturedFrame& frame, FrameSendQueue& stack_queue) {
  ParsedPacket& packet = frame.packet;
  std::uint8_t* tcp = packet.tcp;
  frame_rewrite::swap_mac_addresses(*frame.frame);
  swap_ip_addresses(packet);
  std::uint8_t scratch[4];
  std::memcpy(scratch, tcp, 2);
  std::memcpy(tcp, tcp + 2, 2);
  std::memcpy(tcp + 2, scratch, 2);
  std::memcpy(scratch, tcp + 4, 4);
  std::memcpy(tcp + 4, tcp + 8, 4);
  std::memcpy(tcp + 8, scratch, 4);
  // Keeps the data offset and CWR, ECE, ACK and RST; clears URG, PSH, SYN and FIN; sets RST
  // and ACK.
  tcp[13] = static_cast<std::uint8_t>((tcp[13] & 0xD4) | kRst | kAck);
  frame_rewrite::update_tcp_checksums(packet);
  stack_queue.enqueue(frame.frame);
  if (log_exists()) trace_tcp_frame("Injected frame (TCP RST) to the network stack", packet);
}

// Finds the block by the destination port, which is the game's port kept on the way in. False
// means the frame was not changed.
bool TcpRedirection::on_tcp_from_local_server(CapturedFrame& frame, FrameSendQueue& stack_queue) {
  ParsedPacket& packet = frame.packet;
  const std::uint8_t flags = packet.tcp[13];
  const std::uint16_t game_port = frame_rewrite::host_port(packet.tcp + 2);
  std::unique_lock lock(state_.blocks->tcp_mutex);
  auto& blocks = state_.blocks->tcp_blocks;
  const auto entry = blocks.find(TcpControlBlockKey{packet.ipv4 != nullptr, game_port});
  if (entry == blocks.end()) return false;
  TcpControlBlock& block = entry->second;
  if ((flags & kSyn) && (flags & kAck)) {
    if (block.state != TcpState::SynFromApp) return false;
    block.state = TcpState::SynAckFromLocalServer;
    log_port("[Proxy] Received SYN+ACK from LS to application at local port %1%", game_port);
  } else if (flags & kFin) {
    log_port("[Proxy] Received FIN from LS to application at local port %1%", game_port);
    block.state = after_fin(block.state);
  } else if (flags & kRst) {
    log_port("[Proxy] Received RST from LS to application at local port %1%", game_port);
    // None marks the block for removal further down, after its flow has been copied; this last
    // frame still reaches the game.
    block.state = TcpState::None;
  } else if (block.state == TcpState::FinSeenBoth && (flags & kAck)) {
    block.state = TcpState::None;
  } else if (block.state != TcpState::Established && block.state != TcpState::FinSeen) {
    return false;
  }
  // A copy, because the block may be erased and the lock is released before the frame is
  // rewritten.
  const ConnectionInfo original = block.conn_info;
  // A flow recorded for the other IP version cannot be written into this frame.
  if (original.dst_address.is_v4() != (packet.ipv4 != nullptr)) return false;
  if (block.state == TcpState::None) blocks.erase(entry);
  lock.unlock();

  // Back to the game: from its server's address and port, to its own address and port.
  frame_rewrite::swap_mac_addresses(*frame.frame);
  frame_rewrite::set_address(packet, PacketEnd::source, original.dst_address);
  frame_rewrite::set_address(packet, PacketEnd::destination, original.src_address);
  frame_rewrite::set_port(packet.tcp, original.dst_port_net);
  frame_rewrite::set_port(packet.tcp + 2, original.src_port_net);
  frame_rewrite::update_tcp_checksums(packet);
  stack_queue.enqueue(frame.frame);
  if (log_exists()) trace_tcp_frame("Injected frame (TCP) to the network stack", packet);
  return true;
}

// Expects an IPv4 frame with a TCP header. The first started redirector whose table knows this
// sender and game port puts back the address the game had used.
std::optional<bool> TcpRedirection::restore_inbound_for_game(PacketDivert& api,
                                                             CapturedFrame& frame) {
  ParsedPacket& packet = frame.packet;
  std::uint32_t source = 0;
  std::memcpy(&source, packet.ipv4 + 12, sizeof source);
  // Left in network order, like the port redirect_outbound_for_game() stores; converting on one
  // side alone would make the lookups miss.
  const std::uint16_t game_port = port_at(packet.tcp + 2);
  for (const std::shared_ptr<GameRedirector>& redirector : state_.game_redirectors) {
    std::uint32_t original = 0;
    if (!redirector->is_started() ||
        !redirector->redirect_table().restore(source, game_port, original)) {
      continue;
    }
    std::memcpy(packet.ipv4 + 12, &original, sizeof original);
    frame_rewrite::update_tcp_checksums(packet);
    const DivertFrame* one[] = {frame.frame};
    if (!api.send_to_stack(frame.adapter, one)) {
      log_error("[Proxy] Cannot send redirected inbound packet to the network stack");
      return false;
    }
    if (log_exists()) {
      trace_tcp_frame("Redirected inbound packet of " + redirector->app_name(), packet);
    }
    return true;
  }
  return std::nullopt;
}

std::optional<bool> TcpRedirection::redirect_outbound_for_game(PacketDivert& api,
                                                               CapturedFrame& frame) {
  ParsedPacket& packet = frame.packet;
  std::uint32_t destination = 0;
  std::memcpy(&destination, packet.ipv4 + 16, sizeof destination);
  for (const std::shared_ptr<GameRedirector>& redirector : state_.game_redirectors) {
    std::uint32_t target = 0;
    if (!redirector->is_started() || !redirector->get_redirect_address(destination, target)) {
      continue;
    }
    std::memcpy(packet.ipv4 + 16, &target, sizeof target);
    frame_rewrite::update_tcp_checksums(packet);
    const DivertFrame* one[] = {frame.frame};
    if (!api.send_to_adapter(frame.adapter, one)) {
      // The rewritten frame goes on with the batch; nothing is remembered.
      log_error("[Proxy] Cannot send outbound redirected packet to adapter");
      return false;
    }
    if (log_exists()) {
      trace_tcp_frame("Redirected outbound packet of " + redirector->app_name(), packet);
    }
    // Example: a frame for A went to B from port 50000. The table now links B and that port to A,
    // so an answer from B gets A back as its source.
    redirector->redirect_table().remember(destination, port_at(packet.tcp), target);
    return true;
  }
  return std::nullopt;
}
