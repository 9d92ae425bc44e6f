#pragma once

#include <QObject>
#include <QString>

// Runs the sequence of commands that resets the network configuration, one after the other,
// reporting each step as it starts, then success or the failed step.
class NetworkResetRunner : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Ignored while a sequence runs.
  virtual void start() = 0;
  // Ends a running sequence without a further signal.
  virtual void stop() = 0;

 signals:
  // What the sequence did, and what it left undone and why (empty: nothing), for the user.
  void success(QString done, QString left);
  void step_changed(int curStep);
  void error(QString err);
};
