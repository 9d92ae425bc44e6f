// Finds the calls of the program's code that wait (a blocking bus call, a QProcess's or a
// future's or a pool's wait, a thread's join, a nested event loop, a condition's wait, a sleep)
// and do not pass the guard against waiting on the window's thread: a raw call passes where its
// function calls check_wait() or opens a CheckedWait before it. What is left must be named by
// the list of allowed raw waits, one file and one function each, with why it is bounded.
//
//   vq_raw_waits_check --root SRC --allowed LIST FOLDER...   the program's code: fails on a raw
//                                                          wait the list does not name, and on
//                                                          an entry of the list that names none
//   vq_raw_waits_check --root SRC --fixture FILE            the check's own test: every line
//                                                          marked "finds" is found, and no other
//
// A reader of the code's text, not a compiler: it knows a function by its body's braces, and a
// future by its declaration in the same file.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/source_text.h"

namespace fs = std::filesystem;

namespace {

using source_text::read;
using source_text::trim;

struct Finding {
  std::string file;
  int line = 0;
  std::string function;
  std::string call;
  bool guarded = false;
};

// The code alone: comments, string and character literals and preprocessor lines become spaces
// (line breaks stay, so that positions keep their lines).
std::string code_of(const std::string& text) {
  std::string code = text;
  const std::size_t n = text.size();
  std::size_t i = 0;
  bool line_start = true;
  while (i < n) {
    const char c = text[i];
    if (c == '\n') {
      line_start = true;
      ++i;
      continue;
    }
    if (line_start && c == '#') {
      // To the end of the line, and of the lines it continues on.
      while (i < n && text[i] != '\n') {
        if (text[i] == '\\' && i + 1 < n && text[i + 1] == '\n') {
          code[i] = ' ';
          i += 2;
          continue;
        }
        code[i++] = ' ';
      }
      continue;
    }
    if (c != ' ' && c != '\t') line_start = false;
    if (c == '/' && i + 1 < n && text[i + 1] == '/') {
      while (i < n && text[i] != '\n') code[i++] = ' ';
      continue;
    }
    if (c == '/' && i + 1 < n && text[i + 1] == '*') {
      code[i++] = ' ';
      code[i++] = ' ';
      while (i < n && !(text[i] == '*' && i + 1 < n && text[i + 1] == '/')) {
        if (text[i] != '\n') code[i] = ' ';
        ++i;
      }
      if (i < n) code[i++] = ' ';
      if (i < n) code[i++] = ' ';
      continue;
    }
    if (c == 'R' && i + 1 < n && text[i + 1] == '"') {
      // A raw string: R"tag( ... )tag".
      const std::size_t open = text.find('(', i + 2);
      if (open != std::string::npos) {
        const std::string end = ")" + text.substr(i + 2, open - i - 2) + "\"";
        const std::size_t close = text.find(end, open);
        const std::size_t stop = close == std::string::npos ? n : close + end.size();
        for (std::size_t k = i; k < stop; ++k) {
          if (text[k] != '\n') code[k] = ' ';
        }
        i = stop;
        continue;
      }
    }
    if (c == '"' ||
        (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(text[i - 1]))))) {
      // A digit separator (1'000) is no literal.
      // The quotes stay, so that a call with a literal keeps its argument (join(", ")).
      const char quote = c;
      ++i;
      while (i < n && text[i] != quote && text[i] != '\n') {
        if (text[i] == '\\' && i + 1 < n) code[i++] = ' ';
        code[i++] = ' ';
      }
      if (i < n && text[i] == quote) ++i;
      continue;
    }
    ++i;
  }
  return code;
}

