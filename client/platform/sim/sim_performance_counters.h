/*
 * Simulates a performance-counter query interface from a table of sources held in memory. Counters
 * are added to an open query by path and resolved against the table at that moment; a collect
 * copies the current values into each counter's sample, and the array read formats that sample
 * without going back to the table. A value set after a collect therefore shows only after the next
 * one. One mutex guards the state, and each interface call is logged before its answer is decided,
 * so refused calls are in the log too.
 */
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/platform/performance_counters.h"

// Performance counters that the test defines: objects with their counters and the instances'
// values, read at each collection. Refused calls are the test's to set; every call is recorded.
class SimPerformanceCounters : public PerformanceCounters {
 public:
  using Instances = std::vector<std::pair<std::wstring, double>>;

  // Defines (or changes) "\object(...)\counter"; an object without instances has one value and
  // an empty `instances` name.
  void set_counter(const std::wstring& object, const std::wstring& counter, Instances instances,
                   bool percentage = false) {
    std::lock_guard lock(mutex_);
    // Leaves has_instances at its default of true, so the counter must be added by a path that
    // names an instance. Counters already added refer to this entry by key and take the new values
    // at their next collect.
    sources_[key(object, counter)] = {std::move(instances), percentage};
  }
  void set_single_counter(const std::wstring& object, const std::wstring& counter, double value) {
    std::lock_guard lock(mutex_);
    // One value under an empty name with has_instances false: add_english_counter then takes this
    // counter only by a path without an instance.
    sources_[key(object, counter)] = {{{std::wstring(), value}}, false, false};
  }

  // Answers of the calls (kSuccess where none is set); `add_answers` by exact path.
  void set_open_answer(std::uint32_t status) { locked([&] { open_answer_ = status; }); }
  void set_add_answer(const std::wstring& path, std::uint32_t status) {
    locked([&] { add_answers_[path] = status; });
  }
  void set_collect_answer(std::uint32_t status) { locked([&] { collect_answer_ = status; }); }
  void set_array_answer(std::uint32_t status) { locked([&] { array_answer_ = status; }); }

  // "open", "add <path>", "collect", "array", "remove", "close", in order.
  std::vector<std::wstring> calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  std::size_t open_queries() const {
    std::lock_guard lock(mutex_);
    return queries_.size();
  }
  std::size_t counters_in_queries() const {
    std::lock_guard lock(mutex_);
    return counters_.size();
  }

  std::uint32_t open_query(Query* query) override {
    std::lock_guard lock(mutex_);
    calls_.push_back(L"open");
    // A refused open leaves *query untouched and registers nothing.
    if (open_answer_ != kSuccess) return open_answer_;
    *query = ++next_handle_;
    queries_.insert(*query);
    return kSuccess;
  }

  std::uint32_t add_english_counter(Query query, const std::wstring& path,
                                    Counter* counter) override {
    std::lock_guard lock(mutex_);
    calls_.push_back(L"add " + path);
    if (!queries_.count(query)) return kInvalidHandle;
    // Matched on the exact path text before it is parsed, so a test can refuse even a path that
    // would not parse. A stored kSuccess does not force success: the checks below still run.
    if (const auto answer = add_answers_.find(path); answer != add_answers_.end()) {
      if (answer->second != kSuccess) return answer->second;
    }
    CounterPath parsed;
    if (!parse_counter_path(path, &parsed)) return kBadCounterName;
    const auto source = find(parsed);
    if (source == sources_.end()) return kNoCounter;
    // The path has to name an instance exactly when the source has instances; a mismatch in either
    // direction counts as a bad name, not as a missing counter.
    if (source->second.has_instances != parsed.has_instance) return kBadCounterName;
    *counter = ++next_handle_;
    // Keeps the source's own key rather than the spelling in the path, so that a collect can use
    // the exact map lookup. `collected` stays false until the first collect.
    counters_[*counter] = {query, source->first, parsed.instance, {}};
    return kSuccess;
  }

