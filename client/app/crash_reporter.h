#pragma once

#include <QDir>
#include <QString>

#include <map>
#include <memory>
#include <string>

#include "client/platform/crash_reporter_client.h"

class DiskStorage;

// The crash handler program's file name.
inline constexpr char crash_handler_file_name[] = "handler.exe";

// No crash handler is built for this system: crash reporting is not available here.
inline constexpr bool crash_handler_shipped = false;

// The handler beside the running program's executable. It is never taken from the working
// directory, where anyone who can drop a file would choose what this program starts.
QString crash_handler_path();

// What set-up uses besides the platform's crash reporter.
struct CrashReporterSetup {
  QString handler_path = crash_handler_path();
  // The routing library's file version, sent with every report.
  std::string library_version;
  int wait_ms = 2500;
};

// The annotations sent with every report: program and library versions, three fixed entries and,
// when the store holds one, the user's e-mail address.
std::map<std::string, std::string> crash_annotations(DiskStorage* storage,
                                                     const std::string& library_version);

// Starts the crash handler through `client` and waits for it to be ready; the handler runs as
// long as the client lives. `storage` may be null. Returns false when crash reporting could not
// be set up; the program then runs without it.
bool start_crash_handler(const QDir& data_folder, DiskStorage* storage, CrashReporterClient& client,
                         const CrashReporterSetup& setup);

// Logs why set-up failed, in one line: at Error "Could not set up crash handler: Missing <path>"
// when a handler is built for this system (`shipped`) and is not there, or "Could not set up
// crash handler" when one is there; at Info that crash reporting is not available on this system
// when none is built for it and none is there. Throws std::filesystem::filesystem_error
// ("exists") when the file cannot even be checked.
void log_crash_handler_setup_failure(const QString& handler_path = crash_handler_path(),
                                     bool shipped = crash_handler_shipped);
