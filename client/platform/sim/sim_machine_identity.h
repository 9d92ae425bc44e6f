#pragma once

#include <atomic>
#include <stdexcept>

#include "client/platform/machine_identity.h"

// A fixed machine; tests change the members, or make the product queries fail.
class SimMachineIdentity : public MachineIdentity {
 public:
  std::string processor_id() override { return processor; }
  QString antivirus_product_name() override {
    if (products_unavailable) throw std::runtime_error("security products unavailable");
    return antivirus;
  }
  QString firewall_product_name() override {
    if (products_unavailable) throw std::runtime_error("security products unavailable");
    return firewall;
  }

  std::string system_volume() override { return answers_nothing ? std::string() : volume; }
  std::string disk_serial(const std::string& of) override {
    return !answers_nothing && of == volume ? serial : std::string();
  }
  QByteArray cpuid_signature() override { return answers_nothing ? QByteArray() : signature; }
  uint64_t total_physical_memory() override { return answers_nothing ? 0 : memory; }
  uint32_t hardware_threads() override { return answers_nothing ? 0 : threads; }

  std::string processor = "0F8BFBFF00050657";
  std::string volume = "/dev/sda2";
  std::string serial = "SIM-DISK-0001";
  QByteArray signature = QByteArray(64, '\x5a');
  uint64_t memory = 17179869184ull;
  uint32_t threads = 8;
  QString antivirus;
  QString firewall;
  bool products_unavailable = false;
  // Every query of the hardware identifier's inputs comes back empty (or 0), as on a system
  // that lets none of them be read; the members above stay for when it answers again.
  std::atomic<bool> answers_nothing{false};
};
