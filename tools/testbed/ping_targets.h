#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>

#include "tools/testbed/answer.h"
#include "tools/testbed/dataset.h"

namespace boost::asio {
class io_context;
}  // namespace boost::asio

namespace velquor_testbed {

// The game-ping targets of the catalogue's datacenters that stand on 127.0.0.1: one TCP listener
// for every TCP target and one UDP responder for every UDP target. ICMP targets need nothing (the
// system answers echoes to loopback). The responder answers a datagram only when it is the ping
// payload of one of those datacenters, and answers it with the same bytes. Runs on the testbed's
// io_context.
class PingTargets {
 public:
  // Binds both sockets on 127.0.0.1 with ports chosen by the system; throws
  // boost::system::system_error when that fails.
  PingTargets(boost::asio::io_context& io, const wsp::InitialData2& catalogue);

  void start();
  void stop();

  uint16_t tcp_port() const { return tcp_port_; }
  uint16_t udp_port() const { return udp_port_; }

  // Points the TCP and UDP game-ping targets on 127.0.0.1 at the listener and the responder.
  void rewrite_catalogue(wsp::InitialData2& catalogue) const;

  // The control resource "ping-targets": GET the ports and counters; POST "ping-targets/silent"
  // with {"on":true|false} stops or resumes the UDP answers; POST "ping-targets/delay" with
  // {"ms":N} answers UDP probes N ms late (0: at once); POST "ping-targets/tcp" with
  // {"on":true|false} reopens or closes the TCP listener (its port stays reserved).
  std::optional<Answer> control(const Exchange& exchange, const std::string& name);

 private:
  void accept();
  void receive();
  void answer(const std::string& bytes, const boost::asio::ip::udp::endpoint& to);
  bool open_listener();

  boost::asio::ip::tcp::acceptor acceptor_;
  boost::asio::ip::udp::socket udp_;
  uint16_t tcp_port_ = 0;
  uint16_t udp_port_ = 0;
  std::set<std::string> payloads_;
  std::array<char, 2048> datagram_{};
  boost::asio::ip::udp::endpoint sender_;
  bool silent_ = false;
  std::chrono::milliseconds delay_{0};
  bool tcp_open_ = true;
  bool stopped_ = false;
  uint64_t tcp_accepted_ = 0;
  // The source ports of the last kKeptPeers connections accepted, oldest first: a prober tells its
  // own connections from those of another program that probes a port it knew from elsewhere.
  static constexpr std::size_t kKeptPeers = 64;
  std::deque<uint16_t> accepted_from_;
  uint64_t udp_answered_ = 0;
  uint64_t udp_ignored_ = 0;
};

// Whether a catalogue datacenter's game-ping target is on 127.0.0.1.
bool pings_on_loopback(const wsp::DataCenter& datacenter);

}  // namespace velquor_testbed
