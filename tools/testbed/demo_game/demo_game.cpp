// demoarena: the testbed's demo game. It plays as a real online game's client does, against the
// testbed's game server: a UDP socket that sends a small datagram 64 times a second and reads the
// server's echoes, and a TCP session that sends a line every second and reads it back, opened
// anew every half minute as a lobby connection is. It prints how it plays every 5 s and ends on
// SIGINT or SIGTERM with status 0. Routed or not, it never leaves the loopback range.
//
//   demoarena --udp-port P --tcp-port P [--server 127.0.77.1] [--rate 64]
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/program_options.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace asio = boost::asio;
namespace po = boost::program_options;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

class DemoGame {
 public:
  DemoGame(asio::io_context& io, const asio::ip::address& server, uint16_t udp_port,
           uint16_t tcp_port, int rate, Clock::duration session_length)
      : udp_target_(server, udp_port),
        tcp_target_(server, tcp_port),
        period_(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / rate),
        session_length_(session_length),
        udp_(io),
        udp_timer_(io),
        tcp_(io),
        tcp_timer_(io),
        report_timer_(io) {}

  void start() {
    udp_.open(udp_target_.protocol());
    udp_.connect(udp_target_);
    next_send_ = Clock::now();
    send_datagram();
    receive_datagram();
    open_session();
    report();
  }

  void stop() {
    stopped_ = true;
    boost::system::error_code ignored;
    udp_timer_.cancel();
    tcp_timer_.cancel();
    report_timer_.cancel();
    udp_.close(ignored);
    tcp_.close(ignored);
  }

 private:
  // A datagram: its sequence number and the time it left, then padding to a game's tick size.
  void send_datagram() {
    if (stopped_) return;
    std::array<std::uint8_t, 64> datagram{};
    const std::uint64_t sequence = ++sent_;
    const std::int64_t at = Clock::now().time_since_epoch().count();
    std::memcpy(datagram.data(), "DEMOARENA", 9);
    std::memcpy(datagram.data() + 16, &sequence, sizeof sequence);
    std::memcpy(datagram.data() + 24, &at, sizeof at);
    boost::system::error_code error;
    udp_.send(asio::buffer(datagram), 0, error);
    if (error) ++send_errors_;
    next_send_ += period_;
    udp_timer_.expires_at(next_send_);
    udp_timer_.async_wait([this](const boost::system::error_code& e) {
      if (!e) send_datagram();
    });
  }

  void receive_datagram() {
    udp_.async_receive(
        asio::buffer(answer_), [this](const boost::system::error_code& error, std::size_t size) {
          if (stopped_) return;
          if (!error && size >= 32 && std::memcmp(answer_.data(), "DEMOARENA", 9) == 0) {
            std::int64_t at = 0;
            std::memcpy(&at, answer_.data() + 24, sizeof at);
            const auto rtt = Clock::now() - Clock::time_point(Clock::duration(at));
            rtts_.push_back(std::chrono::duration<double, std::milli>(rtt).count());
            ++answered_;
          }
          // A refused send (nothing listening yet) reads as an error here: go on reading.
          receive_datagram();
        });
  }

  void open_session() {
    if (stopped_) return;
    boost::system::error_code ignored;
    tcp_.close(ignored);
    tcp_.async_connect(tcp_target_, [this](const boost::system::error_code& error) {
      if (stopped_) return;
      if (error) {
        ++tcp_failures_;
        retry_session(1s);
        return;
      }
      ++sessions_;
      tcp_.set_option(asio::ip::tcp::no_delay(true), ignored_);
      session_started_ = Clock::now();
      send_line();
    });
  }

  void retry_session(Clock::duration after) {
    tcp_timer_.expires_after(after);
    tcp_timer_.async_wait([this](const boost::system::error_code& e) {
      if (!e) open_session();
    });
  }

  void send_line() {
    if (stopped_) return;
    if (Clock::now() - session_started_ >= session_length_) {
      open_session();
      return;
    }
    line_ = "tick " + std::to_string(++lines_) + "\n";
    asio::async_write(tcp_, asio::buffer(line_),
                      [this](const boost::system::error_code& error, std::size_t) {
                        if (stopped_) return;
                        if (error) {
                          ++tcp_failures_;
                          retry_session(1s);
                          return;
                        }
                        read_line(line_.size());
                      });
  }

  void read_line(std::size_t remaining) {
    tcp_.async_read_some(
        asio::buffer(echo_.data(), std::min(remaining, echo_.size())),
        [this, remaining](const boost::system::error_code& error, std::size_t size) {
          if (stopped_) return;
          if (error) {
            ++tcp_failures_;
            retry_session(1s);
            return;
          }
          if (size < remaining) {
            read_line(remaining - size);
            return;
          }
          ++lines_answered_;
          tcp_timer_.expires_after(1s);
          tcp_timer_.async_wait([this](const boost::system::error_code& e) {
            if (!e) send_line();
          });
        });
  }

