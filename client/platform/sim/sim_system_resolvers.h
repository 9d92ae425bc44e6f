#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "client/platform/system_resolvers.h"

// Answers the list the test set.
class SimSystemResolvers : public SystemResolvers {
 public:
  std::vector<std::string> servers() override {
    std::lock_guard lock(mutex);
    return list;
  }
  void set(std::vector<std::string> servers) {
    std::lock_guard lock(mutex);
    list = std::move(servers);
  }

  std::mutex mutex;
  std::vector<std::string> list{"192.168.1.1"};
};
