#pragma once

#include <QDBusConnection>
#include <QString>

#include "client/platform/filter_keys.h"

// The key repeat of a KDE Plasma session on Wayland: its compositor (KWin) repeats held keys for
// every program as the user's input settings say (kcminputrc, group "Keyboard": "KeyRepeat",
// "RepeatDelay" in milliseconds, "RepeatRate" in repeats a second) and takes them up again when
// the session's configuration watchers are told that group changed (the signal ConfigChanged of
// org.kde.kconfig.notify on the session bus, path "/kcminputrc", as KDE's settings modules send
// it), so a change applies at once. They are the user's stored settings: set() writes them
// (persistent()). The rate is kept in repeats a second: a whole number of them is written where
// it gives the interval asked for, so that a user's own rate of whole repeats comes back as it
// was.
class KdeKeyRepeat : public FilterKeys {
 public:
  struct Places {
    // The user's configuration folder ($XDG_CONFIG_HOME).
    QString config_home;
    // The session bus to tell the change on; empty: this session's.
    QString bus_address;
  };

  explicit KdeKeyRepeat(Places places);
  ~KdeKeyRepeat() override;

  std::uint32_t get(FilterKeysSettings* settings) override;
  std::uint32_t set(const FilterKeysSettings& settings) override;
  bool persistent() override { return true; }

  // The repeats a second written for a repeat every `repeat_ms`, as its text in the file.
  static QString rate_text(std::uint32_t repeat_ms);

 private:
  QString file() const;

  Places places_;
  QString connectionName_;
  QDBusConnection bus_;
};
