/*
 * Offers named performance counters in the style of the Windows counter service, computed from
 * /proc and /sys. The constructor fills a table in which each definition pairs an object and
 * counter name with a function that reads the current figures. A caller opens a query, adds
 * counters by path, collects, and only then fetches formatted values; rates need two collections.
 * Queries and counters live in shared tables behind one mutex, and collecting stores the raw
 * readings that the next collection compares with.
 */
#include "client/platform/linux/proc_performance_counters.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

namespace {
namespace proc_counters {

using Reading = ProcPerformanceCounters::Reading;
using Kind = ProcPerformanceCounters::Kind;

// Widens byte by byte, which is right for the ASCII names used here but would not decode UTF-8.
std::wstring widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// A file that cannot be opened gives no lines, so callers treat it like an empty one.
std::vector<std::string> file_lines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) lines.push_back(std::move(line));
  return lines;
}

// Reads only the leading number. An unreadable file gives no value, which stays distinct from a
// real 0.
std::optional<double> file_number(const std::string& path) {
  std::ifstream file(path);
  double value = 0;
  if (file >> value) return value;
  return std::nullopt;
}

// The jiffies of one "cpu" line of /proc/stat: busy, whole, and the user, privileged and idle
// parts.
struct CpuTimes {
  std::wstring name;
  double user = 0, privileged = 0, idle = 0, whole = 0;
};

// The figures are running totals since boot, so a single call says nothing about the present load;
// collect() takes differences.
std::vector<CpuTimes> cpu_times(const std::string& proc_root) {
  std::vector<CpuTimes> result;
  for (const std::string& line : file_lines(proc_root + "/stat")) {
    if (line.rfind("cpu", 0) != 0) continue;
    std::istringstream fields(line);
    std::string label;
    fields >> label;
    double user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0, steal = 0;
    // A line without the first four figures is dropped. The later ones keep their 0 when absent.
    if (!(fields >> user >> nice >> system >> idle)) continue;
    fields >> iowait >> irq >> softirq >> steal;  // older kernels stop earlier
    CpuTimes times;
    // The plain "cpu" line sums all processors; "cpu3" becomes instance "3".
    times.name = label == "cpu" ? L"_Total" : widen(label.substr(3));
    times.user = user + nice;
    times.privileged = system + irq + softirq;
    times.idle = idle + iowait;
    // Stolen time belongs to the whole but to none of the three parts. It therefore counts as busy
    // in "% Processor Time", while user, privileged and idle together can stay below 100.
    times.whole = times.user + times.privileged + times.idle + steal;
    result.push_back(std::move(times));
  }
  // "_Total" last, as the counter service lists it.
  std::stable_partition(result.begin(), result.end(),
                        [](const CpuTimes& t) { return t.name != L"_Total"; });
  return result;
}

// The current frequency of every processor in MHz, by processor number.
std::vector<std::pair<int, double>> cpu_frequencies(const std::string& proc_root,
                                                    const std::string& sys_root) {
  std::vector<std::pair<int, double>> result;
  std::error_code error;
  const std::filesystem::path cpus(sys_root + "/devices/system/cpu");
  // With the error code given, a missing folder yields an empty loop instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(cpus, error)) {
    const std::string name = entry.path().filename().string();
    // Takes "cpu0" or "cpu12" and passes over neighbours such as "cpufreq". The length test
    // matters, because a bare "cpu" has no digit for stoi() to read.
    if (name.size() < 4 || name.rfind("cpu", 0) != 0 ||
        name.find_first_not_of("0123456789", 3) != std::string::npos) {
      continue;
    }
    if (const auto khz = file_number(entry.path().string() + "/cpufreq/scaling_cur_freq")) {
      // The kernel gives kHz: 2400000 becomes 2400 MHz.
      result.emplace_back(std::stoi(name.substr(3)), *khz / 1000.0);
    }
  }
  // Used only when no processor reported a frequency, so the two sources never mix and no
  // processor appears twice.
  if (result.empty()) {
    // No frequency scaling: the figures /proc/cpuinfo gives per processor.
    int number = -1;
    // Each block names its processor first: "processor : 3" followed by "cpu MHz : 2400.000" gives
    // the pair 3 and 2400. A frequency before any number is ignored.
    for (const std::string& line : file_lines(proc_root + "/cpuinfo")) {
      if (line.rfind("processor", 0) == 0) {
        const auto colon = line.find(':');
        if (colon != std::string::npos) number = std::atoi(line.c_str() + colon + 1);
      } else if (line.rfind("cpu MHz", 0) == 0 && number >= 0) {
        const auto colon = line.find(':');
        if (colon != std::string::npos) result.emplace_back(number, std::atof(line.c_str() + colon + 1));
      }
    }
  }
  // Folders are listed in no particular order; sorting by the number keeps the instances in place
  // from one reading to the next.
  std::sort(result.begin(), result.end());
  return result;
}

