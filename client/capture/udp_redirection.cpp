/*
 * Leads a game's UDP to the local server and its answers back, and decides what becomes of
 * datagrams arriving from the network. An outgoing flow gets a port that tells it apart from other
 * flows to the same server address, and the control block stored under that pair lets the answer
 * path restore the real ports. Fragmented datagrams are collected first, then sent on as fragments
 * with one corrected UDP header. Network arrivals meet filters, proxied flows, app objects and DNS
 * rewriting in that order, and the verdict is then carried out. Control blocks are used under
 * udp_mutex; injection happens after its release.
 */
#include "client/capture/udp_redirection.h"

#include <algorithm>
#include <mutex>

#include "client/apps/app.h"
#include "client/capture/dns_override_path.h"
#include "client/capture/frame_rewrite.h"
#include "client/capture/frame_trace.h"
#include "client/dns/dns_redirector.h"
#include "client/log/log.h"

namespace {

using frame_rewrite::port_at;

// Ports handed out when one game port talks to several ports of one server.
constexpr std::uint16_t kFirstAliasPort = 1024;
// Flows of that kind remembered at most.
constexpr std::size_t kMaxUdpAliases = 4096;

// Swaps the two bytes and is its own inverse, so it converts in both directions: 53 is 0x0035 and
// becomes 0x3500.
std::uint16_t network_order(std::uint16_t port) {
  return static_cast<std::uint16_t>((port >> 8) | (port << 8));
}

// The block holds a weak reference. A connection that was destroyed and one marked closed both
// count as over, so the game's next datagram sets the block up again.
bool connection_live(const UdpControlBlock& block) {
  const std::shared_ptr<ConnectionMarks> connection = block.connection.lock();
  return connection && !connection->closed;
}

}  // namespace

// Looks up without assigning, so that arrivals from the network use up no ports for flows that no
// game opened.
std::optional<std::uint16_t> UdpRedirection::known_udp_block_port(
    const ConnectionInfo& flow) const {
  const auto found = state_.udp_aliases.find(
      CaptureState::UdpAliasKey{flow.src_port, flow.dst_address, flow.dst_port});
  if (found != state_.udp_aliases.end()) return found->second;
  return std::nullopt;
}

// Call with udp_mutex held, since blocks are read here. After the address swap the local server
// sees a flow as server address plus source port, so two flows from one game port to one server
// need different ports. Example: 5000 to S:7000 keeps 5000; 5000 to S:7001 finds that taken and
// gets 1024, if the counter stands at its start and 1024 is free.
std::uint16_t UdpRedirection::udp_block_port(const ConnectionInfo& flow) {
  const CaptureState::UdpAliasKey key{flow.src_port, flow.dst_address, flow.dst_port};
  if (const auto found = state_.udp_aliases.find(key); found != state_.udp_aliases.end()) {
    return found->second;
  }
  auto& blocks = state_.blocks->udp_blocks;
  // A port is free for this flow when no other flow to the server holds it: neither another
  // flow's port under which the local server knows it, nor a block the local server keeps.
  const auto is_free = [&](std::uint16_t port) {
    const UdpControlBlockKey block_key{port, flow.dst_address, 0};
    if (state_.udp_alias_owners.contains(block_key)) return false;
    const auto block = blocks.find(block_key);
    // A block without an app is not in use, and one with this flow's own two ports is the flow's
    // earlier block, which it may take over.
    return block == blocks.end() || !block->second.app ||
           (block->second.conn_info.src_port == flow.src_port &&
            block->second.conn_info.dst_port == flow.dst_port);
  };
  if (state_.udp_aliases.size() >= kMaxUdpAliases) {
    // Flows whose block the local server has let go are over.
    std::erase_if(state_.udp_aliases, [&](const auto& entry) {
      // Both maps lose the entry together, or the port would stay taken for a flow that is gone.
      const UdpControlBlockKey block_key{entry.second, entry.first.remote_address, 0};
      if (blocks.contains(block_key)) return false;
      state_.udp_alias_owners.erase(block_key);
      return true;
    });
  }
  // The game's own port first: a game that talks to one port of a server keeps its port.
  std::uint16_t port = flow.src_port;
  // The tries are bounded so that the search ends even with no port free; 65536 of them are more
  // than the 64512 ports from 1024 up.
  for (int attempt = 0; attempt < 65536 && !is_free(port); ++attempt) {
    // The 16-bit counter wraps from 65535 to 0 and is lifted back over the low ports here.
    if (state_.next_alias_port < kFirstAliasPort) state_.next_alias_port = kFirstAliasPort;
    port = state_.next_alias_port++;
  }
  // The two maps mirror each other: one leads from flow to port, the other from port and server
  // address to flow.
  state_.udp_aliases.insert_or_assign(key, port);
  state_.udp_alias_owners.insert_or_assign(UdpControlBlockKey{port, flow.dst_address, 0}, key);
  if (port != flow.src_port && log_exists()) {
    log_debug_format(
        make_log_format("[Proxy] UDP flow %1% reaches the local server from port %2%") %
        flow.to_string() % port);
  }
  return port;
}

