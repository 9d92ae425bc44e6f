#pragma once

#include <map>
#include <mutex>

#include "client/platform/local_peer_owners.h"

// The simulated system's owners of local listeners: every listener is the program's own user's
// unless a test gives its port to another user (or makes the owner unknown).
class SimLocalPeerOwners : public LocalPeerOwners {
 public:
  static constexpr std::uint32_t kOwnUser = 1000;

  PeerOwner accepting_user(const boost::asio::ip::address&, std::uint16_t,
                           const boost::asio::ip::address&, std::uint16_t remote_port) override {
    std::lock_guard lock(mutex_);
    const auto found = owners_.find(remote_port);
    if (found == owners_.end()) return {true, kOwnUser, {}};
    return found->second;
  }
  std::uint32_t own_user() override { return kOwnUser; }

  // The listener on `port` is `uid`'s from now on.
  void set_listener_owner(unsigned short port, std::uint32_t uid) {
    std::lock_guard lock(mutex_);
    owners_[port] = {true, uid, {}};
  }
  // The owner of the listener on `port` cannot be told, for `error`.
  void set_listener_unknown(unsigned short port, const std::string& error) {
    std::lock_guard lock(mutex_);
    owners_[port] = {false, 0, error};
  }

 private:
  std::mutex mutex_;
  std::map<unsigned short, PeerOwner> owners_;
};
