#pragma once

#include "client/platform/hardware_addresses.h"

// The host's interfaces as Qt lists them; of two interfaces that hold the address the later one
// counts.
class QtHardwareAddresses : public HardwareAddresses {
 public:
  bool find(const QHostAddress& address, MacAddress& mac) const override;
};
