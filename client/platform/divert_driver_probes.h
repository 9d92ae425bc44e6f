#pragma once

#include <string>

#include "client/platform/helper_absence.h"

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

  // Why each driver cannot be used here, for the user; where the system does not say, unknown
  // and empty.
  virtual HelperAbsence flow_filter_absence() { return HelperAbsence::unknown; }
  virtual std::string packet_filter_unavailable_reason() { return {}; }
};
