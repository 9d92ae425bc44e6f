#pragma once

#include <QDBusConnection>
#include <QString>

#include "client/platform/file_indexers.h"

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
  bool restore(const QString& undo, QString* error) override;

 private:
  enum class Baloo { absent, disabled, stopped, running };
  // The unit's file state ("enabled", "static", "masked", ...); empty where the user's service
  // manager does not know it (not installed, or no manager on the bus).
  QString trackerFileState(QString* error = nullptr);
  bool trackerRunning();
  Baloo balooState();
  bool runBaloo(const QString& verb, QString* output, QString* error);
  // A call of the service manager; false with its error text.
  bool callManager(const QString& method, const QList<QVariant>& arguments, QVariant* reply,
                   QString* error);

  CommandRunner& commands_;
  Places places_;
  QString connectionName_;
  QDBusConnection bus_;
};
