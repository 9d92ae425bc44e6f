#include "client/app/instance_activation.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

#include "client/log/log.h"
#include "client/platform/instance_lock.h"

bool send_activation_request(const QString& serverPath, QString* error) {
  QLocalSocket socket;
  socket.connectToServer(serverPath, QIODevice::ReadWrite);
  if (!socket.waitForConnected(static_cast<int>(kActivationConnectTimeout.count()))) {
    if (error) *error = socket.errorString();
    return false;
  }
  socket.write(kActivationMessage, sizeof(kActivationMessage) - 1);
  socket.flush();
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(static_cast<int>(kActivationWriteTimeout.count()))) {
      if (error) *error = socket.errorString();
      return false;
    }
  }
  return true;
}

ActivationHandOver hand_over_activation(InstanceLock& lock, const std::string& lockName,
                                        const QString& serverPath,
                                        std::chrono::milliseconds patience, QString* error) {
  if (serverPath.isEmpty()) {
    if (error) *error = QStringLiteral("no private runtime folder for the activation socket");
    return ActivationHandOver::failed;
  }
  QDeadlineTimer deadline(patience);
  for (;;) {
    QString reason;
    if (send_activation_request(serverPath, &reason)) return ActivationHandOver::shown;
    if (lock.acquire(lockName)) return ActivationHandOver::lock_won;
    if (deadline.hasExpired()) {
      if (error) *error = reason;
      return ActivationHandOver::failed;
    }
    QThread::msleep(100);
  }
}

bool is_activation_message(const QByteArray& bytes) {
  return bytes == QByteArray::fromRawData(kActivationMessage, sizeof(kActivationMessage) - 1);
}

std::unique_ptr<QLocalServer> start_instance_server(const QString& serverPath,
                                                    const InstanceLock& lock, QObject* context,
                                                    std::function<void()> onShow) {
  auto server = std::make_unique<QLocalServer>();
  if (serverPath.isEmpty()) {
    if (log_exists()) log_warning("Failed to start IPC server for single instance activation");
    return server;
  }
  // Listening binds the path itself (no socket options, which would rename a socket over
  // whatever is there), so a socket that another instance still listens on is never replaced.
  // Only this user can reach it: the folder is private.
  if (lock.held()) QLocalServer::removeServer(serverPath);
  if (!server->listen(serverPath)) {
    if (log_exists()) {
      log_warning("Failed to start IPC server for single instance activation");
      log_warning("Activation server " + serverPath.toStdString() + ": " +
                  server->errorString().toStdString());
    }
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
