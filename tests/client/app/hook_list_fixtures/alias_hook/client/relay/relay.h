// A service whose list names one of its four hooks: the others are declared through an alias of
// the class, a function pointer and an alias at namespace level.
#pragma once

#include <functional>

#include "client/common/service_hooks.h"

using Stamp = std::function<long()>;

class Relay {
 public:
  using Notify = std::function<void(int)>;

  struct Options {
    Notify notify;
    void (*probe)(int) = nullptr;
    Stamp stamp;
    std::function<void()> done;
    ServiceHooks hooks() const { return {{"done", bool(done)}}; }
  };

  explicit Relay(Options options);
};
