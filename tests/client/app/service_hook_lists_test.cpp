// Each service names its hooks in its `hooks()` list, which the program's check reads as it
// makes the service. The program's sources are read as text: a hook of a class or struct with
// such a list that the list does not name would never be checked, and a service that the
// composition root makes with hooks but without a list would not be checked at all. A hook is a
// data member that holds a function: a `std::function`, a function pointer, or a name that
// aliases either. Without a list, the members that count are those its maker gives: public
// ones, and private ones that a constructor parameter of the same name fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string trim(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && is_space(text[first])) ++first;
  while (last > first && is_space(text[last - 1])) --last;
  return text.substr(first, last - first);
}

bool starts_with_word(const std::string& text, const std::string& word) {
  return text.compare(0, word.size(), word) == 0 &&
         (text.size() == word.size() || !is_name_char(text[word.size()]));
}

// A name, with the qualifiers it is written with ("Outer::Name").
bool is_qualified_name(const std::string& text) {
  if (text.empty() || text.front() == ':' || text.back() == ':') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (is_name_char(text[i])) continue;
    if (text.compare(i, 2, "::") != 0) return false;
    ++i;
  }
  return !std::isdigit(static_cast<unsigned char>(text.front()));
}

std::string last_name(const std::string& qualified) {
  const std::size_t colons = qualified.rfind("::");
  return colons == std::string::npos ? qualified : qualified.substr(colons + 2);
}
std::string qualifier_of(const std::string& qualified) {
  const std::size_t colons = qualified.rfind("::");
  return colons == std::string::npos ? std::string() : qualified.substr(0, colons);
}
// Whether `scope` is `tail` or ends with "::" `tail`.
bool ends_with_scope(const std::string& scope, const std::string& tail) {
  if (tail.empty() || scope.size() < tail.size()) return false;
  if (scope.compare(scope.size() - tail.size(), tail.size(), tail) != 0) return false;
  return scope.size() == tail.size() || scope.compare(scope.size() - tail.size() - 2, 2, "::") == 0;
}

// The text with its comments blanked (`code` also blanks what string literals hold), so that
// braces and names are found where the compiler sees them; both keep every offset.
struct Source {
  fs::path path;
  std::string code;
  std::string with_strings;
};

Source read_source(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream buffer;
  buffer << in.rdbuf();
  Source source{path, buffer.str(), buffer.str()};
  std::string& code = source.code;
  std::string& text = source.with_strings;
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (code.compare(i, 2, "//") == 0) {
      for (; i < code.size() && code[i] != '\n'; ++i) code[i] = text[i] = ' ';
    } else if (code.compare(i, 2, "/*") == 0) {
      const std::size_t end = code.find("*/", i + 2);
      const std::size_t last = end == std::string::npos ? code.size() : end + 2;
      for (; i < last; ++i) {
        if (code[i] != '\n') code[i] = text[i] = ' ';
      }
      --i;
    } else if (code[i] == '"' || (code[i] == '\'' && (i == 0 || !std::isxdigit(code[i - 1])))) {
      // A quote after a digit separates a number's digits (1'000): it opens nothing.
      const char quote = code[i];
      for (++i; i < code.size() && code[i] != quote; ++i) {
        if (code[i] == '\\') code[i++] = ' ';
        code[i] = ' ';
      }
    }
  }
  return source;
}

// The offset of the brace that closes the one at `open`.
std::size_t closing_brace(const std::string& code, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < code.size(); ++i) {
    if (code[i] == '{') ++depth;
    if (code[i] == '}' && --depth == 0) return i;
  }
  return std::string::npos;
}

int line_of(const std::string& code, std::size_t at) {
  return 1 + static_cast<int>(std::count(code.begin(), code.begin() + at, '\n'));
}

// The words and marks of a text: names with their qualifiers ("Outer::Name") as one token, any
// other character on its own.
struct Token {
  std::string text;
  std::size_t at = 0;
};

std::vector<Token> tokens_of(const std::string& code) {
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < code.size();) {
    if (is_space(code[i])) {
      ++i;
    } else if (is_name_char(code[i])) {
      const std::size_t start = i;
      for (;;) {
        while (i < code.size() && is_name_char(code[i])) ++i;
        if (code.compare(i, 2, "::") == 0 && i + 2 < code.size() && is_name_char(code[i + 2])) {
          i += 2;
          continue;
        }
        break;
      }
      tokens.push_back({code.substr(start, i - start), start});
    } else {
      tokens.push_back({std::string(1, code[i]), i});
      ++i;
    }
  }
  return tokens;
}

