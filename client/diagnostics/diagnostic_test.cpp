/*
 * Runs one network test from start() to its end and looks up host names on its behalf. start()
 * arms the optional deadline and hands over to onStart(); the deadline, a caller or an error all
 * lead to stop(), which asks for the result and emits finished. Lookups still waiting for an
 * answer sit in pendingLookups_, and an answer counts only while its entry is there. Callbacks
 * delayed through the event loop check stopped_ before they run the caller's code.
 */
#include "client/diagnostics/diagnostic_test.h"

#include <QHostInfo>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "client/log/log.h"
#include "client/platform/host_resolver.h"

DiagnosticTest::DiagnosticTest(QObject* parent) : QObject(parent) {
  // These run before any receiver connected later: every emission of finished is final, and an
  // error ends the test before anybody else hears of it.
  connect(
      this, &DiagnosticTest::finished, this,
      [this] {
        stopped_ = true;
        abortHostLookups(false);
      },
      Qt::DirectConnection);
  connect(this, &DiagnosticTest::errorOccurred, this, &DiagnosticTest::onErrorOccurred,
          Qt::DirectConnection);
}

DiagnosticTest::~DiagnosticTest() {
  // Aborts without emitting anything: the derived part of the object is already gone, so result()
  // and onStop() can no longer be reached.
  for (const PendingLookup& lookup : pendingLookups_) abortLookup(lookup);
}

void DiagnosticTest::abortLookup(const PendingLookup& lookup) {
  if (lookup.viaResolver) {
    if (resolver_) resolver_->abort(lookup.lookupId);
  } else {
    QHostInfo::abortHostLookup(lookup.lookupId);
  }
}

void DiagnosticTest::setDuration(int ms) {
  if (started_) {
    log_error("Cannot set duration: test already started");
    return;
  }
  durationMs_ = ms;
}

void DiagnosticTest::start() {
  if (started_) {
    log_error("Test already started");
    return;
  }
  if (stopped_) return;
  started_ = true;
  if (durationMs_ > 0) {
    deadlineTimer_ = new QTimer(this);
    deadlineTimer_->setSingleShot(true);
    deadlineTimer_->setInterval(durationMs_);
    connect(deadlineTimer_, &QTimer::timeout, this, &DiagnosticTest::stop);
    // An early end stops the timer too, so it cannot call stop() on a test that is over.
    connect(this, &DiagnosticTest::finished, deadlineTimer_, &QTimer::stop);
    // Started before onStart(), so the time spent there counts towards the duration and
    // runBeforeDeadline() already works from inside it.
    deadlineTimer_->start();
  }
  onStart();
}

void DiagnosticTest::stop() {
  if (!started_) {
    log_error("Test not started");
    return;
  }
  // A critical lookup still pending makes this call emit errorOccurred, whose handler calls stop()
  // again. That inner call finds no lookups left, emits finished(nullptr) and sets stopped_, so
  // the outer one returns at the next line.
  abortHostLookups(true);
  if (stopped_) return;
  Result* outcome = failed_ ? nullptr : result();
  // result() may itself have reported an error and so ended the test.
  if (stopped_) return;
  onStop();
  stopped_ = true;
  emit finished(outcome);
}

void DiagnosticTest::onErrorOccurred(const QString& error) {
  log_error(error.toStdString());
  // Set before stop(), which then passes nullptr instead of asking a failed test for its result().
  failed_ = true;
  stop();
}

void DiagnosticTest::abortHostLookups(bool reportTimeout) {
  bool criticalAborted = false;
  for (const PendingLookup& lookup : pendingLookups_) {
    abortLookup(lookup);
    criticalAborted = criticalAborted || lookup.critical;
  }
  // Cleared before the signal, because its handler comes back here through stop(): entries left in
  // the list would be aborted and reported a second time.
  pendingLookups_.clear();
  if (reportTimeout && criticalAborted) emit errorOccurred(tr("DNS resolution timed out"));
}

QHostAddress DiagnosticTest::chooseAddress(const QList<QHostAddress>& addresses) {
  // For IPv6 addresses a and b the answer is b; with an IPv4 address c among them it is c. An
  // empty list gives a null address, which onHostLookupFinished() treats as a failed lookup.
  QHostAddress lastIpv6;
  for (const QHostAddress& address : addresses) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol) return address;
    if (address.protocol() == QAbstractSocket::IPv6Protocol) lastIpv6 = address;
  }
  return lastIpv6;
}

