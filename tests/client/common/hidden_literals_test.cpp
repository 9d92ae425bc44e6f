#include "client/common/hidden_literals.h"

#include <gtest/gtest.h>
#include <new>
#include <thread>

namespace {

constexpr std::uint64_t kKey = 0x0123456789abcdefULL;

TEST(HiddenLiteralsTest, RevealCombinesEachByteWithItsKeyByte) {
  std::uint8_t bytes[10] = {0};
  EXPECT_EQ(reveal_hidden_literal(bytes, 10, kKey), 10u);
  const std::uint8_t expected[10] = {0xef, 0xcd, 0xab, 0x89, 0x67, 0x45, 0x23, 0x01, 0xef, 0xcd};
  EXPECT_EQ(std::memcmp(bytes, expected, 10), 0);
}

TEST(HiddenLiteralsTest, ZeroLengthTouchesNothing) {
  std::uint8_t byte = 0x5a;
  EXPECT_EQ(reveal_hidden_literal(&byte, 0, kKey), 0u);
  EXPECT_EQ(byte, 0x5a);
}

TEST(HiddenLiteralsTest, RevealingTwiceGivesTheHiddenBytesBack) {
  constexpr auto hidden = hide_literal("secret text", kKey);
  auto bytes = hidden;
  reveal_hidden_literal(bytes.data(), bytes.size(), kKey);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "secret text");
  reveal_hidden_literal(bytes.data(), bytes.size(), kKey);
  EXPECT_EQ(bytes, hidden);
  EXPECT_NE(std::string(hidden.begin(), hidden.end()), "secret text");
}

TEST(HiddenLiteralsTest, BlockRevealsOnceAndEndsWithANul) {
  HiddenLiteralBlock<6> block(hide_literal("hello!", kKey));
  EXPECT_EQ(block.flag, 1);
  EXPECT_STREQ(block.reveal(kKey), "hello!");
  EXPECT_EQ(block.flag, 0);
  // The flag keeps a second use from hiding the text again.
  EXPECT_STREQ(block.reveal(kKey), "hello!");
}

TEST(HiddenLiteralsTest, DestroyedBlockHoldsOnlyZeros) {
  alignas(HiddenLiteralBlock<5>) unsigned char storage[sizeof(HiddenLiteralBlock<5>)];
  auto* block = new (storage) HiddenLiteralBlock<5>(hide_literal("abcde", kKey));
  block->reveal(kKey);
  block->~HiddenLiteralBlock<5>();
  for (unsigned char byte : storage) EXPECT_EQ(byte, 0);
}

const char* worker_literal() { return VQ_HIDDEN_LITERAL("per-thread text", 0x1122334455667788ULL); }

TEST(HiddenLiteralsTest, EachThreadRevealsItsOwnCopy) {
  const char* in_worker = nullptr;
  std::string worker_text;
  std::thread worker([&] {
    in_worker = worker_literal();
    worker_text = in_worker;
  });
  worker.join();
  const char* in_main = worker_literal();
  EXPECT_EQ(worker_text, "per-thread text");
  EXPECT_STREQ(in_main, "per-thread text");
  EXPECT_NE(in_main, in_worker);
  EXPECT_EQ(worker_literal(), in_main);
}

TEST(HiddenLiteralsTest, DataBlockIsRevealedOnceForAllThreads) {
  static HiddenDataBlock<9> block(hide_literal("data\0blob", 0x99ULL), 0x99ULL);
  std::string first;
  std::string second;
  std::thread a([&] { first = block.text(); });
  std::thread b([&] { second = block.text(); });
  a.join();
  b.join();
  EXPECT_EQ(first, std::string("data\0blob", 9));
  EXPECT_EQ(second, first);
  EXPECT_EQ(block.text(), first);
}

}  // namespace
