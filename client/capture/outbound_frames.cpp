// Outbound frames of the packet-filter back-end: frames of the local server on their way back
// to a game, game-redirector rewrites, and the classification of every other flow.
#include "client/apps/app.h"
#include "client/apps/game_redirector.h"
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
  const std::uint64_t number = ++frame_number_;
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
    const std::uint16_t local_port = packet.ipv4 ? local_tcp_port_v4_ : local_tcp_port_v6_;
    if (port_at(packet.tcp) == local_port) {
      if (FirewallDetector* detector = firewall_detector_.load(std::memory_order_acquire)) {
        detector->set_local_server_answered();
      }
      return on_tcp_from_local_server(frame, stack_queue);
    }
    if (packet.ipv4 && !game_redirectors_.empty()) {
      if (const std::optional<bool> taken = redirect_outbound_for_game(api, frame)) return *taken;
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
        fragment_groups_.add(key, flow, static_cast<std::uint32_t>(ipv4_payload_length(packet)));
        source_port = port_at(packet.udp);
        if (logging) {
          log_debug_format(make_log_format("[Proxy] Created fragment group %1%") % identification);
        }
      } else {
        const ConnectionInfo* group = fragment_groups_.find(key);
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
        if (fragment_groups_.passed(key, ipv4_fragment_offset(packet.ipv4),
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
    if (source_port == local_udp_port_) {
      on_udp_from_local_server(api, frame);
      return true;
    }
    if (!have_flow) flow = ConnectionInfo(kIpProtocolUdp, packet, PacketDirection::outbound);
    // Whoever asks: the tracker believes only answers to queries it saw leave.
    if (packet.udp) offer_dns_query(flow, packet);
  } else {
    if (logging) {
      log_debug_format(make_log_format("[Proxy] Not redirecting non TCP/UDP packet: %1%") %
                       (packet.protocol == 1 ? std::string("ICMP")
                                             : std::to_string(packet.protocol)));
    }
    return false;
  }

  const std::shared_ptr<ProxyConnOwner> owner = owner_cache_.find_owner(flow);
  if (!owner || owner->pid == own_pid_) return false;
  if (packet_notifications_) {
    emit outbound_packet_intercepted(flow, owner, payload_size(packet));
  }
  if (!find_apps_for_process(owner->name, matched_apps_)) return pass_outbound_frame(api, frame);

  for (App* app : matched_apps_) {
    if (flow.protocol == kIpProtocolUdp) {
      const auto verdict = app->filter_outbound(flow, udp_payload(packet));
      if (verdict == UdpPacketVerdict::Pass) return false;
      if (verdict == UdpPacketVerdict::Drop) return true;
    }
    if (app->must_drop_outbound(flow.effective_destination(), flow.protocol)) {
      if (logging) {
        log_debug_format(make_log_format("[Proxy] Dropped outbound frame %1% of \"%2%\" (PID: %3%)") %
                         number % owner->name % owner->pid);
      }
      return true;
    }
    std::shared_ptr<ProxyRule> rule = match_proxy_rule(*app, flow, owner->name, services_.ip_groups);
    if (!rule) continue;
    switch (rule->type) {
      case ProxyRule::Proxify: {
        if (logging) {
          log_debug_format(
              make_log_format("[Proxy] Outbound frame %1% belongs to \"%2%\" (PID: %3%)") %
              number % owner->name % owner->pid);
        }
        const bool taken =
            flow.protocol == kIpProtocolTcp
                ? on_tcp_from_app(app, flow, owner, rule, frame, stack_queue)
                : on_udp_from_app(app, flow, owner, rule, api, frame, batch_time);
        if (taken) return true;
        break;
      }
      case ProxyRule::Drop:
        return true;
      case ProxyRule::Pass:
        return pass_outbound_frame(api, frame);
      default:
        break;
    }
  }
  return pass_outbound_frame(api, frame);
}

std::optional<bool> WinpkFilterThread::redirect_outbound_for_game(PacketDivert& api,
                                                                 CapturedFrame& frame) {
  ParsedPacket& packet = frame.packet;
  std::uint32_t destination = 0;
  std::memcpy(&destination, packet.ipv4 + 16, sizeof destination);
  for (const std::shared_ptr<GameRedirector>& redirector : game_redirectors_) {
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
    redirector->redirect_table().remember(destination, port_at(packet.tcp), target);
    return true;
  }
  return std::nullopt;
}
