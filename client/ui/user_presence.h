#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

// Whether someone is at the program and can see it, for what would draw frames for nobody: the
// looping animations bind to drawingAllowed, and once every one of them rests Qt Quick draws no
// frame at all.
//
// - present: a key, a button, the wheel, a touch or a pointer move reached one of the program's
//   windows within the idle interval, or the program came to the front within it. With an
//   interval of 0 (the default) the user is always present; the program sets its interval once
//   its main window exists.
// - drawingAllowed: present, the program holds the focus (the application is active) and the
//   watched window is shown, neither hidden nor minimised, and exposed. A window that another one
//   covers stays exposed where the windowing system does not tell (X11).
//
// QML singleton "UserPresence" of the module velquor; one process-wide instance. GUI thread.
class UserPresence : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool present READ present NOTIFY presentChanged)
  Q_PROPERTY(bool drawingAllowed READ drawingAllowed NOTIFY drawingAllowedChanged)
  Q_PROPERTY(int idleInterval READ idleInterval WRITE setIdleInterval NOTIFY idleIntervalChanged)

 public:
  // The program's idle interval: about a minute without input.
  static constexpr int kProgramIdleMs = 60000;

  // Installs itself as an event filter of the application object, which must exist.
  explicit UserPresence(QObject* parent = nullptr);
  ~UserPresence() override;

  // The process-wide instance, made on first use without a parent.
  static UserPresence* instance();

  bool present() const { return present_; }
  bool drawingAllowed() const { return drawingAllowed_; }
  int idleInterval() const { return idleMs_; }
  // Counted from the last input; 0 or less: never idle.
  void setIdleInterval(int ms);

  // The window whose state counts (the main window); null: none, only the application's.
  void watchWindow(QWindow* window);
  QWindow* watchedWindow() const { return window_; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void presentChanged();
  void drawingAllowedChanged();
  void idleIntervalChanged();

 private:
  void userActed();
  void checkIdle();
  void setPresent(bool present);
  void update();

  bool present_ = true;
  bool drawingAllowed_ = false;
  int idleMs_ = 0;
  QElapsedTimer sinceInput_;
  QTimer idleTimer_;
  QPointer<QWindow> window_;
  QMetaObject::Connection visibility_;
};
