#include "client/common/name_order.h"

#include <algorithm>
#include <cstddef>

bool NameOrder::less(int left, const QString& left_name, int right, const QString& right_name,
                     int rows) const {
  // The collator's own rule for empty names; the C locale's collation is the strings' own order.
  if (left_name.isEmpty() || right_name.isEmpty())
    return QString::localeAwareCompare(left_name, right_name) < 0;
  if (!keyed_) return left_name.compare(right_name) < 0;
  return key(left, left_name, rows).compare(key(right, right_name, rows)) < 0;
}

const QCollatorSortKey& NameOrder::key(int row, const QString& name, int rows) const {
  const auto at = static_cast<std::size_t>(row);
  if (keys_.size() <= at) keys_.resize(std::max(at + 1, static_cast<std::size_t>(std::max(rows, 0))));
  std::optional<Key>& entry = keys_[at];
  if (!entry || entry->name != name) entry.emplace(Key{name, collator_.sortKey(name)});
  return entry->key;
}
