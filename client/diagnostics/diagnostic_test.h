#pragma once

#include <QHostAddress>
#include <QHostInfo>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class HostResolver;
class QTimer;

// Base of the network tests the user runs from the network analyzer. A test runs once: start()
// begins it, and it ends exactly once with finished(result) or, after an error, finished(nullptr).
// An optional duration ends it by itself. Lives on the thread that made it (the GUI thread).
class DiagnosticTest : public QObject {
  Q_OBJECT

 public:
  // A test's outcome; it stays owned by the test and lives as long as the test.
  class Result {
   public:
    virtual ~Result() = default;
    virtual QJsonObject toJson() const = 0;
  };

  explicit DiagnosticTest(QObject* parent = nullptr);
  ~DiagnosticTest() override;

  // Probes made after this call leave from `address`; null lets the system choose.
  void setBindAddress(const QHostAddress& address) { bindAddress_ = address; }
  const QHostAddress& bindAddress() const { return bindAddress_; }

  // Names are looked up through `resolver` (null: the system's lookup); only before start().
  // The resolver must outlive the test.
  void setResolver(HostResolver* resolver) { resolver_ = resolver; }
  HostResolver* resolver() const { return resolver_; }

  // Length of the test in milliseconds, 0 for none; only before start().
  void setDuration(int ms);
  int duration() const { return durationMs_; }

  bool isStarted() const { return started_; }
  bool isStopped() const { return stopped_; }
  bool isFailed() const { return failed_; }

  // Chooses the address a lookup yields: the first IPv4 address, else the last IPv6 one.
  static QHostAddress chooseAddress(const QList<QHostAddress>& addresses);

  void start();
  // Ends the test with its result (none after an error); also what the deadline calls.
  void stop();

 signals:
  // A user-readable error; it ends the test (finished(nullptr) comes first).
  void errorOccurred(const QString& error);
  // An intermediate result while the test runs.
  void updated(const QJsonObject& result);
  void finished(DiagnosticTest::Result* result = nullptr);

 protected:
  virtual void onStart() = 0;
  virtual void onStop() {}
  virtual Result* result() = 0;

  // Resolves `host` to one address (the first IPv4 one, else the last IPv6 one) and calls
  // `onResolved` later on this thread unless the test has ended. A critical lookup's failure is
  // an error of the test.
  void resolveHost(const QString& host, std::function<void(QHostAddress)> onResolved,
                   bool critical);
  // Calls `callback` `leadMs` before the deadline (at once when less remains), unless the test
  // has ended by then.
  void runBeforeDeadline(int leadMs, std::function<void()> callback);
  // Aborts the running lookups; with `reportTimeout`, a critical one among them is reported as
  // "DNS resolution timed out".
  void abortHostLookups(bool reportTimeout);

 private slots:
  // A lookup's answer. Lookups are started with this slot by name: the form that allocates
  // nothing of its own, so that an aborted one leaves nothing behind.
  void onHostLookedUp(const QHostInfo& info);

 private:
  struct PendingLookup {
    int lookupId = 0;
    // Whether the lookup runs on `resolver_` rather than on the system's lookup.
    bool viaResolver = false;
    bool critical = false;
    QString host;
    std::function<void(QHostAddress)> onResolved;
  };

  void onErrorOccurred(const QString& error);
  // One lookup's outcome: `error` empty when the name was looked up.
  void onHostLookupFinished(const QList<QHostAddress>& addresses, const QString& error,
                            const QString& host, bool critical,
                            const std::function<void(QHostAddress)>& onResolved);
  void abortLookup(const PendingLookup& lookup);

  QHostAddress bindAddress_;
  HostResolver* resolver_ = nullptr;
  bool started_ = false;
  bool stopped_ = false;
  bool failed_ = false;
  int durationMs_ = 0;
  QTimer* deadlineTimer_ = nullptr;
  std::vector<PendingLookup> pendingLookups_;
};

Q_DECLARE_METATYPE(DiagnosticTest::Result*)