// What the string literals between the offsets hold.
std::set<std::string> literals(const std::string& text, std::size_t open, std::size_t close) {
  std::set<std::string> found;
  for (std::size_t i = open; i < close; ++i) {
    if (text[i] != '"') continue;
    const std::size_t end = text.find('"', i + 1);
    if (end == std::string::npos || end > close) break;
    found.insert(text.substr(i + 1, end - i - 1));
    i = end;
  }
  return found;
}

// One statement of a class body at the body's own level: braces and what they hold left out.
struct Statement {
  std::string head;
  std::size_t at = 0;
  bool is_public = false;
  // Where the body of a function defined in the class opens, else npos.
  std::size_t body = std::string::npos;
};

// Drops the access labels, signal and slot sections and Qt's macros that end with no semicolon
// from the front of `head`; `is_public` follows the labels.
std::string strip_labels(const std::string& head, bool& is_public) {
  std::size_t at = 0;
  for (;;) {
    while (at < head.size() && is_space(head[at])) ++at;
    std::size_t end = at;
    while (end < head.size() && is_name_char(head[end])) ++end;
    const std::string word = head.substr(at, end - at);
    std::size_t after = end;
    if (word == "public" || word == "protected" || word == "private" || word == "signals" ||
        word == "Q_SIGNALS") {
      while (after < head.size() && is_space(head[after])) ++after;
      if (head.compare(after, 5, "slots") == 0 || head.compare(after, 7, "Q_SLOTS") == 0) {
        after += head[after] == 's' ? 5 : 7;
        while (after < head.size() && is_space(head[after])) ++after;
      }
      if (after < head.size() && head[after] == ':' && head.compare(after, 2, "::") != 0) {
        is_public = word != "protected" && word != "private";
        at = after + 1;
        continue;
      }
    } else if (word.size() > 2 && word.compare(0, 2, "Q_") == 0 &&
               std::all_of(word.begin(), word.end(), [](char c) {
                 return std::isupper(static_cast<unsigned char>(c)) || c == '_';
               })) {
      while (after < head.size() && is_space(head[after])) ++after;
      if (after < head.size() && head[after] == '(') {
        for (int depth = 0; after < head.size(); ++after) {
          if (head[after] == '(') ++depth;
          if (head[after] == ')' && --depth == 0) {
            ++after;
            break;
          }
        }
      }
      at = after;
      continue;
    }
    break;
  }
  return trim(head.substr(at));
}

// The statements of the body between the braces, at its own level.
std::vector<Statement> statements_of(const std::string& code, std::size_t open, std::size_t close,
                                     bool is_public) {
  std::vector<Statement> found;
  std::string head;
  std::size_t head_at = open + 1;
  int parentheses = 0;
  auto finish = [&](std::size_t next, std::size_t body) {
    parentheses = 0;
    Statement statement;
    statement.head = strip_labels(head, is_public);
    statement.is_public = is_public;
    statement.at = head_at;
    statement.body = body;
    if (!statement.head.empty()) found.push_back(statement);
    head.clear();
    head_at = next;
  };
  for (std::size_t i = open + 1; i < close; ++i) {
    if (code[i] == ';') {
      finish(i + 1, std::string::npos);
    } else if (code[i] == '{') {
      const std::size_t body_open = i;
      const std::size_t end = closing_brace(code, i);
      if (end == std::string::npos || end >= close) break;
      i = end;
      std::size_t next = end + 1;
      while (next < close && is_space(code[next])) ++next;
      // A function's body ends its statement; an initializer (a parameter's default among them)
      // or a nested type's body does not.
      const bool initializer =
          parentheses > 0 || (next < close && (code[next] == ';' || code[next] == ','));
      if (!initializer) finish(end + 1, body_open);
    } else {
      if (code[i] == '(') ++parentheses;
      if (code[i] == ')') --parentheses;
      head += code[i];
    }
  }
  return found;
}

struct ClassInfo {
  std::string name;
  // The names of the classes it is nested in, outermost first.
  std::vector<std::string> outer;
  const Source* source = nullptr;
  std::size_t at = 0;
  std::size_t open = 0;
  std::size_t close = 0;
  std::vector<Statement> statements;
  // What its `hooks()` list names, when it has one.
  bool has_list = false;
  std::set<std::string> listed;

