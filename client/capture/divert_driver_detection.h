#pragma once

#include <functional>

#include "client/capture/divert_driver.h"

class DivertDriverProbes;

// Finds, once per process, which redirection drivers can be used: the packet filter when its
// device opens and no restart is pending, the flow filter when its service runs (started first
// when installed). Logs "Packet capture available? yes|no" and "Process routing available?
// yes|no" (the packet-filter and the flow-filter method, as the settings name them). Later
// calls do nothing: a driver installed later is seen after the program restarts.
void detect_divert_drivers(DivertDriverProbes& probes, const std::function<bool()>& reboot_pending);

// The detected availability; false for every driver before the detection ran and for values
// that name no driver. Any thread.
bool is_divert_driver_available(DivertDriver driver);

// Tests only: the next detection runs again.
void forget_divert_driver_detection_for_testing();
