// velquor-alert-script: runs one of the service's alert programs for the program, in a process
// of its own whose memory the system limits, so that no program the service sends can take the
// machine's memory or the program with it. Reads one request on its standard input and writes
// one reply on its standard output (client/remote/alert_script.h); a program that runs out of
// memory ends this process, which the program reports as a failed alert.
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "client/platform/process_limits.h"
#include "client/remote/alert_script.h"

namespace {

// A request holds at most the largest program the program sends and the user's facts.
constexpr qint64 kMaxRequestBytes = 1 << 20;

// Hands the reply over and ends the process at once: the engine and Qt's global objects are not
// torn down (nothing needs them any more, and a sanitizer build's leak check at exit would take
// what they keep for an error of the run).
[[noreturn]] void reply(const AlertScriptResult& result) {
  const QByteArray bytes = alert_script_reply(result);
  const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()),
                                   stdout) == static_cast<std::size_t>(bytes.size());
  std::_Exit(written && std::fflush(stdout) == 0 ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
  // First of all: the limit holds for everything the engine and the program make.
  std::string error;
  if (!limit_own_memory(kAlertScriptMemoryBytes, error)) {
    std::fprintf(stderr, "velquor-alert-script: cannot limit its memory: %s\n", error.c_str());
    return 1;
  }
  QCoreApplication application(argc, argv);
  QFile in;
  if (!in.open(stdin, QIODevice::ReadOnly)) return 1;
  const QByteArray bytes = in.read(kMaxRequestBytes + 1);
  const std::optional<AlertScriptRequest> request =
      bytes.size() > kMaxRequestBytes ? std::nullopt : read_alert_script_request(bytes);
  if (!request) reply({{}, {}, QStringLiteral("Unreadable request")});
  reply(run_alert_script(request->script, request->user, request->timeLimitMs));
}
