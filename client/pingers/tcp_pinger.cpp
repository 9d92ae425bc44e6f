#include "client/pingers/tcp_pinger.h"

#include <QTcpSocket>
#include <QTimer>

#include <iterator>
#include <optional>

#include "client/log/log.h"
#include "client/platform/socket_device.h"

// One ping: its timer and sockets, how many sockets are still connecting, and the first error.
class TcpPinger::Attempt : public DeleteTracker {
 public:
  explicit Attempt(QObject* parent) : DeleteTracker(parent) {}

  std::chrono::steady_clock::time_point start;
  int connecting = 0;
  std::optional<QAbstractSocket::SocketError> first_error;
  QString first_error_text;

  // Ends the ping once; later events of its sockets find it finished.
  bool finish() {
    if (finished) return false;
    finished = true;
    deleteLater();
    return true;
  }
};

TcpPinger::TcpPinger(QObject* parent) : TcpPinger(0, parent) {}

TcpPinger::TcpPinger(uint16_t port, QObject* parent) : Pinger(parent), port_(port) {}

void TcpPinger::ping(const QHostAddress& target, std::chrono::milliseconds timeout) {
  auto* attempt = new Attempt(this);
  auto* timer = new QTimer(attempt);
  attempt->start = std::chrono::steady_clock::now();
  // Counted before any socket starts: a socket may fail while it is being started.
  if (port_ != 0) {
    attempt->connecting = 1;
    connectTo(attempt, target, port_);
  } else {
    attempt->connecting = static_cast<int>(std::size(kSearchPorts));
    for (uint16_t port : kSearchPorts) connectTo(attempt, target, port);
  }
  timer->setSingleShot(true);
  connect(timer, &QTimer::timeout, this, [this, attempt] {
    if (!attempt->finish()) return;
    errorString.clear();
    emit failed(QAbstractSocket::SocketTimeoutError);
  });
  timer->start(timeout);
}

void TcpPinger::connectTo(Attempt* attempt, const QHostAddress& target, uint16_t port) {
  auto* socket = new QTcpSocket(attempt);
  socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  // A probe that cannot leave through the chosen address fails instead of measuring another way.
  if (!bindAddress.isNull() && !socket->bind(bindAddress, 0)) {
    onError(attempt, socket->error(), socket->errorString());
    return;
  }
  tieToDevice(socket->socketDescriptor(), target);
  connect(socket, &QTcpSocket::connected, attempt,
          [this, attempt, target, port] { onConnected(attempt, target, port); });
  connect(socket, &QTcpSocket::errorOccurred, attempt,
          [this, attempt, socket](QAbstractSocket::SocketError ec) {
            onError(attempt, ec, socket->errorString());
          });
  socket->connectToHost(target, port, QIODevice::ReadOnly);
}

void TcpPinger::onConnected(Attempt* attempt, const QHostAddress& target, uint16_t port) {
  if (!attempt->finish()) return;
  const auto end = std::chrono::steady_clock::now();
  if (port_ == 0) {
    if (log_exists()) {
      log_debug_format(make_log_format("[TcpPing] host %1%, port found: %2%") %
                       target.toString().toStdString() % port);
    }
    port_ = port;
    emit openPortFound(port);
  }
  emit success(elapsed_ms(attempt->start, end), -1);
}

// A refused or unreachable port ends the ping only when no other port of it is still connecting,
// so that a search is not lost to the first closed port.
void TcpPinger::onError(Attempt* attempt, QAbstractSocket::SocketError ec, const QString& text) {
  if (attempt->finished) return;
  if (!attempt->first_error) {
    attempt->first_error = ec;
    attempt->first_error_text = text;
  }
  if (--attempt->connecting > 0) return;
  if (!attempt->finish()) return;
  errorString = attempt->first_error_text;
  emit failed(*attempt->first_error);
}
