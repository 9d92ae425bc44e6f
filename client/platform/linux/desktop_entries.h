#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

// What the desktop's application entries (.desktop files) say about the programs they start:
// the name and icon of the first entry whose Exec or TryExec program is an executable. Read
// again when they are older than a minute; callable from any thread.
class DesktopEntries {
 public:
  // One entry's main group: its name, its icon (a theme icon's name or a file) and the programs
  // it starts (Exec's program, then TryExec), as written.
  struct Entry {
    QString name;
    QString icon;
    QStringList programs;
  };

  // `application_dirs`: the folders of desktop entries, most important first (empty: the XDG
  // data folders' "applications").
  explicit DesktopEntries(QStringList application_dirs = {});

  // The entries whose program is the executable at `path`: first those naming the path itself,
  // then those naming a bare program that the search path finds as this very executable; each
  // group in folder order.
  std::vector<Entry> for_executable(const QString& path);
  // Every entry, in folder order.
  std::vector<Entry> all();

  // The entry that the text of a .desktop file describes; nothing for a hidden entry or one that
  // names no program.
  static std::optional<Entry> read_entry(const QByteArray& text);

  // The program that an Exec line starts: its first word (quotes and escapes of the entry
  // format undone), after an "env" and its variable assignments.
  static QString exec_program(const QString& exec);

 private:
  // Reads the folders again when the entries are older than their lifetime; under the lock.
  void refresh();
  void load();

  QStringList application_dirs_;
  std::mutex mutex_;
  std::optional<std::chrono::steady_clock::time_point> loaded_;
  std::vector<Entry> entries_;
  // Program (absolute path or bare name) to the entries that start it, in folder order.
  QHash<QString, std::vector<size_t>> by_path_;
  QHash<QString, std::vector<size_t>> by_program_;
};
