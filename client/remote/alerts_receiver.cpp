#include "client/remote/alerts_receiver.h"

#include <QJSEngine>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "client/log/log.h"

namespace {

// Interrupts the engine when the program runs longer than its limit.
class Watchdog {
 public:
  Watchdog(QJSEngine& engine, int limit_ms)
      : thread_([this, &engine, limit_ms] {
          std::unique_lock lock(mutex_);
          if (!done_.wait_for(lock, std::chrono::milliseconds(limit_ms),
                              [this] { return finished_; })) {
            fired_ = true;
            engine.setInterrupted(true);
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    done_.notify_one();
    thread_.join();
  }
  bool fired() {
    std::lock_guard lock(mutex_);
    return fired_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  bool fired_ = false;
  std::thread thread_;
};

}  // namespace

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
  const QDateTime time = QDateTime::fromMSecsSinceEpoch(created_at * 1000, Qt::LocalTime);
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
  const AlertScriptResult result = evaluate_alert(script);
  if (!result.error.isEmpty()) {
    if (log_exists())
      log_error(QStringLiteral("Cannot evaluate alert: %1").arg(result.error).toStdString());
    return;
  }
  if (result.content.isEmpty()) return;
  if (showToast) showToast(result.title, result.content);
}

AlertScriptResult AlertsReceiver::evaluate_alert(const QString& script) const {
  const std::optional<AlertUser> facts = user ? user() : std::nullopt;
  if (!facts) return {};
  if (script.toUtf8().size() > kMaxScriptBytes) {
    return {{}, {}, QStringLiteral("Script too large (%1 bytes)").arg(script.toUtf8().size())};
  }
  QJSEngine engine;
  QJSValue person = engine.newObject();
  person.setProperty("email", facts->email);
  person.setProperty("id", facts->id);
  person.setProperty("region", facts->region);
  person.setProperty("country_code", facts->countryCode);
  person.setProperty("city", facts->city);
  person.setProperty("asn", facts->asn);
  person.setProperty("isp", facts->isp);
  person.setProperty("vip_days", facts->vipDays);
  person.setProperty("billing_cycle", facts->billingCycle);
  person.setProperty("client_language", facts->clientLanguage);
  person.setProperty("has_isp_contract", facts->hasIspContract);
  engine.globalObject().setProperty("user", person);
  QJSValue alert = engine.newObject();
  engine.globalObject().setProperty("alert", alert);

  Watchdog watchdog(engine, timeLimitMs);
  QStringList exceptionTrace;
  const QJSValue value = engine.evaluate(script, QString(), 1, &exceptionTrace);
  if (watchdog.fired()) {
    return {{}, {}, QStringLiteral("Script stopped after %1 ms").arg(timeLimitMs)};
  }
  // A thrown value need not be an Error object (a plain string, for instance).
  if (value.isError() || !exceptionTrace.isEmpty()) {
    return {{},
            {},
            QStringLiteral("Line %1: %2)")
                .arg(value.property("lineNumber").toInt())
                .arg(value.toString())};
  }
  // The last value is called with the global object as `this`; a thrown value of any kind
  // (also one that is no Error object) comes back as {thrown: value}.
  QJSValue call = engine.evaluate(QStringLiteral(
      "(function (f) { try { if (typeof f === 'function') f.call(this); return null; } "
      "catch (e) { return { thrown: e }; } })"));
  const QJSValue called = call.callWithInstance(engine.globalObject(), {value});
  if (watchdog.fired()) {
    return {{}, {}, QStringLiteral("Script stopped after %1 ms").arg(timeLimitMs)};
  }
  if (called.isObject() && called.hasOwnProperty(QStringLiteral("thrown"))) {
    return {{}, {}, QStringLiteral("Bad call result: ") + called.property("thrown").toString()};
  }
  AlertScriptResult result;
  const QJSValue title = alert.property("title");
  const QJSValue content = alert.property("content");
  if (!title.isUndefined()) result.title = title.toString();
  if (!content.isUndefined()) result.content = content.toString();
  if (log_exists()) {
    log_debug("alert: " + result.title.toStdString() + " - " + result.content.toStdString());
  }
  return result;
}
