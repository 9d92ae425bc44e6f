#include "client/netbase/redirect_table.h"

#include <utility>

RedirectTable::RedirectTable(Now now) : now_(std::move(now)) {}

void RedirectTable::remember(uint32_t game_addressed, uint16_t local_port, uint32_t new_address,
                             uint16_t tag) {
  purge();
  entries_[key(new_address, local_port, tag)] = Entry{game_addressed, now_()};
}

bool RedirectTable::restore(uint32_t new_address, uint16_t local_port, uint32_t& out,
                            uint16_t tag) {
  const auto it = entries_.find(key(new_address, local_port, tag));
  if (it == entries_.end()) return false;
  out = it->second.game_addressed;
  it->second.last_use = now_();
  return true;
}

std::size_t RedirectTable::purge() {
  const Clock::time_point now = now_();
  if (now - last_purge_ < kPurgeInterval) return 0;
  last_purge_ = now;
  return std::erase_if(
      entries_, [now](const auto& entry) { return now - entry.second.last_use > kEntryLifetime; });
}
