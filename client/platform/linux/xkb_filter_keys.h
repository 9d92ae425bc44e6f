#pragma once

#include <QByteArray>

#include <optional>

#include "client/platform/filter_keys.h"

// The keyboard's filter-keys settings as the X server keeps them for its session, through its
// keyboard extension (XKB): held keys repeat (the RepeatKeys control, "filter keys on") after
// `delay_ms` every `repeat_ms`; a key is taken only after `wait_ms` held (SlowKeys, off at 0)
// and not again within `bounce_ms` (BounceKeys, off at 0). A change lasts until the X session
// ends and is written to no profile. Each call opens a connection of its own, so that any thread
// may make it.
//
// A Wayland session's desktop repeats held keys itself for every program, and its X server
// (Xwayland) serves only some of them: there, as without an X display or its keyboard extension,
// every call answers kNotSupported.
class XkbFilterKeys : public FilterKeys {
 public:
  // The X display named by `display` (empty: the DISPLAY variable's); `wayland`: whether the
  // session is a Wayland one (none: as XDG_SESSION_TYPE and WAYLAND_DISPLAY say).
  explicit XkbFilterKeys(QByteArray display = {}, std::optional<bool> wayland = std::nullopt);

  std::uint32_t get(FilterKeysSettings* settings) override;
  std::uint32_t set(const FilterKeysSettings& settings) override;
  Absence absence() override;

 private:
  QByteArray display_;
  bool wayland_ = false;
};
