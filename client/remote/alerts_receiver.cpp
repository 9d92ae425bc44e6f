#include "client/remote/alerts_receiver.h"

#include <limits>
#include <utility>

#include "client/log/log.h"

AlertsReceiver::AlertsReceiver(QObject* parent) : QObject(parent) {}

AlertsReceiver::~AlertsReceiver() { library_callbacks::remove_alerts(this); }

void AlertsReceiver::on_main_screen_shown() {
  const int64_t seconds = lastAlertTime_.isNull() ? 0 : lastAlertTime_.toSecsSinceEpoch();
  if (markAsRead) markAsRead(seconds);
  for (const auto& [created_at, script] : library_callbacks::take_waiting_alerts()) {
    process_alert(script, created_at);
  }
  mainScreenShown_ = true;
}

void AlertsReceiver::process_alert(const QString& script, int64_t created_at) {
  if (script.isEmpty()) return;
  // The service's seconds as milliseconds: a time whose milliseconds do not fit (which would wrap,
  // possibly to a far future that every later alert would then precede) is refused.
  constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 1000;
  const QDateTime time = created_at > kLimit || created_at < -kLimit
                             ? QDateTime()
                             : QDateTime::fromMSecsSinceEpoch(created_at * 1000, Qt::LocalTime);
  if (!time.isValid()) {
    if (log_exists()) {
      log_error_format(make_log_format("Ignore alert due to a time out of range: (%1%)") %
                       created_at);
    }
    return;
  }
  if (!lastAlertTime_.isNull() && time <= lastAlertTime_) {
    if (log_exists()) {
      log_debug_format(make_log_format("Ignore alert due to timestamp: (%1%)") %
                       time.toString(Qt::TextDate).toStdString());
    }
    return;
  }
  lastAlertTime_ = time;
  if (log_exists()) {
    log_debug_format(make_log_format("Received new alert (%1%)") %
                     time.toString(Qt::TextDate).toStdString());
  }
  queued_.push_back(script);
  if (!running_) runNext();
}

void AlertsReceiver::runNext() {
  while (!queued_.empty()) {
    const QString script = queued_.front();
    queued_.pop_front();
    const std::variant<AlertUser, AlertScriptResult> ready = prepare(script);
    if (const auto* refused = std::get_if<AlertScriptResult>(&ready)) {
      takeResult(*refused);
      continue;
    }
    running_ = true;
    start_in_script_runner(scriptRunner, script, std::get<AlertUser>(ready), timeLimitMs, this,
                           [this](const AlertScriptResult& result) {
                             running_ = false;
                             takeResult(result);
                             runNext();
                           });
    return;
  }
}

void AlertsReceiver::takeResult(const AlertScriptResult& result) {
  if (!result.error.isEmpty()) {
    if (log_exists())
      log_error(QStringLiteral("Cannot evaluate alert: %1").arg(result.error).toStdString());
    return;
  }
  if (result.title.isEmpty() && result.content.isEmpty()) return;
  if (log_exists()) {
    log_debug("alert: " + result.title.toStdString() + " - " + result.content.toStdString());
  }
  if (result.content.isEmpty()) return;
  if (showToast) showToast(result.title, result.content);
}

std::variant<AlertUser, AlertScriptResult> AlertsReceiver::prepare(const QString& script) const {
  const std::optional<AlertUser> facts = user ? user() : std::nullopt;
  if (!facts) return AlertScriptResult{};
  if (script.toUtf8().size() > kMaxScriptBytes) {
    return AlertScriptResult{
        {}, {}, QStringLiteral("Script too large (%1 bytes)").arg(script.toUtf8().size())};
  }
  return *facts;
}

AlertScriptResult AlertsReceiver::evaluate_alert(const QString& script, WaitSite site) const {
  const std::variant<AlertUser, AlertScriptResult> ready = prepare(script);
  if (const auto* refused = std::get_if<AlertScriptResult>(&ready)) return *refused;
  window_waits::check_wait("child process", site);
  return run_in_script_runner(scriptRunner, script, std::get<AlertUser>(ready), timeLimitMs);
}
