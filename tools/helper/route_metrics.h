#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/helper/protocol/helper_protocol.h"

namespace velquor_helper {

// The order of the interfaces the program uses at once: the metric of an interface's default
// routes (the plain routes of the main table through it, IPv4 and IPv6), which the user may not
// change alone. Each route changed keeps the metric it had before, which it gets back when asked
// for (metric 0) and when the session ends. Over rtnetlink in the calling thread's network
// namespace.
class RouteMetrics {
 public:
  RouteMetrics() = default;
  ~RouteMetrics() { restore_all(); }
  RouteMetrics(const RouteMetrics&) = delete;
  RouteMetrics& operator=(const RouteMetrics&) = delete;

  // Gives interface `index`'s default routes `metric`, or with 0 the metrics they had before this
  // session changed them. An interface without a default route has nothing to change (ok). On
  // failure the kernel's error number is in `detail` and what failed in `error`.
  Status set(int index, std::uint32_t metric, int& detail, std::string& error);
  void restore_all();

 private:
  // A route this session changed, by what names it apart from the other default routes of its
  // interface.
  struct Changed {
    std::uint8_t family = 0;
    std::array<std::uint8_t, 16> gateway{};
    std::uint32_t before = 0;
    std::uint32_t now = 0;
  };
  Status restore(int index, int& detail, std::string& error);

  std::map<int, std::vector<Changed>> changed_;
};

}  // namespace velquor_helper
