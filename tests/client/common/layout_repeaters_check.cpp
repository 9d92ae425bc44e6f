// Finds the Repeaters of the program's QML whose parent is a Qt Quick Layout (ColumnLayout,
// RowLayout, GridLayout, StackLayout, or a type of ours whose children land in one) and whose
// model can become a new value while the page stands. A Repeater destroys every delegate when its
// model is given a new value, and Qt 6.4's layouts read a destroyed delegate when they rearrange
// before their next polish: the program ends. A model passes where it is a count (a number, an
// enum, an expression that yields one: `x.length`, `Math.max(...)`, an int property), or a literal
// array of constants (no translated texts, no bindings). What is left must be named by the
// allowed list, one file and one model each, with why it never changes while the page stands.
//
//   vq_layout_repeaters_check --root SRC --allowed LIST [--types DIR]... FOLDER...
//       the program's QML: fails on a site the list does not name (file:line), and on an entry
//       of the list that names none; with --every it names each site it judged, and how
//   vq_layout_repeaters_check --root SRC --fixture FILE [--types DIR]...
//       the check's own test: every Repeater marked "// finds" is found, and no other
//
// --types names the folders whose files give the type names of the QML modules (a file's root
// element, its default property's target, its inline components), so that a Repeater inside one
// of our own layouts is seen as inside a layout.
//
// A reader of the QML's text, not the engine: it knows an element by a type name before a brace,
// a binding by its name and colon, and ends a binding's expression where JavaScript would.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/source_text.h"

namespace fs = std::filesystem;

namespace {

using source_text::read;
using source_text::trim;

// Runs of white space become one space, so that an entry names a model however it is wrapped.
std::string collapsed(const std::string& text) {
  std::string out;
  bool space = false;
  for (const char c : trim(text)) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      space = true;
      continue;
    }
    if (space && !out.empty()) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

struct Token {
  enum Kind { kName, kNumber, kString, kPunct } kind = kPunct;
  std::string text;
  int line = 0;
  // The first token of its line.
  bool line_start = false;
  std::size_t begin = 0;
  std::size_t end = 0;
};

bool is_name_start(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}
bool is_name_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}
bool is_upper(const std::string& name) {
  return !name.empty() && std::isupper(static_cast<unsigned char>(name.front()));
}

bool is_closer(const std::string& text) { return text == ")" || text == "]" || text == "}"; }

// Comments go; strings and regular expressions stay whole (a template string with a
// substitution keeps its "${").
std::vector<Token> tokens_of(const std::string& text) {
  static const std::vector<std::string> operators = {
      "===", "!==", "...", "==", "!=", "<=", ">=", "&&", "||", "??",
      "?.",  "=>",  "++",  "--", "+=", "-=", "*=", "/=", "<<", ">>"};
  std::vector<Token> tokens;
  const std::size_t n = text.size();
  std::size_t i = 0;
  int line = 1;
  bool line_start = true;
  while (i < n) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      line_start = true;
      ++i;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && text[i + 1] == '/') {
      while (i < n && text[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && text[i + 1] == '*') {
      i += 2;
      while (i < n && !(text[i] == '*' && i + 1 < n && text[i + 1] == '/')) {
        if (text[i] == '\n') ++line;
        ++i;
      }
      i = std::min(n, i + 2);
      continue;
    }
    Token token;
    token.line = line;
    token.line_start = line_start;
    token.begin = i;
    line_start = false;
    // A regular expression where a value is due (`s.replace(/\//g, "\\")`): after an operator,
    // an opening bracket, a keyword, or nothing.
    static const std::set<std::string> before_value = {"return", "typeof", "case",  "in",  "of",
                                                       "delete", "void",   "throw", "new", "else"};
    const bool value_due =
        tokens.empty() || (tokens.back().kind == Token::kPunct && !is_closer(tokens.back().text)) ||
        (tokens.back().kind == Token::kName && before_value.count(tokens.back().text));
    if (c == '/' && value_due) {
      ++i;
      bool in_class = false;
      while (i < n && text[i] != '\n' && (in_class || text[i] != '/')) {
        if (text[i] == '\\' && i + 1 < n) ++i;
        if (text[i] == '[') in_class = true;
        if (text[i] == ']') in_class = false;
        ++i;
      }
      if (i < n && text[i] == '/') ++i;
      while (i < n && is_name_char(text[i])) ++i;
      token.kind = Token::kString;
    } else if (c == '"' || c == '\'' || c == '`') {
      const char quote = c;
      ++i;
      while (i < n && text[i] != quote) {
        if (text[i] == '\\' && i + 1 < n) ++i;
        if (text[i] == '\n') ++line;
        ++i;
      }
      i = std::min(n, i + 1);
      token.kind = Token::kString;
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(text[i + 1])))) {
      while (i < n && (is_name_char(text[i]) || text[i] == '.')) ++i;
      token.kind = Token::kNumber;
    } else if (is_name_start(c)) {
      while (i < n && is_name_char(text[i])) ++i;
      token.kind = Token::kName;
    } else {
      std::size_t length = 1;
      for (const std::string& op : operators) {
        if (text.compare(i, op.size(), op) == 0) {
          // "a ?.5 : b" is a condition and a number.
          if (op == "?." && i + 2 < n && std::isdigit(static_cast<unsigned char>(text[i + 2])))
            continue;
          length = op.size();
          break;
        }
      }
      i += length;
      token.kind = Token::kPunct;
    }
    token.end = i;
    token.text = text.substr(token.begin, token.end - token.begin);
    tokens.push_back(token);
  }
  return tokens;
}

