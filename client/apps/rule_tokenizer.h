#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Token classes of the proxy-rule language. The numbers matter: among candidates of equal length
// the lowest wins.
enum class TokenId : uint8_t {
  Comma = 1,
  Colon = 2,
  Semicolon = 3,
  Dot = 4,
  Minus = 5,
  Underscore = 6,
  Asterisk = 7,
  Slash = 8,
  OpenBrace = 9,
  CloseBrace = 10,
  OpenParen = 11,
  CloseParen = 12,
  OpenBracket = 13,
  CloseBracket = 14,
  Space = 15,
  EscapedSpace = 16,
  Comment = 18,
  Newline = 19,
  Identifier = 20,
  Variable = 21,
  DurationLiteral = 22,
  Number = 23,
  Other = 24,
};

struct Token {
  TokenId id = TokenId::Other;
  std::u16string_view text;
  std::size_t offset = 0;  // of the token's first unit in the text
};

// The rule text with every UTF-16 unit turned to lower case on its own.
std::u16string lower_rule_text(const QString& text);

// Cuts a lower-cased rule text into tokens by longest match: a token ends where the next unit
// would extend no class, and among the classes of that length the lowest number wins. Each unit is
// looked at no more than twice, so the whole text takes linear time.
class RuleTokenizer {
 public:
  explicit RuleTokenizer(std::u16string_view text) : text_(text) {}

  // The next token; false at the end of the text.
  bool next(Token& token);

 private:
  std::u16string_view text_;
  std::size_t position_ = 0;
};

// Line and column (both from 1) of a unit offset, counting line feeds.
struct TextPosition {
  std::size_t line = 1;
  std::size_t column = 1;
};
TextPosition text_position(std::u16string_view text, std::size_t offset);

// UTF-8 of UTF-16 units; a lone surrogate becomes U+FFFD.
std::string utf16_to_utf8(std::u16string_view text);
void append_utf8(std::string& out, std::u16string_view text);
