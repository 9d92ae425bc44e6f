// The frames of the packet-filter back-end, handed to the path that takes them: outbound frames
// of the local server on their way back to a game, of game redirectors and of every other flow
// after its classification; inbound frames of UDP, of game redirectors and of the DNS override.
#include "client/apps/app.h"
#include "client/apps/proxy_rule.h"
#include "client/capture/connection_classification.h"
#include "client/capture/frame_queues.h"
#include "client/capture/frame_rewrite.h"
#include "client/capture/frame_trace.h"
#include "client/capture/winpkfilter_thread.h"
#include "client/log/log.h"
#include "client/netenv/firewall_detector.h"

namespace {

using frame_rewrite::port_at;

// The UDP payload of a frame that carries its UDP header: what the length field says, never
// more than the packet holds.
std::span<std::uint8_t> udp_payload(const ParsedPacket& packet) {
  if (!packet.udp) return {};
  return {packet.udp + kUdpHeaderLength, udp_payload_length(packet)};
}

int payload_size(const ParsedPacket& packet) {
  return static_cast<int>(packet.tcp ? tcp_payload_length(packet) : udp_payload_length(packet));
}

}  // namespace

bool WinpkFilterThread::on_outbound_frame(
    PacketDivert& api, CapturedFrame& frame,
    const std::optional<std::chrono::steady_clock::time_point>& batch_time,
    FrameSendQueue& stack_queue) {
  ParsedPacket& packet = frame.packet;
  if (!packet.ipv4 && !packet.ipv6) return false;
  const std::uint64_t number = ++state_.frame_number;
  const bool logging = log_exists();
  if (logging) {
    const std::string label = "Intercepted outbound frame " + std::to_string(number);
    if (packet.protocol == kIpProtocolTcp) trace_tcp_frame(label, packet);
    if (packet.protocol == kIpProtocolUdp) trace_udp_frame(label, packet);
  }

  ConnectionInfo flow;
  if (packet.protocol == kIpProtocolTcp) {
    // A TCP frame without its header (a later fragment) is not ours to take apart.
    if (!packet.tcp) return false;
    const std::uint16_t local_port =
        packet.ipv4 ? state_.local_tcp_port_v4 : state_.local_tcp_port_v6;
    if (port_at(packet.tcp) == local_port) {
      if (FirewallDetector* detector = firewall_detector_.load(std::memory_order_acquire)) {
        detector->set_local_server_answered();
      }
      return tcp_.on_tcp_from_local_server(frame, stack_queue);
    }
    if (packet.ipv4 && !state_.game_redirectors.empty()) {
      if (const std::optional<bool> taken = tcp_.redirect_outbound_for_game(api, frame))
        return *taken;
    }
    flow = ConnectionInfo(kIpProtocolTcp, packet, PacketDirection::outbound);
  } else if (packet.protocol == kIpProtocolUdp) {
    std::uint16_t source_port = 0;
    bool have_flow = false;
    if (packet.ipv4 && ipv4_is_fragment(packet.ipv4)) {
      const FragmentKey key = fragment_key(packet);
      const std::uint16_t identification = ipv4_identification(packet.ipv4);
      if (ipv4_fragment_offset(packet.ipv4) == 0) {
        if (!packet.udp) return false;
        flow = ConnectionInfo(kIpProtocolUdp, packet, PacketDirection::outbound);
        state_.fragment_groups.add(key, flow,
                                   static_cast<std::uint32_t>(ipv4_payload_length(packet)));
        source_port = port_at(packet.udp);
        if (logging) {
          log_debug_format(make_log_format("[Proxy] Created fragment group %1%") % identification);
        }
      } else {
        const ConnectionInfo* group = state_.fragment_groups.find(key);
        if (!group) {
          if (logging) trace_udp_frame("Source port is undefined", packet);
          return false;
        }
        flow = *group;
        source_port = flow.src_port_net;
        if (logging) {
          log_debug_format(make_log_format("[Proxy] Found port %1% in fragment group %2%") %
                           flow.src_port % identification);
        }
        // Forgotten once all its bytes passed: a last fragment may come before a middle one.
        if (state_.fragment_groups.passed(key, ipv4_fragment_offset(packet.ipv4),
                                          static_cast<std::uint32_t>(ipv4_payload_length(packet)),
                                          ipv4_more_fragments(packet.ipv4)) &&
            logging) {
          log_debug_format(make_log_format("[Proxy] Erase fragment group %1%") % identification);
        }
      }
      have_flow = true;
    } else {
      if (!packet.udp) return false;
      source_port = port_at(packet.udp);
    }
    if (source_port == 0) {
      if (logging) trace_udp_frame("Source port is undefined", packet);
      return false;
    }
    if (source_port == state_.local_udp_port) {
      udp_.on_udp_from_local_server(api, frame);
      return true;
    }
    if (!have_flow) flow = ConnectionInfo(kIpProtocolUdp, packet, PacketDirection::outbound);
    // Whoever asks: the tracker believes only answers to queries it saw leave.
    if (packet.udp) dns_override_.offer_dns_query(flow, packet);
  } else {
    if (logging) {
      log_debug_format(
          make_log_format("[Proxy] Not redirecting non TCP/UDP packet: %1%") %
          (packet.protocol == 1 ? std::string("ICMP") : std::to_string(packet.protocol)));
    }
    return false;
  }

  const std::shared_ptr<ProxyConnOwner> owner = state_.owner_cache.find_owner(flow);
  if (!owner || owner->pid == state_.own_pid) return false;
  if (state_.packet_notifications) {
    emit outbound_packet_intercepted(flow, owner, payload_size(packet));
  }
  if (!state_.find_apps_for_process(owner->name, state_.matched_apps))
    return dns_override_.pass_outbound_frame(api, frame);

  for (App* app : state_.matched_apps) {
    if (flow.protocol == kIpProtocolUdp) {
      const auto verdict = app->filter_outbound(flow, udp_payload(packet));
      if (verdict == UdpPacketVerdict::Pass) return false;
      if (verdict == UdpPacketVerdict::Drop) return true;
    }
    if (app->must_drop_outbound(flow.effective_destination(), flow.protocol)) {
      if (logging) {
        log_debug_format(
            make_log_format("[Proxy] Dropped outbound frame %1% of \"%2%\" (PID: %3%)") % number %
            owner->name % owner->pid);
      }
      return true;
    }
    std::shared_ptr<ProxyRule> rule =
        match_proxy_rule(*app, flow, owner->name, state_.services.ip_groups);
    if (!rule) continue;
    switch (rule->type) {
      case ProxyRule::Proxify: {
        if (logging) {
          log_debug_format(
              make_log_format("[Proxy] Outbound frame %1% belongs to \"%2%\" (PID: %3%)") % number %
              owner->name % owner->pid);
        }
        const bool taken =
            flow.protocol == kIpProtocolTcp
                ? tcp_.on_tcp_from_app(app, flow, owner, rule, frame, stack_queue)
                : udp_.on_udp_from_app(app, flow, owner, rule, api, frame, batch_time);
        if (taken) return true;
        break;
      }
      case ProxyRule::Drop:
        return true;
      case ProxyRule::Pass:
        return dns_override_.pass_outbound_frame(api, frame);
      default:
        break;
    }
  }
  return dns_override_.pass_outbound_frame(api, frame);
}

