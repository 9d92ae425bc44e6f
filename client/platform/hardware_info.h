#pragma once

#include <QByteArray>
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
  // The processor's identification leaves 0 to 3 (sub-leaf 0), each as EAX, EBX, ECX, EDX in
  // little-endian order: 64 bytes, with leaf 1's initial APIC id (EBX's top byte) cleared, so
  // that every core gives the same bytes.
  virtual QByteArray cpuid_signature() = 0;
  // The first display adapter's name, and its own memory in bytes; empty and 0 when unknown.
  virtual QString gpu_name() { return {}; }
  virtual std::uint64_t gpu_memory_bytes() { return 0; }
};
