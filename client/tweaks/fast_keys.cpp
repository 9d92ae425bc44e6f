#include "client/tweaks/fast_keys.h"

#include <QStringList>

#include "client/log/log.h"
#include "client/settings/setting.h"

namespace {

constexpr std::uint32_t kFilterKeysOn = 0x1;
constexpr std::uint32_t kAvailable = 0x2;

}  // namespace

FastKeys::FastKeys(FilterKeys* keys, Setting<QString>* kept) : keys_(keys), kept_(kept) {
  recover();
}

bool FastKeys::keeps() const { return keys_ && kept_ && keys_->persistent(); }

QString FastKeys::keptText(const FilterKeysSettings& settings) {
  return QStringLiteral("%1,%2,%3,%4,%5")
      .arg(settings.flags)
      .arg(settings.wait_ms)
      .arg(settings.delay_ms)
      .arg(settings.repeat_ms)
      .arg(settings.bounce_ms);
}

std::optional<FilterKeysSettings> FastKeys::fromKeptText(const QString& text) {
  const QStringList fields = text.split(QLatin1Char(','));
  if (fields.size() != 5) return std::nullopt;
  std::uint32_t values[5] = {};
  for (int i = 0; i < 5; ++i) {
    bool ok = false;
    values[i] = fields[i].toUInt(&ok);
    if (!ok) return std::nullopt;
  }
  return FilterKeysSettings{values[0], values[1], values[2], values[3], values[4]};
}

void FastKeys::recover() {
  if (!keeps() || kept_->value().isEmpty()) return;
  const std::optional<FilterKeysSettings> own = fromKeptText(kept_->value());
  FilterKeysSettings current;
  if (own && keys_->get(&current) == 0) {
    // Each value still the program's goes back to the user's: a run that ended part-way through
    // a write left only some of them. A value the user changed since is theirs and stays.
    const FilterKeysSettings custom = customSettings();
    FilterKeysSettings back = current;
    bool programs = false;
    if (current.delay_ms == custom.delay_ms && own->delay_ms != custom.delay_ms) {
      back.delay_ms = own->delay_ms;
      programs = true;
    }
    if (current.repeat_ms == custom.repeat_ms && own->repeat_ms != custom.repeat_ms) {
      back.repeat_ms = own->repeat_ms;
      programs = true;
    }
    if ((current.flags & kFilterKeysOn) && !(own->flags & kFilterKeysOn) &&
        (programs ||
         (current.delay_ms == custom.delay_ms && current.repeat_ms == custom.repeat_ms))) {
      back.flags = (current.flags & ~kFilterKeysOn) | (own->flags & kFilterKeysOn);
      programs = true;
    }
    if (programs) {
      if (const std::uint32_t error = keys_->set(back)) {
        // Kept for the next try.
        log_error_format(
            make_log_format("[FastKeys] Cannot give back the key repeat of before (error %1%)") %
            error);
        return;
      }
      log_info("[FastKeys] Gave back the key repeat an earlier run left in force");
    }
  } else if (own) {
    // Unreadable now: kept for the next try.
    return;
  }
  kept_->set_value(QString());
}

FastKeys::~FastKeys() { disable(); }

FilterKeysSettings FastKeys::customSettings() {
  return FilterKeysSettings{kFilterKeysOn | kAvailable, 0, 170, 1, 0};
}

bool FastKeys::isAvailable() const {
  if (!keys_ || keys_->absence() != FilterKeys::Absence::none) return false;
  // A desktop's stored settings are there with their schema: nothing is read for it here (the
  // window asks).
  if (keys_->persistent()) return true;
  FilterKeysSettings probe;
  return keys_->get(&probe) != FilterKeys::kNotSupported;
}

FilterKeys::Absence FastKeys::absence() const {
  return keys_ ? keys_->absence() : FilterKeys::Absence::no_display;
}

bool FastKeys::enable() {
  if (!keys_) return false;
  if (!settingsSaved_) {
    saved_ = FilterKeysSettings{};
    if (const std::uint32_t error = keys_->get(&saved_)) {
      log_error_format(make_log_format("[FastKeys] Cannot get original filter keys (error %1%)") %
                       error);
      return false;
    }
    settingsSaved_ = true;
  }
  // Kept before the program's values are written, so that no end of the program loses them.
  if (keeps()) kept_->set_value(keptText(saved_));
  if (const std::uint32_t error = keys_->set(customSettings())) {
    log_error_format(make_log_format("[FastKeys] Cannot set custom filter keys (error %1%)") %
                     error);
    // A write that stopped part-way may have left some of the program's values in force: the
    // user's are kept until they are back.
    if (keeps() && !enabled_ && keys_->set(saved_) == 0) kept_->set_value(QString());
    return false;
  }
  enabled_ = true;
  log_info("[FastKeys] Enabled");
  return true;
}

bool FastKeys::disable() {
  if (!enabled_ || !settingsSaved_) return true;
  if (const std::uint32_t error = keys_->set(saved_)) {
    log_error_format(make_log_format("[FastKeys] Cannot set custom filter keys (error %1%)") %
                     error);
    return false;
  }
  enabled_ = false;
  if (keeps()) kept_->set_value(QString());
  log_info("[FastKeys] Disabled");
  return true;
}
