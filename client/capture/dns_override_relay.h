#pragma once

#include <boost/asio/ip/udp.hpp>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace boost::asio {
class io_context;
}

// Asks the DNS override server in the program's own name, for a query that could not go there in
// the asking program's name: one that left from the loopback towards a resolver of this machine,
// which no other host can answer. Each query goes from a socket of its own (a port of the
// system's choosing, connected to the server) and waits for the server's answer of the same id on
// a thread of the relay's, started at the first query.
class DnsOverrideRelay {
 public:
  // The server's answer, on the relay's thread.
  using Answered = std::function<void(std::vector<std::uint8_t> answer)>;

  // Queries under way at once; one beyond is not sent (the asking program asks again).
  static constexpr std::size_t kMaxQueries = 256;
  // How long a query waits for its answer: longer than a resolver waits before it asks again.
  static constexpr std::chrono::seconds kAnswerWait{10};

  DnsOverrideRelay();
  ~DnsOverrideRelay();
  DnsOverrideRelay(const DnsOverrideRelay&) = delete;
  DnsOverrideRelay& operator=(const DnsOverrideRelay&) = delete;

  // Sends `query` (a DNS query) to `server`; `answered` runs once with its answer, or never when
  // none comes in time. False when it was not sent: too many queries under way. Any thread.
  bool relay(const boost::asio::ip::udp::endpoint& server, std::span<const std::uint8_t> query,
             Answered answered);
  // When it returns no `answered` runs, and none of the queries under way is answered; a later
  // relay() starts again. Never on the relay's thread.
  void stop();

 private:
  struct Query;
  static void start(const std::shared_ptr<Query>& query);
  static void receive(const std::shared_ptr<Query>& query);
  static void received(const std::shared_ptr<Query>& query, const boost::system::error_code& error,
                       std::size_t length);
  static void finish(Query& query);

  std::mutex mutex_;
  std::unique_ptr<boost::asio::io_context> io_;
  std::thread thread_;
  // The queries under way: each query's own record counts itself out as it goes.
  const std::shared_ptr<std::atomic<std::size_t>> under_way_;
};
