#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A process's line of /proc/<pid>/stat, read without any I/O. The name is the process's own
// choice (any bytes but NUL, spaces, parentheses and line ends among them): it lies between the
// first "(" and the last ")", and the fields after it are counted from there. Views into the
// line, valid while it is.
struct ProcStatLine {
  std::string_view name;
  std::string_view after_name;

  // Field `number` as proc(5) counts them from 3 on (3: the state, 4: the parent, 22: the start
  // time); empty when the line has no such field.
  std::string_view field(int number) const;
  // Whether the line is a kernel thread's, which never runs a program: its flags (field 9).
  bool kernel_thread() const;
};

// The start of a small file of /proc (as much as one read of 256 bytes gives: a stat line past
// its flags, the first lines of a status file); empty when it cannot be read.
std::string proc_file_start(const std::string& path);

// Nothing when `line` has no name in parentheses.
std::optional<ProcStatLine> read_proc_stat(std::string_view line);

// A field that is a decimal number; nothing for anything else.
std::optional<std::uint64_t> proc_stat_number(std::string_view field);
