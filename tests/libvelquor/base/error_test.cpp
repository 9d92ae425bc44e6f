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

TEST(Error, EveryFailureCarriesACodeAndSuccessIsZero) {
  static const char kStatic[] = "static text";
  struct Case {
    const char* name;
    Error error;
    int code;
    const char* text;
  };
  Case cases[] = {
      {"success", Error::success(), VELQUOR_E_SUCCESS, ""},
      {"unassigned", Error(), VELQUOR_E_UNINITIALIZED_ERROR, Error::kUnassigned},
      {"fixed text alone", Error::fixed(kStatic), Error::kTextOnlyCode, kStatic},
      {"fixed with code", Error::fixed(VELQUOR_E_CLOSED, kStatic), VELQUOR_E_CLOSED, kStatic},
      {"fixed with code 0", Error::fixed(0, kStatic), Error::kTextOnlyCode, kStatic},
      {"fixed null text", Error::fixed(VELQUOR_E_CLOSED, nullptr), VELQUOR_E_CLOSED,
       Error::kUnassigned},
      {"formatted alone", Error("n={}", 3), Error::kTextOnlyCode, "n=3"},
      {"formatted with code", Error(VELQUOR_E_TIMEOUT, "after {} s", 5), VELQUOR_E_TIMEOUT,
       "after 5 s"},
      {"formatted with code 0", Error(0, "zero"), Error::kTextOnlyCode, "zero"},
      {"from code", Error::from_code(VELQUOR_E_NO_BUFFER_SPACE), VELQUOR_E_NO_BUFFER_SPACE,
       velquor_error_to_string(VELQUOR_E_NO_BUFFER_SPACE)},
      {"from code without text", Error::from_code(90), 90,
       "String description of the error is not defined"},
      {"from code 0", Error::from_code(0), VELQUOR_E_SUCCESS, ""},
      {"code with context", error_with_code("Reader: ", VELQUOR_E_UNEXPECTED_END),
       VELQUOR_E_UNEXPECTED_END, "Reader: : Unexpected end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.error.code(), c.code);
    EXPECT_EQ(c.error.is_success(), c.code == VELQUOR_E_SUCCESS);
    EXPECT_EQ(c.error.view(), c.text);
    EXPECT_EQ(c.error.clone().code(), c.code);
  }
  // A code's own text is the static one, not a copy.
  EXPECT_FALSE(Error::from_code(VELQUOR_E_CLOSED).is_owned());
  EXPECT_TRUE(Error(VELQUOR_E_CLOSED, "x").is_owned());
}

TEST(Error, MoveTakesTheCodeAndLeavesSuccess) {
  Error source(VELQUOR_E_CLOSED, "closed {}", 1);
  Error target(std::move(source));
  EXPECT_EQ(source.code(), VELQUOR_E_SUCCESS);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(target.code(), VELQUOR_E_CLOSED);
  Error assigned = Error::from_code(VELQUOR_E_TIMEOUT);
  assigned = std::move(target);
  EXPECT_EQ(assigned.code(), VELQUOR_E_CLOSED);
  EXPECT_EQ(target.code(), VELQUOR_E_SUCCESS);  // NOLINT(bugprone-use-after-move)
}

TEST(Error, ResultHoldsErrorOnlyOnFailure) {
  Result<int> ok = 5;
  Result<int> failed = Error::fixed("bad");
  EXPECT_EQ(std::get<int>(ok), 5);
  ASSERT_TRUE(std::holds_alternative<Error>(failed));
  EXPECT_EQ(std::get<Error>(failed).view(), "bad");
  EXPECT_FALSE(has_error(ok));
  EXPECT_TRUE(has_error(failed));
}

}  // namespace
}  // namespace libvelquor
