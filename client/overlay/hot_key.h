#pragma once

#include <QString>

#include <cstdint>

class HotKeyDispatcher;

// One system-wide keyboard shortcut. `bind` registers a combination and returns the identifier
// its presses carry (HotKeyDispatcher::pressed); the owner destroys the object to release it.
// Identifiers come from a process-wide counter and are never reused. GUI thread only.
class HotKey {
 public:
  explicit HotKey(HotKeyDispatcher& dispatcher) : dispatcher_(dispatcher) {}
  ~HotKey() { unbind(); }
  HotKey(const HotKey&) = delete;
  HotKey& operator=(const HotKey&) = delete;

  // Registers `modifiers` (GlobalHotKeys::kAlt ...) with `virtualKey` for `window` (0: the
  // program). The identifier, or 0 when the system refused: then the previous combination, if one
  // was registered, is registered again, and the user sees a "HotKey error" dialog.
  int bind(unsigned modifiers, unsigned virtualKey, uintptr_t window = 0);
  void unbind();

  bool isRegistered() const { return registered_; }
  int id() const { return id_; }
  // Why the system refused the last bind, for the user; empty after one that took.
  const QString& refusal() const { return refusal_; }

 private:
  HotKeyDispatcher& dispatcher_;
  int id_ = 0;
  bool registered_ = false;
  uintptr_t window_ = 0;
  uint32_t modifiers_ = 0;
  uint32_t virtualKey_ = 0;
  QString refusal_;
};
