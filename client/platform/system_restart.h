#pragma once

#include <QString>

#include <functional>
#include <string>

class QObject;

// What became of a request to restart the computer.
enum class RestartOutcome {
  // The system is restarting.
  started,
  // This system has no way for the program to restart it.
  not_available,
  no_system_bus,
  // The system's login manager (logind), which restarts the computer, is not running.
  login_manager_not_running,
  // The system did not authorise it (the user's password was refused or the question called
  // off).
  refused,
  // The system wants an administrator's password and has no agent to ask for it.
  no_agent,
  // No answer within the request's time.
  timed_out,
  // Anything else; the system's own words come with it.
  failed,
};

// Restarts of the computer that driver installations need.
class SystemRestart {
 public:
  using RestartDone = std::function<void(RestartOutcome outcome, const std::string& detail)>;

  virtual ~SystemRestart() = default;

  // Whether the system waits for a restart to finish an installation.
  virtual bool reboot_pending() = 0;
  // Starts the helper program (absolute path) that marks a pending restart, with raised rights.
  // False when it did not start.
  virtual bool start_reboot_marker(const QString& program) = 0;
  // Asks the system to restart the computer at once, and returns without waiting: the system may
  // ask the user for a password first. `done` is called once, on `context`'s thread, with the
  // outcome (and the system's words where it failed); never once `context` is gone.
  virtual void restart_computer(QObject* context, RestartDone done) = 0;
};
