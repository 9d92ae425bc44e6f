#include "client/platform/linux/proc_system_memory.h"

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>

#include <cerrno>

namespace {

// A "Name:   123 kB" line of /proc/meminfo in bytes.
std::optional<uint64_t> meminfo_bytes(const QByteArray& text, const char* name) {
  const QByteArray key = QByteArray(name) + ':';
  for (const QByteArray& line : text.split('\n')) {
    if (!line.startsWith(key)) continue;
    const QList<QByteArray> fields = line.mid(key.size()).simplified().split(' ');
    bool ok = false;
    const uint64_t value = fields.isEmpty() ? 0 : fields[0].toULongLong(&ok);
    if (ok) return value * 1024;
  }
  return std::nullopt;
}

}  // namespace

std::optional<SystemMemory::Status> ProcSystemMemory::status(uint32_t* error) {
  if (error) *error = 0;
  QFile file(QStringLiteral("/proc/meminfo"));
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = ENOENT;
    return std::nullopt;
  }
  const QByteArray text = file.readAll();
  const auto total = meminfo_bytes(text, "MemTotal");
  const auto available = meminfo_bytes(text, "MemAvailable");
  if (!total || !available || *total == 0) {
    if (error) *error = EINVAL;
    return std::nullopt;
  }
  return Status{*total, *available};
}

uint64_t ProcSystemMemory::total_working_set() {
  const uint64_t page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
  uint64_t total = 0;
  const QStringList pids =
      QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& pid : pids) {
    bool numeric = false;
    pid.toUInt(&numeric);
    if (!numeric) continue;
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (!statm.open(QIODevice::ReadOnly)) continue;
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    if (fields.size() > 1) total += fields[1].toULongLong() * page;
  }
  return total;
}
