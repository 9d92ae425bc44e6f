#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "client/platform/packet_filter_table.h"

// The packet-filter driver: it sits between the network adapters and the TCP/IP stack, hands
// the frames that its static filter table selects to the program instead of passing them on,
// and takes frames back from the program to send out on an adapter or up into the stack.

// An adapter as the driver names it; 0 names no adapter.
using DivertAdapterHandle = std::uint64_t;

// Largest Ethernet frame the driver carries (a 1500-byte payload and its 14-byte header).
inline constexpr std::size_t kDivertMaxFrameLength = 1514;

// Direction bits of DivertFrame::device_flags.
inline constexpr std::uint32_t kDivertFrameOutbound = 1;  // sent by this host
inline constexpr std::uint32_t kDivertFrameInbound = 2;   // received from the network

// Adapter mode bits: frames of a direction whose bit is set go to the program (as the filter
// table selects) instead of passing on. 0 is normal operation.
inline constexpr std::uint32_t kDivertModeSent = 1;
inline constexpr std::uint32_t kDivertModeReceived = 2;
inline constexpr std::uint32_t kDivertModeTunnel = kDivertModeSent | kDivertModeReceived;

#pragma pack(push, 1)
// One frame as the driver hands it over: 1566 bytes, the frame itself at the end.
struct DivertFrame {
  std::uint32_t driver_link[4] = {};  // the driver's own bookkeeping
  std::uint32_t device_flags = 0;     // kDivertFrameOutbound or kDivertFrameInbound
  std::uint32_t length = 0;           // bytes of `data` in use
  std::uint32_t flags = 0;
  std::uint32_t vlan_tag = 0;
  std::uint32_t filter_id = 0;
  std::uint32_t reserved[4] = {};
  std::uint8_t data[kDivertMaxFrameLength] = {};
};
#pragma pack(pop)
static_assert(sizeof(DivertFrame) == 1566);

// One adapter bound to the host's TCP/IP stack.
struct DivertAdapterInfo {
  std::string name;
  DivertAdapterHandle handle = 0;
  std::array<std::uint8_t, 6> mac{};
  std::uint32_t mtu = 0;
};

// A manual-reset event: set() keeps it signalled until reset().
class DivertEvent {
 public:
  virtual ~DivertEvent() = default;
  virtual void set() = 0;
  virtual void reset() = 0;
};

// What a wait on several events ended with.
struct DivertWaitResult {
  enum class Kind { signalled, abandoned, failed };
  Kind kind = Kind::failed;
  // The element of the wait array (signalled, abandoned).
  std::size_t index = 0;
  // The system's error code (failed).
  int error = 0;
};

// One open connection to the driver. Every call answers false on failure; the driver's state
// (adapter modes, events, the filter table) is the driver's, shared by every open connection.
class PacketDivert {
 public:
  virtual ~PacketDivert() = default;

  virtual bool is_driver_loaded() = 0;
  virtual std::uint32_t version() = 0;

  // The adapters bound to the TCP/IP stack, in the driver's order.
  virtual bool bound_adapters(std::vector<DivertAdapterInfo>& adapters) = 0;
  // kDivertMode* bits; 0 restores normal operation.
  virtual bool set_adapter_mode(DivertAdapterHandle adapter, std::uint32_t mode) = 0;
  // The event the driver sets while frames of the adapter wait to be read; null detaches.
  virtual bool set_packet_event(DivertAdapterHandle adapter,
                                std::shared_ptr<DivertEvent> event) = 0;
  // Drops the frames of the adapter that wait to be read.
  virtual bool flush_adapter_queue(DivertAdapterHandle adapter) = 0;
  // The event the driver sets when the list of adapters changes; null detaches.
  virtual bool set_adapter_list_change_event(std::shared_ptr<DivertEvent> event) = 0;
  // Replaces the filter table of every adapter.
  virtual bool set_filter_table(const PacketFilterTable& table) = 0;

  // Fills up to frame_slots.size() frames waiting on the adapter, in arrival order; `returned`
  // tells how many. Each captured frame is handed over once.
  virtual bool read_frames(DivertAdapterHandle adapter, std::span<DivertFrame* const> frame_slots,
                           std::size_t& returned) = 0;
  // Sends the frames out on the adapter, in order. Frames the program sends are never handed
  // back to it.
  virtual bool send_to_adapter(DivertAdapterHandle adapter,
                               std::span<const DivertFrame* const> frames) = 0;
  // Hands the frames up to the host's TCP/IP stack as if they had arrived on the adapter.
  virtual bool send_to_stack(DivertAdapterHandle adapter,
                             std::span<const DivertFrame* const> frames) = 0;

  // A new manual-reset event, not signalled; null when none can be made.
  virtual std::shared_ptr<DivertEvent> create_event() = 0;
  // Waits without time-out until one of the events (all made by create_event) is signalled.
  // The lowest signalled index wins. More than max_wait_events() events fail the wait.
  virtual DivertWaitResult wait_any(std::span<DivertEvent* const> events) = 0;
  static constexpr std::size_t max_wait_events() { return 64; }
};

// The driver as the system has it installed.
// What to tell of a device that an adapter of the packet-filter driver (TAP:WIRE) names and the
// system lacks: the TAP device must be made first; the wire side is an interface without
// addresses, such as one end of a veth pair.
inline std::string missing_divert_device_hint(const std::string& device, bool tap_side) {
  if (tap_side) {
    return "there is no network device " + device +
           ": make the TAP device first (ip tuntap add dev " + device + " mode tap)";
  }
  return "there is no network device " + device +
         ": the wire side is an existing interface without addresses, such as one end of a veth "
         "pair (ip link add " +
         device + " type veth peer name " + device + "-peer)";
}

class PacketDivertDevice {
 public:
  virtual ~PacketDivertDevice() = default;

  // True when the driver's device can be opened.
  virtual bool available() = 0;
  // Why it cannot, in words for the user (what is missing and how to make it); empty when it
  // can, or the system does not say.
  virtual std::string unavailable_reason() { return {}; }
  // A new connection to the driver; never null (a driver that is not there answers
  // is_driver_loaded() false).
  virtual std::shared_ptr<PacketDivert> open() = 0;
};
