// Lists every notice of the program's sources by the fixed name its call gives it, with its type,
// and holds the list against the table of notices: each success and each refusal (warning,
// error) stands in the table once, with the answer it follows or why it needs none, and every
// row of the table names a notice that is still made. A call whose name is not fixed there (a
// forwarder, such as the window's relay of the core's notices) or its type is named by a
// "forward <file> <sender> <first argument>" line.
//
//   vq_notice_names_check --root SRC --table FILE FOLDER...   fails on a notice without its
//                                                            row, a row without its notice, a
//                                                            name that is not fixed at its call
//   ... --states FILE                                         also the table of state words:
//                                                            its objects and texts are in the
//                                                            sources
//   vq_notice_names_check --root SRC --table FILE --expect FILE FOLDER...
//                                                            the check's own test: the problems
//                                                            found are those of the list
//
// The senders it knows (the names are the first argument of each):
//   Snackbar.show("name", Snackbar.success|info|warning, ...)          QML
//   showToast("name", title, "success"|"info"|"warning"|"error", ...)  QML
//   connectionsMessage.queue({ name: "name", severity: "...", ... })   QML (the window's dialogs)
//   displaySnackbar(QStringLiteral("name"), title, text, severity_to_string(kDialogSeverity...))
//   displayToast(...)                                                  the same, C++
//   notice(QStringLiteral("name"), title, text)                        C++ hooks, shown as warnings
//   showDialog(QStringLiteral("name"), title, text, kDialogSeverity..., ...)   the core's dialogs
//   showErrorDialog("name", ...), showInfoDialog("name", ...)          the core's, error and info
//   show_error_dialog("name", ...)                                     the pages' hooks, error
//   MessageDialog::question(errors, "name", ...), ...questionWithButtons   questions, info
// A dialog's type is its severity: an error or a warning is a refusal and needs its row; info,
// and a question that only asks, does not.
// A reader of the text, not a parser: comments are skipped, strings kept.
#include <algorithm>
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

bool is_word(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text with its comments blanked (line breaks stay); string literals stay as they are.
std::string without_comments(const std::string& text) {
  std::string out = text;
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = text[i];
    if (c == '/' && i + 1 < n && text[i + 1] == '/') {
      while (i < n && text[i] != '\n') out[i++] = ' ';
      continue;
    }
    if (c == '/' && i + 1 < n && text[i + 1] == '*') {
      while (i < n && !(text[i] == '*' && i + 1 < n && text[i + 1] == '/')) {
        if (text[i] != '\n') out[i] = ' ';
        ++i;
      }
      for (int k = 0; k < 2 && i < n; ++k) out[i++] = ' ';
      continue;
    }
    if (c == '"' || c == '`' || (c == '\'' && !(i > 0 && is_word(text[i - 1])))) {
      const char quote = c;
      ++i;
      while (i < n && text[i] != quote && (quote == '`' || text[i] != '\n')) {
        i += text[i] == '\\' ? 2 : 1;
      }
      ++i;
      continue;
    }
    ++i;
  }
  return out;
}

// The arguments of the call whose '(' is at `open`, split at its own commas; empty where the
// call does not close.
std::vector<std::string> arguments(const std::string& code, std::size_t open) {
  std::vector<std::string> found;
  std::string current;
  int depth = 0;
  for (std::size_t i = open + 1; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '"' || c == '\'' || c == '`') {
      const std::size_t start = i;
      for (++i; i < code.size() && code[i] != c; i += code[i] == '\\' ? 2 : 1) {
      }
      current += code.substr(start, i - start + 1);
      continue;
    }
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') {
      if (depth == 0) {
        found.push_back(trim(current));
        return found;
      }
      --depth;
    }
    if (c == ',' && depth == 0) {
      found.push_back(trim(current));
      current.clear();
      continue;
    }
    current += c;
  }
  return {};
}

// "name", QStringLiteral("name"), QString("name"), QLatin1String("name"): the name; else empty.
std::string literal_of(const std::string& argument) {
  static const std::regex literal(
      R"re(^(?:(?:QStringLiteral|QString|QLatin1String)\s*\(\s*)?"([^"\\]+)"\s*\)?$)re");
  std::smatch match;
  return std::regex_match(argument, match, literal) ? match[1].str() : std::string();
}

std::string type_of(const std::string& argument) {
  static const std::regex snackbar(R"(^Snackbar\.(success|info|warning)$)");
  static const std::regex quoted(R"re(^"(success|info|warning|error)"$)re");
  static const std::regex severity(R"(^severity_to_string\(\s*kDialogSeverity(\w+)\s*\)$)");
  static const std::regex constant(R"(^kDialogSeverity(\w+)$)");
  std::smatch match;
  if (std::regex_match(argument, match, snackbar) || std::regex_match(argument, match, quoted)) {
    return match[1].str();
  }
  if (std::regex_match(argument, match, severity) || std::regex_match(argument, match, constant)) {
    std::string type = match[1].str();
    type[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(type[0])));
    return type;
  }
  return {};
}

