#pragma once

#include "client/platform/filter_keys.h"

// Quick keys: filter keys on with timings that make held keys repeat almost at once and very
// fast, for this logon session only; the user's own settings, captured at the first enable, are
// put back by disable and by the destructor. GUI thread.
class FastKeys {
 public:
  explicit FastKeys(FilterKeys* keys);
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

 private:
  FilterKeys* keys_;
  FilterKeysSettings saved_;
  bool settingsSaved_ = false;
  bool enabled_ = false;
};
