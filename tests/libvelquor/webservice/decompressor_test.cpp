/*
 * Runs the gzip decompressor over members made with zlib at test time and checks the bytes, the
 * error code, the ownership of the output buffer and the log lines. Most tests go through
 * inflate_buffer(), which copies the result and frees the buffer; the test of empty members calls
 * the decompressor directly, since it needs the extra argument. Tests that check logging create a
 * LogCapture before the call.
 */
#include "libvelquor/webservice/decompressor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "libvelquor/base/error_codes.h"
#include "tests/libvelquor/webservice/gzip_fixture.h"
#include "tests/libvelquor/webservice/test_support.h"

namespace {

using libvelquor::decompress_gzip;
using libvelquor::decompress_gzip_to_string;
using velquor_test::compress;
using velquor_test::gzip;
using velquor_test::sample_text;

struct Inflated {
  int code;
  std::string data;
};

// On success the caller owns the buffer and releases it with std::free, so the bytes are copied
// first. On failure the pointer must still be null, which means there is nothing to free.
Inflated inflate_buffer(const std::string& input) {
  void* out = nullptr;
  size_t size = 0;
  const int code = decompress_gzip(input.data(), input.size(), &out, &size);
  Inflated result{code, {}};
  if (code == VELQUOR_E_SUCCESS) {
    result.data.assign(static_cast<const char*>(out), size);
    std::free(out);
  } else {
    EXPECT_EQ(out, nullptr);
  }
  return result;
}

TEST(Decompressor, InflatesSmallMemberAfterOneGrowth) {
  velquor_test::LogCapture log;
  const std::string input = gzip("abc");
  ASSERT_EQ(input.size(), 23u);
  const Inflated result = inflate_buffer(input);
  EXPECT_EQ(result.code, VELQUOR_E_SUCCESS);
  EXPECT_EQ(result.data, "abc");
  // The first capacity is one and a half times the input, 23 + 11 = 34, and the growth adds 16384,
  // giving 16418. The log must hold exactly this line.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"D [Decompressor] Reallocate: 34 -> 16418"});
}

TEST(Decompressor, InflatesLargeOutputWithFewReallocations) {
  velquor_test::LogCapture log;
  const std::string text = sample_text(4 << 20);
  const Inflated result = inflate_buffer(gzip(text));
  ASSERT_EQ(result.code, VELQUOR_E_SUCCESS);
  EXPECT_EQ(result.data, text);
  const size_t reallocations = log.count("[Decompressor] Reallocate");
  EXPECT_GE(reallocations, 1u);
  // Twelve steps of 16384 would add only 196608 bytes towards the 4194304 needed, so this bound
  // requires steps that get larger.
  EXPECT_LE(reallocations, 12u);
}

TEST(Decompressor, OutputThatFillsTheBufferExactlySucceeds) {
  // Find an input whose output ends exactly at the first grown capacity.
  for (size_t length = 16384; length < 20000; ++length) {
    const std::string text(length, 'z');
    const std::string input = gzip(text);
    // Repeats the capacity arithmetic of the small-member test. An input of 40 bytes, for example,
    // would fit a text of 40 + 20 + 16384 = 16444 characters. The output then ends with no space
    // left, which must not be taken for a truncated stream.
    if (input.size() + input.size() / 2 + 16384 != length) continue;
    const Inflated result = inflate_buffer(input);
    EXPECT_EQ(result.code, VELQUOR_E_SUCCESS);
    EXPECT_EQ(result.data, text);
    return;
  }
  GTEST_SKIP() << "no input of an exactly fitting size in the range";
}

TEST(Decompressor, IgnoresBytesAfterTheFirstMember) {
  const Inflated result = inflate_buffer(gzip("first") + gzip("second"));
  EXPECT_EQ(result.code, VELQUOR_E_SUCCESS);
  EXPECT_EQ(result.data, "first");
}

TEST(Decompressor, RefusesBadInput) {
  const std::string text = sample_text(200000);
  const std::string good = gzip(text);
  std::string corrupt = good;
  // Index 10 is the first byte after the gzip header. Its low three bits are all set: a final
  // block of the reserved type 3.
  corrupt[10] = static_cast<char>(0xFF);  // invalid deflate block type
  std::string bad_header = good;
  bad_header[0] = 0x00;

  struct Case {
    const char* name;
    std::string input;
    int code;
  };
  const Case cases[] = {
      {"empty", "", VELQUOR_E_NO_DATA},
      {"zlib format", compress(text, 15), VELQUOR_E_ZLIB_INFLATE},
      {"raw deflate", compress(text, -15), VELQUOR_E_ZLIB_INFLATE},
      {"corrupt block", corrupt, VELQUOR_E_ZLIB_INFLATE},
      {"not gzip magic", bad_header, VELQUOR_E_ZLIB_INFLATE},
      {"truncated with output", good.substr(0, good.size() / 2), VELQUOR_E_EXPECTED_ZSTREAM_END},
      {"truncated in the header", good.substr(0, 6), VELQUOR_E_NO_BYTES_DECOMPRESSED},
      {"plain text", "this is not compressed at all", VELQUOR_E_ZLIB_INFLATE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(inflate_buffer(c.input).code, c.code);
  }
}

TEST(Decompressor, EmptyMemberIsAnErrorUnlessAcceptedAndOnlyWhenComplete) {
  using libvelquor::EmptyMember;
  const std::string empty = gzip("");
  ASSERT_EQ(empty.size(), 20u);  // 10 header bytes, one empty final block, 8 trailer bytes
  std::string damaged_block = empty;
  damaged_block[10] = static_cast<char>(0xFF);
  std::string damaged_trailer = empty;
  // Flips a bit in the highest byte of the stored length, making it 16777216, while the checksum
  // stays correct.
  damaged_trailer[empty.size() - 1] ^= 0x01;  // the length, mod 2^32, is no longer 0

  struct Case {
    const char* name;
    std::string input;
    EmptyMember empty;
    int code;
  };
  const Case cases[] = {
      {"complete, refused", empty, EmptyMember::refused, VELQUOR_E_NO_BYTES_DECOMPRESSED},
      {"complete, accepted", empty, EmptyMember::accepted, VELQUOR_E_SUCCESS},
      {"header only", empty.substr(0, 10), EmptyMember::accepted, VELQUOR_E_NO_BYTES_DECOMPRESSED},
      {"trailer cut", empty.substr(0, empty.size() - 1), EmptyMember::accepted,
       VELQUOR_E_NO_BYTES_DECOMPRESSED},
      {"damaged block", damaged_block, EmptyMember::accepted, VELQUOR_E_ZLIB_INFLATE},
      {"damaged trailer", damaged_trailer, EmptyMember::accepted, VELQUOR_E_ZLIB_INFLATE},
      {"non-empty, accepted", gzip("abc"), EmptyMember::accepted, VELQUOR_E_SUCCESS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    void* out = nullptr;
    // Starts at a value no case expects, so a successful call on an empty member has to write 0
    // itself.
    size_t size = 99;
    const int code = decompress_gzip(c.input.data(), c.input.size(), &out, &size, c.empty);
    EXPECT_EQ(code, c.code);
    if (code == VELQUOR_E_SUCCESS) {
      // An accepted empty member still returns a real buffer, which the caller has to free
      // although its size is 0.
      EXPECT_NE(out, nullptr);
      EXPECT_EQ(size, c.input == empty ? 0u : 3u);
      std::free(out);
    } else {
      EXPECT_EQ(out, nullptr);
    }
  }
  // The plain forms keep refusing it.
  EXPECT_EQ(inflate_buffer(empty).code, VELQUOR_E_NO_BYTES_DECOMPRESSED);
}

TEST(Decompressor, StringFormReturnsBytesOrEmptyWithLogLine) {
  velquor_test::LogCapture log;
  // The explicit length keeps the embedded and trailing zero bytes, which the constructor from a C
  // string would drop.
  const std::string binary("\0\1\2\3zz\0", 7);
  EXPECT_EQ(decompress_gzip_to_string(gzip(binary)), binary);
  EXPECT_FALSE(log.contains("Cannot decompress"));

  // The string form returns an empty string on failure, so only the log line tells the reason.
  EXPECT_EQ(decompress_gzip_to_string(""), "");
  EXPECT_TRUE(log.contains("E [Decompressor] Cannot decompress: No data"));

  // Cleared so that the next lines can come only from the second failure.
  log.clear();
  EXPECT_EQ(decompress_gzip_to_string(compress("abc", 15)), "");
  EXPECT_TRUE(log.contains("E [Decompressor] Cannot decompress block: zlib error"));
  EXPECT_TRUE(log.contains("E [Decompressor] Cannot decompress: zlib's inflate() returned error"));
}

}  // namespace
