#pragma once

#include "client/platform/machine_identity.h"

// The processor identification from CPUID; this system keeps no registry of antivirus or
// firewall products, so both names are empty.
class LinuxMachineIdentity : public MachineIdentity {
 public:
  std::string processor_id() override;
  QString antivirus_product_name() override { return {}; }
  QString firewall_product_name() override { return {}; }
};
