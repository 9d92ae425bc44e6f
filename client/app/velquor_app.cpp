#include "client/app/velquor_app.h"

#include <QFile>
#include <QQuickWindow>
#include <QWindow>
#include <stdexcept>

#include "client/host/client_base.h"
#include "client/app/client_context.h"
#include "client/app/command_line.h"
#include "client/log/log.h"

VelquorApp* g_velquor_app = nullptr;

VelquorApp::VelquorApp(int& argc, char** argv, const CommandLineInterface& options)
    : QApplication(argc, argv), options_(&options) {}

VelquorApp::~VelquorApp() = default;

void VelquorApp::init(DiskStorage* storage) {
  if (initialized_) throw std::runtime_error("App already initialized");
  initialized_ = true;
  storage_ = storage;

  if (has_command_line_option("print-memory-usage")) {
    memoryTimer_ = new QTimer(this);
    memoryTimer_->setTimerType(Qt::PreciseTimer);
    memoryTimer_->setInterval(1000);
    connect(memoryTimer_, &QTimer::timeout, this, &VelquorApp::logMemoryUsage);
    memoryTimer_->start();
  }
  // No updater exists yet, so both start paths ("skip-update"/"debug-banners" or after the
  // update check) start the core directly.
  QTimer::singleShot(0, this, &VelquorApp::startCore);
}

void VelquorApp::startCore() { coreStarted_ = true; }

void VelquorApp::logMemoryUsage() {
  if (!log_exists()) return;
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  std::string text = "Memory usage: ";
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("Vm")) text += "\n  " + line.simplified().toStdString();
  }
  log_info(text);
}

std::string VelquorApp::libvelquorVersion() const {
  return context_ ? context_->library_version() : std::string();
}

void VelquorApp::requestClose() { logout(); }

void VelquorApp::logout() {
  if (auto base = std::move(clientBase)) base->stop();
  QCoreApplication::quit();
}

void post_show_main_window(VelquorApp* application) {
  QMetaObject::invokeMethod(
      application,
      [] {
        QWindow* found = nullptr;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
          if (window->objectName() == QLatin1String("main")) {
            found = window;
            break;
          }
          if (!found && qobject_cast<QQuickWindow*>(window)) found = window;
        }
        if (!found) return;
        found->setWindowStates(found->windowStates() & ~Qt::WindowMinimized);
        found->setVisibility(QWindow::Windowed);
        found->show();
        found->raise();
        found->requestActivate();
      },
      Qt::QueuedConnection);
}
