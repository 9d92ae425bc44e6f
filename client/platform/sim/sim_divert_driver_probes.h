#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "client/platform/divert_driver_probes.h"

// The drivers a test says are there, and what it says is missing where they are not. Starting the
// flow-filter service makes it run when the test said it is installed.
class SimDivertDriverProbes : public DivertDriverProbes {
 public:
  bool packet_filter_device_opens() override { return packet_filter_device; }
  void start_flow_filter_service() override {
    ++service_starts;
    if (flow_filter_installed) flow_filter_running = true;
  }
  bool flow_filter_service_running() override { return flow_filter_running; }
  HelperAbsence flow_filter_absence() override {
    return flow_filter_running ? HelperAbsence::none : flow_filter_missing.load();
  }
  std::string packet_filter_unavailable_reason() override {
    if (packet_filter_device) return {};
    std::lock_guard lock(mutex_);
    return packet_filter_missing;
  }
  void set_packet_filter_missing(std::string reason) {
    std::lock_guard lock(mutex_);
    packet_filter_missing = std::move(reason);
  }

  std::atomic<bool> packet_filter_device{false};
  std::atomic<bool> flow_filter_installed{false};
  std::atomic<bool> flow_filter_running{false};
  std::atomic<int> service_starts{0};
  std::atomic<HelperAbsence> flow_filter_missing{HelperAbsence::unknown};

 private:
  std::mutex mutex_;
  std::string packet_filter_missing;
};
