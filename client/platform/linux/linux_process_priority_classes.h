#pragma once

#include "client/platform/linux/linux_process_table.h"
#include "client/platform/process_priority_classes.h"

// Priority classes as nice values of every thread of a process (idle 19, below normal 10,
// normal 0, above normal -5, high -10, realtime -20; a nice value reads as the class whose
// range holds it). Only processes this program may change are changed: the system refuses the
// others (access denied), and raising above normal needs the right to do so.
class LinuxProcessPriorityClasses : public ProcessPriorityClasses {
 public:
  bool snapshot(std::vector<Process>* processes, int* error) override;
  std::uint32_t priority_class(std::uint32_t pid, int* error) override;
  bool set_priority_class(std::uint32_t pid, std::uint32_t priority_class, int* error) override;

  // The nice value of a class (0 for an unknown class) and the class of a nice value.
  static int nice_of(std::uint32_t priority_class);
  static std::uint32_t class_of(int nice);

 private:
  LinuxProcessTable table_;
};
