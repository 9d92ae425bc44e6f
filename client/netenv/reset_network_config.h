#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CommandCancel;
class CommandRunner;
struct CommandResult;

// Repairs the network configuration by running a fixed list of system commands one after
// another, each only once the previous one has ended, and reports progress, success or the
// first failure, whose text names the command and why ("not available on this system", the
// service it needs not running, what the command said), for the user. Only a command that ends
// with exit status 0 did its work; the optional step that cannot (not installed, or ending with
// another status) is logged and passed over, and the success says what it left undone. A step that
// takes the networking down is followed by the step that brings it back; when that one cannot (or
// the run fails or is stopped in between), the networking is switched back on once more before the
// run ends. GUI thread; the commands run on the thread pool through the platform's runner. A stop
// ends the command under way; a run started meanwhile begins once that command (and a switch back
// on) has ended, so two commands never run at once.
class ResetNetworkConfig : public QObject {
  Q_OBJECT

 public:
  struct Command {
    // What a step does beside its own work.
    enum class Role {
      plain,
      // Left out where its program is not installed, passed over where it ends with a non-zero
      // status (a tool of an optional service).
      optional,
      // Switches the networking off: the run owes the networking a switch back on.
      networking_off,
      // Switches the networking back on.
      networking_on,
    };
    QString program;  // absolute path
    QStringList arguments;
    Role role = Role::plain;
    // The program as the user knows it, for a failure's text ("NetworkManager's nmcli").
    QString tool;
    // An exit code that says the service the program talks to is not there, and the text of it.
    int absentServiceCode = 0;
    QString absentService;
    // What the user misses where the optional step is passed over ("The DNS cache was not
    // cleared").
    QString notDone;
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
  // What the run did, and what it passed over and why (empty: nothing), for the user.
  void success(QString done, QString left);
  void step_changed(int curStep);
  void error(QString err);

 private:
  void startNext();
  void launch(std::size_t step, bool restore);
  void commandEnded(std::uint64_t run, std::size_t step, bool restore, const CommandResult& result);
  // Runs the networking's switch back on; `failure` (empty: none) ends the run after it.
  void restoreNetworking(const QString& failure);
  void fail(const QString& text);

  CommandRunner& runner_;
  const std::chrono::milliseconds timeLimit_;
  bool stopped_ = false;
  bool running_ = false;
  std::uint64_t nextStep_ = 0;
  // Results of a run that was stopped are recognised by their run number and ignored.
  std::uint64_t run_ = 0;
  // The command under way (of this run or of a stopped one), and how to end it.
  std::shared_ptr<CommandCancel> commandCancel_;
  // The networking was switched off and not yet back on.
  bool networkingDown_ = false;
  // The switch back on is under way; a stop does not end it.
  bool restoring_ = false;
  // The failure that ends the run once the networking is back.
  QString pendingFailure_;
  // What this run's optional steps left undone, and why.
  QStringList passedOver_;
};
