#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// A failed operating-system call: the caller's message, " (error ", the system's code, ")".
class WinApiError : public std::runtime_error {
 public:
  WinApiError(const std::string& message, std::uint32_t code)
      : std::runtime_error(message + " (error " + std::to_string(code) + ")"), code_(code) {}

  std::uint32_t code() const { return code_; }

 private:
  std::uint32_t code_;
};
