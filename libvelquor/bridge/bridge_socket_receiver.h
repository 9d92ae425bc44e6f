#pragma once

#include <chrono>
#include <memory>

#include "libvelquor/base/buffer.h"
#include "libvelquor/base/error.h"
#include "libvelquor/wire/packet_buffer.h"

namespace libvelquor {

class BridgePoolSocket;

// What a bridge socket hands the packets it reads to: its pool. The socket owns the reading
// (buffers, framing, suspension, I/O errors); the receiver owns what the packets mean.
class BridgeSocketReceiver {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  // The receiver's clock (a test may set it by hand).
  virtual TimePoint receive_clock() const = 0;
  // False once the receiver has closed: a completing read then ends without a trace.
  virtual bool receives_packets() const = 0;
  // One complete packet, read from `socket` at `now`; `packet` is valid during the call only. A
  // failure means the packet could not be read at all: the socket stops reading and gives up.
  virtual Error take_bridge_packet(const std::shared_ptr<BridgePoolSocket>& socket,
                                   BufferView packet,
                                   const proxy_protocol::PacketBuffer::CompletePacket& info,
                                   TimePoint now) = 0;
  // A TCP bridge ended its stream. True when the receiver has dealt with it (the socket is then
  // only marked failed); false to have it reported as a receive error.
  virtual bool take_bridge_stream_end(const std::shared_ptr<BridgePoolSocket>& socket) = 0;

 protected:
  ~BridgeSocketReceiver() = default;
};

}  // namespace libvelquor
