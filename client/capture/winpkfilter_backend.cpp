// The packet-filter back-end: the capture thread, its adapter lists and the filter table.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMetaObject>

#include <boost/format.hpp>

#include "client/capture/frame_queues.h"
#include "client/capture/hardware_address_cache.h"
#include "client/capture/static_filter_table.h"
#include "client/capture/winpk_filter.h"
#include "client/capture/winpkfilter_thread.h"
#include "client/log/log.h"
#include "client/netbase/packet_headers.h"
#include "client/netenv/firewall_detector.h"
#include "client/netenv/network_environment.h"

namespace {

std::uint16_t to_host_order(std::uint16_t port) {
  return static_cast<std::uint16_t>((port >> 8) | (port << 8));
}

std::string lower_mac(const MacAddress& mac) {
  std::string text;
  for (std::size_t i = 0; i < mac.size(); ++i) {
    if (i) text += ':';
    text += (boost::format("%02x") % unsigned(mac[i])).str();
  }
  return text;
}

// Lets Qt run what was posted to this thread, when the thread has an event loop at all.
void process_thread_events() {
  if (QAbstractEventDispatcher::instance()) QCoreApplication::processEvents();
}

// Finds the IP packet of an Ethernet frame; false for frames that are neither IPv4 nor IPv6.
bool parse_frame(DivertFrame& frame, ParsedPacket& packet) {
  const std::size_t length = std::min<std::size_t>(frame.length, kDivertMaxFrameLength);
  if (length < kEthernetHeaderLength) return false;
  const std::uint16_t type = static_cast<std::uint16_t>(frame.data[12] << 8 | frame.data[13]);
  if (type != 0x0800 && type != 0x86DD) return false;
  return parse_ip_packet(frame.data + kEthernetHeaderLength, length - kEthernetHeaderLength,
                         packet) &&
         (type == 0x0800) == (packet.ipv4 != nullptr);
}

}  // namespace

void WinpkFilterThread::run_winpktfilter() {
  struct ExitGuard {
    WinpkFilterThread* self;
    ~ExitGuard() { self->finish_packet_filter_thread(); }
  } exit_guard{this};
  std::unique_ptr<WinpkFilter> filter;
  try {
    filter = std::make_unique<WinpkFilter>(state_.services.packet_divert);
    const std::shared_ptr<PacketDivert> api = filter->api();
    if (!api) {
      emit generic_error_occurred(QStringLiteral("Packet capture is not available"));
      return;
    }
    ndis_api_ = api;
    if (!api->is_driver_loaded()) {
      emit specific_error_occurred(ProxyErrorCode::DriverNotLoaded);
      return;
    }
    log_debug((boost::format("[Proxy] Driver version: %08X") % api->version()).str());
    std::shared_ptr<DivertEvent> list_event = api->create_event();
    {
      std::lock_guard lock(thread_mutex_);
      adapter_list_event_ = list_event;
    }
    if (!list_event || !api->set_adapter_list_change_event(list_event)) {
      emit generic_error_occurred(
          QStringLiteral("Cannot subscribe to network adapter list changed event"));
      return;
    }
    if (!apply_filter_table()) {
      emit generic_error_occurred(QStringLiteral("Cannot update filter rules"));
      return;
    }
    log_debug("[Proxy] Enter: packet capture thread");
    struct LeaveLine {
      ~LeaveLine() { log_debug("[Proxy] Leave: packet capture thread"); }
    } leave_line;
    std::shared_ptr<DivertEvent> stop_event = api->create_event();
    if (!stop_event) {
      emit generic_error_occurred(QStringLiteral("Cannot create stop event"));
      return;
    }
    {
      std::lock_guard lock(thread_mutex_);
      stop_event_ = stop_event;
      // A stop that came before the event existed has set nothing: it is seen below.
    }
    run_adapter_lists(*api, *filter, list_event, stop_event);
    api->set_adapter_list_change_event(nullptr);
  } catch (const std::exception& error) {
    log_error(std::string("[Proxy] Packet capture thread interrupted: ") + error.what());
  }
  if (filter) filter->close();
}

