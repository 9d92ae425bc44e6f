#pragma once

#include <QMutex>

#include "client/ui/async_property_controller.h"

// Stand-in of the general-settings controller until its own issue lands it: two of the switches
// the settings page binds, held in memory. Their setters run on a worker when reached through
// asyncSetProperty, so the values are guarded. Replaced whole by the real controller.
class GeneralSettingsController : public AsyncController {
  Q_OBJECT
  Q_PROPERTY(bool minimizeVelquor READ minimizeVelquor WRITE setMinimizeVelquor NOTIFY
                 minimizeVelquorChanged)
  Q_PROPERTY(bool hotkeyToStop READ hotkeyToStop WRITE setHotkeyToStop NOTIFY hotkeyToStopChanged)

 public:
  explicit GeneralSettingsController(QObject* parent = nullptr);
  ~GeneralSettingsController() override;

  bool minimizeVelquor() const;
  void setMinimizeVelquor(bool value);
  bool hotkeyToStop() const;
  void setHotkeyToStop(bool value);

 signals:
  void minimizeVelquorChanged();
  void hotkeyToStopChanged();

 private:
  mutable QMutex mutex_;
  bool minimize_velquor_ = false;
  bool hotkey_to_stop_ = false;
};
