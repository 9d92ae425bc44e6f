#include "client/remote/alert_script.h"

#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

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

AlertScriptResult failure(const QString& error) { return {{}, {}, error}; }

// How long the runner may take to start and hand its reply back beyond the program's own limit.
constexpr int kRunnerAllowanceMs = 5000;

AlertScriptResult stopped_after(int time_limit_ms) {
  return failure(QStringLiteral("Script stopped after %1 ms").arg(time_limit_ms));
}

AlertScriptResult cannot_start(const QProcess& process) {
  return failure(QStringLiteral("Cannot run the script: ") + process.errorString());
}

// What a runner that has ended handed back.
AlertScriptResult outcome_of(QProcess& process) {
  const std::optional<AlertScriptResult> result =
      process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
          ? read_alert_script_reply(process.readAllStandardOutput())
          : std::nullopt;
  if (!result) {
    return failure(QStringLiteral("Script ended without a result (out of memory, or it crashed)"));
  }
  return *result;
}

}  // namespace

AlertScriptResult run_in_script_runner(const QString& runner, const QString& script,
                                       const AlertUser& user, int time_limit_ms) {
  if (runner.isEmpty()) return failure(QStringLiteral("No script runner"));
  QProcess process;
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start(runner, QStringList());
  if (!process.waitForStarted(kRunnerAllowanceMs)) return cannot_start(process);
  process.write(alert_script_request(script, user, time_limit_ms));
  process.closeWriteChannel();
  if (!process.waitForFinished(time_limit_ms + kRunnerAllowanceMs)) {
    process.kill();
    process.waitForFinished();
    return stopped_after(time_limit_ms);
  }
  return outcome_of(process);
}

void start_in_script_runner(const QString& runner, const QString& script, const AlertUser& user,
                            int time_limit_ms, QObject* context,
                            std::function<void(const AlertScriptResult&)> done) {
  auto* process = new QProcess(context);
  // Whichever comes first ends the run: the runner's end, its failure to start, or the limit.
  // A context that goes first takes the process with it, whose end then reaches no one: the
  // process's destructor still reports the runner's end.
  auto ended = std::make_shared<bool>(false);
  const auto end = [process, ended, alive = QPointer<QObject>(context),
                    done = std::move(done)](const AlertScriptResult& result) {
    if (*ended) return;
    *ended = true;
    process->disconnect();
    if (!alive) return;
    // A runner that is still there is killed as its object goes.
    process->deleteLater();
    done(result);
  };
  if (runner.isEmpty()) {
    QMetaObject::invokeMethod(
        process, [end] { end(failure(QStringLiteral("No script runner"))); }, Qt::QueuedConnection);
    return;
  }
  process->setStandardErrorFile(QProcess::nullDevice());
  auto* limit = new QTimer(process);
  limit->setSingleShot(true);
  QObject::connect(limit, &QTimer::timeout, process, [process, end, time_limit_ms] {
    process->kill();
    end(stopped_after(time_limit_ms));
  });
  QObject::connect(process, &QProcess::started, process,
                   [process, request = alert_script_request(script, user, time_limit_ms)] {
                     process->write(request);
                     process->closeWriteChannel();
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, end](QProcess::ProcessError error) {
                     if (error == QProcess::FailedToStart) end(cannot_start(*process));
                   });
  QObject::connect(process, &QProcess::finished, process,
                   [process, end] { end(outcome_of(*process)); });
  // Its start, its run and its reply, as a waiting caller allows them.
  limit->start(time_limit_ms + 2 * kRunnerAllowanceMs);
  process->start(runner, QStringList());
}