bool is_word(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The name a brace's head gives the scope it opens: the function's (its last part, as the
// compiler names it: "~HelperLink", "connect"), or empty for a namespace, a class or an enum.
// `function` is false for those.
std::string name_of(const std::string& head, bool& function) {
  static const std::regex type_scope(R"((^|[^\w])(namespace|class|struct|union|enum|extern)\b)");
  function = true;
  std::string text = trim(head);
  // A macro's use that ends without a semicolon (Q_DECLARE_METATYPE(T)) is not the function's.
  static const std::regex leading_macro(R"(^[A-Z_][A-Z0-9_]*\s*\([^()]*\)\s*)");
  for (std::smatch macro; std::regex_search(text, macro, leading_macro) &&
                          static_cast<std::size_t>(macro.length(0)) < text.size();) {
    text = trim(text.substr(macro.length(0)));
  }
  // The first parenthesis of the head (not one of a template's arguments) follows the name.
  int angle = 0;
  std::size_t paren = std::string::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') ++angle;
    if (text[i] == '>' && angle > 0) --angle;
    if (text[i] == '(' && angle == 0) {
      paren = i;
      break;
    }
  }
  const std::string before = paren == std::string::npos ? text : text.substr(0, paren);
  std::smatch match;
  if (std::regex_search(before, match, type_scope) && before.find('=') == std::string::npos) {
    function = false;
    return {};
  }
  std::size_t end = before.find_last_not_of(" \t\r\n");
  if (paren == std::string::npos) {
    // A variable's braced initialiser, or a lambda's body after its variable.
    const std::size_t equals = before.find('=');
    end = before.find_last_not_of(" \t\r\n",
                                  equals == std::string::npos ? std::string::npos : equals - 1);
  } else if (end != std::string::npos && before[end] == ']') {
    const std::size_t equals = before.find('=');
    if (equals != std::string::npos) end = before.find_last_not_of(" \t\r\n", equals - 1);
  }
  if (end == std::string::npos) return {};
  std::size_t start = end + 1;
  while (start > 0 && (is_word(before[start - 1]) || before[start - 1] == '~')) --start;
  return before.substr(start, end + 1 - start);
}

struct Scope {
  bool function = false;
  std::string name;
  std::size_t open = 0;
};

// The function each position of `code` lies in (the outermost one: a lambda's or a local class's
// code is its function's); empty outside any.
std::vector<std::pair<std::size_t, std::string>> functions_of(const std::string& code,
                                                              std::vector<std::size_t>& opens) {
  // Ranges: (start, name) sorted by start; a range ends where the next begins.
  std::vector<std::pair<std::size_t, std::string>> ranges{{0, ""}};
  std::vector<Scope> stack;
  std::size_t head_start = 0;
  int paren = 0;
  std::string previous_function;
  std::size_t previous_close = std::string::npos;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '(') ++paren;
    if (c == ')' && paren > 0) --paren;
    const bool in_function =
        std::any_of(stack.begin(), stack.end(), [](const Scope& scope) { return scope.function; });
    if (c == '{') {
      if (in_function) {
        stack.push_back({true, "", i});
      } else {
        const std::string head = code.substr(head_start, i - head_start);
        bool function = false;
        std::string name = name_of(head, function);
        // A constructor's member initialised with braces, then another, then its body: one
        // function.
        const std::string continued = trim(head);
        if (function && previous_close != std::string::npos &&
            code.find(';', previous_close) >= i &&
            (continued.empty() || continued.front() == ',' || name.empty() ||
             continued.find('(') == std::string::npos) &&
            !previous_function.empty()) {
          name = previous_function;
        }
        stack.push_back({function, name, i});
        if (function) {
          ranges.push_back({i, name});
          opens.push_back(i);
        }
      }
      head_start = i + 1;
      paren = 0;
      continue;
    }
    if (c == '}') {
      if (!stack.empty()) {
        const Scope scope = stack.back();
        stack.pop_back();
        const bool still =
            std::any_of(stack.begin(), stack.end(), [](const Scope& s) { return s.function; });
        if (scope.function && !still) {
          ranges.push_back({i + 1, ""});
          previous_function = scope.name;
          previous_close = i + 1;
        }
      }
      head_start = i + 1;
      continue;
    }
    if (c == ';' && paren == 0) {
      head_start = i + 1;
      previous_close = std::string::npos;
    }
    // An access label ("public:") ends a head too; a constructor's "::" or ": a_(x)" does not.
    if (c == ':' && !in_function && i > 0 && code[i - 1] != ':' &&
        (i + 1 >= code.size() || code[i + 1] != ':')) {
      const std::string label = trim(code.substr(head_start, i - head_start));
      if (label == "public" || label == "private" || label == "protected" || label == "signals" ||
          label == "public slots" || label == "private slots" || label == "protected slots" ||
          label == "Q_SIGNALS" || label == "Q_SLOTS") {
        head_start = i + 1;
      }
    }
  }
  return ranges;
}

const std::string& function_at(const std::vector<std::pair<std::size_t, std::string>>& ranges,
                               std::size_t position, std::size_t& start) {
  auto it = std::upper_bound(ranges.begin(), ranges.end(), position,
                             [](std::size_t p, const auto& range) { return p < range.first; });
  --it;
  start = it->first;
  return it->second;
}

