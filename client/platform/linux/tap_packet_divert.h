#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "client/platform/packet_divert.h"

// One adapter of the packet-filter driver on this OS, a "bump in the wire": the TAP device
// `tap` is the host's side (it holds the host's addresses; what the stack sends through it
// is outbound, what is written to it reaches the stack), and a raw packet socket on the
// interface `wire` (one end of a veth pair, without addresses) is the network's side.
struct TapDivertPort {
  std::string tap;
  std::string wire;
};

// The packet-filter driver built from TAP devices and raw packet sockets. A thread of the
// driver carries frames between the two sides of every adapter: the frames that the adapter
// mode and the filter table give to the program wait in the adapter's queue, all others go
// straight through. The devices are opened on the first open(), in the network namespace of
// the thread that calls it. Checksum and segmentation offloads of both devices are switched
// off, so every frame carries its final checksums and fits the 1514-byte frame.
class TapPacketDivertDevice : public PacketDivertDevice,
                              public std::enable_shared_from_this<TapPacketDivertDevice> {
 public:
  static std::shared_ptr<TapPacketDivertDevice> create(std::vector<TapDivertPort> ports);
  ~TapPacketDivertDevice() override;

  // True when every configured adapter's TAP device and wire interface exist.
  bool available() override;
  // None configured, /dev/net/tun closed to the user, or the first device that does not exist,
  // with the command that makes it.
  std::string unavailable_reason() override;
  std::shared_ptr<PacketDivert> open() override;

  // Waits until someone waits on the driver's events (the capture loop is up, its adapter modes
  // set); false when the devices are not open or that does not happen within a generous limit.
  bool wait_until_waiting();
  // Why the devices could not be opened; empty while nothing failed.
  std::string last_error() const;

 private:
  class Connection;
  class State;

  explicit TapPacketDivertDevice(std::vector<TapDivertPort> ports);

  std::vector<TapDivertPort> ports_;
  mutable std::mutex open_mutex_;
  std::shared_ptr<State> state_;
  std::string last_error_;
};
