#pragma once

#include "client/platform/command_runner.h"

// Runs programs as child processes, without a shell.
class ProcessCommandRunner : public CommandRunner {
 protected:
  CommandResult run_program(const QString& program, const QStringList& arguments,
                            std::chrono::milliseconds time_limit,
                            const CommandCancel* cancel) override;
};
