#pragma once

#include <boost/asio/ip/address.hpp>

#include <atomic>
#include <cstdint>
#include <memory>

class App;
namespace libvelquor {
class BridgePool;
}

// The marks of a relayed connection that the capture side reads and sets without a lock, and
// what else the capture side needs of it. The local proxy's connection record derives from it,
// so the address-translation table can refer to the connection from below the local proxy.
class ConnectionMarks {
 public:
  virtual ~ConnectionMarks() = default;

  // The app that the connection relays for; null when none.
  virtual App* relayed_app() const { return nullptr; }
  // The bridge pool to close when the capture side ends the connection.
  virtual std::shared_ptr<libvelquor::BridgePool> relaying_pool() const { return nullptr; }
  // The flow's remote end, as it was when the connection was made.
  virtual boost::asio::ip::address remote_address() const { return {}; }
  virtual std::uint16_t remote_port() const { return 0; }
  // A new flow of the game takes the connection over: its source is the new flow's.
  virtual void take_over_source(const boost::asio::ip::address& /*address*/,
                                std::uint16_t /*port*/) {}

  // Set when the routing library reports the connection's bridge pool closed.
  std::atomic<bool> closed{false};
  // Set while the connection waits for reuse after its game socket closed.
  std::atomic<bool> detached{false};
  // Set by the capture side when it gives a detached connection a new flow.
  std::atomic<bool> reattached{false};
};
