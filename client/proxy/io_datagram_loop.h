#pragma once

#include <boost/asio/io_context.hpp>

#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "client/platform/flow_divert.h"

// The routing library's I/O context as the flow-filter driver's datagram loop: the driver's
// datagrams are read on the thread that also runs the local server and the bridge pools, so a
// game's datagram goes from the driver's socket to the bridges' sockets in one turn of that
// thread. A socket's read waits inside the context's reactor and takes the datagrams when they
// come, without a system call of its own per wait.
class IoDatagramLoop : public FlowDatagramLoop,
                       public std::enable_shared_from_this<IoDatagramLoop> {
 public:
  explicit IoDatagramLoop(std::shared_ptr<boost::asio::io_context> io_context);
  ~IoDatagramLoop() override;
  IoDatagramLoop(const IoDatagramLoop&) = delete;
  IoDatagramLoop& operator=(const IoDatagramLoop&) = delete;

  bool watch(int descriptor, std::function<bool()> drain) override;
  void forget(int descriptor) override;

 private:
  struct Watch;
  static void read(const std::shared_ptr<Watch>& watch);
  // Ends a watch: no drain after it returns; its socket closes on the I/O thread.
  void retire(const std::shared_ptr<Watch>& watch);

  const std::shared_ptr<boost::asio::io_context> io_context_;
  std::mutex mutex_;
  std::unordered_map<int, std::shared_ptr<Watch>> watches_;
};
