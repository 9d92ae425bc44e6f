#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// Host names to addresses through the system's resolver: what the network analyzer's monitored
// hosts and tools ask for the names the user picks. GUI thread.
class HostResolver {
 public:
  struct Answer {
    QList<QHostAddress> addresses;
    // Empty when the name was looked up (the list may still be empty); otherwise why not.
    QString error;
  };
  using Callback = std::function<void(const Answer&)>;

  virtual ~HostResolver() = default;

  // Starts a lookup of `name` and returns its id; `callback` runs once, later, on the calling
  // thread (never during the call), unless `context` is deleted or the lookup aborted first.
  virtual int lookup(const QString& name, QObject* context, Callback callback) = 0;
  // Abandons a lookup that has not answered yet; an unknown or finished id does nothing.
  virtual void abort(int id) = 0;
};