struct Call {
  std::string file;
  int line = 0;
  std::string sender;
  std::string name;   // empty where the call does not fix it
  std::string type;   // empty where the call does not fix it
  std::string first;  // the first argument as written
};

struct Sender {
  std::string pattern;
  bool qml = true;
  int name_argument = 0;
  int type_argument = 0;  // -1: the fixed type below
  std::string fixed_type;
};

const std::vector<Sender>& senders() {
  static const std::vector<Sender> list = {
      {"Snackbar.show(", true, 0, 1, {}},
      {"showToast(", true, 0, 2, {}},
      {"displaySnackbar(", false, 0, 3, {}},
      {"displayToast(", false, 0, 3, {}},
      {"notice(", false, 0, -1, "warning"},
      {"showDialog(", false, 0, 3, {}},
      {"showErrorDialog(", false, 0, -1, "error"},
      {"showInfoDialog(", false, 0, -1, "info"},
      {"show_error_dialog(", false, 0, -1, "error"},
      {"MessageDialog::question(", false, 1, -1, "info"},
      {"MessageDialog::questionWithButtons(", false, 1, -1, "info"},
  };
  return list;
}

int line_at(const std::string& text, std::size_t position) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + position, '\n'));
}

void scan_file(const fs::path& root, const fs::path& path, std::vector<Call>& calls) {
  const std::string extension = path.extension().string();
  const bool qml = extension == ".qml" || extension == ".js";
  if (!qml && extension != ".cpp" && extension != ".h") return;
  const std::string code = without_comments(read(path));
  const std::string file = fs::relative(path, root).generic_string();
  for (const Sender& sender : senders()) {
    if (sender.qml != qml) continue;
    for (std::size_t at = code.find(sender.pattern); at != std::string::npos;
         at = code.find(sender.pattern, at + 1)) {
      if (at > 0 && is_word(code[at - 1])) continue;  // another function ending so
      const std::size_t line_start = code.rfind('\n', at) + 1;
      const std::string before = code.substr(line_start, at - line_start);
      if (before.find("function ") != std::string::npos) continue;  // its definition
      const std::vector<std::string> args = arguments(code, at + sender.pattern.size() - 1);
      const auto name_at = static_cast<std::size_t>(sender.name_argument);
      if (args.size() <= name_at || args[name_at].empty()) continue;
      // A declaration (the signal's, a hook's type) names its parameters' types.
      if (args[name_at].rfind("const ", 0) == 0) continue;
      Call call{file, line_at(code, at), sender.pattern.substr(0, sender.pattern.size() - 1)};
      call.first = args[name_at];
      call.name = literal_of(args[name_at]);
      if (sender.type_argument < 0) {
        call.type = sender.fixed_type;
      } else if (static_cast<int>(args.size()) > sender.type_argument) {
        call.type = type_of(args[static_cast<std::size_t>(sender.type_argument)]);
      }
      calls.push_back(call);
    }
  }
  // The window's own dialogs: an object literal with its name and severity.
  if (qml) {
    static const std::regex name_field(R"re(\bname\s*:\s*([^,\n}]+))re");
    static const std::regex severity_field(R"re(\bseverity\s*:\s*([^,\n}]+))re");
    const std::string pattern = "connectionsMessage.queue({";
    for (std::size_t at = code.find(pattern); at != std::string::npos;
         at = code.find(pattern, at + 1)) {
      const std::vector<std::string> args = arguments(code, at + pattern.size() - 2);
      if (args.empty()) continue;
      const std::string& object = args[0];
      Call call{file, line_at(code, at), "connectionsMessage.queue"};
      std::smatch match;
      if (std::regex_search(object, match, name_field)) {
        call.first = trim(match[1]);
        call.name = literal_of(call.first);
      }
      if (std::regex_search(object, match, severity_field)) call.type = type_of(trim(match[1]));
      calls.push_back(call);
    }
  }
}

struct Row {
  int line = 0;
  std::string name, type, follows, reason, test_case, note;
};

struct Table {
  std::vector<Row> rows;
  std::set<std::vector<std::string>> forwards;  // file, sender, first argument
  std::vector<std::string> problems;
};

std::vector<std::string> split(const std::string& line, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(line);
  while (std::getline(in, part, separator)) parts.push_back(trim(part));
  if (!line.empty() && line.back() == separator) parts.emplace_back();
  return parts;
}

