#pragma once

#include <string>

// Priority of the thread that carries the routed game traffic.
class ThreadPriority {
 public:
  virtual ~ThreadPriority() = default;

  // Raises the calling thread to the highest priority the system grants it without a real-time
  // class (a real-time thread that spins can starve a small machine). False, with the reason in
  // `error`, when the system refused; the thread then keeps its priority.
  virtual bool raise_current_thread(std::string* error) = 0;
};