  std::string qualified() const {
    std::string text;
    for (const std::string& name : outer) text += name + "::";
    return text + name;
  }
  std::string where() const {
    return source->path.string() + ":" + std::to_string(line_of(source->code, at));
  }
};

// The classes and structs defined in `source` (an enum's "class" aside), nested ones with the
// classes they are nested in.
void collect_classes(const Source& source, const std::vector<Token>& tokens,
                     std::vector<ClassInfo>& classes) {
  const std::string& code = source.code;
  std::vector<ClassInfo> found;
  for (std::size_t t = 0; t < tokens.size(); ++t) {
    if (tokens[t].text != "class" && tokens[t].text != "struct") continue;
    if (t > 0 && tokens[t - 1].text == "enum") continue;
    std::size_t n = t + 1;
    // An export macro may stand before the name.
    if (n + 1 < tokens.size() && is_qualified_name(tokens[n + 1].text) &&
        std::all_of(tokens[n].text.begin(), tokens[n].text.end(), [](char c) {
          return std::isupper(static_cast<unsigned char>(c)) || c == '_' ||
                 std::isdigit(static_cast<unsigned char>(c));
        })) {
      ++n;
    }
    if (n >= tokens.size() || !is_qualified_name(tokens[n].text)) continue;
    const std::string name = tokens[n].text;
    std::size_t m = n + 1;
    if (m < tokens.size() && tokens[m].text == "final") ++m;
    if (m < tokens.size() && tokens[m].text == ":") {
      while (m < tokens.size() && tokens[m].text != "{" && tokens[m].text != ";" &&
             tokens[m].text != "(" && tokens[m].text != ")" && tokens[m].text != "}") {
        ++m;
      }
    }
    if (m >= tokens.size() || tokens[m].text != "{") continue;
    ClassInfo info;
    info.name = name;
    info.source = &source;
    info.at = tokens[t].at;
    info.open = tokens[m].at;
    info.close = closing_brace(code, info.open);
    if (info.close == std::string::npos) continue;
    info.statements = statements_of(code, info.open, info.close, tokens[t].text == "struct");
    found.push_back(info);
  }
  static const std::string kList = "ServiceHooks hooks() const";
  for (ClassInfo& info : found) {
    for (const ClassInfo& other : found) {
      if (other.open < info.open && info.close < other.close) info.outer.push_back(other.name);
    }
    for (const Statement& statement : info.statements) {
      if (statement.head.rfind(kList, 0) != 0 || statement.body == std::string::npos) continue;
      info.has_list = true;
      info.listed =
          literals(source.with_strings, statement.body, closing_brace(code, statement.body));
    }
    classes.push_back(info);
  }
}

// The innermost class of `classes` whose body holds the offset of `source`, or null.
const ClassInfo* class_at(const Source& source, std::size_t at,
                          const std::vector<ClassInfo>& classes) {
  const ClassInfo* innermost = nullptr;
  for (const ClassInfo& info : classes) {
    if (info.source != &source || at <= info.open || at >= info.close) continue;
    if (!innermost || info.open > innermost->open) innermost = &info;
  }
  return innermost;
}

// A type's text that names a function: a `std::function`, a function pointer or a function
// type (a result followed by its parameters).
bool names_function(const std::string& type) {
  if (type.rfind("std::function<", 0) == 0) return true;
  const std::size_t open = type.find('(');
  if (open == std::string::npos || type.back() != ')') return false;
  std::size_t after = open + 1;
  while (after < type.size() && is_space(type[after])) ++after;
  if (after < type.size() && type[after] == '*') return true;
  // No "(" in the result: a call such as decltype(...) is none.
  return type.find('(', open + 1) == std::string::npos && open > 0 &&
         trim(type.substr(0, open)).find_first_of("()") == std::string::npos;
}

