#pragma once

#include <boost/asio/ip/address.hpp>
#include <boost/container_hash/hash.hpp>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_set>

namespace domain_name_server {

struct Ipv4KeyHash {
  std::size_t operator()(const boost::asio::ip::address_v4& address) const noexcept {
    const auto bytes = address.to_bytes();
    std::size_t seed = 0;
    boost::hash_combine(seed, boost::hash_range(bytes.begin(), bytes.end()));
    return seed;
  }
};

struct Ipv6KeyHash {
  std::size_t operator()(const boost::asio::ip::address_v6& address) const noexcept {
    const auto bytes = address.to_bytes();
    std::size_t seed = 0;
    boost::hash_combine(seed, boost::hash_range(bytes.begin(), bytes.end()));
    return seed;
  }
};

// A set of addresses that keeps every address it was given, up to `capacity` of them: a game may
// come back to any address it once had from DNS, and a flow may be using it. Only what a flood
// of answers would add past the capacity is refused; nothing is ever dropped.
template <typename Address, typename Hash>
class BoundedAddressSet {
 public:
  static constexpr std::size_t kCapacity = 65536;
  enum class Insert { added, present, refused };

  explicit BoundedAddressSet(std::size_t capacity = kCapacity) : capacity_(capacity) {}

  bool contains(const Address& address) const { return addresses_.contains(address); }
  std::size_t size() const { return addresses_.size(); }
  bool empty() const { return addresses_.empty(); }

  Insert insert(const Address& address) {
    if (addresses_.contains(address)) return Insert::present;
    if (addresses_.size() >= capacity_) return Insert::refused;
    addresses_.insert(address);
    return Insert::added;
  }

 private:
  std::size_t capacity_;
  std::unordered_set<Address, Hash> addresses_;
};

// The addresses seen in DNS answers for one name or "*.suffix" template. Addresses stay after
// their answer's time to live (games reconnect to addresses they cached), for as long as the
// record lives; each set holds at most BoundedAddressSet::kCapacity. Writers take a set's lock
// exclusively, readers shared.
struct SniffedRecord {
  mutable std::shared_mutex ipv4_lock;
  BoundedAddressSet<boost::asio::ip::address_v4, Ipv4KeyHash> ipv4;
  mutable std::shared_mutex ipv6_lock;
  BoundedAddressSet<boost::asio::ip::address_v6, Ipv6KeyHash> ipv6;
  // Set once a set refused an address (for one warning).
  std::atomic<bool> full_reported{false};

  bool has_ipv4(const boost::asio::ip::address_v4& address) const {
    std::shared_lock lock(ipv4_lock);
    return ipv4.contains(address);
  }
  bool has_ipv6(const boost::asio::ip::address_v6& address) const {
    std::shared_lock lock(ipv6_lock);
    return ipv6.contains(address);
  }
};

// One name the tracker resolves for the program itself.
struct SimpleRecord {
  struct Resolved {
    boost::asio::ip::address_v4 address;
    std::chrono::system_clock::time_point expires;
  };

  explicit SimpleRecord(std::string name) : name(std::move(name)) {}

  mutable std::mutex mutex;
  std::optional<Resolved> resolved;
  const std::string name;
};

}  // namespace domain_name_server

// What apps and game redirectors ask of the domain-name tracker: registration of a name for
// sniffing, and resolution of a name for the program's own use. Thread-safe.
class DomainNameRegistry {
 public:
  virtual ~DomainNameRegistry() = default;

  // The name's shared record, created on first registration; empty when the template is refused.
  virtual std::shared_ptr<domain_name_server::SniffedRecord> add_domain_name(
      const std::string& name) = 0;
  // A new record for the name, filled once the tracker has resolved it.
  virtual std::shared_ptr<domain_name_server::SimpleRecord> resolve_domain_name(
      const std::string& name) = 0;
};
