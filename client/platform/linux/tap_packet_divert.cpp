#include "client/platform/linux/tap_packet_divert.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/if_packet.h>
#include <linux/if_tun.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <poll.h>
#include <string.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <map>
#include <optional>

#include "client/common/job_waits.h"
#include "client/platform/driver_waits.h"
#include "client/platform/frame_ring.h"
#include "client/platform/linux/net_offload.h"

namespace {

std::string system_error(const std::string& what) { return what + ": " + ::strerror(errno); }

class FdEvent : public DivertEvent {
 public:
  explicit FdEvent(int fd) : fd_(fd) {}
  ~FdEvent() override { ::close(fd_); }

  static std::shared_ptr<FdEvent> make() {
    const int fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    return fd < 0 ? nullptr : std::make_shared<FdEvent>(fd);
  }

  void set() override {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(fd_, &one, sizeof one);
  }
  void reset() override {
    std::uint64_t value = 0;
    [[maybe_unused]] const auto read = ::read(fd_, &value, sizeof value);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

bool interface_request(const std::string& name, unsigned long request, ifreq& data,
                       std::string& error) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = system_error("socket");
    return false;
  }
  ::strncpy(data.ifr_name, name.c_str(), IFNAMSIZ - 1);
  const bool ok = ::ioctl(fd, request, &data) == 0;
  if (!ok) error = system_error(name);
  ::close(fd);
  return ok;
}

bool bring_up(const std::string& name, std::string& error) {
  ifreq request{};
  if (!interface_request(name, SIOCGIFFLAGS, request, error)) return false;
  if (request.ifr_flags & IFF_UP) return true;
  request.ifr_flags |= IFF_UP;
  return interface_request(name, SIOCSIFFLAGS, request, error);
}

}  // namespace

class TapPacketDivertDevice::State {
 public:
  struct Port {
    TapDivertPort names;
    int tap_fd = -1;
    int wire_fd = -1;
    DivertAdapterInfo info;
    // Guarded by State::mutex.
    std::uint32_t mode = 0;
    std::shared_ptr<DivertEvent> event;
    FrameRing queue;
  };

  ~State() {
    if (thread_.joinable()) {
      stop_ = true;
      wake_->set();
      join_thread(thread_);
    }
    for (Port& port : ports) {
      if (port.tap_fd >= 0) ::close(port.tap_fd);
      if (port.wire_fd >= 0) ::close(port.wire_fd);
    }
  }

  bool open(const std::vector<TapDivertPort>& names, std::string& error) {
    wake_ = FdEvent::make();
    if (!wake_) {
      error = system_error("eventfd");
      return false;
    }
    for (const TapDivertPort& name : names) {
      Port& port = ports.emplace_back();
      port.names = name;
      port.info.name = name.tap;
      port.info.handle = ports.size();
      if (!open_tap(port, error) || !open_wire(port, error)) return false;
    }
    thread_ = std::thread([this] { run(); });
    return true;
  }

  Port* find(DivertAdapterHandle handle) {
    return handle >= 1 && handle <= ports.size() ? &ports[handle - 1] : nullptr;
  }

  bool send(Port& port, const DivertFrame& frame, bool to_stack) {
    const std::size_t length = std::min<std::size_t>(frame.length, kDivertMaxFrameLength);
    const ssize_t sent = to_stack ? ::write(port.tap_fd, frame.data, length)
                                  : ::send(port.wire_fd, frame.data, length, 0);
    return sent == static_cast<ssize_t>(length);
  }

  std::mutex mutex;
  std::vector<Port> ports;
  std::optional<PacketFilterTable> table;
  std::shared_ptr<DivertEvent> list_event;
  // Callers inside wait_any now.
  DriverWaiters waiters;

