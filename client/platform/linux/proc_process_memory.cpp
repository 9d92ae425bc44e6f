/*
 * Fills the counters from one read each of /proc/self/status and /proc/self/stat: a file that
 * cannot be opened or a stat line cut short gives no result at all, while a missing status line
 * only leaves its counter at 0.
 */
#include "client/platform/linux/proc_process_memory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace {

std::optional<QByteArray> read_file(const char* path) {
  QFile file(QString::fromLatin1(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

// A "Name:   123 kB" line of /proc/self/status in bytes; 0 when absent.
std::uint64_t status_bytes(const QByteArray& status, const char* name) {
  // The colon belongs to the key, so a name that merely begins a longer one does not match.
  const QByteArray key = QByteArray(name) + ':';
  for (const QByteArray& line : status.split('\n')) {
    if (!line.startsWith(key)) continue;
    // "VmRSS:   5120 kB" leaves "5120 kB" once simplified, and its first field gives 5120 * 1024 =
    // 5242880 bytes.
    const QList<QByteArray> fields = line.mid(key.size()).simplified().split(' ');
    return fields.isEmpty() ? 0 : fields[0].toULongLong() * 1024;
  }
  return 0;
}

}  // namespace

std::optional<ProcessMemoryCounters> ProcProcessMemory::read() {
  const std::optional<QByteArray> status = read_file("/proc/self/status");
  const std::optional<QByteArray> stat = read_file("/proc/self/stat");
  if (!status || !stat) return std::nullopt;

  ProcessMemoryCounters counters;
  counters.peak_working_set = status_bytes(*status, "VmHWM");
  counters.working_set = status_bytes(*status, "VmRSS");
  counters.quota_peak_non_paged_pool = status_bytes(*status, "VmPTE");
  // The status file has no peak for VmPTE, so the current value serves for both.
  counters.quota_non_paged_pool = counters.quota_peak_non_paged_pool;
  counters.pagefile_usage = status_bytes(*status, "VmData");
  counters.peak_pagefile_usage = status_bytes(*status, "VmPeak");

  // The fields after the command name (which may hold blanks) start with the state, field 3;
  // minflt is field 10 and majflt field 12.
  const int close = stat->lastIndexOf(')');
  if (close < 0) return std::nullopt;
  // Skipping the parenthesis and the blank after it puts field n at index n - 3: minflt at 7,
  // majflt at 9, hence the ten entries needed.
  const QList<QByteArray> fields = stat->mid(close + 2).split(' ');
  if (fields.size() < 10) return std::nullopt;
  counters.page_fault_count = fields[7].toULongLong() + fields[9].toULongLong();
  return counters;
}
