#pragma once

#include <QString>
#include <QStringList>

#include "client/platform/linux/desktop_entries.h"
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
  // The Windows executable ("C:\...\game.exe") of a program the compatibility layer's preloader
  // runs, as the flow filter names it.
  QString program_path(uint32_t pid) override;
  QString process_name(uint32_t pid) override;
  QString product_name(const QString& path) override;
  // The session's service managers and init, the shells that run launcher scripts, the desktop
  // shells, and the game launchers with the wrappers they start games in. Grouping needs no
  // desktop shell here: a program is started by any of these, with or without a window manager.
  bool starts_programs(const ProcessEntry& process) override;
  bool grouping_needs_shell() override { return false; }

 private:
  const QString proc_;
  // Product names are the entries' names.
  DesktopEntries desktop_entries_;
};
