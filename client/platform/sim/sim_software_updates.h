#pragma once

#include <QStringList>

#include "client/platform/software_updates.h"

// A fixed system description; hand-overs are recorded and answered as the test says, and the
// test may say that the system takes no installers.
class SimSoftwareUpdates : public SoftwareUpdates {
 public:
  OsDescription os_description() override { return os; }
  bool installs_updates() override { return takes_installers; }
  bool launch_installer(const QString& path, const QStringList& arguments) override {
    launched.append(path + ' ' + arguments.join(' '));
    return accepts;
  }

  OsDescription os{QStringLiteral("simos"), QStringLiteral("Sim OS"), QStringLiteral("1.0")};
  bool accepts = true;
  bool takes_installers = true;
  QStringList launched;
};
