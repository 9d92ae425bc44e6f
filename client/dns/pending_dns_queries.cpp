#include "client/dns/pending_dns_queries.h"

#include <boost/container_hash/hash.hpp>

#include <cstring>
#include <random>

namespace {

std::uint64_t random_seed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

PendingDnsQueries::PendingDnsQueries(Now now)
    : now_(std::move(now)), seed_(random_seed()), entries_(kSets * kWays) {}

PendingDnsQueries::Key PendingDnsQueries::key_of(const boost::asio::ip::address& server) {
  Key key;
  const bool mapped = server.is_v6() && server.to_v6().is_v4_mapped();
  if (server.is_v4() || mapped) {
    const auto bytes =
        mapped ? boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, server.to_v6())
                     .to_bytes()
               : server.to_v4().to_bytes();
    std::memcpy(key.server.data(), bytes.data(), bytes.size());
  } else {
    key.v6 = true;
    const auto bytes = server.to_v6().to_bytes();
    std::memcpy(key.server.data(), bytes.data(), bytes.size());
  }
  return key;
}

std::size_t PendingDnsQueries::set_of(const Key& key, std::uint16_t client_port,
                                      std::uint16_t id) const {
  std::size_t seed = seed_;
  boost::hash_range(seed, key.server.begin(), key.server.end());
  boost::hash_combine(seed, (static_cast<std::uint32_t>(client_port) << 16) | id);
  return seed % kSets;
}

std::uint64_t PendingDnsQueries::name_hash(const dns::Question& question) const {
  std::size_t hash = seed_ ^ 0x5bd1e995u;
  const std::string_view name = question.name();
  boost::hash_range(hash, name.begin(), name.end());
  return hash;
}

bool PendingDnsQueries::same(const Entry& entry, const Key& key, std::uint16_t client_port,
                             std::uint16_t id, const dns::Question& question, std::uint64_t hash) {
  return entry.used && entry.id == id && entry.client_port == client_port &&
         entry.server_v6 == key.v6 && entry.server == key.server && entry.type == question.type &&
         entry.klass == question.klass && entry.name_length == question.name().size() &&
         entry.name_hash == hash;
}

PendingDnsQueries::Entry* PendingDnsQueries::find(Entry* set, const Key& key,
                                                  std::uint16_t client_port, std::uint16_t id,
                                                  const dns::Question& question,
                                                  std::uint64_t hash) {
  for (std::size_t i = 0; i < kWays; ++i) {
    if (same(set[i], key, client_port, id, question, hash)) return &set[i];
  }
  return nullptr;
}

void PendingDnsQueries::add(const boost::asio::ip::address& server, std::uint16_t client_port,
                            std::uint16_t id, const dns::Question& question) {
  const Key key = key_of(server);
  const std::uint64_t hash = name_hash(question);
  const Clock::time_point now = now_();
  std::lock_guard lock(mutex_);
  Entry* set = entries_.data() + set_of(key, client_port, id) * kWays;
  // A repeated query refreshes its entry; otherwise a free, expired or else the oldest way.
  Entry* chosen = find(set, key, client_port, id, question, hash);
  if (!chosen) {
    chosen = &set[0];
    for (std::size_t i = 0; i < kWays; ++i) {
      Entry& entry = set[i];
      if (!entry.used || now - entry.added > kLifetime) {
        chosen = &entry;
        break;
      }
      if (entry.added < chosen->added) chosen = &entry;
    }
  }
  chosen->used = true;
  chosen->id = id;
  chosen->client_port = client_port;
  chosen->type = question.type;
  chosen->klass = question.klass;
  chosen->server_v6 = key.v6;
  chosen->server = key.server;
  chosen->added = now;
  chosen->name_length = static_cast<std::uint8_t>(question.name().size());
  chosen->name_hash = hash;
}

bool PendingDnsQueries::take(const boost::asio::ip::address& server, std::uint16_t client_port,
                             std::uint16_t id, const dns::Question& question) {
  const Key key = key_of(server);
  const std::uint64_t hash = name_hash(question);
  const Clock::time_point now = now_();
  std::lock_guard lock(mutex_);
  Entry* entry = find(entries_.data() + set_of(key, client_port, id) * kWays, key, client_port, id,
                      question, hash);
  if (!entry) return false;
  entry->used = false;
  return now - entry->added <= kLifetime;
}
