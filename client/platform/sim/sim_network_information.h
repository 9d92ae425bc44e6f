#pragma once

#include "client/platform/network_information.h"

// Reachability and metering as a test sets them; every change of reachability is signalled.
class SimNetworkInformation : public NetworkInformation {
 public:
  Reachability reachability() const override { return reachability_; }
  bool is_metered() const override { return metered_; }

  void set_reachability(Reachability value) {
    if (reachability_ == value) return;
    reachability_ = value;
    emit reachabilityChanged(value);
  }
  void set_metered(bool value) { metered_ = value; }
  void change_transport_medium() { emit transportMediumChanged(); }

 private:
  Reachability reachability_ = Reachability::Unknown;
  bool metered_ = false;
};
