#pragma once

#include <string>

#include "client/platform/process_priority.h"

// Stand-in for tests: records the request and answers as told, touching nothing.
class SimProcessPriority : public ProcessPriority {
 public:
  bool refuse = false;
  int raiseCalls = 0;

  bool raise(std::string* error) override {
    ++raiseCalls;
    if (refuse && error) *error = "refused by simulation";
    return !refuse;
  }
};
