#include "client/platform/sim/sim_packet_divert.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>

namespace {

// The error a wait on too many events gives.
constexpr int kTooManyEvents = 87;

}  // namespace

class SimPacketDivertDevice::Event : public DivertEvent {
 public:
  explicit Event(std::weak_ptr<SimPacketDivertDevice> device) : device_(std::move(device)) {}

  void set() override {
    const auto device = device_.lock();
    if (!device) return;
    std::lock_guard lock(device->mutex_);
    signalled = true;
    device->changed_.notify_all();
  }
  void reset() override {
    const auto device = device_.lock();
    if (!device) return;
    std::lock_guard lock(device->mutex_);
    signalled = false;
  }

  // Guarded by the device's mutex.
  bool signalled = false;

 private:
  // Weak: the driver keeps the events it signals.
  std::weak_ptr<SimPacketDivertDevice> device_;
};

class SimPacketDivertDevice::Connection : public PacketDivert {
 public:
  explicit Connection(std::shared_ptr<SimPacketDivertDevice> device) : device_(std::move(device)) {}

  // Closing the driver undoes what this connection set up, as the real driver does for a
  // handle that is closed.
  ~Connection() override {
    std::lock_guard lock(device_->mutex_);
    for (const auto& [handle, event] : set_up_) {
      if (Adapter* adapter = device_->find(handle)) {
        adapter->mode = 0;
        if (adapter->packet_event == event) adapter->packet_event.reset();
      }
    }
    if (list_event_ && device_->adapter_list_event_ == list_event_) {
      device_->adapter_list_event_.reset();
    }
  }

  bool is_driver_loaded() override {
    std::lock_guard lock(device_->mutex_);
    return device_->present_ && device_->loaded_;
  }

  std::uint32_t version() override { return 0x03040001; }

  bool bound_adapters(std::vector<DivertAdapterInfo>& adapters) override {
    std::lock_guard lock(device_->mutex_);
    adapters.clear();
    if (device_->refuse_list_) return false;
    for (const auto& [handle, adapter] : device_->adapters_) adapters.push_back(adapter.info);
    return true;
  }

  bool set_adapter_mode(DivertAdapterHandle handle, std::uint32_t mode) override {
    std::lock_guard lock(device_->mutex_);
    Adapter* adapter = device_->find(handle);
    if (!adapter || adapter->refuse_mode) return false;
    adapter->mode = mode;
    set_up_.try_emplace(handle);
    return true;
  }

  bool set_packet_event(DivertAdapterHandle handle, std::shared_ptr<DivertEvent> event) override {
    std::lock_guard lock(device_->mutex_);
    Adapter* adapter = device_->find(handle);
    if (!adapter) return false;
    adapter->packet_event = std::move(event);
    set_up_[handle] = adapter->packet_event;
    if (!adapter->queue.empty()) device_->signal_locked(adapter->packet_event);
    return true;
  }

  bool flush_adapter_queue(DivertAdapterHandle handle) override {
    std::lock_guard lock(device_->mutex_);
    Adapter* adapter = device_->find(handle);
    if (!adapter) return false;
    adapter->queue.clear();
    return true;
  }

  bool set_adapter_list_change_event(std::shared_ptr<DivertEvent> event) override {
    std::lock_guard lock(device_->mutex_);
    if (device_->refuse_list_event_) return false;
    device_->adapter_list_event_ = std::move(event);
    list_event_ = device_->adapter_list_event_;
    return true;
  }

  bool set_filter_table(const PacketFilterTable& table) override {
    std::lock_guard lock(device_->mutex_);
    if (device_->refuse_table_) return false;
    device_->table_ = table;
    ++device_->table_updates_;
    return true;
  }

  bool read_frames(DivertAdapterHandle handle, std::span<DivertFrame* const> frame_slots,
                   std::size_t& returned) override {
    std::lock_guard lock(device_->mutex_);
    returned = 0;
    Adapter* adapter = device_->find(handle);
    if (!adapter) return false;
    while (returned < frame_slots.size() && !adapter->queue.empty()) {
      copy_frame(*frame_slots[returned], adapter->queue.front());
      adapter->queue.pop();
      ++returned;
    }
    if (returned == 0) {
      const bool all_empty = std::all_of(device_->adapters_.begin(), device_->adapters_.end(),
                                         [](const auto& a) { return a.second.queue.empty(); });
      if (all_empty && device_->pending_) {
        device_->pending_ = false;
        device_->changed_.notify_all();
      }
    }
    return true;
  }

