#pragma once

#include <QByteArray>

#include <memory>
#include <optional>

#include "client/platform/filter_keys.h"

class CommandRunner;

// The keyboard's repeat where this session keeps it: the X server's (XKB) on an X11 session;
// GNOME's or KDE's settings on a Wayland session of that desktop, whose compositor applies them
// at once; none on another Wayland desktop. `desktop` is XDG_CURRENT_DESKTOP's value and
// `wayland` whether the session is a Wayland one (none: as the session's variables say).
std::unique_ptr<FilterKeys> make_session_key_repeat(CommandRunner& commands,
                                                    std::optional<QByteArray> desktop = {},
                                                    std::optional<bool> wayland = {});