std::optional<double> meminfo_kib(const std::vector<std::string>& lines, const std::string& key) {
  for (const std::string& line : lines) {
    // The colon must follow the key directly, so a longer key that merely begins the same does not
    // match. The length test keeps that index within the line.
    if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 &&
        line[key.size()] == ':') {
      // atof() skips the blanks and stops at the unit: "CommitLimit:  2048 kB" gives 2048.
      return std::atof(line.c_str() + key.size() + 1);
    }
  }
  return std::nullopt;
}

// The busy percentage of every graphics card that reports one, by card number.
std::vector<Reading> gpu_engines(const std::string& sys_root) {
  std::vector<std::pair<unsigned, double>> cards;
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(sys_root + "/class/drm"), error)) {
    const std::string name = entry.path().filename().string();
    // Connectors such as "card0-DP-1" fail the digit test, leaving the cards themselves.
    if (name.size() < 5 || name.rfind("card", 0) != 0 ||
        name.find_first_not_of("0123456789", 4) != std::string::npos) {
      continue;
    }
    if (const auto busy = file_number(entry.path().string() + "/device/gpu_busy_percent")) {
      cards.emplace_back(static_cast<unsigned>(std::stoul(name.substr(4))), *busy);
    }
  }
  // Sorted as numbers, so card 10 follows card 2.
  std::sort(cards.begin(), cards.end());
  std::vector<Reading> result;
  for (const auto& [card, busy] : cards) {
    char name[80];
    // The card number stands in the adapter id, where ProcFrameTelemetry searches for it; changing
    // this pattern breaks its graphics load. Card 1 gives
    // "pid_0_luid_0x00000000_0x00000001_phys_0_eng_0_engtype_3D".
    std::snprintf(name, sizeof name, "pid_0_luid_0x00000000_0x%08x_phys_0_eng_0_engtype_3D", card);
    result.push_back({widen(name), busy, 0});
  }
  return result;
}

}  // namespace proc_counters
}  // namespace

