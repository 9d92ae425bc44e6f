#pragma once

// velquor-helper's own session (the code that answers one program's connection) served in the
// test's process, on a thread of its own, over a socket of the helper's protocol in a folder of
// its own: the program's real link meets the helper's real answers without a network namespace or
// a process of its own, and the test gives the session what it reaches of the system (stand-in
// adapters, a stand-in systemctl, a folder for root's records). One connection at a time; what a
// session set up is undone when its connection ends. The program trusts only root's socket, so it
// serves where the test runs as root (`start` says why not elsewhere).

#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "tools/helper/helper_session.h"

namespace velquor_test {

class HelperSessionHost {
 public:
  // Null with the reason in `error`.
  static std::unique_ptr<HelperSessionHost> start(velquor_helper::SessionSetup setup,
                                                  std::string& error);
  ~HelperSessionHost();
  HelperSessionHost(const HelperSessionHost&) = delete;
  HelperSessionHost& operator=(const HelperSessionHost&) = delete;

  const std::string& socket_path() const { return socket_path_; }
  // Why the session's last request failed, as the helper would have logged it.
  std::string last_logged() const;

 private:
  HelperSessionHost() = default;
  void serve();

  velquor_helper::SessionSetup setup_;
  std::string folder_;
  std::string socket_path_;
  int listener_ = -1;
  int wake_[2] = {-1, -1};
  mutable std::mutex mutex_;
  std::string last_logged_;
  std::thread thread_;
};

}  // namespace velquor_test
