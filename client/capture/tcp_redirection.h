#pragma once

#include <memory>
#include <optional>

#include "client/capture/capture_state.h"

class FrameSendQueue;

// TCP of proxified games on the packet-filter driver: frames of a game are turned around towards
// the local TCP server, its answers are turned back, and connections the proxy never saw open
// are reset so that the game connects again through the proxy. Also the game redirectors'
// rewrites of a game's TCP frames. Capture thread.
class TcpRedirection {
 public:
  explicit TcpRedirection(CaptureState& state) : state_(state) {}

  bool on_tcp_from_app(App* app, const ConnectionInfo& flow,
                       const std::shared_ptr<ProxyConnOwner>& owner,
                       const std::shared_ptr<ProxyRule>& rule, CapturedFrame& frame,
                       FrameSendQueue& stack_queue);
  bool on_tcp_from_local_server(CapturedFrame& frame, FrameSendQueue& stack_queue);
  // Nothing when no game redirector acted; whether the frame was taken when one did.
  std::optional<bool> redirect_outbound_for_game(PacketDivert& api, CapturedFrame& frame);
  std::optional<bool> restore_inbound_for_game(PacketDivert& api, CapturedFrame& frame);

 private:
  void reset_towards_app(CapturedFrame& frame, FrameSendQueue& stack_queue);

  CaptureState& state_;
};
