#include "client/platform/linux/desktop_file_indexers.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <atomic>
#include <chrono>
#include <optional>

#include "client/log/log.h"
#include "client/platform/command_runner.h"

namespace {

using namespace std::chrono_literals;

const QString kManagerService = QStringLiteral("org.freedesktop.systemd1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/systemd1");
const QString kManager = QStringLiteral("org.freedesktop.systemd1.Manager");
constexpr auto kManagerCallLimit = 10000ms;
// How long a stop may take before the indexer is taken for still running, and how often it is
// looked at meanwhile.
constexpr auto kIndexerStopWait = 10000ms;
constexpr auto kIndexerStopLook = 100ms;
constexpr auto kBalooLimit = 30000ms;

std::atomic<unsigned> connection_count{0};

// The files put before the system's while indexing is off. The first line tells the user whose
// they are; a file that no longer reads as written (the user changed it since) is left.
const QByteArray kAutostartOverride =
    "# Velquor keeps file indexing off while this file is here.\n"
    "[Desktop Entry]\nType=Application\nName=Tracker file system miner\nHidden=true\n";
const QByteArray kBusOverride =
    "# Velquor keeps file indexing off while this file is here.\n"
    "[D-BUS Service]\nName=org.freedesktop.Tracker3.Miner.Files\nExec=/bin/false\n";

std::optional<QByteArray> content_of(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

bool put_content(const QString& path, const QByteArray& content, QString* error) {
  QDir().mkpath(QFileInfo(path).path());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
    *error = QStringLiteral("%1 could not be written: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

// The record's entry for putting `ours` at `path`, which keeps what was there; none when `ours`
// is there already.
std::optional<QJsonObject> override_entry(const QString& path, const QByteArray& ours) {
  const std::optional<QByteArray> before = content_of(path);
  if (before == ours) return std::nullopt;
  QJsonObject entry{{QStringLiteral("path"), path}};
  if (before) entry.insert(QStringLiteral("before"), QString::fromLatin1(before->toBase64()));
  return entry;
}

bool restore_file(const QJsonObject& entry, const QByteArray& ours, QString* error) {
  const QString path = entry.value(QStringLiteral("path")).toString();
  if (path.isEmpty() || content_of(path) != ours) return true;
  if (entry.contains(QStringLiteral("before"))) {
    return put_content(
        path, QByteArray::fromBase64(entry.value(QStringLiteral("before")).toString().toLatin1()),
        error);
  }
  if (!QFile::remove(path)) {
    *error = QStringLiteral("%1 could not be removed").arg(path);
    return false;
  }
  return true;
}

void add_error(QString* errors, const QString& error) {
  if (error.isEmpty()) return;
  if (!errors->isEmpty()) *errors += QLatin1Char('\n');
  *errors += error;
}

}  // namespace

DesktopFileIndexers::Places DesktopFileIndexers::Places::of_this_session() {
  Places places;
  places.config_home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  places.data_home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  places.balooctl = QStandardPaths::findExecutable(QStringLiteral("balooctl"));
  return places;
}

DesktopFileIndexers::DesktopFileIndexers(CommandRunner& commands, Places places)
    : commands_(commands),
      places_(std::move(places)),
      connectionName_(places_.bus_address.isEmpty()
                          ? QString()
                          : QStringLiteral("velquor-indexers-%1").arg(++connection_count)),
      bus_(places_.bus_address.isEmpty()
               ? QDBusConnection::sessionBus()
               : QDBusConnection::connectToBus(places_.bus_address, connectionName_)) {}

DesktopFileIndexers::~DesktopFileIndexers() {
  if (!connectionName_.isEmpty()) QDBusConnection::disconnectFromBus(connectionName_);
}

bool DesktopFileIndexers::callManager(const QString& method, const QList<QVariant>& arguments,
                                      QVariant* reply, QString* error, bool* unanswered) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(kManagerService, kManagerPath, kManager, method);
  call.setArguments(arguments);
  const QDBusMessage answer = waits_.call(bus_, call, kManagerCallLimit);
  if (answer.type() != QDBusMessage::ReplyMessage) {
    // Without an answer the change may still be made.
    const bool none =
        answer.errorName() == DbusWaits::kCalledOff ||
        answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
        answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.Timeout") ||
        answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.Disconnected");
    if (unanswered) *unanswered = none;
    if (error) {
      *error = none ? QStringLiteral("The user's service manager did not answer %1 (%2): %3")
                          .arg(method, answer.errorName(), answer.errorMessage())
                    : QStringLiteral("The user's service manager refused %1 (%2): %3")
                          .arg(method, answer.errorName(), answer.errorMessage());
    }
    return false;
  }
  if (reply) *reply = answer.arguments().value(0);
  return true;
}

QString DesktopFileIndexers::trackerFileState(QString* error) {
  if (!bus_.isConnected()) return {};
  QVariant state;
  if (!callManager(QStringLiteral("GetUnitFileState"), {kTrackerUnit}, &state, error)) return {};
  return state.toString();
}

bool DesktopFileIndexers::trackerRunning() {
  if (!bus_.isConnected()) return false;
  QVariant unit;
  if (!callManager(QStringLiteral("LoadUnit"), {kTrackerUnit}, &unit, nullptr)) return false;
  QDBusMessage get = QDBusMessage::createMethodCall(
      kManagerService, unit.value<QDBusObjectPath>().path(),
      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << QStringLiteral("org.freedesktop.systemd1.Unit") << QStringLiteral("ActiveState");
  const QDBusMessage answer = waits_.call(bus_, get, kManagerCallLimit);
  if (answer.type() != QDBusMessage::ReplyMessage) return false;
  const QString active = answer.arguments().value(0).value<QDBusVariant>().variant().toString();
  return active == QLatin1String("active") || active == QLatin1String("activating") ||
         active == QLatin1String("reloading") || active == QLatin1String("deactivating");
}

bool DesktopFileIndexers::runBaloo(const QString& verb, QString* output, QString* error,
                                   bool* unanswered) {
  // Its answers are read in the C locale, whatever the user's language.
  const CommandResult result = commands_.run(
      places_.env,
      {QStringLiteral("LC_ALL=C"), QStringLiteral("LANGUAGE="), places_.balooctl, verb},
      kBalooLimit);
  if (output) *output = QString::fromUtf8(result.standard_output);
  // Ended before it told its outcome: it may have made the change.
  if (unanswered) *unanswered = result.started && !result.finished;
  if (!result.started || !result.finished ||
      (verb != QLatin1String("status") && result.exit_code != 0)) {
    if (error) {
      *error =
          QStringLiteral("\"balooctl %1\" failed: %2")
              .arg(verb, result.error.isEmpty() ? QString::fromUtf8(result.standard_error).trimmed()
                                                : result.error);
    }
    return false;
  }
  return true;
}

DesktopFileIndexers::Baloo DesktopFileIndexers::balooState() {
  if (places_.balooctl.isEmpty() || !QFileInfo(places_.balooctl).isExecutable()) {
    return Baloo::absent;
  }
  QString output;
  if (!runBaloo(QStringLiteral("status"), &output, nullptr)) return Baloo::stopped;
  if (output.contains(QLatin1String("disabled"))) return Baloo::disabled;
  if (output.contains(QLatin1String("is not running"))) return Baloo::stopped;
  if (output.contains(QLatin1String("is running"))) return Baloo::running;
  return Baloo::stopped;
}

FileIndexers::State DesktopFileIndexers::state() {
  const bool tracker = !trackerFileState().isEmpty();
  const Baloo baloo = balooState();
  if (!tracker && baloo == Baloo::absent) return State::not_installed;
  if ((tracker && trackerRunning()) || baloo == Baloo::running) return State::running;
  return State::stopped;
}

void DesktopFileIndexers::call_off_waits() {
  waits_.call_off();
  {
    // Taken so that a pause between its look and its wait hears of it.
    std::lock_guard lock(pauseMutex_);
  }
  pauseOff_.notify_all();
}

bool DesktopFileIndexers::pause(std::chrono::milliseconds interval) {
  window_waits::check_wait("DesktopFileIndexers::pause", WaitSite::here());
  std::unique_lock lock(pauseMutex_);
  return !pauseOff_.wait_for(lock, interval, [this] { return waits_.called_off(); });
}

bool DesktopFileIndexers::stop(QString* undo, QString* error) {
  return stop_keeping([](const QString&) {}, undo, error);
}

bool DesktopFileIndexers::stop_keeping(const std::function<void(const QString& undo)>& keep,
                                       QString* undo, QString* error) {
  QJsonObject record;
  QJsonObject tracker;
  QJsonObject files;
  QString handed;
  // The record as it stands, handed on where it changed: before each change with that change in
  // it, and again without it where the change failed.
  const auto hand = [&] {
    QJsonObject whole = record;
    QJsonObject part = tracker;
    if (!files.isEmpty()) part.insert(QStringLiteral("files"), files);
    if (!part.isEmpty()) whole.insert(QStringLiteral("tracker"), part);
    const QString text =
        whole.isEmpty() ? QString()
                        : QString::fromUtf8(QJsonDocument(whole).toJson(QJsonDocument::Compact));
    if (text == handed) return;
    handed = text;
    keep(text);
  };
  QString errors;
  const QString fileState = trackerFileState();
  if (!fileState.isEmpty()) {
    const bool running = trackerRunning();
    // A unit masked already is the user's or the administrator's choice: it stays theirs.
    const bool masked = fileState.startsWith(QLatin1String("masked"));
    QString failure;
    if (!masked) {
      tracker.insert(QStringLiteral("masked"), true);
      hand();
      bool unanswered = false;
      if (callManager(QStringLiteral("MaskUnitFiles"), {QStringList{kTrackerUnit}, false, false},
                      nullptr, &failure, &unanswered)) {
        callManager(QStringLiteral("Reload"), {}, nullptr, nullptr);
      } else if (!unanswered) {
        tracker.remove(QStringLiteral("masked"));
        hand();
      }
      add_error(&errors, failure);
      const QString autostart =
          QDir(places_.config_home).filePath(QStringLiteral("autostart/")) + kTrackerAutostart;
      const QString busFile = QDir(places_.data_home).filePath(QStringLiteral("dbus-1/services/")) +
                              kTrackerBusName + QStringLiteral(".service");
      for (const auto& [path, ours] :
           {std::pair{autostart, kAutostartOverride}, std::pair{busFile, kBusOverride}}) {
        const std::optional<QJsonObject> entry = override_entry(path, ours);
        if (!entry) continue;
        const QString name = QFileInfo(path).fileName();
        files.insert(name, *entry);
        hand();
        failure.clear();
        if (!put_content(path, ours, &failure)) {
          files.remove(name);
          hand();
          add_error(&errors, failure);
        }
      }
    }
    if (running) {
      failure.clear();
      // Only what this switch masked is started again.
      if (!masked) {
        tracker.insert(QStringLiteral("was_running"), true);
        hand();
      }
      bool unanswered = false;
      if (callManager(QStringLiteral("StopUnit"), {kTrackerUnit, QStringLiteral("replace")},
                      nullptr, &failure, &unanswered)) {
        for (auto waited = 0ms;
             trackerRunning() && waited < kIndexerStopWait && pause(kIndexerStopLook);
             waited += kIndexerStopLook) {
        }
      } else if (!unanswered) {
        tracker.remove(QStringLiteral("was_running"));
        hand();
      }
      add_error(&errors, failure);
    }
  }
  const Baloo baloo = balooState();
  if (baloo == Baloo::running || baloo == Baloo::stopped) {
    QString failure;
    record.insert(QStringLiteral("baloo"), QJsonObject{{QStringLiteral("disabled"), true}});
    hand();
    bool unanswered = false;
    if (!runBaloo(QStringLiteral("disable"), nullptr, &failure, &unanswered) && !unanswered) {
      record.remove(QStringLiteral("baloo"));
      hand();
    }
    add_error(&errors, failure);
  }
  *undo = handed;
  if (!errors.isEmpty()) {
    log_error("[FileIndexers] Stopping the file indexers: " + errors.toStdString());
    *error = errors;
    return false;
  }
  return true;
}

bool DesktopFileIndexers::restore(const QString& undo, QString* error) {
  const QJsonObject record = QJsonDocument::fromJson(undo.toUtf8()).object();
  QString errors;
  const QJsonObject tracker = record.value(QStringLiteral("tracker")).toObject();
  if (!tracker.isEmpty()) {
    QString failure;
    if (tracker.value(QStringLiteral("masked")).toBool()) {
      if (callManager(QStringLiteral("UnmaskUnitFiles"), {QStringList{kTrackerUnit}, false},
                      nullptr, &failure)) {
        callManager(QStringLiteral("Reload"), {}, nullptr, nullptr);
      }
      add_error(&errors, failure);
    }
    const QJsonObject files = tracker.value(QStringLiteral("files")).toObject();
    for (const QString& name : files.keys()) {
      failure.clear();
      const QByteArray& ours = name == kTrackerAutostart ? kAutostartOverride : kBusOverride;
      if (!restore_file(files.value(name).toObject(), ours, &failure)) add_error(&errors, failure);
    }
    // Started again only where it ran before and nobody masked it meanwhile.
    if (tracker.value(QStringLiteral("was_running")).toBool() && errors.isEmpty() &&
        !trackerFileState().startsWith(QLatin1String("masked"))) {
      failure.clear();
      callManager(QStringLiteral("StartUnit"), {kTrackerUnit, QStringLiteral("replace")}, nullptr,
                  &failure);
      add_error(&errors, failure);
    }
  }
  if (record.value(QStringLiteral("baloo")).toObject().value(QStringLiteral("disabled")).toBool()) {
    QString failure;
    runBaloo(QStringLiteral("enable"), nullptr, &failure);
    add_error(&errors, failure);
  }
  if (!errors.isEmpty()) {
    log_error("[FileIndexers] Giving back the file indexers: " + errors.toStdString());
    *error = errors;
    return false;
  }
  return true;
}
