#pragma once

#include <functional>
#include <map>
#include <set>
#include <mutex>
#include <string>
#include <vector>

#include "client/platform/performance_counters.h"

// The counters that have a meaning on this system, read from /proc and /sys:
//   \Processor(*)\% Processor Time, % User Time, % Privileged Time, % Idle Time
//       /proc/stat, instances "0".."N-1" and "_Total"; rates between two collections
//   \Processor Information(*)\Processor Frequency
//       MHz from cpufreq (or /proc/cpuinfo), instances "0,N", "0,_Total" and "_Total"
//   \Memory\Available Bytes, Available MBytes, Committed Bytes, Commit Limit,
//       % Committed Bytes In Use                                  /proc/meminfo
//   \GPU Engine(*)\Utilization Percentage
//       the busy percentage of each graphics card that reports one
//       (/sys/class/drm/cardN/device/gpu_busy_percent), named
//       "pid_0_luid_0x00000000_0x<N as 8 hex digits>_phys_0_eng_0_engtype_3D"; without such a
//       card the object does not exist.
// Other objects answer kNoObject. The roots are the test's to move.
class ProcPerformanceCounters : public PerformanceCounters {
 public:
  explicit ProcPerformanceCounters(std::string proc_root = "/proc", std::string sys_root = "/sys");

  std::uint32_t open_query(Query* query) override;
  std::uint32_t add_english_counter(Query query, const std::wstring& path,
                                    Counter* counter) override;
  std::uint32_t collect_query_data(Query query) override;
  std::uint32_t formatted_counter_array(Counter counter, std::uint32_t format,
                                        std::vector<Item>* items) override;
  std::uint32_t remove_counter(Counter counter) override;
  std::uint32_t close_query(Query query) override;

  // One instance's sample: an instant value in `part`, or, for rates, the cumulative part and
  // whole whose changes between two samples give the percentage.
  struct Reading {
    std::wstring name;
    double part = 0;
    double whole = 0;
  };
  enum class Kind { instant, instant_percentage, rate_percentage };
  struct Definition {
    std::wstring object;
    std::wstring counter;
    Kind kind = Kind::instant;
    bool has_instances = false;
    std::function<std::vector<Reading>()> read;
  };

 private:
  struct Entry {
    Query query = 0;
    const Definition* definition = nullptr;
    std::wstring instance;
    std::map<std::wstring, Reading> previous;
    std::vector<std::pair<std::wstring, double>> values;
    bool collected = false;
  };

  void collect(Entry& entry);

  std::vector<Definition> definitions_;
  std::mutex mutex_;
  std::set<Query> queries_;
  std::map<Counter, Entry> counters_;
  std::uintptr_t next_handle_ = 0;
};
