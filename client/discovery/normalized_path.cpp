#include "client/discovery/normalized_path.h"

#include <QString>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <system_error>

#include "client/log/log.h"

namespace scanner_helper {

namespace {

std::string slashes(std::string_view text) {
  std::string result(text);
  std::replace(result.begin(), result.end(), '\\', '/');
  return result;
}

std::string lower(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
      .toLower()
      .toStdString();
}

bool is_drive(std::string_view text) {
  return text.size() >= 2 && text[1] == ':' &&
         ((text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z'));
}

std::vector<std::string> split(std::string_view text) {
  std::vector<std::string> elements;
  if (is_drive(text)) {
    elements.emplace_back(text.substr(0, 2));
    text.remove_prefix(2);
  }
  if (!text.empty() && text.front() == '/') {
    elements.emplace_back("/");
    while (!text.empty() && text.front() == '/') text.remove_prefix(1);
  }
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('/', start);
    if (end == std::string_view::npos) {
      elements.emplace_back(text.substr(start));
      break;
    }
    elements.emplace_back(text.substr(start, end - start));
    start = end;
    while (start < text.size() && text[start] == '/') ++start;
    if (start == text.size()) elements.emplace_back();  // a trailing separator
  }
  return elements;
}

// The text's position after its root (drive and leading separators).
std::size_t root_length(std::string_view text) {
  std::size_t length = is_drive(text) ? 2 : 0;
  while (length < text.size() && text[length] == '/') ++length;
  return length;
}

}  // namespace

NormalizedPath::NormalizedPath(const std::filesystem::path& path)
    : NormalizedPath(std::string_view(path.string())) {}

NormalizedPath::NormalizedPath(std::string_view utf8)
    : real_(slashes(utf8)), text_(lower(slashes(utf8))), elements_(split(text_)) {}

bool NormalizedPath::stays_inside() const {
  for (const std::string& element : elements_) {
    if (element == "/" || element == ".." || (element.size() == 2 && element[1] == ':')) {
      return false;
    }
  }
  return true;
}

NormalizedPath NormalizedPath::parent() const {
  const std::string real = real_.string();
  const std::size_t root = root_length(real);
  std::size_t end = real.size();
  while (end > root && real[end - 1] != '/') --end;  // the last element
  while (end > root && real[end - 1] == '/') --end;  // the separators before it
  return NormalizedPath(std::string_view(real).substr(0, std::max(end, root)));
}

std::string NormalizedPath::file_name() const {
  const std::string real = real_.string();
  const std::size_t root = root_length(real);
  const std::size_t slash = real.rfind('/');
  if (slash == std::string::npos || slash < root) return real.substr(root);
  return real.substr(slash + 1);
}

NormalizedPath NormalizedPath::operator/(std::string_view utf8) const {
  const std::string right = slashes(utf8);
  if (right.empty()) return *this;
  if (is_drive(right) || right.front() == '/') return NormalizedPath(std::string_view(right));
  std::string left = real_.string();
  if (!left.empty() && left.back() != '/' && !(left.size() == 2 && is_drive(left))) left += '/';
  return NormalizedPath(std::string_view(left + right));
}

std::size_t NormalizedPathHash::operator()(const NormalizedPath& path) const {
  std::size_t hash = 0;
  for (const std::string& element : path.elements()) {
    hash = hash * 31 + std::hash<std::string>()(element);
  }
  return hash;
}

bool path_matches_suffix(const NormalizedPath& path, const NormalizedPath& pattern) {
  if (pattern.text().empty()) return false;
  const std::vector<std::string>& left = path.elements();
  const std::vector<std::string>& right = pattern.elements();
  auto p = left.rbegin();
  for (auto q = right.rbegin(); q != right.rend(); ++q, ++p) {
    if (p == left.rend()) return false;
    const std::string& element = *q;
    const std::size_t star = element.find('*');
    if (star == std::string::npos) {
      if (*p != element) return false;
      continue;
    }
    if (element.find('*', star + 1) != std::string::npos) {
      if (log_exists())
        log_error("Multiple '*' characters are not supported in suffix: " + element);
      return false;
    }
    const std::string_view prefix(element.data(), star);
    const std::string_view suffix(element.data() + star + 1, element.size() - star - 1);
    const std::string& candidate = *p;
    if (candidate.size() < prefix.size() + suffix.size()) return false;
    if (candidate.compare(0, prefix.size(), prefix) != 0) return false;
    if (candidate.compare(candidate.size() - suffix.size(), suffix.size(), suffix) != 0) {
      return false;
    }
  }
  return true;
}

bool sibling_file_matches(const NormalizedPath& key, const NormalizedPath& pattern) {
  const NormalizedPath parent = key.parent();
  if (!path_matches_suffix(parent, pattern.parent())) return false;
  const std::string name = pattern.file_name();
  if (name.empty()) return false;
  std::error_code error;
  return std::filesystem::exists(parent.path() / name, error) && !error;
}

std::string path_to_utf8(const std::filesystem::path& path) { return path.string(); }

std::string to_file_uri(const std::filesystem::path& path) {
  if (!path.is_absolute()) return {};
  return QUrl::fromLocalFile(QString::fromStdString(path.string()))
      .toString(QUrl::FullyEncoded)
      .toStdString();
}

}  // namespace scanner_helper
