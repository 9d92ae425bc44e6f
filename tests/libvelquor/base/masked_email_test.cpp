#include <gtest/gtest.h>

#include <string>

#include "libvelquor/base/masked_email.h"

namespace libvelquor {
namespace {

TEST(MaskedEmail, KeepsTheFirstCharacterAndTheDomainOnly) {
  struct Case {
    const char* email;
    const char* masked;
  };
  const Case cases[] = {
      {"demo@velquor.test", "d***@velquor.test"},
      {"d@velquor.test", "d***@velquor.test"},
      {"", "(none)"},
      {"no-at-sign", "***"},
      {"@velquor.test", "***"},
      {"a@b@c", "a***@b@c"},
      // A first character of several bytes stays whole.
      {"\xc3\xa9lise@velquor.test", "\xc3\xa9***@velquor.test"},
      {"\xf0\x9f\x98\x80x@velquor.test", "\xf0\x9f\x98\x80***@velquor.test"},
      // A lead byte whose sequence would reach past the "@" keeps only that byte.
      {"\xe2@velquor.test", "\xe2***@velquor.test"},
      {"\xff"
       "abc@velquor.test",
       "\xff***@velquor.test"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(masked_email(c.email), c.masked) << c.email;
  }
}

}  // namespace
}  // namespace libvelquor
