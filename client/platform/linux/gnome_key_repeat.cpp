#include "client/platform/linux/gnome_key_repeat.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <chrono>
#include <optional>

#include "client/log/log.h"
#include "client/platform/command_runner.h"

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kRepeatOn = 0x1;
constexpr std::uint32_t kRepeatAvailable = 0x2;
// The answer of a tool that failed, as the system's I/O error.
constexpr std::uint32_t kGsettingsFailed = 5;
constexpr auto kGsettingsLimit = 10000ms;

// "uint32 500" and "500" alike.
std::optional<std::uint32_t> gsettings_unsigned(const QString& answer) {
  bool ok = false;
  const std::uint32_t value = answer.trimmed().section(QLatin1Char(' '), -1).toUInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace

GnomeKeyRepeat::GnomeKeyRepeat(CommandRunner& commands, Places places)
    : commands_(commands), places_(std::move(places)) {}

std::optional<QString> GnomeKeyRepeat::run(const QStringList& arguments, std::uint32_t* error) {
  const CommandResult result =
      commands_.run(places_.env, places_.environment + QStringList{places_.gsettings} + arguments,
                    kGsettingsLimit);
  if (!result.started || !result.finished || result.exit_code != 0) {
    log_error(
        "[FastKeys] gsettings " + arguments.join(QLatin1Char(' ')).toStdString() + " failed: " +
        (result.error.isEmpty() ? QString::fromUtf8(result.standard_error).trimmed() : result.error)
            .toStdString());
    *error = kGsettingsFailed;
    return std::nullopt;
  }
  return QString::fromUtf8(result.standard_output);
}

FilterKeys::Absence GnomeKeyRepeat::absence() {
  // Read from the installed schema's file: no tool is started for it (the window asks).
  if (!QFileInfo(places_.gsettings).isExecutable()) return Absence::no_repeat_settings;
  for (const QString& folder : places_.data_dirs) {
    if (QFileInfo::exists(folder + QStringLiteral("/glib-2.0/schemas/") + kSchemaFile)) {
      return Absence::none;
    }
  }
  return Absence::no_repeat_settings;
}

std::uint32_t GnomeKeyRepeat::get(FilterKeysSettings* settings) {
  if (absence() != Absence::none) return kNotSupported;
  std::uint32_t error = 0;
  const auto repeat = run({QStringLiteral("get"), kSchema, QStringLiteral("repeat")}, &error);
  const auto delay = run({QStringLiteral("get"), kSchema, QStringLiteral("delay")}, &error);
  const auto interval =
      run({QStringLiteral("get"), kSchema, QStringLiteral("repeat-interval")}, &error);
  if (!repeat || !delay || !interval) return error;
  const auto delay_ms = gsettings_unsigned(*delay);
  const auto repeat_ms = gsettings_unsigned(*interval);
  if (!delay_ms || !repeat_ms) return kGsettingsFailed;
  *settings = FilterKeysSettings{};
  settings->flags = kRepeatAvailable | (repeat->trimmed() == QLatin1String("true") ? kRepeatOn : 0);
  settings->delay_ms = *delay_ms;
  settings->repeat_ms = *repeat_ms;
  return 0;
}

std::uint32_t GnomeKeyRepeat::set(const FilterKeysSettings& settings) {
  if (absence() != Absence::none) return kNotSupported;
  std::uint32_t error = 0;
  // The compositor takes each key as it changes: the timings first, then whether keys repeat.
  for (const auto& [key, value] :
       {std::pair{QStringLiteral("delay"), QString::number(settings.delay_ms)},
        std::pair{QStringLiteral("repeat-interval"), QString::number(settings.repeat_ms)},
        std::pair{QStringLiteral("repeat"), (settings.flags & kRepeatOn)
                                                ? QStringLiteral("true")
                                                : QStringLiteral("false")}}) {
    if (!run({QStringLiteral("set"), kSchema, key, value}, &error)) return error;
  }
  return 0;
}
