#pragma once

#include <QString>

// Restarts of the computer that driver installations need.
class SystemRestart {
 public:
  virtual ~SystemRestart() = default;

  // Whether the system waits for a restart to finish an installation.
  virtual bool reboot_pending() = 0;
  // Starts the helper program (absolute path) that marks a pending restart, with raised rights.
  // False when it did not start.
  virtual bool start_reboot_marker(const QString& program) = 0;
  // Restarts the computer at once. False when the restart was not started.
  virtual bool restart_computer() = 0;
};
