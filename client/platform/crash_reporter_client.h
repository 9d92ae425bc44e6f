#pragma once

#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

// The settings of a crash-report database.
class CrashReportSettings {
 public:
  virtual ~CrashReportSettings() = default;
  virtual bool set_uploads_enabled(bool enabled) = 0;
  virtual bool uploads_enabled() const = 0;
};

// Where the crash handler keeps its reports.
class CrashReportDatabase {
 public:
  virtual ~CrashReportDatabase() = default;
  // None when the database has no usable settings.
  virtual CrashReportSettings* settings() = 0;
};

// What the handler is started with.
struct CrashHandlerLaunch {
  QString handler;
  QString database;
  QString metrics;
  std::string url;
  std::map<std::string, std::string> annotations;
  std::vector<std::string> arguments;
  bool restartable = false;
  bool asynchronous_start = true;
  std::vector<QString> attachments;
};

// Starts the crash handler, a separate program that watches this one and writes and uploads its
// crash reports.
class CrashReporterClient {
 public:
  virtual ~CrashReporterClient() = default;
  // Opens the report database in the folder, creating it when missing; none when it cannot be
  // used.
  virtual std::unique_ptr<CrashReportDatabase> open_database(const QString& folder) = 0;
  // Whether the start was initiated.
  virtual bool start_handler(const CrashHandlerLaunch& launch) = 0;
  // Whether the handler reported that it is ready within the time.
  virtual bool wait_for_handler_start(int timeout_ms) = 0;
};
