/*
 * Checks that large blocks come in whole, aligned multiples of kLargeBlockBytes, that impossible
 * sizes give null, and that the kernel may back a block with huge pages, as read from
 * /proc/self/smaps.
 */
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "libvelquor/platform/large_block.h"

namespace libvelquor {
namespace {

TEST(LargeBlockTest, WholeBlocksAlignedToTheirSizeAndWritableToTheEnd) {
  // Sizes on both sides of a boundary: the first three round to one block, one byte more takes
  // two, and an exact multiple stays at three.
  for (const std::size_t bytes : {std::size_t{1}, kLargeBlockBytes - 1, kLargeBlockBytes,
                                  kLargeBlockBytes + 1, 3 * kLargeBlockBytes}) {
    auto* const block = static_cast<uint8_t*>(allocate_large_block(bytes));
    ASSERT_NE(block, nullptr) << bytes;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kLargeBlockBytes, 0u) << bytes;
    // The rounded size is usable: the last byte of the last whole block.
    const std::size_t rounded =
        (bytes + kLargeBlockBytes - 1) / kLargeBlockBytes * kLargeBlockBytes;
    std::memset(block, 0xA5, rounded);
    EXPECT_EQ(block[rounded - 1], 0xA5) << bytes;
    release_large_block(block);
  }
}

TEST(LargeBlockTest, NothingForZeroBytesOrASizeThatCannotBeRounded) {
  EXPECT_EQ(allocate_large_block(0), nullptr);
  EXPECT_EQ(allocate_large_block(~std::size_t{0}), nullptr);
  // Rounding up adds kLargeBlockBytes - 1, which wraps past the largest size_t here too, not just
  // for the maximum itself.
  EXPECT_EQ(allocate_large_block(~std::size_t{0} - kLargeBlockBytes / 2), nullptr);
  release_large_block(nullptr);
}

// The kernel's view of the mapping that holds `address`: its "THPeligible" line in smaps.
int huge_page_eligible(const void* address) {
  std::ifstream smaps("/proc/self/smaps");
  const auto target = reinterpret_cast<std::uintptr_t>(address);
  std::string line;
  bool inside = false;
  while (std::getline(smaps, line)) {
    unsigned long long begin = 0, end = 0;
    // A mapping's first line has a space before any colon, while attribute lines such as "Size:"
    // have the colon first.
    if (std::sscanf(line.c_str(), "%llx-%llx ", &begin, &end) == 2 &&
        line.find(':') > line.find(' ')) {
      inside = begin <= target && target < end;
      continue;
    }
    int eligible = -1;
    if (inside && std::sscanf(line.c_str(), "THPeligible: %d", &eligible) == 1) return eligible;
  }
  // No mapping holds the address, or the kernel prints no such line.
  return -1;
}

// The active mode stands in brackets, as in "always [madvise] never". A missing file gives an
// empty string, and the test then skips.
std::string huge_page_mode() {
  std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Where transparent huge pages are on (always, or on advice), the block's mapping may take them.
TEST(LargeBlockTest, AdvisesHugePagesWhereTheSystemHasThem) {
  const std::string mode = huge_page_mode();
  if (mode.find("[madvise]") == std::string::npos && mode.find("[always]") == std::string::npos) {
    GTEST_SKIP() << "transparent huge pages are off here: " << mode;
  }
  void* const block = allocate_large_block(2 * kLargeBlockBytes);
  ASSERT_NE(block, nullptr);
  static_cast<volatile uint8_t*>(block)[0] = 1;
  EXPECT_EQ(huge_page_eligible(block), 1);
  release_large_block(block);
}

}  // namespace
}  // namespace libvelquor
