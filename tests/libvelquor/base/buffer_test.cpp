#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "libvelquor/base/buffer.h"
#include "libvelquor/base/error_codes.h"

namespace libvelquor {
namespace {

TEST(Buffer, OwnedBufferGrowsAndKeepsItsBytes) {
  Buffer buffer(2);
  const uint8_t bytes[] = {1, 2, 3, 4, 5};
  buffer.append(bytes, 3);
  buffer.append(bytes + 3, 2);
  ASSERT_EQ(buffer.size(), 5u);
  EXPECT_GE(buffer.capacity(), 5u);
  EXPECT_EQ(std::memcmp(buffer.data(), bytes, 5), 0);
}

TEST(Buffer, BorrowedBufferRefusesToGrow) {
  uint8_t storage[4] = {};
  Buffer buffer = Buffer::borrow(storage, 0, sizeof(storage));
  EXPECT_FALSE(buffer.owns_data());
  buffer.append("abcd", 4);
  EXPECT_EQ(std::memcmp(storage, "abcd", 4), 0);
  try {
    buffer.push_back('e');
    FAIL() << "a borrowed buffer grew";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "The buffer does not own data");
  }
  EXPECT_EQ(buffer.size(), 4u);
}

TEST(Buffer, TryReserveReportsWhatReserveRaises) {
  uint8_t storage[4] = {};
  Buffer borrowed = Buffer::borrow(storage, 0, sizeof(storage));
  EXPECT_TRUE(borrowed.try_reserve_exact(4).is_success());
  const Error refused = borrowed.try_reserve_exact(5);
  EXPECT_EQ(refused.code(), VELQUOR_E_BUFFER_TOO_SMALL);
  EXPECT_EQ(refused.view(), "The buffer does not own data");
  EXPECT_EQ(borrowed.capacity(), 4u);

  // Outside storage is left, bytes and all, and owned memory grows to exactly the size asked.
  Buffer outside;
  outside.use_storage(storage, sizeof(storage));
  outside.append("ab", 2);
  EXPECT_TRUE(outside.try_reserve_exact(9).is_success());
  EXPECT_TRUE(outside.owns_data());
  EXPECT_EQ(outside.capacity(), 9u);
  EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(outside.data()), outside.size()), "ab");
}

TEST(Buffer, MoveTransfersStorage) {
  Buffer source(8);
  source.push_back(7);
  const uint8_t* data = source.data();
  Buffer target(std::move(source));
  EXPECT_EQ(target.data(), data);
  EXPECT_EQ(target.size(), 1u);
  EXPECT_EQ(source.data(), nullptr);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(source.size(), 0u);
}

// Views: absent (null) and present-but-empty stay apart through the helpers; a sub-view past
// the end is empty, never absent and never out of bounds.
TEST(BufferView, PresenceTextAndSubviews) {
  const uint8_t bytes[] = {'a', 'b', 'c'};
  const BufferView whole(bytes, sizeof(bytes));
  EXPECT_FALSE(is_present(BufferView()));
  EXPECT_TRUE(is_present(BufferView(bytes, 0)));
  EXPECT_EQ(as_string(BufferView()), "");
  EXPECT_EQ(as_string(whole), "abc");

  struct Case {
    std::size_t offset;
    std::size_t count;
    std::string_view expected;
  };
  const Case cases[] = {
      {0, 3, "abc"}, {1, 1, "b"}, {1, 99, "bc"}, {3, 1, ""}, {7, 1, ""},
  };
  for (const Case& c : cases) {
    const BufferView part = subview(whole, c.offset, c.count);
    EXPECT_TRUE(is_present(part)) << c.offset;
    EXPECT_EQ(as_string(part), c.expected) << c.offset << "+" << c.count;
    EXPECT_LE(part.data() + part.size(), whole.data() + whole.size());
  }
  EXPECT_EQ(as_string(subview(whole, 1)), "bc");
}

// Outside storage is used while it suffices; growth moves the bytes to memory of the buffer's
// own; a buffer that already has memory ignores the storage.
TEST(Buffer, OutsideStorageIsLeftWhenOutgrown) {
  uint8_t storage[4] = {};
  Buffer buffer;
  buffer.use_storage(storage, sizeof(storage));
  buffer.append("abcd", 4);
  EXPECT_EQ(buffer.data(), storage);
  EXPECT_FALSE(buffer.owns_data());
  buffer.push_back('e');
  EXPECT_NE(buffer.data(), storage);
  EXPECT_TRUE(buffer.owns_data());
  EXPECT_EQ(as_string(buffer.view()), "abcde");

  uint8_t other[8] = {};
  buffer.use_storage(other, sizeof(other));
  EXPECT_NE(buffer.data(), other);
  EXPECT_EQ(as_string(buffer.view()), "abcde");
}

}  // namespace
}  // namespace libvelquor
