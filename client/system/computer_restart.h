#pragma once

#include <QString>

#include <functional>
#include <string>

#include "client/platform/system_restart.h"

class QObject;

// The "Could not restart computer" text of a restart that did not start, with why.
QString restart_failure_text(RestartOutcome outcome, const std::string& detail);

// Restarts the computer for the user, on the GUI thread without waiting there: while the system
// may ask for a password the window has a notice that says so, and where the restart does not
// start the "Failed" dialog says why; `finished`, where given, then hears whether it started.
// Nothing is shown or heard once `context` is gone.
void restart_computer_for_user(
    SystemRestart& restart, QObject* context,
    const std::function<void(const QString& title, const QString& text)>& show_error,
    const std::function<void(const QString& name, const QString& title, const QString& text)>&
        notice,
    std::function<void(bool started)> finished = {});
