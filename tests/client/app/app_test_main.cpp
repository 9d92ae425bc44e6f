#include <QByteArray>
#include <QTemporaryDir>
#include <cstdlib>

#include <gtest/gtest.h>

#include "client/app/command_line.h"
#include "client/app/velquor_app.h"
#include "client/common/window_waits.h"
#include "client/netenv/network_environment.h"
#include "velquor_qml_plugin_imports.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build: this program draws offscreen, with Qt Quick's software scene graph, whose
// cache of the image providers' textures Qt leaves behind at exit (the leak suppression of
// scripts/sanitizer-suppressions.txt names the Qt function that fills it). Qt's libraries are
// built without frame pointers, so the fast unwinder stops at the first Qt frame and the images
// those textures hold would read as leaks of no known maker: allocation stacks are taken with the
// full unwinder, as the program's own sanitizer build does offscreen
// (client/platform/linux/sanitizer_startup.cpp). ASAN_OPTIONS still overrides it.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
  return "fast_unwind_on_malloc=0:malloc_context_size=30";
}
#endif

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
  // A call that waits on the window's thread fails the case that made it, at its call site.
  window_waits::set_finding_handler([](const window_waits::Finding& finding) {
    ADD_FAILURE_AT(finding.site.file, finding.site.line) << finding.text();
  });
  // The cores' captures on the simulated packet filter open their firewall test's socket towards
  // the loopback address: no lookup, nothing off the machine.
  PublicTargets targets = public_targets();
  targets.firewallProbeHost = QStringLiteral("127.0.0.1");
  set_public_targets(targets);
  return RUN_ALL_TESTS();
}
