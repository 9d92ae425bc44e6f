#pragma once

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

  std::string processor = "0F8BFBFF00050657";
  QString antivirus;
  QString firewall;
  bool products_unavailable = false;
};
