#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/platform/adapter_eee.h"

// Adapters' drivers whose EEE a test sets: what each has, which change it refuses (with the
// reason) and what was asked, with the wait each change was given.
class FakeAdapterEee : public AdapterEee {
 public:
  struct Change {
    std::string adapter;
    bool enable = false;
    bool may_ask = false;
  };

  std::vector<Adapter> physical_adapters() override {
    std::lock_guard lock(mutex);
    if (unlisted) throw std::runtime_error("the network adapters cannot be listed: test");
    return adapters;
  }
  bool set_enabled_now(const Adapter& adapter, bool enable, const SystemWait& wait,
                       std::string& error) override {
    std::unique_lock lock(mutex);
    changes.push_back({adapter.name, enable, wait.may_ask});
    ++stalled;
    // A guard against a test that never lets go: ten seconds at most.
    let_go.wait_for(lock, std::chrono::seconds(10), [this] { return !stalling; });
    --stalled;
    if (!waiting.empty() && wait.waiting) wait.waiting(waiting);
    if (!refusal.empty()) {
      error = refusal;
      return false;
    }
    for (Adapter& known : adapters) {
      if (known.name == adapter.name) known.enabled = enable;
    }
    return true;
  }

  std::mutex mutex;
  std::vector<Adapter> adapters;
  bool unlisted = false;
  std::string refusal;
  // What a change tells it waits for (the system's password question); empty: nothing.
  std::string waiting;
  std::vector<Change> changes;
  // While set, each change waits (as a driver behind a helper that hangs) until it is cleared
  // and let_go notified; `stalled` counts the changes that wait.
  bool stalling = false;
  int stalled = 0;
  std::condition_variable let_go;
};
