#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

// Remembers, per (new server address, game's local port), the IPv4 address that the game
// addressed before its packet was sent to another server, so that replies from the new server can
// be given the address the game expects. Entries unused for more than 30 s are forgotten.
// Addresses and ports are taken as they lie in the packet (network order). A tag tells apart
// exchanges that share a port (the DNS override keys its queries by their DNS id too).
// No lock of its own.
class RedirectTable {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;

  static constexpr std::chrono::seconds kPurgeInterval{10};
  static constexpr std::chrono::seconds kEntryLifetime{30};

  explicit RedirectTable(Now now = &Clock::now);

  // After a packet's destination was rewritten from `game_addressed` to `new_address`: purges
  // when due, then stores (or replaces) the entry for (`new_address`, `local_port`).
  void remember(uint32_t game_addressed, uint16_t local_port, uint32_t new_address,
                uint16_t tag = 0);

  // For a packet from `new_address` to `local_port`: writes the address the game addressed to
  // `out` and refreshes the entry; false (and `out` untouched) when there is no entry.
  bool restore(uint32_t new_address, uint16_t local_port, uint32_t& out, uint16_t tag = 0);

  // At most every 10 s: removes the entries last used more than 30 s ago. Returns how many.
  std::size_t purge();

  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    uint32_t game_addressed = 0;
    Clock::time_point last_use;
  };

  static uint64_t key(uint32_t address, uint16_t port, uint16_t tag) {
    return (static_cast<uint64_t>(address) << 32) | (static_cast<uint64_t>(port) << 16) | tag;
  }

  Now now_;
  std::unordered_map<uint64_t, Entry> entries_;
  Clock::time_point last_purge_{};
};
