#pragma once

#include <boost/asio/ip/address.hpp>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "client/dns/dns_message.h"

// The DNS queries seen on their way out, so that an answer is believed only when it answers one
// of them: same id and question, from the server the query went to, to the port it came from.
// A fixed table of sets of eight (no allocation after construction); a full set gives up its
// oldest query. A query is answered once and forgotten after 30 s. Names are kept as a hash
// under a seed of the table's own, so that no chosen name can pose as another. Thread-safe.
class PendingDnsQueries {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;

  static constexpr std::size_t kSets = 512;
  static constexpr std::size_t kWays = 8;
  static constexpr std::chrono::seconds kLifetime{30};

  explicit PendingDnsQueries(Now now = &Clock::now);

  // A query from local port `client_port` (host order) to `server`.
  void add(const boost::asio::ip::address& server, std::uint16_t client_port, std::uint16_t id,
           const dns::Question& question);

  // Whether an answer from `server` to `client_port` with this id and question answers a query
  // that is still pending; a match is consumed.
  bool take(const boost::asio::ip::address& server, std::uint16_t client_port, std::uint16_t id,
            const dns::Question& question);

 private:
  struct Entry {
    bool used = false;
    std::uint16_t id = 0;
    std::uint16_t client_port = 0;
    std::uint16_t type = 0;
    std::uint16_t klass = 0;
    std::uint8_t name_length = 0;
    bool server_v6 = false;
    std::array<std::uint8_t, 16> server{};
    Clock::time_point added;
    std::uint64_t name_hash = 0;
  };
  struct Key {
    bool v6 = false;
    std::array<std::uint8_t, 16> server{};
  };

  static Key key_of(const boost::asio::ip::address& server);
  std::size_t set_of(const Key& key, std::uint16_t client_port, std::uint16_t id) const;
  std::uint64_t name_hash(const dns::Question& question) const;
  static bool same(const Entry& entry, const Key& key, std::uint16_t client_port, std::uint16_t id,
                   const dns::Question& question, std::uint64_t hash);
  static Entry* find(Entry* set, const Key& key, std::uint16_t client_port, std::uint16_t id,
                     const dns::Question& question, std::uint64_t hash);

  Now now_;
  const std::uint64_t seed_;
  std::mutex mutex_;
  std::vector<Entry> entries_;
};
