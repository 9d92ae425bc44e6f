#pragma once

// Least form of the local server until the real one (with its TCP and UDP relays) is in this
// folder; delete this file and its source then. It opens the loopback listeners and the UDP
// socket whose ports the capture turns flows towards, and relays nothing.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/ip/v6_only.hpp>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "client/capture/divert_driver.h"

class ClientBase;
class ProtocolControlBlocks;

// The local server's ports in host order; the UDP one is 0 with the flow-filter driver.
struct LocalServerPorts {
  std::uint16_t tcp4_port = 0;
  std::uint16_t tcp6_port = 0;
  std::uint16_t udp_port = 0;
};

class LocalServer : public std::enable_shared_from_this<LocalServer> {
 public:
  // Throws std::runtime_error "[Proxy] Client base is not available" without a host.
  LocalServer(DivertDriver driver, std::shared_ptr<ProtocolControlBlocks> control_blocks,
              std::shared_ptr<ClientBase> client_base);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Opens the listeners (and with the packet-filter driver the UDP socket) on loopback and
  // returns their ports. Socket failures throw boost::system::system_error.
  LocalServerPorts start();
  // Any thread, any number of times: closes what `start` opened.
  void stop();
  bool is_stopped() const;

 private:
  const DivertDriver driver_;
  const std::shared_ptr<ProtocolControlBlocks> control_blocks_;
  const std::shared_ptr<ClientBase> client_base_;
  boost::asio::io_context io_;
  mutable std::mutex mutex_;
  bool stopped_ = false;
  std::optional<boost::asio::ip::tcp::acceptor> tcp4_;
  std::optional<boost::asio::ip::tcp::acceptor> tcp6_;
  std::optional<boost::asio::ip::udp::socket> udp_;
};
