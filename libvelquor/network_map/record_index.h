#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace libvelquor {

// Finds the records of one kind by id for the many links that a catalogue's applications make:
// in the map alone, or, while a catalogue is read, with the ids from 0 below a bound that the
// catalogue's size sets also kept in an array beside the map, which the map's every change is
// entered into. The array spares the map's hashing (a division) and its bucket chains; ids
// outside it are looked up in the map. The map must outlive the index and keep its entries where
// they are (an unordered_map does).
template <typename Id, typename Record>
class RecordIndex {
 public:
  using Map = std::unordered_map<Id, std::shared_ptr<Record>>;

  explicit RecordIndex(const Map& map) noexcept : map_(&map), outside_array_(true) {}
  RecordIndex(const Map& map, std::size_t array_limit) noexcept
      : map_(&map), array_limit_(array_limit) {}

  // The map's entry for `id` now holds `entry` (the map's own value). Throws std::bad_alloc.
  void entered(Id id, const std::shared_ptr<Record>& entry) {
    const auto raw = id.value();
    if constexpr (std::is_signed_v<decltype(raw)>) {
      if (raw < 0) {
        outside_array_ = true;
        return;
      }
    }
    const auto at = static_cast<std::size_t>(raw);
    if (at >= array_limit_) {
      outside_array_ = true;
      return;
    }
    if (at >= array_.size()) {
      array_.resize(std::min(array_limit_, std::max(at + 1, 2 * array_.size())), nullptr);
    }
    array_[at] = &entry;
  }

  // The map's value for `id`, null when it has none.
  const std::shared_ptr<Record>* find(Id id) const noexcept {
    const auto raw = id.value();
    bool in_array = static_cast<std::size_t>(raw) < array_.size();
    if constexpr (std::is_signed_v<decltype(raw)>) in_array = in_array && raw >= 0;
    if (in_array) return array_[static_cast<std::size_t>(raw)];
    if (!outside_array_) return nullptr;
    const auto found = map_->find(id);
    return found == map_->end() ? nullptr : &found->second;
  }

 private:
  const Map* map_;
  std::vector<const std::shared_ptr<Record>*> array_;
  std::size_t array_limit_ = 0;
  bool outside_array_ = false;  // some id was entered that the array does not hold
};

}  // namespace libvelquor