bool WinpkFilterThread::on_inbound_frame(PacketDivert& api, CapturedFrame& frame) {
  ParsedPacket& packet = frame.packet;
  if (!packet.tcp && !packet.udp) return false;
  if (state_.packet_notifications) {
    bool report = false;
    if (packet.tcp) {
      report = port_at(packet.tcp + 2) !=
               (packet.ipv4 ? state_.local_tcp_port_v4 : state_.local_tcp_port_v6);
    } else {
      report = port_at(packet.udp + 2) != state_.local_udp_port;
    }
    if (report) {
      const ConnectionInfo flow(packet.protocol, packet, PacketDirection::inbound);
      const std::shared_ptr<ProxyConnOwner> owner = state_.owner_cache.find_owner(flow);
      if (owner && owner->pid != state_.own_pid) {
        const std::size_t size =
            packet.tcp ? tcp_payload_length(packet) : udp_payload_length(packet);
        emit inbound_packet_intercepted(flow, owner, static_cast<int>(size));
      }
    }
  }
  if (packet.udp) return udp_.on_inbound_udp_frame(api, frame);
  if (packet.ipv4 && !state_.game_redirectors.empty()) {
    if (const std::optional<bool> taken = tcp_.restore_inbound_for_game(api, frame)) return *taken;
  }
  return dns_override_.pass_inbound_dns_answer(api, frame);
}
