#pragma once

#include <QObject>

// Stand-in of the game page controller until the game-routing issue lands it: the game whose
// routing state the game page shows. Replaced whole by the real controller.
class GamePageController : public QObject {
  Q_OBJECT
  Q_PROPERTY(int appId READ appId WRITE setAppId RESET resetAppId NOTIFY appIdChanged)

 public:
  explicit GamePageController(QObject* parent = nullptr);

  int appId() const { return app_id_; }
  void setAppId(int value);
  void resetAppId() { setAppId(0); }

 signals:
  void appIdChanged(int value);

 private:
  int app_id_ = 0;
};
