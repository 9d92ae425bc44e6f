#pragma once

#include <sys/types.h>

#include "client/platform/crash_reporter_client.h"

// Starts the handler program as a child process. It gets its settings as arguments and the
// annotations as "key=value" lines on its standard input (ended by an empty line), so they do
// not show in the process list; it answers "ready" on its standard output. The handler ends
// when its standard input closes, that is when this program ends.
class ProcessCrashReporterClient : public CrashReporterClient {
 public:
  ProcessCrashReporterClient() = default;
  ~ProcessCrashReporterClient() override;

  std::unique_ptr<CrashReportDatabase> open_database(const QString& folder) override;
  bool start_handler(const CrashHandlerLaunch& launch) override;
  bool wait_for_handler_start(int timeout_ms) override;

  pid_t handler_pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int to_handler_ = -1;
  int from_handler_ = -1;
  bool ready_ = false;
};

// The database folder with its settings kept in a small file inside it.
class FolderCrashReportDatabase : public CrashReportDatabase {
 public:
  explicit FolderCrashReportDatabase(const QString& folder);
  CrashReportSettings* settings() override;

 private:
  class Settings : public CrashReportSettings {
   public:
    explicit Settings(QString path) : path_(std::move(path)) {}
    bool set_uploads_enabled(bool enabled) override;
    bool uploads_enabled() const override;

   private:
    QString path_;
  };
  Settings settings_;
};
