/*
 * Picks the key repeat implementation by session type first and then by desktop name, and hands
 * the caller ownership of it.
 */
#include "client/platform/linux/session_key_repeat.h"

#include <QList>
#include <QStandardPaths>

#include "client/platform/linux/gnome_key_repeat.h"
#include "client/platform/linux/kde_key_repeat.h"
#include "client/platform/linux/xkb_filter_keys.h"

std::unique_ptr<FilterKeys> make_session_key_repeat(CommandRunner& commands,
                                                    std::optional<QByteArray> desktop,
                                                    std::optional<bool> wayland) {
  // Either variable is enough: with XDG_SESSION_TYPE unset, a non-empty WAYLAND_DISPLAY still
  // makes this a Wayland session.
  const bool onWayland = wayland.value_or(qgetenv("XDG_SESSION_TYPE") == "wayland" ||
                                          !qgetenv("WAYLAND_DISPLAY").isEmpty());
  if (!onWayland) return std::make_unique<XkbFilterKeys>(QByteArray(), false);
  // The value may be a colon-separated list: "ubuntu:GNOME" becomes UBUNTU and GNOME, and an entry
  // must match whole.
  const QList<QByteArray> desktops =
      desktop.value_or(qgetenv("XDG_CURRENT_DESKTOP")).toUpper().split(':');
  if (desktops.contains("GNOME")) {
    return std::make_unique<GnomeKeyRepeat>(commands, GnomeKeyRepeat::Places{});
  }
  if (desktops.contains("KDE")) {
    return std::make_unique<KdeKeyRepeat>(KdeKeyRepeat::Places{
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), QString()});
  }
  return std::make_unique<XkbFilterKeys>(QByteArray(), true);
}
