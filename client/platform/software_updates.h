#pragma once

#include <QString>
#include <QStringList>

// This system as the service is told about it (the update check, analytics, surveys).
struct OsDescription {
  // A short identifier of the system ("debian", "ubuntu", ...).
  QString id;
  // Its name ("Debian GNU/Linux") and version ("12").
  QString name;
  QString version;
};

// What the application updater needs of the system: what it runs on, and the hand-over of a
// verified installer.
class SoftwareUpdates {
 public:
  virtual ~SoftwareUpdates() = default;

  virtual OsDescription os_description() = 0;
  // Whether this system takes installers from the program at all. Where it does not, an offered
  // update is only made known: nothing is downloaded and the program starts as usual.
  virtual bool installs_updates() = 0;
  // Hands the installer (an absolute path that has passed its signature check) to the system
  // with the given arguments. True when the hand-over was accepted.
  virtual bool launch_installer(const QString& path, const QStringList& arguments) = 0;
};
