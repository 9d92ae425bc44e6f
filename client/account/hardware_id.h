#pragma once

#include <QByteArray>

#include <cstdint>
#include <string>

class MachineIdentity;

// What names the computer to the service.
struct HardwareIdInputs {
  std::string disk_serial;    // of the disk that holds the system; may be empty
  QByteArray cpu_signature;   // the processor's identification words (64 bytes)
  uint64_t total_memory = 0;  // bytes
  uint32_t hardware_threads = 0;
};

// SHA-256 of "serial#md5(signature) in lower-case hex#memory#threads", as 64 upper-case hex
// characters; empty when a digest cannot be made or when every input is empty (no serial, no
// signature, no memory, no threads): the machine told nothing that names it.
std::string hardware_id_of(const HardwareIdInputs& inputs);

// The identifier of this machine, computed afresh: the serial of the disk that holds the
// system's root, the processor, the memory and the thread count. A disk without a readable
// serial still gives an identifier; a machine that answers none of the queries gives none.
std::string compute_hwid(MachineIdentity& machine);
