#pragma once

#include <sys/types.h>

#include <cstdint>
#include <set>

#include "tools/helper/process_owner.h"

namespace velquor_helper {

// The kernel gives a socket its control group when it is made: one that a process made before it
// was moved stays outside the steered group. The helper reaches such sockets through the process
// (pidfd_getfd) and sets a mark on them, which only a privileged process can set: the table steers
// a marked socket's flows as it steers the group's, for as long as that socket lives. Only sockets
// whose flows have not begun take the mark: UDP sockets and TCP sockets that are not connected,
// connecting or listening (a connection under way keeps the path it began on).

// Marks the sockets of the process that may take the mark; their inodes go into `marked`. False
// with the system's error in `detail` when the process cannot be reached.
bool mark_process_sockets(const ProcessHandle& process, std::uint32_t mark,
                          std::set<std::uint64_t>& marked, int& detail);
// Takes the mark off those of `marked` that the process of `pid` still holds (only the marked
// sockets themselves are touched, whoever holds them now).
void unmark_process_sockets(pid_t pid, std::uint32_t mark, const std::set<std::uint64_t>& marked);

}  // namespace velquor_helper