bool is(const Token& token, const char* text) {
  return token.kind == Token::kPunct && token.text == text;
}
bool is_name(const Token& token, const char* text) {
  return token.kind == Token::kName && token.text == text;
}

struct Element {
  std::string type;
  std::string id;
  int line = 0;
  // The element it is written in (-1 for a file's root or an inline component's).
  int outer = -1;
  // The binding it is the value of ("delegate", "contentItem", ...), empty for a child.
  std::string binding;
  // Its body: the indexes of its braces in the file's tokens.
  std::size_t open = 0;
  std::size_t close = 0;
  // An inline component's root: `component Name: Type {`.
  std::string component;
};

struct Document {
  std::string file;
  std::string text;
  std::vector<Token> tokens;
  std::vector<Element> elements;
};

// The element declarations of a document, with the element each is written in.
Document parse(const std::string& file, const std::string& text) {
  Document doc{file, text, tokens_of(text), {}};
  const std::vector<Token>& t = doc.tokens;
  // One frame per open bracket: an element's body, a script block, an array, a parenthesis.
  struct Frame {
    enum Kind { kElement, kBlock, kArray, kParen } kind;
    int element = -1;
  };
  std::vector<Frame> frames;
  const auto innermost_element = [&frames]() {
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
      if (it->kind == Frame::kElement) return it->element;
    }
    return -1;
  };
  // An element may stand in an element's body, or in an array that is the value of one of its
  // bindings (`states: [State {}, State {}]`); never inside script.
  const auto element_context = [&frames]() {
    if (frames.empty()) return true;
    if (frames.back().kind == Frame::kElement) return true;
    return frames.back().kind == Frame::kArray && frames.size() >= 2 &&
           frames[frames.size() - 2].kind == Frame::kElement;
  };
  for (std::size_t i = 0; i < t.size(); ++i) {
    const Token& token = t[i];
    if (is(token, "(")) frames.push_back({Frame::kParen});
    if (is(token, "[")) frames.push_back({Frame::kArray});
    if ((is(token, ")") || is(token, "]")) && !frames.empty()) frames.pop_back();
    if (is(token, "}") && !frames.empty()) {
      if (frames.back().kind == Frame::kElement) {
        doc.elements[static_cast<std::size_t>(frames.back().element)].close = i;
      }
      frames.pop_back();
    }
    if (!is(token, "{")) continue;
    // The type's name ends just before the brace, or before "on property" (`Behavior on x {`).
    std::optional<std::size_t> type_end;
    if (i > 0 && t[i - 1].kind == Token::kName && element_context()) {
      std::size_t k = i - 1;
      if (!is_upper(t[k].text)) {
        // Back over the property's dotted name to "on".
        while (k >= 2 && is(t[k - 1], ".") && t[k - 2].kind == Token::kName) k -= 2;
        if (k >= 2 && is_name(t[k - 1], "on") && t[k - 2].kind == Token::kName &&
            is_upper(t[k - 2].text)) {
          type_end = k - 2;
        }
      } else {
        type_end = k;
      }
    }
    if (!type_end) {
      frames.push_back({Frame::kBlock});
      continue;
    }
    // A dotted type (`QQC.Button`): the last part names it.
    std::size_t type_start = *type_end;
    while (type_start >= 2 && is(t[type_start - 1], ".") && t[type_start - 2].kind == Token::kName)
      type_start -= 2;
    Element element;
    element.type = t[*type_end].text;
    element.line = t[type_start].line;
    element.open = i;
    element.outer = innermost_element();
    // The binding it is the value of: `name: Type {`, or `name: [..., Type {`.
    std::size_t before = type_start;
    if (before >= 1 && (is(t[before - 1], ",") || is(t[before - 1], "["))) {
      int depth = 0;
      std::size_t k = before - 1;
      while (k > 0) {
        if (is(t[k], "]")) ++depth;
        if (is(t[k], "[")) {
          if (depth == 0) break;
          --depth;
        }
        --k;
      }
      before = k;
    }
    if (before >= 2 && is(t[before - 1], ":") && t[before - 2].kind == Token::kName) {
      element.binding = t[before - 2].text;
      if (before >= 3 && is_name(t[before - 3], "component")) {
        element.component = t[before - 2].text;
        element.binding.clear();
        element.outer = -1;
      }
    }
    doc.elements.push_back(element);
    frames.push_back({Frame::kElement, static_cast<int>(doc.elements.size()) - 1});
  }
  // Ids: `id: name` directly in an element's body.
  for (Element& element : doc.elements) {
    int depth = 0;
    for (std::size_t k = element.open + 1; k < element.close && k + 2 < t.size(); ++k) {
      if (is(t[k], "{") || is(t[k], "(") || is(t[k], "[")) ++depth;
      if (is(t[k], "}") || is(t[k], ")") || is(t[k], "]")) --depth;
      if (depth == 0 && is_name(t[k], "id") && is(t[k + 1], ":") && t[k + 2].kind == Token::kName &&
          (t[k].line_start || is(t[k - 1], ";") || k == element.open + 1)) {
        element.id = t[k + 2].text;
        break;
      }
    }
  }
  return doc;
}

