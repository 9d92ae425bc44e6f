#pragma once

#include <string>

// Raises the scheduling priority of the whole process for lower input-to-network latency.
class ProcessPriority {
 public:
  virtual ~ProcessPriority() = default;

  // Best effort: false (with the reason in `error`) when the system refused. Never asks for a
  // real-time class: a GUI process that can starve the desktop is worse than a slower one.
  virtual bool raise(std::string* error) = 0;
};
