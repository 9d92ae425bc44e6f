#include "client/netenv/connectivity_probe.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

#include "client/log/log.h"
#include "client/netenv/network_environment.h"
#include "client/platform/socket_device.h"

ConnectivityProbe::ConnectivityProbe(int family, const NetworkEnvironment* environment,
                                     QObject* parent, Timing timing)
    : QObject(parent),
      timing_(timing),
      environment_(environment),
      family_(family),
      socket_(new QTcpSocket(this)),
      intervalTimer_(new QTimer(this)),
      timeoutTimer_(new QTimer(this)) {
  intervalTimer_->setSingleShot(true);
  timeoutTimer_->setSingleShot(true);
  updateLabel();
  connect(intervalTimer_, &QTimer::timeout, this, &ConnectivityProbe::probe);
  connect(timeoutTimer_, &QTimer::timeout, this, [this] {
    socket_->abort();
    failure();
  });
  connect(socket_, &QTcpSocket::connected, this, [this] {
    timeoutTimer_->stop();
    socket_->abort();
    success();
  });
  connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
    if (!timeoutTimer_->isActive()) return;
    timeoutTimer_->stop();
    socket_->abort();
    failure();
  });
}

void ConnectivityProbe::updateLabel() {
  name_ = family_ == 1 ? QStringLiteral("IPv6") : QStringLiteral("IPv4");
  if (!bindAddress_.isNull()) name_ += QStringLiteral(" (%1)").arg(bindAddress_.toString());
}

void ConnectivityProbe::setBindAddress(const QHostAddress& address) {
  bindAddress_ = address;
  updateLabel();
}

void ConnectivityProbe::start() {
  if (running_) return;
  running_ = true;
  resolverFlag_ = false;
  consecutiveFailures_ = 0;
  probe();
}

void ConnectivityProbe::stop() {
  running_ = false;
  intervalTimer_->stop();
  timeoutTimer_->stop();
  if (socket_->state() != QAbstractSocket::UnconnectedState) socket_->abort();
}

void ConnectivityProbe::probe() {
  if (socket_->state() != QAbstractSocket::UnconnectedState) socket_->abort();
  QString host;
  int port = 443;
  if (!resolverFlag_ && environment_) {
    service_host_port(environment_, host, port);
  } else {
    const PublicTargets& targets = public_targets();
    host = (family_ == 1 ? targets.resolversV6[0] : targets.resolversV4[0]).toString();
    port = targets.resolverPort;
  }
  // A target on this machine (a stand-in of the service) is reached through loopback only.
  const bool on_this_machine = is_loopback_host(host);
  if (!bindAddress_.isNull()) {
    if (!socket_->bind(bindAddress_, 0)) {
      failure();
      return;
    }
    QString error;
    if (!on_this_machine &&
        !bind_socket_to_address_device(socket_->socketDescriptor(), bindAddress_, &error)) {
      if (log_exists()) {
        log_warning(QStringLiteral("[ConnectivityProbe] %1 cannot be tied to its device: %2")
                        .arg(name_, error)
                        .toStdString());
      }
    }
  }
  timeoutTimer_->start(timing_.attemptLimitMs);
  socket_->connectToHost(
      host, static_cast<quint16>(port), QIODevice::ReadWrite,
      family_ == 1 ? QAbstractSocket::IPv6Protocol : QAbstractSocket::IPv4Protocol);
}

void ConnectivityProbe::scheduleNext(bool failed) {
  if (failed) {
    interval_ = consecutiveFailures_ == 1 ? timing_.firstRetryMs
                                          : std::min(interval_ * 2, timing_.maxIntervalMs);
  } else {
    interval_ = timing_.maxIntervalMs;
  }
  if (!running_) return;
  intervalTimer_->start(interval_);
}

void ConnectivityProbe::failure() {
  ++consecutiveFailures_;
  resolverFlag_ = !resolverFlag_;
  scheduleNext(true);
  if (!known_ || (online_ && consecutiveFailures_ >= 3)) {
    online_ = false;
    known_ = true;
    if (log_exists()) {
      log_debug(QStringLiteral("[ConnectivityProbe] %1 offline (consecutive failures: %2)")
                    .arg(name_)
                    .arg(consecutiveFailures_)
                    .toStdString());
    }
    emit onlineChanged(false);
  }
}

void ConnectivityProbe::success() {
  consecutiveFailures_ = 0;
  scheduleNext(false);
  if (known_ && online_) return;
  online_ = true;
  known_ = true;
  if (log_exists()) {
    log_debug(QStringLiteral("[ConnectivityProbe] %1 online").arg(name_).toStdString());
  }
  emit onlineChanged(true);
}
