#pragma once

#include <QObject>

// Whether the machine reaches the internet, and whether its connection is metered (a mobile
// network). The change signals arrive on the GUI thread.
class NetworkInformation : public QObject {
  Q_OBJECT

 public:
  enum class Reachability { Unknown = 0, Disconnected = 1, Local = 2, Site = 3, Online = 4 };

  using QObject::QObject;
  ~NetworkInformation() override;

  virtual Reachability reachability() const = 0;
  virtual bool is_metered() const = 0;

 signals:
  void reachabilityChanged(NetworkInformation::Reachability reachability);
  // The medium of the connection (Ethernet, Wi-Fi, mobile, ...) changed.
  void transportMediumChanged();
};
