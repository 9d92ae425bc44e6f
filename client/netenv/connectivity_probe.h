#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

class NetworkEnvironment;
class QTcpSocket;
class QTimer;

// Finds out without the system's help whether the internet can be reached over one family,
// optionally from one local address: it opens a TCP connection to a well-known target, aborts it
// once established, and declares the family online or offline, tolerating two consecutive
// failures, with a back-off between attempts. Lives and works on its creator's thread.
class ConnectivityProbe : public QObject {
  Q_OBJECT

 public:
  // The probe's timing; tests shorten it.
  struct Timing {
    int attemptLimitMs = 1500;
    int firstRetryMs = 1000;
    int maxIntervalMs = 120000;
  };

  // family 0: IPv4, 1: IPv6. With an environment the target switches between the service's
  // web-service endpoint and the public resolver at each failure; without one it is always the
  // resolver.
  explicit ConnectivityProbe(int family, const NetworkEnvironment* environment = nullptr,
                             QObject* parent = nullptr)
      : ConnectivityProbe(family, environment, parent, Timing()) {}
  ConnectivityProbe(int family, const NetworkEnvironment* environment, QObject* parent,
                    Timing timing);

  void setBindAddress(const QHostAddress& address);
  void start();
  // Ends a running attempt without counting it; the verdict stays.
  void stop();
  bool isRunning() const { return running_; }

  // Whether a verdict exists, and which.
  bool isKnown() const { return known_; }
  bool isOnline() const { return online_; }
  const QString& label() const { return name_; }

 signals:
  void onlineChanged(bool online);

 private:
  void probe();
  void failure();
  void success();
  void scheduleNext(bool failed);
  void updateLabel();

  const Timing timing_;
  const NetworkEnvironment* const environment_;
  const int family_;
  QString name_;
  QTcpSocket* socket_;
  QTimer* intervalTimer_;
  QTimer* timeoutTimer_;
  int consecutiveFailures_ = 0;
  int interval_ = 1000;
  bool resolverFlag_ = false;
  bool running_ = false;
  QHostAddress bindAddress_;
  bool online_ = false;
  bool known_ = false;
};
