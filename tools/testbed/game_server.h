#pragma once

#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "libvelquor/platform/datagram_batch.h"
#include "tools/testbed/answer.h"
#include "tools/testbed/bridge/datagram_batch_io.h"

namespace boost::asio {
class io_context;
}  // namespace boost::asio

namespace velquor_testbed {

// The game server of the demo game: a UDP port that answers every datagram with the same bytes
// and a TCP listener whose sessions echo what they receive, both on one address of the loopback
// range (127.0.77.1 by default, the demo catalogue's datacenter). A game that plays here direct
// reaches it over loopback (or at its public address in a namespace of the run where it listens
// too), and a routed one through the bridges' final server, which opens its destinations on
// loopback: nothing of it leaves the machine either way. It counts what arrives
// by the sender's address, so a test tells direct play from play through the bridges.
//
// Runs on an io_context of its own (one thread: the testbed gives it an IoThread), as cheap per
// packet as the bridges in front of it: every datagram queued on the UDP port is taken in one
// system call and the answers to them leave together in one; a TCP session echoes each read whole.
// control() may come from another thread; start() and stop() come while no handler of the
// context runs (before its thread runs them, or after it has ended).
class GameServer {
 public:
  // Binds both sockets on `address`, each on `port` (0: ports chosen by the system); throws
  // boost::system::system_error when that fails.
  GameServer(boost::asio::io_context& io, const std::string& address, uint16_t port);

  // Also listens on `address` in the network namespace `netns` (a file such as /run/netns/NAME),
  // on the same UDP and TCP ports: a game of this machine whose way to that address leads into
  // the namespace plays there direct, while the final server reaches the same server on loopback.
  // Call before start(); throws std::runtime_error or boost::system::system_error on failure.
  void listen_in_namespace(const std::string& netns, const std::string& address);

  void start();
  void stop();

  std::string address() const;
  uint16_t udp_port() const { return udp_port_; }
  uint16_t tcp_port() const { return tcp_port_; }

  // The control resource "game-server": GET {"address","udp","tcp","udp_datagrams","udp_bytes",
  // "udp_senders":{"ADDR:PORT":N,...},"tcp_sessions","tcp_open","tcp_bytes"}.
  std::optional<Answer> control(const Exchange& exchange, const std::string& name);

 private:
  struct Session;
  // One address the server listens on: a TCP listener and a UDP socket.
  struct Listener {
    explicit Listener(boost::asio::io_context& io) : acceptor(io), udp(io) {}
    boost::asio::ip::tcp::acceptor acceptor;
    boost::asio::ip::udp::socket udp;
    // The datagrams of one read, each slot room for the largest.
    datagram_io::Slots slots{16, 65536};
    libvelquor::DatagramSegmentation segmentation;
  };
  void open(Listener& listener, const std::string& address, uint16_t udp_port, uint16_t tcp_port);
  void accept(Listener& listener);
  void receive(Listener& listener);
  // Sends each of the `count` datagrams just read back to its sender.
  void echo_datagrams(Listener& listener, std::size_t count);
  void end_session(uint64_t id);

  boost::asio::io_context& io_;
  // The first is the loopback one; the others are in namespaces of their own.
  std::vector<std::unique_ptr<Listener>> listeners_;
  std::string address_;  // of the loopback listener
  uint16_t udp_port_ = 0;
  uint16_t tcp_port_ = 0;
  bool stopped_ = false;
  // The counts, which control() reads from another thread.
  mutable std::mutex counts_mutex_;
  uint64_t udp_datagrams_ = 0;
  uint64_t udp_bytes_ = 0;
  std::map<boost::asio::ip::udp::endpoint, uint64_t> udp_senders_;
  uint64_t tcp_sessions_ = 0;
  uint64_t tcp_bytes_ = 0;
  std::size_t tcp_open_ = 0;
  std::map<uint64_t, std::shared_ptr<Session>> open_;
  // Each open session's read-and-echo step, which its handlers call again.
  std::map<uint64_t, std::shared_ptr<std::function<void()>>> loops_;
};

}  // namespace velquor_testbed
