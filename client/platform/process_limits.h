#pragma once

#include <cstdint>
#include <string>

// Limits what the calling process may allocate from now on (its heap and private mappings) to
// `bytes`, and keeps it from leaving a core file when it fails: for a process of the program that
// runs what the service sends (the alert scripts), so that nothing it runs can take the machine's
// memory. An allocation past the limit fails in that process alone. False, with the reason in
// `error`, when the system refuses the limit.
bool limit_own_memory(std::uint64_t bytes, std::string& error);
