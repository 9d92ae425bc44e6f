#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <memory>
#include <string>

class ClientBase;
class ClientContext;
class CommandLineInterface;
class DiskStorage;
class NotificationsReceiver;
class RemoteConfig;

// The application object: the Qt application plus the program's long-lived members.
class VelquorApp : public QApplication {
  Q_OBJECT

 public:
  VelquorApp(int& argc, char** argv, const CommandLineInterface& options);
  ~VelquorApp() override;

  // Binds the opened settings database; throws std::runtime_error "App already initialized" on
  // a second call. The core starts from a zero-delay timer once an event loop runs.
  void init(DiskStorage* storage);

  // The routing library's file version, one trailing ".0" removed; empty when unknown or
  // before the context is set.
  std::string libvelquorVersion() const;

  // The services of this run; set by start-up, null before and after.
  ClientContext* context() const { return context_; }
  void setContext(ClientContext* context) { context_ = context; }

  const CommandLineInterface* commandLine() const { return options_; }
  DiskStorage* storage() const { return storage_; }
  std::shared_ptr<RemoteConfig> remoteConfig() const { return remoteConfig_; }
  bool isCoreStarted() const { return coreStarted_; }

  // Asks the application to close: stops what runs and quits the event loop.
  Q_INVOKABLE void requestClose();
  void logout();

  std::shared_ptr<ClientBase> clientBase;
  quintptr mainWindowId = 0;
  quintptr hudWindowId = 0;
  NotificationsReceiver* notificationsReceiver = nullptr;

 signals:
  void newLogLine(QString msg);

 private:
  void startCore();
  void logMemoryUsage();

  const CommandLineInterface* options_;
  ClientContext* context_ = nullptr;
  DiskStorage* storage_ = nullptr;
  std::shared_ptr<RemoteConfig> remoteConfig_;
  QTimer* memoryTimer_ = nullptr;
  bool initialized_ = false;
  bool coreStarted_ = false;
};

// The process-wide application pointer; set by main right after construction, cleared after the
// QML objects are gone.
extern VelquorApp* g_velquor_app;

// Queues bringing the main window (or the first QML window) to the front.
void post_show_main_window(VelquorApp* application);
