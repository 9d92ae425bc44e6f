#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

class CommandCancel;
class CommandRunner;

// Repairs the network configuration by running a fixed list of system commands one after
// another, each only once the previous one has ended, and reports progress, success or the
// first failure. GUI thread; the commands run on the thread pool through the platform's runner.
// A stop ends the command under way; a run started meanwhile begins once that command has ended,
// so two commands never run at once.
class ResetNetworkConfig : public QObject {
  Q_OBJECT

 public:
  struct Command {
    QString program;  // absolute path
    QStringList arguments;
  };

  static constexpr std::chrono::milliseconds kDefaultTimeLimit{60000};

  // `runner` must outlive the object; `timeLimit` bounds one command.
  explicit ResetNetworkConfig(CommandRunner& runner, QObject* parent = nullptr,
                              std::chrono::milliseconds timeLimit = kDefaultTimeLimit);
  ~ResetNetworkConfig() override;

  // The commands of this system, in order.
  static const std::vector<Command>& commands();

  void start();
  // Ends the run silently; a later start() begins a new one.
  void stop();
  bool isRunning() const { return running_; }

 signals:
  void success();
  void step_changed(int curStep);
  void error(QString err);

 private:
  void startNext();
  void commandEnded(std::uint64_t run, bool ok, const QString& reason);

  CommandRunner& runner_;
  const std::chrono::milliseconds timeLimit_;
  bool stopped_ = false;
  bool running_ = false;
  std::uint64_t nextStep_ = 0;
  // Results of a run that was stopped are recognised by their run number and ignored.
  std::uint64_t run_ = 0;
  // The command under way (of this run or of a stopped one), and how to end it.
  std::shared_ptr<CommandCancel> commandCancel_;
};
