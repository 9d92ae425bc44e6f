#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// Orders the names of a model's rows as QString::localeAwareCompare does (the default locale's
// collation), from collation keys kept by row: a sort of thousands of rows compares each name
// about log2(rows) times, and a key comparison is a byte comparison where the locale's collation
// walks both strings each time. A row whose name is not the one its key was made from (rows came,
// went or were renamed) gets a new key. GUI thread only, like the models that sort with it.
class NameOrder {
 public:
  // Whether row `left`'s name sorts before row `right`'s; `rows` is the model's row count.
  bool less(int left, const QString& left_name, int right, const QString& right_name,
            int rows) const;
  // Whether the keys are `locale`'s collation's (the default locale's when the order was made).
  // (A collator's locale never compares equal to the one it was made from: their names do.)
  bool collates_as(const QLocale& locale) const {
    return collator_.locale().bcp47Name() == locale.bcp47Name();
  }

 private:
  // Row `row`'s key, made anew if its name changed; the keys have room for the row.
  const QCollatorSortKey& key(int row, const QString& name) const;

  QCollator collator_;
  // The C locale's collation compares the strings themselves and has no keys to keep.
  bool keyed_ = collator_.locale().language() != QLocale::C;
  struct Key {
    QString name;
    QCollatorSortKey key;
  };
  mutable std::vector<std::optional<Key>> keys_;
};
