#pragma once

#include <functional>

// The machine's power-state changes that the user interface reacts to.
class PowerEvents {
 public:
  virtual ~PowerEvents() = default;

  // `handler` runs on the GUI thread each time the machine has resumed from sleep. One handler at
  // a time: a new one replaces it, an empty one removes it. Never blocks.
  virtual void on_resume(std::function<void()> handler) = 0;
};