// The expression a binding of `element` named `name` is given, as token indexes [first, last];
// none where the element has no such binding.
std::optional<std::pair<std::size_t, std::size_t>> binding_of(const Document& doc,
                                                              const Element& element,
                                                              const std::string& name) {
  const std::vector<Token>& t = doc.tokens;
  int depth = 0;
  for (std::size_t k = element.open + 1; k < element.close; ++k) {
    if (is(t[k], "{") || is(t[k], "(") || is(t[k], "[")) ++depth;
    if (is(t[k], "}") || is(t[k], ")") || is(t[k], "]")) --depth;
    if (depth != 0 || t[k].kind != Token::kName || t[k].text != name) continue;
    if (!(t[k].line_start || is(t[k - 1], ";") || k == element.open + 1)) continue;
    if (k + 2 >= element.close || !is(t[k + 1], ":")) continue;
    const std::size_t first = k + 2;
    // The expression ends where JavaScript ends a statement: a ";", the element's end, or a new
    // line that neither the last token nor the next one carries on.
    static const std::set<std::string> carries = {
        "?",  ":",   ".",  "?.",  "+", "-", "*",  "/",  "%", "&&", "||", "??",
        "==", "===", "!=", "!==", "<", ">", "<=", ">=", ",", "=",  "=>", "!"};
    int inner = 0;
    std::size_t last = first;
    for (std::size_t m = first; m < element.close; ++m) {
      if (m > first && inner == 0) {
        if (is(t[m], ";")) break;
        const bool prev_carries = t[m - 1].kind == Token::kPunct && carries.count(t[m - 1].text);
        // No binding begins with a sign or an operator.
        const bool next_carries = t[m].kind == Token::kPunct && !is(t[m], "}");
        if (t[m].line_start && !prev_carries && !next_carries) break;
      }
      if (is(t[m], "{") || is(t[m], "(") || is(t[m], "[")) ++inner;
      if (is(t[m], "}") || is(t[m], ")") || is(t[m], "]")) --inner;
      last = m;
      if (inner < 0) break;
    }
    return std::make_pair(first, last);
  }
  return std::nullopt;
}

// What the QML modules' types are: the type a name's children land in, by the name.
struct Types {
  // A file's (or an inline component's) name -> the type its children land in: its root's, or
  // where its default property is aliased into one of its elements, that element's.
  std::map<std::string, std::string> children_type;
};

