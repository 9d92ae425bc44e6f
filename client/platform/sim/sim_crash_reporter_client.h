#pragma once

#include <memory>
#include <optional>

#include "client/platform/crash_reporter_client.h"

// In-process stand-in of the crash reporter: records the launch and answers as told.
struct SimCrashReporterScript {
  bool start_ok = true;
  bool ready = true;
  bool database_has_settings = true;
  bool database_opens = true;
  std::optional<CrashHandlerLaunch> launch;
  std::optional<int> waited_ms;
  std::optional<bool> uploads_enabled;
};

class SimCrashReporterClient : public CrashReporterClient {
 public:
  explicit SimCrashReporterClient(std::shared_ptr<SimCrashReporterScript> script)
      : script_(std::move(script)) {}
  bool start_handler(const CrashHandlerLaunch& launch) override {
    script_->launch = launch;
    return script_->start_ok;
  }
  bool wait_for_handler_start(int timeout_ms) override {
    script_->waited_ms = timeout_ms;
    return script_->ready;
  }

 private:
  std::shared_ptr<SimCrashReporterScript> script_;
};

class SimCrashReportDatabase : public CrashReportDatabase, private CrashReportSettings {
 public:
  explicit SimCrashReportDatabase(std::shared_ptr<SimCrashReporterScript> script)
      : script_(std::move(script)) {}
  CrashReportSettings* settings() override {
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
