#pragma once

#include <cstdint>
#include <string>

namespace libvelquor {

// The game process behind one original connection.
class ProcessInformation {
 public:
  ProcessInformation() = default;
  ProcessInformation(std::string process_name, uint32_t process_id)
      : name(std::move(process_name)), pid(process_id) {}

  std::string name;  // UTF-8
  uint32_t pid = 0;
};

}  // namespace libvelquor
