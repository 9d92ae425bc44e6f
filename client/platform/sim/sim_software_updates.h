#pragma once

#include <QStringList>

#include "client/platform/software_updates.h"

// A fixed system description; hand-overs are recorded and answered as the test says.
class SimSoftwareUpdates : public SoftwareUpdates {
 public:
  OsDescription os_description() override { return os; }
  bool launch_installer(const QString& path, const QStringList& arguments) override {
    launched.append(path + ' ' + arguments.join(' '));
    return accepts;
  }

  OsDescription os{QStringLiteral("simos"), QStringLiteral("Sim OS"), QStringLiteral("1.0")};
  bool accepts = true;
  QStringList launched;
};