bool UdpRedirection::inject_to_stack(PacketDivert& api, DivertAdapterHandle adapter,
                                     const DivertFrame& frame, const char* failure) {
  const DivertFrame* one[] = {&frame};
  if (api.send_to_stack(adapter, one)) return true;
  log_error(failure);
  ++state_.failed_injections;
  return false;
}

void UdpRedirection::stop_routing(const char* failure) {
  // The game's flow goes dead while the game still counts as routed: the user is told why, and
  // the capture stops (the program then shows routing as off).
  if (routing_stopped_) return;
  // Set before reporting and not cleared here, so a run of failures brings one message and one
  // stop.
  routing_stopped_ = true;
  state_.show_error(QStringLiteral("[Packet capture] ") + QString::fromLatin1(failure));
  if (state_.reports.stop) state_.reports.stop();
}

// True means the datagram is dealt with, even if it was held, discarded or could not be injected.
// False, with the frame unchanged, comes only when an IPv6 flow without a live connection cannot
// be carried.
bool UdpRedirection::on_udp_from_app(
    App* app, const ConnectionInfo& flow, const std::shared_ptr<ProxyConnOwner>& owner,
    const std::shared_ptr<ProxyRule>& rule, PacketDivert& api, CapturedFrame& frame,
    const std::optional<std::chrono::steady_clock::time_point>& batch_time) {
  ParsedPacket& packet = frame.packet;
  UdpReassembly::Datagram* datagram = nullptr;
  std::optional<FragmentKey> fragment;
  if (packet.ipv4 && ipv4_is_fragment(packet.ipv4)) {
    fragment = fragment_key(packet);
    switch (state_.app_reassembly.add(*frame.frame, packet, flow, datagram)) {
      case UdpReassembly::Result::held:
        return true;
      case UdpReassembly::Result::discarded:
        if (log_exists()) trace_udp_frame("Discarded fragmented UDP datagram", packet);
        return true;
      case UdpReassembly::Result::complete:
        break;
    }
  }
  // A completed datagram stays in the map until erased, and `datagram` dangles after that, so this
  // is called only after its last use.
  const auto forget_datagram = [&] {
    if (fragment) state_.app_reassembly.erase(*fragment);
  };

  bool first = false;
  std::uint16_t block_port = 0;
  {
    // One lock covers choosing the port and filling its block, so no other holder of the mutex
    // sees the block half filled.
    std::lock_guard lock(state_.blocks->udp_mutex);
    block_port = udp_block_port(flow);
    UdpControlBlock& block =
        state_.blocks->udp_blocks[UdpControlBlockKey{block_port, flow.dst_address, 0}];
    if (!connection_live(block)) {
      if (flow.dst_address.is_v6() && !state_.fs_can_proxify_ipv6(*app)) {
        if (log_exists()) {
          log_debug_format(
              make_log_format("[Proxy] Received UDP-frame of connection :%1%->[%2%]:%3% "
                              "will not be proxified, because selected FS cannot "
                              "proxify IPv6") %
              flow.src_port % flow.dst_address.to_string() % flow.dst_port);
        }
        forget_datagram();
        return false;
      }
      if (block.is_connection_being_created) {
        // A mutex held elsewhere means the connection is still being built. Trying instead of
        // waiting keeps the capture thread going, at the price of this datagram, which is dropped.
        // The lock is only a probe and is let go before the block is filled.
        std::unique_lock creation(*block.is_connection_being_created, std::try_to_lock);
        if (!creation.owns_lock()) {
          log_warning(
              "[Proxy] New connection creation will not be initiated, because already there is a "
              "connection with the same endpoints under construction");
          forget_datagram();
          return true;
        }
      }
      block.conn_info = flow;
      block.owner = owner;
      block.app = app;
      block.rule = rule;
      block.creation_started = batch_time;
      first = true;
    }
  }
  if (first && log_exists()) {
    log_debug_format(make_log_format("[Proxy] Received first UDP-packet from a proxified UDP-app "
                                     "from local port %1% to [%2%]:%3%") %
                     flow.src_port % flow.dst_address.to_string() % flow.dst_port);
  }
  if (datagram) {
    constexpr char kFailure[] = "Cannot send fragmented restored UDP packet to the network stack";
    const bool sent = inject_reassembled(api, frame.adapter, *datagram, network_order(block_port),
                                         state_.local_udp_port, kFailure);
    forget_datagram();
    if (!sent) stop_routing(kFailure);
    return true;
  }
  // Towards the local server: from the game's server, to the game's own address and the local
  // server's port; the source port tells the local server which flow it is.
  frame_rewrite::swap_mac_addresses(*frame.frame);
  // With block port 1024, G:5000 to S:7001 becomes S:1024 to G:local server port.
  swap_ip_addresses(packet);
  frame_rewrite::set_port(packet.udp, network_order(block_port));
  frame_rewrite::set_port(packet.udp + 2, state_.local_udp_port);
  frame_rewrite::update_udp_checksums(packet);
  if (inject_to_stack(
          api, frame.adapter, *frame.frame,
          "[Proxy] Cannot inject packet to the network stack (redirect UDP frame to LS)") &&
      log_exists()) {
    trace_udp_frame("Injected frame (UDP) to the network stack", packet);
  }
  return true;
}

