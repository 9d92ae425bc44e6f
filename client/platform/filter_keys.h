#pragma once

#include <cstdint>

// The keyboard's filter-keys accessibility settings (waits, delays and repeat rates of held
// keys), changed for this logon session only where the system keeps them so; where a desktop keeps
// them only in the user's stored settings (persistent()), a change is written there.
struct FilterKeysSettings {
  std::uint32_t flags = 0;
  std::uint32_t wait_ms = 0;
  std::uint32_t delay_ms = 0;
  std::uint32_t repeat_ms = 0;
  std::uint32_t bounce_ms = 0;

  bool operator==(const FilterKeysSettings&) const = default;
};

class FilterKeys {
 public:
  static constexpr std::uint32_t kNotSupported = 50;

  // Why the settings cannot be reached, where get and set answer kNotSupported.
  enum class Absence {
    none,
    // A Wayland session whose desktop repeats held keys itself, for every program, and keeps its
    // repeat neither in GNOME's settings nor in KDE's.
    wayland_session,
    // No X display to reach (none named, or it does not answer).
    no_display,
    // The X display has no keyboard extension (XKB).
    no_keyboard_extension,
    // GNOME's key repeat settings (its desktop schemas) are not installed.
    no_repeat_settings,
  };

  virtual ~FilterKeys() = default;

  // 0 or the system's error code.
  virtual std::uint32_t get(FilterKeysSettings* settings) = 0;
  virtual std::uint32_t set(const FilterKeysSettings& settings) = 0;
  virtual Absence absence() { return Absence::none; }
  // Whether set() writes the user's stored settings, kept across sessions (a desktop's own
  // settings), rather than the running session's only.
  virtual bool persistent() { return false; }
};
