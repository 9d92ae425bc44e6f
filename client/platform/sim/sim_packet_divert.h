#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/platform/driver_waits.h"
#include "client/platform/frame_ring.h"
#include "client/platform/packet_divert.h"

// An in-process packet-filter driver with virtual adapters. A test plays both the host's stack
// and the network: it injects frames that the stack sends (outbound) or that arrive from the
// network (inbound), and reads what reached the network (sent to the adapter) and what reached
// the stack. The driver applies the adapter modes and the installed filter table itself, so
// frames it does not hand to the program go straight to their side. Faults can be injected.
class SimPacketDivertDevice : public PacketDivertDevice,
                              public std::enable_shared_from_this<SimPacketDivertDevice> {
 public:
  using Frame = std::vector<std::uint8_t>;

  // Makes `adapters` adapters named "sim0", "sim1", … with MACs 02:00:00:00:00:01, …
  static std::shared_ptr<SimPacketDivertDevice> create(std::size_t adapters = 1);

  bool available() override;
  std::shared_ptr<PacketDivert> open() override;

  // Adapters. Adding or removing one sets the adapter-list event.
  DivertAdapterHandle add_adapter(const std::string& name, std::array<std::uint8_t, 6> mac,
                                  std::uint32_t mtu = 1500);
  void remove_adapter(DivertAdapterHandle adapter);
  void remove_all_adapters();
  std::vector<DivertAdapterHandle> adapters() const;
  std::uint32_t adapter_mode(DivertAdapterHandle adapter) const;
  bool has_packet_event(DivertAdapterHandle adapter) const;

  // Traffic. A frame that the adapter mode and the filter table give to the program waits in
  // the adapter's queue; any other goes straight on.
  void inject_outbound(DivertAdapterHandle adapter, std::span<const std::uint8_t> frame);
  void inject_inbound(DivertAdapterHandle adapter, std::span<const std::uint8_t> frame);
  // Frames that arrive together: the program's next read takes them in one batch.
  void inject_outbound(DivertAdapterHandle adapter, std::span<const Frame> frames);
  std::vector<Frame> take_sent_to_adapter(DivertAdapterHandle adapter);
  std::vector<Frame> take_sent_to_stack(DivertAdapterHandle adapter);
  // Frames the driver let through by itself (not handed to the program), in both directions.
  std::size_t passed_by_driver() const;
  // Frames handed to the program so far.
  std::size_t handed_to_program() const;
  // Counts sent frames without keeping them (for measurements).
  void set_keep_sent_frames(bool keep);
  std::size_t sent_to_adapter_count() const;
  std::size_t sent_to_stack_count() const;
  // Calls made on the driver: each read, each send call (with its frame count).
  std::size_t send_calls_to_adapter() const;
  std::size_t send_calls_to_stack() const;

  // Waits until the program has taken every injected frame and come back for more: all frames
  // injected so far have been handled. False when that does not happen within a generous limit.
  bool wait_until_idle();
  // Waits until someone waits on the driver's events (the capture loop is up).
  bool wait_until_waiting();

  std::optional<PacketFilterTable> filter_table() const;
  std::size_t filter_table_updates() const;

  // Faults.
  void set_present(bool present);       // the device cannot be opened
  void set_driver_loaded(bool loaded);  // is_driver_loaded() answers false
  void refuse_filter_table(bool refuse);
  void refuse_adapter_list(bool refuse);  // bound_adapters() fails
  void refuse_adapter_list_event(bool refuse);
  void refuse_adapter_mode(DivertAdapterHandle adapter, bool refuse);
  void fail_sends(bool fail);
  void fail_event_creation(bool fail);
  // The next wait fails with `error`, or reports element `index` abandoned.
  void fail_next_wait(int error);
  void abandon_next_wait(std::size_t index);

 private:
  class Connection;
  class Event;
  friend class Connection;
  friend class Event;

  struct Adapter {
    DivertAdapterInfo info;
    std::uint32_t mode = 0;
    bool refuse_mode = false;
    std::shared_ptr<DivertEvent> packet_event;
    FrameRing queue;
    std::vector<Frame> to_adapter;
    std::vector<Frame> to_stack;
  };

  SimPacketDivertDevice() = default;
  void inject_locked(DivertAdapterHandle adapter, std::span<const std::uint8_t> frame,
                     std::uint32_t direction);
  void deliver(Adapter& adapter, std::span<const std::uint8_t> frame, bool to_stack);
  Adapter* find(DivertAdapterHandle adapter);
  const Adapter* find(DivertAdapterHandle adapter) const;
  void signal_locked(const std::shared_ptr<DivertEvent>& event);
  void adapter_list_changed_locked();

  // One lock for the driver and every event it made, so a wait sees each change.
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<DivertAdapterHandle, Adapter> adapters_;
  DivertAdapterHandle next_handle_ = 1;
  std::shared_ptr<DivertEvent> adapter_list_event_;
  std::optional<PacketFilterTable> table_;
  std::size_t table_updates_ = 0;
  bool keep_sent_ = true;
  std::size_t sent_to_adapter_ = 0;
  std::size_t sent_to_stack_ = 0;
  std::size_t send_calls_to_adapter_ = 0;
  std::size_t send_calls_to_stack_ = 0;
  std::size_t passed_ = 0;
  std::size_t handed_ = 0;
  // Raised by inject, cleared when a read finds every queue empty.
  bool pending_ = false;
  DriverWaiters waiters_;

  bool present_ = true;
  bool loaded_ = true;
  bool refuse_table_ = false;
  bool refuse_list_ = false;
  bool refuse_list_event_ = false;
  bool fail_sends_ = false;
  bool fail_events_ = false;
  std::optional<int> next_wait_error_;
  std::optional<std::size_t> next_wait_abandoned_;
};
