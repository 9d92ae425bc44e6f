#pragma once

#include <QDBusConnection>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "client/platform/file_indexers.h"
#include "client/platform/linux/dbus_waits.h"

class CommandRunner;

// The desktops' file indexers of this system, for the user of the session:
// - GNOME's Tracker miner ("tracker-miner-fs-3.service", a unit of the user's service manager on
//   the session bus). It starts three ways: as its unit, through the bus when a search asks for
//   its name (org.freedesktop.Tracker3.Miner.Files), and from its autostart entry. Stopping it
//   masks the unit, and puts the user's own bus-activation file and autostart entry (hidden)
//   before the system's, so none of the three starts it.
// - KDE's Baloo, through its own tool (balooctl): its "disable" is the switch its autostart entry
//   and its unit both honour, and it stops the indexer.
// What was the user's or the administrator's before (a unit masked already, Baloo disabled
// already, the user's own files in those places) is left, and given back as it was.
// Each call waits on its caller's thread (a worker) for the service manager's answers, each within
// its limit, until the program's end calls them off (call_off_waits): then they end at once.
class DesktopFileIndexers : public FileIndexers {
 public:
  static inline const QString kTrackerUnit = QStringLiteral("tracker-miner-fs-3.service");
  static inline const QString kTrackerBusName =
      QStringLiteral("org.freedesktop.Tracker3.Miner.Files");
  static inline const QString kTrackerAutostart = QStringLiteral("tracker-miner-fs-3.desktop");

  struct Places {
    // The session bus of the user's service manager; empty: this session's.
    QString bus_address;
    // The user's configuration folder ($XDG_CONFIG_HOME: autostart entries) and data folder
    // ($XDG_DATA_HOME: the bus's activation files).
    QString config_home;
    QString data_home;
    // Baloo's tool; no Baloo where it is not there.
    QString balooctl;
    // Runs a program with an environment of its own (the C locale for the tool's answers).
    QString env = QStringLiteral("/usr/bin/env");
    static Places of_this_session();
  };

  DesktopFileIndexers(CommandRunner& commands, Places places);
  ~DesktopFileIndexers() override;

  State state() override;
  bool stop(QString* undo, QString* error) override;
  bool stop_keeping(const std::function<void(const QString& undo)>& keep, QString* undo,
                    QString* error) override;
  bool restore(const QString& undo, QString* error) override;

  // The program ends: every wait for the service manager under way ends now, and every later one
  // at once. Any thread; never waits.
  void call_off_waits();

 private:
  enum class Baloo { absent, disabled, stopped, running };
  // The unit's file state ("enabled", "static", "masked", ...); empty where the user's service
  // manager does not know it (not installed, or no manager on the bus).
  QString trackerFileState(QString* error = nullptr);
  bool trackerRunning();
  Baloo balooState();
  // `unanswered`: the tool was ended before it told its outcome.
  bool runBaloo(const QString& verb, QString* output, QString* error, bool* unanswered = nullptr);
  // A call of the service manager; false with its error text, and `unanswered` where no answer
  // came (the change asked for may still be made).
  bool callManager(const QString& method, const QList<QVariant>& arguments, QVariant* reply,
                   QString* error, bool* unanswered = nullptr);

  // Waits `interval` unless the waits are called off first; false when they are.
  bool pause(std::chrono::milliseconds interval);

  CommandRunner& commands_;
  Places places_;
  DbusWaits waits_;
  std::mutex pauseMutex_;
  std::condition_variable pauseOff_;
  QString connectionName_;
  QDBusConnection bus_;
};