int line_of(const std::string& code, std::size_t position) {
  return 1 + static_cast<int>(std::count(code.begin(), code.begin() + position, '\n'));
}

// The text of a call's arguments, from the parenthesis at `open`.
std::string arguments(const std::string& code, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < code.size(); ++i) {
    if (code[i] == '(') ++depth;
    if (code[i] == ')' && --depth == 0) return code.substr(open, i - open + 1);
  }
  return code.substr(open);
}

struct Pattern {
  std::regex regex;
  // The call's name, as the allowed list names it: the match's group 1, or this where set.
  std::string call;
};

std::vector<Finding> scan(const fs::path& root, const fs::path& path) {
  const std::string text = read(path);
  const std::string code = code_of(text);
  const std::string file = fs::relative(path, root).generic_string();
  std::vector<std::size_t> opens;
  const auto ranges = functions_of(code, opens);

  static const std::vector<Pattern> always = {
      // QProcess's, QFuture's, QFutureWatcher's, a pool's, a socket's waits.
      {std::regex(R"(\b(waitFor(?:Started|Finished|ReadyRead|BytesWritten|Done|Connected|)"
                  R"(Disconnected|NewConnection|Encrypted|ReadyRead))\s*\()"),
       ""},
      // A thread's join (a string list's join takes its separator).
      {std::regex(R"((?:\.|->)\s*(join)\s*\(\s*\))"), ""},
      // A condition's, a future's, a thread's (QThread::wait) wait; a semaphore's.
      {std::regex(R"((?:\.|->)\s*(wait|wait_for|wait_until)\s*\()"), ""},
      {std::regex(R"(\b(std::async)\s*\()"), ""},
      {std::regex(R"(\b(QtConcurrent::blocking\w*)\s*\()"), ""},
      {std::regex(R"(\bfuture\s*\(\s*\)\s*(?:\.|->)\s*(result|results|takeResult)\s*\()"), ""},
      // Nested event loops.
      {std::regex(R"(\b(processEvents)\s*\()"), ""},
      // Sleeps.
      {std::regex(R"(\b(sleep_for|sleep_until|usleep|nanosleep|msleep|qSleep|qWait)\s*\()"), ""},
      {std::regex(R"((?:^|[^\w.>])(?:::\s*)?(sleep)\s*\()"), ""},
  };
  static const std::regex exec_call(R"((?:\.|->|::)\s*(exec)\s*\()");
  static const std::regex bus_call(R"((?:\.|->)\s*(call|callWithArgumentList)\s*\()");
  static const std::regex future_declared(
      R"(\b(?:std::(?:shared_)?future|QFuture)\s*<[^;{}()]*>\s*&?\s*(\w+)\s*[;={(,)])");
  static const std::regex async_declared(R"(\bauto\s+(\w+)\s*=\s*std::async\b)");
  static const std::regex pool_owned(
      R"(\b(?:QThreadPool\s+\w+\s*[;({]|(?:unique_ptr|optional)\s*<\s*QThreadPool\s*>|new\s+QThreadPool\b))");
  // The guard itself, and its waits for jobs (job_waits.h), which pass it inside.
  static const std::regex guard(
      R"(\b(check_wait\s*\(|CheckedWait\b|wait_for_job\s*\(|take_job\s*\(|wait_for_pool\s*\(|join_thread\s*\())");

  struct Raw {
    std::size_t position;
    std::string call;
  };
  std::vector<Raw> raws;
  for (const Pattern& pattern : always) {
    for (auto it = std::sregex_iterator(code.begin(), code.end(), pattern.regex);
         it != std::sregex_iterator(); ++it) {
      raws.push_back({static_cast<std::size_t>(it->position(1)),
                      pattern.call.empty() ? it->str(1) : pattern.call});
    }
  }
  // A nested event loop: a dialog's, a menu's, an event loop's exec(), not a database query's.
  static const std::regex loop_types(
      R"(\b(QEventLoop|QDialog|QMenu|QDrag|QMessageBox|QFileDialog|Application)\b)");
  const bool loops =
      std::regex_search(code, loop_types) || code.find("QSqlQuery") == std::string::npos;
  if (loops) {
    for (auto it = std::sregex_iterator(code.begin(), code.end(), exec_call);
         it != std::sregex_iterator(); ++it) {
      raws.push_back({static_cast<std::size_t>(it->position(1)), "exec"});
    }
  }
  // A blocking bus call (QDBusConnection::call, QDBusAbstractInterface::call, their default mode
  // included), where the file speaks to the bus; one that asks for no answer does not wait.
  if (text.find("QDBus") != std::string::npos) {
    for (auto it = std::sregex_iterator(code.begin(), code.end(), bus_call);
         it != std::sregex_iterator(); ++it) {
      const std::size_t open = code.find('(', static_cast<std::size_t>(it->position(1)));
      const std::string args = arguments(code, open);
      if (args.find("NoBlock") != std::string::npos) continue;
      // The program's own calls that pass the guard inside: the bus's through DbusWaits, the
      // helper's through HelperLink.
      std::size_t end = static_cast<std::size_t>(it->position(0));
      std::size_t start = end;
      while (start > 0 && is_word(code[start - 1])) --start;
      std::string receiver = code.substr(start, end - start);
      std::transform(receiver.begin(), receiver.end(), receiver.begin(),
                     [](unsigned char c) { return std::tolower(c); });
      while (!receiver.empty() && receiver.back() == '_') receiver.pop_back();
      const auto ends_with = [&receiver](const std::string& tail) {
        return receiver.size() >= tail.size() &&
               receiver.compare(receiver.size() - tail.size(), tail.size(), tail) == 0;
      };
      if (ends_with("waits") || ends_with("helper") || ends_with("link")) continue;
      raws.push_back({static_cast<std::size_t>(it->position(1)), "bus " + it->str(1)});
    }
  }
  // A future's get(), result(), results() and takeResult(), by its name declared in this file.
  std::set<std::string> futures;
  for (const std::regex* declared : {&future_declared, &async_declared}) {
    for (auto it = std::sregex_iterator(code.begin(), code.end(), *declared);
         it != std::sregex_iterator(); ++it) {
      futures.insert(it->str(1));
    }
  }
  for (const std::string& name : futures) {
    const std::regex taken("\\b" + name + R"(\s*(?:\.|->)\s*(get|result|results|takeResult)\s*\()");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), taken);
         it != std::sregex_iterator(); ++it) {
      raws.push_back({static_cast<std::size_t>(it->position(1)), it->str(1)});
    }
  }
  // A pool the code owns waits for its jobs as it goes: the file, or its header's or source's
  // twin, waits for it through the guard first (wait_for_pool).
  for (auto it = std::sregex_iterator(code.begin(), code.end(), pool_owned);
       it != std::sregex_iterator(); ++it) {
    fs::path twin = path;
    twin.replace_extension(path.extension() == ".h" ? ".cpp" : ".h");
    const bool waited =
        text.find("wait_for_pool(") != std::string::npos ||
        (fs::exists(twin) && read(twin).find("wait_for_pool(") != std::string::npos);
    if (!waited) raws.push_back({static_cast<std::size_t>(it->position(0)), "QThreadPool's end"});
  }

  std::vector<std::size_t> guards;
  for (auto it = std::sregex_iterator(code.begin(), code.end(), guard);
       it != std::sregex_iterator(); ++it) {
    guards.push_back(static_cast<std::size_t>(it->position(0)));
  }
  std::vector<Finding> found;
  for (const Raw& raw : raws) {
    std::size_t start = 0;
    const std::string& function = function_at(ranges, raw.position, start);
    Finding finding{file, line_of(code, raw.position), function.empty() ? "(none)" : function,
                    raw.call};
    // The guard passed before it, in its own function.
    finding.guarded = !function.empty() &&
                      std::any_of(guards.begin(), guards.end(),
                                  [&](std::size_t at) { return at >= start && at < raw.position; });
    found.push_back(finding);
  }
  std::sort(found.begin(), found.end(), [](const Finding& a, const Finding& b) {
    return std::tie(a.file, a.line, a.call) < std::tie(b.file, b.line, b.call);
  });
  return found;
}

