#include "client/system/process_utilities.h"

#include <vector>

#include "client/log/log.h"
#include "client/platform/desktop_windows.h"

QString ProcessUtilities::get_process_name(std::uint32_t pid) {
  return processes_.process_name(pid);
}

QString ProcessUtilities::get_process_image_path(std::uint32_t pid) {
  if (pid == 0 || pid == 4) return {};
  return processes_.image_path(pid);
}

QString ProcessUtilities::get_process_program_path(std::uint32_t pid) {
  if (pid == 0 || pid == 4) return {};
  return processes_.program_path(pid);
}

std::unordered_map<std::uint32_t, ProcessEntry> ProcessUtilities::get_running_processes() {
  std::vector<ProcessEntry> entries;
  int error = 0;
  if (!processes_.entries(entries, error)) {
    if (log_exists()) {
      log_error_format(make_log_format("Getting running processes failed: %1%") % error);
    }
    return {};
  }
  std::unordered_map<std::uint32_t, ProcessEntry> table;
  table.reserve(entries.size());
  for (ProcessEntry& entry : entries) table.try_emplace(entry.pid, std::move(entry));
  return table;
}

QString ProcessUtilities::get_process_window_title(std::uint32_t pid) {
  return windows_.main_window_title(pid);
}

std::uint32_t ProcessUtilities::get_foreground_process_id() {
  return windows_.foreground_process_id();
}

std::uint32_t ProcessUtilities::get_current_process_id() { return processes_.current_process_id(); }

std::uint32_t ProcessUtilities::get_shell_process_id() { return windows_.shell_process_id(); }
