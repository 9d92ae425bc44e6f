#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace boost::asio {
class io_context;
}  // namespace boost::asio

namespace velquor_testbed {

// A loopback bridge for pinger tests: answers the pinger's pings with pongs over TCP (packets cut
// from the stream) and UDP (one packet per datagram) on 127.0.0.1. Runs on the caller's
// io_context; the counters may be read from any thread. Call stop() on that thread, or stop the
// io_context, before destroying it: outstanding handlers keep the sockets alive until then.
class BridgeListener {
 public:
  // Binds both sockets to 127.0.0.1 (port 0: chosen by the system). Throws boost::system's
  // system_error when a port cannot be bound.
  explicit BridgeListener(boost::asio::io_context& io, uint16_t tcp_port = 0,
                          uint16_t udp_port = 0);
  ~BridgeListener();
  BridgeListener(const BridgeListener&) = delete;
  BridgeListener& operator=(const BridgeListener&) = delete;

  uint16_t tcp_port() const;
  uint16_t udp_port() const;

  // Starts accepting and receiving. Call on the io_context's thread or before it runs.
  void start();
  // Closes the sockets and every open connection (on the io_context's thread).
  void stop();

  // Receive pings but send nothing back (the pinger then times out).
  void set_silent(bool silent);

  std::size_t tcp_pings() const;  // well-formed pings received over TCP
  std::size_t udp_pings() const;  // well-formed pings received over UDP
  std::size_t rejected() const;   // packets or datagrams that got no pong for being malformed

 private:
  struct State;
  std::shared_ptr<State> state_;
  uint16_t tcp_port_;
  uint16_t udp_port_;
};

}  // namespace velquor_testbed
