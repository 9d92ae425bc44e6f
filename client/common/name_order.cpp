#include "client/common/name_order.h"

#include <algorithm>
#include <cstddef>

bool NameOrder::less(int left, const QString& left_name, int right, const QString& right_name,
                     int rows) const {
  // The collator's own rule for empty names; the C locale's collation is the strings' own order.
  if (left_name.isEmpty() || right_name.isEmpty())
    return QString::localeAwareCompare(left_name, right_name) < 0;
  if (!keyed_) return left_name.compare(right_name) < 0;
  // Room for both rows before either key is read: growing the keys for the second would leave
  // the first one's reference behind in the old storage.
  const auto needed = static_cast<std::size_t>(std::max(left, right)) + 1;
  if (keys_.size() < needed)
    keys_.resize(std::max(needed, static_cast<std::size_t>(std::max(rows, 0))));
  return key(left, left_name).compare(key(right, right_name)) < 0;
}

const QCollatorSortKey& NameOrder::key(int row, const QString& name) const {
  std::optional<Key>& entry = keys_[static_cast<std::size_t>(row)];
  if (!entry || entry->name != name) entry.emplace(Key{name, collator_.sortKey(name)});
  return entry->key;
}
