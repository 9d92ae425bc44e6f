#include "client/platform/linux/process_command_runner.h"

#include <QDir>
#include <QProcess>

CommandResult ProcessCommandRunner::run(const QString& program, const QStringList& arguments,
                                        std::chrono::milliseconds time_limit) {
  CommandResult result;
  if (!QDir::isAbsolutePath(program)) {
    result.error = QStringLiteral("Not an absolute path: ") + program;
    return result;
  }
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.start();
  if (!process.waitForStarted()) {
    result.error = process.errorString();
    return result;
  }
  result.started = true;
  result.finished = process.waitForFinished(static_cast<int>(time_limit.count()));
  if (!result.finished) {
    process.kill();
    process.waitForFinished();
    result.error = QStringLiteral("Timed out");
  } else if (process.exitStatus() == QProcess::CrashExit) {
    result.error = process.errorString();
  }
  result.exit_code = process.exitCode();
  result.standard_output = process.readAllStandardOutput();
  result.standard_error = process.readAllStandardError();
  return result;
}