const std::set<std::string>& layout_types() {
  static const std::set<std::string> names = {"ColumnLayout", "RowLayout", "GridLayout",
                                              "StackLayout"};
  return names;
}

// Whether children of `type` land in a layout, and in which (`layout`).
bool is_layout(const Types& types, std::string type, std::string& layout) {
  for (int hops = 0; hops < 16; ++hops) {
    if (layout_types().count(type)) {
      layout = type;
      return true;
    }
    const auto it = types.children_type.find(type);
    if (it == types.children_type.end() || it->second == type) return false;
    type = it->second;
  }
  return false;
}

// The type the children of an element of `root` land in: its default property's target where
// it is aliased to an element's data or children, else its own type.
std::string children_type_of(const Document& doc, const Element& root) {
  const std::vector<Token>& t = doc.tokens;
  for (std::size_t k = root.open + 1; k + 6 < root.close; ++k) {
    if (!is_name(t[k], "default") || !is_name(t[k + 1], "property") ||
        !is_name(t[k + 2], "alias") || !is(t[k + 4], ":"))
      continue;
    const std::string target = t[k + 5].text;
    for (const Element& element : doc.elements) {
      if (element.id == target && element.open > root.open && element.close < root.close) {
        return children_type_of(doc, element);
      }
    }
  }
  return root.type;
}

void read_file_types(const fs::path& path, Types& types) {
  const Document doc = parse(path.generic_string(), read(path));
  for (const Element& element : doc.elements) {
    if (element.outer != -1) continue;
    const std::string name = element.component.empty() ? path.stem().string() : element.component;
    types.children_type[name] = children_type_of(doc, element);
  }
}

void read_types(const fs::path& folder, Types& types) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".qml") {
      read_file_types(entry.path(), types);
    }
  }
}

// What a model is, by its expression: a count, a literal array of constants, or neither (why).
struct Verdict {
  bool passes = false;
  std::string why;
};

// The names the document declares as `property int` (its counts by type).
std::set<std::string> int_properties(const Document& doc) {
  std::set<std::string> names;
  const std::vector<Token>& t = doc.tokens;
  for (std::size_t k = 0; k + 2 < t.size(); ++k) {
    if (is_name(t[k], "property") && is_name(t[k + 1], "int") && t[k + 2].kind == Token::kName) {
      names.insert(t[k + 2].text);
    }
  }
  return names;
}

bool is_count(const Document& doc, std::size_t first, std::size_t last,
              const std::set<std::string>& ints);

// The top-level positions of `what` in [first, last] (outside brackets).
std::vector<std::size_t> top_level(const Document& doc, std::size_t first, std::size_t last,
                                   const std::set<std::string>& what) {
  std::vector<std::size_t> at;
  int depth = 0;
  for (std::size_t k = first; k <= last; ++k) {
    const Token& token = doc.tokens[k];
    if (is(token, "(") || is(token, "[") || is(token, "{")) ++depth;
    if (is(token, ")") || is(token, "]") || is(token, "}")) --depth;
    if (depth == 0 && token.kind == Token::kPunct && what.count(token.text)) at.push_back(k);
  }
  return at;
}

// The bracket that closes the one at `open`.
std::size_t closing(const Document& doc, std::size_t open, std::size_t last) {
  int depth = 0;
  for (std::size_t k = open; k <= last; ++k) {
    const Token& token = doc.tokens[k];
    if (is(token, "(") || is(token, "[") || is(token, "{")) ++depth;
    if (is(token, ")") || is(token, "]") || is(token, "}")) {
      if (--depth == 0) return k;
    }
  }
  return last + 1;
}