  bool send_to_adapter(DivertAdapterHandle handle,
                       std::span<const DivertFrame* const> frames) override {
    return send(handle, frames, false);
  }

  bool send_to_stack(DivertAdapterHandle handle,
                     std::span<const DivertFrame* const> frames) override {
    return send(handle, frames, true);
  }

  std::shared_ptr<DivertEvent> create_event() override {
    {
      std::lock_guard lock(device_->mutex_);
      if (device_->fail_events_) return nullptr;
    }
    return std::make_shared<Event>(device_);
  }

  DivertWaitResult wait_any(std::span<DivertEvent* const> events) override {
    std::unique_lock lock(device_->mutex_);
    DivertWaitResult result;
    if (events.size() > max_wait_events()) {
      result.error = kTooManyEvents;
      return result;
    }
    for (;;) {
      if (device_->next_wait_error_) {
        result.error = *device_->next_wait_error_;
        device_->next_wait_error_.reset();
        return result;
      }
      if (device_->next_wait_abandoned_) {
        result.kind = DivertWaitResult::Kind::abandoned;
        result.index = *device_->next_wait_abandoned_;
        device_->next_wait_abandoned_.reset();
        return result;
      }
      for (std::size_t i = 0; i < events.size(); ++i) {
        auto* event = dynamic_cast<Event*>(events[i]);
        if (!event) {
          result.error = kTooManyEvents;
          return result;
        }
        if (event->signalled) {
          result.kind = DivertWaitResult::Kind::signalled;
          result.index = i;
          return result;
        }
      }
      DriverWaiters::Mark waiting(device_->waiters_);
      device_->changed_.wait(lock);
    }
  }

 private:
  bool send(DivertAdapterHandle handle, std::span<const DivertFrame* const> frames, bool to_stack) {
    std::lock_guard lock(device_->mutex_);
    Adapter* adapter = device_->find(handle);
    if (!adapter) return false;
    ++(to_stack ? device_->send_calls_to_stack_ : device_->send_calls_to_adapter_);
    if (device_->fail_sends_) return false;
    for (const DivertFrame* frame : frames) {
      const std::size_t length = std::min<std::size_t>(frame->length, kDivertMaxFrameLength);
      device_->deliver(*adapter, {frame->data, length}, to_stack);
    }
    return true;
  }

  std::shared_ptr<SimPacketDivertDevice> device_;
  // Adapters whose mode or event this connection set, with the event it set.
  std::map<DivertAdapterHandle, std::shared_ptr<DivertEvent>> set_up_;
  std::shared_ptr<DivertEvent> list_event_;
};

std::shared_ptr<SimPacketDivertDevice> SimPacketDivertDevice::create(std::size_t adapters) {
  std::shared_ptr<SimPacketDivertDevice> device(new SimPacketDivertDevice());
  for (std::size_t i = 0; i < adapters; ++i) {
    device->add_adapter("sim" + std::to_string(i),
                        {0x02, 0, 0, 0, 0, static_cast<std::uint8_t>(i + 1)});
  }
  return device;
}

bool SimPacketDivertDevice::available() {
  std::lock_guard lock(mutex_);
  return present_;
}

std::shared_ptr<PacketDivert> SimPacketDivertDevice::open() {
  return std::make_shared<Connection>(shared_from_this());
}

DivertAdapterHandle SimPacketDivertDevice::add_adapter(const std::string& name,
                                                       std::array<std::uint8_t, 6> mac,
                                                       std::uint32_t mtu) {
  std::lock_guard lock(mutex_);
  const DivertAdapterHandle handle = next_handle_++;
  Adapter& adapter = adapters_[handle];
  adapter.info = {name, handle, mac, mtu};
  adapter_list_changed_locked();
  return handle;
}

