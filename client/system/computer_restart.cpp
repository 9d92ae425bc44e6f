/*
 * Carries a restart request from the user to SystemRestart and its outcome back to the user.
 * restart_computer_for_user gives the notice first and then passes on a callback; when that runs,
 * a failure is worded by restart_failure_text for the dialog, and `finished` hears a plain yes or
 * no after that.
 */
#include "client/system/computer_restart.h"

#include <QCoreApplication>

#include "client/log/log.h"

// Puts the reason for the outcome under a fixed heading, with a blank line between. Only `failed`
// uses `detail`: untranslated, "Busy" ends up as "The system answered: Busy".
QString restart_failure_text(RestartOutcome outcome, const std::string& detail) {
  QString why;
  // There is no default case: an outcome without its own case would show the heading with nothing
  // under it.
  switch (outcome) {
    // Returns before the heading is added, so a started restart gives an empty text.
    case RestartOutcome::started:
      return {};
    case RestartOutcome::not_available:
      why = QCoreApplication::translate("ComputerRestart",
                                        "This system offers no way to restart it from here.");
      break;
    case RestartOutcome::no_system_bus:
      why = QCoreApplication::translate(
          "ComputerRestart",
          "There is no system message bus here to reach the login manager (systemd-logind), "
          "which restarts the computer.");
      break;
    case RestartOutcome::login_manager_not_running:
      why = QCoreApplication::translate(
          "ComputerRestart",
          "The login manager (systemd-logind), which restarts the computer, is not running.");
      break;
    case RestartOutcome::refused:
      why = QCoreApplication::translate("ComputerRestart",
                                        "The system did not authorise the restart.");
      break;
    case RestartOutcome::no_agent:
      why = QCoreApplication::translate(
          "ComputerRestart",
          "The system wants an administrator's password for the restart, and no authentication "
          "agent runs to ask for it: restart the computer from the desktop's menu.");
      break;
    case RestartOutcome::timed_out:
      why = QCoreApplication::translate(
          "ComputerRestart", "The system did not answer in time; the computer was not restarted.");
      break;
    case RestartOutcome::failed:
      why = QCoreApplication::translate("ComputerRestart", "The system answered: %1")
                .arg(QString::fromStdString(detail));
      break;
  }
  return QCoreApplication::translate("ComputerRestart", "Could not restart computer") +
         QStringLiteral("\n\n") + why;
}

void restart_computer_for_user(
    SystemRestart& restart, QObject* context,
    const std::function<void(const QString& title, const QString& text)>& show_error,
    const std::function<void(const QString& name, const QString& title, const QString& text)>&
        notice,
    std::function<void(bool started)> finished) {
  if (log_exists()) log_info("Restarting the computer");
  // The handlers may be empty, and calling an empty std::function throws, so each is tested before
  // its call.
  if (notice) {
    notice(QStringLiteral("computer-restarting"),
           QCoreApplication::translate("ComputerRestart", "Restarting the computer"),
           QCoreApplication::translate(
               "ComputerRestart", "The system may ask for an administrator's password first."));
  }
  // The callback keeps its own copy of `show_error` and takes over `finished`, because the answer
  // may come after this function has returned and its reference parameters are gone.
  restart.restart_computer(context, [show_error, finished = std::move(finished)](
                                        RestartOutcome outcome, const std::string& detail) {
    // The dialog's own line in the log says why.
    if (outcome != RestartOutcome::started && show_error) {
      show_error(QCoreApplication::translate("ComputerRestart", "Failed"),
                 restart_failure_text(outcome, detail));
    }
    if (finished) finished(outcome == RestartOutcome::started);
  });
}