std::string text_of(const Finding& finding) {
  return finding.file + ":" + std::to_string(finding.line) + ": " + finding.call + " in " +
         finding.function;
}

struct Allowed {
  std::string file;
  std::string function;
  std::string call;
  std::string because;
  int line = 0;
  int used = 0;
};

// "file | function | call | why it is bounded", one a line; '#' begins a comment line.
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
    std::vector<std::string> fields;
    std::stringstream parts(line);
    for (std::string field; std::getline(parts, field, '|');) fields.push_back(trim(field));
    if (fields.size() != 4 || fields[0].empty() || fields[1].empty() || fields[2].empty() ||
        fields[3].empty()) {
      std::cerr << path.string() << ":" << number
                << ": an entry is \"file | function | call | why it is bounded\"\n";
      good = false;
      continue;
    }
    // One file, never a folder.
    if (fields[0].back() == '/' || fields[0].find('*') != std::string::npos ||
        fs::path(fields[0]).extension().empty()) {
      std::cerr << path.string() << ":" << number << ": " << fields[0]
                << " is no one file: an entry names one file and one function\n";
      good = false;
      continue;
    }
    allowed.push_back({fields[0], fields[1], fields[2], fields[3], number});
  }
  return good;
}

int check_program(const fs::path& root, const fs::path& list,
                  const std::vector<std::string>& tops) {
  std::vector<Allowed> allowed;
  bool good = read_allowed(list, allowed);
  std::vector<fs::path> files;
  for (const std::string& top : tops) {
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const std::string extension = entry.path().extension().string();
      if (entry.is_regular_file() &&
          (extension == ".cpp" || extension == ".h" || extension == ".hpp" || extension == ".cc")) {
        files.push_back(entry.path());
      }
    }
  }
  std::sort(files.begin(), files.end());
  int raw = 0;
  for (const fs::path& path : files) {
    for (const Finding& finding : scan(root, path)) {
      if (finding.guarded) continue;
      auto entry = std::find_if(allowed.begin(), allowed.end(), [&](const Allowed& a) {
        return a.file == finding.file && a.function == finding.function && a.call == finding.call;
      });
      if (entry != allowed.end()) {
        ++entry->used;
        continue;
      }
      std::cerr << text_of(finding)
                << ": waits without passing the guard (check_wait or CheckedWait before it), and "
                   "the allowed list does not name it\n";
      ++raw;
    }
  }
  for (const Allowed& entry : allowed) {
    if (entry.used > 0) continue;
    std::cerr << list.string() << ":" << entry.line << ": " << entry.file << " | " << entry.function
              << " | " << entry.call << " names no raw wait (any more)\n";
    good = false;
  }
  std::cout << files.size() << " files read, " << raw << " raw wait(s) left unnamed, "
            << allowed.size() << " allowed\n";
  return raw == 0 && good ? 0 : 1;
}