void SimPacketDivertDevice::remove_adapter(DivertAdapterHandle adapter) {
  std::lock_guard lock(mutex_);
  adapters_.erase(adapter);
  adapter_list_changed_locked();
}

void SimPacketDivertDevice::remove_all_adapters() {
  std::lock_guard lock(mutex_);
  adapters_.clear();
  adapter_list_changed_locked();
}

std::vector<DivertAdapterHandle> SimPacketDivertDevice::adapters() const {
  std::lock_guard lock(mutex_);
  std::vector<DivertAdapterHandle> handles;
  for (const auto& [handle, adapter] : adapters_) handles.push_back(handle);
  return handles;
}

std::uint32_t SimPacketDivertDevice::adapter_mode(DivertAdapterHandle adapter) const {
  std::lock_guard lock(mutex_);
  const Adapter* found = find(adapter);
  return found ? found->mode : 0;
}

bool SimPacketDivertDevice::has_packet_event(DivertAdapterHandle adapter) const {
  std::lock_guard lock(mutex_);
  const Adapter* found = find(adapter);
  return found && found->packet_event;
}

void SimPacketDivertDevice::inject_outbound(DivertAdapterHandle adapter,
                                            std::span<const std::uint8_t> frame) {
  std::lock_guard lock(mutex_);
  inject_locked(adapter, frame, kDivertFrameOutbound);
}

void SimPacketDivertDevice::inject_outbound(DivertAdapterHandle adapter,
                                            std::span<const Frame> frames) {
  std::lock_guard lock(mutex_);
  for (const Frame& frame : frames) inject_locked(adapter, frame, kDivertFrameOutbound);
}

void SimPacketDivertDevice::inject_inbound(DivertAdapterHandle adapter,
                                           std::span<const std::uint8_t> frame) {
  std::lock_guard lock(mutex_);
  inject_locked(adapter, frame, kDivertFrameInbound);
}

void SimPacketDivertDevice::inject_locked(DivertAdapterHandle handle,
                                          std::span<const std::uint8_t> frame,
                                          std::uint32_t direction) {
  Adapter* adapter = find(handle);
  if (!adapter || frame.size() > kDivertMaxFrameLength) return;
  const std::uint32_t mode_bit =
      direction == kDivertFrameOutbound ? kDivertModeSent : kDivertModeReceived;
  // With no table an adapter in tunnel mode hands every frame over.
  FilterAction action = FilterAction::pass;
  if (adapter->mode & mode_bit) {
    action = table_ ? evaluate_filter_table(*table_, frame, direction) : FilterAction::divert;
  }
  if (action == FilterAction::drop) return;
  if (action == FilterAction::pass) {
    ++passed_;
    deliver(*adapter, frame, direction == kDivertFrameInbound);
    return;
  }
  DivertFrame* queued = adapter->queue.push();
  if (!queued) return;
  queued->device_flags = direction;
  queued->length = static_cast<std::uint32_t>(frame.size());
  std::memcpy(queued->data, frame.data(), frame.size());
  ++handed_;
  pending_ = true;
  signal_locked(adapter->packet_event);
}

void SimPacketDivertDevice::deliver(Adapter& adapter, std::span<const std::uint8_t> frame,
                                    bool to_stack) {
  ++(to_stack ? sent_to_stack_ : sent_to_adapter_);
  if (keep_sent_) {
    (to_stack ? adapter.to_stack : adapter.to_adapter).emplace_back(frame.begin(), frame.end());
  }
}

std::vector<SimPacketDivertDevice::Frame> SimPacketDivertDevice::take_sent_to_adapter(
    DivertAdapterHandle adapter) {
  std::lock_guard lock(mutex_);
  Adapter* found = find(adapter);
  return found ? std::exchange(found->to_adapter, {}) : std::vector<Frame>{};
}

std::vector<SimPacketDivertDevice::Frame> SimPacketDivertDevice::take_sent_to_stack(
    DivertAdapterHandle adapter) {
  std::lock_guard lock(mutex_);
  Adapter* found = find(adapter);
  return found ? std::exchange(found->to_stack, {}) : std::vector<Frame>{};
}

