#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// Host names to addresses and addresses to host names through the system's resolver: what the
// network analyzer's monitored hosts and tools ask for the names the user picks and the route
// trace for the names of the routers it meets. GUI thread.
class HostResolver {
 public:
  struct Answer {
    QList<QHostAddress> addresses;
    // Empty when the name was looked up (the list may still be empty); otherwise why not.
    QString error;
  };
  using Callback = std::function<void(const Answer&)>;
  struct NameAnswer {
    // The name the address has; may be empty, or the address text when it has none.
    QString name;
    // Empty when the address was looked up; otherwise why not.
    QString error;
  };
  using NameCallback = std::function<void(const NameAnswer&)>;

  virtual ~HostResolver() = default;

  // Starts a lookup of `name` and returns its id; `callback` runs once, later, on the calling
  // thread (never during the call), unless `context` is deleted or the lookup aborted first.
  virtual int lookup(const QString& name, QObject* context, Callback callback) = 0;
  // Starts a reverse lookup of `address`, with the same rules as lookup(); ids of both kinds
  // come from one sequence.
  virtual int lookupName(const QHostAddress& address, QObject* context, NameCallback callback) = 0;
  // Abandons a lookup that has not answered yet; an unknown or finished id does nothing.
  virtual void abort(int id) = 0;
};
