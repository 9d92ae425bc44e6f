#include "libvelquor/bridge/socket_slots.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace libvelquor {
namespace {

using Slots = SocketSlots<std::shared_ptr<int>>;

std::shared_ptr<int> socket(int name) { return std::make_shared<int>(name); }

// The names in slot order, 0 for a free slot.
std::vector<int> names(const Slots& slots) {
  std::vector<int> result;
  for (const auto& slot : slots) result.push_back(slot ? *slot : 0);
  return result;
}

TEST(SocketSlots, SizedOnceAndFilledFromTheFront) {
  Slots slots;
  EXPECT_FALSE(slots.sized());
  EXPECT_FALSE(slots.add(socket(1)));  // no slot before the start sizes them
  EXPECT_TRUE(slots.size_once(3));
  EXPECT_FALSE(slots.size_once(5));
  EXPECT_EQ(slots.size(), 3u);
  EXPECT_TRUE(slots.add(socket(1)));
  EXPECT_TRUE(slots.add(socket(2)));
  EXPECT_TRUE(slots.add(socket(3)));
  EXPECT_FALSE(slots.add(socket(4)));
  EXPECT_EQ(names(slots), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(slots.first_free(), std::nullopt);
}

TEST(SocketSlots, FailedSocketLeavesItsSlotToItsReplacementOrGetsItBack) {
  struct Case {
    const char* name;
    std::size_t failed;
    bool replaced;
    std::vector<int> after;
  };
  const Case cases[] = {
      {"replacement takes the freed slot", 1, true, {1, 9, 3}},
      {"no replacement: put back", 1, false, {1, 2, 3}},
      {"first slot", 0, true, {9, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slots slots;
    slots.size_once(3);
    for (int name : {1, 2, 3}) slots.add(socket(name));
    const std::shared_ptr<int> failed = slots.take(c.failed);
    ASSERT_TRUE(failed);
    EXPECT_EQ(slots.first_free(), c.failed);
    EXPECT_EQ(slots.occupied().size(), 2u);
    if (c.replaced) {
      EXPECT_TRUE(slots.add(socket(9)));
    } else {
      slots.put(c.failed, failed);
    }
    EXPECT_EQ(names(slots), c.after);
  }
}

TEST(SocketSlots, OutOfRangeAndEmptySlotsGiveNothing) {
  Slots slots;
  slots.size_once(2);
  slots.add(socket(1));
  EXPECT_EQ(slots.take(5), nullptr);
  EXPECT_EQ(slots.at(5), nullptr);
  EXPECT_EQ(slots.at(1), nullptr);
  EXPECT_EQ(slots.take(1), nullptr);
  EXPECT_EQ(names(slots), (std::vector<int>{1, 0}));
  ASSERT_EQ(slots.occupied().size(), 1u);
  EXPECT_EQ(*slots.occupied()[0], 1);
}

}  // namespace
}  // namespace libvelquor
