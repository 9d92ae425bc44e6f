// Any frames, in both directions, through the capture thread on the simulated packet-filter
// driver: nothing crashes and nothing reads past a frame (the driver poisons the rest of every
// frame buffer it fills).
//
// Input: records of one byte of flags (bit 0: inbound), two bytes of length and the frame.
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "tests/client/capture/capture_harness.h"

namespace {

// A capture with a proxified game whose sockets cover the ports of the seeds.
std::unique_ptr<CaptureHarness> make_harness() {
  auto harness = std::make_unique<CaptureHarness>();
  harness->add_app(7, "proxify { file: game.exe; } drop { file: game.exe; remote_port: 9; }");
  for (std::uint16_t port = 27000; port < 27016; ++port) {
    harness->add_socket(17, "0.0.0.0", port, "0.0.0.0", 0);
    harness->add_socket(17, "::", port, "::", 0);
  }
  for (std::uint16_t port = 50000; port < 50004; ++port) {
    harness->add_socket(6, "81.2.3.4", port, "93.1.2.3", 443);
    harness->add_socket(6, "2a0a::1", port, "2a0b::2", 443);
  }
  harness->device->set_keep_sent_frames(false);
  harness->start();
  return harness;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::unique_ptr<CaptureHarness> harness;
  static unsigned runs = 0;
  // A fresh capture now and then, so that its tables stay small.
  if (!harness || ++runs % 2048 == 0) {
    harness.reset();
    harness = make_harness();
  }
  for (int frames = 0; size >= 3 && frames < 16; ++frames) {
    const bool inbound = data[0] & 1;
    std::size_t length = static_cast<std::size_t>(data[1] << 8 | data[2]);
    data += 3;
    size -= 3;
    if (length > size) length = size;
    if (length > kDivertMaxFrameLength) length = kDivertMaxFrameLength;
    const std::span<const std::uint8_t> frame(data, length);
    if (inbound) {
      harness->device->inject_inbound(harness->adapter, frame);
    } else {
      harness->device->inject_outbound(harness->adapter, frame);
    }
    data += length;
    size -= length;
  }
  harness->device->wait_until_idle();
  QCoreApplication::processEvents();
  return 0;
}