// The local server answers to the address and port it saw, such as S:1024. That pair is the key of
// the block, whose flow turns the frame into S:7001 to G:5000. An answer that matches no block is
// not sent on.
void UdpRedirection::on_udp_from_local_server(PacketDivert& api, CapturedFrame& frame) {
  ParsedPacket& packet = frame.packet;
  UdpReassembly::Datagram* datagram = nullptr;
  std::optional<FragmentKey> fragment;
  std::uint16_t block_port = 0;  // network order
  if (packet.ipv4 && ipv4_is_fragment(packet.ipv4)) {
    fragment = fragment_key(packet);
    if (state_.server_reassembly.add(*frame.frame, packet, ConnectionInfo{}, datagram) !=
        UdpReassembly::Result::complete) {
      return;
    }
    // Taken from the assembled bytes, because the frame that completed the datagram may be a later
    // fragment without a UDP header.
    block_port = port_at(datagram->bytes.data() + 2);
  } else {
    block_port = port_at(packet.udp + 2);
  }
  const auto forget_datagram = [&] {
    if (fragment) state_.server_reassembly.erase(*fragment);
  };
  ConnectionInfo original;
  {
    std::lock_guard lock(state_.blocks->udp_mutex);
    const auto& blocks = state_.blocks->udp_blocks;
    const auto found = blocks.find(UdpControlBlockKey{
        network_order(block_port), packet_address(packet, PacketEnd::destination), 0});
    if (found == blocks.end()) {
      forget_datagram();
      return;
    }
    original = found->second.conn_info;
  }
  // Back to the game: from the server's port it addressed, to its own port.
  if (datagram) {
    constexpr char kFailure[] = "Cannot send restored fragmented UDP-packet to the network stack";
    const bool sent = inject_reassembled(api, frame.adapter, *datagram, original.dst_port_net,
                                         original.src_port_net, kFailure);
    forget_datagram();
    if (!sent) stop_routing(kFailure);
    return;
  }
  frame_rewrite::swap_mac_addresses(*frame.frame);
  swap_ip_addresses(packet);
  frame_rewrite::set_port(packet.udp, original.dst_port_net);
  frame_rewrite::set_port(packet.udp + 2, original.src_port_net);
  frame_rewrite::update_udp_checksums(packet);
  constexpr char kFailure[] = "Cannot send UDP-packet to the network stack";
  // Here a failure stops the routing for a single frame too, whereas on_udp_from_app() does so for
  // reassembled datagrams alone.
  if (!inject_to_stack(api, frame.adapter, *frame.frame, kFailure)) {
    stop_routing(kFailure);
    return;
  }
  if (log_exists()) trace_udp_frame("Injected frame (UDP) to the network stack", packet);
}