void DiagnosticTest::resolveHost(const QString& host, std::function<void(QHostAddress)> onResolved,
                                 bool critical) {
  if (stopped_) {
    log_warning("Test stopped, refusing to resolve host");
    return;
  }
  const QHostAddress literal(host);
  if (!literal.isNull()) {
    // A literal address needs no lookup, but the answer still comes through the event loop, after
    // resolveHost() has returned. It has no pending entry to abort, so the stopped_ test does that
    // job.
    QTimer::singleShot(0, this, [this, literal, onResolved = std::move(onResolved)] {
      if (!stopped_) onResolved(literal);
    });
    return;
  }
  log_info(QStringLiteral("Resolving host %1...").arg(host).toStdString());
  if (resolver_) {
    // The id is known only once lookup() returns; its answer never comes during the call.
    auto id = std::make_shared<int>(0);
    *id = resolver_->lookup(host, this, [this, id](const HostResolver::Answer& answer) {
      const auto found = std::find_if(pendingLookups_.begin(), pendingLookups_.end(),
                                      [&](const PendingLookup& lookup) {
                                        return lookup.viaResolver && lookup.lookupId == *id;
                                      });
      if (found == pendingLookups_.end()) return;  // aborted meanwhile
      // Taken out of the list before the outcome is handled: onResolved may start another lookup
      // and an error clears the list, and either would invalidate a reference into the vector.
      PendingLookup lookup = std::move(*found);
      pendingLookups_.erase(found);
      onHostLookupFinished(answer.addresses, answer.error, lookup.host, lookup.critical,
                           lookup.onResolved);
    });
    pendingLookups_.push_back({*id, true, critical, host, std::move(onResolved)});
    return;
  }
  const int id = QHostInfo::lookupHost(host, this, SLOT(onHostLookedUp(QHostInfo)));
  pendingLookups_.push_back({id, false, critical, host, std::move(onResolved)});
}

void DiagnosticTest::onHostLookedUp(const QHostInfo& info) {
  const auto found = std::find_if(
      pendingLookups_.begin(), pendingLookups_.end(), [&](const PendingLookup& lookup) {
        // The flag is compared as well as the id, so an equal number given out by resolver_ does
        // not match.
        return !lookup.viaResolver && lookup.lookupId == info.lookupId();
      });
  if (found == pendingLookups_.end()) return;  // aborted meanwhile
  PendingLookup lookup = std::move(*found);
  pendingLookups_.erase(found);
  const QString error = info.error() != QHostInfo::NoError ? info.errorString() : QString();
  onHostLookupFinished(info.addresses(), error, lookup.host, lookup.critical, lookup.onResolved);
}

void DiagnosticTest::onHostLookupFinished(const QList<QHostAddress>& addresses,
                                          const QString& error, const QString& host, bool critical,
                                          const std::function<void(QHostAddress)>& onResolved) {
  if (stopped_) return;
  if (!error.isEmpty()) {
    const QString text = tr("Host %1 lookup failed: %2").arg(host, error);
    if (critical) {
      emit errorOccurred(text);
    } else {
      log_error(text.toStdString());
    }
    return;
  }
  const QHostAddress address = chooseAddress(addresses);
  if (address.isNull()) {
    // A name the resolver knows with no address is as unusable as one it does not know: the
    // test cannot start, and says why where it needed the name.
    const QString text =
        tr("Host %1 lookup failed: %2").arg(host, QStringLiteral("no addresses found"));
    log_error(text.toStdString());
    if (critical) {
      emit errorOccurred(text);
    } else {
      emit finished(nullptr);
    }
    return;
  }
  log_info(QStringLiteral("Resolved %1 to %2: ").arg(host, address.toString()).toStdString());
  onResolved(address);
}

void DiagnosticTest::runBeforeDeadline(int leadMs, std::function<void()> callback) {
  if (!deadlineTimer_) {
    log_warning("No deadline set");
    return;
  }
  // With 10000 ms left and a lead of 3000 the callback is due in 7000 ms; with 2000 left the
  // difference of -1000 becomes 0 and it runs on a coming turn of the event loop.
  const int delay = std::max(0, deadlineTimer_->remainingTime() - leadMs);
  QTimer::singleShot(delay, this, [this, callback = std::move(callback)] {
    if (!stopped_) callback();
  });
}
