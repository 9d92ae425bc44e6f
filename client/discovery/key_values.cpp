#include "client/discovery/key_values.h"

#include <cctype>

namespace scanner_helper {

namespace {

constexpr int kMaxDepth = 64;

enum class TokenKind { end, text, open, close, condition, directive };

struct Token {
  TokenKind kind = TokenKind::end;
  std::string text;
};

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool next(Token* token, std::string* error) {
    skip_space_and_comments();
    if (pos_ >= text_.size()) {
      *token = {TokenKind::end, {}};
      return true;
    }
    const char c = text_[pos_];
    if (c == '{' || c == '}') {
      ++pos_;
      *token = {c == '{' ? TokenKind::open : TokenKind::close, {}};
      return true;
    }
    if (c == '[') {
      const std::size_t end = text_.find(']', pos_);
      if (end == std::string_view::npos) return fail(error, "unterminated condition");
      *token = {TokenKind::condition, std::string(text_.substr(pos_ + 1, end - pos_ - 1))};
      pos_ = end + 1;
      return true;
    }
    if (c == '"') return quoted(token, error);
    std::size_t end = pos_;
    while (end < text_.size() && !std::isspace(static_cast<unsigned char>(text_[end])) &&
           text_[end] != '{' && text_[end] != '}' && text_[end] != '"' && text_[end] != '[') {
      ++end;
    }
    std::string bare(text_.substr(pos_, end - pos_));
    pos_ = end;
    const bool directive = bare == "#include" || bare == "#base";
    *token = {directive ? TokenKind::directive : TokenKind::text, std::move(bare)};
    return true;
  }

 private:
  bool fail(std::string* error, const char* message) {
    if (error) *error = std::string(message) + " at offset " + std::to_string(pos_);
    return false;
  }

  void skip_space_and_comments() {
    while (pos_ < text_.size()) {
      if (std::isspace(static_cast<unsigned char>(text_[pos_]))) {
        ++pos_;
      } else if (text_.compare(pos_, 2, "//") == 0) {
        const std::size_t end = text_.find('\n', pos_);
        pos_ = end == std::string_view::npos ? text_.size() : end + 1;
      } else {
        return;
      }
    }
  }

  bool quoted(Token* token, std::string* error) {
    std::string value;
    for (std::size_t i = pos_ + 1; i < text_.size(); ++i) {
      const char c = text_[i];
      if (c == '"') {
        pos_ = i + 1;
        *token = {TokenKind::text, std::move(value)};
        return true;
      }
      if (c == '\\' && i + 1 < text_.size()) {
        const char escaped = text_[++i];
        value += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        continue;
      }
      value += c;
    }
    return fail(error, "unterminated string");
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// One term: "$NAME" or "!$NAME"; this system is Linux and POSIX.
bool term_holds(std::string_view term) {
  while (!term.empty() && term.front() == ' ') term.remove_prefix(1);
  while (!term.empty() && term.back() == ' ') term.remove_suffix(1);
  bool negate = false;
  if (!term.empty() && term.front() == '!') {
    negate = true;
    term.remove_prefix(1);
  }
  const bool value = term == "$LINUX" || term == "$POSIX";
  return value != negate;
}

bool condition_holds(std::string_view condition) {
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = condition.find("||", start);
    const std::string_view any = condition.substr(
        start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
    bool all = true;
    std::size_t from = 0;
    while (true) {
      const std::size_t amp = any.find("&&", from);
      all = all && term_holds(any.substr(
                       from, amp == std::string_view::npos ? std::string_view::npos : amp - from));
      if (amp == std::string_view::npos) break;
      from = amp + 2;
    }
    if (all) return true;
    if (bar == std::string_view::npos) return false;
    start = bar + 2;
  }
}

class Parser {
 public:
  explicit Parser(std::string_view text) : reader_(text) {}

  // Reads entries into `object` until a closing brace (inside) or the end (top level).
  bool entries(KeyValuesObject& object, int depth, std::string* error) {
    if (depth > kMaxDepth) return fail(error, "nesting too deep");
    while (true) {
      Token key;
      if (!take(&key, error)) return false;
      if (key.kind == TokenKind::end) {
        return depth == 0 ? true : fail(error, "unterminated object");
      }
      if (key.kind == TokenKind::close) {
        return depth > 0 ? true : fail(error, "unexpected '}'");
      }
      if (key.kind == TokenKind::directive) {
        Token file;
        if (!take(&file, error)) return false;
        if (file.kind != TokenKind::text) return fail(error, "directive without a file");
        continue;
      }
      if (key.kind != TokenKind::text) return fail(error, "expected a key");
      Token value;
      if (!take(&value, error)) return false;
      bool keep = true;
      if (value.kind == TokenKind::condition) {
        keep = condition_holds(value.text);
        if (!take(&value, error)) return false;
      }
      if (value.kind == TokenKind::open) {
        KeyValuesObject child;
        child.name = key.text;
        if (!entries(child, depth + 1, error)) return false;
        if (keep) object.children.push_back(std::move(child));
      } else if (value.kind == TokenKind::text) {
        Token after;
        if (!peek(&after, error)) return false;
        if (after.kind == TokenKind::condition) {
          keep = keep && condition_holds(after.text);
          pending_.reset();
        }
        if (keep) object.attributes[key.text] = std::move(value.text);
      } else {
        return fail(error, "key without a value");
      }
    }
  }

 private:
  bool fail(std::string* error, const char* message) {
    if (error && error->empty()) *error = message;
    return false;
  }
  bool take(Token* token, std::string* error) {
    if (pending_) {
      *token = std::move(*pending_);
      pending_.reset();
      return true;
    }
    return reader_.next(token, error);
  }
  bool peek(Token* token, std::string* error) {
    if (!pending_) {
      Token next;
      if (!reader_.next(&next, error)) return false;
      pending_ = std::move(next);
    }
    *token = *pending_;
    return true;
  }

  Reader reader_;
  std::optional<Token> pending_;
};

}  // namespace

std::optional<KeyValuesObject> parse_key_values(std::string_view text, std::string* error) {
  std::string message;
  KeyValuesObject root;
  Parser parser(text);
  if (!parser.entries(root, 0, &message)) {
    if (error) *error = message;
    return std::nullopt;
  }
  if (root.attributes.empty() && root.children.size() == 1) {
    KeyValuesObject only = std::move(root.children.front());
    return only;
  }
  return root;
}

}  // namespace scanner_helper
