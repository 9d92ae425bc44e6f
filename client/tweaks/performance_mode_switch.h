#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "client/tweaks/zod_aveva_controller.h"

// The switch of every offered tweak of the performance-boost controller to "Default" (all off) or
// "High performance" (all on but quick keys, which goes off). The tweaks are written one after
// another in the order given, each through the controller's asynchronous write, so the window's
// thread waits for none of them; the next starts once the one before has been written and read
// back. The switch belongs to the controller, not to a page: it runs to its end whatever the
// window shows. A tweak the system refuses is told, with the reason the controller gave, and the
// switch goes on with the rest; what did switch stays switched.
//
// GUI thread only.
class PerformanceModeSwitch : public QObject {
  Q_OBJECT
  // A switch under way, and the mode it switches to ("default" or "high"; empty when none runs).
  Q_PROPERTY(bool running READ running NOTIFY runningChanged)
  Q_PROPERTY(QString mode READ mode NOTIFY runningChanged)
  // Where it is: the tweak written now (its key and title; empty between writes), and how many
  // of the tweaks given it has gone past.
  Q_PROPERTY(QString currentKey READ currentKey NOTIFY progressChanged)
  Q_PROPERTY(QString currentTitle READ currentTitle NOTIFY progressChanged)
  Q_PROPERTY(int done READ done NOTIFY progressChanged)
  Q_PROPERTY(int total READ total NOTIFY progressChanged)

 public:
  // `controller` writes and reads the tweaks by their property names; it outlives the switch.
  explicit PerformanceModeSwitch(AsyncController& controller, QObject* parent = nullptr);

  // The switch beside the controller that make_boost_controller made; null for another one.
  static PerformanceModeSwitch* of(const QObject* controller);

  bool running() const { return !mode_.isEmpty(); }
  QString mode() const { return mode_; }
  QString currentKey() const;
  QString currentTitle() const;
  int done() const { return next_; }
  int total() const { return static_cast<int>(entries_.size()); }

  // Starts switching to `mode` ("default" or "high") the tweaks of `entries`, in their order:
  // objects {key, title, restartComputer, restartGame}, the tweaks this system offers. False,
  // starting nothing, for another mode and while a switch runs.
  Q_INVOKABLE bool start(const QString& mode, const QVariantList& entries);

  // What the controller told the user (its error dialog): a refused switch's text is the reason
  // of the tweak being written now, where one is.
  void noteRefusal(const QString& title, const QString& text);

 signals:
  void runningChanged();
  void progressChanged();
  // The switch to `mode` ended. `switched`: the keys it changed. `failures`: one object {key,
  // title, reason} per tweak that kept its state. `restartComputer`, `restartGame`: what
  // switched takes full effect only after a restart of the computer, of the game.
  void ended(QString mode, QStringList switched, QVariantList failures, bool restartComputer,
             bool restartGame);

 private:
  struct Entry {
    QString key;
    QString title;
    bool restartComputer = false;
    bool restartGame = false;
  };

  bool wanted(const Entry& entry) const;
  // Starts the next write that changes something, or ends the switch.
  void step();
  void onWritten(const QString& property);
  QString reasonFor(const Entry& entry) const;
  void finish();

  AsyncController& controller_;
  QString mode_;
  QList<Entry> entries_;
  int next_ = 0;
  // The entry written now; -1 between writes.
  int writing_ = -1;
  QString refusal_;
  QStringList switched_;
  QVariantList failures_;
  bool restartComputer_ = false;
  bool restartGame_ = false;
};

// The performance-boost controller over `env` with its mode switch as a child; the controller's
// error dialogs reach the switch too, so that it can tell why a tweak did not switch.
ZodAvevaController* make_boost_controller(ZodAvevaController::Environment env,
                                          QObject* parent = nullptr);
