/*
 * Shows a modal box with the reason for a failed start, but first checks for a display, since Qt
 * ends the process when it cannot open its platform.
 */
#include "client/ui/fatal_error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Text that is not a number, such as "true", reads as 0 and leaves this off.
bool auto_close() { return qEnvironmentVariableIntValue(kAutoCloseMessageBoxesVariable) == 1; }

bool headless_platform(const QString& name) {
  return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

// Whether an application object can be made without Qt ending the process for want of a
// display.
bool display_reachable() {
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (!platform.isEmpty()) {
    // Keeps the first platform without its options: "wayland;xcb" gives "wayland".
    const QString first = platform.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0);
    if (headless_platform(first)) return auto_close();
    if (first == QLatin1String("xcb")) return !qEnvironmentVariableIsEmpty("DISPLAY");
    if (first.startsWith(QLatin1String("wayland"))) {
      return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    }
  }
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

void show_fatal_error_box(const QString& text) {
  std::unique_ptr<QApplication> own;
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    // A core or GUI application without widgets cannot show the box, and a second application
    // object must not be made beside it.
    if (QCoreApplication::instance() || !display_reachable()) return;
    // QApplication keeps references to these, so they must outlive it.
    static int argc = 1;
    static char name[] = "Velquor";
    static char* argv[] = {name, nullptr};
    own = std::make_unique<QApplication>(argc, argv);
  }
  if (headless_platform(QGuiApplication::platformName()) && !auto_close()) return;

  QMessageBox box(QMessageBox::Critical, QStringLiteral("Velquor"),
                  QObject::tr("Velquor could not start.") + QStringLiteral("\n\n") + text,
                  QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  if (auto_close()) {
    // Queued before exec(), so it runs once the box's own event loop has started.
    QTimer::singleShot(0, &box, [&box, text] {
      std::fprintf(stderr, "Velquor: message box: %s\n", text.toLocal8Bit().constData());
      std::fflush(stderr);
      box.accept();
    });
  }
  box.exec();
}
