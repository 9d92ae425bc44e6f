// Each service names its hooks in its `hooks()` list, which the program's check reads as it
// makes the service: a `std::function` member of a class or struct with such a list that the list
// does not name would never be checked. The program's headers are read as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The text with its comments blanked (`code` also blanks what string literals hold), so that
// braces and names are found where the compiler sees them; both keep every offset.
struct Source {
  std::string code;
  std::string with_strings;
};

Source read_source(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream buffer;
  buffer << in.rdbuf();
  Source source{buffer.str(), buffer.str()};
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
    } else if (code[i] == '"' || code[i] == '\'') {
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

// The offset of the brace that opens the scope `at` lies in.
std::size_t enclosing_brace(const std::string& code, std::size_t at) {
  int depth = 0;
  for (std::size_t i = at; i-- > 0;) {
    if (code[i] == '}') ++depth;
    if (code[i] == '{' && depth-- == 0) return i;
  }
  return std::string::npos;
}

int line_of(const std::string& code, std::size_t at) {
  return 1 + static_cast<int>(std::count(code.begin(), code.begin() + at, '\n'));
}

bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The `std::function` data members declared directly in the scope between the braces, by name
// (a private member's trailing "_" left out).
std::vector<std::string> function_members(const std::string& code, std::size_t open,
                                          std::size_t close) {
  static const std::string kFunction = "std::function<";
  std::vector<std::string> names;
  int depth = 0;
  for (std::size_t i = open + 1; i < close; ++i) {
    if (code[i] == '{') ++depth;
    if (code[i] == '}') --depth;
    if (depth != 0 || code.compare(i, kFunction.size(), kFunction) != 0) continue;
    std::size_t end = i + kFunction.size();
    for (int angles = 1; end < close && angles > 0; ++end) {
      if (code[end] == '<') ++angles;
      if (code[end] == '>') --angles;
    }
    i = end - 1;
    while (end < close && std::isspace(static_cast<unsigned char>(code[end]))) ++end;
    std::size_t name_end = end;
    while (name_end < close && is_name_char(code[name_end])) ++name_end;
    if (name_end == end) continue;
    std::size_t next = name_end;
    while (next < close && std::isspace(static_cast<unsigned char>(code[next]))) ++next;
    if (next >= close || (code[next] != ';' && code[next] != '=' && code[next] != '{')) continue;
    std::string name = code.substr(end, name_end - end);
    if (name.size() > 1 && name.back() == '_') name.pop_back();
    names.push_back(name);
  }
  return names;
}

// What the string literals between the braces hold.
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

TEST(ServiceHookLists, NameEveryFunctionMemberOfTheirService) {
  static const std::string kList = "ServiceHooks hooks() const";
  int lists = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(VQ_SOURCE_DIR) + "/client")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
    const Source source = read_source(entry.path());
    for (std::size_t at = source.code.find(kList); at != std::string::npos;
         at = source.code.find(kList, at + kList.size())) {
      ++lists;
      const std::size_t scope = enclosing_brace(source.code, at);
      const std::size_t body = source.code.find('{', at);
      ASSERT_NE(scope, std::string::npos) << entry.path();
      ASSERT_NE(body, std::string::npos) << entry.path();
      const std::set<std::string> named =
          literals(source.with_strings, body, closing_brace(source.code, body));
      for (const std::string& member :
           function_members(source.code, scope, closing_brace(source.code, scope))) {
        EXPECT_TRUE(named.count(member)) << entry.path().string() << ":" << line_of(source.code, at)
                                         << ": hooks() leaves out " << member;
      }
    }
  }
  EXPECT_GT(lists, 0) << "no hooks() list found under " << VQ_SOURCE_DIR << "/client";
}

}  // namespace
