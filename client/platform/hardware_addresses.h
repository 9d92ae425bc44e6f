#pragma once

#include <QHostAddress>

#include "client/netbase/packet_headers.h"

// Which network interface holds a local IP address, by its hardware address: the packet-filter
// driver knows its adapters by hardware address, sockets know their local IP address. Each
// question reads the interfaces as they are then. Any thread.
class HardwareAddresses {
 public:
  virtual ~HardwareAddresses() = default;

  // Writes the hardware address of the interface that holds `address`; false when none does
  // (an interface without a six-byte hardware address, such as the loopback, holds none).
  virtual bool find(const QHostAddress& address, MacAddress& mac) const = 0;
};
