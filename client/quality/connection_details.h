#pragma once

#include <QObject>

// Details of one active connection for the user interface.
class ConnectionDetails : public QObject {
  Q_OBJECT

 public:
  explicit ConnectionDetails(QObject* parent = nullptr);
  ~ConnectionDetails() override;
};
