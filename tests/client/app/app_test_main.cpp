#include <QByteArray>
#include <QTemporaryDir>
#include <cstdlib>

#include <gtest/gtest.h>

#include "client/app/command_line.h"
#include "client/app/velquor_app.h"
#include "client/netenv/network_environment.h"
#include "velquor_qml_plugin_imports.h"

// The program's own application object, offscreen, with the user's folders moved into a
// temporary directory so no case touches the real ones.
int main(int argc, char** argv) {
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  for (const char* sub : {"config", "runtime", "tmp"}) {
    QDir(home.path()).mkpath(QString::fromLatin1(sub));
  }
  QFile::setPermissions(home.path() + "/runtime",
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  qputenv("XDG_RUNTIME_DIR", (home.path() + "/runtime").toUtf8());
  qputenv("TMPDIR", (home.path() + "/tmp").toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen");

  ::testing::InitGoogleTest(&argc, argv);
  const char* programArgs[] = {argv[0]};
  CommandLineInterface options(1, programArgs);
  int appArgc = 1;
  VelquorApp app(appArgc, argv, options);
  // The cores' captures on the simulated packet filter open their firewall test's socket towards
  // the loopback address: no lookup, nothing off the machine.
  PublicTargets targets = public_targets();
  targets.firewallProbeHost = QStringLiteral("127.0.0.1");
  set_public_targets(targets);
  return RUN_ALL_TESTS();
}
