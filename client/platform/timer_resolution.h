#pragma once

#include <cstdint>

// The system timer's resolution, in units of 100 ns, and whether the system may ignore this
// process's resolution request while its windows are hidden (power throttling).
class TimerResolution {
 public:
  virtual ~TimerResolution() = default;

  // Whether the resolution can be read and set here.
  virtual bool available() = 0;
  // Whether the throttling control exists here.
  virtual bool has_throttling_control() = 0;
  // Tells the system to keep honouring the request while hidden; false when it refused.
  virtual bool keep_resolution_while_hidden() = 0;
  // 0 (success) or the system's status; the resolutions in force.
  virtual std::int32_t query(std::uint32_t* minimum, std::uint32_t* maximum,
                             std::uint32_t* current) = 0;
  // Requests `resolution`; 0 or the system's status; the resolution now in force in `actual`.
  virtual std::int32_t request(std::uint32_t resolution, std::uint32_t* actual) = 0;
};
