#pragma once

#include <QMap>
#include <QSet>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "client/platform/command_runner.h"
#include "client/platform/sim/sim_answers.h"

// Starts nothing: records each call and answers what the test's responder gives, else what the
// test scripted for the program, else a run that finished with exit code 0 and no output.
class SimCommandRunner : public CommandRunner, public SimAnsweredLater {
 public:
  struct Call {
    QString program;
    QStringList arguments;
    std::chrono::milliseconds time_limit;
  };

  // The answer for every later run of `program`.
  void script(const QString& program, CommandResult result);
  // Answers runs before the scripts (nothing: not this responder's program); called without the
  // runner's lock, from whichever thread runs the command. Empty: no responder.
  using Responder =
      std::function<std::optional<CommandResult>(const QString& program, const QStringList& args)>;
  void respond(Responder responder);
  // While `program` is held, its runs wait (as a program that does not answer) until it is let
  // go or the run is cancelled; then they answer as usual, a cancelled one as cancelled.
  void hold(const QString& program, bool held);
  std::vector<Call> calls() const;
  // The program ends: every run, held or asked for from now on, answers as cancelled.
  void call_off_runs();

 protected:
  CommandResult run_program(const QString& program, const QStringList& arguments,
                            std::chrono::milliseconds time_limit,
                            const CommandCancel* cancel) override;

 private:
  mutable std::mutex mutex_;
  std::condition_variable released_;
  QMap<QString, CommandResult> answers_;
  Responder responder_;
  QSet<QString> held_;
  bool called_off_ = false;
  std::vector<Call> calls_;
};