bool UdpRedirection::inject_reassembled(PacketDivert& api, DivertAdapterHandle adapter,
                                        UdpReassembly::Datagram& datagram,
                                        std::uint16_t source_port, std::uint16_t destination_port,
                                        const char* failure) {
  std::vector<ParsedPacket> packets(datagram.fragments.size());
  for (std::size_t i = 0; i < datagram.fragments.size(); ++i) {
    DivertFrame& copy = *datagram.fragments[i].frame;
    parse_ip_packet(copy.data + kEthernetHeaderLength, copy.length - kEthernetHeaderLength,
                    packets[i]);
    // Swapping the two addresses leaves the IP header checksum right, since its sum does not
    // depend on their order.
    frame_rewrite::swap_mac_addresses(copy);
    swap_ip_addresses(packets[i]);
  }
  // The first fragment carries the UDP header; its checksum covers the whole datagram.
  std::uint8_t* header = datagram.bytes.data();
  frame_rewrite::set_port(header, source_port);
  frame_rewrite::set_port(header + 2, destination_port);
  const std::uint8_t* first_ip = packets.front().ipv4;
  udp_update_checksum(
      ipv4_udp_pseudo_header_sum(first_ip, static_cast<std::uint16_t>(datagram.bytes.size())),
      header, datagram.bytes.size());
  // Only these 8 bytes differ from the captured payload. They lie wholly in the first fragment,
  // because UdpReassembly accepts a fragment with more to follow only if its length is a nonzero
  // multiple of 8.
  std::memcpy(packets.front().ipv4 + ipv4_header_length(first_ip), header, kUdpHeaderLength);
  // A copy that cannot be sent loses the whole datagram; the others are sent all the same.
  bool all_sent = true;
  for (std::size_t i = 0; i < datagram.fragments.size(); ++i) {
    if (!inject_to_stack(api, adapter, *datagram.fragments[i].frame, failure)) {
      all_sent = false;
    } else if (log_exists()) {
      trace_udp_frame("Injected restored frame (fragmented UDP) to the network stack", packets[i]);
    }
  }
  return all_sent;
}

// The first verdict wins and ends the search; an empty result means that nobody had one. `built`
// holds the new payload when the verdict is Replaced.
std::optional<UdpPacketVerdict> UdpRedirection::on_inbound_udp(CapturedFrame& frame,
                                                               std::vector<std::uint8_t>& built) {
  ParsedPacket& packet = frame.packet;
  const bool logging = log_exists();
  if (logging) trace_udp_frame("Intercepted inbound UDP-packet", packet);
  if (!packet.udp) return std::nullopt;  // a later fragment
  // The local server gets its datagrams from this thread alone, injected into the stack: one from
  // the network to its port is a stranger that names some flow's game port and server address,
  // and would otherwise reach that flow's bridges.
  if (state_.local_udp_port != 0 && port_at(packet.udp + 2) == state_.local_udp_port) {
    if (logging) trace_udp_frame("Drop inbound UDP-frame to the local server's port", packet);
    return UdpPacketVerdict::Drop;
  }
  // The length field must fit the packet before any payload is read or changed (a first
  // fragment's does not: the rest of its payload is still on its way).
  const std::size_t available = packet.length - static_cast<std::size_t>(packet.udp - packet.data);
  // Example: the first fragment of a 2000-byte datagram announces 2000 with perhaps 1480 at hand,
  // so it gets no verdict.
  const std::size_t udp_length = frame_rewrite::host_port(packet.udp + 4);
  if (udp_length < kUdpHeaderLength || udp_length > available) return std::nullopt;
  // Seen from the game's side, with the local end as source, so that it matches the flows recorded
  // for outgoing datagrams.
  const ConnectionInfo flow(kIpProtocolUdp, packet, PacketDirection::inbound);
  // A writable view into the frame itself, which lets a verdict of Modified stand for a change
  // already made in place.
  const std::span<std::uint8_t> payload(packet.udp + kUdpHeaderLength,
                                        udp_length - kUdpHeaderLength);

  for (const auto& filter : state_.udp_packet_filters) {
    if (const auto verdict = filter->filter_inbound(flow, payload, built)) return verdict;
  }
  {
    std::lock_guard lock(state_.blocks->udp_mutex);
    // While a live proxied connection serves this flow, the game gets its answers from the local
    // server, so one coming straight from the network is dropped.
    if (const auto block_port = known_udp_block_port(flow)) {
      const auto& blocks = state_.blocks->udp_blocks;
      const auto found = blocks.find(UdpControlBlockKey{*block_port, flow.dst_address, 0});
      if (found != blocks.end() && connection_live(found->second)) {
        if (logging)
          trace_udp_frame("Drop inbound UDP-frame because belongs to direct connection", packet);
        return UdpPacketVerdict::Drop;
      }
    }
  }
  const std::shared_ptr<ProxyConnOwner> owner = state_.owner_cache.find_owner(flow);
  if (!owner) return std::nullopt;
  if (owner->pid == state_.own_pid) return UdpPacketVerdict::Pass;
  if (state_.find_apps_for_process(owner->name, state_.matched_apps)) {
    for (App* app : state_.matched_apps) {
      if (const auto verdict = app->filter_inbound(flow, payload, built)) return verdict;
    }
  }
  // The remote end is the destination in this flow, so port 53 marks an answer from a DNS server.
  if (state_.dns_redirector && flow.dst_port == 53) {
    return state_.dns_redirector->rewrite_dns_response(payload.data(), payload.size(), built,
                                                       nullptr);
  }
  return std::nullopt;
}

