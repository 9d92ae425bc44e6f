#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "client/platform/flow_divert.h"

// Shows a handler IP packets that this host sends or receives, read only, on a thread of its
// own. Either every packet of the host's network devices, from a packet socket of the whole host
// (the loopback's traffic left out, which never leaves the machine), which the system gives only
// to a program with CAP_NET_RAW; or the packets of this user's own sockets as velquor-helper
// relays them: each one's headers and its length, handed on as a packet of that length.
class IpPacketWatcher {
 public:
  // The watcher, calling `handler` from now on; null where the system refuses, with the reason
  // in words for the user in `error`.
  static std::unique_ptr<IpPacketWatcher> start(FlowIpEventHandler& handler, std::string& error);
  // The watcher of the helper's relay `fd` (taken); `ended` runs on the watcher's thread when the
  // helper ends the relay (its watch stopped, or the helper gone).
  static std::unique_ptr<IpPacketWatcher> relay(FlowIpEventHandler& handler, int fd,
                                                std::function<void()> ended);
  // When it returns, no call of the handler runs or follows.
  ~IpPacketWatcher();
  IpPacketWatcher(const IpPacketWatcher&) = delete;
  IpPacketWatcher& operator=(const IpPacketWatcher&) = delete;

  FlowIpEventHandler& handler() const { return handler_; }
  // The relay has ended: nothing more comes.
  bool ended() const { return ended_.load(); }

 private:
  IpPacketWatcher(FlowIpEventHandler& handler, int socket, int stop, bool relayed,
                  std::function<void()> ended);
  void run();
  // Each false once nothing more comes.
  bool read_device_packet(std::uint8_t* buffer, std::size_t size);
  bool read_relayed(std::uint8_t* buffer, std::size_t size, std::uint8_t* packet);

  FlowIpEventHandler& handler_;
  const int socket_;
  const int stop_;
  const bool relayed_;
  const std::function<void()> on_end_;
  std::atomic<bool> ended_{false};
  bool told_dropped_ = false;
  bool told_unreadable_ = false;
  std::thread thread_;
};
