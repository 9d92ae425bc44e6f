/*
 * Splits an INI text into lines that keep their exact text and line end, and notes on each key
 * line its section, key and value. Lookups and changes go through find, and joining the lines
 * again gives the document, so an untouched line comes back unchanged. The free functions below
 * read a file whole and hand its replacement to FileAccess.
 */
#include "client/tweaks/ini_patcher.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

#include "client/log/log.h"
#include "client/platform/file_access.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

bool same_ini_name(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // The cast matters: tolower is undefined for a negative char, which a byte of a UTF-8 name can
    // be.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

IniPatcher::IniPatcher(std::string text) : original_(std::move(text)) {
  std::string_view rest = original_;
  if (rest.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    byte_order_mark_ = kByteOrderMark;
    rest.remove_prefix(kByteOrderMark.size());
  }
  // A NUL makes the text unreadable before the first line is split, so the loop below does not
  // run.
  readable_ = rest.find('\0') == std::string_view::npos;
  while (readable_ && !rest.empty()) {
    Line line;
    const auto end = rest.find_first_of("\r\n");
    line.text = rest.substr(0, end);
    if (end == std::string_view::npos) {
      rest = {};
    } else {
      // "\r\n" counts as one line end; a lone "\r" or "\n" is one character. At the end of the
      // text compare sees just what is left, so a final "\r" gives 1.
      const std::size_t ending = rest.compare(end, 2, "\r\n") == 0 ? 2 : 1;
      line.ending = rest.substr(end, ending);
      rest.remove_prefix(end + ending);
    }
    const std::string_view content = trimmed(line.text);
    if (!content.empty() && content.front() == '[') {
      // A header that does not close would leave the keys below it in no known section.
      if (content.back() != ']') {
        readable_ = false;
        break;
      }
      // The content starts with '[' and ends with ']', so it has at least two characters and the
      // length cannot wrap below zero.
      sections_.emplace_back(trimmed(content.substr(1, content.size() - 2)));
    } else if (!content.empty() && content.front() != ';' && content.front() != '#') {
      const auto equals = content.find('=');
      if (equals != std::string_view::npos && !trimmed(content.substr(0, equals)).empty()) {
        line.is_key = true;
        // The latest header's index; 0, the unnamed section, for keys above the first header. A
        // repeated header gets an entry of its own with the same name.
        line.section = sections_.size() - 1;
        line.key = trimmed(content.substr(0, equals));
        line.value = trimmed(content.substr(equals + 1));
      }
    }
    lines_.push_back(std::move(line));
  }
  if (!readable_) {
    log_warning("[IniPatcher] Failed to parse ini content, nothing in it is read or changed");
    lines_.clear();
    // Drops the headers read so far but keeps the unnamed first entry.
    sections_.resize(1);
  }
}

std::string IniPatcher::to_string() const {
  if (!readable_) return original_;
  std::string text = byte_order_mark_;
  text.reserve(original_.size() + 64);
  for (const Line& line : lines_) {
    text += line.text;
    text += line.ending;
  }
  return text;
}

std::optional<std::size_t> IniPatcher::find(const std::string& section,
                                            const std::string& key) const {
  // Searches from the end, so the last match wins, also across repeated headers: with "[A] x=1",
  // "[B]" and "[A] x=2" on successive lines, x of A is 2.
  for (std::size_t i = lines_.size(); i-- > 0;) {
    const Line& line = lines_[i];
    if (line.is_key && same_ini_name(line.key, key) &&
        same_ini_name(sections_[line.section], section)) {
      return i;
    }
  }
  return std::nullopt;
}

std::optional<std::string> IniPatcher::get_value(const std::string& section,
                                                 const std::string& key) const {
  const std::optional<std::size_t> line = find(section, key);
  if (!line) return std::nullopt;
  return lines_[*line].value;
}

bool IniPatcher::set_existing_value(const std::string& section, const std::string& key,
                                    const std::string& value) {
  const std::optional<std::size_t> found = find(section, key);
  if (!found) return false;
  if (value.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) return false;
  Line& line = lines_[*found];
  if (line.value == value) return true;
  line.value = value;
  // Rebuilds the line from the key as the file spells it, not as the caller does: "  Width = 800"
  // set to 1024 becomes "Width=1024". The ending is stored apart and stays.
  line.text = line.key + "=" + value;
  return true;
}

std::optional<std::string> read_text_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  // Inserting an empty file's buffer sets the stream's fail bit, but str() still gives the empty
  // string, so no check belongs here.
  content << in.rdbuf();
  return content.str();
}

bool write_file_atomically(FileAccess& files, const std::filesystem::path& path,
                           const std::string& bytes) {
  std::filesystem::path temporary = path;
  temporary += kTemporaryFileSuffix;
  return files.replace_file(QString::fromStdString(path_to_utf8(path)),
                            QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                            QString::fromStdString(path_to_utf8(temporary)));
}

std::string path_to_utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}
