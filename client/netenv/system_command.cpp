#include "client/netenv/system_command.h"

#include "client/platform/command_runner.h"

CommandOutcome judge_command_result(const CommandResult& result) {
  if (!result.started) {
    return {false, QStringLiteral("not available on this system (%1)").arg(result.error)};
  }
  if (!result.finished) return {false, QStringLiteral("no answer within the time limit")};
  if (!result.error.isEmpty()) return {false, result.error};
  if (result.exit_code != 0) return {false, QStringLiteral("exit code %1").arg(result.exit_code)};
  return {true, {}};
}