 private:
  bool open_tap(Port& port, std::string& error) {
    port.tap_fd = ::open("/dev/net/tun", O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (port.tap_fd < 0) {
      error = system_error("/dev/net/tun");
      return false;
    }
    ifreq request{};
    request.ifr_flags = IFF_TAP | IFF_NO_PI;
    ::strncpy(request.ifr_name, port.names.tap.c_str(), IFNAMSIZ - 1);
    if (::ioctl(port.tap_fd, TUNSETIFF, &request) != 0) {
      error = system_error("TAP " + port.names.tap);
      return false;
    }
    // No offloads: the stack hands over whole frames with final checksums.
    ::ioctl(port.tap_fd, TUNSETOFFLOAD, 0u);
    ifreq hardware{};
    if (!interface_request(port.names.tap, SIOCGIFHWADDR, hardware, error)) return false;
    std::memcpy(port.info.mac.data(), hardware.ifr_hwaddr.sa_data, 6);
    ifreq mtu{};
    if (!interface_request(port.names.tap, SIOCGIFMTU, mtu, error)) return false;
    port.info.mtu = static_cast<std::uint32_t>(mtu.ifr_mtu);
    return bring_up(port.names.tap, error) && disable_interface_offloads(port.names.tap, error);
  }

  bool open_wire(Port& port, std::string& error) {
    const unsigned index = ::if_nametoindex(port.names.wire.c_str());
    if (index == 0) {
      error = system_error("interface " + port.names.wire);
      return false;
    }
    if (!bring_up(port.names.wire, error) || !disable_interface_offloads(port.names.wire, error)) {
      return false;
    }
    port.wire_fd = ::socket(AF_PACKET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, htons(ETH_P_ALL));
    if (port.wire_fd < 0) {
      error = system_error("packet socket");
      return false;
    }
    sockaddr_ll address{};
    address.sll_family = AF_PACKET;
    address.sll_protocol = htons(ETH_P_ALL);
    address.sll_ifindex = static_cast<int>(index);
    if (::bind(port.wire_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      error = system_error("bind to " + port.names.wire);
      return false;
    }
    // Frames for the TAP's hardware address arrive on the wire too.
    packet_mreq membership{};
    membership.mr_ifindex = static_cast<int>(index);
    membership.mr_type = PACKET_MR_PROMISC;
    if (::setsockopt(port.wire_fd, SOL_PACKET, PACKET_ADD_MEMBERSHIP, &membership,
                     sizeof membership) != 0) {
      error = system_error("promiscuous mode on " + port.names.wire);
      return false;
    }
    const int one = 1;
    ::setsockopt(port.wire_fd, SOL_PACKET, PACKET_IGNORE_OUTGOING, &one, sizeof one);
    return true;
  }

  // The driver's own thread: carries frames between the two sides of every adapter.
  void run() {
    std::vector<pollfd> polled;
    polled.push_back({wake_->fd(), POLLIN, 0});
    for (const Port& port : ports) {
      polled.push_back({port.tap_fd, POLLIN, 0});
      polled.push_back({port.wire_fd, POLLIN, 0});
    }
    std::vector<std::uint8_t> buffer(65536);
    while (!stop_) {
      if (::poll(polled.data(), polled.size(), -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      if (polled[0].revents) wake_->reset();
      for (std::size_t i = 0; i < ports.size(); ++i) {
        if (polled[1 + 2 * i].revents & POLLIN) drain_tap(ports[i], buffer);
        if (polled[2 + 2 * i].revents & POLLIN) drain_wire(ports[i], buffer);
      }
    }
  }

  void drain_tap(Port& port, std::vector<std::uint8_t>& buffer) {
    for (int i = 0; i < 64; ++i) {
      const ssize_t got = ::read(port.tap_fd, buffer.data(), buffer.size());
      if (got <= 0) return;
      carry(port, {buffer.data(), static_cast<std::size_t>(got)}, kDivertFrameOutbound);
    }
  }

  void drain_wire(Port& port, std::vector<std::uint8_t>& buffer) {
    for (int i = 0; i < 64; ++i) {
      sockaddr_ll from{};
      socklen_t from_length = sizeof from;
      const ssize_t got = ::recvfrom(port.wire_fd, buffer.data(), buffer.size(), 0,
                                     reinterpret_cast<sockaddr*>(&from), &from_length);
      if (got <= 0) return;
      if (from.sll_pkttype == PACKET_OUTGOING) continue;
      carry(port, {buffer.data(), static_cast<std::size_t>(got)}, kDivertFrameInbound);
    }
  }

  void carry(Port& port, std::span<const std::uint8_t> frame, std::uint32_t direction) {
    if (frame.size() > kDivertMaxFrameLength) return;
    FilterAction action = FilterAction::pass;
    {
      std::lock_guard lock(mutex);
      const std::uint32_t bit =
          direction == kDivertFrameOutbound ? kDivertModeSent : kDivertModeReceived;
      if (port.mode & bit) {
        action = table ? evaluate_filter_table(*table, frame, direction) : FilterAction::divert;
      }
      if (action == FilterAction::divert) {
        if (DivertFrame* queued = port.queue.push()) {
          queued->device_flags = direction;
          queued->length = static_cast<std::uint32_t>(frame.size());
          std::memcpy(queued->data, frame.data(), frame.size());
          if (port.event) port.event->set();
        }
        return;
      }
    }
    if (action == FilterAction::drop) return;
    if (direction == kDivertFrameOutbound) {
      [[maybe_unused]] const auto sent = ::send(port.wire_fd, frame.data(), frame.size(), 0);
    } else {
      [[maybe_unused]] const auto sent = ::write(port.tap_fd, frame.data(), frame.size());
    }
  }

  std::shared_ptr<FdEvent> wake_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class TapPacketDivertDevice::Connection : public PacketDivert {
 public:
  explicit Connection(std::shared_ptr<State> state) : state_(std::move(state)) {}

  // Closing the driver undoes what this connection set up: its adapters pass frames again.
  ~Connection() override {
    if (!state_) return;
    std::lock_guard lock(state_->mutex);
    for (const auto& [handle, event] : set_up_) {
      if (State::Port* port = state_->find(handle)) {
        port->mode = 0;
        port->queue.clear();
        if (port->event == event) port->event.reset();
      }
    }
  }

  bool is_driver_loaded() override { return state_ != nullptr; }
  std::uint32_t version() override { return 0x00010000; }

  bool bound_adapters(std::vector<DivertAdapterInfo>& adapters) override {
    adapters.clear();
    if (!state_) return false;
    for (const State::Port& port : state_->ports) adapters.push_back(port.info);
    return true;
  }

  bool set_adapter_mode(DivertAdapterHandle adapter, std::uint32_t mode) override {
    return with_port(adapter, [&](State::Port& port) {
      port.mode = mode;
      set_up_.try_emplace(adapter);
    });
  }

  bool set_packet_event(DivertAdapterHandle adapter, std::shared_ptr<DivertEvent> event) override {
    if (event && !dynamic_cast<FdEvent*>(event.get())) return false;
    return with_port(adapter, [&](State::Port& port) {
      port.event = std::move(event);
      set_up_[adapter] = port.event;
      if (port.event && !port.queue.empty()) port.event->set();
    });
  }

  bool flush_adapter_queue(DivertAdapterHandle adapter) override {
    return with_port(adapter, [](State::Port& port) { port.queue.clear(); });
  }

  bool set_adapter_list_change_event(std::shared_ptr<DivertEvent> event) override {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    // The adapters of this driver are fixed while it runs: the event is kept, never set.
    state_->list_event = std::move(event);
    return true;
  }

  bool set_filter_table(const PacketFilterTable& table) override {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    state_->table = table;
    return true;
  }

  bool read_frames(DivertAdapterHandle adapter, std::span<DivertFrame* const> frame_slots,
                   std::size_t& returned) override {
    returned = 0;
    return with_port(adapter, [&](State::Port& port) {
      while (returned < frame_slots.size() && !port.queue.empty()) {
        copy_frame(*frame_slots[returned], port.queue.front());
        port.queue.pop();
        ++returned;
      }
    });
  }

  bool send_to_adapter(DivertAdapterHandle adapter,
                       std::span<const DivertFrame* const> frames) override {
    return send(adapter, frames, false);
  }

  bool send_to_stack(DivertAdapterHandle adapter,
                     std::span<const DivertFrame* const> frames) override {
    return send(adapter, frames, true);
  }

  std::shared_ptr<DivertEvent> create_event() override { return FdEvent::make(); }

  DivertWaitResult wait_any(std::span<DivertEvent* const> events) override {
    DivertWaitResult result;
    if (events.size() > max_wait_events()) {
      result.error = EINVAL;
      return result;
    }
    std::vector<pollfd> polled;
    polled.reserve(events.size());
    for (DivertEvent* event : events) {
      auto* fd_event = dynamic_cast<FdEvent*>(event);
      if (!fd_event) {
        result.error = EINVAL;
        return result;
      }
      polled.push_back({fd_event->fd(), POLLIN, 0});
    }
    std::optional<DriverWaiters::Mark> waiting;
    if (state_) waiting.emplace(state_->waiters);
    for (;;) {
      if (::poll(polled.data(), polled.size(), -1) < 0) {
        if (errno == EINTR) continue;
        result.error = errno;
        return result;
      }
      for (std::size_t i = 0; i < polled.size(); ++i) {
        if (polled[i].revents & (POLLERR | POLLNVAL)) {
          result.kind = DivertWaitResult::Kind::abandoned;
          result.index = i;
          return result;
        }
        if (polled[i].revents & POLLIN) {
          result.kind = DivertWaitResult::Kind::signalled;
          result.index = i;
          return result;
        }
      }
    }
  }

 private:
  template <typename Function>
  bool with_port(DivertAdapterHandle adapter, Function&& function) {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    State::Port* port = state_->find(adapter);
    if (!port) return false;
    function(*port);
    return true;
  }

  bool send(DivertAdapterHandle adapter, std::span<const DivertFrame* const> frames,
            bool to_stack) {
    if (!state_) return false;
    State::Port* port = state_->find(adapter);
    if (!port) return false;
    bool ok = true;
    for (const DivertFrame* frame : frames) ok = state_->send(*port, *frame, to_stack) && ok;
    return ok;
  }

  std::shared_ptr<State> state_;
  // Adapters whose mode or event this connection set, with the event it set.
  std::map<DivertAdapterHandle, std::shared_ptr<DivertEvent>> set_up_;
};

std::shared_ptr<TapPacketDivertDevice> TapPacketDivertDevice::create(
    std::vector<TapDivertPort> ports) {
  return std::shared_ptr<TapPacketDivertDevice>(new TapPacketDivertDevice(std::move(ports)));
}

TapPacketDivertDevice::TapPacketDivertDevice(std::vector<TapDivertPort> ports)
    : ports_(std::move(ports)) {}

TapPacketDivertDevice::~TapPacketDivertDevice() = default;

bool TapPacketDivertDevice::available() { return unavailable_reason().empty(); }

std::string TapPacketDivertDevice::unavailable_reason() {
  if (ports_.empty()) return "no TAP device is named: start Velquor with --packet-divert TAP:WIRE";
  if (::access("/dev/net/tun", R_OK | W_OK) != 0) {
    return std::string("/dev/net/tun cannot be opened: ") + std::strerror(errno);
  }
  // An adapter is there only when both of its sides exist, in this thread's network namespace.
  for (const TapDivertPort& port : ports_) {
    if (::if_nametoindex(port.tap.c_str()) == 0) return missing_divert_device_hint(port.tap, true);
    if (::if_nametoindex(port.wire.c_str()) == 0) {
      return missing_divert_device_hint(port.wire, false);
    }
  }
  return {};
}

std::shared_ptr<PacketDivert> TapPacketDivertDevice::open() {
  std::lock_guard lock(open_mutex_);
  if (!state_ && !ports_.empty()) {
    auto state = std::make_shared<State>();
    std::string error;
    if (state->open(ports_, error)) {
      state_ = std::move(state);
      last_error_.clear();
    } else {
      last_error_ = error;
    }
  } else if (ports_.empty()) {
    last_error_ = "no adapter is configured for the packet-filter driver";
  }
  return std::make_shared<Connection>(state_);
}

bool TapPacketDivertDevice::wait_until_waiting() {
  std::shared_ptr<State> state;
  {
    std::lock_guard lock(open_mutex_);
    state = state_;
  }
  return state && state->waiters.wait_until_present();
}

std::string TapPacketDivertDevice::last_error() const {
  std::lock_guard lock(open_mutex_);
  return last_error_;
}
