#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>

// What the login tells the service about the machine.
class MachineIdentity {
 public:
  virtual ~MachineIdentity() = default;

  // The processor's identification (signature and feature words as 16 upper-case hex digits);
  // empty when it cannot be told. Never throws.
  virtual std::string processor_id() = 0;
  // Display names of the first installed antivirus and firewall products; empty when there is
  // none. Throw std::runtime_error when the system cannot be asked.
  virtual QString antivirus_product_name() = 0;
  virtual QString firewall_product_name() = 0;

  // The hardware identifier's inputs. None throws; what cannot be read comes back empty or 0.
  // The block device that holds the system's root file system ("/dev/nvme0n1p2" or the like).
  virtual std::string system_volume() = 0;
  // The serial text of the disk that holds `volume` (the whole disk's, for a partition); empty
  // when the disk reports none or `volume` is empty or unknown.
  virtual std::string disk_serial(const std::string& volume) = 0;
  // CPUID leaves 0 to 3 (sub-leaf 0), EAX EBX ECX EDX of each as 4 little-endian bytes (64 in
  // all), the executing core's byte of leaf 1 EBX cleared; empty without CPUID.
  virtual QByteArray cpuid_signature() = 0;
  virtual uint64_t total_physical_memory() = 0;
  // Concurrent hardware threads; 0 when the system cannot tell.
  virtual uint32_t hardware_threads() = 0;
};
