#include "client/platform/linux/linux_process_table.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>

namespace {

constexpr auto kDesktopEntriesLifetime = std::chrono::seconds(60);

std::optional<uint32_t> parse_pid(const char* name) {
  if (*name == '\0') return std::nullopt;
  uint64_t value = 0;
  for (const char* c = name; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(*c - '0');
    if (value > UINT32_MAX) return std::nullopt;
  }
  return static_cast<uint32_t>(value);
}

// The program named by the first word of a desktop entry's Exec line.
QString exec_program(const QString& exec) {
  const QString line = exec.trimmed();
  if (line.startsWith(QLatin1Char('"'))) {
    const qsizetype end = line.indexOf(QLatin1Char('"'), 1);
    return end < 0 ? QString() : line.mid(1, end - 1);
  }
  return line.section(QLatin1Char(' '), 0, 0);
}

}  // namespace

LinuxProcessTable::LinuxProcessTable(QString proc, QStringList application_dirs)
    : proc_(std::move(proc)), application_dirs_(std::move(application_dirs)) {
  if (application_dirs_.isEmpty()) {
    application_dirs_ = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
  }
}

bool LinuxProcessTable::list(std::vector<uint32_t>& pids, int& system_error) {
  pids.clear();
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(QFile::encodeName(proc_).constData()),
                                                &::closedir);
  if (!dir) {
    system_error = errno;
    return false;
  }
  while (const dirent* entry = ::readdir(dir.get())) {
    if (const std::optional<uint32_t> pid = parse_pid(entry->d_name)) pids.push_back(*pid);
  }
  system_error = 0;
  return true;
}

bool LinuxProcessTable::entries(std::vector<ProcessEntry>& processes, int& system_error) {
  processes.clear();
  std::vector<uint32_t> pids;
  if (!list(pids, system_error)) return false;
  processes.reserve(pids.size());
  for (const uint32_t pid : pids) {
    // "pid (name) state ppid ...": the name may hold spaces and parentheses, so the fields
    // after it are found from its last closing parenthesis.
    QFile stat(proc_ + QStringLiteral("/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) continue;  // ended meanwhile
    const QByteArray line = stat.readAll();
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    if (open < 0 || close < open) continue;
    const QList<QByteArray> fields = line.mid(close + 1).trimmed().split(' ');
    bool ok = false;
    const uint32_t parent = fields.size() >= 2 ? fields[1].toUInt(&ok) : 0;
    ProcessEntry entry{pid, ok ? parent : 0, {}};
    const QString path = image_path(pid);
    entry.exe_name = path.isEmpty() ? QString::fromUtf8(line.mid(open + 1, close - open - 1))
                                    : QFileInfo(path).fileName();
    processes.push_back(std::move(entry));
  }
  return true;
}

uint32_t LinuxProcessTable::current_process_id() { return static_cast<uint32_t>(::getpid()); }

QString LinuxProcessTable::image_path(uint32_t pid) {
  if (pid == 0) return {};
  const QByteArray link = QFile::encodeName(proc_) + "/" + QByteArray::number(pid) + "/exe";
  std::array<char, 4096> target = {};
  const ssize_t size = ::readlink(link.constData(), target.data(), target.size());
  if (size <= 0 || static_cast<std::size_t>(size) >= target.size()) return {};
  return QFile::decodeName(QByteArray(target.data(), size));
}

QString LinuxProcessTable::process_name(uint32_t pid) {
  const QString path = image_path(pid);
  if (!path.isEmpty()) return QFileInfo(path).fileName();
  // The kernel's short name, for processes whose executable cannot be read.
  QFile comm(proc_ + QStringLiteral("/%1/comm").arg(pid));
  if (!comm.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(comm.readAll()).trimmed();
}

QString LinuxProcessTable::product_name(const QString& path) {
  std::lock_guard lock(entries_mutex_);
  const auto now = std::chrono::steady_clock::now();
  if (!entries_loaded_ || now - *entries_loaded_ > kDesktopEntriesLifetime) {
    entries_loaded_ = now;
    loadDesktopEntries();
  }
  if (const auto it = names_by_path_.constFind(path); it != names_by_path_.constEnd()) return *it;
  const auto it = names_by_program_.constFind(QFileInfo(path).fileName());
  if (it == names_by_program_.constEnd()) return {};
  // A bare program name counts only when the search path finds this very executable.
  const QString found = QStandardPaths::findExecutable(it.key());
  return !found.isEmpty() &&
                 QFileInfo(found).canonicalFilePath() == QFileInfo(path).canonicalFilePath()
             ? *it
             : QString();
}

void LinuxProcessTable::loadDesktopEntries() {
  names_by_path_.clear();
  names_by_program_.clear();
  for (const QString& folder : application_dirs_) {
    const QDir dir(folder);
    for (const QFileInfo& file :
         dir.entryInfoList({QStringLiteral("*.desktop")}, QDir::Files | QDir::Readable)) {
      QFile entry(file.filePath());
      if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
      QString name;
      QStringList programs;
      bool in_main_group = false;
      QTextStream stream(&entry);
      while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
          in_main_group = line == QLatin1String("[Desktop Entry]");
          continue;
        }
        if (!in_main_group) continue;
        if (line.startsWith(QLatin1String("Name="))) {
          name = line.mid(5).trimmed();
        } else if (line.startsWith(QLatin1String("Exec="))) {
          programs << exec_program(line.mid(5));
        } else if (line.startsWith(QLatin1String("TryExec="))) {
          programs << line.mid(8).trimmed();
        }
      }
      if (name.isEmpty()) continue;
      for (const QString& program : programs) {
        if (program.isEmpty()) continue;
        QHash<QString, QString>& names =
            program.startsWith(QLatin1Char('/')) ? names_by_path_ : names_by_program_;
        if (!names.contains(program)) names.insert(program, name);
      }
    }
  }
}
