#pragma once

#include <string>

// Switches off the checksum, scatter-gather, segmentation and receive-coalescing offloads of
// the network interface `name` (in the network namespace of the calling thread), so that
// every frame it carries is a whole frame with final checksums. Offloads the device does not
// have are left alone. False with the reason in `error` when one could not be switched off.
bool disable_interface_offloads(const std::string& name, std::string& error);
