#pragma once

#include <functional>
#include <string>

// How a change the user asked for may wait for the system (an administrator's password that
// polkit asks for, say), and who hears of the wait.
struct SystemWait {
  // Told, on the waiting thread, what the system waits for and where it asks.
  std::function<void(const std::string& what)> waiting;
  // False where the calling thread must not wait for the user (the window's): nothing that asks
  // the user is started, and a change that would need it fails at once, saying so.
  bool may_ask = true;
};
