// Any text as one of the service's alert programs, run as the program runs it: in the program's
// script runner, against a signed-in user's facts, with a time limit. Whatever the text (a program
// that loops, throws, or allocates all it can), the runner answers or fails in its own process, and
// a result is either a message or an error, never both.
#include <QString>

#include <cstddef>
#include <cstdint>

#include "client/remote/alert_script.h"

namespace {

// Programs are refused above this size before they run (AlertsReceiver::kMaxScriptBytes).
constexpr size_t kMaxScriptBytes = 64 * 1024;
// Shorter than the program's two seconds, so that looping programs cost less of a fuzzing run.
constexpr int kTimeLimitMs = 500;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxScriptBytes) return 0;
  const QString script =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const AlertUser user{QStringLiteral("demo@velquor.test"),
                       1001,
                       QStringLiteral("Berlin"),
                       QStringLiteral("DE"),
                       QStringLiteral("Berlin"),
                       QStringLiteral("AS64500"),
                       QStringLiteral("Loopback Networks"),
                       30,
                       QStringLiteral("Monthly"),
                       QStringLiteral("pt"),
                       true};
  const AlertScriptResult result =
      run_in_script_runner(QStringLiteral(VQ_ALERT_SCRIPT_RUNNER), script, user, kTimeLimitMs);
  if (!result.error.isEmpty() && (!result.title.isEmpty() || !result.content.isEmpty())) {
    __builtin_trap();
  }
  if (result.title.size() > kAlertScriptMaxResultChars ||
      result.content.size() > kAlertScriptMaxResultChars) {
    __builtin_trap();
  }
  return 0;
}
