#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

#include <functional>

#include "client/common/service_hooks.h"

class PowerEvents;
class QQuickWindow;
class QScreen;
class QTimer;

// How long a burst of each kind of event must settle before the re-sync runs.
struct DisplayResyncDelays {
  int display_ms = 300;
  int dpi_ms = 200;
  int resume_ms = 1500;
};

// Display handling of the main window ("main"): a change of the display configuration (a screen
// added or removed, a screen's geometry), a DPI change and a resume from sleep each schedule one
// re-synchronisation of the main window's screen and device pixel ratio, run once a burst of
// them has settled. The graphics adapters cannot be compared on this system, so surfaces are
// never rebuilt. Installed on the application as a native event filter too; it never consumes a
// message. GUI thread.
class WindowDisplayFilter : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  using Delays = DisplayResyncDelays;

  // `power` (may be null) announces resumes; it must outlive the filter. `after_resume` is what
  // else a resume asks for (the log of what woke the computer); it must not wait.
  explicit WindowDisplayFilter(PowerEvents* power = nullptr, Delays delays = Delays(),
                               std::function<void()> after_resume = {});
  ~WindowDisplayFilter() override;
  // The hook above, for the check of the one who makes the filter.
  ServiceHooks hooks() const { return {{"afterResume", bool(afterResume_)}}; }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  // Arms the re-sync timer (a running one restarts); nothing without a main window.
  void scheduleDisplayResync(const char* reason, int delayMs);

 signals:
  // After each re-sync step.
  void resynced();

 private:
  void watchScreen(QScreen* screen);

  PowerEvents* power_;
  Delays delays_;
  std::function<void()> afterResume_;
  QPointer<QTimer> resyncTimer_;
  // Whether the log has said that the adapters cannot be compared.
  bool adaptersNamed_ = false;
};

// Whether the window's surfaces must be rebuilt because another adapter drives its monitor;
// unknown here, so false (the filter says so once).
bool isMuxSwitch(QQuickWindow* window);
// Moves the window to the screen under its centre and has the windowing system re-evaluate its
// device pixel ratio.
void resyncWindowDpi(QQuickWindow* window);