bool is_count(const Document& doc, std::size_t first, std::size_t last,
              const std::set<std::string>& ints) {
  const std::vector<Token>& t = doc.tokens;
  if (first > last || last >= t.size()) return false;
  // (x)
  if (is(t[first], "(") && closing(doc, first, last) == last) {
    return first + 1 <= last - 1 && is_count(doc, first + 1, last - 1, ints);
  }
  // cond ? a : b: both ends are counts.
  if (const auto questions = top_level(doc, first, last, {"?"}); !questions.empty()) {
    const std::size_t q = questions.front();
    int depth = 0;
    int nested = 0;
    for (std::size_t k = q + 1; k <= last; ++k) {
      if (is(t[k], "(") || is(t[k], "[") || is(t[k], "{")) ++depth;
      if (is(t[k], ")") || is(t[k], "]") || is(t[k], "}")) --depth;
      if (depth != 0) continue;
      if (is(t[k], "?")) ++nested;
      if (is(t[k], ":") && nested-- == 0) {
        return is_count(doc, q + 1, k - 1, ints) && is_count(doc, k + 1, last, ints);
      }
    }
    return false;
  }
  // a || b: both are counts; a && b: b is (a only gates it, and a falsy a makes no delegates).
  if (const auto ors = top_level(doc, first, last, {"||", "??"}); !ors.empty()) {
    return is_count(doc, first, ors.front() - 1, ints) &&
           is_count(doc, ors.front() + 1, last, ints);
  }
  if (const auto ands = top_level(doc, first, last, {"&&"}); !ands.empty()) {
    return is_count(doc, ands.back() + 1, last, ints);
  }
  // Arithmetic: every operand is a count.
  if (const auto operators = top_level(doc, first, last, {"+", "-", "*", "/", "%"});
      !operators.empty()) {
    std::size_t from = first;
    for (const std::size_t op : operators) {
      // A sign, not an operator.
      if (op == from) {
        ++from;
        continue;
      }
      if (!is_count(doc, from, op - 1, ints)) return false;
      from = op + 1;
    }
    return is_count(doc, from, last, ints);
  }
  if (first == last && t[first].kind == Token::kNumber) return true;
  // A name, its members, its calls and indexes: what the last member is tells.
  if (t[first].kind != Token::kName) return false;
  std::vector<std::string> parts{t[first].text};
  // Whether the expression ends in a call of its last member: `Math.max(...)`, `Number(...)`.
  bool called = false;
  for (std::size_t k = first + 1; k <= last; ++k) {
    if ((is(t[k], ".") || is(t[k], "?.")) && k + 1 <= last && t[k + 1].kind == Token::kName) {
      parts.push_back(t[++k].text);
      called = false;
      continue;
    }
    if (is(t[k], "(") || is(t[k], "[")) {
      const std::size_t end = closing(doc, k, last);
      if (end > last) return false;
      called = is(t[k], "(");
      k = end;
      continue;
    }
    return false;
  }
  const std::string& tail = parts.back();
  if (called) {
    return (parts.size() == 2 && parts.front() == "Math") ||
           (parts.size() == 1 && (tail == "Number" || tail == "parseInt"));
  }
  if (parts.size() >= 2 && (tail == "length" || tail == "count")) return true;
  // An enum's value: Type.Value.
  if (parts.size() >= 2 && is_upper(tail) && is_upper(parts[parts.size() - 2])) return true;
  return ints.count(tail) > 0;
}

const std::set<std::string>& translating_calls() {
  static const std::set<std::string> names = {"qsTr", "qsTranslate", "qsTrId", "qsTrNoOp"};
  return names;
}

Verdict judge(const Document& doc, std::size_t first, std::size_t last,
              const std::set<std::string>& ints) {
  const std::vector<Token>& t = doc.tokens;
  if (is_count(doc, first, last, ints)) return {true, "a count"};
  if (is(t[first], "[") && closing(doc, first, last) == last) {
    for (std::size_t k = first; k <= last; ++k) {
      const Token& token = t[k];
      if (token.kind == Token::kName && translating_calls().count(token.text)) {
        return {false, "an array of translated texts: it is made anew at each change of language"};
      }
    }
    for (std::size_t k = first; k <= last; ++k) {
      const Token& token = t[k];
      if (token.kind == Token::kString && token.text.front() == '`' &&
          token.text.find("${") != std::string::npos) {
        return {false, "an array with a binding: it is made anew whenever what it reads changes"};
      }
      if (token.kind != Token::kName) continue;
      if (token.text == "true" || token.text == "false" || token.text == "null" ||
          token.text == "undefined")
        continue;
      // A key of an object in the array.
      if (k + 1 <= last && is(t[k + 1], ":") && k > first &&
          (is(t[k - 1], "{") || is(t[k - 1], ",")))
        continue;
      return {false, "an array with a binding (" + token.text +
                         "): it is made anew whenever what it reads changes"};
    }
    return {true, "a literal array"};
  }
  if (t[first].kind == Token::kName && is_upper(t[first].text) && first + 1 <= last &&
      is(t[first + 1], "{")) {
    return {false, "a model object (" + t[first].text + "): its rows come and go"};
  }
  if (is(t[first], "{")) return {false, "a script block: a list made anew at each evaluation"};
  return {false, "a list or an object that can become a new value"};
}