ProcPerformanceCounters::ProcPerformanceCounters(std::string proc_root, std::string sys_root) {
  using namespace proc_counters;
  // Builds a reader for one part of the processor times. The root is captured by value because the
  // readers outlive the constructor's arguments.
  const auto processor = [proc_root](double CpuTimes::*part) {
    return [proc_root, part] {
      std::vector<Reading> readings;
      for (const CpuTimes& times : cpu_times(proc_root)) {
        readings.push_back({times.name, times.*part, times.whole});
      }
      return readings;
    };
  };
  // Busy is everything but idle, so it needs a subtraction and cannot use the reader above.
  const auto busy = [proc_root] {
    std::vector<Reading> readings;
    for (const CpuTimes& times : cpu_times(proc_root)) {
      readings.push_back({times.name, times.whole - times.idle, times.whole});
    }
    return readings;
  };
  definitions_.push_back({L"Processor", L"% Processor Time", Kind::rate_percentage, true, busy});
  definitions_.push_back(
      {L"Processor", L"% User Time", Kind::rate_percentage, true, processor(&CpuTimes::user)});
  definitions_.push_back({L"Processor", L"% Privileged Time", Kind::rate_percentage, true,
                          processor(&CpuTimes::privileged)});
  definitions_.push_back(
      {L"Processor", L"% Idle Time", Kind::rate_percentage, true, processor(&CpuTimes::idle)});
  definitions_.push_back(
      {L"Processor Information", L"Processor Frequency", Kind::instant, true,
       [proc_root, sys_root] {
         std::vector<Reading> readings;
         double sum = 0;
         const auto frequencies = cpu_frequencies(proc_root, sys_root);
         for (const auto& [number, mhz] : frequencies) {
           // Instances are named "0,<processor>", so processor 3 is "0,3".
           readings.push_back({L"0," + std::to_wstring(number), mhz, 0});
           sum += mhz;
         }
         // Guards the division; with no frequency known there is no total either. The average is
         // listed under both names by which it may be asked for.
         if (!frequencies.empty()) {
           const double average = sum / static_cast<double>(frequencies.size());
           readings.push_back({L"0,_Total", average, 0});
           readings.push_back({L"_Total", average, 0});
         }
         return readings;
       }});
  const auto memory = [proc_root](std::function<std::optional<double>(
                                      const std::vector<std::string>&)> figure) {
    return [proc_root, figure] {
      std::vector<Reading> readings;
      // A figure that is missing gives no reading at all, not a 0. The name is empty because
      // memory has no instances.
      if (const auto value = figure(file_lines(proc_root + "/meminfo"))) {
        readings.push_back({std::wstring(), *value, 0});
      }
      return readings;
    };
  };
  const auto kib_as = [](const char* key, double divisor) {
    return [key, divisor](const std::vector<std::string>& lines) -> std::optional<double> {
      const auto kib = meminfo_kib(lines, key);
      if (!kib) return std::nullopt;
      // From kB to bytes, then to the unit asked for: 2048 kB with a divisor of 1024 * 1024 gives
      // 2.
      return *kib * 1024.0 / divisor;
    };
  };
  definitions_.push_back({L"Memory", L"Available Bytes", Kind::instant, false,
                          memory(kib_as("MemAvailable", 1))});
  definitions_.push_back({L"Memory", L"Available MBytes", Kind::instant, false,
                          memory(kib_as("MemAvailable", 1024.0 * 1024.0))});
  definitions_.push_back({L"Memory", L"Committed Bytes", Kind::instant, false,
                          memory(kib_as("Committed_AS", 1))});
  definitions_.push_back({L"Memory", L"Commit Limit", Kind::instant, false,
                          memory(kib_as("CommitLimit", 1))});
  definitions_.push_back(
      {L"Memory", L"% Committed Bytes In Use", Kind::instant_percentage, false,
       memory([](const std::vector<std::string>& lines) -> std::optional<double> {
         const auto committed = meminfo_kib(lines, "Committed_AS");
         const auto limit = meminfo_kib(lines, "CommitLimit");
         // A limit of 0 would divide by zero, so it counts as no value.
         if (!committed || !limit || *limit <= 0) return std::nullopt;
         // Both are in kB, so the unit cancels: 3000000 of 12000000 gives 25. The result may pass
         // 100 when more is committed than the limit.
         return *committed * 100.0 / *limit;
       })});
  definitions_.push_back({L"GPU Engine", L"Utilization Percentage", Kind::instant_percentage,
                          true, [sys_root] { return gpu_engines(sys_root); }});
}

// Queries and counters draw their handles from the same count, so a counter's handle never equals
// a query's.
std::uint32_t ProcPerformanceCounters::open_query(Query* query) {
  std::lock_guard lock(mutex_);
  *query = ++next_handle_;
  queries_.insert(*query);
  return kSuccess;
}

// Checks run from the query to the path, object, counter and instance, each with its own status.
// `counter` is written only on success.
std::uint32_t ProcPerformanceCounters::add_english_counter(Query query, const std::wstring& path,
                                                         Counter* counter) {
  std::lock_guard lock(mutex_);
  if (!queries_.count(query)) return kInvalidHandle;
  CounterPath parsed;
  if (!parse_counter_path(path, &parsed)) return kBadCounterName;
  bool object_known = false;
  const Definition* definition = nullptr;
  for (const Definition& candidate : definitions_) {
    if (!counter_names_equal(candidate.object, parsed.object)) continue;
    // Remembered apart from the match, to tell an unknown object from a known one without this
    // counter.
    object_known = true;
    if (counter_names_equal(candidate.counter, parsed.counter)) definition = &candidate;
  }
  if (!object_known) return kNoObject;
  if (!definition) return kNoCounter;
  // An instance is required for "Processor" and refused for "Memory".
  if (definition->has_instances != parsed.has_instance) return kBadCounterName;
  // Objects without instances are not read here, so a missing memory figure shows only later, as
  // an empty list.
  if (definition->has_instances) {
    // An object whose source reports nothing (no card with a busy figure) is not there; a named
    // instance must be there now.
    const auto readings = definition->read();
    if (readings.empty()) return kNoObject;
    if (parsed.instance != L"*" &&
        std::none_of(readings.begin(), readings.end(), [&](const Reading& reading) {
          return counter_names_equal(reading.name, parsed.instance);
        })) {
      return kNoInstance;
    }
  }
  *counter = ++next_handle_;
  Entry& entry = counters_[*counter];
  entry.query = query;
  // Points into the table of definitions, whose elements must not move while a counter exists.
  entry.definition = definition;
  entry.instance = parsed.instance;
  return kSuccess;
}

