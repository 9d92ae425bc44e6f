/*
 * Reads the prefetch unit's state by running systemctl and changes it by sending a request to the
 * helper. Reading needs two queries, one for whether the unit is installed and one for whether it
 * runs; nothing is cached between calls.
 */
#include "client/platform/linux/preload_service.h"

#include <chrono>

#include "client/platform/command_runner.h"
#include "tools/helper/prefetch_service.h"

namespace vh = velquor_helper;

namespace {

using namespace std::chrono_literals;

constexpr auto kPreloadQueryLimit = 10000ms;

}  // namespace

PreloadService::PreloadService(CommandRunner& commands, HelperRequest ask, QString systemctl)
    : commands_(commands), ask_(std::move(ask)), systemctl_(std::move(systemctl)) {}

QString PreloadService::query(const char* verb) {
  const CommandResult result =
      commands_.run(systemctl_, {QString::fromLatin1(verb), QString::fromLatin1(vh::kPrefetchUnit)},
                    kPreloadQueryLimit);
  // The exit code is not looked at: systemctl also exits with an error for plain answers such as
  // "disabled" or "inactive", and its first output line holds the word needed.
  if (!result.started || !result.finished) return {};
  return QString::fromUtf8(result.standard_output).section(QLatin1Char('\n'), 0, 0).trimmed();
}

PrefetchService::State PreloadService::state() {
  // The tool names no state of a unit it does not have.
  const QString enabled = query("is-enabled");
  // A query that failed or timed out is empty too and so counts as not installed.
  if (enabled.isEmpty() || enabled == QLatin1String("not-found")) return State::not_installed;
  return query("is-active") == QLatin1String("active") ? State::running : State::stopped;
}

bool PreloadService::switch_off(bool off, const SystemWait& wait, std::string* error) {
  vh::PrefetchBody body;
  body.action =
      static_cast<std::uint8_t>(off ? vh::PrefetchAction::stop : vh::PrefetchAction::give_back);
  HelperAsk ask;
  ask.command = vh::Command::prefetch_service;
  ask.feature = vh::kFeaturePrefetch;
  ask.body.assign(vh::bytes_of(body).begin(), vh::bytes_of(body).end());
  ask.needed =
      tr("Switching the system's prefetch service (preload), which every user of this "
         "computer shares, needs administrator rights");
  ask.wait = wait;
  *error = ask_(ask);
  // The helper request answers with an error text, so an empty one means success. `error` is
  // written unconditionally and must not be null.
  return error->empty();
}
