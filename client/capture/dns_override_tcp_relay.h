#pragma once

#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace boost::asio {
class io_context;
}

// Answers DNS queries over TCP that a program sent to a resolver of this machine with the DNS
// override server's answers: its connection from the loopback could not be re-addressed to the
// server (no other host could answer the loopback). The connection is handed to the relay's
// listener; the relay reads each query of its stream, asks the override server over a connection
// of its own (TCP, as the program asked: an answer too long for a datagram is why it asked so)
// and writes each answer back as it comes. A close of either side is passed on to the other.
// Sockets and handlers run on a thread of the relay's, started with the listener.
class DnsOverrideTcpRelay {
 public:
  // Where a connection's queries go: the override server at the connection's start; none ends
  // the connection (the override went meanwhile and the program asks again as it asks).
  using Server = std::function<std::optional<boost::asio::ip::tcp::endpoint>()>;

  struct Options {
    // Connections relayed at once; one beyond is closed as it comes.
    std::size_t max_connections = 64;
    // A connection through which nothing passed for this long is closed, as a resolver closes
    // an idle one.
    std::chrono::milliseconds idle = std::chrono::seconds(10);
  };

  explicit DnsOverrideTcpRelay(Server server) : DnsOverrideTcpRelay(std::move(server), {}) {}
  DnsOverrideTcpRelay(Server server, Options options);
  ~DnsOverrideTcpRelay();
  DnsOverrideTcpRelay(const DnsOverrideTcpRelay&) = delete;
  DnsOverrideTcpRelay& operator=(const DnsOverrideTcpRelay&) = delete;

  // Where connections are to be handed, the listener opened at the first call; none when it
  // cannot be opened (logged). Any thread.
  std::optional<boost::asio::ip::tcp::endpoint> listening();
  // Closes the listener and every relayed connection; a later listening() starts again. Never on
  // the relay's thread.
  void stop();

  // The listener's address: not 127.0.0.1, where the asking programs' own ends are, because the
  // end handed to the relay may take the asking program's port on the listener's address.
  static const boost::asio::ip::address_v4 kListenAddress;

 private:
  struct Session;
  struct Shared;

  std::mutex mutex_;
  const std::shared_ptr<Shared> shared_;
  std::unique_ptr<boost::asio::io_context> io_;
  // The listener and its accept loop, kept for stop() to drop before the context.
  std::shared_ptr<void> listener_;
  std::shared_ptr<void> accept_;
  std::optional<boost::asio::ip::tcp::endpoint> endpoint_;
  std::thread thread_;
};
