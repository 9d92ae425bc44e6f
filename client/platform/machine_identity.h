#pragma once

#include <QString>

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
};
