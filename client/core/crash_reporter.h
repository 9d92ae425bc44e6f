#pragma once

#include <QDir>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "client/core/libvelquor_version.h"
#include "client/platform/crash_reporter_client.h"

class DiskStorage;

// The crash handler program's file name.
inline constexpr char crash_handler_file_name[] = "handler.exe";

// The handler beside the running program's executable. It is never taken from the working
// directory, where anyone who can drop a file would choose what this program starts.
QString crash_handler_path();

// What set-up uses; the defaults are the program's own, tests replace them.
struct CrashReporterSetup {
  QString handler_path = crash_handler_path();
  std::string library_version = libvelquor_file_version();
  std::function<std::unique_ptr<CrashReporterClient>()> make_client = make_crash_reporter_client;
  std::function<std::unique_ptr<CrashReportDatabase>(const QString&)> open_database =
      open_crash_report_database;
  int wait_ms = 2500;
};

// The annotations sent with every report: program and library versions, three fixed entries and,
// when the store holds one, the user's e-mail address.
std::map<std::string, std::string> crash_annotations(DiskStorage* storage,
                                                     const std::string& library_version);

// Starts the crash handler and waits for it to be ready. `storage` may be null. Returns false
// when crash reporting could not be set up; the program then runs without it.
bool start_crash_handler(const QDir& data_folder, DiskStorage* storage);
bool start_crash_handler(const QDir& data_folder, DiskStorage* storage,
                         const CrashReporterSetup& setup);

// Logs why set-up failed: "Could not set up crash handler: Missing <path>" when the handler is
// not there, else "Could not set up crash handler". Throws std::filesystem::filesystem_error
// ("exists") when the file cannot even be checked.
void log_crash_handler_setup_failure(const QString& handler_path = crash_handler_path());

// Ends crash reporting (the handler with it); also run at exit.
void release_crash_reporter();
