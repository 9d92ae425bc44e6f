#pragma once

#include <atomic>

#include "client/platform/divert_driver_probes.h"

// The drivers a test says are there. Starting the flow-filter service makes it run when the
// test said it is installed.
class SimDivertDriverProbes : public DivertDriverProbes {
 public:
  bool packet_filter_device_opens() override { return packet_filter_device; }
  void start_flow_filter_service() override {
    ++service_starts;
    if (flow_filter_installed) flow_filter_running = true;
  }
  bool flow_filter_service_running() override { return flow_filter_running; }

  std::atomic<bool> packet_filter_device{false};
  std::atomic<bool> flow_filter_installed{false};
  std::atomic<bool> flow_filter_running{false};
  std::atomic<int> service_starts{0};
};