// The fixture marks each line whose call must be found with "finds: CALL".
int check_fixture(const fs::path& root, const fs::path& fixture) {
  std::map<int, std::string> expected;
  {
    std::ifstream in(fixture);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      const std::size_t at = line.find("// finds: ");
      if (at != std::string::npos) expected[number] = trim(line.substr(at + 10));
    }
  }
  std::map<int, std::string> found;
  for (const Finding& finding : scan(root, fixture)) {
    if (finding.guarded) continue;
    found[finding.line] =
        found[finding.line].empty() ? finding.call : found[finding.line] + ", " + finding.call;
  }
  int wrong = 0;
  for (const auto& [line, call] : expected) {
    const auto it = found.find(line);
    if (it == found.end() || it->second != call) {
      std::cerr << fixture.string() << ":" << line << ": " << call << " was not found"
                << (it == found.end() ? std::string() : " (found: " + it->second + ")") << "\n";
      ++wrong;
    }
  }
  for (const auto& [line, call] : found) {
    if (expected.count(line) == 0) {
      std::cerr << fixture.string() << ":" << line << ": " << call
                << " was found where the guard passes, or nothing waits\n";
      ++wrong;
    }
  }
  std::cout << expected.size() << " raw waits expected in the fixture, " << found.size()
            << " lines found, " << wrong << " wrong\n";
  return wrong == 0 && !expected.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path root;
  fs::path allowed;
  fs::path fixture;
  std::vector<std::string> tops;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--root" && i + 1 < argc) {
      root = argv[++i];
    } else if (arg == "--allowed" && i + 1 < argc) {
      allowed = argv[++i];
    } else if (arg == "--fixture" && i + 1 < argc) {
      fixture = argv[++i];
    } else {
      tops.push_back(arg);
    }
  }
  if (root.empty() || (fixture.empty() && (allowed.empty() || tops.empty()))) {
    std::cerr << "usage: vq_raw_waits_check --root SRC (--allowed LIST FOLDER... | --fixture "
                 "FILE)\n";
    return 2;
  }
  if (!fixture.empty()) return check_fixture(root, fixture);
  return check_program(root, allowed, tops);
}
