#pragma once

#include <QHash>

#include <mutex>

#include "client/platform/hardware_addresses.h"

// The simulated host's local addresses as a test gives them, each with the hardware address of
// the adapter that holds it. None at first: the simulated host's traffic leaves from the
// loopback, which has no hardware address.
class SimHardwareAddresses : public HardwareAddresses {
 public:
  bool find(const QHostAddress& address, MacAddress& mac) const override {
    std::lock_guard lock(mutex_);
    const auto found = held_.constFind(address);
    if (found == held_.constEnd()) return false;
    mac = *found;
    return true;
  }

  void hold(const QHostAddress& address, const MacAddress& mac) {
    std::lock_guard lock(mutex_);
    held_.insert(address, mac);
  }
  void release(const QHostAddress& address) {
    std::lock_guard lock(mutex_);
    held_.remove(address);
  }

 private:
  mutable std::mutex mutex_;
  QHash<QHostAddress, MacAddress> held_;
};
