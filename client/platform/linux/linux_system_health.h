#pragma once

#include "client/platform/system_health.h"

// This system has no management service of that kind: what the program would ask it is read
// from the kernel's own interfaces, which always answer.
class LinuxSystemHealth : public SystemHealth {
 public:
  bool management_service_answers(std::string* error) override;
};
