#pragma once

#include <QString>

struct CommandResult;

// How one run of a system command ended, for the commands that change the network.
struct CommandOutcome {
  bool ok = false;
  QString reason;
};

// A run that did not start ("not available on this system"), ran past its limit, crashed or
// ended with a code other than 0 is a failure.
CommandOutcome judge_command_result(const CommandResult& result);
