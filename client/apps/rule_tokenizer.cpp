#include "client/apps/rule_tokenizer.h"

#include <QChar>

namespace {

bool is_letter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool is_identifier_char(char16_t c) { return is_letter(c) || is_digit(c) || c == u'_'; }

TokenId single_unit_class(char16_t c) {
  switch (c) {
    case u',':
      return TokenId::Comma;
    case u':':
      return TokenId::Colon;
    case u';':
      return TokenId::Semicolon;
    case u'.':
      return TokenId::Dot;
    case u'-':
      return TokenId::Minus;
    case u'_':
      return TokenId::Underscore;
    case u'*':
      return TokenId::Asterisk;
    case u'/':
      return TokenId::Slash;
    case u'{':
      return TokenId::OpenBrace;
    case u'}':
      return TokenId::CloseBrace;
    case u'(':
      return TokenId::OpenParen;
    case u')':
      return TokenId::CloseParen;
    case u'[':
      return TokenId::OpenBracket;
    case u']':
      return TokenId::CloseBracket;
    case u' ':
    case u'\r':
    case u'\t':
      return TokenId::Space;
    case u'\n':
      return TokenId::Newline;
    default:
      return TokenId::Other;
  }
}

}  // namespace

std::u16string lower_rule_text(const QString& text) {
  std::u16string lowered(static_cast<std::size_t>(text.size()), u'\0');
  const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = units[i];
    if (c < 0x80) {
      lowered[i] = (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    } else {
      lowered[i] = QChar(c).toLower().unicode();
    }
  }
  return lowered;
}

bool RuleTokenizer::next(Token& token) {
  const std::size_t start = position_;
  const std::size_t size = text_.size();
  if (start >= size) return false;

  // Whether the buffer so far still matches each multi-unit class.
  bool variable = false;
  bool identifier = false;
  bool all_digits = false;
  std::size_t best_length = 0;
  TokenId best = TokenId::Other;

  std::size_t n = 0;
  while (start + n < size) {
    const char16_t c = text_[start + n];
    ++n;
    bool matched = false;
    TokenId lowest = TokenId::Other;
    auto match = [&](TokenId id) {
      if (!matched || id < lowest) lowest = id;
      matched = true;
    };
    if (n == 1) {
      variable = c == u'$';
      identifier = is_letter(c);
      all_digits = is_digit(c);
      if (variable) match(TokenId::Variable);
      if (identifier) match(TokenId::Identifier);
      if (all_digits) match(TokenId::Number);
      if (c == u'\\') match(TokenId::EscapedSpace);
      if (c == u'/') match(TokenId::Comment);
      match(single_unit_class(c));
    } else {
      const char16_t first = text_[start];
      variable = variable && (n == 2 ? is_letter(c) : is_identifier_char(c));
      identifier = identifier && is_identifier_char(c);
      const bool digits_before = all_digits;
      all_digits = all_digits && is_digit(c);
      if (variable) match(TokenId::Variable);
      if (identifier) match(TokenId::Identifier);
      if (digits_before && (c == u'h' || c == u'm' || c == u's')) match(TokenId::DurationLiteral);
      if (all_digits) match(TokenId::Number);
      if (n == 2 && first == u'\\' && c == u' ') match(TokenId::EscapedSpace);
      if (n == 2 && first == u'/' && c == u'/') match(TokenId::Comment);
      if (!matched) {
        // The unit extends nothing: it begins the next token.
        --n;
        break;
      }
    }
    best_length = n;
    best = lowest;
  }

  token.id = best;
  token.text = text_.substr(start, best_length);
  token.offset = start;
  position_ = start + best_length;
  return true;
}

TextPosition text_position(std::u16string_view text, std::size_t offset) {
  TextPosition position;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == u'\n') {
      ++position.line;
      position.column = 1;
    } else {
      ++position.column;
    }
  }
  return position;
}

void append_utf8(std::string& out, std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    uint32_t c = text[i];
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
}

std::string utf16_to_utf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  append_utf8(out, text);
  return out;
}
