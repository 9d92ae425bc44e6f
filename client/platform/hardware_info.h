#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// A physical network adapter of the machine.
struct NetworkAdapter {
  QString device_id;
  QString product_name;
  QString mac_address;
};

// What the program reports about the machine it runs on.
class HardwareInfo {
 public:
  virtual ~HardwareInfo() = default;

  // The physical network adapters (virtual ones, bridges and tunnels left out), in system order.
  virtual std::vector<NetworkAdapter> physical_network_adapters() = 0;
  // The processor's model name; empty when unknown.
  virtual QString cpu_name() = 0;
  // Installed memory in bytes; 0 when unknown.
  virtual std::uint64_t total_memory_bytes() = 0;
};
