#include "client/routing/game_page_controller.h"

GamePageController::GamePageController(QObject* parent) : QObject(parent) {}

void GamePageController::setAppId(int value) {
  if (app_id_ == value) return;
  app_id_ = value;
  emit appIdChanged(value);
}
