#pragma once

#include <QObject>

// Drives the network-map start-up that the user interface binds to.
class NetworkMapController : public QObject {
  Q_OBJECT

 public:
  explicit NetworkMapController(QObject* parent = nullptr);
  ~NetworkMapController() override;
};
