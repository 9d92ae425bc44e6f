#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The system's performance counters, found by their English path ("\Object(Instance)\Counter",
// "*" as the instance for every instance, no parentheses for objects without instances) and read
// as formatted values of every instance. A query holds counters; collecting samples every counter
// of the query at once, and rate counters answer from the last two samples. The calls answer the
// counter service's status codes (kSuccess or one of the others below).
class PerformanceCounters {
 public:
  using Query = std::uintptr_t;    // 0: none
  using Counter = std::uintptr_t;  // 0: none

  // One instance as read: its name (empty for objects without instances) and the 8-byte value
  // field, filled as the format asked (a double, a 64-bit or a 32-bit integer in its low bytes).
  struct Item {
    std::wstring name;
    std::uint64_t value = 0;
  };

  static constexpr std::uint32_t kSuccess = 0;
  static constexpr std::uint32_t kNoInstance = 0x800007D1;
  static constexpr std::uint32_t kNoData = 0x800007D5;
  static constexpr std::uint32_t kNoObject = 0xC0000BB8;
  static constexpr std::uint32_t kNoCounter = 0xC0000BB9;
  static constexpr std::uint32_t kInvalidHandle = 0xC0000BBC;
  static constexpr std::uint32_t kInvalidArgument = 0xC0000BBD;
  static constexpr std::uint32_t kBadCounterName = 0xC0000BC0;

  // Value formats (one of long, double, large) and modifiers.
  static constexpr std::uint32_t kFormatLong = 0x100;
  static constexpr std::uint32_t kFormatDouble = 0x200;
  static constexpr std::uint32_t kFormatLarge = 0x400;
  // Percentages may exceed 100 (otherwise they are capped there).
  static constexpr std::uint32_t kFormatNoCap100 = 0x8000;

  virtual ~PerformanceCounters() = default;

  virtual std::uint32_t open_query(Query* query) = 0;
  virtual std::uint32_t add_english_counter(Query query, const std::wstring& path,
                                            Counter* counter) = 0;
  virtual std::uint32_t collect_query_data(Query query) = 0;
  // The values of every instance at the last collection; kSuccess with no items when there is
  // nothing to read.
  virtual std::uint32_t formatted_counter_array(Counter counter, std::uint32_t format,
                                                std::vector<Item>* items) = 0;
  virtual std::uint32_t remove_counter(Counter counter) = 0;
  // Removes the counters the query still holds.
  virtual std::uint32_t close_query(Query query) = 0;
};

// A counter path taken apart; `instance` is empty for objects without instances and "*" for
// every instance.
struct CounterPath {
  std::wstring object;
  std::wstring instance;
  std::wstring counter;
  bool has_instance = false;
};

// "\Object(Instance)\Counter" or "\Object\Counter"; false for anything else (a machine name, an
// empty part, unbalanced parentheses).
bool parse_counter_path(const std::wstring& path, CounterPath* parsed);
// Names compare without regard to ASCII case, as the counter service compares them.
bool counter_names_equal(const std::wstring& a, const std::wstring& b);
// The 8-byte field for `value` in `format`; percentages are capped at 100 unless the format
// says otherwise.
std::uint64_t format_counter_value(double value, std::uint32_t format, bool percentage);
