#pragma once

// A stand-in of velquor-helper for tests: it listens on a socket of the helper's protocol in a
// folder of its own and answers the program as the helper would, with the answers the test
// sets, and holds the answers of the commands the test makes it stall until released (a helper
// that hangs, or takes its time). Its routing_start hands over sockets that carry nothing. It runs
// in the test's own process, on a thread of its own; the program trusts only root's socket, so it
// serves where the test runs as root (`start` says why not elsewhere).

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tools/helper/protocol/helper_protocol.h"

namespace velquor_test {

class HelperStandIn {
 public:
  // Null with the reason in `error`. Every feature is offered unless told otherwise, but the
  // helper's reasons: its replies are those of a helper that gives none.
  static std::unique_ptr<HelperStandIn> start(std::string& error,
                                              std::uint32_t features = ~std::uint32_t{0});
  // The same, listening where a helper that was killed listened (the socket it left goes first),
  // open to the user that helper served.
  static std::unique_ptr<HelperStandIn> start_at(const std::string& socket_path, std::string& error,
                                                 std::uint32_t features = ~std::uint32_t{0});
  ~HelperStandIn();
  HelperStandIn(const HelperStandIn&) = delete;
  HelperStandIn& operator=(const HelperStandIn&) = delete;

  const std::string& socket_path() const { return socket_path_; }
  // The answer every later request of `command` gets (ok until set).
  void answer(velquor_helper::Command command, velquor_helper::Status status, int detail = 0);
  // Later requests of `command` get no answer until release().
  void stall(velquor_helper::Command command);
  // Answers the requests held, and stalls nothing from now on.
  void release();
  // Requests of `command` received so far; requests held now.
  int received(velquor_helper::Command command) const;
  int held() const;
  // The set_priority requests received so far for the process `pid`: their nice values, in order.
  std::vector<std::int32_t> priorities_asked(std::uint32_t pid) const;
  // Waits until `count` requests are held; false when `limit` passed first.
  bool wait_until_held(int count, std::chrono::milliseconds limit);
  // Hangs up on the program (as a helper that ends does) and takes no new connection.
  void hang_up();

 private:
  struct Held {
    int fd = -1;
    std::uint16_t command = 0;
    std::uint32_t sequence = 0;
  };

  HelperStandIn() = default;
  static std::unique_ptr<HelperStandIn> listen_at(std::unique_ptr<HelperStandIn> stand_in,
                                                  const std::string& socket_path,
                                                  std::uint32_t features, std::string& error);
  void serve();
  // An answer as the helper gives it: what the program reads of an ok answer (class_stats' figures,
  // routing_start's sockets, which carry nothing) comes with it.
  void reply(int fd, std::uint16_t command, std::uint32_t sequence, velquor_helper::Status status,
             int detail);

  std::string folder_;
  std::string socket_path_;
  std::uint32_t features_ = 0;
  int listener_ = -1;
  int wake_[2] = {-1, -1};
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::uint16_t, std::pair<velquor_helper::Status, int>> answers_;
  std::set<std::uint16_t> stalled_;
  std::map<std::uint16_t, int> received_;
  std::vector<velquor_helper::PriorityBody> priorities_;
  std::vector<Held> held_;
  std::vector<int> connections_;
  bool closing_ = false;
  bool hung_up_ = false;
  std::thread thread_;
};

}  // namespace velquor_test
