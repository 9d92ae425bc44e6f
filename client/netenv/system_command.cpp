#include "client/netenv/system_command.h"

#include "client/platform/command_runner.h"

CommandOutcome judge_command_result(const CommandResult& result) {
  if (!result.started) {
    return {false, QStringLiteral("not available on this system (%1)").arg(result.error)};
  }
  if (!result.finished) return {false, QStringLiteral("no answer within the time limit")};
  if (!result.error.isEmpty()) return {false, result.error};
  if (result.exit_code != 0) {
    // What the program said of it, where it said something.
    const QString said =
        QString::fromLocal8Bit(result.standard_error).trimmed().section(QLatin1Char('\n'), 0, 0);
    return {false, said.isEmpty()
                       ? QStringLiteral("exit code %1").arg(result.exit_code)
                       : QStringLiteral("exit code %1: %2").arg(result.exit_code).arg(said)};
  }
  return {true, {}};
}