std::size_t SimPacketDivertDevice::passed_by_driver() const {
  std::lock_guard lock(mutex_);
  return passed_;
}

std::size_t SimPacketDivertDevice::handed_to_program() const {
  std::lock_guard lock(mutex_);
  return handed_;
}

void SimPacketDivertDevice::set_keep_sent_frames(bool keep) {
  std::lock_guard lock(mutex_);
  keep_sent_ = keep;
}

std::size_t SimPacketDivertDevice::sent_to_adapter_count() const {
  std::lock_guard lock(mutex_);
  return sent_to_adapter_;
}

std::size_t SimPacketDivertDevice::sent_to_stack_count() const {
  std::lock_guard lock(mutex_);
  return sent_to_stack_;
}

std::size_t SimPacketDivertDevice::send_calls_to_adapter() const {
  std::lock_guard lock(mutex_);
  return send_calls_to_adapter_;
}

std::size_t SimPacketDivertDevice::send_calls_to_stack() const {
  std::lock_guard lock(mutex_);
  return send_calls_to_stack_;
}

bool SimPacketDivertDevice::wait_until_idle() {
  std::unique_lock lock(mutex_);
  return wait_for_driver(changed_, lock, [this] { return !pending_; });
}

bool SimPacketDivertDevice::wait_until_waiting() { return waiters_.wait_until_present(); }

std::optional<PacketFilterTable> SimPacketDivertDevice::filter_table() const {
  std::lock_guard lock(mutex_);
  return table_;
}

std::size_t SimPacketDivertDevice::filter_table_updates() const {
  std::lock_guard lock(mutex_);
  return table_updates_;
}

void SimPacketDivertDevice::set_present(bool present) {
  std::lock_guard lock(mutex_);
  present_ = present;
}

void SimPacketDivertDevice::set_driver_loaded(bool loaded) {
  std::lock_guard lock(mutex_);
  loaded_ = loaded;
}

void SimPacketDivertDevice::refuse_filter_table(bool refuse) {
  std::lock_guard lock(mutex_);
  refuse_table_ = refuse;
}

void SimPacketDivertDevice::refuse_adapter_list(bool refuse) {
  std::lock_guard lock(mutex_);
  refuse_list_ = refuse;
}

void SimPacketDivertDevice::refuse_adapter_list_event(bool refuse) {
  std::lock_guard lock(mutex_);
  refuse_list_event_ = refuse;
}

void SimPacketDivertDevice::refuse_adapter_mode(DivertAdapterHandle adapter, bool refuse) {
  std::lock_guard lock(mutex_);
  if (Adapter* found = find(adapter)) found->refuse_mode = refuse;
}

void SimPacketDivertDevice::fail_sends(bool fail) {
  std::lock_guard lock(mutex_);
  fail_sends_ = fail;
}

void SimPacketDivertDevice::fail_event_creation(bool fail) {
  std::lock_guard lock(mutex_);
  fail_events_ = fail;
}

void SimPacketDivertDevice::fail_next_wait(int error) {
  std::lock_guard lock(mutex_);
  next_wait_error_ = error;
  changed_.notify_all();
}

void SimPacketDivertDevice::abandon_next_wait(std::size_t index) {
  std::lock_guard lock(mutex_);
  next_wait_abandoned_ = index;
  changed_.notify_all();
}

SimPacketDivertDevice::Adapter* SimPacketDivertDevice::find(DivertAdapterHandle adapter) {
  const auto found = adapters_.find(adapter);
  return found == adapters_.end() ? nullptr : &found->second;
}

const SimPacketDivertDevice::Adapter* SimPacketDivertDevice::find(
    DivertAdapterHandle adapter) const {
  const auto found = adapters_.find(adapter);
  return found == adapters_.end() ? nullptr : &found->second;
}

void SimPacketDivertDevice::signal_locked(const std::shared_ptr<DivertEvent>& event) {
  if (auto* sim_event = dynamic_cast<Event*>(event.get())) {
    sim_event->signalled = true;
    changed_.notify_all();
  }
}

void SimPacketDivertDevice::adapter_list_changed_locked() { signal_locked(adapter_list_event_); }