AlertScriptResult run_alert_script(const QString& script, const AlertUser& facts,
                                   int time_limit_ms) {
  QJSEngine engine;
  QJSValue person = engine.newObject();
  person.setProperty("email", facts.email);
  person.setProperty("id", facts.id);
  person.setProperty("region", facts.region);
  person.setProperty("country_code", facts.countryCode);
  person.setProperty("city", facts.city);
  person.setProperty("asn", facts.asn);
  person.setProperty("isp", facts.isp);
  person.setProperty("vip_days", facts.vipDays);
  person.setProperty("billing_cycle", facts.billingCycle);
  person.setProperty("client_language", facts.clientLanguage);
  person.setProperty("has_isp_contract", facts.hasIspContract);
  engine.globalObject().setProperty("user", person);
  QJSValue alert = engine.newObject();
  engine.globalObject().setProperty("alert", alert);

  Watchdog watchdog(engine, time_limit_ms);
  QStringList exceptionTrace;
  const QJSValue value = engine.evaluate(script, QString(), 1, &exceptionTrace);
  if (watchdog.fired())
    return failure(QStringLiteral("Script stopped after %1 ms").arg(time_limit_ms));
  // A thrown value need not be an Error object (a plain string, for instance).
  if (value.isError() || !exceptionTrace.isEmpty()) {
    return failure(QStringLiteral("Line %1: %2)")
                       .arg(value.property("lineNumber").toInt())
                       .arg(value.toString()));
  }
  // The last value is called with the global object as `this`; a thrown value of any kind
  // (also one that is no Error object) comes back as {thrown: value}.
  QJSValue call = engine.evaluate(QStringLiteral(
      "(function (f) { try { if (typeof f === 'function') f.call(this); return null; } "
      "catch (e) { return { thrown: e }; } })"));
  const QJSValue called = call.callWithInstance(engine.globalObject(), {value});
  if (watchdog.fired())
    return failure(QStringLiteral("Script stopped after %1 ms").arg(time_limit_ms));
  if (called.isObject() && called.hasOwnProperty(QStringLiteral("thrown"))) {
    return failure(QStringLiteral("Bad call result: ") + called.property("thrown").toString());
  }
  AlertScriptResult result;
  const QJSValue title = alert.property("title");
  const QJSValue content = alert.property("content");
  if (!title.isUndefined()) result.title = title.toString();
  if (!content.isUndefined()) result.content = content.toString();
  if (result.title.size() > kAlertScriptMaxResultChars ||
      result.content.size() > kAlertScriptMaxResultChars) {
    return failure(QStringLiteral("Script result too large"));
  }
  return result;
}

QByteArray alert_script_request(const QString& script, const AlertUser& user, int time_limit_ms) {
  const QJsonObject facts{{"email", user.email},
                          {"id", user.id},
                          {"region", user.region},
                          {"country_code", user.countryCode},
                          {"city", user.city},
                          {"asn", user.asn},
                          {"isp", user.isp},
                          {"vip_days", user.vipDays},
                          {"billing_cycle", user.billingCycle},
                          {"client_language", user.clientLanguage},
                          {"has_isp_contract", user.hasIspContract}};
  return QJsonDocument(
             QJsonObject{{"script", script}, {"user", facts}, {"time_limit_ms", time_limit_ms}})
      .toJson(QJsonDocument::Compact);
}

std::optional<AlertScriptRequest> read_alert_script_request(const QByteArray& bytes) {
  const QJsonDocument document = QJsonDocument::fromJson(bytes);
  const QJsonObject request = document.object();
  const QJsonObject facts = request.value("user").toObject();
  const int limit = request.value("time_limit_ms").toInt(0);
  if (!request.value("script").isString() || limit <= 0) return std::nullopt;
  AlertScriptRequest read;
  read.script = request.value("script").toString();
  read.timeLimitMs = limit;
  AlertUser& user = read.user;
  user.email = facts.value("email").toString();
  user.id = facts.value("id").toInt(0);
  user.region = facts.value("region").toString();
  user.countryCode = facts.value("country_code").toString();
  user.city = facts.value("city").toString();
  user.asn = facts.value("asn").toString();
  user.isp = facts.value("isp").toString();
  user.vipDays = facts.value("vip_days").toInt(0);
  user.billingCycle = facts.value("billing_cycle").toString();
  user.clientLanguage = facts.value("client_language").toString();
  user.hasIspContract = facts.value("has_isp_contract").toBool();
  return read;
}

QByteArray alert_script_reply(const AlertScriptResult& result) {
  return QJsonDocument(QJsonObject{{"title", result.title},
                                   {"content", result.content},
                                   {"error", result.error}})
      .toJson(QJsonDocument::Compact);
}

std::optional<AlertScriptResult> read_alert_script_reply(const QByteArray& bytes) {
  const QJsonDocument document = QJsonDocument::fromJson(bytes);
  if (!document.isObject()) return std::nullopt;
  const QJsonObject reply = document.object();
  for (const char* key : {"title", "content", "error"}) {
    if (!reply.value(QLatin1String(key)).isString()) return std::nullopt;
  }
  return AlertScriptResult{reply.value("title").toString(), reply.value("content").toString(),
                           reply.value("error").toString()};
}
