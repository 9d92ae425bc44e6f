#pragma once

#include "client/platform/process_priority.h"

// Lowers the process's nice value a few steps; unprivileged users usually may not, which is fine.
class LinuxProcessPriority : public ProcessPriority {
 public:
  static constexpr int kTargetNice = -5;

  bool raise(std::string* error) override;
};