// The type names (`Name`, `Outer::Name`) that alias a function, looked up where they are used.
class FunctionAliases {
 public:
  void collect(const Source& source, const std::vector<Token>& tokens,
               const std::vector<ClassInfo>& classes) {
    for (std::size_t t = 0; t + 2 < tokens.size(); ++t) {
      std::string name;
      std::size_t from = 0;
      std::size_t to = 0;
      if (tokens[t].text == "using" && is_qualified_name(tokens[t + 1].text) &&
          tokens[t + 2].text == "=") {
        name = tokens[t + 1].text;
        from = tokens[t + 2].at + 1;
        to = source.code.find(';', from);
      } else if (tokens[t].text == "typedef") {
        from = tokens[t].at + 7;
        to = source.code.find(';', from);
        std::size_t end = to;
        while (end > from && is_space(source.code[end - 1])) --end;
        std::size_t start = end;
        while (start > from && is_name_char(source.code[start - 1])) --start;
        name = source.code.substr(start, end - start);
        to = start;
      } else {
        continue;
      }
      if (to == std::string::npos || name.empty()) continue;
      const ClassInfo* scope = class_at(source, tokens[t].at, classes);
      aliases_.push_back({name, scope ? scope->qualified() : std::string(), &source, tokens[t].at,
                          trim(source.code.substr(from, to - from)), false});
    }
  }

  // Marks the aliases of functions, also those of another alias of one.
  void resolve() {
    for (Alias& alias : aliases_) alias.function = names_function(alias.target);
    for (bool changed = true; changed;) {
      changed = false;
      for (Alias& alias : aliases_) {
        std::string target = alias.target;
        if (starts_with_word(target, "const")) target = trim(target.substr(5));
        if (alias.function || !is_qualified_name(target)) continue;
        if (is_function(target, *alias.source, alias.at, alias.scope)) {
          alias.function = changed = true;
        }
      }
    }
  }

  // Whether `type`, used in `source` at `at` inside the class `scope`, aliases a function: the
  // alias of a qualified name is the one of that class; a plain name is looked up in the class
  // it is used in and those around it, then at namespace level (this file's first).
  bool is_function(const std::string& type, const Source& source, std::size_t at,
                   const std::string& scope) const {
    const std::string name = last_name(type);
    const std::string qualifier = qualifier_of(type);
    const Alias* best = nullptr;
    int best_rank = -1;
    for (const Alias& alias : aliases_) {
      if (alias.name != name) continue;
      int rank = -1;
      if (!qualifier.empty()) {
        if (ends_with_scope(alias.scope, qualifier)) rank = 3;
      } else if (!alias.scope.empty()) {
        const bool around = ends_with_scope(scope, alias.scope) ||
                            scope.rfind(alias.scope + "::", 0) == 0 || scope == alias.scope;
        if (around) rank = 2 + (alias.source == &source && alias.at < at ? 1 : 0);
      } else {
        rank = alias.source == &source ? 1 : 0;
      }
      if (rank > best_rank) {
        best = &alias;
        best_rank = rank;
      }
    }
    return best && best->function;
  }

 private:
  struct Alias {
    std::string name;
    std::string scope;  // the qualified class it is declared in, empty at namespace level
    const Source* source = nullptr;
    std::size_t at = 0;
    std::string target;
    bool function = false;
  };
  std::vector<Alias> aliases_;
};

struct Member {
  std::string name;  // a private member's trailing "_" left out
  bool is_public = false;
};

// The offset of the first `mark` of `text` outside brackets, or npos.
std::size_t outside_brackets(const std::string& text, char mark) {
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (depth == 0 && c == mark) return i;
    if (c == '(' || c == '<' || c == '[') ++depth;
    if (c == ')' || c == '>' || c == ']') --depth;
  }
  return std::string::npos;
}

// The data members of the class that hold a function.
std::vector<Member> function_members(const ClassInfo& info, const FunctionAliases& aliases) {
  static const char* const kNotMembers[] = {
      "using",  "typedef", "friend", "static",   "template", "enum",    "class",
      "struct", "union",   "return", "operator", "explicit", "virtual", "constexpr"};
  std::vector<Member> members;
  for (const Statement& statement : info.statements) {
    std::string head = statement.head;
    if (std::any_of(std::begin(kNotMembers), std::end(kNotMembers),
                    [&](const char* word) { return starts_with_word(head, word); }) ||
        head.find("operator") != std::string::npos || head[0] == '~' || head[0] == '[') {
      continue;
    }
    // The declaration before its initializer ("==" is no initializer).
    for (std::size_t from = 0;;) {
      const std::size_t equals = outside_brackets(head.substr(from), '=');
      if (equals == std::string::npos) break;
      if (from + equals + 1 < head.size() && head[from + equals + 1] == '=') {
        from += equals + 2;
        continue;
      }
      head = trim(head.substr(0, from + equals));
      break;
    }
    std::string name;
    const std::size_t open = outside_brackets(head, '(');
    if (open != std::string::npos) {
      // Only a function pointer: "Result (*name)(parameters)".
      std::size_t at = open + 1;
      while (at < head.size() && is_space(head[at])) ++at;
      if (at >= head.size() || head[at] != '*') continue;
      std::size_t end = ++at;
      while (end < head.size() && (is_name_char(head[end]) || is_space(head[end]))) ++end;
      name = trim(head.substr(at, end - at));
      if (name.empty() || end >= head.size() || head[end] != ')') continue;
    } else {
      if (head.empty() || !is_name_char(head.back())) continue;
      std::size_t start = head.size();
      while (start > 0 && is_name_char(head[start - 1])) --start;
      name = head.substr(start);
      std::string type = trim(head.substr(0, start));
      for (const char* qualifier : {"mutable", "const", "volatile", "inline"}) {
        if (starts_with_word(type, qualifier)) type = trim(type.substr(std::strlen(qualifier)));
      }
      if (!type.empty() && type.back() == '*') type = trim(type.substr(0, type.size() - 1));
      const bool function =
          type.rfind("std::function<", 0) == 0 ||
          (is_qualified_name(type) &&
           aliases.is_function(type, *info.source, statement.at, info.qualified()));
      if (!function) continue;
    }
    if (name.size() > 1 && name.back() == '_') name.pop_back();
    members.push_back({name, statement.is_public});
  }
  return members;
}