// True means the frame has been consumed, false that it is left to the caller. The DNS fix comes
// first, so the filters see the corrected frame.
bool UdpRedirection::on_inbound_udp_frame(PacketDivert& api, CapturedFrame& frame) {
  // An answer of the DNS override server is read, rewritten and sent as from the server asked.
  const bool fixed_dns_answer = dns_override_.fix_dns_override_answer(frame);
  state_.built_datagram.clear();
  const std::optional<UdpPacketVerdict> verdict = on_inbound_udp(frame, state_.built_datagram);
  if (verdict == UdpPacketVerdict::Drop) return true;
  if (verdict == UdpPacketVerdict::Modified) {
    if (frame.packet.ipv4) {
      ipv4_update_udp_checksum(frame.packet);
    } else {
      ipv6_update_udp_checksum(frame.packet);
    }
    if (!inject_to_stack(api, frame.adapter, *frame.frame,
                         "[Proxy] Cannot inject modified inbound packet to the network stack")) {
      return false;
    }
    if (log_exists()) trace_udp_frame("Redirected fixed inbound packet", frame.packet);
    return true;
  }
  // A replacement that could not be built or sent falls through, and the frame goes on as if there
  // were no verdict.
  if (verdict == UdpPacketVerdict::Replaced &&
      inject_replacement(api, frame, state_.built_datagram)) {
    return true;
  }
  if (fixed_dns_answer) {
    return inject_to_stack(api, frame.adapter, *frame.frame,
                           "[Proxy] DnsOverride: inbound packet injection failed");
  }
  return false;
}

bool UdpRedirection::inject_replacement(PacketDivert& api, CapturedFrame& frame,
                                        const std::vector<std::uint8_t>& payload) {
  const ParsedPacket& packet = frame.packet;
  // The new datagram keeps the frame's addresses and ports; only its payload is new.
  const std::size_t headers =
      static_cast<std::size_t>(packet.udp - frame.frame->data) + kUdpHeaderLength;
  // Refusing here keeps the copies below within the frame buffer. An empty payload is refused as
  // well.
  if (payload.empty() || headers + payload.size() > kDivertMaxFrameLength) {
    log_error("[Proxy] The new inbound UDP-packet does not fit a frame");
    return false;
  }
  DivertFrame& built = *state_.scratch_frame;
  built.device_flags = frame.frame->device_flags;
  built.length = static_cast<std::uint32_t>(headers + payload.size());
  std::memcpy(built.data, frame.frame->data, headers);
  std::memcpy(built.data + headers, payload.data(), payload.size());
  std::uint8_t* ip = built.data + kEthernetHeaderLength;
  std::uint8_t* udp = built.data + (packet.udp - frame.frame->data);
  const std::size_t udp_length = kUdpHeaderLength + payload.size();
  // Example with a 20-byte IPv4 header and 100 bytes of payload: the headers take 14 + 20 + 8 =
  // 42, the frame 142, the UDP length is 108 and the IPv4 total length 128.
  frame_rewrite::set_port(udp + 4, network_order(static_cast<std::uint16_t>(udp_length)));
  if (packet.ipv4) {
    const std::size_t total = static_cast<std::size_t>(udp - ip) + udp_length;
    frame_rewrite::set_port(ip + 2, network_order(static_cast<std::uint16_t>(total)));
  } else {
    // IPv6 counts what follows its fixed 40-byte header, extension headers included; without any,
    // the same 100 bytes give 108.
    const std::size_t payload_length = static_cast<std::size_t>(udp - ip) - 40 + udp_length;
    frame_rewrite::set_port(ip + 4, network_order(static_cast<std::uint16_t>(payload_length)));
  }
  // Parsed again because `packet` points into the captured frame, while the checksums have to be
  // computed over the new one.
  ParsedPacket rebuilt;
  if (!parse_ip_packet(ip, built.length - kEthernetHeaderLength, rebuilt) || !rebuilt.udp)
    return false;
  frame_rewrite::update_udp_checksums(rebuilt);
  if (!inject_to_stack(api, frame.adapter, built,
                       "[Proxy] Cannot inject new inbound packet to the network stack")) {
    return false;
  }
  if (log_exists()) trace_udp_frame("Injected new inbound packet", rebuilt);
  return true;
}
