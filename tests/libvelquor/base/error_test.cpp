#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "libvelquor/base/error.h"
#include "libvelquor/base/error_codes.h"

namespace libvelquor {
namespace {

// Formats fine while the length is counted, then throws while the block is written.
struct ThrowsOnSecondPass {
  int* calls;
};

}  // namespace
}  // namespace libvelquor

template <>
struct fmt::formatter<libvelquor::ThrowsOnSecondPass> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(const libvelquor::ThrowsOnSecondPass& value, FormatContext& ctx) const {
    if (++*value.calls == 2) throw std::runtime_error("formatter failed");
    return fmt::formatter<fmt::string_view>::format("text", ctx);
  }
};

namespace libvelquor {
namespace {

TEST(Error, SuccessIsEmptyAndFalse) {
  const Error ok = Error::success();
  EXPECT_FALSE(ok);
  EXPECT_TRUE(ok.is_success());
  EXPECT_EQ(ok.message(), nullptr);
  EXPECT_FALSE(ok.is_owned());
  EXPECT_EQ(fmt::format("[{}]", ok), "[]");
}

TEST(Error, DefaultValueIsTheUnassignedFailure) {
  const Error unassigned;
  EXPECT_TRUE(unassigned);
  EXPECT_EQ(unassigned.view(), "No value assigned to the error variable.");
  EXPECT_FALSE(unassigned.is_owned());
}

TEST(Error, FixedTextIsSharedNotCopied) {
  static const char kText[] = "Not started.";
  const Error error = Error::fixed(kText);
  EXPECT_TRUE(error);
  EXPECT_EQ(error.message(), kText);
  EXPECT_FALSE(error.is_owned());
}

TEST(Error, FormattingConstructorsOwnAnExactCopy) {
  struct Case {
    Error error;
    const char* expected;
  };
  const std::string a = "alpha", b = "beta";
  Error inner = Error::fixed("inner text");
  Case cases[] = {
      {Error("Plain text without arguments"), "Plain text without arguments"},
      {Error("One text: {}", "x"), "One text: x"},
      {Error("Two texts: {} {}", "x", "y"), "Two texts: x y"},
      {Error("Nested: {}", inner), "Nested: inner text"},
      {Error("Integer {}", -42), "Integer -42"},
      {Error("Integer {} and text {}", 7, "z"), "Integer 7 and text z"},
      {Error("Strings {}/{}", a, b), "Strings alpha/beta"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_TRUE(c.error.is_owned());
    ASSERT_NE(c.error.message(), nullptr);
    EXPECT_STREQ(c.error.message(), c.expected);
  }
}

TEST(Error, LongFormattedTextIsComplete) {
  // Longer than the counting pass's inline space.
  const std::string long_text(1000, 'q');
  const Error error("<{}>", long_text);
  EXPECT_EQ(error.view().size(), 1002u);
  EXPECT_EQ(error.view(), "<" + long_text + ">");
}

TEST(Error, ExceptionWhileWritingReleasesTheBlock) {
  // The leak checker of the sanitizer build reports the block if it is not freed.
  int calls = 0;
  EXPECT_THROW(Error("x {}", ThrowsOnSecondPass{&calls}), std::runtime_error);
  EXPECT_EQ(calls, 2);
}

TEST(Error, MoveLeavesSourceAsSuccessAndTransfersOwnership) {
  Error source("owned {}", 1);
  const char* block = source.message();
  Error target(std::move(source));
  EXPECT_TRUE(source.is_success());  // NOLINT(bugprone-use-after-move)
  EXPECT_FALSE(source.is_owned());
  EXPECT_EQ(target.message(), block);
  EXPECT_TRUE(target.is_owned());

  Error assigned = Error::fixed("replaced");
  assigned = std::move(target);  // frees nothing of its own (fixed), takes the block
  EXPECT_EQ(assigned.message(), block);
  EXPECT_TRUE(target.is_success());  // NOLINT(bugprone-use-after-move)

  Error owned_target("another {}", 2);
  owned_target = std::move(assigned);  // frees "another 2" exactly once (checked under ASan)
  EXPECT_STREQ(owned_target.message(), "owned 1");
}

TEST(Error, CloneCopiesOwnedTextsOnly) {
  const Error owned("x{}", 1);
  const Error owned_copy = owned.clone();
  EXPECT_NE(owned_copy.message(), owned.message());
  EXPECT_EQ(owned_copy.view(), "x1");

  const Error fixed = Error::fixed("fixed");
  EXPECT_EQ(fixed.clone().message(), fixed.message());
}

TEST(Error, FormatSpecificationAppliesToTheText) {
  const Error error = Error::fixed("abc");
  EXPECT_EQ(fmt::format("{:>6}", error), "   abc");
  EXPECT_EQ(fmt::format("{:*<6}", error), "abc***");
  EXPECT_EQ(fmt::format("{:-^7}", error), "--abc--");
  EXPECT_EQ(fmt::format("{:.2}", error), "ab");
  EXPECT_EQ(fmt::format("{:>4}", Error::success()), "    ");
}

TEST(Error, ErrorWithCodeShowsContextAndCodeText) {
  EXPECT_EQ(error_with_code("Cannot deserialize initial data: ", VELQUOR_E_UNEXPECTED_END).view(),
            "Cannot deserialize initial data: : Unexpected end");
  EXPECT_EQ(error_with_code("Reader", 999).view(),
            "Reader: String description of the error is not defined");
  EXPECT_TRUE(error_with_code("x", 0).is_owned());
}

TEST(Error, ResultHoldsErrorOnlyOnFailure) {
  Result<int> ok = 5;
  Result<int> failed = Error::fixed("bad");
  EXPECT_EQ(std::get<int>(ok), 5);
  ASSERT_TRUE(std::holds_alternative<Error>(failed));
  EXPECT_EQ(std::get<Error>(failed).view(), "bad");
}

}  // namespace
}  // namespace libvelquor