void WinpkFilterThread::run_adapter_lists(PacketDivert& api, WinpkFilter& filter,
                                          const std::shared_ptr<DivertEvent>& list_event,
                                          const std::shared_ptr<DivertEvent>& stop_event) {
  bool first_pass = true;
  while (!state_.stopping) {
    const QList<WinpkFilterAdapter*> adapters = filter.adapters();
    if (adapters.isEmpty()) {
      log_error("[Proxy] No adapters found: " + filter.last_error().toStdString());
      // Nothing is left to capture on: the proxy is told that it stopped.
      stop(false);
      return;
    }
    std::vector<DivertEvent*> events = {list_event.get(), stop_event.get()};
    std::vector<DivertAdapterInfo> infos;
    for (WinpkFilterAdapter* adapter : adapters) {
      events.push_back(adapter->packet_event.get());
      infos.push_back({{}, adapter->handle, adapter->mac_address, 0});
    }
    if (first_pass) {
      post_firewall_detector(ndis_api_, infos);
      first_pass = false;
    }
    FrameReadBatch batch;
    FrameSendQueue stack_queue(FrameSendQueue::Target::stack, FrameReadBatch::kFrames);
    FrameSendQueue adapter_queue(FrameSendQueue::Target::adapter, FrameReadBatch::kFrames);
    bool new_list = false;
    while (!state_.stopping && !new_list) {
      process_thread_events();
      if (state_.dns_override_changed.load()) {
        log_info("[Proxy] DnsOverride changed, updating rules");
        state_.dns_override_changed.exchange(false);
        apply_filter_table();
      }
      const DivertWaitResult waited = api.wait_any(events);
      if (waited.kind == DivertWaitResult::Kind::failed) {
        log_error("Cannot wait for adapter events: error " + std::to_string(waited.error));
        state_.show_error(
            QStringLiteral("[Packet capture] Cannot wait for adapter events: error %1")
                .arg(waited.error));
        stop(false);
        return;
      }
      if (waited.kind == DivertWaitResult::Kind::abandoned) {
        if (waited.index == 0) {
          log_error("[Proxy] Event to detect changing of network adapters list was abandoned");
        } else if (waited.index == 1) {
          log_error("[Proxy] Event to detect request to stop was abandoned");
          return;
        } else if (waited.index - 2 < static_cast<std::size_t>(adapters.size())) {
          log_warning("[Proxy] Abandoned event for adapter " +
                      lower_mac(adapters[static_cast<qsizetype>(waited.index - 2)]->mac_address));
        }
        continue;
      }
      if (waited.index == 0) {
        log_debug("[Proxy] Received notification about network adapters list changing");
        list_event->reset();
        new_list = true;
        continue;
      }
      if (waited.index == 1) return;
      if (waited.index - 2 >= static_cast<std::size_t>(adapters.size())) continue;
      WinpkFilterAdapter* adapter = adapters[static_cast<qsizetype>(waited.index - 2)];
      adapter->packet_event->reset();
      while (!state_.stopping) {
        process_thread_events();
        if (!batch.read(api, adapter->handle) || batch.count() == 0) break;
        std::optional<std::chrono::steady_clock::time_point> batch_time;
        if (log_exists()) batch_time = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < batch.count(); ++i) {
          DivertFrame& frame = batch.frame(i);
          bool handled = false;
          try {
            CapturedFrame captured{&frame, batch.adapter(), {}};
            if (parse_frame(frame, captured.packet)) {
              if (frame.device_flags & kDivertFrameOutbound) {
                handled = on_outbound_frame(api, captured, batch_time, stack_queue);
              } else if (frame.device_flags & kDivertFrameInbound) {
                handled = on_inbound_frame(api, captured);
              }
            }
          } catch (const std::exception& error) {
            log_error(std::string("[Proxy] Cannot process frame: ") + error.what());
            handled = false;
          }
          if (!handled) {
            (frame.device_flags & kDivertFrameOutbound ? adapter_queue : stack_queue)
                .enqueue(&frame);
          }
        }
        adapter_queue.flush(api, batch.adapter());
        stack_queue.flush(api, batch.adapter());
      }
    }
  }
}

bool WinpkFilterThread::apply_filter_table() {
  const std::uint32_t target = state_.dns_override_target.load();
  if (target != 0) {
    log_debug("[Proxy] Enable DnsOverride rules");
  } else {
    log_debug("[Proxy] Disable DnsOverride rules");
  }
  dns_override_.reset_dns_override_tables(target != 0);
  if (state_.services.dont_ignore_19216800) log_debug("[Proxy] Do not ignore 192.168.0.0/16");
  PacketFilterTable table =
      build_static_filter_table(target != 0, !state_.services.dont_ignore_19216800);
  // The tracker must see every DNS query leave, local resolvers' included.
  if (!state_.udp_packet_filters.empty()) add_dns_query_entries(table);
  const std::shared_ptr<PacketDivert> api = ndis_api_;
  if (!api) return false;
  if (!api->set_filter_table(table)) {
    log_error("[Proxy] Cannot set packet filter table");
    return false;
  }
  return true;
}

void WinpkFilterThread::post_firewall_detector(const std::shared_ptr<PacketDivert>& api,
                                               const std::vector<DivertAdapterInfo>& adapters) {
  // Copies of the adapters' addresses and handles: the adapter objects end with this thread.
  // The queued call holds this object weakly: a call waiting in this object's own event queue
  // must not keep it alive (a queue that is never run would never let it go), and a capture
  // that stopped or went before the GUI thread came to the call needs no detector.
  QMetaObject::invokeMethod(
      this,
      [weak = weak_from_this(), api, adapters] {
        const std::shared_ptr<WinpkFilterThread> self = weak.lock();
        if (!self || self->state_.stopping) return;
        // The adapter of the test socket's address, from the host's interfaces as they are when
        // the socket has its address: the platform's where it gives them.
        auto* detector =
            new FirewallDetector(to_host_order(self->state_.local_tcp_port_v4),
                                 [interfaces = self->state_.services.hardware_addresses](
                                     const QHostAddress& address, FirewallDetector::Mac& mac) {
                                   if (interfaces) return interfaces->find(address, mac);
                                   HardwareAddressCache addresses;
                                   addresses.refresh(false);
                                   return addresses.find(address, mac);
                                 });
        self->firewall_detector_.store(detector, std::memory_order_release);
        WinpkFilterThread* capture = self.get();
        connect(detector, &FirewallDetector::firewall_detected, capture, [capture] {
          emit capture->specific_error_occurred(ProxyErrorCode::FirewallBlocked);
        });
        detector->start(api, public_targets().firewallProbeHost, 443, adapters);
      },
      Qt::QueuedConnection);
}
