#include "client/app/instance_activation.h"

#include <QLocalSocket>

#include "client/log/log.h"

bool send_activation_request(const QString& serverName) {
  QLocalSocket socket;
  socket.connectToServer(serverName, QIODevice::ReadWrite);
  if (!socket.waitForConnected(static_cast<int>(kActivationConnectTimeout.count()))) return false;
  socket.write(kActivationMessage, sizeof(kActivationMessage) - 1);
  socket.flush();
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(static_cast<int>(kActivationWriteTimeout.count()))) {
      return false;
    }
  }
  return true;
}

bool is_activation_message(const QByteArray& bytes) {
  return bytes == QByteArray::fromRawData(kActivationMessage, sizeof(kActivationMessage) - 1);
}

std::unique_ptr<QLocalServer> start_instance_server(const QString& serverName, QObject* context,
                                                    std::function<void()> onShow) {
  QLocalServer::removeServer(serverName);
  auto server = std::make_unique<QLocalServer>();
  if (!server->listen(serverName)) {
    if (log_exists()) log_warning("Failed to start IPC server for single instance activation");
    return server;
  }
  QLocalServer* raw = server.get();
  QObject::connect(raw, &QLocalServer::newConnection, context, [raw, onShow] {
    QLocalSocket* socket = raw->nextPendingConnection();
    if (!socket) return;
    // Each client gets one read: whatever arrived first decides, later bytes are not awaited.
    QObject::connect(
        socket, &QLocalSocket::readyRead, socket,
        [socket, onShow] {
          const QByteArray bytes = socket->readAll();
          socket->close();
          socket->deleteLater();
          if (is_activation_message(bytes) && onShow) onShow();
        },
        Qt::DirectConnection);
  });
  return server;
}
