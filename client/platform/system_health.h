#pragma once

#include <string>

// The system management service that the program queries for hardware and settings.
class SystemHealth {
 public:
  virtual ~SystemHealth() = default;

  // Whether the service answers; the reason in `error` when it does not.
  virtual bool management_service_answers(std::string* error) = 0;
};
