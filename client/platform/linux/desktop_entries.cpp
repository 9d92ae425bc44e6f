#include "client/platform/linux/desktop_entries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr auto kEntriesLifetime = std::chrono::seconds(60);

// A value of the entry format with its escapes (\s \n \t \r \\) undone.
QString unescape_entry_value(const QString& value) {
  QString out;
  out.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    if (c != QLatin1Char('\\') || i + 1 == value.size()) {
      out += c;
      continue;
    }
    const QChar next = value[++i];
    if (next == QLatin1Char('s')) {
      out += QLatin1Char(' ');
    } else if (next == QLatin1Char('n')) {
      out += QLatin1Char('\n');
    } else if (next == QLatin1Char('t')) {
      out += QLatin1Char('\t');
    } else if (next == QLatin1Char('r')) {
      out += QLatin1Char('\r');
    } else if (next == QLatin1Char('\\')) {
      out += QLatin1Char('\\');
    } else {
      out += c;
      out += next;
    }
  }
  return out;
}

// The words of an Exec line: blanks separate them, double quotes group them (inside quotes a
// backslash takes the next character as it is).
QStringList exec_words(const QString& line) {
  QStringList words;
  QString word;
  bool in_word = false;
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (quoted) {
      if (c == QLatin1Char('\\') && i + 1 < line.size()) {
        word += line[++i];
      } else if (c == QLatin1Char('"')) {
        quoted = false;
      } else {
        word += c;
      }
    } else if (c == QLatin1Char('"')) {
      quoted = in_word = true;
    } else if (c.isSpace()) {
      if (in_word) words << word;
      word.clear();
      in_word = false;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (in_word && !quoted) words << word;
  return words;
}

// "NAME=value" as the env program takes it.
bool is_variable_assignment(const QString& word) {
  const qsizetype equals = word.indexOf(QLatin1Char('='));
  if (equals <= 0) return false;
  for (qsizetype i = 0; i < equals; ++i) {
    const QChar c = word[i];
    if (!(c.isLetterOrNumber() || c == QLatin1Char('_'))) return false;
  }
  return true;
}

}  // namespace

DesktopEntries::DesktopEntries(QStringList application_dirs)
    : application_dirs_(std::move(application_dirs)) {
  if (application_dirs_.isEmpty()) {
    application_dirs_ = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
  }
}

QString DesktopEntries::exec_program(const QString& exec) {
  const QStringList words = exec_words(unescape_entry_value(exec));
  qsizetype first = 0;
  if (!words.isEmpty() &&
      (words[0] == QLatin1String("env") || words[0] == QLatin1String("/usr/bin/env"))) {
    first = 1;
    while (first < words.size() && is_variable_assignment(words[first])) ++first;
  }
  return first < words.size() ? words[first] : QString();
}

std::optional<DesktopEntries::Entry> DesktopEntries::read_entry(const QByteArray& text) {
  Entry entry;
  bool in_main_group = false;
  bool hidden = false;
  QString exec;
  QString try_exec;
  QTextStream stream(text);
  while (!stream.atEnd()) {
    const QString line = stream.readLine().trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      in_main_group = line == QLatin1String("[Desktop Entry]");
      continue;
    }
    if (!in_main_group) continue;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals <= 0) continue;
    const QString key = line.left(equals).trimmed();
    const QString value = line.mid(equals + 1).trimmed();
    if (key == QLatin1String("Name")) {
      entry.name = unescape_entry_value(value);
    } else if (key == QLatin1String("Icon")) {
      entry.icon = unescape_entry_value(value);
    } else if (key == QLatin1String("Exec")) {
      exec = value;
    } else if (key == QLatin1String("TryExec")) {
      try_exec = unescape_entry_value(value);
    } else if (key == QLatin1String("Hidden")) {
      hidden = value == QLatin1String("true");
    }
  }
  if (hidden) return std::nullopt;
  for (const QString& program : {exec_program(exec), try_exec}) {
    if (!program.isEmpty() && !entry.programs.contains(program)) entry.programs << program;
  }
  if (entry.programs.isEmpty()) return std::nullopt;
  return entry;
}

void DesktopEntries::refresh() {
  const auto now = std::chrono::steady_clock::now();
  if (!loaded_ || now - *loaded_ > kEntriesLifetime) {
    loaded_ = now;
    load();
  }
}

std::vector<DesktopEntries::Entry> DesktopEntries::all() {
  std::lock_guard lock(mutex_);
  refresh();
  return entries_;
}

std::vector<DesktopEntries::Entry> DesktopEntries::for_executable(const QString& path) {
  std::lock_guard lock(mutex_);
  refresh();
  std::vector<size_t> found;
  if (const auto it = by_path_.constFind(path); it != by_path_.constEnd()) found = *it;
  const auto named = by_program_.constFind(QFileInfo(path).fileName());
  if (named != by_program_.constEnd()) {
    // A bare program name counts only when the search path finds this very executable.
    const QString located = QStandardPaths::findExecutable(named.key());
    if (!located.isEmpty() &&
        QFileInfo(located).canonicalFilePath() == QFileInfo(path).canonicalFilePath()) {
      for (const size_t index : *named) {
        if (std::find(found.begin(), found.end(), index) == found.end()) found.push_back(index);
      }
    }
  }
  std::vector<Entry> entries;
  entries.reserve(found.size());
  for (const size_t index : found) entries.push_back(entries_[index]);
  return entries;
}

void DesktopEntries::load() {
  entries_.clear();
  by_path_.clear();
  by_program_.clear();
  // An entry's id is its path below its folder with "/" read as "-"; a folder earlier in the
  // list hides the entries of the same id in later ones (a hidden entry hides them too).
  QSet<QString> seen_ids;
  for (const QString& folder : application_dirs_) {
    const QDir root(folder);
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files | QDir::Readable,
                    QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext()) files << it.next();
    files.sort();
    for (const QString& file_path : files) {
      const QString id =
          root.relativeFilePath(file_path).replace(QLatin1Char('/'), QLatin1Char('-'));
      if (seen_ids.contains(id)) continue;
      seen_ids.insert(id);
      QFile file(file_path);
      if (!file.open(QIODevice::ReadOnly)) continue;
      std::optional<Entry> entry = read_entry(file.readAll());
      if (!entry) continue;
      const size_t index = entries_.size();
      for (const QString& program : entry->programs) {
        (program.startsWith(QLatin1Char('/')) ? by_path_ : by_program_)[program].push_back(index);
      }
      entries_.push_back(std::move(*entry));
    }
  }
}
