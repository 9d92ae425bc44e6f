#pragma once

#include <QString>

#include <optional>

#include "client/platform/filter_keys.h"

template <typename T>
class Setting;

// Quick keys: filter keys on with timings that make held keys repeat almost at once and very
// fast; the user's own settings, captured at the first enable, are put back by disable and by the
// destructor. GUI thread.
//
// Where the system keeps them for the logon session only, nothing of them outlives it. Where a
// desktop keeps them only in the user's stored settings (FilterKeys::persistent(): GNOME's and
// KDE's key repeat on Wayland), the program's values are written there, and the user's own are
// kept in `kept` while they are in force: a run that ended without putting them back (a crash)
// has them put back by the next one, at its start, where the program's values are still in force.
class FastKeys {
 public:
  explicit FastKeys(FilterKeys* keys, Setting<QString>* kept = nullptr);
  virtual ~FastKeys();
  FastKeys(const FastKeys&) = delete;
  FastKeys& operator=(const FastKeys&) = delete;

  // False when the user's settings could not be captured or the custom ones not applied.
  bool enable();
  // True when there was nothing to restore; false (still enabled) when the restore failed.
  bool disable();
  bool isEnabled() const { return enabled_; }
  // False where the system has no filter-keys settings at all; then why.
  bool isAvailable() const;
  FilterKeys::Absence absence() const;

  static FilterKeysSettings customSettings();
  // The settings as kept between runs, and back; nothing from a malformed text.
  static QString keptText(const FilterKeysSettings& settings);
  static std::optional<FilterKeysSettings> fromKeptText(const QString& text);

 private:
  // Puts back the user's settings a previous run kept, where its values are still in force.
  void recover();
  bool keeps() const;

  FilterKeys* keys_;
  Setting<QString>* kept_;
  FilterKeysSettings saved_;
  bool settingsSaved_ = false;
  bool enabled_ = false;
};