  std::uint32_t collect_query_data(Query query) override {
    std::lock_guard lock(mutex_);
    calls_.push_back(L"collect");
    if (!queries_.count(query)) return kInvalidHandle;
    if (collect_answer_ != kSuccess) return collect_answer_;
    for (auto& [handle, entry] : counters_) {
      if (entry.query != query) continue;
      // Emptied first, so repeated collects replace the sample instead of adding to it.
      entry.sample.clear();
      const auto source = sources_.find(entry.source);
      if (source == sources_.end()) continue;
      for (const auto& [name, value] : source->second.instances) {
        // With instances {a, 1} and {b, 2}, "*" samples both pairs and "b" only the second. The
        // empty instance is the case of a single counter, whose one value is taken.
        if (entry.instance.empty() || entry.instance == L"*" ||
            counter_names_equal(entry.instance, name)) {
          entry.sample.push_back({name, value});
        }
      }
      entry.percentage = source->second.percentage;
      // Set even when no instance matched: the array read then succeeds with an empty list instead
      // of answering kNoData.
      entry.collected = true;
    }
    return kSuccess;
  }

  std::uint32_t formatted_counter_array(Counter counter, std::uint32_t format,
                                        std::vector<Item>* items) override {
    std::lock_guard lock(mutex_);
    calls_.push_back(L"array");
    const auto found = counters_.find(counter);
    if (found == counters_.end()) return kInvalidHandle;
    if (array_answer_ != kSuccess) return array_answer_;
    // Until the query's first successful collect there is no sample, and *items is left as it was.
    if (!found->second.collected) return kNoData;
    items->clear();
    for (const auto& [name, value] : found->second.sample) {
      // Uses the percentage flag as it was at the collect, so the value and its kind belong
      // together even if the test has redefined the counter since.
      items->push_back({name, format_counter_value(value, format, found->second.percentage)});
    }
    return kSuccess;
  }

  std::uint32_t remove_counter(Counter counter) override {
    std::lock_guard lock(mutex_);
    calls_.push_back(L"remove");
    return counters_.erase(counter) ? kSuccess : kInvalidHandle;
  }

  std::uint32_t close_query(Query query) override {
    std::lock_guard lock(mutex_);
    calls_.push_back(L"close");
    if (!queries_.erase(query)) return kInvalidHandle;
    // A query takes its counters with it, so a later remove_counter on one of them answers
    // kInvalidHandle.
    std::erase_if(counters_, [query](const auto& entry) { return entry.second.query == query; });
    return kSuccess;
  }

 private:
  struct Source {
    Instances instances;
    bool percentage = false;
    bool has_instances = true;
  };
  // One added counter: the query that owns it, the key of its source and the snapshot from the
  // last collect.
  struct Entry {
    Query query = 0;
    std::wstring source;
    std::wstring instance;
    Instances sample;
    bool percentage = false;
    bool collected = false;
  };

  static std::wstring key(const std::wstring& object, const std::wstring& counter) {
    return object + L"\\" + counter;
  }
  std::map<std::wstring, Source>::iterator find(const CounterPath& path) {
    // A linear search, because counter_names_equal decides what matches and not the map's exact
    // ordering. If several keys compare equal, the first in map order wins.
    for (auto it = sources_.begin(); it != sources_.end(); ++it) {
      if (counter_names_equal(it->first, key(path.object, path.counter))) return it;
    }
    return sources_.end();
  }
  // Runs `change` under the lock. It must not call a member that locks, since std::mutex cannot be
  // taken twice by one thread.
  template <typename Change>
  void locked(Change change) {
    std::lock_guard lock(mutex_);
    change();
  }

  mutable std::mutex mutex_;
  std::map<std::wstring, Source> sources_;
  std::set<Query> queries_;
  std::map<Counter, Entry> counters_;
  // Shared by queries and counters and raised before use, so the first handle is 1 and a query and
  // a counter do not get the same number.
  std::uintptr_t next_handle_ = 0;
  std::uint32_t open_answer_ = kSuccess;
  std::map<std::wstring, std::uint32_t> add_answers_;
  std::uint32_t collect_answer_ = kSuccess;
  std::uint32_t array_answer_ = kSuccess;
  std::vector<std::wstring> calls_;
};
