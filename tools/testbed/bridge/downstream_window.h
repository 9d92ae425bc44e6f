#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

namespace velquor_testbed {

// The downstream packets of a session still waiting for their confirmation, by packet number.
// Numbers are added in rising order (a session numbers its downstream once, one after another),
// so the packets lie in one run from the oldest unconfirmed number on: adding, finding and
// confirming are index arithmetic, and a confirmed packet's slot is given back once everything
// older is confirmed too. Numbers outside the run (never sent, already confirmed, or anything a
// peer makes up) are simply not there.
template <typename Entry>
class DownstreamWindow {
 public:
  std::size_t size() const { return live_; }
  bool empty() const { return live_ == 0; }
  void clear() {
    slots_.clear();
    live_ = 0;
  }

  // `number` is above every number added before; numbers skipped are never there.
  void add(uint64_t number, Entry entry) {
    if (slots_.empty()) {
      first_ = number;
    } else if (number < first_ + slots_.size()) {
      return;  // not above the newest: refused rather than reordering the run
    }
    while (first_ + slots_.size() < number) slots_.emplace_back();
    slots_.emplace_back(std::move(entry));
    ++live_;
  }

  Entry* find(uint64_t number) {
    if (number < first_ || number - first_ >= slots_.size()) return nullptr;
    auto& slot = slots_[static_cast<std::size_t>(number - first_)];
    return slot ? &*slot : nullptr;
  }

  // False when `number` is not waiting.
  bool erase(uint64_t number) {
    if (number < first_ || number - first_ >= slots_.size()) return false;
    auto& slot = slots_[static_cast<std::size_t>(number - first_)];
    if (!slot) return false;
    slot.reset();
    --live_;
    trim();
    return true;
  }

  void erase_oldest() {
    trim();
    if (slots_.empty()) return;
    slots_.front().reset();
    --live_;
    trim();
  }

  // `work(number, entry)` for every waiting packet, oldest first.
  template <typename Work>
  void for_each(Work&& work) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i]) work(first_ + i, *slots_[i]);
    }
  }

  // The same for the waiting packets numbered `first` to `last`.
  template <typename Work>
  void for_each_in(uint64_t first, uint64_t last, Work&& work) {
    if (slots_.empty() || last < first_ || first > last) return;
    const uint64_t from = first < first_ ? 0 : first - first_;
    for (uint64_t i = from; i < slots_.size() && first_ + i <= last; ++i) {
      auto& slot = slots_[static_cast<std::size_t>(i)];
      if (slot) work(first_ + i, *slot);
    }
  }

  // Drops every waiting packet `drop(entry)` is true for.
  template <typename Drop>
  void erase_if(Drop&& drop) {
    for (auto& slot : slots_) {
      if (slot && drop(*slot)) {
        slot.reset();
        --live_;
      }
    }
    trim();
  }

 private:
  void trim() {
    while (!slots_.empty() && !slots_.front()) {
      slots_.pop_front();
      ++first_;
    }
    if (slots_.empty()) first_ = 0;
  }

  std::deque<std::optional<Entry>> slots_;
  uint64_t first_ = 0;  // number of slots_.front()
  std::size_t live_ = 0;
};

}  // namespace velquor_testbed
