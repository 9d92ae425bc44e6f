#pragma once

#include <QMap>
#include <QSet>

#include <condition_variable>

#include <mutex>
#include <vector>

#include "client/platform/command_runner.h"

// Starts nothing: records each call and answers what the test scripted for the program, else a
// run that finished with exit code 0 and no output.
class SimCommandRunner : public CommandRunner {
 public:
  struct Call {
    QString program;
    QStringList arguments;
    std::chrono::milliseconds time_limit;
  };

  CommandResult run(const QString& program, const QStringList& arguments,
                    std::chrono::milliseconds time_limit,
                    const CommandCancel* cancel = nullptr) override;

  // The answer for every later run of `program`.
  void script(const QString& program, CommandResult result);
  // While `program` is held, its runs wait (as a program that does not answer) until it is let
  // go or the run is cancelled; then they answer as usual, a cancelled one as cancelled.
  void hold(const QString& program, bool held);
  std::vector<Call> calls() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable released_;
  QMap<QString, CommandResult> answers_;
  QSet<QString> held_;
  std::vector<Call> calls_;
};
