#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <boost/asio/ip/address.hpp>

class SimFlowDivert;
class SimProcessTable;
class SimSocketTables;

// Where the simulated platform's demo game plays: the game server (the testbed's) and the
// process it runs as on the simulated host.
struct SimDemoGameOptions {
  boost::asio::ip::address server = boost::asio::ip::make_address("127.0.77.1");
  // Where the simulated host reaches `server`: a loopback address (the server's own when it is
  // one).
  boost::asio::ip::address reached_at = boost::asio::ip::make_address("127.0.77.1");
  std::uint16_t udp_port = 0;
  std::uint16_t tcp_port = 0;
  // Datagrams a second.
  int rate = 64;
  // How long one TCP session lasts before the next one opens (a lobby connection's life).
  std::chrono::milliseconds session_length{std::chrono::seconds(30)};
  std::uint32_t pid = 4242;
  std::string path = "/opt/demo-arena/demoarena";
};

// A game that plays on the simulated host from the moment the platform is made, as a real one
// does on a real host: a UDP socket that sends a small datagram `rate` times a second and reads
// the answers, and a TCP session that sends a line every second and reads it back. Its process
// is in the simulated process list, the driver and the socket tables, so the program sees it
// start, can route it and finds the owner of each of its flows; its sockets go through the
// simulated flow-filter driver, so once routed its traffic crosses the real local proxy and the
// bridges, and before that it reaches the server directly over loopback.
class SimDemoGame {
 public:
  SimDemoGame(std::shared_ptr<SimFlowDivert> driver, SimProcessTable& processes,
              std::shared_ptr<SimSocketTables> sockets, SimDemoGameOptions options);
  ~SimDemoGame();
  SimDemoGame(const SimDemoGame&) = delete;
  SimDemoGame& operator=(const SimDemoGame&) = delete;

  std::uint64_t datagrams_sent() const { return sent_.load(); }
  std::uint64_t datagrams_answered() const { return answered_.load(); }
  std::uint64_t lines_answered() const { return lines_answered_.load(); }

 private:
  void play_udp();
  // One match on a new socket, until the driver goes; false once the game stops.
  bool play_match();
  void play_tcp();
  // Waits up to `period` or until the game stops; false once it stops.
  bool pause(std::chrono::steady_clock::duration period);

  const std::shared_ptr<SimFlowDivert> driver_;
  const std::shared_ptr<SimSocketTables> sockets_;
  const SimDemoGameOptions options_;
  std::mutex mutex_;
  std::condition_variable stop_cv_;
  bool stopping_ = false;
  // The open TCP session's socket, shut down at the stop so that a read in progress ends.
  int tcp_fd_ = -1;
  std::atomic<std::uint64_t> sent_{0};
  std::atomic<std::uint64_t> answered_{0};
  std::atomic<std::uint64_t> lines_answered_{0};
  std::thread udp_thread_;
  std::thread tcp_thread_;
};
