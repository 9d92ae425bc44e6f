/*
 * Builds the computer's identifier by hashing what the machine reports about itself. The
 * separators, the order and the letter case all enter the final hash, so changing one gives every
 * computer a new identifier.
 */
#include "client/account/hardware_id.h"

#include "client/common/digest.h"
#include "client/platform/machine_identity.h"

std::string hardware_id_of(const HardwareIdInputs& inputs) {
  // A machine that answers nothing at all would share one identifier with every other such
  // machine: it has none.
  if (inputs.disk_serial.empty() && inputs.cpu_signature.isEmpty() && inputs.total_memory == 0 &&
      inputs.hardware_threads == 0) {
    return {};
  }
  const QByteArray processor = digest(DigestAlgorithm::Md5, inputs.cpu_signature);
  // An empty signature still has an MD5, so an empty result here means that the digest failed.
  if (processor.isEmpty()) return {};
  // Serial "S1", 1024 bytes and 8 threads give "S1#", 32 hex digits, "#1024#8".
  const std::string text = inputs.disk_serial + "#" + processor.toHex().toStdString() + "#" +
                           std::to_string(inputs.total_memory) + "#" +
                           std::to_string(inputs.hardware_threads);
  const QByteArray id = digest(DigestAlgorithm::Sha256, text);
  if (id.isEmpty()) return {};
  return id.toHex().toUpper().toStdString();
}

std::string compute_hwid(MachineIdentity& machine) {
  HardwareIdInputs inputs;
  inputs.disk_serial = machine.disk_serial(machine.system_volume());
  inputs.cpu_signature = machine.cpuid_signature();
  inputs.total_memory = machine.total_physical_memory();
  inputs.hardware_threads = machine.hardware_threads();
  return hardware_id_of(inputs);
}