bool case_exists(const fs::path& root, const std::string& stem) {
  if (!fs::is_directory(root / "tests")) return false;
  for (const auto& entry : fs::recursive_directory_iterator(root / "tests")) {
    if (entry.is_regular_file() && entry.path().filename() == stem + ".qml") return true;
  }
  return false;
}

Table read_table(const fs::path& root, const fs::path& path) {
  Table table;
  std::ifstream in(path);
  if (!in) {
    table.problems.push_back("the table cannot be read: " + path.string());
    return table;
  }
  std::string line;
  int number = 0;
  std::map<std::string, bool> cases;  // stem -> its file exists
  while (std::getline(in, line)) {
    ++number;
    const std::string text = trim(line);
    if (text.empty() || text[0] == '#') continue;
    const std::string where = "table line " + std::to_string(number) + ": ";
    if (text.rfind("forward ", 0) == 0) {
      std::istringstream words(text.substr(8));
      std::string file, sender, first;
      words >> file >> sender;
      std::getline(words, first);
      table.forwards.insert({file, sender, trim(first)});
      continue;
    }
    const std::vector<std::string> parts = split(text, '|');
    if (parts.size() != 6) {
      table.problems.push_back(where + "a row has six columns");
      continue;
    }
    Row row{number, parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
    const bool none = row.follows.rfind("none: ", 0) == 0;
    if (row.type != "success" && row.type != "warning" && row.type != "error") {
      table.problems.push_back(where + row.name + ": the type is success, warning or error");
    }
    if (!none && row.follows.rfind("answer: ", 0) != 0) {
      table.problems.push_back(where + row.name +
                               ": it follows \"answer: ...\" or says why it needs none");
    }
    if ((row.type == "warning" || row.type == "error") && !none &&
        (row.reason.empty() || row.reason == "-")) {
      table.problems.push_back(where + row.name + " " + row.type +
                               ": a refusal's row names the reason its case injects");
    }
    if (!row.note.empty() && row.note.rfind("pending: ", 0) != 0) {
      table.problems.push_back(where + row.name + ": a note is \"pending: <who>\"");
    }
    if (row.test_case == "-") {
      if (!none) table.problems.push_back(where + row.name + ": a row with an answer has a case");
    } else if (row.test_case != "open") {
      auto known = cases.find(row.test_case);
      if (known == cases.end()) {
        known = cases.emplace(row.test_case, case_exists(root, row.test_case)).first;
      }
      if (!known->second) {
        table.problems.push_back(where + row.name + ": no case file " + row.test_case + ".qml");
      }
    }
    table.rows.push_back(row);
  }
  return table;
}

std::vector<std::string> check(const fs::path& root, const fs::path& table_path,
                               const std::vector<std::string>& folders, bool quiet) {
  std::vector<Call> calls;
  for (const std::string& folder : folders) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) scan_file(root, file, calls);
  }
  Table table = read_table(root, table_path);
  std::vector<std::string> problems = table.problems;

  std::map<std::pair<std::string, std::string>, std::vector<const Call*>> made;
  std::set<std::vector<std::string>> forwarded;
  for (const Call& call : calls) {
    const std::string where = call.file + ":" + std::to_string(call.line) + ": ";
    if (call.name.empty() || call.type.empty()) {
      const std::vector<std::string> key{call.file, call.sender, call.first};
      if (table.forwards.count(key) != 0) {
        forwarded.insert(key);
      } else if (call.name.empty()) {
        problems.push_back(where + call.sender + " without a fixed name");
      } else {
        problems.push_back(where + call.name + ": its type is not fixed at the call");
      }
      continue;
    }
    made[{call.name, call.type}].push_back(&call);
  }
  for (const auto& forward : table.forwards) {
    if (forwarded.count(forward) == 0) {
      problems.push_back("forward " + forward[0] + " " + forward[1] + " " + forward[2] +
                         ": no such call");
    }
  }
  std::map<std::pair<std::string, std::string>, int> rows;
  for (const Row& row : table.rows) {
    const auto key = std::make_pair(row.name, row.type);
    if (rows.count(key) != 0) {
      problems.push_back("table line " + std::to_string(row.line) + ": " + row.name + " " +
                         row.type + " stands in the table twice");
    }
    rows[key] = row.line;
    if (made.count(key) == 0) {
      problems.push_back("table line " + std::to_string(row.line) + ": " + row.name + " " +
                         row.type + " is no longer made");
    }
  }
  for (const auto& [key, where] : made) {
    if (key.second == "info" || rows.count(key) != 0) continue;
    problems.push_back(where.front()->file + ":" + std::to_string(where.front()->line) + ": " +
                       key.first + " " + key.second + " has no row in the table");
  }
  if (!quiet) {
    std::cout << "Notices by name (" << made.size() << "):\n";
    for (const auto& [key, where] : made) {
      std::cout << "  " << key.first << " " << key.second << "  ";
      for (const Call* call : where) std::cout << " " << call->file << ":" << call->line;
      std::cout << "\n";
    }
    std::vector<std::string> open, pending;
    for (const Row& row : table.rows) {
      if (row.test_case == "open") open.push_back(row.name + " " + row.type);
      if (!row.note.empty()) pending.push_back(row.name + " " + row.type + " (" + row.note + ")");
    }
    std::cout << "Rows without a case yet (" << open.size() << "):";
    for (const std::string& each : open) std::cout << " " << each << ";";
    std::cout << "\nRows waiting (" << pending.size() << "):";
    for (const std::string& each : pending) std::cout << " " << each << ";";
    std::cout << "\n";
  }
  return problems;
}

