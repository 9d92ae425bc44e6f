#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

class AppControllerHost;
class FirstFrameGate;
class QQuickWindow;
class ClientContext;
class ClientCore;
class CommandLineInterface;
class DiskStorage;
class GameOverlay;
class HeapReleaseAfterLogin;
class LoginController;
class NotificationsReceiver;
class ProgramOverlayEnvironment;
class RemoteConfig;

// The application object: the Qt application, the owner of the client core and the wiring
// between the core and the services of the program.
class VelquorApp : public QApplication {
  Q_OBJECT

 public:
  VelquorApp(int& argc, char** argv, const CommandLineInterface& options);
  ~VelquorApp() override;

  // Binds the opened settings database and makes the client core over the context's platform;
  // throws std::runtime_error "App already initialized" on a second call. The core starts from a
  // zero-delay timer once an event loop runs, or after the first frame of the window that
  // `holdCoreStartUntilFirstFrame` names. Without a context there is no core.
  void init(DiskStorage* storage);

  // The core's start (the update check first) waits for this window's first frame, at most
  // a few seconds; a hidden window holds nothing.
  void holdCoreStartUntilFirstFrame(QQuickWindow* window);

  // Runs `work` once an event loop runs and the window that `holdCoreStartUntilFirstFrame` names
  // has shown its first frame (at once when none is waited for), after the core's start: for
  // what the start-up's objects set off that the first frame does not show.
  void afterFirstFrame(std::function<void()> work);

  // The routing library's file version, one trailing ".0" removed; empty when unknown or
  // before the context is set.
  std::string libvelquorVersion() const;

  // The services of this run; set by start-up, null before and after.
  ClientContext* context() const { return context_; }
  void setContext(ClientContext* context) { context_ = context; }

  const CommandLineInterface* commandLine() const { return options_; }
  DiskStorage* storage() const { return storage_; }
  // The client core; null before `init` and without a context.
  ClientCore* core() const { return core_; }
  LoginController* loginController() const { return login_; }
  // What the main QML controller reaches of the program; null before `init` and without a
  // context.
  AppControllerHost* uiHost() const { return uiHost_; }
  // The in-game overlay; null before `init` and without a context.
  GameOverlay* gameOverlay() const { return gameOverlay_; }
  bool isCoreStarted() const;
  // Deletes the core and the login before the context they use goes.
  void releaseCore();

  // Asks the application to close: stops what runs, logs out and quits the event loop.
  Q_INVOKABLE void requestClose();
  void logout();

  quintptr mainWindowId = 0;
  quintptr hudWindowId = 0;
  NotificationsReceiver* notificationsReceiver = nullptr;

 signals:
  void newLogLine(QString msg);

 private:
  void startCore();

  const CommandLineInterface* options_;
  ClientContext* context_ = nullptr;
  DiskStorage* storage_ = nullptr;
  ClientCore* core_ = nullptr;
  LoginController* login_ = nullptr;
  AppControllerHost* uiHost_ = nullptr;  // the application's child
  std::unique_ptr<ProgramOverlayEnvironment> overlayEnvironment_;
  GameOverlay* gameOverlay_ = nullptr;
  QTimer* memoryTimer_ = nullptr;
  HeapReleaseAfterLogin* heapRelease_ = nullptr;
  FirstFrameGate* coreStartGate_ = nullptr;  // the application's child
  bool initialized_ = false;
  bool coreStartedWithoutContext_ = false;
};

// Queues bringing the main window (or the first QML window) to the front.
void post_show_main_window(VelquorApp* application);
