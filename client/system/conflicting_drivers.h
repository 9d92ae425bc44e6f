#pragma once

class DriverInventory;

// Drivers of other products that conflict with the program's traffic handling: a packet-capture
// driver (WinDivert) and a security product's network filter (Dr.Web's). Found once per process
// unless forced; the answers stay in two process-wide flags.
struct ConflictingDrivers {
  bool windivert_present = false;
  bool drweb_lwf_present = false;
};

// Runs the probes unless they ran already and `force` is false. GUI thread.
void detect_conflicting_drivers(DriverInventory& inventory, bool force);
// The flags of the last detection (both false before the first).
ConflictingDrivers conflicting_drivers();