struct Site {
  std::string file;
  int line = 0;
  std::string layout;  // the parent's type, and the layout its children land in where it is ours
  std::string model;   // collapsed text, or "" where the Repeater has none
  Verdict verdict;
};

// The element a Repeater's delegates land in: its parent, or for a Repeater that is another
// Repeater's delegate, where that one's land. -1 where it is the value of another binding (a
// Loader's sourceComponent, a control's contentItem: it is placed there) or a Component's child.
int landing_of(const Document& doc, int index) {
  const Element& element = doc.elements[static_cast<std::size_t>(index)];
  if (element.outer == -1) return -1;
  const Element& outer = doc.elements[static_cast<std::size_t>(element.outer)];
  if (outer.type == "Repeater" && (element.binding.empty() || element.binding == "delegate")) {
    return landing_of(doc, element.outer);
  }
  if (!element.binding.empty() || outer.type == "Component") return -1;
  return element.outer;
}

std::vector<Site> scan(const fs::path& root, const fs::path& path, const Types& types) {
  const std::string file = fs::relative(path, root).generic_string();
  const Document doc = parse(file, read(path));
  const std::set<std::string> ints = int_properties(doc);
  std::vector<Site> sites;
  for (std::size_t i = 0; i < doc.elements.size(); ++i) {
    const Element& element = doc.elements[i];
    if (element.type != "Repeater") continue;
    const int landing = landing_of(doc, static_cast<int>(i));
    if (landing < 0) continue;
    const Element& parent = doc.elements[static_cast<std::size_t>(landing)];
    std::string layout;
    if (!is_layout(types, parent.type, layout)) continue;
    Site site{file, element.line,
              parent.type == layout ? layout : parent.type + " (its children in a " + layout + ")"};
    const auto model = binding_of(doc, element, "model");
    if (!model) {
      // No model: no delegates, unless script sets one.
      const bool scripted =
          !element.id.empty() && doc.text.find(element.id + ".model") != std::string::npos;
      site.verdict = scripted ? Verdict{false,
                                        "its model is set by script: a new value remakes the "
                                        "delegates"}
                              : Verdict{true, "no model"};
    } else {
      const Token& from = doc.tokens[model->first];
      const Token& to = doc.tokens[model->second];
      site.model = collapsed(doc.text.substr(from.begin, to.end - from.begin));
      site.verdict = judge(doc, model->first, model->second, ints);
    }
    sites.push_back(site);
  }
  return sites;
}

struct Allowed {
  std::string file;
  std::string model;
  std::string because;
  int line = 0;
  int used = 0;
};

// "file | model | why it never changes while the page stands", one a line; '#' begins a comment.
bool read_allowed(const fs::path& path, std::vector<Allowed>& allowed) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "cannot read the allowed list " << path << "\n";
    return false;
  }
  bool good = true;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (trim(line).empty() || trim(line).front() == '#') continue;
    // The model may hold a '|' (a || b): the first field ends at the first bar, the reason
    // begins after the last.
    const std::size_t first_bar = line.find('|');
    const std::size_t last_bar = line.rfind('|');
    std::vector<std::string> fields;
    if (first_bar != std::string::npos && last_bar != first_bar) {
      fields = {trim(line.substr(0, first_bar)),
                collapsed(line.substr(first_bar + 1, last_bar - first_bar - 1)),
                trim(line.substr(last_bar + 1))};
    }
    if (fields.size() != 3 || fields[0].empty() || fields[1].empty() || fields[2].empty()) {
      std::cerr << path.string() << ":" << number
                << ": an entry is \"file | model | why it never changes while the page stands\"\n";
      good = false;
      continue;
    }
    if (fields[0].back() == '/' || fields[0].find('*') != std::string::npos ||
        fs::path(fields[0]).extension() != ".qml") {
      std::cerr << path.string() << ":" << number << ": " << fields[0]
                << " is no one QML file: an entry names one file and one model\n";
      good = false;
      continue;
    }
    allowed.push_back({fields[0], fields[1], fields[2], number});
  }
  return good;
}

