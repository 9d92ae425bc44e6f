#pragma once

// What the program asks of the two packet-redirection drivers before it chooses one.
class DivertDriverProbes {
 public:
  virtual ~DivertDriverProbes() = default;

  // Whether the packet-filter driver's device can be opened.
  virtual bool packet_filter_device_opens() = 0;
  // Starts the flow-filter driver's service when it is installed and not running, and gives it
  // a moment to come up.
  virtual void start_flow_filter_service() = 0;
  // Whether the flow-filter driver's service runs.
  virtual bool flow_filter_service_running() = 0;
};
