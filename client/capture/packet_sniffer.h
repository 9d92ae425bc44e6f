#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/capture/proxy_conn_owner_cache.h"
#include "client/netbase/connection_info.h"
#include "client/platform/flow_divert.h"

// Watches the IP packets that the flow-filter driver shows while notifications about
// intercepted packets are on: each TCP or UDP packet of another process is reported with its
// flow (oriented from the local end), its owner and its payload size, and what the driver learns
// later of whether it shows them is passed on. It never changes a packet. Called on the driver's
// threads, several at once.
class PacketSniffer : public FlowIpEventHandler {
 public:
  using Report = std::function<void(bool outbound, const ConnectionInfo& flow,
                                    std::shared_ptr<ProxyConnOwner> owner, int payload_size)>;

  // Why the packets are not shown (empty: they are), as the driver tells it.
  using Changed = std::function<void(const std::string& refusal)>;

  PacketSniffer(std::shared_ptr<SocketTables> tables, Report report, Changed changed = {});

  void ip_receive(std::span<const std::uint8_t> packet, const FlowIpOptions& options) override;
  void ip_send(std::span<const std::uint8_t> packet, const FlowIpOptions& options) override;
  void ip_events_changed(const std::string& refusal) override;

 private:
  void handle(bool outbound, std::span<const std::uint8_t> packet, const FlowIpOptions& options);

  ProxyConnOwnerCache owner_cache_;
  const std::uint32_t own_process_id_;
  const Report report_;
  const Changed changed_;
};
