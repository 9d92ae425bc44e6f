#pragma once

#include <memory>

#include "client/platform/network_information.h"

class QNetworkInformation;

// The system's reachability through Qt's network-information backend of this OS.
class QtNetworkInformation : public NetworkInformation {
 public:
  // Null (with an error logged) when no backend can be loaded.
  static std::unique_ptr<QtNetworkInformation> create();

  Reachability reachability() const override;
  bool is_metered() const override;

 private:
  explicit QtNetworkInformation(QNetworkInformation* backend);
  QNetworkInformation* backend_;
};
