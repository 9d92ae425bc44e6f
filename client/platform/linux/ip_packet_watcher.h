#pragma once

#include <memory>
#include <string>
#include <thread>

#include "client/platform/flow_divert.h"

// Shows a handler every IP packet that this host sends or receives on its network devices, read
// only: a packet socket of the whole host (the loopback's traffic left out, which never leaves
// the machine) read on a thread of its own. The system gives such a socket only to a program
// with CAP_NET_RAW.
class IpPacketWatcher {
 public:
  // The watcher, calling `handler` from now on; null where the system refuses, with the reason
  // in words for the user in `error`.
  static std::unique_ptr<IpPacketWatcher> start(FlowIpEventHandler& handler, std::string& error);
  // When it returns, no call of the handler runs or follows.
  ~IpPacketWatcher();
  IpPacketWatcher(const IpPacketWatcher&) = delete;
  IpPacketWatcher& operator=(const IpPacketWatcher&) = delete;

  FlowIpEventHandler& handler() const { return handler_; }

 private:
  IpPacketWatcher(FlowIpEventHandler& handler, int socket, int stop);
  void run();

  FlowIpEventHandler& handler_;
  const int socket_;
  const int stop_;
  std::thread thread_;
};
