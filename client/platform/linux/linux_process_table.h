#pragma once

#include <QHash>
#include <QString>

#include <chrono>
#include <mutex>
#include <optional>

#include "client/platform/process_table.h"

// Reads the process list from /proc. Product names come from desktop entries: the Name of the
// first entry whose Exec or TryExec program is the executable.
class LinuxProcessTable : public ProcessTable {
 public:
  // `proc` is the proc file system's mount point; `application_dirs` the folders of desktop
  // entries (empty: the XDG data folders' "applications").
  explicit LinuxProcessTable(QString proc = QStringLiteral("/proc"),
                             QStringList application_dirs = {});

  bool list(std::vector<uint32_t>& pids, int& system_error) override;
  // Parents from each process's stat file; names from its executable, else the kernel's name.
  bool entries(std::vector<ProcessEntry>& processes, int& system_error) override;
  uint32_t current_process_id() override;
  QString image_path(uint32_t pid) override;
  QString process_name(uint32_t pid) override;
  QString product_name(const QString& path) override;

 private:
  void loadDesktopEntries();

  const QString proc_;
  QStringList application_dirs_;
  // Executable path (and bare program name) to product name; read once per minute at most.
  // Guarded: the process picker and the traffic shaper's scans ask from their own threads.
  std::mutex entries_mutex_;
  std::optional<std::chrono::steady_clock::time_point> entries_loaded_;
  QHash<QString, QString> names_by_path_;
  QHash<QString, QString> names_by_program_;
};
