#pragma once

#include "client/platform/system_health.h"

// Answers as told; by default the service answers.
class SimSystemHealth : public SystemHealth {
 public:
  bool management_service_answers(std::string* error) override {
    ++checks;
    if (!answers && error) *error = reason;
    return answers;
  }

  bool answers = true;
  std::string reason = "simulated failure";
  int checks = 0;
};
