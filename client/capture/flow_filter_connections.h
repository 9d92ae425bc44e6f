#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/capture/capture_state.h"
#include "libvelquor/base/ids.h"

// The flow-filter driver's routed connections: UDP flows prepared for the local server and their
// upstream queue, connections kept for reuse after their game socket closed, and the closing of
// connections when sockets close, apps change or the back-end starts and stops. The driver's
// threads, and the thread that starts or stops the capture.
class FlowFilterConnections {
 public:
  explicit FlowFilterConnections(CaptureState& state) : state_(state) {}

  bool create_udp_connection(const ConnectionInfo& flow, const ProxyConnOwner& owner, App* app,
                             const std::shared_ptr<ProxyRule>& rule, FlowEndpointId id,
                             FlowUdpOptions options);
  void enqueue_upstream_datagram(const ConnectionInfo& flow, const FlowSocketAddress& remote,
                                 const std::uint8_t* payload, std::int32_t length);
  void reset_udp_sockets();
  void on_app_socket_closed(FlowEndpointId id);
  void close_expired_detached_connections();
  // Every TCP connection of `app` (of every app when null) that the proxy carries.
  void close_tcp_connections(App* app);
  // The open TCP connections that the rules now proxify (those of one app, or of every app when
  // none is named), so that they connect again through it. Any thread.
  void close_active_tcp_connections_to_proxify(std::optional<libvelquor::AppID> app);
  // An app was enabled or disabled.
  void on_app_status_changed(App* app);
  // The app was enabled and the driver steers its flows: the UDP sockets are classified again and
  // the app's open TCP connections closed. Any thread.
  void on_app_enabled(libvelquor::AppID app);

 private:
  using Pools = std::vector<std::shared_ptr<libvelquor::BridgePool>>;

  std::shared_ptr<ConnectionMarks> take_detached_connection(App* app, const ConnectionInfo& flow);
  void close_udp_connections(App* app);
  void close_bridge_pools(Pools pools, const char* reason);

  CaptureState& state_;
};