std::vector<fs::path> qml_files(const fs::path& root, const std::vector<std::string>& tops) {
  std::vector<fs::path> files;
  for (const std::string& top : tops) {
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (entry.is_regular_file() && entry.path().extension() == ".qml") {
        files.push_back(entry.path());
      }
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string text_of(const Site& site) {
  return site.file + ":" + std::to_string(site.line) + ": a Repeater in a " + site.layout +
         " whose model (" + (site.model.empty() ? "none" : site.model) + ") is " + site.verdict.why;
}

int check_program(const fs::path& root, const fs::path& list, const Types& types,
                  const std::vector<std::string>& tops, bool every) {
  std::vector<Allowed> allowed;
  bool good = read_allowed(list, allowed);
  const std::vector<fs::path> files = qml_files(root, tops);
  int in_layouts = 0;
  int unnamed = 0;
  for (const fs::path& path : files) {
    for (const Site& site : scan(root, path, types)) {
      ++in_layouts;
      if (every) std::cout << text_of(site) << "\n";
      if (site.verdict.passes) continue;
      auto entry = std::find_if(allowed.begin(), allowed.end(), [&](const Allowed& a) {
        return a.file == site.file && a.model == site.model;
      });
      if (entry != allowed.end()) {
        ++entry->used;
        continue;
      }
      std::cerr << text_of(site)
                << "; a new model destroys the delegates, which the layout reads when it "
                   "rearranges: give it a count and let each delegate bind its entry, lay the "
                   "delegates out by a positioner, or name it in the allowed list with why it "
                   "never changes while the page stands\n";
      ++unnamed;
    }
  }
  for (const Allowed& entry : allowed) {
    if (entry.used > 0) continue;
    std::cerr << list.string() << ":" << entry.line << ": " << entry.file << " | " << entry.model
              << " names no Repeater in a layout whose model needs it (any more)\n";
    good = false;
  }
  std::cout << files.size() << " files read, " << in_layouts << " Repeaters in layouts, " << unnamed
            << " left unnamed, " << allowed.size() << " allowed\n";
  return unnamed == 0 && good && in_layouts > 0 ? 0 : 1;
}

// The fixture marks each Repeater that must be found with "// finds" on its line.
int check_fixture(const fs::path& root, const fs::path& fixture, const Types& types) {
  std::set<int> expected;
  {
    std::ifstream in(fixture);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      if (line.find("// finds") != std::string::npos) expected.insert(number);
    }
  }
  std::set<int> found;
  std::map<int, std::string> passed;
  for (const Site& site : scan(root, fixture, types)) {
    if (site.verdict.passes) {
      passed[site.line] = site.verdict.why;
    } else {
      found.insert(site.line);
    }
  }
  int wrong = 0;
  for (const int line : expected) {
    if (found.count(line)) continue;
    std::cerr << fixture.string() << ":" << line << ": was not found"
              << (passed.count(line) ? " (passed as " + passed[line] + ")"
                                     : " (not seen as a Repeater in a layout)")
              << "\n";
    ++wrong;
  }
  for (const int line : found) {
    if (expected.count(line)) continue;
    std::cerr << fixture.string() << ":" << line << ": was found, and is not marked\n";
    ++wrong;
  }
  std::cout << expected.size() << " sites expected in the fixture, " << found.size() << " found, "
            << passed.size() << " passed, " << wrong << " wrong\n";
  return wrong == 0 && !expected.empty() && !passed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path root;
  fs::path allowed;
  fs::path fixture;
  std::vector<std::string> type_folders;
  std::vector<std::string> tops;
  bool every = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--every") {
      every = true;
    } else if (arg == "--root" && i + 1 < argc) {
      root = argv[++i];
    } else if (arg == "--allowed" && i + 1 < argc) {
      allowed = argv[++i];
    } else if (arg == "--fixture" && i + 1 < argc) {
      fixture = argv[++i];
    } else if (arg == "--types" && i + 1 < argc) {
      type_folders.push_back(argv[++i]);
    } else {
      tops.push_back(arg);
    }
  }
  if (root.empty() || (fixture.empty() && (allowed.empty() || tops.empty()))) {
    std::cerr << "usage: vq_layout_repeaters_check --root SRC [--types DIR]... (--allowed LIST "
                 "FOLDER... | --fixture FILE)\n";
    return 2;
  }
  Types types;
  for (const std::string& folder : type_folders) read_types(root / folder, types);
  if (!fixture.empty()) {
    // The fixture's own inline components are types too.
    read_file_types(fixture, types);
    return check_fixture(root, fixture, types);
  }
  return check_program(root, allowed, types, tops, every);
}
