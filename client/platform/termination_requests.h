#pragma once

#include <functional>

class QObject;

// Requests from outside the program that it end (a session that ends, a service manager or a
// terminal that stops it), so that it can shut down in order instead of dying.
class TerminationRequests {
 public:
  virtual ~TerminationRequests() = default;

  // From now on runs `on_request` on the thread of `context`, while it lives, for each request.
  // A later call replaces the earlier one.
  virtual void watch(QObject* context, std::function<void()> on_request) = 0;
};
