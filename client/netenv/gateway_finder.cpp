#include "client/netenv/gateway_finder.h"

#include <QTcpSocket>
#include <QTimer>

#include "client/netenv/netenv_log.h"
#include "client/platform/network_tables.h"
#include "client/platform/socket_device.h"

using netenv_log::line;

GatewayFinder::GatewayFinder(NetworkTables& tables, QObject* parent, int timeLimitMs)
    : QObject(parent), tables_(tables), limit_(new QTimer(this)) {
  limit_->setSingleShot(true);
  limit_->setInterval(timeLimitMs);
  connect(limit_, &QTimer::timeout, this, [this] {
    if (socket_) fail(socket_, QStringLiteral("No connection within the time limit"), nullptr);
  });
}

void GatewayFinder::find_default(const QString& hostname, uint16_t port,
                                 GatewayFinder::AllowIPv6 allow_ipv6,
                                 const QHostAddress& bindAddr) {
  line(LogLevel::Debug, "GatewayFinder find_default: hostname=%1%, port=%2%, allow_ipv6=%3%",
       hostname, port, allow_ipv6 == AllowIPv6::Yes ? 1 : 0);
  if (socket_) finish(socket_);
  auto* socket = new QTcpSocket(this);
  socket_ = socket;
  if (!bindAddr.isNull()) {
    // A search from an address that cannot be bound would silently use another interface.
    if (!socket->bind(bindAddr, 0)) {
      fail(socket,
           QStringLiteral("Cannot bind to %1: %2").arg(bindAddr.toString(), socket->errorString()),
           nullptr);
      return;
    }
    // A host on this machine is reached through loopback only (tied to the interface's device,
    // its packets would leave through that device); the bound address still names the interface.
    QString error;
    if (!is_loopback_host(hostname) &&
        !bind_socket_to_address_device(socket->socketDescriptor(), bindAddr, &error)) {
      fail(socket,
           QStringLiteral("Cannot tie to the device of %1: %2").arg(bindAddr.toString(), error),
           nullptr);
      return;
    }
  }
  connect(socket, &QTcpSocket::connected, this, [this, socket] { on_connected(socket); });
  connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] {
    if (socket == socket_) fail(socket, socket->errorString(), "GatewayFinder socket error: %1%");
  });
  limit_->start();
  socket->connectToHost(hostname, port, QIODevice::ReadWrite,
                        allow_ipv6 == AllowIPv6::Yes ? QAbstractSocket::AnyIPProtocol
                                                     : QAbstractSocket::IPv4Protocol);
}

void GatewayFinder::on_connected(QTcpSocket* socket) {
  if (socket != socket_) return;
  QHostAddress local = socket->localAddress();
  local.setScopeId(QString());
  line(LogLevel::Debug, "GatewayFinder on_connected: local_addr=%1%", local.toString());
  int index = 0;
  for (const SystemInterface& system : tables_.interfaces()) {
    for (const SystemAddress& address : system.addresses) {
      QHostAddress candidate = address.ip;
      candidate.setScopeId(QString());
      if (candidate == local) {
        index = system.index;
        break;
      }
    }
    if (index != 0) break;
  }
  std::vector<SystemRoute> routes;
  QString error;
  if (index != 0 && !tables_.routes(routes, error)) {
    fail(socket, QStringLiteral("Cannot get the routes: ") + error, "GatewayFinder error: %1%");
    return;
  }
  for (const SystemRoute& route : routes) {
    if (route.interfaceIndex == index && route.prefixLength == 0 && !route.gateway.isNull() &&
        route.gateway.protocol() == local.protocol()) {
      QHostAddress gateway = route.gateway;
      gateway.setScopeId(QString());
      finish(socket);
      emit found(gateway.toString());
      return;
    }
  }
  fail(socket, QStringLiteral("No network adapter found by unicast address ") + local.toString(),
       "GatewayFinder error: %1%");
}

void GatewayFinder::fail(QTcpSocket* socket, const QString& error, const char* format) {
  line(LogLevel::Warning, format ? format : "GatewayFinder error: %1%", error);
  finish(socket);
  emit failed(error);
}

void GatewayFinder::finish(QTcpSocket* socket) {
  limit_->stop();
  if (socket == socket_) socket_ = nullptr;
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
}
