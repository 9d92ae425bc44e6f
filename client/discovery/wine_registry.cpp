#include "client/discovery/wine_registry.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cctype>
#include <system_error>

namespace scanner_helper {

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text of a quoted string that starts at `at` (the opening quote), its escapes undone; `at`
// ends past the closing quote. Nothing for an unclosed string.
std::optional<QString> quoted(const QByteArray& line, qsizetype& at) {
  if (at >= line.size() || line[at] != '"') return std::nullopt;
  QByteArray plain;
  QString text;
  const auto flush = [&] {
    text += QString::fromUtf8(plain);
    plain.clear();
  };
  for (++at; at < line.size(); ++at) {
    const char c = line[at];
    if (c == '"') {
      ++at;
      flush();
      return text;
    }
    if (c != '\\' || at + 1 >= line.size()) {
      plain += c;
      continue;
    }
    const char next = line[++at];
    switch (next) {
      case 'n':
        plain += '\n';
        break;
      case 'r':
        plain += '\r';
        break;
      case 't':
        plain += '\t';
        break;
      case 'x': {
        // Up to four hexadecimal digits: a UTF-16 unit.
        unsigned unit = 0;
        int digits = 0;
        while (digits < 4 && at + 1 < line.size() && hex_digit(line[at + 1]) >= 0) {
          unit = unit * 16 + static_cast<unsigned>(hex_digit(line[++at]));
          ++digits;
        }
        flush();
        if (digits > 0) text += QChar(static_cast<char16_t>(unit));
        break;
      }
      default:
        if (next >= '0' && next <= '7') {
          unsigned unit = static_cast<unsigned>(next - '0');
          for (int digits = 1;
               digits < 3 && at + 1 < line.size() && line[at + 1] >= '0' && line[at + 1] <= '7';
               ++digits) {
            unit = unit * 8 + static_cast<unsigned>(line[++at] - '0');
          }
          flush();
          text += QChar(static_cast<char16_t>(unit));
        } else {
          plain += next;  // \\ and \" and anything else stand for themselves
        }
    }
  }
  return std::nullopt;
}

QByteArray utf16_with_nul(const QString& text) {
  QByteArray data(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  data.append(2, '\0');
  return data;
}

}  // namespace

bool read_wine_registry(const QByteArray& text, ConfigHive& hive, int root, std::string* error,
                        const QStringList& only) {
  const QList<QByteArray> lines = text.split('\n');
  if (lines.isEmpty() || !lines.first().startsWith("WINE REGISTRY Version ")) {
    if (error) *error = "not a registry file of the compatibility layer";
    return false;
  }
  std::optional<ConfigHive::Handle> key;
  const auto close = [&] {
    if (key) hive.close_key(*key);
    key.reset();
  };
  for (QByteArray line : lines) {
    if (line.endsWith('\r')) line.chop(1);
    if (line.startsWith('[')) {
      close();
      // The key's name with its backslashes doubled; the modification time after the bracket.
      const qsizetype end = line.lastIndexOf(']');
      // A key line without its bracket is no key: its values go nowhere.
      if (end < 0) continue;
      const QString path = QString::fromUtf8(line.mid(1, end - 1))
                               .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
      const bool wanted =
          only.isEmpty() || std::any_of(only.begin(), only.end(), [&path](const QString& below) {
            return path.startsWith(below, Qt::CaseInsensitive);
          });
      ConfigHive::Handle handle = 0;
      if (wanted && !path.isEmpty() &&
          hive.create_key(root, path, &handle) == ConfigHive::kSuccess) {
        key = handle;
      }
      continue;
    }
    if (!key || (!line.startsWith('"') && !line.startsWith('@'))) continue;
    qsizetype at = 0;
    QString name;
    if (line[0] == '"') {
      const std::optional<QString> quoted_name = quoted(line, at);
      if (!quoted_name) continue;
      name = *quoted_name;
    } else {
      at = 1;  // "@": the key's default value
    }
    if (at >= line.size() || line[at] != '=') continue;
    ++at;
    // A text, or a typed text ("str(2):" expandable); other types are not texts.
    if (line.mid(at).startsWith("str(")) {
      const qsizetype colon = line.indexOf("):", at);
      if (colon < 0) continue;
      at = colon + 2;
    }
    const std::optional<QString> value = quoted(line, at);
    if (!value) continue;
    hive.set_value(*key, name, ConfigHive::kString, utf16_with_nul(*value));
  }
  close();
  return true;
}

std::optional<std::filesystem::path> prefix_path(const std::filesystem::path& prefix,
                                                 const std::string& windows_path) {
  if (windows_path.size() < 2 || windows_path[1] != ':') return std::nullopt;
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(windows_path[0])));
  if (letter < 'a' || letter > 'z') return std::nullopt;
  std::error_code failure;
  std::filesystem::path drive =
      std::filesystem::canonical(prefix / "dosdevices" / (std::string(1, letter) + ":"), failure);
  if (failure) {
    if (letter != 'c') return std::nullopt;
    drive = prefix / "drive_c";
  }
  std::string rest = windows_path.substr(2);
  for (char& c : rest) {
    if (c == '\\') c = '/';
  }
  while (!rest.empty() && rest.front() == '/') rest.erase(rest.begin());
  return rest.empty() ? drive : drive / rest;
}

}  // namespace scanner_helper
