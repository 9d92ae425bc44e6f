/*
 * Reads Windows performance counters through one shared query, opened by the first add_counter and
 * closed when the last recorded counter is removed or the object is destroyed. Callers hold a
 * counter handle from add_counter and pass it to get_formatted_values and remove_counter. Failures
 * are thrown inside each method, caught there and logged, so callers see 0 or an empty list.
 */
#include "client/tweaks/perf_counter_query.h"

#include <QString>

#include <cstdio>
#include <stdexcept>

#include "client/log/log.h"

namespace {

// "<call> failed with 0x<status in hexadecimal>".
std::runtime_error counter_call_failed(const char* call, std::uint32_t status) {
  char text[96];
  // snprintf cuts a text that is too long instead of overrunning the buffer.
  std::snprintf(text, sizeof text, "%s failed with 0x%x", call, static_cast<unsigned>(status));
  return std::runtime_error(text);
}

}  // namespace

PerfCounterQuery::PerfCounterQuery(std::shared_ptr<PerformanceCounters> system)
    : system_(std::move(system)) {}

PerfCounterQuery::~PerfCounterQuery() {
  if (!system_ || !query_) return;
  for (const auto& [path, counter] : counters_) system_->remove_counter(counter);
  // Also a query whose first counter could not be added: it was opened all the same.
  system_->close_query(query_);
}

PerfCounterQuery::Counter PerfCounterQuery::add_counter(const std::string& path) {
  try {
    if (!system_) throw std::runtime_error("no performance counters");
    if (!query_) {
      PerformanceCounters::Query query = 0;
      if (const auto status = system_->open_query(&query); status != PerformanceCounters::kSuccess) {
        // Written as a signed decimal, unlike the other failures: status 0xC0000000 appears as
        // -1073741824.
        throw std::runtime_error("PdhOpenQuery failed with " +
                                 std::to_string(static_cast<std::int32_t>(status)));
      }
      query_ = query;
    }
    // A path added twice gives the same handle, and uses are not counted: one remove_counter ends
    // it for both callers.
    if (const auto found = counters_.find(path); found != counters_.end()) return found->second;
    Counter counter = 0;
    if (const auto status = system_->add_english_counter(
            query_, QString::fromStdString(path).toStdWString(), &counter);
        status != PerformanceCounters::kSuccess) {
      throw counter_call_failed("PdhAddCounter", status);
    }
    // One first sample, so that rates have something to compare with at the first read. A
    // counter whose first sample fails stays in the query but is not recorded.
    if (const auto status = system_->collect_query_data(query_);
        status != PerformanceCounters::kSuccess) {
      throw counter_call_failed("PdhCollectQueryData", status);
    }
    // Recorded last, so a path that failed is not found above and the next call tries to add it
    // again.
    counters_.emplace(path, counter);
    return counter;
  } catch (const std::exception& e) {
    log_error("Can't open Windows Performance counter " + path + " with error: " + e.what());
    return 0;
  }
}

std::vector<CounterValue> PerfCounterQuery::get_formatted_values(Counter counter,
                                                                 std::uint32_t format) {
  if (!counter) return {};
  try {
    // Collects for the query as a whole, so reading one counter also takes a new sample for the
    // others in it; a rate covers the time since the latest collection, whichever counter caused
    // it.
    if (const auto status = system_->collect_query_data(query_);
        status != PerformanceCounters::kSuccess) {
      throw counter_call_failed("PdhCollectQueryData", status);
    }
    std::vector<PerformanceCounters::Item> items;
    const auto status = system_->formatted_counter_array(counter, format, &items);
    // Nothing to read counts as a failure too, as the service's size query reports it.
    if (status != PerformanceCounters::kSuccess || items.empty()) {
      throw counter_call_failed("PdhGetFormattedCounterArray", status);
    }
    std::vector<CounterValue> values;
    values.reserve(items.size());
    for (const auto& item : items) {
      // One value per instance the counter matches, with its name converted to UTF-8.
      values.push_back({QString::fromStdWString(item.name).toStdString(), item.value});
    }
    return values;
  } catch (const std::exception& e) {
    log_error(std::string("Can't get Windows Performance counter values with error: ") + e.what());
    return {};
  }
}

bool PerfCounterQuery::remove_counter(Counter counter) {
  if (!query_ || !counter) return false;
  // The map is keyed by path, so a handle has to be searched for. The loop returns right after the
  // erase, which invalidates the iterator.
  for (auto it = counters_.begin(); it != counters_.end(); ++it) {
    if (it->second != counter) continue;
    system_->remove_counter(counter);
    counters_.erase(it);
    if (counters_.empty()) {
      system_->close_query(query_);
      // Zero marks the query as closed: the next add_counter opens a new one and the destructor
      // does not close it twice.
      query_ = 0;
    }
    return true;
  }
  return false;
}
