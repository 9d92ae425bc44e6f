#pragma once

#include <QStringList>

#include <string>

#include "client/log/log.h"

class ErrorInterface;

// A problem found at start-up that the program runs on with: one line "Velquor: <text>" on
// standard error whether or not a log exists, and the same text in the log when it does.
void report_startup_problem(LogLevel level, const std::string& text);

// The settings problems of check_storage, each reported as above, then all of them in one error
// dialog for the user. Nothing when the list is empty.
void report_storage_problems(const QStringList& problems);
void show_storage_problems(ErrorInterface& errors, const QStringList& problems);
