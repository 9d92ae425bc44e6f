#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <utility>

#include "libvelquor/base/buffer.h"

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

}  // namespace
}  // namespace libvelquor
