#pragma once

#include <QObject>

// The in-app notifications: message list, drawer state and read marks.
class NotificationsReceiver : public QObject {
  Q_OBJECT

 public:
  explicit NotificationsReceiver(QObject* parent = nullptr);
  ~NotificationsReceiver() override;
};
