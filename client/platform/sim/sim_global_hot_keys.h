#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

#include "client/platform/global_hot_keys.h"

// Hot keys in memory: registrations by identifier, combinations a test makes the system refuse
// (as if another program held them), and presses a test makes. Counts every call.
class SimGlobalHotKeys : public GlobalHotKeys {
 public:
  struct Registration {
    uintptr_t window = 0;
    uint32_t modifiers = 0;
    uint32_t key = 0;
  };

  uint32_t register_hot_key(uintptr_t window, int id, uint32_t modifiers, uint32_t key) override {
    std::lock_guard lock(mutex_);
    ++calls;
    if (const uint32_t every = refuse_every.load()) return every;
    const auto refused_it = refused.find({modifiers & ~kNoRepeat, key});
    if (refused_it != refused.end()) return refused_it->second;
    for (const auto& [held, registration] : registered) {
      if ((registration.modifiers & ~kNoRepeat) == (modifiers & ~kNoRepeat) &&
          registration.key == key) {
        return kAlreadyRegistered;
      }
    }
    registered[id] = {window, modifiers, key};
    return 0;
  }
  void unregister_hot_key(uintptr_t, int id) override {
    std::lock_guard lock(mutex_);
    ++calls;
    registered.erase(id);
  }
  void set_press_handler(PressHandler handler) override {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
  }
  Reach reach() const override { return reach_answer.load(); }

  // The user presses the combination; the handler hears of it when it is registered.
  void press(uint32_t modifiers, uint32_t key) {
    std::lock_guard lock(mutex_);
    for (const auto& [id, registration] : registered) {
      if ((registration.modifiers & ~kNoRepeat) == (modifiers & ~kNoRepeat) &&
          registration.key == key && handler_) {
        handler_(id);
      }
    }
  }

  std::map<std::pair<uint32_t, uint32_t>, uint32_t> refused;  // (modifiers, key) -> error
  // An error every registration gets (another client holds the keyboard); 0: none.
  std::atomic<uint32_t> refuse_every{0};
  std::map<int, Registration> registered;
  int calls = 0;
  // The session the test makes it: every window by default.
  std::atomic<Reach> reach_answer{Reach::every_window};

 private:
  std::recursive_mutex mutex_;
  PressHandler handler_;
};