// A name with case and underscores left out: a constructor parameter `after_resume` fills the
// member `afterResume_`.
std::string folded(const std::string& name) {
  std::string text;
  for (const char c : name) {
    if (c != '_') text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

// The folded parameter names of the class's constructors.
std::set<std::string> constructor_parameters(const ClassInfo& info) {
  std::set<std::string> names;
  for (const Statement& statement : info.statements) {
    std::string head = statement.head;
    if (starts_with_word(head, "explicit")) head = trim(head.substr(8));
    if (!starts_with_word(head, info.name)) continue;
    std::size_t at = info.name.size();
    while (at < head.size() && is_space(head[at])) ++at;
    if (at >= head.size() || head[at] != '(') continue;
    std::string parameter;
    auto take = [&] {
      parameter = trim(parameter.substr(0, outside_brackets(parameter, '=')));
      std::size_t start = parameter.size();
      while (start > 0 && is_name_char(parameter[start - 1])) --start;
      if (start < parameter.size()) names.insert(folded(parameter.substr(start)));
      parameter.clear();
    };
    int depth = 0;
    for (std::size_t i = at; i < head.size(); ++i) {
      const char c = head[i];
      if (c == '(' || c == '<') ++depth;
      if (c == ')' || c == '>') --depth;
      if (depth == 0) {
        take();
        break;
      }
      if (c == ',' && depth == 1) {
        take();
      } else if (i > at) {
        parameter += c;
      }
    }
  }
  return names;
}

// The program's sources under `tree`/client, and those of its composition root: the program's
// start-up folder and the areas' QML registrations, which make the types the engine asks for
// over the root's services.
struct Program {
  std::vector<Source> sources;
  std::vector<std::vector<Token>> tokens;
  std::vector<bool> root;
};

Program read_program(const fs::path& tree) {
  Program program;
  std::vector<fs::path> paths;
  for (const auto& entry : fs::recursive_directory_iterator(tree / "client")) {
    const std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
      paths.push_back(entry.path());
    }
  }
  std::sort(paths.begin(), paths.end());
  for (const fs::path& path : paths) {
    program.sources.push_back(read_source(path));
    program.tokens.push_back(tokens_of(program.sources.back().code));
    const fs::path relative = fs::relative(path, tree / "client");
    program.root.push_back(*relative.begin() == "app" ||
                           relative.filename() == "register_qml_types.cpp");
  }
  return program;
}

// The classes the root makes: with `new`, `make_unique` or `make_shared`, as a variable or member
// of its own, or as a temporary. `Outer::Name` names a class nested in Outer; a plain name, a
// class at namespace level or one nested in a class of the root's own.
std::set<const ClassInfo*> made_by_root(const Program& program,
                                        const std::vector<ClassInfo>& classes) {
  std::set<std::string> named;
  for (std::size_t f = 0; f < program.sources.size(); ++f) {
    if (!program.root[f]) continue;
    const std::vector<Token>& tokens = program.tokens[f];
    for (std::size_t t = 0; t + 1 < tokens.size(); ++t) {
      const std::string& text = tokens[t].text;
      if (!is_qualified_name(text)) continue;
      const std::string& next = tokens[t + 1].text;
      const bool after_new = t > 0 && tokens[t - 1].text == "new";
      const bool in_make = t > 1 && tokens[t - 1].text == "<" &&
                           (last_name(tokens[t - 2].text) == "make_unique" ||
                            last_name(tokens[t - 2].text) == "make_shared");
      const bool declared = is_qualified_name(next) && t + 2 < tokens.size() &&
                            std::string(";{(=").find(tokens[t + 2].text) != std::string::npos;
      if (after_new || in_make || declared || next == "{") named.insert(text);
    }
  }
  std::set<const ClassInfo*> found;
  for (const ClassInfo& info : classes) {
    bool root_class = false;
    for (std::size_t f = 0; f < program.sources.size(); ++f) {
      if (&program.sources[f] == info.source) root_class = program.root[f];
    }
    for (const std::string& name : named) {
      if (last_name(name) != info.name) continue;
      const std::string qualifier = qualifier_of(name);
      const bool matches =
          qualifier.empty() ? info.outer.empty() || root_class
                            : !info.outer.empty() && ends_with_scope(qualifier, info.outer.back());
      if (matches) found.insert(&info);
    }
  }
  return found;
}

// What is wrong with the hook lists of the program under `tree`, one line each.
std::vector<std::string> hook_list_faults(const fs::path& tree, int* lists = nullptr) {
  const Program program = read_program(tree);
  std::vector<ClassInfo> classes;
  for (std::size_t f = 0; f < program.sources.size(); ++f) {
    collect_classes(program.sources[f], program.tokens[f], classes);
  }
  FunctionAliases aliases;
  for (std::size_t f = 0; f < program.sources.size(); ++f) {
    aliases.collect(program.sources[f], program.tokens[f], classes);
  }
  aliases.resolve();
  const std::set<const ClassInfo*> made = made_by_root(program, classes);

  std::vector<std::string> faults;
  if (lists) *lists = 0;
  for (const ClassInfo& info : classes) {
    const std::vector<Member> members = function_members(info, aliases);
    if (info.has_list) {
      if (lists) ++*lists;
      for (const Member& member : members) {
        if (!info.listed.count(member.name)) {
          faults.push_back(info.where() + ": " + info.qualified() + "::hooks() leaves out " +
                           member.name);
        }
      }
      continue;
    }
    if (!made.count(&info)) continue;
    const std::set<std::string> parameters = constructor_parameters(info);
    std::string given;
    for (const Member& member : members) {
      if (!member.is_public && !parameters.count(folded(member.name))) continue;
      given += (given.empty() ? "" : ", ") + member.name;
    }
    if (!given.empty()) {
      faults.push_back(info.where() + ": " + info.qualified() +
                       ", which the composition root makes, has no hooks() list for " + given);
    }
  }
  return faults;
}

std::string lines(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += fault + "\n";
  return text;
}

TEST(ServiceHookLists, NameEveryFunctionMemberOfTheirService) {
  int lists = 0;
  const std::vector<std::string> faults = hook_list_faults(VQ_SOURCE_DIR, &lists);
  EXPECT_TRUE(faults.empty()) << lines(faults);
  EXPECT_GT(lists, 0) << "no hooks() list found under " << VQ_SOURCE_DIR << "/client";
}

// Small programs that each leave out hooks: a list that misses the hooks declared through an
// alias or as a function pointer, and services that the root makes without a list.
TEST(ServiceHookLists, FindTheHooksThatEachFixtureLeavesOut) {
  const fs::path fixtures = fs::path(VQ_SOURCE_DIR) / "tests/client/app/hook_list_fixtures";
  struct Case {
    const char* tree;
    std::vector<std::string> faults;
  };
  const Case cases[] = {
      {"alias_hook",
       {"Relay::Options::hooks() leaves out notify", "Relay::Options::hooks() leaves out probe",
        "Relay::Options::hooks() leaves out stamp"}},
      {"unlisted_service",
       {"Cache, which the composition root makes, has no hooks() list for fetch, closing",
        "Panel::Parts, which the composition root makes, has no hooks() list for show"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tree);
    const std::vector<std::string> faults = hook_list_faults(fixtures / c.tree);
    ASSERT_EQ(faults.size(), c.faults.size()) << lines(faults);
    for (std::size_t i = 0; i < faults.size(); ++i) {
      EXPECT_NE(faults[i].find(c.faults[i]), std::string::npos) << faults[i];
    }
  }
}

}  // namespace