// The table of state words: each row not waiting names an objectName and a text the window's
// sources hold (the text as a literal of qsTr or tr), and a case file that exists.
std::vector<std::string> check_states(const fs::path& root, const fs::path& path,
                                      const std::vector<std::string>& folders) {
  std::vector<std::string> problems;
  std::string sources;
  for (const std::string& folder : folders) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension().string();
      if (entry.is_regular_file() &&
          (extension == ".qml" || extension == ".js" || extension == ".cpp")) {
        sources += read(entry.path());
      }
    }
  }
  std::ifstream in(path);
  if (!in) return {"the table of state words cannot be read: " + path.string()};
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const std::string text = trim(line);
    if (text.empty() || text[0] == '#') continue;
    const std::string where = "states line " + std::to_string(number) + ": ";
    const std::vector<std::string> parts = split(text, '|');
    if (parts.size() != 5) {
      problems.push_back(where + "a row has five columns");
      continue;
    }
    const std::string& object = parts[1];
    const std::string& words = parts[2];
    const std::string& test_case = parts[3];
    const std::string& note = parts[4];
    if (!note.empty()) {
      if (note.rfind("pending: ", 0) != 0)
        problems.push_back(where + "a note is \"pending: <who>\"");
      continue;
    }
    if (sources.find("objectName: \"" + object + "\"") == std::string::npos) {
      problems.push_back(where + "no object named " + object);
    }
    if (sources.find("\"" + words + "\"") == std::string::npos) {
      problems.push_back(where + "no text \"" + words + "\" in the sources");
    }
    if (test_case != "open" && !case_exists(root, test_case)) {
      problems.push_back(where + "no case file " + test_case + ".qml");
    }
  }
  return problems;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path root, table, expect, states;
  std::vector<std::string> folders;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--root" && i + 1 < argc) {
      root = argv[++i];
    } else if (arg == "--table" && i + 1 < argc) {
      table = argv[++i];
    } else if (arg == "--states" && i + 1 < argc) {
      states = argv[++i];
    } else if (arg == "--expect" && i + 1 < argc) {
      expect = argv[++i];
    } else {
      folders.push_back(arg);
    }
  }
  if (root.empty() || table.empty() || folders.empty()) {
    std::cerr << "usage: vq_notice_names_check --root SRC --table FILE [--states FILE] "
                 "[--expect FILE] FOLDER...\n";
    return 2;
  }
  std::vector<std::string> problems = check(root, table, folders, !expect.empty());
  if (!states.empty()) {
    const std::vector<std::string> more = check_states(root, states, folders);
    problems.insert(problems.end(), more.begin(), more.end());
  }
  if (expect.empty()) {
    for (const std::string& problem : problems) std::cerr << problem << "\n";
    if (!problems.empty()) {
      std::cerr << problems.size() << " problem(s): give each success and refusal its row in "
                << table.string()
                << " (name | type | answer: ... or none: why | reason injected | case | note)\n";
    }
    return problems.empty() ? 0 : 1;
  }
  std::vector<std::string> wanted;
  std::ifstream in(expect);
  for (std::string line; std::getline(in, line);) {
    if (!trim(line).empty() && trim(line)[0] != '#') wanted.push_back(trim(line));
  }
  std::vector<std::string> found = problems;
  std::sort(found.begin(), found.end());
  std::sort(wanted.begin(), wanted.end());
  if (found == wanted) return 0;
  std::cerr << "found:\n";
  for (const std::string& each : found) std::cerr << "  " << each << "\n";
  std::cerr << "expected:\n";
  for (const std::string& each : wanted) std::cerr << "  " << each << "\n";
  return 1;
}
