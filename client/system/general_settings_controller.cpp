#include "client/system/general_settings_controller.h"

#include <QMutexLocker>

GeneralSettingsController::GeneralSettingsController(QObject* parent) : AsyncController(parent) {}

GeneralSettingsController::~GeneralSettingsController() { waitForPendingWrites(); }

bool GeneralSettingsController::minimizeVelquor() const {
  QMutexLocker locker(&mutex_);
  return minimize_velquor_;
}

void GeneralSettingsController::setMinimizeVelquor(bool value) {
  {
    QMutexLocker locker(&mutex_);
    if (minimize_velquor_ == value) return;
    minimize_velquor_ = value;
  }
  emit minimizeVelquorChanged();
}

bool GeneralSettingsController::hotkeyToStop() const {
  QMutexLocker locker(&mutex_);
  return hotkey_to_stop_;
}

void GeneralSettingsController::setHotkeyToStop(bool value) {
  {
    QMutexLocker locker(&mutex_);
    if (hotkey_to_stop_ == value) return;
    hotkey_to_stop_ = value;
  }
  emit hotkeyToStopChanged();
}