// Takes one sample for one counter; the caller must hold the mutex. Values are rebuilt from
// nothing, so an instance that has disappeared does not linger.
void ProcPerformanceCounters::collect(Entry& entry) {
  const Definition& definition = *entry.definition;
  std::map<std::wstring, Reading> current;
  entry.values.clear();
  for (Reading& reading : definition.read()) {
    // An empty instance means an object without instances, and "*" takes them all.
    if (!entry.instance.empty() && entry.instance != L"*" &&
        !counter_names_equal(entry.instance, reading.name)) {
      continue;
    }
    double value = reading.part;
    if (definition.kind == Kind::rate_percentage) {
      // The first sample of a rate has nothing to compare with: 0, as the service reports it.
      value = 0;
      const auto before = entry.previous.find(reading.name);
      // An instance that was absent last time starts at 0 like a first sample.
      if (before != entry.previous.end()) {
        const double whole = reading.whole - before->second.whole;
        const double part = reading.part - before->second.part;
        // If part grows from 300 to 350 and whole from 1000 to 1200, the value is 50 * 100 / 200 =
        // 25. Two samples within the same tick leave whole unchanged, and a total may run
        // backwards; both give 0.
        if (whole > 0 && part >= 0) value = std::clamp(part * 100.0 / whole, 0.0, 100.0);
      }
    }
    entry.values.emplace_back(reading.name, value);
    // The name is copied as the key before the assignment moves the reading away. This must stay
    // after the values are stored, which need the name too.
    current[reading.name] = std::move(reading);
  }
  // Replaced only after the loop, as the loop compares with the old readings.
  entry.previous = std::move(current);
  entry.collected = true;
}

std::uint32_t ProcPerformanceCounters::collect_query_data(Query query) {
  std::lock_guard lock(mutex_);
  if (!queries_.count(query)) return kInvalidHandle;
  // The table holds the counters of all queries, so others are passed over and keep their own time
  // base.
  for (auto& [handle, entry] : counters_) {
    if (entry.query == query) collect(entry);
  }
  return kSuccess;
}

std::uint32_t ProcPerformanceCounters::formatted_counter_array(Counter counter,
                                                             std::uint32_t format,
                                                             std::vector<Item>* items) {
  std::lock_guard lock(mutex_);
  const auto found = counters_.find(counter);
  if (found == counters_.end()) return kInvalidHandle;
  // Before the first collection there is nothing to report, which differs from a collection that
  // found no instances.
  if (!found->second.collected) return kNoData;
  // Both percentage kinds count here; the formatter is told so that it can treat them apart from
  // plain figures.
  const bool percentage = found->second.definition->kind != Kind::instant;
  items->clear();
  for (const auto& [name, value] : found->second.values) {
    items->push_back({name, format_counter_value(value, format, percentage)});
  }
  return kSuccess;
}

// Only the counter goes; its query stays open and can take new ones.
std::uint32_t ProcPerformanceCounters::remove_counter(Counter counter) {
  std::lock_guard lock(mutex_);
  return counters_.erase(counter) ? kSuccess : kInvalidHandle;
}

std::uint32_t ProcPerformanceCounters::close_query(Query query) {
  std::lock_guard lock(mutex_);
  if (!queries_.erase(query)) return kInvalidHandle;
  // Counters do not outlive their query, and their handles become invalid with it.
  std::erase_if(counters_, [query](const auto& entry) { return entry.second.query == query; });
  return kSuccess;
}
