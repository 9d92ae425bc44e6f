#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "libvelquor/export.h"

namespace libvelquor {

// How far the start has come, as a percentage and a short text for the program's progress bar.
// The start writes it on the I/O thread; the program reads snapshots from its own thread.
class VELQUOR_API StartProgress {
 public:
  enum Phase : int32_t {
    initialization = 0,
    request_authentication_environment = 3,
    authentication = 10,
    loading_initial_data = 17,
    decompress_initial_data = 80,
    deserialize_initial_data = 84,
    unpack_geo_information = 88,
    unpack_applications = 92,
    unpack_available_servers = 96,
    completed = 100,
  };

  struct Snapshot {
    std::string text;
    int32_t percent = 0;
  };

  StartProgress() = default;

  // Raises the phase; a lower value is ignored.
  void advance_to(Phase next) noexcept;
  Snapshot get() const;

  // Hooks of the initial-data download: the announced length, then the bytes received so far.
  void on_content_length(uint64_t length) noexcept;
  void on_bytes_received(uint64_t count) noexcept;

  int32_t current_phase() const noexcept { return phase.load(std::memory_order_relaxed); }

 private:
  // Atomic because the program reads it from another thread.
  std::atomic<int32_t> phase{0};
  std::atomic<uint32_t> loaded{0};
  std::atomic<uint32_t> total{0};
};

// "512 B", "1.5 KB", "999 KB", "2.5 MB": the size text of the progress line.
VELQUOR_API std::string start_progress_size_text(uint64_t bytes);

}  // namespace libvelquor
