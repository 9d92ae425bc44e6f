/*
 * Two threads play until the destructor stops them: one runs UDP matches, the other TCP sessions,
 * and both send through the shared driver and enter their sockets in the shared tables. `mutex_`
 * guards the stop flag and the TCP descriptor; the counters are atomic, so they are read without
 * it.
 */
#include "client/platform/sim/sim_demo_game.h"

#include <sys/socket.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <array>
#include <cstring>
#include <string>

#include "client/platform/sim/sim_flow_divert.h"
#include "client/platform/sim/sim_process_table.h"
#include "client/platform/sim/sim_socket_tables.h"

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;

namespace {

std::string file_name(const std::string& path) {
  // "/opt/demo-arena/demoarena" gives "demoarena"; a path without a slash is returned whole.
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

SimDemoGame::SimDemoGame(std::shared_ptr<SimFlowDivert> driver, SimProcessTable& processes,
                         std::shared_ptr<SimSocketTables> sockets, SimDemoGameOptions options)
    : driver_(std::move(driver)), sockets_(std::move(sockets)), options_(std::move(options)) {
  const QString path = QString::fromStdString(options_.path);
  const QString name = QString::fromStdString(file_name(options_.path));
  processes.setProcesses({{1, QStringLiteral("/usr/bin/velquor"), QStringLiteral("velquor"), 0},
                          {options_.pid, path, name, 1}});
  processes.setProductName(path, QStringLiteral("Demo Arena"));
  driver_->set_process(options_.pid, options_.path);
  sockets_->set_process(options_.pid, {file_name(options_.path), 1, false});
  // With equal addresses, as in the defaults, no mapping is needed. Otherwise the address changes
  // and the port stays.
  if (options_.server != options_.reached_at) {
    driver_->map_udp_destination({options_.server, options_.udp_port},
                                 {options_.reached_at, options_.udp_port});
    driver_->map_tcp_destination({options_.server, options_.tcp_port},
                                 {options_.reached_at, options_.tcp_port});
  }
  // Started last: the process and the mappings must be registered before the first flow opens.
  udp_thread_ = std::thread([this] { play_udp(); });
  tcp_thread_ = std::thread([this] { play_tcp(); });
}

SimDemoGame::~SimDemoGame() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Done under the lock that play_tcp() takes to reset the descriptor before closing it, so this
    // cannot hit a number that was already closed and reused.
    if (tcp_fd_ >= 0) ::shutdown(tcp_fd_, SHUT_RDWR);
  }
  stop_cv_.notify_all();
  udp_thread_.join();
  tcp_thread_.join();
  // After the joins, when neither thread can add a row for this process any more.
  sockets_->remove_process(options_.pid);
}

bool SimDemoGame::pause(Clock::duration period) {
  std::unique_lock lock(mutex_);
  // The flag is tested before waiting, so a stop that came earlier returns false at once.
  return !stop_cv_.wait_for(lock, period, [this] { return stopping_; });
}

void SimDemoGame::play_udp() {
  // A match is played on one socket while the driver is connected to the program, as a game
  // the user starts once the program runs; when the driver goes (the program stops routing or
  // ends) the match ends and the next one waits for it.
  while (true) {
    while (!driver_->initialised()) {
      if (!pause(std::chrono::milliseconds(200))) return;
    }
    if (!play_match()) return;
  }
}