  void report() {
    report_timer_.expires_after(5s);
    report_timer_.async_wait([this](const boost::system::error_code& e) {
      if (e || stopped_) return;
      std::string rtt = "no answers";
      if (!rtts_.empty()) {
        std::sort(rtts_.begin(), rtts_.end());
        char text[64];
        std::snprintf(text, sizeof text, "round trip p50 %.2f ms", rtts_[rtts_.size() / 2]);
        rtt = text;
      }
      std::printf(
          "demoarena: udp %llu sent, %llu answered (%s); tcp session %llu, %llu lines "
          "answered\n",
          static_cast<unsigned long long>(sent_), static_cast<unsigned long long>(answered_),
          rtt.c_str(), static_cast<unsigned long long>(sessions_),
          static_cast<unsigned long long>(lines_answered_));
      std::fflush(stdout);
      rtts_.clear();
      report();
    });
  }

  const asio::ip::udp::endpoint udp_target_;
  const asio::ip::tcp::endpoint tcp_target_;
  const Clock::duration period_;
  const Clock::duration session_length_;
  asio::ip::udp::socket udp_;
  asio::steady_timer udp_timer_;
  asio::ip::tcp::socket tcp_;
  asio::steady_timer tcp_timer_;
  asio::steady_timer report_timer_;
  Clock::time_point next_send_;
  Clock::time_point session_started_;
  std::array<std::uint8_t, 2048> answer_{};
  std::array<char, 256> echo_{};
  std::string line_;
  std::vector<double> rtts_;
  boost::system::error_code ignored_;
  bool stopped_ = false;
  std::uint64_t sent_ = 0;
  std::uint64_t answered_ = 0;
  std::uint64_t send_errors_ = 0;
  std::uint64_t sessions_ = 0;
  std::uint64_t lines_ = 0;
  std::uint64_t lines_answered_ = 0;
  std::uint64_t tcp_failures_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  po::options_description options("Usage: demoarena --udp-port P --tcp-port P [options]");
  options.add_options()("help", "show this text")(
      "server", po::value<std::string>()->default_value("127.0.77.1"),
      "the game server's address (the testbed's game server)")(
      "udp-port", po::value<int>(), "the game server's UDP port")("tcp-port", po::value<int>(),
                                                                  "the game server's TCP port")(
      "rate", po::value<int>()->default_value(64), "datagrams a second")(
      "session-seconds", po::value<int>()->default_value(30),
      "how long one TCP session lasts before the next one opens");
  po::variables_map vm;
  try {
    po::store(po::parse_command_line(argc, argv, options), vm);
    po::notify(vm);
  } catch (const std::exception& e) {
    std::cerr << "demoarena: " << e.what() << "\n" << options << "\n";
    return 2;
  }
  if (vm.count("help")) {
    std::cout << options << "\n";
    return 0;
  }
  const auto port = [&vm](const char* name) -> int {
    if (!vm.count(name)) return -1;
    const int value = vm[name].as<int>();
    return value >= 1 && value <= 65535 ? value : -1;
  };
  const int udp_port = port("udp-port");
  const int tcp_port = port("tcp-port");
  const int rate = vm["rate"].as<int>();
  const int session_seconds = vm["session-seconds"].as<int>();
  boost::system::error_code error;
  const auto server = asio::ip::make_address(vm["server"].as<std::string>(), error);
  if (udp_port < 0 || tcp_port < 0 || error || rate < 1 || rate > 1000 || session_seconds < 1) {
    std::cerr << "demoarena: give the server's address, its UDP and TCP ports (1..65535), a rate "
                 "of 1..1000 and a session length of at least 1 s\n"
              << options << "\n";
    return 2;
  }

  asio::io_context io(1);
  DemoGame game(io, server, static_cast<uint16_t>(udp_port), static_cast<uint16_t>(tcp_port), rate,
                std::chrono::seconds(session_seconds));
  asio::signal_set signals(io, SIGINT, SIGTERM);
  signals.async_wait([&](const boost::system::error_code&, int) {
    game.stop();
    io.stop();
  });
  std::printf("demoarena: playing against %s (UDP %d at %d Hz, TCP %d)\n",
              server.to_string().c_str(), udp_port, rate, tcp_port);
  std::fflush(stdout);
  game.start();
  io.run();
  std::printf("demoarena: stopped\n");
  return 0;
}
