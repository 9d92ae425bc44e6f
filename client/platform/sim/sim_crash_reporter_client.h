/*
 * The client and the databases it opens share one script, which holds both the answers to give and
 * the values they were called with. A holder of the script can therefore still read what was
 * recorded after the client or a database is gone.
 */
#pragma once

#include <memory>
#include <optional>

#include "client/platform/crash_reporter_client.h"

// In-process stand-in of the crash reporter: records the launch and answers as told.
struct SimCrashReporterScript {
  // With no script given, there is no handler to start.
  static std::shared_ptr<SimCrashReporterScript> without_handler() {
    auto script = std::make_shared<SimCrashReporterScript>();
    // Only the start fails; the other answers keep their defaults, so the database still opens.
    script->start_ok = false;
    return script;
  }

  bool start_ok = true;
  bool ready = true;
  bool database_has_settings = true;
  bool database_opens = true;
  // The latest launch asked for, kept even when `start_ok` makes the start fail.
  std::optional<CrashHandlerLaunch> launch;
  std::optional<int> waited_ms;
  // Empty until a database sets it, which tells "not set" from "set to false"; uploads_enabled()
  // reads both as false.
  std::optional<bool> uploads_enabled;
};

class SimCrashReportDatabase;

class SimCrashReporterClient : public CrashReporterClient {
 public:
  explicit SimCrashReporterClient(
      std::shared_ptr<SimCrashReporterScript> script = SimCrashReporterScript::without_handler())
      : script_(std::move(script)) {}
  std::unique_ptr<CrashReportDatabase> open_database(const QString& folder) override;
  bool start_handler(const CrashHandlerLaunch& launch) override {
    script_->launch = launch;
    return script_->start_ok;
  }
  bool wait_for_handler_start(int timeout_ms) override {
    script_->waited_ms = timeout_ms;
    return script_->ready;
  }

  SimCrashReporterScript& script() { return *script_; }

 private:
  std::shared_ptr<SimCrashReporterScript> script_;
};

class SimCrashReportDatabase : public CrashReportDatabase, private CrashReportSettings {
 public:
  explicit SimCrashReportDatabase(std::shared_ptr<SimCrashReporterScript> script)
      : script_(std::move(script)) {}
  CrashReportSettings* settings() override {
    // The database is its own settings object, so the pointer lasts only as long as the database.
    return script_->database_has_settings ? this : nullptr;
  }

 private:
  bool set_uploads_enabled(bool enabled) override {
    script_->uploads_enabled = enabled;
    return true;
  }
  bool uploads_enabled() const override { return script_->uploads_enabled.value_or(false); }

  std::shared_ptr<SimCrashReporterScript> script_;
};

inline std::unique_ptr<CrashReportDatabase> SimCrashReporterClient::open_database(const QString&) {
  if (!script_->database_opens) return nullptr;
  return std::make_unique<SimCrashReportDatabase>(script_);
}