bool SimDemoGame::play_match() {
  const FlowEndpointId socket = driver_->open_udp(options_.pid);
  SocketRow row;
  row.local_address = asio::ip::address_v4::any();
  row.local_port = driver_->udp_local_port(socket);
  row.pid = options_.pid;
  sockets_->add_udp(row);
  const asio::ip::udp::endpoint server(options_.server, options_.udp_port);
  // A rate of 64 gives 15.625 ms between datagrams; zero or a negative rate counts as 1, which
  // also avoids a division by zero.
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) /
                      std::max(options_.rate, 1);
  auto next = Clock::now();
  bool playing = true;
  while (playing && driver_->initialised()) {
    std::array<std::uint8_t, 64> datagram{};
    const std::uint64_t sequence = ++sent_;
    // The mark fills bytes 0 to 8 and the sequence number bytes 16 to 23, in the host's byte
    // order; the rest stays zero.
    std::memcpy(datagram.data(), "DEMOARENA", 9);
    std::memcpy(datagram.data() + 16, &sequence, sizeof sequence);
    driver_->send_udp(socket, server, datagram);
    // Counted from the previous tick and not from now, so small delays do not add up and the
    // average rate holds.
    next += period;
    // The answers that come until the next tick.
    while (true) {
      const auto left = next - Clock::now();
      if (left <= Clock::duration::zero()) break;
      // Rounding down would turn the last 0.6 ms into a wait of 0; at least 1 ms is asked for, and
      // the tick may come that much late.
      const auto wait = std::max(std::chrono::duration_cast<std::chrono::milliseconds>(left),
                                 std::chrono::milliseconds(1));
      const auto answer = driver_->receive_udp(socket, wait);
      // The size is checked first so that the comparison stays inside the data. The sequence
      // number is not compared.
      if (answer && answer->data.size() >= 9 &&
          std::memcmp(answer->data.data(), "DEMOARENA", 9) == 0) {
        ++answered_;
      }
      std::lock_guard lock(mutex_);
      // Looked at after each receive, so a stop is noticed after one wait, at most about a period
      // long.
      if (stopping_) {
        playing = false;
        break;
      }
    }
  }
  driver_->close_udp(socket);
  sockets_->remove_udp(row);
  return playing;
}

void SimDemoGame::play_tcp() {
  asio::io_context io;
  const asio::ip::tcp::endpoint server(options_.server, options_.tcp_port);
  std::uint64_t lines = 0;
  while (true) {
    asio::ip::tcp::socket socket(io);
    const SimFlowDivert::TcpConnect connected = driver_->connect_tcp(options_.pid, socket, server);
    SocketRow row;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      // From here on the destructor can end a blocked read through this descriptor.
      if (socket.is_open()) tcp_fd_ = socket.native_handle();
    }
    if (!connected.error) {
      boost::system::error_code ignored;
      const auto local = socket.local_endpoint(ignored);
      row = {local.address(),          local.port(), options_.server, options_.tcp_port,
             TcpRowState::established, options_.pid};
      sockets_->add_tcp(row);
      const auto started = Clock::now();
      while (Clock::now() - started < options_.session_length) {
        const std::string line = "tick " + std::to_string(++lines) + "\n";
        boost::system::error_code error;
        driver_->send_tcp(connected.id, socket,
                          {reinterpret_cast<const std::uint8_t*>(line.data()), line.size()}, error);
        std::size_t got = 0;
        std::array<std::uint8_t, 256> echo{};
        // TCP may return the echo in pieces: for "tick 1\n", 7 bytes, a first read of 3 leaves 4
        // to ask for. Asking only for the remainder keeps the next line's bytes out; the text
        // itself is not compared.
        while (!error && got < line.size()) {
          got += driver_->receive_tcp(connected.id, socket,
                                      std::span(echo.data(), line.size() - got), error);
        }
        if (error) break;
        ++lines_answered_;
        // A stop leaves by way of the clean-up below, and the pause at the end of the loop then
        // returns false and ends the thread.
        if (!pause(std::chrono::seconds(1))) break;
      }
      sockets_->remove_tcp(row);
      driver_->close_tcp(connected.id);
    }
    {
      std::lock_guard lock(mutex_);
      tcp_fd_ = -1;
      boost::system::error_code ignored;
      socket.close(ignored);
    }
    // Also spaces out the attempts when the connection failed.
    if (!pause(std::chrono::seconds(1))) return;
  }
}
