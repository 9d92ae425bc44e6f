#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <variant>

#include "client/common/service_hooks.h"
#include "client/common/window_waits.h"
#include "client/host/library_callbacks.h"
#include "client/remote/alert_script.h"

// Alerts pushed by the service: short JavaScript programs that decide from facts about the user
// whether and what to show. They are held until the main screen shows after a login, taken only
// when newer than the last one taken, run in a fresh script engine each, and shown as an
// information toast.
//
// A program runs in the script runner, a process of its own with a memory limit, with a time
// limit and only up to a size, so that a looping, huge or greedy program cannot freeze the
// program or take the machine's memory: it fails as an alert that cannot be evaluated. Nothing
// waits for the runner: the programs run one after the other, in the order taken, and each one's
// toast follows when its runner has answered. GUI thread.
class AlertsReceiver : public QObject, public LibraryAlerts {
  Q_OBJECT

 public:
  static constexpr qsizetype kMaxScriptBytes = 64 * 1024;
  static constexpr int kDefaultTimeLimitMs = 2000;

  explicit AlertsReceiver(QObject* parent = nullptr);
  ~AlertsReceiver() override;

  // The routing library's alerts, once installed (library_callbacks::set_alerts); the signed-in
  // session's receiver takes them once the main screen has shown, until then they wait.
  bool takes_alerts() const override { return mainScreenShown_; }
  void alert_received(int64_t created_at, const QString& script) override {
    process_alert(script, created_at);
  }

  void on_main_screen_shown();
  void process_alert(const QString& script, int64_t created_at);
  // Runs a program and waits for it, on the calling thread (for tests of the programs).
  // Waits for the script runner's process: passes the guard against waiting on the window's
  // thread first, named for the caller's `site`.
  AlertScriptResult evaluate_alert(const QString& script, WaitSite site = WaitSite::here()) const;
  // Programs taken whose runner has not answered yet, the one running included.
  std::size_t alertsRunning() const { return queued_.size() + (running_ ? 1 : 0); }

  bool mainScreenShown() const { return mainScreenShown_; }
  const QDateTime& lastAlertTime() const { return lastAlertTime_; }

  // The signed-in user; nothing: programs are not run.
  std::function<std::optional<AlertUser>()> user;
  // Tells the routing library the time of the last alert taken (seconds, 0 for none).
  std::function<void(int64_t seconds)> markAsRead;
  // Shows an information toast.
  std::function<void(const QString& title, const QString& content)> showToast;
  // The script runner (velquor-alert-script) that programs run in; empty: none runs.
  QString scriptRunner;
  // The hooks above, for the check of the one who makes the receiver.
  ServiceHooks hooks() const {
    return {{"user", bool(user)},
            {"markAsRead", bool(markAsRead)},
            {"showToast", bool(showToast)},
            {"scriptRunner", names_executable_file(scriptRunner)}};
  }
  int timeLimitMs = kDefaultTimeLimitMs;

 private:
  // The facts a program runs with, or the outcome of one that does not run (an empty one where
  // nobody is signed in).
  std::variant<AlertUser, AlertScriptResult> prepare(const QString& script) const;
  void runNext();
  void takeResult(const AlertScriptResult& result);

  QDateTime lastAlertTime_;
  bool mainScreenShown_ = false;
  // Programs taken, in order, waiting for the one that runs.
  std::deque<QString> queued_;
  bool running_ = false;
};
